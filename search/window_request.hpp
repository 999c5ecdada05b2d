// Asks the calculator window, over the session bus, to show an amount; the bus starts the window
// when none runs.
#pragma once

#include <QDBusConnection>

#include "search/idle_exit.hpp"
#include "search/search_results.hpp"

namespace varnotel {

// The window's name on the session bus, its object and its interface.
inline constexpr const char* kWindowService = "io.github.varnotel.Varnotel";
inline constexpr const char* kWindowPath = "/io/github/varnotel/Varnotel";
inline constexpr const char* kWindowInterface = "io.github.varnotel.Varnotel1";

// Calls ShowAmount(currency, amount) without waiting for the answer; the process stays until it
// comes (`idle` counts the call as pending). An empty amount only brings the window up.
void requestWindow(const QDBusConnection& bus, const WindowAmount& amount, IdleExit& idle);

}  // namespace varnotel
