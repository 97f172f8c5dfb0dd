#include "editor/bracket_match.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// One stored run of the text scanned for a partner from index `from` on (forwards) or down to
// it (backwards): `up` adds 1 to depth, `down` subtracts 1, and the byte at which depth reaches 0
// is the partner. Depth carries over to the next run. SSE2 looks at 16 bytes at a time and only
// at the brackets among them, so a scan through a long text stays short; elsewhere a table
// lookup per byte does it.
std::optional<size_t> ScanRun(std::string_view run, size_t from, bool forward, char up, char down,
                              int64_t& depth) {
  std::array<int8_t, 256> change{};
  change[static_cast<unsigned char>(up)] = 1;
  change[static_cast<unsigned char>(down)] = -1;
  const char* const data = run.data();
  if (forward) {
    size_t i = from;
#if defined(__SSE2__)
    const __m128i ups = _mm_set1_epi8(up), downs = _mm_set1_epi8(down);
    for (; i + 16 <= run.size(); i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
      const unsigned upMask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, ups)));
      const unsigned downMask =
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, downs)));
      if (downMask == 0) {
        depth += std::popcount(upMask);
        continue;
      }
      for (unsigned m = upMask | downMask; m != 0; m &= m - 1) {
        const int bit = std::countr_zero(m);
        depth += ((downMask >> bit) & 1) ? -1 : 1;
        if (depth == 0) return i + static_cast<size_t>(bit);
      }
    }
#endif
    for (; i < run.size(); ++i) {
      depth += change[static_cast<unsigned char>(data[i])];
      if (depth == 0) return i;
    }
    return std::nullopt;
  }
  size_t end = from + 1;  // the bytes [0, end) remain, scanned from the top
#if defined(__SSE2__)
  const __m128i ups = _mm_set1_epi8(up), downs = _mm_set1_epi8(down);
  for (; end >= 16; end -= 16) {
    const size_t i = end - 16;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const unsigned upMask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, ups)));
    const unsigned downMask =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, downs)));
    if (downMask == 0) {
      depth += std::popcount(upMask);
      continue;
    }
    for (unsigned m = upMask | downMask; m != 0;) {
      const int bit = 31 - std::countl_zero(m);
      m &= ~(1u << bit);
      depth += ((downMask >> bit) & 1) ? -1 : 1;
      if (depth == 0) return i + static_cast<size_t>(bit);
    }
  }
#endif
  while (end > 0) {
    --end;
    depth += change[static_cast<unsigned char>(data[end])];
    if (depth == 0) return end;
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
  int64_t depth = 1;
  const std::string_view front = text.FrontPart(), back = text.BackPart();
  if (opening) {
    const size_t from = at + 1;
    if (from < front.size()) {
      if (auto found = ScanRun(front, from, true, c, partner, depth)) return *found;
    }
    const size_t inBack = from > front.size() ? from - front.size() : 0;
    if (inBack < back.size()) {
      if (auto found = ScanRun(back, inBack, true, c, partner, depth)) return front.size() + *found;
    }
    return std::nullopt;
  }
  const size_t from = at - 1;
  if (from >= front.size()) {
    if (auto found = ScanRun(back, from - front.size(), false, c, partner, depth)) {
      return front.size() + *found;
    }
  }
  if (!front.empty()) {
    if (auto found = ScanRun(front, std::min(from, front.size() - 1), false, c, partner, depth)) {
      return *found;
    }
  }
  return std::nullopt;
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
