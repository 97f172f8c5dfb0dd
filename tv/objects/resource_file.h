// Named objects in one stream, found through an index by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tv/objects/stream.h"

// File format, all numbers little-endian, offsets from the stream position at construction
// (normally 0):
//
//   0   8 bytes  signature "ZOLTRES" and the byte 0x1A
//   8   4 bytes  offset of the index
//   12  ...      the objects, each as TStream::Put writes it
//   index        4 bytes: number of entries; then per entry, sorted by name: the name (a length
//                byte and the bytes), 4 bytes offset of the object, 4 bytes its size
//
// An empty stream is a new, empty resource file. Anything else must be a well-formed one: a
// wrong signature, an index or an object outside the data, or a name given twice puts the
// stream into stError (stReadError when the data end early) and the resource file stays empty.
// Each object is read from a copy of its own bytes, so a damaged object cannot read beyond them.
//
// Put writes the new object where the index was; the index is written back by Flush (and by
// the destructor when something changed). The space of replaced or removed objects is not
// reclaimed.
class TResourceFile {
 public:
  explicit TResourceFile(std::unique_ptr<TStream> stream);
  ~TResourceFile();
  TResourceFile(const TResourceFile&) = delete;
  TResourceFile& operator=(const TResourceFile&) = delete;

  // The object stored under name, or nullptr (unknown name, nil, or a stream error, which is
  // then the Status of Stream()). The caller owns the result.
  TStreamable* Get(std::string_view name);
  // Stores obj under name (cut as TStream::CutStr does), replacing an object of that name. When
  // writing fails, the index keeps the old state and the error is the stream's.
  void Put(const TStreamable* obj, std::string_view name);
  // Removes the entry of name; false when there is none.
  bool Remove(std::string_view name);
  int Count() const { return static_cast<int>(index_.size()); }
  // The name of entry i in name order, or an empty string.
  std::string KeyAt(int i) const;
  // Writes the index when it changed, then flushes the stream.
  void Flush();

  TStream& Stream() { return *stream_; }

 private:
  struct Entry {
    std::string name;
    uint32_t pos;   // offset from base_
    uint32_t size;  // bytes the object takes
  };

  void ReadIndex();
  std::vector<Entry>::iterator Find(std::string_view name);

  std::unique_ptr<TStream> stream_;
  int64_t base_ = 0;          // stream position of the signature
  uint32_t indexPos_ = 0;     // offset of the index, which is also where the next object goes
  bool modified_ = false;     // the index on the stream is out of date
  std::vector<Entry> index_;  // sorted by name
};
