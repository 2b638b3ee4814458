// Select Sound: the lines of the events, choosing and clearing their waves, TEST, the folder
// change and what OK and Cancel keep.

#include "sound/sound_dialog.h"

#include <gtest/gtest.h>

#include "sound/sound_effects.h"
#include "support/fake_platform.h"
#include "temp_tree.h"

namespace kotari {
namespace {

// 1003 has two meanings below: sent to Select Sound it opens the folder browser, sent to the
// browser it names its tree view. Commands 1 and 2 are OK and Cancel in both dialogs.
constexpr int kEvents = 1035, kWaves = 1027, kFolder = 1036;

class SoundDialogTest : public ::testing::Test {
 protected:
  // The Sound folder mixes three waves, one with an upper-case extension, with a text file and a
  // folder named like a wave, so the wave list must tell them apart. waveNames holds one name per
  // event in the order of the lines, and an empty name means the event has no wave.
  void SetUp() override {
    sound.soundFolder = tree.Folder("Sound");
    tree.File("Sound/b.wav");
    tree.File("Sound/A.WAV");
    tree.File("Sound/c.wav");
    tree.File("Sound/notes.txt");
    tree.Folder("Sound/folder.wav");
    tree.File("Other/z.wav");
    sound.waveNames = {"tada.wav", "pin.wav", "tada.wav", "tada.wav", "tada.wav", "ding.wav", "", ""};
  }
  // The setup points at the fixture's own members, so the tests can read what the dialog changes
  // in them. The dialog puts its handle in `open` and sets it back to 0 when it closes.
  DialogHandle Open() {
    SoundDialogSetup setup{&platform,
                           &platform,
                           &sound,
                           &open,
                           [this] {
                             // The temporary root is the one drive on offer, so the browser's tree
                             // starts at the test's own folders.
                             return std::vector<Drive>{{tree.Root(), DriveKind::Fixed}};
                           },
                           [this] { ++pauses; },
                           [this] { ++resumes; }};
    EXPECT_TRUE(OpenSelectSound(setup));
    return open;
  }
  void Send(DialogHandle d, DialogEventKind kind, int control) {
    platform.SendDialogEvent(d, {kind, control});
  }
  // Does what a player's click does: the event line is selected first, then the wave, and only the
  // wave list's SelChange tells the handler. With A.WAV, b.wav and c.wav listed, "c.wav" becomes
  // selection 2. A failed ASSERT_NE leaves this helper only, not the test that called it.
  void ChooseWave(DialogHandle d, int event, const std::string& wave) {
    platform.dialogs[d].values[kEvents].selection = event;
    const auto& waves = platform.dialogs[d].shown[kWaves].lines;
    const auto at = std::find(waves.begin(), waves.end(), wave);
    ASSERT_NE(at, waves.end()) << wave;
    platform.dialogs[d].values[kWaves].selection = static_cast<int>(at - waves.begin());
    Send(d, DialogEventKind::SelChange, kWaves);
  }
  // Reads the lines as last shown, so a change the handler made without showing it would not pass.
  std::vector<std::string>& Lines(DialogHandle d) { return platform.dialogs[d].shown[kEvents].lines; }
  // The browser's item of the folder `name` on the test tree's drive.
  TreeItem Folder(DialogHandle browser, const std::string& name) {
    const ControlValue& view = platform.dialogs[browser].shown[1003];
    // The inner search looks at the top level (parent 0) for the drive, whose text is the root
    // path, and the outer one looks among that drive's children. The result is 0 when the folder
    // is not there.
    return FindTreeItem(view, FindTreeItem(view, 0, tree.Root()), name);
  }

  TempTree tree;
  FakePlatform platform;
  SoundState sound;
  DialogHandle open = 0;  // Select Sound while it is open
  // Counted by the setup's callbacks: one pause when the dialog opens, one resume when it closes
  // by OK or Cancel.
  int pauses = 0, resumes = 0;
};

TEST_F(SoundDialogTest, OpensWithTheEventLinesTheFolderAndItsSortedWaves) {
  const DialogHandle d = Open();
  ASSERT_NE(d, 0);
  EXPECT_TRUE(platform.dialogs[d].visible);
  EXPECT_EQ(platform.dialogs[d].templateId, 114);
  ASSERT_EQ(Lines(d).size(), 8u);
  EXPECT_EQ(Lines(d)[0], "Start           \ttada.wav");
  // An event without a wave still shows its padded label and the tab.
  EXPECT_EQ(Lines(d)[6], "Select          \t");
  EXPECT_EQ(platform.dialogs[d].shown[kEvents].selection, 0);
  EXPECT_EQ(platform.dialogs[d].shown[kFolder].text, sound.soundFolder);
  // notes.txt and the folder folder.wav must be missing here, while A.WAV counts in spite of its
  // capitals.
  EXPECT_EQ(platform.dialogs[d].shown[kWaves].lines, (std::vector<std::string>{"A.WAV", "b.wav", "c.wav"}));
  EXPECT_EQ(pauses, 1);
}

TEST_F(SoundDialogTest, ChoosingAndClearingChangeOnlyTheSelectedLineAndOkKeepsThem) {
  const DialogHandle d = Open();
  ChooseWave(d, 2, "c.wav");
  EXPECT_EQ(Lines(d)[2], "High Score      \tc.wav");
  EXPECT_EQ(platform.dialogs[d].shown[kEvents].selection, 2);
  EXPECT_EQ(Lines(d)[1], "Click           \tpin.wav");
  EXPECT_EQ(Lines(d)[3], "Score Check     \ttada.wav");
  // The selection is set by hand because command 1038 clears whichever line is selected at that
  // moment.
  platform.dialogs[d].values[kEvents].selection = 5;
  Send(d, DialogEventKind::Command, 1038);  // 設定なし
  EXPECT_EQ(Lines(d)[5], "Message         \t");
  // A selection change of the event list itself changes no line.
  Send(d, DialogEventKind::SelChange, kEvents);
  EXPECT_EQ(Lines(d)[5], "Message         \t");

  // OK writes the lines' waves back to waveNames, resets `open` and resumes.
  Send(d, DialogEventKind::Command, 1);
  EXPECT_TRUE(platform.dialogs[d].destroyed);
  EXPECT_EQ(open, 0);
  EXPECT_EQ(resumes, 1);
  // Only entries 2 (chosen) and 5 (cleared) differ from the names given in SetUp.
  const std::array<std::string, 8> expected{"tada.wav", "pin.wav", "c.wav", "tada.wav",
                                            "tada.wav", "",        "",      ""};
  EXPECT_EQ(sound.waveNames, expected);
}

TEST_F(SoundDialogTest, CancelKeepsEverythingAndASecondOpenIsRefusedWhileOpen) {
  const std::array<std::string, 8> before = sound.waveNames;
  const DialogHandle d = Open();
  // This setup shares `open`, which is not 0 while the first dialog lives. The refusal has to come
  // before the pause callback, so the count stays at 1.
  SoundDialogSetup again{&platform, &platform, &sound, &open, nullptr, [this] { ++pauses; }, nullptr};
  EXPECT_FALSE(OpenSelectSound(again));
  EXPECT_EQ(pauses, 1);
  // The choice lives in the dialog's line alone until OK, so Cancel has nothing to undo in
  // waveNames.
  ChooseWave(d, 0, "b.wav");
  Send(d, DialogEventKind::Command, 2);
  EXPECT_TRUE(platform.dialogs[d].destroyed);
  EXPECT_EQ(sound.waveNames, before);
  EXPECT_EQ(resumes, 1);
  // The check is the EXPECT_TRUE inside Open, which fails if closing left `open` set.
  Open();  // closed: it opens again
}

TEST_F(SoundDialogTest, TestPlaysTheSelectedLineFromTheShownFolderOrNothing) {
  const DialogHandle d = Open();
  ChooseWave(d, 0, "b.wav");
  // TEST plays the line as it stands in the dialog, before any OK has stored it.
  Send(d, DialogEventKind::Command, 1028);
  platform.dialogs[d].values[kEvents].selection = 7;  // no file
  Send(d, DialogEventKind::Command, 1028);
  EXPECT_EQ(platform.wavesPlayed, std::vector<std::string>{sound.soundFolder + "b.wav"});
}

TEST_F(SoundDialogTest, AFolderWithoutItsFinalSlashListsAndPlaysTheSameWaves) {
  // Folder() returned the path with a final '/', so this removes exactly that character.
  sound.soundFolder.pop_back();  // as a Path written by hand
  const DialogHandle d = Open();
  EXPECT_EQ(platform.dialogs[d].shown[kWaves].lines, (std::vector<std::string>{"A.WAV", "b.wav", "c.wav"}));
  ChooseWave(d, 0, "b.wav");
  Send(d, DialogEventKind::Command, 1028);
  // The slash is put back between folder and name; without it the path would end in "Soundb.wav".
  EXPECT_EQ(platform.wavesPlayed, std::vector<std::string>{tree.Root() + "Sound/b.wav"});
}

TEST_F(SoundDialogTest, ChangeFolderShowsTheChosenFolderAndCancelTheStoredOne) {
  const DialogHandle d = Open();
  ChooseWave(d, 1, "b.wav");
  // The script must be queued before the command is sent, because the fake runs it inside that
  // Send while the browser is open. That is also why it may capture this test's locals by
  // reference.
  platform.modalScripts.push_back([&](DialogHandle browser) {
    const TreeItem other = Folder(browser, "Other");
    ASSERT_NE(other, 0);
    // The item's id travels in the event, and the fake selects it in the tree before the browser's
    // handler runs.
    platform.SendDialogEvent(browser, {DialogEventKind::SelChange, 1003, 0, other});
    platform.SendDialogEvent(browser, {DialogEventKind::Command, 1});
  });
  Send(d, DialogEventKind::Command, 1003);
  EXPECT_EQ(platform.dialogs[d].shown[kFolder].text, tree.Root() + "Other/");
  EXPECT_EQ(platform.dialogs[d].shown[kWaves].lines, std::vector<std::string>{"z.wav"});
  EXPECT_EQ(Lines(d)[1], "Click           \tb.wav");  // names stay as chosen

  // The browser cancelled: back to the stored folder, not the one shown before.
  Send(d, DialogEventKind::Command, 1003);
  // The only script was used up by the first browser, so the fake ended this one with the cancel
  // code.
  EXPECT_EQ(platform.dialogs[d].shown[kFolder].text, sound.soundFolder);
  EXPECT_EQ(platform.dialogs[d].shown[kWaves].lines.size(), 3u);

  // OK takes the folder the edit shows.
  platform.modalScripts.push_back([&](DialogHandle browser) {
    platform.SendDialogEvent(browser, {DialogEventKind::SelChange, 1003, 0, Folder(browser, "Other")});
    platform.SendDialogEvent(browser, {DialogEventKind::Command, 1});
  });
  Send(d, DialogEventKind::Command, 1003);
  Send(d, DialogEventKind::Command, 1);
  EXPECT_EQ(sound.soundFolder, tree.Root() + "Other/");
  // Changing folders does not check the names against the new folder: b.wav is kept although Other
  // holds only z.wav.
  EXPECT_EQ(sound.waveNames[1], "b.wav");
}

TEST_F(SoundDialogTest, AMissingFolderGivesAnEmptyWaveList) {
  // The path is joined by hand because tree.Folder() would create the folder.
  sound.soundFolder = tree.Root() + "nowhere/";
  const DialogHandle d = Open();
  EXPECT_TRUE(platform.dialogs[d].shown[kWaves].lines.empty());
  Send(d, DialogEventKind::Command, 1028);  // the media folder is unknown: silence
  EXPECT_TRUE(platform.wavesPlayed.empty());
}

}  // namespace
}  // namespace kotari
