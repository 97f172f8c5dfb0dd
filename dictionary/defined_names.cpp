#include "dictionary/defined_names.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "tv/editors/text_buffer.h"

namespace {

// How a defining command names what it defines.
enum class Defines {
  Command,         // \name or {\name}
  StarredCommand,  // the same; name* is defined too
  Environment,     // {name}: begin{name and end{name
  Counter,         // {name}: thename
  Conditional,     // \ifname: ifname, nametrue, namefalse
  LoopVariables,   // \name or \name/\other...: each name
};

struct Definer {
  std::string_view Word;
  Defines Kind;
};

constexpr std::array kDefiners = {
    Definer{"newcommand", Defines::Command},
    Definer{"renewcommand", Defines::Command},
    Definer{"providecommand", Defines::Command},
    Definer{"DeclareRobustCommand", Defines::Command},
    Definer{"DeclareMathOperator", Defines::Command},
    Definer{"NewDocumentCommand", Defines::StarredCommand},
    Definer{"RenewDocumentCommand", Defines::StarredCommand},
    Definer{"ProvideDocumentCommand", Defines::StarredCommand},
    Definer{"DeclareDocumentCommand", Defines::StarredCommand},
    Definer{"DeclarePairedDelimiter", Defines::StarredCommand},
    Definer{"DeclarePairedDelimiterX", Defines::StarredCommand},
    Definer{"newlength", Defines::Command},
    Definer{"newsavebox", Defines::Command},
    Definer{"def", Defines::Command},
    Definer{"gdef", Defines::Command},
    Definer{"edef", Defines::Command},
    Definer{"xdef", Defines::Command},
    Definer{"let", Defines::Command},
    Definer{"NewCommandCopy", Defines::Command},
    Definer{"DeclareSIUnit", Defines::Command},
    Definer{"pgfmathsetmacro", Defines::Command},
    Definer{"pgfmathtruncatemacro", Defines::Command},
    Definer{"pgfmathsetlengthmacro", Defines::Command},
    Definer{"newcount", Defines::Command},
    Definer{"newdimen", Defines::Command},
    Definer{"newskip", Defines::Command},
    Definer{"newtoks", Defines::Command},
    Definer{"newbox", Defines::Command},
    Definer{"chardef", Defines::Command},
    Definer{"mathchardef", Defines::Command},
    Definer{"newenvironment", Defines::Environment},
    Definer{"renewenvironment", Defines::Environment},
    Definer{"NewDocumentEnvironment", Defines::Environment},
    Definer{"RenewDocumentEnvironment", Defines::Environment},
    Definer{"ProvideDocumentEnvironment", Defines::Environment},
    Definer{"DeclareDocumentEnvironment", Defines::Environment},
    Definer{"newtheorem", Defines::Environment},
    Definer{"newlist", Defines::Environment},
    Definer{"lstnewenvironment", Defines::Environment},
    Definer{"newfloat", Defines::Environment},
    Definer{"newcounter", Defines::Counter},
    Definer{"newif", Defines::Conditional},
    Definer{"foreach", Defines::LoopVariables},
};

constexpr bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool IsEnvironmentChar(char c) {
  return IsLetter(c) || c == '*';
}

// Reads a text from a position up to an end (a line's end, or the end of a scanned range).
class LineReader {
 public:
  LineReader(const TextBuffer& text, size_t pos, size_t end) : text_(text), pos_(pos), end_(end) {}

  size_t Pos() const { return pos_; }
  bool AtEnd() const { return pos_ >= end_; }
  char Peek() const { return AtEnd() ? '\0' : text_.At(pos_); }
  void Skip() { ++pos_; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') ++pos_;
  }
  void SetPos(size_t pos) { pos_ = pos; }
  // Skips to the next backslash or percent sign (or to the end), a stored run at a time.
  void SkipToBackslashOrPercent() {
    SkipToAny([](std::string_view run) {
      const void* slash = std::memchr(run.data(), '\\', run.size());
      const size_t before =
          slash ? static_cast<size_t>(static_cast<const char*>(slash) - run.data()) : run.size();
      const void* percent = std::memchr(run.data(), '%', before);
      if (percent) return static_cast<size_t>(static_cast<const char*>(percent) - run.data());
      return slash ? before : std::string_view::npos;
    });
  }
  // Skips past the next line break (or to the end).
  void SkipPastLineEnd() {
    SkipToAny([](std::string_view run) {
      const void* lf = std::memchr(run.data(), '\n', run.size());
      return lf ? static_cast<size_t>(static_cast<const char*>(lf) - run.data())
                : std::string_view::npos;
    });
    if (!AtEnd()) ++pos_;
  }
  // The letters from here on, into word (its storage reused).
  void ReadLetters(std::string& word) {
    word.clear();
    while (!AtEnd() && IsLetter(Peek())) word += text_.At(pos_++);
  }
  // The run of characters for which allowed is true.
  template <class Allowed>
  std::string Run(Allowed allowed) {
    std::string run;
    while (!AtEnd() && allowed(Peek())) run += text_.At(pos_++);
    return run;
  }

 private:
  // Moves to the first byte find names in the stored runs ahead (find gives its offset in a
  // run, or npos), or to the end.
  template <class Find>
  void SkipToAny(Find find) {
    const std::string_view front = text_.FrontPart(), back = text_.BackPart();
    while (pos_ < end_) {
      const std::string_view run = pos_ < front.size()
                                       ? front.substr(pos_, std::min(end_, front.size()) - pos_)
                                       : back.substr(pos_ - front.size(), end_ - pos_);
      const size_t at = find(run);
      if (at != std::string_view::npos) {
        pos_ += at;
        return;
      }
      pos_ += run.size();
    }
  }

  const TextBuffer& text_;
  size_t pos_;
  size_t end_;
};

const Definer* FindDefiner(std::string_view word) {
  for (const Definer& d : kDefiners)
    if (d.Word == word) return &d;
  return nullptr;
}

// The names one definition makes known; the reader stands right after the defining word.
std::vector<std::string> DefinedBy(const Definer& definer, LineReader& in) {
  in.Take('*');
  in.SkipBlanks();
  switch (definer.Kind) {
    case Defines::Command:
    case Defines::StarredCommand:
    case Defines::Conditional: {
      if (in.Take('{')) in.SkipBlanks();
      if (!in.Take('\\')) return {};
      const std::string name = in.Run(IsLetter);
      if (name.empty()) return {};
      if (definer.Kind == Defines::StarredCommand) return {name, name + "*"};
      if (definer.Kind == Defines::Conditional && name.size() > 2 && name.starts_with("if"))
        return {name, name.substr(2) + "true", name.substr(2) + "false"};
      return {name};
    }
    case Defines::LoopVariables: {
      std::vector<std::string> names;
      do {
        in.SkipBlanks();
        if (!in.Take('\\')) break;
        std::string name = in.Run(IsLetter);
        if (name.empty()) break;
        names.push_back(std::move(name));
        in.SkipBlanks();
      } while (in.Take('/'));
      return names;
    }
    case Defines::Environment:
    case Defines::Counter: {
      if (!in.Take('{')) return {};
      in.SkipBlanks();
      const std::string name =
          in.Run(definer.Kind == Defines::Counter ? IsLetter : IsEnvironmentChar);
      if (name.empty()) return {};
      if (definer.Kind == Defines::Counter) return {"the" + name};
      return {"begin{" + name, "end{" + name};
    }
  }
  return {};
}

}  // namespace

void DefinedNames::Scan(const TextBuffer& text, size_t from, size_t to,
                        std::vector<Definition>& found) const {
  // One pass over the range: a comment runs to its line's end, and a definition reads its
  // names within its own line only.
  LineReader in(text, from, to);
  std::string word;
  for (;;) {
    in.SkipToBackslashOrPercent();
    if (in.AtEnd()) break;
    if (in.Peek() == '%') {
      in.SkipPastLineEnd();
      continue;
    }
    const size_t start = in.Pos();
    in.Skip();
    in.ReadLetters(word);
    if (word.empty()) {
      in.Skip();  // a control symbol such as \% or \\ .
      continue;
    }
    if (const Definer* definer = FindDefiner(word)) {
      LineReader line(text, in.Pos(), std::min(text.LineEndAt(start), to));
      for (std::string& name : DefinedBy(*definer, line)) found.push_back({start, std::move(name)});
      in.SetPos(line.Pos());
    }
  }
}

void DefinedNames::Add(const std::string& name) const {
  ++counts_[name];
}

void DefinedNames::Remove(const std::string& name) const {
  auto it = counts_.find(name);
  if (it != counts_.end() && --it->second <= 0) counts_.erase(it);
}

void DefinedNames::Rebuild(const TextBuffer& text) {
  Invalidate(text);
  RebuildIfStale();
}

void DefinedNames::Invalidate(const TextBuffer& text) {
  definitions_.clear();
  counts_.clear();
  stale_ = &text;
}

void DefinedNames::RebuildIfStale() const {
  if (!stale_) return;
  const TextBuffer& text = *stale_;
  stale_ = nullptr;
  Scan(text, 0, text.Length(), definitions_);
  for (const Definition& d : definitions_) Add(d.Name);
}

void DefinedNames::Update(const TextBuffer& text, size_t pos, size_t removed, size_t inserted) {
  if (stale_) return;  // the whole text is scanned when first asked for
  const size_t length = text.Length();
  pos = std::min(pos, length);
  inserted = std::min(inserted, length - pos);
  // The lines the edit touched: the same start before and after it, and ends that differ by
  // what the edit added.
  const size_t from = text.LineStartAt(pos);
  const size_t newEnd = text.LineEndAt(pos + inserted);
  const size_t oldEnd = newEnd - inserted + removed;

  auto byStart = [](const Definition& d, size_t offset) { return d.Start < offset; };
  auto first = std::lower_bound(definitions_.begin(), definitions_.end(), from, byStart);
  auto last = std::lower_bound(first, definitions_.end(), oldEnd + 1, byStart);
  for (auto it = first; it != last; ++it) Remove(it->Name);
  for (auto it = last; it != definitions_.end(); ++it) it->Start = it->Start - removed + inserted;

  std::vector<Definition> found;
  Scan(text, from, newEnd, found);
  for (const Definition& d : found) Add(d.Name);
  const auto at = definitions_.erase(first, last);
  definitions_.insert(at, std::make_move_iterator(found.begin()),
                      std::make_move_iterator(found.end()));
}

bool DefinedNames::Contains(std::string_view name) const {
  RebuildIfStale();
  return counts_.find(std::string(name)) != counts_.end();
}
