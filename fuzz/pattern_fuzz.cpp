// Fuzz target: patterns and replacements, which also come from dictionaries. The input is
// a pattern, a NUL, a replacement and, after a further NUL, the categories of the sentence
// view (a small default view otherwise). The pattern is matched from every start of the
// view, a match's replacement applied, and both run once more as a rule table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/application.h"
#include "engine/parser/parser.h"
#include "engine/pattern/pattern.h"
#include "engine/rules/rule_tables.h"
#include "fuzz/fuzz_support.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {
namespace {

constexpr std::string_view kDefaultView = "*QXTN?VAU,BDdN.*";
constexpr std::size_t kViewLimit = 64;
constexpr const char* kTexts[] = {"*",
                                  "what",
                                  "is",
                                  "a",
                                  "town",
                                  "the",
                                  "house",
                                  "of",
                                  "paris",
                                  "and",
                                  "during",
                                  "be",
                                  "welcome",
                                  "o",
                                  ("\xA0"
                                   "\xA1"),
                                  "head on"};

struct parsed_input {
  std::string_view pattern;
  std::string_view replacement;
  std::string_view view;
};

std::string_view next_part(std::string_view& rest) {
  const std::size_t nul = rest.find('\0');
  std::string_view part = rest.substr(0, nul);
  rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  return part;
}

parsed_input split_input(const uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  parsed_input in;
  in.pattern = next_part(rest);
  in.replacement = next_part(rest);
  in.view = next_part(rest).substr(0, kViewLimit);
  if (in.view.empty()) in.view = kDefaultView;
  return in;
}

struct bench {
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  CEnQuestionParser parser;
  bench() {
    engine.ClearSettings();
    engine.SetDefaults();
    if (parser.OpenParser(&engine) != 1) std::abort();
  }
};

bench& the_bench() {
  static bench b;
  return b;
}

// Both views of one record per category; every third record carries labels in its
// translation. The categories are set after the views are built, so that blanks stay in
// them.
void build_view(bench& b, std::string_view cats) {
  QUE* q = &b.engine.sentence_queue;
  clrtrans(q);
  for (std::size_t i = 0; i < cats.size(); ++i) {
    const char* text = kTexts[i % (sizeof kTexts / sizeof kTexts[0])];
    in_word* w = enque_word(q, '?', text);
    if (w == nullptr) return;
    w->cat = 'Q';
    if (i % 3 == 2) copy_cut(w->tr_text, kTrTextSize, (std::string("lab) ") + text + ")x").c_str());
  }
  b.parser.Rebuild();
  b.parser.FillArrayB();
  std::size_t i = 0;
  for (que_node* n = q->head; n != nullptr; n = n->next, ++i) {
    const auto cat = static_cast<unsigned char>(cats[i]);
    static_cast<in_word*>(n)->cat = cat;
    if (i < static_cast<std::size_t>(b.parser.count)) b.parser.cats[i] = b.parser.cats_b[i] = cat;
  }
}

void match_everywhere(bench& b, const char* pattern, const char* replacement) {
  CParser& p = b.parser;
  bool replaced = false;
  for (int16_t start = -1; start <= p.count; ++start) {
    const int16_t end = p.Match(p.words, p.cats, start, p.count, pattern);
    if (end != 0 && (end < start || end >= p.count)) std::abort();
    p.MatchB(start, pattern);
    if (end == 0 || replaced) continue;
    p.ApplyReplacement(p.words, p.cats, start, end, pattern, replacement);
    // A rebuild releases the records of blank category: the second view is made anew.
    if (p.dirty != 0) {
      p.Rebuild();
      p.FillArrayB();
    }
    replaced = true;
  }
}

}  // namespace
}  // namespace pexora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pexora;
  const parsed_input in = split_input(data, size);
  auto pattern = fuzzing::exact_copy(in.pattern);
  auto replacement = fuzzing::exact_copy(in.replacement);
  bench& b = the_bench();

  build_view(b, in.view);
  match_everywhere(b, pattern.get(), replacement.get());

  build_view(b, in.view);
  const pattern_rule table[] = {{pattern.get(), replacement.get(), 0}, {nullptr, nullptr, 0}};
  run_rule_table<plain_resumption>(b.parser, table, scan_of(rule_table::rules_a_1), action_cases{});
  run_rule_table<plain_resumption>(b.parser, table, scan_of(rule_table::pre_rules_1), action_cases{});

  clrtrans(&b.engine.sentence_queue);
  return 0;
}
