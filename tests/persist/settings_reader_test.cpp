/*
 * Checks the three readers that pick one value out of settings text by section and key: whole
 * numbers, decimal numbers and text. The cases cover a shared way of searching: a header on a line
 * of its own, then a line of that section beginning with the key, then what follows the equals
 * sign. The caller's default stands for a value that was not found, while a value that is found
 * but holds no number reads as 0; the numeric tests use 77 as the default to keep the two apart.
 */
#include "persist/settings_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace kotari {
namespace {

struct IntCase {
  const char* what;
  std::string data;
  const char* key;
  std::int32_t expected;  // the default is 77
};

TEST(SettingsReader, IntValues) {
  // The first line that begins with the key decides. For Campaign, the line "CampaignNo=3" is met
  // first, has no equals sign after the key and gives the default, although "Campaign=1" follows.
  // A writer must therefore put a short key before longer ones that begin with it.
  const IntCase cases[] = {
      {"plain", "[system]\nCellSize=16\n", "CellSize", 16},
      {"CR LF lines", "[system]\r\nA=1\r\nCellSize=16\r\n", "CellSize", 16},
      {"blanks around =", "[system]\nCellSize \t= \t8\n", "CellSize", 8},
      {"digits then other bytes", "[system]\nCellSize=12abc\n", "CellSize", 12},
      {"empty value is 0", "[system]\nSheetSizeX=\nX=5\n", "SheetSizeX", 0},
      {"negative reads as 0", "[system]\nFormTop=-20\n", "FormTop", 0},
      {"letters read as 0", "[system]\nFormTop=abc\n", "FormTop", 0},
      {"value at the end of data", "[system]\nCellNo=4", "CellNo", 4},
      {"no = gives the default", "[system]\nCellSize 16\n", "CellSize", 77},
      {"no section", "[sys]\nCellSize=16\n", "CellSize", 77},
      {"key only before the section", "CellSize=16\n[system]\n", "CellSize", 77},
      {"missing key", "[system]\nCellNo=4\n", "CellSize", 77},
      {"key inside a line is skipped", "[system]\nBitmap=/g/Campaign/t.bmp\nCampaign=1\n", "Campaign", 1},
      {"key is the start of a longer key", "[system]\nCampaignNo=3\nCampaign=1\n", "Campaign", 77},
      {"a later section is not searched", "[system]\n\n[Sound]\nCellSize=8\n", "CellSize", 77},
      {"a later section of the same name is", "[system]\nX=1\n[Sound]\n[system]\nCellSize=8\n", "CellSize",
       8},
      {"the header is a line of its own", "Path=/[system]\nCellSize=8\n[system]\nCellNo=4\n", "CellSize", 77},
      {"header text after the header", "[system] x\nCellSize=8\n", "CellSize", 77},
      {"header line ends the data", "[system]", "CellSize", 77},
      {"first line that begins with the key", "[system]\nCellNo=3\nCellNo=4\n", "CellNo", 3},
      {"saturates", "[system]\nRestSum=" + std::string(2000, '9') + "\n", "RestSum",
       std::numeric_limits<std::int32_t>::max()},
      {"largest value", "[system]\nRestSum=2147483647\n", "RestSum", 2147483647},
      {"high bytes before the key", "[system]\nBitmap=\x82\xA0\xFF\nCellNo=4\n", "CellNo", 4},
  };
  // The section is passed without brackets. Text in brackets counts as the header only when it is
  // the whole line, so "[system] x" leads to 77.
  for (const IntCase& c : cases) EXPECT_EQ(ReadIntValue(c.data, "system", c.key, 77), c.expected) << c.what;
  EXPECT_EQ(ReadIntValue(std::nullopt, "system", "CellSize", 77), 77);
  // Section and key share a name here, so the header line itself must not be taken for the key.
  EXPECT_EQ(ReadIntValue("[Sound]\nSound=1\n", "Sound", "Sound", 0), 1) << "brackets are added";
}

struct NumberCase {
  const char* value;
  double expected;
};

TEST(SettingsReader, NumberValues) {
  // Reading takes an optional sign, digits and one point, and stops at the first character that
  // does not fit: "1.2.3" gives 1.2, "1e5" gives 1 as exponents are not read, and "--1" gives 0.
  const NumberCase cases[] = {
      {"12.5", 12.5}, {"1-2", 1}, {"", 0},     {"+7", 7},
      {"-3.5", -3.5}, {".", 0},   {".5", 0.5}, {"1.2.3", 1.2},
      {"--1", 0},     {"1e5", 1}, {"x9", 0},   {"123456789012", 123456789012.0},
  };
  for (const NumberCase& c : cases)
    EXPECT_EQ(
        ReadNumberValue("[system]\nScoreSum=" + std::string(c.value) + "\r\n", "system", "ScoreSum", 77),
        c.expected)
        << c.value;
  // 300 nines are one less than 1e300, far below the precision of a double, so they round to
  // exactly 1e300.
  EXPECT_EQ(ReadNumberValue("[system]\nScoreSum=" + std::string(300, '9'), "system", "ScoreSum", 77), 1e300);
  // The largest double is about 1.8e308, so 5000 nines overflow. The result is 0, neither infinity
  // nor the default 77.
  EXPECT_EQ(ReadNumberValue("[system]\nScoreSum=" + std::string(5000, '9'), "system", "ScoreSum", 77), 0)
      << "too large for a double";
  EXPECT_EQ(ReadNumberValue("[system]\nScoreSum 5\n", "system", "ScoreSum", 77), 77);
  EXPECT_EQ(ReadNumberValue(std::nullopt, "system", "ScoreSum", 77), 77);
}

struct TextCase {
  const char* what;
  std::string data;
  const char* section;
  const char* key;
  // An empty string is a valid result for a key with nothing after the equals sign, so it has to
  // differ from the default.
  std::string expected;  // the default is "dflt"
};

TEST(SettingsReader, TextValues) {
  // Blanks before a value are dropped and blanks after it stay, so " /s/d/ " becomes "/s/d/ ".
  // Values longer than kSettingsValueLimit are cut to that length rather than refused.
  const TextCase cases[] = {
      {"blanks after the value stay", "[Sound]\nPath= /s/d/ \r\n", "Sound", "Path", "/s/d/ "},
      {"section text has no brackets", "[Sound]\nStart=a.wav\n", "Sound", "Start", "a.wav"},
      {"section name in an earlier value", "[system]\nBitmap=/Sound/[Sound]/t.bmp\n[Sound]\nMIDI=m.mid\n",
       "Sound", "MIDI", "m.mid"},
      {"empty value", "[Sound]\nSelect=\nX=1\n", "Sound", "Select", ""},
      {"value at the end of data", "[system]\nBitmap=a.bmp", "system", "Bitmap", "a.bmp"},
      {"file bytes unchanged", "[system]\nBitmap=/\x82\xA0/\xFF.bmp\n", "system", "Bitmap",
       "/\x82\xA0/\xFF.bmp"},
      {"no =", "[Sound]\nStart a.wav\n", "Sound", "Start", "dflt"},
      {"no section text", "[Snd]\nStart=a.wav\n", "Sound", "Start", "dflt"},
      {"HighScore before Score", "[Sound]\nHighScore=h.wav\nScore=s.wav\n", "Sound", "Score", "s.wav"},
      {"Score before HighScore", "[Sound]\nScore=s.wav\nHighScore=h.wav\n", "Sound", "Score", "s.wav"},
      {"a later section of the same name", "[Sound]\nxScore=1\n[Sound]\nScore=s.wav\n", "Sound", "Score",
       "s.wav"},
      {"a line of the next section", "[Sound]\n\n[S16x12(5)]\nStart=x (s)=1\n", "Sound", "Start", "dflt"},
      {"key as the start of a longer key", "[Special Number]\nN10=x\n", "Special Number", "N1", "dflt"},
      {"long value is cut", "[system]\nBitmap=" + std::string(3000, 'b') + "\nX=1\n", "system", "Bitmap",
       std::string(kSettingsValueLimit, 'b')},
      {"overlapping section and key end", "xab", "ab", "b", "dflt"},
  };
  // Score is tested on both sides of HighScore because the longer key ends in the shorter one; a
  // search inside lines would return h.wav when HighScore comes first.
  for (const TextCase& c : cases)
    EXPECT_EQ(ReadTextValue(c.data, c.section, c.key, "dflt"), c.expected) << c.what;
  EXPECT_EQ(ReadTextValue(std::nullopt, "Sound", "Start", "dflt"), "dflt");
}

// A value may hold the name of a key that follows it; the later key still reads its own value.
TEST(SettingsReader, AValueHoldingALaterKey) {
  // In "Start=Click.wav" the word Click stands right after an equals sign, not at the start of the
  // line, so the search has to go on to "Click=b.wav". The case with two occurrences makes sure
  // that it does not give up after skipping one.
  const TextCase cases[] = {
      {"folder named after a wave key",
       "[Sound]\r\nPath=/home/me/Click sounds/\r\nStart=a.wav\r\nClick=b.wav\r\n", "Sound", "Click", "b.wav"},
      {"folder holding Start", "[Sound]\r\nPath=/home/me/Start/\r\nStart=s.wav\r\n", "Sound", "Start",
       "s.wav"},
      {"wave named after a later key", "[Sound]\r\nStart=Click.wav\r\nClick=b.wav\r\n", "Sound", "Click",
       "b.wav"},
      {"two occurrences before the line",
       "[Sound]\r\nPath=/Click/Click/\r\nStart=Click.wav\r\nClick=b.wav\r\n", "Sound", "Click", "b.wav"},
      {"comment holding the next key", "[Special Number]\r\nN1=100            \tsee N2\r\nN2=200\r\n",
       "Special Number", "N2", "200"},
      {"path holding MIDI", "[Sound]\r\nPath=/MIDI/\r\nMIDI=m.mid\r\n", "Sound", "MIDI", "m.mid"},
      {"tile path holding Bitmap's section and Sound keys",
       "[system]\r\nBitmap=/[Sound]/Path/t.bmp\r\n[Sound]\r\nPath=/s/\r\n", "Sound", "Path", "/s/"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(ReadTextValue(c.data, c.section, c.key, "dflt"), c.expected) << c.what;
  // The path holds both key names before their own lines. The default is 0 and the stored value 1,
  // so a search that stopped inside the path would show.
  EXPECT_EQ(ReadIntValue("[Sound]\r\nPath=/Sound/BGM/\r\nSound=1\r\nBGM=1\r\n", "Sound", "BGM", 0), 1);
  // Sound occurs as the header, inside the path and as the key; only the last one begins a line
  // and is followed by an equals sign.
  EXPECT_EQ(ReadIntValue("[Sound]\r\nPath=/Sound/\r\nSound=1\r\n", "Sound", "Sound", 0), 1);
  EXPECT_EQ(ReadNumberValue("[system]\r\nBitmap=/ScoreSum/\r\nScoreSum=12\r\n", "system", "ScoreSum", 0), 12);
}

}  // namespace
}  // namespace kotari
