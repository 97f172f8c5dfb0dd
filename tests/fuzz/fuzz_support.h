// What the fuzz targets share: a private temporary directory that is the current directory,
// files written there, the program's questions answered at once (no modal loop may wait for
// input that never comes), and the real application on an in-memory terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TTexApp;

namespace fuzz {

// The directory, made once (with XDG_CONFIG_HOME below it) and made the current directory.
const std::string& WorkDir();
// Writes bytes to WorkDir()/name and returns the path.
std::string WriteTemp(const std::string& name, std::string_view bytes);
// The fuzzer's input as bytes.
inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
// Every question of the editors and every message box is answered with Cancel at once.
void NoQuestions();
// The program's start steps and the application, built once on a headless terminal of 80x25
// with the build's program directory (ZOLT.TVR, ZOLT.HLP …), then NoQuestions().
TTexApp& Application();

}  // namespace fuzz
