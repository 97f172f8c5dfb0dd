/*
 * Puts one buffer between the stream position and the positioned file access of TFileStream. mode_
 * tells whether the buffer holds read-ahead or pending bytes, and FlushWrites must put pending
 * ones on disk before a read, a truncation or a move elsewhere. Because ReadAt and WriteAt take
 * explicit offsets, read-ahead can simply be dropped when writing starts.
 */
#include "tv/objects/buf_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

TBufStream::TBufStream(const std::string& path, uint16_t mode, size_t bufferSize)
    : TFileStream(path, mode), buffer_(std::max<size_t>(bufferSize, 1)) {}

TBufStream::~TBufStream() {
  // This has to happen here, while the base class still holds the descriptor open.
  FlushWrites();
}

bool TBufStream::FlushWrites() {
  if (mode_ != Mode::Writing) return Status == stOk;
  const size_t pending = bufLen_;
  // The buffer is given up before the write is tried, so after a failure a later flush does not
  // write these bytes again.
  mode_ = Mode::Empty;
  bufLen_ = 0;
  if (Status != stOk) return false;
  if (pending > 0 && !WriteAt(bufStart_, buffer_.data(), pending)) {
    Error(stWriteError, errno);
    return false;
  }
  return true;
}

void TBufStream::Flush() {
  FlushWrites();
}

int64_t TBufStream::GetSize() {
  const int64_t size = std::max<int64_t>(FileSize(), 0);
  // Pending bytes may reach past the end on disk: 100 bytes there and 20 pending from offset 90
  // give 110.
  if (mode_ == Mode::Writing) return std::max(size, bufStart_ + static_cast<int64_t>(bufLen_));
  return size;
}

void TBufStream::Seek(int64_t pos) {
  if (Status != stOk) return;
  if (pos < 0) {
    Error(stError, EINVAL);
    return;
  }
  if (mode_ == Mode::Writing && pos != pos_ && !FlushWrites()) return;
  pos_ = pos;
}

void TBufStream::Truncate() {
  if (!FlushWrites()) return;
  // Read-ahead goes too, since it could hold bytes beyond the new end.
  mode_ = Mode::Empty;
  bufLen_ = 0;
  if (pos_ < GetSize() && !TruncateFile(pos_)) Error(stWriteError, errno);
}

void TBufStream::Read(void* buf, size_t count) {
  if (count == 0) return;
  auto* out = static_cast<char*>(buf);
  if (!FlushWrites()) {
    std::memset(out, 0, count);
    return;
  }
  while (count > 0) {
    const int64_t bufEnd = bufStart_ + static_cast<int64_t>(bufLen_);
    if (mode_ == Mode::Reading && pos_ >= bufStart_ && pos_ < bufEnd) {
      const size_t n = std::min(count, static_cast<size_t>(bufEnd - pos_));
      std::memcpy(out, buffer_.data() + (pos_ - bufStart_), n);
      out += n;
      count -= n;
      pos_ += static_cast<int64_t>(n);
      continue;
    }
    int64_t got;
    if (count >= buffer_.size()) {
      got = ReadAt(pos_, out, count);
      if (got > 0) {
        out += got;
        count -= static_cast<size_t>(got);
        pos_ += got;
      }
    } else {
      got = ReadAt(pos_, buffer_.data(), buffer_.size());
      if (got > 0) {
        mode_ = Mode::Reading;
        bufStart_ = pos_;
        bufLen_ = static_cast<size_t>(got);
      }
    }
    if (got < 0) {
      Error(stReadError, errno);
      break;
    }
    // Near the end of the file the bytes that exist are delivered first; the next round gets 0 and
    // ends here.
    if (got == 0) {
      Error(stReadError, 0);
      break;
    }
  }
  if (count > 0) std::memset(out, 0, count);
}

void TBufStream::Write(const void* buf, size_t count) {
  if (Status != stOk || count == 0) return;
  const auto* in = static_cast<const char*>(buf);
  if (mode_ != Mode::Writing) {
    mode_ = Mode::Writing;
    bufStart_ = pos_;
    bufLen_ = 0;
  }
  while (count > 0) {
    if (bufLen_ == buffer_.size()) {
      if (!FlushWrites()) return;
      mode_ = Mode::Writing;
      bufStart_ = pos_;
    }
    // A block that would fill the empty buffer is written directly, and bufStart_ moves along to
    // keep pos_ == bufStart_ + bufLen_.
    if (bufLen_ == 0 && count >= buffer_.size()) {
      if (!WriteAt(pos_, in, count)) {
        Error(stWriteError, errno);
        return;
      }
      pos_ += static_cast<int64_t>(count);
      bufStart_ = pos_;
      return;
    }
    const size_t n = std::min(count, buffer_.size() - bufLen_);
    std::memcpy(buffer_.data() + bufLen_, in, n);
    bufLen_ += n;
    pos_ += static_cast<int64_t>(n);
    in += n;
    count -= n;
  }
}
