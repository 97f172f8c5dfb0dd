// TView: a rectangle of the screen that draws itself and handles events. Views live in groups
// (TGroup); the group owns them. Coordinates of a view are relative to its owner.
#pragma once

#include <cstdint>
#include <string_view>

#include "tv/objects/streamable.h"
#include "tv/platform/event.h"
#include "tv/platform/geometry.h"
#include "tv/views/command_set.h"
#include "tv/views/draw_buffer.h"
#include "tv/views/view_constants.h"

class TGroup;
class TStream;

class TView : public TStreamable {
 public:
  explicit TView(const TRect& bounds);
  // Stream constructor: reads what Store wrote.
  explicit TView(TStream& s);
  ~TView() override;
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  TGroup* Owner = nullptr;  // the group this view is inserted in
  TPoint Origin;            // top left corner, relative to the owner
  TPoint Size;
  TPoint Cursor;  // cursor position inside the view
  uint8_t GrowMode = 0;
  uint8_t DragMode = dmLimitLoY;
  uint16_t HelpCtx = hcNoContext;
  uint16_t State = sfVisible;
  uint16_t Options = 0;
  uint16_t EventMask = evMouseDown | evKeyDown | evCommand;

  // Drawing. Draw fills the whole view; DrawView asks for a redraw of the screen, of this view
  // alone when FillsExtent: its Draw writes every cell of it, whatever its owner drew there.
  virtual void Draw();
  void DrawView();
  virtual bool FillsExtent() const { return false; }
  // Told by DrawView that the whole view is to be drawn again.
  virtual void WholeViewChanged() {}
  // The palette maps colour indexes of this view to indexes of its owner's palette; an empty
  // palette passes indexes through unchanged.
  virtual std::string_view GetPalette() const;
  // Colour index (1-based) to attribute through the owner chain; 0xCF (the error attribute)
  // for an index outside a palette.
  uint8_t MapColor(uint8_t index) const;
  // Two colours, low byte and high byte of pair, mapped; the result has them in the same order.
  uint16_t GetColor(uint16_t pair) const;
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf);
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf);
  void WriteChar(int x, int y, char32_t ch, uint8_t color, int count);
  void WriteStr(int x, int y, std::string_view text, uint8_t color);

  // Events.
  virtual void HandleEvent(TEvent& event);
  virtual void GetEvent(TEvent& event);
  virtual void PutEvent(TEvent& event);
  void ClearEvent(TEvent& event);
  bool EventAvail();
  // Waits for the next mouse event of mask (evMouseUp always ends it); false at evMouseUp.
  bool MouseEvent(TEvent& event, uint16_t mask);
  // Waits for the next key event.
  void KeyEvent(TEvent& event);
  bool MouseInView(TPoint mouse) const;
  bool CommandEnabled(uint16_t command) const;

  // Modal execution.
  virtual uint16_t Execute();
  virtual void EndModal(uint16_t command);
  virtual bool Valid(uint16_t command);

  // Geometry.
  TRect GetBounds() const;
  TRect GetExtent() const;
  // The part of the view inside all its owners, in the view's own coordinates.
  TRect GetClipRect() const;
  virtual void ChangeBounds(const TRect& bounds);
  virtual void CalcBounds(TRect& bounds, TPoint delta);
  virtual void SizeLimits(TPoint& min, TPoint& max);
  void SetBounds(const TRect& bounds);
  // Moves and sizes the view within its size limits.
  void Locate(TRect& bounds);
  void MoveTo(int x, int y);
  void GrowTo(int x, int y);
  TPoint MakeGlobal(TPoint source) const;
  TPoint MakeLocal(TPoint source) const;
  // Moves or resizes the view with the mouse (event is the press) or the keyboard.
  void DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

  // State.
  bool GetState(uint16_t state) const { return (State & state) == state; }
  virtual void SetState(uint16_t state, bool enable);
  void Show();
  void Hide();
  void Select();
  // Makes this view the focused one of its owner chain; false when the current one refuses.
  bool Focus();
  virtual void Awaken() {}
  virtual uint16_t GetHelpCtx();
  bool Exposed() const;

  // Cursor.
  void SetCursor(int x, int y);
  void ShowCursor() { SetState(sfCursorVis, true); }
  void HideCursor() { SetState(sfCursorVis, false); }
  void NormalCursor() { SetState(sfCursorIns, false); }
  void BlockCursor() { SetState(sfCursorIns, true); }

  // Order among siblings (front to back).
  TView* NextView() const;  // the one behind this, nullptr at the back
  TView* PrevView() const;  // the one in front of this, nullptr at the front
  void MakeFirst();
  void PutInFrontOf(TView* target);
  TView* TopView();

  // Data records for dialogs (raw bytes, as the dialog's record lays them out).
  virtual uint32_t DataSize();
  virtual void GetData(void* rec);
  virtual void SetData(const void* rec);

  // Commands enabled in the program (commands > 255 are always enabled).
  static TCommandSet CurCommandSet;
  static bool CommandSetChanged;
  static void EnableCommands(const TCommandSet& commands);
  static void DisableCommands(const TCommandSet& commands);
  static void EnableCommand(uint16_t command);
  static void DisableCommand(uint16_t command);
  static void GetCommands(TCommandSet& commands) { commands = CurCommandSet; }
  static void SetCommands(const TCommandSet& commands);
  static void SetCmdState(const TCommandSet& commands, bool enable);

  uint16_t StreamType() const override { return 1; }
  void Store(TStream& s) const override;

  // Shift state through the program-wide query (tv/views/shift_state.h).
  static uint8_t ShiftState();

 protected:
  // The absolute origin and clip of this view while the screen is being drawn.
  bool RenderPosition(TPoint& origin, TRect& clip) const;
  void WriteCells(int x, int y, int w, int h, const TScreenCell* cells, int stride);
  friend class TGroup;
};

// Sends a message event to receiver; returns the view that cleared it (its InfoPtr is set to
// that view by the handler, as the framework convention goes), nullptr when nobody answered.
void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);
