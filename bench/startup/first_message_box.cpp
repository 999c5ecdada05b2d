// The first message box of a run, timed and weighed: Qt's own warning box (style icon and
// standard OK button) or the program's (pre-rendered picture, its own OK button). Prints one line:
// the milliseconds from building the box to its being shown, the growth of resident memory in KiB
// and the image-format plugins and Qt Svg then mapped. message_box_bench.py runs it many times.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "ui/widgets/message_box.hpp"

namespace {

long residentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  }
  return -1;
}

int mappedImageLibraries() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return -1;
  QStringList found;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash < 0) continue;
    const QString path = QString::fromLocal8Bit(line.mid(slash));
    if ((path.contains(QLatin1String("imageformats/")) || path.contains(QLatin1String("libQt6Svg"))) &&
        !found.contains(path))
      found << path;
  }
  return static_cast<int>(found.size());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool qtBox = argc > 1 && qstrcmp(argv[1], "qt") == 0;
  QWidget window;
  window.resize(200, 100);
  window.show();
  QTimer::singleShot(200, &window, [&] {
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QMessageBox> box;
    if (qtBox) {
      box = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Varnotel"),
                                          QStringLiteral("Le fichier ne peut pas être lu."), QMessageBox::Ok,
                                          &window);
    } else {
      auto own = std::make_unique<varnotel::ProgramMessageBox>(
          QMessageBox::Warning, QStringLiteral("Varnotel"), QStringLiteral("Le fichier ne peut pas être lu."),
          &window);
      own->addOkButton();
      box = std::move(own);
    }
    box->show();
    QApplication::processEvents();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%.2f %ld %d\n", ms, residentKiB() - before, mappedImageLibraries());
    std::fflush(stdout);
    box->done(0);
    QApplication::quit();
  });
  return QApplication::exec();
}
