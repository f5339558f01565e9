// The music room as a child uses it: keys, song buttons, the song player, leaving.

#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "host/audio/AudioClip.h"
#include "host/core/SceneManager.h"
#include "host/ui/Image.h"
#include "host/world/ParticleSystem.h"
#include "music/Activa_Notas.h"
#include "music/PianoKeyLook.h"
#include "support/AudioAnalysis.h"
#include "MusicFixture.h"

using namespace mochi;
using mochi::test::MusicRoom;

TEST_F(MusicRoom, OpensWithThePianoTheSongButtonsOffAndMochiAtThePiano) {
  scene.Dump("music_room");
  EXPECT_EQ(MochiState(), "PLAY_STANDBY");
  for (int song = 1; song <= 5; ++song) {
    EXPECT_FALSE(Button(song).isOn);
    EXPECT_EQ(scene.app.engine.FindByName("SongButton" + std::to_string(song))
                  ->GetComponent<host::Image>()
                  ->sprite->name,
              "boton_off");
  }
  for (std::size_t i = 0; i < MusicSongs::kKeyCount; ++i) {
    ASSERT_TRUE(controller->keyClips[i]) << i;
    EXPECT_EQ(controller->keyClips[i]->Frequency(), 44100);
  }
  EXPECT_FALSE(scene.Log().ContainsError(""));
}
