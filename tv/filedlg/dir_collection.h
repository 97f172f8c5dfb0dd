// The entries of the change-directory dialog's tree: a display text (the tree drawing and the
// name) and the directory it stands for.
#pragma once

#include <string>

#include "tv/objects/collection.h"

struct TDirEntry {
  std::string DisplayText;  // what the list shows, tree lines included
  std::string Directory;    // the absolute directory, with a trailing '/'
};

// Items are TDirEntry objects owned by the collection, in the order inserted.
//
// Stream form (type 65): the collection's, each item DisplayText as a string, then Directory as
// a 16-bit length and that many bytes (a directory may be longer than 255 bytes).
class TDirCollection : public TCollection {
 public:
  explicit TDirCollection(int aLimit = 10, int aDelta = 10) : TCollection(aLimit, aDelta) {}
  explicit TDirCollection(TStream& s);
  ~TDirCollection() override;

  TDirEntry* EntryAt(int index) const { return static_cast<TDirEntry*>(At(index)); }
  void Add(std::string displayText, std::string directory);

  void FreeItem(void* item) override;
  void* GetItem(TStream& s) override;
  void PutItem(TStream& s, void* item) const override;

  uint16_t StreamType() const override;
};
