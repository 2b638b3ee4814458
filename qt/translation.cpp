#include "qt/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <string>

#include "qt/english_catalog.h"

namespace kotari::qt {

bool WantsEnglish(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return true;
  const QString first = uiLanguages.front();
  return !(first == QLatin1String("ja") || first.startsWith(QLatin1String("ja-")) ||
           first.startsWith(QLatin1String("ja_")));
}

bool LoadEnglish(QTranslator& translator) { return translator.load(kEnglishCatalog, kEnglishCatalogSize); }

void UseDesktopLanguage(QTranslator& translator) {
  if (WantsEnglish(QLocale::system().uiLanguages()) && LoadEnglish(translator))
    QCoreApplication::installTranslator(&translator);
}

QString Shown(std::string_view text) {
  if (text.empty()) return {};
  // Every marked text sits at namespace scope of the game's namespace, which the tools name as
  // its context.
  const std::string source(text);
  return QCoreApplication::translate("kotari", source.c_str());
}

}  // namespace kotari::qt
