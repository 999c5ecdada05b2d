#include "core/number_text.hpp"
