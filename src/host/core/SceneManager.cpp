#include "host/core/SceneManager.h"

#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/os/Platform.h"
#include "host/os/ResourcePackages.h"

namespace host {

void SceneManager::Register(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void SceneManager::RegisterReadAhead(const std::string& name, SceneBuilder readAhead) {
  readAheads_[name] = std::move(readAhead);
}

void SceneManager::ReadAhead(const std::string& name) {
  auto it = readAheads_.find(name);
  if (it == readAheads_.end()) return;
  const SceneBuilder readAhead = it->second;  // a copy: it may register more
  readAhead(engine_);
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    LogError("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
    return false;
  }
  requested_ = name;
  return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!Has(name)) {
    LogError("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
    return nullptr;
  }
  if (async_) async_->done_ = true;  // a newer load replaces one still waiting
  async_ = std::make_shared<SceneLoad>();
  async_->scene_ = name;
  return async_;
}

bool SceneManager::ResourcesReady(const std::string& name) {
  ResourcePackages* packages = engine_.Platform().Packages();
  if (!packages || packages->SceneReady(name)) {
    waitingFor_.clear();
    return true;
  }
  if (waitingFor_ != name) {
    waitingFor_ = name;
    Log("Scene '" + name + "' waits for its pictures and sounds to arrive");
  }
  return false;
}

void SceneManager::EndOfFrame() {
  std::string target = requested_;
  requested_.clear();
  // A scene whose resources are still on their way is held, asked for again every frame; the
  // scene on the screen runs on meanwhile.
  if (!target.empty() && !ResourcesReady(target)) {
    requested_ = target;
    return;
  }
  if (target.empty() && async_) {
    if (async_->progress_ < 0.9f) {
      // The builder is code: ready after one frame, once its resources are here.
      if (ResourcesReady(async_->scene_)) async_->progress_ = 0.9f;
    } else if (async_->allowSceneActivation) {
      target = async_->scene_;
    }
  }
  if (target.empty()) return;
  if (async_ && async_->scene_ == target) {
    async_->progress_ = 1.0f;
    async_->done_ = true;
    async_.reset();
  }
  Switch(target);
}

void SceneManager::Switch(const std::string& name) {
  engine_.DestroySceneObjects();
  active_ = name;
  auto builder = builders_.at(name);  // a copy: the builder may register scenes
  engine_.Build([&] { builder(engine_); });
  Log("Scene '" + name + "' opened");
}

}  // namespace host
