// The booth's photo leaving the booth: saved to the gallery as the screen showed it (turned as
// the device was held), shared as PNG, refused by the gallery; the cameras switched, missing or
// unplugged; and the road home.

#include <gtest/gtest.h>

#include "host/image/ImageCodec.h"
#include "host/media/CameraCapture.h"
#include "host/ui/Text.h"
#include "host/world/Camera.h"
#include "photo/ImageProcessing.h"
#include "photo/PhotoFixture.h"

namespace mochi::test {
namespace {

/// True where the review screen shows the photo itself, not a button (top corners, bottom row).
bool PhotoArea(int, int y) {
  return y > 180 && y < 680;
}

std::string MessageText(BoothFixture& booth) {
  return booth.Object("Canvas/Message/Text").GetComponent<host::Text>()->text;
}

TEST(PhotoSave, TheSavedJpegIsTheFrozenScreenWithMochiWhereTheChildPutIt) {
  BoothFixture booth;
  booth.app.platform.os.now = {2019, 3, 7, 9, 5, 2};
  booth.Open("Mochi_Photo");
  booth.Drag(0, {270.0f, 480.0f}, {170.0f, 600.0f});  // Mochi up and to the left
  booth.TakePhoto();
  const auto review = booth.NextFrame();
  booth.Dump("booth_review");
  booth.Press("Canvas/BottomButtons/Save");
  ASSERT_EQ(booth.Gallery().saved.size(), 1u);
  const auto& saved = booth.Gallery().saved[0];
  EXPECT_EQ(saved.album, "TalkingGallery");
  EXPECT_EQ(saved.fileName, "TalkingPhoto_201937952.jpg");
  const auto photo = host::DecodeImage(saved.bytes);
  ASSERT_TRUE(photo);
  ASSERT_EQ(photo->Width(), 540);
  ASSERT_EQ(photo->Height(), 960);
  EXPECT_LT(MeanDifference(*photo, *review, 3, PhotoArea), 4.0);
  // Mochi's face is where it was dragged to (100 px left and 120 px up of the middle), in pink.
  const glm::u8vec4 face = photo->At(170, 360);
  EXPECT_GT(face.r, 220);
  EXPECT_GT(face.r - face.g, 25);
  EXPECT_GT(face.b, 150);
  EXPECT_TRUE(booth.Sent("Interaction:Photos:ButtonPressed:SavePhoto"));
  EXPECT_TRUE(booth.Sent("Interaction:Photos:PhotoTaken:BackCamera:Image_0"));
  EXPECT_TRUE(booth.Sent("EnterScene:Photos"));
  EXPECT_EQ(MessageText(booth), "Saving your photo…");
  EXPECT_TRUE(booth.Shown("Canvas/Message"));
  booth.RunUntil([] { return false; }, 0.4);
  booth.Dump("booth_saved_message");

  // A second save in the same review stores nothing more and says the photo is saved.
  booth.Press("Canvas/BottomButtons/Save");
  EXPECT_EQ(booth.Gallery().saved.size(), 1u);
  EXPECT_EQ(MessageText(booth), "Photo saved!");
  // The message goes by itself: half a second in, a second held, half a second out.
  EXPECT_TRUE(booth.RunUntil([&] { return !booth.Shown("Canvas/Message"); }, 2.5));
  // The next photo is stored again.
  booth.Press("Canvas/TopButtons/Back");
  booth.TakePhoto();
  booth.Press("Canvas/BottomButtons/Save");
  EXPECT_EQ(booth.Gallery().saved.size(), 2u);
}

TEST(PhotoSave, ThePhotoIsTurnedAsTheDeviceWasHeldAtTheShutter) {
  struct Case {
    host::Acceleration a;
    int rotation;
  };
  for (const Case c : {Case{{0.0f, -1.0f, 0.0f}, 0}, Case{{-1.0f, 0.1f, 0.0f}, -90},
                       Case{{1.0f, 0.0f, 0.0f}, 90}, Case{{0.1f, 1.0f, 0.0f}, 180}}) {
    SCOPED_TRACE(c.rotation);
    BoothFixture booth;
    booth.Open("Mochi_Photo");
    booth.app.platform.os.acceleration = c.a;
    booth.TakePhoto();
    booth.app.platform.os.acceleration = {};  // held upright again before saving
    booth.Press("Canvas/BottomButtons/Save");
    ASSERT_EQ(booth.Gallery().saved.size(), 1u);
    const auto photo = host::DecodeImage(booth.Gallery().saved[0].bytes);
    ASSERT_TRUE(photo);
    const bool quarter = c.rotation == 90 || c.rotation == -90;
    EXPECT_EQ(photo->Width(), quarter ? 960 : 540);
    EXPECT_EQ(photo->Height(), quarter ? 540 : 960);
    // What the booth camera draws, turned the same way.
    const auto expected = ImageProcessing::RotateTextureIfWeNeed(
        ImageProcessing::ImagePhoto(*host::Camera::Main(booth.app.engine), 0), c.rotation);
    EXPECT_LT(MeanDifference(*photo, *expected, 3, [](int, int) { return true; }), 4.0);
  }
}

TEST(PhotoShare, ARefusingGalleryStillSharesAndSaysThePhotoWasNotSaved) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  booth.Gallery().permissionGranted = false;
  booth.TakePhoto();
  booth.Press("Canvas/BottomButtons/Share");
  ASSERT_TRUE(booth.WaitUntil([&] { return !booth.Gallery().shared.empty(); }));
  EXPECT_TRUE(booth.Gallery().saved.empty());
  EXPECT_TRUE(booth.Log().ContainsError("permission denied"));
  EXPECT_EQ(MessageText(booth), "The photo was not saved.");
}

TEST(PhotoSave, ARefusingGalleryShowsThePhotoAsNotSavedAndAnotherTryStoresIt) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  booth.Gallery().permissionGranted = false;
  booth.TakePhoto();
  booth.Press("Canvas/BottomButtons/Save");
  EXPECT_TRUE(booth.Gallery().saved.empty());
  EXPECT_TRUE(booth.Log().ContainsError("permission denied"));
  EXPECT_FALSE(booth.Booth().isSaved);
  EXPECT_EQ(MessageText(booth), "The photo was not saved.");
  booth.RunUntil([] { return false; }, 0.5);
  booth.Dump("booth_not_saved");
  // The grown-up allows it: the same photo is stored at the next press.
  booth.Gallery().permissionGranted = true;
  booth.Press("Canvas/BottomButtons/Save");
  EXPECT_EQ(booth.Gallery().saved.size(), 1u);
  EXPECT_EQ(MessageText(booth), "Saving your photo…");
}

TEST(PhotoSave, WhereASheetAsksTheChildOnlyASavedPhotoSaysSoAndAClosedSheetSaysNothing) {
  using host::GallerySaveResult;
  const struct {
    GallerySaveResult answer;
    const char* message;  // shown once the answer is in; null: none
    bool saved;
    const char* log;
  } cases[] = {
      {GallerySaveResult::Saved, "Saving your photo…", true, "saved in the gallery"},
      {GallerySaveResult::Cancelled, nullptr, false, "was cancelled; nothing was saved"},
      {GallerySaveResult::Failed, "The photo was not saved.", false, "the gallery refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    BoothFixture booth;
    booth.Open("Mochi_Photo");
    booth.Gallery().savesAskTheUser = true;
    booth.TakePhoto();
    booth.Press("Canvas/BottomButtons/Save");
    // While the sheet asks, nothing is said, and another press asks nothing more.
    booth.RunUntil([] { return false; }, 0.3);
    EXPECT_FALSE(booth.Shown("Canvas/Message"));
    EXPECT_FALSE(booth.Booth().isSaved);
    booth.Press("Canvas/BottomButtons/Save");
    EXPECT_EQ(booth.Gallery().WaitingSaves(), 1u);

    ASSERT_TRUE(booth.Gallery().AnswerSave(c.answer));
    booth.NextFrame();
    booth.NextFrame();
    EXPECT_TRUE(booth.Log().Contains(c.log));
    EXPECT_EQ(booth.Booth().isSaved, c.saved);
    EXPECT_EQ(booth.Gallery().saved.size(), c.saved ? 1u : 0u);
    EXPECT_EQ(booth.Shown("Canvas/Message"), c.message != nullptr);
    if (c.message) {
      EXPECT_EQ(MessageText(booth), c.message);
    }
    EXPECT_TRUE(booth.Booth().isSaving);  // still in review

    // The next press: "saved" once saved; otherwise the sheet is asked again.
    booth.RunUntil([&] { return !booth.Shown("Canvas/Message"); }, 2.5);
    booth.Press("Canvas/BottomButtons/Save");
    if (c.saved) {
      EXPECT_EQ(MessageText(booth), "Photo saved!");
      EXPECT_EQ(booth.Gallery().WaitingSaves(), 0u);
    } else {
      EXPECT_EQ(booth.Gallery().WaitingSaves(), 1u);
      booth.Gallery().AnswerSave(GallerySaveResult::Saved);
      booth.NextFrame();
      EXPECT_TRUE(booth.Booth().isSaved);
      EXPECT_EQ(MessageText(booth), "Saving your photo…");
    }
  }
}

TEST(PhotoShare, AShareWhoseSaveTheChildCancelsStillSharesAndSaysNothingOfSaving) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  booth.Gallery().savesAskTheUser = true;
  booth.TakePhoto();
  booth.Press("Canvas/BottomButtons/Share");
  ASSERT_TRUE(booth.WaitUntil([&] { return !booth.Gallery().shared.empty(); }));
  ASSERT_EQ(booth.Gallery().WaitingSaves(), 1u);
  booth.Gallery().AnswerSave(host::GallerySaveResult::Cancelled);
  booth.RunUntil([] { return false; }, 0.3);
  EXPECT_FALSE(booth.Shown("Canvas/Message"));
  EXPECT_TRUE(booth.Gallery().saved.empty());
  // The live picture again, and the next photo asks afresh.
  EXPECT_TRUE(booth.Shown("Canvas/BottomButtons/Shutter"));
  booth.TakePhoto();
  booth.Press("Canvas/BottomButtons/Save");
  EXPECT_EQ(booth.Gallery().WaitingSaves(), 1u);
}

TEST(PhotoShare, ShareSavesFirstHandsAPngToTheShareSheetAndGoesBackToTheLivePicture) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  booth.TakePhoto();
  const auto review = booth.NextFrame();
  booth.Press("Canvas/BottomButtons/Share");
  EXPECT_FALSE(booth.Booth().isSaving);  // live again at once
  EXPECT_TRUE(booth.Booth().webCamTexture->IsPlaying());
  EXPECT_TRUE(booth.Shown("Canvas/BottomButtons/Shutter"));
  EXPECT_TRUE(booth.Sent("Interaction:Photos:ButtonPressed:SharePhoto"));
  EXPECT_FALSE(booth.Sent("Interaction:Photos:ButtonPressed:SavePhoto"));
  // The JPEG and the PNG are made on the file worker: the photo is stored, then reaches the
  // sheet, a few frames later.
  ASSERT_TRUE(booth.WaitUntil([&] { return !booth.Gallery().shared.empty(); }));
  ASSERT_EQ(booth.Gallery().saved.size(), 1u);
  const auto stored = host::DecodeImage(booth.Gallery().saved[0].bytes);
  ASSERT_TRUE(stored);
  EXPECT_LT(MeanDifference(*stored, *review, 3, PhotoArea), 4.0);
  EXPECT_EQ(MessageText(booth), "Saving your photo…");
  const std::vector<std::uint8_t>& png = booth.Gallery().shared[0];
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  const auto shared = host::DecodeImage(png);
  ASSERT_TRUE(shared);
  EXPECT_LT(MeanDifference(*shared, *review, 3, PhotoArea), 1.0);
}

TEST(PhotoCameras, TheSwitchGoesToTheFrontCameraAndBackAndAPhotoSaysWhichOneTookIt) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  booth.Press("Canvas/TopButtons/Switch");
  ExternalCam& cam = booth.Booth();
  EXPECT_TRUE(cam.isFrontCam);
  EXPECT_EQ(cam.webCamTexture->DeviceName(), "Headless Front Camera");
  EXPECT_EQ(booth.Cameras().Holders("Headless Back Camera"), 0);  // let go of
  booth.RunUntil([] { return false; }, 0.2);
  EXPECT_TRUE(cam.webCamTexture->IsPlaying());
  EXPECT_GT(cam.webCamTexture->FramesDelivered(), 0u);
  booth.Dump("booth_front_camera");
  booth.Press("Canvas/BottomButtons/Next");
  booth.Press("Canvas/BottomButtons/Next");
  booth.TakePhoto();
  EXPECT_TRUE(booth.Sent("Interaction:Photos:PhotoTaken:FrontCamera:Image_2"));
  booth.Press("Canvas/TopButtons/Back");
  booth.Press("Canvas/TopButtons/Switch");
  EXPECT_FALSE(cam.isFrontCam);
  EXPECT_EQ(cam.webCamTexture->DeviceName(), "Headless Back Camera");

  // A front camera that will not open: the back camera is opened again.
  booth.Cameras().Find("Headless Front Camera")->failsToOpen = true;
  booth.Press("Canvas/TopButtons/Switch");
  EXPECT_FALSE(cam.isFrontCam);
  EXPECT_EQ(cam.webCamTexture->DeviceName(), "Headless Back Camera");
  booth.RunUntil([] { return false; }, 0.2);
  EXPECT_TRUE(cam.webCamTexture->IsPlaying());
}

TEST(PhotoCameras, WithOneCameraTheSwitchIsNotOffered) {
  BoothFixture booth;
  booth.Cameras().devices.resize(1);
  booth.Open("Mochi_Photo");
  EXPECT_TRUE(booth.Booth().isOnlyOneCam);
  EXPECT_FALSE(booth.Shown("Canvas/TopButtons/Switch"));
  booth.Booth().SwitchCam();  // does nothing
  EXPECT_EQ(booth.Booth().webCamTexture->DeviceName(), "Headless Back Camera");
  EXPECT_TRUE(booth.Shown("Canvas/BottomButtons/Shutter"));
}

TEST(PhotoCameras, WithoutACameraTheBoothSaysSoHidesTheCameraButtonsAndBackGoesHome) {
  BoothFixture booth;
  booth.Cameras().devices.clear();
  booth.Open("Mochi_Photo");
  EXPECT_TRUE(booth.Booth().HasNoCamera());
  EXPECT_TRUE(booth.Shown("Canvas/NoCamera"));
  EXPECT_FALSE(booth.Shown("CameraPicture"));
  EXPECT_FALSE(booth.Shown("MochiPhoto"));
  for (const char* b : {"TopButtons/Switch", "BottomButtons/Shutter", "BottomButtons/Prev",
                        "BottomButtons/Next", "BottomButtons/Save", "BottomButtons/Share"}) {
    EXPECT_FALSE(booth.Shown(std::string("Canvas/") + b)) << b;
  }
  // The sign's line lies under its picture, both inside the sign, even on two lines.
  const auto box = [&](const char* path) {
    return platform::headless::InspectElement(booth.app.engine, booth.Object(path)).rect;
  };
  const glm::vec4 sign = box("Canvas/NoCamera");
  const glm::vec4 picture = box("Canvas/NoCamera/Picture");
  const glm::vec4 line = box("Canvas/NoCamera/Text");
  EXPECT_LE(picture.y + picture.w, line.y) << "the line overlaps the picture";
  EXPECT_GE(picture.y, sign.y);
  EXPECT_LE(line.y + line.w, sign.y + sign.w);
  auto& text = *booth.Object("Canvas/NoCamera/Text").GetComponent<host::Text>();
  const float lines =
      std::ceil(text.PreferredWidth() / text.GetComponent<host::RectTransform>()->Size().x);
  EXPECT_LE(std::max(lines, 2.0f) * text.fontSize * 1.3f,
            text.GetComponent<host::RectTransform>()->Size().y);
  booth.Booth().TakePhoto();  // nothing to take
  EXPECT_FALSE(booth.Booth().isBlinking);
  booth.Dump("booth_no_camera");
  booth.Press("Canvas/TopButtons/Back");
  EXPECT_TRUE(booth.RunUntil(
      [&] { return booth.app.engine.Scenes().ActiveSceneName() == "AdsScene"; }, 2.0));
  EXPECT_EQ(DataManager::Manager().nextScene, "TalkingScene");
}

TEST(PhotoCameras, ACameraUnpluggedMidStreamGivesWayToTheOtherAndTheLastOneToTheSign) {
  BoothFixture booth;
  booth.Open("Mochi_Photo");
  booth.Cameras().devices.erase(booth.Cameras().devices.begin());  // the back camera goes
  booth.RunUntil([] { return false; }, 0.3);
  ExternalCam& cam = booth.Booth();
  ASSERT_TRUE(cam.webCamTexture);
  EXPECT_EQ(cam.webCamTexture->DeviceName(), "Headless Front Camera");
  EXPECT_TRUE(cam.webCamTexture->IsPlaying());
  EXPECT_TRUE(cam.isFrontCam);
  EXPECT_FALSE(booth.Shown("Canvas/TopButtons/Switch"));  // nothing left to switch to
  booth.Cameras().devices.clear();
  booth.RunUntil([] { return false; }, 0.3);
  EXPECT_TRUE(cam.HasNoCamera());
  EXPECT_FALSE(cam.webCamTexture);
  EXPECT_TRUE(booth.Shown("Canvas/NoCamera"));
  EXPECT_FALSE(booth.Shown("Canvas/BottomButtons/Shutter"));
  EXPECT_TRUE(booth.Log().ContainsError("stopped"));
}

TEST(PhotoCameras, UnpluggedWhileAPhotoIsInReviewThePhotoCanStillBeSavedThenTheSignShows) {
  BoothFixture review;
  review.Open("Mochi_Photo");
  review.TakePhoto();
  review.Cameras().devices.clear();
  review.Press("Canvas/BottomButtons/Save");
  EXPECT_EQ(review.Gallery().saved.size(), 1u);
  review.Press("Canvas/TopButtons/Back");
  review.RunUntil([] { return false; }, 0.3);
  EXPECT_TRUE(review.Booth().HasNoCamera());
  EXPECT_TRUE(review.Shown("Canvas/TopButtons/Back"));
}

TEST(PhotoRoad, BackInLiveModeAndTheBackKeyCloseTheCurtainAndGoHomeThroughTheAdsScene) {
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "back key" : "back button");
    BoothFixture booth;
    booth.Open("Mochi_Photo");
    // In review, back only drops the photo.
    booth.TakePhoto();
    if (key) {
      booth.app.platform.PressBack();
      booth.app.Step();
    } else {
      booth.Press("Canvas/TopButtons/Back");
    }
    EXPECT_FALSE(booth.Booth().isSaving);
    EXPECT_EQ(booth.app.engine.Scenes().ActiveSceneName(), "Mochi_Photo");
    if (key) {
      booth.app.platform.PressBack();
      booth.app.Step();
    } else {
      booth.Press("Canvas/TopButtons/Back");
    }
    EXPECT_TRUE(booth.Shown("Canvas/Cortinilla"));
    EXPECT_TRUE(booth.RunUntil(
        [&] { return booth.app.engine.Scenes().ActiveSceneName() == "AdsScene"; }, 2.0));
    EXPECT_EQ(DataManager::Manager().nextScene, "TalkingScene");
    EXPECT_EQ(booth.Cameras().Holders("Headless Back Camera"), 0);  // the camera is let go
  }
}

}  // namespace
}  // namespace mochi::test
