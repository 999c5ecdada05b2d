// The per-user settings folder, found by the same rule as the launcher.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace varnotel {

// Reads one environment variable; nothing when it is not set.
using EnvironmentValue = std::function<std::optional<std::string>(const char* name)>;

// $XDG_CONFIG_HOME/varnotel/ when XDG_CONFIG_HOME is an absolute path, otherwise
// $HOME/.config/varnotel/ (packaging/settings-folder.sh); nothing when HOME is not set (where the launcher
// stops too).
// The folder is only named: nothing is created.
std::optional<std::string> userSettingsFolder(const EnvironmentValue& environment);

// The same from the process's environment.
std::optional<std::string> userSettingsFolder();

}  // namespace varnotel
