// The generator: the base with the per-sentence driver that works in place on the
// sentence queue, and the English generator with its variant, sense and word-form steps.
#pragma once
#include <cstdint>

#include "engine/engine_binding.h"
#include "kernel/queue.h"

namespace pexora {

struct app_state;
struct engine_settings;
struct dic_system;
struct in_word;

class CGener : public virtual engine_binding {
 public:
  // language is the target-language code; null gives an empty code.
  explicit CGener(const char* language);
  virtual ~CGener();
  CGener(const CGener&) = delete;
  CGener& operator=(const CGener&) = delete;

  // Binds to the application object; the result is opened (0 for a null object).
  virtual int16_t OpenGener(app_state* engine);
  virtual void CloseGener();
  // Once per sentence: the variant and sense of every translated word.
  virtual void Generate(int16_t mode);
  // After the post-generation pass: the deleted words leave the queue and every word and
  // alternative gets its target form.
  virtual void Finish();
  // The language steps; the base does nothing in them.
  virtual void MakeWordForm(in_word* w);
  virtual void HandleNumeral(in_word* w);
  // Non-zero when Finish forms the alternatives too.
  virtual int16_t InflectAlternatives();
  virtual int16_t ChooseSense(in_word* w, uint32_t sentence_mask);
  virtual int16_t ChooseVariant(in_word* w, int16_t mode);

  int16_t opened;
  char lang[5];
  int16_t mode;  // the mode of the last Generate
  // The doubled letter and its NUL, appended to a word by DoubleFinalConsonant.
  char dbl[2];
  // 1 while the word being chosen has a translation with "{" or ";".
  int16_t alt_marks;
  // The class letter in use in the first byte and "." in the second: a key of both.
  char cls[5];

 private:
  // The steps of Generate and Finish.
  void ChooseVariants();
  void ForgetGrammarDictionaries();
  void ChooseSenses(uint32_t sentence_mask);
  void DropDeletedWords();
  void FormWordAndAlternatives(in_word* w);
};

class CEnGener : public CGener {
 public:
  CEnGener();

  void MakeWordForm(in_word* w) override;
  int16_t InflectAlternatives() override;
  int16_t ChooseSense(in_word* w, uint32_t sentence_mask) override;
  int16_t ChooseVariant(in_word* w, int16_t mode) override;
  // The target class and grammar of piece, the word itself or one of its alternatives:
  // from a grammar code in its text or from the English grammar dictionary. Returns 0.
  virtual int16_t SetPieceGrammar(in_word* word, in_word* piece, int16_t not_found, int16_t class_char,
                                  int16_t w_variant, int16_t sense);
  // Doubles the final consonant of text (n characters, in a buffer of at least n + 2
  // bytes) before an ending, where English spelling does.
  virtual void DoubleFinalConsonant(char* text, int16_t n);

  // ChooseVariant's choice made inside the translation, for when no variant array can be
  // had: the cursor moves to the variant of the class in cls, which is cut where the next
  // variant begins. Returns 1.
  int16_t ChooseVariantInPlace(in_word* w);

 private:
  // The forms of a verb piece from its article in the English grammar dictionary; the
  // class the article gives, or k when there is none.
  uint8_t LookUpVerbForms(in_word* piece, const char* key, uint8_t k);
};

}  // namespace pexora
