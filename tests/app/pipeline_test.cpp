// The sentence pipeline: sentence ends, the tests around them, and the flush rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/de_en_engine.h"
#include "kernel/dictionary_file.h"
#include "kernel/registry.h"

namespace pexora {
namespace {

// Settings are cleared and set to their defaults but no engine is opened, so these tests exercise
// the text rules alone and engine_object stays null.
class SentenceEnds : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.ClearSettings();
    engine.SetDefaults();
  }
  // The text before the end and the terminator, or "-" when there is no end.
  std::pair<std::string, std::string> end_of(const std::string& input) {
    // FindSentenceEnd returns a pointer into the text it was given, so the input is copied to the
    // member buffer and the part before the end is found by subtracting the two pointers.
    std::strcpy(text, input.c_str());
    char* p = engine.FindSentenceEnd(text, terminator);
    if (p == nullptr) return {"-", ""};
    return {std::string(text, static_cast<std::size_t>(p - text)), terminator};
  }
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  // Members are built in the order of their declaration, so program and args must stand before the
  // engine that takes them.
  CEngine engine{1, args};
  char text[kLineBufferSize] = {};
  char terminator[kSmallBufferSize] = {};
};

TEST_F(SentenceEnds, ByTerminatorAndWhatFollows) {
  const struct {
    const char* input;
    const char* before;
    const char* terminator;
  } cases[] = {
      {"What is a town? Where is Paris?\n", "What is a town", "?"},
      {"Where is Paris?\n", "Where is Paris", "?\n"},
      {"Where is Paris?\r\n", "Where is Paris", "?\r\n"},
      {"Stop!", "Stop", "!"},
      {"Stop! Go.", "Stop", "!"},
      {"Mr. Smith is here.\n", "Mr. Smith is here", ".\n"},
      {"Dr. No and prof. X came.\n", "Dr. No and prof. X came", ".\n"},
      {"It is big. it is red.\n", "It is big. it is red", ".\n"},
      {"It is big. It is red.\n", "It is big", "."},
      {"He said (it is so.) Then\n", "He said (it is so", ".)"},
      {"He went.)\n", "He went", ".)\n"},
      {"He went.) and\n", "-", ""},
      {"end.The next\n", "end", "."},
      {"U.S.A is far\n", "-", ""},
      {"3.5 is a number\n", "-", ""},
      {"Time: 10 o'clock\n", "-", ""},
      {"Items:\n", "Items", ":\n"},
      {"one; two\n", "one", ";"},
      {"one;two\n", "-", ""},
      {"no end here\n", "-", ""},
  };
  // A full stop followed by a blank and a small letter goes on, as in "big. it", while "big. It"
  // ends there. A colon ends a sentence before the line end but not before "10", and a semicolon
  // needs the blank after it. A line end that directly follows becomes part of the terminator, so
  // "Paris?\r\n" gives "?\r\n".
  for (const auto& c : cases) {
    auto [before, term] = end_of(c.input);
    EXPECT_EQ(before, c.before) << c.input;
    EXPECT_EQ(term, c.terminator) << c.input;
  }
}

TEST_F(SentenceEnds, RunsOfBlanks) {
  // With a limit of 3 the three blanks are themselves the terminator and come before the full
  // stop. A limit of 0 switches this off, and the text then runs on to the stop after "three".
  engine.SetBlankRun(3);
  auto [before, term] = end_of("one two   three. Four\n");
  EXPECT_EQ(before, "one two");
  EXPECT_EQ(term, "   ");
  engine.SetBlankRun(0);
  EXPECT_EQ(end_of("one two   three. Four\n").first, "one two   three");
}

TEST_F(SentenceEnds, AbbreviationsAndStarts) {
  const struct {
    const char* text;
    std::size_t dot;
    bool abbreviation;
  } cases[] = {{"Mr.", 2, true}, {"see mrs.", 7, true}, {"etc.", 3, false}, {"(Mr.", 3, false},
               {"vs.", 2, true}, {"No.", 2, true},      {"x.", 1, false},   {".", 0, false}};
  // The second pointer marks the dot, and the word is looked up backwards from there: "see mrs."
  // has its dot at 7 and the word before it counts, whatever its capitals. A bracket joined to the
  // word, as in "(Mr.", prevents the match.
  for (const auto& c : cases)
    EXPECT_EQ(engine.IsAbbreviation(c.text, c.text + c.dot), c.abbreviation) << c.text;
  EXPECT_TRUE(engine.StartsSentence("  The"));
  EXPECT_TRUE(engine.StartsSentence("(a"));
  EXPECT_TRUE(engine.StartsSentence("7 days"));
  EXPECT_FALSE(engine.StartsSentence(" the"));
  EXPECT_TRUE(engine.NoSentenceStart(" the"));
  // Blanks alone are not reported as text that fails to start a sentence, unlike " the" with its
  // small letter.
  EXPECT_FALSE(engine.NoSentenceStart("   "));
}

TEST_F(SentenceEnds, TabEndsASentenceOnlyWhenSwitchedOn) {
  EXPECT_EQ(engine.GetTabEndsSentence(), 0);
  EXPECT_EQ(end_of("one\ttwo\n").first, "-");
  engine.SetTabEndsSentence(1);
  EXPECT_EQ(engine.GetTabEndsSentence(), 1);
  EXPECT_EQ(engine.settings.tab_ends_sentence, 1);
  // The tab stands before the full stop, so it ends the sentence first. The next check shows that
  // a full stop still ends one while tabs are switched on.
  auto [before, term] = end_of("one\ttwo. Three\n");
  EXPECT_EQ(before, "one");
  EXPECT_EQ(term, "\t");
  EXPECT_EQ(end_of("one two. Three\n").first, "one two");
  engine.SetTabEndsSentence(0);
  EXPECT_EQ(engine.GetTabEndsSentence(), 0);
  EXPECT_EQ(end_of("one\ttwo\n").first, "-");
}

TEST_F(SentenceEnds, EngineForwardersWithoutAnEngine) {
  // The forwarders have to cope with a null engine_object: each gives a fixed result, and the
  // output buffer keeps what it held.
  ASSERT_EQ(engine_object, nullptr);
  engine.SetCurrentDicHandler(nullptr);
  char out[8] = "keep";
  EXPECT_EQ(engine.ConvertAccent("caf\x82", out), 0);
  EXPECT_STREQ(out, "keep");
  EXPECT_EQ(engine.GetParadigm(1, 2, "Haus", 3, 4, out), -1);
  EXPECT_EQ(engine.EngineSpare(), 0);
}

// An engine opened on the sample library; what the pipeline writes is captured.
class PipelineText : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared data must exist before Open and may go only after Shutdown, so TearDown runs the
    // two steps in reverse. Open reports failure with a negative number.
    zq_data_init(2);
    ASSERT_GE(engine.Open(2, 0, 0, 0, 0, 0, 0), 0);
  }
  void TearDown() override {
    engine.Shutdown();
    zq_data_free();
  }
  // The lines handed to the pipeline one by one, then what is left flushed.
  std::string written(const std::vector<std::string>& lines) {
    engine.ResetPipeline();
    testing::internal::CaptureStdout();
    // Each line is taken by value because ProcessLine wants a writable buffer, and its length is
    // passed along.
    for (std::string line : lines) engine.ProcessLine(line.data(), static_cast<int16_t>(line.size()), 0);
    // Text without a sentence end stays in the line store. It is joined and written here, and the
    // count is then set to 0 so that the same lines are not written again.
    if (engine.pipeline.lines().item_count != 0) {
      engine.JoinSentence(0, engine.pipeline.lines().item_count, '\n');
      engine.WriteSentence(0, "\n", engine.pipeline.lines().item_count);
      engine.pipeline.lines().item_count = 0;
    }
    return testing::internal::GetCapturedStdout();
  }
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
};

TEST_F(PipelineText, APieceWithoutALineEndGoesOnWithTheNextLine) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    const char* out;
  } cases[] = {
      {"a word across the pieces", {"one tw", "o three.\n"}, "one two three.\n"},
      {"a marker is no control line", {"one ", "{~\n", "two.\n"}, "one two.\n"},
      {"a longer piece flushes nothing", {"a", "bc def ghi.\n"}, "abc def ghi.\n"},
      {"a sentence end inside a piece", {"One. Tw", "o.\n"}, "One. Two.\n"},
  };
  for (const auto& c : cases) {
    // A piece without a line end leaves the line open, so "{~" at the start of the next piece is
    // text and not a control line. Once everything is written, neither the block nor the open line
    // may remain.
    EXPECT_EQ(written(c.lines), c.out) << c.name;
    EXPECT_EQ(engine.pipeline.in_block(), 0) << c.name;
    EXPECT_FALSE(engine.pipeline.line_continues()) << c.name;
  }
}

TEST_F(PipelineText, ASentenceLongerThanItsBufferIsCutAtWhiteSpace) {
  // 2,045 characters, a blank, then a word across the end of the first piece and the
  // 2,048-character limit of the sentence buffer.
  std::string first = "q";
  while (first.size() < 2045) first += " q";
  const std::string line = first + " rstuvw tail.\n";
  EXPECT_EQ(written({line.substr(0, 2047), line.substr(2047)}), first + " rstuvw tail.\n");
  EXPECT_EQ(engine.settings.sentence_count, 2);
}

TEST_F(PipelineText, ALineIsCutToItsItemWithItsNulInside) {
  const std::size_t slot = static_cast<std::size_t>(engine.settings.line_buffer_size);
  // With size equal to the slot, the line end gives way to the NUL. With one more, an x is lost
  // too. Both leave slot - 1 characters.
  for (std::size_t size : {slot, slot + 1}) {
    SCOPED_TRACE(size);
    engine.ResetPipeline();
    std::string line = std::string(size - 1, 'x') + "\n";
    engine.ProcessLine(line.data(), static_cast<int16_t>(line.size()), 0);
    const line_item* items = engine.pipeline.lines().items.get();
    ASSERT_EQ(engine.pipeline.lines().item_count, 1);
    // Items lie back to back in one buffer, so a NUL written one byte too far would land in the
    // first byte of the next item.
    EXPECT_EQ(items[1].text, items[0].text + slot);
    EXPECT_EQ(std::strlen(items[0].text), slot - 1);
    EXPECT_EQ(items[0].length, static_cast<int16_t>(slot - 1));
    EXPECT_EQ(items[1].text[0], '\0');  // the next item is untouched
  }
  engine.ResetPipeline();
}

TEST(PipelineForwarders, ReachTheEngineObject) {
  zq_data_init(2);
  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  ASSERT_GE(engine.Open(2, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_NE(engine_object, nullptr);
  dic_handler handler{};
  engine.SetCurrentDicHandler(&handler);
  EXPECT_EQ(engine_object->GetCurrentDicHandler(), &handler);
  // The handler is a local variable, so the engine object is made to drop its pointer before the
  // test ends.
  engine.SetCurrentDicHandler(nullptr);
  EXPECT_EQ(engine_object->GetCurrentDicHandler(), nullptr);
  char out[16] = {};
  EXPECT_EQ(engine.ConvertAccent("caf\x82", out), 1);
  EXPECT_STREQ(out, "cafe");
  char paradigm[8] = "keep";
  // GetParadigm gives -1 and leaves the buffer alone even with an engine open, the same as without
  // one.
  EXPECT_EQ(engine.GetParadigm(1, 2, "Haus", 3, 4, paradigm), -1);
  EXPECT_STREQ(paradigm, "keep");
  EXPECT_EQ(engine.EngineSpare(), 0);
  engine.Shutdown();
  zq_data_free();
}

}  // namespace
}  // namespace pexora
