#pragma once
// The run command's options, read from its arguments with every value checked: a wrong option,
// a missing value or a value out of range is one message that names the option and says what
// it wants.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mochi {

struct RunOptions {
  /// What the command is asked to do.
  enum class Action { Run, Help, ListScenes, Error };
  Action action = Action::Run;
  /// For Action::Error: what is wrong, one line naming the option.
  std::string error;

  bool headless = false;
  /// --dev: a development build on the desktop whatever the preset (developer's aids shown).
  bool dev = false;
  /// --dev off or --no-dev: the developer's aids hidden, headless and in the debug build's
  /// window too (which show them otherwise).
  bool noDev = false;
  double seconds = 3.0;
  double fps = 60.0;
  std::string scene;
  std::string script;
  std::string data;
  std::string pictures;
  std::string lang;
  int width = 0;  // 0: the platform's default
  int height = 0;
  float dpi = 0.0f;  // 0: the platform's default (headless 420, desktop the display's)
  /// Headless: pixels the system keeps below the app's screen (a navigation bar), so the full
  /// display is that much taller than the screen.
  int navStrip = 0;
  std::vector<std::pair<std::string, std::string>> settings;
};

/// Limits of the values the options take.
inline constexpr int kMinScreenSide = 200;   // pixels; smaller than any phone screen
inline constexpr int kMaxScreenSide = 8192;  // pixels; larger than any screen
inline constexpr float kMinDpi = 60.0f;
inline constexpr float kMaxDpi = 1000.0f;

/// Reads the arguments after the program's name.
RunOptions ParseRunOptions(const std::vector<std::string_view>& args);

/// What is wrong with a --scene that is not among `scenes` (naming them all); empty when the
/// scene exists or none was asked for.
std::string UnknownSceneError(const RunOptions& options, const std::vector<std::string>& scenes);
/// One warning for each --set key that is not among `keys` (naming them all).
std::vector<std::string> UnknownSettingWarnings(const RunOptions& options,
                                                const std::vector<std::string>& keys);

/// The usage text that --help prints.
std::string RunUsage();

}  // namespace mochi
