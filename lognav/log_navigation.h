// Stepping through TeX's log in the windows. The log is shown in an ordinary editor window,
// found or opened by the name of its file; a step is worked out on that window's text
// (lognav/log_step.h) and then shown: the log cursor on the message, the window of the
// message's source file found or opened, both windows arranged one above the other, the source
// cursor on the reported line of an error or the reported lines of a box warning selected.
//
// Windows are reached by the application's broadcast cmFindFileWindow, which every editor
// window answers for its own file, and opened by the application's cmOpenNamed.
#pragma once

#include <string>
#include <string_view>

#include "lognav/log_step.h"

class TEditWindow;
struct EditorOptions;

// The log of the text `target` (the main TeX file, or the window's own file): its bare name with
// ".log", in the current directory, where TeX ran; ".LOG" when only that exists.
std::string LogFileName(std::string_view target);

// The editor window that claims name (its file's bare name or its whole title), front to back;
// nullptr when none does.
TEditWindow* FindFileWindow(const std::string& name);
// FindFileWindow(name), else the window the application opens on openName (an empty text when
// the file does not exist); nullptr when opening failed (the user has been told why).
TEditWindow* FindOrOpenFileWindow(const std::string& name, const std::string& openName);

// The window of the log of target, opened when needed; nullptr when it cannot be opened.
TEditWindow* LogWindowOf(std::string_view target);

// One step of kind through the log shown by logWindow. mainFile: the main TeX file, empty when
// none is set; a message outside every file of the log belongs to it.
void StepThroughLog(LogStepKind kind, TEditWindow& logWindow, const EditorOptions& options,
                    std::string_view mainFile);
