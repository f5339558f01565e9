#include "debug/DebugOverlays.h"

#include <string>

#include "core/ui/UiKit.h"
#include "debug/DebugAgeData.h"
#include "debug/DebugController.h"
#include "debug/DebugTalking.h"
#include "debug/DebugText.h"
#include "debug/FPSDisplay.h"
#include "debug/VoiceLoopTuning.h"
#include "host/core/Engine.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"

namespace mochi {

namespace {

using namespace kit;

/// The slider's track: the aids' ink, faint.
constexpr glm::vec4 kTrack = WithAlpha(kDebugInk, 0.25f);

/// Above the house ads' overlay (30000): a developer sees the aids over an interstitial too.
constexpr int kSortingOrder = 31000;

/// A one-line label in the aids' ink.
host::Text& AidLabel(host::Engine& engine, const std::string& name, host::GameObject& parent,
                     glm::vec2 anchor, glm::vec2 at, glm::vec2 size, const std::string& text,
                     host::TextAnchor alignment = host::TextAnchor::MiddleLeft) {
  return kit::Label(engine, name, parent, anchor, at, size, text,
                    {.size = 36.0f, .colour = kDebugInk, .wrap = false, .alignment = alignment});
}

/// A switch: a rounded-off track that turns pink with its knob while on, and its name.
host::Toggle& Switch(host::Engine& engine, const std::string& name, host::GameObject& parent,
                     glm::vec2 at, const std::string& caption) {
  host::GameObject& o = Element(engine, name, parent, {0.0f, 0.0f}, at, {240.0f, 80.0f});
  Picture(o, nullptr, Touches::Catch).color = kDebugPaper;
  auto& toggle = o.AddComponent<host::Toggle>();
  host::GameObject& on = Element(engine, "On", o, {0.0f, 0.5f}, {16.0f, 0.0f}, {56.0f, 56.0f});
  auto& mark = Picture(on, nullptr, Touches::PassThrough);
  mark.color = kRaspberry;
  toggle.graphic = mark.RefAs<host::Graphic>();
  AidLabel(engine, "Label", o, {0.0f, 0.5f}, {84.0f, 0.0f}, {140.0f, 70.0f}, caption,
           host::TextAnchor::MiddleCenter);
  return toggle;
}

/// One row of the tuning panel: name, slider (track, fill, handle) and value.
struct Row {
  host::Slider* slider;
  host::Text* value;
};

Row TuningRow(host::Engine& engine, host::GameObject& panel, int index, const std::string& name,
              const std::string& caption, float minimum) {
  const float y = -30.0f - 100.0f * static_cast<float>(index);  // the row's top, from the panel's
  AidLabel(engine, "Name" + name, panel, {0.0f, 1.0f}, {30.0f, y}, {300.0f, 80.0f}, caption);
  host::GameObject& s =
      Element(engine, "Slider" + name, panel, {0.0f, 1.0f}, {340.0f, y - 10.0f}, {460.0f, 60.0f});
  Picture(s, nullptr, Touches::Catch).color = kTrack;
  auto& slider = s.AddComponent<host::Slider>();
  slider.minValue = minimum;
  host::GameObject& fill = FillingElement(engine, "Fill", s, {0.0f, 20.0f, 0.0f, 20.0f});
  Picture(fill, nullptr, Touches::PassThrough).color = kRaspberry;
  host::GameObject& handle =  // centred on the value
      Element(engine, "Handle", s, {0.0f, 0.5f}, {0.0f, 0.0f}, {36.0f, 60.0f}, kCentre);
  Picture(handle, nullptr, Touches::PassThrough).color = kDebugInk;
  slider.fillRect = Box(fill).RefAs<host::RectTransform>();
  slider.handleRect = Box(handle).RefAs<host::RectTransform>();
  host::Text& value = AidLabel(engine, "Text" + name, panel, {0.0f, 1.0f}, {820.0f, y},
                               {190.0f, 80.0f}, "", host::TextAnchor::MiddleRight);
  return {&slider, &value};
}

}  // namespace

host::GameObject& BuildDebugOverlays(host::Engine& engine, const VoiceLoopTuning& talking) {
  host::GameObject& canvasObject = host::CreateCanvas(engine, "DebugCanvas");
  canvasObject.GetComponent<host::Canvas>()->sortingOrder = kSortingOrder;

  host::GameObject& fps = engine.CreateObject("FPS", &canvasObject);
  fps.AddComponent<FPSDisplay>();
  fps.SetActive(false);  // until DebugController finds a development build

  // Side by side in the bottom left corner: the top strip holds the titles of the home scene's
  // panels (the collection's among them) and the counter; the bottom is the home scene's floor
  // and what lies under the collection's list (over the banner where one shows, in development
  // builds only).
  host::Toggle& mute = Switch(engine, "MuteSwitch", canvasObject, {20.0f, 20.0f}, "Mute");
  host::Toggle& tune = Switch(engine, "TuneSwitch", canvasObject, {280.0f, 20.0f}, "Tune");

  host::GameObject& panel = Element(engine, "DebugTalking", canvasObject, {0.5f, 1.0f},
                                    {0.0f, -500.0f}, {1040.0f, 560.0f});
  Picture(panel, nullptr, Touches::Catch).color = kDebugPaper;
  auto& tuning = panel.AddComponent<DebugTalking>();
  tuning.talking = talking;
  // The sliders start at the lowest setting that still makes sense for each value.
  const Row level = TuningRow(engine, panel, 0, "ThresholdRec", "Start level", 0.0f);
  const Row retry = TuningRow(engine, panel, 1, "RetrySecs", "Retry s", 0.0f);
  const Row record = TuningRow(engine, panel, 2, "MinRec", "Min rec ms", 0.0f);
  const Row keep = TuningRow(engine, panel, 3, "RecAudioLevel", "Keep level", 0.0f);
  tuning.SliderThresholdRec = level.slider->RefAs<host::Slider>();
  tuning.TextThresholdRec = level.value->RefAs<host::Text>();
  tuning.SliderRetrySecs = retry.slider->RefAs<host::Slider>();
  tuning.TextRetrySecs = retry.value->RefAs<host::Text>();
  tuning.SliderMinRec = record.slider->RefAs<host::Slider>();
  tuning.TextMinRec = record.value->RefAs<host::Text>();
  tuning.SliderRecAudioLevel = keep.slider->RefAs<host::Slider>();
  tuning.TextRecAudioLevel = keep.value->RefAs<host::Text>();
  host::Text& log = AidLabel(engine, "DebugText", panel, {0.5f, 0.0f}, {0.0f, 20.0f},
                             {1000.0f, 110.0f}, "", host::TextAnchor::LowerLeft);
  log.fontSize = 28.0f;
  log.wrap = true;
  log.Object().AddComponent<DebugText>();
  panel.SetActive(false);
  host::Ref<host::GameObject> panelRef = panel.GetRef();
  tune.onValueChanged.Add([panelRef](bool on) {
    if (host::GameObject* p = panelRef.Get()) p->SetActive(on);
  });

  canvasObject.AddComponent<DebugAgeData>();
  auto& controller = canvasObject.AddComponent<DebugController>();
  controller.toggleButton = mute.RefAs<host::Toggle>();
  controller.talking = talking;
  controller.gameObjectFPS = fps.GetRef();
  // The tuning switch is a developer's too: it shows where the mute switch shows.
  tune.Object().SetActive(engine.Os().IsDevelopmentBuild());
  return canvasObject;
}

}  // namespace mochi
