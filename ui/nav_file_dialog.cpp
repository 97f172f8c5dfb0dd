/*
 * Lays out a wide file dialog from the framework's parts and gives the dialog, its list and its
 * information pane their own stream types. The main constructor inserts the views at fixed
 * positions, keeps the name field and the list in the base class's pointers, and finishes through
 * the base class. The stream constructors leave all loading to the base classes. Only the pane
 * changes behaviour, by drawing its own rows.
 */
#include "ui/nav_file_dialog.h"

#include "tv/controls/control_text.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/filedlg/file_input_line.h"
#include "tv/filedlg/register_file_dialogs.h"
#include "tv/nav/history.h"
#include "tv/nav/label.h"
#include "tv/nav/scroll_bar.h"
#include "tv/objects/streamable.h"
#include "tv/views/draw_buffer.h"
#include "ui/nav_file_info_line.h"

// ---- TNavFileList ----

TNavFileList::TNavFileList(const TRect& bounds, TScrollBar* scrollBar)
    : TFileList(bounds, scrollBar, 4) {}

TNavFileList::TNavFileList(TStream& s) : TFileList(s) {}

uint16_t TNavFileList::StreamType() const {
  return kStreamNavFileList;
}

// ---- TNavFileInfoPane ----

TNavFileInfoPane::TNavFileInfoPane(const TRect& bounds) : TFileInfoPane(bounds) {}

TNavFileInfoPane::TNavFileInfoPane(TStream& s) : TFileInfoPane(s) {}

uint16_t TNavFileInfoPane::StreamType() const {
  return kStreamNavFileInfoPane;
}

void TNavFileInfoPane::Draw() {
  const uint8_t color = MapColor(1);
  TDrawBuffer b(Size.x);
  for (int y = 0; y < Size.y; ++y) {
    // The one buffer serves every row, so it is blanked first; otherwise the text of the row above
    // would show through.
    b.MoveChar(0, U' ', color, Size.x);
    if (y == 0) {
      const std::string path = ListedPath();
      // AdvanceChars turns 79 characters into a byte offset, so a path with umlauts is cut between
      // characters.
      b.MoveStr(1, std::string_view(path).substr(0, AdvanceChars(path, 0, 79)), color);
    } else if (y == 1) {
      b.MoveStr(0, NavFileInfoLine(FileBlock), color);
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

// ---- TNavFileDialog ----

TNavFileDialog::TNavFileDialog(std::string_view mask, std::string_view title,
                               std::string_view inputName, uint16_t options, uint8_t histId)
    : TFileDialog(TRect(5, 1, 76, 24), title, mask) {
  FileName = new TFileInputLine(TRect(2, 3, 54, 4), kNameFieldLength);
  // The whole mask is the first text of the name field, taken from the base class.
  FileName->Data = InitMask;
  Insert(FileName);
  // The right edge is the left edge plus the text plus one column: a 4-column name gives columns 2
  // to 7.
  Insert(new TNavLabel(TRect(2, 2, 3 + CStrLen(inputName), 3), inputName, FileName));
  Insert(new TNavHistory(TRect(54, 3, 57, 4), FileName, histId));
  // The bar lies on row 18, right under the list and equally wide. It is made first because the
  // list's constructor takes it.
  auto* bar = new TNavScrollBar(TRect(2, 18, 57, 19));
  Insert(bar);
  FileList = new TNavFileList(TRect(2, 6, 57, 18), bar);
  Insert(FileList);
  // As wide as its text, like the name field's label (six columns would cut "Dateien").
  Insert(new TNavLabel(TRect(2, 5, 3 + CStrLen("~D~ateien"), 6), "~D~ateien", FileList));

  InsertButtonColumn(57, options);
  Insert(new TNavFileInfoPane(TRect(1, 20, 70, 22)));
  // Comes last, when the name field, the list and the buttons are all in place.
  FinishInit(options);
}

TNavFileDialog::TNavFileDialog(TStream& s) : TFileDialog(s) {}

uint16_t TNavFileDialog::StreamType() const {
  return kStreamNavFileDialog;
}

void RegisterNavFileDialogs() {
  RegisterFileDialogs();
  RegisterType<TNavFileList>(kStreamNavFileList, "TNavFileList");
  RegisterType<TNavFileInfoPane>(kStreamNavFileInfoPane, "TNavFileInfoPane");
  RegisterType<TNavFileDialog>(kStreamNavFileDialog, "TNavFileDialog");
}
