// The encoding a loaded text is read in, seen through the real application: what the screen
// shows, what typed characters become in the file, the frame's note, and the refusal of a
// character the text's code page cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "app/tex_app.h"
#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/editors/file_editor.h"
#include "tv/platform/key_codes.h"

namespace {

constexpr std::string_view kRefused = "Das Zeichen € kann in diesem";

struct Case {
  const char* what;
  std::string bytes;      // the file as it lies on disk
  std::string shown;      // what the screen shows of its umlaut line
  std::string note;       // the encoding the frame names, empty for none
  std::string typedAe;    // what a typed ä becomes
  std::string typedEuro;  // what a typed € becomes, empty when it is refused
};

TEST(TextEncoding, ALoadedTextIsShownAndTypedIntoInItsEncoding) {
  const Case cases[] = {
      {"UTF-8", "Grüße aus Köln\n", "Grüße aus Köln", "", "ä", "€"},
      {"ASCII", "Gruesse aus Koeln\n", "Gruesse aus Koeln", "", "ä", "€"},
      {"Latin-1 without declaration",
       "Gr\xFC\xDF"
       "e aus K\xF6ln \x84ok\x93\n",
       "Grüße aus Köln „ok“", "Latin-1", "\xE4", "\x80"},
      {"latin1",
       "\\usepackage[latin1]{inputenc}\nGr\xFC\xDF"
       "e aus K\xF6ln\n",
       "Grüße aus Köln", "Latin-1", "\xE4", "\x80"},
      {"cp437de among other options, a commented declaration before it",
       "% \\usepackage[latin1]{inputenc}\n\\usepackage[T1 , cp437de]{inputenc}\n"
       "Gr\x81\xE1"
       "e aus K\x94ln\n",
       "Grüße aus Köln", "CP437", "\x84", ""},
      {"cp850",
       "\\usepackage[cp850]{inputenc}\nGr\x81\xE1"
       "e aus K\x94ln \x9B\xB5\n",
       "Grüße aus Köln øÁ", "CP850", "\x84", ""},
      {"binary",
       std::string("\x7F"
                   "ELF\x01\x00\xFF\xFE\x81\x9D",
                   10),
       "ÿþ", "Latin-1", "\xE4", "\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TZoltApp z;
    const auto file = z.WorkDir() / "text.tex";
    TZoltApp::WriteFile(file, c.bytes);
    z.Start({"text.tex"});
    auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(z.H().Text().find(c.shown), std::string::npos) << z.H().Text();
    const std::string frame = z.H().Row(1);
    if (c.note.empty()) {
      for (const char* name : {"Latin-1", "CP437", "CP850", "UTF-8"}) {
        EXPECT_EQ(frame.find(name), std::string::npos) << frame;
      }
    } else {
      EXPECT_NE(frame.find(" " + c.note + " "), std::string::npos) << frame;
    }

    z.H().Type("ä");
    z.H().Type("€");
    if (c.typedEuro.empty()) {
      EXPECT_NE(z.H().Text().find(kRefused), std::string::npos) << z.H().Text();
      z.H().Keys({kbEnter});
      EXPECT_EQ(z.H().Text().find(kRefused), std::string::npos);
    }
    z.H().Post([&] { EXPECT_TRUE(window->Editor->Save()); });
    // The typed characters stand before the text, whose bytes are all as they were.
    EXPECT_EQ(TZoltApp::ReadFile(file), c.typedAe + c.typedEuro + c.bytes);
    z.Quit();
  }
}

}  // namespace
