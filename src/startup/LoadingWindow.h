#pragma once
// The splash's loading bar. It waits for four items; each success moves the bar's target a
// quarter to the right, and the bar follows at `velocity` units per second. When the bar is full
// it raises ChangeToMainScene(true) every frame until the scene is replaced; when the last item
// comes in and any item failed it raises ChangeToMainScene(false) at once. On a platform whose
// resources arrive after the start (Platform::Packages()) the bar also fills no further than the
// home scene's have arrived.
//
// The bar's state is the horizontal anchored position of `barra`: minus its own width is empty,
// 0 is full (the bar slides in from the left under a mask the bar's size).

#include <array>
#include <cstdint>

#include "host/core/Component.h"
#include "host/core/Listeners.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class LoadingWindow : public host::Component {
 public:
  enum class LoadingItems : std::int32_t { LANGUAGES = 0, CONFIG = 1, ADS = 2, CATALOGUE = 3 };

  MOCHI_HANDLERS(host::On("Loading", &LoadingWindow::LoadingSignal))

  host::Ref<host::Text> texto;
  host::Ref<host::RectTransform> barra;
  /// The bar animates and reports completion only while true.
  bool isActive = true;
  /// True: every item succeeded and the bar is full; false: the last item came in and one failed.
  host::Listeners<bool> ChangeToMainScene;
  std::int32_t progreso = 0;
  static constexpr std::int32_t progresoMaximo = 4;
  float posInicial = 0.0f;
  float nextPosition = 0.0f;
  float currentPosition = 0.0f;
  float velocity = 200.0f;  // position units per second
  std::array<bool, progresoMaximo> control{};
  std::array<bool, progresoMaximo> values{};

  /// Empties the bar and sets its label from the text table as it stands now.
  void Awake() override;
  void Update() override;

  /// Reports one item; a second report of the same item is ignored.
  void Loading(LoadingItems item, bool isLoaded);
  bool AllControlPassed() const;
  bool AllValuesPassed() const;

 private:
  /// The bus's LOADING kind carries no item; the bar listens for it and has nothing to count.
  void LoadingSignal() {}
};

}  // namespace mochi
