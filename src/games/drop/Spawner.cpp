/*
 * Releases copies of random templates while switched on, and sends the freeze event shortly after
 * being switched off. Start works out the end coordinate and the spawn range from the camera and
 * screen; StartSpawner schedules the first release, and Update then schedules and makes the
 * others. Points and lost lives arrive over the event bus and feed Difficulty, which sets both the
 * pause and the speed.
 */
#include "games/drop/Spawner.h"

#include <algorithm>

#include "core/EventManager.h"
#include "games/common/GameRandom.h"
#include "games/drop/Spawneable.h"
#include "host/os/Log.h"
#include "host/world/Camera.h"

namespace mochi {

void Spawner::Awake() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::ADD_POINTS);
  bus.Listen(*this, Evento::TAKE_LIFE);
  bus.Listen(*this, Evento::START_SPAWNER);
  bus.Listen(*this, Evento::STOP_SPAWNER);
}

GameRandom& Spawner::Random() {
  if (GameRandom* own = random.Get()) return *own;
  GameRandom& scene = GameRandom::InScene(GetEngine());
  random = scene.RefAs<GameRandom>();
  return scene;
}

void Spawner::Start() {
  host::Camera* camera = gameCamera.Get();
  if (!camera) {
    host::LogError("Spawner '" + Object().Name() +
                   "' has no game camera: the default view is used");
  }
  // Half the view's height gives half its width through the screen's aspect: 5 units on a 1080 by
  // 1920 screen make w 2.8125. Falling objects then end at y -7.5 and appear at x from -2.6125 to
  // 2.6125.
  const float h = camera ? camera->orthographicSize : 5.0f;
  const host::ScreenInfo screen = GetEngine().Os().Screen();
  const float w = screen.height > 0
                      ? h / static_cast<float>(screen.height) * static_cast<float>(screen.width)
                      : h;
  switch (direction) {
    case Direction::DOWN:
      to = -1.5f * h;
      break;
    case Direction::RIGHT:
      to = 1.5f * w;
      break;
    case Direction::LEFT:
      to = -1.5f * w;
      break;
  }
  if (withScreenLimits) {
    maxPointToAppear = direction == Direction::DOWN ? w : h;
    maxPointToAppear -= separationFromLimits;
    minPointToAppear = -maxPointToAppear;
  }
}

float Spawner::PauseUpperBound() const {
  if (!increaseVelocity) return maxTimeRangeToSpawn;
  const int d = Difficulty();
  if (d < 2000) {
    // With the default values d = 1000 gives 1.0 + 0.2 - 0.25 = 0.95 s.
    return maxTimeRangeToSpawn + 2.0f * minTimeRangeToSpawn -
           maxTimeRangeToSpawn * static_cast<float>(d) / limitPointsToAcelerateSpawn;
  }
  return 2.0f * minTimeRangeToSpawn;
}

float Spawner::SpeedLowerBound() const {
  if (!increaseVelocity) return spawnedBaseVelocity;
  return spawnedBaseVelocity + static_cast<float>(Difficulty()) / limitPointsToIncreaseSpeed;
}

void Spawner::NextSpawn() {
  nextSpawn = GetEngine().Clock().Time() + Random().Range(minTimeRangeToSpawn, PauseUpperBound());
}

host::GameObject* Spawner::Spawn() {
  if (spawneables.empty()) return nullptr;
  // Asking for the source first also fills the member when it was empty, so the copy below
  // receives a usable reference.
  GameRandom& random = Random();
  const glm::vec3 here = Object().WorldPosition();
  glm::vec3 at = here;
  const float across = random.Range(minPointToAppear, maxPointToAppear);
  if (direction == Direction::DOWN) {
    at.x = across;
  } else {
    at.y = across;
  }
  float speed = spawnedBaseVelocity;
  if (increaseVelocity) speed = random.Range(0.0f, spawnedBaseVelocity) + SpeedLowerBound();
  // Both ends of the draw are inclusive, hence the size less one; the empty list has already
  // returned.
  const int pick = random.Integer(0, static_cast<int>(spawneables.size()) - 1);

  host::Engine& engine = GetEngine();
  host::GameObject* parent = container.Get();
  host::GameObject& copy = engine.Instantiate(spawneables[static_cast<std::size_t>(pick)], parent);
  copy.SetWorldPosition(at);
  copy.transform.SetLocalAngleZ(0.0f);
  // Entries that are gone are dropped at each release, so the list doesn't grow through a long
  // game.
  std::erase_if(released_, [](const host::Ref<host::GameObject>& o) {
    return !o.Get() || o.Get()->BeingDestroyed();
  });
  released_.push_back(copy.GetRef());
  if (auto* spawned = copy.GetComponent<Spawneable>()) {
    spawned->random = this->random;
    spawned->MoveTo(direction, angle, to, speed, isRotable);
  } else {
    host::LogError("Spawner '" + Object().Name() + "': template " + std::to_string(pick) +
                   " made '" + copy.Name() + "', which cannot travel");
  }
  return &copy;
}

std::size_t Spawner::Released() const {
  return static_cast<std::size_t>(std::count_if(
      released_.begin(), released_.end(),
      [](const host::Ref<host::GameObject>& o) { return o.Get() && !o.Get()->BeingDestroyed(); }));
}

void Spawner::Update() {
  const float now = GetEngine().Clock().Time();
  if (isOn && now > nextSpawn) {
    // The next pause is drawn before this copy's position, speed and template.
    NextSpawn();
    Spawn();
  } else if (isStopped && stopSpawnTime < now) {
    EventManager::Manager().Send(Evento::STOP_SPAWNEABLE);
    isStopped = false;
  }
}

void Spawner::AddPoints(int puntosAsumar) {
  puntos += puntosAsumar;
}

void Spawner::TakeLife() {
  // Whole-number halving: a first loss at 1001 points leaves a discount of 500 and d = 501.
  puntosAcumulados = (puntos - puntosAcumulados) / 2;
}

void Spawner::StartSpawner() {
  isOn = true;
  isStopped = false;
  NextSpawn();  // still sees the points of the game before
  puntos = 0;
}

void Spawner::StopSpawner() {
  // The freeze waits 0.1 s in Update; a StartSpawner within that time clears the flag and cancels
  // it.
  isStopped = true;
  isOn = false;
  puntosAcumulados = 0;
  stopSpawnTime = GetEngine().Clock().Time() + 0.1f;
}

}  // namespace mochi
