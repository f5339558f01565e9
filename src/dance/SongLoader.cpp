/*
 * Keeps one record per song in songs_ and feeds a scrolling list whose row objects are reused.
 * PopulateList appends records and sets the count; the rows component then calls makeRow for a new
 * object and bindRow, which leads to Bind, to fill a row with the song at an index. StartDownload,
 * DownloadFailed and SetReading change the record first and then the row, if one shows that song,
 * so a row filled later still gets the right state.
 */
#include "dance/SongLoader.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ui/RecycledRows.h"
#include "dance/ListItemSong.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

void SongLoader::Start() {
  // The flag keeps a second Start from registering the handler twice.
  if (!listening_) EventManager::Manager().Listen(*this, Evento::END_SONG_DOWNLOAD);
  listening_ = true;
}

void SongLoader::PopulateList(const std::vector<JukeBoxSong>& songs) {
  host::GameObject* rowTemplate = listItemTemplate.Get();
  if (!rowTemplate || !rowPrefab || !rowTemplate->Parent()) {
    host::LogError("SongLoader on '" + Object().Name() + "' has no row template");
    return;
  }
  host::RectTransform* templateBox = rowTemplate->GetComponent<host::RectTransform>();
  // The template takes the measured text's height and keeps its own width. New rows copy this size
  // and rowHeight is read from it, so this comes before both.
  if (templateBox) {
    if (host::RectTransform* measure = textMeasure.Get()) {
      templateBox->SetSize({templateBox->Size().x, measure->Size().y});
    }
  }
  DataManager& data = DataManager::Manager();
  for (const JukeBoxSong& song : songs) {
    Listed listed{song};
    // Worked out once, when the song joins the list; after that only the download methods change
    // it. A free song starts without the cloud whether or not it is on the device.
    listed.badge = !song.free && !data.IsSongDownloaded(song);
    songs_.push_back(std::move(listed));
  }
  host::GameObject& content = *rowTemplate->Parent();
  RecycledRows* rows = rows_.Get();
  // The callbacks are set up once; a later call finds rows_ filled and goes on to the height and
  // count.
  if (!rows) {
    rows = content.GetComponent<RecycledRows>();
    if (!rows) rows = &content.AddComponent<RecycledRows>();
    rows_ = rows->RefAs<RecycledRows>();
    // The callbacks are stored in the rows component, so they hold refs checked at each use rather
    // than a bare this.
    host::Ref<SongLoader> self = RefAs<SongLoader>();
    host::Ref<host::GameObject> shape = listItemTemplate;
    rows->makeRow = [prefab = rowPrefab, shape](host::GameObject& parent) -> host::GameObject& {
      host::GameObject& row = parent.GetEngine().Instantiate(prefab, &parent);
      auto* box = row.GetComponent<host::RectTransform>();
      auto* templateBox = shape ? shape->GetComponent<host::RectTransform>() : nullptr;
      if (box && templateBox) box->sizeDelta = templateBox->sizeDelta;
      if (!row.GetComponent<ListItemSong>()) {
        host::LogError("SongLoader: the row template has no ListItemSong");
      }
      return row;
    };
    rows->bindRow = [self](host::GameObject& row, std::size_t index) {
      if (SongLoader* loader = self.Get()) loader->Bind(row, index);
    };
  }
  rows->rowHeight = templateBox ? templateBox->sizeDelta.y : rows->rowHeight;
  // The whole total, not the songs just added: 10 songs and then 5 more give 15.
  rows->SetCount(songs_.size());
}

// The row may have shown another song before, so its states are written even when they are false.
void SongLoader::Bind(host::GameObject& row, std::size_t index) {
  if (index >= songs_.size()) return;
  const Listed& listed = songs_[index];
  row.SetName("Song " + listed.song.inAppID);
  auto* item = row.GetComponent<ListItemSong>();
  if (!item) return;
  if (host::Text* title = item->songName.Get()) title->text = listed.song.title;
  item->songId = listed.song.inAppID;
  if (host::GameObject* icon = item->playIcon.Get()) icon->SetActive(true);
  item->downloading = listed.downloading;
  item->SetReading(listed.reading);
  item->ShowDownloadBadge(listed.badge);
}

// The pointer holds only until songs_ grows, since PopulateList may move the records.
SongLoader::Listed* SongLoader::Find(const std::string& songId) {
  for (Listed& listed : songs_) {
    if (listed.song.inAppID == songId) return &listed;
  }
  return nullptr;
}

ListItemSong* SongLoader::Row(const std::string& songId) const {
  RecycledRows* rows = rows_.Get();
  if (!rows) return nullptr;
  for (std::size_t i = 0; i < songs_.size(); ++i) {
    if (songs_[i].song.inAppID != songId) continue;
    host::GameObject* row = rows->RowOf(i);
    return row ? row->GetComponent<ListItemSong>() : nullptr;
  }
  return nullptr;
}

std::size_t SongLoader::RowObjects() const {
  RecycledRows* rows = rows_.Get();
  return rows ? rows->RowObjects() : 0;
}

void SongLoader::StartDownload(const std::string& songId) {
  if (Listed* listed = Find(songId)) {
    listed->downloading = true;
    listed->badge = false;
  }
  if (ListItemSong* row = Row(songId)) row->StartDownload();
}

void SongLoader::DownloadFailed(const std::string& songId) {
  if (Listed* listed = Find(songId)) {
    listed->downloading = false;
    listed->badge = true;
  }
  if (ListItemSong* row = Row(songId)) row->DownloadFailed();
}

void SongLoader::SetReading(const std::string& songId, bool reading) {
  if (Listed* listed = Find(songId)) listed->reading = reading;
  if (ListItemSong* row = Row(songId)) row->SetReading(reading);
}

void SongLoader::EndSongDownload(const std::string& id) {
  // The row in view hears the event itself; this keeps the state for when it scrolls by again.
  if (Listed* listed = Find(id)) {
    listed->downloading = false;
    listed->badge = false;
  }
}

}  // namespace mochi
