// Pointers to sibling views read from a stream. The owning group fills them in once all its
// children are read; until then the group keeps where to write. A damaged stream can make the
// stream drop a half-read view while its group goes on, so the writing is guarded: it happens
// only while the view that asked is still alive.
#pragma once

#include <memory>

#include "tv/views/group.h"

class TPeerLinks {
 public:
  // Reads a peer index for slot (a member of the view that owns this object).
  template <class T>
  void Read(TStream& s, T*& slot) {
    slot = nullptr;
    if (!alive_) alive_ = std::make_shared<char>(0);
    std::weak_ptr<char> alive = alive_;
    T** target = &slot;
    TGroup::GetPeerViewPtr(s, [alive, target](TView* v) {
      if (!alive.expired()) *target = dynamic_cast<T*>(v);
    });
  }

 private:
  std::shared_ptr<char> alive_;  // expires with the view
};
