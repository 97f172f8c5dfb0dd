// Running the TeX compilers, the previewer, the print program and the tools. The editor never
// starts them itself: a run command of the focused editor window builds the command line,
// stores it as PendingCommand, saves the texts when SaveBeforeRun is on, and turns into
// cmRunPending, which ends the editor; the launcher then runs the line from the exit batch
// file and starts the editor again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct TSettings;

// Whether command is one of the run commands of an editor window (105 to 107, 150 to 152,
// 163, 165 to 167).
bool IsProgramRunCommand(uint16_t command);

// The command line of a run command other than cmPrintDvi, from the templates of settings, on
// target (the main TeX file or the window's file) and current (the window's own file). For
// cmCompileAndPreview two lines, separated by CR LF. Empty for any other command.
std::string RunCommandLine(const TSettings& settings, uint16_t command, std::string_view target,
                           std::string_view current);

// The print line: DviPrintCall, then each non-empty value of the print request after a blank
// and its option (start page, end page, repetitions, copies), the option of even or odd pages
// for page selection 1 or 2, and last a blank and the bare target name.
std::string PrintCommandLine(const TSettings& settings, std::string_view target);

// Carries out a run command for the window whose title windowTitle gives: templates of an
// untrusted settings file are shown and asked about first (settings/template_trust.h; false,
// and nothing else happens, when the user declines); for cmPrintDvi the
// print dialog on Settings.PrintRequest first (false, and nothing else happens, when it is not
// confirmed); then the save-all broadcast when SaveBeforeRun is on; then PendingCommand from
// the window's title as it is after saving (an untitled text has its new name by then).
// Returns true when the caller is to turn the event into cmRunPending.
bool PrepareProgramRun(uint16_t command, const std::function<std::string()>& windowTitle);
