/*
 * Reads the run command's arguments into a RunOptions in one pass from left to right. Options
 * without a value are handled first; the others take the next argument as their value, which is
 * checked before it is stored. The first wrong argument ends the pass with Action::Error and one
 * message. Names of scenes and settings are not checked while parsing: UnknownSceneError and
 * UnknownSettingWarnings do that afterwards, against lists the caller supplies.
 */
#include "app/RunOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "host/core/NumberText.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mochi {

namespace {

using platform::headless::HeadlessApp;

/// The whole of `text` as a finite number; nothing for "", "12abc", "inf" or "nan".
std::optional<double> Number(std::string_view text) {
  const std::optional<double> value = host::ParseNumber(text);
  // The finite check matters to range tests such as the one for --dpi: NaN compares false with
  // both limits and would pass.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

/// The whole of `text` as a decimal integer that fits an int.
std::optional<int> Integer(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be used up, so "12px" is refused, as are "+5", " 5" and a number too
  // large for an int. "-5" is read, and the callers' range checks deal with it.
  if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
  return value;
}

// Writes a limit for a message without trailing zeros: 60 becomes "60.000000", then "60.", then
// "60", while 0.5 stays "0.5". The decimal point stops the stripping, so the zeros of a whole
// number survive.
std::string Fixed(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "(none)" : out;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string UnknownSceneError(const RunOptions& o, const std::vector<std::string>& scenes) {
  // An empty scene means none was asked for, which is not an error.
  if (o.scene.empty() || Contains(scenes, o.scene)) return {};
  return "unknown scene '" + o.scene + "'; the scenes are: " + Joined(scenes);
}

std::vector<std::string> UnknownSettingWarnings(const RunOptions& o,
                                                const std::vector<std::string>& keys) {
  std::vector<std::string> warnings;
  // Settings keep every pair given, so an unknown key that is set twice is warned about twice.
  for (const auto& [key, value] : o.settings) {
    if (Contains(keys, key)) continue;
    warnings.push_back("unknown setting '" + key +
                       "' (nothing reads it); the settings are: " + Joined(keys));
  }
  return warnings;
}

std::string RunUsage() {
  return "usage: mochi [--headless] [--script FILE] [--seconds S] [--fps F] [--scene NAME]\n"
         "             [--data DIR] [--pictures DIR] [--lang CODE] [--size WxH] [--dpi N]\n"
         "             [--nav-strip PX]\n"
         "             [--set KEY=VALUE]... [--dev [on|off]] [--no-dev] [--list-scenes] [--help]\n"
         "  without --headless the app opens a window (540x960 by default);\n"
         "  --dev shows the developer's aids in the window (the debug build and headless runs\n"
         "  show them unless --dev off or --no-dev);\n"
         "  --seconds and --fps apply to headless runs (3 s at 60 fps by default);\n"
         "  --list-scenes prints the scenes that --scene takes.\n";
}

// Later options overwrite earlier ones, except --set, whose pairs add up in order. On an error the
// result still holds what was read before it, so the caller has to look at the action first.
RunOptions ParseRunOptions(const std::vector<std::string_view>& args) {
  RunOptions o;
  auto fail = [&](std::string why) {
    o.action = RunOptions::Action::Error;
    o.error = std::move(why);
    return o;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      o.action = RunOptions::Action::Help;
      // Help ends the pass at once: arguments after it are not checked, but a wrong one before it
      // has already returned an error.
      return o;
    }
    if (a == "--dev" || a == "--no-dev") {
      // "--dev on" and "--dev off" say it outright; a bare --dev is on.
      bool on = a == "--dev";
      // The next argument is taken only if it is exactly "on" or "off"; in "--dev --headless" the
      // second stays an option of its own. --no-dev takes no such word.
      if (on && i + 1 < args.size() && (args[i + 1] == "on" || args[i + 1] == "off")) {
        on = args[++i] == "on";
      }
      // Both flags are set together so that the last one given wins: "--dev --no-dev" leaves dev
      // false and noDev true.
      o.dev = on;
      o.noDev = !on;
      continue;
    }
    if (a == "--list-scenes") {
      // The pass goes on, so a wrong argument after this one still turns the action into Error.
      o.action = RunOptions::Action::ListScenes;
      continue;
    }
    // An option listed here also needs a branch below; without one its value would be consumed and
    // have no effect.
    static constexpr std::string_view kWithValue[] = {
        "--seconds", "--fps",  "--script", "--scene", "--data",     "--pictures",
        "--lang",    "--size", "--dpi",    "--set",   "--nav-strip"};
    bool known = false;
    for (std::string_view name : kWithValue) known = known || a == name;
    if (!known) return fail("unknown option: " + std::string(a));
    if (i + 1 >= args.size()) return fail(std::string(a) + " needs a value");
    // Whatever comes next is the value, even if it looks like an option: "--scene --headless" asks
    // for a scene named "--headless".
    const std::string_view v = args[++i];
    const std::string value(v);

    if (a == "--seconds") {
      const auto s = Number(v);
      if (!s || !HeadlessApp::ValidSeconds(*s)) {
        return fail("--seconds wants a number of seconds from 0 to " +
                    Fixed(HeadlessApp::kMaxSeconds) + ", not '" + value + "'");
      }
      o.seconds = *s;
    } else if (a == "--fps") {
      const auto f = Number(v);
      if (!f || !HeadlessApp::ValidFps(*f)) {
        return fail("--fps wants a frame rate above 0 and up to " + Fixed(HeadlessApp::kMaxFps) +
                    ", not '" + value + "'");
      }
      o.fps = *f;
    } else if (a == "--dpi") {
      const auto d = Number(v);
      if (!d || *d < kMinDpi || *d > kMaxDpi) {
        return fail("--dpi wants a density from " + Fixed(kMinDpi) + " to " + Fixed(kMaxDpi) +
                    ", not '" + value + "'");
      }
      o.dpi = static_cast<float>(*d);
    } else if (a == "--nav-strip") {
      const auto n = Integer(v);
      if (!n || *n < 0 || *n > kMaxScreenSide) {
        return fail("--nav-strip wants the strip's height in pixels from 0 to " +
                    std::to_string(kMaxScreenSide) + ", not '" + value + "'");
      }
      o.navStrip = *n;
    } else if (a == "--size") {
      // Splits at the first lower-case x: "1080x1920" gives 1080 and 1920. In "100x200x300" the
      // second part is "200x300", which Integer refuses.
      const std::size_t x = v.find('x');
      const auto w = x == std::string_view::npos ? std::nullopt : Integer(v.substr(0, x));
      const auto h = x == std::string_view::npos ? std::nullopt : Integer(v.substr(x + 1));
      if (!w || !h)
        return fail("--size wants WIDTHxHEIGHT in pixels, e.g. 1080x1920, not '" + value + "'");
      if (*w < kMinScreenSide || *h < kMinScreenSide || *w > kMaxScreenSide ||
          *h > kMaxScreenSide) {
        return fail("--size " + value + " is out of range: each side from " +
                    std::to_string(kMinScreenSide) + " to " + std::to_string(kMaxScreenSide) +
                    " pixels");
      }
      o.width = *w;
      o.height = *h;
    } else if (a == "--set") {
      // Only the first "=" splits, so "a=b=c" sets a to "b=c" and "a=" sets it to an empty text. A
      // key is required.
      const std::size_t eq = v.find('=');
      if (eq == std::string_view::npos || eq == 0) {
        return fail("--set wants KEY=VALUE, not '" + value + "'");
      }
      o.settings.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    } else if (v.empty()) {
      // Placed after the branches that word their own message, so this covers only the options
      // that take plain text, from --script to --lang.
      return fail(std::string(a) + " needs a value");
    } else if (a == "--script") {
      o.script = value;
      // A script implies a headless run, with or without --headless.
      o.headless = true;
    } else if (a == "--scene") {
      o.scene = value;
    } else if (a == "--data") {
      o.data = value;
    } else if (a == "--pictures") {
      o.pictures = value;
    } else if (a == "--lang") {
      o.lang = value;
    }
  }
  return o;
}

}  // namespace mochi
