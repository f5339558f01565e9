/*
 * Rolls a ring of years across a fixed row of labels. Init records where each label stands as a
 * slot and hands the label that slot. Next and Prev work out the year coming in, change the age
 * and let Step send each label to its neighbour's slot. Finished moves are counted in
 * FinishMoveEventReciver, which raises allowToMoveEvent once there are as many as slots.
 */
#include "startup/UiAgeRotation.h"

#include <string>

#include "host/core/GameObject.h"
#include "host/os/Log.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "startup/ElementUiAgeRotation.h"

namespace mochi {

void UiAgeRotation::Init(std::int32_t ageValue, std::int32_t min, std::int32_t maxY) {
  elementsData.clear();
  std::int32_t c = 0;
  for (const auto& ref : texts) {
    ElementUiAgeRotation* label = ref.Get();
    if (!label) {
      host::LogError("Age wheel: label " + std::to_string(c) + " is missing");
      ++c;
      continue;
    }
    ElementData slot;
    slot.position = c;
    if (auto* rect = label->GetComponent<host::RectTransform>()) {
      slot.positionVector = rect->anchoredPosition;
    }
    host::Text* text = label->texto.Get();
    slot.alpha = text ? text->color.a : 1.0f;
    slot.scale = label->GetTransform().localScale;
    elementsData.push_back(slot);
    // With an age of 10 the four labels read 8, 9, 10 and 11.
    if (text) text->text = std::to_string(ageValue + c - 2);
    label->SetInitValues(slot);
    ++c;
  }
  minYear = min;
  maxYear = maxY;
  age = ageValue;
}

template <class Target>
void UiAgeRotation::Step(std::int32_t year, Target target) {
  const auto slots = static_cast<std::int32_t>(elementsData.size());
  if (slots == 0) return;
  for (const auto& ref : texts) {
    ElementUiAgeRotation* label = ref.Get();
    if (!label) continue;
    const std::int32_t at = label->GetPosition();
    if (at == 0) {
      if (host::Text* text = label->texto.Get()) text->text = std::to_string(year);
    }
    const std::int32_t to = target(at, slots);
    if (to >= 0 && to < slots) label->Move(elementsData[static_cast<std::size_t>(to)]);
  }
}

void UiAgeRotation::Next() {
  // Worked out before age changes. With years 1990 to 2020, age 2019 gives 2021, past the end, so
  // 1990 + 2020 % 2020 = 1990 comes in; age 2020 brings in 1990 + 2021 % 2020 = 1991.
  std::int32_t entering = age + 2;
  if (entering > maxYear) entering = minYear + ((age + 1) % maxYear);
  age = age == maxYear ? minYear : age + 1;
  Step(entering, [](std::int32_t at, std::int32_t slots) { return at == 0 ? slots - 1 : at - 1; });
}

void UiAgeRotation::Prev() {
  std::int32_t entering = age - 2;
  // With years 1990 to 2020, age 1990 brings in -1 + 2020 = 2019, and age 1991 brings in 2020.
  if (entering < minYear) entering = (age - 1 - minYear) + maxYear;
  age = age == minYear ? maxYear : age - 1;
  Step(entering, [](std::int32_t at, std::int32_t slots) { return (at + 1) % slots; });
}

void UiAgeRotation::FinishMoveEventReciver() {
  ++howManyMoveElementFinished;
  // The labels that Init found are the ones that move.
  if (howManyMoveElementFinished >= static_cast<std::int32_t>(elementsData.size())) {
    howManyMoveElementFinished = 0;
    allowToMoveEvent.Invoke();
  }
}

}  // namespace mochi
