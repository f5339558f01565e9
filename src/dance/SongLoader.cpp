/*
 * Turns a list of songs into rows and finds a row again by song id. PopulateList fits the
 * template's height, then copies the prefab beside it for each song, fills in the copy's
 * ListItemSong and appends a Ref to rows_, which Row searches in order. Repeated calls add up:
 * nothing here clears rows_ or skips a song already listed.
 */
#include "dance/SongLoader.h"

#include "core/DataManager.h"
#include "dance/ListItemSong.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

void SongLoader::PopulateList(const std::vector<JukeBoxSong>& songs) {
  host::GameObject* rowTemplate = listItemTemplate.Get();
  if (!rowTemplate || !rowPrefab) {
    host::LogError("SongLoader on '" + Object().Name() + "' has no row template");
    return;
  }
  host::RectTransform* templateBox = rowTemplate->GetComponent<host::RectTransform>();
  if (templateBox) {
    if (host::RectTransform* measure = textMeasure.Get()) {
      // Only the height changes. This comes before the loop because each copy takes its sizeDelta
      // from the template.
      templateBox->SetSize({templateBox->Size().x, measure->Size().y});
    }
  }
  host::Engine& engine = GetEngine();
  DataManager& data = DataManager::Manager();
  for (const JukeBoxSong& song : songs) {
    host::GameObject& row = engine.Instantiate(rowPrefab, rowTemplate->Parent());
    row.SetName("Song " + song.inAppID);
    if (templateBox) {
      if (auto* box = row.GetComponent<host::RectTransform>()) box->sizeDelta = templateBox->sizeDelta;
    }
    row.SetActive(true);
    auto* item = row.GetComponent<ListItemSong>();
    if (!item) {
      host::LogError("SongLoader: the row template has no ListItemSong");
      continue;
    }
    if (host::Text* title = item->songName.Get()) title->text = song.title;
    item->songId = song.inAppID;
    if (host::GameObject* icon = item->playIcon.Get()) icon->SetActive(true);
    // A free song never gets the cloud, and its download state is not even looked up.
    item->ShowDownloadBadge(!song.free && !data.IsSongDownloaded(song));
    rows_.push_back(item->RefAs<ListItemSong>());
  }
}

ListItemSong* SongLoader::Row(const std::string& songId) const {
  for (const host::Ref<ListItemSong>& row : rows_) {
    // Refs to destroyed rows yield null and are passed over; if two rows share an id, the earlier
    // one is returned.
    if (ListItemSong* item = row.Get(); item && item->songId == songId) return item;
  }
  return nullptr;
}

}  // namespace mochi
