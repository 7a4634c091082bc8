#pragma once
// Keys as the PC keyboard delivers them: one character, or an extended key given as
// a NUL byte followed by its scan code.

#include <string>
#include <string_view>

namespace platform {

using Key = std::string;

namespace keys {
inline Key extended(char scanCode) { return Key{'\0', scanCode}; }
inline const Key Enter{"\r"};
inline const Key Backspace{"\b"};
inline const Key Escape{"\x1b"};
inline const Key F1 = extended(59), F2 = extended(60), F3 = extended(61), F4 = extended(62), F5 = extended(63),
                 F6 = extended(64), F7 = extended(65), F8 = extended(66), F9 = extended(67), F10 = extended(68);
inline const Key Home = extended(71), Up = extended(72), PageUp = extended(73), Left = extended(75),
                 Right = extended(77), End = extended(79), Down = extended(80), PageDown = extended(81),
                 Insert = extended(82), Delete = extended(83);
inline bool isExtended(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }
}  // namespace keys

}  // namespace platform
