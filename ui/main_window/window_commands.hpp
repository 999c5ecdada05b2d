// The main window's commands beyond its buttons: each with its shortcuts, listed in the context menu.
#pragma once

#include <QAction>
#include <QList>

class QMenu;
class QWidget;

namespace varnotel {

struct WindowCommands {
  QAction* copy = nullptr;             // Ctrl+C, Ctrl+Insert: the "copier" button's command
  QAction* paste = nullptr;            // Ctrl+V, Shift+Insert: "coller"
  QAction* print = nullptr;            // Ctrl+P: "Imprimer"
  QAction* calculator = nullptr;       // "calculatrice"
  QAction* editCurrency = nullptr;     // F2: the currency dialog, as a double-click on a flag opens it
  QAction* pickCurrency = nullptr;     // F3: a currency for a row, from the currency picker
  QAction* updateRates = nullptr;      // F5: today's rates from the network
  QAction* importRates = nullptr;      // rates from a file
  QAction* dayRates = nullptr;         // the rates of another day, from the history
  QAction* savedRates = nullptr;       // back to the saved rates; shown while a past day is viewed
  QAction* automaticUpdate = nullptr;  // checkable: the rates updated when they are stale
  QAction* help = nullptr;             // F1: the help window
  QAction* about = nullptr;            // the About box, as the notice label opens it
  QAction* quit = nullptr;             // Ctrl+Q: "arret"
};

// Creates the commands on `window`, so that their shortcuts work wherever the focus is in it.
WindowCommands createWindowCommands(QWidget* window);

// The context menu's entries in order, with their shortcuts shown, below `heading` (the date of
// the rates, a disabled first line) unless it is empty. Every entry has an access key of its
// own in each language.
// `chart`, when given, follows the rates of another day (the chart of the row the menu is for).
void fillContextMenu(QMenu& menu, const WindowCommands& commands, const QString& heading,
                     QAction* chart = nullptr);

}  // namespace varnotel
