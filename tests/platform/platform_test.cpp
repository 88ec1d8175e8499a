// Tests of the platform layer: picture command, console key, console device, the terminal's
// encoding, program path, file status, current directory and the test hooks.
#include "platform/platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/code_pages.h"

namespace pexora::platform {
namespace {

using enum console_page;

// A missing or empty file gives an empty string, so a test comparing with expected text fails
// instead of stopping. Binary mode keeps "\r\n" as it is.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::string& path, const std::string& text, mode_t mode) {
  // The temporary stream closes at the end of this statement, so the text is complete and the file
  // no longer open for writing when a test runs it as a script.
  std::ofstream(path, std::ios::binary) << text;
  chmod(path.c_str(), mode);
}

// A temporary directory on the front of PATH holding a recording picture program.
class PlatformCommand : public testing::Test {
 protected:
  void SetUp() override {
    reset_hooks();  // the real service, with the recording program below
    // Must be a writable array: mkdtemp puts the real name over the X letters in place.
    char pattern[] = "/tmp/pexora-platform-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    record_ = dir_ + "/record";
    // The script records one argument a line, pauses, then adds "done". The pause means that a
    // caller which does not wait would read a record without "done".
    write_file(dir_ + "/mspaint.exe",
               "#!/bin/sh\n"
               "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                   record_ +
                   "'; done\n"
                   "sleep 0.3\n"
                   "echo done >> '" +
                   record_ + "'\n",
               0755);
    if (const char* path = std::getenv("PATH")) saved_path_ = path;
    std::string path = dir_;
    // The old PATH stays behind the new directory because the script itself needs programs such as
    // sleep.
    if (saved_path_) path += ":" + *saved_path_;
    setenv("PATH", path.c_str(), 1);
  }
  void TearDown() override {
    if (saved_path_)
      setenv("PATH", saved_path_->c_str(), 1);
    else
      unsetenv("PATH");
    std::filesystem::remove_all(dir_);
  }

  std::string dir_;
  std::string record_;
  // Empty when PATH was not set, so that TearDown can unset it again rather than leave an empty
  // value.
  std::optional<std::string> saved_path_;
};

TEST_F(PlatformCommand, RunsProgramFromPathAndWaits) {
  run_picture_command("mspaint.exe town.jpg");
  EXPECT_EQ(read_all(record_), "town.jpg\ndone\n");
}

TEST_F(PlatformCommand, SplitsAtBlanksAndTabs) {
  struct Case {
    const char* command;
    const char* record;
  };
  // Runs of blanks and tabs count as one separator, and quotes have no special meaning: "x y.jpg"
  // in quotes becomes two arguments, each keeping its quote mark.
  const Case cases[] = {
      {"  mspaint.exe   a.jpg\tb.jpg  ", "a.jpg\nb.jpg\ndone\n"},
      {"mspaint.exe", "done\n"},
      {"mspaint.exe \"x y.jpg\"", "\"x\ny.jpg\"\ndone\n"},
  };
  for (const Case& c : cases) {
    // The script appends to the record, so the previous case's lines must go first.
    std::filesystem::remove(record_);
    run_picture_command(c.command);
    EXPECT_EQ(read_all(record_), c.record) << c.command;
  }
}

TEST_F(PlatformCommand, NameWithSlashIsTakenAsGiven) {
  run_picture_command(dir_ + "/mspaint.exe town.jpg");
  EXPECT_EQ(read_all(record_), "town.jpg\ndone\n");
}

TEST_F(PlatformCommand, MissingOrUnusableProgramDoesNothingSilently) {
  // Mode 0644 lacks the execute bit. Should the script run all the same, its "ran" would create
  // the record that must not exist.
  write_file(dir_ + "/not-executable-viewer", "#!/bin/sh\necho ran >> '" + record_ + "'\n", 0644);
  const char* commands[] = {"no-such-viewer-xyz town.jpg", "not-executable-viewer town.jpg",
                            "/no/such/dir/mspaint.exe town.jpg", "", " \t "};
  for (const char* command : commands) {
    // Both streams are captured so that a message from a failed start would show, whichever
    // process wrote it.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run_picture_command(command);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << command;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << command;
    EXPECT_FALSE(std::filesystem::exists(record_)) << command;
  }
}

TEST_F(PlatformCommand, FlushesStdoutBeforeTheProgramRuns) {
  // The program writes after our pending text; the order proves the flush came first.
  write_file(dir_ + "/echo-viewer", "#!/bin/sh\necho viewer\n", 0755);
  // The capture redirects the descriptor itself, so the output of the child program lands in the
  // same place as our own.
  testing::internal::CaptureStdout();
  std::printf("before\n");
  run_picture_command("echo-viewer");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "before\nviewer\n");
}

// With no program to run, nothing forces the output out: it goes in whole blocks.
TEST_F(PlatformCommand, AMissingProgramLeavesTheOutputBuffered) {
  // Empties the buffer first, so that the pipe can receive nothing but the text printed below.
  std::fflush(stdout);
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  const int saved_stdout = dup(STDOUT_FILENO);
  dup2(pipe_fds[1], STDOUT_FILENO);
  std::printf("pending");
  run_picture_command("no-such-viewer-xyz town.jpg");
  // Without this the read on an empty pipe would wait forever; now it returns -1, which shows that
  // nothing was flushed.
  fcntl(pipe_fds[0], F_SETFL, O_NONBLOCK);
  char text[16] = {};
  const ssize_t before = read(pipe_fds[0], text, sizeof text);
  // Must come before standard output is restored, or "pending" would go to the real output instead
  // of the pipe.
  std::fflush(stdout);
  dup2(saved_stdout, STDOUT_FILENO);
  close(saved_stdout);
  close(pipe_fds[1]);
  // Checked after the restore, so that a failure message reaches the real output.
  EXPECT_EQ(before, -1);
  const ssize_t after = read(pipe_fds[0], text, sizeof text);
  close(pipe_fds[0]);
  EXPECT_EQ(std::string(text, after > 0 ? static_cast<std::size_t>(after) : 0), "pending");
}

TEST_F(PlatformCommand, TheViewerReadsNothingOfStandardInput) {
  write_file(dir_ + "/reader", "#!/bin/sh\ncat >> '" + record_ + "'\necho end >> '" + record_ + "'\n", 0755);
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  ASSERT_EQ(write(pipe_fds[1], "What is a tree?\n", 16), 16);
  // With the write end closed, a viewer that did inherit the pipe would read to its end and stop,
  // failing the test instead of hanging it.
  close(pipe_fds[1]);
  const int saved_stdin = dup(STDIN_FILENO);
  dup2(pipe_fds[0], STDIN_FILENO);
  run_picture_command("reader");
  dup2(saved_stdin, STDIN_FILENO);
  close(saved_stdin);
  // The lone "end" shows that cat met the end of its input at once.
  EXPECT_EQ(read_all(record_), "end\n");
  char left[32] = {};
  EXPECT_EQ(read(pipe_fds[0], left, sizeof left), 16);  // the questions are all still there
  close(pipe_fds[0]);
}

// Until the terminal leaves its line mode, as the key wait puts it in raw mode; false
// when that does not happen within the time.
bool AwaitRawMode(int master) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    termios mode{};
    if (tcgetattr(master, &mode) == 0 && (mode.c_lflag & ICANON) == 0) return true;
    usleep(5000);
  }
  return false;
}

// Runs body in a child whose controlling terminal is a new pseudo-terminal, with the
// typed-ahead text already waiting on it; when a key is awaited, one is typed once the
// child waits for it, however long the child takes to get there. The child's exit code is
// body's result.
int WithTerminal(const std::string& typed_ahead, bool (*body)(int slave), bool key_awaited) {
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return -1;
  if (!typed_ahead.empty() && write(master, typed_ahead.data(), typed_ahead.size()) < 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    alarm(20);
    close(master);
    setsid();
    if (ioctl(slave, TIOCSCTTY, 0) != 0) _exit(2);
    _exit(body(slave) ? 0 : 1);
  }
  close(slave);
  if (key_awaited && (!AwaitRawMode(master) || write(master, "k", 1) != 1)) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  close(master);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PlatformKey, TypedAheadInputIsLeftForTheQuestions) {
  reset_hooks();
  auto body = [](int slave) {
    if (read_key() != -1) return false;
    char line[64] = {};
    return read(slave, line, sizeof line) > 0 && std::string(line).rfind("What is a chair?\n", 0) == 0;
  };
  EXPECT_EQ(WithTerminal("What is a chair?\n", body, false), 0);
}

TEST(PlatformKey, WithNothingQueuedTheWaitTakesOneKey) {
  reset_hooks();
  EXPECT_EQ(WithTerminal(
                "", [](int) { return read_key() == 'k'; }, true),
            0);
}

std::string ToUtf8(console_page page, const std::string& bytes) {
  std::string out(bytes.size() * utf8_bytes_per_page_byte, '\0');
  out.resize(page_to_utf8(page, bytes, out.data()));
  return out;
}

// Decodes the text in the given pieces, each in place; a piece never gives more bytes than
// it holds.
std::string DecodeInPieces(console_page page, const std::string& text, const std::vector<std::size_t>& cuts) {
  utf8_decoder decoder;
  std::string decoded;
  std::size_t from = 0;
  for (std::size_t i = 0; i <= cuts.size(); ++i) {
    const std::size_t to = i < cuts.size() ? cuts[i] : text.size();
    std::string piece = text.substr(from, to - from);
    const std::size_t n = decoder.decode(page, piece.data(), piece.size());
    EXPECT_LE(n, piece.size());
    decoded += piece.substr(0, std::min(n, piece.size()));
    from = to;
  }
  char last = 0;
  if (decoder.finish(&last) == 1) decoded += last;
  EXPECT_FALSE(decoder.open());
  return decoded;
}

std::string Decode(console_page page, const std::string& text) { return DecodeInPieces(page, text, {}); }

const console_page kPages[] = {western, cyrillic};
const char* const kPageNames[] = {"CP850", "CP866"};

TEST(PlatformEncoding, PagesMatchTheSystemConverter) {
  for (int p = 0; p < 2; ++p) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      all += static_cast<char>(byte);
      EXPECT_EQ(page_character(kPages[p], byte), testing_support::decode(kPageNames[p], byte))
          << kPageNames[p] << " byte " << b;
      EXPECT_EQ(page_character(none, byte), static_cast<char32_t>(b));
    }
    EXPECT_EQ(ToUtf8(kPages[p], all), testing_support::to_utf8(all, kPageNames[p])) << kPageNames[p];
    EXPECT_EQ(ToUtf8(none, all), all);
  }
}

TEST(PlatformEncoding, EveryByteComesBackFromUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (console_page page : {western, cyrillic, none})
    EXPECT_EQ(Decode(page, ToUtf8(page, all)), all) << static_cast<int>(page);
}

TEST(PlatformEncoding, DecoderCutsAtAnyPointAndMarksWhatThePageLacks) {
  struct Case {
    console_page page;
    std::string utf8;
    std::string bytes;
  };
  // clang-format off
  const Case cases[] = {
      {western, "Gr\xC3\xBC\xC3\x9F" "e", "Gr\x81\xE1" "e"},
      {cyrillic, "\xD0\x9F\xD1\x80\xD0\xB8 \xE2\x95\xAC", "\x8F\xE0\xA8 \xCE"},
      {western, "1 \xE2\x82\xAC.", "1 ?."},                     // no euro in 850
      {cyrillic, "1 \xE2\x82\xAC.", "1 ?."},
      {cyrillic, "\xC3\xA4", "?"},                              // a Western letter
      {western, "\xE4\xB8\xAD\xE6\x96\x87", "??"},              // Chinese
      {western, "\xF0\x9F\x98\x80!", "?!"},
      {western, "a\x80" "b\xBF", "a?b?"},                       // lone continuation bytes
      {western, "\xC3" "A\n", "?A\n"},                          // a lead byte, then ASCII
      {cyrillic, "\xE2\x82" "A", "?A"},
      {western, "\xC3\xC3\xA4", "?\x84"},                       // a lead byte, then a character
      {western, "\xC0\xAF\xC1\xBF\xF5\xFF", "??????"},          // bytes that lead nothing
      {western, "\xE0\x80\xAF", "???"},                         // overlong
      {western, "\xED\xA0\x80", "???"},                         // surrogate
      {western, "\xF4\x90\x80\x80", "????"},                    // past the last character
      {western, "ab\xE2\x82", "ab?"},                           // cut short by the end
      {western, "\xC3\xA4\xC3" "A\n\t", "\x84?A\n\t"},
      {cyrillic, "a\tb\r\n\x1B[0m\x7F", "a\tb\r\n\x1B[0m\x7F"},
      {none, "\xC3\xA4\x80\xFF", "\xC3\xA4\x80\xFF"},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (std::size_t cut = 0; cut <= c.utf8.size(); ++cut)
      EXPECT_EQ(DecodeInPieces(c.page, c.utf8, {cut}), c.bytes) << c.utf8 << " cut at " << cut;
    std::vector<std::size_t> every_byte;
    for (std::size_t cut = 1; cut < c.utf8.size(); ++cut) every_byte.push_back(cut);
    EXPECT_EQ(DecodeInPieces(c.page, c.utf8, every_byte), c.bytes) << c.utf8 << " a byte at a time";
  }
}

TEST(PlatformEncoding, PagesDefaultToWesternAndScopesRestore) {
  EXPECT_EQ(set_output_page(western), western);
  EXPECT_EQ(set_input_page(cyrillic), western);
  EXPECT_EQ(set_input_page(western), cyrillic);
  {
    output_page_scope outer(cyrillic);
    {
      output_page_scope inner(none);
      EXPECT_EQ(set_output_page(none), none);
    }
    EXPECT_EQ(set_output_page(cyrillic), cyrillic);
  }
  EXPECT_EQ(set_output_page(western), western);
}

// Up to count bytes from fd, fewer when no more come within two seconds.
std::string ReadFor(int fd, std::size_t count) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (text.size() < count) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1) break;
    char buffer[256];
    const ssize_t n = read(fd, buffer, std::min(sizeof buffer, count - text.size()));
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// A child whose controlling terminal is a new pseudo-terminal on its descriptors 0, 1 and 2
// (1 may be a pipe instead), in the given locale, after use_terminal_encoding. The
// terminal neither echoes nor waits for a whole line nor changes what is written, so the
// parent sees the exact bytes on the other side. The child reports on a pipe; every wait
// is bounded and a child that outlives the test is killed.
class TerminalChild {
 public:
  TerminalChild(const char* locale, bool stdout_to_pipe, const std::function<bool(int report)>& body,
                bool line_mode = false) {
    int slave = -1;
    int report[2];
    if (openpty(&master_, &slave, nullptr, nullptr, nullptr) != 0 || pipe(report) != 0) return;
    termios mode{};
    tcgetattr(slave, &mode);
    mode.c_lflag &= ~static_cast<tcflag_t>(line_mode ? ECHO : ECHO | ICANON);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    tcsetattr(slave, TCSANOW, &mode);
    // Nothing of the test's own output may reach the child's streams.
    std::fflush(stdout);
    std::fflush(stderr);
    child_ = fork();
    if (child_ == 0) {
      alarm(10);
      close(master_);
      close(report[0]);
      setsid();
      if (ioctl(slave, TIOCSCTTY, 0) != 0) _exit(2);
      dup2(slave, STDIN_FILENO);
      dup2(stdout_to_pipe ? report[1] : slave, STDOUT_FILENO);
      dup2(slave, STDERR_FILENO);
      setenv("LANG", locale, 1);
      setenv("LC_ALL", locale, 1);
      use_terminal_encoding();
      _exit(body(report[1]) ? 0 : 1);
    }
    close(slave);
    close(report[1]);
    report_ = report[0];
  }
  ~TerminalChild() {
    if (child_ > 0) Finish();
    if (master_ >= 0) close(master_);
    if (report_ >= 0) close(report_);
  }
  TerminalChild(const TerminalChild&) = delete;
  TerminalChild& operator=(const TerminalChild&) = delete;

  // Until the child waits for a key: the terminal leaves its line mode.
  bool AwaitKeyWait() { return AwaitRawMode(master_); }
  bool Type(const std::string& text) {
    return write(master_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  std::string Screen(std::size_t count) { return ReadFor(master_, count); }
  std::string Report(std::size_t count) { return ReadFor(report_, count); }
  // What the terminal and the pipe still hold once the child has ended: nothing, when the
  // child wrote only what was awaited.
  std::string Rest() { return Screen(256) + Report(256); }
  // The child's exit code; -1 when it had to be killed or was ended by a signal.
  int Finish() {
    int status = 0;
    for (int tries = 0; tries < 500; ++tries) {
      const pid_t done = waitpid(child_, &status, WNOHANG);
      if (done == child_) {
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (done < 0 && errno != EINTR) break;
      usleep(10000);
    }
    kill(child_, SIGKILL);
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
    return -1;
  }
  bool started() const { return child_ > 0; }

 private:
  int master_ = -1;
  int report_ = -1;
  pid_t child_ = -1;
};

struct TerminalWrite {
  console_page page;
  bool to_stderr;
  const char* bytes;
  const char* utf8;
};
// clang-format off
const TerminalWrite kTerminalWrites[] = {
    {western, false, "H\x84" "user gro\xE1\n", "H\xC3\xA4user gro\xC3\x9F\n"},
    {cyrillic, false, "\x8F\xE0\xA8\xA2\xA5\xE2 \xF0\n", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\x81\n"},
    {western, true, "\x9A" "ber \xCD\n", "\xC3\x9C" "ber \xE2\x95\x90\n"},
    {cyrillic, true, "\x84\xA0\t\r\n", "\xD0\x94\xD0\xB0\t\r\n"},
    {none, false, "\xC3\xA4\n", "\xC3\xA4\n"},
};
// clang-format on

struct TerminalRead {
  console_page page;
  std::string typed;
  // Typed in two goes, the second a little later, cut here; 0 for one go.
  std::size_t cut;
  const char* bytes;
};
// clang-format off
const TerminalRead kTerminalReads[] = {
    {western, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC!\n", 0, "Gr\x81\xE1" "e ?!\n"},
    {cyrillic, "\xD0\x94\xD0\xB0\n", 1, "\x84\xA0\n"},
    {cyrillic, "\xD0\x94\xE2\x82\xAC\n", 4, "\x84?\n"},
    {western, "\xC3" "A\x80\n", 0, "?A?\n"},
    // Cut short in the second go: the newline finds no room in that read and comes after.
    {western, "\xC3" "A\n", 1, "?A\n"},
};
// clang-format on

bool TalkOverTerminal(int report) {
  for (const TerminalWrite& w : kTerminalWrites) {
    output_page_scope scope(w.page);
    if (std::fputs(w.bytes, w.to_stderr ? stderr : stdout) == EOF) return false;
  }
  for (const TerminalRead& r : kTerminalReads) {
    set_input_page(r.page);
    char line[64];
    if (std::fgets(line, sizeof line, stdin) == nullptr) return false;
    if (write(report, line, std::strlen(line)) < 0) return false;
  }
  // Only the character set was asked of the locale; the scopes gave back the page.
  return std::strcmp(std::setlocale(LC_CTYPE, nullptr), "C") == 0 && set_output_page(western) == western;
}

TEST(PlatformTerminal, StandardStreamsConvertBetweenPagesAndUtf8) {
  TerminalChild child("C.UTF-8", false, TalkOverTerminal);
  ASSERT_TRUE(child.started());
  std::string screen;
  for (const TerminalWrite& w : kTerminalWrites) screen += w.utf8;
  EXPECT_EQ(child.Screen(screen.size()), screen);
  for (const TerminalRead& r : kTerminalReads) {
    if (r.cut == 0) {
      ASSERT_TRUE(child.Type(r.typed));
    } else {
      ASSERT_TRUE(child.Type(r.typed.substr(0, r.cut)));
      usleep(100000);
      ASSERT_TRUE(child.Type(r.typed.substr(r.cut)));
    }
    EXPECT_EQ(child.Report(std::strlen(r.bytes)), r.bytes) << r.typed;
  }
  EXPECT_EQ(child.Finish(), 0);
  EXPECT_EQ(child.Rest(), "");
}

// What a pipe or a file gets, and the terminal in a locale that is not UTF-8, keeps its
// bytes. A locale that is not installed still names its character set: the terminal it
// was set up for converts when that is UTF-8.
TEST(PlatformTerminal, PipesAndOtherCharacterSetsKeepTheBytes) {
  struct Case {
    const char* locale;
    bool stdout_to_pipe;
    const char* screen;
    const char* report;
  };
  const Case cases[] = {
      {"C.UTF-8", true, "\xC3\xA4\n", "H\x84user\n\x84\n"},
      {"C", false, "H\x84user\n\x84\n", "\xC3\xA4\n"},
      {"xx_XX.UTF-8", false, "H\xC3\xA4user\n\xC3\xA4\n", "\x84\n"},
      {"xx_XX.utf8@euro", false, "H\xC3\xA4user\n\xC3\xA4\n", "\x84\n"},
      {"xx_XX.ISO-8859-1", false, "H\x84user\n\x84\n", "\xC3\xA4\n"},
      {"xx_XX", false, "H\x84user\n\x84\n", "\xC3\xA4\n"},
  };
  for (const Case& c : cases) {
    TerminalChild child(c.locale, c.stdout_to_pipe, [](int report) {
      char line[16];
      std::fputs("H\x84user\n", stdout);
      std::fflush(stdout);
      std::fputs("\x84\n", stderr);
      return std::fgets(line, sizeof line, stdin) != nullptr && write(report, line, std::strlen(line)) > 0;
    });
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.Screen(std::strlen(c.screen)), c.screen) << c.locale;
    ASSERT_TRUE(child.Type("\xC3\xA4\n"));
    EXPECT_EQ(child.Report(std::strlen(c.report)), c.report) << c.locale;
    EXPECT_EQ(child.Finish(), 0) << c.locale;
    EXPECT_EQ(child.Rest(), "") << c.locale;
  }
}

// A key that is a character of several bytes is taken whole, none of it left for the
// questions; the key is its first byte.
TEST(PlatformTerminal, AKeyTakesItsWholeCharacter) {
  reset_hooks();
  struct Case {
    const char* typed;
    int key;
  };
  const Case cases[] = {{"k", 'k'}, {"\xC3\xA4", 0xC3}, {"\xE2\x82\xAC", 0xE2}, {"\xF0\x9F\x98\x80", 0xF0}};
  for (const Case& c : cases) {
    // The terminal is in its line mode, so that the key wait shows when it begins.
    TerminalChild child(
        "C.UTF-8", false,
        [](int report) {
          const unsigned char key = static_cast<unsigned char>(read_key());
          // Whatever of the key is left would be there at once, read byte by byte.
          termios mode{};
          tcgetattr(STDIN_FILENO, &mode);
          mode.c_lflag &= ~static_cast<tcflag_t>(ICANON);
          tcsetattr(STDIN_FILENO, TCSANOW, &mode);
          pollfd left{STDIN_FILENO, POLLIN, 0};
          const char answer[2] = {static_cast<char>(key), poll(&left, 1, 200) == 0 ? 'n' : 'y'};
          return write(report, answer, sizeof answer) == 2;
        },
        true);
    ASSERT_TRUE(child.started());
    // Typed before the wait, the key would be typed ahead and left for the questions.
    ASSERT_TRUE(child.AwaitKeyWait());
    ASSERT_TRUE(child.Type(c.typed));
    const std::string expected = {static_cast<char>(c.key), 'n'};
    EXPECT_EQ(child.Report(2), expected) << c.typed;
    EXPECT_EQ(child.Finish(), 0) << c.typed;
    EXPECT_EQ(child.Rest(), "") << c.typed;
  }
}

TEST(PlatformDescriptors, ClosedStandardDescriptorsGetDevNull) {
  // The descriptors are closed in a child so that the test program keeps its own.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(5);
    close(STDIN_FILENO);
    close(STDERR_FILENO);
    make_standard_descriptors_valid();
    struct stat in_st;
    struct stat null_st;
    if (fstat(STDIN_FILENO, &in_st) != 0 || stat("/dev/null", &null_st) != 0) _exit(1);
    // Equal device numbers show that descriptor 0 is /dev/null itself; for descriptor 2 it is
    // enough that it is open.
    if (in_st.st_rdev != null_st.st_rdev || fcntl(STDERR_FILENO, F_GETFD) == -1) _exit(1);
    // A file opened now cannot take a standard descriptor's place.
    const int fd = open("/dev/null", O_RDONLY);
    // open returns the lowest free number, so a result above 2 means that 0, 1 and 2 are all
    // taken.
    _exit(fd > STDERR_FILENO ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PlatformKey, NoConsoleReturnsAtOnce) {
  reset_hooks();  // the real key read, in a child without a console
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(5);  // never hang the suite, whatever happens
    // The new session has no controlling terminal, even when the tests are started from one.
    setsid();
    auto start = std::chrono::steady_clock::now();
    int key = read_key();
    auto spent = std::chrono::steady_clock::now() - start;
    _exit(key == -1 && spent < std::chrono::seconds(1) ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PlatformConsole, ConsoleNames) {
  struct Case {
    const char* name;
    bool console;
  };
  // The name must be exactly the three letters in either case; "C0N" has a digit in the middle.
  const Case cases[] = {{"CON", true}, {"con", true}, {"Con", true},  {"cOn", true}, {"CONX", false},
                        {"", false},   {"co", false}, {"C0N", false}, {"CO", false}, {"xCON", false}};
  for (const Case& c : cases) EXPECT_EQ(is_console_name(c.name), c.console) << c.name;
}

TEST(PlatformConsole, ConsoleOpensStandardStreams) {
  EXPECT_EQ(open_file("con", "r"), stdin);
  EXPECT_EQ(open_file("CON", "rt"), stdin);
  EXPECT_EQ(open_file("CON", "wt"), stdout);
  EXPECT_EQ(open_file("Con", "a"), stdout);
  // These calls must leave the standard streams open for the rest of the process; the write below
  // checks that stdout still works.
  close_file(stdin);
  close_file(stdout);
  EXPECT_NE(std::fputs("", stdout), EOF);
}

TEST(PlatformConsole, TextModeLetterIsDropped) {
  char pattern[] = "/tmp/pexora-platform-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string name = std::string(pattern) + "/lines.txt";
  FILE* out = open_file(name.c_str(), "wt");
  ASSERT_NE(out, nullptr);
  std::fputs("a\nb\r\n", out);
  close_file(out);
  // The bytes come back unchanged, so dropping the "t" also means that line ends are not
  // translated.
  EXPECT_EQ(read_all(name), "a\nb\r\n");
  FILE* in = open_file(name.c_str(), "rt");
  ASSERT_NE(in, nullptr);
  char line[16];
  ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
  EXPECT_STREQ(line, "a\n");
  close_file(in);
  EXPECT_EQ(open_file((std::string(pattern) + "/missing").c_str(), "rt"), nullptr);
  std::filesystem::remove_all(pattern);
}

TEST(PlatformPath, ExecutableDirIsPrefixOfPath) {
  std::string path = executable_path();
  std::string dir = executable_dir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_EQ(path.compare(0, dir.size(), dir), 0);
  // The directory keeps its final slash, so the rest of the path is the bare program name.
  // Renaming the test program means changing this text.
  EXPECT_EQ(path.substr(dir.size()), "pexora_tests");
}

TEST(PlatformPath, CurrentDirectory) {
  char saved[4096];
  ASSERT_TRUE(current_dir(saved, sizeof saved));
  char pattern[] = "/tmp/pexora-platform-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  // The directory is resolved first because /tmp may be a symbolic link, and the current directory
  // is reported by its real path.
  std::string target = std::filesystem::canonical(pattern).string();
  ASSERT_TRUE(change_dir(pattern));
  char here[4096];
  ASSERT_TRUE(current_dir(here, sizeof here));
  EXPECT_EQ(std::string(here), target);
  char cut[5];
  ASSERT_TRUE(current_dir(cut, sizeof cut));
  // Five bytes hold four characters and the terminator. A cut path still counts as success; a size
  // of 0, with no room for a terminator, does not.
  EXPECT_EQ(std::string(cut), target.substr(0, 4));
  EXPECT_FALSE(current_dir(cut, 0));
  EXPECT_FALSE(change_dir("/no/such/dir"));
  // The current directory belongs to the whole process, so it is put back before other tests run.
  ASSERT_TRUE(change_dir(saved));
  std::filesystem::remove_all(pattern);
}

TEST(PlatformStatus, SizeAndTimes) {
  char pattern[] = "/tmp/pexora-platform-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string name = std::string(pattern) + "/five";
  write_file(name, "12345", 0644);
  file_status status{};
  ASSERT_TRUE(stat_path(name.c_str(), &status));
  EXPECT_EQ(status.size, 5);
  EXPECT_GT(status.modified, 0);
  EXPECT_GT(status.changed, 0);
  FILE* f = std::fopen(name.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  file_status by_descriptor{};
  ASSERT_TRUE(stat_descriptor(fileno(f), &by_descriptor));
  std::fclose(f);
  EXPECT_EQ(by_descriptor.size, 5);
  EXPECT_EQ(by_descriptor.modified, status.modified);
  // The same file by path and by descriptor, another file not.
  EXPECT_EQ(by_descriptor.device, status.device);
  EXPECT_EQ(by_descriptor.inode, status.inode);
  std::string other = std::string(pattern) + "/six";
  write_file(other, "123456", 0644);
  file_status other_status{};
  ASSERT_TRUE(stat_path(other.c_str(), &other_status));
  // Both files exist at the same time in one directory, so their inode numbers cannot be equal.
  EXPECT_NE(other_status.inode, status.inode);
  EXPECT_FALSE(stat_path((std::string(pattern) + "/missing").c_str(), &status));
  EXPECT_FALSE(stat_descriptor(-1, &status));
  std::filesystem::remove_all(pattern);
}

TEST(PlatformTime, LocalTimeOfNow) {
  int64_t t = now();
  // The two clocks are read one after the other, so a small difference is allowed.
  EXPECT_LE(std::abs(t - static_cast<int64_t>(std::time(nullptr))), 2);
  std::tm local{};
  ASSERT_TRUE(local_time(t, &local));
  // tm_year counts from 1900, so 120 is the year 2020.
  EXPECT_GE(local.tm_year, 120);
}

int64_t fixed_clock() { return 1'000'000'000; }
int hooked_key() { return 'k'; }
// The hook is a plain function and cannot capture a local, so it passes what it received through
// this variable. It stores a string because a string_view does not own its characters.
std::string hooked_command;
void record_command(std::string_view command) { hooked_command = command; }

TEST(PlatformHooks, ReplaceAndRestoreServices) {
  hooks replacement{};
  replacement.read_key = hooked_key;
  replacement.run_command = record_command;
  replacement.now = fixed_clock;
  set_hooks(replacement);
  EXPECT_EQ(now(), 1'000'000'000);
  EXPECT_EQ(read_key(), 'k');
  hooked_command.clear();
  run_picture_command("mspaint.exe town.jpg");
  // The hook gets the command line whole; it is not split into words first.
  EXPECT_EQ(hooked_command, "mspaint.exe town.jpg");

  // A null member keeps the real service.
  set_hooks(hooks{nullptr, record_command, nullptr});
  // A new set replaces the earlier one completely: fixed_clock is gone although this call named no
  // other clock.
  EXPECT_NE(now(), 1'000'000'000);

  // The hooks are shared by the process, so later tests would otherwise still reach the recording
  // command.
  reset_hooks();
  EXPECT_LE(std::abs(now() - static_cast<int64_t>(std::time(nullptr))), 2);
}

}  // namespace
}  // namespace pexora::platform
