#include "tv/help/help_topic.h"

#include <algorithm>

namespace {

// Bytes of the display character at pos (a valid UTF-8 sequence, else one byte), not past end.
size_t CharBytes(std::string_view text, size_t pos, size_t end) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  size_t need = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 4;
  } else {
    return 1;
  }
  if (pos + need > end) return 1;
  for (size_t k = 1; k < need; ++k) {
    if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) return 1;
  }
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  // Overlong forms, UTF-16 surrogates and code points above U+10FFFF are not valid.
  if (lead == 0xE0 && second < 0xA0) return 1;
  if (lead == 0xED && second > 0x9F) return 1;
  if (lead == 0xF0 && second < 0x90) return 1;
  if (lead == 0xF4 && second > 0x8F) return 1;
  return need;
}

// Number of display characters in text[begin, end).
size_t Columns(std::string_view text, size_t begin, size_t end) {
  size_t cols = 0;
  for (size_t i = begin; i < end; i += CharBytes(text, i, end)) ++cols;
  return cols;
}

// The byte position after at most maxCols display characters from begin, not past end.
size_t AdvanceColumns(std::string_view text, size_t begin, size_t end, size_t maxCols) {
  size_t i = begin;
  for (size_t cols = 0; i < end && cols < maxCols; ++cols) i += CharBytes(text, i, end);
  return i;
}

}  // namespace

void THelpTopic::AddParagraph(std::string_view text, bool wrap) {
  const size_t begin = text_.size();
  text_.append(text);
  paragraphs_.push_back(Paragraph{wrap, begin, text_.size()});
  layoutWidth_ = 0;
}

void THelpTopic::AddCrossRef(uint32_t offset, uint16_t length, uint16_t target) {
  refs_.push_back(THelpCrossRef{offset, length, target});
  layoutWidth_ = 0;
}

std::string_view THelpTopic::ParagraphText(size_t i) const {
  const Paragraph& p = paragraphs_[i];
  return std::string_view(text_).substr(p.Begin, p.End - p.Begin);
}

bool THelpTopic::IsValid() const {
  std::vector<size_t> newlines;
  for (size_t i = text_.find('\n'); i != std::string::npos; i = text_.find('\n', i + 1)) {
    newlines.push_back(i);
  }
  for (const THelpCrossRef& ref : refs_) {
    if (ref.Length == 0) return false;
    const size_t begin = ref.Offset;
    const size_t end = begin + ref.Length;
    // Paragraphs follow one another, so the holder is the last one that begins at or before.
    auto after =
        std::upper_bound(paragraphs_.begin(), paragraphs_.end(), begin,
                         [](size_t offset, const Paragraph& p) { return offset < p.Begin; });
    if (after == paragraphs_.begin()) return false;
    const Paragraph& holder = *(after - 1);
    if (end > holder.End) return false;
    if (!holder.Wrap) {
      auto newline = std::lower_bound(newlines.begin(), newlines.end(), begin);
      if (newline != newlines.end() && *newline < end) return false;
    }
  }
  return true;
}

void THelpTopic::LayoutKept(const Paragraph& p, size_t width, std::vector<LineSpan>& out) const {
  size_t pos = p.Begin;
  while (true) {
    size_t lineEnd = text_.find('\n', pos);
    if (lineEnd == std::string::npos || lineEnd > p.End) lineEnd = p.End;
    const size_t shown = AdvanceColumns(text_, pos, lineEnd, width);
    out.push_back(LineSpan{pos, shown});
    if (lineEnd >= p.End) break;
    pos = lineEnd + 1;
  }
}

void THelpTopic::LayoutWrapped(const Paragraph& p, size_t width, const std::vector<bool>& inRef,
                               std::vector<LineSpan>& out) const {
  if (p.Begin == p.End) {
    out.push_back(LineSpan{p.Begin, p.Begin});
    return;
  }
  auto isBreak = [&](size_t i) { return text_[i] == ' ' && !inRef[i]; };

  size_t pos = p.Begin;
  while (pos < p.End) {
    size_t i = pos;
    size_t cols = 0;
    size_t lastBreak = pos;  // pos itself is never used as a break
    while (i < p.End && cols < width) {
      if (isBreak(i)) lastBreak = i;
      i += CharBytes(text_, i, p.End);
      ++cols;
    }
    size_t end = i;
    if (i < p.End && !isBreak(i) && lastBreak > pos) end = lastBreak;
    size_t shown = end;
    while (shown > pos && text_[shown - 1] == ' ') --shown;
    size_t next = end;
    while (next < p.End && text_[next] == ' ') ++next;
    out.push_back(LineSpan{pos, shown});
    pos = next;
  }
}

const std::vector<THelpTopic::LineSpan>& THelpTopic::Layout(int width) const {
  width = std::max(width, 1);
  if (layoutWidth_ != width) {
    layout_.clear();
    // Blanks inside a cross-reference (after its first byte) are no places to break. The
    // covering count is built from the references' ends, in time linear in text and references.
    std::vector<int> cover(text_.size() + 1, 0);
    for (const THelpCrossRef& ref : refs_) {
      const size_t begin = std::min<size_t>(size_t{ref.Offset} + 1, text_.size());
      const size_t end = std::min<size_t>(size_t{ref.Offset} + ref.Length, text_.size());
      if (begin >= end) continue;
      ++cover[begin];
      --cover[end];
    }
    std::vector<bool> inRef(text_.size(), false);
    int depth = 0;
    for (size_t i = 0; i < text_.size(); ++i) {
      depth += cover[i];
      inRef[i] = depth > 0;
    }
    for (const Paragraph& p : paragraphs_) {
      if (p.Wrap) {
        LayoutWrapped(p, static_cast<size_t>(width), inRef, layout_);
      } else {
        LayoutKept(p, static_cast<size_t>(width), layout_);
      }
    }
    layoutWidth_ = width;
  }
  return layout_;
}

int THelpTopic::NumLines(int width) const {
  return static_cast<int>(Layout(width).size());
}

std::string THelpTopic::GetLine(int lineNo, int width) const {
  const std::vector<LineSpan>& lines = Layout(width);
  if (lineNo < 0 || static_cast<size_t>(lineNo) >= lines.size()) return {};
  const LineSpan& line = lines[static_cast<size_t>(lineNo)];
  return text_.substr(line.Begin, line.End - line.Begin);
}

THelpRefPlace THelpTopic::GetCrossRef(int i, int width) const {
  if (i < 0 || static_cast<size_t>(i) >= refs_.size()) return {};
  const THelpCrossRef& ref = refs_[static_cast<size_t>(i)];
  const std::vector<LineSpan>& lines = Layout(width);
  THelpRefPlace place;
  place.Target = ref.Target;
  if (lines.empty()) return place;
  // The line that holds the reference's first byte: the last one that begins at or before it
  // (an empty line may begin where the next one begins; the later one is the right one).
  auto after = std::upper_bound(lines.begin(), lines.end(), size_t{ref.Offset},
                                [](size_t offset, const LineSpan& l) { return offset < l.Begin; });
  const size_t index = after == lines.begin() ? 0 : static_cast<size_t>(after - lines.begin()) - 1;
  const LineSpan& line = lines[index];
  const size_t begin = std::clamp<size_t>(ref.Offset, line.Begin, line.End);
  const size_t end = std::clamp<size_t>(size_t{ref.Offset} + ref.Length, begin, line.End);
  place.Line = static_cast<int>(index);
  place.Column = static_cast<int>(Columns(text_, line.Begin, begin));
  place.Length = static_cast<int>(Columns(text_, begin, end));
  return place;
}
