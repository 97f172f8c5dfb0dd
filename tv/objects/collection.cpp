/*
 * Keeps untyped item pointers in a vector and frees, loads and stores them through the virtual
 * FreeItem, GetItem and PutItem, so a derived class can hold another kind of item by replacing
 * these. Store and Load must agree on the order: three numbers, then the items. limit_ is counted
 * beside the vector and stays at or above Count.
 */
#include "tv/objects/collection.h"

#include <algorithm>
#include <climits>

#include "tv/objects/stream.h"

namespace {
constexpr uint32_t kEscape = 0xFFFF;
}

void WriteCollectionNumber(TStream& s, uint32_t value) {
  // 0xFFFF itself needs the escape: 65534 is written as 16 bits, 65535 as the escape followed by
  // 32 bits.
  if (value < kEscape) {
    s.WriteU16(static_cast<uint16_t>(value));
  } else {
    s.WriteU16(static_cast<uint16_t>(kEscape));
    s.WriteU32(value);
  }
}

uint32_t ReadCollectionNumber(TStream& s) {
  const uint32_t value = s.ReadU16();
  return value == kEscape ? s.ReadU32() : value;
}

TCollection::TCollection(int aLimit, int aDelta) {
  SetDelta(aDelta);
  SetLimit(aLimit);
}

TCollection::TCollection(TStream& s) {
  Load(s);
}

TCollection::~TCollection() {
  // When a derived destructor has already called FreeAll, the list is empty and nothing is freed
  // twice.
  if (ShouldDelete)
    FreeAll();
  else
    DeleteAll();
}

void TCollection::SetLimit(int aLimit) {
  // A limit below Count is raised to it, so no item is cut off.
  limit_ = std::max(aLimit, Count());
  items_.reserve(static_cast<size_t>(limit_));
}

void* TCollection::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

void TCollection::AtInsert(int index, void* item) {
  if (index < 0 || index > Count() || Count() == INT_MAX) return;
  // With limit_ 10 and delta_ 0 the next limit is 11; the outer min keeps the sum from passing
  // INT_MAX.
  if (Count() == limit_) limit_ += std::min(std::max(delta_, 1), INT_MAX - limit_);
  items_.insert(items_.begin() + index, item);
}

void TCollection::AtDelete(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
}

void TCollection::AtFree(int index) {
  if (index < 0 || index >= Count()) return;
  void* item = items_[static_cast<size_t>(index)];
  AtDelete(index);
  FreeItem(item);
}

void TCollection::AtPut(int index, void* item) {
  if (index < 0 || index >= Count()) return;
  items_[static_cast<size_t>(index)] = item;
}

int TCollection::Insert(void* item) {
  const int index = Count();
  AtInsert(index, item);
  // AtInsert returns nothing, so an unchanged Count is the sign that the item was refused.
  return Count() > index ? index : -1;
}

void TCollection::Delete(void* item) {
  // An item that is not found gives -1, which AtDelete ignores.
  AtDelete(IndexOf(item));
}

void TCollection::Free(void* item) {
  const int index = IndexOf(item);
  if (index >= 0) AtFree(index);
}

void TCollection::FreeAll() {
  // Taken out first, so that a FreeItem that looks at the collection sees it empty.
  std::vector<void*> items;
  items.swap(items_);
  for (void* item : items) FreeItem(item);
}

void TCollection::DeleteAll() {
  items_.clear();
}

int TCollection::IndexOf(const void* item) const {
  // Compares pointers, not contents; of duplicate entries the first is found.
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TCollection::FreeItem(void* item) {
  delete static_cast<TStreamable*>(item);
}

void* TCollection::GetItem(TStream& s) {
  return s.Get();
}

void TCollection::PutItem(TStream& s, void* item) const {
  s.Put(static_cast<const TStreamable*>(item));
}

void TCollection::Store(TStream& s) const {
  WriteCollectionNumber(s, static_cast<uint32_t>(Count()));
  WriteCollectionNumber(s, static_cast<uint32_t>(limit_));
  WriteCollectionNumber(s, static_cast<uint32_t>(delta_));
  for (void* item : items_) PutItem(s, item);
}

void TCollection::Load(TStream& s) {
  FreeAll();
  const uint32_t count = ReadCollectionNumber(s);
  const uint32_t limit = ReadCollectionNumber(s);
  const uint32_t delta = ReadCollectionNumber(s);
  if (s.Status != stOk) return;
  // Every item takes at least one byte, so this bounds what is allocated below.
  if (count > static_cast<uint64_t>(s.Remaining()) || count > INT_MAX) {
    s.Error(stReadError, 0);
    return;
  }
  delta_ = static_cast<int>(std::min<uint32_t>(delta, INT_MAX));
  // Keeps limit_ from falling below the items to come: a count of 12 with a stored limit of 10
  // gives 12.
  limit_ = static_cast<int>(std::max(count, std::min<uint32_t>(limit, INT_MAX)));
  items_.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    void* item = GetItem(s);
    if (s.Status != stOk) {
      // This item is not in the list yet, so FreeAll would not reach it later.
      if (item != nullptr) FreeItem(item);
      return;
    }
    items_.push_back(item);
  }
}
