// The collection screen with many cells sharing one large icon: memory and the longest frame
// while the list scrolls from end to end.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "collection/ShowCollection.h"
#include "collection/TalkingCollectionCell.h"
#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/RecycledRows.h"
#include "host/net/RemotePictures.h"
#include "host/ui/Canvas.h"
#include "host/ui/ScrollRect.h"
#include "support/SceneFixture.h"
#include "support/TestServer.h"

namespace {

/// A `side` × `side` PNG in one opaque colour, written row by row (the picture itself is never
/// held, so the bench's own peak is the app's): 65 KB for 4096 × 4096.
std::string UniformPng(int side) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  // Appends one PNG chunk: the length, the four-letter type, the data, then a CRC, with both
  // numbers written high byte first. The length counts the data alone, while the CRC covers type
  // and data, which is why the two are joined in body first.
  auto chunk = [&png](const char* type, const std::string& data) {
    const auto n = static_cast<std::uint32_t>(data.size());
    for (int s : {24, 16, 8, 0}) png += static_cast<char>((n >> s) & 0xFF);
    std::string body = std::string(type, 4) + data;
    png += body;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    for (int s : {24, 16, 8, 0}) png += static_cast<char>((crc >> s) & 0xFF);
  };
  std::string header;
  for (int value : {side, side}) {
    for (int s : {24, 16, 8, 0}) header += static_cast<char>((value >> s) & 0xFF);
  }
  // The explicit length of 5 keeps the zero bytes, at which a plain literal would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  chunk("IHDR", header);
  z_stream z{};
  deflateInit(&z, 9);
  // One scanline: a leading filter byte, left at 0 for no filtering, then four bytes per pixel, so
  // 16385 bytes for a side of 4096. Every row is the same, so this one buffer is fed to deflate
  // again for each.
  std::string row(1 + static_cast<std::size_t>(side) * 4, '\0');
  for (std::size_t i = 1; i < row.size(); i += 4) row.replace(i, 4, "\xFF\xB7\x4D\xFF", 4);
  std::string data;
  char out[65536];
  // Runs side + 1 times: the extra pass gives no input and only finishes the stream.
  for (int y = 0; y <= side; ++y) {
    const bool last = y == side;
    z.next_in = last ? nullptr : reinterpret_cast<Bytef*>(row.data());
    z.avail_in = last ? 0 : static_cast<uInt>(row.size());
    // A completely filled output buffer may mean more is pending, so deflate is called again until
    // it leaves room to spare.
    do {
      z.next_out = reinterpret_cast<Bytef*>(out);
      z.avail_out = sizeof out;
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      data.append(out, sizeof out - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  chunk("IDAT", data);
  chunk("IEND", "");
  return png;
}

// The second field of statm is the resident size in pages, hence the page size factor. If the file
// can't be read the result is 0.
double ResidentMegabytes() {
  std::size_t size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE))) / 1e6;
}

// The high-water mark of the whole process, which never falls: a later case also reports the peak
// of cases run before it.
double PeakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1e3;  // kilobytes on Linux
}

// Opening the collection with `range(0)` cells that all show one 4096 × 4096 icon, then one frame
// per iteration while the list is scrolled from its top to its end and back (`range(1)` 1), or
// stands still (0).
void BM_CollectionSharedLargeIcon(benchmark::State& state) {
  const auto cells = static_cast<int>(state.range(0));
  const bool scrolling = state.range(1) != 0;
  mochi::test::TestServer server;
  server.Serve("icon.png", UniformPng(4096));
  mochi::test::SceneFixture scene(1080, 1920);
  auto& app = scene.app;
  app.engine.Settings().Set(std::string(mochi::setting::kParentalGate), "off");
  // Taken once the server, its PNG and the scene exist, so the growth reported below leaves them
  // out.
  const double before = ResidentMegabytes();
  host::GameObject& canvas = host::CreateCanvas(app.engine, "Canvas");
  host::GameObject& mochi = app.engine.CreateObject("Mochi");
  const mochi::CollectionPanel panel =
      mochi::BuildCollectionPanel(app.engine, canvas, mochi.GetRef());
  mochi::ModelCollection collection;
  for (int i = 0; i < cells; ++i) {
    mochi::ModelCell cell;
    cell.enabled = true;
    cell.name = "App " + std::to_string(i);
    cell.packageName = "com.example.app" + std::to_string(i);
    // Every cell has its own name and package but the same icon address, so icon_downloads shows
    // how far the downloads are shared.
    cell.icon = server.FileUrl("icon.png");
    cell.cellStyle = {"64b5f6", "fff8f0", "4a3b52"};
    collection.collection.push_back(cell);
  }
  // ShowCollection is handed the layout and the prefab but no cells, so the collection is stored
  // before the sequence starts.
  mochi::DataManager::Manager().collection = collection;
  auto& builder = panel.panel->AddComponent<host::Component>();
  builder.StartSequence(mochi::ShowCollection(panel.verticalLayout, mochi::CollectionCellPrefab()));
  app.RunFrames(2);
  panel.panel->GetComponent<mochi::MoveUIelement>()->SetOnFinalPoint();
  auto& pictures = app.engine.Service<host::RemotePictures>();
  // Waits up to 60 seconds for the first held picture, which keeps the download out of the timed
  // loop.
  mochi::test::WaitUntil(
      app, [&] { return pictures.Held() > 0; }, 60.0);
  app.RunFrames(2);

  auto* scroll = panel.verticalLayout->Parent()->GetComponent<host::ScrollRect>();
  double longest = 0.0;
  std::int64_t frame = 0;
  const std::int64_t sweep = 600;  // frames from one end to the other
  for (auto _ : state) {
    // A triangle wave over 1200 frames: step 0 gives 0, steps 599 and 600 both give 1, and step
    // 1199 is back at 0. The scroll position is 1 minus this, as 1 is the top of the list.
    const std::int64_t step = frame++ % (2 * sweep);
    const double at = step < sweep ? static_cast<double>(step) / (sweep - 1)
                                   : static_cast<double>(2 * sweep - 1 - step) / (sweep - 1);
    if (scrolling)
      scroll->SetVerticalNormalizedPosition(static_cast<float>(1.0 - std::min(1.0, at)));
    // Only the frame itself counts towards the longest; the benchmark's own time also includes
    // setting the scroll position.
    const auto start = std::chrono::steady_clock::now();
    app.Step(1.0 / 60.0);
    longest = std::max(
        longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  const auto* rows = panel.verticalLayout->GetComponent<mochi::RecycledRows>();
  state.counters["longest_frame_ms"] = longest;
  state.counters["resident_growth_MB"] = ResidentMegabytes() - before;
  state.counters["peak_resident_MB"] = PeakMegabytes();
  state.counters["cell_objects"] = rows ? static_cast<double>(rows->RowObjects()) : 0.0;
  state.counters["pictures_held_KB"] = static_cast<double>(pictures.HeldBytes()) / 1e3;
  state.counters["icon_downloads"] = static_cast<double>(server.Requests("/files/icon.png"));
}
// The 1200 iterations are exactly one sweep down and back (2 × 600), so they must change together
// with sweep.
BENCHMARK(BM_CollectionSharedLargeIcon)
    ->Args({12, 1})
    ->Args({600, 1})
    ->Args({600, 0})
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
