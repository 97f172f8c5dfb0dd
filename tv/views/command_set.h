// A set of command numbers 0..255 (commands above 255 cannot be disabled and are never in it).
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

class TCommandSet {
 public:
  TCommandSet() = default;
  TCommandSet(std::initializer_list<uint16_t> commands) {
    for (uint16_t c : commands) EnableCmd(c);
  }
  // Commands above 255 always count as contained: they are never disabled.
  bool Has(uint16_t cmd) const { return cmd > 255 || bits_.test(cmd); }
  void EnableCmd(uint16_t cmd) {
    if (cmd <= 255) bits_.set(cmd);
  }
  void DisableCmd(uint16_t cmd) {
    if (cmd <= 255) bits_.reset(cmd);
  }
  void EnableCmd(const TCommandSet& s) { bits_ |= s.bits_; }
  void DisableCmd(const TCommandSet& s) { bits_ &= ~s.bits_; }
  bool IsEmpty() const { return bits_.none(); }
  TCommandSet& operator+=(uint16_t cmd) {
    EnableCmd(cmd);
    return *this;
  }
  TCommandSet& operator-=(uint16_t cmd) {
    DisableCmd(cmd);
    return *this;
  }
  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

 private:
  std::bitset<256> bits_;
};
