// Fuzz target: grammar codes, both sides. The first byte is the category, the second picks
// the reader's type and the record's stage; the rest is the code text, given as a heap
// copy of exact size. The code is parsed side by side and rendered, the rendering parsed
// and rendered again (the renderer's letters are not all the parser's, so only the bounds
// are checked), and the word readers, the setters and both part splitters run on word
// records holding the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "kernel/grammar.h"
#include "kernel/grammar_setters.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {
namespace {

struct code_input {
  int16_t cat;
  int16_t type;
  bool late_stage;
  std::string_view text;
};

code_input split_input(const uint8_t* data, std::size_t size) {
  code_input in{'N', 3, false, {}};
  if (size > 0) in.cat = data[0];
  if (size > 1) {
    in.type = static_cast<int16_t>(data[1] % 5);
    in.late_stage = (data[1] & 0x80) != 0;
  }
  if (size > 2) in.text = fuzzing::text_of(data + 2, size - 2);
  return in;
}

// A position a reader hands back must lie in the text or at its NUL.
const char* checked(const char* p, const char* text, std::size_t length) {
  if (p != nullptr && (p < text || p > text + length)) std::abort();
  return p;
}

// Every side of the code, "|" by "|", into one record.
void parse_sides(const char* text, std::size_t length, int16_t cat, gram_rec* g, uint32_t* sem) {
  uint8_t cat_out = 0;
  char amp[2] = {};
  const char* p = text;
  for (std::size_t sides = 0; sides <= length; ++sides) {
    const char* q = checked(get_rgramc(p, &cat_out, g, sem, cat, amp), text, length);
    if (*q != '|') return;
    p = q + 1;
  }
  std::abort();  // more sides than bytes: the reader did not advance
}

std::string render(int16_t cat, const gram_rec& g, const uint32_t* sem) {
  auto out = std::make_unique<char[]>(kGramTextSize);
  set_crgram(cat, &g, sem, out.get());
  if (strnlen(out.get(), kGramTextSize) == kGramTextSize) std::abort();
  return out.get();
}

void round_trip(const char* text, std::size_t length, int16_t cat) {
  gram_rec g{};
  uint32_t sem[2] = {};
  parse_sides(text, length, cat, &g, sem);
  const std::string first = render(cat, g, sem);
  auto again = fuzzing::exact_copy(first);
  gram_rec g2{};
  uint32_t sem2[2] = {};
  parse_sides(again.get(), first.size(), cat, &g2, sem2);
  render(cat, g2, sem2);
}

void text_readers(const char* text, std::size_t length) {
  uint32_t sem = 0;
  checked(get_semantics(text, &sem), text, length);
  checked(parse_sem_letters(text, &sem), text, length);
  const char* p = text;
  for (std::size_t parts = 0; *p != '\0'; ++parts) {
    if (parts > length) std::abort();
    p = checked(GetNextPart(p + 1), text, length);
  }
  for (const char* key : {"", "a", "N", "{", text}) checked(get_equ(text, key), text, length);
  char cases[16] = {};
  c_case(static_cast<int>(sem & 0x3F), cases);
  x_case(static_cast<int>(sem));
}

struct chain_owner {
  in_word* head;
  ~chain_owner() {
    for (in_word* n = head; n != nullptr;) {
      in_word* after = next_word(n);
      free_wrd(n);
      std::free(n);
      n = after;
    }
  }
};

// A record of the category holding text as its translation, followed by an end record.
in_word* record_for(const code_input& in) {
  in_word* w = enque_word(nullptr, '?', "");
  if (w == nullptr) return nullptr;
  w->cat = static_cast<uint8_t>(in.cat);
  w->state = in.late_stage ? 5 : 3;
  copy_cut(w->tr_text, kTrTextSize, std::string(in.text).c_str());
  w->tr_cur = w->tr_text;
  w->next = enque_word(nullptr, '*', "");
  return w;
}

void word_records(const code_input& in, const char* text, std::size_t length) {
  chain_owner e{record_for(in)};
  chain_owner r{record_for(in)};
  if (e.head == nullptr || r.head == nullptr) return;
  checked(er_get_wgram(in.type, text, e.head, in.cat), text, length);
  checked(re_get_wgram(in.type, text, r.head, in.cat), text, length);
  er_set_rgram(e.head, in.cat);
  er_set_egram(e.head, in.cat);
  re_set_rgram(r.head, in.cat);
  re_set_egram(r.head, in.cat, text);
  checked(er_get_rgram_gt(text, e.head), text, length);
  checked(re_get_egram_gt(text, r.head), text, length);
  GetExtSyn(text, e.head);
  GetInf(text, e.head);
  xv_syn(static_cast<uint8_t>(in.cat));
}

void splitters(const code_input& in) {
  chain_owner target{record_for(in)};
  if (target.head != nullptr) get_tran_wcr(target.head, target.head);
  chain_owner source{record_for(in)};
  if (source.head == nullptr) return;
  get_tran_wc(source.head, source.head);
  // A second split of the same word takes over the part records of the first.
  copy_cut(source.head->tr_text, kTrTextSize, std::string(in.text).c_str());
  source.head->tr_cur = source.head->tr_text;
  source.head->cat = static_cast<uint8_t>(in.cat);
  get_tran_wc(source.head, source.head);
}

}  // namespace
}  // namespace pexora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pexora;
  const code_input in = split_input(data, size);
  auto text = fuzzing::exact_copy(in.text);
  round_trip(text.get(), in.text.size(), in.cat);
  text_readers(text.get(), in.text.size());
  word_records(in, text.get(), in.text.size());
  splitters(in);
  return 0;
}
