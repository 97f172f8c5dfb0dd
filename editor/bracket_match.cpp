#include "editor/bracket_match.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/key_classes.h"
#include "editor/tex_edit_window.h"

namespace {

// Calls visit(offset, byte) for the bytes of text from `from` on, forwards or backwards, over
// the two stored runs directly (the scan may cross the whole text); stops at the first offset for
// which visit returns true and returns it.
template <class Visit>
std::optional<size_t> Scan(const TextBuffer& text, size_t from, bool forward, Visit visit) {
  const std::string_view front = text.FrontPart();
  const std::string_view back = text.BackPart();
  const size_t length = text.Length();
  if (forward) {
    for (size_t p = from; p < front.size(); ++p) {
      if (visit(p, front[p])) return p;
    }
    for (size_t p = std::max(from, front.size()); p < length; ++p) {
      if (visit(p, back[p - front.size()])) return p;
    }
    return std::nullopt;
  }
  if (from >= length) return std::nullopt;
  for (size_t p = from + 1; p-- > front.size();) {
    if (visit(p, back[p - front.size()])) return p;
  }
  for (size_t p = std::min(from + 1, front.size()); p-- > 0;) {
    if (visit(p, front[p])) return p;
  }
  return std::nullopt;
}

// The cell of a text offset relative to the view (may lie outside it).
TPoint ViewCell(const TEditor& editor, size_t offset) {
  return {editor.CharPos(offset) - editor.Delta.x,
          static_cast<int>(editor.Buffer.LineOf(offset)) - editor.Delta.y};
}

}  // namespace

std::optional<size_t> FindPartnerBracket(const TextBuffer& text, size_t at) {
  if (at >= text.Length()) return std::nullopt;
  const char c = text.At(at);
  const std::string_view pairs(kBracketPairs);
  const size_t k = pairs.find(c);
  if (c == 0 || k == std::string_view::npos) return std::nullopt;
  const bool opening = k % 2 == 0;
  const char partner = pairs[opening ? k + 1 : k - 1];
  if (!opening && at == 0) return std::nullopt;
  // The depth changes by a table lookup per byte: one well predicted branch per byte, which keeps
  // a scan through a long text short.
  std::array<int8_t, 256> change{};
  change[static_cast<unsigned char>(c)] = 1;
  change[static_cast<unsigned char>(partner)] = -1;
  int64_t depth = 1;
  return Scan(text, opening ? at + 1 : at - 1, opening, [&](size_t, char b) {
    depth += change[static_cast<unsigned char>(b)];
    return depth == 0;
  });
}

std::optional<size_t> FindNextSameChar(const TextBuffer& text, size_t at) {
  if (at >= text.Length()) return std::nullopt;
  const size_t next = text.NextChar(at);
  const std::string ch = text.Text(at, next);
  // A character's first byte never stands inside another character, so a match of its bytes
  // that starts with that byte is the same character.
  return Scan(text, next, true, [&](size_t p, char b) {
    if (b != ch[0]) return false;
    for (size_t i = 1; i < ch.size(); ++i) {
      if (text.At(p + i) != ch[i]) return false;
    }
    return true;
  });
}

void ShowBracketPair(TTeXEditWindow& window, bool typed) {
  TTeXEditor* editor = window.TeXEditor();
  if (!editor) return;
  const size_t cursor = editor->CurPtr;
  if (cursor >= editor->BufLen() || (typed && cursor == 0)) return;
  const size_t at = typed ? cursor - 1 : cursor;
  const std::optional<size_t> partner = FindPartnerBracket(editor->Buffer, at);
  if (!partner) return;
  window.BracketPos = ViewCell(*editor, at);
  window.MatchPos = ViewCell(*editor, *partner);
  window.BracketChar = editor->BufChar(at);
  window.MatchChar = editor->BufChar(*partner);
  editor->ShowBrackets(at, *partner);
  window.BracketsShown = true;
}

void HideBracketPair(TTeXEditWindow& window) {
  if (!window.BracketsShown) return;
  window.BracketsShown = false;
  if (TTeXEditor* editor = window.TeXEditor()) editor->HideBrackets();
}

void MatchBracket(TTeXEditWindow& window) {
  TTeXEditor* editor = window.TeXEditor();
  if (!editor || editor->CurPtr >= editor->BufLen()) return;
  const size_t at = editor->CurPtr;
  const std::optional<size_t> target =
      IsBracketChar(static_cast<unsigned char>(editor->BufChar(at)))
          ? FindPartnerBracket(editor->Buffer, at)
          : FindNextSameChar(editor->Buffer, at);
  if (target) editor->MoveCursor(*target, false);
}
