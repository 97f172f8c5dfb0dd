// Context help: the modal help window at a help context.
#pragma once

#include <cstdint>

// True while a help window opened here is on the screen, so that a help request during help is
// left to the help window.
extern bool HelpActive;

// Shows the help window at context unless HelpActive is set: the help file HelpFileName() in
// the framework's help window, run modally on the desktop (context 0 and contexts the file has
// no page for show the page without help). A help file that cannot be opened or read gives
// message 9 instead.
void ShowContextHelp(uint16_t context);

// The same without the HelpActive check, for callers that set it themselves.
void RunHelpWindow(uint16_t context);
