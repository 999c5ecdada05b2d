// The tool buttons of the main window (copy, paste, print, quit, the system calculator).
#pragma once

#include <QPushButton>

namespace varnotel {

struct ToolButtons {
  QPushButton* copier = nullptr;
  QPushButton* coller = nullptr;
  QPushButton* imprimer = nullptr;
  QPushButton* arret = nullptr;
  QPushButton* calculatrice = nullptr;
};

// The tool buttons show pictures drawn for a screen of `devicePixelRatio`.
ToolButtons buildToolButtons(QWidget* window, qreal devicePixelRatio);

}  // namespace varnotel
