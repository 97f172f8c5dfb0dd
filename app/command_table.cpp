#include "app/command_table.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/tex_app.h"
#include "base/commands.h"
#include "base/help_contexts.h"
#include "base/input_file_lookup.h"
#include "desktop/banner_box.h"
#include "desktop/desktop_file.h"
#include "desktop/info_box.h"
#include "desktop/open_file_window.h"
#include "dictionary/command_dictionary.h"
#include "editor/tex_edit_window.h"
#include "help/latex_browser.h"
#include "settings/editor_options_dialog.h"
#include "settings/keyboard_rate.h"
#include "settings/mouse_dialog.h"
#include "settings/program_call_dialogs.h"
#include "settings/recent_files.h"
#include "settings/screen_modes.h"
#include "settings/settings.h"
#include "settings/sound_dialog.h"
#include "textblocks/text_blocks.h"
#include "toolchain/tool_titles.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/gadgets/ascii_chart.h"
#include "tv/gadgets/calendar_window.h"
#include "tv/gadgets/puzzle_window.h"
#include "tv/views/view_constants.h"
#include "tv/windows/calculator.h"
#include "ui/file_open_dialog.h"
#include "ui/nav_file_dialog.h"
#include "ui/resource_dialogs.h"
#include "ui/show_message.h"

namespace {

// The main TeX file's dialog.
constexpr std::string_view kMainFileTitle = "Haupt-TeX-Datei";
constexpr std::string_view kMainFileLabel = "~N~ame";
constexpr std::string_view kMainFileInitialName = "*.tex";
constexpr uint8_t kMainFileHistory = 100;
constexpr std::string_view kMainFileTooLong =
    "Der Name der Haupt-TeX-Datei ist länger als 255 Zeichen.";

void Open(std::string_view fileName) {
  OpenFileWindow(fileName, true);
}

// A resource file dialog on initialName; the chosen file is opened.
void OpenChosenFile(std::string_view dialogName, std::string_view initialName) {
  if (auto chosen = ChooseFile(dialogName, initialName)) Open(*chosen);
}

// Sends cmClose to every view of the desktop; a window that may not close stays.
void CloseAllWindows() {
  TDesktop* desktop = TProgram::Desktop;
  if (!desktop) return;
  const std::vector<TView*> views = desktop->Subviews();  // closing windows leave the list
  for (TView* v : views)
    if (desktop->IndexOf(v) >= 0) Message(v, evCommand, cmClose, nullptr);
}

// Inserts a new accessory window with its help context.
void InsertAccessory(TWindow* window, uint16_t helpCtx) {
  window->HelpCtx = helpCtx;
  if (TProgram::Application) {
    TProgram::Application->InsertWindow(window);
  } else {
    delete window;
  }
}

void OpenAtCursor() {
  // The view that answered is the focused editor window.
  auto* answer =
      static_cast<TView*>(Message(TProgram::Desktop, evBroadcast, cmActiveEditor, nullptr));
  auto* window = dynamic_cast<TTeXEditWindow*>(answer);
  if (!window) return;
  const std::string name = window->FileNameAtCursor();
  if (name.empty()) return;
  const std::string current = window->Editor ? window->Editor->FileName : std::string();
  Open(FindInputFile(name, current, Settings.MainTexFile.Get()));
}

void ChooseColors() {
  TProgram* app = TProgram::Application;
  if (!app) return;
  std::string& palette = TProgram::Palettes[std::clamp(TProgram::AppPalette, 0, 2)];
  // The colour dialog's record: the palette as a string (a length byte and the attributes).
  std::array<uint8_t, 256> record{};
  const size_t length = std::min<size_t>(palette.size(), 255);
  record[0] = static_cast<uint8_t>(length);
  std::copy_n(palette.begin(), length, record.begin() + 1);
  if (ExecuteResourceDialog("ColorSelectDialog", record.data()) == cmCancel) return;
  palette.assign(reinterpret_cast<const char*>(record.data() + 1), record[0]);
  app->Redraw();
}

// Writes the dictionary's text file and opens it; a window that shows it already is closed
// first (which takes its text into the dictionary). When the file cannot be written nothing is
// opened, and a window whose close was cancelled stays the only one on the file.
void EditDictionary() {
  if (!CommandDictionary || !CommandDictionary->ExportText()) return;
  std::string name = CommandDictionary->TextFileName();
  auto shownWindow = [&name] {
    return dynamic_cast<TTeXEditWindow*>(
        static_cast<TView*>(Message(TProgram::Desktop, evBroadcast, cmFindFileWindow, &name)));
  };
  if (TTeXEditWindow* shown = shownWindow()) {
    shown->Close();
    if ((shown = shownWindow())) {
      shown->Select();
      return;
    }
  }
  Open(name);
}

void ShowClipboard() {
  if (!ClipWindow) return;
  ClipWindow->Select();
  ClipWindow->Show();
}

// The actions of the table. Each returns whether the event is to be cleared.

bool DoNew(TTexApp&, TEvent&) {
  Open({});
  return true;
}
bool DoOpen(TTexApp&, TEvent&) {
  OpenChosenFile("FileOpenDialog", "*.*");
  return true;
}
// The editor windows have answered the broadcast form already; nothing is left to do here.
bool DoSaveAll(TTexApp&, TEvent&) {
  return true;
}
bool DoChangeDir(TTexApp&, TEvent&) {
  ExecuteResourceDialog("ChDirDialog", nullptr);
  return true;
}
bool DoCloseAll(TTexApp&, TEvent&) {
  CloseAllWindows();
  return true;
}
bool DoOpenTex(TTexApp&, TEvent&) {
  OpenChosenFile("FileOpenDialogTeX", "*.TeX");
  return true;
}
bool DoOpenSty(TTexApp&, TEvent&) {
  OpenChosenFile("FileOpenDialogSty", "*.Sty");
  return true;
}
bool DoSetMainFile(TTexApp&, TEvent&) {
  SetMainTexFile();
  return true;
}
bool DoClearMainFile(TTexApp&, TEvent&) {
  ClearMainTexFile();
  return true;
}
// Saves the desktop, then ends Run as cmQuit does; the main program then writes the pending
// command into the exit batch file.
bool DoRunPending(TTexApp& app, TEvent& event) {
  SaveDesktopFile();
  event.SetCommand(cmQuit);
  app.TMacroApp::HandleEvent(event);
  return true;
}
bool DoOpenAtCursor(TTexApp&, TEvent&) {
  OpenAtCursor();
  return true;
}
// The info pointer names the file (a std::string).
bool DoOpenNamed(TTexApp&, TEvent& event) {
  if (const auto* name = static_cast<const std::string*>(event.Message.InfoPtr)) Open(*name);
  return true;
}
// The window of the text-block file comes to the front, or the file opens in a new one.
bool DoEditTextBlocks(TTexApp&, TEvent&) {
  std::string name = TextBlockFileName();
  auto* window =
      static_cast<TView*>(Message(TProgram::Desktop, evBroadcast, cmFindFileWindow, &name));
  if (window) {
    window->Select();
  } else {
    Open(name);
  }
  return true;
}
bool DoRecentFile(TTexApp&, TEvent& event) {
  const size_t index = event.Message.Command - cmRecentFile1;
  const std::string name = RecentFileName(index);
  if (!name.empty()) Open(name);
  return true;
}
bool DoLatexBrowser(TTexApp&, TEvent&) {
  OpenLatexBrowser("");
  return true;
}
bool DoInformation(TTexApp&, TEvent&) {
  ShowInformationBox();
  return true;
}
bool DoPuzzle(TTexApp&, TEvent&) {
  InsertAccessory(new TPuzzleWindow(), hcPuzzle);
  return true;
}
bool DoCalendar(TTexApp&, TEvent&) {
  InsertAccessory(new TCalendarWindow(), hcCalendar);
  return true;
}
bool DoAsciiTable(TTexApp&, TEvent&) {
  InsertAccessory(new TAsciiChart(), hcAsciiTable);
  return true;
}
bool DoCalculator(TTexApp&, TEvent&) {
  InsertAccessory(new TCalculator(), hcCalculator);
  return true;
}
bool DoColors(TTexApp&, TEvent&) {
  ChooseColors();
  return true;
}
bool DoSaveDesktop(TTexApp&, TEvent&) {
  SaveDesktopFile();
  return true;
}
bool DoLoadDesktop(TTexApp& app, TEvent&) {
  LoadDesktopFile(app.BannerBox);
  return true;
}
bool DoEditDictionary(TTexApp&, TEvent&) {
  EditDictionary();
  return true;
}
bool DoShowClipboard(TTexApp&, TEvent&) {
  ShowClipboard();
  return true;
}
bool DoProgramCalls(TTexApp&, TEvent&) {
  ProgramCallsDialog();
  return true;
}
bool DoPrintOptions(TTexApp&, TEvent&) {
  PrintOptionsDialog();
  return true;
}
bool DoEditorOptions(TTexApp&, TEvent&) {
  EditorOptionsDialog();
  return true;
}
// The dialog shows the titles without their padding; they are padded again either way.
bool DoToolDefinitions(TTexApp&, TEvent&) {
  TrimToolTitles();
  ToolDefinitionsDialog();
  PadToolTitles();
  return true;
}
bool DoKeyboard(TTexApp&, TEvent&) {
  KeyboardSettings(Settings.KbdDelay, Settings.KbdRate);
  return true;
}
bool DoMouse(TTexApp&, TEvent&) {
  MouseOptions(hcMouseOptions);
  return true;
}
bool DoSound(TTexApp&, TEvent&) {
  SoundSettingsDialog(hcSoundOptions);
  return true;
}
// A cancelled free-mode dialog leaves the event as it came.
bool DoScreenMode(TTexApp& app, TEvent& event) {
  return ScreenModeCommand(event.Message.Command, [&app](uint16_t mode) {
    app.SetScreenMode(mode);
    app.LayOutGadgets();
  });
}

// Sorted by command number.
constexpr std::array kTable = {
    TAppCommand{cmNew, DoNew},
    TAppCommand{cmOpen, DoOpen},
    TAppCommand{cmSaveAll, DoSaveAll},
    TAppCommand{cmChangeDir, DoChangeDir},
    TAppCommand{cmCloseAll, DoCloseAll},
    TAppCommand{cmOpenTex, DoOpenTex},
    TAppCommand{cmOpenSty, DoOpenSty},
    TAppCommand{cmSetMainFile, DoSetMainFile},
    TAppCommand{cmClearMainFile, DoClearMainFile},
    TAppCommand{cmRunPending, DoRunPending},
    TAppCommand{cmProgramCalls, DoProgramCalls},
    TAppCommand{cmPrintOptions, DoPrintOptions},
    TAppCommand{cmEditorOptions, DoEditorOptions},
    TAppCommand{cmOpenAtCursor, DoOpenAtCursor},
    TAppCommand{cmOpenNamed, DoOpenNamed},
    TAppCommand{cmEditTextBlocks, DoEditTextBlocks},
    TAppCommand{cmRecentFile1, DoRecentFile},
    TAppCommand{cmRecentFile2, DoRecentFile},
    TAppCommand{cmRecentFile3, DoRecentFile},
    TAppCommand{cmRecentFile4, DoRecentFile},
    TAppCommand{cmRecentFile5, DoRecentFile},
    TAppCommand{cmToolDefinitions, DoToolDefinitions},
    TAppCommand{cmEditDictionary, DoEditDictionary},
    TAppCommand{cmLatexBrowser, DoLatexBrowser},
    TAppCommand{cmKeyboard, DoKeyboard},
    TAppCommand{cmInformation, DoInformation},
    TAppCommand{cmPuzzle, DoPuzzle},
    TAppCommand{cmCalendar, DoCalendar},
    TAppCommand{cmAsciiTable, DoAsciiTable},
    TAppCommand{cmCalculator, DoCalculator},
    TAppCommand{cmMouse, DoMouse},
    TAppCommand{cmColors, DoColors},
    TAppCommand{cmSaveDesktop, DoSaveDesktop},
    TAppCommand{cmLoadDesktop, DoLoadDesktop},
    TAppCommand{cmShowClipboard, DoShowClipboard},
    TAppCommand{cmSound, DoSound},
    TAppCommand{cmVideoKeepMode, DoScreenMode},
    TAppCommand{cmVideoMode55, DoScreenMode},
    TAppCommand{cmVideoMode55x8, DoScreenMode},
    TAppCommand{cmVideoModeFree, DoScreenMode},
    TAppCommand{cmVideoMode41, DoScreenMode},
    TAppCommand{cmVideoMode80x25, DoScreenMode},
    TAppCommand{cmVideoMode8x8, DoScreenMode},
};

constexpr bool SortedByCommand() {
  for (size_t i = 1; i < kTable.size(); ++i)
    if (kTable[i - 1].Command >= kTable[i].Command) return false;
  return true;
}
static_assert(SortedByCommand(), "the table is searched by bisection");

}  // namespace

std::span<const TAppCommand> AppCommandTable() {
  return kTable;
}

const TAppCommand* FindAppCommand(uint16_t command) {
  const auto* it =
      std::lower_bound(kTable.begin(), kTable.end(), command,
                       [](const TAppCommand& entry, uint16_t c) { return entry.Command < c; });
  return it != kTable.end() && it->Command == command ? &*it : nullptr;
}

bool DoAppCommand(TTexApp& app, TEvent& event) {
  if (event.What != evCommand) return false;
  const TAppCommand* entry = FindAppCommand(event.Message.Command);
  if (!entry) return false;
  if (!entry->Action || entry->Action(app, event)) app.ClearEvent(event);
  return true;
}

void SetMainTexFile() {
  TProgram* app = TProgram::Application;
  if (app) {
    auto* dialog = new TNavFileDialog(Settings.MainTexFile.View(), kMainFileTitle, kMainFileLabel,
                                      fdOpenButton, kMainFileHistory);
    // Host paths are taken whole: the name is read from the dialog, not from its record.
    dialog->MaxPathLength = 0;
    if (app->ValidView(dialog)) {
      TFileNameRec record;
      PutFileNameRec(record, kMainFileInitialName);
      dialog->SetData(&record);
      const uint16_t result =
          TProgram::Desktop ? TProgram::Desktop->ExecView(dialog) : app->ExecView(dialog);
      const std::string chosen = result != cmCancel ? dialog->GetFileName() : std::string();
      delete dialog;
      if (chosen.size() > decltype(Settings.MainTexFile)::Capacity) {
        // A cut name would name another file.
        ProgramMessageBox(kMainFileTooLong, {}, mfError | mfOKButton);
      } else if (result != cmCancel) {
        Settings.MainTexFile.Set(chosen);
      }
    }
  }
  PadToolTitles();
}

void ClearMainTexFile() {
  Settings.MainTexFile.Set("");
  PadToolTitles();
}
