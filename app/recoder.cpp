// Recoding as tables: for each direction a row a code set, naming the kernel conversion a
// line takes by the language of its side; and the character-class and case tests that
// make the same choice.
#include "app/recoder.h"

#include <cstring>
#include <iterator>

#include "app/language_pair.h"
#include "kernel/charset.h"
#include "kernel/dictionary_system.h"
#include "kernel/language.h"
#include "kernel/translit.h"

namespace pexora {

using kernel_conversion = char* (*)(const char*, char*);
using keyboard_conversion = char* (*)(char*);

namespace {

enum class text_side : uint8_t { source, target, working };

// What makes a side take the Russian conversion: any one of the tests asked that holds.
enum side_test : uint8_t {
  kRussianSide = 1,  // the side's language is Russian
  kEnglishCode = 2,  // the side's half of the pair is EN
  kRussianCode = 4,  // the side's half of the pair is RU
};

// A line's recoding: the Russian conversion when a test of its side holds, else the
// Western one (none: the line is copied); then the keyboard conversion of the line.
struct recoding {
  text_side side = text_side::source;
  uint8_t tests = 0;
  kernel_conversion russian = nullptr;
  kernel_conversion western = nullptr;
  keyboard_conversion keys = nullptr;
};

constexpr text_side kSource = text_side::source;
constexpr text_side kTarget = text_side::target;
constexpr text_side kWorking = text_side::working;
// No test: the Western conversion. A Russian side or an EN half; or an RU half as well.
constexpr uint8_t kNoTest = 0;
constexpr uint8_t kRussianEn = kRussianSide | kEnglishCode;
constexpr uint8_t kRussianRuEn = kRussianEn | kRussianCode;
constexpr uint8_t kRuOrEn = kEnglishCode | kRussianCode;

// The conversions by side: the side, the tests, the Russian and the Western conversion and
// the keyboard conversion of the copy. A text arriving in KOI8-R or ISO for a side that
// is not Russian is copied.
// clang-format off
//                                       side     tests         Russian         Western         keys
constexpr recoding kCopy              = {kSource, kNoTest,      nullptr,        nullptr,        nullptr};
constexpr recoding SourceAnsiToOem    = {kSource, kRussianEn,   strruansitooem, stransitooem,   nullptr};
constexpr recoding TargetAnsiToOem    = {kTarget, kRussianEn,   strruansitooem, stransitooem,   nullptr};
constexpr recoding TargetOemToAnsi    = {kTarget, kRussianEn,   strruoemtoansi, stroemtoansi,   nullptr};
constexpr recoding SourceOemToAnsi    = {kSource, kRussianEn,   strruoemtoansi, stroemtoansi,   nullptr};
constexpr recoding WorkingAnsiToOem   = {kWorking, kRuOrEn,     strruansitooem, stransitooem,   nullptr};
constexpr recoding WorkingOemToAnsi   = {kWorking, kRuOrEn,     strruoemtoansi, stroemtoansi,   nullptr};
// Input and output in ANSI take the Russian table for a source half of RU or EN as well.
constexpr recoding InputAnsiToOem     = {kSource, kRussianRuEn, strruansitooem, stransitooem,   nullptr};
constexpr recoding OutputOemToAnsi    = {kSource, kRussianRuEn, strruoemtoansi, stroemtoansi,   nullptr};
// A Mac text is taken for an ANSI one.
constexpr recoding SourceMacAnsiToOem = {kSource, kRussianSide, strruansitooem, stransitooem,   nullptr};
constexpr recoding TargetMacAnsiToOem = {kTarget, kRussianSide, strruansitooem, stransitooem,   nullptr};
constexpr recoding TargetMacOemToAnsi = {kTarget, kRussianSide, strruoemtoansi, stroemtoansi,   nullptr};
// KOI8-R and ISO 8859-5 are Cyrillic code pages: a side that is not Russian goes through
// the plain ANSI or OEM conversions instead.
constexpr recoding SourceKoi8ToOem    = {kSource, kRussianSide, strkoi8tooem,   nullptr,        nullptr};
constexpr recoding TargetKoi8ToAnsi   = {kTarget, kRussianSide, strkoi8toansi,  stroemtoansi,   nullptr};
constexpr recoding SourceKoi8ToAnsi   = {kSource, kRussianSide, strkoi8toansi,  stroemtoansi,   nullptr};
constexpr recoding SourceAnsiToKoi8   = {kSource, kRussianSide, stransitokoi8,  stransitooem,   nullptr};
constexpr recoding TargetAnsiToKoi8   = {kTarget, kRussianSide, stransitokoi8,  stransitooem,   nullptr};
constexpr recoding SourceOemToKoi8    = {kSource, kNoTest,      nullptr,        stroemtokoi8,   nullptr};
constexpr recoding TargetOemToKoi8    = {kTarget, kNoTest,      nullptr,        stroemtokoi8,   nullptr};
constexpr recoding SourceIsoToOem     = {kSource, kRussianSide, strisotooem,    nullptr,        nullptr};
constexpr recoding TargetIsoToAnsi    = {kTarget, kRussianSide, strisotoansi,   stroemtoansi,   nullptr};
constexpr recoding SourceIsoToAnsi    = {kSource, kRussianSide, strisotoansi,   stroemtoansi,   nullptr};
constexpr recoding SourceAnsiToIso    = {kSource, kRussianSide, stransitoiso,   stransitooem,   nullptr};
constexpr recoding TargetAnsiToIso    = {kTarget, kRussianSide, stransitoiso,   stransitooem,   nullptr};
constexpr recoding SourceOemToIso     = {kSource, kNoTest,      nullptr,        stroemtoiso,    nullptr};
constexpr recoding TargetOemToIso     = {kTarget, kNoTest,      nullptr,        stroemtoiso,    nullptr};
// Interface texts are in the DOS Cyrillic code page where they are Russian.
constexpr recoding InterfaceOemToAnsi = {kSource, kNoTest,      nullptr,        strruoemtoansi, nullptr};
constexpr recoding InterfaceOemToKoi8 = {kSource, kNoTest,      nullptr,        stroemtokoi8,   nullptr};
// Latin keys typed for Cyrillic letters, and Cyrillic letters as the Latin keys at their
// places.
constexpr recoding QwertyToOem        = {kSource, kNoTest,      nullptr,        nullptr,        strruscase};
constexpr recoding OemToQwerty        = {kSource, kNoTest,      nullptr,        nullptr,        strlatcase};
// clang-format on

// The recoders, a row for each direction in its order, and in each row the recoding of the
// code sets oem, ansi, mac, koi8, iso, qwerty and html; any other code set is copied.
constexpr int kDirections = recoder::message + 1;
constexpr int kCodeSets = 7;
// clang-format off
constexpr recoding kRecodings[kDirections][kCodeSets] = {
    {kCopy, InputAnsiToOem, kCopy, SourceKoi8ToOem, SourceIsoToOem, QwertyToOem, kCopy},
    {kCopy, OutputOemToAnsi, kCopy, SourceOemToKoi8, SourceOemToIso, OemToQwerty, kCopy},
    {kCopy, TargetOemToAnsi, kCopy, TargetOemToKoi8, TargetOemToIso, OemToQwerty, kCopy},
    {TargetOemToAnsi, kCopy, TargetMacOemToAnsi, TargetKoi8ToAnsi, TargetIsoToAnsi, kCopy, kCopy},
    {TargetAnsiToOem, kCopy, TargetMacAnsiToOem, TargetAnsiToKoi8, TargetAnsiToIso, kCopy, kCopy},
    {SourceAnsiToOem, kCopy, SourceMacAnsiToOem, SourceAnsiToKoi8, SourceAnsiToIso, QwertyToOem, kCopy},
    // The message table is internal text (its Russian entries are in the DOS Cyrillic
    // code page), so interface texts are converted from the internal code set.
    {kCopy, InterfaceOemToAnsi, kCopy, InterfaceOemToKoi8, kCopy, kCopy, kCopy},
};
// clang-format on

// The conversions by side, in the order of recoder::conversion.
// clang-format off
constexpr recoding kConversions[] = {
    SourceAnsiToOem, WorkingAnsiToOem, WorkingOemToAnsi, TargetAnsiToOem, SourceOemToAnsi, TargetOemToAnsi,
    SourceMacAnsiToOem, TargetMacAnsiToOem, TargetMacOemToAnsi, SourceKoi8ToAnsi, TargetKoi8ToAnsi,
    SourceKoi8ToOem, SourceAnsiToKoi8, TargetAnsiToKoi8, SourceOemToKoi8, TargetOemToKoi8, SourceIsoToAnsi,
    TargetIsoToAnsi, SourceIsoToOem, SourceAnsiToIso, TargetAnsiToIso, SourceOemToIso, TargetOemToIso,
};
// clang-format on
static_assert(std::size(kConversions) == recoder::target_oem_to_iso + 1);

char* copy_through(const char* text, char* buffer) {
  if (buffer != text) std::memmove(buffer, text, std::strlen(text) + 1);
  return buffer;
}

// Text in these code sets is not in the console's own: it goes to and comes from a
// terminal as it is.
bool foreign_code_set(int16_t code_set) { return code_set == 1 || code_set == 3 || code_set == 4; }

platform::console_page page_of(int16_t code_set, bool russian) {
  if (foreign_code_set(code_set)) return platform::console_page::none;
  return russian ? platform::console_page::cyrillic : platform::console_page::western;
}

bool takes_russian(const recoder& sides, const engine_settings& settings, const recoding& row) {
  const bool source = row.side == text_side::source;
  if ((row.tests & kRussianSide) != 0 && (source ? sides.SourceIsRussian() : sides.TargetIsRussian())) {
    return true;
  }
  auto half_is = row.side == text_side::working ? working_source_is
                 : source                       ? source_language_is
                                                : target_language_is;
  if ((row.tests & kEnglishCode) != 0 && half_is(settings, "EN") != 0) return true;
  return (row.tests & kRussianCode) != 0 && half_is(settings, "RU") != 0;
}

// The row's conversion of the text into buffer, then its keyboard conversion.
char* apply(const recoder& sides, const engine_settings& settings, const recoding& row, const char* text,
            char* buffer) {
  const kernel_conversion f = takes_russian(sides, settings, row) ? row.russian : row.western;
  if (f != nullptr) {
    f(text, buffer);
  } else {
    copy_through(text, buffer);
  }
  if (row.keys != nullptr) row.keys(buffer);
  return buffer;
}

}  // namespace

char* recoder::Recode(direction way, const char* text, char* buffer) const {
  const int16_t code_set = way == input ? settings_.input_code_set : settings_.output_code_set;
  const recoding& row = code_set >= 0 && code_set < kCodeSets ? kRecodings[way][code_set] : kCopy;
  return apply(*this, settings_, row, text, buffer);
}

char* recoder::Convert(conversion by_side, const char* text, char* buffer) const {
  return apply(*this, settings_, kConversions[by_side], text, buffer);
}

// In Latin letters the text is recoded where it was spelt, in place.
char* recoder::RecodeMessage(const char* text, char* buffer) const {
  if (settings_.latin_output != 0) text = ToLatin(text, buffer, kWorkBufferSize);
  return Recode(message, text, buffer);
}

// A Russian letter may take two Latin ones, so the text can grow: it is cut to the buffer.
char* recoder::ToLatin(const char* text, char* buffer, std::size_t size) {
  char piece[8];
  std::size_t n = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    char* end = strlatx_char(static_cast<unsigned char>(*p), piece);
    std::size_t length = static_cast<std::size_t>(end - piece);
    if (n + length >= size) break;
    std::memcpy(buffer + n, piece, length);
    n += length;
  }
  buffer[n] = '\0';
  return buffer;
}

std::string recoder::LatinText(const char* text) {
  std::string out;
  char piece[8];
  for (const char* p = text; *p != '\0'; ++p) {
    const char* end = strlatx_char(static_cast<unsigned char>(*p), piece);
    out.append(piece, static_cast<std::size_t>(end - piece));
  }
  return out;
}

platform::console_page recoder::InputPage() const {
  return page_of(settings_.input_code_set, SourceIsRussian());
}
platform::console_page recoder::SourcePage() const {
  return page_of(settings_.output_code_set, SourceIsRussian());
}
platform::console_page recoder::TargetPage() const {
  return page_of(settings_.output_code_set, TargetIsRussian());
}
platform::console_page recoder::MessagePage() const {
  return page_of(settings_.output_code_set, settings_.message_language != 0 && settings_.latin_output == 0);
}

bool recoder::SourceIsRussian() const { return zq_locl_is_ru_language(settings_.language_pair) != 0; }

bool recoder::TargetIsRussian() const {
  const char* target = settings_.language_pair + 2;
  if (zq_locl_language(target) == nullptr) return SourceIsRussian();
  return zq_locl_is_ru_language(target) != 0;
}

int16_t recoder::IsSourceAlpha(int ch) const { return SourceIsRussian() ? isruoemalpha(ch) : isoemalpha(ch); }
int16_t recoder::IsTargetAlpha(int ch) const { return TargetIsRussian() ? isruoemalpha(ch) : isoemalpha(ch); }
int16_t recoder::IsSourceLower(int ch) const { return SourceIsRussian() ? isruoemlower(ch) : isoemlower(ch); }
int16_t recoder::IsTargetLower(int ch) const { return TargetIsRussian() ? isruoemlower(ch) : isoemlower(ch); }
int16_t recoder::IsSourceUpper(int ch) const { return SourceIsRussian() ? isruoemupper(ch) : isoemupper(ch); }
int16_t recoder::IsTargetUpper(int ch) const { return TargetIsRussian() ? isruoemupper(ch) : isoemupper(ch); }
unsigned char recoder::ToSourceUpper(int ch) const {
  return SourceIsRussian() ? toruoemupper(ch) : tooemupper(ch);
}
unsigned char recoder::ToSourceLower(int ch) const {
  return SourceIsRussian() ? toruoemlower(ch) : tooemlower(ch);
}
unsigned char recoder::ToTargetUpper(int ch) const {
  return TargetIsRussian() ? toruoemupper(ch) : tooemupper(ch);
}
unsigned char recoder::ToTargetLower(int ch) const {
  return TargetIsRussian() ? toruoemlower(ch) : tooemlower(ch);
}
char* recoder::SourceStrUpr(char* t) const { return SourceIsRussian() ? strruoemupr(t) : stroemupr(t); }
char* recoder::SourceStrLwr(char* t) const { return SourceIsRussian() ? strruoemlwr(t) : stroemlwr(t); }
char* recoder::TargetStrUpr(char* t) const { return TargetIsRussian() ? strruoemupr(t) : stroemupr(t); }
char* recoder::TargetStrLwr(char* t) const { return TargetIsRussian() ? strruoemlwr(t) : stroemlwr(t); }
char* recoder::SourceAnsiUpr(char* t) const { return SourceIsRussian() ? strruansiupr(t) : stransiupr(t); }
char* recoder::SourceAnsiLwr(char* t) const { return SourceIsRussian() ? strruansilwr(t) : stransilwr(t); }
char* recoder::TargetAnsiUpr(char* t) const { return TargetIsRussian() ? strruansiupr(t) : stransiupr(t); }
char* recoder::TargetAnsiLwr(char* t) const { return TargetIsRussian() ? strruansilwr(t) : stransilwr(t); }

}  // namespace pexora
