/*
 * Moves a puzzle piece with the finger and decides on release whether it stays. The trigger
 * messages keep on_pos up to date during the drag, and OnMouseUp reads it to choose between the
 * slot and the stored start position. The resulting on_tempel tells whether the piece is placed.
 */
#include "games/puzzle/drag.h"

#include "games/puzzle/PuzzleAudioManager.h"
#include "host/core/Engine.h"
#include "host/os/Input.h"
#include "host/os/Log.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/world/Camera.h"

namespace mochi {

using Sound = PuzzleAudioManager::PuzzleEvents;

void drag::Start() {
  // If a shuffle has already run, this records the shuffled place; a later shuffle writes pos_awal
  // itself.
  pos_awal = Object().transform.localPosition;
  scale_awal = Object().transform.localScale;
}

void drag::OnMouseDown(int /*finger*/) {
  SendPuzzleSound(Sound::PuzzlePick);
}

void drag::OnMouseDrag(int finger) {
  host::Engine& engine = GetEngine();
  const host::Touch* touch = engine.Input().FindTouch(finger);
  host::Camera* camera = host::Camera::Main(engine);
  // The piece keeps its last place when the touch or the camera can't be found.
  if (!touch || !camera) return;
  const glm::vec3 world = camera->ScreenToWorldPoint(glm::vec3(touch->position, 0.0f));
  Object().SetWorldPosition({world.x, world.y, kDragZ});
  Object().transform.localScale = {1.0f, 1.0f, 0.0f};
}

void drag::OnMouseUp(int /*finger*/) {
  host::GameObject* slot = detector.Get();
  if (on_pos && slot) {
    SendPuzzleSound(Sound::PuzzleCorrect);
    Object().transform.localPosition = slot->transform.localPosition;
    Object().transform.localScale = {1.0f, 1.0f, 0.0f};
    on_tempel = true;
    host::Log("Puzzle piece " + Object().Path() + " placed in its slot");
  } else {
    SendPuzzleSound(Sound::PuzzleIncorrect);
    Object().transform.localPosition = pos_awal;
    Object().transform.localScale = scale_awal;
    on_tempel = false;
    host::Log("Puzzle piece " + Object().Path() + " back to its start point");
  }
}

void drag::OnTriggerStay2D(std::string /*tag*/) {
  // Only contact with the piece's own slot counts, so crossing other slots or pieces leaves on_pos
  // alone.
  const host::Collider2D* other = host::Physics2D::CurrentContact().other;
  if (other && &other->Object() == detector.Get()) on_pos = true;
}

void drag::OnTriggerExit2D(std::string /*tag*/) {
  const host::Collider2D* other = host::Physics2D::CurrentContact().other;
  if (other && &other->Object() == detector.Get()) on_pos = false;
}

}  // namespace mochi
