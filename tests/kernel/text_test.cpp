// The shared text helpers: copies and appends cut to fit their field and never written or
// read past its end, the ASCII case-blind compare and the byte tests.
#include "kernel/text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace pexora {
namespace {

struct cut_case {
  const char* before;  // the field's text beforehand (for appends)
  const char* text;
  std::size_t length;    // how much of text to take
  std::size_t size;      // the field's size
  const char* copied;    // the field after copy_cut
  const char* appended;  // the field after append_cut
};

TEST(Text, CopiesAndAppendsAreCutToFit) {
  // clang-format off
  const cut_case cases[] = {
      {"", "abc", SIZE_MAX, 4, "abc", "abc"},
      {"", "abcd", SIZE_MAX, 4, "abc", "abc"},
      {"xy", "abcd", SIZE_MAX, 4, "abc", "xya"},
      {"xyz", "abcd", SIZE_MAX, 4, "abc", "xyz"},
      {"xy", "abcd", 1, 8, "a", "xya"},
      {"", "ab", 10, 8, "ab", "ab"},  // a length past the NUL stops at the NUL
      {"x", nullptr, SIZE_MAX, 4, "", "x"},
      {"", "abc", SIZE_MAX, 1, "", ""},
  };
  // clang-format on
  for (const cut_case& c : cases) {
    SCOPED_TRACE(std::string(c.text != nullptr ? c.text : "(null)") + " into " + std::to_string(c.size));
    // Exactly sized heap fields, so that a write past the end shows under the sanitizers.
    auto copy = std::make_unique<char[]>(c.size);
    copy[0] = '\0';
    EXPECT_EQ(copy_cut(copy.get(), c.size, c.text, c.length), copy.get());
    EXPECT_STREQ(copy.get(), c.copied);

    auto append = std::make_unique<char[]>(c.size);
    copy_cut(append.get(), c.size, c.before);
    EXPECT_EQ(append_cut(append.get(), c.size, c.text, c.length), append.get());
    EXPECT_STREQ(append.get(), c.appended);
  }
}

TEST(Text, EdgesOfTheField) {
  EXPECT_EQ(copy_cut(nullptr, 4, "abc"), nullptr);
  char untouched[2] = {'q', '\0'};
  copy_cut(untouched, 0, "abc");
  append_cut(untouched, 0, "abc");
  EXPECT_STREQ(untouched, "q");
  // An unterminated source is read no further than the field can take.
  const char raw[3] = {'a', 'b', 'c'};
  char field[3];
  copy_cut(field, sizeof field, raw);
  EXPECT_STREQ(field, "ab");
  // An overlapping copy moves the text down.
  char shift[] = "abcdef";
  copy_cut(shift, sizeof shift, shift + 2);
  EXPECT_STREQ(shift, "cdef");
  char array[4] = "";
  append_cut(array, "ab");
  append_cut(array, "cd");
  EXPECT_STREQ(array, "abc");
}

TEST(Text, PrependsAreCutToFit) {
  struct prepend_case {
    const char* before;
    const char* text;
    std::size_t size;
    const char* after;
  };
  // clang-format off
  const prepend_case cases[] = {
      {"cd", "ab", 8, "abcd"},
      {"", "ab", 8, "ab"},
      {"cd", "", 8, "cd"},
      {"cd", nullptr, 8, "cd"},
      {"cdef", "ab", 5, "abcd"},   // the old text loses its end
      {"cd", "abcdef", 5, "abcd"},  // a text that fills the field leaves none of the old
      {"cd", "abcd", 5, "abcd"},
      {"cd", "ab", 1, ""},
      {"", "", 1, ""},
  };
  // clang-format on
  for (const prepend_case& c : cases) {
    SCOPED_TRACE(std::string(c.text != nullptr ? c.text : "(null)") + " before " + c.before + " in " +
                 std::to_string(c.size));
    auto field = std::make_unique<char[]>(c.size);
    copy_cut(field.get(), c.size, c.before);
    EXPECT_EQ(prepend_cut(field.get(), c.size, c.text), field.get());
    EXPECT_STREQ(field.get(), c.after);
  }
  EXPECT_EQ(prepend_cut(nullptr, 4, "ab"), nullptr);
  char untouched[2] = {'q', '\0'};
  prepend_cut(untouched, 0, "ab");
  EXPECT_STREQ(untouched, "q");
  // A text from the field itself is read before the field moves.
  char self[8] = "abc";
  prepend_cut(self, sizeof self, self + 1);
  EXPECT_STREQ(self, "bcabc");
  char sixty[60] = "-tier";
  const std::string long_number(253, '7');
  prepend_cut(sixty, long_number.c_str());
  EXPECT_EQ(std::string(sixty), std::string(59, '7'));
}

TEST(Text, CaseBlindCompareAndByteTests) {
  EXPECT_TRUE(equal_ignoring_case("Haus", "hAUS"));
  EXPECT_FALSE(equal_ignoring_case("Haus", "Hau"));
  EXPECT_FALSE(equal_ignoring_case("Hau", "Haus"));
  // Only ASCII letters fold: the DOS letters above 0x7F stay as they are.
  EXPECT_FALSE(equal_ignoring_case("\x84", "\x8E"));
  EXPECT_TRUE(equal_ignoring_case(nullptr, nullptr));
  EXPECT_FALSE(equal_ignoring_case("a", nullptr));
  EXPECT_EQ(byte_of('\x89'), 0x89);
  EXPECT_EQ(byte_at("a\xE1", 1), 0xE1);
  for (int c = 0; c < 256; ++c) EXPECT_EQ(is_digit(static_cast<unsigned char>(c)), c >= '0' && c <= '9') << c;
}

TEST(Text, MembersOfAByteSet) {
  struct member_case {
    unsigned char c;
    const char* set;
    bool member;
  };
  // clang-format off
  const member_case cases[] = {
      {'N', "AN", true},
      {'n', "AN", false},
      {0x89, "TN\x89" "-", true},  // a byte above 0x7F
      {0x09, "TN\x89" "-", false},
      {0, "AN", false},  // the NUL that ends the set is no member
      {'A', "", false},
  };
  // clang-format on
  for (const member_case& c : cases)
    EXPECT_EQ(is_one_of_text(c.c, c.set), c.member) << int{c.c} << " in " << c.set;
  // A set written in the program is made when it is compiled, with the same members.
  static_assert(is_one_of('N', "AN") && !is_one_of('n', "AN"));
  static_assert(is_one_of(0x89,
                          "TN\x89"
                          "-") &&
                !is_one_of(0x09,
                           "TN\x89"
                           "-") &&
                is_one_of(0xFF, "\xFF"));
  static_assert(!is_one_of(0, "AN") && !is_one_of('A', ""));
}

TEST(Text, EndingsAndClassLetters) {
  using text_and_ending = std::pair<const char*, const char*>;
  const text_and_ending endings[] = {{"walked", "ed"}, {"ed", "ed"}, {"a/b;", ";"}};
  // Bytes compare as they are, and an empty ending ends nothing.
  const text_and_ending others[] = {{"d", "ed"}, {"walked", "Ed"}, {"walked", ""}, {"", ""}, {"", ";"}};
  for (const auto& [text, ending] : endings) EXPECT_TRUE(ends_with(text, ending)) << text << " / " << ending;
  for (const auto& [text, ending] : others) EXPECT_FALSE(ends_with(text, ending)) << text << " / " << ending;
  for (int c = 0; c < 256; ++c) {
    const bool is_class = c == '#' || (c >= 'A' && c <= 'Z');
    EXPECT_EQ(is_class_letter(static_cast<unsigned char>(c)), is_class) << c;
    EXPECT_EQ(is_class_letter(static_cast<char>(c)), is_class) << c;
  }
}

}  // namespace
}  // namespace pexora
