// The collection screen: the list built once from the collection file, installed and disabled
// apps left out, featured cells, "Get" labels, colours, icons and links from remote data.

#include <gtest/gtest.h>

#include "analytics/AnalyticsManager.h"
#include "collection/HtmlColor.h"
#include "collection/ShowCollection.h"
#include "collection/TalkingCollectionCell.h"
#include "collection/TalkingCollectionControler.h"
#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "core/geometry/AdsBanner.h"
#include "core/ui/MoveUIelement.h"
#include "host/image/ImageCodec.h"
#include "host/ui/Canvas.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/FixedBanner.h"
#include "support/Frames.h"
#include "support/RecordingSdk.h"
#include "support/TestServer.h"

namespace mochi::test {
namespace {

// Records made by Record go into DataManager's collection, ShowCollection turns them into cells
// under the panel's vertical layout, and the tests read the cells' fields, the recorded events and
// the opened links. The fixture switches the gate off and builds the panel; Build then starts the
// builder as a sequence and runs frames, so a test fills the collection before calling it, unless
// a missing file is its subject. Icons come over a test server, among them the 64 by 64 square of
// one colour encoded here and returned as a string for Serve.
std::string Png(glm::u8vec4 colour) {
  auto texture = host::Texture::Create(64, 64, host::PixelFormat::RGBA8);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) texture->Set(x, y, colour);
  }
  auto bytes = host::EncodePng(*texture);
  return {bytes.begin(), bytes.end()};
}

// Both links end in the package name, so two records of the same name can still be told apart by
// the address they open.
ModelCell Record(const char* name, const char* package, bool enabled = true) {
  ModelCell cell;
  cell.enabled = enabled;
  cell.name = name;
  cell.packageName = package;
  cell.url = std::string("https://example.com/apps/") + package;
  cell.youtube = std::string("https://example.com/videos/") + package;
  cell.isFree = true;
  // Frame, background and name colour, in that order. They carry no '#', which ParseHtmlColor
  // insists on, so it has to be added before they are parsed.
  cell.cellStyle = {"64b5f6", "fff8f0", "4a3b52"};
  return cell;
}

class CollectionTest : public ::testing::Test {
 protected:
  CollectionTest() {
    // Recording starts before the panel exists, so events sent while it is built are counted too.
    RecordAnalytics(events);
    // The collection's own behaviour, links opened at once; behind the gate: CollectionGateTest.
    app.engine.Settings().Set(std::string(setting::kParentalGate), "off");
    canvas = &host::CreateCanvas(app.engine, "Canvas");
    mochi = &app.engine.CreateObject("Mochi");
    panel = BuildCollectionPanel(app.engine, *canvas, mochi->GetRef());
    server.Serve("icon.png", Png({255, 183, 77, 255}));
  }

  /// Starts the builder on the panel and runs it to its end.
  void Build(int frames = 5) {
    panel.panel->GetComponent<host::RectTransform>();
    builder = &panel.panel->AddComponent<host::Component>();
    // The callback runs when the sequence ends, so builds at 0 means the builder is still waiting
    // and 1 that it finished once.
    builder->StartSequence(ShowCollection(panel.verticalLayout, CollectionCellPrefab()),
                           [this] { ++builds; });
    app.RunFrames(frames);
  }
  // Gives the cells in child order, which is the order of the list. Inactive cells are included,
  // so a test that scrolls has to check ActiveSelf itself.
  std::vector<TalkingCollectionCell*> Cells() {
    std::vector<TalkingCollectionCell*> cells;
    for (const auto& child : panel.verticalLayout->Children()) {
      if (auto* cell = child->GetComponent<TalkingCollectionCell>()) cells.push_back(cell);
    }
    return cells;
  }
  // Matches the whole id, not a part of it.
  int Count(const std::string& id) {
    return static_cast<int>(std::count(events.begin(), events.end(), id));
  }

  // Declared before the app and so destroyed after it: the server is still there while the app and
  // its downloads go away.
  TestServer server;
  platform::headless::HeadlessApp app;
  std::vector<std::string> events;
  host::GameObject* canvas = nullptr;
  host::GameObject* mochi = nullptr;
  CollectionPanel panel;
  host::Component* builder = nullptr;
  int builds = 0;
};

TEST_F(CollectionTest, TheListIsBuiltInFileOrderWithoutInstalledOrDisabledApps) {
  // Two records share this package, one enabled and one disabled. Neither gets a cell, yet both
  // are reported as installed, so being disabled does not keep an installed app from being
  // reported. Of the six records three remain.
  app.platform.os.installedApps = {"com.example.installed"};
  ModelCollection collection;
  collection.collection = {Record("Zebra", "com.example.zebra"),
                           Record("Installed", "com.example.installed"),
                           Record("Disabled", "com.example.disabled", false),
                           Record("Installed off", "com.example.installed", false),
                           Record("Zebra", "com.example.zebra2"),
                           Record("Owl", "com.example.owl")};
  DataManager::Manager().collection = collection;
  Build();
  std::vector<std::string> names;
  for (auto* cell : Cells()) names.push_back(cell->nameCell->text);
  EXPECT_EQ(names, (std::vector<std::string>{"Zebra", "Zebra", "Owl"}));
  EXPECT_EQ(Count("AppInstalled_Installed:Collection"), 1);
  EXPECT_EQ(Count("AppInstalled_Installed off:Collection"), 1);
  EXPECT_EQ(builds, 1);

  // Two cells of the same name report the same store interaction.
  Cells()[0]->OpenTalking();
  Cells()[1]->OpenTalking();
  EXPECT_EQ(Count("Interaction:Collection:ButtonPressed:GoToStore_Zebra"), 2);
  // Names and events are the same for both cells; the addresses show that each opened its own
  // record's link.
  EXPECT_EQ(app.platform.os.openedUrls,
            (std::vector<std::string>{"https://example.com/apps/com.example.zebra",
                                      "https://example.com/apps/com.example.zebra2"}));
}

TEST_F(CollectionTest, CellsShowTheirStyleLabelsBadgeAndVideoButton) {
  ModelCell featured = Record("Star", "com.example.star");
  featured.isFeatured = true;
  featured.isNew = true;
  ModelCell paid = Record("Heart", "com.example.heart");
  paid.isFree = false;
  paid.youtube = "";
  paid.cellStyle = {"81c784", "fff8f0", "4a3b52"};
  ModelCell broken = Record("Odd", "com.example.odd");
  broken.cellStyle = {"zz0000", "12345", "ABCD"};
  DataManager::Manager().collection = ModelCollection{{featured, paid, broken}};
  Build();
  auto cells = Cells();
  ASSERT_EQ(cells.size(), 3u);

  // A featured cell takes its own frame picture and hides the plain background behind it.
  EXPECT_EQ(cells[0]->frame->sprite, cells[0]->featured);
  EXPECT_FALSE(cells[0]->background->Object().ActiveSelf());
  EXPECT_TRUE(cells[0]->newImage->ActiveSelf());
  EXPECT_EQ(cells[0]->talkingButtonText->text, "Free");
  EXPECT_TRUE(cells[0]->youtubeButton->Object().ActiveSelf());

  // The paid record also has an empty video link, which hides the button rather than leaving one
  // that leads nowhere.
  EXPECT_EQ(cells[1]->talkingButtonText->text, "Get");
  EXPECT_FALSE(cells[1]->youtubeButton->Object().ActiveSelf());
  EXPECT_FALSE(cells[1]->newImage->ActiveSelf());
  EXPECT_TRUE(cells[1]->background->Object().ActiveSelf());
  // Six digits are read in pairs: 81, c7 and 84 are 129, 199 and 132 of 255, and alpha, not being
  // given, is 1.
  EXPECT_EQ(cells[1]->frame->color, (glm::vec4{0x81 / 255.0f, 0xC7 / 255.0f, 0x84 / 255.0f, 1.0f}));

  // Colours that do not parse keep the template's; one that does applies.
  const glm::vec4 lavender{0x9B / 255.0f, 0x82 / 255.0f, 0xF5 / 255.0f, 1.0f};
  // "zz0000" has the right length but is not hexadecimal, and "12345" has a length no colour has,
  // so frame and background keep what the template gave them.
  EXPECT_EQ(cells[2]->frame->color, lavender);
  EXPECT_EQ(cells[2]->background->color, (glm::vec4{1.0f, 0xF8 / 255.0f, 0xEC / 255.0f, 1.0f}));
  // "ABCD" is a valid short form: each digit is doubled to AA, BB, CC and DD, the last one being
  // alpha.
  EXPECT_EQ(cells[2]->nameCell->color,
            (glm::vec4{0xAA / 255.0f, 0xBB / 255.0f, 0xCC / 255.0f, 0xDD / 255.0f}));
  EXPECT_TRUE(app.engine.Console().ContainsError("frame colour 'zz0000' is not a hexadecimal"));
  EXPECT_TRUE(app.engine.Console().ContainsError("background colour '12345'"));
}

TEST(CollectionLanguages, TheScreensWordsFollowTheDeviceLanguage) {
  struct Case {
    host::SystemLanguage language;
    const char *title, *video, *free, *get, *badge;
  };
  // French has no words of its own here and expects the English ones, which makes it the case for
  // the fallback.
  const Case cases[] = {
      {host::SystemLanguage::English, "More apps", "Video", "Free", "Get", "NEW"},
      {host::SystemLanguage::Spanish, "Más apps", "Vídeo", "Gratis", "Obtener", "NUEVO"},
      {host::SystemLanguage::Portuguese, "Mais apps", "Vídeo", "Grátis", "Obter", "NOVO"},
      {host::SystemLanguage::French, "More apps", "Video", "Free", "Get", "NEW"},
  };
  // A missing object, path or text gives "(none)", so the comparison fails with a readable value
  // instead of following a null pointer.
  auto label = [](host::GameObject* o, const char* path) {
    host::GameObject* at = o ? o->Find(path) : nullptr;
    auto* text = at ? at->GetComponent<host::Text>() : nullptr;
    return text ? text->text : std::string("(none)");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    platform::headless::HeadlessApp app;
    // The order matters: the device language first, then the words read for it, then the panel and
    // cells that show them. The assertion on read stops a case whose words never came.
    app.platform.os.language = c.language;
    host::GameObject& canvas = host::CreateCanvas(app.engine, "Canvas");
    auto& runner = canvas.AddComponent<host::Component>();
    bool read = false;
    runner.StartSequence(DataManager::Manager().ReadLanguages([&](bool ok) { read = ok; }));
    app.RunFrames(2);
    ASSERT_TRUE(read);
    host::GameObject& mochi = app.engine.CreateObject("Mochi");
    const CollectionPanel panel = BuildCollectionPanel(app.engine, canvas, mochi.GetRef());
    // Two records cover all the labels of a cell: the free and new one shows "Free", the badge and
    // the video button, the paid one shows "Get".
    ModelCell free = Record("Star", "com.example.star");
    free.isNew = true;
    ModelCell paid = Record("Heart", "com.example.heart");
    paid.isFree = false;
    DataManager::Manager().collection = ModelCollection{{free, paid}};
    runner.StartSequence(ShowCollection(panel.verticalLayout, CollectionCellPrefab()));
    app.RunFrames(5);
    std::vector<host::GameObject*> cells;
    for (const auto& child : panel.verticalLayout->Children()) {
      if (child->GetComponent<TalkingCollectionCell>()) cells.push_back(child.get());
    }
    ASSERT_EQ(cells.size(), 2u);
    host::GameObject* first = cells[0];
    host::GameObject* second = cells[1];
    EXPECT_EQ(label(panel.panel.Get(), "Cabecera/Title"), c.title);
    EXPECT_EQ(label(first, "Frame/YoutubeButton/Text"), c.video);
    EXPECT_EQ(label(first, "Frame/StoreButton/Text"), c.free);
    EXPECT_EQ(label(first, "Frame/New/Text"), c.badge);
    EXPECT_EQ(label(second, "Frame/StoreButton/Text"), c.get);
  }
}

// Three or four digits are doubled, six or eight are read in pairs, and the fourth value is alpha:
// the 8 of "#f008" becomes 88, or 136 of 255, while "#f00" gets an alpha of 1.
TEST_F(CollectionTest, HtmlColoursParseInEveryLength) {
  EXPECT_EQ(ParseHtmlColor("#f00"), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(ParseHtmlColor("#f008"), glm::vec4(1, 0, 0, 0x88 / 255.0f));
  EXPECT_EQ(ParseHtmlColor("#00FF00"), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(ParseHtmlColor("#0000ff80"), glm::vec4(0, 0, 1, 0x80 / 255.0f));
  // Empty, a bare '#', no '#', two, five and seven digits, letters past f, and a space after the
  // '#'. The last has four characters there, a valid length, so the length alone does not decide.
  for (const char* bad : {"", "#", "f00", "#ff", "#fffff", "#ggg", "# f00", "#ff00ff0"}) {
    EXPECT_FALSE(ParseHtmlColor(bad)) << bad;
  }
}

TEST_F(CollectionTest, IconsArriveAndAFailedOneKeepsThePlaceholder) {
  ModelCell good = Record("Good", "com.example.good");
  good.icon = server.FileUrl("icon.png");
  ModelCell missing = Record("Missing", "com.example.missing");
  // Nothing is served under this name, so the download itself fails, while broken.png below
  // arrives and fails only when it is decoded.
  missing.icon = server.FileUrl("nothing.png");
  server.Serve("broken.png", "not a picture");
  ModelCell broken = Record("Broken", "com.example.broken");
  broken.icon = server.FileUrl("broken.png");
  DataManager::Manager().collection = ModelCollection{{good, missing, broken}};
  Build();
  auto cells = Cells();
  ASSERT_EQ(cells.size(), 3u);
  // Taken from the cell whose icon cannot arrive, so it is the placeholder however fast the good
  // icon comes.
  const host::SpriteRef placeholder = cells[1]->icon->sprite;
  // Waits for the good icon and for both failures together, as the three downloads may end in any
  // order.
  ASSERT_TRUE(WaitUntil(app, [&] {
    return cells[0]->icon->sprite != placeholder &&
           app.engine.Console().Count("the placeholder stays") == 2;
  }));
  // The sprite spans the whole 64 by 64 picture and has its pivot in the corner at zero.
  EXPECT_EQ(cells[0]->icon->sprite->pivot, glm::vec2(0.0f));
  EXPECT_EQ(cells[0]->icon->sprite->rect, glm::vec4(0, 0, 64, 64));
  EXPECT_EQ(cells[1]->icon->sprite, placeholder);
  EXPECT_EQ(cells[2]->icon->sprite, placeholder);
}

TEST_F(CollectionTest, CellsSharingAnIconShareOneDownloadScaledToTheIconsSize) {
  // A large picture (a few kilobytes of PNG) that each cell used to decode for itself.
  auto large = host::Texture::Create(2048, 2048, host::PixelFormat::RGBA8);
  // Decoded, the picture takes 2048 x 2048 x 4 bytes, 16 MiB; one copy for each of twelve cells
  // would be 192 MiB.
  std::fill(large->Pixels().begin(), large->Pixels().end(), std::uint8_t{200});
  const auto png = host::EncodePng(*large);
  large.reset();
  server.Serve("large.png", std::string(png.begin(), png.end()));
  ModelCollection collection;
  for (int i = 0; i < 12; ++i) {
    ModelCell cell = Record("App", "com.example.app");
    cell.icon = server.FileUrl("large.png");
    collection.collection.push_back(cell);
  }
  DataManager::Manager().collection = collection;
  Build();
  auto cells = Cells();
  ASSERT_FALSE(cells.empty());
  const host::SpriteRef placeholder = cells[0]->icon->sprite;
  // All cells are awaited, not just the first, because the count of requests below means something
  // only once none is still to be made.
  ASSERT_TRUE(WaitUntil(
      app,
      [&] {
        return std::all_of(cells.begin(), cells.end(),
                           [&](auto* c) { return c->icon->sprite != placeholder; });
      },
      20.0));
  // One request for twelve records with the same address.
  EXPECT_EQ(server.Requests("/files/large.png"), 1);
  const auto texture = cells[0]->icon->sprite->texture;
  ASSERT_TRUE(texture);
  // The icon box is 250 units on a 1080-unit-wide canvas of 1080 pixels.
  EXPECT_LE(texture->Width(), 320);
  // Not under the 250 pixels the box covers, so the icon is not stretched, and not much over them:
  // a picture reduced eight times, from 2048 to 256, would fit.
  EXPECT_GE(texture->Width(), 250);
  // The very same texture object, not equal copies.
  for (auto* cell : cells) EXPECT_EQ(cell->icon->sprite->texture, texture);
}

TEST_F(CollectionTest, ALongListMakesCellsForTheScreenOnlyAndSetsThemUpAgainAsItScrolls) {
  ModelCollection collection;
  // Featured, paid and without a video follow steps of 2, 3 and 5, so the mix repeats after 30
  // records. Record 0 is featured, paid and has no video, record 5 plain and free, so a cell set
  // up again for another row has settings to change back.
  for (int i = 0; i < 150; ++i) {
    ModelCell cell = Record(("App " + std::to_string(i)).c_str(), "com.example.app");
    cell.isFeatured = i % 2 == 0;  // every other cell featured, every third paid
    cell.isFree = i % 3 != 0;
    cell.youtube = i % 5 == 0 ? "" : cell.youtube;
    collection.collection.push_back(cell);
  }
  DataManager::Manager().collection = collection;
  Build();
  // Skips inactive cells, which may still carry the name of a record they no longer show.
  auto names = [&] {
    std::vector<std::string> shown;
    for (auto* cell : Cells()) {
      if (cell->Object().ActiveSelf()) shown.push_back(cell->nameCell->text);
    }
    return shown;
  };
  // 1700 units of list show five cells of 370: a handful of cells, not 150.
  EXPECT_LE(Cells().size(), 8u);
  ASSERT_FALSE(names().empty());
  EXPECT_EQ(names().front(), "App 0");
  // The content is as tall as the whole list, so the scroll view reaches its end.
  auto* content = panel.verticalLayout->GetComponent<host::RectTransform>();
  // 70 units of padding, 150 cells of 360 and the 149 gaps of 10 between them: 70 + 54000 + 1490 =
  // 55560.
  EXPECT_NEAR(content->Size().y, 40.0f + 30.0f + 150.0f * 360.0f + 149.0f * 10.0f, 1.0f);

  auto* scroll = panel.verticalLayout->Parent()->GetComponent<host::ScrollRect>();
  // 0 is the bottom and 1 the top, so 0.5 further down is the middle of the list.
  scroll->SetVerticalNormalizedPosition(0.0f);  // the end of the list
  app.RunFrames(2);
  EXPECT_LE(Cells().size(), 8u);
  ASSERT_FALSE(names().empty());
  EXPECT_EQ(names().back(), "App 149");
  for (auto* cell : Cells()) {
    if (!cell->Object().ActiveSelf()) continue;
    // Drops the four characters of "App " to get the record's number back. "App 149" gives 149,
    // which is odd and divisible by neither 3 nor 5: a plain background, "Free" and a video
    // button.
    const int i = std::stoi(cell->nameCell->text.substr(4));
    SCOPED_TRACE(cell->nameCell->text);
    // Each cell shows its own record, nothing left of the one it showed before.
    EXPECT_EQ(cell->background->Object().ActiveSelf(), i % 2 != 0);
    EXPECT_EQ(cell->frame->sprite == cell->featured, i % 2 == 0);
    EXPECT_EQ(cell->talkingButtonText->text, i % 3 != 0 ? "Free" : "Get");
    EXPECT_EQ(cell->youtubeButton->Object().ActiveSelf(), i % 5 != 0);
  }
  scroll->SetVerticalNormalizedPosition(0.5f);
  app.RunFrames(2);
  ASSERT_FALSE(names().empty());
  const int middle = std::stoi(names().front().substr(4));
  // Half of the 55560 units less the 1700 in view is 26930, and at 370 a row that is about row 72;
  // the bounds leave room for cells kept ready above the view.
  EXPECT_GT(middle, 60);
  EXPECT_LT(middle, 80);
}

TEST_F(CollectionTest, LinksFromTheFileOpenOnlyWhenTheyAreWebLinks) {
  ModelCell cell = Record("Zebra", "com.example.zebra");
  // Neither link has a web scheme. The app keeps its place in the list; it is the opening that is
  // refused.
  cell.url = "javascript:alert(1)";
  cell.youtube = "file:///etc/passwd";
  DataManager::Manager().collection = ModelCollection{{cell}};
  Build();
  ASSERT_EQ(Cells().size(), 1u);
  Cells()[0]->OpenTalking();
  Cells()[0]->OpenYoutubeUrl();
  EXPECT_TRUE(app.platform.os.openedUrls.empty());
  // Nothing left the app, so nothing is reported.
  EXPECT_EQ(Count("Interaction:Collection:ButtonPressed:Youtube_Zebra"), 0);
  EXPECT_EQ(Count("Interaction:Collection:ButtonPressed:GoToStore_Zebra"), 0);
}

TEST_F(CollectionTest, AnIdentifierThatIsNotPlainIsNeverInstalled) {
  // The platform lists this very identifier as installed, so a cell and no report show that the
  // identifier was refused before the list of installed apps could count.
  app.platform.os.installedApps = {"../../data"};
  DataManager::Manager().collection = ModelCollection{{Record("Sneaky", "../../data")}};
  Build();
  EXPECT_EQ(Cells().size(), 1u);
  EXPECT_EQ(Count("AppInstalled_Sneaky:Collection"), 0);
  EXPECT_TRUE(app.engine.Console().ContainsError("Refused app identifier '../../data'"));
}

TEST_F(CollectionTest, WithoutTheFileWithin200FramesTheListStaysEmpty) {
  // One frame short of the limit the builder still waits. The three frames after it make 202, past
  // the limit, and the sequence ends.
  Build(199);
  EXPECT_EQ(builds, 0);
  app.RunFrames(3);
  EXPECT_EQ(builds, 1);
  // A collection that comes after the builder has ended is not picked up, so the list stays empty.
  DataManager::Manager().collection = ModelCollection{{Record("Late", "com.example.late")}};
  app.RunFrames(3);
  EXPECT_TRUE(Cells().empty());
  EXPECT_TRUE(app.engine.Console().ContainsError("the collection file did not arrive"));
}

TEST_F(CollectionTest, CellsSpanTheListAtAThirdOfItsWidth) {
  // A screen of 900 pixels, so that a height worked out in pixels, 300, would differ from the one
  // in canvas units, 360.
  app.platform.os.screen = {900, 1600, 420.0f, 1600};
  DataManager::Manager().collection = ModelCollection{{Record("Zebra", "com.example.zebra")}};
  Build();
  // The canvas is 1080 × 1920 units at any portrait screen of that shape.
  auto* cell = Cells()[0]->Object().GetComponent<host::RectTransform>();
  // Measured from the list the cells lie in, not written as a number, because the cell has to
  // follow whatever width the list gets.
  const float width = panel.verticalLayout->Parent()->GetComponent<host::RectTransform>()->Size().x;
  EXPECT_EQ(cell->Size(), glm::vec2(width, std::nearbyint(width / 3.0f)));
}

TEST_F(CollectionTest, ThePanelWaitsBelowTheScreenAndTheExitButtonShowsMochiAgain) {
  app.RunFrames(2);
  auto* box = panel.panel->GetComponent<host::RectTransform>();
  const glm::vec2 size = canvas->GetComponent<host::Canvas>()->Size();
  EXPECT_EQ(box->Size(), size);
  // Exactly one canvas height down, so the panel's top edge meets the bottom of the screen and
  // nothing of it shows.
  EXPECT_EQ(box->anchoredPosition, glm::vec2(0.0f, -size.y));
  auto* mover = panel.panel->GetComponent<MoveUIelement>();
  // Hidden by hand, so that finding Mochi active afterwards can only come from ExitCollection.
  mochi->SetActive(false);
  mover->Move();
  // Time for the slide to end; the position is compared exactly, not on its way.
  app.RunSeconds(1.0);
  EXPECT_EQ(box->anchoredPosition, glm::vec2(0.0f, 0.0f));
  panel.panel->GetComponent<TalkingCollectionControler>()->ExitCollection();
  EXPECT_TRUE(mochi->ActiveSelf());
  app.RunSeconds(1.0);
  EXPECT_EQ(box->anchoredPosition, glm::vec2(0.0f, -size.y));
}

TEST_F(CollectionTest, TheListEndsWithRoomForABottomBannerOnly) {
  // Half the reference screen: 150 pixels are 300 UI units.
  app.platform.os.screen = {540, 960, 160.0f, 960};
  for (const bool top : {false, true}) {
    SCOPED_TRACE(top ? "top banner" : "bottom banner");
    FixedBanner banner(top, 150);
    // The provider hands out the local banner by reference, so it must not stay in use after this
    // round of the loop. It is set before the second panel is built, whose padding depends on it.
    AdsBanner::Use(app.engine, [&]() -> AdsBanner& { return banner; });
    // The fixture's own panel was built without a banner, so a second one is needed on a canvas of
    // its own.
    host::GameObject& again = host::CreateCanvas(app.engine, "Canvas2");
    const CollectionPanel other = BuildCollectionPanel(app.engine, again, mochi->GetRef());
    app.RunFrames(2);
    auto* layout = other.verticalLayout->GetComponent<host::VerticalLayoutGroup>();
    // A canvas 1080 units wide on 540 pixels makes two units a pixel: 150 pixels are 300 units,
    // added to the usual 40 for a banner at the bottom. One at the top leaves the 40 alone.
    EXPECT_FLOAT_EQ(layout->padding.y, top ? 40.0f : 340.0f);
    // Takes the provider away while the banner still exists, since it is destroyed at the end of
    // this round.
    AdsBanner::Use(app.engine, {});
    app.engine.Destroy(again);
  }
}

TEST_F(CollectionTest, ResumedWithTheCollectionOpenThePanelStartsOpen) {
  // The flag is set before the panel starts, as in the reloaded home scene.
  DataManager::Manager().fromCollection = true;
  app.RunFrames(2);
  // Move was not called: the flag alone puts the panel at its open position.
  EXPECT_EQ(panel.panel->GetComponent<host::RectTransform>()->anchoredPosition, glm::vec2(0.0f));
  // Closing it slides it down below the screen.
  panel.panel->GetComponent<TalkingCollectionControler>()->ExitCollection();
  app.RunSeconds(1.0);
  EXPECT_LT(panel.panel->GetComponent<host::RectTransform>()->anchoredPosition.y, -1000.0f);
  // Closing also clears the flag, or the next home scene would start with the collection open
  // again.
  EXPECT_FALSE(DataManager::Manager().fromCollection);
}

}  // namespace
}  // namespace mochi::test
