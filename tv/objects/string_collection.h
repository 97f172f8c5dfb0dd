// A sorted collection of strings (stream type 51).
#pragma once

#include <string>
#include <string_view>

#include "tv/objects/sorted_collection.h"

// Items are std::string objects owned by the collection. Keys compare byte by byte as unsigned
// bytes, so upper case sorts before lower case and a string before every longer string that
// begins with it; a nullptr item counts as the empty string.
//
// Stream form: the sorted collection's, each item a length byte and that many bytes (an empty
// or absent string is a single 0 byte; it reads back as an empty string).
class TStringCollection : public TSortedCollection {
 public:
  explicit TStringCollection(int aLimit = 10, int aDelta = 10)
      : TSortedCollection(aLimit, aDelta) {}
  explicit TStringCollection(TStream& s);
  ~TStringCollection() override;

  // The string at index, or nullptr.
  const std::string* StrAt(int index) const { return static_cast<const std::string*>(At(index)); }
  // Inserts a copy of text at its sorted place; returns its index, or -1 when it was not taken.
  int InsertString(std::string_view text);
  // True when text is there; index as with Search.
  bool SearchString(const std::string& text, int& index) const { return Search(&text, index); }

  int Compare(const void* key1, const void* key2) const override;
  void FreeItem(void* item) override;
  void* GetItem(TStream& s) override;
  void PutItem(TStream& s, void* item) const override;

  uint16_t StreamType() const override { return 51; }
};
