// Runs the built program for the end-to-end tests.
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "kernel/dictionary_builder.h"

// Runs a program in a session of its own, with chosen arguments, environment, working directory
// and standard streams, and collects its exit code and output. Input and captured output pass
// through files in a temporary directory rather than pipes, so the child can write a lot without
// blocking while the parent only polls for its end. A library directory is built first, and the
// string returned for it goes into the environment list of the run. The directory object must
// outlive the runs that use it, because its destructor deletes the files.
extern char** environ;

namespace pexora::testing_support {

// mkdtemp replaces the X's in place, so it needs a writable buffer ending in NUL. On failure path_
// stays empty, and the destructor then removes nothing.
temp_dir::temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pexora-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
}

temp_dir::~temp_dir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void temp_dir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream f(file(name), std::ios::binary);
  f << bytes;
}

std::string temp_dir::read(const std::string& name) const { return read_file(file(name)); }

// A file that can't be opened reads as an empty string, just like an empty file.
std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string make_library(const temp_dir& dir, const std::vector<std::string>& articles) {
  dir.write("prefde.pre", read_file(std::string(PEXORA_SOURCE_DIR) + "/data/lib/prefde.pre"));
  std::vector<std::string> lines = articles;
  // With no articles given, a placeholder entry keeps the main dictionary from being built from an
  // empty list.
  if (lines.empty()) lines.push_back("zzz*Nzzz");
  std::size_t bad = 0;
  dic_build_options main;
  dic_build_file(dir.file("basedeen.dic").c_str(), lines, main, &bad);
  dic_build_options grammar;
  grammar.lang_pair = "ENDE";
  grammar.dic_class = "G";
  dic_build_file(dir.file("baseen.dig").c_str(), {"zzz*Nzzz"}, grammar, &bad);
  return "ZQLIB=" + dir.path() + "/";
}

namespace {

// Waits for the program; past the time it is killed with its whole session.
void wait_for(pid_t pid, int timeout_seconds, program_run& result) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  int status = 0;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    // An interrupted wait is tried again; another error leaves the exit code as it was.
    if (done == -1 && errno != EINTR) return;
    if (std::chrono::steady_clock::now() >= deadline) {
      result.timed_out = true;
      // The negative pid addresses the process group, whose id is the child's pid because
      // run_program spawns it with POSIX_SPAWN_SETSID.
      kill(-pid, SIGKILL);
      // Reaps the killed child, so that no zombie stays behind.
      while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
      }
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A child ended by a signal leaves exit_code at its initial value.
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
}

}  // namespace

program_run run_program(const std::string& program, const std::vector<std::string>& args,
                        const std::string& input, const std::string& cwd, const std::vector<std::string>& env,
                        const run_setup& setup) {
  program_run result;
  temp_dir io;
  io.write("stdin", input);
  std::string in_path = io.file("stdin"), out_path = io.file("stdout"), err_path = io.file("stderr");

  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
  for (const std::string& entry : env) {
    // The name keeps its '=', so "AB=1" replaces "AB=0" but not "ABC=0". A bare "AB=" only removes
    // the variable.
    std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(environment, [&](const std::string& v) { return v.rfind(name, 0) == 0; });
    if (entry.size() > name.size()) environment.push_back(entry);
  }
  // These are set but empty, unlike removed ones, and win over env because they come later.
  for (const std::string& name : setup.empty_env) {
    std::erase_if(environment, [&](const std::string& v) { return v.rfind(name + "=", 0) == 0; });
    environment.push_back(name + "=");
  }
  // The pointers refer into the strings of environment, which must not change from here until the
  // spawn.
  std::vector<char*> envp;
  for (std::string& v : environment) envp.push_back(v.data());
  envp.push_back(nullptr);

  std::vector<std::string> argv_text{program};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (setup.close_stdin) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
  }
  const bool own_stdout = setup.stdout_path.empty();
  const int stdout_mode = O_WRONLY | O_CREAT | (!own_stdout && setup.append_stdout ? O_APPEND : O_TRUNC);
  posix_spawn_file_actions_addopen(&actions, 1, own_stdout ? out_path.c_str() : setup.stdout_path.c_str(),
                                   stdout_mode, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // File actions run in order, so a relative stdout_path is opened before the directory changes.
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data()) == 0) {
    wait_for(pid, setup.timeout_seconds, result);
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (own_stdout) result.out = read_file(out_path);
  result.err = read_file(err_path);
  return result;
}

std::string written_body(const std::string& out) {
  std::size_t header = out.find("Enter\n");
  // In "Enter\nH\n\nBody\n\nLines: 1" the header line ends at 7, so start is 9, end is 13 and the
  // result is "Body".
  std::size_t start = out.find('\n', header + 6) + 2;  // the header line and its empty line
  std::size_t end = out.rfind("\n\nLines: ");
  return header == std::string::npos || end == std::string::npos || end < start
             ? out
             : out.substr(start, end - start);
}

}  // namespace pexora::testing_support
