// The key codes the game knows by name, named once for every screen and the
// platform's key translation.
#pragma once

#include <cstdint>

namespace dealwise {

// Characters that ReadKey returns for keys without a letter.
inline constexpr uint8_t kEnter = 13;
inline constexpr uint8_t kEsc = 27;

// Keyboard scan codes. Extended keys reach the game as the character 0
// followed by one of these.

inline constexpr uint8_t kScanEsc = 1;
inline constexpr uint8_t kScanBackspace = 14;
inline constexpr uint8_t kScanTab = 15;
inline constexpr uint8_t kScanEnter = 28;
inline constexpr uint8_t kScanSpace = 57;
inline constexpr uint8_t kScanF1 = 59;  // F1..F10 are 59..68
inline constexpr uint8_t kScanF5 = 63;
inline constexpr uint8_t kScanF10 = 68;
inline constexpr uint8_t kScanF11 = 133;
inline constexpr uint8_t kScanF12 = 134;
inline constexpr uint8_t kScanHome = 71;
inline constexpr uint8_t kScanUp = 72;
inline constexpr uint8_t kScanPgUp = 73;
inline constexpr uint8_t kScanLeft = 75;
inline constexpr uint8_t kScanRight = 77;
inline constexpr uint8_t kScanEnd = 79;
inline constexpr uint8_t kScanDown = 80;
inline constexpr uint8_t kScanPgDn = 81;
inline constexpr uint8_t kScanIns = 82;
inline constexpr uint8_t kScanDel = 83;

}  // namespace dealwise
