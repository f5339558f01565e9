#pragma once
// The count-down picture of the mini-games: a UI picture that shows its sprites one after the
// other (3, 2, 1, go) and sends START_PLAYING on the bus once the last one has had its time.
//
// Each picture stays `timeBetweenSprites` seconds of host time; the due times are added to each
// other (not to the frame that noticed), so a late frame does not stretch the count. N pictures
// therefore last N × 0.9 s, and START_PLAYING goes out in the first frame strictly after that.
// Each new picture pops in (grows from `popScale` back to its own size in `popSeconds`).

#include <vector>

#include "host/core/Component.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class CountDown : public host::Component {
 public:
  /// The pictures in the order shown; at least one (scene data).
  std::vector<host::SpriteRef> sprites;
  /// Seconds each picture stays.
  float timeBetweenSprites = 0.9f;
  /// Host time at which the shown picture is due to change.
  float nextSprite = 0.0f;
  bool isActive = false;
  /// Index of the picture shown.
  int number = 0;
  /// The picture component of the count-down object, looked up when it first starts (both
  /// fields hold the same component).
  host::Ref<host::Image> imagenNumber;
  host::Ref<host::Image> image;

  /// Size a new picture starts at, as a factor of its own, and how long it takes to settle.
  float popScale = 1.35f;
  float popSeconds = 0.25f;

  void Start() override;
  void Update() override;

  /// Switches the count-down object on and starts counting from the picture shown.
  void StartCountDown();
  /// Switches it off and goes back to the first picture.
  void StopCountDown();

 private:
  void Show(int index);
  float shownAt_ = 0.0f;
};

}  // namespace mochi
