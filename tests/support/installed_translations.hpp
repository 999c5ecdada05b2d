// Takes away the translators a test gave the application, so that the next case starts in French.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace varnotel {

// Removes and deletes every translator that is a direct child of the application, as
// installTranslations (ui/translation.hpp) makes them.
inline void removeTranslations() {
  for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace varnotel
