// Writes the app's generated assets. Deterministic: the same files at every run.
//
//   mochi_assetgen <assets folder>         the catalogue's downloadable songs as MP3 under
//                                          config/songs/ (where the embedded configuration host
//                                          serves them) and the collection's app icons as PNG;
//                                          run by hand, kept in git
//   mochi_assetgen --sounds <folder>       the home scene's reaction sounds and the music room's
//                                          piano notes (piano/<note>.wav) as 16-bit mono WAV
//                                          files at 44.1 kHz, the puzzle room's (puzzle_*.wav at
//                                          22.05 kHz), the photo booth's shutter
//                                          (photo_shutter.wav) and the drop game's sounds and
//                                          looping tune (drop/*.wav at 22.05 kHz), the hearts
//                                          game's song and sounds (hearts_*.wav, 22.05 kHz); run
//                                          by the build into its resources (Sounds/), not kept in
//                                          git
//   mochi_assetgen --dance-songs <folder>  the dance room's built-in songs, mochi_bounce.mp3 and
//                                          happy_hop.mp3; run by the build into its resources
//                                          (MochiDance/Audio/), not kept in git
//   mochi_assetgen --mp3 <from> <to>       every WAV under <from> as an MP3 of the same name
//                                          and rate under <to> (the web bundle's sounds: a
//                                          tenth of the bytes, every frame kept, no gap added)

#include <png.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "DropSounds.h"
#include "HeartsSounds.h"
#include "PhotoSounds.h"
#include "PianoNotes.h"
#include "PuzzleSounds.h"
#include "ReactionSounds.h"
#include "Wav.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

struct Note {
  int midi;  // 0: rest
  float beats;
};

struct Song {
  const char* path;  // under the output folder
  float bpm;
  int repeats;
  std::vector<Note> melody;
  std::vector<int> bass;  // one root note per bar of four beats; major chords on it
};

float Frequency(int midi) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

/// A plucked tone: a quick attack and a decay over its length; `soft` is a pure sine, otherwise
/// two overtones give it a toy-xylophone colour.
void AddTone(std::vector<float>& out, std::size_t start, std::size_t length, float frequency,
             float gain, bool soft) {
  const float attack = 0.01f * kRate;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    float envelope = std::min(1.0f, static_cast<float>(i) / attack) *
                     std::exp(-3.0f * static_cast<float>(i) / static_cast<float>(length));
    float wave = std::sin(2 * kPi * frequency * t);
    if (!soft)
      wave += 0.3f * std::sin(4 * kPi * frequency * t) + 0.1f * std::sin(6 * kPi * frequency * t);
    out[start + i] += gain * envelope * wave;
  }
}

/// A soft kick: a sine falling from 120 to 50 Hz in a tenth of a second.
void AddKick(std::vector<float>& out, std::size_t start, float gain) {
  const auto length = static_cast<std::size_t>(0.18f * kRate);
  float phase = 0.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    phase += 2 * kPi * (50.0f + 70.0f * std::exp(-t * 30.0f)) / kRate;
    out[start + i] += gain * std::exp(-t * 18.0f) * std::sin(phase);
  }
}

/// A shaker: a short burst of noise, high-passed by differencing (a fixed generator, so every
/// run writes the same file).
void AddShaker(std::vector<float>& out, std::size_t start, float gain, std::uint32_t& seed) {
  const auto length = static_cast<std::size_t>(0.05f * kRate);
  float last = 0.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const float noise = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    const float t = static_cast<float>(i) / kRate;
    out[start + i] += gain * std::exp(-t * 70.0f) * (noise - last);
    last = noise;
  }
}

/// Melody, a chord on every bar (the root's major triad, softly held), bass on each beat
/// (root and fifth), a kick on beats one and three and a shaker between the beats; a short fade
/// at both ends.
std::vector<float> Render(const Song& song) {
  const float beat = 60.0f / song.bpm * kRate;
  float melodyBeats = 0;
  for (const Note& n : song.melody) melodyBeats += n.beats;
  const auto total = static_cast<std::size_t>(melodyBeats * song.repeats * beat + kRate);
  std::vector<float> out(total, 0.0f);
  std::size_t at = 0;
  for (int r = 0; r < song.repeats; ++r) {
    for (const Note& n : song.melody) {
      const auto length = static_cast<std::size_t>(n.beats * beat);
      // The last time round the tune goes an octave up, brighter, to close the song.
      const int lift = (r == song.repeats - 1 && song.repeats > 2) ? 12 : 0;
      if (n.midi > 0) AddTone(out, at, length, Frequency(n.midi + lift), 0.33f, false);
      at += length;
    }
  }
  const int bars = static_cast<int>(melodyBeats * song.repeats / 4);
  std::uint32_t seed = 12345u;
  for (int b = 0; b < bars && !song.bass.empty(); ++b) {
    const int root = song.bass[static_cast<std::size_t>(b) % song.bass.size()];
    const auto bar = static_cast<std::size_t>(b * 4 * beat);
    for (int interval : {0, 4, 7}) {
      AddTone(out, bar, static_cast<std::size_t>(4 * beat), Frequency(root + interval), 0.07f,
              true);
    }
    for (int q = 0; q < 4; ++q) {
      const auto start = static_cast<std::size_t>((b * 4 + q) * beat);
      AddTone(out, start, static_cast<std::size_t>(beat), Frequency(root - 12 + (q % 2 ? 7 : 0)),
              0.25f, true);
      if (q % 2 == 0) AddKick(out, start, 0.35f);
      AddShaker(out, start + static_cast<std::size_t>(beat / 2), 0.05f, seed);
    }
  }
  out = assetgen::Normalised(std::move(out), 0.8f);
  const auto fade = static_cast<std::size_t>(0.02f * kRate);
  for (std::size_t i = 0; i < fade && i < out.size(); ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    out[i] *= g;
    out[out.size() - 1 - i] *= g;
  }
  return out;
}

bool WriteMp3(const fs::path& file, const std::vector<float>& samples) {
  fs::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) {
    std::fprintf(stderr, "can't write %s: %s\n", file.c_str(), sf_strerror(nullptr));
    return false;
  }
  double level = 0.7;  // smaller files; these are simple tunes
  sf_command(out, SFC_SET_COMPRESSION_LEVEL, &level, sizeof(level));
  sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(out);
  return true;
}

struct Icon {
  const char* path;
  std::uint8_t r, g, b;
  int glyph;  // 0 note, 1 star, 2 heart, 3 puzzle dot
};

bool InsideGlyph(int glyph, float x, float y) {  // x, y in -1..1
  switch (glyph) {
    case 0:  // a note: head and stem
      return std::hypot(x + 0.15f, y - 0.35f) < 0.28f ||
             (x > 0.05f && x < 0.17f && y > -0.6f && y < 0.4f);
    case 1: {  // a five-pointed star: point in the polygon of its ten corners
      float vx[10], vy[10];
      for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = i % 2 ? 0.28f : 0.68f;
        vx[i] = r * std::cos(a);
        vy[i] = r * std::sin(a);
      }
      bool in = false;
      for (int i = 0, j = 9; i < 10; j = i++) {
        if ((vy[i] > y) != (vy[j] > y) &&
            x < (vx[j] - vx[i]) * (y - vy[i]) / (vy[j] - vy[i]) + vx[i]) {
          in = !in;
        }
      }
      return in;
    }
    case 2: {  // a heart
      const float hx = x * 1.2f, hy = -y * 1.2f + 0.2f;
      const float v = std::pow(hx * hx + hy * hy - 0.35f, 3) - hx * hx * hy * hy * hy;
      return v < 0;
    }
    default:  // four dots
      return std::hypot(std::abs(x) - 0.3f, std::abs(y) - 0.3f) < 0.2f;
  }
}

bool WriteIcon(const fs::path& file, const Icon& icon) {
  constexpr int kSize = 128;
  std::vector<std::uint8_t> pixels(kSize * kSize * 4);
  for (int py = 0; py < kSize; ++py) {
    for (int px = 0; px < kSize; ++px) {
      const float x = (px + 0.5f) / kSize * 2 - 1, y = (py + 0.5f) / kSize * 2 - 1;
      // Rounded square with a soft vertical gradient.
      const float cx = std::max(std::abs(x) - 0.7f, 0.0f), cy = std::max(std::abs(y) - 0.7f, 0.0f);
      const bool inside = std::hypot(cx, cy) < 0.28f;
      std::uint8_t* p = &pixels[static_cast<std::size_t>((py * kSize + px) * 4)];
      if (!inside) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      const float shade = 1.0f - 0.25f * (y + 1) / 2;
      const bool glyph = InsideGlyph(icon.glyph, x, y);
      p[0] = glyph ? 255 : static_cast<std::uint8_t>(icon.r * shade);
      p[1] = glyph ? 255 : static_cast<std::uint8_t>(icon.g * shade);
      p[2] = glyph ? 255 : static_cast<std::uint8_t>(icon.b * shade);
      p[3] = 255;
    }
  }
  fs::create_directories(file.parent_path());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kSize;
  image.height = kSize;
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    std::fprintf(stderr, "can't write %s: %s\n", file.c_str(), image.message);
    return false;
  }
  return true;
}

constexpr int kSoundRate = 44100;

bool WriteWav(const fs::path& file, const std::vector<float>& samples) {
  return assetgen::WriteMonoWav(file, samples, kSoundRate);
}

bool WriteSounds(const fs::path& folder) {
  fs::create_directories(folder / "piano");
  bool ok = true;
  for (std::string_view name : assetgen::kReactionSounds) {
    ok = WriteWav(folder / (std::string(name) + ".wav"),
                  assetgen::ReactionSound(name, kSoundRate)) &&
         ok;
  }
  for (const assetgen::PianoKeyNote& key : assetgen::kPianoNotes) {
    ok = WriteWav(folder / "piano" / (std::string(key.name) + ".wav"),
                  assetgen::PianoNote(key.frequency, kSoundRate)) &&
         ok;
  }
  ok = WriteWav(folder / "photo_shutter.wav", assetgen::PhotoShutter(kSoundRate)) && ok;
  ok = WritePuzzleSounds(folder) && ok;
  ok = WriteHeartsSounds(folder) && ok;
  return assetgen::WriteDropSounds(folder) && ok;
}

/// The WAV at `from` as a variable bit-rate MP3 at `to`, its rate and channels kept. LAME pads
/// the stream; the frame count in its header lets the decoder give back exactly the frames written.
bool WavToMp3(const fs::path& from, const fs::path& to) {
  SF_INFO in{};
  SNDFILE* wav = sf_open(from.c_str(), SFM_READ, &in);
  if (!wav) {
    std::fprintf(stderr, "can't read %s: %s\n", from.c_str(), sf_strerror(nullptr));
    return false;
  }
  std::vector<float> samples(static_cast<std::size_t>(in.frames) *
                             static_cast<std::size_t>(in.channels));
  const sf_count_t frames = sf_readf_float(wav, samples.data(), in.frames);
  sf_close(wav);
  fs::create_directories(to.parent_path());
  SF_INFO info{};
  info.samplerate = in.samplerate;
  info.channels = in.channels;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* out = sf_open(to.c_str(), SFM_WRITE, &info);
  if (!out) {
    std::fprintf(stderr, "can't write %s: %s\n", to.c_str(), sf_strerror(nullptr));
    return false;
  }
  // 0.2 of libsndfile's scale (0 best, 1 smallest): clean to the ear on these synthesised
  // sounds, 47-53 dB from the WAV on the reactions and the piano.
  double level = 0.2;
  sf_command(out, SFC_SET_COMPRESSION_LEVEL, &level, sizeof(level));
  int mode = SF_BITRATE_MODE_VARIABLE;
  sf_command(out, SFC_SET_BITRATE_MODE, &mode, sizeof(mode));
  const bool ok = sf_writef_float(out, samples.data(), frames) == frames;
  sf_close(out);
  if (!ok) std::fprintf(stderr, "can't write %s\n", to.c_str());
  return ok;
}

bool ConvertToMp3(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) {
    std::fprintf(stderr, "no folder %s\n", from.c_str());
    return false;
  }
  bool ok = true;
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".wav") continue;
    fs::path target = to / fs::relative(entry.path(), from);
    target.replace_extension(".mp3");
    ok = WavToMp3(entry.path(), target) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--sounds") return WriteSounds(argv[2]) ? 0 : 1;
  if (argc == 4 && std::string(argv[1]) == "--mp3") return ConvertToMp3(argv[2], argv[3]) ? 0 : 1;
  if (argc != 2 && !(argc == 3 && std::string(argv[1]) == "--dance-songs")) {
    std::fprintf(
        stderr,
        "usage: mochi_assetgen <assets folder> | --sounds <folder> | --dance-songs <folder> |\n"
        "       --mp3 <from> <to>\n");
    return 2;
  }
  // The dance room's built-in songs: four times round, about half a minute each.
  const std::vector<Song> danceSongs = {
      {"mochi_bounce.mp3",
       120,
       4,
       {{72, 1},
        {76, 1},
        {79, 1},
        {76, 1},
        {77, 1},
        {74, 1},
        {71, 2},
        {72, 1},
        {74, 1},
        {76, 1},
        {79, 1},
        {81, 2},
        {79, 2}},
       {60, 55, 60, 55}},
      {"happy_hop.mp3",
       132,
       4,
       {{67, 0.5f},
        {67, 0.5f},
        {72, 1},
        {71, 0.5f},
        {72, 0.5f},
        {74, 1},
        {76, 2},
        {74, 1},
        {72, 1},
        {69, 1},
        {71, 1},
        {72, 4}},
       {60, 53, 55, 60}},
  };
  if (argc == 3) {
    bool written = true;
    for (const Song& song : danceSongs) {
      written = WriteMp3(fs::path(argv[2]) / song.path, Render(song)) && written;
    }
    return written ? 0 : 1;
  }
  const fs::path assets = argv[1];
  const std::vector<Song> songs = {
      {"config/songs/sunny_day.mp3",
       110,
       4,
       {{64, 1},
        {67, 1},
        {69, 2},
        {67, 1},
        {64, 1},
        {62, 2},
        {60, 1},
        {62, 1},
        {64, 1},
        {67, 1},
        {64, 4}},
       {60, 57, 53, 55}},
      {"config/songs/robot_groove.mp3",
       124,
       4,
       {{60, 0.5f},
        {0, 0.5f},
        {63, 0.5f},
        {65, 0.5f},
        {67, 1},
        {70, 1},
        {67, 0.5f},
        {65, 0.5f},
        {63, 1},
        {60, 2}},
       {48, 48, 51, 46}},
      {"config/songs/bubble_waltz.mp3",
       150,
       4,
       {{67, 1}, {71, 1}, {74, 1}, {72, 2}, {71, 1}, {69, 1}, {72, 1}, {76, 1}, {74, 3}, {0, 1}},
       {55, 60, 62, 55}},
  };
  bool ok = true;
  for (const Song& song : songs) ok = WriteMp3(assets / song.path, Render(song)) && ok;
  const Icon icons[] = {
      {"config/Collection/icons/mochi_piano.png", 244, 143, 177, 0},
      {"config/Collection/icons/star_painter.png", 100, 181, 246, 1},
      {"config/Collection/icons/heart_garden.png", 129, 199, 132, 2},
      {"config/Collection/icons/puzzle_pals.png", 255, 183, 77, 3},
  };
  for (const Icon& icon : icons) ok = WriteIcon(assets / icon.path, icon) && ok;
  return ok ? 0 : 1;
}
