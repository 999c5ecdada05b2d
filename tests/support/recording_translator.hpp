// A translator that answers nothing and records every lookup that reaches it. Installed before the
// translations a test loads, it is asked last, so it sees exactly the texts none of them has.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTranslator>

namespace varnotel {

class RecordingTranslator : public QTranslator {
 public:
  // Never empty, so that the application keeps asking it.
  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    Q_UNUSED(n);
    if (sourceText == nullptr || *sourceText == '\0') return {};
    QString lookup =
        QString::fromUtf8(context) + QStringLiteral(": «") + QString::fromUtf8(sourceText) + u'»';
    if (disambiguation != nullptr && *disambiguation != '\0')
      lookup += QStringLiteral(" (") + QString::fromUtf8(disambiguation) + u')';
    const QMutexLocker lock(&mutex_);
    if (!unanswered_.contains(lookup)) unanswered_ << lookup;
    return {};  // a null text: the caller keeps the source text
  }

  // The lookups none of the translations answered, each once, in the order they came; those of
  // the program's own contexts, or apart those of Qt's (its classes' names, QWidget, QShortcut).
  QStringList unanswered(bool qtContexts) const {
    const QMutexLocker lock(&mutex_);
    QStringList found;
    for (const QString& lookup : unanswered_)
      if (isQtContext(lookup) == qtContexts) found << lookup;
    return found;
  }

 private:
  static bool isQtContext(const QString& lookup) {
    return lookup.size() > 1 && lookup[0] == u'Q' && lookup[1].isUpper();
  }

  mutable QMutex mutex_;
  mutable QStringList unanswered_;
};

}  // namespace varnotel
