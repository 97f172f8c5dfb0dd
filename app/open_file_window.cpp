/*
 * Opens a file in a new editor window on the desktop, a visible one with the lowest free number
 * from 1 to 9, or 0 when all are taken. The desktop owns the inserted window; callers get a
 * borrowed pointer, null on failure.
 */
#include "app/open_file_window.h"

#include <new>

#include "app/commands.h"
#include "app/recent_files.h"
#include "app/settings.h"
#include "editor/tex_edit_window.h"
#include "tv/views/desktop.h"
#include "tv/views/program.h"

std::array<bool, 10> WindowNumberUsed{};

int16_t FreeWindowNumber() {
  WindowNumberUsed.fill(false);
  // The open windows mark their numbers during this call, so the array must be cleared before it.
  Message(TProgram::Application, evBroadcast, cmCollectWindowNumbers, nullptr);
  for (int16_t n = 1; n <= 9; ++n)
    if (!WindowNumberUsed[static_cast<size_t>(n)]) return n;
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
  if (!visible) window->Hide();
  desktop->Insert(window);
  if (window->Editor) {
    window->Editor->AutoIndent = Settings.AutoIndent;
    window->Editor->CanUndo = Settings.UndoEnabled;
  }
  // Hidden windows, such as the clipboard's, stay out of the recent files.
  if (visible) EnterRecentFile(window->GetTitle(0));
  return window;
}
