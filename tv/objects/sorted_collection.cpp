/*
 * Finds places by binary search over the keys, which Insert and IndexOf build on; both rely on
 * Search giving the first of several equal items.
 */
#include "tv/objects/sorted_collection.h"

#include "tv/objects/stream.h"

bool TSortedCollection::Search(const void* key, int& index) const {
  int low = 0;
  int high = Count() - 1;
  bool found = false;
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    const int c = Compare(KeyOf(At(mid)), key);
    if (c < 0) {
      low = mid + 1;
    } else {
      // Goes on to the left after a match to reach the first one. For 10, 20, 20, 30 and key 20,
      // mid 1 matches, mid 0 is less, and low ends at 1.
      high = mid - 1;
      if (c == 0) found = true;
    }
  }
  index = low;
  return found;
}

int TSortedCollection::Insert(void* item) {
  const void* key = KeyOf(item);
  int index = 0;
  if (Search(key, index)) {
    if (!Duplicates) return -1;
    while (index < Count() && Compare(KeyOf(At(index)), key) == 0) ++index;
  }
  const int before = Count();
  AtInsert(index, item);
  // An unchanged count means AtInsert did not take the item, so it is reported as not inserted.
  return Count() > before ? index : -1;
}

int TSortedCollection::IndexOf(const void* item) const {
  const void* key = KeyOf(item);
  int index = 0;
  if (!Search(key, index)) return -1;
  if (!Duplicates) return index;
  for (; index < Count() && Compare(KeyOf(At(index)), key) == 0; ++index)
    if (At(index) == item) return index;
  return -1;
}

void TSortedCollection::Store(TStream& s) const {
  TCollection::Store(s);
  s.WriteU8(Duplicates ? 1 : 0);
}

void TSortedCollection::Load(TStream& s) {
  TCollection::Load(s);
  Duplicates = s.ReadU8() != 0;
}
