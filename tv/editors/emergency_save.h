// Emergency copies of the texts. When the program is about to die (a fatal signal, an uncaught
// exception, a fatal stream error), every modified text is written beside its file as
// "<full name>.save", an unnamed one as "OhneName-<pid>.save" in the current directory (the
// second one "OhneName-<pid>-2.save" and so on), so that nothing typed is lost. A copy that cannot
// be made beside its file goes to the current directory under the file's own name + ".save".
//
// The writing makes only async-signal-safe calls (open, write, fsync, close) over the text's two
// stored runs and allocates nothing, so it may run inside a signal handler. The list of editors
// is changed with the signals blocked, so a handler never sees it half changed.
#pragma once

#include <string>
#include <string_view>

class TFileEditor;

namespace emergency_save {

// Every file editor is on the list from its construction to its destruction.
void Register(TFileEditor* editor);
void Unregister(TFileEditor* editor);

// Writes the copies of every modified text (never the clipboard's); returns how many were
// written. Async-signal-safe.
int SaveAll();
// Writes to standard error where the copies went, one line each ("ZOLT: Notkopie: <name>"),
// or which could not be written; to be called once the terminal shows the shell again.
// Async-signal-safe.
void Report();

// The copy's name for a text of that file: fileName + ".save".
std::string CopyName(std::string_view fileName);

// Makes SaveAll and Report the emergency actions of the terminal's signal hooks.
void Install();

}  // namespace emergency_save
