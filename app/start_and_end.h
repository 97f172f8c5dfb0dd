// The main program's steps around the application object that concern the program file, the
// settings and the exit batch file, in their fixed order.
#pragma once

// Finds the program file (SetProgramPath), then runs RunStartStepsAfterProgramFile.
void RunStartSteps(const char* argv0);
// The start steps once the program file is known: detects the keyboard, places the macro
// menu, derives ResourceFileName, measures StartMemAvail, applies the defaults and loads the
// settings file (each record read sets the keyboard's repeat timing), then hands the mouse
// options to the event queue.
void RunStartStepsAfterProgramFile();

// After the application object is gone: saves the command dictionary if it changed and disposes
// of it, then writes or deletes the exit batch file and saves the settings.
void RunEndSteps();
