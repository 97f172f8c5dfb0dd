#include "desktop/desktop_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/atomic_file.h"
#include "base/message_numbers.h"
#include "base/own_file_name.h"
#include "desktop/clip_window.h"
#include "editor/tex_edit_window.h"
#include "settings/settings.h"
#include "settings/sound_settings.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/colordlg/color_indexes.h"
#include "tv/controls/message_hook.h"
#include "tv/editors/file_editor.h"
#include "tv/objects/buf_stream.h"
#include "tv/objects/history_list.h"
#include "tv/objects/memory_stream.h"
#include "tv/views/background.h"
#include "tv/windows/edit_window.h"
#include "ui/show_message.h"

namespace {

constexpr uint16_t kErrorOK = mfError | mfOKButton;

bool LowMemory() {
  return TProgram::Application && TProgram::Application->LowMemory();
}

// Where loaded windows go: directly in front of insertBefore when it lies on the desktop, else
// in front of the background; nullptr (the back) when there is neither.
TView* InsertionTarget(TDesktop& desktop, TView* insertBefore) {
  if (insertBefore && desktop.IndexOf(insertBefore) >= 0) return insertBefore;
  if (desktop.Background && desktop.IndexOf(desktop.Background) >= 0) return desktop.Background;
  return nullptr;
}

// A LaTeX editor window stored on a larger screen fits the desktop's extent of w x h. On a
// desktop too small for any window it follows the desktop's extent until the desktop is large
// enough (a program started in a terminal of a few cells).
void FitToDesktop(TTeXEditWindow& window, int w, int h) {
  if (w < TWindow::MinWinSize.x || h < TWindow::MinWinSize.y) {
    window.FollowsDesktop = true;
    window.MoveTo(0, 0);
    return;
  }
  if (window.Size.y > h) window.GrowTo(window.Size.x, h);
  if (window.Size.x > w) window.GrowTo(w, window.Size.y);
  if (window.Origin.x >= w || window.Origin.y >= h) window.MoveTo(0, 0);
}

// Whether view is the stored form of the clipboard window, which is written while it is shown:
// an editor window whose stored editor says it was the clipboard, read while the clipboard
// window is hidden. Its editor holds no text of its own.
bool StandsForClipboardWindow(TView* view) {
  auto* window = dynamic_cast<TTeXEditWindow*>(view);
  return window && ClipWindow && !(ClipWindow->State & sfVisible) && window->Editor &&
         window->Editor->StoredAsClipboard;
}

// The view p when the program accepts it (low memory and its own validity), else nullptr
// after it was destroyed.
TView* AcceptedView(TView* p) {
  if (TProgram::Application) return TProgram::Application->ValidView(p);
  if (p->Valid(cmValid)) return p;
  delete p;
  return nullptr;
}

void ReadPalette(TStream& s) {
  const std::string stored = s.ReadStr();
  if (stored.empty()) return;
  // Copied over the palette in use; a stored palette of another length changes only the
  // entries both have.
  std::string& palette = TProgram::Palettes[std::clamp(TProgram::AppPalette, 0, 2)];
  std::copy_n(stored.begin(), std::min(stored.size(), palette.size()), palette.begin());
  if (TProgram::Application) TProgram::Application->Redraw();
}

// Runs load on s; when s is or goes into error, puts back what save had kept of the state.
template <class Save, class Load>
void LoadKeepingOnError(TStream& s, Save save, Load load) {
  if (s.Status != stOk) return;
  auto kept = save();
  load(s);
  if (s.Status != stOk) kept.Restore();
}

// The history block as it was, to be put back after a damaged stored one.
struct THistoryCopy {
  TMemoryStream bytes;
  void Restore() {
    bytes.Seek(0);
    LoadHistory(bytes);
  }
};

THistoryCopy CopyHistory() {
  THistoryCopy copy;
  StoreHistory(copy.bytes);
  return copy;
}

// The colour dialog's remembered selection as it was.
struct TColorIndexesCopy {
  std::optional<TColorIndexes> indexes;
  void Restore() {
    if (indexes) {
      RememberColorIndexes(*indexes);
    } else {
      ForgetColorIndexes();
    }
  }
};

TColorIndexesCopy CopyColorIndexes() {
  TColorIndexesCopy copy;
  if (const TColorIndexes* indexes = RememberedColorIndexes()) copy.indexes = *indexes;
  return copy;
}

// The windows' files that were not found, noted by LoadDesktop for ShowMissingWindowFiles.
std::vector<std::string>& MissingFiles() {
  static std::vector<std::string> names;
  return names;
}

// The name of view's file when view is an editor window whose file was on disk when the window
// was stored and is gone now; empty otherwise (a text that was never saved has no file to miss).
std::string MissingFileOf(TView* view) {
  auto* window = dynamic_cast<TEditWindow*>(view);
  if (!window || !window->Editor || window == ClipWindow) return {};
  const TFileEditor& editor = *window->Editor;
  return editor.FileNotFound && editor.StoredWithFile ? editor.FileName : std::string();
}

// At most this many names are listed in the note; the rest are counted.
constexpr size_t kMaxListedMissingFiles = 6;

std::string MissingFilesText(const std::vector<std::string>& names) {
  if (names.size() == 1)
    return "Die Datei\r" + names.front() + "\rwurde nicht gefunden; das Fenster ist leer.";
  std::string text = "Diese Dateien wurden nicht gefunden; ihre Fenster sind leer:";
  for (size_t i = 0; i < names.size() && i < kMaxListedMissingFiles; ++i) text += "\r" + names[i];
  if (names.size() > kMaxListedMissingFiles)
    text += "\rund " + std::to_string(names.size() - kMaxListedMissingFiles) + " weitere.";
  return text;
}

bool FileCanBeRead(const std::string& path) {
  TFileStream probe(path, stOpenRead);
  return probe.Status == stOk;
}

}  // namespace

std::string DesktopFileName() {
  return Settings.UseProgramDir ? OwnFileName(".DSK") : std::string("ZOLT.DSK");
}

bool IsStoredWindow(const TView* v, const TDesktop& desktop) {
  return v && v != desktop.Background && (v->State & sfVisible) && (v->Options & ofSelectable);
}

void StoreDesktop(TStream& s) {
  TDesktop* desktop = TProgram::Desktop;
  if (desktop) {
    for (TView* v : desktop->Subviews())
      if (IsStoredWindow(v, *desktop)) s.Put(v);
  }
  s.Put(nullptr);
  TProgram* app = TProgram::Application;
  s.WriteStr(app ? app->GetPalette() : std::string_view());
}

bool LoadDesktop(TStream& s, TView* insertBefore) {
  TDesktop* desktop = TProgram::Desktop;
  if (!desktop) {
    s.Error(stReadError, 0);
    return false;
  }
  if (!desktop->Valid(cmClose)) return false;

  const TRect limit = desktop->GetExtent();
  const int w = limit.b.x - limit.a.x, h = limit.b.y - limit.a.y;

  // Close views on a copy of the list: closing windows leave it.
  const std::vector<TView*> old = desktop->Subviews();
  for (TView* v : old)
    if (desktop->IndexOf(v) >= 0) Message(v, evCommand, cmClose, nullptr);

  std::vector<std::string> missing;
  for (;;) {
    TStreamable* object = s.Get();
    if (!object) break;  // nil, or an error that stays in s.Status
    auto* view = dynamic_cast<TView*>(object);
    if (!view) {
      // Something other than a view among the windows: the file is damaged.
      delete object;
      s.Error(stReadError, 0);
      break;
    }
    view = AcceptedView(view);
    if (!view) continue;
    TView* target = InsertionTarget(*desktop, insertBefore);
    if (StandsForClipboardWindow(view)) {
      // The clipboard window itself comes back in the stored place, with the clipboard's text.
      TRect bounds = view->GetBounds();
      delete view;
      view = ClipWindow;
      view->Locate(bounds);
      view->PutInFrontOf(target);
      view->Show();
    } else {
      desktop->InsertBefore(view, target);
    }
    if (auto* window = dynamic_cast<TTeXEditWindow*>(view)) FitToDesktop(*window, w, h);
    if (std::string name = MissingFileOf(view); !name.empty()) missing.push_back(std::move(name));
  }
  // Noted only now: a box shown while the windows are read (a question about an emergency
  // copy) must not show a note about half of them.
  std::vector<std::string>& noted = MissingFiles();
  noted.insert(noted.end(), missing.begin(), missing.end());

  ReadPalette(s);
  return true;
}

TDesktopLoadResult ReadDesktop(TStream& s, TView* insertBefore) {
  std::array<char, kDesktopSignature.size()> signature{};
  s.Read(signature.data(), signature.size());
  if (s.Status != stOk || std::string_view(signature.data(), signature.size()) != kDesktopSignature)
    return TDesktopLoadResult::BadSignature;

  if (!LoadDesktop(s, insertBefore)) {
    return s.Status == stOk ? TDesktopLoadResult::Refused : TDesktopLoadResult::ReadError;
  }
  LoadKeepingOnError(s, CopyColorIndexes, LoadIndexes);
  LoadKeepingOnError(s, CopyHistory, LoadHistory);
  LoadSoundSettings(s);  // keeps the settings itself when the bytes are not all there
  return s.Status == stOk ? TDesktopLoadResult::Loaded : TDesktopLoadResult::ReadError;
}

TDesktopSaveResult WriteDesktopFile(const std::string& path) {
  // Low memory is checked before anything is written, so that the old file stays whole.
  if (LowMemory()) return TDesktopSaveResult::NotCreated;
  TMemoryStream s;
  s.Write(kDesktopSignature.data(), kDesktopSignature.size());
  StoreDesktop(s);
  StoreIndexes(s);
  StoreHistory(s);
  StoreSoundSettings(s);
  if (s.Status != stOk) return TDesktopSaveResult::WriteError;
  // The whole file at once: a failed write leaves the old file as it was.
  const std::vector<uint8_t>& bytes = s.Data();
  switch (WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    case WriteOutcome::Written:
      return TDesktopSaveResult::Saved;
    case WriteOutcome::NotCreated:
      return TDesktopSaveResult::NotCreated;
    case WriteOutcome::WriteError:
      break;
  }
  return TDesktopSaveResult::WriteError;
}

void SaveDesktopFile() {
  if (WriteDesktopFile(DesktopFileName()) == TDesktopSaveResult::WriteError)
    ShowMessage(msgDesktopWrite, {}, kErrorOK);
}

TDesktopLoadResult LoadDesktopFile(TView* insertBefore) {
  TDesktopLoadResult result;
  {
    TBufStream s(DesktopFileName(), stOpenRead, kDesktopBufferSize);
    if (LowMemory()) {
      result = TDesktopLoadResult::LowMemory;
    } else if (s.Status != stOk) {
      result = TDesktopLoadResult::OpenError;
    } else {
      result = ReadDesktop(s, insertBefore);
    }
  }
  switch (result) {
    case TDesktopLoadResult::LowMemory:
      if (TProgram::Application) TProgram::Application->OutOfMemory();
      break;
    case TDesktopLoadResult::OpenError:
      ShowMessage(msgDesktopOpen, {}, kErrorOK);
      break;
    case TDesktopLoadResult::BadSignature:
      ShowMessage(msgDesktopSignature, {}, kErrorOK);
      break;
    case TDesktopLoadResult::ReadError:
      ShowMessage(msgDesktopRead, {}, kErrorOK);
      break;
    case TDesktopLoadResult::Loaded:
    case TDesktopLoadResult::Refused:
      break;
  }
  return result;
}

void ForgetMissingWindowFiles() {
  MissingFiles().clear();
}

void ShowMissingWindowFiles() {
  std::vector<std::string> names;
  names.swap(MissingFiles());  // forgotten before the box runs its own idle passes
  if (names.empty()) return;
  ProgramTextBox(MissingFilesText(names), mfWarning | mfOKButton);
}

void LoadDesktopFileAtStart(TView* insertBefore) {
  if (FileCanBeRead(DesktopFileName())) LoadDesktopFile(insertBefore);
}
