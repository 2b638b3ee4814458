// Sound effects: which file an event plays, and when it plays none.

#include "sound/sound_effects.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "temp_tree.h"

namespace kotari {
namespace {

// Each line is built from an event and a wave and then taken apart again. The wave must come back
// whole, including the space in "a b.wav".
TEST(SoundEffectsTest, DialogLinesAreSeventeenByteLabelsThenTheWave) {
  // The label is padded with spaces to 16 bytes and a tab follows: "Score Check" has 11 letters,
  // so 5 spaces and the tab make 17.
  const char* const expected[] = {"Start           \t", "Click           \t", "High Score      \t",
                                  "Score Check     \t", "Campaign Clear  \t", "Message         \t",
                                  "Select          \t", "Disappear       \t"};
  ASSERT_EQ(SoundEventTable().size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    const SoundEvent event = SoundEventTable()[i].event;
    // An event's value is also its row in the table, and the tests' waveNames rely on the same
    // order.
    EXPECT_EQ(static_cast<std::size_t>(event), i);
    EXPECT_EQ(SoundDialogLine(event, ""), expected[i]);
    EXPECT_EQ(SoundDialogLine(event, "a b.wav"), std::string(expected[i]) + "a b.wav");
    EXPECT_EQ(WaveOfDialogLine(SoundDialogLine(event, "a b.wav")), "a b.wav");
    EXPECT_EQ(WaveOfDialogLine(SoundDialogLine(event, "")), "");
  }
  EXPECT_EQ(SoundEventTable()[3].key, "Score");
  EXPECT_EQ(SoundEventTable()[5].defaultWave, "ding.wav");
  // Five bytes are fewer than the 17 of a label, so there is no wave to return.
  EXPECT_EQ(WaveOfDialogLine("short"), "");
}

class PlayEffectTest : public ::testing::Test {
 protected:
  // pin.wav lies in both folders to show which is searched first, tada.wav only in the media
  // folder, and missing.wav in neither.
  void SetUp() override {
    sound.soundFolder = tree.Folder("Sound");
    sound.mediaFolder = tree.Folder("media");
    tree.File("Sound/pin.wav");
    tree.File("media/pin.wav");
    tree.File("media/tada.wav");
    sound.waveNames = {"tada.wav", "pin.wav", "missing.wav", "", "tada.wav", "", "", ""};
  }
  TempTree tree;
  FakePlatform platform;
  SoundState sound;
};

TEST_F(PlayEffectTest, SoundFolderFirstThenTheMediaFolderElseNothing) {
  PlayEffect(platform, sound, true, SoundEvent::Click);
  PlayEffect(platform, sound, true, SoundEvent::Start);       // only the media folder has it
  PlayEffect(platform, sound, true, SoundEvent::HighScore);   // nowhere
  PlayEffect(platform, sound, true, SoundEvent::ScoreCheck);  // no file chosen
  // Four calls leave two entries: an event with no file found or no name set must not reach
  // PlayWave at all.
  const std::vector<std::string> expected{tree.Root() + "Sound/pin.wav", tree.Root() + "media/tada.wav"};
  EXPECT_EQ(platform.wavesPlayed, expected);
  // With an empty media folder the search ends with "" and not with the bare name.
  EXPECT_EQ(FindWaveFile(sound.soundFolder, "tada.wav", ""), "");  // no media folder known
}

// The folder as the dialog's OK or a hand-written Path leaves it: the wave listed there plays.
TEST_F(PlayEffectTest, AFolderWithoutItsFinalSlashStillFindsItsWaves) {
  // Built without Folder(), which would add the slash this test is about.
  const std::string folder = tree.Root() + "Sound";
  const struct {
    std::string folder, media, expected;
  } cases[] = {
      {folder + "/", "", folder + "/pin.wav"},
      {folder, "", folder + "/pin.wav"},
      {folder + "//", "", folder + "//pin.wav"},
      {tree.Root() + "nowhere", tree.Root() + "media", tree.Root() + "media/pin.wav"},
  };
  // Each case is checked twice, by the search alone and through PlayEffect. A slash is added only
  // where none ends the folder, so "Sound//" keeps its two.
  for (const auto& c : cases) {
    EXPECT_EQ(FindWaveFile(c.folder, "pin.wav", c.media), c.expected) << c.folder;
    sound.soundFolder = c.folder;
    sound.mediaFolder = c.media;
    // The fake keeps adding to this list, so the previous case's wave must go first.
    platform.wavesPlayed.clear();
    PlayEffect(platform, sound, true, SoundEvent::Click);
    EXPECT_EQ(platform.wavesPlayed,
              c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected})
        << c.folder;
  }
}

TEST_F(PlayEffectTest, SoundOffPlaysNothing) {
  // The loop includes Start and Click, whose waves do exist, so the silence comes from the switch
  // and not from missing files.
  for (const SoundEventInfo& info : SoundEventTable()) PlayEffect(platform, sound, false, info.event);
  EXPECT_TRUE(platform.wavesPlayed.empty());
}

}  // namespace
}  // namespace kotari
