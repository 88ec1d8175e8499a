// A translated sentence written: its source echoed on request, and the translation whole
// or, with layout keeping, spread over as many lines as its source had, each line keeping
// its source line's indentation and bullet and broken at a blank.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/dictionary_lists.h"
#include "app/pipeline.h"
#include "app/recoder.h"
#include "app/run_channel.h"
#include "kernel/dictionary_system.h"
#include "kernel/text.h"
#include "platform/platform.h"

namespace pexora {

namespace {

// The overflow lines' prefix holds at most kPrefixSize - 1 characters.
constexpr std::size_t kPrefixSize = 132;
constexpr int kNoLimit = -1;

// One line to fill: where it is written, how many characters its item can take from
// there, the column of that place, the source line's length that it keeps to, and
// whether it goes on from where the sentence before ended (so that a word which finds no
// room there may go to the next line, which starts afresh).
struct layout_line {
  char* out;
  std::size_t room;
  int column;
  int limit;
  bool continued;
};

// What the passes share: the items, each item's size and the bytes kept at a line's end
// for its line end (or the end text) and the NUL, the width, the translation still to
// write and the column reached.
struct layout_job {
  line_item* items;
  std::size_t slot;
  std::size_t tail;
  int width;
  const char* t;
  int column;
  // Where the first source line ends, in output columns, when it is the rest of a line
  // whose first part ended the sentence before: the column that sentence reached, its
  // one-character end, and the rest's length. Otherwise 0, and lines count from 0.
  int rest_end;

  // The length of source line i, in the columns the lines are filled in.
  int source_length(int i) const { return i == 0 && rest_end != 0 ? rest_end : items[i].length; }

  std::size_t room_at(std::size_t offset) const { return offset + tail <= slot ? slot - offset - tail : 0; }
  // One blank between two lines' words is not written.
  void skip_blank() {
    if (*t == ' ') ++t;
  }
};

// Fills one line from the translation and returns the column reached. A word that the
// width cuts goes to the next line; one that is the first word of a line begun afresh
// stays on it whole, past the width, since no later line would have more room for it.
// Each line ends in a newline.
int fill_line(const char*& t, const layout_line& line, int width) {
  char* w = line.out;
  std::size_t n = 0;
  int column = line.column;
  auto put = [&] {
    w[n++] = *t++;
    ++column;
  };
  while (*t != '\0' && n < line.room && column < width && (line.limit == kNoLimit || column < line.limit))
    put();
  while (*t != '\0' && *t != ' ' && n < line.room && column < width) put();
  if (*t != '\0' && *t != ' ') {
    std::size_t blank = n;
    while (blank > 0 && w[blank - 1] != ' ') --blank;
    if (blank > 0) {
      std::size_t back = n - (blank - 1);
      t -= back;
      column -= static_cast<int>(back);
      n = blank - 1;
    } else if (line.continued) {
      t -= n;
      column -= static_cast<int>(n);
      n = 0;
    } else {
      while (*t != '\0' && *t != ' ' && n < line.room) put();
    }
  }
  w[n] = '\n';
  w[n + 1] = '\0';
  return column;
}

// Line i of the source keeps its prefix; the last of several keeps to the length of the
// line before it, so that a short last line does not squeeze the end of the translation.
// The rest of a split line starts where the sentence before it ended.
int main_pass(layout_job& job, int count, bool rest_pending) {
  int i = 0;
  for (; *job.t != '\0' && i < count && job.items[i].text != nullptr; ++i) {
    job.skip_blank();
    line_item& item = job.items[i];
    auto start = static_cast<std::size_t>(item.text_start > 0 ? item.text_start : 0);
    bool continued = i == 0 && rest_pending;
    int column = continued ? job.column + item.text_start + 1 : item.text_start;
    int limit = job.source_length(i);
    if (count == 1) limit = kNoLimit;
    if (i == count - 1 && i > 0) limit = job.source_length(i - 1);
    job.column =
        fill_line(job.t, {item.text + start, job.room_at(start), column, limit, continued}, job.width);
  }
  return i;
}

// The lines past the source's: the indentation of the split line the sentence began in,
// or the last source line's indentation with its bullet as blanks; and the length they
// keep to, the line before the last source line's.
struct overflow_lines {
  char prefix[kPrefixSize];
  std::size_t length;
  int limit;
};

void overflow_prefix(layout_job& job, line_item& last, const line_items& p, overflow_lines& lines) {
  char* prefix = lines.prefix;
  std::size_t size = job.slot > job.tail ? job.slot - job.tail + 1 : 1;
  if (size > kPrefixSize) size = kPrefixSize;
  if (p.rest_pending != 0) {
    copy_cut(prefix, size, p.rest_prefix.get());
    last.indent = static_cast<int16_t>(std::strlen(prefix));
    lines.length = std::strlen(prefix);
    return;
  }
  std::size_t n = 0;
  for (int k = 0; k < last.indent && last.text[k] != '\0' && n + 1 < size; ++k) prefix[n++] = last.text[k];
  for (int k = last.indent; k < last.text_start && n + 1 < size; ++k) prefix[n++] = ' ';
  prefix[n] = '\0';
  lines.length = n;
}

// One line past the source's into out, which holds the item's size.
void fill_overflow_line(layout_job& job, const overflow_lines& lines, char* out) {
  job.skip_blank();
  std::memcpy(out, lines.prefix, lines.length + 1);
  job.column = fill_line(
      job.t,
      {out + lines.length, job.room_at(lines.length), static_cast<int>(lines.length), lines.limit, false},
      job.width);
}

// Lines after the last source line, up to max_lines lines in the items; what is left
// then goes on in further lines of the same shape, held beside the items, so that no
// word of the translation is lost.
int overflow_pass(layout_job& job, int count, int max_lines, line_items& p) {
  line_item& last = job.items[count - 1];
  overflow_lines lines{};
  overflow_prefix(job, last, p, lines);
  lines.limit = count > 1 ? job.source_length(count - 2) : kNoLimit;
  int i = count;
  for (; *job.t != '\0' && i < max_lines && job.items[i].text != nullptr; ++i) {
    fill_overflow_line(job, lines, job.items[i].text);
  }
  std::vector<char> line(job.slot);
  while (*job.t != '\0') {
    const char* before = job.t;
    fill_overflow_line(job, lines, line.data());
    // A prefix that leaves the item no room is dropped rather than written for ever.
    if (job.t == before) lines.length = 0;
    p.layout_overflow.emplace_back(line.data());
  }
  return i;
}

// The end text replaces the line end of the last line written: it carries its own.
void put_end_text(const layout_job& job, line_item& item, const char* end_text) {
  std::size_t end = std::strlen(item.text);
  if (end > 0 && item.text[end - 1] == '\n') --end;
  copy_cut(item.text + end, job.slot - end, end_text);
}

void put_end_text(std::string& line, const char* end_text) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  line += end_text;
}

}  // namespace

int16_t sentence_pipeline::KeepLayout(char* text, const char* end_text, int16_t count) {
  line_items& p = state_.lines;
  p.layout_overflow.clear();
  if (count <= 0 || !p.items || p.items[0].text == nullptr) return 0;
  if (count > kMaxLinesLimit + 1) count = kMaxLinesLimit + 1;
  const char* end = end_text != nullptr ? end_text : "";
  const bool write_end = end[0] != '\n';
  std::size_t end_length = write_end ? std::strlen(end) : 0;
  layout_job job{p.items.get(),
                 SlotSize(),
                 (end_length > 1 ? end_length : 1) + 1,
                 settings_.line_width,
                 text != nullptr ? text : "",
                 p.layout_column,
                 0};
  if (p.rest_pending != 0) job.rest_end = p.layout_column + 1 + p.items[0].length;
  if (*job.t == '\0') {
    line_item& first = p.items[0];
    auto start = static_cast<std::size_t>(first.text_start > 0 ? first.text_start : 0);
    if (write_end && start < job.slot) copy_cut(first.text + start, job.slot - start, end);
    return 1;
  }
  int filled = main_pass(job, count, p.rest_pending != 0);
  if (*job.t != '\0' && filled == count) filled = overflow_pass(job, count, MaxLines(), p);
  if (write_end) {
    if (p.layout_overflow.empty()) {
      put_end_text(job, p.items[filled - 1], end);
    } else {
      put_end_text(p.layout_overflow.back(), end);
    }
  }
  p.layout_column = static_cast<int16_t>(job.column < INT16_MAX ? job.column : INT16_MAX);
  return static_cast<int16_t>(filled);
}

int16_t sentence_pipeline::WriteSentence(int16_t with_rest, const char* end_text, int16_t count) {
  EchoSource(with_rest, count);
  if (settings_.keep_layout != 0) count = KeepLayout(state_.output_buffer.data(), end_text, count);
  WriteTranslation(end_text, count);
  return 2;
}

void sentence_pipeline::EchoSource(int16_t with_rest, int16_t count) {
  if (settings_.echo_source == 0) return;
  platform::output_page_scope source(recoding_.SourcePage());
  char* w = work_buffers_.GetGBuf();
  const line_items& p = state_.lines;
  const line_item* items = p.items.get();
  channel_.Print("\n");
  for (int i = 0; i < count && i <= kMaxLinesLimit; ++i) {
    if (items[i].text != nullptr) channel_.Print(recoding_.Recode(recoder::output, items[i].text, w));
  }
  if (with_rest != 0 && p.terminator[0] != '\n')
    channel_.Print(recoding_.Recode(recoder::output, p.terminator.get(), w));
  channel_.Print("\n");
}

void sentence_pipeline::WriteTranslation(const char* end_text, int16_t count) {
  platform::output_page_scope target(recoding_.TargetPage());
  std::string& out = state_.output_buffer;
  line_items& p = state_.lines;
  const line_item* items = p.items.get();
  if (settings_.keep_layout != 0 && count != 0) {
    out.clear();
    char* w = work_buffers_.GetGBuf();
    char* e = work_buffers_.GetEBuf();
    auto put = [&](const char* text) {
      if (settings_.latin_output != 0) text = recoder::ToLatin(text, e, kWorkBufferSize);
      channel_.Print(recoding_.Recode(recoder::target, text, w));
    };
    for (int i = 0; i < count && i <= kMaxLinesLimit; ++i) put(items[i].text != nullptr ? items[i].text : "");
    for (const std::string& line : p.layout_overflow) put(line.c_str());
    p.layout_overflow.clear();
    return;
  }
  // The indentation and bullet of the first line, the translation without its leading
  // blank, and the end text: written whole, however long.
  std::string w;
  if (items && items[0].text != nullptr && items[0].text_start > 0) {
    w.assign(items[0].text, strnlen(items[0].text, static_cast<std::size_t>(items[0].text_start)));
  }
  w.append(out, !out.empty() && out[0] == ' ' ? 1 : 0);
  if (end_text != nullptr) w += end_text;
  out = settings_.latin_output != 0 ? recoder::LatinText(w.c_str()) : std::move(w);
  recoding_.Recode(recoder::target, out.data(), out.data());
  channel_.Print(out.c_str());
}

}  // namespace pexora
