// The fixture library and the program run of the whole-program fuzz targets.
#include "fuzz/program_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "app/application.h"
#include "fuzz/fuzz_support.h"
#include "kernel/dictionary_builder.h"
#include "kernel/registry.h"
#include "kernel/word_lists.h"
#include "platform/platform.h"

namespace pexora::fuzzing {

namespace {

// The word list (words kept as they are) and the change list of the fixture.
constexpr const char kWordList[] = "Paris\nNATO\nx-ray\n";
// Each line is a from=to pair ended by CR LF, where the word list above uses a bare LF. The third
// pair has nothing after its equals sign.
constexpr const char kChangeList[] = "colour=color\r\nHaus=haus\r\nthe=\r\n";

// The two hooks that prepare_program installs: the key hook answers -1 at once, so a run does not
// wait for a key, and the picture hook drops its argument.
int no_key() { return -1; }
void no_picture(std::string_view) {}

// Cuts the articles at each "\n" and hands the lines on: "a\nb\n" gives "a" and "b", with no empty
// line after the final newline.
bool build(const char* name, std::string_view articles, const char* pair, const char* dic_class) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < articles.size();) {
    // Without a further newline find returns npos, and min turns that into the end of the text, so
    // an unterminated last line is kept.
    const std::size_t end = std::min(articles.find('\n', at), articles.size());
    lines.emplace_back(articles.substr(at, end - at));
    at = end + 1;
  }
  return write_library_dictionary(name, lines, pair, dic_class);
}

bool copy_library_file(const std::string& dir, const char* name) {
  std::ifstream in(std::string(PEXORA_SOURCE_DIR) + "/data/lib/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Reading through rdbuf leaves the state of the input stream alone, so good() still tells
  // whether the file opened, even for an empty one.
  return in.good() && write_file(dir + "/" + name, text.str());
}

void silence_stdout() {
  // Works on descriptor 1 itself, so both stdio output and direct writes go to /dev/null. Standard
  // error stays as it was.
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) {
    ::dup2(null, 1);
    ::close(null);
  }
}

// The settings a profile may change that lead the text along other paths.
void configure(CEngine& engine, std::size_t configuration) {
  engine_settings& s = engine.settings;
  // The remainder lets a caller pass any number: 5 selects the same settings as 1, and 4 the
  // defaults, as 0 does.
  switch (configuration % 4) {
    case 1:
      s.keep_layout = 1;
      s.echo_source = 1;
      s.max_lines = 5;
      engine.SetEwWidth(10);
      break;
    case 2:
      s.latin_output = 1;
      s.la_flag = 1;
      s.input_code_set = 1;
      s.output_code_set = 3;
      break;
    case 3:
      engine.SetBlankRun(3);
      s.mode_letter = 'S';
      s.first_line = 1;
      s.last_line = 3;
      s.cut_column = 20;
      break;
    default:
      break;
  }
  // The pipeline takes the block settings when it is reset.
  engine.ResetPipeline();
}

}  // namespace

void prepare_program(const char* main_articles, const char* grammar_articles) {
  const std::string& dir = scratch_dir();
  if (dir.empty() || !copy_library_file(dir, "prefde.pre") || !copy_library_file(dir, "prefdeen.pre") ||
      !write_file(dir + "/words.not", kWordList) || !write_file(dir + "/changes.cha", kChangeList) ||
      !build("basedeen.dic", main_articles, "DEEN", "C") ||
      !build("baseen.dig", grammar_articles, "ENDE", "G")) {
    std::abort();
  }
  setenv("ZQLIB", (dir + "/").c_str(), 1);
  setenv("ZQTMP", dir.c_str(), 1);
  // Drops a value inherited from the caller's environment, so that it cannot influence the runs.
  unsetenv("ZQBIN");
  platform::set_hooks({no_key, no_picture, nullptr});
  silence_stdout();
}

bool write_library_dictionary(const char* name, const std::vector<std::string>& lines, const char* pair,
                              const char* dic_class) {
  std::vector<std::string> articles;
  for (const std::string& line : lines) {
    if (dic_is_article(line)) articles.push_back(line);
  }
  // Refused before the build starts, so a dictionary already there under this name stays
  // untouched.
  if (articles.empty()) return false;
  dic_build_options options;
  options.lang_pair = pair;
  options.dic_class = dic_class;
  std::size_t bad = 0;
  return dic_build_file((scratch_dir() + "/" + name).c_str(), std::move(articles), options, &bad) == 0;
}

void run_program(const std::string& input_path, std::size_t configuration, bool standard_input) {
  // Reopened before anything is allocated, so a failure can simply return.
  if (standard_input && std::freopen(input_path.c_str(), "rb", stdin) == nullptr) return;
  // "-" names the console.
  std::string input = standard_input ? "-" : input_path;
  std::string output = "/dev/null";
  // The argument vector needs writable characters, so the arguments are local buffers. They
  // outlive the engine, which is destroyed before this function returns.
  char program[] = "pexora";
  char* args[] = {program, input.data(), output.data(), nullptr};
  zq_data_init(2);
  auto engine = std::make_unique<CEngine>(3, args);
  // The library is sound: a failed open would leave every input untried.
  if (engine->Open(2, 0, 0, 0, 0, 0, 0) == -1 || help_requested) std::abort();
  // The program reads these lists from the current directory; here they are the library's.
  if (CFindBuffer* words = engine->GetWordListBuffer()) words->Load((scratch_dir() + "/words.not").c_str());
  // Both lists are loaded after Open and before Run; a list whose buffer the engine does not
  // supply is skipped.
  if (CFindBuffer* changes = engine->GetChangeListBuffer())
    changes->Load((scratch_dir() + "/changes.cha").c_str());
  configure(*engine, configuration);
  engine->Run(engine->settings.input_name, engine->settings.output_name);
  engine->Shutdown();
  // Destroys the engine while the data set up by zq_data_init still exists. Left to the end of the
  // scope, its destructor would run after zq_data_free.
  engine.reset();
  zq_data_free();
}

}  // namespace pexora::fuzzing
