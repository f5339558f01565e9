#pragma once
// The parental gate: every link that leaves the app (a store page, a video, an ad's target) waits
// behind it, because a small child must not get out of the app with one tap.
//
// OpenLinkBehindGate shows a panel over everything on screen (a canvas above the house ads) that
// asks a small multiplication written in words in the device language ("How much is seven times
// three?"); the adult types the two-digit answer on the keypad. The answer's last digit decides:
// right opens the link and calls the caller's `onOpened` (its analytics event); wrong shows "Ask a
// grown-up!" in the question's place for a moment and then closes the gate; Cancel or the device
// back key close it at once. Each way out writes a log line; unless right, nothing opens and
// nothing is sent. With the product setting "parentalGate" off the link opens at once.
//
// Element names, for tests and scripted runs (`press ParentalGate/Panel/Key7`): the canvas
// "ParentalGate" holds "Backdrop", "Shield" (catches every touch from the first frame) and
// "Panel" with "Badge", "Title", "Question", "Wrong" (shown after a wrong answer), "Answer" (slots
// "Slot0", "Slot1"), the keys "Key0" to "Key9", "Delete" and "Cancel".
//
// Questions come from one generator per engine, seeded once from the setting
// "parentalGate.seed" when it holds a number (a run can be replayed), else from the system's
// random source. Factors run from 2 to 9 and the product always has two digits.
//
// Lifetime: the gate belongs to the scene that is showing; a scene change destroys it unanswered
// (logged, nothing opens). One gate at a time: a link asked for while one is up is refused.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/LanguageTexts.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class MoveUIelement;
class ProgressiveVisibility;

/// Opens `url` once an adult passes the gate (at once with the gate switched off) and then calls
/// `onOpened`, only when the system opened it. A link that is not http or https opens nothing
/// and shows no gate (logged).
void OpenLinkBehindGate(host::Engine& engine, const std::string& url,
                        std::function<void()> onOpened = {});

class ParentalGate : public host::Component {
 public:
  /// Above every scene canvas and the house ads (HouseAdsView::kSortingOrder is 30000).
  static constexpr int kSortingOrder = 31000;

  struct Question {
    int a = 2;
    int b = 5;
    int Answer() const { return a * b; }
  };

  /// The gate on screen, or null.
  static ParentalGate* Showing(host::Engine& engine);
  /// The next question of the engine's generator.
  static Question NextQuestion(host::Engine& engine);
  /// The first `count` questions an engine asks with the seed `seed` (a script's answers).
  static std::vector<Question> QuestionsOfSeed(std::uint32_t seed, int count);
  /// The question in words; a text without both "{A}" and "{B}", or number words that are not
  /// ten, falls back to the built-in English of that part.
  static std::string QuestionText(const ParentalGateTexts& texts, Question question);

  const Question& GetQuestion() const { return question_; }
  const std::string& Url() const { return url_; }
  /// The digits typed so far.
  const std::string& Entered() const { return entered_; }
  /// Answered or cancelled: telling a wrong answer, or sliding away; keys no longer count.
  bool Closing() const { return state_ != State::Asking; }

  /// The keypad's actions. The second digit decides.
  void PressDigit(int digit);
  void PressDelete();
  void Cancel();

  void Update() override;
  void OnDestroy() override;

 private:
  friend void OpenLinkBehindGate(host::Engine&, const std::string&, std::function<void()>);
  /// Refusing: a wrong answer's words show, then Closing.
  enum class State { Asking, Refusing, Closing, Closed };

  static ParentalGate& Build(host::Engine& engine, const std::string& url,
                             std::function<void()> onOpened);
  static ParentalGate& BuildPanel(host::Engine& engine, const ParentalGateTexts& texts);
  /// Slides the gate away; `why` is logged unless empty.
  void Close(const std::string& why);
  void ShowEntered();
  void FitPanel();

  std::string url_;
  std::function<void()> onOpened_;
  Question question_;
  std::string entered_;
  State state_ = State::Asking;
  host::Ref<host::RectTransform> panelBox_;
  host::Ref<MoveUIelement> panelMove_;
  host::Ref<ProgressiveVisibility> backdrop_;
  host::Ref<host::GameObject> shield_;
  host::Ref<host::Text> questionLabel_;
  host::Ref<host::GameObject> wrong_;
  float refusingUntil_ = 0.0f;
  host::Ref<host::Text> slots_[2];
};

}  // namespace mochi
