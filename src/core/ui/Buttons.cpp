/*
 * Skins a button when it wakes: the sheet's normal picture goes to the background, then the
 * pressed one to the Button on the same object.
 */
#include "core/ui/Buttons.h"

#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/os/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"

namespace mochi {

void Buttons::Awake() {
  std::shared_ptr<const host::SpriteSheet> sheet =
      GetEngine().Service<host::SpriteLibrary>().LoadSheet(spriteSheetPath);
  // Demands a single match, since a duplicate name would leave the choice unclear; null tells
  // Awake to stop.
  auto only = [&](const char* name) -> host::SpriteRef {
    const int count = sheet->CountNamed(name);
    if (count == 1) return sheet->Find(name);
    host::LogError("Buttons on '" + Object().Name() + "': sheet " + spriteSheetPath + " has " +
                   std::to_string(count) + " sprites named " + name + " (one wanted)");
    return nullptr;
  };
  host::SpriteRef off = only("normal_off");
  if (!off) return;
  if (host::Image* image = background.Get()) image->sprite = off;
  host::SpriteRef on = only("normal_on");
  // The normal picture set above stays.
  if (!on) return;
  if (host::Button* button = GetComponent<host::Button>()) button->pressedSprite = on;
}

}  // namespace mochi
