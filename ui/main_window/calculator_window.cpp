#include "ui/main_window/calculator_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <string>

#include "core/flag_palette.hpp"
#include "core/reload_refresh.hpp"
#include "core/row_flags.hpp"
#include "core/row_navigation.hpp"
#include "core/settings_file.hpp"
#include "rates/options_file.hpp"
#include "rates/rate_origins.hpp"
#include "rates/update/folder_check.hpp"
#include "rates/update/settings_folder.hpp"
#include "ui/about/about_box.hpp"
#include "ui/about/maker_info.hpp"
#include "ui/commands/clipboard_commands.hpp"
#include "ui/commands/folder_messages.hpp"
#include "ui/commands/history_commands.hpp"
#include "ui/commands/options_messages.hpp"
#include "ui/commands/print_commands.hpp"
#include "ui/commands/rate_messages.hpp"
#include "ui/commands/rates_commands.hpp"
#include "ui/configuration/configuration_dialog.hpp"
#include "ui/currency_picker/currency_picker_command.hpp"
#include "ui/help/help_window.hpp"
#include "ui/main_window/access_keys.hpp"
#include "ui/main_window/held_key.hpp"
#include "ui/main_window/rates_date_line.hpp"
#include "ui/platform/system_calculator.hpp"
#include "ui/platform/window_frame_hints.hpp"
#include "ui/services/automatic_update.hpp"
#include "ui/services/settings_watcher.hpp"
#include "ui/text_contexts.hpp"
#include "ui/version.hpp"
#include "ui/widgets/artwork.hpp"
#include "ui/widgets/message_box.hpp"
#include "ui/widgets/twips.hpp"
#include "ui/widgets/widget_helpers.hpp"

namespace varnotel {

namespace {

constexpr QSize kClientSize = twipsSize(5580, 7470);

// Readout heights in units of the load step's 512-unit vertical scale.
constexpr double kSelectedReadoutUnits = 33.5958;
constexpr double kReadoutUnits = 28.22047;

QString versionText() { return QStringLiteral("v. %1").arg(QLatin1String(kVersion)); }

QLabel* makeTextLabel(QWidget* window, const char* name, QRect geometry, const QFont& font,
                      const QColor& colour) {
  auto* label = new QLabel(window);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  setPaletteColour(label, QPalette::WindowText, colour);
  return label;
}

}  // namespace

Calculator::Calculator(CALC& calc, const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      calc_(calc),
      clock_(clock),
      engine_(calc, KeypadHooks{.load = [this] { load(); }, .focusRequest = [this] { requestFocus(); }}),
      fonts_(LayoutFonts::resolve()) {
  setWindowTitle(QStringLiteral("Varnotel"));
  setWindowIcon(programIcon());
  setFixedSize(kClientSize);
  setFont(fonts_.system);
  // The background image covers the whole client area, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);

  // Creation order is stacking order: the panel at the back, the buttons in front.
  createPanel();
  createRows();
  createLabels();
  createButtons();
  connectRows();
  connectKeypad();
  commands_ = createWindowCommands(this);
  connectCommands();
  connectToolButtons();
  pressAccessKeysAtOnce(this);
  // Escape held to close a dialog, a message box or a menu must not go on to act in the window
  // below (clear the calculation here, cancel the dialog under a menu).
  new HeldKeys(this);

  load();
  keypad_.operators[kEqualsOperator]->setFocus(Qt::OtherFocusReason);
  // Another instance's save or a hand edit reloads the rows as the dialog's save does.
  auto* watcher = new SettingsWatcher(calc_, this);
  connect(watcher, &SettingsWatcher::changedElsewhere, this, &Calculator::reloadTable);
  connect(watcher, &SettingsWatcher::ratesDatedElsewhere, this, &Calculator::drawRatesOrigins);
  connect(watcher, &SettingsWatcher::flagsChangedElsewhere, this, &Calculator::drawRows);
}

void Calculator::createPanel() {
  panel_.shape = new QWidget(this);
  panel_.shape->setObjectName(QStringLiteral("Shape1"));
  panel_.shape->setGeometry(twipsRect(4140, -60, 1455, 7755));
  panel_.shape->setAutoFillBackground(true);
  setPaletteColour(panel_.shape, QPalette::Window, QColor(128, 0, 128));
}

void Calculator::createRows() {
  Readout::installAccessibility();
  rows_.reserve(kRowCount);
  for (int row = 0; row < kRowCount; ++row) rows_.emplace_back(this, row, fonts_);
  // Row 0 is the active row from the start, in its design look.
  rows_[0].readout()->setSelected(true);
  // The readout of a lower row lies in front of the one above it, and row 0's in front of row 1's.
  rows_[0].readout()->raise();
}

void Calculator::createLabels() {
  panel_.version =
      makeTextLabel(this, "nover", twipsRect(4320, 6180, 1155, 255), fonts_.version, QColor(255, 255, 192));
  panel_.version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  panel_.notice = new ClickableLabel(this);
  panel_.notice->setObjectName(QStringLiteral("Label1"));
  panel_.notice->setGeometry(twipsRect(4180, 7140, 1395, 255));
  panel_.notice->setTextFormat(Qt::PlainText);
  panel_.notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  panel_.notice->setFont(fonts_.notice);
  setPaletteColour(panel_.notice, QPalette::WindowText, QColor(255, 255, 224));
  panel_.notice->setCursor(Qt::UpArrowCursor);
  panel_.notice->setText(makerInfo().copyright);

  panel_.ratesDate = new RatesDateLine(calc_, clock_, fonts_.version, this);
}

void Calculator::createButtons() {
  keypad_ = buildKeypad(this, fonts_);
  tools_ = buildToolButtons(this, devicePixelRatioF());
  setKeypadTabOrder(keypad_, tools_);
}

void Calculator::connectRows() {
  for (const CurrencyRowView& view : rows_) {
    const int row = view.row();
    connect(view.readout(), &ClickableLabel::clicked, this, [this, row] { selectRow(row); });
    connect(view.flag(), &FlagBox::hovered, this, [this, row] { showFlagTip(row); });
    connect(view.flag(), &FlagBox::doubleClicked, this, [this, row] { configureRow(row); });
  }
  connect(panel_.notice, &ClickableLabel::clicked, this, &Calculator::showAbout);
}

void Calculator::connectKeypad() {
  for (std::size_t digit = 0; digit < keypad_.number.size(); ++digit) {
    const char d = static_cast<char>('0' + digit);
    connect(keypad_.number[digit], &QPushButton::clicked, this,
            [this, d] { runKey([&] { engine_.digit(d); }); });
  }
  for (std::size_t i = 0; i < keypad_.operators.size(); ++i) {
    const char op = kOperatorSymbols[i];
    connect(keypad_.operators[i], &QPushButton::clicked, this,
            [this, op] { runKey([&] { engine_.operatorKey(op); }); });
  }
  connect(keypad_.decimal, &QPushButton::clicked, this, [this] { runKey([&] { engine_.decimalPoint(); }); });
  connect(keypad_.percent, &QPushButton::clicked, this, [this] { runKey([&] { engine_.percent(); }); });
  connect(keypad_.cancel, &QPushButton::clicked, this, [this] { runKey([&] { engine_.clear(); }); });
  connect(keypad_.cancelEntry, &QPushButton::clicked, this,
          [this] { runKey([&] { engine_.clearEntry(); }); });
}

// Each tool button triggers its command, so that a command is wired once, in connectCommands.
void Calculator::connectToolButtons() {
  connect(tools_.copier, &QPushButton::clicked, commands_.copy, &QAction::trigger);
  connect(tools_.coller, &QPushButton::clicked, commands_.paste, &QAction::trigger);
  connect(tools_.imprimer, &QPushButton::clicked, commands_.print, &QAction::trigger);
  connect(tools_.calculatrice, &QPushButton::clicked, commands_.calculator, &QAction::trigger);
  connect(tools_.arret, &QPushButton::clicked, commands_.quit, &QAction::trigger);
}

void Calculator::connectCommands() {
  connect(commands_.copy, &QAction::triggered, this, &Calculator::copyAmount);
  connect(commands_.paste, &QAction::triggered, this, &Calculator::pasteAmount);
  connect(commands_.print, &QAction::triggered, this, &Calculator::printAmounts);
  connect(commands_.calculator, &QAction::triggered, this, &Calculator::bringUpCalculator);
  connect(commands_.editCurrency, &QAction::triggered, this, &Calculator::editCurrency);
  connect(commands_.help, &QAction::triggered, this, [this] { showHelp(this); });
  connect(commands_.about, &QAction::triggered, this, &Calculator::showAbout);
  connect(commands_.quit, &QAction::triggered, this, &Calculator::quitProgram);
  rates_ = new RatesCommands(calc_, clock_, this, [this] { reloadTable(); });
  connect(commands_.pickCurrency, &QAction::triggered, this,
          [this] { pickCurrency(menuRow_.value_or(calc_.activeRow)); });
  connect(commands_.updateRates, &QAction::triggered, rates_, &RatesCommands::update);
  connect(commands_.importRates, &QAction::triggered, rates_, &RatesCommands::importFromDialog);
  connect(commands_.savedRates, &QAction::triggered, rates_, &RatesCommands::endView);
  connect(rates_, &RatesCommands::viewChanged, this, &Calculator::showView);
  history_ = new HistoryCommands(calc_, *rates_, this);
  connect(commands_.dayRates, &QAction::triggered, history_, &HistoryCommands::chooseDay);
  RatesDateLine* line = panel_.ratesDate;
  connect(line, &ClickableLabel::clicked, rates_, &RatesCommands::update);
  connect(rates_, &RatesCommands::busyChanged, line, &RatesDateLine::setUpdating);
  connect(rates_, &RatesCommands::updateFailed, line, &RatesDateLine::setFailure);
  connect(rates_, &RatesCommands::updateSucceeded, line, [line] { line->setFailure({}); });
  automatic_ = new AutomaticUpdate(calc_, *rates_, clock_, this);
  connect(commands_.automaticUpdate, &QAction::triggered, this, &Calculator::toggleAutomaticUpdate);
  connect(automatic_, &AutomaticUpdate::enabledChanged, commands_.automaticUpdate, &QAction::setChecked);
}

void Calculator::load() {
  background_.draw(kClientSize, devicePixelRatioF());
  update();
  panel_.version->setText(versionText());
  engine_.reset();
  settingsLoad_ = loadSettingsReporting(calc_);
  if (rates_ != nullptr) rates_->tableReloaded(true);
  drawRows();
  drawRatesOrigins();
}

void Calculator::drawRows() {
  const qreal ratio = devicePixelRatioF();
  rows_[0].drawEuro(ratio);
  const RowFlags flags = readRowFlags(SettingsFolder(calc_.settingsPath).flags);
  for (std::size_t r = 1; r < kRows; ++r) {
    ownFlags_[r] = rowFlagOf(flags, calc_.table[r]).value_or(std::string());
    rows_[r].draw(calc_.shown[r], ownFlags_[r], ratio);
  }
}

void Calculator::drawReadouts() {
  for (CurrencyRowView& view : rows_)
    view.drawReadoutText(calc_.table[static_cast<std::size_t>(view.row())].readoutText);
}

int Calculator::rowAt(const QPoint& position) const {
  const QWidget* under = childAt(position);
  for (const CurrencyRowView& view : rows_) {
    if (under != nullptr && (under == view.readout() || under == view.name() || under == view.flag()))
      return view.row();
  }
  return -1;
}

void Calculator::selectRow(int row) {
  calc_.activeRow = static_cast<std::int16_t>(row);
  if (history_ != nullptr) history_->activeRowChanged();
  const int selectedHeight = scaleUnitsToPixels(kSelectedReadoutUnits, kClientSize.height());
  const int otherHeight = scaleUnitsToPixels(kReadoutUnits, kClientSize.height());
  for (CurrencyRowView& view : rows_) {
    const bool selected = view.row() == row;
    view.drawSelection(selected, selected ? selectedHeight : otherHeight);
  }
}

// The tag becomes the tool tip; an empty tag leaves the tool tip as it was. A flag beyond the
// palette has its own tag.
void Calculator::showFlagTip(int row) {
  const auto r = static_cast<std::size_t>(row);
  const bool own = !ownFlags_[r].empty() && calc_.shown[r].shownFlag == kEuropeanUnionFlag;
  const std::string& tag = own ? ownFlags_[r] : calc_.shown[r].flagTag;
  if (row != 0 && !tag.empty()) rows_[r].flag()->setToolTip(QString::fromStdString(tag));
}

// The dialog saves the table; the reload then rebuilds the rows from the file, which also
// restores them when the dialog was closed without saving. The active currency is the one
// before the dialog: once the dialog gives its row another flag or name, the amount typed
// there no longer belongs to it.
void Calculator::configureRow(int row) {
  // The dialog saves what it shows: never the rates of a view.
  rates_->endView();
  const ActiveCurrency before = activeCurrency(calc_);
  calc_.configRow = static_cast<std::int16_t>(row);
  runConfiguration(calc_, this);
  reloadTableFrom(before);
}

// The Euro row has no currency to edit: the key adds one in the first free row instead, where
// the save puts a new currency anyway.
void Calculator::editCurrency() {
  const std::optional<std::int16_t> row = calc_.activeRow == 0 ? firstFreeRow(calc_) : calc_.activeRow;
  if (!row || !isRowIndex(*row)) {
    showMessage(
        this, QMessageBox::Information, QStringLiteral("Varnotel"),
        CalculatorText::tr(
            "Les 19 lignes de devises sont occupées : supprimez une devise pour en ajouter une autre."));
    return;
  }
  configureRow(*row);
}

void Calculator::reloadTable() { reloadTableFrom(activeCurrency(calc_)); }

// The rows keep their look unless the active row moved. A fallback to the Euro row ends the
// calculation in progress, whose numbers belonged to the currency that has gone.
void Calculator::reloadTableFrom(const ActiveCurrency& before) {
  settingsLoad_ = loadSettingsReporting(calc_);
  if (rates_ != nullptr) rates_->tableReloaded(false);
  const ReloadOutcome outcome = refreshAfterReload(calc_, before);
  if (outcome == ReloadOutcome::FellBack) engine_.reset();
  drawRows();
  drawRatesOrigins();
  if (outcome != ReloadOutcome::Kept) selectRow(calc_.activeRow);
  drawReadouts();
}

void Calculator::drawRatesOrigins() {
  const SettingsFolder folder(calc_.settingsPath);
  const std::optional<DayView>& view = rates_ != nullptr ? rates_->view() : std::nullopt;
  const RateOrigins origins = view ? view->origins : readRateOrigins(folder.origins, folder.date);
  for (int row = 1; row < kRowCount; ++row) {
    const auto r = static_cast<std::size_t>(row);
    QLabel* name = rows_[r].name();
    name->setToolTip(calc_.isUsed(row) ? originText(originOf(origins, calc_.table[r])) : QString());
  }
  commands_.savedRates->setVisible(view.has_value());
  if (panel_.ratesDate == nullptr) return;
  QStringList unread;
  for (const UnreadFile& file : unreadFiles(folder, settingsLoad_, clock_.today()))
    unread << unreadFileText(file, folder);
  panel_.ratesDate->setUnreadFiles(unread);
  if (view) {
    // The line shows the day chosen, whatever day the rows it does not rate keep.
    panel_.ratesDate->setChosenDay(RatesDateLine::ChosenDay::Viewed);
    panel_.ratesDate->setRatesDate({view->day.date, {}});
    return;
  }
  panel_.ratesDate->setChosenDay(rates_ != nullptr && rates_->showingPastDay()
                                     ? RatesDateLine::ChosenDay::Saved
                                     : RatesDateLine::ChosenDay::None);
  panel_.ratesDate->setRatesDate(ratesDate(calc_.table, origins));
}

void Calculator::showView() {
  // The rows hold the same currencies: the active amount stays, every other row is converted again.
  refreshAfterReload(calc_, activeCurrency(calc_));
  drawRatesOrigins();
  drawReadouts();
}

void Calculator::toggleAutomaticUpdate(bool on) {
  const OptionsSave saved = automatic_->setEnabled(on);
  if (saved.outcome != OptionsSaveOutcome::Saved) {
    showMessage(this, QMessageBox::Warning, CalculatorText::tr("Mettre à jour automatiquement"),
                optionsSaveText(SettingsFolder(calc_.settingsPath).options, saved));
  }
}

void Calculator::pickCurrency(int row) {
  // The picker saves the row it fills: never with the rates of a view.
  rates_->endView();
  if (picker_ == nullptr) {
    picker_ = new CurrencyPickerCommand(calc_, *rates_, this,
                                        [this](const ActiveCurrency& before) { reloadTableFrom(before); });
  }
  picker_->pick(row);
}

void Calculator::showAbout() { showAboutBox(this); }

void Calculator::copyAmount() {
  varnotel::copyAmount(calc_);
  requestFocus();
}

void Calculator::pasteAmount() {
  varnotel::pasteAmount(calc_);
  drawReadouts();
  requestFocus();
}

void Calculator::printAmounts() { printThroughModule(calc_, this); }

void Calculator::bringUpCalculator() { bringUpSystemCalculator(); }

void Calculator::requestFocus() { keypad_.operators[kEqualsOperator]->setFocus(Qt::OtherFocusReason); }

// Quitting ends the program at once, every window with it; nothing is saved.
void Calculator::quitProgram() { QCoreApplication::quit(); }

void Calculator::closeEvent(QCloseEvent* event) {
  event->accept();
  quitProgram();
}

void Calculator::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  // The chart entry is for the row under the mouse, or the active one when the menu key opened it.
  const int row = event->reason() == QContextMenuEvent::Keyboard ? calc_.activeRow : rowAt(event->pos());
  // Its first line names the date the rates' date line shows.
  fillContextMenu(menu, commands_, dateLine(panel_.ratesDate->ratesDate()), history_->chartEntry(menu, row));
  // The picker chosen from the menu is for that row.
  menuRow_ = row >= 0 ? std::optional(row) : std::nullopt;
  menu.exec(event->globalPos());
  menuRow_.reset();
}

void Calculator::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  background_.paint(painter, event->rect());
  // The automatic update starts once the window is on the screen, never before.
  if (!painted_) {
    painted_ = true;
    QTimer::singleShot(0, automatic_, &AutomaticUpdate::start);
  }
}

// The key preview watches the window's native window, which receives every key before the
// widget that has the focus (dialogs have windows of their own and are not watched). The
// window is not mapped yet, so the window manager reads the frame hints when it maps it.
void Calculator::showEvent(QShowEvent* event) {
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
  offerOnlyCloseBox(*this);
  QWidget::showEvent(event);
}

bool Calculator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    // The frame the window manager adds is known once the window is first on screen: it is then
    // placed again by its whole frame, which the first placement could not know.
    if (event->type() == QEvent::Expose && !placedByFrame_ && windowHandle()->isExposed()) {
      placedByFrame_ = true;
      centreOnScreen(*this);
    }
    // An open popup (the context menu) takes every key, those typed before it opened included,
    // which were already on their way to this window: the toolkit hands them to the popup.
    if (event->type() == QEvent::KeyPress && QApplication::activePopupWidget() == nullptr)
      return previewKey(*static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace varnotel
