/*
 * Switches the puzzles of a group on and off, for the difficulty chooser and the arrows alike.
 * Both routes end in the SelectPuzzle without arguments, which turns the group's children off
 * before it shows one. The arrows first move the index that it reads.
 */
#include "games/puzzle/ButtonControllerPuzzle.h"

#include "analytics/AnalyticsManager.h"
#include "games/puzzle/feedback.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"

namespace mochi {

void ButtonControllerPuzzle::SetPuzzle(host::GameObject& puzzle) {
  puzzles = puzzle.GetRef();
  SelectPuzzle();
}

void ButtonControllerPuzzle::SelectPuzzle() {
  host::GameObject* group = puzzles.Get();
  if (!group) return;
  const int count = static_cast<int>(group->ChildCount());
  for (int i = 0; i < count; ++i) group->Child(static_cast<std::size_t>(i))->SetActive(false);
  if (count == 0) {
    host::LogError("ButtonControllerPuzzle: the group '" + group->Name() + "' holds no puzzle");
    return;
  }
  if (puzzleActual >= count) {
    // A group shorter than the index reached in another one shows its last puzzle.
    host::LogError("ButtonControllerPuzzle: the group '" + group->Name() + "' has no puzzle " +
                   std::to_string(puzzleActual) + "; its last one shows");
    // The lowered index is stored, so it also applies to the next group chosen.
    puzzleActual = count - 1;
  }
  group->Child(static_cast<std::size_t>(puzzleActual))->SetActive(true);
}

void ButtonControllerPuzzle::SelectPuzzle(int a) {
  host::GameObject* group = puzzles.Get();
  if (!group || group->ChildCount() == 0) return;
  const int count = static_cast<int>(group->ChildCount());
  // The index can lie past the end if the group has lost children since it was last shown; then no
  // puzzle is left behind to clear. This must run before the index moves.
  if (puzzleActual < count) {
    host::GameObject* leaving = group->Child(static_cast<std::size_t>(puzzleActual));
    if (feedback* watcher = leaving->GetComponent<feedback>()) watcher->isShowed = false;
  }
  puzzleActual += a;
  // With three puzzles, -1 from 0 gives -1 and becomes 2, and +1 from 2 gives 3 and becomes 0. A
  // longer step past an end also lands on the opposite end, without carrying the remainder.
  if (puzzleActual < 0) puzzleActual = count - 1;
  if (puzzleActual > count - 1) puzzleActual = 0;
  SelectPuzzle();
}

void control::OnMouseUp() {
  ButtonControllerPuzzle* controller = controllerPuzzle.Get();
  if (!controller) return;
  const bool next = Object().Name() == "next";
  controller->SelectPuzzle(next ? 1 : -1);
  AnalyticsManager::Manager().SendInteractionEvent(AnalyticsManager::Scene::Puzzle,
                                                   AnalyticsManager::InteractionType::ButtonPressed,
                                                   next ? "Next" : "Prev");
}

}  // namespace mochi
