// The rule tables read once against the pattern interpreter: every row of every static
// table and every pattern of the pattern tests matched both ways on random views, with the
// same calls of the parser's tests, and tried where the index names it; every table run
// both ways through the rule loop and every pass in a row, with the same queues and the
// same action calls (the rule loop's index spares the calls of the parser's tests where a
// row cannot match).
#include "engine/parser/compiled_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/pattern/pattern_reader.h"
#include "engine/rules/rule_tables.h"
#include "kernel/text.h"
#include "kernel/word_record.h"
#include "tests/support/pattern_cases.h"
#include "tests/support/rule_rows.h"

namespace pexora {
namespace {

// A parser that notes every call of the tests the matcher hands entries to, and of the
// replacement applier, before it makes it.
class NotingParser : public CEnQuestionParser {
 public:
  int16_t MatchLiteral(const in_word* w, const char* text) override {
    Note("literal", w, text);
    return CEnQuestionParser::MatchLiteral(w, text);
  }
  int16_t AllInSet(const char* set, const char* text) override {
    Note("all", nullptr, std::string(set) + "|" + text);
    return CEnQuestionParser::AllInSet(set, text);
  }
  int16_t AnyInSet(const char* set, const char* text) override {
    Note("any", nullptr, std::string(set) + "|" + text);
    return CEnQuestionParser::AnyInSet(set, text);
  }
  int16_t MatchAlternatives(int16_t i, const char (*alternatives)[kAlternativeSize], int16_t n) override {
    Note("alternatives", nullptr, std::to_string(i) + "|" + Alternatives(alternatives, n));
    return CEnQuestionParser::MatchAlternatives(i, alternatives, n);
  }
  int16_t MatchGapAlternatives(int16_t first, int16_t length, const char (*alternatives)[kAlternativeSize],
                               int16_t n) override {
    Note("gap alternatives", nullptr,
         std::to_string(first) + "+" + std::to_string(length) + "|" + Alternatives(alternatives, n));
    return CEnQuestionParser::MatchGapAlternatives(first, length, alternatives, n);
  }
  int16_t ApplyReplacement(in_word** arr, unsigned char* cs, int16_t start, int16_t end, const char* pattern,
                           const char* repl) override {
    Note("replacement", nullptr,
         std::to_string(start) + ".." + std::to_string(end) + "|" + pattern + "|" +
             (repl != nullptr ? repl : "-"));
    return CEnQuestionParser::ApplyReplacement(arr, cs, start, end, pattern, repl);
  }

  std::vector<std::string> calls;

 private:
  void Note(const char* what, const in_word* w, const std::string& text) {
    std::string call = what;
    if (w != nullptr) call += " " + std::string(w->src);
    calls.push_back(call + " " + text);
  }
  static std::string Alternatives(const char (*alternatives)[kAlternativeSize], int16_t n) {
    std::string s;
    for (int a = 0; a < n; ++a) s += std::string(alternatives[a]) + ",";
    return s;
  }
};

// The words and labels a set of patterns asks for, and every category byte they name.
struct table_vocabulary {
  std::vector<std::string> words;
  std::vector<std::string> labels;
  std::string categories;
};

void take_texts(const char* p, char open, std::vector<std::string>& out) {
  for (; p != nullptr && *p != '\0'; ++p) {
    if (*p != open) continue;
    const char* close = std::strchr(p + 1, open);
    if (close == nullptr) return;
    out.emplace_back(p + 1, close);
    p = close;
  }
}

table_vocabulary vocabulary_of(const std::vector<const char*>& patterns) {
  table_vocabulary t;
  std::set<unsigned char> bytes = {'?', '#', 'H', ' ', 'g', 'W', 'w', 'Q', '*'};
  for (const char* pattern : patterns) {
    take_texts(pattern, '`', t.words);
    take_texts(pattern, '!', t.labels);
    for (const char* p = pattern; *p != '\0'; ++p) bytes.insert(static_cast<unsigned char>(*p));
  }
  // Labels the patterns do not ask for are still written and looked for.
  t.labels.insert(t.labels.end(), {"x", "pl"});
  for (unsigned char c : {'`', '<', '>', '[', ']', '~', '!'}) bytes.erase(c);
  t.categories.assign(bytes.begin(), bytes.end());
  return t;
}

const pattern_rule* const kStaticTables[] = {pre_rules_1, pre_rules_2, pre_rules_3, rules_a_1,
                                             rules_a_2,   rules_a_3,   rules_b_1,   rules_b_2};

const table_vocabulary& vocabulary() {
  static const table_vocabulary v = [] {
    std::vector<const char*> patterns;
    for (const pattern_rule* table : kStaticTables) {
      for (const pattern_rule* r = table; r->pattern != nullptr; ++r) patterns.push_back(r->pattern);
    }
    return vocabulary_of(patterns);
  }();
  return v;
}

// Every pattern of the pattern tests, and the words, labels and categories they ask for.
const std::vector<std::string>& test_patterns() {
  static const std::vector<std::string> patterns = testing_support::EveryTestPattern();
  return patterns;
}

std::vector<const char*> texts_of(const std::vector<std::string>& patterns) {
  std::vector<const char*> texts;
  for (const std::string& p : patterns) texts.push_back(p.c_str());
  return texts;
}

const table_vocabulary& test_vocabulary() {
  static const table_vocabulary v = vocabulary_of(texts_of(test_patterns()));
  return v;
}

// Entries that a pattern may match: a category of each set, the word of a word element,
// the label of a label element, a few entries of a gap's set before its target; a negated
// element gets any category. No more than a view holds.
struct planned_entry {
  unsigned char cat;
  std::string src;
  std::string label;  // with its ")"
};

void plan_pattern(const char* pattern, const std::string& any, std::mt19937& rng,
                  std::vector<planned_entry>& out) {
  using pattern_detail::pattern_element;
  using target = pattern_detail::gap_target::kind;
  auto one_of = [&](const char* chars, int length) {
    return length > 0 ? static_cast<unsigned char>(chars[rng() % static_cast<unsigned>(length)])
                      : static_cast<unsigned char>(any[rng() % any.size()]);
  };
  pattern_element e;
  bool negated = false;
  for (const char* p = pattern; p != nullptr && *p != '\0' && out.size() <= kViewSize;) {
    p = pattern_detail::read_element(p, e);
    if (p == nullptr) return;
    const unsigned char random = static_cast<unsigned char>(any[rng() % any.size()]);
    switch (e.what) {
      case pattern_element::kind::negation:
        negated = true;
        continue;
      case pattern_element::kind::category:
        out.push_back({negated ? random : e.category, "", ""});
        break;
      case pattern_element::kind::set: {
        const std::string alternative = e.set.alt_count != 0 ? e.set.alts[0] : "";
        const bool label = alternative.find(')') != std::string::npos;
        out.push_back({negated ? random : one_of(e.set.chars, e.set.length), label ? "" : alternative,
                       label ? alternative : ""});
        break;
      }
      case pattern_element::kind::word:
        out.push_back({random, negated ? "" : e.text, ""});
        break;
      case pattern_element::kind::label:
        out.push_back({random, "", negated ? "" : e.text});
        break;
      case pattern_element::kind::gap:
        for (int n = static_cast<int>(rng() % 3); n > 0; --n)
          out.push_back({one_of(e.set.chars, e.set.length), "", ""});
        if (e.target.what == target::run) {
          for (int c = 0; c < e.target.length; ++c)
            out.push_back({static_cast<unsigned char>(e.target.text[c]), "", ""});
        } else if (e.target.what == target::set) {
          out.push_back({one_of(e.target.text, e.target.length), "", ""});
        } else {
          out.push_back({random, e.target.what == target::word ? e.target.text : "",
                         e.target.what == target::label ? e.target.text : ""});
        }
        break;
      default:
        out.push_back(
            {e.what == pattern_element::kind::noun_mark ? static_cast<unsigned char>('N') : random, "", ""});
        break;
    }
    negated = false;
  }
}

// Where the patterns of a random view come from and what its entries may be; a mixed view
// also has link words, the labels its patterns ask for, blanks, and a category string that
// here and there differs from its records (as an action may leave it).
struct view_source {
  const table_vocabulary& vocabulary;
  std::function<const char*(std::mt19937&)> pattern;  // one drawn at random
  bool mixed;
};

const view_source& static_rows() {
  static const view_source source{
      vocabulary(),
      [](std::mt19937& rng) {
        const pattern_rule* table = kStaticTables[rng() % std::size(kStaticTables)];
        return table[rng() % static_cast<unsigned>(testing_support::RowCount(table))].pattern;
      },
      false};
  return source;
}

// The patterns of the tests but the many sets of one shape; those of them that run long.
const std::vector<std::string>& other_test_patterns(bool long_ones) {
  static const std::array<std::vector<std::string>, 2> others = [] {
    const auto& sets = testing_support::LongPatternsAndManySets();
    std::array<std::vector<std::string>, 2> p;
    for (const std::string& t : test_patterns()) {
      if (std::find(sets.begin(), sets.end(), t) != sets.end()) continue;
      p[0].push_back(t);
      if (t.size() >= 40) p[1].push_back(t);
    }
    return p;
  }();
  return others[long_ones ? 1 : 0];
}

// The many sets of one shape come up a quarter of the time; in a long view, the long
// patterns half of it.
const view_source& test_rows(bool long_view) {
  const auto draw = [](bool long_ones) {
    return [long_ones](std::mt19937& rng) {
      const auto& sets = testing_support::LongPatternsAndManySets();
      const std::vector<std::string>& others = other_test_patterns(long_ones && rng() % 2 == 0);
      const std::string& p = rng() % 4 == 0 ? sets[rng() % sets.size()] : others[rng() % others.size()];
      return p.c_str();
    };
  };
  static const view_source sources[2] = {{test_vocabulary(), draw(false), true},
                                         {test_vocabulary(), draw(true), true}};
  return sources[long_view ? 1 : 0];
}

// What a pattern is called in a message: long ones by their beginning and length.
std::string shown(const char* pattern) {
  const std::size_t length = std::strlen(pattern);
  return length <= 80 ? pattern : std::string(pattern, 60) + "... (" + std::to_string(length) + ")";
}

// A sentence of about n words: the entries a few random patterns ask for and random ones
// between, texts and headwords the patterns ask for, translations that hold labels,
// grammar bits and fields.
class RandomSentences : public testing_support::SentenceView<NotingParser> {
 protected:
  void Build(uint32_t seed, int n) { BuildFrom(static_rows(), seed, n); }

  void BuildFrom(const view_source& source, uint32_t seed, int n) {
    std::mt19937 rng(seed);
    const table_vocabulary& v = source.vocabulary;
    std::vector<planned_entry> plan;
    while (static_cast<int>(plan.size()) < n) {
      if (rng() % 3 == 0) {
        plan.push_back({static_cast<unsigned char>(v.categories[rng() % v.categories.size()]), "", ""});
        continue;
      }
      plan_pattern(source.pattern(rng), v.categories, rng, plan);
    }
    std::string middle;
    std::vector<std::string> texts;
    std::vector<std::string> labels;  // of the entries that stay in the view, the blanks gone
    for (const planned_entry& e : plan) {
      // The boundary category belongs to the boundaries only.
      middle += static_cast<char>(e.cat == '*' && rng() % 2 == 0 ? 'N' : e.cat);
      texts.push_back(e.src);
      if (middle.back() != ' ') labels.push_back(e.label);
    }
    Sentence(middle, texts);
    for (int i = 1; i < parser.count - 1; ++i) {
      in_word* w = W(i);
      for (int set = 0; set < kGramSets; ++set) {
        gram_word(w->egram, set) = rng() & rng();
        gram_word(w->rgram, set) = rng() & rng();
      }
      w->sem[0] = rng() & rng();
      w->sem[1] = rng() & rng();
      w->number = static_cast<uint8_t>(rng() % 3);
      w->tense = static_cast<uint8_t>(rng() % 3);
      w->person = static_cast<uint8_t>(rng() % 4);
      w->amp_code[0] = "\0aAbB"[rng() % 5];
      w->amp_code[1] = static_cast<char>('0' + rng() % 10);
      if (rng() % 5 == 0) copy_cut(w->src, v.words[rng() % v.words.size()].c_str());
      if (rng() % 4 == 0) w->lemma = strdup(v.words[rng() % v.words.size()].c_str());
      std::string translation = rng() % 2 == 0 ? "word" : "";
      if (rng() % 3 == 0) translation += v.labels[rng() % v.labels.size()] + ")";
      testing_support::SetTranslation(w, translation.c_str());
    }
    parser.Rebuild();
    if (source.mixed) Mix(labels, v, rng);
  }

  // The labels the plan asks for, link words, a category string that differs from the
  // records, and blanks.
  void Mix(const std::vector<std::string>& labels, const table_vocabulary& v, std::mt19937& rng) {
    const unsigned changes = parser.count > 64 ? 512 : 8;
    for (int i = 1; i < parser.count - 1; ++i) {
      in_word* w = W(i);
      const std::size_t planned = static_cast<std::size_t>(i - 1);
      if (planned < labels.size() && !labels[planned].empty() && rng() % 4 != 0)
        testing_support::SetTranslation(w, ("a " + labels[planned]).c_str());
      if (rng() % 8 == 0)
        w->link_word = W(1 + static_cast<int>(rng() % static_cast<unsigned>(parser.count - 2)));
      // Rarely in a long view, whose long runs would not last.
      if (rng() % changes == 0)
        parser.cats[i] = static_cast<unsigned char>(v.categories[rng() % v.categories.size()]);
      // A blank written by a replacement stays in the view until the next rebuild.
      if (rng() % (2 * changes) == 0) w->cat = parser.cats[i] = ' ';
    }
  }

  // What the index reads of the whole view: the categories of its records and of its
  // category string, and the words of a table it may hold.
  struct view_summary {
    category_mask entries;
    category_mask string;
    std::vector<uint64_t> words;
    uint64_t entry_bits = 0;  // the same, folded
    uint64_t string_bits = 0;
    uint64_t word_bits = 0;
  };
  view_summary Summary(const compiled_table& t) {
    view_summary v;
    v.words.assign(static_cast<std::size_t>(t.word_words()), 0);
    std::vector<uint64_t> rows(static_cast<std::size_t>(t.row_words()));
    for (int j = 0; j < parser.count; ++j) {
      v.string.Add(parser.cats[j]);
      v.string_bits |= compiled_table::summary_bit(parser.cats[j]);
      if (parser.words[j] == nullptr) continue;
      v.entries.Add(parser.words[j]->cat);
      v.entry_bits |= compiled_table::summary_bit(parser.words[j]->cat);
      uint32_t found[2];
      t.RowsBeginningAt(parser.words[j]->cat, -1, pattern_detail::literal_record(parser.words[j]),
                        rows.data(), found);
      for (uint32_t word : found) {
        if (word == compiled_table::kNoWord) continue;
        v.words[word >> 6] |= uint64_t{1} << (word & 63);
        v.word_bits |= compiled_table::summary_bit(word);
      }
    }
    return v;
  }

  // Every row of t (patterns[r] its text) from every start of the view, both ways: the
  // same end and the same calls of the parser's tests in the same order. Where the index
  // passes over a row at an entry (by the entry or by the view), the row fails there; where
  // it names the row, the row matches from there as from the start, with the same calls.
  // Adds the matches found to matches. Only the first rows of t, when given.
  void CompareEveryRow(const compiled_table& t, const std::vector<const char*>& patterns, int& matches,
                       int rows = -1) {
    ASSERT_EQ(t.size(), static_cast<int>(patterns.size()));
    if (rows < 0) rows = t.size();
    const view_summary view = Summary(t);
    const auto words = static_cast<std::size_t>(t.row_words());
    std::vector<uint64_t> begins(static_cast<std::size_t>(parser.count) * words);
    for (int j = 0; j < parser.count; ++j) {
      if (parser.words[j] == nullptr) continue;
      const in_word* next = j + 1 < parser.count ? parser.words[j + 1] : nullptr;
      const in_word* w = pattern_detail::literal_record(parser.words[j]);
      uint32_t found[2];
      t.RowsBeginningAt(parser.words[j]->cat, next != nullptr ? next->cat : -1, w, begins.data() + j * words,
                        found);
      // Remembered by the first eight bytes of its texts, as the matcher reads them: the same
      // when first asked and when remembered.
      for (int ask = 0; ask < 2; ++ask) {
        std::vector<uint64_t> remembered(words);
        uint32_t remembered_words[2];
        t.RememberedRowsBeginningAt(parser.words[j]->cat, next != nullptr ? next->cat : -1, w,
                                    leading_bytes(w->src), w->lemma != nullptr ? leading_bytes(w->lemma) : 0,
                                    remembered.data(), remembered_words);
        ASSERT_TRUE(std::equal(remembered.begin(), remembered.end(), begins.begin() + j * words)) << j;
        ASSERT_EQ(remembered_words[0], found[0]) << j;
        ASSERT_EQ(remembered_words[1], found[1]) << j;
      }
    }
    for (int r = 0; r < rows; ++r) {
      const std::string name = shown(patterns[r]);
      const bool covered = t.Covered(r, view.entries, view.string, view.words.data());
      // The folded test passes wherever the whole one does.
      EXPECT_TRUE(!covered || t.MayBeCovered(r, view.entry_bits, view.string_bits, view.word_bits)) << name;
      for (int16_t j = 0; j <= parser.count; ++j) {
        parser.calls.clear();
        const int16_t want = parser.Match(parser.words, parser.cats, j, parser.count, patterns[r]);
        const std::vector<std::string> interpreted = parser.calls;
        parser.calls.clear();
        ASSERT_EQ(t.Match(parser, parser.words, parser.cats, j, parser.count, r), want)
            << name << " from " << j;
        ASSERT_EQ(parser.calls, interpreted) << name << " from " << j;
        matches += want != 0 ? 1 : 0;
        if (j == parser.count || parser.words[j] == nullptr) continue;
        const uint64_t named = begins[static_cast<std::size_t>(j) * words + static_cast<std::size_t>(r >> 6)];
        if (!covered || (named >> (r & 63) & 1) == 0) {
          ASSERT_EQ(want, 0) << name << " from " << j << ": the index passes over a match";
          continue;
        }
        parser.calls.clear();
        ASSERT_EQ(t.MatchBegun(parser, parser.words, parser.cats, j, parser.count, r), want)
            << name << " from " << j;
        ASSERT_EQ(parser.calls, interpreted) << name << " from " << j;
      }
    }
  }

  // Everything the tables and their actions may change, record by record in queue order.
  std::string QueueState() {
    std::string s;
    for (que_node* n = q()->head; n != nullptr; n = n->next) {
      const auto* w = static_cast<const in_word*>(n);
      char fields[160];
      std::snprintf(fields, sizeof fields, "%02x%02x%02x%02x%02x|%d%d%d%d%d|%c%c|%08x%08x|", w->cat, w->scat,
                    w->seg_cat, w->ecat, w->link, w->number, w->tense, w->person, w->mood, w->vflag,
                    w->amp_code[0] != 0 ? w->amp_code[0] : '-', w->amp_code[1] != 0 ? w->amp_code[1] : '-',
                    w->sem[0], w->sem[1]);
      s += fields;
      for (int set = 0; set < kGramSets; ++set) s += std::to_string(gram_word(w->egram, set)) + ",";
      s += std::string("|") + w->src + "|" + (w->lemma != nullptr ? w->lemma : "-") + "|" + w->tr_text + "|" +
           std::to_string(w->tr_cur != nullptr ? w->tr_cur - w->tr_text : -1) + "\n";
    }
    return s;
  }
};

// Every row of every static table from every start of random views.
TEST_F(RandomSentences, EveryStaticRowMatchesAsTheInterpreterMatches) {
  int matches = 0;
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    Build(seed, static_cast<int>(2 + seed % 9));
    for (const pattern_rule* table : {pre_rules_1, pre_rules_2, pre_rules_3, rules_a_1, rules_a_2, rules_a_3,
                                      rules_b_1, rules_b_2, question_rules}) {
      const compiled_table* compiled = static_compiled_table(table);
      ASSERT_NE(compiled, nullptr);
      std::vector<const char*> patterns;
      for (const pattern_rule* r = table; r->pattern != nullptr; ++r) patterns.push_back(r->pattern);
      SCOPED_TRACE(testing::Message() << "seed " << seed);
      ASSERT_NO_FATAL_FAILURE(CompareEveryRow(*compiled, patterns, matches));
    }
  }
  EXPECT_GT(matches, 1000);
}

// The bullet tests, compiled row for row, from every start of random views.
TEST_F(RandomSentences, TheBulletTestsMatchAsTheInterpreterMatches) {
  const compiled_table& compiled = compiled_bullet_tests();
  int rows = 0;
  while (bullet_tests[rows].pattern != nullptr) ++rows;
  ASSERT_EQ(compiled.size(), rows);
  int matches = 0;
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    Build(seed, static_cast<int>(2 + seed % 9));
    for (int r = 0; bullet_tests[r].pattern != nullptr; ++r) {
      for (int16_t j = 0; j <= parser.count; ++j) {
        parser.calls.clear();
        const int16_t want =
            parser.Match(parser.words, parser.cats, j, parser.count, bullet_tests[r].pattern);
        const std::vector<std::string> interpreted = parser.calls;
        parser.calls.clear();
        ASSERT_EQ(compiled.Match(parser, parser.words, parser.cats, j, parser.count, r), want)
            << bullet_tests[r].pattern << " from " << j << ", seed " << seed;
        ASSERT_EQ(parser.calls, interpreted) << bullet_tests[r].pattern << " from " << j;
        matches += want != 0 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(matches, 20);
}

// Every pattern of the pattern tests, compiled in a table of their own, from every start
// of random views with the words, labels and link words they ask for, and of a few views
// that fill all 512 entries: matched as the interpreter matches them, never passed over by
// the index where the interpreter matches, and where the index names them, matched as from
// the start. The many sets of one shape, last in the table, in one short view of ten.
TEST_F(RandomSentences, EveryTestPatternMatchesAsTheInterpreterMatches) {
  const std::vector<const char*> patterns = texts_of(test_patterns());
  std::vector<pattern_rule> rows;
  for (const char* p : patterns) rows.push_back({p, nullptr, 0});
  rows.push_back({nullptr, nullptr, 0});
  const compiled_table compiled(rows.data());
  const int others = static_cast<int>(other_test_patterns(false).size());
  int matches = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    const int n = seed <= 3 ? 509 + static_cast<int>(seed) * 40 : static_cast<int>(seed % 16);
    BuildFrom(test_rows(seed <= 3), seed, n);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << parser.count << " entries");
    const bool all = seed > 3 && seed % 10 == 0;
    ASSERT_NO_FATAL_FAILURE(CompareEveryRow(compiled, patterns, matches, all ? -1 : others));
  }
  EXPECT_GT(matches, 50000);
}

// How a test runs one table: its scan, the grouping it runs over and its pass's cases.
struct table_run {
  const char* name;
  const pattern_rule* table;
  rule_table scan;
  int grouping;  // 0: the words, 1: the phrase groups, 2: the second grouping
  bool overlapping;
  action_cases (*cases)();  // null: no case is asked
};

// clang-format off
const table_run kTableRuns[] = {
    {"pre_rules_1", pre_rules_1, rule_table::pre_rules_1, 0, false, pre_rules_1_cases},
    {"pre_rules_2", pre_rules_2, rule_table::pre_rules_2, 0, false, pre_rules_2_cases},
    {"pre_rules_3", pre_rules_3, rule_table::pre_rules_3, 1, false, pre_rules_3_cases},
    {"rules_a_1", rules_a_1, rule_table::rules_a_1, 0, false, rules_a_1_cases},
    {"question_rules", question_rules, rule_table::question_rules, 1, false, nullptr},
    {"rules_a_2", rules_a_2, rule_table::rules_a_2, 1, false, rules_a_2_cases},
    {"rules_a_3", rules_a_3, rule_table::rules_a_3, 0, false, rules_a_3_cases},
    {"rules_b_1", rules_b_1, rule_table::rules_b_1, 0, false, rules_b_1_cases},
    {"rules_b_2", rules_b_2, rule_table::rules_b_2, 2, true, rules_b_2_cases},
};
// clang-format on

// What one run left: the queue, the calls of the actions and of the parser's tests, what
// was printed and the result.
struct run_outcome {
  std::string queue;
  std::vector<std::string> actions;
  std::string printed;
  std::optional<int16_t> result;
};

class TablesBothWays : public RandomSentences {
 protected:
  run_outcome RunTable(const table_run& t, uint32_t seed, int n, rule_matching matching) {
    Build(seed, n);
    parser.matching = matching;
    parser.calls.clear();
    if (t.grouping == 1) parser.count = parser.GroupPhrases(q(), parser.words, parser.cats);
    if (t.grouping == 2) parser.count = parser.GroupPhrases2(q(), parser.words, parser.cats);
    run_outcome out;
    // Through the match, as the passes hand it on: the compiled way reads again only what
    // the case reached.
    const auto action = [&](const pattern_rule& row, const rule_match& m) {
      if (t.cases == nullptr) return rule_resume::Replacement();
      out.actions.push_back(std::to_string(&row - t.table) + ":" + std::to_string(m.s) + ".." +
                            std::to_string(m.e));
      return run_case(t.cases(), m);
    };
    const compiled_table* kept = static_compiled_table(t.table);
    ::testing::internal::CaptureStdout();
    out.result = t.overlapping
                     ? run_rule_table<overlapping_resumption>(parser, t.table, scan_of(t.scan), action, kept)
                     : run_rule_table<plain_resumption>(parser, t.table, scan_of(t.scan), action, kept);
    out.printed = ::testing::internal::GetCapturedStdout();
    if (t.grouping != 0) parser.UngroupQueue();
    out.queue = QueueState();
    parser.matching = rule_matching::compiled;
    return out;
  }
};

// Short views, and long ones up to the view's 512 entries.
TEST_F(TablesBothWays, EveryTableLeavesTheSameSentence) {
  int acted = 0;
  for (const table_run& t : kTableRuns) {
    SCOPED_TRACE(t.name);
    for (uint32_t seed = 1; seed <= 154; ++seed) {
      const int n = seed <= 150 ? static_cast<int>(seed % 14) : 60 + static_cast<int>(seed - 151) * 150;
      const run_outcome compiled = RunTable(t, seed, n, rule_matching::compiled);
      const run_outcome interpreted = RunTable(t, seed, n, rule_matching::interpreted);
      ASSERT_EQ(compiled.queue, interpreted.queue) << "seed " << seed;
      ASSERT_EQ(compiled.actions, interpreted.actions) << "seed " << seed;
      ASSERT_EQ(compiled.printed, interpreted.printed) << "seed " << seed;
      ASSERT_EQ(compiled.result, interpreted.result) << "seed " << seed;
      acted += static_cast<int>(compiled.actions.size());
    }
  }
  EXPECT_GT(acted, 500);
}

// Every pass in a row, for each kind of sentence, both ways; short sentences and long ones.
TEST_F(TablesBothWays, EveryPassInARowLeavesTheSameSentence) {
  const int16_t kinds[] = {'?', '.', '!', '\n'};
  for (uint32_t seed = 1; seed <= 204; ++seed) {
    run_outcome way[2];
    for (int w = 0; w < 2; ++w) {
      Build(seed, seed <= 200 ? static_cast<int>(seed % 16) : 40 + static_cast<int>(seed - 201) * 150);
      parser.matching = w == 0 ? rule_matching::compiled : rule_matching::interpreted;
      parser.calls.clear();
      ::testing::internal::CaptureStdout();
      parser.Parse(kinds[seed % 4], 0);
      parser.PostGenerate();
      way[w].printed = ::testing::internal::GetCapturedStdout();
      way[w].queue = QueueState();
      parser.matching = rule_matching::compiled;
    }
    ASSERT_EQ(way[0].queue, way[1].queue) << "seed " << seed;
    ASSERT_EQ(way[0].printed, way[1].printed) << "seed " << seed;
  }
}

// A view left with a blank is rebuilt after the first row even when that row matches
// nowhere; the rows after it are judged by the rebuilt view.
TEST_F(RandomSentences, RowsAfterARebuildAreJudgedByTheRebuiltView) {
  const pattern_rule table[] = {{"Q", "R", 0}, {"NV", "AB", 0}, {nullptr, nullptr, 0}};
  for (rule_matching matching : {rule_matching::compiled, rule_matching::interpreted}) {
    View("*N V*");
    parser.dirty = 1;
    parser.matching = matching;
    EXPECT_EQ(run_rule_table<plain_resumption>(parser, table, scan_of(rule_table::rules_a_1), action_cases{}),
              std::nullopt);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(parser.cats)), "*AB*");
  }
  parser.matching = rule_matching::compiled;
}

// What an action changes in a record it leaves in place (its text, its headword, its
// category) is read again before the next row is tried.
TEST_F(RandomSentences, RowsAfterAnActionSeeWhatItChanged) {
  const pattern_rule table[] = {{"`old`", nullptr, 1}, {"`new`", nullptr, 2}, {"`went`", nullptr, 3},
                                {"`go`", nullptr, 4},  {"A", nullptr, 5},     {"N<A>Z", nullptr, 6},
                                {nullptr, nullptr, 0}};
  for (rule_matching matching : {rule_matching::compiled, rule_matching::interpreted}) {
    View("*NV*", {"", "old", "went", ""});
    char headword[] = "gone";
    parser.words[2]->lemma = headword;
    parser.matching = matching;
    std::vector<int> acted;
    const auto action = [&](const pattern_rule& row, int16_t s, int16_t) {
      acted.push_back(row.op);
      if (row.op == 1) copy_cut(parser.words[s]->src, "new");
      if (row.op == 3) headword[2] = '\0';
      if (row.op == 4) parser.words[s]->cat = 'A';
      if (row.op == 5) {  // the category string alone
        parser.cats[s] = 'A';
        parser.cats[s + 1] = 'Z';
      }
      return rule_resume::After();
    };
    EXPECT_EQ(run_rule_table<plain_resumption>(parser, table, scan_of(rule_table::rules_a_1), action),
              std::nullopt);
    EXPECT_EQ(acted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    parser.words[2]->lemma = nullptr;
  }
  parser.matching = rule_matching::compiled;
}

// A case that reaches the view through its match has only the entries it read (and the
// one before) read again. What it changes beyond them is still seen by the rows after it,
// as the interpreter sees it: records it moves in the queue by hand before it rebuilds
// the view, a record it releases and makes anew in the same place (the same address, from
// the kept records), an entry whose texts come through its link word from the record it
// changed, and a record it reached through the link word of the entry it read, which
// another entry holds (the entry before that one reads its category).
TEST_F(RandomSentences, RowsSeeWhatACaseChangedBeyondTheEntriesItRead) {
  using change = void (*)(const rule_match& m);
  const struct {
    const char* name;
    const char* cats;
    int linking;  // an entry that reads its texts from the record of entry linked
    int linked;
    change first;        // the case of row 1, at its first match
    const char* second;  // row 2, whose matches are counted
    int second_matches;
  } cases[] = {
      {"the last word moved after the first, the view rebuilt", "*NAAV*", 0, 0,
       [](const rule_match& m) {
         in_word* first = m.w(m.s);
         in_word* before = first;
         while (next_word(next_word(next_word(before))) != nullptr) before = next_word(before);
         in_word* last = next_word(before);
         before->next = last->next;
         last->next = first->next;
         first->next = last;
         m.Rebuild();
       },
       "VA", 1},
      {"the word after the first made anew where it was", "*NAV*", 0, 0,
       [](const rule_match& m) {
         in_word* first = m.w(m.s);
         in_word* old = next_word(first);
         que_node* after = old->next;
         free_wrd(old);
         free_record(old);
         in_word* made = enque_word(nullptr, '?', "made");
         made->cat = 'V';
         made->next = after;
         first->next = made;
         m.Rebuild();
       },
       "VV", 1},
      {"the first word's text, read by a later entry through its link word", "*NAV*", 3, 1,
       [](const rule_match& m) { copy_cut(m.w(m.s)->src, "new"); }, "`new`", 2},
      {"the category of a later word, which the first reads its texts from", "*NAV*", 1, 3,
       [](const rule_match& m) { m.w(m.s)->link_word->cat = 'N'; }, "AN", 1},
      {"the text of the next word, now one a row asks for after its first element", "*NAV*", 0, 0,
       [](const rule_match& m) { copy_cut(m.w(m.s + 1)->src, "new"); }, "N`new`", 1},
  };
  for (const auto& c : cases) {
    for (rule_matching matching : {rule_matching::compiled, rule_matching::interpreted}) {
      SCOPED_TRACE(std::string(c.name) +
                   (matching == rule_matching::compiled ? ", compiled" : ", interpreted"));
      View(c.cats);
      in_word* linking = c.linking != 0 ? W(c.linking) : nullptr;
      if (linking != nullptr) linking->link_word = W(c.linked);
      const pattern_rule table[] = {{"N", nullptr, 1}, {c.second, nullptr, 2}, {nullptr, nullptr, 0}};
      parser.matching = matching;
      int matched = 0;
      const auto action = [&](const pattern_rule& row, const rule_match& m) {
        if (row.op == 1) c.first(m);
        matched += row.op == 2 ? 1 : 0;
        return row.op == 1 ? rule_resume::RowEnd() : rule_resume::After();
      };
      EXPECT_EQ(run_rule_table<plain_resumption>(parser, table, scan_of(rule_table::rules_a_1), action),
                std::nullopt);
      EXPECT_EQ(matched, c.second_matches);
      if (linking != nullptr) linking->link_word = nullptr;
    }
  }
  parser.matching = rule_matching::compiled;
}

// A case that reads many entries and gives one of them a link word to another, whose text
// it changes, is seen as the interpreter sees it: the view is read whole again.
TEST_F(RandomSentences, ACaseThatLinksAmongManyEntriesHasTheViewReadWhole) {
  const pattern_rule table[] = {{"N", nullptr, 1}, {"`new`", nullptr, 2}, {nullptr, nullptr, 0}};
  for (rule_matching matching : {rule_matching::compiled, rule_matching::interpreted}) {
    View("*" + std::string(100, 'N') + "*");
    parser.matching = matching;
    int matched = 0;
    const auto action = [&](const pattern_rule& row, const rule_match& m) {
      if (row.op == 2) {
        ++matched;
        return rule_resume::After();
      }
      for (int i = 1; i <= 90; ++i) m.w(i);
      m.w(5)->link_word = m.w(20);
      copy_cut(m.w(20)->src, "new");
      return rule_resume::RowEnd();
    };
    EXPECT_EQ(run_rule_table<plain_resumption>(parser, table, scan_of(rule_table::rules_a_1), action),
              std::nullopt);
    EXPECT_EQ(matched, 2);
    W(5)->link_word = nullptr;
  }
  parser.matching = rule_matching::compiled;
}

// What the rows that may begin at an entry are is remembered by what decides it: the
// entry's category, the next one's, its text and whether it has a headword and which.
// Entries that differ in one of these alone, and many that differ in their text or their
// headword alone (so that some share a place in the memo), give what the index gives.
TEST_F(RandomSentences, TheRowsAnEntryBeginsAreRememberedByAllThatDecidesThem) {
  const pattern_rule rows[] = {{"`go`", nullptr, 0}, {"`went`N", nullptr, 0}, {"V", nullptr, 0},
                               {"VN", nullptr, 0},   {"A", nullptr, 0},       {nullptr, nullptr, 0}};
  const compiled_table t(rows);
  View("*V*", {"", "went", ""});
  in_word* w = parser.words[1];
  std::string headword;
  int asked = 0;
  const auto ask = [&](unsigned char cat, int next, const std::string& src, const char* lemma) {
    copy_cut(w->src, src.c_str());
    if (lemma != nullptr) headword = lemma;
    w->lemma = lemma != nullptr ? headword.data() : nullptr;
    std::vector<uint64_t> want(static_cast<std::size_t>(t.row_words()));
    std::vector<uint64_t> got(want.size());
    uint32_t want_words[2];
    uint32_t got_words[2];
    t.RowsBeginningAt(cat, next, w, want.data(), want_words);
    t.RememberedRowsBeginningAt(cat, next, w, leading_bytes(w->src),
                                lemma != nullptr ? leading_bytes(lemma) : 0, got.data(), got_words);
    ++asked;
    ASSERT_EQ(got, want) << cat << " " << next << " " << src << " " << (lemma != nullptr ? lemma : "-");
    ASSERT_EQ(got_words[0], want_words[0]);
    ASSERT_EQ(got_words[1], want_words[1]);
  };
  for (int twice = 0; twice < 2; ++twice) {
    ask('V', 'N', "went", nullptr);
    ask('V', 'N', "went", "go");
    ask('V', 'N', "went", "");
    ask('V', 'N', "went", "be");
    ask('V', 'N', "gone", "be");
    ask('V', 'A', "gone", "be");
    ask('A', 'A', "gone", "be");
  }
  for (int i = 0; i < 4000; ++i) {
    const std::string filler = "w" + std::to_string(i);
    ask('V', 'N', "went", i % 2 == 0 ? "go" : filler.c_str());
    ask('V', 'N', i % 2 == 0 ? "went" : filler, nullptr);
  }
  EXPECT_EQ(asked, 8014);
  w->lemma = nullptr;
}

// A change the case did not reach through its match is what the check after each case
// finds: the readings are current once the changed entry is named, and a checking build
// stops the rule loop at such a case.
TEST_F(RandomSentences, AChangeNoMatchNotedIsFound) {
  const pattern_rule table[] = {{"N", nullptr, 1}, {"V", nullptr, 2}, {nullptr, nullptr, 0}};
  View("*NAV*");
  row_matcher matcher(parser, table, scan_of(rule_table::rules_a_1), nullptr);
  EXPECT_EQ(matcher.NextRow(0), 0);
  W(2)->cat = 'V';
  view_changes seen;
  seen.Entry(1);
  matcher.Changed(seen);
  EXPECT_FALSE(matcher.ReadingsCurrent());
  seen.Entry(2);
  matcher.Changed(seen);
  EXPECT_TRUE(matcher.ReadingsCurrent());
  if (!rule_loop_detail::kCheckedRuleLoop) return;
  View("*NAV*");
  const auto unnoted = [](const pattern_rule&, const rule_match& m) {
    next_word(m.w(m.s))->cat = 'V';
    return rule_resume::RowEnd();
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(run_rule_table<plain_resumption>(parser, table, scan_of(rule_table::rules_a_1), unnoted),
               "changed an entry it did not read");
}

// The last entry of a view, a full one of 512 entries too, is read again after an action
// changed its text or its category, whether matches may begin there or only end there.
TEST_F(RandomSentences, RowsSeeWhatAnActionChangedInTheLastEntry) {
  const pattern_rule at_last[] = {
      {"`old`", nullptr, 1}, {"`new`", nullptr, 2}, {"A", nullptr, 3}, {nullptr, nullptr, 0}};
  const pattern_rule before_last[] = {
      {"N`old`", nullptr, 1}, {"N`new`", nullptr, 2}, {"NA", nullptr, 3}, {nullptr, nullptr, 0}};
  const struct {
    const pattern_rule* table;
    rule_table scan;
  } cases[] = {{at_last, rule_table::pre_rules_1}, {before_last, rule_table::rules_a_1}};
  for (const auto& c : cases) {
    for (int entries : {3, kViewEntries}) {
      for (rule_matching matching : {rule_matching::compiled, rule_matching::interpreted}) {
        SCOPED_TRACE(std::to_string(entries) + " entries, " + c.table[0].pattern);
        std::vector<std::string> texts(static_cast<std::size_t>(entries));
        texts.back() = "old";
        View(std::string(static_cast<std::size_t>(entries - 1), 'N') + "V", texts);
        parser.matching = matching;
        std::vector<int> acted;
        const auto action = [&](const pattern_rule& row, int16_t, int16_t e) {
          acted.push_back(row.op);
          if (row.op == 1) copy_cut(parser.words[e]->src, "new");
          if (row.op == 2) parser.words[e]->cat = 'A';
          return rule_resume::After();
        };
        EXPECT_EQ(run_rule_table<plain_resumption>(parser, c.table, scan_of(c.scan), action), std::nullopt);
        EXPECT_EQ(acted, (std::vector<int>{1, 2, 3}));
      }
    }
  }
  parser.matching = rule_matching::compiled;
}

// A pattern of more elements, and a table of more different sets, than a static table
// holds are read whole and match as the interpreter matches.
TEST_F(RandomSentences, LongPatternsAndManySetsMatchBothWays) {
  const std::vector<std::string>& patterns = testing_support::LongPatternsAndManySets();
  std::vector<pattern_rule> rows;
  for (const std::string& p : patterns) rows.push_back({p.c_str(), nullptr, 0});
  rows.push_back({nullptr, nullptr, 0});
  const compiled_table compiled(rows.data());
  View("*NNV*");
  for (std::size_t r = 0; r < patterns.size(); ++r) {
    for (int16_t j = 0; j < parser.count; ++j) {
      const int16_t want = parser.Match(parser.words, parser.cats, j, parser.count, patterns[r].c_str());
      ASSERT_EQ(compiled.Match(parser, parser.words, parser.cats, j, parser.count, static_cast<int>(r)), want)
          << r << " from " << j;
    }
  }
  const auto nn = std::find(patterns.begin(), patterns.end(), "[NN]NV") - patterns.begin();
  EXPECT_EQ(compiled.Match(parser, parser.words, parser.cats, 1, parser.count, static_cast<int>(nn)), 3);
}

// Only the static tables have compiled forms; any other table is read at the call.
TEST(CompiledTables, OnlyTheStaticTablesAreKept) {
  const pattern_rule own[] = {{"N", "A", 0}, {nullptr, nullptr, 0}};
  EXPECT_EQ(static_compiled_table(own), nullptr);
  EXPECT_EQ(static_compiled_table(nullptr), nullptr);
  EXPECT_EQ(static_compiled_table(pre_rules_1), static_compiled_table(pre_rules_1));
  EXPECT_EQ(static_compiled_table(question_rules)->size(), 0);
}

// The index: a row whose first element tests a category begins only there (and one whose
// second does too, only before it); a row that begins with a word only at that word; one
// that begins with a gap, an untested set or a negated word anywhere.
TEST(CompiledTables, RowsAreIndexedByWhereTheyMayBegin) {
  const pattern_rule rows[] = {{"NV", nullptr, 0},    {"~N", nullptr, 0},         {"[AB]N", nullptr, 0},
                               {"`is`N", nullptr, 0}, {"<A>N", nullptr, 0},       {"[$]N", nullptr, 0},
                               {"@", nullptr, 0},     {"[A`is`,]", nullptr, 0},   {"`x", nullptr, 0},
                               {"~`is`", nullptr, 0}, {"`Whatever`", nullptr, 0}, {nullptr, nullptr, 0}};
  const compiled_table t(rows);
  ASSERT_EQ(t.row_words(), 1);
  in_word is{};
  std::strcpy(is.src, "IS");
  in_word be{};
  std::strcpy(be.src, "are");
  char lemma[] = "is";
  in_word what{};
  std::strcpy(what.src, "whatevermore");
  const auto bits = [](std::initializer_list<int> rows) {
    uint64_t b = 0;
    for (int r : rows) b |= uint64_t{1} << r;
    return b;
  };
  struct Case {
    unsigned char category;
    int next;
    const in_word* word;
    uint64_t rows;
  };
  const Case cases[] = {
      {'N', 'V', &be, bits({0, 4, 5, 6, 9})},  // "are" is not "is"
      {'N', 'A', &be, bits({4, 5, 6, 9})},     // "NV" asks for a "V" next
      {'N', -1, &be, bits({4, 6, 9})},         // no entry for the "V", "N" or "[$]" of the others
      {'V', 'N', &is, bits({1, 3, 4, 5, 9})},  // "IS" is "is"
      {'B', 'N', &be, bits({1, 2, 4, 5, 9})},
      {'B', 'V', &be, bits({1, 4, 5, 9})},  // "[AB]N" asks for an "N" next
      // The set of row 7; row 10 by the first eight letters, which its test then refuses.
      {'A', 'N', &what, bits({1, 2, 4, 5, 7, 9, 10})},
  };
  std::vector<uint64_t> got(1);
  uint32_t found[2];
  for (const Case& c : cases) {
    t.RowsBeginningAt(c.category, c.next, c.word, got.data(), found);
    EXPECT_EQ(got[0], c.rows) << c.category << " " << c.word->src;
  }
  // A headword that is the word, as it stands.
  be.lemma = lemma;
  t.RowsBeginningAt('Q', 'N', &be, got.data(), found);
  EXPECT_EQ(got[0], bits({1, 3, 4, 5, 9}));
}

// What the view must hold for a row to match anywhere in it: the categories of its later
// elements, its gaps' targets and its later words.
// The categories of a text as a set.
category_mask mask_of(const char* categories) {
  category_mask m;
  for (const char* c = categories; *c != '\0'; ++c) m.Add(static_cast<unsigned char>(*c));
  return m;
}

// The words a view of t holds (a bit each): the word "is" that t's rows ask for, or none.
std::vector<uint64_t> words_with_is(const compiled_table& t, bool is) {
  std::vector<uint64_t> words(static_cast<std::size_t>(t.word_words()));
  if (!is) return words;
  in_word record{};
  std::strcpy(record.src, "Is");
  std::vector<uint64_t> scratch(static_cast<std::size_t>(t.row_words()));
  uint32_t found[2];
  t.RowsBeginningAt('V', -1, &record, scratch.data(), found);
  if (found[0] == compiled_table::kNoWord) {
    ADD_FAILURE() << "no row asks for \"is\"";
    return words;
  }
  words[found[0] >> 6] |= uint64_t{1} << (found[0] & 63);
  return words;
}

TEST(CompiledTables, RowsAskTheViewForTheirLaterElements) {
  const pattern_rule rows[] = {{"NV", nullptr, 0},       {"N<A>V", nullptr, 0}, {"N`is`", nullptr, 0},
                               {"N<$>`is`", nullptr, 0}, {"N~V", nullptr, 0},   {"N<$>AB", nullptr, 0},
                               {nullptr, nullptr, 0}};
  const compiled_table t(rows);
  const std::vector<uint64_t> none = words_with_is(t, false);
  const std::vector<uint64_t> with_is = words_with_is(t, true);
  struct Case {
    int row;
    const char* entries;
    const char* string;
    bool word;
    bool covered;
  };
  const Case cases[] = {
      {0, "N", "NV", true, false},   {0, "NV", "", false, true},   // the records' categories
      {1, "NV", "N", true, false},   {1, "N", "NV", false, true},  // the category string's
      {2, "NV", "NV", false, false}, {2, "N", "N", true, true},    {3, "N", "N", false, false},
      {3, "N", "N", true, true},     {4, "N", "N", false, true},   {4, "V", "", false, false},
      {5, "N", "NA", true, false},   {5, "N", "NAB", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.Covered(c.row, mask_of(c.entries), mask_of(c.string), c.word ? with_is.data() : none.data()),
              c.covered)
        << rows[c.row].pattern << " " << c.entries << " " << c.string;
  }
}

// The rows a view can hold a match of, remembered by what it holds: views that differ in
// one thing alone (the records' categories, the category string's, the words) each get
// their own answer, when first asked and when asked again; and among the rows that may
// begin in a view, those it covers.
TEST(CompiledTables, TheRowsAViewCanMatchAreRememberedByAllItHolds) {
  const pattern_rule rows[] = {{"NV", nullptr, 0},  {"N<A>V", nullptr, 0},  {"N`is`", nullptr, 0},
                               {"N~V", nullptr, 0}, {"N<$>AB", nullptr, 0}, {nullptr, nullptr, 0}};
  const compiled_table t(rows);
  struct View {
    uint64_t candidates;
    const char* entries;
    const char* string;
    bool word;
  };
  const View views[] = {
      {0x1F, "N", "N", false},   {0x1F, "N", "NV", false},   {0x1F, "NV", "NV", false},
      {0x1F, "NV", "N", false},  {0x1F, "N", "N", true},     {0x1B, "N", "N", true},
      {0x1F, "N", "NAB", false}, {0x1F, "NA", "NAB", false},
  };
  for (int round = 0; round < 2; ++round) {
    for (const View& v : views) {
      const std::vector<uint64_t> present = words_with_is(t, v.word);
      const std::vector<uint64_t> candidates{v.candidates};
      uint64_t coverable = 0;
      for (int r = 0; r < t.size(); ++r) {
        if (t.Covered(r, mask_of(v.entries), mask_of(v.string), present.data()))
          coverable |= uint64_t{1} << r;
      }
      uint64_t worked_out = 0;
      uint64_t remembered = 0;
      t.CoveredRows(candidates.data(), mask_of(v.entries), mask_of(v.string), present.data(), &worked_out);
      t.RememberedCoverableRows(mask_of(v.entries), mask_of(v.string), present.data(), &remembered);
      EXPECT_EQ(worked_out, coverable & v.candidates) << v.entries << " " << v.string << " " << v.word;
      EXPECT_EQ(remembered, coverable)
          << "round " << round << ": " << v.entries << " " << v.string << " " << v.word;
    }
  }
}

}  // namespace
}  // namespace pexora
