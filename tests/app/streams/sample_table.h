// The table of stream samples: for each registered type id a routine that builds a
// representative object of that class, with fields away from their defaults, so that a round
// trip through a stream has something to lose.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "tests/app/streams/stream_world.h"
#include "tv/objects/streamable.h"
#include "tv/views/view.h"

using TSampleBuilder = std::function<std::unique_ptr<TStreamable>(const TStreamWorld&)>;
using TSampleTable = std::map<uint16_t, TSampleBuilder>;

// Sets the view fields every view stores to values no constructor chooses.
template <class T>
T* Varied(T* view, uint16_t helpCtx) {
  view->HelpCtx = helpCtx;
  view->GrowMode = view->GrowMode ^ gfGrowHiX;
  view->DragMode = view->DragMode ^ dmLimitHiY;
  view->EventMask = view->EventMask | evBroadcast;
  view->Cursor = {1, 0};
  return view;
}

// Adds a builder for one class; the object is made by make and then shaped by the builder.
template <class T, class F>
void AddSample(TSampleTable& table, uint16_t type, F make) {
  table[type] = [make](const TStreamWorld& world) -> std::unique_ptr<TStreamable> {
    return std::unique_ptr<T>(make(world));
  };
}
