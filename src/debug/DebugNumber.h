#pragma once
// Numbers as the debug aids show them: the device language's default format of a float, at most
// 7 significant digits, with a decimal comma where the language writes one.

#include <string>

#include "host/os/OsDevice.h"

namespace mochi {

/// 812.7 → "812.7" in English, "812,7" in Spanish; 60 → "60"; 0.006 → "0.006".
std::string FormatDeviceNumber(float value, host::SystemLanguage language);

}  // namespace mochi
