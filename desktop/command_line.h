// What a file argument on the command line opens: a window on a file, or the file dialog on a
// mask. A name without an extension opens the file of exactly that name when there is one, else
// the name with ".tex" (a new text when that does not exist either).
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct TCommandLineAction {
  enum class Kind {
    None,        // nothing to open (an empty argument)
    OpenFile,    // a window on Name, an expanded full path
    FileDialog,  // the file dialog "FileOpenDialog" with Name as its initial file name
  };
  Kind What = Kind::None;
  std::string Name;
};

// Whether a file of that name can be opened for reading (a directory cannot).
bool FileCanBeRead(const std::string& name);
// Whether name is a directory.
bool IsDirectoryName(const std::string& name);

// The action for one argument. A trailing '/' adds the mask "*.*"; a '?' or '*' makes the
// argument a mask for the file dialog. Otherwise the name has no extension when its last
// component has no point, or more than three characters behind its first point; then
// fileExists decides between the name itself and the name with ".tex", unless the name is a
// directory (isDirectory): then the file dialog opens there with the mask "*.*".
TCommandLineAction CommandLineAction(
    std::string_view argument,
    const std::function<bool(const std::string&)>& fileExists = FileCanBeRead,
    const std::function<bool(const std::string&)>& isDirectory = IsDirectoryName);
