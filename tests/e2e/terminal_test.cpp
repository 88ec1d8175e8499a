// The program at a real terminal that speaks UTF-8: what is typed is translated as the
// same letters in a file of the console code page are, and what is written reads right
// on the screen. The test is the terminal: it types, answers the key wait and reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "tests/support/code_pages.h"
#include "tests/support/program_output.h"
#include "tests/support/run_program.h"

namespace pexora {
namespace {

using testing_support::program_run;
using testing_support::run_program;
using testing_support::temp_dir;
using testing_support::to_utf8;

const std::string kProgram = PEXORA_BINARY;
using clock_type = std::chrono::steady_clock;

// The program on a pseudo-terminal of its own, as its controlling terminal and its three
// standard streams, in a UTF-8 locale. Every wait is bounded; a program that outlives the
// test is killed.
class terminal_run {
 public:
  terminal_run(const std::vector<std::string>& args, const std::string& cwd) {
    std::vector<std::string> texts{kProgram};
    texts.insert(texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    child_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (child_ == 0) {
      if (chdir(cwd.c_str()) != 0) _exit(126);
      setenv("LANG", "C.UTF-8", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      // No picture program is found: a question's answer shows no picture.
      setenv("PATH", "/nonexistent", 1);
      execv(kProgram.c_str(), argv.data());
      _exit(127);
    }
  }
  ~terminal_run() {
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  terminal_run(const terminal_run&) = delete;
  terminal_run& operator=(const terminal_run&) = delete;

  bool started() const { return child_ > 0 && master_ >= 0; }
  bool type(const std::string& text) {
    return write(master_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  // Until the terminal is in its line mode or out of it: the program waits for a key out
  // of it, and reads lines in it. What the program writes meanwhile is read.
  bool await_line_mode(bool on) {
    const auto deadline = clock_type::now() + std::chrono::seconds(20);
    while (clock_type::now() < deadline) {
      termios mode{};
      if (tcgetattr(master_, &mode) == 0 && ((mode.c_lflag & ICANON) != 0) == on) return true;
      read_for(10);
    }
    return false;
  }
  // Until the program has ended, and its exit code; what it wrote is in screen().
  int finish() {
    const auto deadline = clock_type::now() + std::chrono::seconds(20);
    int status = 0;
    while (clock_type::now() < deadline) {
      read_for(10);
      if (waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        while (read_for(10)) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
    }
    return -1;
  }
  const std::string& screen() const { return screen_; }

 private:
  // What the terminal shows within the time; false when nothing came.
  bool read_for(int milliseconds) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, milliseconds) != 1) return false;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    screen_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  int master_ = -1;
  pid_t child_ = -1;
  std::string screen_;
};

// A text as the terminal shows it: each line end as CR LF.
std::string on_screen(const std::string& text) {
  std::string shown;
  for (char c : text) shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return shown;
}

// One line typed at the terminal, the key wait answered, the input ended.
std::string typed_at_terminal(const std::vector<std::string>& args, const std::string& line,
                              const temp_dir& dir) {
  terminal_run run(args, dir.path());
  EXPECT_TRUE(run.started());
  EXPECT_TRUE(run.type(line + "\n"));
  EXPECT_TRUE(run.await_line_mode(false));
  EXPECT_TRUE(run.type("k"));
  // The end of input, typed at the start of a line once the line mode is back.
  EXPECT_TRUE(run.await_line_mode(true));
  EXPECT_TRUE(run.type("\x04"));
  EXPECT_EQ(run.finish(), 0);
  return run.screen();
}

// The letters typed in UTF-8 are translated as the same letters of code page 850 in a
// pipe are, and the sentence comes back in UTF-8.
TEST(TerminalEndToEnd, TypedLettersAreTranslatedAsInTheConsoleCodePage) {
  temp_dir dir;
  const std::string sentence = "Die H\x84user sind gro\xE1.";
  program_run piped = run_program(kProgram, {"-SE-"}, sentence + "\n", dir.path());
  ASSERT_EQ(piped.exit_code, 0);
  ASSERT_NE(piped.out.find("house"), std::string::npos) << piped.out;
  const std::string screen = typed_at_terminal({"-SE-"}, to_utf8(sentence, "CP850"), dir);
  // The typed line as the terminal echoes it, then the sentence the program wrote.
  EXPECT_EQ(screen, on_screen(to_utf8(sentence, "CP850") + "\n" + to_utf8(piped.out, "CP850"))) << screen;
}

// The Russian messages read on the screen as their text in code page 866 reads.
TEST(TerminalEndToEnd, RussianMessagesReadRight) {
  temp_dir dir;
  program_run piped = run_program(kProgram, {"-MR"}, "What is a town?\n", dir.path());
  ASSERT_EQ(piped.exit_code, 0);
  const std::string screen = typed_at_terminal({"-MR"}, "What is a town?", dir);
  // The banner's first line, and the statistics up to the time, which differ by the run.
  const std::size_t banner_end = piped.out.find('\n', 1);
  const std::string banner = piped.out.substr(0, banner_end + 1);
  const std::size_t statistics = piped.out.rfind("\n\n\x91");
  const std::string counts = piped.out.substr(statistics, piped.out.find(" \x82", statistics) - statistics);
  EXPECT_NE(screen.find(on_screen(to_utf8(banner, "CP866"))), std::string::npos) << screen;
  EXPECT_NE(screen.find(on_screen(to_utf8(counts, "CP866"))), std::string::npos) << screen;
  EXPECT_NE(screen.find("\xD0\xA1\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA: 1 "), std::string::npos)
      << screen;  // "Строк: 1 "
  EXPECT_NE(screen.find("A town.\r\n"), std::string::npos) << screen;
}

}  // namespace
}  // namespace pexora
