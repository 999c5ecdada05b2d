#include "core/code_page.hpp"
