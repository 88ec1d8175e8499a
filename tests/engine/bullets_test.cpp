// The list marks a line may begin with: the bullet tests as data, and every type of
// test on hand-built lines, with the position where the text after the mark starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/parser/parser.h"
#include "engine/rules/rule_tables.h"
#include "kernel/word_record.h"
#include "tests/support/opened_parser.h"
#include "tests/support/queue_checks.h"
#include "tests/support/rule_rows.h"

namespace pexora {
namespace {

using testing_support::FromNotation;
using testing_support::Sound;

int TestCount(const pattern_test* table) {
  int n = 0;
  while (table[n].pattern != nullptr) ++n;
  return n;
}

struct WrittenTest {
  const char* pattern;
  int type;
};

void ExpectTests(const pattern_test* table, const std::vector<WrittenTest>& rows) {
  ASSERT_EQ(TestCount(table), static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(std::string(table[i].pattern), FromNotation(rows[i].pattern));
    EXPECT_EQ(table[i].type, rows[i].type);
    EXPECT_TRUE(pattern_well_formed(table[i].pattern));
  }
  EXPECT_EQ(table[rows.size()].type, 0);
}

TEST(BulletTests, EveryRow) {
  ExpectTests(bullet_tests, {
                                {"`.``.``.`", 99},
                                {"[*-][?#H]", 0},
                                {"--[?#H]", 0},
                                {"//[?#H]", 0},
                                {"/*[?#H]", 0},
                                {"[H?#])`.`[?#H]", 1},
                                {"[H?#])[?#H]", 1},
                                {"[H?#][?#H]", 10},
                                {"[H?#]`.`[?#H]", 1},
                                {"([H?#])[?#H]", 1},
                                {"[H?#])`.`", 2},
                                {"(`ii`)", 22},
                                {"(`iii`)", 22},
                                {"[H?#])", 2},
                                {"[H?#]", 12},
                                {"[H?#]`.`", 2},
                                {"H[?#H]", 11},
                            });
}

TEST(PostTests, EveryRow) {
  ExpectTests(post_tests, {
                              {R"(A\x97N)", 5},
                              {R"(\x97[*,CJj])", 5},
                              {"BDV", 10},
                              {R"(\x84[\x8CN])", 11},
                              {R"(\x8F[MN])", 11},
                              {R"(\x8F[\x92N])", 11},
                              {R"(\x8FP)", 15},
                              {R"(\x97[Pp])", 15},
                          });
  // The escapes are split: each of these rows begins with one byte above 0x7E.
  EXPECT_EQ(std::string(post_tests[0].pattern), std::string("A\x97") + "N");
  EXPECT_EQ(std::string(post_tests[4].pattern).size(), 5u);
}

// One token of a line: its category and text; delimiters are made as the tokeniser makes
// them, words and numbers as words.
struct Token {
  char cat;
  const char* text;
};

template <class P>
class BulletLines : public testing_support::OpenedParser<P> {
 protected:
  // The tokens at their places in the line, one blank between them; the positions.
  std::vector<int16_t> Line(const std::vector<Token>& tokens) {
    QUE* q = this->q();
    clrtrans(q);
    std::vector<int16_t> positions;
    int16_t pos = 0;
    for (const Token& t : tokens) {
      const bool word = t.cat == '?' || t.cat == 'H' || t.cat == '#';
      in_word* w = word ? enque_word(q, static_cast<unsigned char>(t.cat), t.text)
                        : enque_dlm(q, static_cast<unsigned char>(t.cat), 0);
      w->pos = pos;
      positions.push_back(pos);
      pos = static_cast<int16_t>(pos + std::string(t.text).size() + 1);
    }
    return positions;
  }
};

class Bullets : public BulletLines<CEnParser> {};

TEST_F(Bullets, EveryTypeOfMark) {
  constexpr int kUntouched = -7;
  struct Case {
    const char* name;
    std::vector<Token> tokens;
    int16_t result;
    int position;  // the index of the token whose position is stored, or a position
    bool token_position = true;
  };
  // clang-format off
  const Case cases[] = {
      // Type 0: dashes, asterisks and slashes.
      {"dash and a word", {{'-', "-"}, {'?', "first"}, {'?', "item"}}, 1, 1},
      {"asterisk", {{'*', "*"}, {'H', "2"}, {'?', "x"}}, 1, 1},
      {"two dashes", {{'-', "-"}, {'-', "-"}, {'?', "item"}}, 2, 2},
      {"two slashes", {{'/', "/"}, {'/', "/"}, {'#', "X1"}}, 2, 2},
      {"slash and asterisk", {{'/', "/"}, {'*', "*"}, {'?', "note"}}, 2, 2},
      // Type 1: a number or letter, a parenthesis or a full stop, and the text.
      {"number, parenthesis, full stop", {{'H', "1"}, {')', ")"}, {'.', "."}, {'?', "word"}}, 3, 3},
      {"number and parenthesis", {{'H', "1"}, {')', ")"}, {'?', "word"}}, 2, 2},
      {"letter and parenthesis", {{'?', "a"}, {')', ")"}, {'?', "word"}}, 2, 2},
      {"a word missing from the dictionary", {{'?', "ab"}, {')', ")"}, {'?', "word"}, {'?', "more"}}, 0,
       kUntouched, false},
      {"letter and full stop before row 16", {{'?', "a"}, {'.', "."}, {'?', "further"}, {'?', "word"}}, 2, 2},
      {"in parentheses", {{'(', "("}, {'H', "3"}, {')', ")"}, {'?', "word"}}, 3, 3},
      {"a word in parentheses", {{'(', "("}, {'?', "abc"}, {')', ")"}, {'?', "word"}}, 0, kUntouched, false},
      // Type 2: the mark ends the match; the text starts at the next token, or past it.
      {"number, parenthesis, full stop, then no word", {{'H', "1"}, {')', ")"}, {'.', "."}, {',', ","}}, 2, 3},
      {"number, parenthesis, full stop alone", {{'H', "12"}, {')', ")"}, {'.', "."}}, 2, 4, false},
      {"number and parenthesis before a dash", {{'H', "1"}, {')', ")"}, {'-', "-"}}, 1, 2},
      {"letter and full stop before a comma", {{'?', "b"}, {'.', "."}, {',', ","}}, 1, 2},
      // Type 10: a number that carries its full stop.
      {"numbered", {{'H', "1."}, {'?', "First"}, {'?', "item"}}, 1, 1},
      {"a number without a full stop", {{'H', "1"}, {'?', "word"}, {'?', "more"}}, 0, kUntouched, false},
      // Type 11: a number with a full stop in it before a capital.
      {"number with a full stop before a capital", {{'H', "1.2"}, {'?', "Next"}, {'?', "item"}}, 1, 1},
      {"number with a full stop before a small letter", {{'H', "1.2"}, {'?', "next"}, {'?', "item"}}, 0,
       kUntouched, false},
      // Type 22: small Roman numerals in parentheses.
      {"(ii)", {{'(', "("}, {'?', "ii"}, {')', ")"}, {'?', "word"}}, 2, 3},
      {"(iii)", {{'(', "("}, {'?', "iii"}, {')', ")"}, {'?', "word"}}, 2, 3},
      {"(ii) alone", {{'(', "("}, {'?', "ii"}, {')', ")"}}, 2, 6, false},
      // Type 12 never applies (its row consumes entry 0 only), and 99 never accepts.
      {"only row 15 would apply", {{'H', "1"}, {',', ","}, {',', ","}}, 0, kUntouched, false},
      {"three full stops", {{'.', "."}, {'.', "."}, {'.', "."}, {'?', "word"}}, 0, kUntouched, false},
      {"an ellipsis token", {{'#', "..."}, {')', ")"}, {'?', "word"}}, 2, 2},
      // Fewer than three tokens are never a list item.
      {"two tokens", {{'-', "-"}, {'?', "word"}}, 0, kUntouched, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int16_t> positions = Line(c.tokens);
    int16_t position = kUntouched;
    EXPECT_EQ(parser.ParseBullets(q(), &position), c.result);
    EXPECT_EQ(position, c.token_position ? positions[static_cast<std::size_t>(c.position)] : c.position);
    // Nothing of the line may be read through the view once the caller frees it.
    EXPECT_EQ(parser.count, 0);
    EXPECT_EQ(parser.words[0], nullptr);
    EXPECT_EQ(parser.cats[0], '\0');
    EXPECT_TRUE(Sound(*q()));
  }
}

TEST_F(Bullets, AFirstTokenOfAnImpossibleLengthIsNoMark) {
  for (int16_t length : {int16_t{80}, int16_t{-1}}) {
    SCOPED_TRACE(length);
    Line({{'-', "-"}, {'?', "first"}, {'?', "item"}});
    static_cast<in_word*>(q()->head)->srclen = length;
    int16_t position = 5;
    EXPECT_EQ(parser.ParseBullets(q(), &position), 0);
    EXPECT_EQ(position, 5);
  }
  // The longest first token there can be.
  Line({{'-', "-"}, {'?', "first"}, {'?', "item"}});
  static_cast<in_word*>(q()->head)->srclen = 79;
  int16_t position = 5;
  EXPECT_EQ(parser.ParseBullets(q(), &position), 1);
}

TEST_F(Bullets, AClosedParserViewsNothing) {
  CEnParser closed;
  Line({{'-', "-"}, {'?', "first"}, {'?', "item"}});
  int16_t position = 5;
  EXPECT_EQ(closed.ParseBullets(q(), &position), 0);
  EXPECT_EQ(position, 5);
}

// Row 15 ("[H?#]", type 12) takes entry 0 alone, which reads as no match; a parser whose
// matcher lets it take the next entry too shows what its type decides: a short number with
// its full stop before a further token is a mark, the text starting at that token, unless
// the number carries the delimiter attribute "*".
class RowFifteenTakesTwo : public CEnParser {
 public:
  RowFifteenTakesTwo() { matching = rule_matching::interpreted; }
  int16_t Match(in_word** arr, unsigned char* cs, int16_t start, int16_t n, const char* pattern) override {
    if (std::string(pattern) == bullet_tests[14].pattern) return start == 0 && n > 1 ? 1 : 0;
    return CEnParser::Match(arr, cs, start, n, pattern);
  }
};

class TypeTwelve : public BulletLines<RowFifteenTakesTwo> {};

TEST_F(TypeTwelve, ANumberAloneUnlessItsAttributeIsTheStar) {
  constexpr int16_t kUntouched = -7;
  struct Case {
    const char* name;
    const char* number;
    uint8_t attribute;
    int16_t result;
  };
  const Case cases[] = {
      {"no attribute", "1.", 0, 1},
      {"another attribute", "1.", '=', 1},
      {"the star", "1.", '*', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int16_t> positions = Line({{'H', c.number}, {',', ","}, {'?', "word"}});
    static_cast<in_word*>(q()->head)->dlm_attr = c.attribute;
    int16_t position = kUntouched;
    EXPECT_EQ(parser.ParseBullets(q(), &position), c.result);
    EXPECT_EQ(position, c.result != 0 ? positions[1] : kUntouched);
  }
}

}  // namespace
}  // namespace pexora
