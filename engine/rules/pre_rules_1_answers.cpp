// The answers to "what" and "where" questions (actions 243 to 249 of the first pre-rule
// table) and their chains of answer lines, chosen by the E-side grammar of the word asked
// about and printed on standard output; most lines also show a picture.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

#include "engine/parser/parser.h"
#include "engine/rules/pre_rules_1_actions.h"
#include "engine/rules/rule_actions.h"
#include "kernel/grammar.h"
#include "kernel/word_record.h"
#include "platform/platform.h"

namespace pexora {

namespace {

// Answers a "what" or "where" question about one word by printing a fixed text chosen from the
// word's grammar bits, and for many lines running a picture command after it. The entry points at
// the end go through answer_match, which fetches the question word and the word asked about and
// hands both to a handler. The handler checks the word's category, then the question, and passes
// constant chains to answer, which writes the first line that holds. The order of lines in a chain
// is therefore their priority. No state is kept here between calls, but two handlers also rebuild
// the parser's view.
enum class answer_form : uint8_t {
  word_in_text,    // the text is a format whose "%s" receives the word's source text
  text_line,       // the text, then a blank and a newline
  text_as_format,  // the text as it stands
};

// A test of one bit of the word's E-side grammar record; 0 is no test.
constexpr uint16_t kTestUsed = 0x8000;
// Tells the two kinds of test apart: has sets this flag and lacks leaves it clear. It sits above
// the set number, which takes bits 8 to 11, and the bit number, which takes bits 0 to 4, so the
// parts can be joined with a plain or.
constexpr uint16_t kTestWantsSet = 0x4000;
// has(1, 14) packs to 0x8000 | 0x4000 | 0x0100 | 0x000E = 0xC10E. The set must stay within 0 to 15
// and the bit within 0 to 31, because test_holds reads back just four and five bits of them; a set
// of 64 would land on the kTestWantsSet flag. The chains use sets 1 to 4.
constexpr uint16_t has(int set, int bit) {
  return static_cast<uint16_t>(kTestUsed | kTestWantsSet | set << 8 | bit);
}
// lacks(1, 10) packs to 0x8000 | 0x0100 | 0x000A = 0x810A, the same as has(1, 10) without the
// 0x4000 flag. The kTestUsed flag keeps the value nonzero even for set 0, bit 0, so a real test
// can't be mistaken for an empty slot.
constexpr uint16_t lacks(int set, int bit) { return static_cast<uint16_t>(kTestUsed | set << 8 | bit); }

// One line of a chain. Its condition holds when every test of one of its terms holds, or,
// when word is set, when the word's source text is that word (case aside); a line with
// neither holds always.
struct answer_line {
  // Rows are alternatives and the tests in a row must hold together. "Perhaps in prison." has two
  // rows, {has(1, 10), has(2, 17)} and {has(1, 10), has(2, 8)}: bit 10 of set 1 with either of the
  // other two. A row whose first slot is 0 is skipped whole, so its tests must be filled from the
  // first slot on. Slots left out of an initializer are 0.
  uint16_t terms[3][3];
  // When this is set, terms is not looked at, so a line can't combine a word with grammar tests.
  // The "sofia" line is the one user, and it is reached just when no earlier place line has held.
  const char* word;
  // Must agree with text: word_in_text passes the text to printf as a format, while the other two
  // forms print it as plain data.
  answer_form form;
  // With word_in_text it must hold exactly one "%s" and no other conversion, since one string
  // argument is passed. With text_line the text's own newline is followed by a blank and another
  // newline, so "A tree.\n" leaves a line holding one blank beneath it.
  const char* text;
  // Commands are run in this order after the text, and null slots are skipped. "Means furniture."
  // is the line that fills both, showing furniture.jpg and then room.jpg.
  const char* pictures[2];
};

using answer_chain = std::span<const answer_line>;

// What a word that is not a noun means (action 243).
// clang-format off
constexpr answer_line chain_243[] = {
    {{{has(1, 14)}}, nullptr, answer_form::word_in_text, "\n  %s means damage.\n", {nullptr, nullptr}},  // 1
    {{{has(1, 26)}}, nullptr, answer_form::word_in_text, "\n  %s means increase.\n", {"mspaint.exe increase.jpg", nullptr}},  // 2
    {{{has(1, 21)}}, nullptr, answer_form::word_in_text, "\n  %s means shape.\n", {nullptr, nullptr}},  // 3
    {{{has(1, 11)}}, nullptr, answer_form::word_in_text, "\n  %s means speaking.\n", {"mspaint.exe speak.jpg", nullptr}},  // 4
    {{{has(4, 16)}}, nullptr, answer_form::word_in_text, "\n  %s means decrease.\n", {"mspaint.exe decrease.jpg", nullptr}},  // 5
    {{{has(3, 4)}}, nullptr, answer_form::word_in_text, "\n  %s means rich.\n", {"mspaint.exe rich.jpg", nullptr}},  // 6
    {{{has(3, 29)}}, nullptr, answer_form::word_in_text, "\n  %s means speedy.\n", {nullptr, nullptr}},  // 7
    {{{has(3, 0)}}, nullptr, answer_form::word_in_text, "\n  %s means help.\n", {nullptr, nullptr}},  // 8
    {{{has(4, 13)}}, nullptr, answer_form::word_in_text, "\n  %s means free.\n", {nullptr, nullptr}},  // 9
    {{{has(1, 12)}}, nullptr, answer_form::word_in_text, "\n  %s means end.\n", {"mspaint.exe end.jpg", nullptr}},  // 10
    {{{has(2, 24)}}, nullptr, answer_form::word_in_text, "\n  %s expresses measurement.\n", {"mspaint.exe meter.jpg", nullptr}},  // 11
    {{{has(2, 9)}}, nullptr, answer_form::word_in_text, "\n  %s means aggressive.\n", {"mspaint.exe attack.jpg", nullptr}},  // 12
    {{{has(3, 27)}}, nullptr, answer_form::word_in_text, "\n  %s means poor.\n", {"mspaint.exe poor.jpg", nullptr}},  // 13
    {{{has(1, 29)}}, nullptr, answer_form::word_in_text, "\n  %s means noisy.\n", {"mspaint.exe sound.jpg", nullptr}},  // 14
    {{{has(4, 14)}}, nullptr, answer_form::word_in_text, "\n  %s means clean.\n", {"mspaint.exe clean.jpg", nullptr}},  // 15
    {{{has(2, 16)}}, nullptr, answer_form::word_in_text, "\n  %s means desirious.\n", {nullptr, nullptr}},  // 16
    {{{has(1, 23)}}, nullptr, answer_form::word_in_text, "\n  %s means thinking.\n", {"mspaint.exe think.jpg", nullptr}},  // 17
    {{{has(3, 30)}}, nullptr, answer_form::word_in_text, "\n  %s is a colour.\n", {"mspaint.exe colour.jpg", nullptr}},  // 18
    {{{has(3, 17)}}, nullptr, answer_form::word_in_text, "\n The meaning of %s is unknown to me.\n", {nullptr, nullptr}},  // 19
};
// clang-format on

// What a noun means: the first of two independent lines (action 244).
// clang-format off
constexpr answer_line chain_244_first[] = {
    {{{has(1, 14)}}, nullptr, answer_form::text_line, "Means damage.\n", {nullptr, nullptr}},  // 1
    {{{has(1, 26)}}, nullptr, answer_form::text_line, "Means increase.\n", {"mspaint.exe increase.jpg", nullptr}},  // 2
    {{{has(1, 16), has(1, 10)}}, nullptr, answer_form::text_line, "Means spectator.\n", {"mspaint.exe see.jpg", nullptr}},  // 3
};
// clang-format on

// What a noun means: the second line.
// clang-format off
constexpr answer_line chain_244_second[] = {
    {{{has(1, 16), lacks(1, 10)}}, nullptr, answer_form::text_line, "Means seeing.\n", {"mspaint.exe see.jpg", nullptr}},  // 1
    {{{has(1, 25)}}, nullptr, answer_form::text_line, "Means payment.\n", {"mspaint.exe money.jpg", nullptr}},  // 2
    {{{has(1, 11), lacks(1, 10)}}, nullptr, answer_form::text_line, "Means speaking.\n", {"mspaint.exe speak.jpg", nullptr}},  // 3
    {{{has(1, 24)}}, nullptr, answer_form::text_line, "Means creation.\n", {"mspaint.exe worker.jpg", nullptr}},  // 4
    {{{has(1, 30)}}, nullptr, answer_form::text_line, "Means obtaining.\n", {nullptr, nullptr}},  // 5
    {{{has(2, 10), lacks(1, 10)}}, nullptr, answer_form::text_line, "Means a doctrine.\n", {nullptr, nullptr}},  // 6
    {{{has(4, 28)}}, nullptr, answer_form::text_line, "Means furniture.\n", {"mspaint.exe furniture.jpg", "mspaint.exe room.jpg"}},  // 7
    {{{has(1, 23)}}, nullptr, answer_form::text_line, "Means a thought.\n", {"mspaint.exe think.jpg", nullptr}},  // 8
    {{{has(4, 12)}}, nullptr, answer_form::text_line, "Means eating.\n", {"mspaint.exe eat.jpg", nullptr}},  // 9
    {{{has(3, 9)}}, nullptr, answer_form::text_line, "Means a book.\n", {"mspaint.exe book.jpg", nullptr}},  // 10
    {{{has(4, 17)}}, nullptr, answer_form::text_line, "Means seed or grain.\n", {"mspaint.exe seeds.jpg", nullptr}},  // 11
    {{{has(3, 26), lacks(1, 10)}}, nullptr, answer_form::text_line, "Means musical instrument.\n", {"mspaint.exe musinst.jpg", nullptr}},  // 12
    {{{has(1, 22)}}, nullptr, answer_form::text_line, "Means an agreement.\n", {"mspaint.exe agree.jpg", nullptr}},  // 13
    {{{has(1, 20)}}, nullptr, answer_form::text_line, "Means departure.\n", {"mspaint.exe walk.jpg", nullptr}},  // 14
    {{{has(1, 18)}}, nullptr, answer_form::text_line, "Means a hit.\n", {nullptr, nullptr}},  // 15
    {{{has(1, 12)}}, nullptr, answer_form::text_line, "Means an end.\n", {"mspaint.exe end.jpg", nullptr}},  // 16
    {{{has(1, 17)}}, nullptr, answer_form::text_line, "Means an organization.\n", {nullptr, nullptr}},  // 17
    {{{has(4, 13)}}, nullptr, answer_form::text_line, "Means freeing.\n", {nullptr, nullptr}},  // 18
    {{{has(4, 6), lacks(1, 10)}}, nullptr, answer_form::text_line, "Means a science.\n", {"mspaint.exe science.jpg", nullptr}},  // 19
    {{{has(1, 13)}}, nullptr, answer_form::text_line, "Means gathering.\n", {nullptr, nullptr}},  // 20
    {{{has(1, 29)}}, nullptr, answer_form::text_line, "Means a kind of sound.\n", {"mspaint.exe sound.jpg", nullptr}},  // 21
    {{{has(4, 14)}}, nullptr, answer_form::text_line, "Means cleaning.\n", {"mspaint.exe clean.jpg", nullptr}},  // 22
    {{{has(4, 15)}}, nullptr, answer_form::text_line, "Means taking.\n", {nullptr, nullptr}},  // 23
    {{{has(4, 16)}}, nullptr, answer_form::text_line, "Means decrease.\n", {"mspaint.exe decrease.jpg", nullptr}},  // 24
};
// clang-format on

// Where a name is: its continent (action 245).
// clang-format off
constexpr answer_line chain_245_continents[] = {
    {{{has(3, 11)}}, nullptr, answer_form::word_in_text, "\n  %s is in Asia.\n", {"mspaint.exe asia.jpg", nullptr}},  // 1
    {{{has(3, 12)}}, nullptr, answer_form::word_in_text, "\n  %s is in Europe.\n", {"mspaint.exe europe.jpg", nullptr}},  // 2
    {{{has(3, 13)}}, nullptr, answer_form::word_in_text, "\n  %s is in America.\n", {"mspaint.exe america.jpg", nullptr}},  // 3
    {{{has(3, 15)}}, nullptr, answer_form::word_in_text, "\n  %s is in Africa.\n", {"mspaint.exe africa.jpg", nullptr}},  // 4
    {{{has(3, 14)}}, nullptr, answer_form::word_in_text, "\n  %s is in Australia.\n", {"mspaint.exe australia.jpg", nullptr}},  // 5
};
// clang-format on

// Where a noun is: its place.
// clang-format off
constexpr answer_line chain_245_places[] = {
    {{{has(2, 30)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the wardrobe.\n", {nullptr, nullptr}},  // 1
    {{{has(3, 6)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the populated area.\n", {"mspaint.exe town.jpg", nullptr}},  // 2
    {{{has(1, 10), has(3, 24)}}, nullptr, answer_form::text_as_format, "\nPerhaps at work.\n", {"mspaint.exe worker.jpg", nullptr}},  // 3
    {{{has(1, 10), has(2, 17)}, {has(1, 10), has(2, 8)}}, nullptr, answer_form::text_as_format, "\nPerhaps in prison.\n", {"mspaint.exe prison.jpg", nullptr}},  // 4
    {{{has(2, 1)}, {has(1, 31)}, {has(4, 2)}}, nullptr, answer_form::text_as_format, "\nPerhaps in its natural habitat.\n", {"mspaint.exe vegetation.jpg", nullptr}},  // 5
    {{{has(1, 10), has(4, 6)}}, nullptr, answer_form::text_as_format, "\nPerhaps at the University.\n", {"mspaint.exe town.jpg", nullptr}},  // 6
    {{{has(1, 10), has(3, 10)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the church.\n", {"mspaint.exe town.jpg", nullptr}},  // 7
    {{{has(1, 10), has(3, 26)}}, nullptr, answer_form::text_as_format, "\nPerhaps on a performance tour with the orchestra.\n", {"mspaint.exe band.jpg", nullptr}},  // 8
    {{{has(1, 10), has(4, 23)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the army.\n", {"mspaint.exe parade.jpg", nullptr}},  // 9
    {{{has(1, 10)}}, nullptr, answer_form::text_as_format, "\n Perhaps at home.\n", {"mspaint.exe building.jpg", nullptr}},  // 10
    {{{has(2, 11), has(1, 2), lacks(1, 3)}}, nullptr, answer_form::text_as_format, "\nPerhaps on the dinner table.\n", {"mspaint.exe eat.jpg", nullptr}},  // 11
    {{{has(2, 11)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the water.\n", {"mspaint.exe angler.jpg", nullptr}},  // 12
    {{{has(4, 20)}}, nullptr, answer_form::text_as_format, "\nPerhaps parked in the garage.\n", {"mspaint.exe vehicle.jpg", nullptr}},  // 13
    {{{has(2, 2)}}, nullptr, answer_form::text_as_format, "\nPerhaps at sea.\n", {"mspaint.exe ship.jpg", nullptr}},  // 14
    {{{has(4, 28)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the room.\n", {"mspaint.exe room.jpg", nullptr}},  // 15
    {{{has(4, 26)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the building.\n", {"mspaint.exe building.jpg", nullptr}},  // 16
    {{{has(3, 9)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the library.\n", {"mspaint.exe town.jpg", nullptr}},  // 17
    {{{has(4, 8)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the jewellery box.\n", {"mspaint.exe jewellery.jpg", nullptr}},  // 18
    {{{has(2, 12)}}, nullptr, answer_form::text_as_format, "\nIn the sky.\n", {"mspaint.exe star1.jpg", nullptr}},  // 19
    {{{has(2, 27)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the bank.\n", {"mspaint.exe town.jpg", nullptr}},  // 20
    {{{has(2, 5), has(2, 28)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the orchard.\n", {"mspaint.exe vegetation.jpg", nullptr}},  // 21
    {{{has(2, 5)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the forest.\n", {"mspaint.exe vegetation.jpg", nullptr}},  // 22
    {{{has(1, 4), lacks(1, 5)}}, nullptr, answer_form::text_as_format, "\nPerhaps in the field.\n", {"mspaint.exe vegetation.jpg", nullptr}},  // 23
    {{{has(1, 2), lacks(1, 3)}, {has(4, 9)}}, nullptr, answer_form::text_as_format, "\nPerhaps on the dinner table.\n", {"mspaint.exe eat.jpg", nullptr}},  // 24
    {{}, "sofia", answer_form::text_as_format, "\n In Bulgaria\n.\n", {"mspaint.exe europe.jpg", nullptr}},  // 25
    {{{has(3, 17)}, {lacks(3, 5)}}, nullptr, answer_form::text_as_format, "\n I don't know where it can be.\n", {nullptr, nullptr}},  // 26
};
// clang-format on

constexpr answer_line disease_line[] = {
    {{{has(4, 22)}}, nullptr, answer_form::text_line, "A disease.\n", {nullptr, nullptr}},
};

// What kind of thing a noun is, after the disease line (action 246).
// clang-format off
constexpr answer_line chain_246[] = {
    {{{has(4, 5), has(4, 23)}}, nullptr, answer_form::text_line, "A group of army people.\n", {"mspaint.exe parade.jpg", nullptr}},  // 1
    {{{has(4, 5)}}, nullptr, answer_form::text_line, "A group of people.\n", {"mspaint.exe crowd.jpg", nullptr}},  // 2
    {{{has(2, 19)}}, nullptr, answer_form::text_line, "A mineral.\n", {nullptr, nullptr}},  // 3
    {{{has(4, 4)}}, nullptr, answer_form::text_line, "A measuring instrument.\n", {"mspaint.exe gauge.jpg", nullptr}},  // 4
    {{{has(2, 20)}}, nullptr, answer_form::text_line, "A song.\n", {nullptr, nullptr}},  // 5
    {{{has(2, 18)}}, nullptr, answer_form::text_line, "A tool.\n", {nullptr, nullptr}},  // 6
    {{{has(2, 21)}}, nullptr, answer_form::text_line, "A game.\n", {nullptr, nullptr}},  // 7
    {{{has(4, 3)}}, nullptr, answer_form::text_line, "A continent.\n", {nullptr, nullptr}},  // 8
    {{{has(2, 27)}}, nullptr, answer_form::text_line, "A money.\n", {nullptr, nullptr}},  // 9
    {{{has(4, 19)}}, nullptr, answer_form::text_line, "An apparatus.\n", {nullptr, nullptr}},  // 10
    {{{has(2, 29)}}, nullptr, answer_form::text_line, "A chemical substance.\n", {nullptr, nullptr}},  // 11
    {{{has(2, 28)}}, nullptr, answer_form::text_line, "A fruit.\n", {nullptr, nullptr}},  // 12
    {{{has(2, 30)}}, nullptr, answer_form::text_line, "A clothes.\n", {nullptr, nullptr}},  // 13
    {{{has(4, 0)}}, nullptr, answer_form::text_line, "A kind of fabric.\n", {nullptr, nullptr}},  // 14
    {{{has(2, 31)}}, nullptr, answer_form::text_line, "A holiday.\n", {"mspaint.exe holiday.jpg", nullptr}},  // 15
    {{{has(4, 1)}}, nullptr, answer_form::text_line, "A movement.\n", {nullptr, nullptr}},  // 16
    {{{has(2, 26)}}, nullptr, answer_form::text_line, "A container.\n", {nullptr, nullptr}},  // 17
    {{{has(4, 2)}}, nullptr, answer_form::text_line, "A bird.\n", {nullptr, nullptr}},  // 18
    {{{has(3, 31)}}, nullptr, answer_form::text_line, "A precious stone.\n", {"mspaint.exe jem.jpg", nullptr}},  // 19
    {{{has(2, 22)}}, nullptr, answer_form::text_line, "A gaseous substance.\n", {nullptr, nullptr}},  // 20
    {{{has(4, 26)}}, nullptr, answer_form::text_line, "A room.\n", {nullptr, nullptr}},  // 21
    {{{has(3, 0)}}, nullptr, answer_form::text_line, "Help.\n", {"mspaint.exe help.jpg", nullptr}},  // 22
    {{{has(4, 27)}}, nullptr, answer_form::text_line, "A metal.\n", {nullptr, nullptr}},  // 23
    {{{has(4, 9), has(3, 3)}}, nullptr, answer_form::text_line, "A drink.\n", {"mspaint.exe drink.jpg", nullptr}},  // 24
    {{{has(2, 25)}}, nullptr, answer_form::text_line, "A written material.\n", {nullptr, nullptr}},  // 25
    {{{has(4, 11)}}, nullptr, answer_form::text_line, "A road.\n", {"mspaint.exe road.jpg", nullptr}},  // 26
    {{{has(4, 10)}}, nullptr, answer_form::text_line, "A supernatural being.\n", {"mspaint.exe deity.jpg", nullptr}},  // 27
    {{{has(4, 8)}}, nullptr, answer_form::text_line, "A jewellery.\n", {"mspaint.exe jewellery.jpg", nullptr}},  // 28
    {{{has(3, 30)}}, nullptr, answer_form::text_line, "A colour.\n", {"mspaint.exe colour.jpg", nullptr}},  // 29
    {{{has(3, 29)}}, nullptr, answer_form::text_line, "A speed.\n", {nullptr, nullptr}},  // 30
    {{{has(3, 1)}}, nullptr, answer_form::text_line, "A mountain.\n", {"mspaint.exe mountain.jpg", nullptr}},  // 31
    {{{has(3, 2)}}, nullptr, answer_form::text_line, "A linguistic term.\n", {nullptr, nullptr}},  // 32
    {{{has(3, 28)}}, nullptr, answer_form::text_line, "An island.\n", {"mspaint.exe island.jpg", nullptr}},  // 33
    {{{has(3, 4), lacks(1, 10)}}, nullptr, answer_form::text_line, "Richness.\n", {nullptr, nullptr}},  // 34
    {{{has(3, 27), lacks(1, 10)}}, nullptr, answer_form::text_line, "Poverty.\n", {nullptr, nullptr}},  // 35
    {{{has(3, 3)}}, nullptr, answer_form::text_line, "A liquid substance.\n", {nullptr, nullptr}},  // 36
};
// clang-format on

// What a noun is (action 247): the lines before a person is told apart.
// clang-format off
constexpr answer_line chain_247_before_person[] = {
    {{{has(1, 31)}}, nullptr, answer_form::text_line, "An insect.\n", {"mspaint.exe insect.jpg", nullptr}},  // 1
    {{{has(3, 7), lacks(1, 10)}}, nullptr, answer_form::text_line, "A kind of sport.\n", {"mspaint.exe sport.jpg", nullptr}},  // 2
    {{{has(3, 7), has(1, 10)}}, nullptr, answer_form::text_line, "A sports person.\n", {"mspaint.exe sportsman.jpg", nullptr}},  // 3
    {{{has(2, 1)}}, nullptr, answer_form::text_line, "A living being.\n", {"mspaint.exe animal.jpg", nullptr}},  // 4
    {{{has(4, 20)}}, nullptr, answer_form::text_line, "A vehicle.\n", {"mspaint.exe vehicle.jpg", nullptr}},  // 5
    {{{has(2, 2)}}, nullptr, answer_form::text_line, "A boat.\n", {"mspaint.exe boat.jpg", nullptr}},  // 6
    {{{has(2, 3), has(4, 27)}}, nullptr, answer_form::text_line, "A metallic element.\n", {nullptr, nullptr}},  // 7
    {{{has(2, 3)}}, nullptr, answer_form::text_line, "An element.\n", {nullptr, nullptr}},  // 8
    {{{has(2, 4)}}, nullptr, answer_form::text_line, "Part of a body.\n", {"mspaint.exe body.jpg", nullptr}},  // 9
    {{{has(2, 5)}}, nullptr, answer_form::text_line, "A tree.\n", {"mspaint.exe tree.jpg", nullptr}},  // 10
};
// clang-format on

// A person (bit 10 of set 1 of the E-side grammar) is answered by these lines alone.
// clang-format off
constexpr answer_line chain_247_person[] = {
    {{{has(1, 0), has(3, 25)}}, nullptr, answer_form::text_line, "Male, next of kin.\n", {"mspaint.exe relative.jpg", nullptr}},  // 1
    {{{has(1, 0), has(2, 6)}}, nullptr, answer_form::text_line, "A male chief.\n", {"mspaint.exe chief.jpg", nullptr}},  // 2
    {{{has(1, 0)}}, nullptr, answer_form::text_line, "A male human being.\n", {"mspaint.exe male.jpg", nullptr}},  // 3
    {{{has(1, 1), has(3, 25)}}, nullptr, answer_form::text_line, "Female, next of kin.\n", {"mspaint.exe femrel.jpg", nullptr}},  // 4
    {{{has(1, 1)}}, nullptr, answer_form::text_line, "A female human being.\n", {"mspaint.exe female.jpg", nullptr}},  // 5
    {{{has(2, 6)}}, nullptr, answer_form::text_line, "A chief.\n", {"mspaint.exe chief.jpg", nullptr}},  // 6
    {{{has(4, 7)}}, nullptr, answer_form::text_line, "A nationality and a language.\n", {nullptr, nullptr}},  // 7
    {{{has(2, 8)}}, nullptr, answer_form::text_line, "A human being, a killer.\n", {"mspaint.exe killer.jpg", nullptr}},  // 8
    {{{has(2, 9)}}, nullptr, answer_form::text_line, "An aggressor.\n", {"mspaint.exe aggressor.jpg", nullptr}},  // 9
    {{{has(2, 17)}}, nullptr, answer_form::text_line, "A human being, a criminal.\n", {"mspaint.exe criminal.jpg", nullptr}},  // 10
    {{{has(2, 10)}}, nullptr, answer_form::text_line, "A follower of a doctrine.\n", {nullptr, nullptr}},  // 11
    {{{has(4, 23)}}, nullptr, answer_form::text_line, "A soldier.\n", {"mspaint.exe soldier.jpg", nullptr}},  // 12
    {{{has(3, 26)}}, nullptr, answer_form::text_line, "A musician.\n", {"mspaint.exe musician.jpg", nullptr}},  // 13
    {{{has(3, 24)}}, nullptr, answer_form::text_line, "A worker.\n", {"mspaint.exe worker.jpg", nullptr}},  // 14
    {{{has(4, 6)}}, nullptr, answer_form::text_line, "A scientist.\n", {"mspaint.exe scientist.jpg", nullptr}},  // 15
    {{{has(3, 25)}}, nullptr, answer_form::text_line, "Next of kin.\n", {"mspaint.exe relative.jpg", nullptr}},  // 16
    {{{has(3, 4)}}, nullptr, answer_form::text_line, "A rich person.\n", {"mspaint.exe rich.jpg", nullptr}},  // 17
    {{{has(3, 27)}}, nullptr, answer_form::text_line, "A poor person.\n", {"mspaint.exe poor.jpg", nullptr}},  // 18
    {{}, nullptr, answer_form::text_line, "A human being.\n", {"mspaint.exe human.jpg", nullptr}},  // 19
};
// clang-format on

// The lines of 247 after the person.
// clang-format off
constexpr answer_line chain_247_after_person[] = {
    {{{has(2, 9)}}, nullptr, answer_form::text_line, "An attack.\n", {nullptr, nullptr}},  // 12
    {{{has(4, 7)}}, nullptr, answer_form::text_line, "A language.\n", {nullptr, nullptr}},  // 13
    {{{has(2, 11)}}, nullptr, answer_form::text_line, "A fish.\n", {"mspaint.exe fish.jpg", nullptr}},  // 14
    {{{has(2, 12)}}, nullptr, answer_form::text_line, "A celestial body.\n", {nullptr, nullptr}},  // 15
    {{{has(1, 4), lacks(1, 5)}}, nullptr, answer_form::text_line, "A vegetation.\n", {"mspaint.exe vegetation.jpg", nullptr}},  // 16
    {{{has(3, 23)}}, nullptr, answer_form::text_line, "A weapon.\n", {"mspaint.exe weapon.jpg", nullptr}},  // 17
    {{{has(1, 2), lacks(1, 3)}}, nullptr, answer_form::text_line, "A food.\n", {"mspaint.exe food.jpg", nullptr}},  // 18
    {{{has(3, 22)}}, nullptr, answer_form::text_line, "A construction.\n", {nullptr, nullptr}},  // 19
    {{{has(2, 8)}}, nullptr, answer_form::text_line, "A killing.\n", {"mspaint.exe kill.jpg", nullptr}},  // 20
    {{{has(2, 23), has(3, 21)}}, nullptr, answer_form::text_line, "A month.\n", {"mspaint.exe calendar.jpg", nullptr}},  // 21
    {{{has(2, 23)}}, nullptr, answer_form::text_line, "Denotes time.\n", {"mspaint.exe clock.jpg", nullptr}},  // 22
    {{{has(2, 17)}}, nullptr, answer_form::text_line, "Denotes crime.\n", {"mspaint.exe crime.jpg", nullptr}},  // 23
    {{{has(2, 13)}}, nullptr, answer_form::text_line, "A lie.\n", {nullptr, nullptr}},  // 24
    {{{has(2, 14)}}, nullptr, answer_form::text_line, "An entrance.\n", {"mspaint.exe entrance.jpg", nullptr}},  // 25
    {{{has(2, 15)}}, nullptr, answer_form::text_line, "A region.\n", {nullptr, nullptr}},  // 26
    {{{has(2, 24)}}, nullptr, answer_form::text_line, "A measurement.\n", {"mspaint.exe meter.jpg", nullptr}},  // 27
    {{{has(3, 6)}}, nullptr, answer_form::text_line, "A building.\n", {"mspaint.exe building.jpg", nullptr}},  // 28
    {{{has(3, 20)}}, nullptr, answer_form::text_line, "A country.\n", {nullptr, nullptr}},  // 29
    {{{has(3, 19)}}, nullptr, answer_form::text_line, "A medicament.\n", {"mspaint.exe drug.jpg", nullptr}},  // 30
    {{{has(4, 24), has(3, 5)}}, nullptr, answer_form::text_line, "A town.\n", {"mspaint.exe town.jpg", nullptr}},  // 31
    {{{has(3, 5)}}, nullptr, answer_form::text_line, "A name.\n", {nullptr, nullptr}},  // 32
    {{{has(2, 16)}}, nullptr, answer_form::text_line, "A desire.\n", {nullptr, nullptr}},  // 33
    {{{has(3, 17)}}, nullptr, answer_form::text_line, "I don't know.\n", {nullptr, nullptr}},  // 34
};
// clang-format on

// What a verb means (action 249).
// clang-format off
constexpr answer_line chain_249[] = {
    {{{has(1, 14)}}, nullptr, answer_form::text_line, "Means to damage.\n", {nullptr, nullptr}},  // 1
    {{{has(1, 26)}}, nullptr, answer_form::text_line, "Means to increase.\n", {"mspaint.exe increase.jpg", nullptr}},  // 2
    {{{has(4, 1)}}, nullptr, answer_form::text_line, "Means to move.\n", {"mspaint.exe walk.jpg", nullptr}},  // 3
    {{{has(1, 24)}}, nullptr, answer_form::text_line, "Means to make.\n", {"mspaint.exe worker.jpg", nullptr}},  // 4
    {{{has(1, 11)}}, nullptr, answer_form::text_line, "Means to speak.\n", {"mspaint.exe speak.jpg", nullptr}},  // 5
    {{{has(1, 30)}}, nullptr, answer_form::text_line, "Means to get.\n", {nullptr, nullptr}},  // 6
    {{{has(4, 16)}}, nullptr, answer_form::text_line, "Means to decrease.\n", {"mspaint.exe decrease.jpg", nullptr}},  // 7
    {{{has(3, 4)}}, nullptr, answer_form::text_line, "Means to make rich.\n", {"mspaint.exe rich.jpg", nullptr}},  // 8
    {{{has(1, 16)}}, nullptr, answer_form::text_line, "Means to see.\n", {"mspaint.exe see.jpg", nullptr}},  // 9
    {{{has(3, 29)}}, nullptr, answer_form::text_line, "Means to speed up.\n", {nullptr, nullptr}},  // 10
    {{{has(1, 20)}}, nullptr, answer_form::text_line, "Means to leave.\n", {"mspaint.exe walk.jpg", nullptr}},  // 11
    {{{has(4, 9)}}, nullptr, answer_form::text_line, "Means to drink.\n", {"mspaint.exe drink.jpg", nullptr}},  // 12
    {{{has(1, 18)}}, nullptr, answer_form::text_line, "Means to hit.\n", {nullptr, nullptr}},  // 13
    {{{has(1, 13)}}, nullptr, answer_form::text_line, "Means to gather.\n", {nullptr, nullptr}},  // 14
    {{{has(1, 12)}}, nullptr, answer_form::text_line, "Means to end.\n", {"mspaint.exe end.jpg", nullptr}},  // 15
    {{{has(4, 13)}}, nullptr, answer_form::text_line, "Means to free.\n", {nullptr, nullptr}},  // 16
    {{{has(1, 29)}}, nullptr, answer_form::text_line, "Means to make noise.\n", {"mspaint.exe sound.jpg", nullptr}},  // 17
    {{{has(2, 16)}}, nullptr, answer_form::text_line, "Means to desire.\n", {nullptr, nullptr}},  // 18
    {{{has(2, 8)}}, nullptr, answer_form::text_line, "Means to kill.\n", {"mspaint.exe kill.jpg", nullptr}},  // 19
    {{{has(3, 0)}}, nullptr, answer_form::text_line, "Means to help.\n", {"mspaint.exe help.jpg", nullptr}},  // 20
    {{{has(4, 15)}}, nullptr, answer_form::text_line, "Means to take.\n", {nullptr, nullptr}},  // 21
    {{{has(4, 12)}}, nullptr, answer_form::text_line, "Means to eat.\n", {"mspaint.exe eat.jpg", nullptr}},  // 22
    {{{has(1, 22)}}, nullptr, answer_form::text_line, "Means to agree.\n", {"mspaint.exe agree.jpg", nullptr}},  // 23
    {{{has(1, 23)}}, nullptr, answer_form::text_line, "Means to think.\n", {"mspaint.exe think.jpg", nullptr}},  // 24
    {{{has(2, 9)}}, nullptr, answer_form::text_line, "Means to attack.\n", {"mspaint.exe attack.jpg", nullptr}},  // 25
    {{{has(3, 27)}}, nullptr, answer_form::text_line, "Means to make poor.\n", {"mspaint.exe poor.jpg", nullptr}},  // 26
    {{{has(1, 25)}}, nullptr, answer_form::text_line, "Means to pay.\n", {"mspaint.exe money.jpg", nullptr}},  // 27
    {{{has(3, 17)}}, nullptr, answer_form::word_in_text, "\n The meaning of %s is unknown to me.\n", {nullptr, nullptr}},  // 28
};
// clang-format on

bool test_holds(uint16_t test, const in_word& w) {
  // Unpacks what has and lacks packed. For 0xC10E, (0xC10E >> 8) & 0x0F gives set 1, 0xC10E & 31
  // gives bit 14, and the 0x4000 flag asks for the bit to be set; for 0x810A the test holds when
  // bit 10 of set 1 is clear. The value 0 must not come here: it would be read as a lacks test of
  // set 0, bit 0, so line_holds drops empty slots first.
  return has_bit(&w, (test >> 8) & 0x0F, test & 31) == ((test & kTestWantsSet) != 0);
}

// Evaluates the condition as an or of ands and stops at the first row that holds. With {{has(3,
// 17)}, {lacks(3, 5)}}, a word with neither bit fails the first row and passes the second, so the
// line holds; a word with just bit 5 of set 3 fails both.
bool line_holds(const answer_line& line, const in_word& w) {
  // A word line is decided by the source text alone. Its terms are empty, so without this early
  // return it would count as untested and hold for whatever word reached it.
  if (line.word != nullptr) return source_is(&w, line.word);
  bool tested = false;
  for (const auto& term : line.terms) {
    // An empty row must be passed over, not evaluated: with no test to fail, it would leave all
    // true and make the line hold for every word.
    if (term[0] == 0) continue;
    // Records that the line has at least one real condition, which is what separates "no row held"
    // from "there was nothing to test" at the end.
    tested = true;
    bool all = true;
    for (uint16_t test : term) {
      // Zero slots after the first are padding and neither help nor hurt the row. One failed test
      // is enough to sink the row, whatever the tests after it say.
      if (test != 0 && !test_holds(test, w)) all = false;
    }
    if (all) return true;
  }
  // Reached when no row held. A line with tests fails here; one without tests holds, which makes
  // it a catch-all. "A human being." at the end of chain_247_person relies on this, and a
  // catch-all placed higher in a chain would hide the lines below it.
  return !tested;
}

// The command is a literal from the chain tables and is handed on unchanged; no part of the word
// asked about goes into it. write_line filters out null before calling.
void show_picture(const char* command) {
  // The answer is flushed before a picture program runs.
  platform::run_picture_command(command);
}

// Prints the text first and runs the pictures afterwards, so the reader has the answer before a
// picture command starts. The caller must already have found that the line holds, as the condition
// is not tested again here.
void write_line(const answer_line& line, const in_word& w) {
  switch (line.form) {
    case answer_form::word_in_text: {
      char source[kSrcSize];
      // The length is capped at kSrcSize - 1 to leave room for the terminator written below. A
      // source text with no terminator within that range is cut there instead of being read
      // further, and an empty one gives n = 0 and prints as nothing.
      const std::size_t n = strnlen(w.src, kSrcSize - 1);
      std::memcpy(source, w.src, n);
      source[n] = '\0';
      // The format comes from the chain tables and the word goes in as an argument, so a percent
      // sign in the word prints as itself. For the word "blue" and the colour line this prints
      // "blue is a colour." after a newline and two blanks.
      std::printf(line.text, source);
      break;
    }
    case answer_form::text_line:
      // The text is an argument here, not the format, so it needs no escaping of percent signs.
      // The blank and newline come on top of the newline the table texts already end with.
      std::printf("%s \n", line.text);
      break;
    case answer_form::text_as_format:
      // Despite the name of the form, the text is not interpreted as a format; a "%s" in it would
      // be printed literally. Nothing is added, so these texts carry their own leading and
      // trailing newlines.
      std::printf("%s", line.text);
      break;
  }
  // Both slots are visited even when the first is null, so the position of a command affects just
  // the order in which the pictures are run.
  for (const char* picture : line.pictures) {
    if (picture != nullptr) show_picture(picture);
  }
}

// The first line whose condition holds answers; whether one did.
bool answer(answer_chain chain, const in_word& w) {
  // Narrow lines have to stand before broad ones. In chain_246 a word with bits 5 and 23 of set 4
  // gets "A group of army people."; if the line testing bit 5 alone came first, it would answer "A
  // group of people." and the narrower line could never be reached.
  for (const answer_line& line : chain) {
    if (line_holds(line, w)) {
      // At most one line is written per call. A handler that wants two independent answers for a
      // word calls answer twice with separate chains.
      write_line(line, w);
      return true;
    }
  }
  // Nothing has been printed when this is reached, and an empty chain ends here too. Most handlers
  // ignore the result; answer_what_noun_is uses it to decide whether to go on to its next chain.
  return false;
}

// Joins three chains so that one answer at most is written. The first chain outranks the person
// test: a word with bit 10 of set 1 and bit 7 of set 3 gets "A sports person." there and never
// reaches the person lines.
void answer_what_noun_is(const in_word& w) {
  if (answer(chain_247_before_person, w)) return;
  // The same bit means different things for a person and for a thing, so the two groups are kept
  // apart here. Bit 9 of set 2 gives "An aggressor." for a person and "An attack." otherwise;
  // without this split each line after it would need its own lacks(1, 10).
  if (test_holds(has(1, 10), w)) {
    // The result can be ignored because the last line of this chain has no condition, so a person
    // is always answered. With bit 0 of set 1 and bit 6 of set 2, but not bit 25 of set 3, the
    // answer is "A male chief.", found before the plain "A male human being.".
    answer(chain_247_person, w);
    return;
  }
  answer(chain_247_after_person, w);
}

// The two words of a question row's match: the question word w[s] and the word asked
// about, w[e]. Either is null outside the word array.
struct asked {
  // Not const, because two handlers call Rebuild on it. The struct owns nothing; it borrows the
  // parser and both words for the length of one action.
  CParser& parser;
  // Non-null by the time a handler runs, since answer_match checks it. by passes it to source_is
  // without a test of its own.
  const in_word* asker;
  // Also checked by answer_match, which is why the handlers dereference it at once. It is const:
  // answering reads the word and never changes its category or translation.
  const in_word* word;

  // Both conditions are needed: the sentence must be of kind '?', and the word at w[s] must be the
  // given question word. A "what" in any other kind of sentence therefore prints nothing, even
  // though the rule matched.
  bool by(const char* question_word) const { return parser.kind == '?' && source_is(asker, question_word); }
  bool what() const { return by("what"); }
};

// Turns a match position into a word without assuming that the position is valid. An index of -1
// or of kWordArraySize gives null, which answer_match then treats as a missing word.
const in_word* array_entry(const CParser& p, int i) {
  return i >= 0 && i < kWordArraySize ? p.words[i] : nullptr;
}

// A question case: it reads both words of the match, which must be there.
using question_handler = void (*)(const asked& q);

// The handler is a template argument, so each handler gets its own plain function taking just the
// match, and the lookup and null checks are written once for all of them.
template <question_handler handle>
rule_resume answer_match(const rule_match& m) {
  const asked q{m.parser(), array_entry(m.parser(), m.s), array_entry(m.parser(), m.e)};
  // With either word missing the handler is skipped as a whole, including the Rebuild that two of
  // the handlers do for a noun outside a question.
  if (q.asker != nullptr && q.word != nullptr) handle(q);
  // The result is the same whether the handler answered, declined or was skipped, so printing an
  // answer has no influence on how the rules go on.
  return rule_resume::After();
}

// A word that is neither a noun nor a verb, and was no verb.
void tell_what_word_means(const asked& q) {
  const in_word& w = *q.word;
  // Both the current category and scat are tested for 'V', but just cat for 'N'. A word with cat
  // 'A' and scat 'V' is turned away, while one with cat 'A' and scat 'N' goes on to the chain.
  if (w.scat == 'V' || w.cat == 'V' || w.cat == 'N') return;
  if (q.what()) answer(chain_243, w);
}

void tell_what_noun_means(const asked& q) {
  if (q.word->cat != 'N') return;
  if (q.what()) {
    // The two calls are independent, so a noun may get two answers: with bits 26 and 24 of set 1
    // it prints "Means increase." and then "Means creation.". Bit 16 of set 1 appears in both
    // chains, but one asks for bit 10 and the other for its absence, so "Means spectator." and
    // "Means seeing." never come together.
    answer(chain_244_first, *q.word);
    answer(chain_244_second, *q.word);
  }
}

void tell_where_noun_is(const asked& q) {
  if (q.word->cat != 'N') return;
  if (q.by("where")) {
    // The continents are tried just for words with bit 5 of set 3, the bit that
    // chain_247_after_person answers with "A name.". Other nouns go straight to the places.
    if (test_holds(has(3, 5), *q.word)) answer(chain_245_continents, *q.word);
    answer(chain_245_places, *q.word);
  }
}

// A noun rebuilds the view, question or not.
void tell_what_kind_of_thing(const asked& q) {
  // A word that is not a noun leaves before the Rebuild below as well as before the answers, so
  // the view is untouched in that case.
  if (q.word->cat != 'N') return;
  if (q.what()) {
    // A separate chain of one line, so that being a disease doesn't use up the one answer
    // chain_246 can give. A noun with bit 22 of set 4 and bit 29 of set 2 prints "A disease." and
    // then "A chemical substance.".
    answer(disease_line, *q.word);
    answer(chain_246, *q.word);
  }
  // Stands outside the question test on purpose of the rule stated above: moving it inside would
  // leave the view as it was for nouns in ordinary sentences.
  q.parser.Rebuild();
}

void tell_what_noun_is(const asked& q) {
  if (q.word->cat != 'N') return;
  // Goes through answer_what_noun_is and not answer, since the lines for persons and for things
  // must not be mixed.
  if (q.what()) answer_what_noun_is(*q.word);
  q.parser.Rebuild();
}

// A word that is neither a noun nor an adjective, and was neither.
void tell_what_verb_means(const asked& q) {
  const in_word& w = *q.word;
  // The test excludes nouns and adjectives and does not ask for 'V', so words of other categories
  // pass too. Unlike in tell_what_word_means, scat counts for both classes: a word with cat 'V'
  // and scat 'N' gets no answer here.
  if (w.scat == 'N' || w.scat == 'A' || w.cat == 'A' || w.cat == 'N') return;
  // The last line of this chain differs from the rest in form: it names the word through "%s", so
  // it has to keep word_in_text. It answers for bit 17 of set 3 when none of the meanings above it
  // held.
  if (q.what()) answer(chain_249, w);
}

}  // namespace

// Number 248 has no case, and its row no replacement.
namespace question_answers {

// These functions give the handlers linkage outside the unnamed namespace. Each must stay paired
// with the handler whose category test and chains fit its action: this one serves action 243.
rule_resume what_word_means(const rule_match& m) { return answer_match<tell_what_word_means>(m); }
rule_resume what_noun_means(const rule_match& m) { return answer_match<tell_what_noun_means>(m); }
rule_resume where_noun_is(const rule_match& m) { return answer_match<tell_where_noun_is>(m); }
// This and what_noun_is are the two entry points that can rebuild the parser's view, so pointers
// into that view should not be assumed to survive them.
rule_resume what_kind_of_thing(const rule_match& m) { return answer_match<tell_what_kind_of_thing>(m); }
rule_resume what_noun_is(const rule_match& m) { return answer_match<tell_what_noun_is>(m); }
rule_resume what_verb_means(const rule_match& m) { return answer_match<tell_what_verb_means>(m); }

}  // namespace question_answers

}  // namespace pexora
