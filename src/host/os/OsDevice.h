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
  int width = 1080;   // pixels
  int height = 1920;  // pixels
  float dpi = 420.0f;
  /// Height of the whole display including system bars, pixels.
  int fullDisplayHeight = 1920;
};

class OsDevice {
 public:
  virtual ~OsDevice() = default;
  virtual SystemLanguage Language() const = 0;
  virtual LocalDateTime Now() const = 0;
  virtual ScreenInfo Screen() const = 0;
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
