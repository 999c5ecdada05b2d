// Where a rate update comes from, which decides whether it asks, what it tells and what it ends.
#pragma once

namespace varnotel {

enum class UpdateSource {
  Update,     // the user's update from the network (F5, the menu, a click on the date line)
  Automatic,  // the automatic update: asks nothing, tells only a failure, never replaces newer rates
  Import,     // a file imported through the file dialog or dropped on the window
  PastDay,    // the rates of a past day chosen from the history
};

}  // namespace varnotel
