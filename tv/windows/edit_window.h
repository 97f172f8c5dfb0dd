// TEditWindow: the framework's window on one file editor (a navigating window), with a vertical and
// a horizontal scroll bar and the line:column indicator in its frame. The window of the clipboard
// editor is titled "Clipboard" and hides instead of closing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tv/nav/window.h"

class TFileEditor;
class TIndicator;
class TScrollBar;

// Title of the clipboard editor's window.
inline constexpr std::string_view kClipboardTitle = "Clipboard";

class TEditWindow : public TNavWindow {
 public:
  // Makes the editor of a window, so that derived windows can use a derived editor.
  using TEditorFactory = std::function<TFileEditor*(const TRect& bounds, TScrollBar* hScrollBar,
                                                    TScrollBar* vScrollBar, TIndicator* indicator,
                                                    std::string_view fileName)>;

  // A window on fileName (empty: an unnamed text) with a TFileEditor.
  TEditWindow(const TRect& bounds, std::string_view fileName, int16_t number);
  // The same with the editor made by makeEditor.
  TEditWindow(const TRect& bounds, std::string_view fileName, int16_t number,
              const TEditorFactory& makeEditor);
  // Stream constructor: the navigating window, then the editor as a subview pointer.
  explicit TEditWindow(TStream& s);

  TFileEditor* Editor = nullptr;

  // Hides the clipboard's window; any other window closes (after its editor agreed).
  void Close() override;
  // "Clipboard", the editor's file name, or "OhneName".
  std::string GetTitle(int maxSize) override;
  // The encoding of a text that is not UTF-8 ("Latin-1", "CP437", "CP850").
  std::string FrameNote() const override;
  // cmUpdateTitle redraws the frame with the new name.
  void HandleEvent(TEvent& event) override;
  void SizeLimits(TPoint& min, TPoint& max) override;

  uint16_t StreamType() const override { return kStreamType; }
  void Store(TStream& s) const override;

  // Stored under this number; the plain framework number 74 is read as well.
  static constexpr uint16_t kStreamType = 6074;
};

// Registers TEditWindow under 74 and 6074. Calling it again changes nothing.
void RegisterEditWindow();
