// Recoding of whole lines between the internal code set and the chosen code sets, each
// conversion in its Russian or Western variant by the language of the text's side, and
// the character-class and case methods that make the same choice.
#include <cstring>

#include "app/application.h"
#include "kernel/charset.h"
#include "kernel/dictionary_system.h"
#include "kernel/language.h"
#include "kernel/translit.h"
#include "platform/platform.h"

namespace pexora {

namespace {

// Stands in for a conversion when the text needs none, so callers get the result in their buffer
// either way. The length plus one carries the NUL over, so the buffer needs that many bytes;
// memmove allows the two ranges to overlap, and the same pointer for both costs nothing.
char* copy_through(const char* text, char* buffer) {
  if (buffer != text) std::memmove(buffer, text, std::strlen(text) + 1);
  return buffer;
}

using converter = char* (*)(const char*, char*);

// Runs a kernel conversion; the recoders return the destination, not its end.
char* convert(converter f, const char* text, char* buffer) {
  f(text, buffer);
  return buffer;
}

}  // namespace

namespace {

// Text in these code sets is not in the console's own: it goes to and comes from a
// terminal as it is.
bool foreign_code_set(int16_t code_set) { return code_set == 1 || code_set == 3 || code_set == 4; }

// The code set is asked before the language: set 3 gives no page even for Russian text, while set
// 0 gives the Cyrillic page for Russian and the Western one otherwise.
platform::console_page page_of(int16_t code_set, bool russian) {
  if (foreign_code_set(code_set)) return platform::console_page::none;
  return russian ? platform::console_page::cyrillic : platform::console_page::western;
}

}  // namespace

platform::console_page CEngine::InputPage() const {
  return page_of(settings.input_code_set, SourceIsRussian());
}
// Source text on its way out is in the output code set, so this differs from InputPage in the set
// it reads and not in the language.
platform::console_page CEngine::SourcePage() const {
  return page_of(settings.output_code_set, SourceIsRussian());
}
platform::console_page CEngine::TargetPage() const {
  return page_of(settings.output_code_set, TargetIsRussian());
}
// Messages follow the interface language, not the language pair. With output set 0 and a nonzero
// message_language the page is Cyrillic, but once latin_output is on the same message is spelled
// in Latin letters and the Western page is right.
platform::console_page CEngine::MessagePage() const {
  return page_of(settings.output_code_set, settings.message_language != 0 && settings.latin_output == 0);
}

bool CEngine::SourceIsRussian() const { return zq_locl_is_ru_language(settings.language_pair) != 0; }

// A target half that is not a known language code follows the pair's source language.
bool CEngine::TargetIsRussian() const {
  // The pair holds the source code first and the target code from its third character: for "ENRU"
  // this points at "RU".
  const char* target = settings.language_pair + 2;
  // This test must come first, since an unknown code would otherwise count simply as not Russian,
  // even under a Russian source.
  if (zq_locl_language(target) == nullptr) return SourceIsRussian();
  return zq_locl_is_ru_language(target) != 0;
}

// English shares the Russian variant here, so with the pair "ENDE" the source side goes through
// strruansitooem while TargetAnsiToOem takes stransitooem for the German side. The reverse
// conversions make the same choice; keep each pair in step, or text will not come back as it went.
char* CEngine::SourceAnsiToOem(const char* t, char* b) {
  return convert(SourceIsRussian() || IsSourceLanguage("EN") ? strruansitooem : stransitooem, t, b);
}
// The choice rests on IsWorkingSource alone; neither SourceIsRussian nor the target half of the
// pair is consulted.
char* CEngine::WorkingAnsiToOem(const char* t, char* b) {
  return convert(IsWorkingSource("RU") || IsWorkingSource("EN") ? strruansitooem : stransitooem, t, b);
}
char* CEngine::WorkingOemToAnsi(const char* t, char* b) {
  return convert(IsWorkingSource("RU") || IsWorkingSource("EN") ? strruoemtoansi : stroemtoansi, t, b);
}
char* CEngine::TargetAnsiToOem(const char* t, char* b) {
  return convert(TargetIsRussian() || IsTargetLanguage("EN") ? strruansitooem : stransitooem, t, b);
}
char* CEngine::SourceOemToAnsi(const char* t, char* b) {
  return convert(SourceIsRussian() || IsSourceLanguage("EN") ? strruoemtoansi : stroemtoansi, t, b);
}
char* CEngine::TargetOemToAnsi(const char* t, char* b) {
  return convert(TargetIsRussian() || IsTargetLanguage("EN") ? strruoemtoansi : stroemtoansi, t, b);
}
// The variants used for code set 2 have no exception for English: it takes the Western function
// here but the Russian one in SourceAnsiToOem.
char* CEngine::SourceMacAnsiToOem(const char* t, char* b) {
  return convert(SourceIsRussian() ? strruansitooem : stransitooem, t, b);
}
char* CEngine::TargetMacAnsiToOem(const char* t, char* b) {
  return convert(TargetIsRussian() ? strruansitooem : stransitooem, t, b);
}
char* CEngine::TargetMacOemToAnsi(const char* t, char* b) {
  return convert(TargetIsRussian() ? strruoemtoansi : stroemtoansi, t, b);
}
// For a language that is not Russian, text in set 3 is taken to be in the internal code set
// already, hence the plain OEM conversion. SourceKoi8ToOem agrees by copying such text unchanged,
// and the set 4 methods follow the same rule.
char* CEngine::SourceKoi8ToAnsi(const char* t, char* b) {
  return convert(SourceIsRussian() ? strkoi8toansi : stroemtoansi, t, b);
}
char* CEngine::TargetKoi8ToAnsi(const char* t, char* b) {
  return convert(TargetIsRussian() ? strkoi8toansi : stroemtoansi, t, b);
}
char* CEngine::SourceKoi8ToOem(const char* t, char* b) {
  return SourceIsRussian() ? convert(strkoi8tooem, t, b) : copy_through(t, b);
}
// The Western branch yields internal text, the form in which SourceKoi8ToAnsi expects it back.
char* CEngine::SourceAnsiToKoi8(const char* t, char* b) {
  return convert(SourceIsRussian() ? stransitokoi8 : stransitooem, t, b);
}
char* CEngine::TargetAnsiToKoi8(const char* t, char* b) {
  return convert(TargetIsRussian() ? stransitokoi8 : stransitooem, t, b);
}
char* CEngine::SourceOemToKoi8(const char* t, char* b) { return convert(stroemtokoi8, t, b); }
char* CEngine::TargetOemToKoi8(const char* t, char* b) { return convert(stroemtokoi8, t, b); }
char* CEngine::SourceIsoToAnsi(const char* t, char* b) {
  return convert(SourceIsRussian() ? strisotoansi : stroemtoansi, t, b);
}
char* CEngine::TargetIsoToAnsi(const char* t, char* b) {
  return convert(TargetIsRussian() ? strisotoansi : stroemtoansi, t, b);
}
char* CEngine::SourceIsoToOem(const char* t, char* b) {
  return SourceIsRussian() ? convert(strisotooem, t, b) : copy_through(t, b);
}
char* CEngine::SourceAnsiToIso(const char* t, char* b) {
  return convert(SourceIsRussian() ? stransitoiso : stransitooem, t, b);
}
char* CEngine::TargetAnsiToIso(const char* t, char* b) {
  return convert(TargetIsRussian() ? stransitoiso : stransitooem, t, b);
}
char* CEngine::SourceOemToIso(const char* t, char* b) { return convert(stroemtoiso, t, b); }
char* CEngine::TargetOemToIso(const char* t, char* b) { return convert(stroemtoiso, t, b); }

// Brings an input line to the internal code set. Sets without a case of their own, 0 and 2 among
// them, pass unchanged.
char* CEngine::RecodeInput(const char* text, char* buffer) {
  switch (settings.input_code_set) {
    case 1:
      // English would get the same function from SourceAnsiToOem; languages other than these two
      // are left to its test.
      if (IsSourceLanguage("RU") || IsSourceLanguage("EN")) return convert(strruansitooem, text, buffer);
      return SourceAnsiToOem(text, buffer);
    case 3:
      return SourceKoi8ToOem(text, buffer);
    case 4:
      return SourceIsoToOem(text, buffer);
    case 5:
      // strruscase works in place, so the line is copied first and the caller's text stays as it
      // was unless both pointers are the same.
      copy_through(text, buffer);
      strruscase(buffer);
      return buffer;
    default:
      return copy_through(text, buffer);
  }
}

// Takes internal text of the source language to the output code set; RecodeTarget does so for the
// target language. With "ENDE" and set 1, this one uses strruoemtoansi and RecodeTarget uses
// stroemtoansi, so calling the wrong one garbles accented letters.
char* CEngine::RecodeOutput(const char* text, char* buffer) {
  switch (settings.output_code_set) {
    case 1:
      if (IsSourceLanguage("RU") || IsSourceLanguage("EN")) return convert(strruoemtoansi, text, buffer);
      return SourceOemToAnsi(text, buffer);
    case 3:
      return SourceOemToKoi8(text, buffer);
    case 4:
      return SourceOemToIso(text, buffer);
    case 5:
      copy_through(text, buffer);
      strlatcase(buffer);
      return buffer;
    default:
      return copy_through(text, buffer);
  }
}

char* CEngine::RecodeTarget(const char* text, char* buffer) {
  switch (settings.output_code_set) {
    case 1:
      return TargetOemToAnsi(text, buffer);
    case 3:
      return TargetOemToKoi8(text, buffer);
    case 4:
      return TargetOemToIso(text, buffer);
    case 5:
      copy_through(text, buffer);
      strlatcase(buffer);
      return buffer;
    default:
      return copy_through(text, buffer);
  }
}

// Here output_code_set names the form the text is in, not the one it goes to. Set 1 is ANSI
// already and falls to the plain copy.
char* CEngine::RecodeTargetToAnsi(const char* text, char* buffer) {
  switch (settings.output_code_set) {
    case 0:
      return TargetOemToAnsi(text, buffer);
    case 2:
      return TargetMacOemToAnsi(text, buffer);
    case 3:
      return TargetKoi8ToAnsi(text, buffer);
    case 4:
      return TargetIsoToAnsi(text, buffer);
    default:
      return copy_through(text, buffer);
  }
}

// Inverse of RecodeTargetToAnsi: the cases of the two must match set for set, since a set handled
// in only one of them would break the round trip.
char* CEngine::RecodeTargetFromAnsi(const char* text, char* buffer) {
  switch (settings.output_code_set) {
    case 0:
      return TargetAnsiToOem(text, buffer);
    case 2:
      return TargetMacAnsiToOem(text, buffer);
    case 3:
      return TargetAnsiToKoi8(text, buffer);
    case 4:
      return TargetAnsiToIso(text, buffer);
    default:
      return copy_through(text, buffer);
  }
}

// Picks the set from the output side but the Russian or Western variant from the source language.
char* CEngine::RecodeSourceFromAnsi(const char* text, char* buffer) {
  switch (settings.output_code_set) {
    case 0:
      return SourceAnsiToOem(text, buffer);
    case 2:
      return SourceMacAnsiToOem(text, buffer);
    case 3:
      return SourceAnsiToKoi8(text, buffer);
    case 4:
      return SourceAnsiToIso(text, buffer);
    case 5:
      copy_through(text, buffer);
      strruscase(buffer);
      return buffer;
    default:
      return copy_through(text, buffer);
  }
}

// The message table is internal text (its Russian entries are in the DOS Cyrillic code
// page), so interface texts are converted from the internal code set like any other.
char* CEngine::RecodeMessage(const char* text, char* buffer) {
  // Transliteration has to come before recoding, because ToLatin reads internal text. The recoding
  // then runs within the buffer, which must hold kWorkBufferSize bytes in this branch.
  if (settings.latin_output != 0) {
    ToLatin(text, buffer, kWorkBufferSize);
    if (settings.output_code_set == 1) strruoemtoansi(buffer, buffer);
    if (settings.output_code_set == 3) stroemtokoi8(buffer, buffer);
    return buffer;
  }
  switch (settings.output_code_set) {
    case 1:
      // The Russian variant is used whatever the language pair, as the message text does not
      // depend on it.
      return convert(strruoemtoansi, text, buffer);
    case 3:
      return convert(stroemtokoi8, text, buffer);
    default:
      return copy_through(text, buffer);
  }
}

// A Russian letter may take two Latin ones, so the text can grow: it is cut to the buffer.
char* CEngine::ToLatin(const char* text, char* buffer, std::size_t size) {
  // Holds the Latin spelling of one letter; its length comes from the end pointer, so no NUL is
  // needed. As output can outgrow input, text and buffer must not overlap, or a two-letter piece
  // would overwrite a letter not yet read.
  char piece[8];
  std::size_t n = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    // The cast keeps bytes above 127 from reaching the function as negative numbers where char is
    // signed.
    char* end = strlatx_char(static_cast<unsigned char>(*p), piece);
    std::size_t length = static_cast<std::size_t>(end - piece);
    // Equality stops too, which leaves room for the NUL: with size 4 and two bytes written, a
    // two-letter piece is refused whole and the result is two letters. The size must be at least
    // 1, as the NUL is written in any case.
    if (n + length >= size) break;
    std::memcpy(buffer + n, piece, length);
    n += length;
  }
  buffer[n] = '\0';
  return buffer;
}

// The character tests and case methods from here to TargetStrLwr expect internal OEM codes; ANSI
// text needs the Ansi methods below them.
int16_t CEngine::IsSourceAlpha(int ch) const { return SourceIsRussian() ? isruoemalpha(ch) : isoemalpha(ch); }
int16_t CEngine::IsTargetAlpha(int ch) const { return TargetIsRussian() ? isruoemalpha(ch) : isoemalpha(ch); }
int16_t CEngine::IsSourceLower(int ch) const { return SourceIsRussian() ? isruoemlower(ch) : isoemlower(ch); }
int16_t CEngine::IsTargetLower(int ch) const { return TargetIsRussian() ? isruoemlower(ch) : isoemlower(ch); }
int16_t CEngine::IsSourceUpper(int ch) const { return SourceIsRussian() ? isruoemupper(ch) : isoemupper(ch); }
int16_t CEngine::IsTargetUpper(int ch) const { return TargetIsRussian() ? isruoemupper(ch) : isoemupper(ch); }
unsigned char CEngine::ToSourceUpper(int ch) const {
  return SourceIsRussian() ? toruoemupper(ch) : tooemupper(ch);
}
unsigned char CEngine::ToSourceLower(int ch) const {
  return SourceIsRussian() ? toruoemlower(ch) : tooemlower(ch);
}
unsigned char CEngine::ToTargetUpper(int ch) const {
  return TargetIsRussian() ? toruoemupper(ch) : tooemupper(ch);
}
unsigned char CEngine::ToTargetLower(int ch) const {
  return TargetIsRussian() ? toruoemlower(ch) : tooemlower(ch);
}
// The string is changed in place; const covers the engine, not the caller's text.
char* CEngine::SourceStrUpr(char* t) const { return SourceIsRussian() ? strruoemupr(t) : stroemupr(t); }
char* CEngine::SourceStrLwr(char* t) const { return SourceIsRussian() ? strruoemlwr(t) : stroemlwr(t); }
char* CEngine::TargetStrUpr(char* t) const { return TargetIsRussian() ? strruoemupr(t) : stroemupr(t); }
char* CEngine::TargetStrLwr(char* t) const { return TargetIsRussian() ? strruoemlwr(t) : stroemlwr(t); }
// Case in ANSI text follows the Russian test alone, so English takes the Western functions here
// although SourceAnsiToOem converts it with the Russian one.
char* CEngine::SourceAnsiUpr(char* t) const { return SourceIsRussian() ? strruansiupr(t) : stransiupr(t); }
char* CEngine::SourceAnsiLwr(char* t) const { return SourceIsRussian() ? strruansilwr(t) : stransilwr(t); }
char* CEngine::TargetAnsiUpr(char* t) const { return TargetIsRussian() ? strruansiupr(t) : stransiupr(t); }
char* CEngine::TargetAnsiLwr(char* t) const { return TargetIsRussian() ? strruansilwr(t) : stransilwr(t); }

}  // namespace pexora
