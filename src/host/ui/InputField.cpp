#include "host/ui/InputField.h"

#include <cmath>

#include "host/core/Engine.h"
#include "host/ui/PointerRouter.h"

namespace host {

namespace {
bool LeadByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}
/// Removes the last character (code point); false when there was none.
bool PopCodePoint(std::string& s) {
  if (s.empty()) return false;
  while (!s.empty()) {
    const char c = s.back();
    s.pop_back();
    if (LeadByte(c)) break;
  }
  return true;
}
}  // namespace

void InputField::SetText(std::string text) {
  // One pass: count the characters and cut at the limit.
  std::size_t length = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!LeadByte(text[i])) continue;
    if (characterLimit > 0 && length == static_cast<std::size_t>(characterLimit)) {
      text.resize(i);
      break;
    }
    ++length;
  }
  if (text == text_) {
    Show();
    return;
  }
  text_ = std::move(text);
  length_ = length;
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::Focus() {
  if (focused_ || !interactable) return;
  focused_ = true;
  focusTime_ = GetEngine().Clock().UnscaledTime();
  GetEngine().Service<PointerRouter>().SetFocus(this);
  Show();
  onSelect.Invoke();
}

void InputField::Unfocus() {
  if (!focused_) return;
  focused_ = false;
  GetEngine().Service<PointerRouter>().ClearFocus(this);
  Show();
  onEndEdit.Invoke(text_);
}

void InputField::Start() {
  Show();
}

void InputField::OnDisable() {
  Unfocus();
  Selectable::OnDisable();
}

void InputField::OnPointerClick(const PointerEvent&) {
  Focus();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  Input& input = GetEngine().Input();
  if (input.BackPressed()) {
    Unfocus();
    return;
  }
  // Typing edits the text in place and keeps its character count as it goes: a frame's work is
  // what was typed in it, whatever the text's length.
  const std::string& typed = input.TypedText();
  bool changed = false, end = false, dropping = false;
  for (char c : typed) {
    if (c == '\b') {
      if (PopCodePoint(text_)) {
        length_ -= length_ > 0 ? 1 : 0;
        changed = true;
      }
      dropping = false;
    } else if (c == '\n' || c == '\r') {
      end = true;
      break;
    } else if (static_cast<unsigned char>(c) >= 0x20 || (c & 0x80)) {
      if (LeadByte(c)) {
        // A character past the limit is dropped with the bytes that continue it.
        dropping = characterLimit > 0 && length_ >= static_cast<std::size_t>(characterLimit);
        if (!dropping) ++length_;
      }
      if (!dropping) {
        text_ += c;
        changed = true;
      }
    }
  }
  if (changed) {
    Show();
    onValueChanged.Invoke(text_);
  }
  if (end) {
    Unfocus();
    return;
  }
  Show();
}

void InputField::Show() {
  // The cycle lasts 1.06 s with the caret shown in its first half; counting from focusTime_ makes
  // it visible at once on focus.
  const bool caretOn =
      focused_ && std::fmod(GetEngine().Clock().UnscaledTime() - focusTime_, 1.06f) < 0.53f;
  if (Text* t = textComponent.Get()) t->text = caretOn ? text_ + "|" : text_;
  if (Text* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace host
