#pragma once
// The page's gallery and share sheet (the page's side is shell/mochi-phone.js).
//
// A page cannot write into the phone's photo album; the share sheet can (its "Save image"), and
// a download lands where the browser keeps downloads. So a saved photo goes to the share sheet
// as a file (the Web Share API, where the browser shares files), else it is downloaded; the name
// is the one the desktop gives it in the album's folder. A shared picture goes to the share sheet
// as a PNG, else it is downloaded as the desktop names a shared picture
// ("Mochi_YYYYMMDD_HHMMSS.png").
//
// One share sheet at a time: a share asked while the sheet is open with a photo (the booth's
// share of a photo not saved yet saves it first, and the saving opened the sheet) is the same
// photo, and is folded into that sheet: its end is reported when the sheet closes. A sheet the
// user closes without sharing is an ordinary outcome (a log line); a browser that refuses the
// sheet (no touch just before it) gets the download instead.
//
// A save's outcome is the sheet's: shared (the user picked "Save image", or any target) is
// saved, closed without sharing is cancelled, a sheet that fails is failed; a download is saved
// once the browser has been handed the file. It reaches the app on the main thread, in a later
// frame.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "host/os/GalleryDevice.h"

namespace platform::web {

class WebGallery : public host::GalleryDevice {
 public:
  void SaveImage(host::Engine& engine, std::span<const std::uint8_t> bytes,
                 const std::string& album, const std::string& fileName,
                 host::GallerySaveDone onDone) override;
  void ShareImage(host::Engine& engine, std::vector<std::uint8_t> png,
                  std::function<void()> onDone) override;

  /// The page's report that the hand-over `id` has ended: shared or downloaded (Saved), the
  /// sheet closed without sharing (Cancelled), or Failed. Its completions go to the main thread's
  /// queue.
  void Ended(int id, host::GallerySaveResult outcome);

 private:
  struct Pending {
    host::Engine* engine = nullptr;
    std::function<void()> onShared;  // a share
    host::GallerySaveDone onSaved;   // a save
  };
  std::multimap<int, Pending> pending_;  // by hand-over; a folded share waits on its sheet
};

}  // namespace platform::web
