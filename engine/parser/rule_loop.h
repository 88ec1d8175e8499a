// The parser's rule loop: a table of patterns run over the main view, each row from where
// its scan starts, a match handed to the row's case by its action number (or to the row's
// replacement), and the scan going on where the case says, as the table's resumption
// policy reads that.
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/parser/parser.h"
#include "engine/parser/row_matcher.h"
#include "engine/pattern/pattern.h"

namespace pexora {

// What a row's case tells the rule loop.
struct rule_resume {
  enum class how : uint8_t {
    replacement,               // no case for this number: the row's replacement, then after the match
    replacement_at,            // the row's replacement, then go on at value
    replacement_then_row_end,  // the row's replacement, and no further match of this row
    after,                     // go on after the match
    at,                        // go on at value
    row_end,                   // no further match of this row
    pass_end,                  // the pass ends at once with value
  };
  how kind;
  int16_t value;

  static constexpr rule_resume Replacement() { return {how::replacement, 0}; }
  static constexpr rule_resume ReplacementAt(int16_t j) { return {how::replacement_at, j}; }
  static constexpr rule_resume ReplacementThenRowEnd() { return {how::replacement_then_row_end, 0}; }
  static constexpr rule_resume After() { return {how::after, 0}; }
  static constexpr rule_resume At(int16_t j) { return {how::at, j}; }
  static constexpr rule_resume RowEnd() { return {how::row_end, 0}; }
  static constexpr rule_resume PassEnd(int16_t result) { return {how::pass_end, result}; }

  constexpr bool replaces() const {
    return kind == how::replacement || kind == how::replacement_at || kind == how::replacement_then_row_end;
  }
  constexpr bool ends_row() const { return kind == how::replacement_then_row_end || kind == how::row_end; }
  constexpr bool goes_on_at() const { return kind == how::replacement_at || kind == how::at; }
};

// The view entry at i, or null outside the view: a match may end on the closing boundary,
// and the entries a case reads around it need not exist.
inline in_word* entry(const CParser& p, int i) {
  if (i < 0 || i >= p.count || i >= kWordArraySize) return nullptr;
  return p.words[i];
}

namespace rule_loop_detail {

void check_entries_rebuild(CParser& parser);

}  // namespace rule_loop_detail

// A row's match as its case sees it: entries s to e of the parser's main view. A case
// reaches the view through it alone, and what it reaches is noted for the rule loop (in
// seen, when given): the entries it reads, a rebuild, or the whole parser.
class rule_match {
 public:
  rule_match(CParser& parser, int16_t op, int16_t s, int16_t e, view_changes* seen = nullptr,
             build_watch* watch = nullptr)
      : op(op), s(s), e(e), parser_(parser), seen_(seen), watch_(watch) {}

  const int16_t op;
  const int16_t s;
  const int16_t e;

  // w[i], through the null guard of entry.
  in_word* w(int i) const {
    if (seen_ != nullptr) seen_->Entry(i);
    return entry(parser_, i);
  }
  // The view built again from the queue: only the entries reached since it was last
  // built, where every change since came through a match and the view still follows the
  // queue; otherwise whole.
  int16_t Rebuild() const {
    if (seen_ != nullptr) seen_->rebuilt = true;
    if (seen_ == nullptr || watch_ == nullptr) return parser_.Rebuild();
    watch_->Note(*seen_);
    int16_t n = watch_->tracked ? parser_.RebuildEntries(watch_->reached.lo, watch_->reached.hi) : -1;
    if (n < 0) {
      n = parser_.Rebuild();
    } else if (rule_loop_detail::kCheckedRuleLoop) {
      rule_loop_detail::check_entries_rebuild(parser_);
    }
    watch_->Built();
    return n;
  }
  // The sentence's kind ('?' for a question).
  int16_t kind() const { return parser_.kind; }
  // The whole parser, for what a case does beyond its entries: anything may change then.
  CParser& parser() const {
    MayChangeAnything();
    return parser_;
  }
  void MayChangeAnything() const {
    if (seen_ != nullptr) seen_->all = true;
  }

 private:
  CParser& parser_;
  view_changes* seen_;
  build_watch* watch_;
};

// One case of a table's actions.
using action_handler = rule_resume (*)(const rule_match& m);
struct action_case {
  uint8_t op;
  action_handler run;
};
// A table's cases, in ascending order of action number, each number once.
using action_cases = std::span<const action_case>;

// The case of op; null when the table has none for it.
inline const action_case* find_case(action_cases cases, int16_t op) {
  const auto at = std::lower_bound(cases.begin(), cases.end(), op,
                                   [](const action_case& c, int16_t n) { return c.op < n; });
  return at != cases.end() && at->op == op ? &*at : nullptr;
}

// Runs op's case on the match s..e; a number without a case asks for the row's replacement.
inline rule_resume run_case(action_cases cases, CParser& parser, int16_t op, int16_t s, int16_t e,
                            view_changes* seen = nullptr, build_watch* watch = nullptr) {
  const action_case* c = find_case(cases, op);
  if (c == nullptr) return rule_resume::Replacement();
  return c->run(rule_match{parser, op, s, e, seen, watch});
}
// The same for a match in hand, noting what it notes.
inline rule_resume run_case(action_cases cases, const rule_match& m) {
  const action_case* c = find_case(cases, m.op);
  if (c == nullptr) return rule_resume::Replacement();
  return c->run(m);
}

// The resumption policies: where the scan of a row goes on after a match, and when the
// view a replacement left is rebuilt.
//
// The tables over the words: matches of a row do not overlap. The scan goes on after the
// match, or where the case says but always past the match's start, which would otherwise
// be scanned for ever. A replacement's view is rebuilt after the row, and rows are passed
// over only from a clean view, since that rebuild may change what the next rows see.
class plain_resumption {
 public:
  static constexpr bool kRebuildAfterRow = true;
  static constexpr bool kRebuildAfterReplacement = false;

  explicit plain_resumption(rule_scan) {}
  int Next(const rule_resume& r, int s, int e) { return std::max(r.goes_on_at() ? r.value : e + 1, s + 1); }
};

// The tables over phrase groups, where matches of a row may overlap: a replacement is
// rebuilt at once and the scan goes on at the next position; a case may go on before its
// match, but back only so often a row: every further step back is taken as a step on, so
// the row's scan ends on any input.
class overlapping_resumption {
 public:
  static constexpr bool kRebuildAfterRow = false;
  static constexpr bool kRebuildAfterReplacement = true;
  static constexpr int kBackwardLimit = kViewEntries;

  explicit overlapping_resumption(rule_scan scan) : start_(scan.start) {}
  int Next(const rule_resume& r, int s, int e) {
    int next = s + 1;
    if (r.goes_on_at()) next = std::max<int>(r.value, start_);
    if (r.kind == rule_resume::how::after) next = e + 1;
    if (next <= s && ++backward_ > kBackwardLimit) next = s + 1;
    return next;
  }

 private:
  int start_;
  int backward_ = 0;
};

namespace rule_loop_detail {

// A match handed to the table's cases, to a callable of (row, match), which reaches the
// view through the match, or to a callable of (row, s, e), which may change anything.
inline rule_resume act(action_cases cases, CParser& parser, const pattern_rule& row, int16_t s, int16_t e,
                       view_changes& seen, build_watch& watch) {
  return run_case(cases, parser, row.op, s, e, &seen, &watch);
}
template <class Action>
rule_resume act(const Action& action, CParser& parser, const pattern_rule& row, int16_t s, int16_t e,
                view_changes& seen, build_watch& watch) {
  if constexpr (std::is_invocable_v<const Action&, const pattern_rule&, const rule_match&>) {
    return action(row, rule_match{parser, row.op, s, e, &seen, &watch});
  } else {
    seen.all = true;
    return action(row, s, e);
  }
}

[[noreturn]] void unseen_change(const pattern_rule& row, int16_t s, int16_t e);

// The matches of row i, from the scan's start while the position is below count -
// scan.bound_less (read afresh at every step, since cases change count); the result with
// which a case ended the pass, if one did.
template <class Resumption, class Action>
std::optional<int16_t> run_row(CParser& p, row_matcher& matcher, build_watch& watch, const pattern_rule& row,
                               int i, rule_scan scan, const Action& action) {
  Resumption resumption(scan);
  for (int s = scan.start; s < p.count - scan.bound_less;) {
    const int16_t e =
        scan.start_only ? matcher.MatchAt(i, s) : matcher.NextMatch(i, s, p.count - scan.bound_less);
    if (e == 0) break;
    const auto start = static_cast<int16_t>(s);
    view_changes seen;
    const rule_resume r =
        row.op != 0 ? act(action, p, row, start, e, seen, watch) : rule_resume::Replacement();
    if (r.kind == rule_resume::how::pass_end) return r.value;
    if (r.replaces()) {
      p.ApplyReplacement(p.words, p.cats, start, e, row.pattern, row.replacement);
      seen.Entries(start, e);
    }
    watch.Note(seen);
    if (r.replaces() && Resumption::kRebuildAfterReplacement && p.dirty != 0) {
      p.Rebuild();
      seen.rebuilt = true;
      watch.Built();
    }
    matcher.Changed(seen);
    if (kCheckedRuleLoop && !matcher.ReadingsCurrent()) unseen_change(row, start, e);
    if (scan.start_only || r.ends_row()) break;
    s = resumption.Next(r, s, e);
  }
  return std::nullopt;
}

}  // namespace rule_loop_detail

// Runs a rule table over the parser's main view, row by row, as Resumption says. A match
// of a row with an action number goes to action: the table's cases, or a callable of
// (row, s, e); any other match to the row's replacement. Empty when the table ran to its
// end; otherwise the result with which a case ended the pass. The rows are matched as the
// parser's `matching` says, through kept (the table's compiled form) when given.
template <class Resumption, class Action>
std::optional<int16_t> run_rule_table(CParser& p, const pattern_rule* table, rule_scan scan,
                                      const Action& action, const compiled_table* kept = nullptr) {
  if (table == nullptr || p.cats == nullptr) return std::nullopt;
  row_matcher matcher(p, table, scan, kept);
  build_watch watch;
  const auto next_row = [&](int i) {
    return Resumption::kRebuildAfterRow && p.dirty != 0 ? i : matcher.NextRow(i);
  };
  for (int i = next_row(0); !matcher.PastLastRow(i); i = next_row(i + 1)) {
    if (auto ended = rule_loop_detail::run_row<Resumption>(p, matcher, watch, table[i], i, scan, action))
      return ended;
    if (Resumption::kRebuildAfterRow && p.dirty != 0) {
      p.Rebuild();
      matcher.Changed();
      watch.Built();
    }
  }
  return std::nullopt;
}

// The passes run their tables with their cases through these, made once.
extern template std::optional<int16_t> run_rule_table<plain_resumption, action_cases>(
    CParser&, const pattern_rule*, rule_scan, const action_cases&, const compiled_table*);
extern template std::optional<int16_t> run_rule_table<overlapping_resumption, action_cases>(
    CParser&, const pattern_rule*, rule_scan, const action_cases&, const compiled_table*);

}  // namespace pexora
