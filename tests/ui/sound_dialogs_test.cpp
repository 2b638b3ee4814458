// Select Sound and its folder browser as real dialogs: the lines and lists the player sees,
// TEST reaching the audio device with sound effects off, and the tree read as it is opened.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "qt/dialog_host.h"
#include "qt/qt_platform.h"
#include "qt/tree_view_control.h"
#include "sound/folder_browser.h"
#include "sound/mounted_drives.h"
#include "sound/sound_dialog.h"
#include "ui_support.h"

namespace kotari {
namespace {

// Screenshots go where KOTARI_SCREENSHOTS names, when it does.
void Shoot(QWidget* widget, const char* name) {
  // An unset variable and an empty one both come back as an empty array, so an ordinary run takes
  // no picture.
  const QByteArray folder = qgetenv("KOTARI_SCREENSHOTS");
  if (folder.isEmpty()) return;
  widget->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/") + QLatin1String(name));
}

// A tenth of a second of a square wave, 16-bit mono at 22050 Hz.
QByteArray Beep() {
  const int samples = 2205;
  QByteArray w;
  // Appends the low byte first, as RIFF numbers are stored: 22050 is 0x5622, so put(22050, 4) adds
  // 22 56 00 00.
  const auto put = [&w](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) w += char((v >> (8 * i)) & 0xFF);
  };
  w += "RIFF";
  // This size leaves out its own four bytes and the RIFF tag before it: 36 header bytes and 4410
  // of samples give 4446, in a file of 4454.
  put(36 + samples * 2, 4);
  w += "WAVEfmt ";
  // Where a shift stands, two 16-bit fields share one number, the first in the low half: format 1
  // (PCM) with 1 channel, then 2 bytes a frame with 16 bits a sample. 44100 is the bytes per
  // second, 22050 * 2.
  for (std::uint32_t v : {16u, 1u | (1u << 16), 22050u, 44100u, 2u | (16u << 16)}) put(v, 4);
  w += "data";
  put(samples * 2, 4);
  // The level flips every 25 samples, so a full wave takes 50 and sounds at 441 Hz. As signed
  // numbers the levels are 12288 and -12288, never the zero that NonSilentBytes takes for silence.
  for (int i = 0; i < samples; ++i) put((i / 25) % 2 ? 0x3000 : 0xD000, 2);
  return w;
}

// Gives each test a folder tree of its own, a sound state that points into it and a dialog setup.
// The tests open the dialog themselves, so they can still change the state or the tree first.
class SoundDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::App();
    root = dir.path() + QStringLiteral("/");
    raw = root + QStringLiteral("out.raw");
    // SDL's disk driver writes the samples to a file in place of a sound card. These variables
    // must be set before the audio device is opened, because SDL reads them then.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", raw.toLocal8Bit());
    qunsetenv("SDL_DISKAUDIODELAY");  // real time: the file stays small
    QDir(root).mkpath(QStringLiteral("Sound"));
    for (const char* name : {"pin.wav", "tada.wav", "ding.wav"}) {
      QFile f(root + QStringLiteral("Sound/") + QLatin1String(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(Beep());
    }
    // Effects and Loops are what the browser should show under Music; .cache is there to be left
    // out, like the link made next. Big stays empty until a test fills it.
    for (const char* folder : {"Music/Loops", "Music/.cache", "Music/Effects", "Sound/Old", "Big"})
      QDir(root).mkpath(QLatin1String(folder));
    QFile::link(root + QStringLiteral("Music/Loops"), root + QStringLiteral("Music/Linked"));
    // An empty file is enough, as the tests look for its name in the wave list and do not play it.
    QFile(root + QStringLiteral("Music/one.wav")).open(QIODevice::WriteOnly);

    sound.soundFolder = (root + QStringLiteral("Sound/")).toStdString();
    // The index is the row in the event list: number 2 is High Score. The last two names are
    // empty, yet their rows are listed too, eight in all.
    sound.waveNames = {"tada.wav", "pin.wav", "tada.wav", "tada.wav", "tada.wav", "ding.wav", "", ""};
    setup = SoundDialogSetup{&platform,
                             &platform,
                             &sound,
                             &open,
                             [this] {
                               // The temporary folder joins the mounted drives as one more. It
                               // lies deeper than "/", so the browser shows the sound folder under
                               // it, and the test knows just which folders that drive holds.
                               std::vector<Drive> drives = MountedDrives();
                               drives.push_back({root.toStdString(), DriveKind::RamDisk});
                               return drives;
                             },
                             nullptr,
                             nullptr};
  }
  qt::TemplateDialog* Dialog(int templateId) {
    return platform.Dialogs().Find(platform.Dialogs().FindByTemplate(templateId));
  }
  template <typename T>
  T* Control(qt::TemplateDialog* d, int id) {
    // The cast gives null when the control with this number is a widget of another class.
    return qobject_cast<T*>(d->Control(id));
  }
  // Silence is stored as zero bytes, so the other bytes show that a sound arrived. Before the
  // device is first opened there is no file, which counts as 0.
  qsizetype NonSilentBytes() const {
    QFile f(raw);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray data = f.readAll();
    return data.size() - data.count('\0');
  }

  // Members are built in the order they stand here, so this one has to stay above platform. The
  // comma drops what App() returns and leaves true.
  bool appReady = (uitest::App(), true);  // before any widget
  QTemporaryDir dir;
  QString root, raw;
  qt::QtPlatform platform;
  SoundState sound;
  // The dialog code writes its handle here through the pointer in setup; 0 means no dialog is
  // open.
  DialogHandle open = 0;
  SoundDialogSetup setup{};
};

TEST_F(SoundDialogsTest, SelectSoundShowsTheEventsAndWavesAndTestSounds) {
  ASSERT_TRUE(OpenSelectSound(setup));
  qt::TemplateDialog* d = Dialog(114);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
  auto* events = Control<QListWidget>(d, 1035);
  auto* waves = Control<QListWidget>(d, 1027);
  ASSERT_EQ(events->count(), 8);
  EXPECT_EQ(events->item(2)->text(), QStringLiteral("High Score      \ttada.wav"));
  EXPECT_EQ(events->currentRow(), 0);
  // The list comes from the files in the folder, not from waveNames: tada.wav is used by four
  // events but stands here once.
  ASSERT_EQ(waves->count(), 3);
  EXPECT_EQ(waves->item(0)->text(), QStringLiteral("ding.wav"));
  EXPECT_EQ(Control<QLineEdit>(d, 1036)->text().toStdString(), sound.soundFolder);
  Shoot(d, "select_sound.png");

  // The player picks High Score, then a wave: only that line changes.
  QTest::mouseClick(events->viewport(), Qt::LeftButton, {}, events->visualItemRect(events->item(2)).center());
  // Row 1 of ding, pin, tada is pin.wav, and the click gives it to the current event. Clicks go to
  // the viewport because visualItemRect counts in its coordinates.
  QTest::mouseClick(waves->viewport(), Qt::LeftButton, {}, waves->visualItemRect(waves->item(1)).center());
  EXPECT_EQ(events->item(2)->text(), QStringLiteral("High Score      \tpin.wav"));
  EXPECT_EQ(events->item(1)->text(), QStringLiteral("Click           \tpin.wav"));
  EXPECT_EQ(events->currentRow(), 2);

  // TEST with sound effects off (nothing here looks at the menu) reaches the device.
  EXPECT_EQ(NonSilentBytes(), 0);
  QTest::mouseClick(Control<QPushButton>(d, 1028), Qt::LeftButton);
  // The file fills in real time after the click, so the count is polled for up to 15 seconds.
  ASSERT_TRUE(uitest::WaitUntil([&] { return NonSilentBytes() > 2000; }, 15000));
  std::printf("TEST: %lld non-silent bytes written\n", static_cast<long long>(NonSilentBytes()));

  // Button 1 is OK and button 2 Cancel, here and in the folder browser.
  QTest::mouseClick(Control<QPushButton>(d, 1), Qt::LeftButton);
  EXPECT_EQ(open, 0);
  EXPECT_EQ(sound.waveNames[2], "pin.wav");
}

TEST_F(SoundDialogsTest, TheWaveListKeepsTheOrderThatIgnoresLetterCase) {
  for (const char* name : {"apple.wav", "Zed.wav", "b.WAV"})
    QFile(root + QStringLiteral("Music/") + QLatin1String(name)).open(QIODevice::WriteOnly);
  sound.soundFolder = (root + QStringLiteral("Music/")).toStdString();
  ASSERT_TRUE(OpenSelectSound(setup));
  auto* waves = Control<QListWidget>(Dialog(114), 1027);
  QStringList shown;
  for (int i = 0; i < waves->count(); ++i) shown << waves->item(i)->text();
  // Plain byte order would put Zed.wav first, as capitals come before small letters. b.WAV shows
  // that the ending is matched in either case, and one.wav is there from SetUp.
  EXPECT_EQ(shown, (QStringList{QStringLiteral("apple.wav"), QStringLiteral("b.WAV"),
                                QStringLiteral("one.wav"), QStringLiteral("Zed.wav")}));
  QTest::mouseClick(Control<QPushButton>(Dialog(114), 2), Qt::LeftButton);
}

TEST_F(SoundDialogsTest, TheFolderBrowserReadsWhatThePlayerOpens) {
  for (int i = 0; i < 3000; ++i)
    QDir(root).mkpath(QStringLiteral("Big/folder%1").arg(i, 4, 10, QLatin1Char('0')));
  ASSERT_TRUE(OpenSelectSound(setup));
  qt::TemplateDialog* sel = Dialog(114);
  bool browsed = false;
  // The click on the browse button further down returns only when the browser has closed. The
  // checks are therefore queued beforehand and run in the browser's own event loop, where the last
  // click answers it.
  QTimer::singleShot(0, [&] {
    qt::TemplateDialog* d = Dialog(108);
    ASSERT_NE(d, nullptr);
    // An ASSERT in here leaves just the lambda, not the test, so the flag tells the test that the
    // browser was really found.
    browsed = true;
    auto* tree = dynamic_cast<qt::TreeViewControl*>(d->Control(1003));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("/"));
    // The sound folder is open and selected, under the deepest drive that holds it.
    QTreeWidgetItem* selected = tree->currentItem();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->text(0), QStringLiteral("Sound"));
    QTreeWidgetItem* drive = selected->parent();
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->text(0), root);
    ASSERT_EQ(drive->childCount(), 3);  // Big, Music, Sound: one level read
    QTreeWidgetItem* music = drive->child(1);
    EXPECT_EQ(music->text(0), QStringLiteral("Music"));
    // No children are read yet, but the indicator is forced on so that the player can still open
    // the folder.
    EXPECT_EQ(music->childCount(), 0);  // not opened yet
    EXPECT_EQ(music->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);

    // The player opens Music: its folders appear, hidden ones and links left out.
    music->setExpanded(true);
    // Expanding reads the folder before it returns, so the children can be counted at once: two of
    // the four entries made in SetUp remain.
    ASSERT_EQ(music->childCount(), 2);
    EXPECT_EQ(music->child(0)->text(0), QStringLiteral("Effects"));
    EXPECT_EQ(music->child(1)->text(0), QStringLiteral("Loops"));
    // Three thousand folders open in one go.
    drive->child(0)->setExpanded(true);
    EXPECT_EQ(drive->child(0)->childCount(), 3000);
    Shoot(d, "select_folder.png");

    tree->setCurrentItem(music);
    QTest::mouseClick(Control<QPushButton>(d, 1), Qt::LeftButton);
  });
  // Control numbers count within one dialog: 1003 is the browse button here and the tree in the
  // browser.
  QTest::mouseClick(Control<QPushButton>(sel, 1003), Qt::LeftButton);
  EXPECT_TRUE(browsed);
  // OK in the browser changes this line and rereads the wave list, but sound itself waits for OK
  // in Select Sound.
  EXPECT_EQ(Control<QLineEdit>(sel, 1036)->text(), root + QStringLiteral("Music/"));
  auto* waves = Control<QListWidget>(sel, 1027);
  ASSERT_EQ(waves->count(), 1);
  EXPECT_EQ(waves->item(0)->text(), QStringLiteral("one.wav"));
  Shoot(sel, "select_sound_changed.png");
  QTest::mouseClick(Control<QPushButton>(sel, 2), Qt::LeftButton);
  EXPECT_EQ(sound.soundFolder, (root + QStringLiteral("Sound/")).toStdString());  // Cancel keeps it
}

}  // namespace
}  // namespace kotari
