#include "dictionary/defined_names.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tv/editors/text_buffer.h"

namespace {

DefinedNames Scanned(const std::string& text) {
  TextBuffer buffer;
  buffer.Load(text);
  DefinedNames names;
  names.Rebuild(buffer);
  return names;
}

struct Case {
  const char* text;
  std::vector<const char*> known;
  std::vector<const char*> unknown;
};

TEST(DefinedNamesTest, WhatADefinitionMakesKnown) {
  const std::vector<Case> cases = {
      {"\\newcommand{\\foo}{x}", {"foo"}, {"newcommand", "foo*"}},
      {"\\newcommand*\\foo[1]{x} \\renewcommand {\\bar}{y}", {"foo", "bar"}, {}},
      {"\\providecommand{ \\baz}{}\\DeclareRobustCommand\\qux{}", {"baz", "qux"}, {}},
      {"\\DeclareMathOperator*{\\argmax}{arg\\,max}", {"argmax"}, {"argmax*"}},
      {"\\NewDocumentCommand{\\vect}{sm}{}", {"vect", "vect*"}, {}},
      {"\\DeclarePairedDelimiter\\abs{\\lvert}{\\rvert}", {"abs", "abs*"}, {}},
      {"\\def\\Foo#1{#1}\\let\\Bar=\\relax \\let\\Baz\\Bar", {"Foo", "Bar", "Baz"}, {"relax"}},
      {"\\gdef\\a{}\\edef\\b{}\\xdef\\c{}\\newlength{\\mylen}\\newsavebox\\mybox",
       {"a", "b", "c", "mylen", "mybox"},
       {}},
      {"\\newenvironment{myenv}{}{}\\renewenvironment{quote*}{}{}",
       {"begin{myenv", "end{myenv", "begin{quote*", "end{quote*"},
       {"myenv"}},
      {"\\newtheorem{satz}{Satz}[section] \\newtheorem*{bem}{Bemerkung}",
       {"begin{satz", "end{satz", "begin{bem", "end{bem"},
       {}},
      {"\\newlist{todo}{itemize}{2}", {"begin{todo", "end{todo"}, {}},
      {"\\newcounter{aufgabe}", {"theaufgabe"}, {"aufgabe"}},
      {"\\newif\\ifentwurf", {"ifentwurf", "entwurftrue", "entwurffalse"}, {}},
      {"\\foreach \\x in {1,2} \\foreach \\a / \\b in {1/2}", {"x", "a", "b"}, {"in"}},
      {"\\pgfmathsetmacro{\\breite}{2*3}\\DeclareSIUnit\\parsec{pc}", {"breite", "parsec"}, {}},
      // a definition's name ends with its letters
      {"\\newcommand{\\foo@bar}{}", {"foo"}, {"foo@bar"}},
      // comments, escaped percent signs and definitions that are no definitions
      {"% \\newcommand{\\hidden}{}\n\\newcommand{\\shown}{}", {"shown"}, {"hidden"}},
      {"100\\% \\newcommand{\\after}{} % \\def\\gone{}", {"after"}, {"gone"}},
      {"\\newcommandx{\\no}{} \\newcommand{no}{} \\newcommand", {}, {"no", "newcommandx"}},
      {"\\newenvironment", {}, {"begin{", "end{"}},
      // a definition reads its names within its own line; a backslash ends at its line
      {"\\newcommand\n{\\nextline}{}", {}, {"nextline"}},
      {"a\\\n\\def\\z{} %\n\\let\\w\\z", {"z", "w"}, {}},
  };
  for (const Case& c : cases) {
    const DefinedNames names = Scanned(c.text);
    for (const char* name : c.known) EXPECT_TRUE(names.Contains(name)) << c.text << ": " << name;
    for (const char* name : c.unknown) EXPECT_FALSE(names.Contains(name)) << c.text << ": " << name;
  }
}

// Random edits near definitions, line breaks and comments: after each one the index kept up
// edit by edit equals a fresh scan of the whole text.
TEST(DefinedNamesTest, EditByEditEqualsAFullScan) {
  const std::vector<std::string> pieces = {"\\newcommand{\\foo}{x}",
                                           "\\def\\bar{}",
                                           "\\newenvironment{env}{}{}",
                                           "\n",
                                           "\r\n",
                                           "%",
                                           "\\",
                                           "{",
                                           "}",
                                           "abc",
                                           " ",
                                           "\\newtheorem{thm}{Satz}",
                                           "\\let\\x\\y",
                                           "\\newif\\ifq",
                                           "new",
                                           "command",
                                           "\\%"};
  std::mt19937 random(7);
  TextBuffer text(8);  // a tiny gap, so that edits cross it all the time
  DefinedNames names;
  names.Rebuild(text);
  for (int step = 0; step < 4000; ++step) {
    const size_t length = text.Length();
    const size_t pos = length == 0 ? 0 : random() % (length + 1);
    const size_t removed = random() % 3 == 0 ? std::min<size_t>(random() % 12, length - pos) : 0;
    const std::string inserted = random() % 4 == 0 ? "" : pieces[random() % pieces.size()];
    text.Replace(pos, removed, inserted);
    names.Update(text, pos, removed, inserted.size());
    DefinedNames fresh;
    fresh.Rebuild(text);
    ASSERT_EQ(names, fresh) << "step " << step << ": \"" << text.Text() << "\"";
  }
  EXPECT_GT(names.Size(), 10u);
}

}  // namespace

namespace {

// A loaded text is scanned when the check first asks, not at the load: edits made before
// that are in the answer, and the definitions are those of a fresh scan.
TEST(DefinedNamesTest, ALoadedTextIsScannedWhenFirstAskedFor) {
  TextBuffer text;
  DefinedNames names;
  text.SetObserver(&names);
  text.Load("\\newcommand{\\alt}{}\n\\def\\weg{}\n");
  text.Replace(text.Text().find("weg"), 3, "neu");
  text.Insert(0, "\\newif\\ifentwurf\n");
  EXPECT_TRUE(names.Contains("alt"));
  EXPECT_TRUE(names.Contains("neu"));
  EXPECT_TRUE(names.Contains("entwurftrue"));
  EXPECT_FALSE(names.Contains("weg"));
  // Kept up to date edit by edit again from here on.
  text.Insert(text.Length(), "\\let\\spaet\\relax\n");
  EXPECT_TRUE(names.Contains("spaet"));
  DefinedNames fresh;
  fresh.Rebuild(text);
  EXPECT_EQ(names, fresh);
  text.SetObserver(nullptr);
}

}  // namespace
