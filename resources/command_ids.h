#pragma once
// Command numbers of menu items, accelerators and tool bar buttons, and the menu positions
// of submenus that have no number.

namespace kotari {

// Command numbers used across the program.
namespace cmd {
constexpr int ToolBar = 101;
constexpr int New = 32771;
constexpr int Open = 32772;
constexpr int Save = 32773;
constexpr int Bitmap = 32774;
constexpr int Bgm = 32775;
constexpr int Sound = 32776;
constexpr int SelectSound = 32777;
constexpr int SelectGame = 32778;
constexpr int Campaign = 32779;
constexpr int SheetSmall = 32783;
constexpr int SheetNormal = 32784;
constexpr int SheetLarge = 32785;
constexpr int SheetCustomize = 32786;
constexpr int CellNormal = 32787;
constexpr int CellSmall = 32788;
constexpr int CellVerySmall = 32789;
constexpr int CellMicro = 32790;
constexpr int Undo = 32791;
constexpr int Again = 32792;
constexpr int Redo = 32793;
constexpr int ScoreBar = 32794;
constexpr int Colours3 = 32796;
constexpr int Colours4 = 32797;
constexpr int Colours5 = 32798;
constexpr int ScoreOption = 32799;
constexpr int HighScore = 32802;
constexpr int Help = 40001;
constexpr int BarShift = 40009;
constexpr int BarAuto = 40010;
constexpr int Hint = 40020;
constexpr int Version = 57664;
constexpr int Exit = 57665;
}  // namespace cmd

// Menu positions of submenus that have no command number.
constexpr int kOptionMenuPosition = 3;
constexpr int kBarOptionPosition = 4;

}  // namespace kotari
