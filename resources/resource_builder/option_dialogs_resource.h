// The resource dialogs of the editor options and the print request.
//
// "EditorOptsDialog": 14 check boxes in one cluster, whose bit i is the editor option of row i
// of the option table (UndoEnabled, AutoIndent, ArrangeLogWindows, SaveBeforeRun,
// CheckWhileTyping, EnvIndent, DelJoinsLines, UmlautsAsQuotes, StopAtOverfull,
// StopAtUnderfull, MatchBrackets, SmartTab, KeepColumn, AutoWrap), then the right margin in a
// 3-character input line. Data record: the 16-bit set, then string[3] (6 bytes).
//
// "PrintDialog": start page, end page, page repetitions and number of copies in four
// 3-character input lines, then the page selection in radio buttons (0 all pages, 1 even pages
// only, 2 odd pages only). Data record: TPrintRequest (four string[3], then 16 bits; 18 bytes).
#pragma once

#include <memory>

#include "tv/dialogs/nav_dialog.h"

std::unique_ptr<TNavDialog> BuildEditorOptsDialog();
std::unique_ptr<TNavDialog> BuildPrintDialog();
