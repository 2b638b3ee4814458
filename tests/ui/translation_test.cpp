// The game's texts in both languages through the real desktop side: a Japanese desktop reads
// the game's own texts, any other the English catalog built into the program; formats are
// translated before their numbers go in, and every text of the menus and dialogs has its
// English form.

#include "qt/translation.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <string>
#include <vector>

#include "app/customize_dialog.h"
#include "app/program.h"
#include "app/window_events.h"
#include "qt/command_menu.h"
#include "qt/dialog_host.h"
#include "qt/help_window.h"
#include "qt/main_window.h"
#include "qt/menu_rows.h"
#include "qt/qt_platform.h"
#include "qt/template_dialog.h"
#include "records/campaign.h"
#include "records/record_window_text.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "resources/strings.h"
#include "resources/translatable.h"
#include "ui_support.h"

namespace kotari {
namespace {

// The English catalog, installed for the life of the object, as main() does on such a desktop.
class English {
 public:
  // The application must exist before a translator can be installed in it. A constructor cannot
  // use ASSERT, so the outcome is kept in loaded_ and each test checks it.
  English() {
    uitest::App();
    loaded_ = qt::LoadEnglish(translator_);
    if (loaded_) QCoreApplication::installTranslator(&translator_);
  }
  // Taking the catalog out again returns the program to its own texts, so later tests start in
  // Japanese. Tests of both languages read the Japanese side before they create this object.
  ~English() { QCoreApplication::removeTranslator(&translator_); }
  // The application keeps a pointer to translator_, so the object must stay where it was made.
  English(const English&) = delete;
  English& operator=(const English&) = delete;
  bool loaded() const { return loaded_; }
  // For looking a text up in the catalog itself, past the application, which would hand back the
  // source text when an entry is missing.
  const QTranslator& catalog() const { return translator_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

QString U(const std::string& s) { return QString::fromStdString(s); }

TEST(TranslationTest, OnlyAJapaneseDesktopKeepsTheGamesOwnTexts) {
  struct Case {
    QStringList languages;
    bool english;
  };
  // The first language decides: German with Japanese second still gets English, and so does an
  // empty list. "jam" begins with "ja" but is another language, so comparing two letters would not
  // do.
  const Case cases[] = {
      {{"ja-JP", "ja"}, false}, {{"ja"}, false}, {{"ja_JP"}, false}, {{"en-US", "en"}, true}, {{"C"}, true},
      {{"de-DE", "ja"}, true},  {{}, true},      {{"jam"}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qt::WantsEnglish(c.languages), c.english) << c.languages.join(',').toStdString();
}

TEST(TranslationTest, FormatsTakeTheirNumbersInOrderAndNothingElse) {
  EXPECT_EQ(FillIn("Stage %1/%2", {"3", "10"}), "Stage 3/10");
  // The digit chooses the value, not the place in the text, so a translation may turn the order
  // round.
  EXPECT_EQ(FillIn("%2 before %1", {"a", "b"}), "b before a");
  // A percent sign with no digit after it stays: the one behind 100 and the last one. %3 vanishes
  // between its two spaces, which leaves both of them.
  EXPECT_EQ(FillIn("100% %3 %", {"a"}), "100%  %");  // a number with no value is empty
  EXPECT_EQ(FillIn("%1%", {"x"}), "x%");
}

// A message box's text and caption as the player sees them, answering it at once.
QString BoxText(qt::QtPlatform& platform, const std::string& text, MessageBoxKind kind) {
  QString seen;
  // ShowMessageBox returns only when the box is answered, so the reader is queued first and runs
  // in the box's event loop. Without the click the call below would not come back.
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = box->text();
    box->buttons().front()->click();
  });
  platform.ShowMessageBox(text, "Kotari32", kind);
  return seen;
}

// The source text is both what a Japanese desktop shows and the key under which the catalog finds
// the English one. The table serves the box test and the catalog test, so a new message added here
// is covered by both.
struct Message {
  const char* source;
  MessageBoxKind kind;
  const char* english;
};
const Message kMessages[] = {
    {"Save終了", MessageBoxKind::Ok, "Saved"},
    {"不正なPZLファイルです", MessageBoxKind::Ok, "This is not a valid saved game."},
    {"同じ面でやり直しますか？", MessageBoxKind::YesNo, "Play the same board again?"},
    {"クリアーできませんでした", MessageBoxKind::Ok, "Stage not cleared."},
    {"設定を保存できません", MessageBoxKind::Ok, "Cannot save the settings."},
    {"ゲームを保存できません", MessageBoxKind::Ok, "Cannot save the game."},
};

TEST(TranslationTest, MessageBoxesInBothLanguages) {
  uitest::App();
  qt::QtPlatform platform;
  for (const Message& m : kMessages)
    EXPECT_EQ(BoxText(platform, m.source, m.kind), QString::fromUtf8(m.source));
  // The platform made before the catalog is used again: a text is looked up when its box is shown,
  // not when the platform is built.
  English english;
  ASSERT_TRUE(english.loaded());
  for (const Message& m : kMessages)
    EXPECT_EQ(BoxText(platform, m.source, m.kind), QString::fromUtf8(m.english)) << m.source;
}

// Menu bar titles and one item, as the platform builds the game's own menu.
std::vector<QString> MenuTexts() {
  // The menu is built anew at each call, so it takes the language installed at that moment.
  qt::MenuRows bar(nullptr);
  new qt::CommandMenu(&bar, MainMenu(), [](int) {});
  std::vector<QString> texts;
  const QList<QAction*> top = bar.TopActions();
  for (QAction* action : top) texts.push_back(action->text());
  // The one item is the fourth entry of the third menu, Again under Command. If the menu were
  // shorter, the list would end with the titles and the comparison would fail without reading past
  // the end.
  if (top.size() > 2 && top[2]->menu() && top[2]->menu()->actions().size() > 3)
    texts.push_back(top[2]->menu()->actions()[3]->text());
  return texts;
}

TEST(TranslationTest, MenusInBothLanguages) {
  uitest::App();
  const std::vector<QString> japanese = {"File(&F)",       "Size(&S)", "Command(&C)",      "Option(&O)",
                                         "High Score(&V)", "Help(&H)", "Again(&A)\tCtrl+A"};
  EXPECT_EQ(MenuTexts(), japanese);
  English english;
  ASSERT_TRUE(english.loaded());
  // The access letter, marked by &, moves into the English word, while the shortcut behind the tab
  // stays the same.
  const std::vector<QString> translated = {"&File",        "&Size", "&Command",           "&Options",
                                           "High Sco&res", "&Help", "Play &Again\tCtrl+A"};
  EXPECT_EQ(MenuTexts(), translated);
}

// Caption and labels of the version dialog, and a format filled in after its translation.
struct DialogTexts {
  QString caption, label, button, size;
};
DialogTexts ShownDialog() {
  qt::QtPlatform platform;
  DialogTexts seen;
  // A modeless dialog comes back at once, so its widgets can be read here without a queued reader.
  // The handler is empty because the test sends no events.
  const DialogHandle d =
      platform.CreateModelessDialog(kVersionDialog, [](DialogHandle, const DialogEvent&) {});
  qt::TemplateDialog* dialog = platform.Dialogs().Find(d);
  seen.caption = dialog->windowTitle();
  // The wanted label is found by its ending, which こたり32 and Kotari32 share. If none matches, the
  // field stays empty and the comparison fails.
  for (QLabel* label : dialog->findChildren<QLabel*>())
    if (label->text().endsWith(QStringLiteral("32"))) seen.label = label->text();
  seen.button = dialog->findChild<QPushButton*>()->text();
  platform.DestroyDialog(d);
  // The catalog holds the format with its places still open. With 16 and 12 already filled in, the
  // text would match no entry.
  seen.size = U(CustomizeSizeText(16, 12, platform.Translated(kCustomizeSizeFormat)));
  return seen;
}

TEST(TranslationTest, DialogsAndFormatsInBothLanguages) {
  uitest::App();
  const DialogTexts japanese = ShownDialog();
  EXPECT_EQ(japanese.caption, QStringLiteral("Kotari32-Version情報"));
  EXPECT_EQ(japanese.label, QStringLiteral("こたり32"));
  EXPECT_EQ(japanese.button, QStringLiteral("OK"));
  EXPECT_EQ(japanese.size, QStringLiteral(" 横 ｘ 縦 :  16 ｘ  12 "));
  English english;
  ASSERT_TRUE(english.loaded());
  const DialogTexts translated = ShownDialog();
  EXPECT_EQ(translated.caption, QStringLiteral("Kotari32 - Version"));
  EXPECT_EQ(translated.label, QStringLiteral("Kotari32"));
  EXPECT_EQ(translated.button, QStringLiteral("OK"));
  EXPECT_EQ(translated.size, QStringLiteral(" Width x Height :  16 x  12 "));

  qt::QtPlatform platform;
  EXPECT_EQ(StageClearedMessage(3, 10, platform.Translated(kStageClearedFormat)),
            "Stage 3/10 cleared. On to the next stage!");
  // The four numbers differ, so two values in each other's places would show in the line.
  CampaignSummary summary{};
  summary.stage = 2;
  summary.stageCount = 10;
  summary.cap = 5;
  summary.seed = 7;
  EXPECT_EQ(CampaignStageLine(summary, platform.Translated(kCampaignStageFormat)),
            "Stage 2/10. Max. tiles left 5. Random seed 7");
}

bool HasJapanese(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x3000) return true;  // kana, kanji, full-width and half-width forms
  return false;
}

// Fails when a text has no entry, and also when its entry still holds Japanese characters. An
// empty text needs no entry.
void ExpectTranslated(const QTranslator& catalog, std::string_view text, const std::string& where) {
  if (text.empty()) return;
  // The view need not end in a zero byte, which translate() needs, so the text is copied first.
  const std::string source(text);
  const QString english = catalog.translate("kotari", source.c_str());
  EXPECT_FALSE(english.isEmpty()) << where << ": no English for \"" << source << '"';
  EXPECT_FALSE(HasJapanese(english)) << where << ": \"" << english.toStdString() << '"';
}

// Walks the menu tree from the top; an item without children ends the descent.
void ExpectMenuTranslated(const QTranslator& catalog, std::span<const MenuItemDef> items) {
  for (const MenuItemDef& item : items) {
    if (item.separator) continue;
    // A text of digits alone, such as "10", reads the same in both languages and needs no entry.
    // An empty text finds no other character either and is passed over too.
    if (item.text.find_first_not_of("0123456789") != std::string_view::npos)
      ExpectTranslated(catalog, item.text, "menu");
    // Children are visited even when the item's own text was passed over.
    ExpectMenuTranslated(catalog, item.children);
  }
}

TEST(TranslationTest, EveryMenuAndDialogTextHasItsEnglishForm) {
  English english;
  ASSERT_TRUE(english.loaded());
  ExpectMenuTranslated(english.catalog(), MainMenu());
  // The list is kept by hand: a new dialog template is checked once it is added here.
  const DialogTemplate* dialogs[] = {
      &kVersionDialog,  &kCustomizeDialog,  &kHistoryDialog,        &kRecordDialog,
      &kCampaignDialog, &kSelectGameDialog, &kCampaignRecordDialog, &kScoreNameDialog,
      &kRestNameDialog, &kCommentDialog,    &kFolderDialog,         &kSoundDialog,
  };
  for (const DialogTemplate* d : dialogs) {
    const std::string where = "dialog " + std::to_string(d->id);
    ExpectTranslated(english.catalog(), d->caption, where);
    // Just the kinds with a fixed caption are checked. What stands in edit fields and lists is the
    // player's or the game's data, which the next test expects to stay untranslated.
    for (const ControlDef& c : d->controls)
      if (c.kind == ControlKind::PushButton || c.kind == ControlKind::DefaultButton ||
          c.kind == ControlKind::Label || c.kind == ControlKind::GroupBox)
        ExpectTranslated(english.catalog(), c.text, where);
  }
  for (const std::string_view format : {kCustomizeSizeFormat, kStageClearedFormat, kCampaignStageFormat})
    ExpectTranslated(english.catalog(), format, "format");
  for (const Message& m : kMessages) ExpectTranslated(english.catalog(), m.source, "message");
  // These strings are fetched by number, so the range must grow with them.
  for (int id = 2; id <= 6; ++id) ExpectTranslated(english.catalog(), LoadString(id), "tool tip");
  for (const char* other : {"Kotari32-Error", "PZL File", "PZL file", "Bitmap", "MIDI File"})
    ExpectTranslated(english.catalog(), other, "caption or file type");
}

// What the player types and the game stores is never translated: an edit field gives back what
// it was given, even a text the catalog holds, and a list line stays as it was added.
TEST(TranslationTest, TypedAndStoredTextsStayAsTheyAre) {
  English english;
  ASSERT_TRUE(english.loaded());
  qt::QtPlatform platform;
  const DialogHandle d =
      platform.CreateModelessDialog(kScoreNameDialog, [](DialogHandle, const DialogEvent&) {});
  // "Save終了" has an entry in the catalog and would turn into "Saved" if the field were translated.
  // The name at the end is plain typed text.
  for (const std::string text : {"Save終了", "OK", "Rest", "Zoe Tester"}) {
    // Values holds the dialog's contents apart from the widgets; the text reaches the edit field
    // with UpdateDialog.
    platform.Values(d)[1036].text = text;
    platform.UpdateDialog(d);
    EXPECT_EQ(uitest::ShownText(platform.Dialogs().Find(d)->Control(1036)), text);
  }
  platform.DestroyDialog(d);
  const DialogHandle r =
      platform.CreateModelessDialog(kRecordDialog, [](DialogHandle, const DialogEvent&) {});
  // The same check for a list: its lines are set as a whole and the first is read back from the
  // widget.
  platform.Values(r)[1035].lines = {"Rest"};
  platform.UpdateDialog(r);
  EXPECT_EQ(uitest::ShownLine(platform.Dialogs().Find(r)->Control(1035), 0), "Rest");
  platform.DestroyDialog(r);
}

// The help command opens the contents page of the player's language and its links stay there.
QString HelpShown(const char* link) {
  qt::QtPlatform platform;
  Program program{platform};
  platform.Attach(program);
  // The pages are read from the source tree, so this must be set before the help command looks for
  // them. The path ends in a slash.
  program.shell.dataFolder = std::string(KOTARI_SOURCE_DIR) + "/";
  OnCommand(program, cmd::Help);
  qt::HelpWindow* help = platform.Help();
  // With no window the result is empty, and the callers' startsWith checks then fail.
  if (!help) return {};
  // Taken before the link is followed, so this is the page the command itself opened.
  const QString contents = help->Browser()->source().toLocalFile();
  // The link is relative and is resolved against the page now shown: from help/en/index.html,
  // "menus.html" leads to help/en/menus.html.
  help->Browser()->setSource(QUrl(QString::fromUtf8(link)));
  // One string carries both results, the path up to the first line break and the linked page's
  // text after it. The callers include the break in the path they compare.
  const QString shown = contents + QLatin1Char('\n') + help->Browser()->toPlainText();
  help->hide();
  return shown;
}

TEST(TranslationTest, HelpPagesInBothLanguages) {
  uitest::App();
  const QString japanese = HelpShown("menus.html");
  EXPECT_TRUE(japanese.startsWith(QStringLiteral(KOTARI_SOURCE_DIR "/help/index.html\n")));
  EXPECT_TRUE(japanese.contains(QStringLiteral("File(F)")));
  English english;
  ASSERT_TRUE(english.loaded());
  const QString translated = HelpShown("menus.html");
  EXPECT_TRUE(translated.startsWith(QStringLiteral(KOTARI_SOURCE_DIR "/help/en/index.html\n")));
  EXPECT_TRUE(translated.contains(QStringLiteral("Board Size")));
  // The Japanese page names the menu this way, so finding it here would mean that the link had
  // left the English folder.
  EXPECT_FALSE(translated.contains(QStringLiteral("File(F)")));
}

// The English pages are the same pages, with the menus named as the English menus name them.
TEST(TranslationTest, EveryHelpPageHasItsEnglishPage) {
  const QDir own(QStringLiteral(KOTARI_SOURCE_DIR "/help"));
  const QDir english(QStringLiteral(KOTARI_SOURCE_DIR "/help/en"));
  // Both folders are listed by name in the same order, so a page missing on either side makes the
  // lists differ.
  const QStringList pages = own.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  EXPECT_EQ(english.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name), pages);
  for (const QString& name : pages) {
    QFile file(english.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString page = QString::fromUtf8(file.readAll());
    // Finds an access letter set behind the name in brackets, as in File(<u>F</u>), the way the
    // Japanese menus write it. English menus mark a letter inside the word.
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("\\(<u>[A-Z]</u>\\)"))))
        << name.toStdString();
    // This is "Cancel" in half-width kana, a button name that an English page must not keep.
    EXPECT_FALSE(page.contains(QStringLiteral("ｷｬﾝｾﾙ"))) << name.toStdString();
  }
}

}  // namespace
}  // namespace kotari
