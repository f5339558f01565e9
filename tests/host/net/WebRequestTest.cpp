/*
 * Checks how a WebRequest goes from Create through Send to IsDone, and which result, status, error
 * text and content it ends with. A TestServer supplies the answers and a headless app supplies the
 * engine, whose frames drive the transfers. Tests that need only the outcome use Fetch, which runs
 * those frames until the request is done; tests that look at a moment in between create and send
 * the request themselves. Limits and the counts of active and decoding requests live in the
 * engine's WebClient service, and the tests change a limit there before sending the request it
 * applies to.
 */
#include <gtest/gtest.h>

#include <future>

#include "host/io/Files.h"
#include "host/net/WebClient.h"
#include "host/net/WebRequest.h"
#include "host/thread/FileWorker.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioFixtures.h"
#include "support/Frames.h"
#include "support/ImageFixtures.h"
#include "support/TestServer.h"

namespace {

using host::WebKind;
using host::WebResult;
using mochi::test::TestServer;
using mochi::test::WaitUntil;

class WebRequestTest : public ::testing::Test {
 protected:
  // A request that does not finish within WaitUntil is recorded as a failure with its URL, but is
  // still returned, so the caller's own checks run as well. File URLs are refused unless
  // allowFiles is passed, and the permission is set before Send.
  std::shared_ptr<host::WebRequest> Fetch(const std::string& url, WebKind kind = WebKind::Text,
                                          bool allowFiles = false) {
    auto request = host::WebRequest::Create(app.engine, url, kind);
    request->AllowFiles(allowFiles);
    request->Send();
    EXPECT_TRUE(WaitUntil(app, [&] { return request->IsDone(); })) << url;
    return request;
  }

  // The server outlives the app: the app's open connections close first, so the server stops
  // at once instead of waiting out their keep-alive.
  TestServer server;
  // Members are destroyed in reverse order of declaration, so this one must stay below the server.
  platform::headless::HeadlessApp app;
};

TEST_F(WebRequestTest, OutcomesOfTheServersAnswers) {
  server.Serve("ok.json", R"({"a":1})");
  server.Serve("gone.json", "no such file", 404);
  server.Serve("oops.json", "server trouble", 500);
  // Redirects without a Location header, and other answers outside 2xx, with a config-like body.
  for (int status : {300, 301, 302}) {
    server.Serve(std::to_string(status) + ".json", R"({"a":2})", status);
  }
  // The status is checked apart from the result, because a NetworkError can follow an answer: the
  // /cut row expects 200 and the redirects to file: and ftp: expect the 302 that sent them there,
  // while a closed port leaves 0. An empty errorFragment means that the error's wording is not
  // checked.
  struct Case {
    std::string url;
    WebResult result;
    long status;
    std::string errorFragment;
  };
  const Case cases[] = {
      {server.FileUrl("ok.json"), WebResult::Success, 200, ""},
      {server.FileUrl("gone.json"), WebResult::HttpError, 404, "404"},
      {server.FileUrl("oops.json"), WebResult::HttpError, 500, "500"},
      {server.Base() + "/cut", WebResult::NetworkError, 200, ""},
      {"http://127.0.0.1:" + std::to_string(mochi::test::ClosedPort()) + "/x",
       WebResult::NetworkError, 0, ""},
      {"http://no-such-host.invalid/x", WebResult::NetworkError, 0, ""},
      {server.Base() + "/redirect?to=/files/ok.json", WebResult::Success, 200, ""},
      {server.Base() + "/redirect?to=file:///etc/hostname", WebResult::NetworkError, 302, ""},
      {server.Base() + "/redirect?to=ftp://127.0.0.1/x", WebResult::NetworkError, 302, ""},
      {"ftp://127.0.0.1/x", WebResult::NetworkError, 0, ""},
      {server.FileUrl("300.json"), WebResult::HttpError, 300, "300"},
      {server.FileUrl("301.json"), WebResult::HttpError, 301, "301"},
      {server.FileUrl("302.json"), WebResult::HttpError, 302, "302"},
      {"file:///etc/hostname", WebResult::NetworkError, 0, ""},  // files not allowed here
  };
  for (const Case& c : cases) {
    auto request = Fetch(c.url);
    EXPECT_EQ(request->Result(), c.result) << c.url << ": " << request->Error();
    EXPECT_EQ(request->Status(), c.status) << c.url;
    // The error text is empty exactly when the result is Success, so both directions are tested at
    // once.
    EXPECT_EQ(request->Error().empty(), c.result == WebResult::Success) << c.url;
    if (!c.errorFragment.empty()) {
      EXPECT_NE(request->Error().find(c.errorFragment), std::string::npos) << request->Error();
    }
  }
  EXPECT_EQ(Fetch(server.FileUrl("ok.json"))->Text(), R"({"a":1})");
  // An HTTP error keeps its body: the 404's text can still be read.
  EXPECT_EQ(Fetch(server.FileUrl("gone.json"))->Text(), "no such file");
}

TEST_F(WebRequestTest, CompletesInTheFrameBeforeSequencesRunAndNeverBlocks) {
  server.Serve("ok.json", "{}");
  // Fetch would run the frames itself, so the request is made by hand to see its state before and
  // just after Send.
  auto request = host::WebRequest::Create(app.engine, server.FileUrl("ok.json"), WebKind::Text);
  EXPECT_FALSE(request->IsDone());
  request->Send();
  EXPECT_FALSE(request->IsDone());  // nothing happens until the frames drive it
  ASSERT_TRUE(WaitUntil(app, [&] { return request->IsDone(); }));
  // A finished request no longer counts as active, even though the test still holds it.
  EXPECT_EQ(app.engine.Service<host::WebClient>().Active(), 0u);

  // A file read is complete after the one frame that follows its sending.
  const auto file = app.platform.PersistentDataPath() / "a b%.txt";
  ASSERT_TRUE(host::Files::WriteAtomic(file, std::string_view("local")));
  // The file's name has a space and a percent sign, so the read succeeds only if the path survives
  // being turned into a URL and back.
  auto local = host::WebRequest::Create(app.engine, host::Files::FileUrl(file), WebKind::Text);
  local->AllowFiles(true);
  local->Send();
  // One Step instead of WaitUntil, so a read that needed a second frame would fail here.
  app.Step();
  ASSERT_TRUE(local->IsDone());
  EXPECT_EQ(local->Result(), WebResult::Success) << local->Error();
  EXPECT_EQ(local->Text(), "local");

  // Files are allowed this time, so the NetworkError comes from the file's absence and not from
  // the permission.
  auto missing =
      Fetch(host::Files::FileUrl(app.platform.PersistentDataPath() / "none"), WebKind::Text, true);
  EXPECT_EQ(missing->Result(), WebResult::NetworkError);
}

TEST_F(WebRequestTest, StalledTransferIsAbortedAfterTheStallTime) {
  // One second keeps the test short. The limit belongs to this test's own app, so other tests keep
  // the default.
  app.engine.Service<host::WebClient>().limits.stallSeconds = 1;
  auto request = Fetch(server.Base() + "/stall");
  EXPECT_EQ(request->Result(), WebResult::NetworkError);
  EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, APictureTricklingInIsAbortedWhileTextAtTheSameRateIsNot) {
  // By default a picture gives up well within the splash's 25 s, not after minutes.
  const host::WebLimits defaults;
  EXPECT_LE(defaults.imageTotalTimeoutMs, 20000);
  // The stall limit is in seconds and the total in milliseconds, hence the factor of 1000. A stall
  // limit above the total could never be the one that ends a transfer.
  EXPECT_LE(defaults.imageStallSeconds * 1000, defaults.imageTotalTimeoutMs);
  // This must be a reference: changing a copy would leave the client's limits as they were.
  auto& limits = app.engine.Service<host::WebClient>().limits;
  limits.imageStallSeconds = 1;
  // Both bodies trickle with the same setting and differ in size and kind. Only the picture's
  // stall limit was lowered, so the short text is still expected to arrive whole.
  server.ServeTrickling("slow.png", std::string(5000, 'x'), 100);
  server.ServeTrickling("slow.json", std::string(150, 'x'), 100);
  auto picture = Fetch(server.FileUrl("slow.png"), WebKind::Image);
  EXPECT_EQ(picture->Result(), WebResult::NetworkError);
  EXPECT_FALSE(picture->Error().empty());
  auto text = Fetch(server.FileUrl("slow.json"));
  EXPECT_EQ(text->Result(), WebResult::Success) << text->Error();
  EXPECT_EQ(text->Text().size(), 150u);
}

TEST_F(WebRequestTest, BodyOverTheLimitOfItsKindIsRefused) {
  auto& limits = app.engine.Service<host::WebClient>().limits;
  limits.maxTextBytes = 1000;
  server.Serve("big.json", std::string(5000, 'x'));
  // Exactly 1000 bytes against a limit of 1000: the limit itself is still accepted.
  server.Serve("small.json", std::string(1000, 'x'));
  auto big = Fetch(server.FileUrl("big.json"));
  EXPECT_EQ(big->Result(), WebResult::NetworkError);
  EXPECT_NE(big->Error().find("larger than 1000 bytes"), std::string::npos) << big->Error();
  EXPECT_EQ(Fetch(server.FileUrl("small.json"))->Result(), WebResult::Success);
  // The cap is per kind: the same body is fine as bytes.
  EXPECT_EQ(Fetch(server.FileUrl("big.json"), WebKind::Bytes)->Bytes().size(), 5000u);
}

TEST_F(WebRequestTest, AudioAndPicturesAreDecodedOrReportedAsContentErrors) {
  server.Serve("tone.mp3", mochi::test::AsText(mochi::test::MakeMp3(0.5)));
  server.Serve("tone.wav", mochi::test::AsText(mochi::test::MakeWav(0.25, 2)));
  server.Serve("noise.mp3", "this is not audio at all");
  auto mp3 = Fetch(server.FileUrl("tone.mp3"), WebKind::Audio);
  ASSERT_EQ(mp3->Result(), WebResult::Success) << mp3->Error();
  ASSERT_TRUE(mp3->Clip());
  EXPECT_EQ(mp3->Clip()->Frequency(), 44100);
  // Half a second at 44100 Hz is 22050 samples. MP3 stores sound in whole blocks, so the length
  // gets some leeway, whereas the WAV below must match exactly.
  EXPECT_NEAR(mp3->Clip()->Samples(), 22050, 2000);
  EXPECT_EQ(mp3->Clip()->Name(), "tone.mp3");
  auto wav = Fetch(server.FileUrl("tone.wav"), WebKind::Audio);
  ASSERT_TRUE(wav->Clip()) << wav->Error();
  EXPECT_EQ(wav->Clip()->Channels(), 2);
  // Samples are counted per channel: 0.25 s at 44100 Hz gives 11025, not 22050 for the two
  // channels together.
  EXPECT_EQ(wav->Clip()->Samples(), 11025);
  auto noise = Fetch(server.FileUrl("noise.mp3"), WebKind::Audio);
  // The transfer itself worked, so bytes that cannot be decoded give a ContentError and not a
  // NetworkError.
  EXPECT_EQ(noise->Result(), WebResult::ContentError);
  EXPECT_FALSE(noise->Clip());
  EXPECT_FALSE(noise->Error().empty());

  auto png = Fetch(
      host::Files::FileUrl(app.platform.DataPath() / "config/Collection/icons/mochi_piano.png"),
      WebKind::Image, true);
  ASSERT_EQ(png->Result(), WebResult::Success) << png->Error();
  EXPECT_GT(png->Image()->Width(), 0);
  EXPECT_EQ(png->Image()->Pixels().size(),
            png->Image()->Stride() * static_cast<std::size_t>(png->Image()->Height()));
  EXPECT_EQ(Fetch(server.FileUrl("noise.mp3"), WebKind::Image)->Result(), WebResult::ContentError);
}

TEST_F(WebRequestTest, PicturesAndSoundsAreDecodedOnTheWorkerAndHandedBackToTheMainThread) {
  server.Serve("many.jpg", mochi::test::AsText(mochi::test::MakeProgressiveJpeg(64, 64, true)));
  server.Serve("few.jpg", mochi::test::AsText(mochi::test::MakeProgressiveJpeg(64, 48, false)));
  server.Serve("song.mp3", mochi::test::AsText(mochi::test::MakeMp3(2.0)));
  auto& client = app.engine.Service<host::WebClient>();
  for (const auto& [file, kind] :
       {std::pair{"few.jpg", WebKind::Image}, std::pair{"song.mp3", WebKind::Audio}}) {
    SCOPED_TRACE(file);
    // The worker is held: the frames go on while the picture or sound waits for it.
    std::promise<void> release;
    // This job occupies the worker until the promise is fulfilled, so the decoding queued after it
    // has to wait. The future is shared because a plain one cannot be copied along with the
    // lambda. If an assertion leaves the loop early, destroying the promise also ends the wait, so
    // the worker does not hang.
    app.engine.FileWorker().Post([gate = release.get_future().share()] {
      gate.wait();
      return true;
    });
    auto held = host::WebRequest::Create(app.engine, server.FileUrl(file), kind);
    held->Send();
    // A count of 1 means the download is over and the content is waiting for the worker.
    ASSERT_TRUE(WaitUntil(app, [&] { return client.Decoding() == 1; }));
    app.RunFrames(5);
    EXPECT_FALSE(held->IsDone());
    // The gate must open before WaitIdle, which would otherwise wait for a job that cannot end.
    release.set_value();
    app.engine.FileWorker().WaitIdle();
    EXPECT_FALSE(held->IsDone());  // handed back in the next frame, on the main thread
    app.Step();
    ASSERT_EQ(held->Result(), WebResult::Success) << held->Error();
    if (kind == WebKind::Image) {
      EXPECT_EQ(held->Image()->Height(), 48);
    } else {
      ASSERT_TRUE(held->Clip());
      EXPECT_NEAR(held->Clip()->Length(), 2.0f, 0.1f);
    }
    EXPECT_FALSE(held->Bytes().empty());  // the bytes received are still the request's
    EXPECT_EQ(client.Decoding(), 0u);
  }

  auto many = Fetch(server.FileUrl("many.jpg"), WebKind::Image);
  // The file arrives intact but is refused for its number of scans, which is reported as a
  // ContentError.
  EXPECT_EQ(many->Result(), WebResult::ContentError);
  EXPECT_NE(many->Error().find("more than 500 scans"), std::string::npos) << many->Error();

  // A request released while its picture is on the worker is simply forgotten.
  auto dropped = host::WebRequest::Create(app.engine, server.FileUrl("few.jpg"), WebKind::Image);
  dropped->Send();
  ASSERT_TRUE(WaitUntil(app, [&] { return client.Decoding() == 1; }));
  // The test drops its pointer while the decoding may still be running; the count must fall at
  // once, without a frame. The idle wait and the two frames after it give a late result the chance
  // to come back to a request that is gone.
  dropped.reset();
  EXPECT_EQ(client.Decoding(), 0u);
  app.engine.FileWorker().WaitIdle();
  app.RunFrames(2);
}

TEST_F(WebRequestTest, ReleasingARequestInFlightAbortsIt) {
  auto request = host::WebRequest::Create(app.engine, server.Base() + "/stall", WebKind::Text);
  request->Send();
  app.RunFrames(3);
  EXPECT_EQ(app.engine.Service<host::WebClient>().Active(), 1u);
  // No frame runs between the release and the next check, so letting go of the request must itself
  // end the transfer.
  request.reset();
  EXPECT_EQ(app.engine.Service<host::WebClient>().Active(), 0u);
  app.RunFrames(2);
}

// This test does without the fixture because the app has to end in the middle of it, while the
// server and the request live on.
TEST(WebClient, RequestsInFlightWhenTheEngineEndsReportANetworkError) {
  TestServer server;
  std::shared_ptr<host::WebRequest> request;
  {
    platform::headless::HeadlessApp app;
    request = host::WebRequest::Create(app.engine, server.Base() + "/stall", WebKind::Text);
    request->Send();
    app.RunFrames(2);
  }
  // With the engine gone no frame can finish the request, so the shutdown itself must have
  // completed it; otherwise its holder would wait forever.
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Result(), WebResult::NetworkError);
}

}  // namespace
