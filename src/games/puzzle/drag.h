#pragma once
// A puzzle piece. The finger that goes down on it drags it (in front of everything, at full
// size); released over its own slot it snaps into the slot with the "correct" sound, released
// anywhere else (another piece's slot included) it flies back to its start point with the
// "incorrect" sound. A placed piece can be dragged out again.
//
// Positions are local to the puzzle's root, which holds the pieces, their slots and the start
// points alike, so they stay right however the layout scales and moves the puzzles.

#include <string>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Ref.h"

namespace mochi {

class drag : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("OnMouseDown", &drag::OnMouseDown),
                 host::On("OnMouseDrag", &drag::OnMouseDrag),
                 host::On("OnMouseUp", &drag::OnMouseUp),
                 host::On("OnTriggerEnter2D", &drag::OnTriggerStay2D),
                 host::On("OnTriggerStay2D", &drag::OnTriggerStay2D),
                 host::On("OnTriggerExit2D", &drag::OnTriggerExit2D))

  /// Scene link: the piece's own slot, with its 2D trigger area.
  host::Ref<host::GameObject> detector;
  /// Where a piece dropped anywhere but its slot returns.
  glm::vec3 pos_awal{0.0f};
  /// The scale restored when it returns.
  glm::vec3 scale_awal{1.0f};
  /// The piece overlaps its slot now.
  bool on_pos = false;
  /// The piece sits in its slot.
  bool on_tempel = false;

  void Start() override;
  void OnMouseDown(int finger);
  void OnMouseDrag(int finger);
  void OnMouseUp(int finger);
  void OnTriggerStay2D(std::string tag);
  void OnTriggerExit2D(std::string tag);

  /// World z of a dragged piece: nearer the camera than anything of the puzzle.
  static constexpr float kDragZ = -5.0f;
};

}  // namespace mochi
