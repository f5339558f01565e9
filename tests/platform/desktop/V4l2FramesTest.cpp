// What a V4L2 camera offers and sends, turned into pictures: the format choice, YUYV and MJPEG
// frames, and the runs of broken pictures.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/image/ImageCodec.h"
#include "platform/desktop/V4l2Frames.h"
#include "platform/headless/HeadlessPlatform.h"

using host::Texture;
using platform::desktop::FormatOption;
using platform::desktop::kFourccMjpeg;
using platform::desktop::kFourccYuyv;

namespace {

// Checks how camera formats and frames become RGB pictures, with small tables of cases fed to the
// functions under test. Format choice is tested on plain option lists, YUYV on hand-written bytes,
// and MJPEG on pictures the test encodes itself and then damages. The refusal checks compare a
// copy of the pixels taken beforehand, since a rejected frame must leave the last good picture as
// it was. The MJPEG test also passes each refusal's reason on to the run counter, whose log lines
// are then counted.
std::vector<std::uint8_t> Copy(const Texture& t) {
  return {t.Pixels().begin(), t.Pixels().end()};
}

}  // namespace

TEST(V4l2Frames, ChooseFormatReachesTheRateThenTheSizeThenPrefersYuyv) {
  // V4L2 codes hold their first character in the lowest byte, so 0x48 ('H') comes last in the
  // number. This one stands for a format that must never be chosen, even at the exact size and
  // rate.
  const std::uint32_t yuyv = kFourccYuyv, mjpg = kFourccMjpeg, h264 = 0x34363248;
  struct Case {
    const char* what;
    std::vector<FormatOption> options;
    FormatOption want;
  };
  // Every case asks for 1280 x 720 at 30. The order of the rules shows where they conflict: YUYV
  // at 720p but 10 frames loses to MJPEG at 30, because rate comes before format. A rate of 0
  // counts as reached, so size then decides and 720p beats 640 x 480 at 30. All zeros mean that
  // nothing was chosen.
  const Case cases[] = {
      {"720p in both at 30: YUYV",
       {{mjpg, 1280, 720, 30}, {yuyv, 1280, 720, 30}, {yuyv, 640, 480, 30}},
       {yuyv, 1280, 720, 30}},
      {"YUYV 720p only at 10: MJPEG",
       {{yuyv, 640, 480, 30}, {yuyv, 1280, 720, 10}, {mjpg, 1280, 720, 30}},
       {mjpg, 1280, 720, 30}},
      {"no 720p: the nearest size that keeps the rate",
       {{yuyv, 640, 480, 30}, {yuyv, 1920, 1080, 30}, {yuyv, 960, 540, 30}, {yuyv, 320, 240, 30}},
       {yuyv, 960, 540, 30}},
      {"the shape counts: 16:9 before 4:3 of the same height",
       {{yuyv, 960, 720, 30}, {yuyv, 1280, 720, 30}},
       {yuyv, 1280, 720, 30}},
      {"nothing reaches 30: the fastest",
       {{yuyv, 1280, 720, 10}, {yuyv, 640, 480, 15}},
       {yuyv, 640, 480, 15}},
      {"a rate the camera does not tell counts as reached",
       {{yuyv, 1280, 720, 0}, {yuyv, 640, 480, 30}},
       {yuyv, 1280, 720, 0}},
      {"other formats are ignored",
       {{h264, 1280, 720, 30}, {mjpg, 640, 360, 30}},
       {mjpg, 640, 360, 30}},
      {"nothing readable", {{h264, 1280, 720, 30}}, {0, 0, 0, 0}},
      {"no options", {}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FormatOption got = platform::desktop::ChooseFormat(c.options, 1280, 720, 30);
    EXPECT_EQ(got.fourcc, c.want.fourcc);
    EXPECT_EQ(got.width, c.want.width);
    EXPECT_EQ(got.height, c.want.height);
  }
}

TEST(V4l2Frames, YuyvBecomesTheKnownColours) {
  struct Case {
    const char* what;
    std::uint8_t y, u, v;
    bool fullRange;
    glm::ivec3 rgb;
  };
  // Video range puts black at 16 and white at 235, so grey 126 gives (126 - 16) * 255 / 219, about
  // 128. Luma 0 would come out near -19 there and must clamp to 0, not wrap to a bright value.
  // Chroma 128 means no colour.
  const Case cases[] = {
      {"black", 16, 128, 128, false, {0, 0, 0}},
      {"white", 235, 128, 128, false, {255, 255, 255}},
      {"grey", 126, 128, 128, false, {128, 128, 128}},
      {"red", 81, 90, 240, false, {255, 0, 0}},
      {"green", 145, 54, 34, false, {0, 255, 0}},
      {"blue", 41, 240, 110, false, {0, 0, 255}},
      {"below black is clamped", 0, 128, 128, false, {0, 0, 0}},
      {"full-range black", 0, 128, 128, true, {0, 0, 0}},
      {"full-range white", 255, 128, 128, true, {255, 255, 255}},
      {"full-range red", 76, 85, 255, true, {255, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Texture rgb(2, 1, host::PixelFormat::RGB8);
    // One YUYV group of four bytes carries two pixels, here with equal luma, so both must give the
    // same colour.
    const std::uint8_t yuyv[] = {c.y, c.u, c.y, c.v};
    ASSERT_TRUE(platform::desktop::YuyvToRgb(yuyv, 4, c.fullRange, rgb));
    for (int x = 0; x < 2; ++x) {
      const glm::ivec3 got(rgb.At(x, 0));
      // The byte values are rounded, so a pure colour can land a step or two off.
      EXPECT_LE(std::abs(got.r - c.rgb.r), 2) << got.r;
      EXPECT_LE(std::abs(got.g - c.rgb.g), 2) << got.g;
      EXPECT_LE(std::abs(got.b - c.rgb.b), 2) << got.b;
    }
  }

  // Two pixels share their chroma but keep their own luma; padded rows are skipped.
  Texture rgb(4, 2, host::PixelFormat::RGB8);
  // Four pixels take 8 bytes and the stride is 12, leaving 4 filler bytes per row. Reading them as
  // pixels would spoil the second row, which starts at byte 12 with white, then black.
  const std::uint8_t padded[] = {16,  128, 235, 128, 81,  90, 81,  240, 0xAB, 0xAB, 0xAB, 0xAB,
                                 235, 128, 16,  128, 145, 54, 145, 34,  0xAB, 0xAB, 0xAB, 0xAB};
  ASSERT_TRUE(platform::desktop::YuyvToRgb(padded, 12, false, rgb));
  EXPECT_EQ(rgb.At(0, 0), glm::u8vec4(0, 0, 0, 255));
  EXPECT_EQ(rgb.At(1, 0), glm::u8vec4(255, 255, 255, 255));
  EXPECT_GE(rgb.At(2, 0).r, 253);
  EXPECT_EQ(rgb.At(0, 1), glm::u8vec4(255, 255, 255, 255));
  EXPECT_EQ(rgb.At(1, 1), glm::u8vec4(0, 0, 0, 255));
  EXPECT_GE(rgb.At(3, 1).g, 253);

  // A frame shorter than the picture is refused and the picture stays.
  const auto before = Copy(rgb);
  // The second row's pixels end at byte 12 + 8 = 20, so 19 bytes is one short even without the
  // final padding.
  EXPECT_FALSE(platform::desktop::YuyvToRgb(std::span(padded).first(19), 12, false, rgb));
  EXPECT_FALSE(platform::desktop::YuyvToRgb(padded, 6, false, rgb)) << "a stride under a row";
  EXPECT_EQ(Copy(rgb), before);
}

TEST(V4l2Frames, MjpegFramesDecodeOrAreDroppedWithALogLine) {
  platform::headless::HeadlessApp app;  // its console catches the log
  Texture source(64, 48, host::PixelFormat::RGB8);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) source.Set(x, y, {200, 60, 30, 255});
  }
  const host::Bytes jpeg = host::EncodeJpeg(source, 90);
  ASSERT_GT(jpeg.size(), 100u);

  Texture picture(64, 48, host::PixelFormat::RGB8);
  std::string why;
  host::Bytes padded = jpeg;
  padded.resize(jpeg.size() + 3000, 0);  // cameras fill the rest of their buffer
  // The cast gives both list entries the same pointer type, without which the loop's list would
  // not compile.
  for (const host::Bytes* frame : {&jpeg, static_cast<const host::Bytes*>(&padded)}) {
    ASSERT_TRUE(platform::desktop::DecodeMjpegFrame(*frame, picture, why)) << why;
    const glm::ivec4 c(picture.At(30, 20));
    // JPEG is lossy, so even a flat colour comes back only roughly equal.
    EXPECT_NEAR(c.r, 200, 6);
    EXPECT_NEAR(c.g, 60, 6);
    EXPECT_NEAR(c.b, 30, 6);
  }

  Texture small(32, 24, host::PixelFormat::RGB8);
  const host::Bytes other = host::EncodeJpeg(small, 90);
  host::Bytes garbage(2000);
  // The bytes start 0, 7, 14, not with the FF D8 that opens a JPEG.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7);
  host::Bytes scrambled = jpeg;  // markers intact, the header broken
  // Keeping the first two bytes and the tail gets the frame past the start and end checks, so the
  // decoder itself has to refuse it.
  std::fill(scrambled.begin() + 2, scrambled.begin() + 200, 0x00);
  struct Case {
    const char* what;
    host::Bytes frame;
    const char* why;
  };
  const Case cases[] = {
      {"empty", {}, "not a JPEG"},
      {"garbage", garbage, "not a JPEG"},
      {"cut short", host::Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2), "cut short"},
      {"broken header", scrambled, "does not decode"},
      {"another size", other, "32 x 24"},
  };
  // Four broken pictures in a row are the limit and the table has five, so the run goes one past
  // it.
  platform::desktop::BrokenRun run("Test Camera", 4);
  const auto before = Copy(picture);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(platform::desktop::DecodeMjpegFrame(c.frame, picture, why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(Copy(picture), before) << "the last good picture stays";
    const bool givenUp = run.Drop(why);
    // False for the first three drops, true for the fourth and fifth.
    EXPECT_EQ(givenUp, run.Length() >= 4);
  }
  host::Console& console = app.engine.Console();
  // The second case fails for the same reason as the first, so a line logged per picture would
  // make this count 2.
  EXPECT_EQ(console.Count("'Test Camera' sent a broken picture, dropped: not a JPEG"), 1)
      << "one line per run of broken pictures";
  // Still one line, although two drops reported giving up.
  EXPECT_EQ(console.Count("'Test Camera' sends nothing but broken pictures"), 1);

  run.Reset();
  EXPECT_FALSE(run.Drop("cut short"));
  // The shorter text matches the first line of both runs, hence 2.
  EXPECT_EQ(console.Count("'Test Camera' sent a broken picture"), 2) << "a new run logs again";
}
