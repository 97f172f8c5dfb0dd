// TInputLine: a one-row text field. The text scrolls inside the view (arrows at the edges
// show hidden text); Left, Right, Home and End move the cursor, with Shift held (as the
// program's shift-state query tells) they extend the selection; Backspace and Del delete, Ins
// switches between inserting and overwriting (block cursor), Ctrl+Y clears the line; typed
// characters replace the selection. The mouse places the cursor, drags a selection, selects
// everything on a double click and scrolls at the edges. Gaining the focus selects the whole
// text.
//
// Text is UTF-8; MaxLen and the positions count bytes, positions always lie at character
// boundaries. An optional validator checks every change (IsValidInput) and the finished text
// (Valid with any command but cmValid and cmCancel); with ofValidate the check runs when the
// focus leaves the line.
#pragma once

#include <memory>
#include <string>

#include "tv/controls/validator.h"
#include "tv/views/view.h"

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int maxLen, std::unique_ptr<TValidator> validator = nullptr);
  // Stream form: the view's fields, MaxLen, CurPos, FirstPos, SelStart, SelEnd (16-bit each),
  // Data (a length byte and the bytes), the validator (an object or nil).
  explicit TInputLine(TStream& s);
  ~TInputLine() override;

  std::string Data;
  int MaxLen = 0;    // most bytes the text may take, 0..255 (more for a file input line)
  // The data record holds at most this many bytes of text whatever MaxLen is.
  static constexpr int kMaxRecordLength = 255;
  int CurPos = 0;    // cursor
  int FirstPos = 0;  // first position shown
  int SelStart = 0;  // selection [SelStart, SelEnd)
  int SelEnd = 0;
  std::unique_ptr<TValidator> Validator;

  void SetValidator(std::unique_ptr<TValidator> validator) { Validator = std::move(validator); }
  // Selects the whole text with the cursor at its end, or deselects with the cursor at 0.
  void SelectAll(bool enable);
  // Removes the selected text; the cursor goes to where it began.
  void DeleteSelect();

  void Draw() override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  bool Valid(uint16_t command) override;

  // Data record: a length byte and MaxLen bytes of text, zero after its end.
  uint32_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

 protected:
  // True when the text can scroll one character in direction delta (-1 left, 1 right).
  bool CanScroll(int delta) const;
  // Moves FirstPos so that the cursor is shown.
  void MakeCursorVisible();
  // Selection between anchor and the cursor.
  void AdjustSelectBlock(int anchor);
  // Lets the validator judge the changed text; puts the saved state back when it refuses.
  bool CheckValid(bool noAutoFill);
  void SaveState();
  void RestoreState();

 private:
  int MouseDelta(const TEvent& event) const;
  int MousePos(const TEvent& event) const;
  void ClampPositions();

  struct TSaved {
    std::string Data;
    int CurPos = 0, FirstPos = 0, SelStart = 0, SelEnd = 0;
  } saved_;
};
