// The age gate in the splash scene: the wheel's opening year, its ring of years, the result at
// 15 years by the local date's year, and presses that arrive during a step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "startup/ElementUiAgeRotation.h"
#include "startup/HoldingButton.h"
#include "startup/StartupFixture.h"
#include "startup/UiAgeRotation.h"

namespace mochi::test {
namespace {

// Opens the splash on a chosen local date and keeps plain pointers to the gate and its wheel,
// which are valid only while splash lives. The ageEvent listener captures this, so a fixture has
// to stay where it was built.
struct GateFixture {
  explicit GateFixture(int year, int month = 6, int day = 1) : splash("", year, month, day) {
    splash.Open();
    splash.app.Step();  // the gate starts
    gate = &splash.Gate();
    wheel = gate->ageRotation.Get();
    gate->ageEvent.Add([this](bool adult) { results.push_back(adult); });
  }
  /// One step, and the frames until every label has landed.
  void Step(bool forward) {
    forward ? gate->NextYear() : gate->PreviousYear();
    Settle();
  }
  // Runs at most 30 frames and stops as soon as the gate takes presses again; if it is free
  // already, no frame runs. A gate that never frees itself does not hang the test, but shows in
  // the checks that follow.
  void Settle() {
    for (int i = 0; i < 30 && !gate->isAllowedToMove; ++i) splash.app.Step();
  }
  /// The years shown at slots 1, 2 and 3 (slot 0 is out of view).
  std::vector<std::string> Shown() {
    // Each label is filed under its own slot rather than its place in texts, because a step moves
    // labels to other slots. Positions must lie in 0 to 3.
    std::vector<std::string> years(4);
    for (const auto& ref : wheel->texts) {
      ElementUiAgeRotation* label = ref.Get();
      years[static_cast<std::size_t>(label->GetPosition())] = label->texto->text;
    }
    return {years[1], years[2], years[3]};
  }
  SplashApp splash;
  UiAgeGate* gate = nullptr;
  UiAgeRotation* wheel = nullptr;
  std::vector<bool> results;
};

TEST(AgeGate, OpensOnTheYoungestYearThatPassesAndOneYearLaterFails) {
  GateFixture f(2024);
  // 2024 - 15 = 2009, the middle of the three years in view. One step on is 2010, which makes 14,
  // so the second Accept reports false.
  EXPECT_EQ(f.gate->ageYear, 2009);
  EXPECT_EQ(f.Shown(), (std::vector<std::string>{"2008", "2009", "2010"}));
  f.gate->Accept();
  f.Step(true);
  EXPECT_EQ(f.gate->ageYear, 2010);
  EXPECT_EQ(f.Shown(), (std::vector<std::string>{"2009", "2010", "2011"}));
  f.gate->Accept();
  EXPECT_EQ(f.results, (std::vector<bool>{true, false}));
}

TEST(AgeGate, TheThresholdFollowsTheLocalDatesYearAcrossNewYear) {
  // The gate opens on year - 15, and stepsForward counts from there: 2024 opens on 2009 and needs
  // one step to reach 2010, while 2025 opens on 2010 itself.
  struct Case {
    int year, month, day;
    int stepsForward;
    bool adult;
  };
  // Born in 2010: not yet 15 by the year on the last day of 2024, 15 on the first day of 2025.
  const Case cases[] = {{2024, 12, 31, 1, false},
                        {2025, 1, 1, 0, true},
                        {2024, 12, 31, 0, true},
                        {2025, 1, 1, 1, false}};
  for (const Case& c : cases) {
    GateFixture f(c.year, c.month, c.day);
    for (int i = 0; i < c.stepsForward; ++i) f.Step(true);
    f.gate->Accept();
    // Stops the test before results[0] is read from an empty list, and shows that one Accept
    // raises one event.
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(f.results[0], c.adult)
        << c.year << "-" << c.month << "-" << c.day << ", born " << f.gate->ageYear;
    EXPECT_EQ(f.gate->isAgeAllowed(), c.adult);
  }
}

TEST(AgeGate, TheRingRunsFromThisYearTo1900AndBack) {
  GateFixture f(2024);
  // 2009 + 15 = 2024, the top of the ring, so the slot after it already shows 1900.
  for (int i = 0; i < 15; ++i) f.Step(true);
  EXPECT_EQ(f.gate->ageYear, 2024);
  EXPECT_EQ(f.Shown(), (std::vector<std::string>{"2023", "2024", "1900"}));
  f.Step(true);
  EXPECT_EQ(f.gate->ageYear, 1900);
  EXPECT_EQ(f.Shown(), (std::vector<std::string>{"2024", "1900", "1901"}));
  // Back over the seam: 1900 to 2024, then 2024 to 2023.
  f.Step(false);
  f.Step(false);
  EXPECT_EQ(f.gate->ageYear, 2023);
  EXPECT_EQ(f.Shown(), (std::vector<std::string>{"2022", "2023", "2024"}));
  EXPECT_EQ(f.wheel->age, f.gate->ageYear);
}

TEST(AgeGate, PressesAndAcceptDuringAStepAreIgnoredNotQueued) {
  GateFixture f(2024);
  // Only this press starts a move; the next two and the Accept arrive before a single frame has
  // run.
  f.gate->NextYear();
  f.gate->NextYear();
  f.gate->PreviousYear();
  f.gate->Accept();
  EXPECT_TRUE(f.results.empty()) << "accept during the step";
  f.splash.app.Step();
  // One frame later the labels are still on their way, so this press is dropped too. Had all four
  // been queued, +1 +1 -1 +1 would end on 2011, not 2010.
  f.gate->NextYear();
  EXPECT_FALSE(f.gate->isAllowedToMove);
  f.Settle();
  EXPECT_EQ(f.gate->ageYear, 2010) << "one step of three presses";
  EXPECT_EQ(f.wheel->age, 2010);
  f.gate->Accept();
  EXPECT_EQ(f.results, (std::vector<bool>{false}));
}

TEST(AgeGate, LabelsLandOnTheSlotsAndTheirLooksAfterAStep) {
  GateFixture f(2024);
  // A copy taken before the step, so the landed labels are compared with the slots as they stood
  // at rest.
  const std::vector<ElementData> slots = f.wheel->elementsData;
  ASSERT_EQ(slots.size(), 4u);
  f.gate->NextYear();
  f.splash.app.RunFrames(6, 60.0);  // 0.1 s: half way
  ElementUiAgeRotation* moving = nullptr;
  // On a step forward the labels move down one slot, so the one bound for slot 2 comes from slot 3
  // and should now be between those two.
  for (const auto& ref : f.wheel->texts) {
    if (ref->finalElement.position == 2) moving = ref.Get();
  }
  ASSERT_NE(moving, nullptr);
  const float halfway = (slots[3].positionVector.y + slots[2].positionVector.y) / 2.0f;
  EXPECT_NEAR(moving->GetComponent<host::RectTransform>()->anchoredPosition.y, halfway, 12.0f);
  f.Settle();
  for (const auto& ref : f.wheel->texts) {
    const ElementData& slot = slots[static_cast<std::size_t>(ref->GetPosition())];
    EXPECT_EQ(ref->GetComponent<host::RectTransform>()->anchoredPosition, slot.positionVector);
    EXPECT_FLOAT_EQ(ref->texto->color.a, slot.alpha);
    EXPECT_EQ(ref->GetTransform().localScale, slot.scale);
  }
}

TEST(AgeGate, HoldingTheArrowForOneSecondRollsFourOrFiveYears) {
  GateFixture f(2024);
  HoldingButton* next = f.splash.app.engine.FindByName("Next")->GetComponent<HoldingButton>();
  next->OnPointerDown({});
  f.splash.app.RunFrames(60, 60.0);
  next->OnPointerUp({});
  // The release can fall in the middle of a step; the year is read once that step has landed.
  f.Settle();
  // 2009 is the opening year for 2024. A step takes about 0.2 s (0.1 s is half way), so one second
  // has room for about five.
  const int rolled = f.gate->ageYear - 2009;
  EXPECT_GE(rolled, 4);
  EXPECT_LE(rolled, 5);
  EXPECT_EQ(next->image->color, next->baseColor);
}

}  // namespace
}  // namespace mochi::test
