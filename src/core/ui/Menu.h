#pragma once
// A menu flag that a button toggles; what shows a menu from it is scene configuration.

#include "host/core/Component.h"

namespace mochi {

class Menu : public host::Component {
 public:
  bool showMenu = false;
  void ButtonShowMenu() { showMenu = !showMenu; }
};

}  // namespace mochi
