#include "desktop/open_file_window.h"

#include <array>
#include <new>

#include "base/commands.h"
#include "editor/tex_edit_window.h"
#include "settings/editor_options.h"
#include "settings/recent_files.h"
#include "settings/settings.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"

int16_t FreeWindowNumber() {
  std::array<bool, 10> used{};  // indices 1 to 9
  if (TProgram::Desktop)
    for (TView* view : TProgram::Desktop->Subviews())
      if (auto* window = dynamic_cast<TTeXEditWindow*>(view))
        if (window->Number >= 1 && window->Number <= 9)
          used[static_cast<size_t>(window->Number)] = true;
  for (int16_t n = 1; n <= 9; ++n)
    if (!used[static_cast<size_t>(n)]) return n;
  return 0;
}

TTeXEditWindow* OpenFileWindow(std::string_view fileName, bool visible) {
  TProgram* app = TProgram::Application;
  TDesktop* desktop = TProgram::Desktop;
  if (!app || !desktop) return nullptr;
  const int16_t number = visible ? FreeWindowNumber() : 0;
  TTeXEditWindow* window = nullptr;
  try {
    window = new TTeXEditWindow(desktop->GetExtent(), fileName, number);
  } catch (const std::bad_alloc&) {
    // A text larger than memory allows: the message, and everything else stays as it was.
    app->OutOfMemory();
    return nullptr;
  }
  if (!app->ValidView(window)) return nullptr;  // destroyed there
  // On a desktop too small for a window (the terminal was a few cells when the program
  // started) the window follows the desktop until the desktop is large enough, so that it
  // comes out as it would have been opened at that size.
  const TPoint room = desktop->Size;
  if (room.x < TWindow::MinWinSize.x || room.y < TWindow::MinWinSize.y) {
    window->FollowsDesktop = true;
    TRect extent = desktop->GetExtent();
    window->CalcBounds(extent, {0, 0});
    window->ChangeBounds(extent);
  }
  if (!visible) window->Hide();
  desktop->Insert(window);
  window->SetOptions(EditorOptionsOf(Settings));
  if (visible) EnterRecentFile(window->GetTitle(0));
  return window;
}
