/*
 * Holds one program-wide dialog selection and moves it to and from a stream. A null pointer in
 * Remembered() means nothing is remembered, and all the functions here share that state. A pointer
 * got from RememberedColorIndexes() dies with the next remember or forget.
 */
#include "tv/colordlg/color_indexes.h"

#include <algorithm>
#include <memory>

#include "tv/objects/stream.h"

namespace {
std::unique_ptr<TColorIndexes>& Remembered() {
  static std::unique_ptr<TColorIndexes> indexes;
  return indexes;
}
}  // namespace

const TColorIndexes* RememberedColorIndexes() {
  return Remembered().get();
}

void RememberColorIndexes(const TColorIndexes& indexes) {
  Remembered() = std::make_unique<TColorIndexes>(indexes);
}

void ForgetColorIndexes() {
  Remembered().reset();
}

void StoreIndexes(TStream& s) {
  const TColorIndexes* indexes = RememberedColorIndexes();
  if (!indexes) {
    s.WriteU8(0);
    return;
  }
  // The count byte n includes two header bytes, so 253 is the most that fits: 2 + 253 = 255.
  const size_t count = std::min<size_t>(indexes->ColorIndex.size(), 253);
  s.WriteU8(static_cast<uint8_t>(2 + count));
  s.WriteU8(indexes->GroupIndex);
  s.WriteU8(static_cast<uint8_t>(count));
  if (count > 0) s.Write(indexes->ColorIndex.data(), count);
}

void LoadIndexes(TStream& s) {
  const uint8_t n = s.ReadU8();
  if (s.Status != stOk) {
    ForgetColorIndexes();
    return;
  }
  if (n == 0) return;
  // Released before the read, so a short stream leaves nothing remembered.
  ForgetColorIndexes();
  std::vector<uint8_t> bytes(n);
  s.Read(bytes.data(), n);
  if (s.Status != stOk || n < 2) return;
  TColorIndexes indexes;
  indexes.GroupIndex = bytes[0];
  // With n = 5 and a stored count of 9, only the 3 bytes present are taken.
  const size_t count = std::min<size_t>(bytes[1], n - 2);
  indexes.ColorIndex.assign(bytes.begin() + 2, bytes.begin() + 2 + static_cast<long>(count));
  RememberColorIndexes(indexes);
}
