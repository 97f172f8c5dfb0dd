// Registers the program classes of the framework for streams: the desktop (31).
#pragma once

// Registers the core views too. Safe to call more than once.
void RegisterAppViews();
