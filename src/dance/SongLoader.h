#pragma once
// Builds the rows of the song list: one copy of the row template per song, under the template's
// parent (the list's content), each as high as `textMeasure` is laid out.
//
// The host has no copy of a scene object, so the template is a prefab (`rowPrefab`) with an
// inactive object made from it in the scene (`listItemTemplate`) that the copies follow.

#include <string>
#include <vector>

#include "core/RemoteModels.h"
#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"

namespace host {
class GameObject;
class RectTransform;
}  // namespace host

namespace mochi {

class ListItemSong;

class SongLoader : public host::Component {
 public:
  // Scene data.
  host::Ref<host::GameObject> listItemTemplate;
  host::Ref<host::RectTransform> textMeasure;
  host::Prefab rowPrefab;

  /// One row per song, in the order given, after the rows already there.
  void PopulateList(const std::vector<JukeBoxSong>& songs);
  /// The row of a song, or null.
  ListItemSong* Row(const std::string& songId) const;
  std::size_t RowCount() const { return rows_.size(); }

 private:
  std::vector<host::Ref<ListItemSong>> rows_;
};

}  // namespace mochi
