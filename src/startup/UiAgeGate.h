#pragma once
// The age gate: the chosen year of birth on a wheel from 1900 to this year (by the device's
// local date), stepped by two hold-to-repeat arrows, and one boolean on accept: whether the
// holder is at least `allowedAge` years old by the year alone. Steps and accepts that arrive
// while a step is still rolling are ignored, not queued.

#include <cstdint>

#include "host/core/Component.h"
#include "host/core/Listeners.h"
#include "host/core/Ref.h"

namespace mochi {

class UiAgeRotation;

class UiAgeGate : public host::Component {
 public:
  /// The result on accept (true: old enough). Connected in the scene to the splash.
  host::Listeners<bool> ageEvent;
  host::Ref<UiAgeRotation> ageRotation;
  std::int32_t ageYear = 0;      // the year shown as chosen
  std::int32_t currentYear = 0;  // this year, from the device's local date
  std::int32_t minYear = 1900;
  std::int32_t allowedAge = 15;
  /// No step is running; steps and accept are refused while false.
  bool isAllowedToMove = true;

  /// Opens the wheel on the youngest year that passes.
  void Start() override;

  void NextYear();
  void PreviousYear();
  /// Raises ageEvent with the result; ignored during a step or when nothing is connected.
  void Accept();
  bool isAgeAllowed() const { return currentYear - ageYear >= allowedAge; }
  /// The wheel finished a step.
  void AllowToMoveEventReciver() { isAllowedToMove = true; }
};

}  // namespace mochi
