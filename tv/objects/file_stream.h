// A stream on a file of the host, unbuffered: every Read and Write goes to the file.
#pragma once

#include <string>

#include "tv/objects/stream.h"

// Opens path in one of the modes stCreate (create or truncate, read and write), stOpenRead (read
// only, so read-only files open), stOpenWrite (write only) or stOpen (read and write). A file
// that cannot be opened leaves the stream in stInitError with errno in ErrorInfo; so does an
// unknown mode (EINVAL) and a name that is no regular file (kNotRegularFileError of
// tv/platform/regular_file.h: a FIFO or device is never opened, so opening never hangs). The
// constructor runs before any derived class exists, so a derived Error is not called for an open
// failure: check Status after constructing.
//
// Seek may go past the end (a later Write fills the gap with zeros, a Read there fails).
// Seek, Truncate and Write do nothing while the stream is in error; Read then gives zeros.
class TFileStream : public TStream {
 public:
  TFileStream(const std::string& path, uint16_t mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t GetPos() override { return pos_; }
  int64_t GetSize() override;
  void Seek(int64_t pos) override;
  void Truncate() override;
  void Read(void* buf, size_t count) override;
  void Write(const void* buf, size_t count) override;

 protected:
  // Reads up to count bytes at offset; returns the number read (less at the end of the file),
  // or -1 with errno set.
  int64_t ReadAt(int64_t offset, void* buf, size_t count);
  // Writes all count bytes at offset; false with errno set when that fails.
  bool WriteAt(int64_t offset, const void* buf, size_t count);
  // The size of the file on disk, or -1 with errno set.
  int64_t FileSize();
  // Cuts the file on disk at size; false with errno set when that fails.
  bool TruncateFile(int64_t size);

  int64_t pos_ = 0;  // the stream position; the descriptor's own offset is not used

 private:
  int fd_ = -1;
};
