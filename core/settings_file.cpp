#include "core/settings_file.hpp"
