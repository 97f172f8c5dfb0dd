// State, option, grow and drag flags of views, the standard commands and help contexts.
#pragma once

#include <cstdint>

// View state (TView::State).
inline constexpr uint16_t sfVisible = 0x001, sfCursorVis = 0x002, sfCursorIns = 0x004,
                          sfShadow = 0x008, sfActive = 0x010, sfSelected = 0x020, sfFocused = 0x040,
                          sfDragging = 0x080, sfDisabled = 0x100, sfModal = 0x200,
                          sfDefault = 0x400, sfExposed = 0x800;

// View options (TView::Options).
inline constexpr uint16_t ofSelectable = 0x001, ofTopSelect = 0x002, ofFirstClick = 0x004,
                          ofFramed = 0x008, ofPreProcess = 0x010, ofPostProcess = 0x020,
                          ofBuffered = 0x040, ofTileable = 0x080, ofCenterX = 0x100,
                          ofCenterY = 0x200, ofCentered = 0x300, ofValidate = 0x400;

// Grow modes: which edges follow the owner's lower right corner when it is resized.
inline constexpr uint8_t gfGrowLoX = 0x01, gfGrowLoY = 0x02, gfGrowHiX = 0x04, gfGrowHiY = 0x08,
                         gfGrowAll = 0x0F, gfGrowRel = 0x10;

// Drag modes.
inline constexpr uint8_t dmDragMove = 0x01, dmDragGrow = 0x02, dmLimitLoX = 0x10, dmLimitLoY = 0x20,
                         dmLimitHiX = 0x40, dmLimitHiY = 0x80, dmLimitAll = 0xF0;

// Standard commands.
inline constexpr uint16_t cmValid = 0, cmQuit = 1, cmError = 2, cmMenu = 3, cmClose = 4, cmZoom = 5,
                          cmResize = 6, cmNext = 7, cmPrev = 8, cmHelp = 9, cmOK = 10,
                          cmCancel = 11, cmYes = 12, cmNo = 13, cmDefault = 14;
inline constexpr uint16_t cmCut = 20, cmCopy = 21, cmPaste = 22, cmUndo = 23, cmClear = 24,
                          cmTile = 25, cmCascade = 26;
inline constexpr uint16_t cmNew = 30, cmOpen = 31, cmSave = 32, cmSaveAs = 33, cmSaveAll = 34,
                          cmChangeDir = 35, cmDosShell = 36, cmCloseAll = 37;
// Broadcasts between views.
inline constexpr uint16_t cmReceivedFocus = 50, cmReleasedFocus = 51, cmCommandSetChanged = 52,
                          cmScrollBarChanged = 53, cmScrollBarClicked = 54, cmSelectWindowNum = 55,
                          cmListItemSelected = 56, cmRecordHistory = 60;
// Sent by a group to its views when one of them refused to close (cmQuit, cmClose): views
// that had already agreed take back what they gave up for it.
inline constexpr uint16_t cmCloseRefused = 57;

// Help contexts.
inline constexpr uint16_t hcNoContext = 0, hcDragging = 1;

// Window flags and palettes.
inline constexpr uint8_t wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08;
inline constexpr int16_t wnNoNumber = 0;
inline constexpr int16_t wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2;
