// Whether the network connection is metered, from the first of Qt's network-information backends
// that can tell (on Linux only NetworkManager's, while NetworkManager runs).
#pragma once

#include "modules/network/network_module.hpp"

namespace varnotel {

Metered connectionMetered();

}  // namespace varnotel
