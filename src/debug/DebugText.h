#pragma once
// An on-screen log: a text control that shows every line written with DebugText::Write since the
// engine started. The log only grows. Main thread only.

#include <string>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class DebugText : public host::Component {
 public:
  /// The engine's log: the text control that shows it (the last DebugText created) and its text.
  struct Log {
    host::Ref<host::Text> text;
    std::string stringText;
  };

  void Awake() override;
  /// Appends `t` and a line feed, and shows the whole log in the text control if there is one.
  /// Without an engine it does nothing.
  static void Write(const std::string& t);
  /// The running engine's log (empty without an engine).
  static const std::string& Text();
};

}  // namespace mochi
