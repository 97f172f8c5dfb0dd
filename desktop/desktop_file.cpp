#include "desktop/desktop_file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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

// A LaTeX editor window stored on a larger screen fits the desktop's extent of w x h.
void FitToDesktop(TView& window, int w, int h) {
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
    if (dynamic_cast<TTeXEditWindow*>(view)) FitToDesktop(*view, w, h);
  }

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
  // Low memory is checked before the file is created, so that the old file stays whole.
  if (LowMemory()) return TDesktopSaveResult::NotCreated;
  bool failed = false;
  {
    TBufStream s(path, stCreate, kDesktopBufferSize);
    if (s.Status != stOk) return TDesktopSaveResult::NotCreated;
    s.Write(kDesktopSignature.data(), kDesktopSignature.size());
    StoreDesktop(s);
    StoreIndexes(s);
    StoreHistory(s);
    StoreSoundSettings(s);
    s.Flush();
    failed = s.Status != stOk;
  }
  if (!failed) return TDesktopSaveResult::Saved;
  ::unlink(path.c_str());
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

void LoadDesktopFileAtStart(TView* insertBefore) {
  if (FileCanBeRead(DesktopFileName())) LoadDesktopFile(insertBefore);
}
