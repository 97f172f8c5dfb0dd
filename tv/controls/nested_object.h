// Reading an object that a view holds (a validator, a list's collection) from inside a group's
// list of children. Such an object is not one of the group's children, so nothing it reads may
// take part in the group's pointers between children: while it is read, the stream carries no
// peer table.
#pragma once

#include <memory>

#include "tv/objects/stream.h"

template <class T>
std::unique_ptr<T> GetNestedObject(TStream& s) {
  void* saveContext = s.PeerContext;
  s.PeerContext = nullptr;
  std::unique_ptr<T> obj = s.GetAs<T>();
  s.PeerContext = saveContext;
  return obj;
}
