// The keypad of the main window, built at its layout positions.
#pragma once

#include <QPushButton>
#include <array>

#include "ui/main_window/tool_buttons.hpp"
#include "ui/widgets/fonts.hpp"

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

Keypad buildKeypad(QWidget* window, const LayoutFonts& fonts);

// A keypad or tool button: an up-arrow cursor, and it takes the focus from Tab and clicks alike.
QPushButton* makeKeypadButton(QWidget* window, const char* name, const QString& caption,
                              const QString& accessibleName, QRect geometry);

// Tab order: "0" to "9", "&C", "C&E", "+", "-", "X", "/", "=", "%", ".", then the tool buttons.
void setKeypadTabOrder(const Keypad& keypad, const ToolButtons& tools);

}  // namespace varnotel
