// Saving photos into the gallery and handing pictures to the share sheet, on the headless
// platform's gallery.

#include <gtest/gtest.h>

#include "host/image/ImageCodec.h"
#include "host/image/Texture.h"
#include "host/media/Gallery.h"
#include "host/thread/FileWorker.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using host::Gallery;
using host::GallerySaveResult;

// The picture of the save tests. They only compare the stored bytes with it, and no test decodes
// it.
const std::vector<std::uint8_t> kJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};

/// The outcome of a save, as the app is told it.
struct Told {
  // Counts calls, so that an outcome told twice shows up as well as one never told.
  int times = 0;
  GallerySaveResult result = GallerySaveResult::Failed;
  host::GallerySaveDone Callback() {
    // Holds a pointer to this object, so a Told must stay where it is until the save has ended.
    return [this](GallerySaveResult r) {
      ++times;
      result = r;
    };
  }
};

TEST(Gallery, SavesIntoTheAlbumAtOnceUnlessRefused) {
  platform::headless::HeadlessApp app;
  auto& gallery = app.platform.gallery;
  Told told;
  Gallery::Save(app.engine, kJpeg, "TalkingGallery", "TalkingPhoto_2019375952.jpg",
                told.Callback());
  EXPECT_EQ(told.times, 1);  // before Save returned
  EXPECT_EQ(told.result, GallerySaveResult::Saved);
  ASSERT_EQ(gallery.saved.size(), 1u);
  EXPECT_EQ(gallery.saved[0].album, "TalkingGallery");
  EXPECT_EQ(gallery.saved[0].fileName, "TalkingPhoto_2019375952.jpg");
  EXPECT_EQ(gallery.saved[0].bytes, kJpeg);

  // The same Told goes on counting: the second save raises times to 2, while the gallery still
  // holds the one photo from before.
  gallery.permissionGranted = false;
  Gallery::Save(app.engine, kJpeg, "TalkingGallery", "b.jpg", told.Callback());
  EXPECT_EQ(told.times, 2);
  EXPECT_EQ(told.result, GallerySaveResult::PermissionDenied);
  EXPECT_EQ(gallery.saved.size(), 1u);
  // Without a callback the refusal has nowhere to go, and Save must cope with that.
  Gallery::Save(app.engine, kJpeg, "TalkingGallery", "c.jpg");  // nobody to tell
}

TEST(Gallery, ASaveTheUserIsAskedAboutEndsInALaterFrameWithTheirAnswer) {
  const struct {
    GallerySaveResult answer;
    bool permission;
    // Differs from the answer only in the last row: the user agrees, but without permission the
    // app hears PermissionDenied and nothing is stored.
    GallerySaveResult told;
    std::size_t stored;
  } cases[] = {{GallerySaveResult::Saved, true, GallerySaveResult::Saved, 1},
               {GallerySaveResult::Cancelled, true, GallerySaveResult::Cancelled, 0},
               {GallerySaveResult::Failed, true, GallerySaveResult::Failed, 0},
               {GallerySaveResult::Saved, false, GallerySaveResult::PermissionDenied, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    platform::headless::HeadlessApp app;
    auto& gallery = app.platform.gallery;
    gallery.savesAskTheUser = true;
    gallery.permissionGranted = c.permission;
    Told told;
    Gallery::Save(app.engine, kJpeg, "TalkingGallery", "a.jpg", told.Callback());
    // A frame passes without an answer, which must neither end the save nor drop it.
    app.Step();
    EXPECT_EQ(told.times, 0);  // the user has not answered
    EXPECT_EQ(gallery.WaitingSaves(), 1u);
    ASSERT_TRUE(gallery.AnswerSave(c.answer));
    EXPECT_EQ(told.times, 0);  // told on the main thread's next frame, not from inside the answer
    // The photo is stored with the answer itself; only the callback waits for the next frame.
    EXPECT_EQ(gallery.saved.size(), c.stored);
    app.Step();
    EXPECT_EQ(told.times, 1);
    EXPECT_EQ(told.result, c.told);
    // One more frame, to show that the outcome is not told again.
    app.Step();
    EXPECT_EQ(told.times, 1);
    EXPECT_FALSE(gallery.AnswerSave(c.answer));  // nothing else waits
  }
}

TEST(Gallery, NamesThatAreNotPlainFileNamesAreRefused) {
  platform::headless::HeadlessApp app;
  const struct {
    const char* album;
    const char* file;
  } cases[] = {{"../Pictures", "a.jpg"},
               {"TalkingGallery", "../../.bashrc"},
               {"TalkingGallery", "sub/a.jpg"},
               {"", "a.jpg"},
               {"TalkingGallery", ""}};
  for (const auto& c : cases) {
    Told told;
    Gallery::Save(app.engine, kJpeg, c.album, c.file, told.Callback());
    // Checked without a Step: a refused name is told before Save returns, and one bad name of the
    // two is enough.
    EXPECT_EQ(told.times, 1) << c.file;
    EXPECT_EQ(told.result, GallerySaveResult::Failed) << c.file;
    EXPECT_TRUE(app.engine.Console().ContainsError("not plain file names"));
  }
  EXPECT_TRUE(app.platform.gallery.saved.empty());
}

TEST(Gallery, ShareHandsOverAPngAndEndsOnceOnTheMainThread) {
  platform::headless::HeadlessApp app;
  auto image = host::Texture::Create(4, 2, host::PixelFormat::RGB8);
  // The last pixel of the last row, in a picture wider than high, so swapped axes or a wrong row
  // length would lose it. RGB8 stores no alpha, and it reads back as 255.
  image->Set(3, 1, {200, 10, 30, 255});
  int ended = 0;
  Gallery::Share(app.engine, image, [&] { ++ended; });
  EXPECT_EQ(ended, 0);  // encoding happens off the main thread
  // Waiting comes before the frames: until the worker has encoded the PNG, a frame could have
  // nothing to deliver. Three frames then leave room for a second, unwanted call to show.
  app.engine.FileWorker().WaitIdle();
  for (int i = 0; i < 3; ++i) app.Step();
  EXPECT_EQ(ended, 1);
  ASSERT_EQ(app.platform.gallery.shared.size(), 1u);
  auto back = host::DecodeImage(app.platform.gallery.shared[0]);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Width(), 4);
  EXPECT_EQ(back->At(3, 1), (glm::u8vec4{200, 10, 30, 255}));

  // Nothing to share still ends the share, with a log line.
  Gallery::Share(app.engine, nullptr, [&] { ++ended; });
  // Even with no image the end is looked for after a frame, as with a real share.
  app.Step();
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(app.engine.Console().ContainsError("no image to share"));
}

}  // namespace
