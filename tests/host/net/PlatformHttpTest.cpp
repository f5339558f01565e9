// A platform with its own HTTP client (the browser page's fetch): the web client hands it each
// transfer with the bounds of the request's kind and applies the same rules to what comes back
// as it does to libcurl's transfers.

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "host/net/WebClient.h"
#include "host/net/WebRequest.h"
#include "host/os/HttpDevice.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Frames.h"
#include "support/ImageFixtures.h"

namespace {

using host::WebKind;
using host::WebResult;

/// Transfers the test ends by hand.
class ScriptedHttp : public host::HttpDevice {
 public:
  struct Asked {
    std::string url;
    host::HttpTransferLimits limits;
  };
  std::uint64_t Get(const std::string& url, const host::HttpTransferLimits& limits) override {
    // Numbers start at 1, and next is always the latest transfer, which the test uses to find what
    // was just asked.
    asked[++next] = {url, limits};
    return next;
  }
  // Only noted: the transfer gives no answer of its own, and the test may still end it later.
  void Cancel(std::uint64_t transfer) override { cancelled.push_back(transfer); }
  // Hands out one answer per call in the order they were ended. When none is left it returns false
  // and leaves both arguments alone.
  bool TakeEnded(std::uint64_t& transfer, host::HttpAnswer& answer) override {
    if (ended.empty()) return false;
    transfer = ended.front().first;
    answer = ended.front().second;
    ended.pop_front();
    return true;
  }
  // Only queues the answer; the request learns of it when the web client next calls TakeEnded.
  void End(std::uint64_t transfer, host::HttpAnswer answer) {
    ended.emplace_back(transfer, answer);
  }

  std::map<std::uint64_t, Asked> asked;
  std::vector<std::uint64_t> cancelled;
  std::deque<std::pair<std::uint64_t, host::HttpAnswer>> ended;
  std::uint64_t next = 0;
};

class PlatformWithHttp : public platform::headless::HeadlessPlatform {
 public:
  // Overrides the headless platform's answer, so transfers go to the scripted client. The platform
  // owns it and must outlive those who hold the pointer.
  host::HttpDevice* Http() override { return &http; }
  ScriptedHttp http;
};

std::string AsText(const std::vector<std::uint8_t>& bytes) {
  // Copies by length, so zero bytes inside a picture survive in the string body.
  return {bytes.begin(), bytes.end()};
}

TEST(PlatformHttp, TransfersGoToThePlatformsClientWithTheirBoundsAndComeBackUnderTheSameRules) {
  // Declared before the engine, which refers to it, and so destroyed after it.
  PlatformWithHttp platform;
  host::Engine engine(platform);
  auto step = [&] { engine.Frame(1.0 / 60.0); };
  ScriptedHttp& http = platform.http;

  struct Case {
    WebKind kind;
    host::HttpAnswer answer;
    WebResult result;
    // An empty fragment is found in any text, so those rows leave the error unchecked.
    std::string errorFragment;
  };
  const std::string picture = AsText(mochi::test::MakeProgressiveJpeg(32, 24, false));
  // A 302 is an error here and is not followed. The over-limit row carries no error text of its
  // own, so the message with the 262144 bytes must come from the web client. A 200 whose body
  // can't be decoded as its kind ends as ContentError.
  const Case cases[] = {
      {WebKind::Text, {.status = 200, .body = "{}"}, WebResult::Success, ""},
      {WebKind::Text, {.status = 204}, WebResult::Success, ""},
      {WebKind::Text, {.status = 404, .body = "gone"}, WebResult::HttpError, "404"},
      {WebKind::Text, {.status = 302, .body = "moved"}, WebResult::HttpError, "302"},
      {WebKind::Text, {.status = 503}, WebResult::HttpError, "503"},
      {WebKind::Text,
       {.networkError = true, .error = "no answer"},
       WebResult::NetworkError,
       "no answer"},
      {WebKind::Text,
       {.networkError = true, .overLimit = true},
       WebResult::NetworkError,
       "larger than 262144 bytes"},
      {WebKind::Image, {.status = 200, .body = picture}, WebResult::Success, ""},
      {WebKind::Image, {.status = 200, .body = "not a picture"}, WebResult::ContentError, ""},
      {WebKind::Audio, {.status = 200, .body = "not a sound"}, WebResult::ContentError, ""},
  };
  const host::WebLimits limits;
  for (const Case& c : cases) {
    auto request = host::WebRequest::Create(engine, "https://example.com/a.file", c.kind);
    request->Send();
    step();
    // Asserted first because operator[] below would add an empty entry for an unknown number.
    ASSERT_EQ(http.asked.count(http.next), 1u);
    const ScriptedHttp::Asked& asked = http.asked[http.next];
    EXPECT_EQ(asked.url, "https://example.com/a.file");
    EXPECT_EQ(asked.limits.maxBody, limits.MaxBody(c.kind));
    EXPECT_EQ(asked.limits.stallSeconds, limits.stallSeconds);
    EXPECT_EQ(asked.limits.totalTimeoutMs, limits.totalTimeoutMs);
    EXPECT_EQ(asked.limits.connectTimeoutMs, limits.connectTimeoutMs);
    EXPECT_FALSE(asked.limits.allowFiles);
    EXPECT_FALSE(request->IsDone());
    http.End(http.next, c.answer);
    // Decoding may take more than one frame, so frames run until the request is done, for at most
    // ten seconds.
    ASSERT_TRUE(
        mochi::test::RunUntil(step, [&] { return request->IsDone(); },
                              {.wallSeconds = 10.0, .pause = std::chrono::milliseconds(1)}));
    EXPECT_EQ(request->Result(), c.result) << c.answer.status << " " << request->Error();
    EXPECT_EQ(request->Status(), c.answer.status);
    EXPECT_NE(request->Error().find(c.errorFragment), std::string::npos) << request->Error();
    // The body of a failed answer stays readable, such as "gone" beside the 404.
    if (c.result == WebResult::HttpError) {
      EXPECT_EQ(request->Text(), c.answer.body);
    }
    if (c.kind == WebKind::Image && c.result == WebResult::Success) {
      ASSERT_TRUE(request->Image());
      EXPECT_EQ(request->Image()->Width(), 32);
    }
  }
  // Transfers that ended by themselves, failed ones included, are not cancelled afterwards.
  EXPECT_TRUE(http.cancelled.empty());

  // A file address the app made itself may be read; a request released in flight is cancelled.
  auto file = host::WebRequest::Create(engine, "file:///assets/config/x.json", WebKind::Text);
  // Must come before Send, which hands the limits over with the transfer; the check below finds
  // them there without a frame in between.
  file->AllowFiles(true);
  file->Send();
  EXPECT_TRUE(http.asked[http.next].limits.allowFiles);
  const std::uint64_t inFlight = http.next;
  // Drops the only reference the test holds. The number was saved first, as the request can't be
  // asked any more.
  file.reset();
  EXPECT_EQ(http.cancelled, std::vector<std::uint64_t>{inFlight});
  // An answer of a transfer nobody waits for any more is dropped.
  http.End(inFlight, {.status = 200, .body = "late"});
  // This frame gives the web client the chance to take the late answer, whose request is gone.
  step();
  EXPECT_EQ(engine.Service<host::WebClient>().Active(), 0u);
}

}  // namespace
