#pragma once
// A label's shadow: a text drawn just under its label, a little offset, that shows the label's
// words as they are when it is drawn, so that a label given new words never shows a shadow of
// old ones. Its own look (size, colour, alignment) stays its own.

#include "host/core/Ref.h"
#include "host/ui/Text.h"

namespace mochi {

class LabelShadow : public host::Text {
 public:
  /// The label it follows (scene data); while the label is gone it keeps its last words.
  host::Ref<host::Text> label;

  void Draw(const host::UiDrawContext& context) override;
};

}  // namespace mochi
