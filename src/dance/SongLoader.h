#pragma once
// Builds the song list: one row per song, under the template's parent (the list's content), each
// as high as `textMeasure` is laid out. Rows are made only for the part of the list in view and
// set up again for the songs that scroll into view (RecycledRows), so what a row shows (turning
// indicator, "tap to download" cloud) is kept here per song and given to whichever row shows it.
//
// The host has no copy of a scene object, so the template is a prefab (`rowPrefab`) with an
// inactive object made from it in the scene (`listItemTemplate`) that the copies follow.

#include <string>
#include <vector>

#include "core/RemoteModels.h"
#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Handlers.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class ListItemSong;
class RecycledRows;

class SongLoader : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("EndSongDownload", &SongLoader::EndSongDownload))

  // Scene data.
  host::Ref<host::GameObject> listItemTemplate;
  host::Ref<host::RectTransform> textMeasure;
  host::Prefab rowPrefab;

  /// Registers for END_SONG_DOWNLOAD.
  void Start() override;
  /// The songs given join the list, in that order, after those already in it.
  void PopulateList(const std::vector<JukeBoxSong>& songs);
  /// The row showing a song, or null when the song is not in view (or not listed).
  ListItemSong* Row(const std::string& songId) const;
  /// Songs in the list.
  std::size_t RowCount() const { return songs_.size(); }
  /// Row objects made (those of one view of the list).
  std::size_t RowObjects() const;

  /// A song's row state, kept while its row scrolls out of view and back.
  void StartDownload(const std::string& songId);
  void DownloadFailed(const std::string& songId);
  void SetReading(const std::string& songId, bool reading);
  /// END_SONG_DOWNLOAD: that song's row is ready again.
  void EndSongDownload(const std::string& id);

 private:
  struct Listed {
    JukeBoxSong song;
    bool downloading = false;
    bool reading = false;
    bool badge = false;  // "tap to download"
  };
  Listed* Find(const std::string& songId);
  /// Shows the song at `index` in `row`.
  void Bind(host::GameObject& row, std::size_t index);

  std::vector<Listed> songs_;
  host::Ref<RecycledRows> rows_;
  bool listening_ = false;
};

}  // namespace mochi
