#pragma once
// The score bar shown during a game: the points so far, three lives, and the in-game back button
// (back to the start menu). The third lost life ends the game: DEAD with the points.

#include "host/core/Component.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class ScoreDrop : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("AddPoints", &ScoreDrop::AddPoints),
                 host::On("TakeLife", &ScoreDrop::TakeLife))

  host::Ref<host::Text> puntuacionString;
  host::Ref<host::Text> puntuacionTexto;
  host::Ref<host::Text> puntuacionTextoShadow;
  host::Ref<host::Image> life1;
  host::Ref<host::Image> life2;
  host::Ref<host::Image> life3;
  host::SpriteRef vidaOn;
  host::SpriteRef vidaOff;
  host::Ref<host::Button> back;

  int puntuacion = 0;
  int lives = 3;

  /// Registers for ADD_POINTS and TAKE_LIFE, binds the back button, sets the caption.
  void Start() override;

  void AddPoints(int puntos);
  void TakeLife();
  /// A new game: 0 points, three full lives.
  void Restart();
  /// Sends DEAD with the points.
  void Death();
  /// The in-game back button: the bar slides out and the menu comes back (INITGAME).
  void Back();
};

}  // namespace mochi
