/*
 * Owns the directory tree's entries and moves them to and from a stream, with GetItem reading
 * exactly the layout PutItem writes.
 */
#include "tv/filedlg/dir_collection.h"

#include <algorithm>

#include "tv/filedlg/file_dialog_ids.h"
#include "tv/objects/stream.h"

TDirCollection::TDirCollection(TStream& s) {
  Load(s);
}

TDirCollection::~TDirCollection() {
  // Called here because in the base destructor the virtual FreeItem would no longer reach this
  // class.
  FreeAll();
}

uint16_t TDirCollection::StreamType() const {
  return kStreamDirCollection;
}

void TDirCollection::Add(std::string displayText, std::string directory) {
  Insert(new TDirEntry{std::move(displayText), std::move(directory)});
}

void TDirCollection::FreeItem(void* item) {
  delete static_cast<TDirEntry*>(item);
}

void* TDirCollection::GetItem(TStream& s) {
  auto* entry = new TDirEntry;
  entry->DisplayText = s.ReadStr();
  const uint16_t length = s.ReadU16();
  // Checked before resizing, so a damaged length allocates nothing. The entry is returned with an
  // empty directory and the stream in error.
  if (length > s.Remaining()) {
    s.Error(stReadError, 0);
    return entry;
  }
  entry->Directory.resize(length);
  if (length > 0) s.Read(entry->Directory.data(), length);
  return entry;
}

void TDirCollection::PutItem(TStream& s, void* item) const {
  const auto* entry = static_cast<const TDirEntry*>(item);
  s.WriteStr(entry->DisplayText);
  // A directory of 70000 bytes is cut to 65535, so the stored length matches the bytes that
  // follow.
  const auto length = static_cast<uint16_t>(std::min<size_t>(entry->Directory.size(), 0xFFFF));
  s.WriteU16(length);
  if (length > 0) s.Write(entry->Directory.data(), length);
}
