// TGroup: a view that holds other views, front to back, owns them, passes events to them and
// draws them back to front.
#pragma once

#include <functional>
#include <vector>

#include "tv/views/view.h"

// Event phases of a group's children.
enum class TPhase : uint8_t { Focused, PreProcess, PostProcess };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  explicit TGroup(TStream& s);
  ~TGroup() override;

  TView* Current = nullptr;  // the selected child
  TPhase Phase = TPhase::Focused;
  uint16_t EndState = 0;  // set by EndModal to end Execute
  TRect Clip;             // the group's extent (kept for the framework's interface)

  // Takes ownership. Insert puts p in front of all others; InsertBefore puts it in front of
  // target (nullptr: at the back).
  void Insert(TView* p);
  void InsertBefore(TView* p, TView* target);
  // Gives up ownership of p without destroying it.
  void Remove(TView* p);
  // Removes and destroys p.
  void Destroy(TView* p);

  TView* First() const { return subviews_.empty() ? nullptr : subviews_.front(); }
  TView* Last() const { return subviews_.empty() ? nullptr : subviews_.back(); }
  const std::vector<TView*>& Subviews() const { return subviews_; }
  int IndexOf(const TView* p) const;  // 0 = front, -1 when not a child
  // Visits the children front to back; the visit may not remove children.
  void ForEach(const std::function<void(TView*)>& f) const;
  TView* FirstThat(const std::function<bool(TView*)>& test) const;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  void SetState(uint16_t state, bool enable) override;
  bool Valid(uint16_t command) override;
  uint16_t Execute() override;
  void EndModal(uint16_t command) override;
  // Runs p modally (inserting it for the time if needed) and returns its end command.
  uint16_t ExecView(TView* p);
  virtual void EventError(TEvent& event);
  uint16_t GetHelpCtx() override;

  // Focus among the children.
  void SetCurrent(TView* p, bool normalSelect);
  void ResetCurrent();
  void SelectNext(bool forwards);
  // Makes p the focused child after the current one agrees (Valid(cmReleasedFocus)).
  bool FocusNext(bool forwards);
  TView* FindNext(bool forwards) const;

  void Lock();
  void Unlock();
  bool Locked() const { return lockFlag_ > 0; }
  void Redraw() { DrawView(); }

  uint32_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  // Pointers between children as indexes while storing and loading (labels and their
  // controls, list viewers and their scroll bars).
  void PutSubViewPtr(TStream& s, const TView* p) const;
  // The child at the index read; while the group is being loaded, the pointer is filled in
  // once all children are read.
  void GetSubViewPtr(TStream& s, TView** slot);
  // Pointers to siblings, written and read while the owning group stores or loads its
  // children; the slot is filled in once all siblings are read (it must outlive the load,
  // so it is a member of the view being read).
  static void PutPeerViewPtr(TStream& s, const TView* p);
  static void GetPeerViewPtr(TStream& s, std::function<void(TView*)> assign);
  template <class T>
  static void GetPeerViewPtr(TStream& s, T*& slot) {
    slot = nullptr;
    GetPeerViewPtr(s, [&slot](TView* v) { slot = dynamic_cast<T*>(v); });
  }

  uint16_t StreamType() const override { return 6; }
  void Store(TStream& s) const override;

  // Ends every modal loop at once (the program is being torn down).
  static inline bool ForcedExit = false;
  // Number of ExecView calls running.
  static inline int ModalDepth = 0;

 protected:
  void DrawSubviews();

 private:
  void FocusView(TView* p, bool enable);
  void SelectView(TView* p, bool enable);
  void HandleChild(TView* p, TEvent& event);
  void InsertAt(TView* p, size_t index);

  std::vector<TView*> subviews_;  // front to back
  int lockFlag_ = 0;
};

// Destroys p (already removed from its owner) once the current event is finished, so that
// handlers further up the stack never touch a destroyed view.
void DestroyLater(TView* p);
// Destroys what DestroyLater collected; the program calls it between events and at its end.
void FlushDestroyed();
