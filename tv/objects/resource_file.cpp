/*
 * Loads the index into a sorted vector once and answers names from it, going to the stream only
 * for the objects. Put writes at indexPos_, over the stored index, and moves indexPos_ past the
 * object, so until the next Flush the valid index is the one in memory. Flush then writes it
 * behind the last object and points the header at it. Errors are kept in the stream's Status,
 * which the reading and writing methods check before they start.
 */
#include "tv/objects/resource_file.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "tv/objects/memory_stream.h"

namespace {

constexpr char kSignature[8] = {'Z', 'O', 'L', 'T', 'R', 'E', 'S', 0x1A};
constexpr uint32_t kHeaderSize = 12;
// A name length byte, offset and size: the least an index entry takes.
constexpr uint32_t kMinEntrySize = 9;

std::string_view CutName(std::string_view name) {
  return TStream::CutStr(name);
}

}  // namespace

TResourceFile::TResourceFile(std::unique_ptr<TStream> stream) : stream_(std::move(stream)) {
  if (stream_->Status != stOk) return;
  base_ = stream_->GetPos();
  if (stream_->GetSize() <= base_) {
    // A new resource file: the header and index are written by the first Flush after a change.
    indexPos_ = kHeaderSize;
    return;
  }
  ReadIndex();
}

TResourceFile::~TResourceFile() {
  // An unchanged file is not written to, so a stream opened for reading only gets no write error
  // here.
  if (modified_) Flush();
}

void TResourceFile::ReadIndex() {
  TStream& s = *stream_;
  const int64_t total = s.GetSize() - base_;
  // Offsets are stored in 32 bits, so a longer file could not be addressed.
  if (total > std::numeric_limits<uint32_t>::max()) {
    s.Error(stError, 0);
    return;
  }
  char signature[sizeof kSignature];
  s.Seek(base_);
  s.Read(signature, sizeof signature);
  const uint32_t indexPos = s.ReadU32();
  if (s.Status != stOk) return;
  if (std::memcmp(signature, kSignature, sizeof kSignature) != 0 || indexPos < kHeaderSize ||
      indexPos > total) {
    s.Error(stError, 0);
    return;
  }
  s.Seek(base_ + indexPos);
  const uint32_t count = s.ReadU32();
  if (s.Status != stOk) return;
  // Limits the reserve below to what the data can hold: with 20 bytes left at most 2 entries of 9
  // bytes fit, so a count of 3 is refused.
  if (count > s.Remaining() / kMinEntrySize) {
    s.Error(stError, 0);
    return;
  }
  std::vector<Entry> entries;
  entries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    Entry entry;
    entry.name = s.ReadStr();
    entry.pos = s.ReadU32();
    entry.size = s.ReadU32();
    if (s.Status != stOk) return;
    // Subtracting cannot wrap, as pos is already known to be at most indexPos, while pos + size
    // could overflow 32 bits. With indexPos 100 and pos 90, size 10 passes and 11 is refused.
    if (entry.pos < kHeaderSize || entry.pos > indexPos || entry.size > indexPos - entry.pos) {
      s.Error(stError, 0);
      return;
    }
    entries.push_back(std::move(entry));
  }
  // Find halves the range, so the order must hold even if the file's entries were stored in
  // another one. It also puts equal names side by side for the duplicate check.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  auto same = [](const Entry& a, const Entry& b) { return a.name == b.name; };
  if (std::adjacent_find(entries.begin(), entries.end(), same) != entries.end()) {
    s.Error(stError, 0);
    return;
  }
  // The members change only after every check has passed, so a refused file leaves index_ empty.
  index_ = std::move(entries);
  indexPos_ = indexPos;
}

std::vector<TResourceFile::Entry>::iterator TResourceFile::Find(std::string_view name) {
  auto it = std::lower_bound(index_.begin(), index_.end(), name,
                             [](const Entry& e, std::string_view n) { return e.name < n; });
  // lower_bound gives the first name not less than the wanted one, which may be a different name.
  return it != index_.end() && it->name == name ? it : index_.end();
}

TStreamable* TResourceFile::Get(std::string_view name) {
  TStream& s = *stream_;
  if (s.Status != stOk) return nullptr;
  auto it = Find(CutName(name));
  if (it == index_.end()) return nullptr;
  std::vector<uint8_t> bytes(it->size);
  s.Seek(base_ + it->pos);
  if (!bytes.empty()) s.Read(bytes.data(), bytes.size());
  if (s.Status != stOk) return nullptr;
  TMemoryStream object(bytes);
  TStreamable* obj = object.Get();
  // The error arose on the temporary stream; it is passed on so that the caller finds it in
  // Stream().
  if (object.Status != stOk) s.Error(object.Status, object.ErrorInfo);
  return obj;
}

void TResourceFile::Put(const TStreamable* obj, std::string_view name) {
  TStream& s = *stream_;
  if (s.Status != stOk) return;
  const int64_t start = base_ + indexPos_;
  modified_ = true;  // the object overwrites the index on the stream
  s.Seek(start);
  s.Put(obj);
  const int64_t end = s.GetPos();
  if (s.Status != stOk) return;
  // Checked before index_ is touched, and it keeps both the size and the new indexPos_ within 32
  // bits.
  if (end - base_ > std::numeric_limits<uint32_t>::max()) {
    s.Error(stWriteError, 0);
    return;
  }
  const auto size = static_cast<uint32_t>(end - start);
  const std::string_view key = CutName(name);
  auto it = Find(key);
  if (it != index_.end()) {
    // With indexPos_ 12 and an object of 30 bytes the entry gets pos 12 and size 30, and the next
    // object goes to 42.
    it->pos = indexPos_;
    it->size = size;
  } else {
    auto at = std::lower_bound(index_.begin(), index_.end(), key,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    index_.insert(at, Entry{std::string(key), indexPos_, size});
  }
  indexPos_ += size;
}

bool TResourceFile::Remove(std::string_view name) {
  auto it = Find(CutName(name));
  if (it == index_.end()) return false;
  index_.erase(it);
  modified_ = true;
  return true;
}

std::string TResourceFile::KeyAt(int i) const {
  if (i < 0 || i >= Count()) return {};
  return index_[static_cast<size_t>(i)].name;
}

void TResourceFile::Flush() {
  TStream& s = *stream_;
  if (modified_ && s.Status == stOk) {
    s.Seek(base_ + indexPos_);
    s.WriteU32(static_cast<uint32_t>(index_.size()));
    for (const Entry& entry : index_) {
      s.WriteStr(entry.name);
      s.WriteU32(entry.pos);
      s.WriteU32(entry.size);
    }
    // Cuts off what a longer earlier index or a failed Put left behind the new index.
    s.Truncate();
    // The header comes after the index, so its offset is written once the index is in place.
    s.Seek(base_);
    s.Write(kSignature, sizeof kSignature);
    s.WriteU32(indexPos_);
    // After an error the flag stays set, so a Flush after the stream is Reset writes the index
    // again.
    if (s.Status == stOk) modified_ = false;
  }
  s.Flush();
}
