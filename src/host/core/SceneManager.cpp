/*
 * Load requests only record a name; EndOfFrame makes the switch, destroying the old objects before
 * the new builder runs. A plain request goes ahead of a waiting asynchronous load, which stays
 * pending unless it names the same scene.
 */
#include "host/core/SceneManager.h"

#include "host/core/Engine.h"
#include "host/os/Log.h"

namespace host {

void SceneManager::Register(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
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

void SceneManager::EndOfFrame() {
  std::string target = requested_;
  // Cleared before the switch, so a LoadScene made by the builder survives until the next
  // EndOfFrame.
  requested_.clear();
  if (target.empty() && async_) {
    if (async_->progress_ < 0.9f) {
      async_->progress_ = 0.9f;  // the builder is code: ready after one frame
    } else if (async_->allowSceneActivation) {
      target = async_->scene_;
    }
  }
  if (target.empty()) return;
  if (async_ && async_->scene_ == target) {
    // Completed and released before Switch, so an asynchronous load started by the builder is not
    // dropped here.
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
