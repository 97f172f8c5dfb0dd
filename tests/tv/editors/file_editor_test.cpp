// The file editor: loading and saving byte for byte, backups, errors through the dialog hook,
// the save questions, Save As, save-all and the stored form.
#include "tv/editors/file_editor.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <random>

#include "tests/tv/editors/editor_fixture.h"
#include "tests/tv/editors/temp_dir.h"
#include "tv/editors/register_editors.h"
#include "tv/objects/memory_stream.h"
#include "tv/views/group.h"

namespace {
// Runs the save through the harness's Post. The tests look at the disk straight after this
// returns, so they depend on the callback having run by then. The result of Save() is not passed
// on; tests judge it by the file, Modified and the recorded dialog calls.
void Save(THarness& h, TFileEditor* ed) {
  h.Post([ed] { ed->Save(); });
}
}  // namespace

TEST_F(EditorTest, LoadAndSaveAreByteExact) {
  using namespace std::string_literals;
  // The s suffix on the NUL case makes a std::string of the full length; a plain literal would end
  // at the \0 and the bytes after it would go untested. The cp437 bytes are not valid UTF-8, so
  // they show that loading does not repair or recode what it can't decode.
  const std::string cases[] = {
      "crlf\r\nlines\r\n",
      "lf\nlines\n",
      "no final line end",
      "utf-8 \xC3\xA4\xE2\x82\xAC\r\n",
      "cp437 \x84\x81\xE1\n",
      "nul \0 and control \x01\x1B\x7F bytes\r\n"s,
      "mixed\r\nends\nand a lone \r cr",
      "",
  };
  Open("");
  int n = 0;
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(n);
    const std::string name = File("t" + std::to_string(n++) + ".tex");
    WriteFileBytes(name, bytes);
    // LoadFile takes no argument and reads what FileName names, so the name is set first. The same
    // editor serves all rounds, so each load must also replace the text left by the round before,
    // including its typed Z.
    h_.Post([&] {
      ed_->FileName = name;
      ed_->LoadFile();
    });
    EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), bytes);
    // Saving without an edit must give back the same bytes, with mixed line ends left mixed and no
    // line end added.
    Save(h_, ed_);
    EXPECT_EQ(ReadFileBytes(name), bytes);
    // An edit changes exactly the bytes typed.
    Keys({kbCtrlPgDn});
    Type("Z");
    Save(h_, ed_);
    EXPECT_EQ(ReadFileBytes(name), bytes + "Z");
    EXPECT_FALSE(ed_->Modified);
  }
  // Nothing resets the script inside the loop, so this covers the loads and saves of all eight
  // cases.
  EXPECT_TRUE(DialogScript::Calls.empty());
}

TEST_F(EditorTest, SaveKeepsABackupAndThePermissions) {
  const std::string name = File("diss.tex");
  WriteFileBytes(name, "old\n");
  ::chmod(name.c_str(), 0604);
  Open(name);
  Type("new ");
  Save(h_, ed_);
  EXPECT_EQ(ReadFileBytes(name), "new old\n");
  EXPECT_EQ(ReadFileBytes(File("diss.tex.BAK")), "old\n");
  struct stat st;
  ASSERT_EQ(::stat(name.c_str(), &st), 0);
  // The mask 07777 drops the file type bits that st_mode also holds. 0604 is a telling mode: a
  // file newly created with 0666 under the common umask 022 would end up as 0644, so a match means
  // the old mode was carried over.
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  // Without efBackupFiles no copy is made.
  std::filesystem::remove(File("diss.tex.BAK"));
  // The backup of the first save was removed just above; otherwise the check below would find that
  // one.
  EditorFlags &= ~efBackupFiles;
  Type("x");
  Save(h_, ed_);
  EXPECT_FALSE(std::filesystem::exists(File("diss.tex.BAK")));
}

TEST_F(EditorTest, MissingFileIsANewTextUnderItsName) {
  Open("neu.tex");
  EXPECT_TRUE(ed_->Valid(cmValid));
  EXPECT_EQ(ed_->BufLen(), 0u);
  EXPECT_EQ(ed_->FileName, File("neu.tex"));  // kept as an absolute path
  Type("x\n");
  EXPECT_EQ(ed_->Buffer.LineEnd(), LineEnding::Lf);
  Save(h_, ed_);
  EXPECT_EQ(ReadFileBytes(File("neu.tex")), "x\n");
}

TEST_F(EditorTest, UnreadableFileMakesTheEditorInvalid) {
  std::filesystem::create_directory(File("dir.tex"));
  ASSERT_EQ(::mkfifo(File("pipe.tex").c_str(), 0666), 0);
  WriteFileBytes(File("secret.tex"), "x");
  ::chmod(File("secret.tex").c_str(), 0);
  ::chmod(h_.Dir().c_str(), 0777);
  struct Case {
    const char* name;
    int code;
  };
  // A FIFO is refused without opening it for good: no writer would ever come.
  const Case cases[] = {
      {"dir.tex", edNotRegularFile}, {"pipe.tex", edNotRegularFile}, {"secret.tex", edReadError}};
  Open("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogScript::Reset();
    std::unique_ptr<TFileEditor> ed;
    {
      // Permission bits do not stop root, so the secret file is unreadable only without
      // privileges. The constructor does the loading and must run inside this scope. Valid is
      // asked after the scope has ended, so its false has to come from the failure met during
      // construction, not from a new attempt to read.
      Unprivileged user;
      ed = std::make_unique<TFileEditor>(TRect(0, 0, 10, 3), nullptr, nullptr, nullptr,
                                         File(c.name));
    }
    EXPECT_FALSE(ed->Valid(cmValid));
    // Exactly one message: the constructor and Valid must not both report the same failure. ASSERT
    // is used because the next lines index Calls[0].
    ASSERT_EQ(DialogScript::Calls.size(), 1u);
    EXPECT_EQ(DialogScript::Calls[0].Code, c.code);
    EXPECT_EQ(DialogScript::Calls[0].FileName, File(c.name));
  }
}

// A new text in a directory that takes no new file cannot be created.
TEST_F(EditorTest, FailedSaveIsReportedAndKeepsFileAndText) {
  std::filesystem::create_directory(File("ro"));
  const std::string name = File("ro/a.tex");
  ::chmod(File("ro").c_str(), 0555);
  ::chmod(h_.Dir().c_str(), 0777);
  // Opening a missing file raises no dialog even here, where the directory refuses new files; the
  // single code expected below comes from the save.
  Open(name);
  Type("edited");
  {
    Unprivileged user;
    Save(h_, ed_);
  }
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edCreateError}));
  EXPECT_EQ(DialogScript::Calls[0].FileName, name);
  EXPECT_FALSE(std::filesystem::exists(name));
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), "edited");
  // The text must stay marked as modified, since that mark is what makes Valid ask before the text
  // is given up.
  EXPECT_TRUE(ed_->Modified);
  ::chmod(File("ro").c_str(), 0755);
}

// A disk that fills up while the new text is written (simulated by a file size limit): the
// write error is reported, and neither the file on disk nor the text in the editor suffers.
TEST_F(EditorTest, FullDiskIsAWriteErrorAndKeepsFileAndText) {
  const std::string name = File("full.tex");
  WriteFileBytes(name, "on disk\n");
  Open(name);
  const std::string big(100000, 'x');
  h_.Post([&] { ed_->InsertText(big, false); });
  {
    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without privileges. The text is 100000 + 8 bytes, far beyond 4096, so the write fails
    // partway.
    small.rlim_cur = 4096;
    // By default SIGXFSZ kills the process that writes past the limit. Ignored, the write fails
    // with EFBIG instead and the editor gets an error to report. It is ignored before the limit
    // drops and restored after the limit is lifted, so no write meets the limit with the default
    // action in force.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Save(h_, ed_);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
  }
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edWriteError}));
  EXPECT_EQ(DialogScript::Calls[0].FileName, name);
  EXPECT_EQ(ReadFileBytes(name), "on disk\n");
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), big + "on disk\n");
  EXPECT_TRUE(ed_->Modified);
  EXPECT_FALSE(std::filesystem::exists(File("full.tex.BAK")));
  // rfind with position 0 matches only at the start of the name, so npos means the entry does not
  // begin with this prefix.
  for (const auto& entry : std::filesystem::directory_iterator(h_.Dir())) {
    EXPECT_EQ(entry.path().filename().string().rfind(".zolt-save", 0), std::string::npos)
        << "a half-written file was left: " << entry.path();
  }
  // With room again the same text saves.
  DialogScript::Reset();
  Save(h_, ed_);
  EXPECT_TRUE(DialogScript::Calls.empty());
  EXPECT_EQ(ReadFileBytes(name), big + "on disk\n");
}

TEST_F(EditorTest, ReadOnlyFileOpensButIsNotOverwritten) {
  const std::string name = File("locked.tex");
  WriteFileBytes(name, "locked\n");
  ::chmod(name.c_str(), 0444);
  ::chmod(h_.Dir().c_str(), 0777);
  // Lives to the end of the test, so both the open and the save run without privileges; root could
  // write the file despite mode 0444.
  Unprivileged user;
  Open(name);
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), "locked\n");
  Type("x");
  // The directory is writable for everyone, so putting a new file in place of the old one would be
  // possible. The refusal therefore has to rest on the mode of the file itself.
  Save(h_, ed_);
  // The message says why: the file is write-protected.
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edWriteProtected}));
  EXPECT_EQ(ReadFileBytes(name), "locked\n");
}

TEST_F(EditorTest, ASaveIntoADirectoryThatDoesNotExistSaysSo) {
  const std::string name = File("fehlt/kapitel.tex");
  Open(name);
  Type("x");
  Save(h_, ed_);
  // A different code from the read-only directory case, which reports edCreateError: here the
  // parent directory does not exist at all.
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edNoDirectory}));
  EXPECT_EQ(DialogScript::Calls[0].FileName, name);
  EXPECT_TRUE(ed_->Modified);
}

TEST_F(EditorTest, SaveAsNamesTheTextAndTellsTheWindow) {
  Open("", "text");
  EXPECT_EQ(ed_->Title(), "OhneName");
  // For edSaveAs the info pointer leads to a std::string that the dialog fills in. The name given
  // here is relative and passes through "sub", which this test never creates, so the editor must
  // resolve the ".." by text alone to arrive at the absolute path of named.tex.
  DialogScript::Answers.push_back([](int code, void* info) -> uint16_t {
    EXPECT_EQ(code, edSaveAs);
    *static_cast<std::string*>(info) = "sub/../named.tex";
    return cmOK;
  });
  Save(h_, ed_);  // an unnamed text goes through Save As
  EXPECT_EQ(ed_->FileName, File("named.tex"));
  EXPECT_EQ(ed_->Title(), File("named.tex"));
  EXPECT_EQ(ReadFileBytes(File("named.tex")), "text");
  EXPECT_EQ(win_->TitleUpdates, 1);
  // A cancelled Save As keeps everything as it was.
  Type("!");
  // No answer is scripted for this call; the hook's reply then counts as a cancel.
  h_.Post([this] { ed_->SaveAs(); });
  EXPECT_EQ(ed_->FileName, File("named.tex"));
  EXPECT_TRUE(ed_->Modified);
  EXPECT_EQ(win_->TitleUpdates, 1);
}

TEST_F(EditorTest, SaveAsOntoAnExistingFileAsksFirst) {
  WriteFileBytes(File("other.tex"), "someone else's text");
  Open("", "mine");
  struct Case {
    uint16_t answer;
    const char* onDisk;
    bool named;
  };
  // The order matters. After cmNo the text is still unnamed, so the second round asks again. Were
  // cmYes first, other.tex would become the editor's own file and the next round would raise no
  // replace question.
  for (const Case& c : {Case{cmNo, "someone else's text", false}, Case{cmYes, "mine", true}}) {
    SCOPED_TRACE(c.answer);
    DialogScript::Reset();
    DialogScript::Answers.push_back([](int, void* info) -> uint16_t {
      *static_cast<std::string*>(info) = "other.tex";
      return cmOK;
    });
    // Queued behind the Save As answer: the first dialog takes the file name, the second,
    // edReplaceFile, takes this reply.
    DialogScript::Answer(c.answer);
    h_.Post([this] { ed_->SaveAs(); });
    EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edSaveAs, edReplaceFile}));
    EXPECT_EQ(DialogScript::Calls[1].FileName, File("other.tex"));
    EXPECT_EQ(ReadFileBytes(File("other.tex")), c.onDisk);
    EXPECT_EQ(ed_->FileName == File("other.tex"), c.named);
  }
  // Its own name again is no other file: no question.
  DialogScript::Reset();
  // This answer leaves the info string untouched, so the dialog returns the name the editor put
  // there, which is its current one.
  DialogScript::Answer(cmOK);
  Type("!");
  h_.Post([this] { ed_->SaveAs(); });
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edSaveAs}));
  EXPECT_EQ(ReadFileBytes(File("other.tex")), "!mine");
}

TEST_F(EditorTest, ValidAsksBeforeAModifiedTextIsGivenUp) {
  const std::string name = File("q.tex");
  WriteFileBytes(name, "q");
  Open(name);
  EXPECT_TRUE(ed_->Valid(cmClose));  // unmodified: no question
  Type("1");
  struct Case {
    uint16_t answer;
    bool valid;
    const char* onDisk;
  };
  // Cancel comes first because it leaves the text modified, so the second round still has
  // something to ask about. Yes saves from within Valid: the disk goes from "q" to "1q".
  const Case cases[] = {{cmCancel, false, "q"}, {cmYes, true, "1q"}};
  for (const Case& c : cases) {
    DialogScript::Reset();
    DialogScript::Answer(c.answer);
    bool valid = true;
    h_.Post([&] { valid = ed_->Valid(cmClose); });
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edSaveModify}));
    EXPECT_EQ(DialogScript::Calls[0].FileName, name);
    EXPECT_EQ(ReadFileBytes(name), c.onDisk);
  }
  // No: the text is given up unsaved. An unnamed text asks the untitled question.
  Type("2");
  DialogScript::Reset();
  DialogScript::Answer(cmNo);
  // Starts as the opposite of the expected result, so a callback that did not run would fail the
  // check.
  bool valid = false;
  h_.Post([&] { valid = ed_->Valid(cmQuit); });
  EXPECT_TRUE(valid);
  EXPECT_EQ(ReadFileBytes(name), "1q");
  h_.Post([this] {
    ed_->FileName.clear();
    ed_->Modified = true;
  });
  DialogScript::Reset();
  // Again no answer is scripted, which acts as a cancel. valid is still true from the cmQuit step,
  // so the false comes from this call.
  h_.Post([&] { valid = ed_->Valid(cmClose); });
  EXPECT_FALSE(valid);
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edSaveUntitled}));
}

TEST_F(EditorTest, SaveCommandAndSaveAllBroadcast) {
  const std::string name = File("s.tex");
  WriteFileBytes(name, "s");
  Open(name);
  Type("a");
  h_.Post([this] {
    TEvent e;
    e.What = evCommand;
    e.Message.Command = cmSave;
    ed_->HandleEvent(e);
    // A handled command is cleared to evNothing, so that no other view acts on it as well.
    EXPECT_EQ(e.What, evNothing);
  });
  EXPECT_EQ(ReadFileBytes(name), "as");
  Type("b");
  // Sent to the window, not to the editor, so this also checks that the broadcast is passed down.
  // The cursor still stands behind the "a", hence "abs".
  h_.Post([this] { Message(win_, evBroadcast, cmSaveAll, nullptr); });
  EXPECT_EQ(ReadFileBytes(name), "abs");
  EXPECT_FALSE(ed_->Modified);
}

// The stored form keeps the file name and the place; loading reads the file again.
TEST_F(EditorTest, StoredFileEditorReopensTheFileAtItsPlace) {
  RegisterEditors();
  std::string text;
  for (int i = 0; i < 50; ++i) text += "row " + std::to_string(i) + "\n";
  const std::string name = File("store.tex");
  WriteFileBytes(name, text);
  Open(name);
  Keys({kbPgDn, kbPgDn, kbPgDn, kbRight});
  // Selects one character, so that SelStart and SelEnd differ and a mix-up of the two would show.
  ShiftKey(kbRight);
  const size_t cur = ed_->CurPtr, selStart = ed_->SelStart, selEnd = ed_->SelEnd;
  const TPoint delta = ed_->Delta;
  TMemoryStream out;
  out.Put(ed_);
  ASSERT_EQ(out.Status, stOk);
  // The added line tells a fresh read from a stored copy of the text. It goes at the end, so the
  // stored offsets still point at the same characters.
  WriteFileBytes(name, text + "appended\n");  // the file changed meanwhile
  TMemoryStream in(
      std::string_view(reinterpret_cast<const char*>(out.Data().data()), out.Data().size()));
  std::unique_ptr<TFileEditor> loaded = in.GetAs<TFileEditor>();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(in.Status, stOk);
  EXPECT_EQ(loaded->FileName, name);
  EXPECT_EQ(loaded->GetText(0, loaded->BufLen()), text + "appended\n");
  EXPECT_EQ(loaded->CurPtr, cur);
  EXPECT_EQ(loaded->SelStart, selStart);
  EXPECT_EQ(loaded->SelEnd, selEnd);
  EXPECT_EQ(loaded->Delta, delta);
  EXPECT_EQ(loaded->CurPos, ed_->CurPos);
  EXPECT_FALSE(loaded->Modified);
}

TEST(FileEditorStream, DamagedStoredFormsNeverCrash) {
  RegisterEditors();
  TempDir dir;
  const std::string name = dir / "f.tex";
  WriteFileBytes(name, "some\ntext\n");
  // There is no fixture here, so the test sets the global hook itself, before the constructor that
  // loads the file, and puts the default back at the end.
  EditorDialog = &DialogScript::Hook;
  TFileEditor original(TRect(0, 0, 30, 8), nullptr, nullptr, nullptr, name);
  original.SetSelect(2, 7, false);
  TMemoryStream out;
  out.Put(&original);
  const std::vector<uint8_t> good = out.Data();
  // The fixed seed gives the same damage on every run, so a failing round can be repeated.
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes = good;
    // Every third round cuts the data to between 0 and size - 1 bytes; the others overwrite one to
    // four bytes at random places.
    if (round % 3 == 0) {
      bytes.resize(rng() % bytes.size());
    } else {
      for (int k = rng() % 4 + 1; k > 0; --k) bytes[rng() % bytes.size()] = rng() & 0xFF;
    }
    TMemoryStream in(std::span<const uint8_t>(bytes.data(), bytes.size()));
    // Get may yield null or an object of another type. The cast gives null for both, and such a
    // round passes by not crashing.
    std::unique_ptr<TStreamable> obj(in.Get());
    if (auto* ed = dynamic_cast<TFileEditor*>(obj.get())) {
      // Stored offsets must fit the text that was actually loaded. The file has 10 bytes and the
      // selection ends at 7; if damage turns the 7 into 255, that value must not reach the editor.
      // A damaged name may lead to no file and an empty text, and then all three offsets have to
      // be 0.
      ASSERT_LE(ed->CurPtr, ed->BufLen());
      ASSERT_LE(ed->SelEnd, ed->BufLen());
      ASSERT_LE(ed->SelStart, ed->SelEnd);
    }
  }
  EditorDialog = &DefaultEditorDialog;
}

// Inside a group the editor keeps its scroll bars and indicator across storing and loading.
TEST(FileEditorStream, GroupRestoresTheEditorsPeers) {
  RegisterEditors();
  RegisterType<TGroup>(6, "TGroup");
  RegisterType<TScrollBar>(3, "TScrollBar");
  TempDir dir;
  const std::string name = dir / "peers.tex";
  WriteFileBytes(name, "peer\ntext\n");
  EditorDialog = &DialogScript::Hook;
  TGroup group(TRect(0, 0, 40, 12));
  auto* v = new TScrollBar(TRect(39, 1, 40, 11));
  auto* hbar = new TScrollBar(TRect(2, 11, 38, 12));
  auto* ind = new TIndicator(TRect(2, 11, 14, 12));
  group.Insert(v);
  group.Insert(hbar);
  group.Insert(ind);
  auto* ed = new TFileEditor(TRect(1, 1, 39, 11), hbar, v, ind, name);
  ed->CanUndo = false;
  // Inserted last, which is why First() yields the editor after loading.
  group.Insert(ed);
  TMemoryStream out;
  out.Put(&group);
  ASSERT_EQ(out.Status, stOk);
  TMemoryStream in(std::span<const uint8_t>(out.Data().data(), out.Data().size()));
  std::unique_ptr<TGroup> loaded = in.GetAs<TGroup>();
  ASSERT_TRUE(loaded);
  auto* led = dynamic_cast<TFileEditor*>(loaded->First());
  ASSERT_NE(led, nullptr);
  EXPECT_EQ(led->GetText(0, led->BufLen()), "peer\ntext\n");
  EXPECT_FALSE(led->CanUndo);
  ASSERT_NE(led->HScrollBar, nullptr);
  // The owner shows that the pointer leads to a view of the new group and not to the original bar.
  // The origins below tell the two bars apart, so swapped peers would be noticed.
  EXPECT_EQ(led->HScrollBar->Owner, loaded.get());
  EXPECT_EQ(led->HScrollBar->Origin, TPoint(2, 11));
  EXPECT_EQ(led->VScrollBar->Origin, TPoint(39, 1));
  ASSERT_NE(led->Indicator, nullptr);
  EXPECT_EQ(led->Indicator->Owner, loaded.get());
  EditorDialog = &DefaultEditorDialog;
}
