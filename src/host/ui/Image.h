#pragma once
// A UI picture: a sprite (or a plain colour when none) in its element's box, tinted by its
// colour, drawn whole, nine-sliced, or filled in part (horizontally, vertically or radially).

#include "host/image/Sprite.h"
#include "host/ui/Graphic.h"

namespace host {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  /// Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: the start (Top, Right,
  /// Bottom, Left).
  enum class FillOrigin { Left, Right, Bottom, Top };

  SpriteRef sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Top;
  bool fillClockwise = true;

  /// 0..1, clamped; only a Filled image uses it.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  /// Makes the element's box the sprite's size.
  void SetNativeSize();

  void Draw(const UiDrawContext& context) override;

 private:
  void DrawQuad(const UiDrawContext& context, const glm::mat4& m, UiRect local,
                glm::vec4 src) const;
  void DrawSliced(const UiDrawContext& context, const glm::mat4& m, UiRect r) const;
  void DrawRadial(const UiDrawContext& context, const glm::mat4& m, UiRect r) const;

  float fillAmount_ = 1.0f;
};

}  // namespace host
