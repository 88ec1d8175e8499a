// The list marks a line may begin with: the bullet tests tried in order on the first
// tokens of the line, and by the type of the test that matches, whether the mark is
// accepted and where the text after it starts.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/parser/compiled_pattern.h"
#include "engine/parser/parser.h"
#include "engine/rules/rule_tables.h"
#include "kernel/charset.h"
#include "kernel/text.h"
#include "kernel/word_record.h"

namespace pexora {

namespace {

constexpr int16_t kFewestTokens = 3;
constexpr int16_t kLongestFirstToken = kSrcSize - 1;

// What a test's type says of a match.
struct bullet_verdict {
  enum class how : uint8_t {
    rejected,  // the next test is tried
    accepted,  // the mark ends at the match's last entry; the text starts at position
    missing,   // accepted, but a record the type needs is not there: no list mark
  };
  how kind;
  int16_t position;

  static bullet_verdict Rejected() { return {how::rejected, 0}; }
  static bullet_verdict Missing() { return {how::missing, 0}; }
  static bullet_verdict At(int position) {
    return {how::accepted, static_cast<int16_t>(std::min<int>(position, INT16_MAX))};
  }
};

// The first token of the line (w0) and the last entry of the mark (W).
struct bullet_match {
  in_word* const* words;
  const in_word* w0;
  const in_word* last;
};

std::string_view text_of(const in_word* w) { return {w->src, strnlen(w->src, sizeof w->src - 1)}; }

bool short_with_full_stop(const in_word* w) {
  const std::string_view t = text_of(w);
  return t.size() < 3 && !t.empty() && t.back() == '.';
}

// An opening parenthesis gives way to the token after it.
const in_word* first_after_parenthesis(const bullet_match& m) { return m.w0->cat == '(' ? m.words[1] : m.w0; }

// A word missing from the dictionary, of two characters or more, is no list mark.
bool unknown_word(const in_word* w) { return w->cat == '?' && w->kind == 'W' && w->srclen >= 2; }

bullet_verdict anywhere(const bullet_match& m) { return bullet_verdict::At(m.last->pos); }

bullet_verdict never(const bullet_match&) { return bullet_verdict::Rejected(); }

bullet_verdict mark_before_text(const bullet_match& m) {
  const in_word* w0 = first_after_parenthesis(m);
  if (w0 == nullptr) return bullet_verdict::Missing();
  return unknown_word(w0) ? bullet_verdict::Rejected() : bullet_verdict::At(m.last->pos);
}

// After a mark that ends the match, the text starts at the next token, or past the mark.
bullet_verdict mark_at_end(const bullet_match& m) {
  const in_word* w0 = first_after_parenthesis(m);
  if (w0 == nullptr) return bullet_verdict::Missing();
  if (unknown_word(w0)) return bullet_verdict::Rejected();
  if (const in_word* next = next_word(m.last)) return bullet_verdict::At(next->pos);
  return bullet_verdict::At(w0->kind == 'W' ? w0->pos + 2 + w0->srclen : w0->pos + 3);
}

bullet_verdict numbered(const bullet_match& m) {
  return short_with_full_stop(m.w0) ? bullet_verdict::At(m.last->pos) : bullet_verdict::Rejected();
}

bullet_verdict number_before_capital(const bullet_match& m) {
  const in_word* next = next_word(m.w0);
  const bool capital = next != nullptr && _isupper(byte_of(next->src[0])) != 0;
  return text_of(m.w0).find('.') != std::string_view::npos && capital ? bullet_verdict::At(m.last->pos)
                                                                      : bullet_verdict::Rejected();
}

bullet_verdict numbered_alone(const bullet_match& m) {
  const in_word* next = next_word(m.w0);
  if (!short_with_full_stop(m.w0) || next == nullptr || m.w0->dlm_attr == '*')
    return bullet_verdict::Rejected();
  return bullet_verdict::At(next->pos);
}

bullet_verdict roman_numeral(const bullet_match& m) {
  const in_word* w0 = first_after_parenthesis(m);
  if (w0 == nullptr) return bullet_verdict::Missing();
  if (const in_word* next = next_word(m.last)) return bullet_verdict::At(next->pos);
  return bullet_verdict::At(w0->pos + 2 + w0->srclen);
}

struct bullet_case {
  int16_t type;
  bullet_verdict (*judge)(const bullet_match& m);
};

// Any other type accepts as type 0 does.
constexpr bullet_case kBulletCases[] = {
    {0, anywhere},
    {1, mark_before_text},
    {2, mark_at_end},
    {10, numbered},
    {11, number_before_capital},
    {12, numbered_alone},
    {22, roman_numeral},
    {99, never},
};

bullet_verdict judge(int16_t type, const bullet_match& m) {
  for (const bullet_case& c : kBulletCases) {
    if (c.type == type) return c.judge(m);
  }
  return anywhere(m);
}

}  // namespace

int16_t CParser::ParseBullets(QUE* q, int16_t* position) {
  BuildArray(q, words, cats);
  const int16_t result = count < kFewestTokens ? 0 : FindBullet(position);
  // The caller frees the line's records at once: nothing may read them from the view.
  ClearView();
  return result;
}

int16_t CParser::FindBullet(int16_t* position) {
  const compiled_table* compiled = matching == rule_matching::compiled ? &compiled_bullet_tests() : nullptr;
  for (const pattern_test* row = bullet_tests; row->pattern != nullptr; ++row) {
    const int16_t m = compiled != nullptr ? compiled->Match(*this, words, cats, 0, count,
                                                            static_cast<int>(row - bullet_tests))
                                          : Match(words, cats, 0, count, row->pattern);
    if (m == 0) continue;
    const in_word* w0 = words[0];
    if (w0 == nullptr || w0->srclen < 0 || w0->srclen > kLongestFirstToken) return 0;
    const bullet_verdict v = judge(row->type, {words, w0, words[m]});
    if (v.kind == bullet_verdict::how::rejected) continue;
    if (v.kind == bullet_verdict::how::missing) return 0;
    if (position != nullptr) *position = v.position;
    return m;
  }
  return 0;
}

void CParser::ClearView() {
  if (cats != nullptr) ClearViewTail(words, cats, 0);
  // Past the view's end too.
  const int from = cats != nullptr ? kViewSize : 0;
  for (int i = from; i < kWordArraySize; ++i) words[i] = nullptr;
  if (cats != nullptr) std::fill(cats + kViewSize, cats + kCategoryStringSize, '\0');
  count = 0;
}

}  // namespace pexora
