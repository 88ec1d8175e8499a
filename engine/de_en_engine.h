// The translation engine object: one per process, joining the English generator, the
// question parser and the German-side finder, opened with the application object.
#pragma once
#include <cstdint>

#include "engine/generator/generator.h"
#include "engine/lookup/de_finder.h"
#include "engine/parser/parser.h"

namespace pexora {

struct app_state;
struct in_word;

class CDeEnEngine : public CEnGener, public CEnQuestionParser, public CDeFinder {
 public:
  CDeEnEngine();
  ~CDeEnEngine() override;

  // Opens the generator, the parser and the finder against app, closing an open engine
  // first; 0 when a part cannot open (the parts opened before it stay open).
  int16_t OpenEngine(app_state* app);
  // Closes the three parts, open or not.
  void CloseEngine();
  // Runs the sentence held in the sentence queue: look-up, the rule passes (unless the
  // parser is switched off), generation and the final clean-up. kind is the sentence-end
  // character; mode goes to the finder and the generator.
  void Translate(int16_t kind, int16_t mode);

  // Exported forwarders. They share their bases' signatures and so fill those slots
  // too; each calls the base's own version, so behaviour is the base's.
  in_word* FindWord(int16_t mode, in_word* w, in_word** last) override;
  in_word* FindWordw(int16_t mode, in_word* w, in_word** last) override;
  int16_t ParseBullets(QUE* q, int16_t* position) override;
  // The engine has no paradigms: -1 for any input, and no argument is touched.
  int16_t GetParadigm(int16_t a, int16_t b, const char* text, int16_t c, int16_t d, char* out);

  int16_t opened;
};

}  // namespace pexora
