#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/audio/AudioDecoder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioFixtures.h"

namespace {

using host::AudioType;

float Peak(const host::AudioClip& clip) {
  std::vector<float> all(static_cast<std::size_t>(clip.Samples() * clip.Channels()));
  clip.GetData(all, 0);
  float peak = 0.0f;
  for (float v : all) peak = std::max(peak, std::abs(v));
  return peak;
}

TEST(AudioDecoder, DecodesMp3AndWavWithDetectionOrTheTypeAsked) {
  platform::headless::HeadlessApp app;  // clip creation logs through the engine
  const auto mp3 = mochi::test::MakeMp3(1.0, 2);
  const auto wav = mochi::test::MakeWav(1.0);
  ASSERT_FALSE(mp3.empty());
  std::string error;
  auto clip = host::DecodeAudio(mp3, AudioType::Unknown, "song", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_NEAR(clip->Samples(), 44100, 3000);
  EXPECT_NEAR(Peak(*clip), 0.5f, 0.1f);  // the tone, not silence
  EXPECT_TRUE(host::DecodeAudio(mp3, AudioType::Mpeg, "song"));
  EXPECT_TRUE(host::DecodeAudio(wav, AudioType::Wav, "song"));
  EXPECT_FALSE(host::DecodeAudio(wav, AudioType::Mpeg, "song", &error));
  EXPECT_NE(error.find("MPEG"), std::string::npos);
}

TEST(AudioDecoder, RefusesWhatIsNotAudioOrTooLong) {
  platform::headless::HeadlessApp app;
  std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o', ' ', 'm', 'o', 'c', 'h', 'i'};
  std::vector<std::uint8_t> empty;
  auto wav = mochi::test::MakeWav(2.0);
  std::vector<std::uint8_t> cut(wav.begin(), wav.begin() + 30);  // a header cut short
  for (const auto* bytes : {&text, &empty, &cut}) {
    std::string error;
    EXPECT_FALSE(host::DecodeAudio(*bytes, AudioType::Unknown, "x", &error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(host::DecodeAudio(wav, AudioType::Unknown, "x", &error, {1.0}));
  EXPECT_NE(error.find("longer than 1"), std::string::npos) << error;
}

}  // namespace
