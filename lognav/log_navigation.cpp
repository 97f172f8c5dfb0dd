#include "lognav/log_navigation.h"

#include <algorithm>
#include <optional>

#include "base/commands.h"
#include "base/file_names.h"
#include "settings/editor_options.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/editors/file_editor.h"
#include "tv/windows/edit_window.h"

namespace {

// Both windows one above the other over the desktop's width: the source the upper two thirds,
// the log the rest.
void ArrangeWindows(TEditWindow& source, TEditWindow& log) {
  const TRect extent = TProgram::Desktop->GetExtent();
  const int split = extent.a.y + (extent.b.y - extent.a.y) * 2 / 3;
  TRect upper(extent.a.x, extent.a.y, extent.b.x, split);
  TRect lower(extent.a.x, split, extent.b.x, extent.b.y);
  source.Locate(upper);
  log.Locate(lower);
}

// The log's cursor line as the view's second-to-last line (one line below the top while it is
// within the first screen), and the log window in front.
void ShowLog(TEditWindow& log) {
  TFileEditor& editor = *log.Editor;
  editor.ScrollTo(0, std::max(1, editor.CurPos.y - (editor.Size.y - 2)));
  log.Select();
}

// The source cursor on line (from 1), moved line by line as the cursor keys move it (so it
// keeps the column they leave it in), and the line the view's last one.
void JumpToLine(TEditWindow& source, std::optional<int32_t> line) {
  if (!line) return;
  TFileEditor& editor = *source.Editor;
  const size_t last = editor.LineCount() - 1;
  const size_t target = std::min<size_t>(*line > 0 ? static_cast<size_t>(*line - 1) : 0, last);
  size_t pos = editor.CurPtr;
  for (size_t at = editor.Buffer.LineOf(pos); at < target; ++at) pos = editor.LineMove(pos, 1);
  for (size_t at = editor.Buffer.LineOf(pos); at > target; --at) pos = editor.LineMove(pos, -1);
  editor.SetCurPtr(pos, 0);
  editor.ScrollTo(0, editor.CurPos.y - editor.Size.y + 1);
}

// The lines of a box warning selected in the source, the cursor at the selection's start and in
// view; the log's warning line at the top of its view.
void SelectLines(TEditWindow& source, TEditWindow& log, std::optional<BoxWarningLines> lines) {
  TFileEditor& logEditor = *log.Editor;
  logEditor.ScrollTo(0, logEditor.CurPos.y);
  if (!lines) return;
  TFileEditor& editor = *source.Editor;
  source.Lock();
  editor.Lock();
  const int last = static_cast<int>(editor.LineCount()) - 1;
  const size_t start = editor.LineStartOf(std::clamp(lines->first - 1, 0, last));
  const size_t end = editor.LineEnd(editor.LineStartOf(std::clamp(lines->last - 1, 0, last)));
  editor.SetCurPtr(end, 0);
  editor.TrackCursor(false);
  editor.SetSelect(start, end, true);
  editor.TrackCursor(false);
  editor.Unlock();
  source.Unlock();
}

// The window of the message's source file, found or opened; nullptr when there is none.
TEditWindow* SourceWindow(const LogSource& source, std::string_view mainFile) {
  switch (source.kind) {
    case LogSourceKind::File: {
      // A bare name is the windows' bare names' business; one with a directory is the whole
      // title's, which is absolute.
      const std::string name =
          source.name.find('/') == std::string::npos ? source.name : ExpandPath(source.name);
      return FindOrOpenFileWindow(name, name);
    }
    case LogSourceKind::MainFile:
      if (mainFile.empty()) return nullptr;
      return FindOrOpenFileWindow(NameWithExt(mainFile), std::string(mainFile));
    case LogSourceKind::None:
      break;
  }
  return nullptr;
}

bool IsFile(const std::string& name) {
  return FileExistsOnDisk(name);
}

}  // namespace

std::string LogFileName(std::string_view target) {
  const std::string bare = NameWithoutExt(target);
  const std::string lower = bare + ".log";
  if (IsFile(lower)) return lower;
  const std::string upper = bare + ".LOG";
  return IsFile(upper) ? upper : lower;
}

TEditWindow* FindFileWindow(const std::string& name) {
  if (!TProgram::Application) return nullptr;
  void* claimed = Message(TProgram::Application, evBroadcast, cmFindFileWindow,
                          const_cast<std::string*>(&name));
  return dynamic_cast<TEditWindow*>(static_cast<TView*>(claimed));
}

TEditWindow* FindOrOpenFileWindow(const std::string& name, const std::string& openName) {
  if (TEditWindow* window = FindFileWindow(name)) return window;
  if (!TProgram::Application) return nullptr;
  Message(TProgram::Application, evCommand, cmOpenNamed, const_cast<std::string*>(&openName));
  return FindFileWindow(name);
}

TEditWindow* LogWindowOf(std::string_view target) {
  const std::string name = LogFileName(target);
  return FindOrOpenFileWindow(name, name);
}

void StepThroughLog(LogStepKind kind, TEditWindow& logWindow, const EditorOptions& options,
                    std::string_view mainFile) {
  TFileEditor* editor = logWindow.Editor;
  if (!editor || !TProgram::Desktop) return;
  logWindow.Lock();
  editor->Lock();
  const std::string_view text = editor->Buffer.Contiguous(0, editor->BufLen());
  const LogStep step = PlanLogStep(kind, text, editor->CurPtr,
                                   LogStops{options.StopAtOverfull, options.StopAtUnderfull});
  editor->SetCurPtr(step.cursor, 0);
  TEditWindow* source = nullptr;
  if (step.hit.kind != LogMessage::None) {
    source = SourceWindow(step.source, mainFile);
    if (source == &logWindow || (source && !source->Editor)) source = nullptr;
    if (source && options.ArrangeLogWindows) ArrangeWindows(*source, logWindow);
    ShowLog(logWindow);
    if (source && step.hit.kind == LogMessage::Error) JumpToLine(*source, step.errorLine);
    if (source && step.hit.kind == LogMessage::BoxWarning)
      SelectLines(*source, logWindow, step.boxLines);
  }
  if (source) source->Select();
  editor->Unlock();
  logWindow.Unlock();
}
