/*
 * Defines the program-wide resource pointers, which start out null, and the file's path.
 */
#include "ui/program_resources.h"

TResourceFile* ResourceFile = nullptr;
TStringList* MessageStrings = nullptr;
std::string ResourceFileName;
