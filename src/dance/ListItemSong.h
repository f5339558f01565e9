#pragma once
// One row of the song list: the title, the play icon, a "tap to download" cloud on catalogue
// songs not on the device yet, and the turning indicator shown while its song downloads (or is
// read and decoded). While the indicator turns, touches on the row are ignored.

#include <string>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class ListItemSong : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("EndSongDownload", &ListItemSong::EndSongDownload))

  // Scene links (set on the row template).
  host::Ref<host::Text> songName;
  host::Ref<host::GameObject> playIcon;
  /// A radial-fill picture: the download indicator.
  host::Ref<host::Image> downloadImage;
  /// The "tap to download" cloud.
  host::Ref<host::GameObject> downloadBadge;

  bool downloading = false;
  /// Seconds for one turn of the indicator.
  float waitTime = 1.0f;
  std::string songId;

  /// Registers for END_SONG_DOWNLOAD; the indicator starts hidden.
  void Start() override;
  /// Turns the indicator while the row is busy.
  void Update() override;

  /// The row's touch: SELECTED_SONG with its song id, unless it is busy.
  void OnClick();
  /// The download of its song has started: indicator turning, touches ignored.
  void StartDownload();
  /// END_SONG_DOWNLOAD: every row logs it; the row of that song is ready again.
  void EndSongDownload(const std::string& id);
  /// The download failed: the row is ready again and shows "tap to download".
  void DownloadFailed();
  /// The song is being read and decoded (not a download): the indicator turns meanwhile.
  void SetReading(bool reading);
  /// Shows or hides the "tap to download" cloud.
  void ShowDownloadBadge(bool shown);

  bool Busy() const { return downloading || reading_; }

 private:
  void ShowIndicator(bool shown);
  bool reading_ = false;
};

}  // namespace mochi
