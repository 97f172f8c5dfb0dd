/*
 * The scope's constructor inserts the view and renders at once, its destructor destroys it, and a
 * null line_ tells the destructor that nothing was inserted.
 */
#include "editor/wait_line.h"

#include "tv/app/program.h"
#include "tv/platform/text_rule.h"
#include "tv/views/draw_buffer.h"
#include "tv/views/screen.h"

TWaitLine::TWaitLine(std::string_view text)
    : TView(TRect(0, TScreen::Height() - 1, TScreen::Width(), TScreen::Height())), Text(text) {
  // Both horizontal edges follow the bottom of the owner, so the row keeps its height of one.
  GrowMode = gfGrowLoY | gfGrowHiY | gfGrowHiX;
  const size_t width = static_cast<size_t>(TScreen::Width() > 0 ? TScreen::Width() : 0);
  const size_t length = DisplayLength(Text);
  // Measured in display cells: 20 cells of text on an 80-column screen get 60 blanks; longer text
  // stays uncut.
  if (length < width) Text.append(width - length, ' ');
}

void TWaitLine::Draw() {
  const uint8_t color = MapColor(4);
  TDrawBuffer b(Size.x);
  // Blanks the current width first, since the padding in Text dates from construction and falls
  // short once the view has grown.
  b.MoveChar(0, U' ', color, Size.x);
  b.MoveStr(0, Text, color);
  WriteLine(0, 0, Size.x, 1, b);
}

TWaitLineScope::TWaitLineScope(std::string_view text) {
  TProgram* app = TProgram::Application;
  if (!app) return;
  line_ = static_cast<TWaitLine*>(app->ValidView(new TWaitLine(text)));
  if (!line_) return;
  app->Insert(line_);
  TScreen::Render(app);
}

TWaitLineScope::~TWaitLineScope() {
  if (!line_) return;
  // Looks the application up again instead of relying on the pointer the constructor saw.
  if (TProgram* app = TProgram::Application) app->Destroy(line_);
}
