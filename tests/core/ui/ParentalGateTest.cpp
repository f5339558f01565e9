// The parental gate in front of every link out of the app: what opens and what is reported when
// it is passed, failed, cancelled or left; the setting that switches it off; its questions (seeded,
// in words, in three languages); how it looks, on real touches and the software renderer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "core/RemoteRecordsJson.h"
#include "core/ui/ParentalGate.h"
#include "host/io/Files.h"
#include "host/io/JsonRecord.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "support/GateDriver.h"
#include "support/SceneFixture.h"

namespace mochi::test {
namespace {

// Drives the gate by pressing UI objects found by their path and then reads what is left behind:
// the URLs the headless platform was asked to open, the report counter, the console log and the
// state of the panel. The tests on GateTest share a scene whose Store button hands the current
// link to OpenLinkBehindGate. The tests that need another device language build their own app, set
// the language first, then read the language file, and open a gate, where they need one, last. The
// question tests call the gate's static functions without showing a panel.
constexpr const char* kLink = "https://example.com/apps/star-painter";

/// Runs the data manager's step sequences.
class Runner : public host::Component {};

/// A plain scene with a "Store" button behind where the gate's panel will be; pressing it asks
/// for kLink behind the gate, counting what `onOpened` reports.
class GateTest : public ::testing::Test {
 protected:
  GateTest() : scene(540, 960) {
    // Set before any gate is opened, so the questions of each test are the same on every run.
    app().engine.Settings().Set(std::string(setting::kParentalGateSeed), "7");
    // The builder runs on each Load of "Plain", so a test can load the scene again and get a fresh
    // button, while the counters live in the fixture and keep their values.
    app().engine.Scenes().Register("Plain", [this](host::Engine& engine) {
      scene.AddMainCamera();
      host::GameObject& canvas = host::CreateCanvas(engine, "Canvas");
      host::GameObject& store = host::CreateUiElement(engine, "Store", canvas);
      store.GetComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                       {400.0f, 200.0f});
      store.AddComponent<host::Image>();
      store.AddComponent<host::Button>().onClick.Add([this] {
        // Counted before the gate is asked, so it tells how many presses reached the button,
        // whatever became of the link. The link is read here at press time, which lets a test
        // change it after the scene is built.
        ++presses;
        OpenLinkBehindGate(app().engine, link, [this] { ++reported; });
      });
    });
    scene.Load("Plain");
  }
  platform::headless::HeadlessApp& app() { return scene.app; }
  const std::vector<std::string>& Opened() { return app().platform.os.openedUrls; }
  // Searches by object name, so it is also true when no gate was ever made. The tests for the
  // switched-off setting and for refused links rely on that.
  bool GateGone() { return app().engine.FindByName("ParentalGate") == nullptr; }

  SceneFixture scene;
  std::string link = kLink;
  int presses = 0;
  int reported = 0;
};

TEST_F(GateTest, APressedLinkWaitsBehindTheGateAndPassingItOpensThatLinkOnceAndReportsOnce) {
  PressUi(app(), "Canvas/Store");
  ASSERT_TRUE(GateShown(app()));
  app().RunSeconds(5.0);
  EXPECT_TRUE(Opened().empty()) << "nothing opens before the gate is answered";
  EXPECT_EQ(reported, 0);
  EXPECT_TRUE(scene.Log().Contains("Parental gate: asking before opening " + link));

  AnswerGate(app(), true);
  EXPECT_EQ(Opened(), std::vector<std::string>{link});
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(scene.Log().Contains("Parental gate passed"));
  app().RunSeconds(1.0);
  // The second look at the counts after the slide shows that closing the gate neither opens the
  // link again nor reports again.
  EXPECT_TRUE(GateGone()) << "the gate slides away and goes";
  EXPECT_EQ(Opened().size(), 1u);
  EXPECT_EQ(reported, 1);

  // The next link asks again, with a question of its own.
  PressUi(app(), "Canvas/Store");
  EXPECT_TRUE(GateShown(app()));
  EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(GateTest, AWrongAnswerACancelAndTheBackKeyOpenNothingAndReportNothing) {
  struct Case {
    const char* name;
    std::function<void()> answer;
    const char* logged;
  };
  const Case cases[] = {
      {"wrong answer", [&] { AnswerGate(app(), false); }, "Parental gate failed: wrong answer"},
      {"cancel", [&] { CancelGate(app()); }, "Parental gate cancelled"},
      {"back key",
       [&] {
         // The key goes in at the platform, not at the gate, so frames have to run before its
         // effect can be read from the log.
         app().platform.PressBack();
         app().RunFrames(2);
       },
       "Parental gate cancelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cancel and the back key log the same words. Without clearing, the back key's case would pass
    // on the line left by the cancel before it.
    scene.app.engine.Console().Clear();
    PressUi(app(), "Canvas/Store");
    ASSERT_TRUE(GateShown(app()));
    c.answer();
    EXPECT_TRUE(scene.Log().Contains(c.logged));
    EXPECT_TRUE(scene.Log().Contains(link + " is not opened"));
    // Long enough for the slowest case: after a wrong answer the gate stays up for a while to show
    // its words. It must be gone before the next case, whose press has to reach the store button
    // under it.
    app().RunSeconds(2.5);
    EXPECT_TRUE(GateGone());
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(reported, 0);
  }
}

TEST(ParentalGateWrong, AWrongAnswerSaysAskAGrownUpInTheDeviceLanguageThenCloses) {
  struct Case {
    host::SystemLanguage language;
    const char* name;
    const char* words;
  };
  // German stands for a language without gate texts of its own, which gets the English ones.
  const Case cases[] = {{host::SystemLanguage::English, "en", "Ask a grown-up!"},
                        {host::SystemLanguage::Spanish, "es", "¡Pídeselo a un adulto!"},
                        {host::SystemLanguage::Portuguese, "pt", "Peça a um adulto!"},
                        {host::SystemLanguage::German, "de", "Ask a grown-up!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneFixture scene(540, 960);
    // The language must be in place before ReadLanguages runs, and the texts must be read before
    // the gate opens and shows them.
    scene.app.platform.os.language = c.language;
    auto& runner = scene.app.engine.CreateObject("r").AddComponent<Runner>();
    runner.StartSequence(DataManager::Manager().ReadLanguages([](bool) {}));
    scene.Build([&] { scene.AddMainCamera(); });
    OpenLinkBehindGate(scene.app.engine, kLink);
    ParentalGate* gate = GateShown(scene.app);
    ASSERT_TRUE(gate);
    host::GameObject* question = scene.app.engine.Find("ParentalGate/Panel/Question");
    // The object for the words exists from the start but is switched off; Find returns it all the
    // same, so both pointers can be taken before the answer is given.
    host::GameObject* wrong = scene.app.engine.Find("ParentalGate/Panel/Wrong");
    ASSERT_TRUE(question && wrong);
    EXPECT_FALSE(wrong->ActiveSelf());
    AnswerGate(scene.app, false);
    // The words take the question's place while the panel stays; keys no longer count.
    EXPECT_TRUE(wrong->ActiveSelf());
    EXPECT_FALSE(question->ActiveSelf());
    EXPECT_EQ(wrong->GetComponent<host::Text>()->text, c.words);
    scene.app.RunSeconds(1.0);
    ASSERT_FALSE(scene.app.engine.FindByName("ParentalGate") == nullptr) << "still saying it";
    // The right answer, typed while the words are showing, must not rescue the failed gate. An
    // answer of 42 would press Key4 and then Key2.
    const std::string answer = std::to_string(gate->GetQuestion().Answer());
    for (char digit : answer) PressUi(scene.app, std::string("ParentalGate/Panel/Key") + digit);
    scene.Dump(std::string("parental_gate_wrong_") + c.name);
    EXPECT_TRUE(scene.app.platform.os.openedUrls.empty());
    EXPECT_TRUE(wrong->ActiveSelf());
    // Then the gate slides away by itself.
    scene.app.RunSeconds(1.5);
    EXPECT_EQ(scene.app.engine.FindByName("ParentalGate"), nullptr);
    EXPECT_TRUE(scene.app.platform.os.openedUrls.empty());
  }
}

TEST_F(GateTest, DeleteTakesBackADigitBeforeTheAnswerIsChecked) {
  PressUi(app(), "Canvas/Store");
  ParentalGate* gate = GateShown(app());
  ASSERT_TRUE(gate);
  app().RunFrames(30);
  const std::string answer = std::to_string(gate->GetQuestion().Answer());
  // Picks a digit that is surely wrong and still on the keypad: an answer of 21 gives the slip 3,
  // while one starting with 9 gives 8, since adding one to '9' would leave the digits.
  const char slip = answer[0] == '9' ? '8' : static_cast<char>(answer[0] + 1);
  PressUi(app(), std::string("ParentalGate/Panel/Key") + slip);
  EXPECT_EQ(gate->Entered(), std::string(1, slip));
  // The slot on the panel is checked besides Entered(), so that what is kept and what is shown
  // stay in step.
  EXPECT_EQ(
      app().engine.Find("ParentalGate/Panel/Answer/Slot0/Digit")->GetComponent<host::Text>()->text,
      std::string(1, slip));
  PressUi(app(), "ParentalGate/Panel/Delete");
  EXPECT_EQ(gate->Entered(), "");
  // There is no confirm key: the last digit completes the answer and opens the link. This passes
  // only if Delete really emptied the entry, or the slip would still count as the first digit.
  for (char digit : answer) PressUi(app(), std::string("ParentalGate/Panel/Key") + digit);
  EXPECT_EQ(Opened(), std::vector<std::string>{link});
  EXPECT_EQ(reported, 1);
}

TEST_F(GateTest, TheGateCatchesEveryTouchFromItsFirstFrame) {
  // A child tapping on: the store button lies under the gate's panel and its shield.
  PressUi(app(), "Canvas/Store");
  ASSERT_TRUE(GateShown(app()));
  for (int i = 0; i < 5; ++i) PressUi(app(), "Canvas/Store");
  // Only the press that brought up the gate reached the button; the five after it landed on the
  // gate.
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(GateTest, WithTheSettingOffTheLinkOpensAtOnceAndReportsOnce) {
  for (const char* off : {"off", "false", "0"}) {
    SCOPED_TRACE(off);
    // The list and the counter run on from one pass to the next, so both are reset to let every
    // off word be checked for exactly one opening and one report.
    app().platform.os.openedUrls.clear();
    reported = 0;
    // The setting is changed between presses with the scene left as it is, so the gate has to look
    // it up at each request.
    app().engine.Settings().Set(std::string(setting::kParentalGate), off);
    PressUi(app(), "Canvas/Store");
    EXPECT_TRUE(GateGone());
    EXPECT_EQ(Opened(), std::vector<std::string>{link});
    EXPECT_EQ(reported, 1);
  }
  // Anything but off keeps the gate, and says so when it is not a word the setting knows.
  app().engine.Settings().Set(std::string(setting::kParentalGate), "nope");
  PressUi(app(), "Canvas/Store");
  EXPECT_TRUE(GateShown(app()));
  EXPECT_TRUE(scene.Log().ContainsError("parentalGate='nope' is neither on nor off"));
}

TEST_F(GateTest, ALinkThatIsNotHttpShowsNoGateAndOpensNothing) {
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", ""}) {
    SCOPED_TRACE(bad);
    link = bad;
    PressUi(app(), "Canvas/Store");
    EXPECT_TRUE(GateGone());
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(reported, 0);
  }
  EXPECT_TRUE(scene.Log().Contains("is not an http or https address"));
}

TEST_F(GateTest, OneGateAtATimeAndAGateLeftWithItsSceneOpensNothing) {
  PressUi(app(), "Canvas/Store");
  ASSERT_TRUE(GateShown(app()));
  // Called directly because the open gate covers the store button. The callback raises the same
  // counter, so a report for this refused link would show up in the total below.
  OpenLinkBehindGate(app().engine, "https://example.com/other", [this] { ++reported; });
  EXPECT_TRUE(scene.Log().Contains("https://example.com/other is not opened"));
  AnswerGate(app(), true);
  EXPECT_EQ(Opened(), std::vector<std::string>{link}) << "only the first link";
  app().RunSeconds(1.0);

  PressUi(app(), "Canvas/Store");
  ASSERT_TRUE(GateShown(app()));
  // Loading the scene again takes the unanswered gate away with the old one.
  scene.Load("Plain");
  EXPECT_TRUE(scene.Log().Contains("Parental gate closed with its scene, unanswered"));
  EXPECT_EQ(Opened().size(), 1u);
  // One for the whole test: the first link passed and reported, the second was refused, and the
  // third was dropped with its scene.
  EXPECT_EQ(reported, 1);
}

// [SECTION] Questions

TEST(ParentalGateQuestions, ASeedReplaysTheQuestionsAndEveryAnswerHasTwoDigits) {
  auto draw = [](const char* seed) {
    // A new app for each draw, so that the sequence starts from the seed and does not go on from
    // an earlier draw.
    platform::headless::HeadlessApp app;
    if (seed) app.engine.Settings().Set(std::string(setting::kParentalGateSeed), seed);
    std::vector<int> answers;
    std::set<int> factors;
    for (int i = 0; i < 300; ++i) {
      const ParentalGate::Question q = ParentalGate::NextQuestion(app.engine);
      EXPECT_GE(q.a, 2);
      EXPECT_LE(q.a, 9);
      EXPECT_GE(q.b, 2);
      EXPECT_LE(q.b, 9);
      // Rules out pairs such as 2 times 4. As 9 times 9 is 81, the answer then has exactly two
      // digits, which the tests that split it into tens and units count on.
      EXPECT_GE(q.Answer(), 10);
      factors.insert(q.a);
      // Keeps the two factors and not their product: 3 times 8 and 4 times 6 both make 24, but are
      // stored as 38 and 46. Equal lists therefore mean the same questions in the same order.
      answers.push_back(q.a * 10 + q.b);
    }
    // The factors from 2 to 9 are eight values.
    EXPECT_EQ(factors.size(), 8u) << "every factor comes up";
    return answers;
  };
  EXPECT_EQ(draw("7"), draw("7"));
  std::vector<int> replayed;
  // QuestionsOfSeed needs no engine or setting, yet must give the very sequence that NextQuestion
  // draws under the same seed.
  for (const auto& q : ParentalGate::QuestionsOfSeed(7, 300)) replayed.push_back(q.a * 10 + q.b);
  EXPECT_EQ(replayed, draw("7")) << "a script can know the answers of a seed";
  EXPECT_NE(draw("7"), draw("8"));
  // A seed that is not a number is said and replaced by the system's.
  platform::headless::HeadlessApp app;
  app.engine.Settings().Set(std::string(setting::kParentalGateSeed), "seven");
  ParentalGate::NextQuestion(app.engine);
  EXPECT_TRUE(
      app.engine.Console().ContainsError("parentalGate.seed='seven' is not a whole number"));
}

TEST(ParentalGateQuestions, TheQuestionIsWrittenInWordsOfTheDeviceLanguage) {
  platform::headless::HeadlessApp app;
  auto text = host::Files::ReadText(app.platform.DataPath() / "languages.json");
  ASSERT_TRUE(text);
  const auto languages = host::ParseRecord<ParentalGateLanguages>(*text);
  ASSERT_TRUE(languages);
  struct Case {
    TextLanguage language;
    const char* words;
  };
  const Case cases[] = {{TextLanguage::En, "how much is seven times three?"},
                        {TextLanguage::Es, "¿cuánto es siete por tres?"},
                        {TextLanguage::Pt, "quanto é sete vezes três?"}};
  for (const Case& c : cases) {
    const ParentalGateTexts& texts = languages->For(c.language);
    EXPECT_TRUE(texts.Complete());
    const std::string question = ParentalGate::QuestionText(texts, {7, 3});
    EXPECT_NE(question.find(c.words), std::string::npos) << question;
    // The braces are in the set to catch a {A} or {B} that was left in the sentence instead of
    // being replaced by a number word.
    EXPECT_EQ(question.find_first_of("0123456789{}"), std::string::npos)
        << "no digit a pre-reader could match on the keypad: " << question;
  }
  // Broken texts fall back to English, part by part.
  ParentalGateTexts broken = languages->es;
  // With two words the list cannot name 4 or 6, so the numbers turn English while the sentence
  // stays Spanish.
  broken.numbers = "uno, dos";
  EXPECT_NE(ParentalGate::QuestionText(broken, {4, 6}).find("four por six"), std::string::npos);
  // Starts again from the intact Spanish texts, so that only the sentence is broken this time and
  // the numbers stay Spanish.
  broken = languages->es;
  broken.question = "¿Cuánto es?";
  EXPECT_EQ(ParentalGate::QuestionText(broken, {4, 6}), "How much is cuatro times seis?");
  EXPECT_TRUE(app.engine.Console().ContainsError("lacks {A} or {B}"));
}

TEST(ParentalGateQuestions, TheLanguageFileGivesTheGateItsTextsInTheDeviceLanguage) {
  struct Case {
    host::SystemLanguage language;
    const char* title;
  };
  const Case cases[] = {{host::SystemLanguage::Spanish, "Para adultos"},
                        {host::SystemLanguage::Portuguese, "Para adultos"},
                        {host::SystemLanguage::German, "For grown-ups"}};
  for (const Case& c : cases) {
    platform::headless::HeadlessApp app;
    app.platform.os.language = c.language;
    auto& runner = app.engine.CreateObject("r").AddComponent<Runner>();
    DataManager& data = DataManager::Manager();
    bool done = false;
    runner.StartSequence(data.ReadLanguages([&](bool) { done = true; }));
    // No frame is run in between: the whole sequence has to finish inside StartSequence.
    ASSERT_TRUE(done);
    ASSERT_TRUE(data.gateText);
    EXPECT_EQ(data.gateText->title, c.title);
  }
}

// [SECTION] How it looks

TEST(ParentalGateLooks, ThePanelInEachLanguageOverADimmedScene) {
  struct Case {
    host::SystemLanguage language;
    const char* name;
  };
  const Case cases[] = {{host::SystemLanguage::English, "en"},
                        {host::SystemLanguage::Spanish, "es"},
                        {host::SystemLanguage::Portuguese, "pt"}};
  std::vector<std::shared_ptr<host::Texture>> shots;
  for (const Case& c : cases) {
    SceneFixture scene(540, 960);
    scene.app.platform.os.language = c.language;
    // The same seed for each language, so the pictures ask the same question and differ by their
    // words.
    scene.app.engine.Settings().Set(std::string(setting::kParentalGateSeed), "7");
    auto& runner = scene.app.engine.CreateObject("r").AddComponent<Runner>();
    runner.StartSequence(DataManager::Manager().ReadLanguages([](bool) {}));
    scene.Build([&] {
      host::Camera& camera = scene.AddMainCamera();
      camera.backgroundColor = {0xDD / 255.0f, 0xF3 / 255.0f, 0xEE / 255.0f, 1.0f};
    });
    OpenLinkBehindGate(scene.app.engine, kLink);
    scene.app.RunSeconds(1.0);
    ParentalGate* gate = ParentalGate::Showing(scene.app.engine);
    ASSERT_TRUE(gate);
    // Dividing by ten gives the first digit, 4 for an answer of 42. With one digit entered the
    // gate is still unanswered, so the picture shows the panel with a slot filled.
    PressUi(scene.app,
            "ParentalGate/Panel/Key" + std::to_string(gate->GetQuestion().Answer() / 10));
    scene.app.Step();
    scene.Dump(std::string("parental_gate_") + c.name);
    auto shot = scene.Screenshot();
    // The wall colour, dimmed, at the edge; the panel's cream in the middle of the question.
    const glm::u8vec4 edge = shot->At(10, 480);
    // The backdrop's green is 0xF3, which is 243, so the edge has to come out below 183.
    EXPECT_LT(edge.g, 0xF3 - 60) << "the scene behind is dimmed";
    const glm::u8vec4 panel = shot->At(70, 480);
    EXPECT_GT(panel.r, 240);
    EXPECT_GT(panel.g, 230);
    shots.push_back(shot);
  }
  // The same question in other words: the question's rows differ between the languages.
  auto differ = [&](std::size_t i, std::size_t j) {
    int different = 0;
    // The window is 100 rows of 420 pixels, 42000 in all, so the 500 asked for below is a little
    // over one in a hundred. The indices follow the order of the cases: English, Spanish,
    // Portuguese.
    for (int y = 260; y < 360; ++y) {
      for (int x = 60; x < 480; ++x) different += shots[i]->At(x, y) != shots[j]->At(x, y);
    }
    return different;
  };
  EXPECT_GT(differ(0, 1), 500);
  EXPECT_GT(differ(1, 2), 500);
}

TEST(ParentalGateLooks, ThePanelFitsAShortWideScreen) {
  // Lower and much wider than the 540 by 960 of the other scenes, so the height is what the panel
  // could run out of.
  SceneFixture scene(1200, 900);
  scene.Build([&] { scene.AddMainCamera(); });
  OpenLinkBehindGate(scene.app.engine, kLink);
  scene.app.RunSeconds(1.0);
  scene.Dump("parental_gate_wide");
  // Cancel, the lowest element, is on the screen and can be pressed.
  glm::vec2 cancel{0.0f};
  ASSERT_TRUE(UiCentre(scene.app, "ParentalGate/Panel/Cancel", &cancel));
  EXPECT_GT(cancel.y, 20.0f);
  glm::vec2 badge{0.0f};
  ASSERT_TRUE(UiCentre(scene.app, "ParentalGate/Panel/Badge", &badge));
  // Heights count up from the bottom edge. With 900 pixels in all, the centres of the badge and of
  // Cancel each keep more than 20 from their end of the screen.
  EXPECT_LT(badge.y, 880.0f);
  PressUi(scene.app, "ParentalGate/Panel/Cancel");
  EXPECT_TRUE(scene.Log().Contains("Parental gate cancelled"));
}

}  // namespace
}  // namespace mochi::test
