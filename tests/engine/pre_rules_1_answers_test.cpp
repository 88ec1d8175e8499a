// The answers to "what" and "where" questions: their gates, chains, output forms and
// pictures, the flushing around pictures and the key wait, and every word of the sample
// dictionary with the answer it gets.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "engine/parser/parser.h"
#include "engine/rules/rule_tables.h"
#include "kernel/dictionary_builder.h"
#include "kernel/grammar_setters.h"
#include "kernel/word_record.h"
#include "platform/platform.h"
#include "tests/support/run_program.h"
#include "tests/support/sample_questions.h"

namespace pexora {
namespace {

// Standard output into a file and fully buffered while a test runs, so that what had
// reached the file when a picture ran or the key was awaited can be told apart from
// what was still in the buffer.
class OutputCapture {
 public:
  OutputCapture() {
    std::fflush(stdout);
    char name[] = "/tmp/pexora-answers-XXXXXX";
    const int fd = mkstemp(name);
    path_ = name;
    saved_ = dup(STDOUT_FILENO);
    dup2(fd, STDOUT_FILENO);
    close(fd);
    std::setvbuf(stdout, buffer_, _IOFBF, sizeof buffer_);
  }
  ~OutputCapture() {
    Restore();
    unlink(path_.c_str());
  }
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  std::string Reached() const { return testing_support::read_file(path_); }
  std::string Finish() {
    Restore();
    return Reached();
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    saved_ = -1;
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  }

  std::string path_;
  int saved_ = -1;
  char buffer_[1 << 16];
};

// What the platform hooks saw: the picture commands, the key waits, and the output that
// had reached the file at each of them.
struct Seen {
  std::vector<std::string> pictures;
  std::vector<std::string> output_at_picture;
  int keys = 0;
  std::string output_at_key;
  OutputCapture* capture = nullptr;
};
Seen* seen = nullptr;

int RecordKey() {
  ++seen->keys;
  seen->output_at_key = seen->capture->Reached();
  return 'k';
}

void RecordPicture(std::string_view command) {
  seen->pictures.emplace_back(command);
  seen->output_at_picture.push_back(seen->capture->Reached());
}

struct Bit {
  int set;
  int bit;
};

// A word of a hand-built sentence: its source text, category and E-side grammar bits.
struct Word {
  const char* src;
  unsigned char cat;
  std::vector<Bit> bits = {};
  unsigned char scat = 0;
};

struct Asked {
  int16_t result = -1;
  std::string out;
  std::vector<std::string> pictures;
  int keys = 0;
};

std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : " | ") + x;
  return s;
}

class Answers : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.ClearSettings();
    engine.SetDefaults();
    ASSERT_EQ(parser.OpenParser(&engine), 1);
    seen = &record;
    platform::set_hooks({RecordKey, RecordPicture, nullptr});
  }
  void TearDown() override {
    platform::reset_hooks();
    seen = nullptr;
    parser.CloseParser();
    clrtrans(q());
  }
  QUE* q() { return &engine.sentence_queue; }

  in_word* Add(const Word& w) {
    in_word* r = enque_word(q(), '?', w.src);
    r->cat = w.cat;
    r->scat = w.scat != 0 ? w.scat : w.cat;
    for (const Bit& b : w.bits) gram_word(r->egram, b.set) |= 1u << b.bit;
    return r;
  }
  // The boundaries around the words, with the sentence-end character as its own record.
  void Sentence(const std::vector<Word>& words, int16_t kind) {
    clrtrans(q());
    enque_dlm(q(), '*', '*');
    for (const Word& w : words) Add(w);
    if (kind == '?' || kind == '.') enque_dlm(q(), static_cast<unsigned char>(kind), 0);
    enque_dlm(q(), '*', '*');
  }
  // Runs the whole pre-rule pass over the sentence in the queue.
  Asked Run(int16_t kind) {
    record = Seen{};
    OutputCapture capture;
    record.capture = &capture;
    parser.kind = kind;
    Asked a;
    a.result = parser.ApplyPreRules();
    a.out = capture.Finish();
    record.capture = nullptr;
    a.pictures = record.pictures;
    a.keys = record.keys;
    return a;
  }
  Asked Ask(const std::vector<Word>& words, int16_t kind = '?') {
    Sentence(words, kind);
    return Run(kind);
  }

  char program[8] = "pexora";
  char* args[2] = {program, nullptr};
  CEngine engine{1, args};
  CEnQuestionParser parser;
  Seen record;
};

const Word kWhat{"what", 'Q'};
const Word kWhere{"where", 'Q'};
const Word kIs{"is", 'X'};
const Word kA{"a", 'T'};
const Word kTo{"to", 'B'};

std::string Picture(const char* name) { return std::string("mspaint.exe ") + name; }

TEST_F(Answers, ChainsAnswerByTheBitsOfTheWordAskedAbout) {
  struct Case {
    const char* name;
    std::vector<Word> words;
    std::string out;
    std::vector<std::string> pictures;
  };
  // clang-format off
  const Case cases[] = {
      // Form 2: the text, a blank and a second newline; then the picture.
      {"tree", {kWhat, kIs, kA, {"tree", 'N', {{2, 5}}}}, "A tree.\n \n", {Picture("tree.jpg")}},
      {"question word in capitals", {{"WHAT", 'Q'}, kIs, kA, {"tree", 'N', {{2, 5}}}}, "A tree.\n \n",
       {Picture("tree.jpg")}},
      // The two parts of 244 answer independently.
      {"damage and payment", {kWhat, kIs, kA, {"fee", 'N', {{1, 14}, {1, 25}}}},
       "Means damage.\n \nMeans payment.\n \n", {Picture("money.jpg")}},
      // A person seeing is a spectator, not seeing; and 247 hands a person to its own lines.
      {"spectator", {kWhat, kIs, kA, {"viewer", 'N', {{1, 16}, {1, 10}}}},
       "Means spectator.\n \nA human being.\n \n", {Picture("see.jpg"), Picture("human.jpg")}},
      {"seeing", {kWhat, kIs, kA, {"sight", 'N', {{1, 16}}}}, "Means seeing.\n \n", {Picture("see.jpg")}},
      // Two pictures, furniture first; 246 and 247 have nothing for it.
      {"furniture", {kWhat, kIs, kA, {"chair", 'N', {{4, 28}}}}, "Means furniture.\n \n",
       {Picture("furniture.jpg"), Picture("room.jpg")}},
      // The disease line comes before the line of chain 246.
      {"disease", {kWhat, kIs, kA, {"salt", 'N', {{4, 22}, {2, 19}}}}, "A disease.\n \nA mineral.\n \n", {}},
      // The person lines go by gender first, and end chain 247.
      {"male next of kin", {kWhat, kIs, kA, {"uncle", 'N', {{1, 10}, {1, 0}, {3, 25}, {2, 6}}}},
       "Male, next of kin.\n \n", {Picture("relative.jpg")}},
      {"aggressor, not attack", {kWhat, kIs, kA, {"raider", 'N', {{1, 10}, {2, 9}}}}, "An aggressor.\n \n",
       {Picture("aggressor.jpg")}},
      {"sports person before the person lines", {kWhat, kIs, kA, {"runner", 'N', {{1, 10}, {3, 7}, {1, 0}}}},
       "A sports person.\n \n", {Picture("sportsman.jpg")}},
      // Lines that no grammar letter reaches still answer for the bits.
      {"colour noun", {kWhat, kIs, kA, {"red", 'N', {{3, 30}}}}, "A colour.\n \n", {Picture("colour.jpg")}},
      {"construction", {kWhat, kIs, kA, {"bridge", 'N', {{3, 22}}}}, "A construction.\n \n", {}},
      // Form 1: the source text as typed in the text.
      {"colour adjective", {kWhat, kIs, {"Red", 'A', {{3, 30}}}}, "\n  Red is a colour.\n",
       {Picture("colour.jpg")}},
      {"adjective", {kWhat, kIs, {"wealthy", 'A', {{3, 4}, {3, 17}}}}, "\n  wealthy means rich.\n",
       {Picture("rich.jpg")}},
      // A "D" word is tried by 243 and then by 249; neither takes a noun's answers.
      {"adverb", {kWhat, kIs, {"fiercely", 'D', {{2, 8}, {2, 9}}}},
       "\n  fiercely means aggressive.\nMeans to kill.\n \n", {Picture("attack.jpg"), Picture("kill.jpg")}},
      // An -ing form after "is" is made a verb (row 387) before the answers: 249 alone.
      {"ing form", {kWhat, kIs, {"killing", 'G', {{2, 8}, {2, 9}}}}, "Means to kill.\n \n", {Picture("kill.jpg")}},
      {"verb", {kWhat, kIs, kTo, {"slay", 'V', {{2, 8}}}}, "Means to kill.\n \n", {Picture("kill.jpg")}},
      {"verb unknown", {kWhat, kIs, kTo, {"grok", 'V', {{3, 17}}}}, "\n The meaning of grok is unknown to me.\n",
       {}},
      // Gates: a word that once was a verb, or a verb whose dictionary class was a noun.
      {"adjective that was a verb", {kWhat, kIs, {"free", 'A', {{3, 4}}, 'V'}}, "", {}},
      {"verb that was a noun", {kWhat, kIs, kTo, {"slay", 'V', {{2, 8}}, 'N'}}, "", {}},
      // "where" questions.
      {"continent only", {kWhere, kIs, {"Rome", 'N', {{3, 5}, {3, 12}}}}, "\n  Rome is in Europe.\n",
       {Picture("europe.jpg")}},
      {"continent and place", {kWhere, kIs, {"Lyon", 'N', {{3, 5}, {3, 12}, {3, 6}}}},
       "\n  Lyon is in Europe.\n\nPerhaps in the populated area.\n", {Picture("europe.jpg"), Picture("town.jpg")}},
      {"no place known", {kWhere, kIs, kA, {"idea", 'N'}}, "\n I don't know where it can be.\n", {}},
      {"continent without a name", {kWhere, kIs, {"rome", 'N', {{3, 12}}}}, "\n I don't know where it can be.\n",
       {}},
      {"sofia in any case", {kWhere, kIs, {"SoFiA", 'N'}}, "\n In Bulgaria\n.\n", {Picture("europe.jpg")}},
      {"where asked of a verb", {kWhere, kIs, kTo, {"slay", 'V', {{2, 8}}}}, "", {}},
      // "where" is not "what", nor the other way round.
      {"where about a tree", {kWhere, kIs, kA, {"tree", 'N', {{2, 5}}}}, "\nPerhaps in the forest.\n",
       {Picture("vegetation.jpg")}},
      {"who", {{"who", 'Q'}, kIs, kA, {"tree", 'N', {{2, 5}}}}, "", {}},
      // Two questions run together: the second "what", after a noun and before "is", is
      // made an "L" (row 460), so the first alone is answered.
      {"two questions",
       {kWhat, kIs, kA, {"tree", 'N', {{2, 5}}}, kWhat, kIs, kA, {"fish", 'N', {{2, 11}}}}, "A tree.\n \n",
       {Picture("tree.jpg")}},
      // After a mark that is no word the second is a question of its own.
      {"two questions after a colon",
       {kWhat, kIs, kA, {"tree", 'N', {{2, 5}}}, {":", ':'}, kWhat, kIs, kA, {"fish", 'N', {{2, 11}}}},
       "A tree.\n \nA fish.\n \n", {Picture("tree.jpg"), Picture("fish.jpg")}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Asked a = Ask(c.words);
    EXPECT_EQ(a.out, c.out);
    EXPECT_EQ(Join(a.pictures), Join(c.pictures));
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.keys, 1);
  }
}

TEST_F(Answers, ASentenceThatIsNoQuestionGetsNoAnswer) {
  for (int16_t kind : {'.', '!', '\n', ' '}) {
    SCOPED_TRACE(kind);
    Asked a = Ask({kWhat, kIs, kA, {"tree", 'N', {{2, 5}}}}, kind);
    EXPECT_EQ(a.out, "");
    EXPECT_TRUE(a.pictures.empty());
    EXPECT_EQ(a.keys, 1);
  }
}

// The answer is on the screen while its picture is shown and while the key is awaited.
TEST_F(Answers, OutputIsFlushedBeforeEachPictureAndBeforeTheKeyWait) {
  Sentence({kWhat, kIs, kA, {"chair", 'N', {{4, 28}}}}, '?');
  Asked a = Run('?');
  ASSERT_EQ(record.output_at_picture.size(), 2u);
  EXPECT_EQ(record.output_at_picture[0], "Means furniture.\n \n");
  EXPECT_EQ(record.output_at_picture[1], "Means furniture.\n \n");
  EXPECT_EQ(record.output_at_key, "Means furniture.\n \n");
  EXPECT_EQ(a.out, "Means furniture.\n \n");
}

// A source text that has lost its NUL is written cut to its field.
TEST_F(Answers, TheWordInTheTextIsCutToItsField) {
  Sentence({kWhat, kIs, kTo, {"x", 'V', {{3, 17}}}}, '?');
  parser.kind = '?';
  ASSERT_EQ(parser.Rebuild(), 7);
  std::memset(parser.words[4]->src, 'x', kSrcSize);
  std::string out;
  {
    OutputCapture capture;
    run_case(pre_rules_1_cases(), parser, 249, 1, 4);
    out = capture.Finish();
  }
  EXPECT_EQ(out, "\n The meaning of " + std::string(kSrcSize - 1, 'x') + " is unknown to me.\n");
}

// Rows 685 and 686 rebuild the view whenever the word is a noun, question or not; the
// other answer rows leave it as it is.
TEST_F(Answers, TheNounRowsRebuildTheViewEvenWithoutAQuestion) {
  struct Case {
    int16_t op;
    unsigned char cat;
    bool rebuilds;
  };
  const Case cases[] = {{244, 'N', false}, {245, 'N', false}, {246, 'N', true},  {247, 'N', true},
                        {246, 'G', false}, {247, 'a', false}, {243, 'A', false}, {249, 'V', false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    Sentence({kWhat, kIs, {"gone", 'D'}, {"word", c.cat}}, '.');
    parser.kind = '.';
    ASSERT_EQ(parser.Rebuild(), 7);
    parser.words[3]->cat = ' ';
    const rule_resume r = run_case(pre_rules_1_cases(), parser, c.op, 1, 4);
    EXPECT_EQ(r.kind, rule_resume::how::after);
    EXPECT_EQ(parser.count, c.rebuilds ? 6 : 7);
  }
  // Row 687 has no case of its own and no replacement.
  Sentence({kWhat, kIs, {"tree", 'N', {{2, 5}}}}, '?');
  parser.Rebuild();
  EXPECT_EQ(run_case(pre_rules_1_cases(), parser, 248, 1, 3).kind, rule_resume::how::replacement);
}

// --- The sample dictionary ---

// The articles of the sample dictionary source, headword to body, coded as the compiler
// codes them.
// The sample's articles, all of them or only those before the words for the generated
// sentences, which are not there for the answers.
std::map<std::string, std::string> SampleArticles(bool answer_words_only = false) {
  std::map<std::string, std::string> articles;
  std::string source =
      testing_support::read_file(std::string(PEXORA_SOURCE_DIR) + "/data/dictionaries/basedeen.txt");
  if (answer_words_only) source = source.substr(0, source.find("\n# Words for the generated sentences"));
  std::vector<std::string> lines;
  int bad_line = 0;
  EXPECT_EQ(dic_read_source(source, &lines, &bad_line), dic_source_status::ok) << "line " << bad_line;
  for (const std::string& line : lines) {
    const std::size_t star = line.find('*');
    if (star == std::string::npos) continue;
    EXPECT_TRUE(articles.emplace(line.substr(0, star), line.substr(star + 1)).second) << line;
  }
  return articles;
}

// Stands in for the look-up: each word of the question gets the category, grammar and
// translation of its article, read as the English side of a code. Whether the look-up
// reads the sample so too is for the end-to-end test to show.
class SampleDictionary : public Answers {
 protected:
  bool Question(const std::string& text) {
    clrtrans(q());
    enque_dlm(q(), '*', '*');
    std::istringstream words(text.substr(0, text.size() - 1));
    std::string word;
    while (words >> word) {
      std::string key = word;
      for (char& ch : key) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
      auto it = articles.find(key);
      if (it == articles.end()) {
        ADD_FAILURE() << "no article for " << word;
        return false;
      }
      const std::string& body = it->second;
      const auto cat = static_cast<unsigned char>(body[0]);
      in_word* w = enque_word(q(), '?', word.c_str());
      w->cat = w->scat = w->ecat = cat;
      const char* rest = er_get_wgram(3, body.c_str() + 1, w, cat);
      std::snprintf(w->tr_text, sizeof w->tr_text, "%s", rest);
      w->tr_cur = w->tr_text;
    }
    enque_dlm(q(), '?', 0);
    enque_dlm(q(), '*', '*');
    return true;
  }
  std::map<std::string, std::string> articles = SampleArticles();
};

TEST_F(SampleDictionary, EveryWordGetsItsAnswer) {
  using Case = testing_support::sample_question;
  const auto& cases = testing_support::sample_questions;
  std::map<std::string, bool> asked;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    if (!Question(c.question)) continue;
    Asked a = Run('?');
    EXPECT_EQ(a.out, c.out);
    std::vector<std::string> pictures;
    std::istringstream names(c.pictures);
    std::string name;
    while (names >> name) pictures.push_back(Picture((name + ".jpg").c_str()));
    EXPECT_EQ(Join(a.pictures), Join(pictures));
    std::istringstream words(c.question);
    while (words >> name) asked[name] = true;
  }
  // Every word of the sample is asked about, but for the words of the generated sentences
  // (the German ones among them), which are there for the look-up's translations.
  const std::map<std::string, std::string> answer_words = SampleArticles(true);
  ASSERT_GT(answer_words.size(), 150u);
  for (const auto& [headword, body] : answer_words) {
    bool found = false;
    for (const auto& [word, yes] : asked) {
      std::string lower = word;
      for (char& ch : lower) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
      if (!lower.empty() && lower.back() == '?') lower.pop_back();
      found = found || lower == headword;
    }
    EXPECT_TRUE(found) << headword << " is not asked about";
  }
}

}  // namespace
}  // namespace pexora
