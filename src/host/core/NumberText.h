#pragma once
// Floating-point numbers as text and back, the way std::to_chars and std::from_chars do it (the
// "C" form whatever the process's locale), for standard libraries that have those for integers
// only (the web build's libc++ 13).
//
//   ShortestText(12.5f) == "12.5";  ShortestText(1.0f / 3.0f) == "0.33333334";  "1e+20"
//   ParseNumber("2.5") == 2.5;  ParseNumber("2,5"), ParseNumber(" 1"), ParseNumber("") == nothing

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// The shortest text that reads back as the same value, as std::to_chars(first, last, v)
/// writes it: plain digits or an exponent ("1e+20", "1.5e-07"), whichever is shorter, plain on a
/// tie; "inf", "-inf", "nan" for those.
std::string ShortestText(double v);
std::string ShortestText(float v);

/// The whole of `text` as a number in the form std::from_chars reads by default: an optional
/// '-', digits with an optional '.', an optional exponent ("e-3"), or "inf"/"infinity"/"nan" in
/// any case. Nothing when any of the text is left over or the value is out of range.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace host
