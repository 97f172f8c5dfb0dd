/*
 * Holds heap-allocated std::string items that the collection owns, ordered by their bytes.
 */
#include "tv/objects/string_collection.h"

#include <memory>

#include "tv/objects/stream.h"

TStringCollection::TStringCollection(TStream& s) {
  Load(s);
}

TStringCollection::~TStringCollection() {
  // Must be called here: once this destructor has ended, virtual calls no longer reach this
  // class's FreeItem.
  FreeAll();
}

int TStringCollection::InsertString(std::string_view text) {
  auto item = std::make_unique<std::string>(text);
  // On -1, as for a duplicate that is not allowed, item still owns the string and deletes it.
  const int index = Insert(item.get());
  if (index >= 0) item.release();  // the collection owns it now
  return index;
}

int TStringCollection::Compare(const void* key1, const void* key2) const {
  static const std::string empty;
  const auto* a = key1 ? static_cast<const std::string*>(key1) : &empty;
  const auto* b = key2 ? static_cast<const std::string*>(key2) : &empty;
  // char_traits<char> compares as unsigned char, like memcmp.
  return a->compare(*b);
}

void TStringCollection::FreeItem(void* item) {
  delete static_cast<std::string*>(item);
}

void* TStringCollection::GetItem(TStream& s) {
  return new std::string(s.ReadStr());
}

void TStringCollection::PutItem(TStream& s, void* item) const {
  const auto* text = static_cast<const std::string*>(item);
  // A null item is written as length 0 and so comes back from GetItem as an empty string.
  s.WriteStr(text ? std::string_view(*text) : std::string_view());
}
