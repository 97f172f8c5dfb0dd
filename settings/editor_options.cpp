/*
 * Copies the editor switches and the right margin out of the settings record into a plain
 * EditorOptions value. The result is a snapshot: a later change of the settings reaches it only
 * when EditorOptionsOf is called again.
 */
#include "settings/editor_options.h"

#include "settings/settings.h"

EditorOptions EditorOptionsOf(const TSettings& settings) {
  EditorOptions options;
  options.AutoIndent = settings.AutoIndent;
  options.UndoEnabled = settings.UndoEnabled;
  options.EnvIndent = settings.EnvIndent;
  options.MatchBrackets = settings.MatchBrackets;
  options.UmlautsAsQuotes = settings.UmlautsAsQuotes;
  options.DelJoinsLines = settings.DelJoinsLines;
  options.KeepColumn = settings.KeepColumn;
  options.SmartTab = settings.SmartTab;
  options.AutoWrap = settings.AutoWrap;
  options.CheckWhileTyping = settings.CheckWhileTyping;
  options.RightMargin = settings.RightMargin;
  options.ArrangeLogWindows = settings.ArrangeLogWindows;
  options.StopAtOverfull = settings.StopAtOverfull;
  options.StopAtUnderfull = settings.StopAtUnderfull;
  return options;
}
