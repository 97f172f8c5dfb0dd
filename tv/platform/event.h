// The event record that flows through the whole program: one class word and the data of that
// class. Key events keep the BIOS code and carry the typed character as well.
#pragma once

#include <cstdint>

#include "tv/platform/geometry.h"

inline constexpr uint16_t evNothing = 0x0000, evMouseDown = 0x0001, evMouseUp = 0x0002,
                          evMouseMove = 0x0004, evMouseAuto = 0x0008, evMouse = 0x000F,
                          evKeyDown = 0x0010, evKeyboard = 0x0010, evCommand = 0x0100,
                          evBroadcast = 0x0200, evMessage = 0xFF00;

inline constexpr uint8_t mbLeftButton = 0x01, mbRightButton = 0x02, mbMiddleButton = 0x04;

struct TMouseEventData {
  uint8_t Buttons = 0;  // buttons held (mb* bits), after the button swap
  bool Double = false;  // this press came within the double-click interval of the last one
  TPoint Where;         // position in screen cells (views make it local)
};

struct TKeyEventData {
  uint16_t KeyCode = 0;    // BIOS code: scan code * 256 + character code (code page 437)
  char32_t Char = 0;       // the typed character as Unicode, 0 for a non-character key
  uint8_t ShiftState = 0;  // modifiers at the time of the key, kb:: bit layout
  constexpr uint8_t CharCode() const { return KeyCode & 0xFF; }
  constexpr uint8_t ScanCode() const { return KeyCode >> 8; }
};

struct TMessageEventData {
  uint16_t Command = 0;
  void* InfoPtr = nullptr;  // the sender or an object the command is about
  long InfoInt = 0;         // a number, for commands that carry one instead of a pointer
};

struct TEvent {
  uint16_t What = evNothing;
  TMouseEventData Mouse;
  TKeyEventData KeyDown;
  TMessageEventData Message;

  // A command event; info is the sender or the object the command is about.
  static TEvent CommandEvent(uint16_t command, void* info = nullptr) {
    TEvent event;
    event.SetCommand(command, info);
    return event;
  }
  // Turns this event into a command event. The key and mouse data stay, so that a handler can
  // still tell which key or click the command came from.
  void SetCommand(uint16_t command, void* info = nullptr) {
    What = evCommand;
    Message.Command = command;
    Message.InfoPtr = info;
  }
};
