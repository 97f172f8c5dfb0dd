/*
 * Keeps the entries of all lists packed in one static byte block and finds them by walking from
 * the start, since only an entry's length byte tells where the next one begins. Block makes the
 * storage on demand, and FindEntry does the walk for adding, counting and lookup, steered by what
 * the visitor returns. The walk stops at used, so code that changes the bytes must leave used on
 * an entry boundary.
 */
#include "tv/objects/history_list.h"

#include <vector>

#include "tv/objects/stream.h"

uint16_t HistorySize = 1024;

namespace {

struct HistoryBlock {
  std::vector<uint8_t> bytes;  // HistorySize bytes once made
  size_t used = 0;             // bytes of complete entries from the start
  bool made = false;
};

HistoryBlock& Block() {
  static HistoryBlock block;
  if (!block.made) {
    block.bytes.assign(HistorySize, 0);
    block.used = 0;
    block.made = true;
  }
  return block;
}

// Size of the entry at pos, or 0 when no complete entry starts there.
size_t EntrySize(const HistoryBlock& block, size_t pos) {
  // The id and length bytes must both lie below used before the length is read. With used 7 and a
  // 5-byte entry at 0, pos 5 holds an entry only if its length byte is 0.
  if (pos + 2 > block.used) return 0;
  const size_t size = 2 + static_cast<size_t>(block.bytes[pos + 1]);
  return pos + size <= block.used ? size : 0;
}

std::string_view EntryText(const HistoryBlock& block, size_t pos, size_t size) {
  return {reinterpret_cast<const char*>(block.bytes.data()) + pos + 2, size - 2};
}

// Calls visit(pos, size) for each entry of list id, oldest first, until it returns true;
// returns the pos of that entry, or used when none.
template <class F>
size_t FindEntry(const HistoryBlock& block, uint8_t id, F&& visit) {
  // An entry takes at least 2 bytes, so pos moves on at each step and size 0 can only mean the
  // end.
  for (size_t pos = 0, size; (size = EntrySize(block, pos)) != 0; pos += size)
    if (block.bytes[pos] == id && visit(pos, size)) return pos;
  return block.used;
}

void EraseEntry(HistoryBlock& block, size_t pos, size_t size) {
  auto first = block.bytes.begin() + static_cast<std::ptrdiff_t>(pos);
  auto used = block.bytes.begin() + static_cast<std::ptrdiff_t>(block.used);
  // The ranges overlap, which std::copy allows because the destination starts before the source.
  std::copy(first + static_cast<std::ptrdiff_t>(size), used, first);
  block.used -= size;
}

// Cuts used back to the end of the last complete entry.
void DropBrokenTail(HistoryBlock& block) {
  size_t pos = 0;
  for (size_t size; (size = EntrySize(block, pos)) != 0;) pos += size;
  block.used = pos;
}

}  // namespace

void InitHistory() {
  DoneHistory();
  Block();
}

void DoneHistory() {
  HistoryBlock& block = Block();
  block.bytes.clear();
  // clear keeps the capacity; this asks for the memory itself to be given back.
  block.bytes.shrink_to_fit();
  block.used = 0;
  block.made = false;
}

void HistoryAdd(uint8_t id, std::string_view text) {
  text = TStream::CutStr(text);
  if (text.empty()) return;
  HistoryBlock& block = Block();
  const size_t old = FindEntry(
      block, id, [&](size_t pos, size_t size) { return EntryText(block, pos, size) == text; });
  // Erased before room is made, so the space of the equal entry counts as free and fewer old
  // entries are dropped.
  if (old < block.used) EraseEntry(block, old, EntrySize(block, old));
  const size_t need = 2 + text.size();
  if (need > block.bytes.size()) return;
  // With a block of 16 bytes and 14 used, a 3-byte text needs 5: dropping an oldest entry of 4
  // leaves 10 used, and 15 fits.
  while (block.used + need > block.bytes.size()) {
    const size_t oldest = EntrySize(block, 0);
    if (oldest == 0) {
      block.used = 0;  // cannot happen while the block holds complete entries only
      break;
    }
    EraseEntry(block, 0, oldest);
  }
  uint8_t* out = block.bytes.data() + block.used;
  out[0] = id;
  // CutStr left at most 255 bytes, so the length fits its byte.
  out[1] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), out + 2);
  block.used += need;
}

int HistoryCount(uint8_t id) {
  int count = 0;
  FindEntry(Block(), id, [&](size_t, size_t) {
    ++count;
    return false;
  });
  return count;
}

std::string HistoryStr(uint8_t id, int index) {
  const HistoryBlock& block = Block();
  if (index < 0) return {};
  std::string text;
  FindEntry(block, id, [&](size_t pos, size_t size) {
    // Counts down over the entries of this list: for index 2 two are passed and the third is
    // taken.
    if (index-- > 0) return false;
    text = EntryText(block, pos, size);
    return true;
  });
  return text;
}

void ClearHistory() {
  Block().used = 0;
}

size_t HistoryUsed() {
  return Block().used;
}

void StoreHistory(TStream& s) {
  const HistoryBlock& block = Block();
  s.WriteU16(static_cast<uint16_t>(block.used));
  if (block.used > 0) s.Write(block.bytes.data(), block.used);
}

void LoadHistory(TStream& s) {
  HistoryBlock& block = Block();
  block.used = 0;
  const uint16_t length = s.ReadU16();
  if (s.Status != stOk) return;
  if (length > block.bytes.size()) {
    s.Error(stReadError, 0);
    return;
  }
  // Read into a temporary first, so a read that fails leaves used at 0 and the block's bytes as
  // they were.
  std::vector<uint8_t> bytes(length);
  if (length > 0) s.Read(bytes.data(), length);
  if (s.Status != stOk) return;
  std::copy(bytes.begin(), bytes.end(), block.bytes.begin());
  block.used = length;
  DropBrokenTail(block);
}
