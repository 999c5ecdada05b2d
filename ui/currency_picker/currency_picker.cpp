#include "ui/currency_picker/currency_picker.hpp"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/number_text.hpp"
#include "ui/commands/rate_messages.hpp"
#include "ui/widgets/artwork.hpp"

namespace varnotel {
namespace {

enum Column { CodeColumn, NameColumn, RateColumn, OriginColumn, ColumnCount };

constexpr QSize kPickerSize(720, 440);

// The keys the search box hands on to the list, so that the arrows move through the lines shown.
bool movesInTheList(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

QPixmap lineFlag(const FlagChoice& flag, qreal ratio) {
  return flag.extraTag.empty() ? flagPixmap(flag.paletteIndex, ratio) : extraFlagPixmap(flag.extraTag, ratio);
}

}  // namespace

QString searchFolded(const QString& text) {
  QString folded;
  for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
    if (c.category() != QChar::Mark_NonSpacing) folded.append(c);
  }
  return folded.toCaseFolded();
}

CurrencyPicker::CurrencyPicker(std::vector<PickerLine> lines, const std::string& decimalSeparator,
                               QWidget* parent)
    : QDialog(parent), lines_(std::move(lines)) {
  setObjectName(QStringLiteral("currencyPicker"));
  setWindowTitle(tr("Choisir une devise"));
  setModal(true);
  resize(kPickerSize);

  auto* label = new QLabel(tr("&Chercher (code, nom ou pays) :"), this);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  search_->setAccessibleName(tr("Chercher une devise par son code, son nom ou son pays"));
  label->setBuddy(search_);
  search_->installEventFilter(this);
  connect(search_, &QLineEdit::textChanged, this, &CurrencyPicker::filter);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("currencies"));
  list_->setAccessibleName(tr("Devises"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setColumnCount(ColumnCount);
  list_->setHeaderLabels({tr("Code"), tr("Devise"), tr("Unités pour un euro"), tr("Origine du taux")});
  list_->setIconSize(kFlagSize);
  // The code, name and rate columns as wide as their widest text (their titles included, in any
  // language); the origin takes the rest, cut short with its whole text as tool tip.
  for (const int column : {CodeColumn, NameColumn, RateColumn})
    list_->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  list_->header()->setStretchLastSection(true);
  list_->setTextElideMode(Qt::ElideRight);
  connect(list_, &QTreeWidget::itemActivated, this, [this] { choose(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(search_);
  layout->addWidget(list_);

  fillList(decimalSeparator);
  search_->setFocus();
}

void CurrencyPicker::fillList(const std::string& decimalSeparator) {
  const qreal ratio = devicePixelRatioF();
  QList<QTreeWidgetItem*> items;
  for (const PickerLine& line : lines_) {
    const QString code = QString::fromStdString(line.entry.code);
    const QString origin = originText(line.entry.origin);
    auto* item = new QTreeWidgetItem(
        {code, line.name, QString::fromStdString(numberText(line.entry.rate, decimalSeparator)), origin});
    item->setIcon(CodeColumn, QIcon(lineFlag(line.flag, ratio)));
    item->setToolTip(CodeColumn, line.country);
    item->setToolTip(OriginColumn, origin);
    item->setTextAlignment(RateColumn, Qt::AlignRight | Qt::AlignVCenter);
    items.append(item);
    keys_.push_back(searchFolded(code + QLatin1Char('\n') + line.name + QLatin1Char('\n') + line.country));
  }
  list_->addTopLevelItems(items);
  if (!items.isEmpty()) list_->setCurrentItem(items.front());
}

void CurrencyPicker::filter(const QString& text) {
  const QString wanted = searchFolded(text.trimmed());
  QTreeWidgetItem* firstShown = nullptr;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    const bool shown = keys_[static_cast<std::size_t>(i)].contains(wanted);
    item->setHidden(!shown);
    if (shown && firstShown == nullptr) firstShown = item;
  }
  QTreeWidgetItem* current = list_->currentItem();
  if (current == nullptr || current->isHidden()) list_->setCurrentItem(firstShown);
  if (firstShown != nullptr) list_->scrollToItem(list_->currentItem());
}

const PickerLine* CurrencyPicker::chosen() const {
  return chosen_ < 0 ? nullptr : &lines_[static_cast<std::size_t>(chosen_)];
}

void CurrencyPicker::choose() {
  QTreeWidgetItem* item = list_->currentItem();
  if (item == nullptr || item->isHidden()) return;
  chosen_ = list_->indexOfTopLevelItem(item);
  accept();
}

bool CurrencyPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == search_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      choose();
      return true;
    }
    if (movesInTheList(key->key())) {
      QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
      QCoreApplication::sendEvent(list_, &copy);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace varnotel
