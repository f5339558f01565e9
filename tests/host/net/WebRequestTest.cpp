#include <gtest/gtest.h>

#include "host/io/Files.h"
#include "host/net/WebClient.h"
#include "host/net/WebRequest.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioFixtures.h"
#include "support/Frames.h"
#include "support/TestServer.h"

namespace {

using host::WebKind;
using host::WebResult;
using mochi::test::WaitUntil;
using mochi::test::TestServer;

class WebRequestTest : public ::testing::Test {
 protected:
  std::shared_ptr<host::WebRequest> Fetch(const std::string& url, WebKind kind = WebKind::Text,
                                          bool allowFiles = false) {
    auto request = host::WebRequest::Create(url, kind);
    request->AllowFiles(allowFiles);
    request->Send();
    EXPECT_TRUE(WaitUntil(app, [&] { return request->IsDone(); })) << url;
    return request;
  }

  platform::headless::HeadlessApp app;
  TestServer server;
};

TEST_F(WebRequestTest, OutcomesOfTheServersAnswers) {
  server.Serve("ok.json", R"({"a":1})");
  server.Serve("gone.json", "no such file", 404);
  server.Serve("oops.json", "server trouble", 500);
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
      {"file:///etc/hostname", WebResult::NetworkError, 0, ""},  // files not allowed here
  };
  for (const Case& c : cases) {
    auto request = Fetch(c.url);
    EXPECT_EQ(request->Result(), c.result) << c.url << ": " << request->Error();
    EXPECT_EQ(request->Status(), c.status) << c.url;
    EXPECT_EQ(request->Error().empty(), c.result == WebResult::Success) << c.url;
    if (!c.errorFragment.empty()) {
      EXPECT_NE(request->Error().find(c.errorFragment), std::string::npos) << request->Error();
    }
  }
  EXPECT_EQ(Fetch(server.FileUrl("ok.json"))->Text(), R"({"a":1})");
  EXPECT_EQ(Fetch(server.FileUrl("gone.json"))->Text(), "no such file");
}

TEST_F(WebRequestTest, CompletesInTheFrameBeforeSequencesRunAndNeverBlocks) {
  server.Serve("ok.json", "{}");
  auto request = host::WebRequest::Create(server.FileUrl("ok.json"), WebKind::Text);
  EXPECT_FALSE(request->IsDone());
  request->Send();
  EXPECT_FALSE(request->IsDone());  // nothing happens until the frames drive it
  ASSERT_TRUE(WaitUntil(app, [&] { return request->IsDone(); }));
  EXPECT_EQ(app.engine.Service<host::WebClient>().Active(), 0u);

  // A file read is complete after the one frame that follows its sending.
  const auto file = app.platform.PersistentDataPath() / "a b%.txt";
  ASSERT_TRUE(host::Files::WriteAtomic(file, std::string_view("local")));
  auto local = host::WebRequest::Create(host::Files::FileUrl(file), WebKind::Text);
  local->AllowFiles(true);
  local->Send();
  app.Step();
  ASSERT_TRUE(local->IsDone());
  EXPECT_EQ(local->Result(), WebResult::Success) << local->Error();
  EXPECT_EQ(local->Text(), "local");

  auto missing =
      Fetch(host::Files::FileUrl(app.platform.PersistentDataPath() / "none"), WebKind::Text, true);
  EXPECT_EQ(missing->Result(), WebResult::NetworkError);
}

TEST_F(WebRequestTest, StalledTransferIsAbortedAfterTheStallTime) {
  app.engine.Service<host::WebClient>().limits.stallSeconds = 1;
  auto request = Fetch(server.Base() + "/stall");
  EXPECT_EQ(request->Result(), WebResult::NetworkError);
  EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, BodyOverTheLimitOfItsKindIsRefused) {
  auto& limits = app.engine.Service<host::WebClient>().limits;
  limits.maxTextBytes = 1000;
  server.Serve("big.json", std::string(5000, 'x'));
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
  EXPECT_NEAR(mp3->Clip()->Samples(), 22050, 2000);
  EXPECT_EQ(mp3->Clip()->Name(), "tone.mp3");
  auto wav = Fetch(server.FileUrl("tone.wav"), WebKind::Audio);
  ASSERT_TRUE(wav->Clip()) << wav->Error();
  EXPECT_EQ(wav->Clip()->Channels(), 2);
  EXPECT_EQ(wav->Clip()->Samples(), 11025);
  auto noise = Fetch(server.FileUrl("noise.mp3"), WebKind::Audio);
  EXPECT_EQ(noise->Result(), WebResult::ContentError);
  EXPECT_FALSE(noise->Clip());
  EXPECT_FALSE(noise->Error().empty());

  auto png = Fetch(
      host::Files::FileUrl(app.platform.DataPath() / "config/Collection/icons/mochi_piano.png"),
      WebKind::Image, true);
  ASSERT_EQ(png->Result(), WebResult::Success) << png->Error();
  EXPECT_GT(png->Image()->width, 0);
  EXPECT_EQ(png->Image()->pixels.size(),
            static_cast<std::size_t>(png->Image()->width * png->Image()->height * 4));
  EXPECT_EQ(Fetch(server.FileUrl("noise.mp3"), WebKind::Image)->Result(), WebResult::ContentError);
}

TEST_F(WebRequestTest, ReleasingARequestInFlightAbortsIt) {
  auto request = host::WebRequest::Create(server.Base() + "/stall", WebKind::Text);
  request->Send();
  app.RunFrames(3);
  EXPECT_EQ(app.engine.Service<host::WebClient>().Active(), 1u);
  request.reset();
  EXPECT_EQ(app.engine.Service<host::WebClient>().Active(), 0u);
  app.RunFrames(2);
}

TEST(WebClient, RequestsInFlightWhenTheEngineEndsReportANetworkError) {
  TestServer server;
  std::shared_ptr<host::WebRequest> request;
  {
    platform::headless::HeadlessApp app;
    request = host::WebRequest::Create(server.Base() + "/stall", WebKind::Text);
    request->Send();
    app.RunFrames(2);
  }
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Result(), WebResult::NetworkError);
}

}  // namespace
