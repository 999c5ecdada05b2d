#include "ui/main_window/readout.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include "core/value.hpp"
#include "ui/text_contexts.hpp"

namespace varnotel {

namespace {

// The readout as a screen reader sees it: a label whose name is its currency and amount and whose
// text is the amount; selectable, selected when its row is the active one; "press" selects its row.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ReadoutAccessible(Readout* readout) : QAccessibleWidget(readout, QAccessible::StaticText) {}

  Readout* readout() const { return static_cast<Readout*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return readout()->spokenName();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = readout()->isSelected();
    state.readOnly = true;
    return state;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) emit readout()->clicked();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The text: the amount as shown. Nothing in it can be selected or edited.
  QString text(int startOffset, int endOffset) const override {
    return amount().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(amount().size()); }
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }
  // The amount stands right-aligned in the readout; each character's box follows from the font.
  QRect characterRect(int offset) const override {
    const QString shown = amount();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(readout()->font());
    const QRect inside = readout()->contentsRect();
    const int left =
        inside.right() + 1 - metrics.horizontalAdvance(shown) + metrics.horizontalAdvance(shown.left(offset));
    const QRect box(left, inside.top(), metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return QRect(readout()->mapToGlobal(box.topLeft()), box.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    for (int i = 0; i < characterCount(); ++i) {
      if (characterRect(i).contains(point)) return i;
    }
    return -1;
  }

 private:
  QString amount() const { return readout()->text(); }
};

QAccessibleInterface* readoutAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(Readout::staticMetaObject.className())) return nullptr;
  auto* readout = qobject_cast<Readout*>(object);
  return readout ? new ReadoutAccessible(readout) : nullptr;
}

}  // namespace

Readout::Readout(QWidget* parent) : ClickableLabel(parent) {}

void Readout::installAccessibility() { QAccessible::installFactory(readoutAccessible); }

void Readout::setCurrency(const QString& currency) {
  if (currency_ == currency) return;
  currency_ = currency;
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}

void Readout::setAmount(const QString& amount) {
  const QString before = text();
  if (before == amount) return;
  setText(amount);
  if (!QAccessible::isActive()) return;
  QAccessibleTextUpdateEvent changed(this, 0, before, amount);
  QAccessible::updateAccessibility(&changed);
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}

void Readout::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  // AT-SPI reports this event as the change of the "selected" state, read from state().
  QAccessibleEvent event(this, QAccessible::Selection);
  QAccessible::updateAccessibility(&event);
}

QString Readout::spokenName() const {
  const QString amount =
      text() == QLatin1String(kNotComputable) ? CalculatorText::tr("incalculable") : text();
  // A row without a currency (hidden, but still the active row after a deletion) reads as an amount.
  const QString currency = currency_.isEmpty() ? CalculatorText::tr("Montant") : currency_;
  return currency + QStringLiteral(", ") + amount;
}

}  // namespace varnotel
