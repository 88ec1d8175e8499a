// The patterns of the pattern tests, kept once: the matcher's cases (each with the view
// it is matched on and the end it gives), the well-formedness cases and the replacement
// cases, the patterns of every element the compiled tables are matched with, and those
// that further tests write where they use them. The compiled tables are compared with the
// interpreter on every one of them.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace pexora::testing_support {

// A pattern matched from start on a view of one entry a category (texts[i] the source
// text of entry i, when given and not empty), with the end it gives.
struct PatternMatchCase {
  const char* pattern;
  const char* cats;
  std::vector<std::string> texts;
  int16_t start;
  int16_t want;
};

inline const std::vector<PatternMatchCase>& PatternMatchCases() {
  // clang-format off
  static const std::vector<PatternMatchCase> cases = {
      // Single categories; a match ending at entry 0 is no match.
      {"UBX", "*UBX*", {}, 1, 3},
      {"UBX", "*UBX*", {}, 2, 0},
      {"UBX", "*UBY*", {}, 1, 0},
      {"*", "*N*", {}, 0, 0},
      {"*N", "*N*", {}, 0, 1},
      {"N*", "*N*", {}, 1, 2},
      {"$.]>", "*$.]>*", {}, 1, 4},
      {" N", "* N*", {}, 1, 2},
      {"\xA9" "V", "*\xA9" "V*", {}, 1, 2},
      // Sets.
      {"~[ ]", "*N *", {}, 1, 1},
      {"~[ ]", "*N *", {}, 2, 0},
      {"~[]", "*N *", {}, 2, 2},
      {"[]", "*N*", {}, 1, 1},
      {"[NV]V", "*VV*", {}, 1, 2},
      {"~[NV]", "*A*", {}, 1, 1},
      {"~[NV]", "*N*", {}, 1, 0},
      {"[_N]", "*M*", {}, 1, 1},
      {"[_N]", "*\"*", {}, 1, 1},
      {"[_N]", "*]*", {}, 1, 1},
      {"[_N]", "*V*", {}, 1, 0},
      {"[_N]", "*_*", {}, 1, 0},
      {"[_]", "*_*", {}, 1, 1},
      {"[_V]", "*_*", {}, 1, 1},
      {"[$]N", "*VN*", {}, 1, 2},
      {"~[$]N", "*VN*", {}, 1, 0},
      {"~[$]N", "*VA*", {}, 1, 2},
      {"[$N]", "*A*", {}, 1, 0},
      // Gaps.
      {"X<DdKk>V", "*XDdV*", {}, 1, 4},
      {"X<DdKk>V", "*XV*", {}, 1, 2},
      {"X<DdKk>V", "*XDNV*", {}, 1, 0},
      {"X<N>V", "*XAVNV*", {}, 1, 0},
      {"X<N>VV", "*XNVNVV*", {}, 1, 0},
      {"X<NV>VV", "*XNVNVV*", {}, 1, 6},
      {"X~<N>V", "*XV*", {}, 1, 0},
      {"X~<N>V", "*XAV*", {}, 1, 3},
      {"X~<N>V", "*XANV*", {}, 1, 0},
      {"\"[ue]<w>", "*\"uN*", {}, 1, 2},
      {"\"[ue]~<w>", "*\"uN*", {}, 1, 0},
      {"X<>Q", "*XNN*", {}, 1, 0},
      {"X<>", "*XNN*", {}, 1, 1},
      {"X<$>V", "*XNAV*", {}, 1, 4},
      {"X~<$>V", "*XNAV*", {}, 1, 4},
      {"X~<$>V", "*XV*", {}, 1, 0},
      {"X<N>[VE]", "*XNNE*", {}, 1, 4},
      {"X<A>[_N]", "*XAN*", {}, 1, 3},
      {"X<A>[_N]", "*XAT*", {}, 1, 0},
      {"X<N>@] >", "*XN@] >*", {}, 1, 6},
      {"X<N>~A", "*XNB*", {}, 1, 2},
      {"e<Ddf>CE", "*eDfCE*", {}, 1, 5},
      {"X<_N>V", "*XTAV*", {}, 1, 4},
      {"*<dD,>B<dD>[VZ]<$>,", "*dBDZNN,*", {}, 0, 7},
      // Words: the source text without regard to ASCII case.
      {"`o`~[-*]", "*?N*", {"*", "O", "x", "*"}, 1, 2},
      {"`o`~[-*]", "*?N*", {"*", "o", "x", "*"}, 1, 2},
      {"`o`~[-*]", "*?-*", {"*", "o", "-", "*"}, 1, 0},
      {"`o`~[-*]", "*??*", {"*", "oo", "x", "*"}, 1, 0},
      {"N~`a`", "*NN*", {"*", "x", "b", "*"}, 1, 2},
      {"N~`a`", "*NN*", {"*", "x", "A", "*"}, 1, 0},
      {"N~@", "*NV*", {}, 1, 2},
      {"`head on`*", "*D*", {"*", "Head On", "*"}, 1, 2},
      {"`\x80`", "*N*", {"*", "\xA0", "*"}, 1, 0},
      {"`\xA0`", "*N*", {"*", "\xA0", "*"}, 1, 1},
      {"*<dD,>`during`<$>,", "*d,NN,*", {"*", "d", ",", "During", "x", ",", "*"}, 0, 5},
      {"*<dD,>`during`<$>,", "*dVNN,*", {"*", "d", "v", "during", "x", ",", "*"}, 0, 0},
      {"X<>`b`", "*XNN*", {"*", "x", "a", "b", "*"}, 1, 3},
      {"X<>`b`", "*XNN*", {"*", "x", "a", "c", "*"}, 1, 0},
      // Alternatives: the category first, then the word; each needs its separator.
      {"[N`a`,]N", "*NN*", {"*", "a", "b", "*"}, 1, 2},
      {"[N`a`]N", "*NN*", {"*", "a", "b", "*"}, 1, 0},
      {"[N`a`]N]", "*NN*", {"*", "a", "b", "*"}, 1, 1},
      {"[V`a`,]N", "*NN*", {"*", "a", "b", "*"}, 1, 0},
      {"[`a`,`b`,]", "*V*", {"*", "b", "*"}, 1, 1},
      {"[`a`,`b`,]", "*V*", {"*", "c", "*"}, 1, 0},
      {"~[N`a`,]", "*V*", {"*", "b", "*"}, 1, 1},
      {"~[N`a`,]", "*V*", {"*", "a", "*"}, 1, 0},
      {"~[N`a`,]", "*N*", {"*", "b", "*"}, 1, 0},
      // A gap's alternatives are satisfied by any one of its entries.
      {"X<N`b`,>V", "*XNNV*", {"*", "x", "a", "b", "v", "*"}, 1, 4},
      {"X<N`b`,>V", "*XNNV*", {"*", "x", "a", "c", "v", "*"}, 1, 0},
      {"X~<A`b`,>V", "*XNNV*", {"*", "x", "a", "c", "v", "*"}, 1, 4},
      {"X~<A`b`,>V", "*XNNV*", {"*", "x", "a", "b", "v", "*"}, 1, 0},
      // Malformed elements match nothing.
      {"`abc", "*N*", {"*", "abc", "*"}, 1, 0},
      {"!abc", "*N*", {}, 1, 0},
      {"[NV", "*N*", {}, 1, 0},
      {"[N`a`", "*N*", {"*", "a", "*"}, 1, 0},
      {"[N`a", "*N*", {"*", "a", "*"}, 1, 0},
      {"[N!a!", "*N*", {}, 1, 0},
      {"X<N", "*XN*", {}, 1, 0},
      {"X<N>[V", "*XNV*", {}, 1, 0},
      {"X<N>`b", "*XNN*", {"*", "x", "n", "b", "*"}, 1, 0},
      {"X<N>!b", "*XNN*", {}, 1, 0},
      // A pattern that consumes nothing is no match.
      {"<N>", "*NV*", {}, 1, 0},
      {"~", "*N*", {}, 1, 0},
      {"", "*NN*", {}, 2, 0},
      {"~", "*NN*", {}, 2, 0},
      {"X<N>", "*XN*", {}, 1, 1},
      // A negation at the end asks only for an entry there.
      {"N~", "*N*", {}, 1, 1},
      {"N~", "*VN", {}, 2, 0},
      // Starts outside the view.
      {"N", "*N*", {}, 3, 0},
      {"N", "*N*", {}, -1, 0},
  };
  // clang-format on
  return cases;
}

struct PatternFormCase {
  std::string pattern;
  bool well_formed;
};

inline const std::vector<PatternFormCase>& PatternFormCases() {
  static const std::string ten_alternatives = [] {
    std::string a;
    for (int i = 0; i < 10; ++i) a += "`x" + std::to_string(i) + "`,";
    return a;
  }();
  // clang-format off
  static const std::vector<PatternFormCase> cases = {
      {"UBX", true},
      {"*", true},
      {"$.]>", true},
      {" N", true},
      {"\xA9" "V", true},
      {"~[ ]", true},
      {"~[]", true},
      {"[_N]", true},
      {"~[$]N", true},
      {"[$]", true},
      {"@", true},
      {"~@", true},
      {"~~N", true},
      {"X<DdKk>V", true},
      {"X<>", true},
      {"\"[ue]<w>", true},
      {"X<$>V", true},
      {"X<N>@] >", true},
      {"X<N`b`,>V", true},
      {"*<dD,>`during`<$>,", true},
      {"`o`~[-*]", true},
      {"N!abc!", true},
      {"[N`a`,]N", true},
      {"[!tail!,]", true},
      // Read from the wrong place, but every element is complete.
      {"[N`a`]N]", true},
      // Incomplete elements.
      {"`abc", false},
      {"!abc", false},
      {"[NV", false},
      {"[N`a`", false},
      {"[N`a", false},
      {"[N!a!", false},
      {"X<N", false},
      {"X<N>[V", false},
      {"X<N>`b", false},
      {"X<N>!b", false},
      {"UB[", false},
      // A negation at the end negates nothing; but a pattern of nothing else consumes
      // nothing and never matches.
      {"N~", true},
      {"[N]~~", true},
      {"", false},
      {"~", false},
      {"~~", false},
      // The limits: a set of 79 characters after "_N" is expanded, ten alternatives of at
      // most 39 characters, a label's ")" included, a word of 399, a gap's target of 79
      // and the run after a gap of 255.
      {"[_N_N_N_N_N" + std::string(9, 'V') + "]", true},
      {"[_N_N_N_N_N" + std::string(10, 'V') + "]", false},
      {"V<_N_N_N_N_N" + std::string(10, 'V') + ">V", false},
      {"[" + ten_alternatives + "]", true},
      {"[" + ten_alternatives + "`y`,]", false},
      {"[`" + std::string(39, 'b') + "`,]", true},
      {"[`" + std::string(40, 'b') + "`,]", false},
      {"[!" + std::string(38, 'l') + "!,]", true},
      {"[!" + std::string(39, 'l') + "!,]", false},
      {"`" + std::string(399, 'a') + "`", true},
      {"`" + std::string(400, 'a') + "`", false},
      {"!" + std::string(398, 'a') + "!", true},
      {"!" + std::string(399, 'a') + "!", false},
      {"V<>`" + std::string(79, 'c') + "`", true},
      {"V<>`" + std::string(80, 'c') + "`", false},
      {"V<>[" + std::string(80, 'c') + "]", false},
      {"X<>" + std::string(255, 'N'), true},
      {"X<>" + std::string(256, 'N'), false},
  };
  // clang-format on
  return cases;
}

// A replacement applied to the match of pattern from start, with the categories and the
// dirty flag it leaves.
struct PatternReplacementCase {
  const char* pattern;
  const char* cats;
  std::vector<std::string> texts;
  int16_t start;
  const char* repl;
  const char* want;
  int16_t dirty;
};

inline const std::vector<PatternReplacementCase>& PatternReplacementCases() {
  // clang-format off
  static const std::vector<PatternReplacementCase> cases = {
      {"UBX", "*UBX*", {}, 1, "@ X", "*U X*", 1},
      {"UBX", "*UBX*", {}, 1, "X", "*XBX*", 0},
      {"UBX", "*UBX*", {}, 1, ".Y.", "*UYX*", 0},
      {"UB", "*UBX*", {}, 1, "@ YZ", "*U X*", 1},
      {"X<DdKk>V", "*XDdV*", {}, 1, "@$G", "*XDdG*", 0},
      {"e<Ddf>CE", "*eDfCE*", {}, 1, "@$Ce", "*eDfCe*", 0},
      {"*p<N>Z;", "*pNZ;*", {}, 0, "@P$N", "*PNN;*", 0},
      {"*<dD,>`during`<$>,", "*d,NN,*", {"*", "d", ",", "during", "x", ",", "*"}, 0, "@$P$j", "*d,PNj*", 0},
      {"*<KkDd>`be``welcome`", "*D??*", {"*", "x", "be", "welcome", "*"}, 0, "*$Vv", "*DVv*", 0},
      {"*<dD,>B<dD>[VZ]<$>,", "*dBDZNN,*", {}, 0, "*$B$V$j", "*dBDVNNj*", 0},
      {"[N\x89]<,>L<kD>Z", "*N,LkZ*", {}, 1, ".$L$V", "*N,LkV*", 0},
      {"^<$>^[xX]", "*^NN^x*", {}, 1, ",$,", "*,NN,x*", 0},
      {"X<D>VN", "*XDVN*", {}, 1, "@$ ", "*XD N*", 1},
      {"X<D>VN", "*XDVN*", {}, 1, "@$.G", "*XDVG*", 0},
      {"X<D>VN", "*XDVN*", {}, 1, "@$@G", "*XDVG*", 0},
      {"X<D>[VE]", "*XDDE*", {}, 1, "@$V", "*XDDV*", 0},
      // A gap that ends the pattern changes nothing; so does a "$" with no gap.
      {"\"[ue]<w>", "*\"uN*", {}, 1, "@$G", "*\"uN*", 0},
      {"UB", "*UB*", {}, 1, "$X", "*UB*", 0},
      {"UB", "*UB*", {}, 1, "", "*UB*", 0},
  };
  // clang-format on
  return cases;
}

// Patterns of every element, negated and not, malformed and past their limits.
inline const std::vector<std::string>& ElementPatterns() {
  static const std::vector<std::string> patterns = {
      "N",
      "~N",
      "NV",
      "~~N",
      "N~",
      "~",
      "[NV]",
      "~[NV]",
      "[]",
      "~[]",
      "[$]",
      "~[$]N",
      "[$]~",
      "[_N]",
      "[N`what`,]",
      "~[N`what`,]",
      "[`is`,!x!,]",
      "[N`what`]",
      "[N`what`",
      "`what`",
      "~`what`",
      "`what",
      "!x!",
      "~!x!",
      "!x",
      "@",
      "~@",
      "N<A>V",
      "N<A>",
      "~<A>V",
      "<$>V",
      "<$A>V",
      "<>V",
      "<_N>[VX]",
      "<A>[VX]",
      "<A>`is`",
      "<A>!x!",
      "~<A>!x!",
      "<A`is`,>V",
      "~<A`is`,>V",
      "<A`is`,!x!,>NV",
      "<A>NV@",
      "<A>N~",
      "<A",
      "<A>[V",
      "<A>`is",
      "*",
      "*<$>*",
      "$",
      "]",
      "`" + std::string(400, 'a') + "`",
      "[" + std::string(80, 'N') + "]",
      "[`a`,`b`,`c`,`d`,`e`,`f`,`g`,`h`,`i`,`j`,`k`,]",

  };
  return patterns;
}

// A pattern of more elements, and a table of more different sets, than a static table
// holds.
inline const std::vector<std::string>& LongPatternsAndManySets() {
  static const std::vector<std::string> patterns = [] {
    // 65,537 elements: a count kept in 16 bits would read one.
    std::vector<std::string> p = {std::string(65537, 'N'), "N" + std::string(600, '~') + "V"};
    for (int a = 'A'; a <= 'Z'; ++a) {
      for (int b = '0'; b <= 'z'; ++b)
        p.push_back("[" + std::string{static_cast<char>(a), static_cast<char>(b)} + "]NV");
    }
    return p;
  }();
  return patterns;
}

// The patterns that further tests of the matcher, the replacement applier, the rule loop,
// the table checks, the compiled tables' index and the model patterns write where they
// use them.
inline const std::vector<std::string>& FurtherTestPatterns() {
  static const std::vector<std::string> patterns = [] {
    std::vector<std::string> p = {
        // The matcher: refused patterns, headwords, labels and link words, the view's end.
        "N[V",
        "N`v",
        "N!v",
        "NV<",
        "N<>[V",
        "[N`abc`",
        "NV",
        "N`v`",
        "N`House`",
        "N`house`",
        "N!abc!",
        "N!bc!",
        "N!ab!",
        "N~!ab!",
        "N[!abc!,]",
        "N[!tail!,]",
        "N!old!",
        "X<>!abc!",
        "`house`",
        "`x`",
        "!abc!",
        "[X`x`,]",
        "[N`x`,]",
        "<>`x`",
        "X<>`x`",
        "@",
        "~@",
        "NN",
        "NN*",
        "N",
        "N*",
        "N<>*",
        "N<>[*]",
        "N<>`*`",
        "N<$>N",
        "N<>V",
        "N<>X",
        "N<>[X]",
        // The replacement applier and the rule loop.
        "UBX",
        "X<DdKk>V",
        "X<D>VN",
        " ",
        "VV",
        "V V",
        "N<A>V",
        "A N",
        "*",
        "*N",
        "<N>",
        "~",
        "[NA]*",
        "*[NA]",
        "[NA]N",
        "A*",
        // The table checks, the rule loop over the second table, the rows after a rebuild or an
        // action, and the index of where rows begin and what they ask of the view.
        "X<N>[V",
        "[N`a`",
        "EE",
        "UYV",
        "A",
        "V",
        "Q",
        "`old`",
        "`new`",
        "`went`",
        "`go`",
        "N<A>Z",
        "~N",
        "[AB]N",
        "`is`N",
        "<A>N",
        "[$]N",
        "[A`is`,]",
        "`x",
        "~`is`",
        "`Whatever`",
        "N`is`",
        "N<$>`is`",
        "N~V",
        "N<$>AB",
        // The model patterns of dictionary entries.
        "TN",
        "<$>A",
        "T<$>N",
        "TNA",
        "T",
        "[TN",
        "T<$>",
        "T[P]",
        "TP",
        "[NPA]",
    };
    // The limits of one element, at them and past them.
    const std::string a399(399, 'a');
    std::string nine = "[";
    for (int i = 0; i < 9; ++i) nine += "`x" + std::to_string(i) + "`,";
    p.insert(p.end(), {
                          "`" + a399 + "a`",
                          "`" + a399 + "`",
                          "[_N_N_N_N_N" + std::string(9, 'V') + "]",
                          "[_N_N_N_N_N" + std::string(10, 'V') + "]",
                          "V<_N_N_N_N_N" + std::string(9, 'V') + ">V",
                          "V<_N_N_N_N_N" + std::string(10, 'V') + ">V",
                          nine + "`" + std::string(39, 'b') + "`,]",
                          nine + "`x9`,`" + std::string(39, 'b') + "`,]",
                          "[`" + std::string(39, 'b') + "`,`" + std::string(40, 'b') + "`,]",
                          "[!" + std::string(38, 'l') + "!,]",
                          "[!" + std::string(38, 'l') + "!,!" + std::string(39, 'l') + "!,]",
                          "!" + std::string(38, 'l') + "!",
                          "V<>`" + std::string(79, 'c') + "`",
                          "V<>`" + std::string(80, 'c') + "`",
                          "X<>" + std::string(255, 'N'),
                          "X<>" + std::string(256, 'N'),
                      });
    return p;
  }();
  return patterns;
}

// Every pattern above once, in the order of its first appearance, the long patterns and
// many sets last; the empty pattern is none.
inline std::vector<std::string> EveryTestPattern() {
  std::vector<std::string> all;
  std::set<std::string> seen;
  const auto add = [&](const std::string& p) {
    if (!p.empty() && seen.insert(p).second) all.push_back(p);
  };
  for (const PatternMatchCase& c : PatternMatchCases()) add(c.pattern);
  for (const PatternFormCase& c : PatternFormCases()) add(c.pattern);
  for (const PatternReplacementCase& c : PatternReplacementCases()) add(c.pattern);
  for (const std::vector<std::string>* list :
       {&ElementPatterns(), &FurtherTestPatterns(), &LongPatternsAndManySets()}) {
    for (const std::string& p : *list) add(p);
  }
  return all;
}

}  // namespace pexora::testing_support
