// Long texts and typing: the memory a 10,000-character song title costs the dance room, and the
// longest frame while 10,000 characters are typed into a text field (the postcard's, and one
// without a limit whose text comes to cover the screen).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "core/ui/ScrollingTextManager.h"
#include "dance/DanceController.h"
#include "dance/DanceScene.h"
#include "host/core/SceneManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "photo/PhotoScene.h"
#include "support/SceneFixture.h"
#include "support/TestFolder.h"
#include "support/TestServer.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

/// Resident memory of the process, MB.
double ResidentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

std::string LongTitle(std::size_t characters) {
  std::string out;
  const char* words[] = {"Mochi ", "baila ", "canción ", "sol ", "luna ", "piano "};
  for (std::size_t i = 0; out.size() < characters; ++i) out += words[i % 6];
  return out;
}

/// One frame stepped and timed on the wall clock, ms.
double TimedStep(mochi::test::SceneFixture& scene) {
  const auto start = std::chrono::steady_clock::now();
  scene.app.Step(kFrameSeconds);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

/// The dance room with a catalogue of one built-in song whose title is 10,000 characters: the song
/// is chosen and 3 s of frames run with its title scrolling. Argument 0: the title comes through
/// the catalogue (bounded as it is read); 1: the same title is also put straight on the marquee,
/// past that bound, so only the renderer's own bound holds it.
void BM_DanceLongTitle(benchmark::State& state) {
  const bool straight = state.range(0) == 1;
  const std::string title = LongTitle(10'000);
  for (auto _ : state) {
    mochi::test::TestServer server;
    mochi::test::TestFolder folder{"text-bench"};
    mochi::test::SceneFixture scene(1080, 1920, folder.path());
    scene.app.engine.Settings().Set(std::string(mochi::setting::kConfigHost),
                                    server.Base() + "/files");
    nlohmann::json catalogue;
    catalogue["jukeBox"] = {{"jukeboxDownloadUrl", server.Base() + "/files/songs/"},
                            {"jukeBoxSongs",
                             {{{"file", "mochi_bounce.mp3"},
                               {"title", title},
                               {"inAppID", "bounce"},
                               {"free", true}}}}};
    server.Serve(std::string(mochi::DefaultRemoteFilePath(mochi::RemoteFile::SongCatalogue,
                                                          mochi::RemotePlatform::Ios)),
                 catalogue.dump());
    mochi::RegisterDanceScene(scene.app.engine.Scenes());
    scene.Load("Mochi_Dance", 3);
    auto* music = scene.app.engine.FindComponent<mochi::DanceController>();
    scene.WaitUntil([&] { return !music->songs.empty(); });
    scene.app.RunFrames(10);
    const double before = ResidentMB();
    double peak = before, longest = 0.0;
    music->SelectedSong("bounce");
    if (straight) {
      if (auto* marquee = music->textPlayingSong.Get()) marquee->UpdateText(title);
    }
    for (int frame = 0; frame < 180; ++frame) {
      longest = std::max(longest, TimedStep(scene));
      peak = std::max(peak, ResidentMB());
    }
    state.counters["memory_growth_MB"] = peak - before;
    state.counters["longest_frame_ms"] = longest;
  }
}
BENCHMARK(BM_DanceLongTitle)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A focused text field (no character limit) on a 1080 x 1920 screen, drawn every frame, takes
/// 10,000 characters: one a frame (argument 1) or all in one frame (argument 10000).
void BM_TypingLongestFrame(benchmark::State& state) {
  const int perFrame = static_cast<int>(state.range(0));
  for (auto _ : state) {
    mochi::test::SceneFixture scene(1080, 1920);
    host::InputField* field = nullptr;
    scene.Build([&] {
      host::GameObject& canvas = host::CreateCanvas(scene.app.engine);
      host::GameObject& box = host::CreateUiElement(scene.app.engine, "Field", canvas, {0.5f, 0.5f},
                                                    {0, 0}, {800, 300});
      box.AddComponent<host::Image>();
      field = &box.AddComponent<host::InputField>();
      host::GameObject& label =
          host::CreateUiElement(scene.app.engine, "Text", box, {0.5f, 0.5f}, {0, 0}, {760, 260});
      auto& text = label.AddComponent<host::Text>();
      text.color = {0, 0, 0, 1};
      field->textComponent = text.RefAs<host::Text>();
    });
    scene.app.RunFrames(2);
    field->Focus();
    const double before = ResidentMB();
    double longest = 0.0, total = 0.0, peak = before;
    int frames = 0;
    for (int typed = 0; typed < 10'000; typed += perFrame) {
      std::string chunk;
      for (int i = 0; i < perFrame; ++i) chunk += "mochi baila "[(typed + i) % 12];
      scene.app.platform.Type(chunk);
      const double ms = TimedStep(scene);
      longest = std::max(longest, ms);
      total += ms;
      ++frames;
      peak = std::max(peak, ResidentMB());
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = total / frames;
    state.counters["memory_growth_MB"] = peak - before;
    state.counters["characters"] = static_cast<double>(field->GetText().size());
  }
}
BENCHMARK(BM_TypingLongestFrame)->Arg(1)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The postcard room's message field (its character limit as the room sets it) takes 10,000
/// characters: one a frame (argument 1) or all in one frame (argument 10000).
void BM_PostcardTypingLongestFrame(benchmark::State& state) {
  const int perFrame = static_cast<int>(state.range(0));
  for (auto _ : state) {
    mochi::test::SceneFixture scene(1080, 1920);
    mochi::RegisterPhotoScene(scene.app.engine.Scenes());
    scene.Load("Mochi_Postcards");
    scene.app.RunSeconds(1.0);  // the curtain has opened
    auto* field = scene.app.engine.FindComponent<host::InputField>();
    if (!field) {
      state.SkipWithError("no text field in the postcard room");
      return;
    }
    field->Focus();
    double longest = 0.0, total = 0.0;
    int frames = 0;
    for (int typed = 0; typed < 10'000; typed += perFrame) {
      std::string chunk;
      for (int i = 0; i < perFrame; ++i) chunk += "mochi baila "[(typed + i) % 12];
      scene.app.platform.Type(chunk);
      const double ms = TimedStep(scene);
      longest = std::max(longest, ms);
      total += ms;
      ++frames;
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = total / frames;
    state.counters["characters"] = static_cast<double>(field->GetText().size());
  }
}
BENCHMARK(BM_PostcardTypingLongestFrame)
    ->Arg(1)
    ->Arg(10'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
