/*
 * Keeps three things in step: the puzzle group that is switched on, the group
 * ButtonControllerPuzzle works on, and the lit button. The public Activate methods pass their
 * Level to the private Activate, while Start sets the same state for medium on its own, so a
 * change to what a choice switches belongs in both.
 */
#include "games/puzzle/PuzzleGame.h"

#include "analytics/AnalyticsManager.h"
#include "games/puzzle/ButtonControllerPuzzle.h"
#include "host/ui/Image.h"

namespace mochi {

void PuzzleGame::Start() {
  // As a choice of medium, without its analytics event: the scene opens there.
  if (host::GameObject* medium = mediumPuzzle.Get()) {
    if (ButtonControllerPuzzle* controller = buttonControllerPuzzle.Get()) {
      controller->SetPuzzle(*medium);
    }
  }
  if (host::GameObject* g = easyPuzzle.Get()) g->SetActive(false);
  if (host::GameObject* g = hardPuzzle.Get()) g->SetActive(false);
  if (host::GameObject* g = mediumPuzzle.Get()) g->SetActive(true);
  if (host::Image* b = button_medium.Get()) b->sprite = button_on;
  if (host::Image* b = button_easy.Get()) b->sprite = button_off;
  if (host::Image* b = button_hard.Get()) b->sprite = button_off;
}

void PuzzleGame::ActivateEasy() {
  Activate(Level::Easy);
}
void PuzzleGame::ActivateMedium() {
  Activate(Level::Medium);
}
void PuzzleGame::ActivateHard() {
  Activate(Level::Hard);
}

void PuzzleGame::Activate(Level level) {
  // These three arrays follow the order of Level, whose value is their index: Hard is 2 and picks
  // hardPuzzle, button_hard and "Hard".
  const host::Ref<host::GameObject>* groups[] = {&easyPuzzle, &mediumPuzzle, &hardPuzzle};
  const host::Ref<host::Image>* buttons[] = {&button_easy, &button_medium, &button_hard};
  const char* names[] = {"Easy", "Medium", "Hard"};
  const auto chosen = static_cast<std::size_t>(level);
  if (host::GameObject* group = groups[chosen]->Get()) {
    if (ButtonControllerPuzzle* controller = buttonControllerPuzzle.Get()) {
      controller->SetPuzzle(*group);
    }
  }
  // Every group and button is set, not just the chosen one, so the previous choice need not be
  // remembered and choosing the same level twice changes nothing here.
  for (std::size_t i = 0; i < 3; ++i) {
    if (host::GameObject* group = groups[i]->Get()) group->SetActive(i == chosen);
    if (host::Image* button = buttons[i]->Get())
      button->sprite = i == chosen ? button_on : button_off;
  }
  AnalyticsManager::Manager().SendInteractionEvent(AnalyticsManager::Scene::Puzzle,
                                                   AnalyticsManager::InteractionType::ButtonPressed,
                                                   names[chosen]);
}

}  // namespace mochi
