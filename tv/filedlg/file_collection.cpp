/*
 * Reads a directory into sorted, owned search records and moves such records to and from streams.
 * ReadDirectory empties the list, asks ReadSearchRec about the host's entries, filters them by
 * name and type, and hands the rest to InsertRec, whose copy lands where Compare puts it. The
 * parent entry is added last but sorts first. GetItem and PutItem must agree on the order and
 * width of the fields.
 */
#include "tv/filedlg/file_collection.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "tv/filedlg/dos_time.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/filedlg/file_mask.h"
#include "tv/objects/stream.h"
#include "tv/platform/host_path.h"

TFileCollection::TFileCollection(TStream& s) {
  Load(s);
}

TFileCollection::~TFileCollection() {
  // Freed here because virtual calls made from the base destructor would no longer reach this
  // class's FreeItem.
  FreeAll();
}

uint16_t TFileCollection::StreamType() const {
  return kStreamFileCollection;
}

int TFileCollection::InsertRec(const TSearchRec& rec) {
  auto item = std::make_unique<TSearchRec>(rec);
  // When Insert refuses the record with a negative index, the unique_ptr still owns the copy and
  // deletes it.
  const int index = Insert(item.get());
  if (index >= 0) item.release();  // the collection owns it now
  return index;
}

namespace {

int CompareIgnoringCase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Unsigned bytes put UTF-8 letters after the ASCII ones; as signed chars they would be
    // negative and sort first.
    auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca >= 'A' && ca <= 'Z') ca += 32;
    if (cb >= 'A' && cb <= 'Z') cb += 32;
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Reached only for names that differ at most in case; a nonzero result here lets "Beta" and
  // "beta" both be listed.
  return a.compare(b);
}

}  // namespace

int TFileCollection::Compare(const void* key1, const void* key2) const {
  const auto* a = static_cast<const TSearchRec*>(key1);
  const auto* b = static_cast<const TSearchRec*>(key2);
  if (a->IsDirectory() != b->IsDirectory()) return a->IsDirectory() ? -1 : 1;
  const bool aParent = a->Name == "..", bParent = b->Name == "..";
  if (aParent || bParent) return aParent == bParent ? 0 : (aParent ? -1 : 1);
  return CompareIgnoringCase(a->Name, b->Name);
}

void TFileCollection::FreeItem(void* item) {
  delete static_cast<TSearchRec*>(item);
}

void* TFileCollection::GetItem(TStream& s) {
  auto* rec = new TSearchRec;
  rec->Attr = s.ReadU8();
  rec->Time = s.ReadU32();
  const uint64_t low = s.ReadU32();
  // The low half is read in its own statement because the two operands of | have no fixed
  // evaluation order.
  rec->Size = low | static_cast<uint64_t>(s.ReadU32()) << 32;
  rec->Name = s.ReadStr();
  return rec;
}

void TFileCollection::PutItem(TStream& s, void* item) const {
  const auto* rec = static_cast<const TSearchRec*>(item);
  s.WriteU8(rec->Attr);
  s.WriteU32(rec->Time);
  s.WriteU32(static_cast<uint32_t>(rec->Size));
  s.WriteU32(static_cast<uint32_t>(rec->Size >> 32));
  s.WriteStr(rec->Name);
}

bool ReadSearchRec(const std::string& path, TSearchRec& rec) {
  struct stat st {};
  // A link is listed as what it points to; a dangling link as a file of its own.
  if (stat(path.c_str(), &st) != 0 && lstat(path.c_str(), &st) != 0) return false;
  std::string dir;
  SplitFileName(path.back() == '/' && path.size() > 1 ? path.substr(0, path.size() - 1) : path, dir,
                rec.Name);
  rec.Attr = S_ISDIR(st.st_mode) ? faDirectory : faArchive;
  // Read-only means that no write bit is set for owner, group or others; whether this process may
  // write is not asked.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) rec.Attr |= faReadOnly;
  rec.Time = DosTimeFromHost(st.st_mtime);
  rec.Size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
  return true;
}

bool ReadDirectory(TFileCollection& list, std::string_view dirText, std::string_view mask) {
  list.FreeAll();
  const std::string dir = WithTrailingSlash(dirText.empty() ? std::string_view(".") : dirText);
  const bool showHidden = !mask.empty() && mask.front() == '.';

  std::unique_ptr<DIR, int (*)(DIR*)> handle(opendir(dir.c_str()), closedir);
  bool ok = handle != nullptr;
  if (handle) {
    while (const dirent* entry = readdir(handle.get())) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      if (name.front() == '.' && !showHidden) continue;
      TSearchRec rec;
      if (!ReadSearchRec(dir + name, rec)) continue;  // vanished while we read
      // The mask applies to files only, so directories stay reachable under "*.tex".
      if (!rec.IsDirectory() && !FileMatchesMask(name, mask)) continue;
      list.InsertRec(rec);
    }
  }
  if (ExpandFileName(dir) != "/") {
    TSearchRec parent;
    // If the parent cannot be read, its time stays 0 but the entry is still offered.
    if (!ReadSearchRec(dir + "..", parent)) parent.Attr = faDirectory;
    parent.Name = "..";
    parent.Attr = faDirectory;
    parent.Size = 0;
    list.InsertRec(parent);
  }
  return ok;
}
