// Tests of the platform layer: picture command, console key, console device, program path,
// file status, current directory and the test hooks.
#include "platform/platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace pexora::platform {
namespace {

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

// Runs body in a child whose controlling terminal is a new pseudo-terminal; master gets
// the terminal's other side. The child's exit code is body's result.
int WithTerminal(const std::string& typed_ahead, bool (*body)(int slave)) {
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    // Ends a child that hangs. It then dies by a signal instead of exiting, and the function
    // returns -1.
    alarm(5);
    close(master);
    // A process can take a controlling terminal only as the leader of a session that has none, so
    // setsid must come before the ioctl.
    setsid();
    if (ioctl(slave, TIOCSCTTY, 0) != 0) _exit(2);
    // _exit skips the exit handlers and stdio buffers inherited from the test program, which are
    // the parent's to run and flush.
    _exit(body(slave) ? 0 : 1);
  }
  close(slave);
  if (!typed_ahead.empty() && write(master, typed_ahead.data(), typed_ahead.size()) < 0) return -1;
  // A key arrives a little later, for the child that waits for one.
  usleep(200000);
  if (write(master, "k", 1) != 1) return -1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  close(master);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PlatformKey, TypedAheadInputIsLeftForTheQuestions) {
  reset_hooks();
  auto body = [](int slave) {
    usleep(100000);  // the pasted lines have arrived
    // With a line already queued, read_key gives -1 and takes nothing, so the read below still
    // finds the line from its first letter.
    if (read_key() != -1) return false;
    char line[64] = {};
    return read(slave, line, sizeof line) > 0 && std::string(line).rfind("What is a chair?\n", 0) == 0;
  };
  EXPECT_EQ(WithTerminal("What is a chair?\n", body), 0);
}

TEST(PlatformKey, WithNothingQueuedTheWaitTakesOneKey) {
  reset_hooks();
  // The key comes without a newline, so a read that waited for a whole line would not return and
  // the alarm would end the child.
  EXPECT_EQ(WithTerminal("", [](int) { return read_key() == 'k'; }), 0);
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
