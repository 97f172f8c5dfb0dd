// The dialogs built at run time that edit the TeX tool chain's settings: "TeX-Programaufrufe"
// (the compilers with their menu titles, the previewer, the DVI print program),
// "TeX-Druckparameter :" (the print program's options) and "Tool-Definitionen" (the three
// tools). Each edits the fields of Settings and changes them only when it is confirmed; the
// menu shows changed titles the next time it is drawn. Each returns true when confirmed.
#pragma once

bool ProgramCallsDialog();
bool PrintOptionsDialog();
// The caller trims the tool titles before and pads them again after it (whatever the result),
// so that the dialog shows them without their padding.
bool ToolDefinitionsDialog();
