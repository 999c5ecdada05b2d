#include "ui/about/about_box.hpp"

#include <QIcon>
#include <QLabel>
#include <QStringList>

#include "ui/about/maker_info.hpp"
#include "ui/widgets/artwork.hpp"
#include "ui/widgets/fonts.hpp"
#include "ui/widgets/twips.hpp"
#include "ui/widgets/widget_helpers.hpp"

namespace varnotel {

QString aboutText() {
  const MakerInfo maker = makerInfo();
  return QStringList{maker.name, maker.street, maker.town, maker.country, QString(), maker.copyright}.join(
      QStringLiteral("\r\n"));
}

// A tool window: a narrow title bar with the caption and a close box only, no icon and no
// taskbar entry.
FrmVELDAN::FrmVELDAN(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FrmVELDAN"));
  setWindowTitle(QStringLiteral("VELDAN"));
  // No icon in the title bar: an empty icon of its own, instead of the main window's it would inherit.
  setWindowIcon(QIcon());
  setFixedSize(twipsSize(2640, 2400));
  setPaletteColour(this, QPalette::Window, Qt::black);
  setAutoFillBackground(true);
  setFont(classicFont(QStringLiteral("MS Sans Serif"), 8.25));

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("Image3"));
  logo->setGeometry(twipsRect(180, 120, 2175, 750));
  logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  logo->setPixmap(artworkPixmap(Artwork::MakerLogo, artworkSize(Artwork::MakerLogo), devicePixelRatioF()));

  LabelVeldan_ = new QLabel(this);
  LabelVeldan_->setObjectName(QStringLiteral("LabelVeldan"));
  LabelVeldan_->setGeometry(twipsRect(240, 960, 2115, 1275));
  LabelVeldan_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  LabelVeldan_->setTextFormat(Qt::PlainText);
  setPaletteColour(LabelVeldan_, QPalette::WindowText, QColor(255, 255, 128));

  load();
}

void FrmVELDAN::load() { LabelVeldan_->setText(aboutText()); }

void showAboutBox(QWidget* parent) {
  FrmVELDAN box(parent);
  box.setWindowModality(Qt::ApplicationModal);
  centreOnScreen(box);
  box.exec();
}

}  // namespace varnotel
