/*
 * Copies the followed label's text into itself immediately before each draw.
 */
#include "core/ui/LabelShadow.h"

namespace mochi {

void LabelShadow::Draw(const host::UiDrawContext& context) {
  if (const host::Text* followed = label.Get()) text = followed->text;
  host::Text::Draw(context);
}

}  // namespace mochi
