// Command templates run only from trusted settings (the standard workspace-trust form).
//
// The templates are the strings of the settings record that become command lines: the calls of
// the compilers, the previewer, the print program and the tools, and the print options. The
// settings file of the program directory belongs to the installation and is trusted, and so
// are the defaults. A settings file read from the current directory is trusted when the digest
// of its templates is one this user's editor wrote itself or one the user accepted for this
// directory; otherwise the first run command shows the templates and asks (Ja / Nein / Immer für
// dieses Verzeichnis). The digests (SHA-256) are recorded in TrustStoreFileName(); the settings
// file's own format stays as it is.
#pragma once

#include <string>
#include <vector>

struct TSettings;

// The non-empty templates of settings, each as "<what>: <template>", in record order.
std::vector<std::string> TemplateLines(const TSettings& settings);
// The digest of all templates of settings (empty ones included, so no two records share one).
std::string TemplatesDigest(const TSettings& settings);

// $XDG_CONFIG_HOME/zolt/trusted-templates, else $HOME/.config/zolt/trusted-templates; empty
// when neither variable is set (then only this run's answers count).
std::string TrustStoreFileName();

// At start, after the settings files were read: installation holds the templates of the
// program directory's file (or the defaults when it has none); fromCurrentDirectory tells that
// Settings now holds a record read from the current directory's file. Forgets this run's
// answers.
void NoteLoadedTemplates(const TSettings& installation, bool fromCurrentDirectory);

// Whether the templates now in Settings may run without a question: always when the templates
// read at start were the user's own (no current-directory file, or one holding the
// installation's templates, the defaults or templates this editor wrote; the user's changes in
// the dialogs are the user's own then); else when their digest is one of those, one accepted
// in this run or one accepted for the current directory.
bool TemplatesTrusted();
// Shows the templates of Settings and asks whether they may run; true for Ja (this run) and
// Immer für dieses Verzeichnis (recorded for the current directory).
bool AskTrustForTemplates();
// What a run command calls before it builds its command line: TemplatesTrusted(), else the
// question.
bool EnsureTemplatesTrusted();

// After Settings were written to a settings file: their digest is recorded as written by this
// editor, but only when the templates read at start were the user's own, so that a stranger's
// templates never become trusted by being saved back at the end of a run (also not after the
// user let them run once or in one directory).
void RecordWrittenTemplates();
