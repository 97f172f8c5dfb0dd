#include "editor/sort_lines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "editor/tex_editor.h"
#include "tv/platform/text_rule.h"

namespace {

// The upper case of a code page 437 code as the sort sees it.
constexpr char32_t UpperCp437(char32_t code) {
  if (code >= 'a' && code <= 'z') return code - 'a' + 'A';
  switch (code) {
    case 0x81:  // ü
      return 0x9A;
    case 0x84:  // ä
      return 0x8E;
    case 0x94:  // ö
      return 0x99;
    default:
      return code;
  }
}

// Appends the sort key of line to key: one code per character.
void AppendKey(std::string_view line, TextEncoding encoding, std::u32string& key) {
  for (size_t i = 0; i < line.size();) {
    const unsigned char b = static_cast<unsigned char>(line[i]);
    if (b < 0x80 || encoding == TextEncoding::Cp437) {
      key += UpperCp437(b);
      ++i;
      continue;
    }
    char32_t ch = 0;
    const size_t n = encoding == TextEncoding::Utf8 ? Utf8SequenceLength(line, i) : 0;
    if (encoding != TextEncoding::Utf8) {
      ch = DecodeByte(encoding, b);  // a byte of another code page sorts as its character
      i += 1;
    } else if (n == 0) {
      ch = Cp437ToUnicode(b);  // a stray byte stands for its code page 437 character
      i += 1;
    } else {
      DecodeDisplayChar(line, i, ch);
      i += n;
    }
    const int code = UnicodeToCp437(ch);
    key += code >= 0 ? UpperCp437(static_cast<char32_t>(code)) : 0x100 + ch;
  }
}

}  // namespace

int CompareLines(std::string_view a, std::string_view b, TextEncoding encoding) {
  std::u32string ka, kb;
  AppendKey(a, encoding, ka);
  AppendKey(b, encoding, kb);
  return ka < kb ? -1 : 1;
}

std::string SortedLines(std::string_view block, TextEncoding encoding, std::string_view lineEnd) {
  struct Line {
    size_t Begin, End;        // the line in block, without its line end
    size_t KeyBegin, KeyEnd;  // its key in keys
  };
  if (block.empty()) return {};
  std::vector<Line> lines;
  std::u32string keys;
  keys.reserve(block.size());
  const bool endsWithBreak = block.back() == '\n';
  for (size_t begin = 0; begin < block.size();) {
    size_t end = block.find('\n', begin);
    const size_t next = end == std::string_view::npos ? block.size() : end + 1;
    if (end == std::string_view::npos) end = block.size();
    if (end > begin && end < block.size() && block[end - 1] == '\r') --end;  // CR LF
    const size_t keyBegin = keys.size();
    AppendKey(block.substr(begin, end - begin), encoding, keys);
    lines.push_back({begin, end, keyBegin, keys.size()});
    begin = next;
  }
  const std::u32string_view all(keys);
  auto key = [&](const Line& l) { return all.substr(l.KeyBegin, l.KeyEnd - l.KeyBegin); };
  // Equal lines come out in the reverse of their order: later ones first.
  std::sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
    const int order = key(a).compare(key(b));
    return order != 0 ? order < 0 : a.Begin > b.Begin;
  });
  std::string sorted;
  sorted.reserve(block.size() + lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) sorted += lineEnd;
    sorted.append(block, lines[i].Begin, lines[i].End - lines[i].Begin);
  }
  if (endsWithBreak) sorted += lineEnd;
  return sorted;
}

bool SortLines(TTeXEditor& editor) {
  if (!editor.HasSelection()) return false;
  const size_t start = editor.SelStart;
  const std::string sorted = SortedLines(editor.GetText(start, editor.SelEnd),
                                         editor.Buffer.Encoding(), editor.Buffer.LineEndBytes());
  const size_t end = start + sorted.size();
  editor.ReplaceAsStep(start, editor.SelEnd - start, sorted, end);
  // The clipboard holds the sorted lines, as after cutting them.
  if (TEditor::Clipboard && TEditor::Clipboard != &editor) {
    editor.SetSelect(start, end, false);
    editor.ClipCopy();
    editor.SetSelect(end, end, false);
  }
  return true;
}
