#pragma once
// A horizontal slider from `minValue` (left) to `maxValue` (right). Touching or dragging it sets
// the value under the finger. `fillRect` stretches from the left to the value and `handleRect`
// sits at it (both children laid out by anchors).

#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"

namespace host {

class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  /// Values are rounded to whole numbers.
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Listeners<float> onValueChanged;

  float Value() const { return value_; }
  /// Clamped to the range and rounded when whole; listeners hear of a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as 0..1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void Start() override;
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  float Clean(float value) const;
  void SetFromPointer(glm::vec2 screen);
  void ShowValue();
  float value_ = 0.0f;
};

}  // namespace host
