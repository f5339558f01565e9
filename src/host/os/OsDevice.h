#pragma once
// Operating-system services and facts that the app reads. Each platform supplies one.

#include <string>

namespace host {

enum class SystemLanguage {
  Unknown,
  English,
  Spanish,
  Portuguese,
  Catalan,
  French,
  German,
  Italian
};

/// The language of an ISO 639-1 code or a POSIX locale ("es", "pt_BR.UTF-8"); Unknown otherwise.
SystemLanguage LanguageFromLocale(const std::string& locale);

/// True for an http or https link without line breaks, the only links the app opens; anything
/// else is refused with a log line.
bool IsOpenableLink(const std::string& url);

/// True for an app identifier made only of letters, digits, '_' and '.' (a package name such as
/// "com.example.app"); anything else is refused with a log line.
bool IsPlainAppId(const std::string& id);

struct LocalDateTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// The local date and time of the machine's clock.
LocalDateTime LocalNow();

struct ScreenInfo {
  /// The screen the app renders into, pixels.
  int width = 1080;
  int height = 1920;
  /// Density, dots per inch (160 is one pixel per density-independent point).
  float dpi = 420.0f;
  /// Height of the whole display including the strips the system keeps for itself (a navigation
  /// bar), pixels; equal to `height` where the system keeps none.
  int fullDisplayHeight = 1920;
};

/// The accelerometer's reading in units of gravity, in the screen's axes: x to the right, y up,
/// z out of the screen toward the viewer. A device held upright in portrait reads (0, -1, 0).
struct Acceleration {
  float x = 0.0f;
  float y = -1.0f;
  float z = 0.0f;
};

class OsDevice {
 public:
  virtual ~OsDevice() = default;
  virtual SystemLanguage Language() const = 0;
  virtual LocalDateTime Now() const = 0;
  virtual ScreenInfo Screen() const = 0;
  /// The device's acceleration now; a device without an accelerometer reads upright.
  virtual Acceleration Accelerometer() const = 0;
  /// The operating system's SDK level; 0 where the platform has none.
  virtual int SdkLevel() const = 0;
  /// A development build shows developer aids.
  virtual bool IsDevelopmentBuild() const = 0;
  /// Opens a link in the system; returns false when refused.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void MoveToBackground() = 0;
  virtual void Quit() = 0;
  /// Whether the app with that identifier is installed on the device (a package on a phone, a
  /// desktop entry on a desktop). False for an identifier IsPlainAppId refuses.
  virtual bool IsAppInstalled(const std::string& id) const = 0;
};

}  // namespace host
