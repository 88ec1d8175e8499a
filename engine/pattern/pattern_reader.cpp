// The pattern language read: the element reader that the matchers and the compiler of
// the static tables share, and the well-formedness checks of patterns and replacements.
#include "engine/pattern/pattern_reader.h"

#include <cstring>

namespace pexora {

namespace {

bool ends_run(char c) { return c == '`' || c == '~' || c == '<' || c == '[' || c == '!'; }

// Copies the text from p up to close into out (limit characters and a NUL), with a ")"
// added for a label. The position after close; null when close is missing or the text
// does not fit, which makes the element malformed.
const char* read_delimited(const char* p, char close, char* out, int limit, bool label) {
  int n = 0;
  for (; *p != close; ++p) {
    if (*p == '\0' || n >= limit) return nullptr;
    out[n++] = *p;
  }
  if (label) {
    if (n >= limit) return nullptr;
    out[n++] = ')';
  }
  out[n] = '\0';
  return p + 1;
}

}  // namespace

namespace pattern_detail {

const char* read_set(const char* p, char close, category_set& s) {
  s.length = 0;
  s.alt_count = 0;
  const char* begin = p;
  while (*p != '\0' && *p != close && *p != '`' && *p != '!') {
    const bool noun_group = p[0] == '_' && p[1] == 'N';
    const char* add = noun_group ? kNounGroupCategories : p;
    const int n = noun_group ? static_cast<int>(sizeof kNounGroupCategories) - 1 : 1;
    if (s.length + n > kSetLimit) return nullptr;
    std::memcpy(s.chars + s.length, add, static_cast<std::size_t>(n));
    s.length += n;
    p += noun_group ? 2 : 1;
  }
  s.chars[s.length] = '\0';
  s.only_dollar = p - begin == 1 && *begin == '$' && *p == close;
  while (*p != close) {
    if (*p == '\0') return nullptr;
    if (*p != '`' && *p != '!') {
      ++p;  // nothing between alternatives is read
      continue;
    }
    if (s.alt_count == kAlternativeCount) return nullptr;
    const char opener = *p;
    p = read_delimited(p + 1, opener, s.alts[s.alt_count], kAlternativeLimit, opener == '!');
    if (p == nullptr) return nullptr;
    ++s.alt_count;
    // Each alternative is followed by a separator, passed over unread; it must be there.
    if (*p == '\0') return nullptr;
    ++p;
  }
  return p + 1;
}

const char* read_gap_target(const char* p, gap_target& t) {
  const char* after = nullptr;
  if (*p == '[') {
    t.what = gap_target::kind::set;
    after = read_delimited(p + 1, ']', t.text, kGapElementLimit, false);
  } else if (*p == '`') {
    t.what = gap_target::kind::word;
    after = read_delimited(p + 1, '`', t.text, kGapElementLimit, false);
  } else if (*p == '!') {
    t.what = gap_target::kind::label;
    after = read_delimited(p + 1, '!', t.text, kGapElementLimit, true);
  } else {
    t.what = gap_target::kind::run;
    int n = 0;
    for (; *p != '\0' && !ends_run(*p); ++p) {
      if (n >= kGapRunLimit) return nullptr;
      t.text[n++] = *p;
    }
    t.text[n] = '\0';
    after = p;
  }
  if (after != nullptr) t.length = static_cast<int>(std::strlen(t.text));
  return after;
}

const char* read_element(const char* p, pattern_element& e) {
  switch (*p) {
    case '~':
      e.what = pattern_element::kind::negation;
      return p + 1;
    case '[':
      e.what = pattern_element::kind::set;
      return read_set(p + 1, ']', e.set);
    case '`':
      e.what = pattern_element::kind::word;
      return read_delimited(p + 1, '`', e.text, kWordElementLimit, false);
    case '!':
      e.what = pattern_element::kind::label;
      return read_delimited(p + 1, '!', e.text, kWordElementLimit, true);
    case '@':
      e.what = pattern_element::kind::noun_mark;
      return p + 1;
    case '<':
      e.what = pattern_element::kind::gap;
      p = read_set(p + 1, '>', e.set);
      return p == nullptr ? nullptr : read_gap_target(p, e.target);
    default:
      e.what = pattern_element::kind::category;
      e.category = static_cast<unsigned char>(*p);
      return p + 1;
  }
}

// The gap a "$" of a replacement refers to: the first ">" or "$" from p, a "$" directly
// before ">" counting as that ">"; the position after it, or null when there is none.
const char* next_gap(const char* p) {
  if (p == nullptr) return nullptr;
  p = std::strpbrk(p, ">$");
  if (p == nullptr) return nullptr;
  if (p[0] == '$' && p[1] == '>') ++p;
  return p + 1;
}

}  // namespace pattern_detail

using namespace pattern_detail;

bool pattern_well_formed(const char* pattern) {
  if (pattern == nullptr) return false;
  pattern_element element;
  bool negations_only = true;
  for (const char* p = pattern; *p != '\0';) {
    p = read_element(p, element);
    if (p == nullptr) return false;
    if (element.what != pattern_element::kind::negation) negations_only = false;
  }
  return !negations_only;
}

bool replacement_well_formed(const char* pattern, const char* replacement) {
  if (replacement == nullptr) return true;
  const char* pp = pattern;
  for (const char* rp = replacement; *rp != '\0';) {
    if (*rp == '`') {
      // A text replacement: an empty one, or one whose first character may be a category.
      if (rp[1] == '`') {
        rp += 2;
        continue;
      }
      const char* close = rp[1] == '\0' ? nullptr : std::strchr(rp + 2, '`');
      if (close == nullptr) return false;
      rp = close + 1;
      continue;
    }
    if (*rp == '$') {
      gap_target t;
      const char* e = next_gap(pp);
      pp = e == nullptr ? nullptr : read_gap_target(e, t);
      if (pp == nullptr) return false;
    }
    ++rp;
  }
  return true;
}

}  // namespace pexora
