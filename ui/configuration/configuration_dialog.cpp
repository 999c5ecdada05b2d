#include "ui/configuration/configuration_dialog.hpp"

#include <qdrawutil.h>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "core/number_text.hpp"
#include "core/row_flags.hpp"
#include "core/settings_file.hpp"
#include "rates/update/settings_folder.hpp"
#include "ui/configuration/code_page_validator.hpp"
#include "ui/configuration/decimals_box.hpp"
#include "ui/configuration/palette_grid.hpp"
#include "ui/configuration/row_save.hpp"
#include "ui/main_window/access_keys.hpp"
#include "ui/text_contexts.hpp"
#include "ui/widgets/artwork.hpp"
#include "ui/widgets/fonts.hpp"
#include "ui/widgets/message_box.hpp"
#include "ui/widgets/twips.hpp"
#include "ui/widgets/widget_helpers.hpp"

namespace varnotel {
namespace {

constexpr int kClientWidth = 3945;
constexpr int kClientHeight = 3600;
constexpr int kBorderPixels = 3;  // a fixed dialog frame: two bevels and a ring of button face
constexpr int kRateLength = 20;
constexpr int kNameLength = 4;
constexpr int kHighlightMargin = 60;  // fond frames its flag by this much, left, right and above
const QColor kDialogColour(255, 255, 128);
const QColor kHighlightColour(192, 0, 192);

// The magenta rounded rectangle that sits behind the chosen flag.
class Highlight : public QWidget {
 public:
  explicit Highlight(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHighlightColour);
    const qreal radius = height() / 5.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
  }
};

QFont dialogFont(qreal points) { return classicFont(QStringLiteral("MS Sans Serif"), points, true); }

QLabel* makeSignLabel(const QString& text, QRect geometry, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(dialogFont(18));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  return label;
}

QLineEdit* makeTextBox(const QString& name, QRect geometry, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setValidator(new CodePageValidator(box));
  return box;
}

// The box's limit applies to typing; a longer text from the file is shown whole, so that OK
// without a change writes it back unchanged.
void showText(QLineEdit* box, const QString& text, int limit) {
  box->setMaxLength(std::max(limit, static_cast<int>(text.size())));
  box->setText(text);
}

}  // namespace

Configuration::Configuration(CALC& calc, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), calc_(calc) {
  setObjectName(QStringLiteral("Configuration"));
  setFont(dialogFont(8.25));
  const QSize client = twipsSize(kClientWidth, kClientHeight);
  setFixedSize(client + QSize(2 * kBorderPixels, 2 * kBorderPixels));
  buildControls();
  pressAccessKeysAtOnce(this);
  load();
}

void Configuration::buildControls() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setGeometry(QRect(QPoint(kBorderPixels, kBorderPixels), twipsSize(kClientWidth, kClientHeight)));
  setPaletteColour(client_, QPalette::Window, kDialogColour);
  client_->setAutoFillBackground(true);

  // fond is created first, so that every flag is drawn in front of it.
  fond_ = new Highlight(client_);
  fond_->setObjectName(QStringLiteral("fond"));
  fond_->setGeometry(twipsRect(60, 960, 600, 405));

  makeSignLabel(QStringLiteral("1"), twipsRect(60, 60, 255, 375), QStringLiteral("Label1_0"), client_);
  auto* euro = new QLabel(client_);
  euro->setObjectName(QStringLiteral("Image1"));
  euro->setAccessibleName(CalculatorText::tr("Euro"));
  euro->setGeometry(twipsRect(360, 120, 240, 315));
  euro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  euro->setPixmap(
      artworkPixmap(Artwork::EuroSignDialog, artworkSize(Artwork::EuroSignDialog), devicePixelRatioF()));
  makeSignLabel(QStringLiteral("="), twipsRect(780, 120, 315, 375), QStringLiteral("Label1_1"), client_);

  taux_ = makeTextBox(QStringLiteral("taux"), twipsRect(1140, 180, 1275, 285), client_);
  taux_->setMaxLength(kRateLength);
  taux_->setAccessibleName(ConfigurationText::tr("Taux : unités pour un euro"));
  taux_->setToolTip(ConfigurationText::tr(
      "Le taux : combien d’unités de la devise valent un euro (1,1415 pour le dollar)"));
  nom_ = makeTextBox(QStringLiteral("nom"), twipsRect(2460, 180, 675, 285), client_);
  nom_->setMaxLength(kNameLength);
  nom_->setAccessibleName(ConfigurationText::tr("Nom de la devise, 4 caractères au plus"));
  nom_->setToolTip(
      ConfigurationText::tr("Le nom de la devise, de 4 caractères au plus, son code par exemple (USD)"));

  Nbdecimal_ = new DecimalsBox(client_);
  Nbdecimal_->setObjectName(QStringLiteral("Nbdecimal"));
  Nbdecimal_->setGeometry(twipsRect(1080, 600, 1335, 315));
  Nbdecimal_->setAccessibleName(ConfigurationText::tr("Nombre de décimales"));
  // Under X11 a screen reader is given an editable list's text as its name: its text field, which
  // has the focus, says what the list is for.
  Nbdecimal_->lineEdit()->setAccessibleName(Nbdecimal_->accessibleName());
  Nbdecimal_->setToolTip(
      ConfigurationText::tr("Le nombre de décimales des montants convertis dans cette devise"));

  buildPalette();

  valider_ = makeButton(client_, QStringLiteral("valider"), ConfigurationText::tr("&Ok"),
                        twipsRect(120, 3240, 1395, 315));
  supprimer_ = makeButton(client_, QStringLiteral("supprimer"), ConfigurationText::tr("&Suppr."),
                          twipsRect(2460, 3240, 1395, 315));
  // Neither button is a default button: Enter in a text box presses nothing.
  for (QPushButton* button : {valider_, supprimer_}) button->setAutoDefault(false);
  connect(valider_, &QPushButton::clicked, this, [this] { ok(); });
  connect(supprimer_, &QPushButton::clicked, this, &Configuration::remove);

  setTabOrder(taux_, nom_);
  setTabOrder(nom_, valider_);
  setTabOrder(valider_, supprimer_);
  setTabOrder(supprimer_, Nbdecimal_);
  // The palette is one stop after the decimals list: the cell that holds its tab stop.
  QWidget* previous = Nbdecimal_;
  for (const int index : paletteReadingOrder()) {
    setTabOrder(previous, flag_[static_cast<std::size_t>(index)]);
    previous = flag_[static_cast<std::size_t>(index)];
  }
}

// The ring lies in front of the highlight and behind the flags, in the gaps around them.
void Configuration::buildPalette() {
  FlagCell::installAccessibility();
  auto* ring = new FlagFocusRing(client_);
  for (std::int16_t i = 0; i < kPaletteSize; ++i) {
    auto* cell = new FlagCell(i, client_);
    cell->setFocusPolicy(i == 0 ? Qt::TabFocus : Qt::NoFocus);
    connect(cell, &FlagCell::clicked, this,
            [this](int index) { chooseFlag(static_cast<std::int16_t>(index)); });
    connect(cell, &FlagCell::moveRequested, this, &Configuration::focusFlag);
    connect(cell, &FlagCell::focusChanged, ring,
            [ring, cell](bool focused) { ring->mark(focused ? cell : nullptr); });
    flag_[static_cast<std::size_t>(i)] = cell;
  }
}

// Tab reaches the palette at one cell only, the one last focused or chosen.
void Configuration::setPaletteStop(int index) {
  for (FlagCell* cell : flag_) cell->setFocusPolicy(cell->index() == index ? Qt::TabFocus : Qt::NoFocus);
}

void Configuration::focusFlag(int index) {
  if (index < 0 || index >= kPaletteSize) return;
  setPaletteStop(index);
  flag_[static_cast<std::size_t>(index)]->setFocus(Qt::TabFocusReason);
}

void Configuration::load() {
  // An entry's position in the list is its number of decimals.
  Nbdecimal_->addItems(
      {QStringLiteral("0"), QStringLiteral("0.0"), QStringLiteral("0.00"), QStringLiteral("0.000")});
}

void Configuration::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  activate();
  taux_->setFocus();
}

void Configuration::activate() {
  const CurrencyRow& row = calc_.table[static_cast<std::size_t>(calc_.configRow)];
  opened_ = row;
  ownFlag_ = rowFlagOf(readRowFlags(SettingsFolder(calc_.settingsPath).flags), row).value_or(std::string());
  showText(taux_, QString::fromStdString(valueText(row.rate, calc_.decimalSeparator)), kRateLength);
  showText(nom_, QString::fromStdString(row.currencyName), kNameLength);
  Nbdecimal_->showDecimals(row.decimals);
  chooseFlag(row.used() ? row.flagIndex : kDefaultFlag);
}

void Configuration::chooseFlag(std::int16_t index) {
  selectedFlag_ = index;
  for (FlagCell* cell : flag_) cell->setChosen(cell->index() == index);
  // A flag index from an edited file that the palette does not have frames nothing and leaves
  // the tab stop where it was (the first cell at first); OK then keeps that index unless the user
  // picks a flag.
  const std::optional<QPoint> cell = paletteCellTwips(index);
  fond_->setVisible(cell.has_value());
  if (!cell) return;
  setPaletteStop(index);
  fond_->move(twipsRect(cell->x() - kHighlightMargin, cell->y() - kHighlightMargin, 0, 0).topLeft());
}

// The row takes the dialog's values and its record in the file is replaced, added or left
// out, every other record staying as the file holds it now. True when the dialog has closed.
bool Configuration::ok() {
  // The row takes the values only once they are saved, so that a message shown meanwhile (while
  // the main window may reload the table) never leaves unsaved values in it.
  RowCommit save{calc_.configRow, opened_, calc_.table[static_cast<std::size_t>(calc_.configRow)], {}, {}};
  save.edited.currencyName = nom_->text().toStdString();
  save.edited.rate = Value(taux_->text().toStdString());
  save.edited.decimals = Nbdecimal_->chosenDecimals();
  save.edited.flagIndex = selectedFlag_;
  // The European Union's entry still chosen keeps the row's own flag; any other choice ends it.
  if (selectedFlag_ == kEuropeanUnionFlag) save.ownFlag = ownFlag_;
  if (refuseUnreadableRate(save.edited)) return false;
  switch (saveRow(calc_, save, this)) {
    case RowSaveOutcome::Saved:
      accept();
      return true;
    case RowSaveOutcome::Failed:
      // The dialog stays open as typed, to try again.
      return false;
    case RowSaveOutcome::ChangedElsewhere:
      // The main window reloads the file once the dialog closes.
      reject();
      return true;
  }
  return false;
}

void Configuration::remove() {
  const std::int16_t chosen = selectedFlag_;
  selectedFlag_ = kUnusedFlag;
  // After a failed save the framed flag is still the one OK would store.
  if (!ok()) selectedFlag_ = chosen;
}

// A rate beyond the range of a number would stop the next load at this row and lose every
// row after it, so OK refuses it; the dialog stays open as typed. Delete writes no rate.
bool Configuration::refuseUnreadableRate(const CurrencyRow& row) {
  if (calc_.configRow < 1 || !row.used() || rateReadsBack(row.rate, calc_.decimalSeparator)) return false;
  showMessage(
      this, QMessageBox::Warning, QStringLiteral("Varnotel"),
      ConfigurationText::tr("Le taux « %1 » dépasse les limites d’un nombre et ne pourrait pas être relu : "
                            "rien n’a été enregistré.")
          .arg(taux_->text()));
  return true;
}

void Configuration::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  QPalette frame;
  frame.setColor(QPalette::Light, QColor(255, 255, 255));
  frame.setColor(QPalette::Midlight, QColor(223, 223, 223));
  frame.setColor(QPalette::Dark, QColor(128, 128, 128));
  frame.setColor(QPalette::Shadow, QColor(0, 0, 0));
  const QBrush face(QColor(192, 192, 192));
  painter.fillRect(rect(), face);
  qDrawWinPanel(&painter, rect(), frame, false);
}

void runConfiguration(CALC& calc, QWidget* parent) {
  Configuration dialog(calc, parent);
  dialog.setWindowModality(Qt::ApplicationModal);
  centreOnScreen(dialog);
  dialog.exec();
}

}  // namespace varnotel
