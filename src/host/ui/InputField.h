#pragma once
// An editable one-box text field: a touch gives it the keyboard focus, typed text goes into it
// ('\b' deletes the last character, '\n' ends the editing), a touch elsewhere or the back key
// takes the focus away. Its `textComponent` shows the text with a blinking caret while focused;
// `placeholder` shows while it is empty and not focused.

#include <string>

#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace host {

class InputField : public Selectable {
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  /// 0: no limit; counts characters (UTF-8 code points).
  int characterLimit = 0;
  Listeners<const std::string&> onValueChanged;
  Listeners<const std::string&> onEndEdit;
  /// The field got the focus.
  Listeners<> onSelect;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  bool IsFocused() const { return focused_; }
  void Focus();
  void Unfocus();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override;
  void OnDeselect() override { Unfocus(); }

 private:
  void Show();
  std::string text_;
  std::size_t length_ = 0;  // characters (code points) in text_
  bool focused_ = false;
  float focusTime_ = 0.0f;
};

}  // namespace host
