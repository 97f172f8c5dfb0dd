// The framework's dialog family is built on the navigating classes: every dialog is a
// navigating window, the list boxes and the history viewer are navigating list viewers, the
// windows of the framework are navigating windows and the file-name line a navigating input
// line; so they all follow the navigating rules.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "tv/colordlg/color_dialog.h"
#include "tv/controls/button.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/history_viewer.h"
#include "tv/dialogs/history_window.h"
#include "tv/dialogs/list_box.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/dialogs/sorted_list_box.h"
#include "tv/filedlg/ch_dir_dialog.h"
#include "tv/filedlg/dir_list_box.h"
#include "tv/filedlg/file_dialog.h"
#include "tv/filedlg/file_input_line.h"
#include "tv/filedlg/file_list.h"
#include "tv/platform/key_codes.h"
#include "tv/windows/calculator.h"
#include "tv/windows/edit_window.h"
#include "tv/windows/help_window.h"

namespace {

static_assert(std::is_base_of_v<TNavWindow, TDialog>);
static_assert(std::is_base_of_v<TNavWindow, THistoryWindow>);
static_assert(std::is_base_of_v<TNavWindow, TEditWindow>);
static_assert(std::is_base_of_v<TNavWindow, THelpWindow>);
static_assert(std::is_base_of_v<TNavListViewer, TListBox>);
static_assert(std::is_base_of_v<TNavListViewer, TSortedListBox>);
static_assert(std::is_base_of_v<TNavListViewer, TFileList>);
static_assert(std::is_base_of_v<TNavListViewer, TDirListBox>);
static_assert(std::is_base_of_v<TNavListViewer, THistoryViewer>);
static_assert(std::is_base_of_v<TNavInputLine, TFileInputLine>);
static_assert(std::is_base_of_v<TNavDialog, TFileDialog>);
static_assert(std::is_base_of_v<TNavDialog, TChDirDialog>);
static_assert(std::is_base_of_v<TNavDialog, TColorDialog>);
static_assert(std::is_base_of_v<TNavDialog, TCalculator>);

TEST(DialogFamily, TheFrameworksDialogAndListBoxFollowTheNavigatingRules) {
  // A framework dialog answers the command of its window part.
  TDialog d(TRect(0, 0, 40, 10), "Dialog");
  d.WinCommand = 905;
  EXPECT_EQ(Message(&d, evBroadcast, 905, nullptr), &d);
  EXPECT_EQ(Message(&d, evBroadcast, 906, nullptr), nullptr);
  // A framework list box walks back from its first item like a navigating list viewer.
  auto* box = new TListBox(TRect(1, 1, 20, 5), 1, nullptr);
  d.Insert(box);
  box->SetRange(3);
  box->State |= sfActive | sfFocused | sfSelected;
  TEvent up;
  up.What = evKeyDown;
  up.KeyDown.KeyCode = kbUp;
  box->HandleEvent(up);
  EXPECT_EQ(up.What, evKeyDown);
  EXPECT_EQ(up.KeyDown.KeyCode, kbShiftTab) << "Up on item 0 leaves the list";
}

}  // namespace

namespace {

// A dialog of the given size at origin y in a group 60 x 10, with buttons over the row ranges
// given, after KeepButtonsReachable: its top row.
int PlacedTop(int height, int y, std::vector<std::pair<int, int>> buttonRows) {
  TGroup owner(TRect(0, 0, 60, 10));
  auto* dialog = new TDialog(TRect(0, y, 40, y + height), "Test");
  for (auto [first, last] : buttonRows)
    dialog->Insert(new TButton(TRect(2, first, 12, last + 1), "O~K~", cmOK, bfNormal));
  owner.Insert(dialog);
  dialog->KeepButtonsReachable();
  EXPECT_EQ(dialog->Size.y, height) << "the dialog keeps its size";
  return dialog->Origin.y;
}

}  // namespace

// A dialog that sticks out of its owner is moved in; one taller than it shows its buttons
// (the last one first), else its bottom.
TEST(DialogFamily, ADialogIsPlacedSoThatItsButtonsAreInsideItsOwner) {
  EXPECT_EQ(PlacedTop(6, 2, {{3, 4}}), 2);              // fits: stays
  EXPECT_EQ(PlacedTop(6, 7, {{3, 4}}), 4);              // out at the bottom: moved up
  EXPECT_EQ(PlacedTop(6, -3, {{3, 4}}), 0);             // out at the top: moved down
  EXPECT_EQ(PlacedTop(15, -2, {{12, 13}}), -4);         // buttons at the bottom: last row inside
  EXPECT_EQ(PlacedTop(20, -5, {{2, 3}, {5, 6}}), 0);    // buttons at the top: the top stays
  EXPECT_EQ(PlacedTop(20, 0, {{2, 3}, {14, 15}}), -6);  // the last button wins
  EXPECT_EQ(PlacedTop(15, 0, {}), -5);                  // no buttons: the bottom edge inside
}
