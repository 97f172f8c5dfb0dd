#include "base/input_file_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_workspace.h"

namespace {

namespace fs = std::filesystem;

// The text lies in thesis/, the main file in thesis/main/, the program runs in work/.
class InputFileLookup : public TempWorkspace {
 protected:
  void SetUp() override {
    TempWorkspace::SetUp();
    fs::create_directories(root_ / "thesis" / "main");
    text_ = (root_ / "thesis" / "kap0.tex").string();
    main_ = (root_ / "thesis" / "main" / "diss.tex").string();
  }
  std::string Make(const fs::path& path) {
    fs::create_directories(path.parent_path());
    WriteFile(path, "x");
    return path.string();
  }
  std::string text_, main_;
};

TEST_F(InputFileLookup, FindsTheFileAsTeXWould) {
  // Beside the text, with ".tex" added.
  const std::string kap1 = Make(root_ / "thesis" / "kap1.tex");
  EXPECT_EQ(FindInputFile("kap1", text_, main_), kap1);
  // As written before ".tex" is tried.
  const std::string plain = Make(root_ / "thesis" / "kap1");
  EXPECT_EQ(FindInputFile("kap1", text_, main_), plain);
  // A subdirectory of the text's directory.
  const std::string teil = Make(root_ / "thesis" / "teile" / "a.tex");
  EXPECT_EQ(FindInputFile("teile/a", text_, main_), teil);
  // Beside the main file when not beside the text; the current directory last.
  const std::string only = Make(root_ / "thesis" / "main" / "anhang.tex");
  EXPECT_EQ(FindInputFile("anhang", text_, main_), only);
  const std::string here = Make(workDir_ / "lokal.tex");
  EXPECT_EQ(FindInputFile("lokal", text_, main_), here);
  EXPECT_EQ(FindInputFile("lokal", "", ""), here);
  // An absolute name, with ".tex" tried too.
  EXPECT_EQ(FindInputFile((root_ / "thesis" / "kap1").string(), "", ""), plain);
  // A directory of that name is no file.
  fs::create_directory(root_ / "thesis" / "bilder");
  EXPECT_EQ(FindInputFile("bilder", text_, main_), (root_ / "thesis" / "bilder.tex").string());
}

TEST_F(InputFileLookup, ANameThatExistsNowhereLiesBesideTheText) {
  EXPECT_EQ(FindInputFile("neu", text_, main_), (root_ / "thesis" / "neu.tex").string());
  EXPECT_EQ(FindInputFile("neu.sty", text_, ""), (root_ / "thesis" / "neu.sty").string());
  // An untitled text: the current directory.
  EXPECT_EQ(FindInputFile("neu", "", ""), (workDir_ / "neu.tex").string());
}

}  // namespace
