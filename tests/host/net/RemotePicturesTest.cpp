// Remote pictures: one download and one decode per address, scaled to the size asked, within
// one memory budget.

#include <gtest/gtest.h>

#include "host/image/ImageCodec.h"
#include "host/net/RemotePictures.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Frames.h"
#include "support/TestServer.h"

namespace {

using mochi::test::TestServer;
using mochi::test::WaitUntil;

/// A PNG of `width` × `height` pixels in one colour (a few kilobytes, however large).
std::string Png(int width, int height, glm::u8vec4 colour) {
  auto texture = host::Texture::Create(width, height, host::PixelFormat::RGBA8);
  for (std::size_t i = 0; i < texture->Pixels().size(); i += 4) {
    std::copy(&colour[0], &colour[0] + 4, texture->Pixels().data() + i);
  }
  auto bytes = host::EncodePng(*texture);
  return {bytes.begin(), bytes.end()};
}

class RemotePicturesTest : public ::testing::Test {
 protected:
  host::RemotePictures& Pictures() { return app.engine.Service<host::RemotePictures>(); }
  void Wait(const std::shared_ptr<const host::RemotePicture>& picture) {
    ASSERT_TRUE(WaitUntil(
        app, [&] { return picture->IsDone(); }, 30.0))
        << picture->Url();
  }

  TestServer server;
  platform::headless::HeadlessApp app;
};

TEST_F(RemotePicturesTest, ManyAskingForOneLargePictureShareOneDownloadScaledToTheirSize) {
  server.Serve("big.png", Png(4096, 4096, {255, 183, 77, 255}));
  std::vector<std::shared_ptr<const host::RemotePicture>> asked;
  for (int i = 0; i < 600; ++i)
    asked.push_back(Pictures().Load(server.FileUrl("big.png"), {250, 250}));
  Wait(asked.back());
  EXPECT_EQ(server.Requests("/files/big.png"), 1);
  const auto& picture = asked.front()->Picture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 250);
  EXPECT_EQ(picture->Height(), 250);
  EXPECT_EQ(picture->At(125, 125), glm::u8vec4(255, 183, 77, 255));
  for (const auto& other : asked) EXPECT_EQ(other->Picture(), picture);
  EXPECT_EQ(Pictures().Held(), 1u);
  EXPECT_EQ(Pictures().HeldBytes(), 250u * 250u * 4u);

  // A picture already held is handed out at once; its shape is kept within the size asked.
  auto again = Pictures().Load(server.FileUrl("big.png"), {250, 250});
  EXPECT_TRUE(again->IsDone());
  EXPECT_EQ(again->Picture(), picture);
  server.Serve("wide.png", Png(800, 200, {0, 0, 255, 255}));
  auto wide = Pictures().Load(server.FileUrl("wide.png"), {400, 400});
  Wait(wide);
  ASSERT_TRUE(wide->Picture());
  EXPECT_EQ(glm::ivec2(wide->Picture()->Width(), wide->Picture()->Height()), glm::ivec2(400, 100));
  EXPECT_EQ(server.Requests("/files/big.png"), 1);

  // Let go by everyone, it is kept a while: asked for again, it comes at once.
  const host::Texture* first = picture.get();
  asked.clear();
  again.reset();
  auto back = Pictures().Load(server.FileUrl("big.png"), {250, 250});
  EXPECT_TRUE(back->IsDone());
  EXPECT_EQ(back->Picture().get(), first);
  back.reset();
  // Once it is no longer kept, the next one asking downloads it again.
  Pictures().DropKept();
  EXPECT_EQ(Pictures().Held(), 1u);  // the wide one, still held
  auto later = Pictures().Load(server.FileUrl("big.png"), {250, 250});
  Wait(later);
  EXPECT_TRUE(later->Picture());
  EXPECT_EQ(server.Requests("/files/big.png"), 2);
}

TEST_F(RemotePicturesTest, PicturesLetGoAreKeptMostRecentFirstWithinTheirShare) {
  Pictures().keepBytes = 2u * 100u * 100u * 4u;  // two of them
  for (const char* name : {"a.png", "b.png", "c.png"})
    server.Serve(name, Png(100, 100, {9, 9, 9, 255}));
  for (const char* name : {"a.png", "b.png", "c.png"}) {
    auto picture = Pictures().Load(server.FileUrl(name), {100, 100});
    Wait(picture);
    ASSERT_TRUE(picture->Picture()) << name;
  }  // each let go at once: a first, c last
  EXPECT_EQ(Pictures().Held(), 2u);
  for (const char* name : {"b.png", "c.png"}) {
    EXPECT_TRUE(Pictures().Load(server.FileUrl(name), {100, 100})->IsDone()) << name;
  }
  Wait(Pictures().Load(server.FileUrl("a.png"), {100, 100}));
  EXPECT_EQ(server.Requests("/files/a.png"), 2);
  EXPECT_EQ(server.Requests("/files/c.png"), 1);
}

TEST_F(RemotePicturesTest, APictureBeyondTheBudgetIsRefusedUntilRoomIsMade) {
  Pictures().budgetBytes = 100u * 100u * 4u + 1000u;
  server.Serve("a.png", Png(300, 300, {255, 0, 0, 255}));
  server.Serve("b.png", Png(300, 300, {0, 255, 0, 255}));
  auto a = Pictures().Load(server.FileUrl("a.png"), {100, 100});
  Wait(a);
  ASSERT_TRUE(a->Picture());
  auto b = Pictures().Load(server.FileUrl("b.png"), {100, 100});
  Wait(b);
  EXPECT_FALSE(b->Picture());
  EXPECT_NE(b->Error().find("budget"), std::string::npos) << b->Error();
  EXPECT_TRUE(
      app.engine.Console().ContainsError("Remote picture " + server.FileUrl("b.png") + " refused"));
  EXPECT_EQ(Pictures().HeldBytes(), 100u * 100u * 4u);
  a.reset();
  auto retry = Pictures().Load(server.FileUrl("b.png"), {100, 100});
  Wait(retry);
  EXPECT_TRUE(retry->Picture());

  // Failures are not kept: a missing picture is asked for again.
  auto missing = Pictures().Load(server.FileUrl("none.png"), {100, 100});
  Wait(missing);
  EXPECT_FALSE(missing->Picture());
  EXPECT_NE(missing->Error().find("404"), std::string::npos) << missing->Error();
  Wait(Pictures().Load(server.FileUrl("none.png"), {100, 100}));
  EXPECT_EQ(server.Requests("/files/none.png"), 2);
}

}  // namespace
