// The program's file selection dialog: the framework's file dialog laid out wide, with German
// texts, a four-column file list and a German information line. Everything but construction
// and the information line is the framework's file dialog (tv/filedlg/file_dialog.h).
#pragma once

#include <string_view>

#include "tv/filedlg/file_dialog.h"
#include "tv/filedlg/file_info_pane.h"
#include "tv/filedlg/file_input_line.h"
#include "tv/filedlg/file_list.h"

// Stream type ids.
inline constexpr uint16_t kStreamNavFileList = 6062, kStreamNavFileInfoPane = 6063,
                          kStreamNavFileDialog = 6064;

// The file list made with four columns.
class TNavFileList : public TFileList {
 public:
  TNavFileList(const TRect& bounds, TScrollBar* scrollBar);
  explicit TNavFileList(TStream& s);
  uint16_t StreamType() const override;
};

// The information pane: row 0 the listed directory and mask as an absolute path (up to 79
// characters), row 1 the focused entry's German line (nav_file_info_line.h), blank before any
// entry was focused; the further rows blank. Everything in the pane's colour 1.
class TNavFileInfoPane : public TFileInfoPane {
 public:
  explicit TNavFileInfoPane(const TRect& bounds);
  explicit TNavFileInfoPane(TStream& s);
  void Draw() override;
  uint16_t StreamType() const override;
};

// The dialog, 71 × 23, centred. mask (taken whole) is the wildcard and the name field's first
// text; options as the framework's file dialog takes them (fd* bits); histId the name field's
// history list. The name field takes whole paths.
class TNavFileDialog : public TFileDialog {
 public:
  static constexpr int kNameFieldLength = TFileInputLine::kMaxPathLength;
  TNavFileDialog(std::string_view mask, std::string_view title, std::string_view inputName,
                 uint16_t options, uint8_t histId);
  explicit TNavFileDialog(TStream& s);
  uint16_t StreamType() const override;
};

// Registers the framework's standard dialog classes, then these three.
void RegisterNavFileDialogs();
