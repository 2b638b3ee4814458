// Background music against a scripted player: what is sent in each mode, and the loop.

#include "sound/background_music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kotari {
namespace {

class ScriptedMusic : public MusicDevice {
 public:
  bool opens = true, plays = true;
  MusicMode mode = MusicMode::Closed;
  std::vector<std::string> calls;

  bool MusicOpen(const std::string& path) override {
    calls.push_back("open " + path);
    if (opens) mode = MusicMode::Stopped;
    return opens;
  }
  bool MusicPlay(bool fromStart) override {
    calls.push_back(fromStart ? "play from start" : "play");
    if (mode == MusicMode::Closed || !plays) return false;
    mode = MusicMode::Playing;
    return true;
  }
  bool MusicPause() override {
    calls.push_back("pause");
    mode = MusicMode::Paused;
    return true;
  }
  bool MusicResume() override {
    calls.push_back("resume");
    mode = MusicMode::Playing;
    return true;
  }
  MusicMode MusicModeNow() override { return mode; }
  void MusicClose() override {
    calls.push_back("close");
    mode = MusicMode::Closed;
  }
};

using Calls = std::vector<std::string>;

TEST(BackgroundMusicTest, StartOpensAndPlaysOrClosesAndFails) {
  ScriptedMusic music;
  EXPECT_TRUE(StartMusicOn(music, ""));  // no file: nothing to do, nothing failed
  EXPECT_TRUE(music.calls.empty());
  EXPECT_TRUE(StartMusicOn(music, "/m/a.mid"));
  EXPECT_EQ(music.calls, (Calls{"open /m/a.mid", "play"}));

  ScriptedMusic unplayable;
  unplayable.plays = false;
  EXPECT_FALSE(StartMusicOn(unplayable, "/m/a.mid"));
  EXPECT_EQ(unplayable.calls, (Calls{"open /m/a.mid", "play", "close"}));

  ScriptedMusic unopenable;
  unopenable.opens = false;
  EXPECT_FALSE(StartMusicOn(unopenable, "/m/not-midi.mid"));
  EXPECT_EQ(unopenable.calls, Calls{"open /m/not-midi.mid"});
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
    ScriptedMusic a, b;
    a.mode = b.mode = c.mode;
    PauseMusicOn(a, "/m/a.mid");
    ResumeMusicOn(b, "/m/a.mid");
    EXPECT_EQ(a.calls, c.pause) << int(c.mode);
    EXPECT_EQ(b.calls, c.resume) << int(c.mode);
  }
  ScriptedMusic none;
  none.mode = MusicMode::Playing;
  PauseMusicOn(none, "");
  StopMusicOn(none, "");
  EXPECT_TRUE(none.calls.empty());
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
    ScriptedMusic music;
    music.mode = c.mode;
    AnswerMusicEnd(music, "/m/a.mid", c.bgm);
    EXPECT_EQ(music.calls, c.again ? Calls{"play from start"} : Calls{}) << int(c.mode) << c.bgm;
  }
  // Minimised and restored: the piece goes on from where it was, not from the start.
  ScriptedMusic music;
  StartMusicOn(music, "/m/a.mid");
  PauseMusicOn(music, "/m/a.mid");
  AnswerMusicEnd(music, "/m/a.mid", true);  // the pause's own notice
  ResumeMusicOn(music, "/m/a.mid");
  StopMusicOn(music, "/m/a.mid");
  EXPECT_EQ(music.calls, (Calls{"open /m/a.mid", "play", "pause", "resume", "close"}));
}

}  // namespace
}  // namespace kotari
