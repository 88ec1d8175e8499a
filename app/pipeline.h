// The sentence pipeline between the input loops and the engine: control lines and
// untranslated blocks, line items buffered until a sentence ends or a paragraph ends,
// sentence ends found in the buffered text, and each sentence joined, tokenised,
// translated, built into its output text and written, whole or in the shape of its
// source lines.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/owners.h"
#include "kernel/queue.h"
#include "kernel/settings.h"
#include "kernel/word_lists.h"

namespace pexora {

class recoder;
class word_tokeniser;
class run_channel;
class label_store;
class dictionary_store;

// The largest number of line items the settings accept; the item arrays are sized for
// it so that a later change of max_lines cannot overrun them.
inline constexpr int kMaxLinesLimit = 25;
// What the switches accept for the line settings: the lines buffered per sentence from
// kMinLines to kMaxLinesLimit, a line length (line_buffer_size less its NUL) and the
// output line width.
inline constexpr int kMinLines = 5;
inline constexpr int kMinLineLength = 81;
inline constexpr int kMaxLineLength = 3072;
inline constexpr int kMinLineWidth = 25;
inline constexpr int kMaxLineWidth = 3072;

struct line_item {
  int16_t length;
  int16_t indent;
  int16_t text_start;
  int16_t last_seq;
  char* text;
};

// The rest prefix and the terminator hold kSmallBufferSize bytes.
inline constexpr int kSmallBufferSize = 512;

// The buffered lines of the sentence being gathered, what is kept of the line that the
// last sentence ended in, and where layout keeping reached.
struct line_items {
  std::unique_ptr<line_item[]> items;
  owned_text item_store;
  // The bytes of rest_buffer and of each slot of item_store as they were made: the slots
  // are strided by it, and a later, larger line_buffer_size cannot widen them.
  std::size_t slot_size = 0;
  int16_t item_count = 0;
  int16_t flushed_count = 0;
  int16_t rest_pending = 0;
  owned_text rest_buffer;
  owned_text rest_prefix;
  owned_text prefix_buffer;
  owned_text terminator;
  char* split_pos = nullptr;
  int16_t layout_column = 0;
  // The lines of a laid-out translation past the last item, written after the items.
  std::vector<std::string> layout_overflow;
};

// The longest option line of the text that is taken; a longer one is refused whole.
inline constexpr std::size_t kLongestOptionLine = 65536;

// What the pipeline asks of the application: an option line of the text taken.
class option_line_reader {
 public:
  virtual int16_t DoOptionLine(const char* text) = 0;

 protected:
  ~option_line_reader() = default;
};

class sentence_pipeline {
 public:
  // The pipeline prints into the dictionary system's work buffers, and hands each
  // sentence to the engine in the application's sentence queue.
  sentence_pipeline(engine_settings& settings, QUE& sentence_queue, const recoder& recoding,
                    word_tokeniser& tokeniser, run_channel& channel, label_store& labels,
                    const dictionary_store& work_buffers, option_line_reader& options)
      : settings_(settings),
        sentence_queue_(sentence_queue),
        recoding_(recoding),
        tokeniser_(tokeniser),
        channel_(channel),
        labels_(labels),
        work_buffers_(work_buffers),
        options_(options) {}

  // Every buffer released and every count cleared, as a run's configuration begins.
  void Reset();
  // The buffers of the pipeline; 0 when memory is short.
  int16_t AllocBuffers();
  void ReleaseBuffers();
  // The size of each line slot: line_buffer_size, which the settings keep above 0.
  std::size_t SlotSize() const;

  int16_t ProcessLine(char* line, int16_t length, int16_t mode);
  void ResetPipeline();
  int16_t CheckBullet(int16_t length, const char* line);
  int16_t JoinSentence(int16_t mode, int16_t count, char kind);
  int16_t SplitSentences(char* line, int16_t mode, int16_t result);
  char* FindSentenceEnd(char* text, char* terminator_out);
  int16_t TranslateSentence(const char* text, QUE* queue, char kind, int16_t mode);
  int16_t ParseBullets(QUE* queue, int16_t* position);
  bool StartsSentence(const char* s) const;
  bool NoSentenceStart(const char* s) const;
  bool EndsWithoutBlank(const char* text, const char* t) const;
  bool IsAbbreviation(const char* text, const char* t) const;
  int16_t MaxLines() const;
  // A TAB in the terminator set's reserved place ends sentences too; the run never sets it.
  void SetTabEndsSentence(int16_t value);
  // The items still buffered at the end of the input, joined and written as one sentence
  // with the end text.
  void FlushRest(const char* end_text);

  // The output text of a translated sentence, appended to out.
  int16_t BuildOutput(QUE* queue, std::string& out, int16_t mode);
  // The output of one sentence built from count line items: the source echoed, the
  // translation laid out in the items or written whole.
  int16_t WriteSentence(int16_t with_rest, const char* end_text, int16_t count);
  void EchoSource(int16_t with_rest, int16_t count);
  void WriteTranslation(const char* end_text, int16_t count);
  int16_t KeepLayout(char* text, const char* end_text, int16_t count);

  line_items& lines() { return state_.lines; }
  const line_items& lines() const { return state_.lines; }
  // Inside a block of untranslated lines; the last line handed on was a piece of a
  // longer line; the output builder marked a word of the last sentence.
  int16_t in_block() const { return state_.in_block; }
  bool line_continues() const { return state_.line_continues; }
  int16_t marked() const { return state_.marked; }

 private:
  // ProcessLine's steps: a control line acted on (true) or not, a line of an untranslated
  // block written, whether the buffered items are flushed before the line, the flush
  // itself (its result is JoinSentence's), and a line translated alone as one sentence.
  bool ControlLine(const char* line);
  void PutBlockLine(const char* line);
  bool LineFlushes(int16_t rc, int16_t length, int16_t mode) const;
  int16_t FlushItems(int16_t rc, int16_t mode);
  int16_t TranslateWholeLine(char* line, int16_t mode);
  // The text of the first count items as one sentence: item 0 from its text start, the
  // others whole.
  std::string JoinedItems(int16_t count) const;
  // One piece of a sentence, at most the sentence buffer's size, translated and timed.
  int16_t TranslatePiece(std::string_view text, char kind, int16_t mode);
  // A line buffered as the next item and searched for sentence ends.
  int16_t AppendLine(const char* line, int16_t mode, int16_t result);
  // The next piece of a long line: it goes on with the buffered text, never a control
  // line nor the start of a paragraph; or with the option line it began.
  int16_t ContinueLine(char* line, int16_t mode);
  int16_t ContinueOptionLine(const char* line);
  // The word at the end of the last buffered item, cut off it when white space comes
  // before it there (empty otherwise); and an item begun with a text at item_count.
  std::string CutAtLastWhite();
  void StartItem(const char* text);

  struct held {
    line_items lines;
    QUE line_queue{};
    owned_text sentence_buffer;
    // The output text of the last sentence; it holds the whole of it, however long.
    std::string output_buffer;
    // The default delimiters until the run's configuration gives the picture.
    CStrLex lexer{nullptr};
    int16_t in_block = 0;
    int16_t block_xliterate = 0;
    int16_t marked = 0;
    // The last line handed to the pipeline was a piece of a longer line, without its line
    // end: the next line goes on with it.
    bool line_continues = false;
    // An option line of the text longer than the line buffer, while its pieces come; it is
    // taken whole when its line ends.
    std::string option_line;
    bool option_line_open = false;
    // The characters that can end a sentence; the sixth place is kept for a TAB.
    char terminator_set[7] = ".?!:;";
  };

  engine_settings& settings_;
  QUE& sentence_queue_;
  const recoder& recoding_;
  word_tokeniser& tokeniser_;
  run_channel& channel_;
  label_store& labels_;
  const dictionary_store& work_buffers_;
  option_line_reader& options_;
  held state_;
};

}  // namespace pexora
