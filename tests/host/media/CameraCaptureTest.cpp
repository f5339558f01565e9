// The engine's camera streams on the headless platform's fake cameras, whose test picture is a
// known function of the camera and the clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "host/media/CameraCapture.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/SceneFixture.h"

using host::CameraCapture;
using host::CameraStream;
using host::Texture;
using platform::headless::FakeCamera;
using platform::headless::HeadlessCameras;

namespace {

// Both names must match the headless platform's fakes to the letter, since cameras are looked up
// by name.
const std::string kBack = "Headless Back Camera";
const std::string kFront = "Headless Front Camera";

// The references bind to parts of app, which the base class has built by the time these members
// are initialised.
struct Cameras : mochi::test::SceneFixture {
  HeadlessCameras& fakes = app.platform.cameras;
  CameraCapture& capture = app.engine.Service<CameraCapture>();

  /// The test picture `stream` should show now.
  std::shared_ptr<Texture> Expected(const CameraStream& stream, int fps) {
    // The stream's camera must still be in the list of fakes, because the entry found is used
    // directly.
    const FakeCamera* fake = fakes.Find(stream.DeviceName());
    // The picture follows from the camera, the frame number and the size. Two calls within one
    // camera frame therefore give equal pictures, and a stale picture shows as a difference once
    // the number moves on.
    return HeadlessCameras::TestPicture(*fake, HeadlessCameras::FrameAt(Now(), fps), stream.Width(),
                                        stream.Height());
  }
};

bool SamePixels(const Texture& a, const Texture& b) {
  // The sizes are compared first, because a 2 × 8 and a 4 × 4 picture hold equally many bytes and
  // could pass as the same.
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::ranges::equal(a.Pixels(), b.Pixels());
}

// Copies the bytes out. A stream draws into one texture all its life, so a kept pointer would
// compare the picture with itself.
std::vector<std::uint8_t> Copy(const Texture& t) {
  return {t.Pixels().begin(), t.Pixels().end()};
}

}  // namespace

TEST(CameraCapture, ListsTheCamerasAndLogsOnceWhenThereAreNone) {
  {
    Cameras c;
    const auto list = c.capture.Devices();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, kBack);
    EXPECT_FALSE(list[0].isFrontFacing);
    EXPECT_EQ(list[1].name, kFront);
    EXPECT_TRUE(list[1].isFrontFacing);

    c.fakes.devices.clear();
    EXPECT_TRUE(c.capture.Devices().empty());
    // Asked a second time on purpose: the count below must still be one log line.
    EXPECT_TRUE(c.capture.Devices().empty());
    EXPECT_EQ(c.Log().Count("No camera"), 1);
    EXPECT_EQ(c.capture.Open(kBack), nullptr);
  }

  // A platform without any camera system answers the same way.
  struct NoCameras : platform::headless::HeadlessPlatform {
    // A null pointer stands for no camera system at all, and must lead to the same empty list and
    // single log line as an empty one.
    host::CameraDevices* Cameras() override { return nullptr; }
  } bare;
  // The engine uses the platform, so it is declared after it and destroyed before it.
  host::Engine engine(bare);
  CameraCapture& capture = engine.Service<CameraCapture>();
  EXPECT_TRUE(capture.Devices().empty());
  EXPECT_EQ(capture.Open(kBack), nullptr);
  EXPECT_EQ(engine.Console().Count("No camera"), 1);
  EXPECT_TRUE(engine.Console().ContainsError("not found"));
}

TEST(CameraCapture, OpenRefusesUnknownNamesFailingDevicesAndBadRequests) {
  struct Case {
    std::string name;
    int width, height, fps;
    const char* error;
  };
  // Each row has one fault, and its error text tells which check refused it. The rows with bad
  // numbers name a camera that exists, so they cannot fail as "not found".
  const Case cases[] = {
      {"Camera of another phone", 1280, 720, 30, "not found"},
      {"", 1280, 720, 30, "not found"},
      {"Taken", 1280, 720, 30, "could not be opened"},
      {kBack, 0, 720, 30, "positive size"},
      {kBack, 1280, 720, 0, "positive size"},
      {kBack, 20000, 720, 30, "impossible size"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name + " " + std::to_string(k.width));
    Cameras c;
    // This camera is listed but does not open, which is a different error from an unknown name.
    c.fakes.devices.push_back({.name = "Taken", .failsToOpen = true});
    EXPECT_EQ(c.capture.Open(k.name, k.width, k.height, k.fps), nullptr);
    EXPECT_TRUE(c.Log().ContainsError(k.error));
    // A refused request must not leave the camera held.
    EXPECT_EQ(c.fakes.Holders(k.name), 0);
  }
}

TEST(CameraCapture, PlayingDeliversTheNewestPictureInStepWithTheClock) {
  struct Case {
    double engineFps;
    int askedFps;
    int cameraFps;  // the fake's own rate; 0: as asked
    int delivered;  // pictures in one second
  };
  // The slower side sets the pace. 60 steps a second see each of 30 pictures once, 20 steps can
  // take only 20 of them and skip the rest, and a camera that runs at 15 gives 15 although 30 were
  // asked for.
  const Case cases[] = {{60, 30, 0, 30}, {20, 30, 0, 20}, {60, 30, 15, 15}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.engineFps);
    Cameras c;
    c.fakes.Find(kBack)->fps = k.cameraFps;
    // The expected pictures follow the camera's own rate if it has one, not the rate asked for.
    const int fps = k.cameraFps ? k.cameraFps : k.askedFps;
    auto stream = c.capture.Open(kBack, 64, 36, k.askedFps);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Width(), 64);
    EXPECT_EQ(stream->Height(), 36);
    EXPECT_FALSE(stream->IsPlaying());
    auto picture = stream->Picture();
    EXPECT_EQ(picture->Format(), host::PixelFormat::RGB8);
    c.app.RunFrames(3, k.engineFps);
    EXPECT_EQ(stream->FramesDelivered(), 0u) << "a stream opened stopped delivers nothing";

    stream->Play();
    EXPECT_TRUE(stream->IsPlaying());
    // No frame has the number -1, so the first step after Play must count as an update.
    std::int64_t lastFrame = -1;
    for (int i = 0; i < static_cast<int>(k.engineFps); ++i) {
      c.app.Step(1.0 / k.engineFps);
      // With 60 steps and 30 pictures a second the number changes on every other step. With 20
      // steps it grows by one or two each time, so every step brings a new picture.
      const std::int64_t frame = HeadlessCameras::FrameAt(c.Now(), fps);
      EXPECT_EQ(stream->DidUpdateThisFrame(), frame != lastFrame) << "step " << i;
      lastFrame = frame;
      ASSERT_TRUE(SamePixels(*stream->Picture(), *c.Expected(*stream, fps))) << "step " << i;
    }
    EXPECT_EQ(stream->Picture(), picture) << "one texture for the stream's whole life";
    // One picture more or less is allowed, because the second measured need not start on a camera
    // frame.
    EXPECT_NEAR(static_cast<double>(stream->FramesDelivered()), k.delivered, 1.0);
    // The texture's version goes up by exactly one for each delivered picture, so a step without a
    // new picture leaves it alone.
    EXPECT_EQ(picture->Version(), stream->FramesDelivered());
  }
}

TEST(CameraCapture, PauseFreezesStopReleasesAndPlayResumes) {
  Cameras c;
  c.fakes.Find(kFront)->width = 1280;  // the booth's size, delivered as asked
  c.fakes.Find(kFront)->height = 720;
  auto stream = c.capture.Open(kFront);
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->Width(), 1280);
  EXPECT_EQ(stream->Height(), 720);
  EXPECT_TRUE(stream->IsFrontFacing());
  stream->Play();
  c.app.RunSeconds(0.2);
  EXPECT_EQ(c.fakes.Streaming(kFront), 1);

  stream->Pause();
  EXPECT_FALSE(stream->IsPlaying());
  // Taken right after the pause and before the clock moves on, so that any later picture would
  // differ from it.
  const auto frozen = Copy(*stream->Picture());
  const auto delivered = stream->FramesDelivered();
  // Half a second is about 15 frames of a 30 fps camera, none of which may arrive.
  c.app.RunSeconds(0.5);
  EXPECT_EQ(Copy(*stream->Picture()), frozen);
  EXPECT_EQ(stream->FramesDelivered(), delivered);
  EXPECT_FALSE(stream->DidUpdateThisFrame());
  // Holders counts the streams that have the camera open, Streaming those that are taking pictures
  // from it. A pause ends only the second, a stop ends both.
  EXPECT_EQ(c.fakes.Holders(kFront), 1) << "a paused camera stays held";
  EXPECT_EQ(c.fakes.Streaming(kFront), 0);

  stream->Play();
  // One step is enough, and it must show the picture of the present clock, not the one that
  // followed the pause.
  c.app.Step();
  EXPECT_TRUE(stream->DidUpdateThisFrame());
  EXPECT_TRUE(SamePixels(*stream->Picture(), *c.Expected(*stream, 30)))
      << "resumes on the present picture";

  stream->Stop();
  EXPECT_FALSE(stream->IsPlaying());
  EXPECT_EQ(c.fakes.Holders(kFront), 0) << "stop lets go of the camera";
  const auto last = Copy(*stream->Picture());
  c.app.RunSeconds(0.3);
  EXPECT_EQ(Copy(*stream->Picture()), last) << "the last picture stays shown";

  // After a stop the camera is no longer held, so Play has to take hold of it again.
  stream->Play();
  c.app.Step();
  EXPECT_EQ(c.fakes.Holders(kFront), 1);
  EXPECT_TRUE(SamePixels(*stream->Picture(), *c.Expected(*stream, 30)));
  // The camera is let go only if this was the last owning pointer, so the capture service must not
  // keep one of its own.
  stream.reset();
  EXPECT_EQ(c.fakes.Holders(kFront), 0) << "a destroyed stream lets go of its camera";
}

TEST(CameraCapture, InTheBackgroundNoCameraStreamsAndEachPlaysOnAsTheAppLeftIt) {
  Cameras c;
  auto front = c.capture.Open(kFront);
  auto back = c.capture.Open(kBack);
  ASSERT_TRUE(front && back);
  front->Play();
  back->Play();
  back->Pause();  // paused by the app: stays paused after the background
  c.app.RunSeconds(0.2);
  ASSERT_EQ(c.fakes.Streaming(kFront), 1);

  // This pauses the engine, not the streams. Each stream keeps its own wish to play apart from
  // whether its camera runs, which is why the next checks differ.
  c.app.engine.SetPaused(true);
  EXPECT_EQ(c.fakes.Streaming(kFront), 0) << "the camera's light goes off in the background";
  EXPECT_EQ(c.fakes.Holders(kFront), 1);
  EXPECT_TRUE(front->IsPlaying()) << "for the app it still plays";
  // What the app asks meanwhile takes effect when it comes back.
  back->Play();
  EXPECT_EQ(c.fakes.Streaming(kBack), 0);
  // A second stream on a camera that is already held. Both may share it.
  auto late = c.capture.Open(kFront);  // opened in the background
  ASSERT_TRUE(late);
  late->Play();
  EXPECT_EQ(c.fakes.Streaming(kFront), 0);

  c.app.engine.SetPaused(false);
  c.app.Step();
  // The front camera feeds two streams, the first one and the one opened in the background. The
  // back camera runs too, because the Play made meanwhile replaced its earlier pause.
  EXPECT_EQ(c.fakes.Streaming(kFront), 2);
  EXPECT_EQ(c.fakes.Streaming(kBack), 1);
  EXPECT_TRUE(front->DidUpdateThisFrame());
  EXPECT_TRUE(SamePixels(*front->Picture(), *c.Expected(*front, 30)));
}

TEST(CameraCapture, MirroringAndRotationAreReportedAndUndoingThemShowsThePictureUpright) {
  // Four angles with and without mirroring make eight cases, each with fresh cameras.
  for (int angle : {0, 90, 180, 270}) {
    for (bool mirrored : {false, true}) {
      SCOPED_TRACE(std::to_string(angle) + (mirrored ? " mirrored" : ""));
      Cameras c;
      FakeCamera& fake = *c.fakes.Find(kBack);
      fake.rotationAngle = angle;
      fake.verticallyMirrored = mirrored;
      // Small, and with unequal sides, so that a mix-up of width and height changes the result.
      fake.width = 24;
      fake.height = 16;
      auto stream = c.capture.Open(kBack);
      ASSERT_TRUE(stream);
      EXPECT_EQ(stream->RotationAngle(), angle);
      EXPECT_EQ(stream->IsVerticallyMirrored(), mirrored);
      EXPECT_EQ(stream->Width(), 24) << "the camera's own size, not the one asked";
      stream->Play();
      c.app.RunFrames(5);

      // Flip back, then turn clockwise by the angle, as the app would show it.
      const Texture& got = *stream->Picture();
      const int w = got.Width(), h = got.Height();
      // A quarter turn swaps the sides: 24 × 16 becomes 16 × 24.
      const bool quarter = angle == 90 || angle == 270;
      Texture upright(quarter ? h : w, quarter ? w : h, host::PixelFormat::RGB8);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          // The flip is undone first, by reading row h - 1 - y in place of y. After a quarter turn
          // the same flip would act on the other axis.
          const glm::u8vec4 p = got.At(x, mirrored ? h - 1 - y : y);
          // Row 0 is the top. For 24 × 16 the pixel that must land at (0, 0) is the bottom left
          // one (0, 15) at 90 degrees, the bottom right one (23, 15) at 180, and the top right one
          // (23, 0) at 270.
          switch (angle) {
            case 90:
              upright.Set(h - 1 - y, x, p);
              break;
            case 180:
              upright.Set(w - 1 - x, h - 1 - y, p);
              break;
            case 270:
              upright.Set(y, w - 1 - x, p);
              break;
            default:
              upright.Set(x, y, p);
              break;
          }
        }
      }
      // The reference comes from a camera without rotation or mirroring, for the same clock frame
      // and at the size of the turned picture.
      const auto plain =
          HeadlessCameras::TestPicture({.name = kBack}, HeadlessCameras::FrameAt(c.Now(), 30),
                                       upright.Width(), upright.Height());
      EXPECT_TRUE(SamePixels(upright, *plain));
      EXPECT_EQ(upright.At(0, 0), glm::u8vec4(0, 0, 0, 255)) << "the marker is top left";
    }
  }
}

TEST(CameraCapture, AnUnpluggedCameraStopsItsStreamWithALogLine) {
  Cameras c;
  auto stream = c.capture.Open(kBack, 32, 18, 30);
  ASSERT_TRUE(stream);
  stream->Play();
  c.app.RunSeconds(0.2);
  const auto last = Copy(*stream->Picture());

  // Taking the camera out of the list is the unplugging. The stream finds out in the next step.
  std::erase_if(c.fakes.devices, [](const FakeCamera& f) { return f.name == kBack; });
  c.app.Step();
  EXPECT_FALSE(stream->IsPlaying());
  EXPECT_TRUE(c.Log().ContainsError("'" + kBack + "' was lost"));
  EXPECT_EQ(Copy(*stream->Picture()), last) << "the last picture stays";
  EXPECT_EQ(c.fakes.Holders(kBack), 0);

  // Play with the camera gone must fail with a log line and leave the stream stopped, and the
  // frames after it must run on as usual.
  stream->Play();
  EXPECT_FALSE(stream->IsPlaying());
  EXPECT_TRUE(c.Log().ContainsError("did not start"));
  c.app.RunFrames(3);
  EXPECT_EQ(c.capture.Devices().size(), 1u);

  // The camera comes back: the same stream plays again.
  c.fakes.devices.push_back({.name = kBack});
  // A new entry with the old name is enough. The stream finds it by itself, without another Open.
  stream->Play();
  c.app.Step();
  EXPECT_TRUE(stream->IsPlaying());
  EXPECT_TRUE(stream->DidUpdateThisFrame());
}

TEST(CameraCapture, AStreamMayOutliveItsEngine) {
  // Declared outside the scope, so the stream is still there when the app, its platform and the
  // capture service are destroyed.
  std::shared_ptr<CameraStream> stream;
  {
    Cameras c;
    stream = c.capture.Open(kBack, 16, 9, 30);
    ASSERT_TRUE(stream);
    stream->Play();
    c.app.RunFrames(2);
  }
  EXPECT_TRUE(stream->IsPlaying());
  // No engine pumps the stream any more, so it is done by hand here. Until then the stream still
  // reports that it plays, since it notices the loss only while pumping.
  stream->Pump(10.0);  // the camera is gone with its platform
  EXPECT_FALSE(stream->IsPlaying());
  // Stopping and destroying the stream afterwards must work without the camera it once held.
  stream->Stop();
  stream.reset();
}

TEST(CameraCapture, AUiImageShowsTheLivePicture) {
  Cameras c;
  // The screen, the canvas and the camera picture share one size, so each screen pixel can be
  // compared with the picture pixel at the same place.
  c.ScreenSize(192, 108);
  host::Image* image = nullptr;
  c.app.engine.Build([&] {
    host::GameObject& canvas = host::CreateCanvas(c.app.engine);
    // One unit per pixel: the picture is drawn at its own size.
    canvas.GetComponent<host::Canvas>()->referenceResolution = {192.0f, 108.0f};
    host::GameObject& box = host::CreateUiElement(c.app.engine, "camImagen", canvas);
    box.GetComponent<host::RectTransform>()->Stretch();
    image = &box.AddComponent<host::Image>();
  });
  auto stream = c.capture.Open(kBack, 192, 108, 30);
  ASSERT_TRUE(stream);
  // Set once, before playing. The stream keeps drawing into the same texture, so the image follows
  // it without being given a new sprite.
  image->sprite = stream->PictureSprite();
  stream->Play();

  // In every frame the screen shows the picture of that frame; the bar moves across it.
  std::vector<std::uint8_t> previous;
  int changes = 0;
  for (int i = 0; i < 12; ++i) {
    c.app.Step();
    auto screen = c.Screenshot();
    ASSERT_TRUE(screen);
    const auto expected = c.Expected(*stream, 30);
    int off = 0;
    for (int y = 0; y < 108; ++y) {
      for (int x = 0; x < 192; ++x) {
        const glm::ivec4 d = glm::ivec4(screen->At(x, y)) - glm::ivec4(expected->At(x, y));
        // Adds one for each pixel with a colour channel more than 8 steps off, which leaves room
        // for rounding in drawing. Alpha is not compared.
        off += std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b)}) > 8;
      }
    }
    // 192 × 108 / 100 is 207 in whole numbers, so fewer than one pixel in a hundred may be off.
    EXPECT_LT(off, 192 * 108 / 100) << "frame " << i;
    auto now = Copy(*screen);
    // The first frame has nothing before it and counts as no change, so twelve frames give at most
    // 11.
    changes += !previous.empty() && now != previous;
    previous = std::move(now);
  }
  EXPECT_GE(changes, 5);
}
