#include "ui/main_window/window_commands.hpp"

#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "ui/text_contexts.hpp"

namespace varnotel {

namespace {

QAction* makeCommand(QWidget* window, const char* name, const QString& text,
                     const QList<QKeySequence>& keys) {
  auto* action = new QAction(text, window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  window->addAction(action);
  return action;
}

}  // namespace

WindowCommands createWindowCommands(QWidget* window) {
  WindowCommands c;
  c.copy = makeCommand(window, "copyCommand", CalculatorText::tr("&Copier"),
                       {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
  c.paste = makeCommand(window, "pasteCommand", CalculatorText::tr("C&oller"),
                        {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
  c.print = makeCommand(window, "printCommand", CalculatorText::tr("&Imprimer"),
                        {QKeySequence(Qt::CTRL | Qt::Key_P)});
  c.calculator = makeCommand(window, "calculatorCommand", CalculatorText::tr("Ca&lculatrice"), {});
  c.editCurrency = makeCommand(window, "editCurrencyCommand", CalculatorText::tr("&Modifier la devise…"),
                               {QKeySequence(Qt::Key_F2)});
  c.pickCurrency = makeCommand(window, "pickCurrencyCommand", CalculatorText::tr("Choi&sir une devise…"),
                               {QKeySequence(Qt::Key_F3)});
  c.updateRates = makeCommand(window, "updateRatesCommand", CalculatorText::tr("Mettre à jour les &taux"),
                              {QKeySequence(Qt::Key_F5)});
  c.importRates = makeCommand(window, "importRatesCommand", CalculatorText::tr("Impo&rter des taux…"), {});
  c.dayRates = makeCommand(window, "dayRatesCommand", CalculatorText::tr("Taux d’une autre &date…"), {});
  c.savedRates =
      makeCommand(window, "savedRatesCommand", CalculatorText::tr("Re&venir aux taux enregistrés"), {});
  c.savedRates->setVisible(false);
  c.automaticUpdate =
      makeCommand(window, "automaticUpdateCommand", CalculatorText::tr("Mettre à jour a&utomatiquement"), {});
  c.automaticUpdate->setCheckable(true);
  c.help = makeCommand(window, "helpCommand", CalculatorText::tr("&Aide"), {QKeySequence(Qt::Key_F1)});
  c.about = makeCommand(window, "aboutCommand", CalculatorText::tr("À &propos"), {});
  c.quit = makeCommand(window, "quitCommand", CalculatorText::tr("&Quitter"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Q)});
  return c;
}

void fillContextMenu(QMenu& menu, const WindowCommands& commands, const QString& heading, QAction* chart) {
  if (!heading.isEmpty()) {
    menu.addAction(heading)->setEnabled(false);
    menu.addSeparator();
  }
  menu.addActions({commands.copy, commands.paste, commands.print, commands.calculator});
  menu.addSeparator();
  menu.addActions({commands.editCurrency, commands.pickCurrency, commands.updateRates, commands.importRates,
                   commands.dayRates});
  menu.addAction(commands.savedRates);
  if (chart != nullptr) menu.addAction(chart);
  menu.addAction(commands.automaticUpdate);
  menu.addSeparator();
  menu.addActions({commands.help, commands.about, commands.quit});
}

}  // namespace varnotel
