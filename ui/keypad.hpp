// The keypad and the tool buttons of the main window, built at their layout positions.
#pragma once

#include <QPushButton>
#include <array>

#include "ui/layout_font.hpp"

namespace varnotel {

// Operator symbols by the index of their button: "/", "+", "X", "-", "=".
inline constexpr std::array<char, 5> kOperatorSymbols = {'/', '+', 'X', '-', '='};
inline constexpr int kEqualsOperator = 4;

struct Keypad {
  std::array<QPushButton*, 10> number{};  // index = digit
  QPushButton* decimal = nullptr;
  QPushButton* cancel = nullptr;            // "&C", the window's cancel button
  QPushButton* cancelEntry = nullptr;       // "C&E"
  std::array<QPushButton*, 5> operators{};  // by index; "=" is the window's default button
  QPushButton* percent = nullptr;
};

struct ToolButtons {
  QPushButton* copier = nullptr;
  QPushButton* coller = nullptr;
  QPushButton* imprimer = nullptr;
  QPushButton* arret = nullptr;
  QPushButton* calculatrice = nullptr;
};

Keypad buildKeypad(QWidget* window, const LayoutFonts& fonts);

// The tool buttons show pictures drawn for a screen of `devicePixelRatio`.
ToolButtons buildToolButtons(QWidget* window, qreal devicePixelRatio);

// Tab order: "0" to "9", "&C", "C&E", "+", "-", "X", "/", "=", "%", ".", then the tool buttons.
void setKeypadTabOrder(const Keypad& keypad, const ToolButtons& tools);

}  // namespace varnotel
