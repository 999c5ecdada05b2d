/*
 * Shows a small modal dialog of fixed size, with a logo above a right-aligned block of text.
 * showAboutBox builds a new dialog on each call, and its constructor fills the label from
 * makerInfo, so the text is fetched anew every time the box opens.
 */
#include "ui/about_box.hpp"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>

#include "ui/artwork.hpp"
#include "ui/maker_info.hpp"
#include "ui/twips.hpp"

namespace varnotel {

QString aboutText() {
  const MakerInfo maker = makerInfo();
  // An empty field still keeps its line, and the empty string before the notice leaves a blank
  // line above it.
  return QStringList{maker.name, maker.street, maker.town, maker.country, QString(), maker.copyright}.join(
      QStringLiteral("\r\n"));
}

// A tool window: a narrow title bar with the caption and a close box only, no taskbar entry.
FrmVELDAN::FrmVELDAN(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FrmVELDAN"));
  setWindowTitle(QStringLiteral("VELDAN"));
  setFixedSize(twipsSize(2640, 2400));
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  setFont(font);

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("Image3"));
  logo->setGeometry(twipsRect(180, 120, 2175, 750));
  logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  logo->setPixmap(artworkPixmap(Artwork::MakerLogo, artworkSize(Artwork::MakerLogo), devicePixelRatioF()));

  LabelVeldan_ = new QLabel(this);
  LabelVeldan_->setObjectName(QStringLiteral("LabelVeldan"));
  LabelVeldan_->setGeometry(twipsRect(240, 960, 2115, 1275));
  LabelVeldan_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // Angle brackets in the text appear as typed instead of being taken for markup.
  LabelVeldan_->setTextFormat(Qt::PlainText);
  QPalette yellow = LabelVeldan_->palette();
  yellow.setColor(QPalette::WindowText, QColor(255, 255, 128));
  LabelVeldan_->setPalette(yellow);

  // Needs LabelVeldan_ to exist already, since load writes through it.
  load();
}

void FrmVELDAN::load() { LabelVeldan_->setText(aboutText()); }

void showAboutBox(QWidget* parent) {
  FrmVELDAN box(parent);
  box.setWindowModality(Qt::ApplicationModal);
  // Falls back to the primary screen; with no screen at all the box is not moved.
  if (const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen()) {
    QRect frame = box.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    box.move(frame.topLeft());
  }
  box.exec();
}

}  // namespace varnotel
