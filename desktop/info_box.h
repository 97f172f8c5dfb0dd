// The information box of command cmInformation: the program's title, the maker's notice and
// the memory that was available for texts at start.
#pragma once

#include <cstdint>
#include <string>

// The available memory in bytes, measured at start before the defaults are applied.
extern int64_t StartMemAvail;

// The memory for texts in KByte: what was available at start minus the 61440 bytes set
// aside for the program's objects.
int64_t TextMemoryKBytes(int64_t startMemAvail);

// The box's text: every line centred (each begins with the centring character 3), lines
// separated by '\n'.
std::string InformationText(int64_t startMemAvail);

// Runs the box, 40 x 15 and titled "Information", centred on the desktop, with its "O~K~"
// button; the result is not used.
void ShowInformationBox();
