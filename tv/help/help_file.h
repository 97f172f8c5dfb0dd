// The help file (ZOLT.HLP): reading it topic by topic, and writing it.
//
// Format. All numbers are unsigned and little-endian; offsets count from the start of the file.
//
//   Header, 16 bytes
//     0   8  signature "ZOLTHLP" followed by the byte 0x1A
//     8   2  format version, 1
//    10   2  reserved, 0
//    12   4  number N of index entries
//   Index, N entries of 12 bytes, strictly ascending by context number (searched by halving)
//     0   2  context number, 1 to 65535 (0 means "no context" and is never stored)
//     2   2  reserved, 0
//     4   4  offset of the topic record
//     8   4  size of the topic record in bytes
//   Topic records, after the index. Several index entries may name the same record (one page
//   for several contexts). A record:
//     2      title length T, then T bytes of title
//     2      paragraph count P
//     P x 5  per paragraph: 1 byte flags (bit 0 set: the paragraph wraps; otherwise it keeps its
//            lines, which are separated by the byte 0x0A), 4 bytes its text length
//     ...    the paragraphs' texts one after the other: the topic's text
//     2      cross-reference count R
//     R x 8  per cross-reference: 4 bytes offset of the referenced text in the topic's text,
//            2 bytes its length (at least 1), 2 bytes the target context number
//   A record fills its size exactly. A cross-reference lies inside one paragraph, and inside
//   one line of a kept paragraph (see help_topic.h for how topics are shown).
//
// Texts are stored as written in the help source (UTF-8 for this program's help).
//
// A reader trusts no count or offset: every one is checked against the bytes really there, and
// a damaged file or record gives an error status, never a read past the data.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tv/help/help_topic.h"
#include "tv/objects/stream.h"

// Status values of THelpFile.
inline constexpr int hfOk = 0;
inline constexpr int hfOpenError = -1;     // the file could not be opened
inline constexpr int hfReadError = -2;     // reading failed or ended early
inline constexpr int hfBadSignature = -3;  // not a help file of this format
inline constexpr int hfBadIndex = -4;      // the index is damaged
inline constexpr int hfBadTopic = -5;      // a topic record is damaged

// The first bytes of every help file.
inline constexpr char kHelpFileSignature[8] = {'Z', 'O', 'L', 'T', 'H', 'L', 'P', '\x1A'};
inline constexpr uint16_t kHelpFileVersion = 1;

// The title and text of the page shown for context 0 and for contexts the file has no topic for.
inline constexpr const char* kNoHelpTitle = "Hilfe";
inline constexpr const char* kNoHelpText = "Zu diesem Zusammenhang ist keine Hilfe verfügbar.";

// An open help file. The index is read when it is opened; topics are read when asked for, so the
// file keeps its stream for its whole life.
class THelpFile {
 public:
  // Opens the file for reading (a file stream in stOpenRead).
  explicit THelpFile(const std::string& fileName);
  // Reads the help file from the start of a stream, which it owns from now on. A stream that is
  // missing or already in error gives hfOpenError.
  explicit THelpFile(std::unique_ptr<TStream> stream);

  // hfOk, or the first error. Once in error the file gives no topics.
  int Status = hfOk;

  // The topic of a context: the page without help for context 0 or a context the index does not
  // hold; nullptr when the file is in error or the topic's record is damaged (Status tells).
  std::unique_ptr<THelpTopic> GetTopic(uint16_t context);
  // The page without help ("keine Hilfe").
  static std::unique_ptr<THelpTopic> InvalidTopic();

  // The context numbers of the index, ascending.
  std::vector<uint16_t> Contexts() const;
  bool HasContext(uint16_t context) const;

 private:
  struct IndexEntry {
    uint16_t Context = 0;
    uint32_t Offset = 0;
    uint32_t Size = 0;
  };

  void ReadIndex();
  const IndexEntry* Find(uint16_t context) const;
  void Fail(int status);

  std::unique_ptr<TStream> in_;
  uint64_t size_ = 0;  // bytes in the file
  std::vector<IndexEntry> index_;
};

// Collects topics and produces the bytes of a help file.
class THelpFileWriter {
 public:
  // Adds a topic under its context numbers. Returns false and adds nothing when a context is 0
  // or already taken, there is no context, the topic is not valid (THelpTopic::IsValid) or it
  // exceeds a field of the format.
  bool AddTopic(std::span<const uint16_t> contexts, const THelpTopic& topic);

  // The whole file.
  std::string Bytes() const;
  // Writes the file whole or not at all (tv/platform/safe_file_write.h), so that a failed write
  // leaves an older file intact. False when writing failed.
  bool WriteFile(const std::string& fileName) const;

 private:
  std::vector<std::string> records_;  // encoded topic records, in the order added
  struct Entry {
    uint16_t Context = 0;
    size_t Record = 0;  // index in records_
  };
  std::vector<Entry> entries_;
};
