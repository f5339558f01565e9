/*
 * Changes ageYear at once and then rolls the linked wheel to match, holding isAllowedToMove false
 * until the roll is reported finished.
 */
#include "startup/UiAgeGate.h"

#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "startup/UiAgeRotation.h"

namespace mochi {

void UiAgeGate::Start() {
  const std::int32_t year = GetEngine().Os().Now().year;
  currentYear = year;
  // In 2024 with allowedAge 15 this gives 2009, which just passes: 2024 - 2009 >= 15.
  ageYear = year - allowedAge;
  if (UiAgeRotation* wheel = ageRotation.Get()) {
    wheel->Init(year - allowedAge, minYear, year);
  } else {
    host::LogError("Age gate: no year wheel linked");
  }
  isAllowedToMove = true;
}

void UiAgeGate::NextYear() {
  if (!isAllowedToMove) return;
  // Cleared before Next(), so a finish reported during that call is not overwritten.
  isAllowedToMove = false;
  ageYear = ageYear == currentYear ? minYear : ageYear + 1;
  if (UiAgeRotation* wheel = ageRotation.Get()) {
    wheel->Next();
  } else {
    isAllowedToMove = true;  // nothing rolls, so nothing would ever allow the next step
  }
}

void UiAgeGate::PreviousYear() {
  if (!isAllowedToMove) return;
  isAllowedToMove = false;
  // Wraps round at the lower end, from 1900 to this year.
  ageYear = ageYear == minYear ? currentYear : ageYear - 1;
  if (UiAgeRotation* wheel = ageRotation.Get()) {
    wheel->Prev();
  } else {
    isAllowedToMove = true;
  }
}

void UiAgeGate::Accept() {
  if (ageEvent.Count() == 0 || !isAllowedToMove) return;
  ageEvent.Invoke(isAgeAllowed());
}

}  // namespace mochi
