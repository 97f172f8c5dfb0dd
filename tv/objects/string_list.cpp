/*
 * Reads and writes numbered texts as a count followed by key and text pairs. Both classes keep an
 * ordered map and store it through one shared routine, so the bytes from the maker and from a
 * reloaded list have the same layout, which the constructor parses.
 */
#include "tv/objects/string_list.h"

#include "tv/objects/stream.h"

namespace {

// A key and a length byte: the least one text takes.
constexpr int64_t kMinEntrySize = 3;

void StoreTexts(TStream& s, const std::map<uint16_t, std::string>& texts) {
  s.WriteU32(static_cast<uint32_t>(texts.size()));
  for (const auto& [key, text] : texts) {
    s.WriteU16(key);
    s.WriteStr(text);
  }
}

}  // namespace

TStringList::TStringList(TStream& s) {
  const uint32_t count = s.ReadU32();
  if (s.Status != stOk) return;
  // Dividing the bytes left bounds the count before the loop: with 10 left, 10 / 3 lets at most 3
  // entries through.
  if (count > s.Remaining() / kMinEntrySize) {
    s.Error(stReadError, 0);
    return;
  }
  for (uint32_t i = 0; i < count && s.Status == stOk; ++i) {
    const uint16_t key = s.ReadU16();
    std::string text = s.ReadStr();
    // Texts read before a failure stay in the map.
    if (s.Status == stOk) texts_[key] = std::move(text);
  }
}

std::string TStringList::Get(uint16_t key) const {
  auto it = texts_.find(key);
  return it == texts_.end() ? std::string() : it->second;
}

void TStringList::Store(TStream& s) const {
  StoreTexts(s, texts_);
}

void TStrListMaker::Put(uint16_t key, std::string_view text) {
  texts_[key] = std::string(TStream::CutStr(text));
}

void TStrListMaker::Store(TStream& s) const {
  StoreTexts(s, texts_);
}
