// The dictionary look-up driver: the finder base that binds to the application object
// and walks a sentence word by word.
#pragma once
#include <cstdint>

#include "kernel/queue.h"

namespace pexora {

class CEngine;
struct engine_settings;
struct dic_system;
struct in_word;

class CFinder {
 public:
  // language is kept for the comparisons; null gives an empty code.
  explicit CFinder(const char* language);
  virtual ~CFinder();
  CFinder(const CFinder&) = delete;
  CFinder& operator=(const CFinder&) = delete;

  virtual int16_t OpenFinder(CEngine* engine);
  virtual void CloseFinder();
  // Looks w up; *last receives the last record consumed, and the result is the record
  // at which the sentence walk goes on.
  virtual in_word* FindWord(int16_t mode, in_word* w, in_word** last);
  // The first pass over a sentence: numbers its records and looks its words up. A null
  // queue means the sentence queue. Always 1.
  virtual int16_t FindWords(int16_t mode, QUE* queue);
  // The second combination pass, for one word and over a sentence, as above.
  virtual in_word* FindWordw(int16_t mode, in_word* w, in_word** last);
  virtual int16_t FindWordsw(int16_t mode, QUE* queue);

  CEngine* engine;
  engine_settings* settings;
  struct dic_system* dic_system;
  int16_t opened;
  QUE* sentence_queue;
  char language[5];
  int16_t mode;  // the mode of the current look-up call
};


}  // namespace pexora
