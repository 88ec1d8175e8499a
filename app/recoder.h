// The recoder: whole lines between the internal code set and the code sets chosen for the
// input and the output, each in its Russian or Western variant by the language of the
// side the text belongs to, and the character-class and case tests that make the same
// choice for single characters and words.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel/settings.h"
#include "platform/platform.h"

namespace pexora {

class recoder {
 public:
  explicit recoder(const engine_settings& settings) : settings_(settings) {}

  // The ways a line is recoded: the input from the input code set to the internal one;
  // the source side's and the target side's text from the internal code set to the
  // output code set; the target side's text from the output code set to Windows ANSI
  // and back, and the source side's from Windows ANSI; and the interface texts.
  enum direction : uint8_t {
    input,
    output,
    target,
    target_to_ansi,
    target_from_ansi,
    source_from_ansi,
    message,
  };

  // The conversions by side that the directions are made of, each the Russian or the
  // Western kernel conversion by the language of its side (the working pair's source for
  // the two "working" ones).
  enum conversion : uint8_t {
    source_ansi_to_oem,
    working_ansi_to_oem,
    working_oem_to_ansi,
    target_ansi_to_oem,
    source_oem_to_ansi,
    target_oem_to_ansi,
    source_mac_ansi_to_oem,
    target_mac_ansi_to_oem,
    target_mac_oem_to_ansi,
    source_koi8_to_ansi,
    target_koi8_to_ansi,
    source_koi8_to_oem,
    source_ansi_to_koi8,
    target_ansi_to_koi8,
    source_oem_to_koi8,
    target_oem_to_koi8,
    source_iso_to_ansi,
    target_iso_to_ansi,
    source_iso_to_oem,
    source_ansi_to_iso,
    target_ansi_to_iso,
    source_oem_to_iso,
    target_oem_to_iso,
  };

  // Writes the whole recoded text and its NUL into buffer, which holds the text's length
  // and one more and may be the text itself, and returns buffer.
  char* Recode(direction way, const char* text, char* buffer) const;
  char* Convert(conversion by_side, const char* text, char* buffer) const;
  // Interface texts, in Latin letters when the Latin-output switch is on (buffer then
  // holds kWorkBufferSize bytes).
  char* RecodeMessage(const char* text, char* buffer) const;
  // Latin letters for written text, cut to size bytes; and of any length.
  static char* ToLatin(const char* text, char* buffer, std::size_t size);
  static std::string LatinText(const char* text);

  // The code page of the text on a terminal (the platform converts it to the terminal's
  // own): what is read, the source side's and the target side's text written, and the
  // interface texts; none for the code sets whose bytes are not the console's.
  platform::console_page InputPage() const;
  platform::console_page SourcePage() const;
  platform::console_page TargetPage() const;
  platform::console_page MessagePage() const;

  // A target half that is not a known language code follows the pair's source language.
  bool SourceIsRussian() const;
  bool TargetIsRussian() const;
  int16_t IsSourceAlpha(int ch) const;
  int16_t IsTargetAlpha(int ch) const;
  int16_t IsSourceLower(int ch) const;
  int16_t IsTargetLower(int ch) const;
  int16_t IsSourceUpper(int ch) const;
  int16_t IsTargetUpper(int ch) const;
  unsigned char ToSourceUpper(int ch) const;
  unsigned char ToSourceLower(int ch) const;
  unsigned char ToTargetUpper(int ch) const;
  unsigned char ToTargetLower(int ch) const;
  char* SourceStrUpr(char* text) const;
  char* SourceStrLwr(char* text) const;
  char* TargetStrUpr(char* text) const;
  char* TargetStrLwr(char* text) const;
  char* SourceAnsiUpr(char* text) const;
  char* SourceAnsiLwr(char* text) const;
  char* TargetAnsiUpr(char* text) const;
  char* TargetAnsiLwr(char* text) const;

 private:
  const engine_settings& settings_;
};

}  // namespace pexora
