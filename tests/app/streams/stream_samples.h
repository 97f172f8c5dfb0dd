// Every stream sample, by type id (see sample_table.h).
#pragma once

#include "tests/app/streams/sample_dialogs.h"
#include "tests/app/streams/sample_editors.h"
#include "tests/app/streams/sample_help.h"
#include "tests/app/streams/sample_table.h"
#include "tests/app/streams/sample_views.h"

// The table is built on the first call and shared afterwards. Builders are stored by assignment,
// so if two groups used the same id, the later one would win.
inline const TSampleTable& StreamSamples() {
  static const TSampleTable table = [] {
    TSampleTable t;
    stream_samples::AddViewSamples(t);
    stream_samples::AddDialogSamples(t);
    stream_samples::AddEditorSamples(t);
    stream_samples::AddHelpSamples(t);
    return t;
  }();
  return table;
}
