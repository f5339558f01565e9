// The photo booth as a child uses it on the headless test cameras: Mochi over the live picture,
// dragged, pinched and twisted; the shutter, the flash and the review; saving, sharing, the
// gallery refusing; switching cameras; no camera and a camera unplugged; back home.

#include <gtest/gtest.h>

#include <numbers>

#include "host/core/SceneManager.h"
#include "host/image/ImageCodec.h"
#include "host/media/CameraCapture.h"
#include "host/ui/Image.h"
#include "host/world/SpriteRenderer.h"
#include "photo/ImageProcessing.h"
#include "photo/PhotoFixture.h"
#include "support/AudioAnalysis.h"

namespace mochi::test {
namespace {

constexpr float kPixel = 10.0f / 960.0f;  // world units per pixel of the 540 x 960 screen

/// The picture a stream delivers, turned back upright as its flags say (flipped, then turned
/// clockwise by its angle).
std::shared_ptr<host::Texture> Upright(const host::CameraStream& stream) {
  auto picture = stream.Picture()->Converted(host::PixelFormat::RGB8);
  if (stream.IsVerticallyMirrored()) {
    auto flipped =
        host::Texture::Create(picture->Width(), picture->Height(), host::PixelFormat::RGB8);
    for (int y = 0; y < picture->Height(); ++y) {
      for (int x = 0; x < picture->Width(); ++x)
        flipped->Set(x, y, picture->At(x, picture->Height() - 1 - y));
    }
    picture = flipped;
  }
  const int angle = stream.RotationAngle();
  return ImageProcessing::RotateTextureIfWeNeed(picture, angle == 270 ? -90 : angle);
}

TEST(PhotoBooth, OpensOnTheBackCameraWithMochiInTheMiddleAndTheLiveButtons) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  ExternalCam& cam = booth.Booth();
  ASSERT_TRUE(cam.webCamTexture);
  EXPECT_EQ(cam.webCamTexture->DeviceName(), "Headless Back Camera");
  EXPECT_TRUE(cam.webCamTexture->IsPlaying());
  EXPECT_FALSE(cam.isFrontCam);
  EXPECT_GT(cam.webCamTexture->FramesDelivered(), 10u);
  EXPECT_NEAR(cam.bounds.x, 5.0f * 540.0f / 960.0f, 1e-5f);
  EXPECT_FLOAT_EQ(cam.bounds.y, 5.0f);
  const host::Transform& mochi = booth.Mochi().GetTransform();
  EXPECT_EQ(mochi.localPosition, glm::vec3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(mochi.localScale, glm::vec3(0.5f));
  for (const char* shown : {"Back", "Switch"})
    EXPECT_TRUE(booth.Shown(std::string("Canvas/TopButtons/") + shown));
  for (const char* shown : {"Shutter", "Prev", "Next"})
    EXPECT_TRUE(booth.Shown(std::string("Canvas/BottomButtons/") + shown));
  for (const char* hidden : {"Save", "Share"})
    EXPECT_FALSE(booth.Shown(std::string("Canvas/BottomButtons/") + hidden));
  booth.Dump("booth_live");
}

TEST(PhotoBooth, TheCameraPictureStandsUprightAndUnmirroredWhateverWayTheSensorDeliversIt) {
  struct Case {
    int rotationAngle;
    bool mirrored;
  };
  for (const Case c :
       {Case{0, false}, Case{90, false}, Case{270, true}, Case{180, false}, Case{0, true}}) {
    SCOPED_TRACE(std::to_string(c.rotationAngle) + (c.mirrored ? " mirrored" : ""));
    BoothFixture booth;
    booth.Cameras().devices = {
        {.name = "Sensor", .verticallyMirrored = c.mirrored, .rotationAngle = c.rotationAngle}};
    booth.Open("Mochi_Photo");
    const std::shared_ptr<host::CameraStream> stream = booth.Booth().webCamTexture;
    booth.TakePhoto();  // holds the picture the screen shows
    const auto screen = booth.NextFrame();
    const auto upright = Upright(*stream);
    // The picture covers the screen, centred: the screen pixel (x, y) shows the upright pixel
    // ((x − 270) ÷ k + w ÷ 2, (y − 480) ÷ k + h ÷ 2) with k the covering scale.
    const float k = std::max(540.0f / upright->Width(), 960.0f / upright->Height());
    auto expected = host::Texture::Create(540, 960, host::PixelFormat::RGB8);
    for (int y = 0; y < 960; ++y) {
      for (int x = 0; x < 540; ++x) {
        const int px =
            static_cast<int>(std::floor((x + 0.5f - 270.0f) / k + upright->Width() / 2.0f));
        const int py =
            static_cast<int>(std::floor((y + 0.5f - 480.0f) / k + upright->Height() / 2.0f));
        expected->Set(x, y, upright->At(px, py));
      }
    }
    // Away from the buttons and from Mochi.
    const double difference = MeanDifference(*screen, *expected, 7, [](int x, int y) {
      const bool buttons = y < 180 || y > 700;
      const bool mochi = x > 140 && x < 400 && y > 330 && y < 630;
      return !buttons && !mochi;
    });
    EXPECT_LT(difference, 6.0);
    if (c.rotationAngle == 90) booth.Dump("booth_sensor_turned");
  }
}

TEST(PhotoBooth, OneFingerDragsMochiAndItsCentreStaysInTheView) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  booth.Drag(0, {270.0f, 480.0f}, {370.0f, 580.0f});
  glm::vec3 p = booth.Mochi().GetTransform().localPosition;
  EXPECT_NEAR(p.x, 100.0f * kPixel, 1e-4f);
  EXPECT_NEAR(p.y, 100.0f * kPixel, 1e-4f);
  EXPECT_FLOAT_EQ(p.z, -1.0f);
  // Far past the right and the top edge: the centre stops at the edge of the view.
  booth.Drag(0, {370.0f, 580.0f}, {2000.0f, 3000.0f});
  p = booth.Mochi().GetTransform().localPosition;
  EXPECT_FLOAT_EQ(p.x, booth.Booth().bounds.x);
  EXPECT_FLOAT_EQ(p.y, booth.Booth().bounds.y);
  booth.Drag(0, {500.0f, 500.0f}, {-3000.0f, -3000.0f});
  p = booth.Mochi().GetTransform().localPosition;
  EXPECT_FLOAT_EQ(p.x, -booth.Booth().bounds.x);
  EXPECT_FLOAT_EQ(p.y, -booth.Booth().bounds.y);
}

TEST(PhotoBooth, TwoFingersPanPinchWithinTheScaleLimitsAndTwistCounterClockwise) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  auto& touches = booth.app.platform.touches;
  host::Transform& mochi = booth.Mochi().GetTransform();
  const float width = booth.Mochi().DrawnWidth();  // 900 px picture at 0.5: 2.34 world units

  // Spread apart by 60 pixels on each side, around a midpoint that does not move.
  touches.Down(0, {240.0f, 480.0f});
  touches.Down(1, {300.0f, 480.0f});
  booth.app.Step();
  touches.Move(0, {210.0f, 480.0f});
  touches.Move(1, {330.0f, 480.0f});
  booth.app.Step();
  // The distance grew by 60 px: the scale by 60 px ÷ the drawn width.
  EXPECT_NEAR(mochi.localScale.x, 0.5f + 60.0f * kPixel / width, 1e-4f);
  EXPECT_EQ(mochi.localScale.x, mochi.localScale.y);
  EXPECT_FLOAT_EQ(mochi.localScale.z, 1.0f);
  EXPECT_NEAR(mochi.localPosition.x, 0.0f, 1e-5f);
  EXPECT_NEAR(mochi.LocalAngleZ(), 0.0f, 1e-3f);

  // A wide spread stops at 1.0; fingers pinched together stop at 0.1.
  touches.Move(0, {0.0f, 480.0f});
  touches.Move(1, {540.0f, 480.0f});
  booth.app.Step();
  touches.Move(0, {-900.0f, 480.0f});
  touches.Move(1, {1440.0f, 480.0f});
  booth.app.Step();
  EXPECT_FLOAT_EQ(mochi.localScale.x, MochiPhotoImages::kMaxScale);
  for (float gap : {400.0f, 100.0f, 10.0f, 2.0f}) {
    touches.Move(0, {270.0f - gap / 2, 480.0f});
    touches.Move(1, {270.0f + gap / 2, 480.0f});
    booth.app.Step();
  }
  EXPECT_FLOAT_EQ(mochi.localScale.x, MochiPhotoImages::kMinScale);

  // Twist: the second finger goes round from the right of the first to above it (a quarter
  // turn counter-clockwise on the screen, y up): Mochi turns +90 degrees.
  touches.Move(0, {270.0f, 480.0f});
  touches.Move(1, {370.0f, 480.0f});
  booth.app.Step();
  const float before = mochi.LocalAngleZ();
  for (int step = 1; step <= 9; ++step) {
    const float a = std::numbers::pi_v<float> / 2.0f * step / 9.0f;
    touches.Move(1, {270.0f + 100.0f * std::cos(a), 480.0f + 100.0f * std::sin(a)});
    booth.app.Step();
  }
  // The first finger stands still while the second goes round it: the midpoint pans too.
  EXPECT_NEAR(mochi.LocalAngleZ() - before, 90.0f, 0.5f);
  touches.Up(0, {270.0f, 480.0f});
  touches.Up(1, {270.0f, 580.0f});
  booth.app.Step();
}

TEST(PhotoBooth, LiftingOneOfTwoFingersLeavesMochiWhereItIsAndTheOtherFingerDragsOn) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  auto& touches = booth.app.platform.touches;
  host::Transform& mochi = booth.Mochi().GetTransform();
  touches.Down(0, {200.0f, 400.0f});
  touches.Down(1, {340.0f, 400.0f});
  booth.app.Step();
  touches.Move(0, {220.0f, 420.0f});
  touches.Move(1, {360.0f, 420.0f});
  booth.app.Step();
  EXPECT_NEAR(mochi.localPosition.x, 20.0f * kPixel, 1e-4f);
  EXPECT_NEAR(mochi.localPosition.y, 20.0f * kPixel, 1e-4f);
  // The second finger lifts (the midpoint would jump 70 px to the first finger): no jump.
  touches.Up(1, {360.0f, 420.0f});
  booth.app.Step();
  EXPECT_NEAR(mochi.localPosition.x, 20.0f * kPixel, 1e-4f);
  EXPECT_NEAR(mochi.localPosition.y, 20.0f * kPixel, 1e-4f);
  // The first finger carries on: Mochi follows it from where it was.
  touches.Move(0, {250.0f, 400.0f});
  booth.app.Step();
  EXPECT_NEAR(mochi.localPosition.x, 50.0f * kPixel, 1e-4f);
  EXPECT_NEAR(mochi.localPosition.y, 0.0f, 1e-4f);
  touches.Up(0, {250.0f, 400.0f});
  booth.app.Step();
}

TEST(PhotoBooth, NextAndPreviousGoRoundThePictures) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  MochiPhotoImages& mochi = booth.Mochi();
  const int n = static_cast<int>(mochi.images.size());
  ASSERT_GE(n, 4);
  for (const host::SpriteRef& image : mochi.images) EXPECT_TRUE(image && image->texture);
  booth.Press("Canvas/BottomButtons/Prev");
  EXPECT_EQ(mochi.currentImage, n - 1);
  booth.Press("Canvas/BottomButtons/Next");
  EXPECT_EQ(mochi.currentImage, 0);
  booth.Press("Canvas/BottomButtons/Next");
  EXPECT_EQ(mochi.currentImage, 1);
  EXPECT_EQ(booth.Object("MochiPhoto").GetComponent<host::SpriteRenderer>()->sprite,
            mochi.images[1]);
}

TEST(PhotoBooth, TheShutterFreezesThePictureWithADarkFlashAndTheShutterSoundThenReviews) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  ExternalCam& cam = booth.Booth();
  booth.app.platform.audioOut.Keep(true);
  const double pressed = booth.Now();
  booth.Press("Canvas/BottomButtons/Shutter");
  EXPECT_FALSE(cam.webCamTexture->IsPlaying());
  const std::uint64_t frozen = cam.webCamTexture->FramesDelivered();
  EXPECT_TRUE(cam.isBlinking);
  for (const char* b :
       {"TopButtons/Back", "TopButtons/Switch", "BottomButtons/Shutter", "BottomButtons/Prev",
        "BottomButtons/Next", "BottomButtons/Save", "BottomButtons/Share"}) {
    EXPECT_FALSE(booth.Shown(std::string("Canvas/") + b)) << b;
  }
  // Darkening at 4 per second: black at a quarter second, then brightening for another quarter.
  float darkest = 0.0f;
  host::Image& flash = *booth.Object("Canvas/Blink").GetComponent<host::Image>();
  EXPECT_TRUE(booth.RunUntil(
      [&] {
        darkest = std::max(darkest, flash.color.a);
        return cam.isSaving;
      },
      1.0));
  EXPECT_FLOAT_EQ(darkest, 1.0f);
  EXPECT_FALSE(booth.Shown("Canvas/Blink"));
  for (const char* b : {"TopButtons/Back", "BottomButtons/Save", "BottomButtons/Share"}) {
    EXPECT_TRUE(booth.Shown(std::string("Canvas/") + b)) << b;
  }
  for (const char* b :
       {"TopButtons/Switch", "BottomButtons/Shutter", "BottomButtons/Prev", "BottomButtons/Next"}) {
    EXPECT_FALSE(booth.Shown(std::string("Canvas/") + b)) << b;
  }
  booth.RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(cam.webCamTexture->FramesDelivered(), frozen);
  // The shutter sound was heard, and is over within half a second.
  EXPECT_TRUE(cam.shutterSound);
  EXPECT_GT(Peak(booth.app.platform.audioOut.Mono(pressed, pressed + 0.3)), 0.2f);
  EXPECT_LT(Peak(booth.app.platform.audioOut.Mono(pressed + 0.6, pressed + 0.9)), 0.01f);
  // Gestures do nothing in review.
  const glm::vec3 before = booth.Mochi().GetTransform().localPosition;
  booth.Drag(0, {270.0f, 480.0f}, {300.0f, 520.0f});
  EXPECT_EQ(booth.Mochi().GetTransform().localPosition, before);
  // Back drops the photo: live again, the picture moves.
  booth.Press("Canvas/TopButtons/Back");
  EXPECT_FALSE(cam.isSaving);
  booth.RunUntil([] { return false; }, 0.2);
  EXPECT_GT(cam.webCamTexture->FramesDelivered(), frozen);
  EXPECT_TRUE(booth.Shown("Canvas/BottomButtons/Shutter"));
}

}  // namespace
}  // namespace mochi::test
