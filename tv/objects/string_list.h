// Numbered texts (stream type 52): TStrListMaker writes them, TStringList reads them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "tv/objects/streamable.h"

class TStream;

// Stream form: the number of texts (32-bit), then per text in ascending key order its 16-bit
// key and the text (a length byte and the bytes). A loader refuses (stReadError) a count that
// the bytes left cannot hold; of a key given twice the later text counts.

// The texts as the program reads them, all held in memory once loaded.
class TStringList : public TStreamable {
 public:
  explicit TStringList(TStream& s);

  // The text of key, empty for an unknown key.
  std::string Get(uint16_t key) const;
  size_t Count() const { return texts_.size(); }

  uint16_t StreamType() const override { return 52; }
  void Store(TStream& s) const override;

 private:
  std::map<uint16_t, std::string> texts_;
};

// Collects texts under keys and stores them so that TStringList loads them.
class TStrListMaker : public TStreamable {
 public:
  // Sets the text of key (cut as TStream::CutStr does), replacing an earlier one.
  void Put(uint16_t key, std::string_view text);

  uint16_t StreamType() const override { return 52; }
  void Store(TStream& s) const override;

 private:
  std::map<uint16_t, std::string> texts_;
};
