// Byte streams with the framework's status handling: the first error sets Status and ErrorInfo
// and every later operation on a stream in error does nothing (reads give zeros).
//
// All numbers are little-endian. A string is a length byte and that many bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tv/objects/streamable.h"

// Status values.
inline constexpr int stOk = 0, stError = -1, stInitError = -2, stReadError = -3, stWriteError = -4,
                     stGetError = -5, stPutError = -6;
// Open modes of the file streams.
inline constexpr uint16_t stCreate = 0x3C00, stOpenRead = 0x3D00, stOpenWrite = 0x3D01,
                          stOpen = 0x3D02;

class TStream {
 public:
  virtual ~TStream() = default;

  int Status = stOk;  // stOk or the first error's code
  int ErrorInfo = 0;  // errno, or the unknown type id for stGetError, or 0

  // Records an error; only the first one is kept. Override to react (the program makes a
  // fatal error of its resource stream's errors).
  virtual void Error(int code, int info);
  void Reset() {
    Status = stOk;
    ErrorInfo = 0;
  }

  virtual int64_t GetPos() = 0;
  virtual int64_t GetSize() = 0;
  virtual void Seek(int64_t pos) = 0;
  // Cuts the stream at the current position (a position past the end changes nothing).
  virtual void Truncate() = 0;
  // Reads count bytes; a short read is stReadError and the missing bytes are zero.
  virtual void Read(void* buf, size_t count) = 0;
  virtual void Write(const void* buf, size_t count) = 0;
  virtual void Flush() {}

  uint8_t ReadU8();
  uint16_t ReadU16();
  int16_t ReadI16() { return static_cast<int16_t>(ReadU16()); }
  uint32_t ReadU32();
  int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
  void WriteU8(uint8_t v);
  void WriteU16(uint16_t v);
  void WriteI16(int16_t v) { WriteU16(static_cast<uint16_t>(v)); }
  void WriteU32(uint32_t v);
  void WriteI32(int32_t v) { WriteU32(static_cast<uint32_t>(v)); }
  // A length byte and the bytes; longer text is cut at 255 bytes (see CutStr). ReadStr gives an
  // empty string when the stream is or goes into error.
  std::string ReadStr();
  void WriteStr(std::string_view text);
  // The part of text that WriteStr writes: at most 255 bytes, shortened so that a UTF-8
  // character is not split.
  static std::string_view CutStr(std::string_view text);
  // Bytes left between the position and the end (0 when in error); loaders check counts with it.
  int64_t Remaining();

  // Writes an object as type id + Store, nil as 0. An unregistered type is stPutError.
  void Put(const TStreamable* obj);
  // Reads an object written by Put: nullptr for nil or on error. An unknown type id is
  // stGetError with the id in ErrorInfo. The caller owns the result.
  TStreamable* Get();
  template <class T>
  std::unique_ptr<T> GetAs() {
    TStreamable* obj = Get();
    T* typed = dynamic_cast<T*>(obj);
    if (obj && !typed) {
      delete obj;
      Error(stGetError, 0);
    }
    return std::unique_ptr<T>(typed);
  }

  // While a group reads or writes its subviews, the group's table of peers (used by the view
  // layer to store pointers between sibling views as indexes).
  void* PeerContext = nullptr;
  // Nesting depth of Get, to refuse absurdly deep (damaged) object trees.
  int GetDepth = 0;
};
