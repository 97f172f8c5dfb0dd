// The resource dialogs of the editor's Find and Replace: "FindDialog" (TFindDialog, 6075) and
// "ReplaceDialog" (TReplaceDialog, 6076), laid out by the editor's own builders
// (editor/find_dialogs.h). Data records: the framework editor's TFindDialogRec (83 bytes) and
// TReplaceDialogRec (164 bytes).
#pragma once

#include <memory>

#include "editor/find_dialogs.h"

std::unique_ptr<TFindDialog> BuildFindDialog();
std::unique_ptr<TReplaceDialog> BuildReplaceDialog();
