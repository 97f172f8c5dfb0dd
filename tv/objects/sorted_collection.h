// A collection kept in the order of its items' keys.
#pragma once

#include "tv/objects/collection.h"

// Derived classes say how keys compare (Compare) and what an item's key is (KeyOf, the item
// itself by default). Insert puts an item at its sorted place; with Duplicates false an item
// whose key is already there is not inserted (Insert returns -1 and the caller still owns it),
// with Duplicates true it goes after the items with an equal key.
//
// Stream form: the collection's, then Duplicates as one byte (0 or 1). The items are taken in
// the stored order; a stream whose items are out of order gives wrong search results but
// nothing worse.
class TSortedCollection : public TCollection {
 public:
  explicit TSortedCollection(int aLimit = 10, int aDelta = 10) : TCollection(aLimit, aDelta) {}

  bool Duplicates = false;

  // Negative, zero or positive as key1 sorts before, with or after key2.
  virtual int Compare(const void* key1, const void* key2) const = 0;
  virtual const void* KeyOf(const void* item) const { return item; }

  // Searches by halving. True when an item with an equal key exists; index is then that of the
  // first such item, else the index at which the key would be inserted.
  bool Search(const void* key, int& index) const;
  int Insert(void* item) override;
  // With Duplicates false, the index of the item with the same key; with Duplicates true, the
  // index of this very item among those with an equal key; -1 when there is none.
  int IndexOf(const void* item) const override;

  void Store(TStream& s) const override;

 protected:
  // Reads what Store writes (see TCollection::Load).
  void Load(TStream& s);
};
