// Stream samples of the controls and validators, the navigating classes, the dialogs and the
// standard dialogs (file, change-directory and colour dialogs and their parts).
#pragma once

#include <filesystem>
#include <string>

#include "tests/app/streams/sample_table.h"
#include "tests/app/streams/sample_views.h"
#include "tv/app/app_palette.h"
#include "tv/colordlg/color_dialog.h"
#include "tv/colordlg/color_dialog_ids.h"
#include "tv/colordlg/color_display.h"
#include "tv/colordlg/color_lists.h"
#include "tv/colordlg/color_selector.h"
#include "tv/colordlg/mono_selector.h"
#include "tv/controls/button.h"
#include "tv/controls/check_boxes.h"
#include "tv/controls/cluster.h"
#include "tv/controls/history.h"
#include "tv/controls/input_line.h"
#include "tv/controls/label.h"
#include "tv/controls/list_viewer.h"
#include "tv/controls/param_text.h"
#include "tv/controls/radio_buttons.h"
#include "tv/controls/stream_ids.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/history_viewer.h"
#include "tv/dialogs/history_window.h"
#include "tv/dialogs/list_box.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/dialogs/sorted_list_box.h"
#include "tv/filedlg/ch_dir_dialog.h"
#include "tv/filedlg/dir_collection.h"
#include "tv/filedlg/dir_list_box.h"
#include "tv/filedlg/file_collection.h"
#include "tv/filedlg/file_dialog.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/filedlg/file_info_pane.h"
#include "tv/filedlg/file_input_line.h"
#include "tv/filedlg/file_list.h"
#include "tv/nav/button.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/history.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/nav/list_viewer.h"
#include "tv/nav/optional_range_validator.h"
#include "tv/nav/radio_buttons.h"
#include "tv/nav/scroll_bar.h"
#include "tv/nav/window.h"
#include "ui/nav_file_dialog.h"

namespace stream_samples {

// Fills the sample table with builders for controls, validators, dialogs and their parts; each
// builder returns a new object that its caller owns. Nav sets the two fields the navigating
// controls share and hands back the same pointer with its own type, so it nests inside an
// expression. The two Fill functions put whole sets of linked controls into a window, which the
// dialog and window samples use. AddDialogSamples also adds each class on its own, with state such
// as a focused item or a checked box that a faulty load would lose.
template <class T>
T* Nav(T* control, uint8_t flags, uint16_t leaveCommand) {
  control->NavFlags = flags;
  control->LeaveCommand = leaveCommand;
  return control;
}

// One dialog of each framework control kind, linked as a real dialog links them.
inline void FillFrameworkControls(TDialog* d) {
  auto* line = new TInputLine(TRect(12, 2, 30, 3), 20, std::make_unique<TRangeValidator>(1, 99));
  line->Data = "42";
  // With ofValidate the line is checked when it gives up the focus; 42 passes, as the validator
  // takes 1 to 99.
  line->Options |= ofValidate;
  d->Insert(line);
  // The label and the history below point to the input line. Such links are stored as a sibling's
  // place in the group, so all three have to be inserted into the same dialog.
  d->Insert(new TLabel(TRect(2, 2, 11, 3), "~Z~ahl:", line));
  d->Insert(new THistory(TRect(30, 2, 33, 3), line, 3));
  auto* checks = new TCheckBoxes(TRect(2, 4, 20, 6), {"~A~lpha", "~B~eta"});
  // Check boxes read Value as a bit mask: 2 is bit 1, so only the second box is checked.
  checks->Value = 2;
  d->Insert(checks);
  auto* radio = new TRadioButtons(TRect(21, 4, 40, 7), {"~x~", "~y~", "~z~"});
  // Radio buttons read Value as an index, so 2 is the third button. The mask ~2u clears bit 1 and
  // disables the second button, which leaves the chosen one enabled.
  radio->Value = 2;
  radio->EnableMask = ~2u;
  d->Insert(radio);
  auto* cluster = new TCluster(TRect(41, 4, 56, 5), {"roh"});
  d->Insert(cluster);
  auto* bar = new TScrollBar(TRect(30, 8, 31, 13));
  d->Insert(bar);
  auto* box = new TListBox(TRect(2, 8, 30, 13), 2, bar);
  // The box takes over the collection. FocusItem has to follow NewList, because the box has no
  // items before it; 3 is the last of the four.
  box->NewList(std::unique_ptr<TCollection>(Words({"eins", "zwei", "drei", "vier"})));
  box->FocusItem(3);
  d->Insert(box);
  // No scroll bar here, so that an empty sibling link is stored beside the real one of the list
  // box above.
  auto* sorted = new TSortedListBox(TRect(32, 8, 50, 13), 1, nullptr);
  sorted->NewList(std::unique_ptr<TCollection>(Words({"birne", "apfel"})));
  d->Insert(sorted);
  auto* viewer = new TListViewer(TRect(51, 8, 58, 13), 1, nullptr, nullptr);
  // A plain list viewer holds no items of its own, so its range is set by hand.
  viewer->SetRange(30);
  d->Insert(viewer);
  // The leading \x03 centres the line. The escape ends at the M because that is no hex digit; a
  // text starting with a to f would be swallowed into it.
  d->Insert(new TStaticText(TRect(2, 14, 30, 16), "\x03Mitte\nZeile"));
  // The last argument is the number of parameters and has to match the format: one %d, so 1.
  d->Insert(new TParamText(TRect(2, 16, 30, 17), "%d Dateien", 1));
  d->Insert(new TButton(TRect(2, 18, 14, 20), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(16, 18, 28, 20), "Abbruch", cmCancel, bfNormal | bfBroadcast));
  // Comes last, when all controls are in, because the group stores which of its views is the
  // current one.
  d->SelectNext(false);
}

// The same with every navigating control kind.
inline void FillNavigatingControls(TWindow* d) {
  // The leave commands run from 801 to 808, one for each control, so a value that ends up in the
  // wrong control changes the stored bytes. The text 1234 lies within the validator's 0 to 4000.
  auto* line = Nav(
      new TNavInputLine(TRect(12, 2, 30, 3), 20, std::make_unique<OptionalRangeValidator>(0, 4000)),
      0x04, 801);
  line->Data = "1234";
  d->Insert(line);
  d->Insert(Nav(new TNavLabel(TRect(2, 2, 11, 3), "~W~ert:", line), 0x10, 802));
  d->Insert(Nav(new TNavHistory(TRect(30, 2, 33, 3), line, 9), 0, 803));
  // Bits 0 and 1 are set, so both boxes are checked. The radio buttons below take 1 as an index,
  // the second button.
  auto* checks = Nav(new TNavCheckBoxes(TRect(2, 4, 20, 6), {"~E~ins", "~Z~wei"}), 0, 804);
  checks->Value = 3;
  d->Insert(checks);
  auto* radio = Nav(new TNavRadioButtons(TRect(21, 4, 40, 7), {"~r~1", "r~2~"}), 0x02, 805);
  radio->Value = 1;
  d->Insert(radio);
  // The bar is made first because the list's constructor takes it, and both go into the same group
  // so that the link can be stored.
  auto* bar = Nav(new TNavScrollBar(TRect(40, 8, 41, 14)), 0, 806);
  d->Insert(bar);
  auto* list = Nav(new TNavListViewer(TRect(2, 8, 40, 14), 3, nullptr, bar), 0, 807);
  list->SetRange(17);
  list->FocusItem(5);
  d->Insert(list);
  d->Insert(Nav(new TNavButton(TRect(2, 18, 14, 20), "~J~a", cmYes, bfDefault), 0, 808));
  d->SelectNext(false);
}

// The sample test fails for a registered type without an entry, so a newly registered class needs
// a builder in the table. The builders here ignore the world they are given.
inline void AddDialogSamples(TSampleTable& t) {
  // ---- validators ----
  AddSample<TValidator>(t, kValidatorType, [](const TStreamWorld&) {
    auto* v = new TValidator;
    v->Options = voTransfer | voOnAppend;
    return v;
  });
  AddSample<TFilterValidator>(t, kFilterValidatorType, [](const TStreamWorld&) {
    auto* v = new TFilterValidator("0123456789abcdefÄ");
    v->Options = voFill;
    return v;
  });
  AddSample<TRangeValidator>(t, kRangeValidatorType, [](const TStreamWorld&) {
    // Both limits lie outside the 16-bit range, so a load that keeps only 16 bits of them changes
    // the stored bytes.
    return new TRangeValidator(-70000, 70000);
  });
  AddSample<OptionalRangeValidator>(t, kOptionalRangeValidatorType, [](const TStreamWorld&) {
    // 65535 does not fit a signed 16-bit number; read as one it would come back as -1.
    return new OptionalRangeValidator(1, 65535);
  });

  // ---- framework controls ----
  AddSample<TListViewer>(t, kListViewerType, [](const TStreamWorld&) {
    auto* v = Varied(new TListViewer(TRect(1, 1, 30, 8), 3, nullptr, nullptr), 5);
    // The range has to be set before the focus: item 22 exists only once the viewer counts 40
    // items, 0 to 39.
    v->SetRange(40);
    v->FocusItem(22);
    return v;
  });
  AddSample<TInputLine>(t, kInputLineType, [](const TStreamWorld&) {
    auto* l = Varied(
        new TInputLine(TRect(1, 1, 20, 2), 30, std::make_unique<TFilterValidator>("abcäö")), 11);
    // Only characters the filter allows. The umlaut takes two bytes in UTF-8, so the text has four
    // characters but six bytes.
    l->Data = "bäcä";
    return l;
  });
  AddSample<TButton>(t, kButtonType, [](const TStreamWorld&) {
    return Varied(new TButton(TRect(1, 1, 13, 3), "~S~uchen", 2001, bfDefault | bfLeftJust), 12);
  });
  AddSample<TCluster>(t, kClusterType, [](const TStreamWorld&) {
    auto* c = Varied(new TCluster(TRect(1, 1, 20, 4), {"~a~", "~b~", "~c~", "~d~"}), 13);
    // Value 5 sets bits 0 and 2, and the mask 0xB (binary 1011) leaves out bit 2. The third entry
    // is thus set, selected and disabled at once, and three different numbers show up fields that
    // a load mixes up.
    c->Value = 5;
    c->Sel = 2;
    c->EnableMask = 0xB;
    return c;
  });
  AddSample<TRadioButtons>(t, kRadioButtonsType, [](const TStreamWorld&) {
    auto* r = Varied(new TRadioButtons(TRect(1, 1, 20, 4), {"~L~inks", "~R~echts", "~M~itte"}), 14);
    // Value is the chosen button and Sel the one the cursor stands on; both are the third, as
    // after a choice by key.
    r->Value = 2;
    r->Sel = 2;
    return r;
  });
  AddSample<TCheckBoxes>(t, kCheckBoxesType, [](const TStreamWorld&) {
    auto* c = Varied(new TCheckBoxes(TRect(1, 1, 20, 3), {"~F~ett", "~K~ursiv"}), 15);
    c->Value = 3;
    return c;
  });
  AddSample<TListBox>(t, kListBoxType, [](const TStreamWorld&) {
    auto* b = Varied(new TListBox(TRect(1, 1, 20, 6), 1, nullptr), 16);
    // The list goes in before the focus is set. "grün" brings a text whose byte length differs
    // from its number of characters.
    b->NewList(std::unique_ptr<TCollection>(Words({"rot", "grün", "blau"})));
    b->FocusItem(1);
    return b;
  });
  AddSample<TStaticText>(t, kStaticTextType, [](const TStreamWorld&) {
    return Varied(new TStaticText(TRect(1, 1, 30, 4), "Ein längerer Text,\nder umbricht."), 17);
  });
  AddSample<TLabel>(t, kLabelType, [](const TStreamWorld&) {
    // A control on its own has no siblings to point to, so the link is null here and in the
    // history below. The dialog samples store the linked forms.
    return Varied(new TLabel(TRect(1, 1, 12, 2), "~N~ame:", nullptr), 18);
  });
  AddSample<THistory>(t, kHistoryType, [](const TStreamWorld&) {
    return Varied(new THistory(TRect(20, 1, 23, 2), nullptr, 3), 19);
  });
  AddSample<TParamText>(t, kParamTextType, [](const TStreamWorld&) {
    // The format has two parameters, %s and %d, hence the count 2.
    return Varied(new TParamText(TRect(1, 1, 30, 2), "%s hat %d Zeilen", 2), 20);
  });
  AddSample<THistoryViewer>(t, kHistoryViewerType, [](const TStreamWorld&) {
    return Varied(new THistoryViewer(TRect(1, 1, 30, 6), nullptr, nullptr, 3), 21);
  });
  AddSample<THistoryWindow>(t, kHistoryWindowType, [](const TStreamWorld&) {
    return new THistoryWindow(TRect(10, 5, 40, 12), 9);
  });
  AddSample<TSortedListBox>(t, kSortedListBoxType, [](const TStreamWorld&) {
    auto* b = Varied(new TSortedListBox(TRect(1, 1, 20, 6), 2, nullptr), 23);
    b->NewList(std::unique_ptr<TCollection>(Words({"zeta", "eta", "beta", "alpha"})));
    // Index 2 is valid because the list has four words; it is a position in the list box, not in
    // the order the words are written above.
    b->FocusItem(2);
    return b;
  });
  AddSample<TDialog>(t, kDialogType, [](const TStreamWorld&) {
    // This sample stores the controls as members of one group, so the links between label,
    // history, list box and scroll bar are covered along with the controls themselves.
    auto* d = Varied(new TDialog(TRect(5, 2, 65, 22), "Alle Steuerelemente"), 10);
    d->Palette = dpBlueDialog;
    FillFrameworkControls(d);
    return d;
  });

  // ---- the navigating classes ----
  AddSample<TNavScrollBar>(t, kNavScrollBarType, [](const TStreamWorld&) {
    auto* b = Nav(Varied(new TNavScrollBar(TRect(0, 0, 20, 1)), 6003), 0x04, 900);
    // The arguments are value, minimum, maximum, page step and arrow step: 3 lies within 0 to 9,
    // with steps of 4 and 1.
    b->SetParams(3, 0, 9, 4, 1);
    return b;
  });
  AddSample<TNavListViewer>(t, kNavListViewerType, [](const TStreamWorld&) {
    auto* v =
        Nav(Varied(new TNavListViewer(TRect(1, 1, 30, 8), 2, nullptr, nullptr), 6005), 0x02, 901);
    v->SetRange(9);
    // The last item of a range of 9, the highest index that is still valid.
    v->FocusItem(8);
    return v;
  });
  AddSample<TNavWindow>(t, kNavWindowType, [](const TStreamWorld&) {
    auto* w = Varied(new TNavWindow(TRect(1, 1, 40, 12), "Navigation", 2), 6007);
    // Set by hand, since Nav() writes LeaveCommand and the command of a window is in WinCommand.
    w->NavFlags = 0x01;
    w->WinCommand = 4711;
    FillNavigatingControls(w);
    return w;
  });
  AddSample<TNavDialog>(t, kNavDialogType, [](const TStreamWorld&) {
    auto* d = Varied(new TNavDialog(TRect(5, 2, 65, 22), "Alles navigierend"), 6010);
    d->NavFlags = 0x81;
    d->WinCommand = 777;
    d->Palette = dpCyanDialog;
    // Shares its controls with the TNavWindow sample, which is why the fill function takes a
    // TWindow.
    FillNavigatingControls(d);
    return d;
  });
  AddSample<TNavInputLine>(t, kNavInputLineType, [](const TStreamWorld&) {
    // The two bytes of 0x1234 differ, so a byte lost or swapped in the load changes the stored
    // form. The text 17 lies within the validator's 5 to 50.
    auto* l = Nav(Varied(new TNavInputLine(TRect(1, 1, 20, 2), 8,
                                           std::make_unique<OptionalRangeValidator>(5, 50)),
                         6011),
                  0x84, 0x1234);
    l->Data = "17";
    return l;
  });
  AddSample<TNavButton>(t, kNavButtonType, [](const TStreamWorld&) {
    return Nav(Varied(new TNavButton(TRect(1, 1, 13, 3), "~W~eiter", 2002, bfGrabFocus), 6012), 0,
               902);
  });
  AddSample<TNavRadioButtons>(t, kNavRadioButtonsType, [](const TStreamWorld&) {
    auto* r =
        Nav(Varied(new TNavRadioButtons(TRect(1, 1, 20, 3), {"~a~n", "a~u~s"}), 6014), 0x10, 903);
    r->Value = 1;
    return r;
  });
  AddSample<TNavCheckBoxes>(t, kNavCheckBoxesType, [](const TStreamWorld&) {
    auto* c =
        Nav(Varied(new TNavCheckBoxes(TRect(1, 1, 20, 3), {"~1~", "~2~", "~3~"}), 6015), 0, 904);
    // Bits 0 and 2: the first and third boxes are checked, the middle one is not.
    c->Value = 5;
    return c;
  });
  AddSample<TNavLabel>(t, kNavLabelType, [](const TStreamWorld&) {
    return Nav(Varied(new TNavLabel(TRect(1, 1, 12, 2), "~D~atei:", nullptr), 6018), 0x06, 905);
  });
  AddSample<TNavHistory>(t, kNavHistoryType, [](const TStreamWorld&) {
    return Nav(Varied(new TNavHistory(TRect(20, 1, 23, 2), nullptr, 9), 6019), 0, 906);
  });

  // ---- standard dialogs and their parts ----
  AddSample<TColorSelector>(t, kStreamColorSelector, [](const TStreamWorld&) {
    auto* s =
        Varied(new TColorSelector(TRect(1, 1, 13, 5), TColorSelector::TSelType::Foreground), 24);
    // Within the 16 foreground colours, 0 to 15.
    s->Color = 13;
    return s;
  });
  AddSample<TMonoSelector>(t, kStreamMonoSelector, [](const TStreamWorld&) {
    auto* m = Varied(new TMonoSelector(TRect(1, 1, 20, 5)), 25);
    m->Value = 0x70;
    return m;
  });
  AddSample<TColorDisplay>(t, kStreamColorDisplay, [](const TStreamWorld&) {
    return Varied(new TColorDisplay(TRect(1, 1, 20, 3), "Text Text "), 26);
  });
  AddSample<TColorGroupList>(t, kStreamColorGroupList, [](const TStreamWorld&) {
    // A copy of the application's groups, so cutting it to three and changing an index leaves the
    // other samples alone. The second group gets its own Index and is also the focused one.
    TColorGroups groups = AppColorGroups();
    groups.resize(3);
    groups[1].Index = 2;
    auto* l = Varied(new TColorGroupList(TRect(1, 1, 20, 8), nullptr, groups), 27);
    l->FocusItem(1);
    return l;
  });
  AddSample<TColorItemList>(t, kStreamColorItemList, [](const TStreamWorld&) {
    // Needs at least three colour groups, and at least four items in the third, because item 3 is
    // focused below.
    auto* l =
        Varied(new TColorItemList(TRect(1, 1, 20, 8), nullptr, AppColorGroups()[2].Items), 28);
    l->FocusItem(3);
    return l;
  });
  AddSample<TColorDialog>(t, kStreamColorDialog, [](const TStreamWorld&) {
    auto* d = new TColorDialog(DefaultAppPalette(apColor), AppColorGroups());
    d->HelpCtx = 2900;
    return d;
  });
  AddSample<TFileInputLine>(t, kStreamFileInputLine, [](const TStreamWorld&) {
    // TFileInputLine has the navigating fields too, so Nav() applies to it as well.
    auto* l = Nav(Varied(new TFileInputLine(TRect(1, 1, 40, 2), 79), 60), 0, 910);
    l->Data = "*.tex";
    return l;
  });
  AddSample<TFileCollection>(t, kStreamFileCollection, [](const TStreamWorld&) {
    // Four records go into a collection made with a limit of 3 and a step of 2, so it has to take
    // more than it was first given.
    auto* c = new TFileCollection(3, 2);
    c->InsertRec({faDirectory, 0x58A1'6C21, 0, ".."});
    c->InsertRec({faDirectory, 0x58A1'6C22, 0, "bilder"});
    // The size needs more than 32 bits: cut to 32, 5,000,000,000 would come back as 705,032,704.
    c->InsertRec({faArchive, 0x58A2'0000, 5'000'000'000ULL, "Kapitel.tex"});
    c->InsertRec({faReadOnly | faArchive, 1, 17, "anhang.tex"});
    return c;
  });
  AddSample<TFileList>(t, kStreamFileList, [](const TStreamWorld&) {
    auto* l = Varied(new TFileList(TRect(1, 1, 40, 10), nullptr, 3), 62);
    // The entries depend on the directory the test runs in. That does no harm to the comparison,
    // which sets a stored form against its own reload and not against fixed bytes; the focus below
    // counts on at least two entries.
    l->ReadDirectory(std::filesystem::current_path().string(), "*.*");
    l->FocusItem(1);
    return l;
  });
  AddSample<TFileInfoPane>(t, kStreamFileInfoPane, [](const TStreamWorld&) {
    return Varied(new TFileInfoPane(TRect(1, 14, 50, 16)), 63);
  });
  AddSample<TFileDialog>(t, kStreamFileDialog, [](const TStreamWorld&) {
    return new TFileDialog("*.tex", "Datei öffnen", "~N~ame", fdOpenButton | fdHelpButton, 3);
  });
  AddSample<TDirCollection>(t, kStreamDirCollection, [](const TStreamWorld&) {
    // Three entries against a limit of 2, so this collection too has to go beyond its first size.
    auto* c = new TDirCollection(2, 2);
    c->Add("/", "/");
    c->Add(" └─tmp", "/tmp/");
    // Both strings are longer than 255 bytes, 309 for the text and 306 for the path, so a length
    // kept in a single byte could not hold them.
    c->Add("   └─" + std::string(300, 'x'), "/tmp/" + std::string(300, 'x') + "/");
    return c;
  });
  AddSample<TDirListBox>(t, kStreamDirListBox, [](const TStreamWorld&) {
    auto* b = Varied(new TDirListBox(TRect(1, 1, 30, 10), nullptr), 66);
    // The path ends in a slash, like the directories in the collection above.
    b->NewDirectory(std::filesystem::current_path().string() + "/bilder/");
    return b;
  });
  AddSample<TChDirDialog>(t, kStreamChDirDialog,
                          [](const TStreamWorld&) { return new TChDirDialog(cdHelpButton, 9); });
  AddSample<TNavFileList>(t, kStreamNavFileList, [](const TStreamWorld&) {
    auto* l = Varied(new TNavFileList(TRect(1, 1, 60, 10), nullptr), 6062);
    // No item is focused afterwards, as the mask may match no file in the working directory.
    l->ReadDirectory(std::filesystem::current_path().string(), "*.tex");
    return l;
  });
  AddSample<TNavFileInfoPane>(t, kStreamNavFileInfoPane, [](const TStreamWorld&) {
    return Varied(new TNavFileInfoPane(TRect(1, 18, 70, 20)), 6063);
  });
  AddSample<TNavFileDialog>(t, kStreamNavFileDialog, [](const TStreamWorld&) {
    // Other buttons, mask and history number than in the TFileDialog sample, so the two dialogs do
    // not store the same options.
    return new TNavFileDialog("*.bib", "Literatur", "~D~atei", fdOKButton | fdClearButton, 4);
  });
}

}  // namespace stream_samples
