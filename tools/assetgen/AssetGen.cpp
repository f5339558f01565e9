// Writes the app's generated assets. Deterministic: the same files at every run.
//
//   mochi_assetgen <assets folder>      short synthesised songs as MP3 (built-in ones under
//                                       songs/, downloadable ones under config/songs/ where the
//                                       embedded configuration host serves them) and the
//                                       collection's app icons as PNG, the drop game's sounds and
//                                       looping tune as FLAC under sounds/drop/ (FLAC loops
//                                       sample-exactly, MP3's padding would not); run by hand,
//                                       kept in git
//   mochi_assetgen --sounds <folder>    the home scene's reaction sounds and the music room's
//                                       piano notes (piano/<note>.wav) as 16-bit mono WAV files
//                                       at 44.1 kHz, and the puzzle room's (puzzle_*.wav at
//                                       22.05 kHz), and the hearts game's song and sounds
//                                       (hearts_*.wav, 22.05 kHz); run by the build into its resources
//                                       (Sounds/), not kept in git

#include <png.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "HeartsSounds.h"
#include "PianoNotes.h"
#include "PuzzleSounds.h"
#include "ReactionSounds.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

struct Note {
  int midi;  // 0: rest
  float beats;
};

struct Song {
  const char* path;  // under the assets folder
  float bpm;
  int repeats;
  std::vector<Note> melody;
  std::vector<int> bass;  // one root note per bar of four beats
};

float Frequency(int midi) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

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
      if (n.midi > 0) AddTone(out, at, length, Frequency(n.midi), 0.35f, false);
      at += length;
    }
  }
  // Bass, one note per bar, and a soft tick on every beat.
  const int bars = static_cast<int>(melodyBeats * song.repeats / 4);
  for (int b = 0; b < bars && !song.bass.empty(); ++b) {
    const int root = song.bass[static_cast<std::size_t>(b) % song.bass.size()];
    for (int q = 0; q < 4; ++q) {
      const auto start = static_cast<std::size_t>((b * 4 + q) * beat);
      AddTone(out, start, static_cast<std::size_t>(beat), Frequency(root - 12 + (q % 2 ? 7 : 0)),
              0.25f, true);
      AddTone(out, start, static_cast<std::size_t>(0.05f * kRate), 2000.0f, 0.04f, true);
    }
  }
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::abs(v));
  for (float& v : out) v = v / peak * 0.8f;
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

// [SECTION] The drop game's sounds

/// A sine sweep from `f0` to `f1` Hz over `seconds`, with a quick attack and an exponential fade.
void AddSweep(std::vector<float>& out, float at, float seconds, float f0, float f1, float gain,
              float decay = 4.0f) {
  const auto start = static_cast<std::size_t>(at * kRate);
  const auto length = static_cast<std::size_t>(seconds * kRate);
  float phase = 0.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(length);
    const float f = f0 + (f1 - f0) * x;
    phase += 2 * kPi * f / kRate;
    const float envelope = std::min(1.0f, static_cast<float>(i) / (0.004f * kRate)) *
                           std::exp(-decay * x);
    out[start + i] += gain * envelope * (std::sin(phase) + 0.2f * std::sin(2 * phase));
  }
}

/// Soft noise (a fixed sequence, low-passed) for the thud of a hit.
void AddThud(std::vector<float>& out, float at, float seconds, float gain) {
  const auto start = static_cast<std::size_t>(at * kRate);
  const auto length = static_cast<std::size_t>(seconds * kRate);
  std::uint32_t state = 12345u;
  float low = 0.0f;
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const float white = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    low += 0.08f * (white - low);
    const float x = static_cast<float>(i) / static_cast<float>(length);
    out[start + i] += gain * low * std::exp(-6.0f * x);
  }
}

std::vector<float> Normalised(std::vector<float> out, float level) {
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::abs(v));
  if (peak > 0) {
    for (float& v : out) v = v / peak * level;
  }
  return out;
}

/// A caught treat: two bright rising blips, a happy "nom".
std::vector<float> EatingSound() {
  std::vector<float> out(static_cast<std::size_t>(0.32f * kRate), 0.0f);
  AddSweep(out, 0.0f, 0.09f, 620.0f, 940.0f, 0.6f);
  AddSweep(out, 0.09f, 0.14f, 880.0f, 1320.0f, 0.6f);
  AddSweep(out, 0.16f, 0.14f, 1760.0f, 1980.0f, 0.15f, 6.0f);
  return Normalised(std::move(out), 0.8f);
}

/// A hit by an enemy: a soft cartoon "bonk" falling into a "plop".
std::vector<float> CataplofSound() {
  std::vector<float> out(static_cast<std::size_t>(0.55f * kRate), 0.0f);
  AddThud(out, 0.0f, 0.12f, 0.5f);
  AddSweep(out, 0.0f, 0.28f, 420.0f, 110.0f, 0.7f, 3.0f);
  AddSweep(out, 0.26f, 0.26f, 240.0f, 170.0f, 0.45f, 5.0f);  // the wobble after
  return Normalised(std::move(out), 0.8f);
}

/// The count-down: a beep with each of the three numbers (0.9 s apart), then a bright chord as
/// the start sign shows; 3.6 s in all.
std::vector<float> CountSound() {
  std::vector<float> out(static_cast<std::size_t>(3.6f * kRate), 0.0f);
  for (int i = 0; i < 3; ++i) AddSweep(out, 0.9f * static_cast<float>(i), 0.18f, 880.0f, 880.0f, 0.5f);
  for (int midi : {84, 88, 91}) {
    AddSweep(out, 2.7f, 0.6f, Frequency(midi), Frequency(midi), 0.35f, 3.0f);
  }
  return Normalised(std::move(out), 0.8f);
}

/// The end of a game: after a short rest, a cheerful rising arpeggio.
std::vector<float> EndingSound() {
  std::vector<float> out(static_cast<std::size_t>(1.8f * kRate), 0.0f);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const float f = Frequency(notes[i]);
    AddSweep(out, 0.4f + 0.14f * static_cast<float>(i), i == 3 ? 0.9f : 0.3f, f, f, 0.5f, 3.0f);
  }
  return Normalised(std::move(out), 0.8f);
}

/// The game's tune: eight bars at 132 beats a minute that loop without a seam (notes that ring
/// past the end are folded back onto the start).
std::vector<float> DropTune() {
  constexpr float kBpm = 132.0f;
  const float beat = 60.0f / kBpm;
  constexpr int kBars = 8;
  const auto total = static_cast<std::size_t>(std::lround(kBars * 4 * beat * kRate));
  std::vector<float> loop(total, 0.0f);
  std::vector<float> scratch(total * 2, 0.0f);
  const Note melody[] = {{72, 0.5f}, {74, 0.5f}, {76, 1}, {79, 1}, {76, 1},   // bar 1
                         {77, 1},    {76, 0.5f}, {74, 0.5f}, {72, 2},          // bar 2
                         {67, 0.5f}, {69, 0.5f}, {72, 1}, {74, 1}, {76, 1},    // bar 3
                         {74, 2},    {0, 1},     {71, 1},                      // bar 4
                         {72, 0.5f}, {74, 0.5f}, {76, 1}, {79, 1}, {81, 1},    // bar 5
                         {79, 1},    {77, 0.5f}, {76, 0.5f}, {74, 2},          // bar 6
                         {76, 1},    {74, 1},    {72, 1}, {71, 1},             // bar 7
                         {72, 3},    {0, 1}};                                  // bar 8
  float at = 0.0f;
  for (const Note& n : melody) {
    if (n.midi > 0) {
      const auto start = static_cast<std::size_t>(at * beat * kRate);
      AddTone(scratch, start, static_cast<std::size_t>(n.beats * beat * kRate * 1.2f),
              Frequency(n.midi), 0.3f, false);
    }
    at += n.beats;
  }
  const int bass[] = {48, 53, 45, 55, 48, 53, 50, 55};
  for (int bar = 0; bar < kBars; ++bar) {
    for (int q = 0; q < 4; ++q) {
      const auto start = static_cast<std::size_t>((static_cast<float>(bar * 4 + q) * beat) * kRate);
      const int note = bass[bar] + (q % 2 ? 7 : 0);
      AddTone(scratch, start, static_cast<std::size_t>(beat * kRate), Frequency(note), 0.22f, true);
      AddTone(scratch, start, static_cast<std::size_t>(0.04f * kRate), 2400.0f, q == 0 ? 0.05f : 0.03f,
              true);
    }
  }
  for (std::size_t i = 0; i < scratch.size(); ++i) loop[i % total] += scratch[i];
  return Normalised(std::move(loop), 0.7f);
}

bool WriteFlac(const fs::path& file, const std::vector<float>& samples) {
  fs::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) {
    std::fprintf(stderr, "can't write %s: %s\n", file.c_str(), sf_strerror(nullptr));
    return false;
  }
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
  SF_INFO info{};
  info.samplerate = kSoundRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out || samples.empty()) {
    std::fprintf(stderr, "can't write %s: %s\n", file.c_str(), sf_strerror(out));
    if (out) sf_close(out);
    return false;
  }
  const bool ok = sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size())) ==
                  static_cast<sf_count_t>(samples.size());
  sf_close(out);
  return ok;
}

bool WriteSounds(const fs::path& folder) {
  fs::create_directories(folder / "piano");
  bool ok = true;
  for (std::string_view name : assetgen::kReactionSounds) {
    ok = WriteWav(folder / (std::string(name) + ".wav"), assetgen::ReactionSound(name, kSoundRate)) &&
         ok;
  }
  for (const assetgen::PianoKeyNote& key : assetgen::kPianoNotes) {
    ok = WriteWav(folder / "piano" / (std::string(key.name) + ".wav"),
                  assetgen::PianoNote(key.frequency, kSoundRate)) &&
         ok;
  }
  ok = WriteHeartsSounds(folder) && ok;
  return WritePuzzleSounds(folder) && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--sounds") return WriteSounds(argv[2]) ? 0 : 1;
  if (argc != 2) {
    std::fprintf(stderr, "usage: mochi_assetgen <assets folder> | --sounds <folder>\n");
    return 2;
  }
  const fs::path assets = argv[1];
  const std::vector<Song> songs = {
      {"songs/mochi_bounce.mp3",
       120,
       2,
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
      {"songs/happy_hop.mp3",
       132,
       2,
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
      {"config/songs/sunny_day.mp3",
       110,
       2,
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
       3,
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
       2,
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
  ok = WriteFlac(assets / "sounds/drop/eating.flac", EatingSound()) && ok;
  ok = WriteFlac(assets / "sounds/drop/cataplof.flac", CataplofSound()) && ok;
  ok = WriteFlac(assets / "sounds/drop/count.flac", CountSound()) && ok;
  ok = WriteFlac(assets / "sounds/drop/ending.flac", EndingSound()) && ok;
  ok = WriteFlac(assets / "sounds/drop/music.flac", DropTune()) && ok;
  return ok ? 0 : 1;
}
