#include "core/extra_flags.hpp"

#include <algorithm>

namespace varnotel {

bool isExtraFlag(std::string_view tag) {
  return std::find(kExtraFlagTags.begin(), kExtraFlagTags.end(), tag) != kExtraFlagTags.end();
}

}  // namespace varnotel
