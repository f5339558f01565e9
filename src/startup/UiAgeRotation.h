#pragma once
// The age gate's year wheel: four labels on four slots that roll one year per step. Slot 2 holds
// the chosen year, slots 1 and 3 the years before and after it, slot 0 is out of view; the label
// that passes through slot 0 takes the year entering the wheel. Years run on a ring from
// `minYear` to `maxYear`.

#include <cstdint>
#include <vector>

#include "host/core/Component.h"
#include "host/core/Listeners.h"
#include "host/core/Ref.h"
#include "startup/ElementData.h"

namespace mochi {

class ElementUiAgeRotation;

class UiAgeRotation : public host::Component {
 public:
  /// Raised when every label has finished the step under way.
  host::Listeners<> allowToMoveEvent;
  /// The labels in slot order (set in the scene): four, slots 0 to 3.
  std::vector<host::Ref<ElementUiAgeRotation>> texts;
  /// The slots, recorded by Init from the labels' layout.
  std::vector<ElementData> elementsData;
  std::int32_t minYear = 0;
  std::int32_t maxYear = 0;
  std::int32_t age = 0;  // the chosen year
  std::int32_t howManyMoveElementFinished = 0;

  /// Records the slots from the labels as they are laid out and writes consecutive years with
  /// `age` at slot 2.
  void Init(std::int32_t age, std::int32_t min, std::int32_t maxY);
  /// One year later (this year wraps to `minYear`).
  void Next();
  /// One year earlier (`minYear` wraps to `maxYear`).
  void Prev();
  /// One label finished its move.
  void FinishMoveEventReciver();

 private:
  /// Writes `year` into every label resting at slot 0, then moves every label to the slot that
  /// `target` gives for its present one.
  template <class Target>
  void Step(std::int32_t year, Target target);
};

}  // namespace mochi
