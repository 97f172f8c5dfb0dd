// Finding the file that a name in a TeX text stands for (\input{kap1}, \include{teil/a}), the
// way TeX finds it: beside the text, then beside the main file, then in the current directory,
// each time as written and with ".tex" added.
#pragma once

#include <string>
#include <string_view>

// The path to open for name, found in the order above: relative to the directory of
// currentFile, of mainFile (empty: none) and the current directory; in each directory name as
// written first, then name + ".tex". An absolute name is tried as written and with ".tex".
// When no candidate exists, the name beside currentFile, with ".tex" added when its last
// component has no extension (what TeX would read), so that the file can be made there.
std::string FindInputFile(std::string_view name, std::string_view currentFile,
                          std::string_view mainFile);
