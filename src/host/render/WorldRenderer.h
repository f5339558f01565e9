#pragma once
// The base of world pictures: while enabled and active, drawn by every view whose culling mask
// holds their object's layer, in increasing `sortingOrder`, then farther first, then in
// hierarchy order.

#include "host/core/Component.h"
#include "host/render/DrawList.h"
#include "host/render/WorldView.h"

namespace host {

class WorldRenderer : public Component {
 public:
  int sortingOrder = 0;
  void OnEnable() override;
  void OnDisable() override;
  virtual void Draw(const WorldView& view, DrawList& list) = 0;
};

}  // namespace host
