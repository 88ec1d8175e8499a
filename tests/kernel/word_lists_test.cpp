// The tokenizer, list files, word-list buffers and the change-list rewriter.
#include "kernel/word_lists.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace pexora {
namespace {

// Gives each test its own scratch directory. Paths handed out by Write and Name are recorded, so
// the destructor can empty the directory before removing it. A file created in any other way would
// stay behind and make rmdir fail.
class TempDir {
 public:
  TempDir() {
    std::string pattern = ::testing::TempDir() + "pexora_lists_XXXXXX";
    // mkdtemp overwrites the six X characters in place, so it needs a writable, NUL-terminated
    // copy of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
  }
  ~TempDir() {
    // Files go first because rmdir takes only an empty directory. The result of remove is ignored,
    // so a path recorded twice, as saved.txt is when a test uses both Name and Write, does no
    // harm.
    for (const std::string& file : files_) std::remove(file.c_str());
    if (!path_.empty()) rmdir(path_.c_str());
  }
  const std::string& path() const { return path_; }
  // Binary mode and an explicit size put CR, LF and high bytes on disk exactly as given; the
  // line-end tests depend on that.
  std::string Write(const std::string& name, const std::string& content) {
    std::string file = path_ + "/" + name;
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f != nullptr) {
      std::fwrite(content.data(), 1, content.size(), f);
      std::fclose(f);
    }
    files_.push_back(file);
    return file;
  }
  // Records a path without creating anything, for files that the tested code or mkfifo creates
  // later.
  std::string Name(const std::string& name) {
    files_.push_back(path_ + "/" + name);
    return files_.back();
  }
  static std::string Read(const std::string& file) {
    std::string content;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    // The marker tells a file that cannot be opened from an empty one, which gives an empty
    // string.
    if (f == nullptr) return "<none>";
    // An int keeps EOF distinct from the byte 0xFF.
    int c;
    while ((c = std::getc(f)) != EOF) content.push_back(static_cast<char>(c));
    std::fclose(f);
    return content;
  }

 private:
  // Has no trailing slash, and stays empty when mkdtemp fails, in which case the destructor skips
  // rmdir.
  std::string path_;
  std::vector<std::string> files_;
};

// Collects the whole walk: First takes the source, Next carries on from the position kept in lex,
// and null ends it. Tokens of 64 characters or more would arrive cut, so sources here keep theirs
// short.
std::vector<std::string> Tokens(CStrLex& lex, const char* source) {
  std::vector<std::string> tokens;
  char out[64];
  for (const char* t = lex.First(source, out, sizeof out); t != nullptr; t = lex.Next(out, sizeof out)) {
    tokens.emplace_back(out);
  }
  return tokens;
}

// Words and replacements of a loaded list, "word" or "word>replacement".
std::vector<std::string> Items(CListFile& list) {
  std::vector<std::string> items;
  tagLIST_ITEM* item = list.GetList();
  if (item == nullptr) return items;
  // The list has no count to read; an item with a null word closes it. Each item's stored length
  // is checked on the way, so every test that uses this helper also covers word_len.
  for (; item->word != nullptr; ++item) {
    std::string text = item->word;
    EXPECT_EQ(item->word_len, static_cast<int16_t>(text.size()));
    if (item->replacement != nullptr) text += std::string(">") + item->replacement;
    items.push_back(text);
  }
  return items;
}

// ---- CStrLex ----

TEST(WordListsStrLex, PositionsLengthsAndEnd) {
  // Offsets: "ab" is at 2 and 3, the blank after it at 4, "c" at 6 and the closing NUL at 7.
  const char* source = "  ab  c";
  CStrLex lex;
  char out[8] = "junk";
  EXPECT_EQ(lex.Get(source, out), source + 2);
  EXPECT_STREQ(out, "ab");
  EXPECT_EQ(lex.LastBegin(), source + 2);
  EXPECT_EQ(lex.LastLen(), 2);
  EXPECT_EQ(lex.LastEnd(), source + 4);
  // A null source means carry on after the last token.
  EXPECT_EQ(lex.Get(nullptr, out), source + 6);
  EXPECT_STREQ(out, "c");
  EXPECT_EQ(lex.LastLen(), 1);
  // "c" runs up to the NUL, so there is no rest to point to and LastEnd is null. After "ab" it
  // pointed at the blank that follows.
  EXPECT_EQ(lex.LastEnd(), nullptr);
  EXPECT_EQ(lex.Get(nullptr, out), nullptr);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(lex.LastBegin(), nullptr);

  // A source made only of delimiters has no token, just like an exhausted one. The output pointer
  // may be null when only the position matters.
  const char* blanks = " \r\n\t\f\v ";
  EXPECT_EQ(lex.Get(blanks, nullptr), nullptr);
  EXPECT_EQ(lex.LastEnd(), nullptr);
  EXPECT_EQ(lex.Get(nullptr, nullptr), nullptr);
}

// A null set means the whitespace characters, and an empty set means no delimiters, so "a b" stays
// whole. Runs of delimiters yield no empty tokens: "a, b,,c" split at commas gives "a", " b" and
// "c", the blank being kept as ordinary text.
TEST(WordListsStrLex, DelimiterSets) {
  struct Case {
    const char* delimiters;
    const char* source;
    std::vector<std::string> tokens;
  };
  // clang-format off
  const Case cases[] = {
      {nullptr, "one\ttwo\r\nthree\f\vfour", {"one", "two", "three", "four"}},
      {",", "a, b,,c", {"a", " b", "c"}},
      {"", "a b", {"a b"}},
      {nullptr, "", {}},
      {"\x8E", "x\x8E" "y", {"x", "y"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Starts with a set that none of the sources contain, so a SetPic without effect would show up
    // as an unsplit first case.
    CStrLex lex("?");
    lex.SetPic(c.delimiters);
    EXPECT_EQ(Tokens(lex, c.source), c.tokens) << c.source;
  }
  CStrLex constructed(",");
  EXPECT_EQ(Tokens(constructed, "a b,c"), (std::vector<std::string>{"a b", "c"}));
}

// Only the copy is cut: four bytes hold "abc" and the NUL. LastLen and LastEnd still describe the
// full token, which starts at 1, is 6 long and so ends at 7.
TEST(WordListsStrLex, TokenCutToOut) {
  CStrLex lex;
  char out[4];
  const char* source = " abcdef g";
  EXPECT_EQ(lex.Get(source, out, sizeof out), source + 1);
  EXPECT_STREQ(out, "abc");
  EXPECT_EQ(lex.LastLen(), 6);
  EXPECT_EQ(lex.LastEnd(), source + 7);
}

// ---- list files ----

TEST(WordListsListFile, FindInList) {
  char un[] = "un";
  char unter[] = "unter";
  char haus[] = "Haus";
  // The empty last item closes the list. "un" stands before "unter" on purpose, so that the order
  // of items decides some of the cases below.
  tagLIST_ITEM items[] = {{un, 2, nullptr}, {unter, 5, nullptr}, {haus, 4, nullptr}, {}};
  struct Case {
    const char* word;
    int16_t exact;
    int expected;  // index, -1 for null
  };
  // With exact 0 an item matches when the word begins with it, case counting, and the first such
  // item wins: "unter" finds "un" at index 0. With exact 1 the whole word must match but case is
  // ignored, so "UNTER" passes over "un" and finds index 1.
  const Case cases[] = {
      {"unterwegs", 0, 0}, {"unter", 0, 0},      {"u", 0, -1},   {"haus", 0, -1}, {"Hausboot", 0, 2},
      {"UNTER", 1, 1},     {"unterwegs", 1, -1}, {"HAUS", 1, 2}, {"", 0, -1},     {nullptr, 1, -1},
  };
  for (const Case& c : cases) {
    tagLIST_ITEM* found = zq_comm_find_word_in_list(items, c.word, c.exact);
    EXPECT_EQ(found, c.expected < 0 ? nullptr : &items[c.expected]) << (c.word ? c.word : "null");
  }
  EXPECT_EQ(zq_comm_find_word_in_list(nullptr, "un", 0), nullptr);
}

TEST(WordListsListFile, LineFormsAndLineEnds) {
  TempDir dir;
  // LF, CR LF and a lone CR end lines; the last line has no line end.
  std::string file = dir.Write("list.lst",
                               "* comment\n"
                               "alpha beta\r\n"
                               "\n"
                               "\r\n"
                               "1digit\n"
                               " blank first\n"
                               "gamma\r"
                               "delta\tepsilon zeta\n"
                               "\x8E"
                               "rger \x99l\n"
                               "\x80\x81 \x82\n"
                               "omega last");
  // Dropped are comment lines, empty lines and lines that begin with a digit or a blank. Of the
  // others the first two words count, so "zeta" is lost, and bytes above 0x7F may begin a word.
  CListFile list(0);
  EXPECT_EQ(list.Load(file.c_str(), nullptr), 0);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"alpha>beta", "gamma", "delta>epsilon",
                                                   "\x8E"
                                                   "rger>\x99l",
                                                   "\x80\x81>\x82", "omega>last"}));
  // A successful load leaves the walk standing on the first item.
  EXPECT_EQ(list.GetCurrentItem(), list.GetList());
}

TEST(WordListsListFile, LongLineReadInPieces) {
  TempDir dir;
  std::string letters(90, 'a');
  // The running alphabet makes the place of the cut visible, which 90 equal letters would not.
  for (int i = 0; i < 90; ++i) letters[i] = static_cast<char>('a' + i % 26);
  std::string file = dir.Write("long.lst", letters + "\n");
  CListFile list(0);
  ASSERT_EQ(list.Load(file.c_str(), nullptr), 0);
  // One line becomes two items: the 78 letters at 0 to 77 and the 11 at 79 to 89. The letter at 78
  // is in neither.
  EXPECT_EQ(Items(list), (std::vector<std::string>{letters.substr(0, 78), letters.substr(79)}));
}

TEST(WordListsListFile, LoadResults) {
  TempDir dir;
  std::string comments = dir.Write("comments.lst", "* one\n*two\n\n");
  std::string empty = dir.Write("empty.lst", "");
  CListFile list(0);
  // 196 covers a file that yields no items as well as a null or empty name; 195 is for a file that
  // cannot be opened. None of these loads leaves a list behind.
  EXPECT_EQ(list.Load(comments.c_str(), nullptr), 196);
  EXPECT_EQ(list.Load(empty.c_str(), nullptr), 196);
  EXPECT_EQ(list.Load(nullptr, nullptr), 196);
  EXPECT_EQ(list.Load("", nullptr), 196);
  EXPECT_EQ(list.Load((dir.path() + "/missing.lst").c_str(), nullptr), 195);
  EXPECT_EQ(list.GetList(), nullptr);
}

// A FIFO would block the open and a device never ends: only a regular file is read.
TEST(WordListsListFile, OnlyRegularFilesAreRead) {
  TempDir dir;
  // The name is recorded before mkfifo creates the FIFO, so it is removed with the directory.
  std::string fifo = dir.Name("fifo.lst");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero"), dir.path()}) {
    CListFile list(0);
    EXPECT_EQ(list.Load(path.c_str(), nullptr), 195) << path;
    EXPECT_EQ(list.GetList(), nullptr) << path;
    CFindBuffer buffer(0);
    EXPECT_EQ(buffer.Load(path.c_str()), 195) << path;
  }
}

TEST(WordListsListFile, DirectoryFallback) {
  TempDir dir;
  dir.Write("words.lst", "wort word\n");
  CListFile list(0);
  // The slash belongs to the directory argument, which is put in front of the name when the name
  // alone finds no file.
  std::string directory = dir.path() + "/";
  EXPECT_EQ(list.Load("words.lst", directory.c_str()), 0);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"wort>word"}));
  EXPECT_EQ(list.Load("nothing.lst", directory.c_str()), 195);
  // Directory and name together must stay below 260 characters.
  std::string long_directory = directory + std::string(300, 'x') + "/";
  // An empty name gives 196 whatever the directory is; only a real name gets as far as the 195 for
  // a path that is too long.
  EXPECT_EQ(list.Load("", long_directory.c_str()), 196);
  EXPECT_EQ(list.Load("words.lst", long_directory.c_str()), 195);
}

// A load that finds items replaces the old list completely, nothing is merged. A load that finds
// none returns 196 and leaves the old items usable.
TEST(WordListsListFile, ReloadKeepsOldItemsWhenNewFileIsEmpty) {
  TempDir dir;
  std::string first = dir.Write("first.lst", "eins one\nzwei\n");
  std::string second = dir.Write("second.lst", "drei\n");
  std::string comments = dir.Write("comments.lst", "* nothing\n");
  CListFile list(0);
  ASSERT_EQ(list.Load(first.c_str(), nullptr), 0);
  ASSERT_EQ(list.Load(second.c_str(), nullptr), 0);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"drei"}));
  EXPECT_EQ(list.Load(comments.c_str(), nullptr), 196);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"drei"}));
}

TEST(WordListsListFile, MoreLinesThanASixteenBitCount) {
  TempDir dir;
  std::string content;
  // The leading letter is needed because a line that begins with a digit is skipped. 40000 lines
  // exceed 32767, the largest int16_t.
  for (int i = 0; i < 40000; ++i) content += "w" + std::to_string(i) + "\n";
  std::string file = dir.Write("big.lst", content);
  CListFile list(0);
  ASSERT_EQ(list.Load(file.c_str(), nullptr), 0);
  std::vector<std::string> items = Items(list);
  // Lines past the cap are dropped while Load still returns 0, so the result does not tell a
  // caller that the list was cut.
  ASSERT_EQ(items.size(), static_cast<std::size_t>(kListItemCap));
  EXPECT_EQ(items.front(), "w0");
  EXPECT_EQ(items.back(), "w31999");
}

TEST(WordListsListFile, FindFirstNextAndWords) {
  TempDir dir;
  std::string file = dir.Write("list.lst", "un\nunter below\nHaus house\n");
  CListFile list(0);
  ASSERT_EQ(list.Load(file.c_str(), nullptr), 0);
  char out[kListWordLimit];
  EXPECT_STREQ(list.First(out), "un");
  EXPECT_STREQ(out, "un");
  // GetWordTo reads the replacement of the current item, the one First, Next or Find stopped at.
  // "un" has none, hence null.
  EXPECT_EQ(list.GetWordTo(out), nullptr);
  EXPECT_STREQ(list.Next(out), "unter");
  EXPECT_STREQ(list.GetWordTo(out), "below");
  EXPECT_STREQ(out, "below");
  EXPECT_STREQ(list.Next(out), "Haus");
  EXPECT_EQ(list.Next(out), nullptr);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(list.Next(out), nullptr);  // stays on the closing slot

  // A hit becomes the current item, which is why GetWordTo gives "house" after the search for
  // "haus". A search without a hit clears the current item, and GetWordFor then has nothing to
  // return.
  EXPECT_EQ(list.Find("unterwegs", 0), list.GetList());
  EXPECT_EQ(list.Find("haus", 1), list.GetList() + 2);
  EXPECT_STREQ(list.GetWordTo(nullptr), "house");
  EXPECT_EQ(list.Find("nichts", 0), nullptr);
  EXPECT_EQ(list.GetCurrentItem(), nullptr);
  EXPECT_EQ(list.GetWordFor(out), nullptr);
}

TEST(WordListsListFile, GetWordLimits) {
  TempDir dir;
  std::string file = dir.Write("one.lst", "first\n");
  CListFile list(0);
  ASSERT_EQ(list.Load(file.c_str(), nullptr), 0);
  // The list has room for 12 more items; the last slot always stays empty.
  EXPECT_EQ(list.GetWord(std::string(80, 'a').c_str()), 0);
  EXPECT_EQ(list.GetWord(" \t\r\n"), 0);
  EXPECT_EQ(list.GetWord(nullptr), 0);
  CListFile empty(0);
  // Without a loaded list there is no slot to fill, so a valid word is refused too.
  EXPECT_EQ(empty.GetWord("word"), 0);
  EXPECT_EQ(empty.AllocateList(), 0);
  EXPECT_EQ(empty.First(nullptr), nullptr);
}

// ---- word-list buffers ----

TEST(WordListsFindBuffer, LoadLineEndsAndBounds) {
  // In memory the text begins with CR LF, and each entry ends with CR LF whatever the file used.
  // Blanks and empty lines at the end of the file are trimmed; empty lines at its start are kept.
  struct Case {
    std::string content;
    int16_t result;
    std::string text;
  };
  const std::string big(15999, 'a');
  // The bound applies to the CR LF form, not to the file size: this file is shorter than the one
  // above that loads, yet gives 202.
  std::string many_lf;
  for (int i = 0; i < 5000; ++i) many_lf += "ab\n";  // 15,000 bytes, 20,000 in CR LF form
  // clang-format off
  const Case cases[] = {
      {"", 0, "\r\n"},
      {"abc  \r\n\n", 0, "\r\nabc\r\n"},
      {"a\nb=c\n", 0, "\r\na\r\nb=c\r\n"},
      {"a\r\nb=c\r\n", 0, "\r\na\r\nb=c\r\n"},
      {"a\r\nb\nc", 0, "\r\na\r\nb\r\nc\r\n"},
      {"\n\nx\n", 0, "\r\n\r\n\r\nx\r\n"},
      {" \r\n\t\n ", 0, "\r\n"},
      {big, 0, "\r\n" + big + "\r\n"},
      {big + "a", 202, "\r\n"},
      {many_lf, 202, "\r\n"},
  };
  // clang-format on
  TempDir dir;
  int n = 0;
  for (const Case& c : cases) {
    std::string file = dir.Write("case" + std::to_string(n++) + ".txt", c.content);
    CFindBuffer buffer(0);
    // Old text that is also marked as modified shows that a failed load resets both: 202 leaves a
    // bare CR LF and a cleared flag.
    buffer.SetBuffer("old\r\n");
    EXPECT_EQ(buffer.Load(file.c_str()), c.result) << n;
    EXPECT_EQ(std::string(buffer.GetBuffer()), c.text) << n;
    EXPECT_EQ(buffer.GetModified(), 0);
  }
  CFindBuffer buffer(0);
  buffer.SetModified(1);
  EXPECT_EQ(buffer.Load((dir.path() + "/missing").c_str()), 195);
  EXPECT_EQ(buffer.GetModified(), 0);
  EXPECT_STREQ(buffer.GetBuffer(), "\r\n");
}

TEST(WordListsFindBuffer, LoadBufferAndSaveBuffer) {
  TempDir dir;
  std::string file = dir.Write("raw.txt", "x\ny\r\n");
  // The filler makes the written NULs visible, since a zeroed area would hide a lack of them.
  std::vector<char> area(kFindTextLimit + 1, '#');
  EXPECT_EQ(LoadBuffer(file.c_str(), area.data()), 0);
  // The bare LF has become CR LF, and unlike in CFindBuffer::Load no CR LF comes first. The
  // explicit length of 8 is needed to compare the two closing NULs.
  EXPECT_EQ(std::string(area.data(), 8), std::string("x\r\ny\r\n\0\0", 8));
  EXPECT_EQ(LoadBuffer(nullptr, area.data()), 196);
  EXPECT_EQ(LoadBuffer(file.c_str(), nullptr), 196);
  EXPECT_EQ(LoadBuffer((dir.path() + "/missing").c_str(), area.data()), 195);

  std::string saved = dir.Name("saved.txt");
  // The old content is longer than the new, so a save that did not truncate would leave a tail.
  // SaveBuffer writes its text as it is, and the LF stays a lone LF.
  dir.Write("saved.txt", "longer old content");
  EXPECT_EQ(SaveBuffer(saved.c_str(), "a\nb"), 0);
  EXPECT_EQ(TempDir::Read(saved), "a\nb");
  EXPECT_EQ(SaveBuffer(nullptr, "a"), 196);
  EXPECT_EQ(SaveBuffer(saved.c_str(), nullptr), 196);
  EXPECT_EQ(SaveBuffer((dir.path() + "/no/such/dir").c_str(), "a"), 195);
}

TEST(WordListsFindBuffer, SaveWritesTheCrLfForm) {
  TempDir dir;
  std::string loaded = dir.Write("lf.txt", "eins\nzwei=two\n");
  std::string saved = dir.Name("saved.txt");
  CFindBuffer buffer(0);
  ASSERT_EQ(buffer.Load(loaded.c_str()), 0);
  buffer.SetModified(1);
  EXPECT_EQ(buffer.Save(saved.c_str()), 0);
  EXPECT_EQ(buffer.GetModified(), 0);
  EXPECT_EQ(TempDir::Read(saved), "eins\r\nzwei=two\r\n");

  // The leading CR LF of the buffer is not written, nor are blank lines at the start of the text,
  // and the lone LF after "drei" is saved as CR LF.
  ASSERT_EQ(buffer.SetBuffer("\r\n \r\ndrei\nvier\r\n"), 1);
  EXPECT_EQ(buffer.Save(saved.c_str()), 0);
  EXPECT_EQ(TempDir::Read(saved), "drei\r\nvier\r\n");

  ASSERT_NE(buffer.Clear(), nullptr);
  EXPECT_EQ(buffer.Save(saved.c_str()), 196);
  // Adds an entry first, because an empty buffer gives 196 and the 195 below must come from the
  // path.
  ASSERT_EQ(buffer.Add("x"), 1);
  EXPECT_EQ(buffer.Save((dir.path() + "/no/such/dir").c_str()), 195);
}

TEST(WordListsFindBuffer, FindModes) {
  CFindBuffer buffer(0);
  EXPECT_EQ(buffer.Find("abc", 0), nullptr);
  EXPECT_EQ(buffer.Find("abc"), 0);
  ASSERT_EQ(buffer.SetBuffer("abc\r\nfrom=to\r\n"), 1);
  char* text = buffer.GetBuffer();
  struct Case {
    const char* word;
    int16_t mode;
    int offset;  // -1 for null
  };
  // Mode 0 wants a whole one-word entry, mode 1 the full part before "=", mode 2 just the
  // beginning of an entry. "abc" starts at 2 and "from" at 7, after three letters and a CR LF.
  // "to" is never found because it does not start an entry.
  const Case cases[] = {
      {"ab", 0, -1},   {"ab", 2, 2}, {"abc", 0, 2}, {"abc", 1, -1}, {"from", 1, 7},
      {"from", 0, -1}, {"fr", 2, 7}, {"to", 2, -1}, {"", 2, -1},    {nullptr, 0, -1},
  };
  for (const Case& c : cases) {
    char* found = buffer.Find(c.word, c.mode);
    EXPECT_EQ(found, c.offset < 0 ? nullptr : text + c.offset) << (c.word ? c.word : "null") << c.mode;
  }
  // The form without a mode answers 1 or 0 and accepts one-word entries only, so "from" counts as
  // absent.
  EXPECT_EQ(buffer.Find("abc"), 1);
  EXPECT_EQ(buffer.Find("from"), 0);
  EXPECT_EQ(zq_comm_find_word_in_buffer(nullptr, "abc", 0), nullptr);
}

TEST(WordListsFindBuffer, LongWordsAreFoundWithoutOverrun) {
  CFindBuffer buffer(0);
  std::string word(300, 'w');
  std::string to(5000, 't');
  ASSERT_EQ(buffer.Add(word.c_str(), to.c_str()), 1);
  ASSERT_EQ(buffer.Concat((std::string(400, 'v') + "\r\n").c_str()), 1);
  EXPECT_EQ(buffer.Find(word.c_str(), 1), buffer.GetBuffer() + 2);
  EXPECT_EQ(buffer.Find(std::string(400, 'v').c_str()), 1);
  std::vector<char> out(8000);
  // The result points at the replacement inside the buffer: 2 for the leading CR LF, 300 for the
  // word and 1 for the "=".
  EXPECT_EQ(buffer.Replace(word.c_str(), out.data(), out.size()), buffer.GetBuffer() + 2 + 301);
  EXPECT_EQ(std::string(out.data()), to);
}

TEST(WordListsFindBuffer, AddWord) {
  CFindBuffer buffer(0);
  EXPECT_EQ(buffer.Add(nullptr), 0);
  EXPECT_EQ(buffer.Add(""), 0);
  EXPECT_EQ(buffer.Add("abc"), 1);
  // Adding a word that is already there reports success but stores nothing, as the text below
  // shows.
  EXPECT_EQ(buffer.Add("abc"), 1);
  EXPECT_EQ(buffer.Add(" \t"), 0);
  EXPECT_EQ(buffer.Add(std::string(255, 'l').c_str()), 0);
  EXPECT_STREQ(buffer.GetBuffer(), "\r\nabc\r\n");
  EXPECT_EQ(buffer.Add(std::string(254, 'l').c_str()), 1);
  // 7 is the text so far, CR LF, "abc", CR LF; 256 is the longest accepted word, 254, with its CR
  // LF. Add does not set the modified flag, unlike SetBuffer.
  EXPECT_EQ(std::strlen(buffer.GetBuffer()), 7u + 256u);
  EXPECT_EQ(buffer.GetModified(), 0);
}

TEST(WordListsFindBuffer, TextStaysBelowItsBound) {
  CFindBuffer buffer(0);
  ASSERT_EQ(buffer.Allocate(10), 1);  // raised to the default size
  std::string word(200, 'a');
  int added = 0;
  for (int i = 0; i < 200; ++i) {
    // Starting at 1000 keeps the number at four digits, so every entry has the same length: 200 +
    // 4 + 2 = 206.
    std::string entry = word + std::to_string(1000 + i);
    if (buffer.Add(entry.c_str()) == 1) ++added;
  }
  // Each entry takes 206 characters after the leading CR LF.
  EXPECT_EQ(added, (kFindTextLimit - 1 - 2) / 206);
  std::size_t length = std::strlen(buffer.GetBuffer());
  EXPECT_LT(length, static_cast<std::size_t>(kFindTextLimit));
  // The filler alone would fill the text to its last character, but "f", "=" and CR LF need four
  // more, so the entry is refused. Four characters shorter, it fits exactly, and from then on even
  // one character is too many.
  std::string filler(kFindTextLimit - 1 - length, 'f');
  EXPECT_EQ(buffer.Add("f", filler.c_str()), 0);  // the to part counts
  filler.resize(filler.size() - 4);
  EXPECT_EQ(buffer.Add("f", filler.c_str()), 1);
  EXPECT_EQ(std::strlen(buffer.GetBuffer()), static_cast<std::size_t>(kFindTextLimit - 1));
  EXPECT_EQ(buffer.Concat("x"), 0);
  EXPECT_EQ(buffer.Add("g", ""), 0);
}

TEST(WordListsFindBuffer, ConcatLimits) {
  CFindBuffer buffer(0);
  EXPECT_EQ(buffer.Concat(nullptr), 0);
  EXPECT_EQ(buffer.Concat(""), 0);
  EXPECT_EQ(buffer.Concat(std::string(512, 'c').c_str()), 0);
  EXPECT_EQ(buffer.Concat(std::string(511, 'c').c_str()), 1);
  // 513 is the leading CR LF and the 511 characters: Concat appends the text as it is and adds no
  // line end.
  EXPECT_EQ(std::strlen(buffer.GetBuffer()), 513u);
}

TEST(WordListsFindBuffer, PairsAndReplace) {
  CFindBuffer buffer(0);
  char out[16] = "junk";
  EXPECT_EQ(buffer.Replace("from", out), nullptr);
  EXPECT_STREQ(out, "");
  // Both pairs stay although they share the same first part. Replace takes the earlier one, so "x"
  // wins and "y" is never reached.
  ASSERT_EQ(buffer.Add("from", "x"), 1);
  ASSERT_EQ(buffer.Add("from", "y"), 1);
  ASSERT_EQ(buffer.Add("word"), 1);
  EXPECT_EQ(buffer.Add("word", "z"), 1);  // already a one-word entry
  EXPECT_EQ(buffer.Add("", "z"), 0);
  EXPECT_STREQ(buffer.GetBuffer(), "\r\nfrom=x\r\nfrom=y\r\nword\r\n");
  EXPECT_EQ(buffer.Replace("from", out), buffer.GetBuffer() + 7);
  EXPECT_STREQ(out, "x");
  // Only a Replace that finds a pair raises the count. "word" has no "=" part and leaves it at 1,
  // while a replacement cut to the output size still counts.
  EXPECT_EQ(buffer.GetCorrected(), 1);
  EXPECT_EQ(buffer.Replace("word", out), nullptr);
  EXPECT_EQ(buffer.GetCorrected(), 1);
  ASSERT_EQ(buffer.SetBuffer("key=a long replacement\r\n"), 1);
  EXPECT_EQ(buffer.GetModified(), 1);
  EXPECT_NE(buffer.Replace("key", out, 5), nullptr);
  EXPECT_STREQ(out, "a lo");
  EXPECT_EQ(buffer.GetCorrected(), 2);
  buffer.SetCorrected(0);
  EXPECT_EQ(buffer.GetCorrected(), 0);
}

TEST(WordListsFindBuffer, SetBuffer) {
  CFindBuffer buffer(0);
  EXPECT_EQ(buffer.SetBuffer(std::string(kFindTextLimit, 's').c_str()), 0);
  EXPECT_EQ(buffer.SetBuffer(nullptr), 0);
  EXPECT_EQ(buffer.GetModified(), 0);
  ASSERT_EQ(buffer.SetBuffer("\r\nab\r\n"), 1);
  EXPECT_STREQ(buffer.GetBuffer(), "\r\nab\r\n");
  ASSERT_EQ(buffer.SetBuffer("cd\r\n"), 1);
  EXPECT_STREQ(buffer.GetBuffer(), "\r\ncd\r\n");
  ASSERT_EQ(buffer.SetBuffer(std::string(kFindTextLimit - 1, 's').c_str()), 1);
  // The limit is checked before the leading CR LF is put in, so the longest accepted text ends up
  // two characters longer: limit - 1 + 2. Text that already begins with CR LF does not get a
  // second one.
  EXPECT_EQ(std::strlen(buffer.GetBuffer()), static_cast<std::size_t>(kFindTextLimit + 1));
}

TEST(WordListsFindBuffer, WalkEntries) {
  CFindBuffer buffer(0);
  char out[8] = "junk";
  EXPECT_EQ(buffer.First(out), nullptr);
  EXPECT_STREQ(out, "");
  // Offsets used below: "ab" at 2, "cd" at 6, "ef" at 9, the LF of the empty line at 14, "gh" at
  // 15 and the CR after "gh=" at 18.
  ASSERT_EQ(buffer.SetBuffer("\r\nab\r\ncd=ef\r\n\r\ngh=\r\n"), 1);
  std::vector<std::string> words;
  for (char* w = buffer.First(out); w != nullptr; w = buffer.Next(out)) {
    EXPECT_EQ(w, out);
    words.emplace_back(out);
  }
  // The empty line is an entry with an empty word and does not end the walk, so a caller must test
  // the pointer and not the text.
  EXPECT_EQ(words, (std::vector<std::string>{"ab", "cd", "", "gh"}));
  EXPECT_EQ(buffer.Next(out), nullptr);

  const char* text = buffer.GetBuffer();
  EXPECT_EQ(buffer.GetWordTo(text + 5, out), text + 9);  // at the LF before cd=ef
  EXPECT_STREQ(out, "ef");
  // An entry without "=" gives null, while "gh=" gives a pointer to an empty replacement; only the
  // returned pointer tells the two apart.
  EXPECT_EQ(buffer.GetWordTo(text + 2, out), nullptr);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(buffer.GetWordTo(text + 14, out), text + 18);  // gh= has an empty replacement
  EXPECT_STREQ(out, "");
  EXPECT_EQ(buffer.GetWordTo(nullptr, out), nullptr);
  std::strcpy(out, "kept");
  // A null position leaves the output untouched, whereas GetWordTo empties it.
  EXPECT_EQ(buffer.GetWordFor(nullptr, out), out);
  EXPECT_STREQ(out, "kept");
  EXPECT_EQ(buffer.GetWordFor(text + 6, out, 2), out);
  EXPECT_STREQ(out, "c");

  buffer.Free();
  EXPECT_EQ(buffer.Next(out), nullptr);
  EXPECT_EQ(buffer.Find("ab", 0), nullptr);
  EXPECT_EQ(buffer.GetModified(), 0);
}

// ---- the change list ----

TEST(WordListsChangeWord, Rewrites) {
  // Replaced text is not matched again: with a=b and b=c, "ab" becomes "bc", not "cc". A word
  // without "=" is deleted, but of two in a row only the first goes, so "axxb" gives "axb".
  // Entries with nothing before "=" and empty lines are skipped.
  struct Case {
    const char* list;
    const char* text;
    std::size_t out_size;
    std::string expected;
  };
  const std::string long_from(300, 'L');
  const std::string long_to(400, 'T');
  const std::string long_list = long_from + "=" + long_to + "\r\n";
  const std::string long_text = "<" + long_from + ">";
  // clang-format off
  const Case cases[] = {
      {"ss=\xE1\r\n", "Strasse", 64, "Stra\xE1" "e"},
      {"x\r\n", "axb", 64, "ab"},
      {"x\r\n", "axxb", 64, "axb"},
      {"", "unchanged text", 64, "unchanged text"},
      {"er=\r\n", "Bauer oder", 64, "Bau od"},
      {"a=b\r\nb=c\r\n", "ab", 64, "bc"},
      {"=q\r\n\r\nab=X\r\n", "cab", 64, "cX"},
      {"x\r\nb=B\r\n", "xbx", 64, "B"},
      {"a=long\r\n", "aaa", 7, "longlo"},
      {"a=b\r\n", "abcdef", 4, "bbc"},
      {"", "abc", 1, ""},
      {"", "abcdef", 4, "abc"},
      {long_list.c_str(), long_text.c_str(), 1000, "<" + long_to + ">"},
      {long_list.c_str(), long_text.c_str(), 100, "<" + long_to.substr(0, 98)},
  };
  // clang-format on
  for (const Case& c : cases) {
    CFindBuffer buffer(1);
    ASSERT_EQ(buffer.SetBuffer(c.list), 1);
    // The output has exactly the stated size and no zero bytes, so the closing NUL must come from
    // ChangeWord. With 7 bytes, "longlonglong" is cut to "longlo".
    std::vector<char> out(c.out_size, '#');
    EXPECT_EQ(ChangeWord(&buffer, c.text, out.data(), out.size()), out.data());
    EXPECT_EQ(std::string(out.data()), c.expected) << c.list << " / " << c.text;
  }
  char out[8];
  // Without a list the text is copied unchanged, and a null text gives an empty string.
  EXPECT_STREQ(ChangeWord(nullptr, "abc", out, sizeof out), "abc");
  CFindBuffer empty(1);
  EXPECT_STREQ(ChangeWord(&empty, nullptr, out, sizeof out), "");
}

}  // namespace
}  // namespace pexora
