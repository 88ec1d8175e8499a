// The translation engine object: opening and closing its three parts, and the driver
// that runs one sentence through them.
#include "engine/de_en_engine.h"

#include "kernel/settings.h"

namespace pexora {

CDeEnEngine::CDeEnEngine() : opened(0) {}

CDeEnEngine::~CDeEnEngine() = default;

int16_t CDeEnEngine::OpenEngine(app_state* app) {
  if (opened != 0) CloseEngine();
  if (CGener::OpenGener(app) == 0) return 0;
  if (CParser::OpenParser(app) == 0) return 0;
  if (CDeFinder::OpenFinder(app) == 0) return 0;
  opened = 1;
  return 1;
}

void CDeEnEngine::CloseEngine() {
  CFinder::CloseFinder();
  CParser::CloseParser();
  CGener::CloseGener();
  opened = 0;
}

void CDeEnEngine::Translate(int16_t kind, int16_t mode) {
  // An engine that was never opened has no sentence to run.
  engine_settings* flags = CGener::settings;
  if (flags == nullptr) return;
  CFinder::FindWords(mode, nullptr);
  FindWordsw(mode, nullptr);
  if (flags->skip_parser == 0) Parse(kind, 0);
  Generate(mode);
  // The passes may have switched the parser off meanwhile.
  if (flags->skip_parser != 0) return;
  PostGenerate();
  Finish();
}

in_word* CDeEnEngine::FindWord(int16_t mode, in_word* w, in_word** last) {
  return CFinder::FindWord(mode, w, last);
}

in_word* CDeEnEngine::FindWordw(int16_t mode, in_word* w, in_word** last) {
  return CFinder::FindWordw(mode, w, last);
}

int16_t CDeEnEngine::ParseBullets(QUE* q, int16_t* position) { return CParser::ParseBullets(q, position); }

int16_t CDeEnEngine::GetParadigm(int16_t, int16_t, const char*, int16_t, int16_t, char*) { return -1; }

}  // namespace pexora
