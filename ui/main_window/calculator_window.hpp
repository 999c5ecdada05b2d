// The main window "Varnotel": twenty currency rows beside the keypad on a purple panel.
//
// Path of a key: a click or a typed character reaches this window, which calls one operation
// of the keypad engine (engine/); the engine edits the active row's text in the shared CALC
// state and, for an operator, has the conversion core (core/) rewrite the other rows; the
// window then draws every readout from the table.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/currency_table.hpp"
#include "core/reload_refresh.hpp"
#include "core/settings_file.hpp"
#include "engine/keypad_engine.hpp"
#include "ui/main_window/background.hpp"
#include "ui/main_window/currency_row.hpp"
#include "ui/main_window/keypad.hpp"
#include "ui/main_window/window_commands.hpp"
#include "ui/services/clock.hpp"
#include "ui/widgets/clickable_label.hpp"
#include "ui/widgets/fonts.hpp"

class QContextMenuEvent;
class QKeyEvent;

namespace varnotel {

class AutomaticUpdate;
class CurrencyPickerCommand;
class RatesCommands;
class HistoryCommands;
class RatesDateLine;

class Calculator : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and runs its load step (background, version, engine reset, settings).
  // `clock` is the program's one clock, made in main, which outlives the window.
  Calculator(CALC& calc, const Clock& clock, QWidget* parent = nullptr);

  // The load step; the clear key runs it again.
  void load();

  // Makes row `row` the active one and gives every readout its selected or unselected look.
  void selectRow(int row);

  // Shows every row's readoutText in its readout.
  void drawReadouts();

  // Draws rows 0..19 from the table's shown state.
  void drawRows();

  // Reads the settings file again and refreshes every row by the one rule after a reload:
  // the active currency keeps its amount, or the Euro row becomes the active one.
  void reloadTable();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private slots:
  // The configuration dialog, the About box and the tool-button commands.
  void configureRow(int row);
  // The dialog for the active row; from the Euro row, for the first free row.
  void editCurrency();
  void showAbout();
  void copyAmount();
  void pasteAmount();
  void printAmounts();
  void bringUpCalculator();

 private:
  struct Panel {
    QWidget* shape = nullptr;            // Shape1, the purple panel behind the keypad
    QLabel* version = nullptr;           // nover
    ClickableLabel* notice = nullptr;    // Label1, the maker's copyright notice
    RatesDateLine* ratesDate = nullptr;  // the rates' date, between the two
  };

  void createPanel();
  void createRows();
  void createLabels();
  void createButtons();
  void connectRows();
  void connectKeypad();
  void connectToolButtons();
  void connectCommands();

  void showFlagTip(int row);
  // The rates' date line and each used row's name tool tip: where its rate comes from.
  void drawRatesOrigins();
  // A past day's rates shown without being saved: every row converted with them.
  void showView();
  void toggleAutomaticUpdate(bool on);
  // The currency picker for `row` (the row under the mouse, or the active one), made on first use.
  void pickCurrency(int row);
  // The row whose flag, name or readout is at `position`; -1 for none.
  int rowAt(const QPoint& position) const;
  // reloadTable with the active currency as it stood before the file changed.
  void reloadTableFrom(const ActiveCurrency& before);
  void requestFocus();
  void quitProgram();

  // Key preview: every key typed in the window goes through the keyboard mapping before
  // the focused control sees it. True when the key is discarded.
  bool previewKey(const QKeyEvent& key);

  // Runs one engine operation and shows the texts it changed.
  template <typename Operation>
  void runKey(Operation operation) {
    operation();
    drawReadouts();
  }

  CALC& calc_;
  const Clock& clock_;
  SettingsLoad settingsLoad_;  // what the last load of the settings file could not read
  KeypadEngine engine_;
  LayoutFonts fonts_;
  Background background_;
  Panel panel_;
  std::vector<CurrencyRowView> rows_;
  std::array<std::string, kRowCount> ownFlags_;  // each row's flag beyond the palette, or empty
  Keypad keypad_;
  ToolButtons tools_;
  WindowCommands commands_;
  RatesCommands* rates_ = nullptr;           // owned by the window
  HistoryCommands* history_ = nullptr;       // owned by the window
  AutomaticUpdate* automatic_ = nullptr;     // owned by the window
  CurrencyPickerCommand* picker_ = nullptr;  // owned by the window, made at the first F3
  std::optional<int> menuRow_;               // the row under the mouse while the context menu is open
  bool painted_ = false;                     // the first paint has started the automatic update
  bool placedByFrame_ = false;               // centred again once the frame was known
};

}  // namespace varnotel
