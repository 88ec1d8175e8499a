// What the tests of the rule tables share: rows as they are written down, row counts and
// look-ups by row number, the pattern check over a whole table, sentences viewed by hand
// in an opened parser, and one row run through the rule loop.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/pattern/pattern_reader.h"
#include "engine/rules/rule_tables.h"
#include "kernel/grammar.h"
#include "kernel/text.h"
#include "kernel/word_record.h"
#include "platform/platform.h"
#include "tests/support/opened_parser.h"

namespace pexora::testing_support {

// A row's text as it is written down: a byte above 0x7E as \xHH, a double quote as \".
inline std::string FromNotation(const char* text) {
  std::string bytes;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '\\' && p[1] == 'x') {
      bytes += static_cast<char>(std::stoi(std::string(p + 2, 2), nullptr, 16));
      p += 3;
    } else if (p[0] == '\\' && p[1] == '"') {
      bytes += '"';
      ++p;
    } else {
      bytes += *p;
    }
  }
  return bytes;
}

// The rows a static table is declared with, its terminator aside: its row count, written
// once, where the table is declared.
template <std::size_t N>
constexpr int DeclaredRows(const pattern_rule (&)[N]) {
  return static_cast<int>(N) - 1;
}

// The rows before the terminator.
inline int RowCount(const pattern_rule* table) {
  int n = 0;
  while (table[n].pattern != nullptr) ++n;
  return n;
}

// Row `number` of a table whose first row has the number first; the terminator (and a
// failure) for a number the table does not hold.
inline const pattern_rule& RowNumbered(const pattern_rule* table, int number, int first = 1) {
  const int index = number - first;
  if (index < 0 || index >= RowCount(table)) {
    ADD_FAILURE() << "no row " << number;
    return table[RowCount(table)];
  }
  return table[index];
}

// The numbers of the rows whose pattern the matcher would not read whole.
inline std::vector<int> MalformedRows(const pattern_rule* table, int first = 1) {
  std::vector<int> numbers;
  for (int i = 0; table[i].pattern != nullptr; ++i) {
    if (!pattern_well_formed(table[i].pattern)) numbers.push_back(first + i);
  }
  return numbers;
}

// A row as it is written down.
struct WrittenRow {
  int number;  // in the full table
  const char* pattern;
  const char* replacement;
  int op;
};

inline void ExpectRow(const pattern_rule& rule, const WrittenRow& row) {
  SCOPED_TRACE(row.number);
  EXPECT_EQ(std::string(rule.pattern), FromNotation(row.pattern));
  if (row.replacement == nullptr) {
    EXPECT_EQ(rule.replacement, nullptr);
  } else {
    ASSERT_NE(rule.replacement, nullptr);
    EXPECT_EQ(std::string(rule.replacement), FromNotation(row.replacement));
  }
  EXPECT_EQ(rule.op, row.op);
}

// Runs one row over the parser's main view as the rule loop runs a table of it.
template <class Action>
std::optional<int16_t> RunRow(CParser& parser, const pattern_rule& row, rule_scan scan,
                              const Action& action) {
  const pattern_rule table[] = {row, {nullptr, nullptr, 0}};
  return run_rule_table<plain_resumption>(parser, table, scan, action);
}

// Sets the given bit of the given set of the record's E-side grammar.
inline void SetBit(in_word* w, int set, int bit) { gram_word(w->egram, set) |= 1u << bit; }

// The text is cut to the buffer, as the program cuts what it writes there.
inline void SetTranslation(in_word* w, const char* text) {
  copy_cut(w->tr_text, text);
  w->tr_cur = w->tr_text;
}

// The categories of the queue's records, which actions set before any rebuild.
inline std::string QueueCategories(const QUE& q) {
  std::string s;
  for (que_node* n = q.head; n != nullptr; n = n->next) s += static_cast<char>(static_cast<in_word*>(n)->cat);
  return s;
}

inline std::vector<in_word*> QueueOrder(const QUE& q) {
  std::vector<in_word*> v;
  for (que_node* n = q.head; n != nullptr; n = n->next) v.push_back(static_cast<in_word*>(n));
  return v;
}

// A parser of class P opened against an application object, with sentences viewed by hand.
template <class P>
class SentenceView : public OpenedParser<P> {
 public:
  using OpenedParser<P>::q;
  using OpenedParser<P>::parser;

  // A boundary, one word per category byte (its scat the same), a boundary; viewed. A word's
  // source text is texts[i] when given and not empty, else "w<i>".
  void Sentence(const std::string& middle, const std::vector<std::string>& texts = {}) {
    clrtrans(q());
    enque_dlm(q(), '*', '*');
    for (std::size_t i = 0; i < middle.size(); ++i) {
      std::string name = i < texts.size() && !texts[i].empty() ? texts[i] : "w" + std::to_string(i + 1);
      in_word* w = enque_word(q(), '?', name.c_str());
      w->cat = static_cast<unsigned char>(middle[i]);
      w->scat = w->cat;
    }
    enque_dlm(q(), '*', '*');
    parser.Rebuild();
  }

  // A boundary and n nouns "w", longer than the view for n past 512; viewed.
  void Nouns(int n) {
    clrtrans(q());
    enque_dlm(q(), '*', '*');
    for (int i = 0; i < n; ++i) enque_word(q(), '?', "w")->cat = 'N';
    parser.Rebuild();
  }

  // One record per category (texts[i], when given and not empty, its source text, else
  // "w<i>"); the categories are set after the view is built, so that blanks stay in it.
  void View(const std::string& cs, const std::vector<std::string>& texts = {}) {
    clrtrans(q());
    for (std::size_t i = 0; i < cs.size(); ++i) {
      const std::string text = i < texts.size() && !texts[i].empty() ? texts[i] : "w" + std::to_string(i);
      enque_word(q(), '?', text.c_str())->cat = 'Q';
    }
    const auto viewed = static_cast<int16_t>(std::min<std::size_t>(cs.size(), kViewEntries));
    ASSERT_EQ(parser.Rebuild(), viewed);
    std::size_t i = 0;
    for (que_node* n = q()->head; n != nullptr; n = n->next, ++i) {
      static_cast<in_word*>(n)->cat = static_cast<unsigned char>(cs[i]);
      if (i < static_cast<std::size_t>(viewed)) parser.cats[i] = static_cast<unsigned char>(cs[i]);
    }
  }

  std::string Records() { return QueueCategories(*q()); }
  std::vector<in_word*> Order() { return QueueOrder(*q()); }
  in_word* W(int i) { return parser.words[i]; }
};

// A sentence view whose key waits are counted in key_waits() instead of read, and which
// shows no picture.
template <class P>
class KeyCountingView : public SentenceView<P> {
 protected:
  void SetUp() override {
    SentenceView<P>::SetUp();
    key_waits() = 0;
    platform::set_hooks({CountKey, NoPicture, nullptr});
  }
  void TearDown() override {
    platform::reset_hooks();
    SentenceView<P>::TearDown();
  }
  static int& key_waits() {
    static int waits = 0;
    return waits;
  }

 private:
  static int CountKey() {
    ++key_waits();
    return 'k';
  }
  static void NoPicture(std::string_view) {}
};

}  // namespace pexora::testing_support
