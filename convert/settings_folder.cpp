#include "convert/settings_folder.hpp"

#include <cstdlib>

namespace varnotel {

std::optional<std::string> userSettingsFolder(const EnvironmentValue& environment) {
  // The XDG base-directory rules call a relative path invalid, as they do an empty one.
  const std::optional<std::string> config = environment("XDG_CONFIG_HOME");
  if (config && config->starts_with('/')) return *config + "/varnotel/";
  const std::optional<std::string> home = environment("HOME");
  if (!home) return std::nullopt;
  return *home + "/.config/varnotel/";
}

std::optional<std::string> userSettingsFolder() {
  return userSettingsFolder([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read once at start
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
}

}  // namespace varnotel
