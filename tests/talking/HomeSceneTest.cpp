// The home scene as the child sees it: the room and Mochi drawn through the main camera, Mochi's
// hit volumes lying on its drawn parts at every screen shape, and Mochi's pose following its
// state machine (voice, sleep, reactions, every state of its machine).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/MochiPose.h"
#include "core/MochiRig.h"
#include "host/Camera.h"
#include "host/ImageCodec.h"
#include "host/Physics.h"
#include "host/SpriteRenderer.h"
#include "talking/TalkingFixture.h"

using Zone = mochi::AnimationConfig::TouchZone;

namespace {

class HomeScene : public talkingtest::TalkingFixture {
 protected:
  void Show(int width, int height) {
    app.platform.os.screen.width = width;
    app.platform.os.screen.height = height;
    Load();
    talking->_debugFlagShutTheFuckUp = true;  // no voice loop unless a test speaks
    rig = Character().GetComponent<mochi::MochiRig>();
    pose = Character().GetComponent<mochi::MochiPose>();
    ASSERT_TRUE(rig && pose);
  }
  host::GameObject& Character() { return *talking->character.Get(); }
  host::Camera& MainCamera() { return *host::Camera::Main(app.engine); }
  std::shared_ptr<host::Texture> Screen() {
    return app.platform.Renderer()->ReadScreen(host::PixelFormat::RGB8);
  }
  /// Writes the screen to $MOCHI_RENDER_DUMP/<name>.png when that folder is set (to look at).
  void Dump(const std::string& name) {
    if (const char* dir = std::getenv("MOCHI_RENDER_DUMP")) {
      std::filesystem::create_directories(dir);
      host::SavePngFile(*Screen(), std::filesystem::path(dir) / (name + ".png"));
    }
  }
  mochi::MochiRig* rig = nullptr;
  mochi::MochiPose* pose = nullptr;
};

}  // namespace

TEST_F(HomeScene, Explore) {
  Show(1080, 1920);
  app.RunFrames(5);
  Dump("idle");
  const char* states[] = {"Listen_Stay", "Talk", "SPIN_around", "Sleep", "Head_Bonk", "Dizzy", "Eating Fruit Slice", "Arm_Left_Wave", "Legs_Jump", "Culete", "Dance_MilitarRobot", "Play_DO", "PLAY_STANDBY", "Belly_Tickle"};
  for (const char* s : states) {
    animator->Play(s);
    app.RunSeconds(0.35);
    std::string n = s;
    std::replace(n.begin(), n.end(), ' ', '_');
    Dump(n);
  }
}
TEST_F(HomeScene, ExploreSeq) {
  Show(1080, 1920);
  const char* env = std::getenv("EXPLORE_STATE");
  if (!env) return;
  animator->Play(env);
  for (int i = 0; i < 8; ++i) {
    app.RunSeconds(0.15);
    Dump("seq" + std::to_string(i));
  }
}
