// Runs the built program as a user would: in a directory of its own, with no controlling
// terminal (so no key wait can block), standard input from a text, and both outputs kept.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace pexora::testing_support {

struct program_run {
  int exit_code = -1;
  // The program did not end within its time and was killed.
  bool timed_out = false;
  std::string out;
  std::string err;
};

// How a run is set up beyond its input text: standard input closed (the text is then
// not used), standard output on a file of the test's choice (it is then not read back),
// and the time after which the program is killed, so that no test can hang.
struct run_setup {
  bool close_stdin = false;
  std::string stdout_path;
  // The file of stdout_path is appended to (as ">>" does), not emptied first.
  bool append_stdout = false;
  // Variables set to the empty string.
  std::vector<std::string> empty_env;
  int timeout_seconds = 60;
};

// A fresh temporary directory, removed with the object.
class temp_dir {
 public:
  temp_dir();
  ~temp_dir();
  temp_dir(const temp_dir&) = delete;
  temp_dir& operator=(const temp_dir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;

 private:
  std::string path_;
};

// Runs program with args in directory cwd; env entries "NAME=value" are added to (or
// replace) the environment, and "NAME=" with nothing after it removes NAME.
program_run run_program(const std::string& program, const std::vector<std::string>& args,
                        const std::string& input, const std::string& cwd,
                        const std::vector<std::string>& env = {}, const run_setup& setup = {});

std::string read_file(const std::string& path);

// What the program wrote to standard output between its banner and its statistics line
// (all of it when either is missing).
std::string written_body(const std::string& out);

// Lays out a library of its own in dir: the prefix list the engine needs and the two
// default dictionaries holding only the given articles (headword "*" body), so that a
// test does not depend on the sample dictionary. Returns the "ZQLIB=" entry for it.
std::string make_library(const temp_dir& dir, const std::vector<std::string>& articles = {});

}  // namespace pexora::testing_support
