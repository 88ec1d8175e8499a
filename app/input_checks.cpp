// Checks of a text before translation: whether its Cyrillic letters read in the code page
// the input is set to, and whether its script is that of the pair's source language.
#include <cstring>

#include "app/application.h"
#include "kernel/charset.h"
#include "kernel/language.h"
#include "kernel/messages.h"
#include "kernel/text.h"
#include "platform/platform.h"

namespace pexora {

namespace {

constexpr int16_t kOemCodeSet = 0;
constexpr int16_t kAnsiCodeSet = 1;

}  // namespace

bool CEngine::AskYesNo(const char* question) {
  PutMessage(question);
  const int key = platform::read_key();
  PutMessage("\n");
  return key == 'Y' || key == 'y';
}

int16_t CEngine::CheckInputCode(const char* text) {
  if (text == nullptr) return 0;
  int oem_letters = 0;
  int ansi_letters = 0;
  for (std::size_t i = 0; i < kCheckedTextLength && text[i] != '\0'; ++i) {
    const unsigned char ch = byte_of(text[i]);
    if (isruoemalpha(ch)) ++oem_letters;
    if (isruansialpha(ch)) ++ansi_letters;
  }
  if (oem_letters == ansi_letters) return 0;
  const bool seems_ansi = ansi_letters > oem_letters;
  const int16_t code_set = seems_ansi ? kAnsiCodeSet : kOemCodeSet;
  if (settings.input_code_set == code_set) return 0;
  const bool russian = settings.message_language != 0;
  const char* question = seems_ansi ? message_text(6, 34, russian) : message_text(7, 35, russian);
  if (settings.detect_flag == 0 && !AskYesNo(question)) return 0;
  settings.input_code_set = code_set;
  PutMessage(seems_ansi ? message_text(8, 36, russian) : message_text(9, 37, russian));
  PutMessage("\n");
  return 1;
}

int16_t CEngine::CheckInputLanguage(const char* text) {
  if (text == nullptr) return 0;
  char copy[kCheckedTextLength + 1];
  copy_cut(copy, sizeof copy, text);
  RecodeInput(copy, copy);
  const int16_t cyrillic = zq_codr_is_buf_ru_language(copy, kCheckedTextLength, settings.language_pair);
  if (cyrillic == -1) return 0;  // as many Cyrillic letters as Latin ones: undecided
  if ((cyrillic > 0) == recoding.SourceIsRussian()) return 0;
  // The texts name the pair's other language: with another source the text seems not to
  // be in it, with English as the source it seems to be; the inverted pair translates to
  // it or from it.
  const bool english_source = IsEnglishSource(nullptr) != 0;
  const bool russian = settings.message_language != 0;
  const char* question = english_source ? message_text(3, 31, russian) : message_text(2, 30, russian);
  if (settings.detect_flag == 0 && !AskYesNo(question)) return 0;
  char inverted[sizeof settings.language_pair];
  std::memcpy(inverted, settings.language_pair, sizeof inverted);
  InvertLanguages(inverted);
  SetLanguagePair(inverted);
  PutMessage(english_source ? message_text(5, 33, russian) : message_text(4, 32, russian));
  PutMessage("\n");
  return 1;
}

}  // namespace pexora
