// Fuzz target: the input line path, from the text of the input file to the written output,
// through the run loop, the sentence pipeline, the tokeniser, the engine and the output
// builder. A small library (the prefix lists, the word and change lists and two tiny
// dictionaries) is laid out once per process; each input runs the whole program path on
// it, as the program's main does, with the output on /dev/null and the console key and
// the picture program replaced. The input's length picks one of four sets of layout,
// code-set and line-range settings, and whether the text is the input file or standard
// input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/program_run.h"

namespace pexora {
namespace {

// Article lines in the internal code set, one a line.
constexpr const char kMainArticles[] =
    "what*Q[]what\n"
    "where*Q[]where\n"
    "is*X[]is\n"
    "a*T[]a\n"
    "the*T[]the\n"
    "to*B[]to\n"
    "paris*N[N\xC7"
    "\xE3"
    "]Paris\n"
    "town*N[N\xE3"
    "]town\n"
    "house*N[B]house\n"
    "dog*N[\x9A"
    "]dog\n"
    "capture*N[=V\x9D"
    "]capture\n"
    "watch*V[\x91"
    "]watch\n"
    "want*V[=N\x92"
    "]want\n"
    "baum*N[]tree\n"
    "haus*N[]house\n"
    "ice*N[]ice\n"
    "ice cream*N[]ice cream\n"
    "ice cream cone*N[]cone\n"
    "take*V[]take\n"
    "take off*V[]take off\n"
    "take ~ down*V[]take down\n"
    "take N*x*$do it\n"
    "big*A[]big\n"
    "red*A[H]red\n"
    "and*C[]and\n"
    "very*D[]very\n"
    "went*E[]went\n"
    "going*G[]going\n"
    "he*R[]he\n"
    "it*R[]it\n"
    "in*P[]in\n"
    "of*P[]of\n"
    "goes*Z[]goes\n"
    "can*U[]can\n"
    "say*V[]say\n"
    "provided*J[]provided\n"
    "one*M[]one\n"
    "this*O[]this\n"
    "not*K[]not\n"
    "says*S[]says\n"
    "mr*I[]Mr\n";
constexpr const char kGrammarArticles[] =
    "house*Nhouse\n"
    "town*Ntown\n"
    "tree*Ntree\n";

const std::string& input_path() {
  static const std::string path = fuzzing::scratch_file("input.txt");
  return path;
}

}  // namespace
}  // namespace pexora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pexora::fuzzing::prepare_program(pexora::kMainArticles, pexora::kGrammarArticles);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pexora;
  if (!fuzzing::write_file(input_path(), data, size)) return 0;
  // The input's length picks the settings and the reader (the input file or standard
  // input), so that every input keeps its configuration.
  fuzzing::run_program(input_path(), size % 4, size % 8 >= 4);
  return 0;
}
