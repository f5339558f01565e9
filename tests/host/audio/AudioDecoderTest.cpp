#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "host/audio/AudioDecoder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioFixtures.h"

namespace {

using host::AudioType;

float Peak(const host::AudioClip& clip) {
  // Samples() counts per channel, so the interleaved buffer needs that number times the channels.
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
  // MP3 stores whole frames of 1152 samples and encoders add padding, so the length can only be
  // near 44100.
  EXPECT_NEAR(clip->Samples(), 44100, 3000);
  EXPECT_NEAR(Peak(*clip), 0.5f, 0.1f);  // the tone, not silence
  EXPECT_TRUE(host::DecodeAudio(mp3, AudioType::Mpeg, "song"));
  EXPECT_TRUE(host::DecodeAudio(wav, AudioType::Wav, "song"));
  // A type that was asked for is binding: WAV bytes asked for as MPEG are refused instead of being
  // detected as WAV.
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
  // The limit's first field is the longest duration in seconds, here 1 s against a file of 2 s.
  EXPECT_FALSE(host::DecodeAudio(wav, AudioType::Unknown, "x", &error, {1.0}));
  EXPECT_NE(error.find("longer than 1"), std::string::npos) << error;
}

}  // namespace

namespace {

TEST(AudioDecoder, RefusesWhatAHeaderClaimsBeyondWhatTheSpeakersPlayWithoutAllocatingIt) {
  platform::headless::HeadlessApp app;
  struct Claim {
    int channels;
    std::uint32_t rate;
    double seconds;
    const char* reason;
  };
  const Claim claims[] = {
      {8, 1048575, 600, "8 channels"},  // asked for 20 GB up front
      {8, 96000, 599, "8 channels"},   {2, 1048575, 600, "1048575 Hz"},
      {1, 96000, 60, "96000 Hz"},      {1, 4000, 60, "4000 Hz"},
  };
  for (const Claim& c : claims) {
    const auto flac = mochi::test::MakeFlacHeader(c.channels, c.rate,
                                                  static_cast<std::uint64_t>(c.seconds * c.rate));
    std::string error;
    EXPECT_FALSE(host::DecodeAudio(flac, AudioType::Unknown, "claim", &error)) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // What the speakers play is taken, at the rate it comes in.
  std::string error;
  auto stereo =
      host::DecodeAudio(mochi::test::MakeTone(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 0.5, 48000, 2),
                        AudioType::Flac, "stereo", &error);
  ASSERT_TRUE(stereo) << error;
  EXPECT_EQ(stereo->Channels(), 2);
  EXPECT_EQ(stereo->Frequency(), 48000);
  EXPECT_EQ(stereo->Samples(), 24000);
}

TEST(AudioDecoder, TheDecodedMemoryIsCappedByWhatIsReallyDecoded) {
  platform::headless::HeadlessApp app;
  // A header claiming ten minutes over a file that holds half a second is decoded as what it holds.
  auto wav = mochi::test::MakeWav(0.5, 2);
  const std::uint32_t claimed = 600u * 44100u * 4u;
  std::memcpy(wav.data() + 40, &claimed, 4);  // the data chunk's size
  auto clip = host::DecodeAudio(wav, AudioType::Wav, "short");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Samples(), 22050);
  EXPECT_LT(clip->StorageBytes(), 22050u * 2u * sizeof(float) + 64u * 1024u);

  // Two seconds of stereo take 705,600 bytes decoded: over a cap of one second's worth.
  host::AudioDecodeLimits limits;
  limits.maxDecodedBytes = 44100u * 2u * sizeof(float);
  std::string error;
  EXPECT_FALSE(
      host::DecodeAudio(mochi::test::MakeWav(2.0, 2), AudioType::Wav, "long", &error, limits));
  EXPECT_NE(error.find("larger than 352800 bytes"), std::string::npos) << error;
  EXPECT_TRUE(
      host::DecodeAudio(mochi::test::MakeWav(0.9, 2), AudioType::Wav, "fits", &error, limits));
}

TEST(AudioDecoder, TruncatedFilesOfEveryTypeDecodeWhatTheyHoldOrAreRefused) {
  platform::headless::HeadlessApp app;
  struct Type {
    AudioType type;
    int format;
  };
  const Type types[] = {
      {AudioType::Wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
      {AudioType::Aiff, SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
      {AudioType::Flac, SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
      {AudioType::Mpeg, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
  };
  for (const Type& t : types) {
    const auto whole = mochi::test::MakeTone(t.format, 1.0);
    ASSERT_FALSE(whole.empty()) << host::AudioTypeName(t.type);
    // The whole file has to decode first, or a refusal of the cut one would say nothing about the
    // cut.
    ASSERT_TRUE(host::DecodeAudio(whole, t.type, "whole")) << host::AudioTypeName(t.type);
    for (double part : {0.6, 0.1}) {
      // The cut is copied into a buffer of its own size, so a read beyond it leaves the allocation
      // instead of landing in the rest of the file.
      const std::vector<std::uint8_t> cut(
          whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() * part));
      std::string error;
      auto clip = host::DecodeAudio(cut, t.type, "cut", &error);
      // Under the sanitizer build this also shows that nothing leaks or reads past the bytes.
      if (clip) {
        EXPECT_LE(clip->Samples(), 44100) << host::AudioTypeName(t.type);
      } else {
        EXPECT_FALSE(error.empty());
      }
    }
  }
}

TEST(AudioDecoder, OggIsRefusedBeforeLibsndfileSeesIt) {
  platform::headless::HeadlessApp app;
  // libsndfile leaks on broken Ogg files (found by the sanitizer build): none is opened at all.
  const auto ogg = mochi::test::MakeTone(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1.0);
  ASSERT_FALSE(ogg.empty());
  for (std::size_t size : {ogg.size(), ogg.size() / 2}) {
    std::string error;
    EXPECT_FALSE(host::DecodeAudio(std::span(ogg).first(size), AudioType::Unknown, "ogg", &error));
    // The intact and the halved file get the same message, which shows that the type is refused
    // and not the damage.
    EXPECT_EQ(error, "Ogg audio is not played");
  }
}

/// An ID3v2.4 tag of `size` bytes of frames (zeros: padding), `footer` adding its 10-byte footer.
std::vector<std::uint8_t> Id3Tag(std::size_t size, bool footer = false) {
  std::vector<std::uint8_t> tag{'I', 'D', '3', 4, 0, static_cast<std::uint8_t>(footer ? 0x10 : 0)};
  for (int shift : {21, 14, 7, 0}) tag.push_back(static_cast<std::uint8_t>((size >> shift) & 0x7F));
  tag.resize(tag.size() + size + (footer ? 10 : 0), 0);
  return tag;
}

std::vector<std::uint8_t> Joined(std::vector<std::uint8_t> a, std::span<const std::uint8_t> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(AudioDecoder, OggBehindId3TagsIsRefusedAndAnMp3NameNeedsMpegAudio) {
  platform::headless::HeadlessApp app;
  const auto ogg = mochi::test::MakeTone(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1.0);
  ASSERT_FALSE(ogg.empty());
  const std::span<const std::uint8_t> cutOgg = std::span(ogg).first(ogg.size() / 2);
  const std::vector<std::vector<std::uint8_t>> hidden{
      Joined(Id3Tag(100), cutOgg),
      Joined(Id3Tag(30, true), cutOgg),
      Joined(Joined(Id3Tag(20), Id3Tag(40)), cutOgg),
      Joined(Id3Tag(64), ogg),
  };
  // Under the sanitizer build the leak libsndfile has on broken Ogg files would fail this test.
  for (std::size_t i = 0; i < hidden.size(); ++i) {
    for (AudioType type : {AudioType::Unknown, AudioType::Mpeg}) {
      std::string error;
      EXPECT_FALSE(host::DecodeAudio(hidden[i], type, "song.mp3", &error)) << i;
      EXPECT_EQ(error, "Ogg audio is not played") << i;
    }
  }
  // A tag that claims more than the file holds leaves no audio.
  std::string error;
  auto tagOnly = Id3Tag(10);
  tagOnly[9] = 0x7F;
  EXPECT_FALSE(host::DecodeAudio(tagOnly, AudioType::Unknown, "x", &error));
  EXPECT_FALSE(error.empty());
  // What the name says must be what the bytes are; a tagged MP3 still plays.
  const auto wav = mochi::test::MakeWav(0.5);
  EXPECT_FALSE(host::DecodeAudio(Joined(Id3Tag(16), wav), AudioType::Mpeg, "song.mp3", &error));
  EXPECT_NE(error.find("MPEG"), std::string::npos) << error;
  const auto tagged = Joined(Id3Tag(200), mochi::test::MakeMp3(0.5));
  auto clip = host::DecodeAudio(tagged, AudioType::Mpeg, "song.mp3", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_NEAR(clip->Samples(), 22050, 3000);
}

TEST(AudioDecoder, FileNamesSayTheirAudioType) {
  EXPECT_EQ(host::AudioTypeOfFileName("song.mp3"), AudioType::Mpeg);
  EXPECT_EQ(host::AudioTypeOfFileName("Song.MP3"), AudioType::Mpeg);
  EXPECT_EQ(host::AudioTypeOfFileName("a.b.wav"), AudioType::Wav);
  EXPECT_EQ(host::AudioTypeOfFileName("x.aiff"), AudioType::Aiff);
  EXPECT_EQ(host::AudioTypeOfFileName("x.flac"), AudioType::Flac);
  // These have no known ending after the last dot: "mp3" has no dot at all and "song." has nothing
  // behind it. Ogg counts as unknown here, in line with the decoder's refusal.
  for (const char* other : {"x.ogg", "preferences.sqlite", "preferences.sqlite-wal", "mp3", "song.",
                            "analytics_events.jsonl", ""}) {
    EXPECT_EQ(host::AudioTypeOfFileName(other), AudioType::Unknown) << other;
  }
}

}  // namespace
