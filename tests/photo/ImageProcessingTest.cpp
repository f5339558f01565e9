// Quarter and half turns of a picture, the orientation rule, the twist angle and the photo's
// file name: the booth's arithmetic on its own.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/image/Texture.h"
#include "photo/ExternalCam.h"
#include "photo/ImageProcessing.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mochi {
namespace {

/// A 3 × 2 RGB picture whose every pixel says where it is: red = 10 × column, green = 10 × row.
std::shared_ptr<host::Texture> Numbered() {
  auto t = host::Texture::Create(3, 2, host::PixelFormat::RGB8);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x)
      t->Set(x, y, {static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(10 * y), 7, 255});
  }
  return t;
}

/// Rows of "column,row" of the source pixel each pixel came from, top row first.
std::vector<std::string> Origins(const host::Texture& t) {
  std::vector<std::string> rows;
  for (int y = 0; y < t.Height(); ++y) {
    std::ostringstream row;
    for (int x = 0; x < t.Width(); ++x) {
      const glm::u8vec4 c = t.At(x, y);
      row << (x ? " " : "") << c.r / 10 << "," << c.g / 10;
    }
    rows.push_back(row.str());
  }
  return rows;
}

TEST(RotateTextureIfWeNeed, TurnsByQuarterAndHalfTurnsAsTheScreenWouldBeTurned) {
  // The source, as seen on the screen:   0,0 1,0 2,0
  //                                       0,1 1,1 2,1
  struct Case {
    int rotation;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      // Clockwise: the left column becomes the top row, read bottom to top.
      {90, {"0,1 0,0", "1,1 1,0", "2,1 2,0"}},
      // Counter-clockwise: the right column becomes the top row.
      {-90, {"2,0 2,1", "1,0 1,1", "0,0 0,1"}},
      {180, {"2,1 1,1 0,1", "2,0 1,0 0,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    const auto source = Numbered();
    const auto turned = ImageProcessing::RotateTextureIfWeNeed(source, c.rotation);
    ASSERT_TRUE(turned);
    EXPECT_NE(turned, source);
    EXPECT_EQ(turned->Format(), host::PixelFormat::RGBA8);
    EXPECT_EQ(Origins(*turned), c.rows);
    EXPECT_EQ(turned->At(0, 0).b, 7);
    EXPECT_EQ(turned->At(0, 0).a, 255);
  }
}

TEST(RotateTextureIfWeNeed, NoTurnOrAnAngleThatIsNoQuarterTurnGivesThePictureBack) {
  platform::headless::HeadlessApp app;  // for the log
  const auto source = Numbered();
  EXPECT_EQ(ImageProcessing::RotateTextureIfWeNeed(source, 0), source);
  EXPECT_EQ(ImageProcessing::RotateTextureIfWeNeed(source, 45), source);
  EXPECT_TRUE(app.engine.Console().ContainsError("45 is no quarter or half turn"));
  EXPECT_EQ(ImageProcessing::RotateTextureIfWeNeed(nullptr, 90), nullptr);
}

TEST(BoothOrientation, TheStrongerAxisOfGravityDecidesTheTurn) {
  struct Case {
    host::Acceleration a;
    int rotation;
  };
  const Case cases[] = {
      {{0.0f, -1.0f, 0.0f}, 0},     // upright
      {{0.1f, -0.9f, 0.2f}, 0},     // upright, a little tilted
      {{-0.9f, -0.3f, 0.0f}, -90},  // on its right side: gravity along −x
      {{0.8f, 0.2f, 0.0f}, 90},     // on its left side
      {{0.2f, 0.95f, 0.0f}, 180},   // upside down
      {{0.5f, 0.5f, 0.0f}, 180},    // a tie goes to the y axis
      {{0.0f, 0.0f, -1.0f}, 0},     // flat on the table
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExternalCam::GetRotation(c.a), c.rotation) << c.a.x << ", " << c.a.y;
  }
}

TEST(BoothTwist, TheAngleOfAVectorIsNegatedInTheUpperHalfSoACounterClockwiseTwistIsPositive) {
  EXPECT_FLOAT_EQ(ExternalCam::VectorAngle({1.0f, 0.0f}), 0.0f);
  EXPECT_NEAR(ExternalCam::VectorAngle({0.0f, 1.0f}), -1.5707964f, 1e-6f);
  EXPECT_NEAR(ExternalCam::VectorAngle({0.0f, -1.0f}), 1.5707964f, 1e-6f);
  EXPECT_NEAR(ExternalCam::VectorAngle({-1.0f, -1.0f}), 2.3561945f, 1e-6f);
  EXPECT_EQ(ExternalCam::VectorAngle({0.0f, 0.0f}), 0.0f);
  // The finger vector turning from along +x to along +y (counter-clockwise on a y-up screen)
  // turns Mochi by +90°: angle(last) − angle(now).
  const float turn =
      ExternalCam::VectorAngle({1.0f, 0.0f}) - ExternalCam::VectorAngle({0.0f, 1.0f});
  EXPECT_NEAR(turn, 1.5707964f, 1e-6f);
}

TEST(BoothPhotoName, LocalDateAndTimeInPlainDecimalWithoutLeadingZeros) {
  EXPECT_EQ(ExternalCam::PhotoFileName({2019, 3, 7, 9, 5, 2}), "TalkingPhoto_201937952.jpg");
  EXPECT_EQ(ExternalCam::PhotoFileName({2026, 12, 22, 10, 0, 0}), "TalkingPhoto_202612221000.jpg");
}

}  // namespace
}  // namespace mochi
