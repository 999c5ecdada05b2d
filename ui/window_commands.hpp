// The main window's commands beyond its buttons: each with its shortcuts, listed in the context menu.
#pragma once

#include <QAction>
#include <QList>

class QMenu;
class QWidget;

namespace varnotel {

struct WindowCommands {
  QAction* copy = nullptr;        // Ctrl+C, Ctrl+Insert: the "copier" button's command
  QAction* paste = nullptr;       // Ctrl+V, Shift+Insert: "coller"
  QAction* print = nullptr;       // Ctrl+P: "Imprimer"
  QAction* calculator = nullptr;  // "calculatrice"
  QAction* about = nullptr;       // F1: the About box
  QAction* quit = nullptr;        // Ctrl+Q: "arret"
};

// Creates the commands on `window`, so that their shortcuts work wherever the focus is in it.
WindowCommands createWindowCommands(QWidget* window);

// The context menu's entries in order, with their shortcuts shown.
void fillContextMenu(QMenu& menu, const WindowCommands& commands);

}  // namespace varnotel
