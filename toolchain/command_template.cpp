/*
 * Builds command lines by appending a name or by filling in placeholders. For placeholders, a
 * working line carries a mark for each byte that tells template text from inserted names; the
 * search and the final reduction of % signs both go by these marks, so nothing in a file name is
 * taken for template syntax.
 */
#include "toolchain/command_template.h"

#include <array>
#include <vector>

#include "base/file_names.h"
#include "toolchain/shell_word.h"

namespace {

using NamePart = std::string (*)(std::string_view);

std::string WholeName(std::string_view path) {
  return std::string(path);
}

struct Placeholder {
  std::string_view code;
  NamePart part;
  bool ofTarget;  // the target file, else the window's own file
};

constexpr std::array<Placeholder, 8> kPlaceholders = {{
    {"%hn", NameWithoutExt, true},
    {"%hs", NameWithExt, true},
    {"%hd", WholeName, true},
    {"%hp", DirectoryPart, true},
    {"%fn", NameWithoutExt, false},
    {"%fs", NameWithExt, false},
    {"%fd", WholeName, false},
    {"%fp", DirectoryPart, false},
}};

// The working line and, byte for byte, whether a byte was inserted for a placeholder.
struct WorkingLine {
  // Both members must keep the same length, since a position in one is used as an index into the
  // other. Change them only together, as Replace does.
  std::string text;
  std::vector<bool> inserted;

  // The first occurrence of code at or after from that lies wholly in the template's text.
  size_t FindTemplateText(std::string_view code, size_t from) const {
    // After a rejected hit the search moves on by one byte only, because the template's own code
    // may begin inside the span just refused.
    for (size_t p = text.find(code, from); p != std::string::npos; p = text.find(code, p + 1)) {
      bool own = true;
      for (size_t i = p; i < p + code.size(); ++i) own = own && !inserted[i];
      if (own) return p;
    }
    return std::string::npos;
  }

  void Replace(size_t at, size_t length, std::string_view value) {
    text.replace(at, length, value);
    inserted.erase(inserted.begin() + static_cast<std::ptrdiff_t>(at),
                   inserted.begin() + static_cast<std::ptrdiff_t>(at + length));
    // Marked as inserted, so a file called "a%fn.tex" keeps its "%fn" when that placeholder's turn
    // comes.
    inserted.insert(inserted.begin() + static_cast<std::ptrdiff_t>(at), value.size(), true);
  }
};

}  // namespace

std::string MainOrCurrentFile(std::string_view mainTexFile, std::string_view windowTitle) {
  return std::string(mainTexFile.empty() ? windowTitle : mainTexFile);
}

std::string AppendTargetName(std::string_view templ, std::string_view target) {
  std::string line(templ);
  line += ' ';
  line += ShellWord(NameWithoutExt(target));
  return line;
}

std::string ExpandCommandTemplate(std::string_view templ, std::string_view target,
                                  std::string_view current) {
  WorkingLine line{std::string(templ), std::vector<bool>(templ.size(), false)};
  for (const Placeholder& placeholder : kPlaceholders) {
    const std::string_view file = placeholder.ofTarget ? target : current;
    size_t from = 0;
    // With "%hn %hn" and the target "/d/a.tex" the first hit is at 0; the line becomes "a %hn",
    // from is 1, and the next hit is at 2.
    for (size_t at = line.FindTemplateText(placeholder.code, from); at != std::string::npos;
         at = line.FindTemplateText(placeholder.code, from)) {
      const std::string value = ShellWord(placeholder.part(file));
      line.Replace(at, placeholder.code.size(), value);
      from = at + value.size();
    }
  }
  // The escape: a run of the template's own % signs leaves one.
  std::string result;
  result.reserve(line.text.size());
  bool afterOwnPercent = false;
  for (size_t i = 0; i < line.text.size(); ++i) {
    // An inserted % is kept and also ends a run, so a template % followed by a name that starts
    // with % leaves both. Because placeholders are replaced first, "%%hn" with the name "b" gives
    // "%b".
    const bool ownPercent = line.text[i] == '%' && !line.inserted[i];
    if (!(ownPercent && afterOwnPercent)) result += line.text[i];
    afterOwnPercent = ownPercent;
  }
  return result;
}
