// The shipped help file against everything that asks it for a page: the LaTeX index, the menus,
// dialogs and controls of the resource file, and the help contexts the program's code names.
// F1 must never end on the page without help, and no cross-reference may lead nowhere.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/register_program.h"
#include "help/latex_index.h"
#include "tv/help/help_file.h"
#include "tv/menus/menu.h"
#include "tv/menus/menu_view.h"
#include "tv/objects/buf_stream.h"
#include "tv/objects/resource_file.h"
#include "tv/views/group.h"

namespace {

const std::string kProgramDir = ZOLT_PROGRAM_DIR;

// Where a context was asked for, for the failure message.
using Uses = std::map<uint16_t, std::set<std::string>>;

void CollectMenu(const TMenu* menu, const std::string& where, Uses& uses) {
  for (const TMenuItem* item = menu ? menu->Items : nullptr; item; item = item->Next) {
    if (item->IsSeparator()) continue;
    uses[item->HelpCtx].insert(where + " '" + item->Name + "'");
    if (item->SubMenu) CollectMenu(item->SubMenu, where, uses);
  }
}

void CollectView(const TView* view, const std::string& where, Uses& uses) {
  if (auto* menuView = dynamic_cast<const TMenuView*>(view)) {
    CollectMenu(menuView->Menu, where, uses);
    return;
  }
  uses[view->HelpCtx].insert(where);
  if (auto* group = dynamic_cast<const TGroup*>(view))
    for (const TView* sub : group->Subviews()) CollectView(sub, where, uses);
}

// Every context the views of the resource file name. The status line names ranges only (its
// items show no page), so it has none.
Uses ResourceFileContexts() {
  Uses uses;
  TResourceFile file(std::make_unique<TBufStream>(kProgramDir + "/ZOLT.TVR", stOpenRead, 4096));
  EXPECT_GT(file.Count(), 0);
  for (int i = 0; i < file.Count(); ++i) {
    const std::string key = file.KeyAt(i);
    if (key == "StatusLine") continue;
    std::unique_ptr<TStreamable> object(file.Get(key));
    EXPECT_NE(object, nullptr) << key;
    if (auto* view = dynamic_cast<const TView*>(object.get()))
      CollectView(view, "ZOLT.TVR " + key, uses);
  }
  return uses;
}

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The number at source[pos] after blanks, or -1.
long NumberAfterBlanks(const std::string& source, size_t pos) {
  while (pos < source.size() && (source[pos] == ' ' || source[pos] == '\n')) ++pos;
  size_t end = pos;
  while (end < source.size() && std::isdigit(static_cast<unsigned char>(source[end]))) ++end;
  if (end == pos || end - pos > 5 || (end < source.size() && IsWordChar(source[end]))) return -1;
  return std::stol(source.substr(pos, end - pos));
}

// The named help contexts of a source text ("hcGoToLine = 686", "hcCommand(31)"); range bounds
// (…First, …Last) name no page.
void CollectSourceContexts(const std::string& source, const std::string& where, Uses& uses) {
  for (size_t at = source.find("hc"); at != std::string::npos; at = source.find("hc", at + 2)) {
    if (at > 0 && IsWordChar(source[at - 1])) continue;
    size_t end = at + 2;
    while (end < source.size() && IsWordChar(source[end])) ++end;
    const std::string name = source.substr(at, end - at);
    if (name.size() < 3 || !std::isupper(static_cast<unsigned char>(name[2]))) continue;
    long context = -1;
    if (name == "hcCommand" && end < source.size() && source[end] == '(') {
      const long command = NumberAfterBlanks(source, end + 1);
      if (command >= 0) context = 1000 + command;
    } else if (!name.ends_with("First") && !name.ends_with("Last")) {
      size_t eq = end;
      while (eq < source.size() && source[eq] == ' ') ++eq;
      if (eq < source.size() && source[eq] == '=' && source.compare(eq, 2, "==") != 0)
        context = NumberAfterBlanks(source, eq + 1);
    }
    if (context > 0 && context <= 0xFFFF)
      uses[static_cast<uint16_t>(context)].insert(where + " " + name);
  }
}

// The named help contexts of the program's code.
Uses CodeContexts() {
  Uses uses;
  const char* folders[] = {"app",    "base",       "ui",         "desktop", "editor", "toolchain",
                           "lognav", "dictionary", "textblocks", "help",    "macros", "settings"};
  for (const char* folder : folders) {
    const std::filesystem::path dir = std::filesystem::path(ZOLT_SOURCE_DIR) / folder;
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      CollectSourceContexts(text.str(), entry.path().lexically_relative(ZOLT_SOURCE_DIR).string(),
                            uses);
    }
  }
  return uses;
}

class HelpPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterProgramTypes(); }
  void SetUp() override {
    file_ = std::make_unique<THelpFile>(kProgramDir + "/ZOLT.HLP");
    ASSERT_EQ(file_->Status, hfOk);
  }
  std::unique_ptr<THelpFile> file_;
};

TEST_F(HelpPages, EveryIndexEntryHasItsPage) {
  size_t present = 0;
  for (const TLatexIndexEntry& e : LatexIndex) {
    if (file_->HasContext(e.Context))
      ++present;
    else
      ADD_FAILURE() << "no page for index entry " << e.Name << " (" << e.Context << ")";
  }
  EXPECT_EQ(present, LatexIndex.size());
}

TEST_F(HelpPages, EveryContextOfTheResourceFileAndTheCodeHasAPage) {
  Uses uses = ResourceFileContexts();
  const Uses code = CodeContexts();
  // The walk of the code finds named contexts and those of hcCommand.
  for (uint16_t named : {686, 709, 56210, 1000}) EXPECT_EQ(code.count(named), 1u) << named;
  for (auto& [context, where] : code) uses[context].insert(where.begin(), where.end());
  // The pages the help commands and the browser open.
  for (uint16_t context : {33, 38, 44, 45, 46, 47, 48, 49, 653, 728})
    uses[static_cast<uint16_t>(context)].insert("help command");
  EXPECT_GT(uses.size(), 100u);  // the walk found the menus and dialogs

  for (const auto& [context, where] : uses) {
    if (context == 0) continue;  // views without help of their own ask their owner
    std::string list;
    for (const std::string& w : where) list += "\n  " + w;
    EXPECT_TRUE(file_->HasContext(context)) << "no page for context " << context << list;
  }
}

TEST_F(HelpPages, EveryCrossReferenceLeadsToAPageAndEveryPageFitsTheWindow) {
  for (uint16_t context : file_->Contexts()) {
    SCOPED_TRACE(context);
    std::unique_ptr<THelpTopic> topic = file_->GetTopic(context);
    ASSERT_NE(topic, nullptr);
    EXPECT_GT(topic->NumLines(60), 0);
    for (const auto& ref : topic->CrossRefs())
      EXPECT_TRUE(file_->HasContext(ref.Target)) << "dangling reference to " << ref.Target;
    // Kept lines fit the help window of an 80-column screen.
    for (size_t p = 0; p < topic->NumParagraphs(); ++p) {
      if (topic->ParagraphWraps(p)) continue;
      std::istringstream lines{std::string(topic->ParagraphText(p))};
      for (std::string line; std::getline(lines, line);) {
        size_t columns = 0;
        for (unsigned char c : line) columns += (c & 0xC0) != 0x80;
        EXPECT_LE(columns, 64u) << line;
      }
    }
  }
}

}  // namespace
