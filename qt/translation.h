#pragma once
// The game's texts in the player's language. The texts of the game are its own Japanese and
// English; a desktop in any language but Japanese reads them in English, from the catalog
// built into the program (translations/kotari32_en.ts).

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string_view>

namespace kotari::qt {

// Whether the first language the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) is
// anything but Japanese.
bool WantsEnglish(const QStringList& uiLanguages);
// Loads the English catalog into translator; false when it is missing or damaged, and the
// game then speaks its own texts.
bool LoadEnglish(QTranslator& translator);
// Installs the English catalog in the application when the desktop wants it.
void UseDesktopLanguage(QTranslator& translator);

// A UTF-8 text of the game as the player reads it: its translation, or the text itself.
QString Shown(std::string_view text);

}  // namespace kotari::qt
