// Numbers of the texts in the resource string list "Strings". Texts 2 to 5 take the file name
// as their "%s" parameter; no other number is used.
#pragma once

#include <cstdint>

inline constexpr uint16_t msgOutOfMemory = 1;        // error, OK
inline constexpr uint16_t msgReadError = 2;          // error, OK; the file name
inline constexpr uint16_t msgWriteError = 3;         // error, OK; the file name
inline constexpr uint16_t msgCreateError = 4;        // error, OK; the file name
inline constexpr uint16_t msgSaveModified = 5;       // information, Yes No Cancel; the file name
inline constexpr uint16_t msgSaveUntitled = 6;       // information, Yes No Cancel
inline constexpr uint16_t msgSearchFailed = 7;       // error, OK
inline constexpr uint16_t msgReplacePrompt = 8;      // information, Yes No Cancel (40 × 7 box)
inline constexpr uint16_t msgHelpFileOpen = 9;       // error, OK
inline constexpr uint16_t msgDesktopOpen = 10;       // error, OK
inline constexpr uint16_t msgDesktopRead = 11;       // error, OK
inline constexpr uint16_t msgDesktopSignature = 12;  // error, OK
inline constexpr uint16_t msgDesktopWrite = 13;      // error, OK

inline constexpr uint16_t msgFirst = msgOutOfMemory, msgLast = msgDesktopWrite;
