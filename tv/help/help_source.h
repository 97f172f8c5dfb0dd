// The readable help source and its translation into a help file (see help_file.h).
//
// Source format (UTF-8 text, lines end in LF or CR LF):
//
//   .topic Name = 1234              starts a topic with its name and context number (1 to 65535)
//   .topic Name = 12, Other = 13    a topic shown for several contexts; every name can be referred
//                                   to and leads to its own context
//   .title Any text                 optional, directly after the header: the topic's title
//                                   (without it the title is the first name)
//   ; comment                       a line beginning with ';' is skipped
//
// Names are case-sensitive and contain no blanks and none of = , : { }. The lines after a header
// up to the next header are the topic's text:
//   - blank lines separate paragraphs; each blank line between two paragraphs is an empty line
//     on the page (blank lines at the start and the end of a topic are dropped);
//   - a paragraph of lines that begin with a blank (or a tab) keeps its lines as written (tabs
//     expanded to every 8th column, trailing blanks dropped);
//   - a paragraph of lines that begin with anything else wraps: its lines are joined with one
//     blank and broken anew to the width of the window. A change between the two kinds also
//     begins a new paragraph;
//   - {Text:Name} shows Text as a cross-reference to the topic Name; {Name} shows the name itself
//     and leads to it. A reference lies within one line. "{{" stands for one literal "{"; a "}"
//     outside a reference is literal.
//
// Errors are given as "file:line: message": text before the first topic, a malformed header or
// reference, a duplicate name or context, a reference to an unknown name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The outcome of translating a help source.
struct THelpCompileResult {
  std::vector<std::string> Errors;  // "file:line: message", in the order of the source
  std::string Bytes;                // the help file; empty when there are errors
  int TopicCount = 0;               // topics written
  bool Ok() const { return Errors.empty(); }
};

// Translates the source text; fileName is used only in the error messages.
THelpCompileResult CompileHelpSource(std::string_view source, std::string_view fileName);
