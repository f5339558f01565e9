// Event bus delivery and preference store round trips on the headless platform.

#include <benchmark/benchmark.h>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

class Counter : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("AddPoints", &Counter::AddPoints))
  void AddPoints(int points) { total += points; }
  long total = 0;
};

/// One Send(ADD_POINTS, 1) delivered to `range(0)` listeners, each on its own object.
void BM_BusDelivery(benchmark::State& state) {
  platform::headless::HeadlessApp app;
  mochi::EventManager& bus = mochi::EventManager::Manager();
  const auto listeners = static_cast<int>(state.range(0));
  for (int i = 0; i < listeners; ++i) {
    auto& counter = app.engine.CreateObject("listener").AddComponent<Counter>();
    bus.Listen(counter, mochi::Evento::ADD_POINTS);
  }
  for (auto _ : state) bus.Send(mochi::Evento::ADD_POINTS, 1);
  state.SetItemsProcessed(state.iterations() * listeners);
}
BENCHMARK(BM_BusDelivery)->Arg(1)->Arg(10)->Arg(100);

/// SetInt of a persisted field: one durable SQLite write.
void BM_PreferenceSetInt(benchmark::State& state) {
  platform::headless::HeadlessApp app;
  mochi::DataManager& data = mochi::DataManager::Manager();
  int value = 0;
  for (auto _ : state) data.SetInt(mochi::DataField::BEST_SCORE, ++value);
}
BENCHMARK(BM_PreferenceSetInt);

/// GetInt of a stored persisted field.
void BM_PreferenceGetInt(benchmark::State& state) {
  platform::headless::HeadlessApp app;
  mochi::DataManager& data = mochi::DataManager::Manager();
  data.SetInt(mochi::DataField::BEST_SCORE, 7);
  for (auto _ : state) benchmark::DoNotOptimize(data.GetInt(mochi::DataField::BEST_SCORE));
}
BENCHMARK(BM_PreferenceGetInt);

/// GetString of the stored song catalogue text (about 8 KB).
void BM_PreferenceGetString(benchmark::State& state) {
  platform::headless::HeadlessApp app;
  mochi::DataManager& data = mochi::DataManager::Manager();
  data.SetString(mochi::DataField::JSON_SONGS, std::string(8192, 'x'));
  for (auto _ : state) benchmark::DoNotOptimize(data.GetString(mochi::DataField::JSON_SONGS));
}
BENCHMARK(BM_PreferenceGetString);

}  // namespace
