/*
 * Holds a field's text and focus state and turns typed characters into edits. A click leads to
 * Focus, which registers the field with PointerRouter; from then on Update reads the typed text
 * each frame and passes the result through SetText, which enforces the limit and raises
 * onValueChanged. Back, a line end, disabling or a press elsewhere all end in Unfocus, which
 * raises onEndEdit once per focus. Show rewrites the visible text from text_, so the caret never
 * enters the stored value.
 */
#include "host/ui/InputField.h"

#include <cmath>

#include "host/core/Engine.h"
#include "host/ui/PointerRouter.h"

namespace host {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" counts as
// one.
std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}
// Drops trailing continuation bytes up to and including their lead byte, so no half character
// stays behind; an empty string is left alone.
void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}
}  // namespace

void InputField::SetText(std::string text) {
  if (characterLimit > 0) {
    while (CodePoints(text) > static_cast<std::size_t>(characterLimit)) PopCodePoint(text);
  }
  if (text == text_) {
    Show();
    return;
  }
  text_ = std::move(text);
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
  // Back wins over text typed in the same frame, which is then not applied.
  if (input.BackPressed()) {
    Unfocus();
    return;
  }
  const std::string& typed = input.TypedText();
  if (!typed.empty()) {
    std::string next = text_;
    bool end = false;
    for (char c : typed) {
      if (c == '\b') {
        PopCodePoint(next);
      } else if (c == '\n' || c == '\r') {
        end = true;
        break;
      } else if (static_cast<unsigned char>(c) >= 0x20 || (c & 0x80)) {
        next += c;
      }
    }
    // One call for the whole batch, so listeners hear at most one change per frame, and before
    // onEndEdit.
    SetText(std::move(next));
    if (end) {
      Unfocus();
      return;
    }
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
