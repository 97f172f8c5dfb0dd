// The standard dialogs come from the resource file: a damaged one must give a stream error or
// a usable dialog, never a crash.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "tests/tv/filedlg/dialog_test_support.h"
#include "tv/app/app_palette.h"
#include "tv/colordlg/color_dialog.h"
#include "tv/filedlg/ch_dir_dialog.h"
#include "tv/objects/memory_stream.h"
#include "ui/nav_file_dialog.h"

namespace {

std::vector<uint8_t> Stored(const TStreamable& obj) {
  TMemoryStream s;
  s.Put(&obj);
  return s.Data();
}

TEST(DamagedDialogStream, MutatedAndCutStreamsNeverCrash) {
  THarness h(80, 25);  // a small temporary current directory for the listings
  RegisterAllDialogs();
  RegisterNavFileDialogs();
  const std::vector<std::vector<uint8_t>> originals = {
      Stored(TNavFileDialog("*.tex", "Datei", "~N~ame", fdOKButton | fdNoLoadDir, 1)),
      Stored(TChDirDialog(cdNoLoadDir, 2)),
      Stored(TColorDialog(DefaultAppPalette(apColor), AppColorGroups())),
  };
  const std::string palette = std::string(1, '\x87') + DefaultAppPalette(apColor);
  std::mt19937 rng(64);
  for (const std::vector<uint8_t>& bytes : originals) {
    for (int round = 0; round < 700; ++round) {
      std::vector<uint8_t> damaged = bytes;
      if (round % 2) damaged.resize(rng() % (bytes.size() + 1));
      for (int k = 0; k < 1 + round % 4 && !damaged.empty(); ++k)
        damaged[rng() % damaged.size()] = static_cast<uint8_t>(rng());
      TMemoryStream s(damaged);
      std::unique_ptr<TStreamable> obj(s.Get());
      if (s.Status != stOk) continue;
      // What loads must also work as a dialog.
      if (auto* color = dynamic_cast<TColorDialog*>(obj.get())) color->SetData(palette.data());
      if (auto* file = dynamic_cast<TFileDialog*>(obj.get())) (void)file->GetFileName();
      if (auto* view = dynamic_cast<TView*>(obj.get())) view->Draw();
    }
  }
}

}  // namespace
