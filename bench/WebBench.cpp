// Decoding, parsing and download throughput of the remote data and the song cache.

#include <benchmark/benchmark.h>

#include "core/DataManager.h"
#include "core/RemoteRecordsJson.h"
#include "host/audio/AudioDecoder.h"
#include "host/io/Files.h"
#include "host/io/JsonRecord.h"
#include "host/net/WebRequest.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioFixtures.h"
#include "support/Frames.h"
#include "support/TestServer.h"

namespace {

// Decoding 60 s of stereo MP3; the counter "realtime" is audio seconds per wall second.
void BM_DecodeMp3_60s(benchmark::State& state) {
  platform::headless::HeadlessApp app;
  // Static, so the minute of audio is encoded once even though the library may call this function
  // several times to settle on an iteration count.
  static const auto mp3 = mochi::test::MakeMp3(60.0, 2);
  for (auto _ : state) {
    auto clip = host::DecodeAudio(mp3, host::AudioType::Mpeg, "bench");
    benchmark::DoNotOptimize(clip);
  }
  // kIsRate divides the total by the measured time: 10 iterations in 2 s are 600 audio seconds,
  // shown as 300.
  state.counters["realtime"] = benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeMp3_60s)->Unit(benchmark::kMillisecond);

template <class T>
void ParseShipped(benchmark::State& state, const char* path) {
  platform::headless::HeadlessApp app;
  // Read before the loop, so disk time stays out of the parsing figure.
  const auto text = host::Files::ReadText(app.platform.DataPath() / path).value_or("");
  for (auto _ : state) {
    auto record = host::ParseRecord<T>(text);
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
void BM_ParseShippedCatalogue(benchmark::State& state) {
  ParseShipped<mochi::ModelSongCatalogue>(state, "config/TalkingMochi/ios/config_songs_ios.json");
}
void BM_ParseShippedCollection(benchmark::State& state) {
  ParseShipped<mochi::ModelCollection>(state, "config/Collection/ios/config_collection_ios.json");
}
BENCHMARK(BM_ParseShippedCatalogue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseShippedCollection)->Unit(benchmark::kMicrosecond);

// A 5 MB song from the loopback server as bytes, frames stepped as fast as they go.
void BM_Download5MB(benchmark::State& state) {
  platform::headless::HeadlessApp app;
  mochi::test::TestServer server;
  std::string body(5u << 20, '\0');
  // Bits 24 to 31 of the product fill the body with a varied pattern: i = 1 gives 0x9E, i = 2
  // gives 0x3C.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 2654435761u >> 24);
  server.Serve("song.mp3", body);
  for (auto _ : state) {
    auto request =
        host::WebRequest::Create(app.engine, server.FileUrl("song.mp3"), host::WebKind::Bytes);
    // Frames are stepped back to back until the request is done, so the figure includes the
    // engine's work per frame.
    request->Send();
    while (!request->IsDone()) app.Step();
    // Marks the run as failed, since bytes processed is computed from the full body size and would
    // overstate a truncated transfer.
    if (request->Bytes().size() != body.size()) state.SkipWithError("short download");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
// Wall time, because CPU time would leave out waiting for the loopback transfer.
BENCHMARK(BM_Download5MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
