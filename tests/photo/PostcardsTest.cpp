// The pager on its own (its ends, its errors, wrapping) and the postcard room as a child uses it:
// paging, the greeting cleared at the first focus, typing, sending the card without its buttons,
// and back home.

#include <gtest/gtest.h>

#include "core/geometry/TalkingUtils.h"
#include "host/image/ImageCodec.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "photo/ImagePager.h"
#include "photo/PhotoFixture.h"
#include "support/FixedBanner.h"

namespace mochi::test {
namespace {

/// A pager over `n` named pictures shown in an image of its own, recording its reports.
struct PagerRig {
  // Building happens inside the engine's Build call, and the handlers are attached only after the
  // pager is constructed, so a report raised during construction would not be recorded. They
  // capture this rig's address, so the rig has to stay where it was built.
  PagerRig(int n, bool infinite) {
    app.engine.Build([&] {
      auto& image = app.engine.CreateObject("Card").AddComponent<host::Image>();
      container = image.RefAs<host::Image>();
      for (int i = 0; i < n; ++i) {
        auto sprite = std::make_shared<host::Sprite>();
        sprite->name = "card" + std::to_string(i);
        sprites.push_back(sprite);
      }
      pager = std::make_unique<ImagePager>(sprites, container, infinite);
    });
    pager->OnFirstItemReached.Add([this](ImagePager&) { reports += "first "; });
    pager->OnLastItemReached.Add([this](ImagePager&) { reports += "last "; });
    pager->OnCanGoBackAndForth.Add([this](ImagePager&) { reports += "both "; });
  }
  // Reads the image itself rather than the pager's index, so a test notices if the two disagree.
  // An image with no sprite yet gives "none".
  std::string Shown() const { return container->sprite ? container->sprite->name : "none"; }

  // Declared first and therefore destroyed last: the pager and the image reference go before the
  // engine their image lives in.
  platform::headless::HeadlessApp app;
  host::Ref<host::Image> container;
  std::vector<host::SpriteRef> sprites;
  std::unique_ptr<ImagePager> pager;
  std::string reports;
};

// With three pictures the index runs 0, 1, 2, stays at 2, then runs 1, 0 and stays at 0. A refused
// step changes neither index nor picture and shows up as a console error.
TEST(ImagePager, AStoppingPagerReportsItsEndsAndRefusesToGoPastThem) {
  PagerRig rig(3, false);
  EXPECT_EQ(rig.pager->Index(), 0);
  EXPECT_EQ(rig.Shown(), "none");  // it does not set the first picture itself
  rig.pager->Next();
  EXPECT_EQ(rig.Shown(), "card1");
  rig.pager->Next();
  EXPECT_EQ(rig.Shown(), "card2");
  rig.pager->Next();  // past the end
  EXPECT_EQ(rig.pager->Index(), 2);
  EXPECT_TRUE(rig.app.engine.Console().ContainsError("can't go to next image, end of queue"));
  rig.pager->Previous();
  rig.pager->Previous();
  rig.pager->Previous();  // past the start
  EXPECT_EQ(rig.pager->Index(), 0);
  EXPECT_EQ(rig.Shown(), "card0");
  EXPECT_TRUE(rig.app.engine.Console().ContainsError("can't go to previous image, start of queue"));
  // One report for each successful step: index 1 gives both, 2 gives last, 1 gives both again, 0
  // gives first. The two refused steps add nothing.
  EXPECT_EQ(rig.reports, "both last both first ");
  rig.pager->GoToImage(3);
  rig.pager->GoToImage(-1);
  EXPECT_EQ(rig.pager->Index(), 0);
  EXPECT_TRUE(rig.app.engine.Console().ContainsError("Can't go to that image, out of bounds"));
}

// The only picture is the first and the last at once, so both directions are refused, and no end
// is reported since no step was made.
TEST(ImagePager, AStoppingPagerOfOnePictureGoesNowhere) {
  PagerRig rig(1, false);
  rig.pager->Next();
  rig.pager->Previous();
  EXPECT_EQ(rig.pager->Index(), 0);
  EXPECT_EQ(rig.reports, "");
  EXPECT_TRUE(rig.app.engine.Console().ContainsError("end of queue"));
  EXPECT_TRUE(rig.app.engine.Console().ContainsError("start of queue"));
}

// Stepping back from index 0 lands on 2, and stepping on from 2 lands on 0. Neither landing on the
// last picture nor on the first raises a report.
TEST(ImagePager, AWrappingPagerGoesRoundSilently) {
  PagerRig rig(3, true);
  rig.pager->Previous();
  EXPECT_EQ(rig.Shown(), "card2");
  rig.pager->Next();
  EXPECT_EQ(rig.Shown(), "card0");
  EXPECT_EQ(rig.reports, "");
}

class Postcards : public RoomFixture {
 public:
  Postcards() { Open("Mochi_Postcards"); }
  PostalUIController& Room() {
    return *Object("PostalController").GetComponent<PostalUIController>();
  }
  host::InputField& Field() {
    return *Object("CardCanvas/Postcard/InputText").GetComponent<host::InputField>();
  }
  host::Button& Button(const char* path) {
    return *Object(std::string("Canvas/") + path).GetComponent<host::Button>();
  }
  std::string CardName() {
    return Object("CardCanvas/Postcard").GetComponent<host::Image>()->sprite->name;
  }
  /// Pixels of the ink colour in the card's writing strip.
  static int InkPixels(const host::Texture& t) {
    // The area is 340 by 130 pixels, fitted to a 540 by 960 picture. A pixel counts when red is 91
    // to 159, green below 80 and blue below 100.
    int n = 0;
    for (int y = 590; y < 720; ++y) {
      for (int x = 100; x < 440; ++x) {
        const glm::u8vec4 c = t.At(x, y);
        n += (c.r > 90 && c.r < 160 && c.g < 80 && c.b < 100) ? 1 : 0;
      }
    }
    return n;
  }
};

TEST(PostcardRoom, PagesThroughTheCardsWithTheEndsUntouchable) {
  Postcards room;
  EXPECT_EQ(room.CardName(), "postcard_spring");
  EXPECT_FALSE(room.Button("BottomButtons/Previous").interactable);
  EXPECT_TRUE(room.Button("BottomButtons/Next").interactable);
  room.Dump("postcards_first");
  room.Press("Canvas/BottomButtons/Next");
  room.Press("Canvas/BottomButtons/Next");
  EXPECT_EQ(room.CardName(), "postcard_autumn");
  EXPECT_TRUE(room.Button("BottomButtons/Previous").interactable);
  room.Dump("postcards_paged");
  // The card count comes from the pager, so adding cards does not break the test. The loop below
  // has no limit of its own: it ends because each press raises the index until it reaches n - 1.
  const int n = room.Room().Pager()->Length();
  EXPECT_GE(n, 6);
  while (room.Room().Pager()->Index() < n - 1) room.Press("Canvas/BottomButtons/Next");
  EXPECT_FALSE(room.Button("BottomButtons/Next").interactable);
  room.Press("Canvas/BottomButtons/Previous");
  EXPECT_TRUE(room.Button("BottomButtons/Next").interactable);
}

TEST(PostcardRoom, TheGreetingGoesAtTheFirstFocusAndTheChildsTextStays) {
  Postcards room;
  host::InputField& field = room.Field();
  EXPECT_EQ(field.GetText(), "A big hug from Mochi!");
  room.Press("CardCanvas/Postcard/InputText");
  EXPECT_TRUE(field.IsFocused());
  room.app.Step();
  EXPECT_EQ(field.GetText(), "");
  room.app.platform.Type("Love you Grandma");
  room.app.Step();
  room.app.Step();
  EXPECT_EQ(field.GetText(), "Love you Grandma");
  // Leaving the field keeps the text; focusing again keeps it too.
  room.Tap({270.0f, 900.0f});
  EXPECT_FALSE(field.IsFocused());
  room.Press("CardCanvas/Postcard/InputText");
  room.app.Step();
  EXPECT_EQ(field.GetText(), "Love you Grandma");
  // Emptied and left: it stays empty (the greeting does not come back).
  field.SetText("");
  room.Tap({270.0f, 900.0f});
  room.app.Step();
  EXPECT_EQ(field.GetText(), "");
  // The greeting typed back in is cleared at the next focus.
  field.SetText("A big hug from Mochi!");
  room.app.Step();
  room.Press("CardCanvas/Postcard/InputText");
  room.app.Step();
  EXPECT_EQ(field.GetText(), "");
}

TEST(PostcardRoom, SendSharesTheCardWithItsTextAndNoButtonsThenTheButtonsComeBack) {
  Postcards room;
  room.Press("Canvas/BottomButtons/Next");
  room.Press("CardCanvas/Postcard/InputText");
  room.app.Step();
  room.app.platform.Type("Hello Mochi");
  room.app.Step();
  room.app.Step();
  room.Dump("postcards_typed");
  // Taken before Send, while the typed text is on the card, because this is the reference the
  // shared picture is compared with further down.
  const auto screen = room.Screenshot();
  room.Press("Canvas/BottomButtons/Send");
  EXPECT_TRUE(room.Log().Contains("started screenshot sharing"));
  for (const char* b :
       {"TopButtons/Back", "BottomButtons/Previous", "BottomButtons/Next", "BottomButtons/Send"}) {
    EXPECT_FALSE(room.Shown(std::string("Canvas/") + b)) << b;
  }
  ASSERT_TRUE(room.WaitUntil([&] { return !room.Room().IsSharing(); }));
  EXPECT_TRUE(room.Log().Contains("ended screenshot sharing"));
  for (const char* b :
       {"TopButtons/Back", "BottomButtons/Previous", "BottomButtons/Next", "BottomButtons/Send"}) {
    EXPECT_TRUE(room.Shown(std::string("Canvas/") + b)) << b;
  }
  ASSERT_EQ(room.app.platform.gallery.shared.size(), 1u);
  const auto card = host::DecodeImage(room.app.platform.gallery.shared[0]);
  ASSERT_TRUE(card);
  // The pixel positions used below, in InkPixels and for the wall, are fixed for this size, so
  // another size ends the test.
  ASSERT_EQ(card->Width(), 540);
  ASSERT_EQ(card->Height(), 960);
  if (const char* dir = std::getenv("MOCHI_RENDER_DUMP")) {
    host::SavePngFile(*card, std::filesystem::path(dir) / "postcards_shared.png");
  }
  // The card and its text as the screen showed them...
  EXPECT_LT(MeanDifference(*card, *screen, 3, [](int, int y) { return y > 200 && y < 700; }), 2.0);
  EXPECT_GT(Postcards::InkPixels(*card), 200);
  // ...and the wall where the buttons were.
  const glm::u8vec4 wall{0xC5, 0xE7, 0xDF, 255};
  // One point near the top and three along row 830, all outside the rows 201 to 699 compared
  // above. A channel may be off by 3, so red 0xC5, which is 197, passes from 194 to 200.
  for (const glm::ivec2 at :
       {glm::ivec2{70, 75}, glm::ivec2{270, 830}, glm::ivec2{105, 830}, glm::ivec2{435, 830}}) {
    const glm::u8vec4 c = card->At(at.x, at.y);
    EXPECT_NEAR(c.r, wall.r, 3) << at.x << "," << at.y;
    EXPECT_NEAR(c.g, wall.g, 3) << at.x << "," << at.y;
    EXPECT_NEAR(c.b, wall.b, 3) << at.x << "," << at.y;
  }
}

// The same key does two jobs, depending on whether the field has focus. The first press only drops
// the focus, and Cortinilla must stay hidden; the second shows it and leaves the room.
TEST(PostcardRoom, TheBackKeyPutsTheKeyboardAwayFirstThenGoesHome) {
  Postcards room;
  room.Press("CardCanvas/Postcard/InputText");
  room.app.platform.PressBack();
  room.app.Step();
  room.app.Step();
  EXPECT_FALSE(room.Field().IsFocused());
  EXPECT_FALSE(room.Shown("Canvas/Cortinilla"));
  room.app.platform.PressBack();
  room.app.Step();
  EXPECT_TRUE(room.Shown("Canvas/Cortinilla"));
  EXPECT_TRUE(
      room.RunUntil([&] { return room.app.engine.Scenes().ActiveSceneName() == "AdsScene"; }, 2.0));
  // Home is reached by way of AdsScene, so TalkingScene is found as the scene noted to come next,
  // not as the active one.
  EXPECT_EQ(DataManager::Manager().nextScene, "TalkingScene");
}

TEST(PostcardRoom, WithoutPostcardsThePagingButtonsHideAndSendStillWorks) {
  RoomFixture room;
  // The list is emptied inside the scene's builder, after the normal scene is built, so the room
  // opens with no postcards at all.
  room.app.engine.Scenes().Register("EmptyPostcards", [](host::Engine& e) {
    BuildPostcardsScene(e);
    e.Find("PostalController")->GetComponent<PostalUIController>()->postalImages.clear();
  });
  room.Open("EmptyPostcards");
  EXPECT_TRUE(room.Log().Contains("please provide images for the postal pager"));
  EXPECT_FALSE(room.Shown("Canvas/BottomButtons/Next"));
  EXPECT_FALSE(room.Shown("Canvas/BottomButtons/Previous"));
  room.Press("Canvas/BottomButtons/Send");
  ASSERT_TRUE(room.WaitUntil([&] { return !room.app.platform.gallery.shared.empty(); }));
  // The condition never holds, so this just lets the app run on for 0.1, giving the buttons time
  // to return after the picture has arrived.
  room.RunUntil([] { return false; }, 0.1);
  EXPECT_TRUE(room.Shown("Canvas/BottomButtons/Send"));
  // Ending a share must bring back only what it hid: Next was hidden before Send and stays so.
  EXPECT_FALSE(room.Shown("Canvas/BottomButtons/Next"));
}

}  // namespace
}  // namespace mochi::test

namespace mochi::test {
namespace {

/// The box of the object at `path` on the screen (pixels, origin top left: x, y, width, height).
glm::vec4 ScreenBox(RoomFixture& room, const std::string& path) {
  const auto e = platform::headless::InspectElement(room.app.engine, room.Object(path));
  // A check that ends the test can't be used in a function returning a value, so a missing
  // rectangle is recorded and whatever rect holds is still returned.
  EXPECT_TRUE(e.hasRect) << path;
  return e.rect;
}
bool Overlap(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

TEST(PostcardRoom, WithTheBannerShownTheCardAndItsFieldLieClearOfEveryButtonAtEveryShape) {
  const struct {
    int width, height, strip;
  } shapes[] = {{1080, 1920, 0}, {1080, 2400, 120}, {1536, 2048, 0}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " strip " +
                 std::to_string(shape.strip));
    RoomFixture room(shape.width, shape.height);
    room.app.platform.os.screen.fullDisplayHeight = shape.height + shape.strip;
    const int bannerPx = SmartBannerSizeToPixels(room.app.platform.os.screen);
    auto banner = std::make_shared<FixedBanner>(false, bannerPx);
    // The lambda holds its own share of the banner, which keeps it alive for as long as the lambda
    // may be called for the reference.
    AdsBanner::Use(room.app.engine, [banner]() -> AdsBanner& { return *banner; });
    DataManager::Manager().adsConfig = ModelAdsConfig{.hasBanner = true};
    room.Open("Mochi_Postcards");
    const float bannerTop = static_cast<float>(shape.height - bannerPx);

    const glm::vec4 card = ScreenBox(room, "CardCanvas/Postcard");
    const glm::vec4 field = ScreenBox(room, "CardCanvas/Postcard/InputText");
    EXPECT_GE(card.x, 0.0f);
    EXPECT_LE(card.x + card.z, static_cast<float>(shape.width));
    EXPECT_LE(card.y + card.w, bannerTop);
    // More than 864 of 1920 pixels, 1080 of 2400 or 921.6 of 2048, so the card can't keep clear of
    // the buttons and the banner merely by shrinking.
    EXPECT_GT(card.w, 0.45f * static_cast<float>(shape.height)) << "the card is too small";
    for (const char* button : {"Canvas/TopButtons/Back", "Canvas/BottomButtons/Previous",
                               "Canvas/BottomButtons/Send", "Canvas/BottomButtons/Next"}) {
      const glm::vec4 b = ScreenBox(room, button);
      EXPECT_FALSE(Overlap(b, card)) << button << " lies over the card";
      EXPECT_LE(b.y + b.w, bannerTop) << button << " lies under the banner";
    }
    // A tap on the message reaches the field and focuses it; it does not send the card.
    room.Press("CardCanvas/Postcard/InputText");
    EXPECT_TRUE(
        room.Object("CardCanvas/Postcard/InputText").GetComponent<host::InputField>()->IsFocused());
    EXPECT_FALSE(room.Object("PostalController").GetComponent<PostalUIController>()->IsSharing());
    EXPECT_GT(field.w, 0.0f);
  }
}

TEST(PostcardRoom, TheFieldShowsItsCountWhileTypingAndStopsVisiblyAtItsLimit) {
  RoomFixture room;
  room.Open("Mochi_Postcards");
  auto& field = *room.Object("CardCanvas/Postcard/InputText").GetComponent<host::InputField>();
  host::GameObject& count = room.Object("Canvas/CharacterCount");
  EXPECT_FALSE(count.ActiveSelf());  // not while the greeting stands
  room.Press("CardCanvas/Postcard/InputText");
  room.app.Step();
  ASSERT_TRUE(count.ActiveSelf());
  const host::Text& text = *count.GetComponent<host::Text>();
  EXPECT_EQ(text.text, "0 / 60");
  room.app.platform.Type("Hug");
  room.app.RunFrames(2);
  EXPECT_EQ(text.text, "3 / 60");
  const glm::vec4 ink = text.color;
  // Three letters are there already, so 57 of these 70 fit and the other 13 are dropped: the text
  // stops at 60.
  room.app.platform.Type(std::string(70, 'o'));
  room.app.RunFrames(2);
  EXPECT_EQ(field.GetText().size(), 60u);
  EXPECT_EQ(text.text, "60 / 60");
  EXPECT_NE(text.color, ink);  // the full field shows in another colour
  // Under the writing strip, on the screen, and gone when the field is left or the card is sent.
  const glm::vec4 strip = ScreenBox(room, "CardCanvas/Postcard/InputText");
  const glm::vec4 box = ScreenBox(room, "Canvas/CharacterCount");
  // y grows downwards, so the strip's bottom is y + height; the count starts there, and the next
  // check lines up the right edges.
  EXPECT_NEAR(box.y, strip.y + strip.w, 2.0f);
  EXPECT_NEAR(box.x + box.z, strip.x + strip.z, 2.0f);
  room.Press("Canvas/BottomButtons/Send");
  EXPECT_FALSE(count.ActiveSelf());
}

}  // namespace
}  // namespace mochi::test
