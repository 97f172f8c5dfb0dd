// One page of help: a title, paragraphs and cross-references, and its layout for a given width.
//
// The topic's text is the concatenation of its paragraphs' texts. A wrapping paragraph is one run
// of words that is broken at blanks to the width it is shown in; a kept paragraph holds lines
// separated by '\n' that are shown as written and cut at the width. Every paragraph starts on a
// new screen line; an empty kept paragraph is one empty line.
//
// A cross-reference marks a part of the text (byte offset and length in the topic's text) that
// leads to another topic (its context number). It lies inside one paragraph, and inside one line
// of a kept paragraph. Wrapping does not break a line inside a cross-reference unless the
// reference alone is wider than the line.
//
// Columns count display characters: a valid UTF-8 sequence or any other single byte is one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A cross-reference as stored: where its text lies in the topic's text and where it leads.
struct THelpCrossRef {
  uint32_t Offset = 0;  // byte offset of the referenced text in the topic's text
  uint16_t Length = 0;  // its length in bytes (at least 1)
  uint16_t Target = 0;  // context number of the topic it leads to
};

// Where a cross-reference appears on screen at a given width.
struct THelpRefPlace {
  int Line = 0;         // screen line of the topic, from 0
  int Column = 0;       // column of its first character on that line
  int Length = 0;       // its visible width on that line (0 when it lies in a cut-off part)
  uint16_t Target = 0;  // context number it leads to
};

class THelpTopic {
 public:
  THelpTopic() = default;
  explicit THelpTopic(std::string title) : title_(std::move(title)) {}

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Building. Cross-reference offsets count from the start of the topic's text (TextLength()
  // before the paragraph that holds the reference was added, plus its offset in there).
  void AddParagraph(std::string_view text, bool wrap);
  void AddCrossRef(uint32_t offset, uint16_t length, uint16_t target);

  const std::string& Text() const { return text_; }
  size_t TextLength() const { return text_.size(); }
  size_t NumParagraphs() const { return paragraphs_.size(); }
  bool ParagraphWraps(size_t i) const { return paragraphs_[i].Wrap; }
  std::string_view ParagraphText(size_t i) const;
  const std::vector<THelpCrossRef>& CrossRefs() const { return refs_; }

  // True when every cross-reference has a length and lies inside one paragraph (and inside one
  // line of a kept paragraph). Only valid topics are written and accepted from a file.
  bool IsValid() const;

  // Display. Widths below 1 count as 1. Lines outside the topic are empty.
  int NumLines(int width) const;
  std::string GetLine(int lineNo, int width) const;
  int NumCrossRefs() const { return static_cast<int>(refs_.size()); }
  // The place of cross-reference i (0-based); a default place for an index out of range.
  THelpRefPlace GetCrossRef(int i, int width) const;

 private:
  struct Paragraph {
    bool Wrap = true;
    size_t Begin = 0;  // byte range in text_
    size_t End = 0;
  };
  // One screen line: the bytes of the topic's text that it shows.
  struct LineSpan {
    size_t Begin = 0;
    size_t End = 0;  // end of the shown bytes (after a cut or with trailing blanks dropped)
  };

  const std::vector<LineSpan>& Layout(int width) const;
  void LayoutKept(const Paragraph& p, size_t width, std::vector<LineSpan>& out) const;
  // inRef marks the bytes of the text that lie inside a cross-reference after its first byte.
  void LayoutWrapped(const Paragraph& p, size_t width, const std::vector<bool>& inRef,
                     std::vector<LineSpan>& out) const;

  std::string title_;
  std::string text_;
  std::vector<Paragraph> paragraphs_;
  std::vector<THelpCrossRef> refs_;
  // The layout for the last width asked for; rebuilt when the width or the topic changes.
  mutable int layoutWidth_ = 0;
  mutable std::vector<LineSpan> layout_;
};
