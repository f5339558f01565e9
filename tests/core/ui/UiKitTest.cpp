// The UI kit on the headless platform, where a wrong piece would hide behind every scene's
// look: where an element lands for each anchor and pivot, a shadow that follows its label's new
// words, the two skins of a round button, and the count-down picture as the kit builds it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/ui/CountDown.h"
#include "core/ui/LabelShadow.h"
#include "core/ui/UiKit.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "support/SceneFixture.h"

namespace {

namespace kit = mochi::kit;

/// A 1080 × 1920 screen: one UI unit is one pixel, origin at the canvas's bottom left.
class UiKitTest : public ::testing::Test, protected mochi::test::SceneFixture {
 protected:
  UiKitTest() {
    Build([&] { canvas = &host::CreateCanvas(app.engine); });
  }
  host::GameObject* canvas = nullptr;

  /// The element's bottom left and top right corners on the canvas.
  static std::pair<glm::vec2, glm::vec2> Corners(host::GameObject& o) {
    glm::vec2 corners[4];
    kit::Box(o).CanvasCorners(corners);
    return {corners[0], corners[2]};
  }
};

TEST_F(UiKitTest, AnElementIsPlacedByItsPivotAndWithoutOneByThePointAtItsAnchor) {
  const struct {
    const char* name;
    glm::vec2 anchor;
    glm::vec2 position;
    kit::Pivot pivot;
    glm::vec2 bottomLeft;
  } cases[] = {
      // Without a pivot: the element's own corner (or middle) at its anchor.
      {"TopLeft", {0.0f, 1.0f}, {40.0f, -40.0f}, std::nullopt, {40.0f, 1780.0f}},
      {"BottomRight", {1.0f, 0.0f}, {-40.0f, 40.0f}, std::nullopt, {840.0f, 40.0f}},
      {"Middle", kit::kCentre, {0.0f, 100.0f}, std::nullopt, {440.0f, 1010.0f}},
      // With one: that point of the element sits `position` from the anchor.
      {"TopLeftCentred", {0.0f, 1.0f}, {40.0f, -40.0f}, kit::kCentre, {-60.0f, 1830.0f}},
      {"TopRightHanging", {1.0f, 1.0f}, {-40.0f, -40.0f}, glm::vec2(0.5f, 1.0f), {940.0f, 1780.0f}},
  };
  for (const auto& c : cases) {
    host::GameObject* o = nullptr;
    Build([&] {
      o = &kit::Element(app.engine, c.name, *canvas, c.anchor, c.position, {200.0f, 100.0f},
                        c.pivot);
    });
    app.RunFrames(1);
    const auto [bottomLeft, topRight] = Corners(*o);
    EXPECT_NEAR(bottomLeft.x, c.bottomLeft.x, 0.01f) << c.name;
    EXPECT_NEAR(bottomLeft.y, c.bottomLeft.y, 0.01f) << c.name;
    EXPECT_NEAR(topRight.x - bottomLeft.x, 200.0f, 0.01f) << c.name;
    EXPECT_NEAR(topRight.y - bottomLeft.y, 100.0f, 0.01f) << c.name;
  }

  // A filling element spans its parent but for its insets.
  host::GameObject* filling = nullptr;
  Build([&] {
    filling = &kit::FillingElement(app.engine, "Filling", *canvas, {10.0f, 20.0f, 30.0f, 40.0f});
  });
  app.RunFrames(1);
  const auto [low, high] = Corners(*filling);
  EXPECT_NEAR(low.x, 10.0f, 0.01f);
  EXPECT_NEAR(low.y, 20.0f, 0.01f);
  EXPECT_NEAR(high.x, 1050.0f, 0.01f);
  EXPECT_NEAR(high.y, 1880.0f, 0.01f);
}

TEST_F(UiKitTest, ALabelsShadowLiesUnderItAndShowsItsWordsAsTheyChange) {
  kit::ShadowedLabel label{};
  Build([&] {
    label = kit::LabelWithShadow(app.engine, "Score", *canvas, kit::kCentre, {0.0f, 0.0f},
                                 {400.0f, 100.0f}, "Points", kit::BoldLine(60.0f, mochi::kWine));
  });
  app.RunFrames(1);
  ASSERT_TRUE(label.text && label.shadow);
  host::GameObject& shadow = label.shadow->Object();
  EXPECT_EQ(shadow.Name(), "ScoreShadow");
  EXPECT_TRUE(dynamic_cast<mochi::LabelShadow*>(label.shadow));
  // Drawn first (under the label), 6 units lower, in the soft shadow's colour, in the same look.
  ASSERT_EQ(canvas->ChildCount(), 2u);
  EXPECT_EQ(canvas->Children()[0].get(), &shadow);
  EXPECT_EQ(canvas->Children()[1].get(), &label.text->Object());
  EXPECT_EQ(kit::Box(shadow).anchoredPosition, glm::vec2(0.0f, -6.0f));
  EXPECT_EQ(label.shadow->color, mochi::kSoftShadow);
  EXPECT_EQ(label.shadow->fontSize, 60.0f);
  EXPECT_EQ(label.shadow->fontStyle, host::FontStyle::Bold);
  EXPECT_TRUE(label.shadow->shrinkToFit);

  // Only the label is told its new words; the shadow shows them from the next picture on.
  label.text->text = "Puntos";
  app.RunFrames(1);
  EXPECT_EQ(label.shadow->text, "Puntos");
  label.text->text = "";
  app.RunFrames(1);
  EXPECT_EQ(label.shadow->text, "");

  // With its label gone the shadow keeps its last words.
  label.text->text = "Pontos";
  app.RunFrames(1);
  app.engine.Destroy(label.text->Object());
  app.RunFrames(2);
  EXPECT_EQ(label.shadow->text, "Pontos");
}

TEST_F(UiKitTest, ARoundButtonWearsTheSharedSkinOrItsOwnFace) {
  kit::RoundButtonParts shared{}, own{};
  Build([&] {
    shared = kit::RoundButton(app.engine, "Shared", *canvas, kit::kCentre, {0.0f, 0.0f}, 200.0f,
                              kit::UiSprite(app.engine, "ui_icon_back"));
    own = kit::RoundButton(app.engine, "Own", *canvas, kit::kCentre, {0.0f, 300.0f}, 150.0f,
                           kit::UiSprite(app.engine, "ui_icon_back"),
                           {.face = kit::UiSprite(app.engine, "ui_button_round_off"),
                            .iconShare = 0.5f,
                            .iconLift = 0.0f,
                            .iconAngle = 180.0f});
  });
  app.RunFrames(1);
  ASSERT_TRUE(shared.face->sprite && shared.button->pressedSprite);
  EXPECT_EQ(shared.face->sprite->name, "normal_off");
  EXPECT_EQ(shared.button->pressedSprite->name, "normal_on");
  // A face of its own stays, and is darkened while pressed (no pressed picture).
  ASSERT_TRUE(own.face->sprite);
  EXPECT_EQ(own.face->sprite->name, "ui_button_round_off");
  EXPECT_FALSE(own.button->pressedSprite);

  for (const kit::RoundButtonParts& parts : {shared, own}) {
    EXPECT_TRUE(parts.face->raycastTarget);
    EXPECT_FALSE(parts.icon->raycastTarget);
    ASSERT_TRUE(parts.icon->sprite);
    EXPECT_EQ(parts.icon->sprite->name, "ui_icon_back");
    EXPECT_EQ(parts.icon->Object().Name(), "Icon");
  }
  EXPECT_EQ(kit::Box(shared.icon->Object()).anchoredPosition, glm::vec2(0.0f, 6.0f));
  EXPECT_NEAR(kit::Box(shared.icon->Object()).Size().x, 120.0f, 0.001f);
  EXPECT_EQ(kit::Box(own.icon->Object()).anchoredPosition, glm::vec2(0.0f, 0.0f));
  EXPECT_NEAR(kit::Box(own.icon->Object()).Size().x, 75.0f, 0.001f);
  EXPECT_NEAR(std::abs(own.icon->Object().transform.LocalAngleZ()), 180.0f, 0.01f);
}

TEST_F(UiKitTest, TheCountDownPictureWaitsSwitchedOffOnItsFirstPicture) {
  mochi::CountDown* count = nullptr;
  Build([&] { count = &kit::CountDownPicture(app.engine, *canvas, 120.0f); });
  app.RunFrames(1);
  host::GameObject& o = count->Object();
  EXPECT_EQ(o.Name(), "CountDown");
  EXPECT_FALSE(o.ActiveSelf());
  EXPECT_EQ(kit::Box(o).anchoredPosition, glm::vec2(0.0f, 120.0f));
  ASSERT_EQ(count->sprites.size(), 4u);
  const char* names[] = {"drop_count_3", "drop_count_2", "drop_count_1", "drop_count_go"};
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(count->sprites[i]) << i;
    EXPECT_EQ(count->sprites[i]->name, names[i]);
  }
  host::Image* picture = o.GetComponent<host::Image>();
  ASSERT_TRUE(picture && picture->sprite);
  EXPECT_EQ(picture->sprite->name, "drop_count_3");
  EXPECT_FALSE(picture->raycastTarget);
}

}  // namespace
