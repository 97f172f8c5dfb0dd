/*
 * Defines the program-wide resource pointers, which the application object sets and clears.
 */
#include "app/program_resources.h"

TResourceFile* ResourceFile = nullptr;
TStringList* MessageStrings = nullptr;
