#include "app/saved_game_actions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/commands.h"
#include "app/hidden_dialogs.h"
#include "app/hover.h"
#include "app/play.h"
#include "app/settings_actions.h"
#include "persist/saved_game_file.h"
#include "persist_fixture.h"
#include "support/child_process.h"

namespace kotari {
namespace {

// A cluster board of `columns` x `rows`: pairs of equal cells side by side, counting
// 1 ... `colours` in turn.
std::string ClusterFile(int cellSize, int columns, int rows, int colours, const std::string& score = "77") {
  std::string s = "(null)\r\n" + std::to_string(cellSize) + "\r\n" + score + "\r\n";
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) s += static_cast<char>('1' + (c / 2 + r) % colours);
    s += "\r\n";
  }
  return s;
}

class SavedGameActionsTest : public PersistFixture {
 public:
  SavedGameActionsTest() {
    CreateHiddenDialogs(p);
    LoadSettings(p);  // no settings file: the default first game
  }
  void Open(const std::string& path) {
    desktop.openFileAnswers.push_back(path);
    RunCommand(p, cmd::Open);
  }
  std::string Cells() const {
    std::string s;
    for (int r = 0; r < p.game.geometry.SheetSizeY; ++r)
      for (int c = 0; c < p.game.geometry.SheetSizeX; ++c)
        s += "0123456789abcdef"[p.game.board.at(c, r) & 15];
    return s;
  }
  static std::string CellsOf(const std::string& file) {
    const SavedGameRead r = ReadSavedGame(file);
    std::string s;
    for (std::uint8_t v : r.game.cells) s += "0123456789abcdef"[v];
    return s;
  }
};

TEST_F(SavedGameActionsTest, SaveProposesTheFirstFreeNameAndWritesThePosition) {
  Write(dir + "save1.pzl", "x");
  Write(dir + "save2.pzl", "x");
  p.game.score = 1234;
  desktop.saveFileAnswers.push_back(dir + "my.game.txt");
  RunCommand(p, cmd::Save);
  ASSERT_EQ(desktop.fileDialogsShown.size(), 1u);
  const FileDialogState& shown = desktop.fileDialogsShown[0];
  EXPECT_EQ(shown.fileText, "save3.pzl");
  EXPECT_EQ(shown.initialFolder, dir);
  EXPECT_EQ(shown.filterName, "PZL file");
  EXPECT_EQ(shown.filterPattern, "*.pzl");
  const Geometry& g = p.game.geometry;
  EXPECT_EQ(Read(dir + "my.game.pzl"),
            ComposeSavedGame("", g.CellSize, 1234, p.game.board, g.SheetSizeX, g.SheetSizeY));
  ASSERT_EQ(desktop.messageBoxes.size(), 1u);
  EXPECT_EQ(desktop.messageBoxes[0].text, "Save終了");
  EXPECT_EQ(desktop.messageBoxes[0].caption, "Kotari32");
  EXPECT_FALSE(p.play.openSavedGame.has_value());

  // Cancelled: nothing written, nothing said.
  RunCommand(p, cmd::Save);
  EXPECT_EQ(desktop.messageBoxes.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir + "save3.pzl"));
}

// Save in a child without root's rights, so that modes count. A Save that cannot write says so
// and leaves whatever stood at the name as it was; the running game does not change. Nothing at
// the old fixed temporary name is in the way, and a name that is a link is written through.
TEST_F(SavedGameActionsTest, ASaveThatCannotWriteSaysSoAndChangesNothing) {
  const Geometry& g = p.game.geometry;
  const std::string position =
      ComposeSavedGame("", g.CellSize, p.game.score, p.game.board, g.SheetSizeX, g.SheetSizeY);
  struct Case {
    const char* what;
    std::string answer;
    std::function<void()> make;
    bool fullDisk;
    const char* text;
    std::string written;  // a file that must hold the position afterwards
    std::string kept;     // a file whose bytes must stay
  };
  const Case cases[] = {
      {"a folder at Kotari.tmp", dir + "a.pzl",
       [&] { std::filesystem::create_directory(dir + "Kotari.tmp"); }, false, "Save終了", dir + "a.pzl", ""},
      {"a pipe at Kotari.tmp", dir + "p/b.pzl",
       [&] {
         std::filesystem::create_directory(dir + "p");
         ::chmod((dir + "p").c_str(), 0777);
         ASSERT_EQ(::mkfifo((dir + "p/Kotari.tmp").c_str(), 0600), 0);
       },
       false, "Save終了", dir + "p/b.pzl", ""},
      {"a link", dir + "c.pzl",
       [&] {
         std::filesystem::create_directory(dir + "games");
         ::chmod((dir + "games").c_str(), 0777);
         Write(dir + "games/real.pzl", "old");
         std::filesystem::create_symlink("games/real.pzl", dir + "c.pzl");
       },
       false, "Save終了", dir + "games/real.pzl", ""},
      {"a read-only folder", dir + "ro/d.pzl",
       [&] {
         std::filesystem::create_directory(dir + "ro");
         ::chmod((dir + "ro").c_str(), 0555);
       },
       false, "一時ファイルが作成できません", "", ""},
      {"a pipe at the name", dir + "e.pzl", [&] { ASSERT_EQ(::mkfifo((dir + "e.pzl").c_str(), 0666), 0); },
       false, "ゲームを保存できません", "", ""},
      {"a full disk", dir + "f.pzl", [&] { Write(dir + "f.pzl", "old game"); }, true,
       "ゲームを保存できません", "", dir + "f.pzl"},
  };
  ::chmod(dir.c_str(), 0777);
  const std::string caption = desktop.caption;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    ::chmod(dir.c_str(), 0777);
    desktop.messageBoxes.clear();
    desktop.saveFileAnswers = {c.answer};
    const int result = RunInChild([&] {
      if (!DropRootRights()) return 100;
      if (c.fullDisk && !FillTheDisk()) return 101;
      RunCommand(p, cmd::Save);
      if (desktop.messageBoxes.size() != 1) return 1;
      if (desktop.messageBoxes[0].text != c.text) return 2;
      const bool saved = std::string(c.text) == "Save終了";
      if (desktop.messageBoxes[0].caption != (saved ? "Kotari32" : "Kotari32-Error")) return 3;
      if (p.play.openSavedGame || desktop.caption != caption) return 4;
      return 0;
    });
    EXPECT_EQ(result, 0);
    if (!c.written.empty()) {
      EXPECT_EQ(Read(c.written), position);
    }
    if (!c.kept.empty()) {
      EXPECT_EQ(Read(c.kept), "old game");
    }
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "c.pzl"));
  EXPECT_TRUE(std::filesystem::is_empty(dir + "ro"));
  EXPECT_TRUE(std::filesystem::is_fifo(dir + "e.pzl"));
  EXPECT_TRUE(std::filesystem::is_directory(dir + "Kotari.tmp"));
  EXPECT_TRUE(std::filesystem::is_fifo(dir + "p/Kotari.tmp"));
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    EXPECT_FALSE(e.path().extension() == ".tmp" && e.path().filename() != "Kotari.tmp") << e.path();
}

TEST_F(SavedGameActionsTest, OpenStartsANewGameFromTheFileAndAgainReadsItAgain) {
  const std::string path = dir + "board.pzl";
  const std::string file = ClusterFile(16, 20, 15, 4);
  Write(path, file);
  p.game.history.MoveCount = 3;
  Open(path);
  const Geometry& g = p.game.geometry;
  EXPECT_EQ(g.CellSize, 16);
  EXPECT_EQ(g.SheetSizeX, 20);
  EXPECT_EQ(g.SheetSizeY, 15);
  EXPECT_EQ(g.CellNo, 4);
  EXPECT_EQ(p.game.kind, GameKind::Cluster);
  EXPECT_EQ(Cells(), CellsOf(file));
  EXPECT_EQ(p.game.score, 77);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_EQ(p.game.history.FurthestMove, 0);
  EXPECT_EQ(p.game.board.RemainingCount[1] + p.game.board.RemainingCount[2] + p.game.board.RemainingCount[3] +
                p.game.board.RemainingCount[4],
            300);
  EXPECT_EQ(p.game.board.RemainingCount[5], 0);
  EXPECT_TRUE(desktop.menu.IsChecked(cmd::CellSmall));
  EXPECT_FALSE(desktop.menu.IsChecked(cmd::CellNormal));
  EXPECT_TRUE(desktop.menu.IsChecked(cmd::Colours4));
  EXPECT_FALSE(desktop.menu.IsChecked(cmd::Colours5));
  EXPECT_EQ(desktop.caption, "Kuzumi board.pzl");
  EXPECT_TRUE(desktop.messageBoxes.empty());
  const FileDialogState& shown = desktop.fileDialogsShown.back();
  EXPECT_EQ(shown.filterName, "PZL File");
  EXPECT_EQ(shown.initialFolder, dir);
  EXPECT_EQ(shown.fileText, "");  // no proposed name

  // A move, then Undo: the board is rebuilt from the file, not generated.
  SelectGroupAt(p, 0, 0);
  ASSERT_TRUE(PlayMoveAt(p, 0, 0));
  ASSERT_NE(Cells(), CellsOf(file));
  RunCommand(p, cmd::Undo);
  EXPECT_EQ(Cells(), CellsOf(file));
  EXPECT_EQ(p.game.history.MoveCount, 0);

  // The file changes; Again reads it again, with its own score, and keeps the cell size.
  const std::string changed = ClusterFile(32, 20, 15, 3, "5");
  Write(path, changed);
  p.game.board.at(0, 0) = 0;
  RunCommand(p, cmd::Again);
  EXPECT_EQ(Cells(), CellsOf(changed));
  EXPECT_EQ(p.game.score, 5);
  EXPECT_EQ(g.CellSize, 16);
  EXPECT_EQ(desktop.caption, "Kuzumi board.pzl");

  // A file that is gone leaves the board as it is.
  std::filesystem::remove(path);
  RunCommand(p, cmd::Again);
  EXPECT_EQ(Cells(), CellsOf(changed));
  EXPECT_TRUE(desktop.messageBoxes.empty());
}

TEST_F(SavedGameActionsTest, FilesThatAreNoBoardGiveTheMessageAndANewGame) {
  std::string shortRow = ClusterFile(32, 16, 12, 5);
  shortRow.replace(shortRow.find("\r\n", 40) - 3, 3, "");  // the second row, not the first
  std::string badChar = ClusterFile(32, 16, 12, 5);
  badChar[badChar.size() - 5] = 'G';
  const std::string cases[] = {ClusterFile(32, 7, 12, 5), ClusterFile(32, 26, 12, 5), shortRow, badChar,
                               ClusterFile(4, 200, 160, 5) + std::string(kSavedGameMaxBytes, '1')};
  for (const std::string& bytes : cases) {
    const std::string path = dir + "bad.pzl";
    Write(path, bytes);
    desktop.messageBoxes.clear();
    Open(path);
    ASSERT_EQ(desktop.messageBoxes.size(), 1u) << bytes.substr(0, 40);
    EXPECT_EQ(desktop.messageBoxes[0].text, "不正なPZLファイルです");
    EXPECT_EQ(desktop.messageBoxes[0].caption, "Kotari32-Error");
    EXPECT_FALSE(p.play.openSavedGame.has_value());
    EXPECT_EQ(desktop.caption.find(".pzl"), std::string::npos);
    for (int c = 0; c < p.game.geometry.SheetSizeX; ++c)
      for (int r = 0; r < p.game.geometry.SheetSizeY; ++r) ASSERT_LE(p.game.board.at(c, r) & 15, 5);
  }
}

TEST_F(SavedGameActionsTest, PathPiecesWithAClusterPictureGiveTheBitmapMessage) {
  std::string file = ClusterFile(32, 16, 12, 5);
  file[file.find("\r\n", 12) + 2] = 'f';  // first cell of the first row: a path piece
  Write(dir + "path.pzl", file);
  Open(dir + "path.pzl");
  ASSERT_EQ(desktop.messageBoxes.size(), 1u);
  EXPECT_EQ(desktop.messageBoxes[0].text, "正しいBitmapファイルがありません");
  EXPECT_EQ(desktop.messageBoxes[0].caption, "Kotari32-Error");
  EXPECT_FALSE(p.play.openSavedGame.has_value());
  EXPECT_EQ(p.game.kind, GameKind::Cluster);
}

TEST_F(SavedGameActionsTest, AReloadThatIsNoLongerTheBoardInPlayIsRefusedAndNoOtherBoardIsDrawn) {
  const std::string path = dir + "board.pzl";
  // Path pieces on a cluster board, a board that no longer fits the cell size in use, and two
  // that fit it but are not the 16 x 12 board on screen; read again by Again or by Undo.
  const std::pair<std::string, int> cases[] = {
      {std::string("(null)\n32\n0\n") + std::string(16, 'e') + "\n" + ClusterFile(32, 16, 11, 5).substr(12),
       cmd::Again},
      {ClusterFile(8, 40, 30, 5), cmd::Again},
      {ClusterFile(32, 8, 6, 5), cmd::Undo},
      {ClusterFile(32, 25, 20, 5), cmd::Undo},
  };
  for (const auto& [changed, command] : cases) {
    Write(path, ClusterFile(32, 16, 12, 5));
    Open(path);
    ASSERT_TRUE(p.play.openSavedGame.has_value());
    SelectGroupAt(p, 0, 0);
    ASSERT_TRUE(PlayMoveAt(p, 0, 0));
    Write(path, changed);
    desktop.messageBoxes.clear();
    RunCommand(p, command);
    ASSERT_EQ(desktop.messageBoxes.size(), 1u) << command;
    EXPECT_EQ(desktop.messageBoxes[0].text, "不正なPZLファイルです");
    EXPECT_FALSE(p.play.openSavedGame.has_value());
    // A new game of the size in play, with nothing outside it and nothing to take back or redo.
    EXPECT_EQ(p.game.geometry.SheetSizeX, 16);
    EXPECT_EQ(p.game.geometry.SheetSizeY, 12);
    for (int c = 0; c < 40; ++c)
      for (int r = 0; r < 30; ++r) ASSERT_EQ(p.game.board.at(c, r) == 0, c >= 16 || r >= 12) << c << "," << r;
    EXPECT_EQ(p.game.history.MoveCount, 0);
    EXPECT_EQ(p.game.history.FurthestMove, 0);
    EXPECT_FALSE(desktop.toolButtonEnabled[cmd::Redo]);
  }
}

}  // namespace
}  // namespace kotari
