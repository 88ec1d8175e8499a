// The application object: construction, opening and configuration, engine creation and
// shut-down, and the forwarders to the engine object.
#include "app/application.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/de_en_engine.h"
#include "engine/lookup/de_finder.h"
#include "kernel/dictionary_system.h"
#include "kernel/language.h"
#include "kernel/messages.h"
#include "kernel/registry.h"
#include "platform/platform.h"

namespace pexora {

// Brings a run up and takes it down again around one settings block and the engine_object global.
// Open stores the caller's choices and runs Configure, which sets defaults and directories, opens
// the dictionary system, creates the engine and only then reads the command line. Once that
// succeeds, Open obtains the handle it returns. Shutdown goes the other way: Close releases the
// dictionaries, the engine and the buffers, then the handle is given back. The forwarders at the
// end test engine_object, so they can be called before an engine exists or after it is destroyed.
std::unique_ptr<CDeEnEngine> engine_object;
int16_t help_requested = 0;

namespace {

// A variable set to the empty string is taken as not set: it names no directory.
const char* environment_value(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

// With no arguments program_path stays null, which ProgramDirectory answers with the start
// directory unless ZQBIN is set.
CEngine::CEngine(int arg_count, char** arg_values)
    : argc(arg_count),
      argv(arg_values),
      program_path(arg_count > 0 && arg_values != nullptr ? arg_values[0] : nullptr),
      self(this) {}

CEngine::~CEngine() {
  // Returns the process to the directory StartupPaths recorded; an empty field means none was
  // recorded, so nothing is changed.
  if (settings.start_dir[0] != '\0') platform::change_dir(settings.start_dir);
}

int16_t CEngine::Open(int16_t front_end_kind, int16_t mode_letter, int16_t open_mode, int16_t flag6,
                      int16_t source_code, int16_t target_code, int16_t flag7) {
  // Clearing comes first, since it would otherwise wipe the arguments stored below, which
  // Configure depends on.
  ClearSettings();
  settings.front_end_kind = front_end_kind;
  settings.mode_letter = mode_letter;
  settings.open_mode = open_mode;
  settings.open_flag6 = flag6;
  SetLanguageCodes(source_code, target_code);
  if (Configure(program_path) == 0) return -1;
  handle = SetZQEngine(this, front_end_kind);
  if (handle == -1) return -1;
  // These fields are zeroed after Configure, so nothing that the defaults or the command line put
  // in them reaches the run. For the same reason flag7 is stored last, while flag6 was stored
  // early and is already visible to Configure.
  settings.open_flag3 = 0;
  settings.pending_text_mode = 0;
  settings.open_flag2 = 0;
  settings.open_flag5 = 0;
  settings.open_flag4 = 0;
  settings.spare_word5 = 0;
  settings.spare_word6 = 0;
  settings.run_state = 0;
  settings.open_flag1 = 0;
  settings.quiet = 0;
  settings.open_flag8 = 0;
  settings.open_flag7 = flag7;
  return handle;
}

void CEngine::ResetRunFields() {
  dictionaries.Reset();
  files.Reset();
  command_line_result = 0;
  profile.Reset();
  // Keeps the language pair as it stands before SetDefaults and the command line can change it.
  std::memcpy(start_pair, settings.language_pair, sizeof start_pair);
  labels.Free();
  std::memset(new_word_lists, 0, sizeof new_word_lists);
  std::memset(new_word_limits, 0, sizeof new_word_limits);
  std::memset(new_word_counts, 0, sizeof new_word_counts);
  tokeniser.Reset();
  initque(&sentence_queue);
  pipeline.Reset();
}

void CEngine::PrintProgramHelp() {
  std::string help_path = std::string(settings.program_dir) + "tolenpro.hlp";
  PrintHelpFile(help_path.c_str());
}

int16_t CEngine::SetUpConsoleRun() {
  // Creating the list file is the one step here that can fail the set-up; the results of the
  // others are not tested.
  if (!dictionaries.CreateListFile()) return 0;
  SetDefaultDictionaries(nullptr);
  LinkSettings();
  dictionaries.LoadWordLists();
  NormalizeNames(1);
  ResetPipeline();
  return 1;
}

int16_t CEngine::Configure(const char* path) {
  ResetRunFields();
  SetDefaults();
  StartupPaths(path);
  // The directories must be settled by StartupPaths before this point, and the dictionary system
  // is closed again below if the engine cannot be created.
  if (OpenDictionarySystem(1) == 0) return 0;
  if (CreateEngine() == 0) {
    if (ReportLibraryFault()) start_fault_reported = true;
    CloseDictionarySystem();
    return 0;
  }
  command_line_result = DoCommandLine();
  // A profile named as the input that could not be read stops the start: the run would
  // read its bytes as text.
  if (start_fault_reported) return 0;
  if (command_line_result != 0) {
    PrintProgramHelp();
    std::fputs(message_table[12], stderr);
    return 0;
  }
  // Help counts as a successful start: 1 is returned, so Open still obtains a handle, and the
  // console set-up and the choice of input and output are passed over.
  if (help_requested) {
    PrintProgramHelp();
    return 1;
  }
  if (settings.front_end_kind == 2 && SetUpConsoleRun() == 0) return 0;
  // A name that names the console is the console whether it was given or not, so that
  // the console loop reads it and the console's own output settings apply.
  files.DecideOutput();
  files.DecideInput();
  return 1;
}

bool CEngine::ReportLibraryFault() const {
  // While this scope lasts, the paths in the messages go out as given, without a code page
  // conversion.
  platform::output_page_scope as_given(platform::console_page::none);
  const char* directory = settings.library_dir;
  if (!zq_misc_is_directory(directory)) {
    std::fprintf(stderr, "Library directory %s not found\n", directory);
    return true;
  }
  // The engine's open failed: when its prefix list loads here, memory was short.
  CListFile probe(0);
  const int16_t status = probe.Load(kPrefixListName, directory);
  if (status == 0) return false;
  const std::string path = std::string(directory) + kPrefixListName;
  std::fprintf(stderr, status == 195 ? "Prefix list %s cannot be read\n" : "Prefix list %s holds no words\n",
               path.c_str());
  return true;
}

std::string CEngine::ProgramDirectory(const char* path, const char* zqbin, const std::string& executable_dir,
                                      const char* start_dir) {
  if (zqbin != nullptr) return zqbin;
  if (path == nullptr || path[0] == '\0') return start_dir;
  // The directory of the running executable; argv[0] cut after its last separator when
  // the system cannot tell.
  if (!executable_dir.empty()) return executable_dir;
  std::string given(path);
  // Either separator is accepted and kept at the end: "/opt/px/tolen" gives "/opt/px/", while a
  // bare "tolen" has no directory and gives the start directory.
  std::size_t cut = given.find_last_of("/\\");
  return cut == std::string::npos ? std::string(start_dir) : given.substr(0, cut + 1);
}

int16_t CEngine::StartupPaths(const char* path) {
  char current[kPathSize] = {};
  // One byte less than the buffer is offered, so the zero fill leaves a terminator at the end; a
  // failed call leaves an empty path.
  if (!platform::current_dir(current, sizeof current - 1)) current[0] = '\0';
  SetTempDir(current);
  SetStartDir(current);
  // The start directory is the default for temporary files; ZQTMP replaces it further down when it
  // is set.
  SetTempDir(settings.start_dir);

  std::string base =
      ProgramDirectory(path, environment_value("ZQBIN"), platform::executable_dir(), settings.start_dir);
  SetProgramDir(base.c_str());
  // Later names are built from the stored field, not from base, because file names are appended to
  // it directly and need its final form.
  const char* base_dir = settings.program_dir;

  const char* library = environment_value("ZQLIB");
  SetLibraryDir(library != nullptr ? library : base_dir);
  const char* temp = environment_value("ZQTMP");
  if (temp != nullptr) SetTempDir(temp);

  std::string help = std::string(base_dir) + (settings.prompt_language != 0 ? "tolen.hlp" : "toleneng.hlp");
  copy_field(settings.help_file, help.c_str());
  // A profile path that is already set is kept; common.pro in the program directory is only the
  // fallback.
  if (settings.profile_path[0] == '\0') {
    std::string profile = std::string(base_dir) + "common.pro";
    copy_field(settings.profile_path, profile.c_str());
  }
  return 1;
}

int16_t CEngine::CreateEngine() {
  // Each step returns 0 at once on failure, so a later one can count on the kernel and the opened
  // engine being there.
  if (zq_comm_init_kernel(this) == 0) return 0;
  engine_object = make_owned<CDeEnEngine>();
  if (!engine_object) return 0;
  if (engine_object->OpenEngine(this) == 0) return 0;
  if (pipeline.AllocBuffers() == 0 || !files.AllocLineBuffer()) return 0;
  // Configure reads the command line after this call, so use_labels is tested here with the value
  // it had before any switch.
  if (settings.use_labels != 0 && AllocLabelTables(0) == 0) return 0;
  return CreateFindBuffers();
}

void CEngine::DestroyEngine() {
  // The engine is closed and deleted before the kernel is freed. The test lets this run when no
  // engine was made, and the reset pointer makes the forwarders answer with their fallback values.
  if (engine_object) {
    engine_object->CloseEngine();
    engine_object.reset();
  }
  zq_comm_free_kernel();
  pipeline.ReleaseBuffers();
  files.ReleaseLineBuffer();
  FreeLabelTables();
  CloseLogs();
  DestroyFindBuffers();
}

void CEngine::Close() {
  // The dictionary system is closed while the engine still exists, and the list file is destroyed
  // last.
  CloseDictionarySystem();
  dic_system = nullptr;
  aux_buffer1_ref.reset();
  aux_buffer2_ref.reset();
  DestroyEngine();
  dictionaries.DestroyListFile();
}

int16_t CEngine::Shutdown() {
  Close();
  FreeEngineHandler(handle);
  handle = -1;
  return 0;
}

int16_t CEngine::NormalizeNames(int16_t flag) {
  if (flag == 0) return 1;
  for (char* name : {settings.input_name, settings.output_name}) {
    // A leading "-" or a wildcard anywhere selects the console, so "-" and "*.txt" both become
    // "CON". The size is passed explicitly because name is a pointer here and its array length is
    // lost.
    if (name[0] == '-' || std::strchr(name, '*') != nullptr || std::strchr(name, '?') != nullptr) {
      copy_field(name, kPathSize, "CON");
    }
  }
  return 1;
}

void CEngine::SetCurrentDicHandler(dic_handler* handler) {
  if (engine_object != nullptr) engine_object->SetCurrentDicHandler(handler);
}

int16_t CEngine::ConvertAccent(const char* from, char* to) {
  if (engine_object == nullptr) return 0;
  CFinder& finder = *engine_object;
  return finder.ConvertAccent(from, to);
}

int16_t CEngine::GetParadigm(int16_t a, int16_t b, const char* text, int16_t c, int16_t d, char* out) {
  return engine_object != nullptr ? engine_object->GetParadigm(a, b, text, c, d, out) : -1;
}

int16_t CEngine::EngineSpare() { return 0; }

}  // namespace pexora
