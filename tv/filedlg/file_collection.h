// The entries of a file dialog's list: search records of one directory, sorted with the
// directories first ("..", the parent, before all), then the files, each group by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tv/objects/sorted_collection.h"

// File attribute bits of a search record, as DOS reports them.
inline constexpr uint8_t faReadOnly = 0x01, faHidden = 0x02, faSystem = 0x04, faDirectory = 0x10,
                         faArchive = 0x20;

// One listed file or directory.
struct TSearchRec {
  uint8_t Attr = 0;   // fa* bits; faDirectory for a directory
  uint32_t Time = 0;  // packed DOS time stamp of the last change (tv/filedlg/dos_time.h)
  uint64_t Size = 0;  // bytes; 0 for a directory
  std::string Name;   // the name without directory, as the host spells it

  bool IsDirectory() const { return (Attr & faDirectory) != 0; }
};

// Items are TSearchRec objects owned by the collection. Names compare ignoring ASCII case, and
// byte by byte where that finds them equal, so "Beta" and "beta" keep a fixed order.
//
// Stream form (type 61): the sorted collection's, each item Attr (1 byte), Time (4 bytes),
// Size (8 bytes) and Name (a string).
class TFileCollection : public TSortedCollection {
 public:
  explicit TFileCollection(int aLimit = 10, int aDelta = 10) : TSortedCollection(aLimit, aDelta) {}
  explicit TFileCollection(TStream& s);
  ~TFileCollection() override;

  TSearchRec* RecAt(int index) const { return static_cast<TSearchRec*>(At(index)); }
  // Inserts a copy of rec at its place; returns its index, or -1 when an equal entry is there.
  int InsertRec(const TSearchRec& rec);

  int Compare(const void* key1, const void* key2) const override;
  void FreeItem(void* item) override;
  void* GetItem(TStream& s) override;
  void PutItem(TStream& s, void* item) const override;

  uint16_t StreamType() const override;
};

// Fills list (emptied first) with the entries of directory dir (with or without a trailing
// '/'): every subdirectory, the files whose names match mask (tv/filedlg/file_mask.h), and ".."
// unless dir is the root. Names beginning with '.' are hidden files and are left out, unless
// the mask itself begins with '.'. Returns false when the directory cannot be read (the list
// then holds only "..", if anything).
bool ReadDirectory(TFileCollection& list, std::string_view dir, std::string_view mask);

// The search record of one path (name = the last component), false when it does not exist.
bool ReadSearchRec(const std::string& path, TSearchRec& rec);
