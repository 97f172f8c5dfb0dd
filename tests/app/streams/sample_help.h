// Stream samples of the LaTeX browser and its list.
#pragma once

#include "help/latex_browser.h"
#include "tests/app/streams/sample_dialogs.h"
#include "tests/app/streams/sample_table.h"

namespace stream_samples {

// Registers builders whose list focus has moved away from the start, to entry 485 in the bare list
// and 300 inside the browser, so the focus is part of what a round trip could lose.
inline void AddHelpSamples(TSampleTable& t) {
  AddSample<TLatexIndexList>(t, TLatexIndexList::kStreamType, [](const TStreamWorld&) {
    auto* list = Nav(Varied(new TLatexIndexList(TRect(1, 1, 23, 20), nullptr), 4300), 0x02, 902);
    list->FocusItem(485);
    return list;
  });
  AddSample<TLatexBrowser>(t, TLatexBrowser::kStreamType, [](const TStreamWorld&) {
    auto* browser = new TLatexBrowser();
    browser->MoveTo(7, 2);
    browser->List->FocusItem(300);
    return browser;
  });
}

}  // namespace stream_samples
