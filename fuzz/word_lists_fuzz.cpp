// Fuzz target: word-list files and buffers. The input is the file's bytes; it is read as
// a list file and as a word-list buffer, searched for fixed words and for the first words
// of its lines, walked, extended and used as the change list that rewrites a text (the
// input itself among the texts); an input that begins with a byte of the upper half is
// then read again repeated to a size bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "kernel/word_lists.h"

namespace pexora {
namespace {

const std::string& list_path() {
  static const std::string path = fuzzing::scratch_file("words.lst");
  return path;
}

// The first word of each of the first lines, and a few fixed ones.
std::vector<std::string> words_for(std::string_view bytes) {
  std::vector<std::string> words = {"haus", "a", "", "colour", "x=y", std::string(100, 'w')};
  std::size_t at = 0;
  for (int line = 0; line < 4 && at < bytes.size(); ++line) {
    const std::size_t end = bytes.find_first_of("\r\n", at);
    const std::string_view text =
        bytes.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    const std::size_t cut = text.find_first_of(" \t=");
    words.emplace_back(text.substr(0, cut));
    if (cut != std::string_view::npos) words.emplace_back(text);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return words;
}

void list_file(const std::vector<std::string>& words, std::size_t bound) {
  CListFile list(0);
  if (list.Load("words.lst", (fuzzing::scratch_dir() + "/").c_str()) != 0) return;
  char out[kListWordLimit];
  for (const std::string& word : words) {
    auto exact = fuzzing::exact_copy(word);
    for (int16_t exact_mode : {0, 1}) {
      if (list.Find(exact.get(), exact_mode) != nullptr) {
        list.GetWordFor(out);
        list.GetWordTo(out);
      }
    }
  }
  std::size_t n = 0;
  for (const char* w = list.First(out); w != nullptr; w = list.Next(out)) {
    list.GetWordTo(out);
    if (++n > bound) std::abort();
  }
  list.LoadList(list_path().c_str());
}

void walk(CFindBuffer& buffer, std::size_t bound) {
  char out[32];
  std::size_t n = 0;
  for (char* w = buffer.First(out, sizeof out); w != nullptr; w = buffer.Next(out, sizeof out)) {
    if (++n > bound) std::abort();
  }
}

void change_list(CFindBuffer& buffer, std::string_view input) {
  const std::string texts[] = {"the colour of the haus", "", std::string(input.substr(0, 3000))};
  for (const std::string& text : texts) {
    auto exact = fuzzing::exact_copy(text);
    for (std::size_t size : {std::size_t{1}, std::size_t{16}, std::size_t{2049}}) {
      auto out = std::make_unique<char[]>(size);
      ChangeWord(&buffer, exact.get(), out.get(), size);
    }
  }
}

void find_buffer(const std::vector<std::string>& words, std::string_view input, std::size_t bound) {
  CFindBuffer buffer(0);
  if (buffer.Load(list_path().c_str()) != 0) return;
  char out[24];
  for (const std::string& word : words) {
    auto exact = fuzzing::exact_copy(word);
    for (int16_t mode : {0, 1, 2}) buffer.Find(exact.get(), mode);
    buffer.Find(exact.get());
    buffer.Replace(exact.get(), out, sizeof out);
  }
  walk(buffer, bound);
  change_list(buffer, input);
  for (const std::string& word : words) {
    auto exact = fuzzing::exact_copy(word);
    buffer.Add(exact.get());
    buffer.Add(exact.get(), "to");
    buffer.Concat(exact.get());
  }
  walk(buffer, bound + 3 * words.size());
  buffer.SetBuffer(fuzzing::exact_copy(input.substr(0, kFindTextLimit)).get());
  walk(buffer, bound);
  change_list(buffer, input);
}

// The input repeated to a length at the bounds: around the text limit of a buffer, or
// past the item cap of a list file.
std::string repeated(std::string_view bytes, bool past_item_cap) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = past_item_cap ? 2 * kListItemCap + 64 : kFindTextLimit - 8 + (first & 15);
  std::string out;
  out.reserve(length + bytes.size());
  while (out.size() < length) out.append(bytes);
  out.resize(length);
  return out;
}

// A buffer's bounds are its text's; a list file's its count of items.
void at_the_bounds(std::string_view bytes, bool past_item_cap) {
  const std::string big = repeated(bytes, past_item_cap);
  if (!fuzzing::write_file(list_path(), big)) return;
  const std::vector<std::string> words = {"a", "haus", std::string(bytes.substr(0, 40))};
  if (past_item_cap) {
    list_file(words, big.size() + 1);
    return;
  }
  CFindBuffer buffer(0);
  if (buffer.Load(list_path().c_str()) != 0) return;
  walk(buffer, big.size() + 2);
  for (const std::string& word : words) {
    auto exact = fuzzing::exact_copy(word);
    buffer.Add(exact.get());
    buffer.Add(exact.get(), "to");
    buffer.Concat(exact.get());
  }
  walk(buffer, big.size() + 12);
  char out[64];
  ChangeWord(&buffer, "the colour of the haus", out, sizeof out);
}

}  // namespace
}  // namespace pexora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pexora;
  if (!fuzzing::write_file(list_path(), data, size)) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> words = words_for(bytes);
  list_file(words, size + 1);
  find_buffer(words, fuzzing::text_of(data, size), size + 2);
  // Inputs that begin with a byte of the upper half are also read at the buffer's bounds,
  // those that begin with 0xFF at the list file's; the others not, so that they stay fast.
  if (size > 0 && (data[0] & 0x80) != 0) at_the_bounds(bytes, data[0] == 0xFF);
  return 0;
}
