// Every room of the app laid out at a 16:9 phone, a 20:9 phone with a navigation strip and a 4:3
// tablet, with the banner showing, checked by the rectangles the real app's scripted `dump`
// reports: the home scene, the open game selector, each room (the puzzle also at hard) and the
// collection screen. In each, every control a finger can reach that shows on the screen lies
// wholly on it, none lies partly over another or under the banner, and the home room's picture
// keeps its whole width.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/AppRun.h"
#include "support/TestFolder.h"

namespace {

struct Shape {
  const char* name;
  int width, height, strip;
};
void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.name;
}

/// One object of a dump: its path, screen box (pixels, origin top left) and whether it catches
/// touches; inactive objects and those without a box are left out.
struct Box {
  std::string path;
  float x, y, w, h;
  bool touches;
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
};

/// The dumps of a run by the name logged before each ("DUMP <name>").
std::map<std::string, std::vector<Box>> Dumps(const std::string& log) {
  static const std::regex line(
      R"(^\s+\S.*  path=(.+)  rect=(-?\d+),(-?\d+) (\d+)x(\d+)  touches=(yes|no)$)");
  std::map<std::string, std::vector<Box>> dumps;
  std::vector<Box>* current = nullptr;
  std::string name;
  std::istringstream in(log);
  for (std::string text; std::getline(in, text);) {
    if (text.rfind("DUMP ", 0) == 0) {
      name = text.substr(5);
      continue;
    }
    if (text.rfind("Dump of ", 0) == 0) {
      current = &dumps[name];
      continue;
    }
    std::smatch m;
    if (current && std::regex_match(text, m, line)) {
      current->push_back({m[1], std::stof(m[2]), std::stof(m[3]), std::stof(m[4]), std::stof(m[5]),
                          m[6] == "yes"});
    } else if (current && text.rfind("  ", 0) != 0) {
      current = nullptr;
    }
  }
  return dumps;
}

bool Under(const std::string& path, const std::string& root) {
  return path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
         path[root.size()] == '/';
}

bool UnderAny(const std::string& path, std::initializer_list<const char*> roots) {
  return std::any_of(roots.begin(), roots.end(),
                     [&](const char* r) { return path == r || Under(path, r); });
}

/// The developer's aids (shown in headless runs) and Mochi's own hit volumes, which overlap one
/// another by design, are not controls of a room's layout.
bool NotALayoutControl(const Box& b) {
  return UnderAny(b.path, {"DebugCanvas", "Mochi"}) ||
         // The hearts game's lanes are its play field: touch pads as wide as the lanes.
         UnderAny(b.path, {"Lanes"});
}

/// Scroll lists: their items are clipped by the list, which is checked itself.
bool InAScrollList(const Box& b) {
  return UnderAny(b.path, {"Canvas/BottomUi/DanceStrip/Content",
                           "Canvas/Collection/CollectionList/VerticalLayout"});
}

/// The collection's list runs on under a bottom banner and pads its end, so its last cell
/// scrolls up clear of it.
bool ScrollsClearOfTheBanner(const Box& b) {
  return UnderAny(b.path, {"Canvas/Collection/CollectionList"});
}

/// The first box at `path` in a dump; null when there is none.
const Box* Find(const std::vector<Box>& boxes, const std::string& path) {
  const auto found =
      std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) { return b.path == path; });
  return found == boxes.end() ? nullptr : &*found;
}

std::string Describe(const Box& b) {
  std::ostringstream s;
  s << b.path << " at " << b.x << "," << b.y << " " << b.w << "x" << b.h;
  return s.str();
}

/// The faults of one dump, one line each.
std::vector<std::string> Faults(const std::vector<Box>& boxes, const Shape& shape) {
  constexpr float kSlack = 1.0f;  // pixels of rounding
  const float width = static_cast<float>(shape.width);
  const float height = static_cast<float>(shape.height);
  auto fullScreen = [&](const Box& b) { return b.w >= width - kSlack && b.h >= height - kSlack; };
  auto onScreen = [&](const Box& b) {
    return b.x < width && b.y < height && b.Right() > 0.0f && b.Bottom() > 0.0f;
  };
  // The controls a finger can reach: catching touches, showing, not hidden under a full-screen
  // catcher that comes later in the same canvas (an open panel).
  std::vector<const Box*> controls;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    if (!b.touches || NotALayoutControl(b) || !onScreen(b) || fullScreen(b)) continue;
    const std::string root = b.path.substr(0, b.path.find('/'));
    bool hidden = false;
    for (std::size_t j = i + 1; j < boxes.size() && !hidden; ++j) {
      const Box& over = boxes[j];
      hidden = over.touches && fullScreen(over) && Under(over.path, root) &&
               !Under(b.path, over.path) && onScreen(over);
    }
    if (!hidden) controls.push_back(&b);
  }
  std::vector<std::string> faults;
  for (const Box* b : controls) {
    if (InAScrollList(*b)) continue;
    if (b->x < -kSlack || b->y < -kSlack || b->Right() > width + kSlack ||
        b->Bottom() > height + kSlack) {
      faults.push_back("cut by the screen's edge: " + Describe(*b));
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Box& a = *controls[i];
      const Box& b = *controls[j];
      if (Under(a.path, b.path) || Under(b.path, a.path)) continue;
      if (InAScrollList(a) && InAScrollList(b)) continue;
      const float ox = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
      const float oy = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
      if (ox <= kSlack || oy <= kSlack) continue;
      // A control wholly on a panel that catches touches is placed on it, not over it.
      const bool aInB = a.x >= b.x - kSlack && a.y >= b.y - kSlack &&
                        a.Right() <= b.Right() + kSlack && a.Bottom() <= b.Bottom() + kSlack;
      const bool bInA = b.x >= a.x - kSlack && b.y >= a.y - kSlack &&
                        b.Right() <= a.Right() + kSlack && b.Bottom() <= a.Bottom() + kSlack;
      const bool aBanner = UnderAny(a.path, {"HouseAds/Banner"});
      const bool bBanner = UnderAny(b.path, {"HouseAds/Banner"});
      if ((aBanner && ScrollsClearOfTheBanner(b)) || (bBanner && ScrollsClearOfTheBanner(a)))
        continue;
      if ((aInB || bInA) && !aBanner && !bBanner) continue;
      faults.push_back("over one another: " + Describe(a) + " and " + Describe(b));
    }
  }
  return faults;
}

/// From a first start: the splash's questions, home with its banner, the selector, each room
/// there and back, and the collection, with a dump at each.
std::string RoadScript() {
  std::string s =
      "fps 60\nwait 1.5\npress Canvas/PopUpAgeGate/Accept\nwait 0.8\n"
      "press Canvas/PopUpAnalytics/Cancel\nexpect scene AdsScene\nwait 2\n"
      "press HouseAds/Interstitial/CloseButton\nexpect scene TalkingScene\nwait 1.5\n"
      "log DUMP home\ndump\n";
  const char* rooms[] = {"Mochi_Music", "Mochi_Dance", "Mochi_Photo", "Mochi_Postcards",
                         "Game_Drop",   "Game_Hearts", "Game_Puzzle"};
  bool first = true;
  for (const char* room : rooms) {
    s += "press Canvas/HomeButtons/GamesButton\nwait 1\n";
    if (first) s += "log DUMP selector\ndump\n";
    first = false;
    s += std::string("press Canvas/GameSelector/Rooms/") + room + "\nexpect scene " + room +
         "\nwait 1.5\nlog DUMP " + room + "\ndump\n";
    if (std::string(room) == "Game_Puzzle")
      s += "press Canvas/MainUi/Hard\nwait 0.5\nlog DUMP Game_Puzzle hard\ndump\n";
    s += "key back\nexpect scene TalkingScene\nwait 1\n";
  }
  s += "press Canvas/HomeButtons/CollectionButton\nwait 2\nlog DUMP collection\ndump\n";
  return s;
}

class RoomsLayout : public ::testing::TestWithParam<Shape> {};

TEST_P(RoomsLayout, NothingCutNothingOverAnotherAndClearOfTheBanner) {
  const Shape shape = GetParam();
  const mochi::test::TestFolder folder(std::string("rooms_layout_") + shape.name);
  std::string arguments = "--size " + std::to_string(shape.width) + "x" +
                          std::to_string(shape.height) + " --data '" + (folder / "data").string() +
                          "' < /dev/null";
  if (shape.strip) arguments += " --nav-strip " + std::to_string(shape.strip);
  const mochi::test::AppRun run =
      mochi::test::RunAppScript(MOCHI_APP, folder / "road.txt", RoadScript(), arguments);
  ASSERT_EQ(run.status, 0) << run.log;
  ASSERT_TRUE(run.Has(" 0 failed lines")) << run.log;

  // The strip reaches the rooms' layout as the display's reserved space.
  EXPECT_EQ(run.Has("Screen has reserved space: " + std::to_string(shape.strip) + " "),
            shape.strip > 0);
  const auto dumps = Dumps(run.log);
  for (const char* name :
       {"home", "selector", "Mochi_Music", "Mochi_Dance", "Mochi_Photo", "Mochi_Postcards",
        "Game_Drop", "Game_Hearts", "Game_Puzzle", "Game_Puzzle hard", "collection"}) {
    SCOPED_TRACE(name);
    const auto found = dumps.find(name);
    ASSERT_NE(found, dumps.end()) << "no dump";
    const std::vector<Box>& boxes = found->second;
    // The banner shows in every room but over the open selector.
    const bool banner = std::any_of(boxes.begin(), boxes.end(),
                                    [](const Box& b) { return b.path == "HouseAds/Banner"; });
    EXPECT_EQ(banner, std::string(name) != "selector");
    for (const std::string& fault : Faults(boxes, shape)) ADD_FAILURE() << fault;
  }
  // The home room's picture (its wall art at both sides) keeps its whole width on the screen.
  for (const Box& b : dumps.at("home")) {
    if (b.path != "Room") continue;
    EXPECT_GE(b.x, -1.0f) << Describe(b);
    EXPECT_LE(b.Right(), static_cast<float>(shape.width) + 1.0f) << Describe(b);
  }
  // Mochi keeps clear of the rooms' controls: its head (ears and all) under the music room's
  // song buttons, its feet above the dance strip.
  const std::vector<Box>& music = dumps.at("Mochi_Music");
  const Box* head = Find(music, "Mochi/head");
  const Box* songs = Find(music, "Canvas/MainUI/SongButton1");
  ASSERT_TRUE(head && songs);
  EXPECT_GE(head->y, songs->Bottom() - 1.0f) << Describe(*head) << " " << Describe(*songs);
  const std::vector<Box>& dance = dumps.at("Mochi_Dance");
  const Box* strip = Find(dance, "Canvas/BottomUi/DanceStrip");
  ASSERT_TRUE(strip);
  for (const char* leg : {"Mochi/leg_left", "Mochi/leg_right"}) {
    const Box* feet = Find(dance, leg);
    ASSERT_TRUE(feet) << leg;
    EXPECT_LE(feet->Bottom(), strip->y + 1.0f) << Describe(*feet) << " " << Describe(*strip);
  }
  // On a tablet the postcard takes the room beside the back button: most of the screen's height.
  if (shape.width * 4 == shape.height * 3) {
    const Box* postcard = Find(dumps.at("Mochi_Postcards"), "CardCanvas/Postcard");
    ASSERT_TRUE(postcard);
    EXPECT_GE(postcard->h, 0.6f * static_cast<float>(shape.height)) << Describe(*postcard);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoomsLayout,
                         ::testing::Values(Shape{"phone_16_9", 1080, 1920, 0},
                                           Shape{"phone_20_9_strip", 1080, 2400, 120},
                                           Shape{"tablet_4_3", 1536, 2048, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
