#pragma once
// Product settings (configuration host, legal texts...): text values by key with defaults given
// where they are read. The run command and tests set them; nothing in the app hard-codes them.

#include <map>
#include <string>

namespace host {

class Settings {
 public:
  /// The value of `key`, else `fallback` (a copy either way: a fallback is often a temporary).
  std::string Get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
  }
  bool Has(const std::string& key) const { return values_.count(key) != 0; }
  void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace host
