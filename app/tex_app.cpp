#include "app/tex_app.h"

#include <algorithm>
#include <optional>

#include "app/command_table.h"
#include "app/help_requests.h"
#include "app/register_program.h"
#include "base/command_rows.h"
#include "base/commands.h"
#include "base/message_numbers.h"
#include "desktop/banner_box.h"
#include "desktop/command_line.h"
#include "desktop/desktop_file.h"
#include "desktop/open_file_window.h"
#include "dictionary/program_dictionary.h"
#include "editor/tex_edit_window.h"
#include "settings/editor_options.h"
#include "settings/message_tone.h"
#include "settings/screen_modes.h"
#include "settings/settings.h"
#include "textblocks/text_blocks.h"
#include "tv/app/desktop.h"
#include "tv/editors/editor.h"
#include "tv/editors/editor_dialog.h"
#include "tv/editors/editor_keys.h"
#include "tv/gadgets/clock_view.h"
#include "tv/gadgets/heap_view.h"
#include "tv/menus/menu_view.h"
#include "tv/menus/status_line.h"
#include "tv/views/background.h"
#include "tv/views/screen.h"
#include "tv/windows/help_window.h"
#include "ui/editor_dialog_hook.h"
#include "ui/file_open_dialog.h"
#include "ui/program_resources.h"
#include "ui/resource_stream.h"
#include "ui/show_message.h"

namespace {

// Entry n (from 1, separator lines counted) of a menu list, nullptr when there is none.
TMenuItem* NthItem(TMenu* menu, int n) {
  TMenuItem* item = menu ? menu->Items : nullptr;
  for (int i = 1; item && i < n; ++i) item = item->Next;
  return item;
}

// The pull-down of top-level entry n of the menu bar.
TMenu* PullDown(TMenuView* bar, int n) {
  TMenuItem* entry = bar ? NthItem(bar->Menu, n) : nullptr;
  return entry ? entry->SubMenu : nullptr;
}

constexpr uint16_t kRecentFileCommands[5] = {cmRecentFile1, cmRecentFile2, cmRecentFile3,
                                             cmRecentFile4, cmRecentFile5};

}  // namespace

TTexApp::TTexApp(const std::vector<std::string>& arguments) {
  // The construction in its fixed order (docs/architecture.md lists the steps still to come).
  // The framework's object heap needs no limit on the host: texts take what memory allows.

  // The resource file and its texts; an error of its stream ends the program.
  resourceFile_ =
      std::make_unique<TResourceFile>(std::make_unique<TResourceStream>(ResourceFileName));
  ResourceFile = resourceFile_.get();
  RegisterProgramTypes();
  // Every message box of the program, the framework controls' too, goes through one routine.
  savedControlMessageBox_ = GetControlMessageBox();
  SetControlMessageBox(&ProgramTextBox);
  SetMessageToneHook(&SoundMessageKind);
  messageStrings_ = GetResource<TStringList>("Strings");
  MessageStrings = messageStrings_.get();

  // The screen mode of the settings, taken as it is (the mode check is for later switches).
  if (const std::optional<uint16_t> mode = StartScreenMode()) {
    FreeModeActive = true;
    SetScreenMode(*mode);
    FreeModeActive = false;
  }
  // Desktop, menu bar (with the macro menu) and status line, at the first and last row.
  InitViews();
  InitMacroMenu();
  MarkScreenModeChoice();
  const TRect extent = GetExtent();
  if (StatusLine) {
    TRect r(0, extent.b.y - 1, extent.b.x, extent.b.y);
    StatusLine->Locate(r);
  }
  if (MenuBar) {
    TRect r(0, 0, extent.b.x, 1);
    MenuBar->Locate(r);
  }
  PlaceGadgets();

  DisableCommands(CommandsDisabledAtStart());
  EditorDialog = &TexEditorDialog;

  ClipWindow = OpenFileWindow({}, false);
  if (ClipWindow && ClipWindow->Editor) {
    TEditor::Clipboard = ClipWindow->Editor;
    ClipWindow->Editor->CanUndo = false;
  }
  LoadCommandDictionary();
  // Help windows open on the desktop shrunk by 5 columns and 4 rows on every side.
  if (Desktop) {
    TRect help = Desktop->GetExtent();
    help.Grow(-5, -4);
    THelpWindow::Bounds = help;
  }

  InsertBannerBox();
  LoadDesktopFileAtStart(BannerBox);
  for (const std::string& argument : arguments) OpenCommandLineFile(argument);
  // The windows read from the desktop file take the options too.
  EditorOptions options = EditorOptionsOf(Settings);
  Message(this, evBroadcast, cmEditorOptionsChanged, &options);
  LoadTextBlocks(TextBlockFileName());
}

TTexApp::~TTexApp() {
  ForgetMissingWindowFiles();
  RestoreMenuTexts();
  FreeTextBlocks();
  if (EditorDialog == &TexEditorDialog) EditorDialog = &DefaultEditorDialog;
  if (GetControlMessageBox() == &ProgramTextBox) SetControlMessageBox(savedControlMessageBox_);
  if (GetMessageToneHook() == &SoundMessageKind) SetMessageToneHook(nullptr);
  // The windows go first, while the clipboard and the resources they may reach still exist.
  while (Desktop && !Desktop->Subviews().empty()) Desktop->Destroy(Desktop->First());
  FlushDestroyed();
  TEditor::Clipboard = nullptr;
  ClipWindow = nullptr;
  MessageStrings = nullptr;
  ResourceFile = nullptr;
}

TMenuView* TTexApp::InitMenuBar(const TRect& r) {
  std::unique_ptr<TMenuView> bar = GetResource<TMenuView>("MenuBar");
  if (!bar) return TMacroApp::InitMenuBar(r);
  MenuBar = bar.get();
  FindMenuSettingTexts();
  RefreshMenuSettingTexts();
  return bar.release();
}

TStatusLine* TTexApp::InitStatusLine(const TRect& r) {
  std::unique_ptr<TStatusLine> line = GetResource<TStatusLine>("StatusLine");
  if (!line) return TMacroApp::InitStatusLine(r);
  return line.release();
}

void TTexApp::FindMenuSettingTexts() {
  TMenuView* bar = MenuBar;
  TMenu* files = PullDown(bar, 2);
  TMenu* tex = PullDown(bar, 5);
  menuTexts_.MainFile = NthItem(tex, 1);
  for (int i = 0; i < 5; ++i) menuTexts_.RecentFiles[i] = NthItem(files, 16 + i);
  for (int i = 0; i < 3; ++i) menuTexts_.Tools[i] = NthItem(tex, 13 + i);
  for (int i = 0; i < 3; ++i) {
    TMenuItem* item = NthItem(tex, 5 + i);
    menuTexts_.Compilers[i] = item;
    if (item) SavedCompilerNames[i] = item->Name;
  }
  if (menuTexts_.MainFile) menuTexts_.MainFile->Param = &menuTexts_.MainFileText;
  for (int i = 0; i < 5; ++i)
    if (menuTexts_.RecentFiles[i])
      menuTexts_.RecentFiles[i]->Param = &menuTexts_.RecentFileTexts[i];
  for (int i = 0; i < 3; ++i)
    if (menuTexts_.Tools[i]) menuTexts_.Tools[i]->Param = &menuTexts_.ToolTexts[i];
}

void TTexApp::RefreshMenuSettingTexts() {
  bool changed = false;
  auto take = [&changed](std::string& shown, std::string_view value) {
    if (shown == value) return;
    shown = value;
    changed = true;
  };
  take(menuTexts_.MainFileText, Settings.MainTexFile.View());
  for (int i = 0; i < 5; ++i) take(menuTexts_.RecentFileTexts[i], Settings.RecentFile[i].View());
  for (int i = 0; i < 3; ++i) take(menuTexts_.ToolTexts[i], Settings.ToolTitle[i].View());
  for (int i = 0; i < 3; ++i)
    if (menuTexts_.Compilers[i])
      take(menuTexts_.Compilers[i]->Name, Settings.CompilerTitle[i].View());
  if (changed && MenuBar) MenuBar->DrawView();
}

void TTexApp::RestoreMenuTexts() {
  if (menuTexts_.MainFile) menuTexts_.MainFile->Param = &menuTexts_.MainFile->ParamText;
  for (TMenuItem* item : menuTexts_.RecentFiles)
    if (item) item->Param = &item->ParamText;
  for (TMenuItem* item : menuTexts_.Tools)
    if (item) item->Param = &item->ParamText;
  for (int i = 0; i < 3; ++i)
    if (menuTexts_.Compilers[i]) menuTexts_.Compilers[i]->Name = SavedCompilerNames[i];
  menuTexts_ = TMenuSettingTexts{};
}

void TTexApp::ScreenResized() {
  TMacroApp::ScreenResized();
  const int w = Size.x, h = Size.y;
  if (ClockView) {
    TRect r(std::max(0, w - 9), 0, w, std::min(1, h));
    ClockView->Locate(r);
  }
  if (HeapView) {
    TRect r(std::max(0, w - 10), std::max(0, h - 1), std::max(0, w - 1), h);
    HeapView->Locate(r);
  }
  FitHeapView();
}

void TTexApp::FitHeapView() {
  if (!HeapView) return;
  const bool room = !StatusLine || !(StatusLine->State & sfVisible) ||
                    StatusLine->Origin.y != HeapView->Origin.y ||
                    StatusLine->UsedWidth() <= HeapView->Origin.x - StatusLine->Origin.x;
  if (room == ((HeapView->State & sfVisible) != 0)) return;
  if (room) {
    HeapView->Show();
  } else {
    HeapView->Hide();
  }
}

void TTexApp::PlaceGadgets() {
  const int w = Size.x, h = Size.y;
  // Both keep their corner when the screen changes its size.
  ClockView = new TClockView(TRect(w - 9, 0, w, 1));
  ClockView->GrowMode = gfGrowLoX | gfGrowHiX;
  Insert(ClockView);
  HeapView = new THeapView(TRect(w - 10, h - 1, w - 1, h));
  HeapView->GrowMode = gfGrowAll;
  Insert(HeapView);
  FitHeapView();
  Redraw();
}

void TTexApp::LayOutGadgets() {
  const int w = Size.x, h = Size.y;
  if (HeapView) {
    TRect r(w - 10, h - 1, w - 1, h);
    HeapView->Locate(r);
  }
  if (ClockView) {
    TRect r(w - 9, 0, w, 1);
    ClockView->Locate(r);
  }
  if (BannerBox && Desktop) {
    const TPoint size = BannerBox->Size;
    BannerBox->MoveTo((Desktop->Size.x - size.x) / 2, (Desktop->Size.y - size.y) / 2);
  }
  FitHeapView();
  if (Desktop) Desktop->Redraw();
}

void TTexApp::InsertBannerBox() {
  if (!Desktop) return;
  auto* banner = new TBannerBox(TRect(0, 0, 61, 16));
  if (!ValidView(banner)) return;
  BannerBox = banner;
  Desktop->InsertBefore(banner, Desktop->Background);
}

void TTexApp::OpenCommandLineFile(const std::string& argument) {
  const TCommandLineAction action = CommandLineAction(argument);
  switch (action.What) {
    case TCommandLineAction::Kind::OpenFile:
      OpenFileWindow(action.Name, true);
      break;
    case TCommandLineAction::Kind::FileDialog:
      if (auto chosen = ChooseFile("FileOpenDialog", action.Name)) OpenFileWindow(*chosen, true);
      break;
    case TCommandLineAction::Kind::None:
      break;
  }
}

void TTexApp::GetEvent(TEvent& event) {
  RefreshMenuSettingTexts();
  FitHeapView();  // before the screen is drawn: the status line's texts may have changed
  // Before every event, not only when idle: a key that follows at once on the one that opened
  // a window (typed ahead, pasted or played back) finds the window's commands enabled.
  UpdateCommandStates();
  TMacroApp::GetEvent(event);
  // The help commands (cmHelp, 121, 123 to 133, Alt+F1) are answered here with context help.
  AnswerHelpRequest(*this, event);
  // Right and middle clicks do nothing anywhere in the program.
  if (event.What == evMouseDown && event.Mouse.Buttons != mbLeftButton) event.What = evNothing;
}

void TTexApp::SendCurrentWindowBack() {
  TView* current = Desktop ? Desktop->Current : nullptr;
  if (!current || !current->Valid(cmReleasedFocus)) return;
  current->PutInFrontOf(BannerBox ? static_cast<TView*>(BannerBox)
                                  : static_cast<TView*>(Desktop->Background));
}

void TTexApp::HandleEvent(TEvent& event) {
  if (event.What == evCommand && event.Message.Command == cmPrev) {
    SendCurrentWindowBack();
    ClearEvent(event);
    return;
  }
  TMacroApp::HandleEvent(event);
  // Commands still left are carried out by the application's command table.
  DoAppCommand(*this, event);
}

void TTexApp::Idle() {
  TMacroApp::Idle();
  if (ClockView) ClockView->Update();
  if (HeapView) HeapView->Update();
  // The command states and the memory display's room are brought up to date before every
  // event (GetEvent), idle or not.
  // Windows of the desktop file whose files are gone: said once the desktop is up.
  ShowMissingWindowFiles();
}

void TTexApp::UpdateCommandStates() {
  const bool tileable = Desktop && Desktop->FirstThat([](TView* v) {
    return (v->State & sfVisible) && (v->Options & ofTileable);
  }) != nullptr;
  SetCmdState({cmTile, cmCascade}, tileable);
  SetCmdState(CommandsNeedingEditor(), CurCommandSet.Has(cmFind));
  SetCmdState({cmSortLines}, CurCommandSet.Has(cmCopy));
  for (size_t i = 0; i < 5; ++i)
    SetCmdState({kRecentFileCommands[i]}, !Settings.RecentFile[i].Empty());
}

void TTexApp::OutOfMemory() {
  ShowMessage(msgOutOfMemory, {}, mfError | mfOKButton);
}
