/*
 * Reads and writes help files: a header, an index sorted by context number, and one record per
 * topic. Opening a file loads and checks the whole index, while a topic's record is read and
 * decoded when GetTopic asks for it. The writer encodes topics as they are added and lays out the
 * index and offsets in Bytes. Encoder and decoder must agree field by field, with numbers stored
 * little-endian. On the reading side the first failure stays in Status and stops further topics
 * from being read.
 */
#include "tv/help/help_file.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

#include "tv/objects/file_stream.h"
#include "tv/platform/safe_file_write.h"

namespace {

constexpr size_t kHeaderSize = 16;
// Context (2 bytes), an unused field (2), record offset (4) and record size (4).
constexpr size_t kIndexEntrySize = 12;
// Flags (1 byte) and text length (4); the texts themselves follow after the last entry.
constexpr size_t kParagraphEntrySize = 5;
// Offset (4 bytes), length (2) and target context (2).
constexpr size_t kCrossRefSize = 8;
constexpr uint8_t kWrapFlag = 0x01;

// Reads little-endian numbers from a byte range; every read is checked against what is left.
class ByteReader {
 public:
  explicit ByteReader(std::string_view data) : data_(data) {}

  size_t Remaining() const { return data_.size() - pos_; }
  bool Take(size_t count, std::string_view& out) {
    // Comparing with what is left, instead of adding count to pos_, cannot overflow. A failed read
    // leaves the position where it was.
    if (count > Remaining()) return false;
    out = data_.substr(pos_, count);
    pos_ += count;
    return true;
  }
  bool U8(uint8_t& out) { return Number(1, out); }
  bool U16(uint16_t& out) { return Number(2, out); }
  bool U32(uint32_t& out) { return Number(4, out); }

 private:
  template <class T>
  bool Number(size_t bytes, T& out) {
    std::string_view raw;
    if (!Take(bytes, raw)) return false;
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i) {
      // The cast to unsigned char prevents sign extension of bytes from 0x80 up. The bytes 0x34
      // 0x12 give 0x1234.
      value |= uint64_t{static_cast<unsigned char>(raw[i])} << (8 * i);
    }
    out = static_cast<T>(value);
    return true;
  }

  std::string_view data_;
  size_t pos_ = 0;
};

void PutU8(std::string& out, uint8_t v) {
  out.push_back(static_cast<char>(v));
}
void PutU16(std::string& out, uint16_t v) {
  PutU8(out, static_cast<uint8_t>(v));
  PutU8(out, static_cast<uint8_t>(v >> 8));
}
void PutU32(std::string& out, uint32_t v) {
  PutU16(out, static_cast<uint16_t>(v));
  PutU16(out, static_cast<uint16_t>(v >> 16));
}

// The topic of a record, or nothing when the record is damaged.
std::optional<THelpTopic> DecodeTopic(std::string_view record) {
  ByteReader r(record);
  uint16_t titleLength = 0;
  std::string_view title;
  if (!r.U16(titleLength) || !r.Take(titleLength, title)) return std::nullopt;
  THelpTopic topic{std::string(title)};

  uint16_t paragraphCount = 0;
  if (!r.U16(paragraphCount)) return std::nullopt;
  // Checks the whole table at once: 3 paragraphs need 15 bytes. This also bounds the vector below
  // by the record's real size and lets the loop ignore the results of its reads.
  if (size_t{paragraphCount} * kParagraphEntrySize > r.Remaining()) return std::nullopt;
  struct Entry {
    bool Wrap;
    uint32_t Length;
  };
  std::vector<Entry> entries(paragraphCount);
  uint64_t textLength = 0;
  for (Entry& e : entries) {
    uint8_t flags = 0;
    r.U8(flags);
    r.U32(e.Length);
    // An unknown flag bit counts as damage, so a new flag needs a change here as well as in
    // EncodeTopic.
    if ((flags & ~kWrapFlag) != 0) return std::nullopt;
    e.Wrap = (flags & kWrapFlag) != 0;
    // The sum is 64 bits wide because 65535 lengths of 32 bits each could wrap a smaller one and
    // pass the check below.
    textLength += e.Length;
  }
  if (textLength > r.Remaining()) return std::nullopt;
  for (const Entry& e : entries) {
    std::string_view text;
    r.Take(e.Length, text);
    topic.AddParagraph(text, e.Wrap);
  }

  uint16_t refCount = 0;
  if (!r.U16(refCount)) return std::nullopt;
  // The references must end the record exactly; leftover bytes are damage too.
  if (size_t{refCount} * kCrossRefSize != r.Remaining()) return std::nullopt;
  for (uint16_t i = 0; i < refCount; ++i) {
    uint32_t offset = 0;
    uint16_t length = 0, target = 0;
    r.U32(offset);
    r.U16(length);
    r.U16(target);
    topic.AddCrossRef(offset, length, target);
  }
  // Offsets and lengths of the references were added as read, so the topic is checked once it is
  // complete.
  if (!topic.IsValid()) return std::nullopt;
  return topic;
}

// The record of a topic, or nothing when a field of the format cannot hold it.
std::optional<std::string> EncodeTopic(const THelpTopic& topic) {
  constexpr size_t max16 = std::numeric_limits<uint16_t>::max();
  constexpr size_t max32 = std::numeric_limits<uint32_t>::max();
  // Checking the limits first keeps the narrowing casts below from cutting off a count or length.
  if (topic.Title().size() > max16 || topic.NumParagraphs() > max16 ||
      topic.CrossRefs().size() > max16 || topic.TextLength() > max32 || !topic.IsValid()) {
    return std::nullopt;
  }
  std::string out;
  PutU16(out, static_cast<uint16_t>(topic.Title().size()));
  out += topic.Title();
  PutU16(out, static_cast<uint16_t>(topic.NumParagraphs()));
  for (size_t i = 0; i < topic.NumParagraphs(); ++i) {
    PutU8(out, topic.ParagraphWraps(i) ? kWrapFlag : 0);
    PutU32(out, static_cast<uint32_t>(topic.ParagraphText(i).size()));
  }
  out += topic.Text();
  PutU16(out, static_cast<uint16_t>(topic.CrossRefs().size()));
  for (const THelpCrossRef& ref : topic.CrossRefs()) {
    PutU32(out, ref.Offset);
    PutU16(out, ref.Length);
    PutU16(out, ref.Target);
  }
  if (out.size() > max32) return std::nullopt;
  return out;
}

}  // namespace

// ---- THelpFile ----

THelpFile::THelpFile(const std::string& fileName)
    : THelpFile(std::make_unique<TFileStream>(fileName, stOpenRead)) {}

THelpFile::THelpFile(std::unique_ptr<TStream> stream) : in_(std::move(stream)) {
  if (!in_ || in_->Status != stOk) {
    Fail(hfOpenError);
    return;
  }
  ReadIndex();
}

void THelpFile::Fail(int status) {
  // Keeps the first error, as later ones may just follow from it. There is no reset, so one
  // damaged topic makes GetTopic return null from then on, even for intact topics.
  if (Status == hfOk) Status = status;
}

namespace {
// Reads count bytes at pos; false when the stream cannot give them all.
bool ReadAt(TStream& in, uint64_t pos, size_t count, std::string& out) {
  in.Seek(static_cast<int64_t>(pos));
  out.assign(count, '\0');
  if (count > 0) in.Read(out.data(), count);
  return in.Status == stOk;
}
}  // namespace

void THelpFile::ReadIndex() {
  const int64_t end = in_->GetSize();
  if (in_->Status != stOk || end < 0) {
    Fail(hfReadError);
    return;
  }
  size_ = static_cast<uint64_t>(end);
  std::string header;
  if (size_ < kHeaderSize || !ReadAt(*in_, 0, kHeaderSize, header)) {
    // A file too short for a header is reported as not being a help file, not as a read error.
    Fail(size_ < kHeaderSize ? hfBadSignature : hfReadError);
    return;
  }
  ByteReader r(header);
  std::string_view signature;
  uint16_t version = 0, reserved = 0;
  uint32_t count = 0;
  r.Take(sizeof kHelpFileSignature, signature);
  r.U16(version);
  r.U16(reserved);
  r.U32(count);
  if (signature != std::string_view(kHelpFileSignature, sizeof kHelpFileSignature) ||
      version != kHelpFileVersion) {
    Fail(hfBadSignature);
    return;
  }
  // Dividing the space after the header limits count before anything is allocated from it: a file
  // of 40 bytes has room for (40 - 16) / 12 = 2 entries.
  if (count > (size_ - kHeaderSize) / kIndexEntrySize) {
    Fail(hfBadIndex);
    return;
  }
  const uint64_t recordsStart = kHeaderSize + uint64_t{count} * kIndexEntrySize;
  std::string raw;
  if (!ReadAt(*in_, kHeaderSize, count * kIndexEntrySize, raw)) {
    Fail(hfReadError);
    return;
  }
  ByteReader ir(raw);
  index_.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    IndexEntry e;
    uint16_t unused = 0;
    ir.U16(e.Context);
    ir.U16(unused);
    ir.U32(e.Offset);
    ir.U32(e.Size);
    // Find searches by halving and relies on this order. Being strict, it also rules out a context
    // listed twice.
    const bool ascending = index_.empty() || index_.back().Context < e.Context;
    // Records may not reach into the header or index, nor past the end of the file; the 64-bit sum
    // keeps a large offset from wrapping. Two entries may name the same record.
    if (e.Context == 0 || !ascending || e.Offset < recordsStart ||
        uint64_t{e.Offset} + e.Size > size_) {
      // Drops the entries accepted so far, so that Contexts and HasContext do not show part of a
      // bad index.
      index_.clear();
      Fail(hfBadIndex);
      return;
    }
    index_.push_back(e);
  }
}

const THelpFile::IndexEntry* THelpFile::Find(uint16_t context) const {
  auto it = std::lower_bound(index_.begin(), index_.end(), context,
                             [](const IndexEntry& e, uint16_t c) { return e.Context < c; });
  return it != index_.end() && it->Context == context ? &*it : nullptr;
}

std::unique_ptr<THelpTopic> THelpFile::GetTopic(uint16_t context) {
  if (Status != hfOk) return nullptr;
  const IndexEntry* entry = context == 0 ? nullptr : Find(context);
  // An unknown context is no error: the caller gets a placeholder topic and Status stays hfOk.
  // Null is returned for failures alone.
  if (!entry) return InvalidTopic();
  std::string record;
  if (!ReadAt(*in_, entry->Offset, entry->Size, record)) {
    Fail(hfReadError);
    return nullptr;
  }
  std::optional<THelpTopic> topic = DecodeTopic(record);
  if (!topic) {
    Fail(hfBadTopic);
    return nullptr;
  }
  return std::make_unique<THelpTopic>(std::move(*topic));
}

std::unique_ptr<THelpTopic> THelpFile::InvalidTopic() {
  auto topic = std::make_unique<THelpTopic>(kNoHelpTitle);
  topic->AddParagraph(kNoHelpText, true);
  return topic;
}

std::vector<uint16_t> THelpFile::Contexts() const {
  std::vector<uint16_t> out;
  out.reserve(index_.size());
  for (const IndexEntry& e : index_) out.push_back(e.Context);
  return out;
}

bool THelpFile::HasContext(uint16_t context) const {
  return Find(context) != nullptr;
}

// ---- THelpFileWriter ----

bool THelpFileWriter::AddTopic(std::span<const uint16_t> contexts, const THelpTopic& topic) {
  if (contexts.empty()) return false;
  for (size_t i = 0; i < contexts.size(); ++i) {
    const uint16_t c = contexts[i];
    // Searching the part before i finds a context given twice in this call; the search below finds
    // one taken by an earlier call. Nothing is stored until every check has passed, so a refused
    // topic leaves the writer unchanged.
    if (c == 0 || std::find(contexts.begin(), contexts.begin() + i, c) != contexts.begin() + i) {
      return false;
    }
    auto taken = std::find_if(entries_.begin(), entries_.end(),
                              [c](const Entry& e) { return e.Context == c; });
    if (taken != entries_.end()) return false;
  }
  std::optional<std::string> record = EncodeTopic(topic);
  if (!record) return false;
  // Every offset of the file must fit its 32-bit field.
  uint64_t total = kHeaderSize + (entries_.size() + contexts.size()) * kIndexEntrySize;
  for (const std::string& r : records_) total += r.size();
  if (total + record->size() > std::numeric_limits<uint32_t>::max()) return false;

  records_.push_back(std::move(*record));
  // All contexts of the topic share one record, named by its position in records_; the text is
  // stored once.
  for (uint16_t c : contexts) entries_.push_back(Entry{c, records_.size() - 1});
  return true;
}

std::string THelpFileWriter::Bytes() const {
  // Sorts a copy, giving the ascending order ReadIndex demands. The records keep their order of
  // adding, so Record remains a valid position.
  std::vector<Entry> sorted = entries_;
  std::sort(sorted.begin(), sorted.end(),
            [](const Entry& a, const Entry& b) { return a.Context < b.Context; });
  std::vector<uint32_t> offsets;
  // With two entries the records start at 16 + 2 * 12 = 40; if the first is 10 bytes long, the
  // second starts at 50.
  uint64_t offset = kHeaderSize + sorted.size() * kIndexEntrySize;
  for (const std::string& r : records_) {
    // The cast loses nothing, since AddTopic refuses a topic that would take the file beyond 32
    // bits.
    offsets.push_back(static_cast<uint32_t>(offset));
    offset += r.size();
  }

  std::string out(kHelpFileSignature, sizeof kHelpFileSignature);
  PutU16(out, kHelpFileVersion);
  PutU16(out, 0);
  PutU32(out, static_cast<uint32_t>(sorted.size()));
  for (const Entry& e : sorted) {
    PutU16(out, e.Context);
    PutU16(out, 0);
    PutU32(out, offsets[e.Record]);
    PutU32(out, static_cast<uint32_t>(records_[e.Record].size()));
  }
  // Must follow the order in which the offsets were computed above.
  for (const std::string& r : records_) out += r;
  return out;
}

bool THelpFileWriter::WriteFile(const std::string& fileName) const {
  const std::string bytes = Bytes();
  // The piece is a view into bytes, which has to outlive the call.
  const std::string_view pieces[] = {bytes};
  return SafeWriteFile(fileName, pieces) == TSafeWriteResult::Ok;
}
