/*
 * Shuffles one puzzle by dealing its start points to its pieces at random, then clears the
 * completion state. Start, a released finger and the scene's controller all go through
 * ResetPuzzle, but only the finger's release is reported to analytics.
 */
#include "games/puzzle/reset.h"

#include "analytics/AnalyticsManager.h"
#include "games/common/GameRandom.h"
#include "games/puzzle/drag.h"
#include "games/puzzle/feedback.h"
#include "host/os/Log.h"

namespace mochi {

void reset::Start() {
  ResetPuzzle();
}

void reset::OnMouseUp() {
  ResetPuzzle();
  AnalyticsManager::Manager().SendInteractionEvent(
      AnalyticsManager::Scene::Puzzle, AnalyticsManager::InteractionType::ButtonPressed, "Reset");
}

void reset::ResetPuzzle() {
  GameRandom& random = GameRandom::InScene(GetEngine());
  std::vector<host::GameObject*> points;
  for (const host::Ref<host::GameObject>& point : positionPoints) {
    if (host::GameObject* p = point.Get()) points.push_back(p);
  }
  for (const host::Ref<drag>& ref : piezas) {
    drag* piece = ref.Get();
    if (!piece) continue;
    piece->on_tempel = false;
    piece->on_pos = false;
    if (points.empty()) {
      // More pieces than start points: this one stays where it is.
      host::LogError("reset on '" + Object().Name() + "': no start point left for '" +
                     piece->Object().Name() + "'");
      continue;
    }
    // Both bounds can be drawn: with four points left the range is 0 to 3. An empty list never
    // gets here.
    const auto index =
        static_cast<std::size_t>(random.Integer(0, static_cast<int>(points.size()) - 1));
    const glm::vec3 at = points[index]->transform.localPosition;
    piece->Object().transform.localPosition = at;
    // The piece's return position must follow the shuffle, or a wrong drop would send it back to
    // its old place.
    piece->pos_awal = at;
    // Taking the point out of the local list keeps two pieces from sharing it.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
    piece->Object().transform.localScale = glm::vec3(baseScale);
  }
  if (host::GameObject* face = senyum.Get()) face->SetActive(false);
  if (host::GameObject* root = parent_puzzle.Get()) {
    if (feedback* watcher = root->GetComponent<feedback>()) {
      watcher->selesai = false;
      watcher->isShowed = false;
      watcher->terminado = false;
    }
  }
}

}  // namespace mochi
