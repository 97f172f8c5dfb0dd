#include "settings/editor_options.h"

#include "settings/settings.h"

EditorOptions EditorOptionsOf(const TSettings& settings) {
  EditorOptions options;
  options.AutoIndent = settings.AutoIndent;
  options.UndoEnabled = settings.UndoEnabled;
  options.CheckWhileTyping = settings.CheckWhileTyping;
  options.ArrangeLogWindows = settings.ArrangeLogWindows;
  options.StopAtOverfull = settings.StopAtOverfull;
  options.StopAtUnderfull = settings.StopAtUnderfull;
  return options;
}
