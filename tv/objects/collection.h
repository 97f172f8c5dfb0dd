// A growable list of untyped item pointers that can be stored on a stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tv/objects/streamable.h"

class TStream;

// The base class's items are TStreamable objects: FreeItem deletes them as such, GetItem and
// PutItem read and write them with TStream::Get and Put. Collections of other items override
// all three. A class that overrides FreeItem must call FreeAll in its own destructor (the base
// destructor can only use the base FreeItem).
//
// Indexes run from 0 to Count() - 1. An index out of range is ignored: At returns nullptr and
// the changing operations do nothing.
//
// Stream form (type 50 for this class): Count, Limit and Delta, each as an unsigned 16-bit
// number, where 0xFFFF is followed by the real value as a 32-bit number (so the size is not
// bounded); then Count items as PutItem writes them. A loader refuses (stReadError) a count
// larger than the bytes left on the stream.
class TCollection : public TStreamable {
 public:
  explicit TCollection(int aLimit = 10, int aDelta = 10);
  explicit TCollection(TStream& s);
  ~TCollection() override;
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  // When false the destructor leaves the items alone (they belong to someone else).
  bool ShouldDelete = true;

  int Count() const { return static_cast<int>(items_.size()); }
  // Room for items reserved so far; it grows by Delta (at least 1) when Count reaches it.
  int Limit() const { return limit_; }
  int Delta() const { return delta_; }
  void SetLimit(int aLimit);
  void SetDelta(int aDelta) { delta_ = aDelta < 0 ? 0 : aDelta; }

  void* At(int index) const;
  void AtInsert(int index, void* item);
  // Removes the item without freeing it.
  void AtDelete(int index);
  // Removes the item and frees it.
  void AtFree(int index);
  // Replaces the item (the old one is not freed).
  void AtPut(int index, void* item);
  // Adds the item (at the end here; at its sorted place in sorted collections) and returns its
  // index, or -1 when it was not taken (the caller then still owns it).
  virtual int Insert(void* item);
  // Removes the item (found by IndexOf) without freeing it.
  void Delete(void* item);
  // Removes the item (found by IndexOf) and frees it.
  void Free(void* item);
  void FreeAll();
  // Removes all items without freeing them.
  void DeleteAll();
  // The index of the item, or -1.
  virtual int IndexOf(const void* item) const;

  template <class F>
  void ForEach(F&& action) const {
    for (int i = 0; i < Count(); ++i) action(items_[static_cast<std::size_t>(i)]);
  }
  // The first (last) item for which test is true, or nullptr.
  template <class F>
  void* FirstThat(F&& test) const {
    for (void* item : items_)
      if (test(item)) return item;
    return nullptr;
  }
  template <class F>
  void* LastThat(F&& test) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (test(*it)) return *it;
    return nullptr;
  }

  virtual void FreeItem(void* item);
  // Reads one item; called while loading.
  virtual void* GetItem(TStream& s);
  virtual void PutItem(TStream& s, void* item) const;

  uint16_t StreamType() const override { return 50; }
  void Store(TStream& s) const override;

 protected:
  // Frees the items, then reads Count, Limit, Delta and the items through the virtual GetItem.
  // Stream constructors of derived classes call it in their body. Stops at the first stream
  // error, keeping the items read so far.
  void Load(TStream& s);

  std::vector<void*> items_;

 private:
  int limit_ = 0;
  int delta_ = 0;
};

// Writes and reads the collection's 16-bit numbers with their 32-bit escape.
void WriteCollectionNumber(TStream& s, uint32_t value);
uint32_t ReadCollectionNumber(TStream& s);
