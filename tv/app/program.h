// TProgram: the root group that owns the screen: menu bar, desktop and status line, the event
// loop, the command sets, modal dialogs and the screen mode.
#pragma once

#include <string>

#include "tv/views/group.h"
#include "tv/views/screen.h"

class TDesktop;
class TMenuView;
class TStatusLine;
class TWindow;

class TProgram : public TGroup {
 public:
  // The terminal must be attached to TScreen first.
  TProgram();
  ~TProgram() override;

  static inline TProgram* Application = nullptr;
  static inline TDesktop* Desktop = nullptr;
  static inline TMenuView* MenuBar = nullptr;
  static inline TStatusLine* StatusLine = nullptr;
  static inline int& AppPalette = TScreen::PaletteKind;  // apColor, apBlackWhite or apMonochrome
  // The palettes in use, one per kind; changed in place by the colour dialog.
  static std::string Palettes[3];

  // Builds status line, menu bar and desktop through the Init* methods. A derived program
  // calls it from its constructor (so that its own Init* are used); Run calls it otherwise.
  void InitViews();
  virtual TStatusLine* InitStatusLine(const TRect& r);
  virtual TMenuView* InitMenuBar(const TRect& r);
  virtual TDesktop* InitDesktop(const TRect& r);

  virtual void Run();
  virtual void Idle();
  virtual void OutOfMemory() {}
  virtual bool LowMemory() { return false; }
  // Sets the data of p, runs it modally in the desktop, reads the data back unless cancelled,
  // destroys p. Returns the end command (cmCancel when p is not valid).
  virtual uint16_t ExecuteDialog(TView* p, void* data);
  // p when it is valid, else destroys it (out of memory or invalid) and returns nullptr.
  TView* ValidView(TView* p);
  TWindow* InsertWindow(TWindow* p);
  bool CanMoveFocus();
  // Switches to a screen mode, as FixMode lets it through: the logical screen takes the mode's size
  // (ScreenModeSize, the terminal's for smFollowTerminal) clipped to the terminal, and a low byte 2
  // or 7 selects the black-and-white or monochrome palette. A size other than {0, 0} replaces the
  // mode's size.
  virtual void SetScreenMode(uint16_t mode, TPoint size = {0, 0});
  // Adapts all views to a new screen size. The menu bar, the status line and the desktop are
  // laid out afresh from the screen's extent (their top, bottom and middle rows), so that they
  // take their sizes again after the terminal was too small to hold them.
  virtual void ScreenResized();

  void GetEvent(TEvent& event) override;
  void PutEvent(TEvent& event) override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void EventError(TEvent&) override {}

  // Draws the screen now if anything changed (the event loop does this while waiting).
  void Flush();

  // How long GetEvent waits for input before calling Idle, in milliseconds.
  static inline int IdleWaitMs = 50;

 private:
  TEvent pending_;
  bool viewsBuilt_ = false;
};
