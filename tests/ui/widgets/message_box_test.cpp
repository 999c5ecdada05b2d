// The program's message box on the real window: text from outside (a document, a file name, the
// rates address) is shown as typed and opens nothing when clicked; its picture and buttons are the
// program's own, so that showing it loads no image plugin.
#include "ui/widgets/message_box.hpp"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QUrl>

#include "tests/support/rates_window.hpp"

namespace varnotel {

// The libraries mapped into this process whose path holds `part`.
static QStringList mapped(const char* part) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QStringList found;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    if (line.contains('/') && path.contains(QLatin1String(part)) && !found.contains(path)) found << path;
  }
  return found;
}

class MessageBoxTest : public RatesWindowTest {
  Q_OBJECT

 public slots:
  // Stands for the browser: any link the box opened would arrive here.
  void openUrl(const QUrl& url) { opened << url; }

 private:
  QList<QUrl> opened;

  // What a look at the first box over the window saw: the text of every label and whether it was
  // plain text, after a click on the middle of the text (where a link would be).
  struct Seen {
    QString text;
    QStringList richLabels;
  };

  static ProgramMessageBox* shownBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<ProgramMessageBox*>(widget);
      if (box != nullptr && box->isVisible()) return box;
    }
    return nullptr;
  }

  Seen showAndClick(const std::function<void()>& command) {
    Seen seen;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      if (ProgramMessageBox* box = shownBox()) {
        poll.stop();
        seen.text = box->text();
        for (QLabel* label : box->findChildren<QLabel*>()) {
          if (!label->text().isEmpty() && label->textFormat() != Qt::PlainText)
            seen.richLabels << label->text();
          if (!label->text().isEmpty()) QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        }
        box->done(0);
      }
    });
    poll.start(20);
    command();
    // A result is shown beside the window without waiting for it: wait for the box.
    QTest::qWaitFor([&] { return !poll.isActive(); }, 5000);
    return seen;
  }

 private slots:
  void cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  }
  void initTestCase() {
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
  }
  void init() {
    opened.clear();
    setUp();
  }
  void cleanup() {
    qunsetenv("VARNOTEL_RATES_URL");
    tearDown();
  }

  // First, before any other box of this process: the picture is pre-rendered and the buttons carry
  // no style icon, so neither Qt Svg nor an image plugin is mapped.
  void firstBoxLoadsNoImagePlugin() {
    QVERIFY(mapped("imageformats").isEmpty());
    messages_.reset();
    QStringList loaded{QStringLiteral("<no box>")};
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      ProgramMessageBox* box = shownBox();
      if (box == nullptr) return;
      poll.stop();
      loaded = mapped("imageformats") + mapped("libQt6Svg");
      if (box->iconPixmap().isNull()) loaded << QStringLiteral("<no picture>");
      for (QAbstractButton* button : box->buttons()) {
        if (!button->icon().isNull()) loaded << button->text();
      }
      box->done(0);
    });
    poll.start(20);
    showMessage(nullptr, QMessageBox::Warning, QStringLiteral("Varnotel"), QStringLiteral("x"));
    QVERIFY2(loaded.isEmpty(), qPrintable(loaded.join(QLatin1Char(' '))));
  }

  void textFromOutsideIsPlain_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a document holding a link")
        << QByteArray("Date,<a href='http://ev.il/'>,CHF\n2024-06-28,Mettre a jour ici</a>,0.96\n")
        << QStringLiteral("document.csv") << QString() << QStringLiteral("</a>");
    QTest::newRow("a document holding a heading")
        << QByteArray("Date,<h1>GBP,CHF\n2024-06-28,<h1>x</h1>,0.96\n") << QStringLiteral("document.csv")
        << QString() << QStringLiteral("<h1>x</h1>");
    QTest::newRow("a file name holding a link")
        << QByteArray() << QStringLiteral("<a href='http:ev.il'>ici</a>") << QString()
        << QStringLiteral("<a href='http:ev.il'>ici</a>");
    QTest::newRow("an address holding a link")
        << QByteArray() << QString() << QStringLiteral("<a href='http://ev.il/'>ici</a>")
        << QStringLiteral("<a href='http://ev.il/'>ici</a>");
  }

  void textFromOutsideIsPlain() {
    QFETCH(QByteArray, document);
    QFETCH(QString, fileName);
    QFETCH(QString, address);
    QFETCH(QString, shown);
    start(kTable);
    messages_.reset();  // this test looks at the box itself
    Seen seen;
    if (!address.isEmpty()) {
      qputenv("VARNOTEL_RATES_URL", address.toUtf8());
      seen = showAndClick([this] { rates().update(); });
    } else {
      // The file is written only when it has content, so the file name is told as unreadable.
      const QString path = dir_->filePath(fileName);
      if (!document.isEmpty()) writeBytes(path, document);
      seen = showAndClick([this, path] { rates().importFile(path); });
    }
    QVERIFY2(seen.text.contains(shown), qPrintable(seen.text));
    QCOMPARE(seen.richLabels, QStringList());
    QCOMPARE(opened, QList<QUrl>());
    QCOMPARE(readBytes(settings()), kTable);
  }

  // A question offers «Oui» and «Non» without style icons; «Non» is the default and Escape.
  void questionDefaultsToNo() {
    bool answered = true;
    QStringList buttons;
    messages_.reset();
    QTimer::singleShot(0, this, [&] {
      ProgramMessageBox* box = shownBox();
      QVERIFY(box != nullptr);
      QCOMPARE(box->kind(), QMessageBox::Question);
      for (QAbstractButton* button : box->buttons()) {
        buttons << button->text();
        QVERIFY(button->icon().isNull());
      }
      QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Non"));
      QTest::keyClick(box, Qt::Key_Escape);
    });
    answered = askYesNo(nullptr, QStringLiteral("Varnotel"), QStringLiteral("<b>Remplacer</b> ?"));
    QVERIFY(!answered);
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Oui"), QStringLiteral("&Non")}));
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::MessageBoxTest)
#include "message_box_test.moc"
