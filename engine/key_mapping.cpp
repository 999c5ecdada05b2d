#include "engine/key_mapping.hpp"

namespace varnotel {
KeyMapping mapKey(std::uint16_t) { return {}; }
void applyKey(KeypadEngine&, const KeyMapping&) {}
}  // namespace varnotel
