// Running a view modally inside a group for a moment (a message box, a history list).
#pragma once

#include <cstdint>

class TGroup;
class TView;

// Inserts view into host, runs it with host.ExecView and takes it out again; returns the end
// command. The view stays the caller's. Unlike letting ExecView insert and remove the view, the
// removal does not hand the focus to another of host's views: host's focused view is the one
// it had before.
uint16_t RunModal(TGroup& host, TView* view);
