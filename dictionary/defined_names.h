// The names that a text defines for itself, kept up to date edit by edit, so that the command
// check knows them without asking and without a look at the whole text per key.
//
// Recognised on one line, outside comments (an unescaped % ends the line's scan):
//   \newcommand, \renewcommand, \providecommand, \DeclareRobustCommand, \DeclareMathOperator,
//   \NewDocumentCommand, \RenewDocumentCommand, \ProvideDocumentCommand,
//   \DeclareDocumentCommand, \DeclarePairedDelimiter, \DeclarePairedDelimiterX, \newlength,
//   \newsavebox, \def, \gdef, \edef, \xdef, \let, \NewCommandCopy, \DeclareSIUnit,
//   \pgfmathsetmacro, \pgfmathtruncatemacro, \pgfmathsetlengthmacro, \newcount, \newdimen,
//   \newskip, \newtoks, \newbox, \chardef, \mathchardef — each optionally starred, then the
//   name as \name or {\name}: the name is known (for the document commands and paired
//   delimiters also name*, their starred form);
//   \newenvironment, \renewenvironment, \NewDocumentEnvironment, \RenewDocumentEnvironment,
//   \ProvideDocumentEnvironment, \DeclareDocumentEnvironment, \newtheorem, \newlist,
//   \lstnewenvironment, \newfloat — then {name}: begin{name and end{name are known;
//   \newcounter{name}: thename is known; \newif\ifname: ifname, nametrue and namefalse;
//   \foreach \x or \foreach \x/\y: the loop's variables.
// A name is what the check would see of it: its letters (an environment's letters and '*').
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tv/editors/text_buffer.h"

// As the observer of a text it follows every edit by itself.
class DefinedNames : public TextObserver {
 public:
  // Scans the whole text anew (after it was loaded or replaced).
  void Rebuild(const TextBuffer& text);
  // After an edit of text: at pos, removed bytes were replaced by inserted bytes. Only the
  // lines the edit touched are scanned again.
  void Update(const TextBuffer& text, size_t pos, size_t removed, size_t inserted);
  void TextChanged(const TextBuffer& text, size_t pos, size_t removed, size_t inserted) override {
    Update(text, pos, removed, inserted);
  }
  void TextReplaced(const TextBuffer& text) override { Invalidate(text); }
  // Forgets the definitions of text, which was loaded or replaced: they are scanned from the
  // whole text when they are first asked for, so that a large text's first screen waits for
  // no scan. Edits until then need nothing.
  void Invalidate(const TextBuffer& text);

  // The text defines name (a command word as the check extracts it).
  bool Contains(std::string_view name) const;

  // Number of definitions found (each name of a definition counts).
  size_t Size() const {
    RebuildIfStale();
    return definitions_.size();
  }
  // The same definitions at the same places.
  friend bool operator==(const DefinedNames& a, const DefinedNames& b) {
    a.RebuildIfStale();
    b.RebuildIfStale();
    return a.definitions_ == b.definitions_;
  }

 private:
  struct Definition {
    size_t Start;      // offset of the defining command's backslash
    std::string Name;  // a name the definition makes known
    friend bool operator==(const Definition&, const Definition&) = default;
  };

  // Appends the definitions found in [from, to), which starts at a line start and ends at a
  // line's end.
  void Scan(const TextBuffer& text, size_t from, size_t to, std::vector<Definition>& found) const;
  void Add(const std::string& name) const;
  void Remove(const std::string& name) const;
  void RebuildIfStale() const;

  // Filled when first asked for after an Invalidate, hence mutable.
  mutable std::vector<Definition> definitions_;          // ordered by Start
  mutable std::unordered_map<std::string, int> counts_;  // name -> definitions that make it known
  mutable const TextBuffer* stale_ = nullptr;            // the text to scan before an answer
};
