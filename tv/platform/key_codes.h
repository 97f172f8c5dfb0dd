// Key codes as the PC BIOS reports them: scan code in the high byte, character in the low byte.
// The terminal decoder produces exactly these; the rest of the program compares against them.
#pragma once

#include <cstdint>

namespace kb {
// A key event may still carry this code: KeyFromChar gives 0 to a character that code page 437
// lacks, and Char then holds the character.
inline constexpr uint16_t NoKey = 0x0000;

// Shift-state bits, laid out as the BIOS shift-flag byte.
inline constexpr uint8_t RightShift = 0x01;
// The decoder sets this bit when a sequence reports Shift without telling the side.
inline constexpr uint8_t LeftShift = 0x02;
// A mask for either side: test it with &, since equality would need both keys held.
inline constexpr uint8_t Shift = RightShift | LeftShift;
inline constexpr uint8_t CtrlShift = 0x04;
inline constexpr uint8_t AltShift = 0x08;
// From here up the bits are toggles that are on, not modifier keys held down, so mask them out
// before comparing a whole state byte with a modifier.
inline constexpr uint8_t ScrollState = 0x10;
inline constexpr uint8_t NumState = 0x20;
inline constexpr uint8_t CapsState = 0x40;
inline constexpr uint8_t InsState = 0x80;
}  // namespace kb

// The framework's names for the codes.
inline constexpr uint16_t kbEsc = 0x011B, kbAltSpace = 0x0200, kbCtrlIns = 0x0400,
                          kbShiftIns = 0x0500, kbCtrlDel = 0x0600, kbShiftDel = 0x0700,
                          kbBack = 0x0E08, kbCtrlBack = 0x0E7F, kbAltBack = 0x0800,
                          kbShiftTab = 0x0F00, kbTab = 0x0F09, kbEnter = 0x1C0D,
                          kbCtrlEnter = 0x1C0A, kbSpace = 0x3920;
// The low byte is 0 because Alt yields no character. The high byte is the letter's scan code, so
// AltKey builds kbAltQ as 0x10 << 8.
inline constexpr uint16_t kbAltQ = 0x1000, kbAltW = 0x1100, kbAltE = 0x1200, kbAltR = 0x1300,
                          kbAltT = 0x1400, kbAltY = 0x1500, kbAltU = 0x1600, kbAltI = 0x1700,
                          kbAltO = 0x1800, kbAltP = 0x1900, kbAltA = 0x1E00, kbAltS = 0x1F00,
                          kbAltD = 0x2000, kbAltF = 0x2100, kbAltG = 0x2200, kbAltH = 0x2300,
                          kbAltJ = 0x2400, kbAltK = 0x2500, kbAltL = 0x2600, kbAltZ = 0x2C00,
                          kbAltX = 0x2D00, kbAltC = 0x2E00, kbAltV = 0x2F00, kbAltB = 0x3000,
                          kbAltN = 0x3100, kbAltM = 0x3200;
// AltKey adds 0x76 to the digit row's scan codes 0x02 to 0x0D: '1' gives 0x02 + 0x76 = 0x78.
// Without the shift Alt+1 would be 0x0200, the same as kbAltSpace.
inline constexpr uint16_t kbAlt1 = 0x7800, kbAlt2 = 0x7900, kbAlt3 = 0x7A00, kbAlt4 = 0x7B00,
                          kbAlt5 = 0x7C00, kbAlt6 = 0x7D00, kbAlt7 = 0x7E00, kbAlt8 = 0x7F00,
                          kbAlt9 = 0x8000, kbAlt0 = 0x8100, kbAltMinus = 0x8200,
                          kbAltEqual = 0x8300;
inline constexpr uint16_t kbCtrlA = 0x1E01, kbCtrlB = 0x3002, kbCtrlC = 0x2E03, kbCtrlD = 0x2004,
                          kbCtrlE = 0x1205, kbCtrlF = 0x2106, kbCtrlG = 0x2207, kbCtrlH = 0x2308,
                          kbCtrlI = 0x1709, kbCtrlJ = 0x240A, kbCtrlK = 0x250B, kbCtrlL = 0x260C,
                          kbCtrlM = 0x320D, kbCtrlN = 0x310E, kbCtrlO = 0x180F, kbCtrlP = 0x1910,
                          kbCtrlQ = 0x1011, kbCtrlR = 0x1312, kbCtrlS = 0x1F13, kbCtrlT = 0x1414,
                          kbCtrlU = 0x1615, kbCtrlV = 0x2F16, kbCtrlW = 0x1117, kbCtrlX = 0x2D18,
                          kbCtrlY = 0x1519, kbCtrlZ = 0x2C1A;
// F1 to F10 run without a gap, but F11 and F12 lie elsewhere: counting ten keys on from kbF1 gives
// 0x4500, not kbF11.
inline constexpr uint16_t kbF1 = 0x3B00, kbF2 = 0x3C00, kbF3 = 0x3D00, kbF4 = 0x3E00, kbF5 = 0x3F00,
                          kbF6 = 0x4000, kbF7 = 0x4100, kbF8 = 0x4200, kbF9 = 0x4300,
                          kbF10 = 0x4400, kbF11 = 0x8500, kbF12 = 0x8600;
// For F1 to F10 the scan code is 0x19 above the plain key's, for F11 and F12 it is 2 above.
inline constexpr uint16_t kbShiftF1 = 0x5400, kbShiftF2 = 0x5500, kbShiftF3 = 0x5600,
                          kbShiftF4 = 0x5700, kbShiftF5 = 0x5800, kbShiftF6 = 0x5900,
                          kbShiftF7 = 0x5A00, kbShiftF8 = 0x5B00, kbShiftF9 = 0x5C00,
                          kbShiftF10 = 0x5D00, kbShiftF11 = 0x8700, kbShiftF12 = 0x8800;
// Here the distances are 0x23 and 4.
inline constexpr uint16_t kbCtrlF1 = 0x5E00, kbCtrlF2 = 0x5F00, kbCtrlF3 = 0x6000,
                          kbCtrlF4 = 0x6100, kbCtrlF5 = 0x6200, kbCtrlF6 = 0x6300,
                          kbCtrlF7 = 0x6400, kbCtrlF8 = 0x6500, kbCtrlF9 = 0x6600,
                          kbCtrlF10 = 0x6700, kbCtrlF11 = 0x8900, kbCtrlF12 = 0x8A00;
// Here the distances are 0x2D and 6.
inline constexpr uint16_t kbAltF1 = 0x6800, kbAltF2 = 0x6900, kbAltF3 = 0x6A00, kbAltF4 = 0x6B00,
                          kbAltF5 = 0x6C00, kbAltF6 = 0x6D00, kbAltF7 = 0x6E00, kbAltF8 = 0x6F00,
                          kbAltF9 = 0x7000, kbAltF10 = 0x7100, kbAltF11 = 0x8B00, kbAltF12 = 0x8C00;
// The grey plus and minus keep their character in the low byte, so the scan code alone tells them
// from the main keys: '-' there is 0x0C2D. In the decoder's table Shift changes the codes of Ins
// and Del but not of the other cursor keys, so Shift+Left shows in ShiftState.
inline constexpr uint16_t kbHome = 0x4700, kbUp = 0x4800, kbPgUp = 0x4900, kbGrayMinus = 0x4A2D,
                          kbLeft = 0x4B00, kbRight = 0x4D00, kbGrayPlus = 0x4E2B, kbEnd = 0x4F00,
                          kbDown = 0x5000, kbPgDn = 0x5100, kbIns = 0x5200, kbDel = 0x5300;
// No fixed distance leads here from the plain keys: Left moves by 0x28, PgUp by 0x3B. That is why
// the decoder looks them up in a table.
inline constexpr uint16_t kbCtrlLeft = 0x7300, kbCtrlRight = 0x7400, kbCtrlEnd = 0x7500,
                          kbCtrlPgDn = 0x7600, kbCtrlHome = 0x7700, kbCtrlPgUp = 0x8400,
                          kbCtrlUp = 0x8D00, kbCtrlDown = 0x9100;
// Alt with the grey keys, as the enhanced keyboard services report them.
inline constexpr uint16_t kbAltHome = 0x9700, kbAltUp = 0x9800, kbAltPgUp = 0x9900,
                          kbAltLeft = 0x9B00, kbAltRight = 0x9D00, kbAltEnd = 0x9F00,
                          kbAltDown = 0xA000, kbAltPgDn = 0xA100, kbAltIns = 0xA200,
                          kbAltDel = 0xA300;

// Scan code of a letter 'A'..'Z' on the US layout, as the BIOS numbers the keys.
constexpr uint8_t ScanCodeOfLetter(char upper) {
  // Indexed by the distance from 'A', so the entries must stay in alphabetical order.
  constexpr uint8_t table[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  // Lower case gives 0, so callers pass upper case. For byte 0x03 KeyFromChar passes 'A' + 3 - 1 =
  // 'C', gets 0x2E and forms 0x2E03, which is kbCtrlC.
  return (upper >= 'A' && upper <= 'Z') ? table[upper - 'A'] : 0;
}
