#include "editor/tex_edit_window.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "base/commands.h"
#include "base/file_names.h"
#include "base/help_contexts.h"
#include "dictionary/command_check.h"
#include "dictionary/command_dictionary.h"
#include "dictionary/command_word.h"
#include "dictionary/program_dictionary.h"
#include "editor/bracket_match.h"
#include "editor/cursor_words.h"
#include "editor/key_classes.h"
#include "editor/line_wrap.h"
#include "editor/paragraph_format.h"
#include "editor/sort_lines.h"
#include "editor/typing_aids.h"
#include "lognav/log_navigation.h"
#include "macros/macro_app.h"
#include "settings/recent_files.h"
#include "settings/settings.h"
#include "textblocks/substitution_list.h"
#include "textblocks/text_block_dialog.h"
#include "textblocks/text_block_insertion.h"
#include "textblocks/text_blocks.h"
#include "toolchain/command_template.h"
#include "toolchain/program_run.h"
#include "tv/app/program.h"
#include "tv/editors/editor_keys.h"
#include "tv/objects/stream.h"
#include "tv/objects/streamable.h"
#include "ui/input_dialogs.h"

namespace {

// The go-to-line prompt.
constexpr std::string_view kGoToLineTitle = "Gehe zur";
constexpr std::string_view kGoToLineLabel = "Zeile:";
// The field takes at least five digits and as many as the text's last line number has.
constexpr size_t kGoToLineMinLength = 5;

// Ctrl+Y deletes the line and never checks a command word. Its character is tested, since the
// key's code differs between keyboards.
constexpr char32_t kCtrlYChar = 0x19;

// Sets SyntheticKeys for a key sequence and restores it afterwards, so that a sequence run
// from within another leaves the outer one's setting in place.
class SyntheticKeyScope {
 public:
  SyntheticKeyScope() : saved_(SyntheticKeys) { SyntheticKeys = true; }
  ~SyntheticKeyScope() { SyntheticKeys = saved_; }
  SyntheticKeyScope(const SyntheticKeyScope&) = delete;
  SyntheticKeyScope& operator=(const SyntheticKeyScope&) = delete;

 private:
  bool saved_;
};

TFileEditor* MakeTeXEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* ind,
                           std::string_view fileName) {
  return new TTeXEditor(bounds, h, v, ind, fileName);
}

}  // namespace

long GoToLineNumber(std::string_view text) {
  size_t p = text.find_first_not_of(' ');
  if (p == std::string_view::npos) return 0;
  bool negative = false;
  if (text[p] == '+' || text[p] == '-') negative = text[p++] == '-';
  if (p == text.size()) return 0;
  long number = 0;
  for (; p < text.size(); ++p) {
    if (!std::isdigit(static_cast<unsigned char>(text[p]))) return 0;
    if (number < 1000000000000L) number = number * 10 + (text[p] - '0');
  }
  return negative ? -number : number;
}

TTeXEditWindow::TTeXEditWindow(const TRect& bounds, std::string_view fileName, int16_t number)
    : TEditWindow(bounds, fileName, number, MakeTeXEditor) {}

TTeXEditWindow::TTeXEditWindow(TStream& s) : TEditWindow(s) {
  Marker.x = s.ReadI16();
  Marker.y = s.ReadI16();
}

void TTeXEditWindow::Store(TStream& s) const {
  TEditWindow::Store(s);
  s.WriteI16(static_cast<int16_t>(Marker.x));
  s.WriteI16(static_cast<int16_t>(Marker.y));
}

void TTeXEditWindow::SetOptions(const EditorOptions& options) {
  Options = options;
  if (!Editor) return;
  Editor->AutoIndent = options.AutoIndent;
  if (!Editor->IsClipboard()) Editor->CanUndo = options.UndoEnabled;
  if (TTeXEditor* editor = TeXEditor()) editor->EnvIndent = options.EnvIndent;
}

TTeXEditor* TTeXEditWindow::TeXEditor() const {
  return dynamic_cast<TTeXEditor*>(Editor);
}

void TTeXEditWindow::LockViews() {
  Lock();
  if (Editor) Editor->Lock();
}

void TTeXEditWindow::UnlockViews() {
  if (Editor) Editor->Unlock();
  Unlock();
}

TEditWindow* TTeXEditWindow::LogWindow() {
  return LogWindowOf(MainOrCurrentFile(Settings.MainTexFile.View(), GetTitle(0)));
}

void TTeXEditWindow::StepThroughLog(uint16_t command) {
  const LogStepKind kind = command == cmFirstError  ? LogStepKind::First
                           : command == cmPrevError ? LogStepKind::Previous
                           : command == cmNextError ? LogStepKind::Next
                                                    : LogStepKind::Last;
  if (TEditWindow* log = LogWindow())
    ::StepThroughLog(kind, *log, Options, Settings.MainTexFile.Get());
}

std::string TTeXEditWindow::WordAtCursor() {
  return Editor ? WordAtCursorOf(Editor->Buffer, Editor->CurPtr) : std::string();
}

std::string TTeXEditWindow::FileNameAtCursor() {
  return Editor ? FileNameAtCursorOf(Editor->Buffer, Editor->CurPtr) : std::string();
}

void TTeXEditWindow::ReplayKey(uint16_t keyCode) {
  Message(Editor, evKeyDown, keyCode, nullptr);
}

void TTeXEditWindow::GoToPosition(TPoint position) {
  if (!Editor || position.x < 0 || position.y < 0) return;
  Editor->Lock();
  {
    SyntheticKeyScope synthetic;
    const int height = std::max(1, Editor->Size.y);
    // Replays key while the cursor line changes and more is wanted; false when a key made no
    // progress (the text ends before the target line).
    auto moveLines = [&](uint16_t key, auto wanted) {
      while (wanted()) {
        const int before = Editor->CurPos.y;
        ReplayKey(key);
        if (Editor->CurPos.y == before) return false;
      }
      return true;
    };
    bool reached = moveLines(kbPgDn, [&] { return position.y - Editor->CurPos.y > height; }) &&
                   moveLines(kbPgUp, [&] { return Editor->CurPos.y - position.y > height; }) &&
                   moveLines(kbDown, [&] { return Editor->CurPos.y < position.y; }) &&
                   moveLines(kbUp, [&] { return Editor->CurPos.y > position.y; });
    if (reached) {
      while (Editor->CurPos.x < position.x && Editor->CurPtr < Editor->LineEnd(Editor->CurPtr))
        ReplayKey(kbRight);
      while (Editor->CurPos.x > position.x && Editor->CurPtr > Editor->LineStart(Editor->CurPtr))
        ReplayKey(kbLeft);
    }
  }
  Editor->Unlock();
}

void TTeXEditWindow::GoToLine() {
  std::string text;
  const size_t length =
      std::max(kGoToLineMinLength, Editor ? std::to_string(Editor->LineCount()).size() : 0);
  if (!InputDialog1(kGoToLineTitle, {kGoToLineLabel, &text, length, hcGoToLine}, hcGoToLine))
    return;
  const long number = GoToLineNumber(text);
  if (number <= 0) return;
  GoToPosition({0, static_cast<int>(std::min<long>(number - 1, INT32_MAX))});
}

void TTeXEditWindow::InsertChosenTextBlock() {
  const std::optional<std::string> text = ChooseTextBlock();
  if (!text || text->empty() || !Editor) return;
  // The block ends the word before the cursor, so that word is checked first.
  CheckBeforeTextBlock(*text);
  InsertTextBlock(*Editor, *text);
  ReturnAfterCancelledCheck();
  // The inserted text may have taken the line past the right margin.
  if (Options.AutoWrap && !Editor->HasSelection()) WrapLine(*this);
}

void TTeXEditWindow::CalcBounds(TRect& bounds, TPoint delta) {
  if (!FollowsDesktop || !Owner) {
    TEditWindow::CalcBounds(bounds, delta);
    return;
  }
  bounds = Owner->GetExtent();
  TPoint min, max;
  SizeLimits(min, max);
  bounds.b.x = bounds.a.x + std::max(bounds.b.x - bounds.a.x, min.x);
  bounds.b.y = bounds.a.y + std::max(bounds.b.y - bounds.a.y, min.y);
  if (Owner->Size.x >= MinWinSize.x && Owner->Size.y >= MinWinSize.y) FollowsDesktop = false;
}

void TTeXEditWindow::HandleEvent(TEvent& event) {
  switch (event.What) {
    case evKeyDown:
      HandleKey(event);
      return;  // the pipeline has run the base handler already
    case evCommand:
      HandleCommand(event);
      break;
    case evBroadcast:
      HandleBroadcast(event);
      break;
    default:
      break;
  }
  TEditWindow::HandleEvent(event);
}

// The key pipeline: the LaTeX-aware steps run in a fixed order around the framework's editor
// handling (docs/architecture.md lists the order and the steps still to come).
void TTeXEditWindow::HandleKey(TEvent& event) {
  const uint16_t code = event.KeyDown.KeyCode;
  const bool editing = IsEditingKey(code);
  const bool bracketKey = IsBracketChar(KeyChar(event));

  // A bracket highlight goes with any key.
  HideBracketPair(*this);
  // The cursor stays where it is unless a command check is cancelled.
  CheckSettled = true;
  // A key that ends a word, or a move right after an edit, checks the command word it ends.
  const char32_t ch = event.KeyDown.Char != 0 ? event.KeyDown.Char : event.KeyDown.CharCode();
  if (Options.CheckWhileTyping && ch != kCtrlYChar &&
      (!IsWordKeyChar(ch) || (!editing && LastKeyEdited)))
    CheckCommandWordAtCursor(editing);
  LastKeyEdited = editing || code == kbDel;
  // Column memory: a vertical key notes the column, any other key forgets it.
  NoteWantedColumn(*this, code);
  // The keys with a meaning of their own in this window.
  HandleOwnKey(event);
  TEditWindow::HandleEvent(event);  // a cleared event does nothing there
  // The line wraps once the cursor has gone past the right margin.
  if (Options.AutoWrap && Editor && !Editor->HasSelection()) WrapLine(*this);
  // Back to the noted column after a vertical move.
  RestoreWantedColumn(*this, code);
  ReturnAfterCancelledCheck();
  // The steps above may have moved the cursor off a line that Enter left empty.
  if (Editor) Editor->DropUnusedIndent();
  // The bracket at the cursor (or the one just typed) and its partner light up.
  if (Options.MatchBrackets && (IsNavigationKey(code) || bracketKey) && Editor &&
      !Editor->HasSelection()) {
    ShowBracketPair(*this, bracketKey);
  }
}

// Tab aligns (SmartTab), Ctrl+Home and Ctrl+End go to the window's top and bottom line,
// Alt+Backspace undoes, Del joins lines tidily (DelJoinsLines), umlauts become quote forms
// (UmlautsAsQuotes). A key carried out here is cleared; the others go on to the editor.
void TTeXEditWindow::HandleOwnKey(TEvent& event) {
  switch (event.KeyDown.KeyCode) {
    case kbTab:
      if (!Options.SmartTab) return;
      if (!AlignmentTab(*this)) TEditWindow::HandleEvent(event);
      break;
    case kbCtrlHome:
      GoToWindowTop(*this);
      break;
    case kbCtrlEnd:
      GoToWindowBottom(*this);
      break;
    case kbAltBack:
      event.SetCommand(cmUndo);
      TEditWindow::HandleEvent(event);
      break;
    case kbDel:
      if (!Options.DelJoinsLines || !TidyJoin(*this)) return;
      break;
    default:
      if (Options.UmlautsAsQuotes) ConvertUmlautKey(*this, event);
      return;
  }
  ClearEvent(event);
}

void TTeXEditWindow::CheckCommandWordAtCursor(bool editingKey) {
  TTeXEditor* editor = TeXEditor();
  if (!editor) return;
  const CheckResult result =
      CheckCommandWord(editor->Buffer, editor->CurPtr, editingKey, CommandDictionary.get(),
                       &editor->Definitions(), AskAboutCommandWord);
  if (result != CheckResult::Cancelled) return;
  CheckReturnPos = editor->CurPos;
  CheckSettled = false;
}

void TTeXEditWindow::CheckBeforeTextBlock(std::string_view text) {
  CheckSettled = true;
  if (Options.CheckWhileTyping && !text.empty() &&
      !IsWordKeyChar(static_cast<unsigned char>(text.front())))
    CheckCommandWordAtCursor(true);
}

void TTeXEditWindow::ReturnAfterCancelledCheck() {
  if (!CheckSettled) GoToPosition(CheckReturnPos);
  CheckSettled = true;
}

void TTeXEditWindow::Close() {
  if (Editor && Editor->IsClipboard()) {
    TEditWindow::Close();  // only hidden
    return;
  }
  // The question about a modified text comes first. The dictionary is reloaded while the
  // window still stands: the information box runs an event loop of its own, in which a window
  // already closed would be destroyed under the caller's feet.
  if (!Valid(cmClose)) return;
  const std::string title = GetTitle(0);
  if (CommandDictionary) {
    const std::string textFile = CommandDictionary->TextFileName();
    if (title == textFile || NameWithExt(title) == textFile) ReloadDictionary(CommandDictionary);
  }
  ReloadTextBlocksAfterClose(title);
  TEditWindow::Close();
}

void TTeXEditWindow::HandleCommand(TEvent& event) {
  HideBracketPair(*this);
  if (IsProgramRunCommand(event.Message.Command)) {
    // With the pending command stored the event goes on as cmRunPending, which the
    // application answers by ending the editor for the run.
    if (PrepareProgramRun(event.Message.Command, [this] { return GetTitle(0); })) {
      event.Message.Command = cmRunPending;
    } else {
      ClearEvent(event);
    }
    return;
  }
  switch (event.Message.Command) {
    case cmSaveAll:
      // Every window saves; the command goes on to the application.
      Message(TProgram::Application, evBroadcast, cmSaveAll, nullptr);
      return;
    case cmSetMarker:
      if (Editor) Marker = Editor->CurPos;
      break;
    case cmGotoMarker:
      GoToPosition(Marker);
      break;
    case cmGotoLine:
      GoToLine();
      break;
    case cmMatchBracket:
      MatchBracket(*this);
      break;
    case cmFormatParagraphs:
      FormatParagraphsCommand(*this);
      break;
    case cmSortLines:
      // The command goes on to the framework's handler afterwards.
      if (TTeXEditor* editor = TeXEditor()) SortLines(*editor);
      return;
    case cmInsertTextBlock:
      InsertChosenTextBlock();
      break;
    case cmSubstitutionList:
      // Not cleared: the command goes on to the framework's window and the application.
      if (Editor) ApplySubstitutionList(*Editor);
      return;
    case cmFirstError:
    case cmPrevError:
    case cmNextError:
      if (!GetState(sfActive) || !GetState(sfFocused)) return;  // left to the focused window
      StepThroughLog(event.Message.Command);
      break;
    case cmLastError:
      StepThroughLog(event.Message.Command);
      break;
    case cmShowLog:
      if (TEditWindow* log = LogWindow()) log->Select();
      break;
    case cmSwapMarker: {
      const TPoint before = Editor ? Editor->CurPos : Marker;
      GoToPosition(Marker);
      Marker = before;
      break;
    }
    default:
      return;
  }
  ClearEvent(event);
}

void TTeXEditWindow::HandleBroadcast(TEvent& event) {
  const bool activeAndFocused = GetState(sfActive) && GetState(sfFocused);
  switch (event.Message.Command) {
    case cmFindFileWindow: {
      const auto* name = static_cast<const std::string*>(event.Message.InfoPtr);
      if (!name) return;
      const std::string title = GetTitle(0);
      if (NameWithExt(title) == *name || title == *name) ClearEvent(event);
      break;
    }
    case cmActiveEditor:
      if (activeAndFocused) ClearEvent(event);
      break;
    case cmEditorOptionsChanged:
      if (const auto* options = static_cast<const EditorOptions*>(event.Message.InfoPtr))
        SetOptions(*options);
      break;
    case cmUpdateTitle:
      if (activeAndFocused) EnterRecentFile(GetTitle(0));
      break;
    default:
      break;
  }
}

void RegisterTeXEditors() {
  RegisterType<TTeXEditor>(TTeXEditor::kStreamType, "TTeXEditor");
  RegisterType<TTeXEditWindow>(TTeXEditWindow::kStreamType, "TTeXEditWindow");
}
