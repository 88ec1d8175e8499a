// Fuzz target: the input line path, from the text of the input file to the written output,
// through the run loop, the sentence pipeline, the tokeniser, the engine and the output
// builder. A small library (the prefix list and two tiny dictionaries) is laid out once per
// process; each input runs the whole program path on it, as the program's main does, with
// the output on /dev/null and the console key and the picture program replaced. The
// input's length picks one of four sets of layout, code-set and line-range settings.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "fuzz/fuzz_support.h"
#include "kernel/dictionary_builder.h"
#include "kernel/registry.h"
#include "platform/platform.h"

namespace pexora {
namespace {

// Article lines as the dictionary compiler reads them (UTF-8).
constexpr const char kMainArticles[] =
    "what*Q[]what\n"
    "where*Q[]where\n"
    "is*X[]is\n"
    "a*T[]a\n"
    "the*T[]the\n"
    "to*B[]to\n"
    "paris*N[NÃу]Paris\n"
    "town*N[Nу]town\n"
    "house*N[B]house\n"
    "dog*N[Ъ]dog\n"
    "capture*N[=VЭ]capture\n"
    "watch*V[С]watch\n"
    "want*V[=NТ]want\n"
    "baum*N[]tree\n"
    "haus*N[]house\n"
    "ice*N[]ice\n"
    "ice cream*N[]ice cream\n"
    "ice cream cone*N[]cone\n"
    "take*V[]take\n"
    "take off*V[]take off\n"
    "take ~ down*V[]take down\n"
    "take N*x*$do it\n";
constexpr const char kGrammarArticles[] =
    "house*Nhouse\n"
    "town*Ntown\n"
    "tree*Ntree\n";

int no_key() { return -1; }
void no_picture(std::string_view) {}

bool build(const std::string& path, const char* source, const char* pair, const char* cls) {
  std::vector<std::string> lines;
  int bad_line = 0;
  if (dic_read_source(source, &lines, &bad_line) != dic_source_status::ok) return false;
  dic_build_options options;
  options.lang_pair = pair;
  options.dic_class = cls;
  std::size_t bad = 0;
  return dic_build_file(path.c_str(), std::move(lines), options, &bad) == 0;
}

// The library in the scratch directory; the program finds it through ZQLIB.
void lay_out_library() {
  const std::string& dir = fuzzing::scratch_dir();
  std::ifstream prefixes(std::string(PEXORA_SOURCE_DIR) + "/data/lib/prefde.pre", std::ios::binary);
  std::ostringstream text;
  text << prefixes.rdbuf();
  if (dir.empty() || !fuzzing::write_file(dir + "/prefde.pre", text.str()) ||
      !build(dir + "/basedeen.dic", kMainArticles, "DEEN", "C") ||
      !build(dir + "/baseen.dig", kGrammarArticles, "ENDE", "G")) {
    std::abort();
  }
  setenv("ZQLIB", (dir + "/").c_str(), 1);
  setenv("ZQTMP", dir.c_str(), 1);
  unsetenv("ZQBIN");
}

// Everything the program would write to standard output goes to /dev/null.
void silence_stdout() {
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) {
    ::dup2(null, 1);
    ::close(null);
  }
}

// The settings a profile may change that lead the text along other paths, chosen by the
// input's length so that every input keeps one configuration.
void configure(CEngine& engine, std::size_t size) {
  engine_settings& s = engine.settings;
  switch (size % 4) {
    case 1:
      s.keep_layout = 1;
      s.echo_source = 1;
      s.max_lines = 5;
      engine.SetEwWidth(10);
      break;
    case 2:
      s.latin_output = 1;
      s.la_flag = 1;
      s.input_code_set = 1;
      s.output_code_set = 3;
      break;
    case 3:
      engine.SetBlankRun(3);
      s.mode_letter = 'S';
      s.first_line = 1;
      s.last_line = 3;
      s.cut_column = 20;
      break;
    default:
      break;
  }
  // The pipeline takes the block settings when it is reset.
  engine.ResetPipeline();
}

const std::string& input_path() {
  static const std::string path = fuzzing::scratch_file("input.txt");
  return path;
}

}  // namespace
}  // namespace pexora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace pexora;
  lay_out_library();
  platform::set_hooks({no_key, no_picture, nullptr});
  silence_stdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pexora;
  if (!fuzzing::write_file(input_path(), data, size)) return 0;
  std::string input = input_path();
  std::string output = "/dev/null";
  char program[] = "pexora";
  char* args[] = {program, input.data(), output.data(), nullptr};
  zq_data_init(2);
  auto engine = std::make_unique<CEngine>(3, args);
  // The library is sound: a failed open would leave every input untried.
  if (engine->Open(2, 0, 0, 0, 0, 0, 0) == -1 || help_requested) std::abort();
  configure(*engine, size);
  engine->Run(engine->settings.input_name, engine->settings.output_name);
  engine->Shutdown();
  engine.reset();
  zq_data_free();
  return 0;
}
