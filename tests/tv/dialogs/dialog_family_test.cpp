// The framework's dialog family is built on the navigating classes: every dialog is a
// navigating window, the list boxes and the history viewer are navigating list viewers, the
// windows of the framework are navigating windows and the file-name line a navigating input
// line; so they all follow the navigating rules.
#include <gtest/gtest.h>

#include <type_traits>

#include "tv/colordlg/color_dialog.h"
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
