// The sentence pipeline between the input loops and the engine: control lines and
// untranslated blocks, line items buffered until a sentence ends or a paragraph ends,
// sentence ends found in the buffered text, and each sentence translated and written.
#include "app/pipeline.h"

#include <cstring>
#include <string>
#include <string_view>

#include "app/engine_object.h"
#include "app/label_store.h"
#include "app/recoder.h"
#include "app/run_channel.h"
#include "app/tokeniser.h"
#include "app/user_message.h"
#include "engine/de_en_engine.h"
#include "kernel/charset.h"
#include "kernel/language.h"
#include "kernel/text.h"
#include "kernel/translit.h"
#include "kernel/word_record.h"
#include "platform/platform.h"

namespace pexora {

namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// True when text begins with a non-empty marker; rest receives the text after it.
bool starts_with_marker(const char* text, const char* marker, const char** rest) {
  std::size_t n = std::strlen(marker);
  if (n == 0 || std::strncmp(text, marker, n) != 0) return false;
  *rest = text + n;
  return true;
}

// IsAbbreviation compares these with the whole run of letters and stops before a stop, so "no"
// matches in "no. 5" but not at the end of "piano.". The entries are written without their own
// stop.
constexpr const char* kAbbreviations[] = {"mr", "ms", "mrs", "messrs", "dr", "prof",
                                          "vs", "v",  "no",  "st",     "ft"};

}  // namespace

// The item slots in use: the settings keep max_lines within 5 to 25.
int16_t sentence_pipeline::MaxLines() const {
  // The result stays within 1 to kMaxLinesLimit whatever the setting holds. The item array has one
  // element more, so the item after the last one in use can be written even when the buffer is
  // full.
  int16_t n = settings_.max_lines;
  if (n < 1) n = 1;
  if (n > kMaxLinesLimit) n = kMaxLinesLimit;
  return n;
}

// Assigning a fresh state also drops the buffers it owned, so AllocBuffers and then ResetPipeline
// must run before lines are processed again. The lexer loses its delimiters with the rest and gets
// them back here.
void sentence_pipeline::Reset() {
  state_ = {};
  state_.lexer.SetPic(" \t\f\v\n");
}

// The line size in force: the live setting, but no more than the size the slots were made with.
// With slots of 500, a setting raised to 800 still gives 500, and one lowered to 300 gives 300.
// Before the slots are made, slot_size is 0 and the setting alone counts.
std::size_t sentence_pipeline::SlotSize() const {
  std::size_t live =
      settings_.line_buffer_size > 0 ? static_cast<std::size_t>(settings_.line_buffer_size) : 1;
  const std::size_t made = state_.lines.slot_size;
  return made != 0 && live > made ? made : live;
}

// Returns 1 only when every buffer was made. After a 0, some may exist, and ReleaseBuffers frees
// whatever is there. The items have no text slots until ResetPipeline hands them out.
int16_t sentence_pipeline::AllocBuffers() {
  line_items& p = state_.lines;
  state_.sentence_buffer = alloc_text(kLineBufferSize);
  p.rest_prefix = alloc_text(kSmallBufferSize);
  p.terminator = alloc_text(kSmallBufferSize);
  p.prefix_buffer = alloc_text(kLineBufferSize);
  // Fixed before the rest buffer and the item store are made, since both are sized from it and the
  // later copies into them are cut to SlotSize().
  p.slot_size = SlotSize();
  p.rest_buffer = alloc_text(p.slot_size);
  p.items = make_owned_array<line_item>(kMaxLinesLimit + 1);
  // One block serves all the items; ResetPipeline divides it into slots of slot_size bytes.
  p.item_store = alloc_text((kMaxLinesLimit + 1) * p.slot_size);
  return state_.sentence_buffer && p.rest_prefix && p.terminator && p.prefix_buffer && p.rest_buffer &&
                 p.items && p.item_store
             ? 1
             : 0;
}

void sentence_pipeline::ReleaseBuffers() {
  line_items& p = state_.lines;
  state_.sentence_buffer.reset();
  state_.output_buffer = std::string();
  p.rest_prefix.reset();
  p.terminator.reset();
  p.prefix_buffer.reset();
  p.rest_buffer.reset();
  p.items.reset();
  p.item_store.reset();
  // Back to 0 so that the next AllocBuffers takes its size from the setting and is not held to the
  // old one.
  p.slot_size = 0;
  p.split_pos = nullptr;
}

// Writes the lines still waiting for a sentence end as one last sentence. item_count is left as it
// was; ResetPipeline is what sets it to 0 for another input.
void sentence_pipeline::FlushRest(const char* end_text) {
  const int16_t count = state_.lines.item_count;
  if (count == 0) return;
  JoinSentence(0, count, '\n');
  WriteSentence(0, end_text, count);
}

void sentence_pipeline::ResetPipeline() {
  line_items& p = state_.lines;
  // The distance between slots must be the size they were made with and not SlotSize(), which
  // moves when the setting is lowered.
  std::size_t slot = p.slot_size;
  // Every item, the extra one included, gets its slot, so that a later change of
  // max_lines finds them all in place.
  for (int i = 0; p.items && p.item_store && i <= kMaxLinesLimit; ++i) {
    p.items[i].indent = 0;
    p.items[i].text_start = 0;
    p.items[i].length = 0;
    p.items[i].last_seq = 0;
    p.items[i].text = p.item_store.get() + static_cast<std::size_t>(i) * slot;
    p.items[i].text[0] = '\0';
  }
  p.item_count = 0;
  p.flushed_count = 0;
  p.rest_pending = 0;
  state_.line_continues = false;
  state_.option_line_open = false;
  state_.option_line.clear();
  if (p.rest_buffer) p.rest_buffer[0] = '\0';
  if (p.rest_prefix) p.rest_prefix[0] = '\0';
  // A terminator starting with a newline is what EchoSource takes to mean that there is no
  // sentence end to print.
  if (p.terminator) std::strcpy(p.terminator.get(), "\n");
  state_.in_block = 0;
  tokeniser_.ResetSpans();
  state_.block_xliterate = settings_.la_flag;
  settings_.line_per_sentence = 0;
  labels_.Alloc(0);
}

// True means that the line was a command and has been consumed. Apart from a switch line, the
// marker and its short code must be followed directly by a line end; a marker with other text
// after it falls through and is handled as ordinary text.
bool sentence_pipeline::ControlLine(const char* line) {
  const char* rest = nullptr;
  if (starts_with_marker(line, settings_.nt_begin_marker, &rest)) {
    if (is_line_end(rest[0]) || (rest[0] == '=' && is_line_end(rest[1]))) {
      state_.in_block = 1;
      tokeniser_.OpenSpan();
      if (rest[0] == '=') state_.block_xliterate = 1;
      return true;
    }
    if (rest[0] == '\\' && (rest[1] == 'n' || rest[1] == 'N') && is_line_end(rest[2])) {
      settings_.line_per_sentence = 1;
      return true;
    }
    if (rest[0] == '\\' && rest[1] == '.' && is_line_end(rest[2])) {
      settings_.line_per_sentence = 0;
      return true;
    }
    // Only "-" starts a switch: "/" begins a path. A line longer than the line buffer
    // comes in pieces: the option line is taken when its last piece has come.
    if (rest[0] == '-') {
      // ProcessLine has already set line_continues for this very line, so it tells whether more
      // pieces follow. The open flag then sends those pieces to ContinueOptionLine.
      if (state_.line_continues) {
        state_.option_line = rest;
        state_.option_line_open = true;
      } else {
        options_.DoOptionLine(rest);
      }
      return true;
    }
  }
  if (starts_with_marker(line, settings_.nt_end_marker, &rest) && is_line_end(rest[0])) {
    state_.block_xliterate = state_.in_block = 0;
    tokeniser_.CloseSpan();
    return true;
  }
  return false;
}

void sentence_pipeline::PutBlockLine(const char* line) {
  if (state_.block_xliterate == 0) {
    channel_.PutText(line);
    return;
  }
  // A transliterated line grows ("x" becomes "ks"), at most four letters for one.
  std::string spelled(std::strlen(line) * 4 + 8, '\0');
  xliterate(spelled.data(), line, 1);
  // The string is made at its largest size and filled with NULs; going through c_str() below keeps
  // just the spelled text and leaves the unused tail behind.
  state_.output_buffer = spelled.c_str();
  channel_.PutText(state_.output_buffer.c_str());
}

// Decides whether the buffered lines go out as a sentence before the new line is stored. A nonzero
// rc, a full buffer and line-per-sentence mode force it; otherwise the shape of the last buffered
// line decides.
bool sentence_pipeline::LineFlushes(int16_t rc, int16_t length, int16_t mode) const {
  const line_items& p = state_.lines;
  if (rc != 0 || p.item_count >= MaxLines() || settings_.line_per_sentence != 0) return true;
  // The rest of a split line is only part of a line, so its length is no measure for the one after
  // it.
  if (p.rest_pending != 0 || mode == 1 || p.item_count == 0) return false;
  const line_item& last = p.items[p.item_count - 1];
  // A line more than twice as long as the one before is taken as a new paragraph: after 30
  // characters, 61 flush and 60 do not. The second test does the same when the last buffered line
  // ended at a low token number.
  return length > 2 * last.length || (settings_.ew_width != 0 && last.last_seq <= settings_.ew_width);
}

// Translates and writes the buffered items, then empties the buffer. A caller that stores a new
// line afterwards finds item_count at 0, with that line's indentation already in the first item.
int16_t sentence_pipeline::FlushItems(int16_t rc, int16_t mode) {
  line_items& p = state_.lines;
  p.flushed_count = p.item_count;
  int16_t r = JoinSentence(mode, p.item_count, '\n');
  WriteSentence(0, "\n", p.item_count);
  // The new line's bullet check, noted in the item after the last, moves to the front.
  if (rc != -1) {
    // This must come before item_count is cleared, since the count is what locates the noted
    // values. With rc -1 the line is printed as it stands and fills no item, so nothing is moved.
    p.items[0].indent = p.items[p.item_count].indent;
    p.items[0].text_start = p.items[p.item_count].text_start;
  }
  p.item_count = 0;
  p.rest_pending = 0;
  return r;
}

// Expects an empty buffer with the line's indentation and bullet already in the first item, as
// CheckBullet or FlushItems leaves them. "Stop here.\n" becomes the text "Stop here" with the
// terminator ".\n"; the caller's line is shortened in place for this.
int16_t sentence_pipeline::TranslateWholeLine(char* line, int16_t mode) {
  line_items& p = state_.lines;
  char* terminator = p.terminator.get();
  std::size_t n = std::strlen(line);
  bool full_stop = n >= 2 && line[n - 1] == '\n' && line[n - 2] == '.';
  std::strcpy(terminator, full_stop ? ".\n" : "\n");
  if (full_stop) line[n - 2] = '\0';
  copy_cut(p.items[0].text, SlotSize(), line);
  p.items[0].length = static_cast<int16_t>(std::strlen(p.items[0].text));
  p.item_count = p.flushed_count = 1;
  int16_t r = JoinSentence(mode, 1, '\n');
  WriteSentence(1, terminator, 1);
  if (terminator[0] == '.') channel_.PutText("\n");
  p.item_count = 0;
  return r;
}

// Stores the line in the item at item_count without counting it; SplitSentences raises the count
// if no sentence end is found. The item's indent and text_start must be set beforehand, by
// CheckBullet or StartItem.
int16_t sentence_pipeline::AppendLine(const char* line, int16_t mode, int16_t result) {
  line_item& item = state_.lines.items[state_.lines.item_count];
  copy_cut(item.text, SlotSize(), line);
  item.length = static_cast<int16_t>(std::strlen(item.text));
  return SplitSentences(item.text, mode, result);
}

// Takes the unfinished word off the last item and returns it: "the quick bro" leaves "the quick "
// and gives "bro". The result is empty, and the item untouched, when the text ends in white space
// or has none to cut at. Needs at least one counted item.
std::string sentence_pipeline::CutAtLastWhite() {
  line_items& p = state_.lines;
  line_item& last = p.items[p.item_count - 1];
  // In a lone item the indentation and bullet are not part of the sentence, so white space inside
  // them is no place to cut; the item would be left with nothing to translate.
  const std::size_t start = p.item_count == 1 ? static_cast<std::size_t>(last.text_start) : 0;
  const std::string_view text(last.text);
  const std::size_t white = text.find_last_of(" \t\v\f\r\n");
  if (white == std::string_view::npos || white < start || white + 1 == text.size()) return {};
  std::string word(text.substr(white + 1));
  last.text[white + 1] = '\0';
  last.length = static_cast<int16_t>(white + 1);
  return word;
}

// Opens the item at item_count for text from the middle of a line: no indentation and no bullet,
// whatever CheckBullet or an earlier sentence left there. The item is not counted yet.
void sentence_pipeline::StartItem(const char* text) {
  line_item& item = state_.lines.items[state_.lines.item_count];
  item.indent = item.text_start = 0;
  item.last_seq = 0;
  copy_cut(item.text, SlotSize(), text);
  item.length = static_cast<int16_t>(std::strlen(item.text));
}

// Handles the later pieces of a line too long for the line buffer. They skip the control line and
// bullet checks, because a marker or bullet counts only at the start of a real line.
int16_t sentence_pipeline::ContinueLine(char* line, int16_t mode) {
  if (state_.in_block != 0) {
    PutBlockLine(line);
    return 2;
  }
  line_items& p = state_.lines;
  if (p.item_count < MaxLines()) {
    StartItem("");
    return AppendLine(line, mode, 2);
  }
  // The items are full: they go out as a sentence up to the last white space, and the
  // word it cuts goes on in front of this piece, so that no word comes out in two.
  const std::string word = CutAtLastWhite();
  const int16_t r = FlushItems(0, mode);
  // Strictly less, which leaves a byte for the NUL. When word and piece do not fit one slot
  // together, the word becomes the first item and the piece the second; JoinedItems adds nothing
  // between items, so they meet again unbroken.
  if (word.size() + std::strlen(line) < SlotSize()) {
    const std::string joined = word + line;
    StartItem("");
    return AppendLine(joined.c_str(), mode, r);
  }
  if (!word.empty()) {
    StartItem(word.c_str());
    p.item_count = 1;
  }
  StartItem("");
  return AppendLine(line, mode, r);
}

int16_t sentence_pipeline::ContinueOptionLine(const char* line) {
  held& p = state_;
  // Appending stops once the limit is passed, so an endless line cannot fill memory, yet the text
  // stays over the limit and is reported below instead of being run in a cut form.
  if (p.option_line.size() <= kLongestOptionLine) p.option_line += line;
  if (p.line_continues) return 0;
  p.option_line_open = false;
  if (p.option_line.size() > kLongestOptionLine) {
    show_message(
        ("An option line longer than " + std::to_string(kLongestOptionLine) + " characters is not read")
            .c_str());
  } else {
    options_.DoOptionLine(p.option_line.c_str());
  }
  p.option_line.clear();
  p.option_line.shrink_to_fit();
  return 0;
}

// Takes one line, or one piece of a long line, and returns 0 for a control or option line and 2
// otherwise. Control lines are tested before block text, since the end marker has to be seen
// inside a block to close it.
int16_t sentence_pipeline::ProcessLine(char* line, int16_t length, int16_t mode) {
  const bool continues = state_.line_continues;
  const std::size_t n = std::strlen(line);
  // Updated before anything is dispatched: the handlers read it as "more of this line follows",
  // while the saved value tells whether this piece continues the one before.
  state_.line_continues = n > 0 && !is_line_end(line[n - 1]);
  if (continues && state_.option_line_open) return ContinueOptionLine(line);
  if (continues) return ContinueLine(line, mode);
  if (ControlLine(line)) return 0;
  if (state_.in_block != 0) {
    PutBlockLine(line);
    return 2;
  }
  // Runs before the flush because its result helps to decide the flush. It therefore notes
  // indentation and bullet in the item after the last buffered one, and FlushItems moves them to
  // the front.
  int16_t rc = CheckBullet(length, line);
  int16_t r = 2;
  if (LineFlushes(rc, length, mode)) {
    if (state_.lines.item_count > 0) r = FlushItems(rc, mode);
    if (rc == -1) {
      // Nothing to translate here: the line is printed unchanged, after the sentence that came
      // before it.
      channel_.PutText(line);
      return r;
    }
    if (settings_.line_per_sentence != 0) return TranslateWholeLine(line, mode);
  }
  return AppendLine(line, mode, r);
}

// Returns -1 for a line with nothing to translate, 0 for running text, and otherwise what the
// engine's bullet parser says; any nonzero result ends the buffered sentence. It also sets the
// indentation and the place where the text starts.
int16_t sentence_pipeline::CheckBullet(int16_t length, const char* line) {
  line_items& p = state_.lines;
  line_item& item = p.items[p.item_count <= kMaxLinesLimit ? p.item_count : kMaxLinesLimit];
  if (is_line_end(line[0])) return -1;
  const char* first = state_.lexer.First(line, nullptr);
  if (first == nullptr) {
    item.indent = item.text_start = 0;
    return -1;
  }
  item.indent = item.text_start = static_cast<int16_t>(first - line);
  tokeniser_.ClearLineMark();
  // A longer line is taken as running text without being tokenised. The queue has not been filled
  // yet, so this return leaves nothing to clear.
  if (length > 80) return 0;
  QUE& line_queue = state_.line_queue;
  int16_t words = tokeniser_.Tokenize(line, &line_queue, '=');
  item.last_seq = line_queue.head != nullptr ? line_queue.tail->seq : 0;
  int16_t result = -1;
  // A line without words counts as text only if the tokeniser marked it, which is why the mark is
  // cleared just before.
  if (words != 0 || tokeniser_.line_marked() != 0) {
    if (settings_.mode_letter == 'S' || settings_.mode_letter == 'M') {
      result = 0;
    } else {
      result = ParseBullets(&line_queue, &item.text_start);
    }
  }
  clrtrans(&line_queue);
  return result;
}

// Cuts sentences off the newest item until it holds no further end. "One. Two" writes "One" with
// the terminator "."; " Two" then becomes the first item, with an indent of 1, and waits for more
// lines. Each rest is shorter than the text before it, so the loop ends.
int16_t sentence_pipeline::SplitSentences(char* /*line*/, int16_t mode, int16_t result) {
  line_items& p = state_.lines;
  char* term = p.terminator.get();
  for (;;) {
    line_item& item = p.items[p.item_count];
    char* text = item.text + item.text_start;
    char* end = FindSentenceEnd(text, term);
    p.split_pos = end;
    if (end == nullptr) {
      p.item_count += 1;
      return result;
    }
    std::size_t term_length = std::strlen(term);
    const char* after = end + (term_length > 0 ? term_length : 1);
    // Keeps the start of the rest within the text, so that the copy does not read beyond its NUL.
    if (after > end + std::strlen(end)) after = end + std::strlen(end);
    // The rest needs a buffer of its own: with layout keeping, WriteSentence writes the
    // translation over the items' text.
    copy_cut(p.rest_buffer.get(), SlotSize(), after);
    *end = '\0';
    std::size_t indent = static_cast<std::size_t>(item.indent);
    // Held apart from rest_prefix, because KeepLayout may still need the older prefix there while
    // it writes the sentence now being cut off. It is moved over once that sentence is out.
    copy_cut(p.prefix_buffer.get(), kLineBufferSize, item.text, std::min(indent, std::strlen(item.text)));

    p.flushed_count = static_cast<int16_t>(p.item_count + 1);
    result = JoinSentence(mode, static_cast<int16_t>(p.item_count + 1), term[0]);
    WriteSentence(1, term, static_cast<int16_t>(p.item_count + 1));
    p.item_count = 0;

    const char* rest = p.rest_buffer.get();
    const char* after_marker = nullptr;
    const char* first = state_.lexer.First(rest, nullptr);
    if (rest[0] == '\0' || is_line_end(rest[0]) || first == nullptr ||
        (starts_with_marker(rest, settings_.nt_end_marker, &after_marker) && is_line_end(after_marker[0]))) {
      p.rest_pending = 0;
      return result;
    }
    p.items[0].indent = p.items[0].text_start = static_cast<int16_t>(first - rest);
    copy_cut(p.items[0].text, SlotSize(), rest);
    p.items[0].length = static_cast<int16_t>(std::strlen(p.items[0].text));
    // The indentation of the split line is kept for layout keeping, cut to its buffer.
    copy_cut(p.rest_prefix.get(), kSmallBufferSize, p.prefix_buffer.get());
    // Tells KeepLayout that the first item starts in the column where the sentence before it
    // ended, and keeps LineFlushes from judging by its length.
    p.rest_pending = 1;
  }
}

// The first item loses its indentation and bullet; the others go in whole, with their line ends
// and indentation, which serve as the white space between lines.
std::string sentence_pipeline::JoinedItems(int16_t count) const {
  const line_items& p = state_.lines;
  std::string joined;
  for (int16_t i = 0; i < count && i <= kMaxLinesLimit; ++i) {
    const char* text = p.items[i].text;
    if (text == nullptr) continue;
    if (i == 0) text += strnlen(text, static_cast<std::size_t>(p.items[0].text_start));
    joined += text;
  }
  return joined;
}

// Translates one piece that fits the sentence buffer and leaves the result in output_buffer. The
// copy supplies the NUL that a view lacks. Each call adds the time since the last mark and moves
// the mark on.
int16_t sentence_pipeline::TranslatePiece(std::string_view text, char kind, int16_t mode) {
  char* sentence = state_.sentence_buffer.get();
  copy_cut(sentence, kLineBufferSize, text.data(), text.size());
  int16_t result = TranslateSentence(sentence, &sentence_queue_, kind, mode);
  int64_t now = platform::now();
  settings_.translate_time += static_cast<double>(now - settings_.mark_time);
  settings_.mark_time = static_cast<int32_t>(now);
  return result;
}

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Where a text longer than room is cut: before the last white space that leaves the
// piece within room, so that no word is split; at room when a word fills it all.
std::size_t piece_end(std::string_view text, std::size_t room) {
  // The search includes position room itself: with room 10, "alpha beta gamma" is cut at the blank
  // at 10 and gives "alpha beta". A cut at 0 is refused, since the piece would be empty and
  // JoinSentence would make no progress.
  std::size_t white = text.find_last_of(kWhiteSpace, room);
  return white != std::string_view::npos && white > 0 ? white : room;
}

}  // namespace

int16_t sentence_pipeline::JoinSentence(int16_t mode, int16_t count, char kind) {
  held& p = state_;
  const std::string joined = JoinedItems(count);
  // Fewer than two characters are passed through untranslated and add nothing to the counts.
  if (joined.size() < 2) {
    p.output_buffer = joined;
    return 2;
  }
  // What does not fit the sentence buffer goes on as further sentences; the sentence's
  // own end belongs to the last of them.
  constexpr std::size_t room = kLineBufferSize - 1;
  std::string_view rest = joined;
  std::string output;
  bool in_word = false;
  // A word longer than a piece is cut where the piece ends; its parts are written
  // together again.
  auto take_output = [&] {
    // A translated word is normally written with a blank before it. When the last cut fell inside
    // a word, that blank would split the word, so it is taken off the next piece.
    if (in_word && !p.output_buffer.empty() && p.output_buffer[0] == ' ') p.output_buffer.erase(0, 1);
  };
  while (rest.size() > room) {
    const std::size_t end = piece_end(rest, room);
    // If only white space remains, this is already the last piece. It leaves the loop so that it
    // is translated with the sentence's real end and not with the newline given to the earlier
    // pieces.
    if (rest.find_first_not_of(kWhiteSpace, end) == std::string_view::npos) {
      rest = rest.substr(0, end);
      break;
    }
    TranslatePiece(rest.substr(0, end), '\n', mode);
    take_output();
    // Gathered separately because TranslateSentence clears output_buffer for each piece.
    output += p.output_buffer;
    in_word = kWhiteSpace.find(rest[end]) == std::string_view::npos;
    rest.remove_prefix(end);
  }
  int16_t result = TranslatePiece(rest, kind, mode);
  take_output();
  if (!output.empty()) p.output_buffer.insert(0, output);
  return result;
}

// Runs one sentence through tokenising, the engine and output building, and keeps the counters. A
// "*" delimiter stands at both ends of the queue; the output pass prints nothing for it.
int16_t sentence_pipeline::TranslateSentence(const char* text, QUE* queue, char kind, int16_t mode) {
  enque_dlm(queue, '*', '*');
  int16_t words = tokeniser_.Tokenize(text, queue, kind);
  // When the closing delimiter cannot be added, the last record is turned into one, so the queue
  // still ends in a delimiter.
  if (enque_dlm(queue, '*', '*') == nullptr && queue->head != nullptr) {
    auto* last = static_cast<in_word*>(queue->tail);
    last->cat = '*';
    last->dlm_attr = '*';
    last->kind = 'D';
  }
  const int32_t unknown_before = settings_.unknown_count;
  if (words > 0) {
    count_up(settings_.word_count, words);
    labels_.Alloc(1);
    // The answers the rule pass prints are the target side's text.
    platform::output_page_scope answers(recoding_.TargetPage());
    if (engine_object != nullptr) engine_object->Translate(static_cast<unsigned char>(kind), 0);
  }
  state_.output_buffer.clear();
  BuildOutput(queue, state_.output_buffer, mode);
  // Each counted word is found or unknown, once, whatever the engine made of it.
  if (static_cast<int64_t>(settings_.unknown_count) - unknown_before > words) {
    settings_.unknown_count = unknown_before;
    count_up(settings_.unknown_count, words);
  }
  count_up(settings_.sentence_count, 1);
  if (state_.marked != 0) count_up(settings_.marked_sentence_count, 1);
  // Comes after BuildOutput, which reads the records, and leaves the queue empty for the next
  // sentence.
  clrtrans(queue);
  return 2;
}

int16_t sentence_pipeline::ParseBullets(QUE* queue, int16_t* position) {
  return engine_object != nullptr ? engine_object->ParseBullets(queue, position) : 0;
}

// The setting and the search set must change together. A NUL at index 5 ends the set there for
// strpbrk; a tab in its place makes FindSentenceEnd stop at tabs too.
void sentence_pipeline::SetTabEndsSentence(int16_t value) {
  settings_.tab_ends_sentence = value;
  state_.terminator_set[5] = value != 0 ? '\t' : '\0';
}

namespace {

// Appends the line end at p to ending, a CR with the LF after it or an LF; false when p
// is at no line end.
bool take_line_end(const char* p, std::string& ending) {
  if (p[0] == '\r') {
    ending += '\r';
    if (p[1] == '\n') ending += '\n';
    return true;
  }
  if (p[0] == '\n') {
    ending += '\n';
    return true;
  }
  return false;
}

bool closes_after_stop(char c) {
  return c == ')' || c == ']' || c == '.' || IsSourceQmark(byte_of(c)) || IsSourceApostrophe(byte_of(c));
}

// Whether the ".", "?" or "!" at t ends the sentence, and the ending it takes.
bool stop_ends(const sentence_pipeline& app, const char* text, const char* t, std::string& ending) {
  const char next = t[1];
  if (next == '\0' || is_white(next)) {
    // A full stop is no end when the line goes on with something that cannot start a sentence, as
    // in "approx. five", or after a listed abbreviation, as in "Dr. Smith". "?" and "!" before
    // white space end the sentence regardless.
    if (t[0] == '.' && (app.NoSentenceStart(t + 1) || app.IsAbbreviation(text, t))) return false;
    take_line_end(t + 1, ending);
    return true;
  }
  const char after_next = t[2];
  // A closing character may follow the stop: "(See below.) Then" ends with ".)". One more bracket
  // or stop is taken after it, so "Wait...\n" ends with the whole "...\n" and no stray stops start
  // the next sentence.
  if (closes_after_stop(next) && (after_next == '\0' || is_line_end(after_next) || after_next == ')' ||
                                  after_next == ']' || after_next == '.' || app.StartsSentence(t + 2))) {
    ending += next;
    const char* after = t + 2;
    if (!take_line_end(after, ending) && (after[0] == ')' || after[0] == ']' || after[0] == '.')) {
      ending += after[0];
      take_line_end(after + 1, ending);
    }
    return true;
  }
  return app.EndsWithoutBlank(text, t);
}

// Whether the ":" or ";" at t ends the sentence: at a line end or the text's end, and a
// ";" before white space; a ":" inside a line never does.
bool colon_ends(const char* t, std::string& ending) {
  // "Note:\n" ends with ":\n", while "10:30" does not end. A ";" before a blank takes only itself,
  // and the blank stays with the rest.
  if (take_line_end(t + 1, ending) || t[1] == '\0') return true;
  return t[0] == ';' && is_white(t[1]);
}

}  // namespace

// Returns the first character of the sentence's end, or null when there is none, and copies the
// full ending into term, closing characters and line end included. SplitSentences skips by that
// length, so term must match the text found at the returned place.
char* sentence_pipeline::FindSentenceEnd(char* text, char* term) {
  // Every round moves s past a terminator, so the search ends at the text's end.
  for (char* s = text;;) {
    char* t = std::strpbrk(s, state_.terminator_set);
    if (settings_.blank_run != 0 && settings_.blank_run_text[0] != '\0') {
      char* b = std::strstr(s, settings_.blank_run_text);
      // The configured run wins only when it comes before the next terminator, and it ends the
      // sentence without further tests.
      if (b != nullptr && (t == nullptr || b < t)) {
        copy_cut(term, kSmallBufferSize, settings_.blank_run_text);
        return b;
      }
    }
    if (t == nullptr) return nullptr;
    std::string ending(1, t[0]);
    // Terminators without a rule of their own below, such as the tab, end the sentence wherever
    // they stand.
    bool ends = true;
    if (t[0] == '.' || t[0] == '?' || t[0] == '!') ends = stop_ends(*this, text, t, ending);
    if (t[0] == ':' || t[0] == ';') ends = colon_ends(t, ending);
    if (ends) {
      copy_cut(term, kSmallBufferSize, ending.c_str());
      return t;
    }
    s = t + 1;
  }
}

namespace {
const char* skip_white(const char* s) {
  while (*s != '\0' && is_white(*s)) ++s;
  return s;
}
}  // namespace

bool sentence_pipeline::StartsSentence(const char* s) const {
  s = skip_white(s);
  unsigned char c = byte_of(*s);
  if (c == 0) return false;
  return recoding_.IsSourceUpper(c) != 0 || recoding_.IsTargetUpper(c) != 0 || c == '(' || c == '[' ||
         IsSourceQmark(c) != 0 || IsSourceApostrophe(c) != 0 || is_digit(static_cast<char>(c));
}

// Not simply the opposite of StartsSentence: at the end of the text both are false. A stop at the
// end of a line can thus still end the sentence, though nothing after it can be examined.
bool sentence_pipeline::NoSentenceStart(const char* s) const {
  return *skip_white(s) != '\0' && !StartsSentence(s);
}

// Judges a stop with text directly after it: "end.Next" ends a sentence, but "3.5", "file.txt" and
// "U.S" do not, because of the digit, the small letter and the capital before the stop.
bool sentence_pipeline::EndsWithoutBlank(const char* text, const char* t) const {
  if (t == text) return false;
  unsigned char after = byte_of(t[1]);
  if (is_digit(static_cast<char>(after)) || after < 0x20 || after == 0x7F || IsSourceApostrophe(after) != 0) {
    return false;
  }
  if (!StartsSentence(t + 1)) return false;
  unsigned char before = byte_of(t[-1]);
  if (is_digit(static_cast<char>(before)) || is_white(static_cast<char>(before)) ||
      recoding_.IsSourceUpper(before) != 0) {
    return false;
  }
  return true;
}

bool sentence_pipeline::IsAbbreviation(const char* text, const char* t) const {
  if (t == text || recoding_.IsSourceAlpha(byte_of(t[-1])) == 0) return false;
  // Walks back over letters and inner stops to the start of the word. The word must begin the text
  // or follow white space, so "(Dr." is not recognised as an abbreviation.
  const char* start = t;
  while (start > text && (recoding_.IsSourceAlpha(byte_of(start[-1])) != 0 || start[-1] == '.')) --start;
  if (start > text && !is_white(start[-1])) return false;
  std::size_t n = static_cast<std::size_t>(t - start);
  for (const char* abbreviation : kAbbreviations) {
    if (std::strlen(abbreviation) == n && stroemnicmp(start, abbreviation, n) == 0) return true;
  }
  return false;
}

}  // namespace pexora
