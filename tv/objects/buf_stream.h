// A file stream with one buffer for reads and writes.
#pragma once

#include <vector>

#include "tv/objects/file_stream.h"

// Opens the file like TFileStream and keeps a buffer of bufferSize bytes (at least 1). The
// buffer holds either bytes read ahead or bytes written and not yet on disk; GetPos, GetSize,
// Seek, Truncate and Read account for pending writes. Flush writes them; so does the destructor,
// but a failure there can no longer be seen: call Flush and check Status before closing a
// stream whose writes matter. While the stream is in error, pending bytes are not written.
class TBufStream : public TFileStream {
 public:
  TBufStream(const std::string& path, uint16_t mode, size_t bufferSize);
  ~TBufStream() override;

  int64_t GetSize() override;
  void Seek(int64_t pos) override;
  void Truncate() override;
  void Read(void* buf, size_t count) override;
  void Write(const void* buf, size_t count) override;
  void Flush() override;

 private:
  enum class Mode { Empty, Reading, Writing };

  // Writes pending bytes and empties the buffer; false when the stream is (or went) in error.
  bool FlushWrites();

  std::vector<char> buffer_;
  Mode mode_ = Mode::Empty;
  int64_t bufStart_ = 0;  // file offset of buffer_[0]
  size_t bufLen_ = 0;     // bytes of buffer_ in use; while writing, pos_ == bufStart_ + bufLen_
};
