/*
 * Puts a multiplication question between a link and the system call that opens it.
 * OpenLinkBehindGate filters the request, then Build creates the canvas with BuildPanel, stores
 * the link and callback, and starts the slide in. Key presses reach PressDigit, whose second digit
 * moves the state from Asking to Closing, or to Refusing and later Closing. Update runs whatever
 * takes time: the wrong answer's pause, the slide out and the destruction. Once the state leaves
 * Asking, the keypad and Cancel do nothing, and Showing no longer reports the gate.
 */
#include "core/ui/ParentalGate.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/ProgressiveVisibility.h"
#include "core/ui/UiKit.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/os/Log.h"
#include "host/os/OsDevice.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace mochi {

// [SECTION] Look and layout

namespace {

using namespace kit;

/// The panel on the 1080 × 1920 reference canvas; it shrinks to fit a smaller canvas.
constexpr glm::vec2 kPanelSize{900.0f, 1600.0f};
/// Where the panel rests before it slides in and after it slides out: below any screen.
constexpr glm::vec2 kPanelOut{0.0f, -2600.0f};
constexpr float kSlideSeconds = 0.35f;
/// How long a wrong answer's "ask a grown-up" shows before the gate closes.
constexpr float kWrongSeconds = 1.6f;
// Keys must stay smaller than both cell steps: columns lie 200 apart, which leaves 40 between
// keys, and rows 175 apart, which leaves 15.
constexpr float kKeySize = 160.0f;
/// Keypad cells, in reading order: the digits 1 to 9, then Delete and 0.
constexpr glm::vec2 kKeyColumns{-200.0f, 200.0f};  // first and last column's x
constexpr float kFirstRowY = -20.0f;
// Negative because rows go downward: the fourth row, with Delete and 0, sits at -20 - 3 * 175 =
// -545.
constexpr float kRowStep = -175.0f;

/// An element of the panel, placed by its centre.
host::GameObject& Centred(host::Engine& engine, const char* name, host::GameObject& parent,
                          glm::vec2 position, glm::vec2 size) {
  return Element(engine, name, parent, kCentre, position, size);
}

/// A round key of the keypad whose click calls `action` on the gate while it lives.
host::GameObject& Key(host::Engine& engine, ParentalGate& gate, const char* name,
                      host::GameObject& panel, glm::vec2 position,
                      void (*action)(ParentalGate&, int), int value) {
  host::GameObject& o = Centred(engine, name, panel, position, {kKeySize, kKeySize});
  Picture(o, UiSprite(engine, "ui_button_round_off"), Touches::Catch);
  auto& button = o.AddComponent<host::Button>();
  button.pressedSprite = UiSprite(engine, "ui_button_round_on");
  // The button holds a reference rather than a pointer to the gate, so a click that comes after
  // the gate has gone finds null and does nothing.
  button.onClick.Add([ref = gate.RefAs<ParentalGate>(), action, value] {
    if (ParentalGate* g = ref.Get()) action(*g, value);
  });
  return o;
}

// [SECTION] Questions

/// The engine's question generator, seeded on first use.
struct GateDice {
  std::mt19937 generator;
  bool seeded = false;
};

/// Splits the comma-separated number words; ten words or none.
std::vector<std::string> NumberWords(const std::string& list) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // The `<=` lets an empty piece after a trailing comma count as a word, so "a,b," gives three
  // pieces, the last one empty. Such a list then fails the check below instead of passing as a
  // shorter one.
  while (start <= list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    std::string word = list.substr(start, end - start);
    const auto first = word.find_first_not_of(' ');
    const auto last = word.find_last_not_of(' ');
    // Only spaces are trimmed, and only at the ends, so a number word may contain a space itself.
    // A piece made of nothing but spaces becomes empty, which makes the whole list unusable.
    words.push_back(first == std::string::npos ? "" : word.substr(first, last - first + 1));
    start = end + 1;
  }
  const bool usable = words.size() == 10 && std::none_of(words.begin(), words.end(),
                                                         [](const auto& w) { return w.empty(); });
  return usable ? words : std::vector<std::string>{};
}

/// Plain modulo of the generator's output, the same on every standard library, so that a seed
/// replays the same questions everywhere.
ParentalGate::Question Draw(std::mt19937& generator) {
  // Draws pairs until the product has two digits, since the keypad judges the answer at the second
  // digit. 3 and 3 give 9 and are thrown away; 2 and 5 give 10 and pass; the largest product is
  // 81.
  for (;;) {
    // Braces evaluate their items from left to right, so the first output becomes `a` and the
    // second `b`. With parentheses the order would be open, and a seed could give swapped factors
    // on another compiler.
    ParentalGate::Question q{static_cast<int>(generator() % 8u) + 2,
                             static_cast<int>(generator() % 8u) + 2};
    if (q.Answer() >= 10) return q;
  }
}

bool ReplaceOnce(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text.replace(at, from.size(), to);
  return true;
}

}  // namespace

// The generator lives with the engine and not with a gate, so a second gate continues the sequence
// instead of repeating the first question. The seed setting is read only on the first call;
// changing it later has no effect on that engine.
ParentalGate::Question ParentalGate::NextQuestion(host::Engine& engine) {
  GateDice& dice = engine.Global<GateDice>();
  if (!dice.seeded) {
    const std::optional<std::uint32_t> seed = ParentalGateSeed(engine);
    dice.generator.seed(seed ? *seed : std::random_device{}());
    dice.seeded = true;
  }
  return Draw(dice.generator);
}

// Works on a generator of its own and leaves the engine's untouched. It matches what NextQuestion
// gives because both go through Draw and so discard the same pairs. A count of zero or less gives
// an empty list.
std::vector<ParentalGate::Question> ParentalGate::QuestionsOfSeed(std::uint32_t seed, int count) {
  std::mt19937 generator(seed);
  std::vector<Question> questions;
  for (int i = 0; i < count; ++i) questions.push_back(Draw(generator));
  return questions;
}

std::string ParentalGate::QuestionText(const ParentalGateTexts& texts, Question question) {
  const ParentalGateTexts builtIn = ParentalGateTexts::BuiltIn();
  // The list starts at zero, because the factor itself is the index: factor 7 takes the eighth
  // word. Ten words therefore cover the factors 0 to 9, and a question with a factor outside that
  // range must not be passed in.
  std::vector<std::string> words = NumberWords(texts.numbers);
  if (words.empty()) {
    host::LogError("Parental gate: the number words '" + texts.numbers +
                   "' are not ten words separated by commas; English ones are used");
    words = NumberWords(builtIn.numbers);
  }
  const std::string& a = words[static_cast<std::size_t>(question.a)];
  const std::string& b = words[static_cast<std::size_t>(question.b)];
  std::string text = texts.question;
  if (!ReplaceOnce(text, "{A}", a) || !ReplaceOnce(text, "{B}", b)) {
    host::LogError("Parental gate: the question '" + texts.question +
                   "' lacks {A} or {B}; the English one is used");
    // Starts over from the whole built-in sentence, because {A} may already have been replaced in
    // `text` when {B} turns out to be absent. The number words chosen above are kept.
    text = builtIn.question;
    ReplaceOnce(text, "{A}", a);
    ReplaceOnce(text, "{B}", b);
  }
  return text;
}

// [SECTION] Opening a link

void OpenLinkBehindGate(host::Engine& engine, const std::string& url,
                        std::function<void()> onOpened) {
  // Comes before the gate setting is read, so an unsuitable link is turned down with the gate
  // switched off as well.
  if (!host::IsOpenableLink(url)) {
    host::Log("Link not opened: '" + url + "' is not an http or https address");
    return;
  }
  if (!ParentalGateOn(engine)) {
    if (!engine.Os().OpenUrl(url)) {
      host::LogError("Link not opened: the system refused " + url);
      return;
    }
    host::Log("Opened " + url + " (parental gate switched off)");
    if (onOpened) onOpened();
    return;
  }
  // The new link and its callback are dropped, not queued. A gate that is already refusing or
  // sliding away does not count here, so a new one can be built while the old one leaves.
  if (ParentalGate* showing = ParentalGate::Showing(engine)) {
    host::Log("Parental gate: already asking for " + showing->Url() + "; " + url +
              " is not opened");
    return;
  }
  ParentalGate::Build(engine, url, std::move(onOpened));
}

ParentalGate* ParentalGate::Showing(host::Engine& engine) {
  for (const auto& root : engine.Roots()) {
    // An object whose destruction has been requested can still be listed among the roots, so it is
    // skipped.
    if (root->DestroyRequested()) continue;
    if (auto* gate = root->GetComponent<ParentalGate>(); gate && !gate->Closing()) return gate;
  }
  return nullptr;
}

ParentalGate& ParentalGate::Build(host::Engine& engine, const std::string& url,
                                  std::function<void()> onOpened) {
  const ParentalGateTexts texts =
      DataManager::Manager().gateText.value_or(ParentalGateTexts::BuiltIn());

  ParentalGate* made = nullptr;
  // Built as a scene is: every Awake runs once the whole panel stands (and sees its settings).
  engine.Build([&] { made = &BuildPanel(engine, texts); });
  // Relies on engine.Build having run the function before it returns; otherwise `made` would still
  // be null. While BuildPanel runs, `url_` and `onOpened_` are still empty.
  ParentalGate& gate = *made;
  gate.url_ = url;
  gate.onOpened_ = std::move(onOpened);
  // Scales the panel before its slide starts, so it does not wait for the first Update to get its
  // size.
  gate.FitPanel();
  if (MoveUIelement* move = gate.panelMove_.Get()) move->Move();
  host::Log("Parental gate: asking before opening " + url);
  return gate;
}

ParentalGate& ParentalGate::BuildPanel(host::Engine& engine, const ParentalGateTexts& texts) {
  host::GameObject& root = host::CreateCanvas(engine, "ParentalGate");
  root.GetComponent<host::Canvas>()->sortingOrder = kSortingOrder;
  auto& gate = root.AddComponent<ParentalGate>();
  gate.question_ = NextQuestion(engine);

  ProgressiveVisibility& fade = Backdrop(engine, "Backdrop", root, PopUpBackdrop(0.6f, 3.0f));
  // Show() comes before the fade's Awake and still works: it only sets flags, and Awake resets the
  // alpha but leaves those flags alone.
  fade.Show();
  gate.backdrop_ = fade.RefAs<ProgressiveVisibility>();
  // The fade only catches touches once it is full; this catches them from the first frame, so
  // a second tap on what opened the gate reaches nothing behind it.
  host::GameObject& shield = FillingElement(engine, "Shield", root);
  Picture(shield, nullptr, Touches::Catch).color = glm::vec4(0.0f);
  gate.shield_ = shield.GetRef();

  host::GameObject& panel =
      SlidingPanel(engine, "Panel", root, kPanelSize, kPanelOut, {0.0f, 0.0f}, kSlideSeconds);
  auto& move = *panel.GetComponent<MoveUIelement>();
  gate.panelBox_ = Box(panel).RefAs<host::RectTransform>();
  gate.panelMove_ = move.RefAs<MoveUIelement>();

  host::GameObject& badge = Centred(engine, "Badge", panel, {0.0f, 650.0f}, {190.0f, 190.0f});
  Picture(badge, UiSprite(engine, "ui_gate_badge"), Touches::PassThrough);
  AddText(Centred(engine, "Title", panel, {0.0f, 505.0f}, {800.0f, 90.0f}), texts.title,
          {.size = 66.0f, .colour = kRaspberry, .bold = true, .wrap = false});
  host::Text& question =
      AddText(Centred(engine, "Question", panel, {0.0f, 345.0f}, {780.0f, 230.0f}),
              QuestionText(texts, gate.question_), {.size = 50.0f, .colour = kPlum});
  gate.questionLabel_ = question.RefAs<host::Text>();
  // Takes the question's place after a wrong answer.
  host::GameObject& wrong = Centred(engine, "Wrong", panel, {0.0f, 345.0f}, {780.0f, 230.0f});
  // An empty text would leave a blank panel during the pause after a wrong answer, so the built-in
  // words take its place.
  AddText(wrong, texts.wrong.empty() ? ParentalGateTexts::BuiltIn().wrong : texts.wrong,
          Bold(66.0f, kRaspberry));
  wrong.SetActive(false);
  gate.wrong_ = wrong.GetRef();

  host::GameObject& answer = Centred(engine, "Answer", panel, {0.0f, 150.0f}, {340.0f, 170.0f});
  for (int i = 0; i < 2; ++i) {
    const std::string name = "Slot" + std::to_string(i);
    host::GameObject& slot =
        Centred(engine, name.c_str(), answer, {i == 0 ? -85.0f : 85.0f, 0.0f}, {150.0f, 170.0f});
    Picture(slot, UiSprite(engine, "ui_gate_slot"), Touches::PassThrough);
    gate.slots_[i] =
        AddText(FillingElement(engine, "Digit", slot), "", Bold(96.0f, kPlum)).RefAs<host::Text>();
  }

  // 1 2 3 / 4 5 6 / 7 8 9 / Delete 0
  const float columnStep = (kKeyColumns.y - kKeyColumns.x) / 2.0f;
  // Turns a reading-order index into a position, three cells to a row. Index 4, the key 5, is
  // column 1 of row 1: x = -200 + 200 = 0 and y = -20 - 175 = -195.
  auto cell = [&](int index) {
    return glm::vec2(kKeyColumns.x + columnStep * static_cast<float>(index % 3),
                     kFirstRowY + kRowStep * static_cast<float>(index / 3));
  };
  for (int digit = 0; digit <= 9; ++digit) {
    const std::string name = "Key" + std::to_string(digit);
    // Digits 1 to 9 take cells 0 to 8. Zero takes cell 10, the middle of the last row, because
    // Delete has cell 9.
    host::GameObject& key = Key(
        engine, gate, name.c_str(), panel, cell(digit == 0 ? 10 : digit - 1),
        [](ParentalGate& g, int d) { g.PressDigit(d); }, digit);
    AddText(FillingElement(engine, "Text", key, {0.0f, 10.0f, 0.0f, 0.0f}), std::to_string(digit),
            {.size = 78.0f, .colour = kPlum, .bold = true, .wrap = false});
  }
  host::GameObject& del = Key(
      engine, gate, "Delete", panel, cell(9), [](ParentalGate& g, int) { g.PressDelete(); }, 0);
  host::GameObject& delIcon = Centred(engine, "Icon", del, {0.0f, 5.0f}, {108.0f, 108.0f});
  Picture(delIcon, UiSprite(engine, "ui_icon_delete"), Touches::PassThrough);

  host::Button& cancel =
      PillButton(engine, "Cancel", panel, kCentre, {0.0f, -705.0f}, {400.0f, 130.0f}, kLavender);
  cancel.onClick.Add([ref = gate.RefAs<ParentalGate>()] {
    if (ParentalGate* g = ref.Get()) g->Cancel();
  });
  AddText(FillingElement(engine, "Text", cancel.Object(), {20.0f, 12.0f, 20.0f, 0.0f}),
          texts.cancel, {.size = 54.0f, .colour = kWhite, .bold = true, .wrap = false});

  return gate;
}

// [SECTION] Answering

void ParentalGate::PressDigit(int digit) {
  // Keys stay clickable while the panel slides away, so this check is what keeps a late tap from
  // adding a third digit or deciding twice.
  if (Closing() || digit < 0 || digit > 9) return;
  entered_ += static_cast<char>('0' + digit);
  ShowEntered();
  if (entered_.size() < 2) return;
  // Compares text with text. For 7 times 3, the key 2 leaves "2" and returns above; the key 1
  // makes "21", which equals the product's digits.
  if (entered_ != std::to_string(question_.Answer())) {
    // The child is told to fetch a grown-up, then the gate closes by itself.
    host::Log("Parental gate failed: wrong answer; " + url_ + " is not opened");
    state_ = State::Refusing;
    onOpened_ = nullptr;
    // Update compares this moment with the same unscaled clock; the two must change together.
    refusingUntil_ = GetEngine().Clock().UnscaledTime() + kWrongSeconds;
    if (host::Text* q = questionLabel_.Get()) q->Object().SetActive(false);
    if (host::GameObject* w = wrong_.Get()) w->SetActive(true);
    return;
  }
  // Copies: the caller's action may end this scene.
  const std::string url = url_;
  // The callback must be moved out before Close, which empties `onOpened_`. Closing first also
  // means that Showing no longer finds this gate if the callback asks for another link.
  std::function<void()> opened = std::move(onOpened_);
  Close("Parental gate passed");
  if (!GetEngine().Os().OpenUrl(url)) {
    host::LogError("Link not opened: the system refused " + url);
    return;
  }
  host::Log("Opened " + url + " behind the parental gate");
  // Stays the last step: the callback may end the scene, so no member is touched after it. It is
  // not reached when the system refuses the link, though the gate closes in that case too.
  if (opened) opened();
}

void ParentalGate::PressDelete() {
  // While the gate is asking, at most one digit is held, because the second one ends that state.
  // Delete can therefore only take back the first digit.
  if (Closing() || entered_.empty()) return;
  entered_.pop_back();
  ShowEntered();
}

void ParentalGate::Cancel() {
  if (Closing()) return;
  Close("Parental gate cancelled; " + url_ + " is not opened");
}

void ParentalGate::ShowEntered() {
  for (std::size_t i = 0; i < 2; ++i) {
    if (host::Text* slot = slots_[i].Get()) {
      // Writes both slots each time, blanking those past the typed length; this is how a deleted
      // digit disappears.
      slot->text = i < entered_.size() ? std::string(1, entered_[i]) : std::string();
    }
  }
}

// Starts the backdrop's fade but not the panel's slide, which Update begins once the panel is at
// rest. Clearing `onOpened_` drops whatever the callback holds without waiting for the gate's
// destruction.
void ParentalGate::Close(const std::string& why) {
  if (!why.empty()) host::Log(why);
  state_ = State::Closing;
  onOpened_ = nullptr;
  if (ProgressiveVisibility* fade = backdrop_.Get()) fade->Hide();
}

// [SECTION] Frames

void ParentalGate::FitPanel() {
  host::RectTransform* box = panelBox_.Get();
  auto* canvas = GetComponent<host::Canvas>();
  if (!box || !canvas) return;
  const glm::vec2 room = canvas->Size() - glm::vec2(40.0f, 80.0f);
  // The tighter side decides, and the panel is not enlarged beyond its own size. A canvas of 1080
  // by 1400 leaves 1040 by 1320; the height gives 1320 / 1600 = 0.825, the width more than 1, so
  // the scale is 0.825.
  const float scale =
      std::clamp(std::min(room.x / kPanelSize.x, room.y / kPanelSize.y), 0.3f, 1.0f);
  box->Object().transform.localScale = glm::vec3(scale, scale, 1.0f);
}

void ParentalGate::Update() {
  // Repeated each frame, so the panel follows a canvas that changes size while the gate is up.
  FitPanel();
  if (state_ == State::Asking) {
    if (GetEngine().Input().BackPressed()) Cancel();
    return;
  }
  if (state_ == State::Refusing) {
    if (GetEngine().Clock().UnscaledTime() < refusingUntil_) return;
    // Passes no reason because the wrong answer was logged when it was typed. The state is now
    // Closing, so the code below runs in this same frame.
    Close("");
  }
  if (state_ != State::Closing) return;
  // Slides out once any slide in has ended, then goes.
  MoveUIelement* move = panelMove_.Get();
  // Must precede the position test: during the slide in, the panel still counts as being at its
  // start, and the gate would be destroyed halfway. Move() would also be ignored during a slide.
  if (move && move->isMoving) return;
  // Runs once, with the panel resting on screen. After the slide out the panel is at its start
  // again and the code goes on to destroy the gate, as it does at once if the panel no longer
  // exists.
  if (move && !move->IsStartPosition()) {
    move->Move();
    return;
  }
  if (host::GameObject* shield = shield_.Get()) shield->SetActive(false);
  // Keeps a further Update from requesting the destruction again.
  state_ = State::Closed;
  GetEngine().Destroy(Object());
}

void ParentalGate::OnDestroy() {
  // The other states have already logged their outcome, so only an unanswered gate writes a line
  // here.
  if (state_ == State::Asking) {
    host::Log("Parental gate closed with its scene, unanswered; " + url_ + " is not opened");
  }
}

}  // namespace mochi
