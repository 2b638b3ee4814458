// Background music against the scripted player of the fake desktop: what is sent in each mode, and the loop.

#include "sound/background_music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_platform.h"

namespace kotari {
namespace {

using Calls = std::vector<std::string>;

// An expected list is compared whole, so a call too many or out of order fails the test just as a
// missing one does.
TEST(BackgroundMusicTest, StartOpensAndPlaysOrClosesAndFails) {
  FakePlatform music;
  EXPECT_TRUE(StartMusicOn(music, ""));  // no file: nothing to do, nothing failed
  EXPECT_TRUE(music.musicCalls.empty());
  EXPECT_TRUE(StartMusicOn(music, "/m/a.mid"));
  EXPECT_EQ(music.musicCalls, (Calls{"open /m/a.mid", "play"}));

  // The file opens but its play fails, so what was opened has to be closed again before the
  // failure is answered.
  FakePlatform unplayable;
  unplayable.musicPlays = false;
  EXPECT_FALSE(StartMusicOn(unplayable, "/m/a.mid"));
  EXPECT_EQ(unplayable.musicCalls, (Calls{"open /m/a.mid", "play", "close"}));

  // A refused open ends the start at once: no play and no close may follow, since nothing was
  // opened.
  FakePlatform unopenable;
  unopenable.musicOpens = false;
  EXPECT_FALSE(StartMusicOn(unopenable, "/m/not-midi.mid"));
  EXPECT_EQ(unopenable.musicCalls, Calls{"open /m/not-midi.mid"});
}

TEST(BackgroundMusicTest, PauseOnlyWhatPlaysResumeOnlyWhatIsPaused) {
  struct Case {
    MusicMode mode;
    Calls pause, resume;
  };
  const Case cases[] = {
      {MusicMode::Playing, {"pause"}, {}},
      {MusicMode::Paused, {}, {"resume"}},
      {MusicMode::Stopped, {}, {}},
      {MusicMode::Closed, {}, {}},
  };
  for (const Case& c : cases) {
    // Two fakes in the same mode, so that a pause that is sent can't change the mode the resume
    // finds.
    FakePlatform a, b;
    a.musicMode = b.musicMode = c.mode;
    PauseMusicOn(a, "/m/a.mid");
    ResumeMusicOn(b, "/m/a.mid");
    EXPECT_EQ(a.musicCalls, c.pause) << int(c.mode);
    EXPECT_EQ(b.musicCalls, c.resume) << int(c.mode);
  }
  // The empty name outweighs the mode: even while playing, neither pause nor stop sends a call.
  FakePlatform none;
  none.musicMode = MusicMode::Playing;
  PauseMusicOn(none, "");
  StopMusicOn(none, "");
  EXPECT_TRUE(none.musicCalls.empty());
}

TEST(BackgroundMusicTest, AnEndedPlayStartsAgainWhileBgmIsOnAndNotPaused) {
  struct Case {
    MusicMode mode;
    bool bgm;
    bool again;
  };
  const Case cases[] = {
      {MusicMode::Stopped, true, true},   {MusicMode::Playing, true, true},  {MusicMode::Paused, true, false},
      {MusicMode::Stopped, false, false}, {MusicMode::Closed, false, false},
  };
  for (const Case& c : cases) {
    FakePlatform music;
    music.musicMode = c.mode;
    AnswerMusicEnd(music, "/m/a.mid", c.bgm);
    EXPECT_EQ(music.musicCalls, c.again ? Calls{"play from start"} : Calls{}) << int(c.mode) << c.bgm;
  }
  // Minimised and restored: the piece goes on from where it was, not from the start.
  FakePlatform music;
  // No mode is set by hand from here on. Pause is sent only while playing and resume only while
  // paused, so the fake's mode has to follow the calls. Had the notice restarted the piece, "play
  // from start" would stand between the two.
  StartMusicOn(music, "/m/a.mid");
  PauseMusicOn(music, "/m/a.mid");
  AnswerMusicEnd(music, "/m/a.mid", true);  // the pause's own notice
  ResumeMusicOn(music, "/m/a.mid");
  StopMusicOn(music, "/m/a.mid");
  EXPECT_EQ(music.musicCalls, (Calls{"open /m/a.mid", "play", "pause", "resume", "close"}));
}

}  // namespace
}  // namespace kotari
