// Objects that can be written to and read from a stream, and the registry of their type ids.
//
// Encoding: an object is written by TStream::Put as its 16-bit type id (little-endian) followed
// by what its Store writes; nil is the 16-bit 0. TStream::Get reads the id, looks up the
// registered builder and lets it read the rest (classes read their fields in a constructor
// taking a TStream&, base fields first).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class TStream;

class TStreamable {
 public:
  virtual ~TStreamable() = default;
  // The registered type id written in front of the object.
  virtual uint16_t StreamType() const = 0;
  // Writes the object's fields, base class fields first.
  virtual void Store(TStream& s) const = 0;
};

using TStreamableBuilder = TStreamable* (*)(TStream&);

// Registers (or re-registers) the builder for a type id. name is for diagnostics only.
void RegisterType(uint16_t type, const char* name, TStreamableBuilder build);
// The builder for a type id, nullptr when none is registered.
TStreamableBuilder FindBuilder(uint16_t type);
// Every registered type id with its name, in ascending order of the ids.
std::vector<std::pair<uint16_t, const char*>> RegisteredTypes();

// Builder for a class with a stream constructor T(TStream&).
template <class T>
TStreamable* BuildFromStream(TStream& s) {
  return new T(s);
}
template <class T>
void RegisterType(uint16_t type, const char* name) {
  RegisterType(type, name, &BuildFromStream<T>);
}
