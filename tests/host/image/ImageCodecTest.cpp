/*
 * Encodes generated pictures to PNG and JPEG, decodes them again and compares the pixels, then
 * feeds the decoder damaged, oversized and hand-built files that it has to refuse with a reason.
 * The helpers in the first namespace make the input: a test picture, and PNG bytes with their own
 * big-endian numbers and checksums, so that a file can be wrong in exactly one place. A refusal's
 * reason is read from the error string where the call passes one, and otherwise from the console
 * of the headless app. The worker test also needs its order kept: wait for the worker, then step
 * the app, then look at the result.
 */
#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <cstring>

#include <png.h>

#include "host/image/ImageCodec.h"
#include "host/thread/FileWorker.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/ImageFixtures.h"

namespace {

// A picture with smooth gradients and a few hard edges, like a photo with a sticker on it.
std::shared_ptr<host::Texture> TestPicture(int w, int h, host::PixelFormat format) {
  auto t = host::Texture::Create(w, h, format);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The red and green ramps stop just short of 255: at w = 97 the last column gives 96 * 255 /
      // 97 = 252. Alpha runs along the diagonals, so an RGBA round trip that lost or fixed it
      // would show.
      glm::u8vec4 c(x * 255 / w, y * 255 / h, 128, (x + y) % 256);
      // Both bounds are exclusive. At 97 x 61 the opaque block covers x 25 to 47 and y 16 to 29.
      if (x > w / 4 && x < w / 2 && y > h / 4 && y < h / 2) c = {250, 40, 90, 255};
      t->Set(x, y, c);
    }
  }
  return t;
}

// Averages over red, green and blue only, because a picture back from JPEG has no alpha to
// compare. `b` must be at least as large as `a`, and `a` must not be empty, since its pixel count
// is the divisor.
double MeanAbsError(const host::Texture& a, const host::Texture& b) {
  double sum = 0.0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      for (int c = 0; c < 3; ++c) sum += std::abs(int(a.At(x, y)[c]) - int(b.At(x, y)[c]));
    }
  }
  return sum / (3.0 * a.Width() * a.Height());
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. The four letters "IEND"
// alone give 0xAE426082.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t n) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the polynomial
    // is mixed in only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Most significant byte first, as PNG stores its numbers: 60000 is 0xEA60 and goes out as 00 00 EA
// 60.
void PutBE(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void PutChunk(std::vector<std::uint8_t>& png, const char* type, std::vector<std::uint8_t> data) {
  PutBE(png, static_cast<std::uint32_t>(data.size()));
  // Kept as an index, not a pointer, because the appends below may move the buffer. The CRC covers
  // the type and the data but not the length before them.
  const std::size_t typeAt = png.size();
  for (int i = 0; i < 4; ++i) png.push_back(static_cast<std::uint8_t>(type[i]));
  png.insert(png.end(), data.begin(), data.end());
  PutBE(png, Crc32(png.data() + typeAt, png.size() - typeAt));
}

// A PNG signature, a valid IHDR chunk claiming `w` x `h` RGBA pixels, a token of pixel data
// (a zlib stream header only) and the end chunk.
std::vector<std::uint8_t> PngHeader(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The length of the IHDR data: two 4-byte sizes and the five single bytes after them.
  PutBE(png, 13);
  const std::size_t typeAt = png.size();
  for (char c : std::string("IHDR")) png.push_back(static_cast<std::uint8_t>(c));
  PutBE(png, w);
  PutBE(png, h);
  for (std::uint8_t b : {8, 6, 0, 0, 0}) png.push_back(b);  // 8-bit RGBA
  PutBE(png, Crc32(png.data() + typeAt, png.size() - typeAt));
  PutChunk(png, "IDAT", {0x78, 0x9C});
  PutChunk(png, "IEND", {});
  return png;
}

/// Where the last IDAT chunk's data starts in `png` (it ends with the pixel data's Adler-32), and
/// its length.
std::pair<std::size_t, std::size_t> LastIdatData(const host::Bytes& png) {
  // Stays {0, 0} when there is no IDAT chunk, which callers have to check before indexing back
  // from the start.
  std::pair<std::size_t, std::size_t> last{0, 0};
  // Starts behind the 8-byte signature and goes on only while a chunk's length and type can be
  // read whole.
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                               (std::size_t{png[at + 2]} << 8) | png[at + 3];
    if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) last = {at + 8, length};
    // A chunk is its data plus 12 bytes: length, type and CRC, four each. IHDR with 13 bytes takes
    // 25, so from 8 the walk goes to 33.
    at += 12 + length;
  }
  return last;
}

bool SamePixels(const host::Texture& a, const host::Texture& b) {
  // Format and size are compared first, since `std::equal` is given no end for `b` and relies on
  // both buffers being equally long.
  return a.Format() == b.Format() && a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin());
}

}  // namespace

TEST(ImageCodec, ResourcePngsDecodeTheSameWithoutChecksumsAndBrokenOnesAreStillRefused) {
  platform::headless::HeadlessApp app;
  constexpr auto kSkip = host::PngChecksums::Skip;
  constexpr auto kCap = host::kDefaultMaxDecodePixels;
  for (host::PixelFormat format : {host::PixelFormat::RGB8, host::PixelFormat::RGBA8}) {
    auto picture = TestPicture(97, 61, format);
    const host::Bytes png = host::EncodePng(*picture);
    std::string error;
    auto plain = host::DecodeImage(png, kCap, &error, kSkip);
    ASSERT_TRUE(plain) << error;
    EXPECT_TRUE(SamePixels(*plain, *picture));

    // A wrong chunk CRC, and a wrong Adler-32 under a right CRC: refused when checked, the
    // same pixels when not.
    const auto [data, length] = LastIdatData(png);
    // Also catches the {0, 0} of a file without IDAT, for which `data - 4` below would wrap
    // around.
    ASSERT_GT(length, 4u);
    host::Bytes badCrc = png;
    // The byte right after the data is the first of the chunk's CRC. XOR with a nonzero value is
    // sure to change it.
    badCrc[data + length] ^= 0x5A;
    host::Bytes badAdler = png;
    badAdler[data + length - 1] ^= 0x5A;
    // Starts at the chunk type, four bytes before the data, so the new CRC matches the altered
    // data and only the Adler-32 is left wrong.
    const std::uint32_t crc = Crc32(&badAdler[data - 4], length + 4);
    for (int i = 0; i < 4; ++i) {
      badAdler[data + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    }
    for (const host::Bytes* bad : {&badCrc, &badAdler}) {
      // Cleared so that a reason left by an earlier refusal can't satisfy the next check.
      error.clear();
      EXPECT_FALSE(host::DecodeImage(*bad, kCap, &error));
      EXPECT_NE(error.find("PNG image refused"), std::string::npos) << error;
      auto unchecked = host::DecodeImage(*bad, kCap, &error, kSkip);
      ASSERT_TRUE(unchecked) << error;
      EXPECT_TRUE(SamePixels(*unchecked, *picture));
    }

    // Cut short, or over the cap: refused, with the reason.
    error.clear();
    EXPECT_FALSE(host::DecodeImage(host::Bytes(png.begin(), png.begin() + png.size() / 2), kCap,
                                   &error, kSkip));
    EXPECT_NE(error.find("PNG image refused"), std::string::npos) << error;
    error.clear();
    // The cap counts pixels: 96 * 61 = 5856 is one column less than the picture's 97 * 61 = 5917.
    EXPECT_FALSE(host::DecodeImage(png, 96 * 61, &error, kSkip));
    EXPECT_NE(error.find("97 x 61"), std::string::npos) << error;
  }

  // A layout the build does not write (grey) is decoded as ever, checked.
  png_image image;
  // libpng's simplified API wants the structure zeroed, with its version set, before the first
  // call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 40;
  image.height = 30;
  image.format = PNG_FORMAT_GRAY;
  std::vector<std::uint8_t> levels(40 * 30);
  // The cast wraps the levels at 256: i = 37 gives 259, stored as 3.
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = static_cast<std::uint8_t>(i * 7);
  png_alloc_size_t size = 0;
  ASSERT_TRUE(png_image_write_get_memory_size(image, size, 0, levels.data(), 40, nullptr));
  host::Bytes greyPng(size);
  ASSERT_TRUE(
      png_image_write_to_memory(&image, greyPng.data(), &size, 0, levels.data(), 40, nullptr));
  // `size` went in as the room available and came back as the bytes written.
  greyPng.resize(size);
  auto checked = host::DecodeImage(greyPng);
  auto unchecked = host::DecodeImage(greyPng, kCap, nullptr, kSkip);
  ASSERT_TRUE(checked);
  ASSERT_TRUE(unchecked);
  EXPECT_EQ(checked->Format(), host::PixelFormat::RGB8);
  EXPECT_TRUE(SamePixels(*checked, *unchecked));
}

TEST(ImageCodec, PngRoundTripIsExactForRgbAndRgba) {
  platform::headless::HeadlessApp app;
  for (host::PixelFormat format : {host::PixelFormat::RGB8, host::PixelFormat::RGBA8}) {
    auto picture = TestPicture(97, 61, format);
    host::Bytes png = host::EncodePng(*picture);
    ASSERT_FALSE(png.empty());
    auto back = host::DecodeImage(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Format(), format);
    ASSERT_EQ(back->Width(), 97);
    ASSERT_EQ(back->Height(), 61);
    EXPECT_TRUE(
        std::equal(back->Pixels().begin(), back->Pixels().end(), picture->Pixels().begin()));
    // The same file libpng's own sizing pass and a second, writing pass make.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 97;
    image.height = 61;
    image.format = format == host::PixelFormat::RGBA8 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // The comparison below is byte for byte, so the flags here have to lead to the same
    // compression as `EncodePng` uses.
    image.flags = PNG_IMAGE_FLAG_FAST;
    const auto stride = static_cast<png_int_32>(picture->Stride());
    png_alloc_size_t size = 0;
    ASSERT_TRUE(
        png_image_write_get_memory_size(image, size, 0, picture->Pixels().data(), stride, nullptr));
    host::Bytes reference(size);
    ASSERT_TRUE(png_image_write_to_memory(&image, reference.data(), &size, 0,
                                          picture->Pixels().data(), stride, nullptr));
    EXPECT_EQ(png, reference);
  }
}

TEST(ImageCodec, JpegRoundTripIsCloseAndQualityMatters) {
  platform::headless::HeadlessApp app;
  auto picture = TestPicture(320, 240, host::PixelFormat::RGBA8);
  host::Bytes good = host::EncodeJpeg(*picture, 90);
  host::Bytes poor = host::EncodeJpeg(*picture, 10);
  ASSERT_FALSE(good.empty());
  ASSERT_FALSE(poor.empty());
  EXPECT_LT(poor.size(), good.size());
  auto back = host::DecodeImage(good);
  ASSERT_TRUE(back);
  // The RGBA source comes back as RGB8, as JPEG stores no alpha.
  EXPECT_EQ(back->Format(), host::PixelFormat::RGB8);
  EXPECT_EQ(back->Width(), 320);
  EXPECT_EQ(back->Height(), 240);
  EXPECT_LT(MeanAbsError(*picture, *back), 4.0);
  auto rough = host::DecodeImage(poor);
  ASSERT_TRUE(rough);
  EXPECT_GT(MeanAbsError(*picture, *rough), MeanAbsError(*picture, *back));
}

TEST(ImageCodec, HugeHeaderIsRefusedBeforeAnyPixelBuffer) {
  platform::headless::HeadlessApp app;
  // 60000 x 60000 RGBA would be 14.4 GB; a decoder that allocated first would not survive it.
  auto huge = host::DecodeImage(PngHeader(60000, 60000));
  EXPECT_EQ(huge, nullptr);
  EXPECT_TRUE(app.engine.Console().ContainsError("60000 x 60000"));

  // The same header within the cap gets past the size check and fails on the missing data.
  app.engine.Console().Clear();
  EXPECT_EQ(host::DecodeImage(PngHeader(64, 64)), nullptr);
  // The size is named when the cap refuses a picture, so its absence shows that this refusal came
  // from a later step.
  EXPECT_FALSE(app.engine.Console().ContainsError("64 x 64"));
  EXPECT_TRUE(app.engine.Console().ContainsError("PNG image refused"));

  // A cap given by the caller is honoured.
  auto picture = TestPicture(100, 100, host::PixelFormat::RGB8);
  // The cap is inclusive: 10000 pixels are refused at 9900 and, in the last line, accepted at
  // exactly 10000.
  EXPECT_EQ(host::DecodeImage(host::EncodePng(*picture), 99 * 100), nullptr);
  EXPECT_EQ(host::DecodeImage(host::EncodeJpeg(*picture, 75), 99 * 100), nullptr);
  EXPECT_NE(host::DecodeImage(host::EncodeJpeg(*picture, 75), 100 * 100), nullptr);
}

TEST(ImageCodec, BrokenFilesAreRefusedWithALogLine) {
  platform::headless::HeadlessApp app;
  auto picture = TestPicture(64, 64, host::PixelFormat::RGB8);
  host::Bytes png = host::EncodePng(*picture);
  host::Bytes jpeg = host::EncodeJpeg(*picture, 75);
  struct Case {
    const char* name;
    host::Bytes bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"png cut short", host::Bytes(png.begin(), png.begin() + png.size() / 2)},
      {"jpeg header only", host::Bytes(jpeg.begin(), jpeg.begin() + 20)},
  };
  for (const Case& c : cases) {
    // Each case starts with an empty console, so it has to log a line of its own.
    app.engine.Console().Clear();
    EXPECT_EQ(host::DecodeImage(c.bytes), nullptr) << c.name;
    EXPECT_FALSE(app.engine.Console().Lines().empty()) << c.name;
  }
  EXPECT_EQ(host::LoadImageFile("/nonexistent/picture.png"), nullptr);
  EXPECT_TRUE(app.engine.Console().ContainsError("/nonexistent/picture.png"));
}

TEST(ImageCodec, EncodingOnTheWorkerHandsTheBytesToTheMainThread) {
  using Encode = std::function<void(host::FileWorker&, std::shared_ptr<const host::Texture>,
                                    std::function<void(host::Bytes)>)>;
  // Gives both encoders one signature, with the JPEG quality fixed at 75, so the same steps can
  // test either.
  const std::pair<const char*, Encode> encoders[] = {
      {"PNG", [](host::FileWorker& w, auto t, auto done) { host::EncodePngOnWorker(w, t, done); }},
      {"JPEG",
       [](host::FileWorker& w, auto t, auto done) { host::EncodeJpegOnWorker(w, t, 75, done); }},
  };
  for (const auto& [name, encode] : encoders) {
    SCOPED_TRACE(name);
    platform::headless::HeadlessApp app;
    auto picture = TestPicture(200, 120, host::PixelFormat::RGBA8);
    host::Bytes received;
    int calls = 0;
    encode(app.engine.FileWorker(), picture, [&](host::Bytes bytes) {
      ++calls;
      received = std::move(bytes);
    });
    // Waits until the worker has finished, so a count still at zero means the result is held for
    // the frame and not merely late.
    app.engine.FileWorker().WaitIdle();
    EXPECT_EQ(calls, 0);  // only the main thread's drain delivers it
    app.Step();
    EXPECT_EQ(calls, 1);
    auto back = host::DecodeImage(received);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 200);

    // A null picture still gets its callback, once and with empty bytes, so a caller waiting for
    // the result isn't left hanging.
    encode(app.engine.FileWorker(), nullptr, [&](host::Bytes bytes) {
      ++calls;
      EXPECT_TRUE(bytes.empty());
    });
    app.engine.FileWorker().WaitIdle();
    app.Step();
    EXPECT_EQ(calls, 2);
    // The name is part of the message looked for, so "PNG encoding failed" would not pass for the
    // JPEG round.
    EXPECT_TRUE(app.engine.Console().ContainsError(std::string(name) + " encoding failed"));
  }
}

namespace {

TEST(ImageCodec, AProgressiveJpegOfHundredsOfScansIsRefusedLoggedOrQuietly) {
  platform::headless::HeadlessApp app;
  // The last argument is the only difference between the two files, so the refusal can't be put
  // down to their size or to being progressive.
  const auto many = mochi::test::MakeProgressiveJpeg(64, 64, true);
  const auto few = mochi::test::MakeProgressiveJpeg(64, 64, false);
  ASSERT_FALSE(many.empty());
  EXPECT_FALSE(host::DecodeImage(many));
  EXPECT_TRUE(app.engine.Console().ContainsError("more than 500 scans"));
  std::string error;
  // The same file with an error string: the reason is now expected there instead of in the
  // console.
  EXPECT_FALSE(host::DecodeImage(many, host::kDefaultMaxDecodePixels, &error));
  EXPECT_NE(error.find("more than 500 scans"), std::string::npos) << error;
  // An ordinary progressive picture still decodes.
  auto texture = host::DecodeImage(few);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 64);
  auto quiet = host::DecodeImage(few, host::kDefaultMaxDecodePixels, &error);
  ASSERT_TRUE(quiet) << error;
  EXPECT_EQ(quiet->Height(), 64);
}

}  // namespace
