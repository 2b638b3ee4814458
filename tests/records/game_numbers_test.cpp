// Select Game: recent numbers, registered numbers with their comments, and playing a number.

#include "records/game_numbers.h"

#include <gtest/gtest.h>

#include <vector>

#include "persist/settings_file.h"
#include "persist/settings_reader.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

TEST(GameNumberTest, ReadsSignedNumbersLikeTheEditFieldIsTyped) {
  struct Case {
    const char* text;
    std::int32_t number;
  };
  const Case cases[] = {
      {"-42", -42},
      {"  17", 17},
      {"12345          ", 12345},
      {"+8", 8},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"3x4", 3},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
      {"-2147483648", -2147483647 - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadGameNumber(c.text), c.number) << c.text;
}

TEST(GameNumberTest, RegisteredLinesAndTheirNumberColumn) {
  EXPECT_EQ(RegisteredNumberLine("12345", "16x12(5)"), "12345          \t16x12(5)");
  const std::string longer = RegisteredNumberLine("12345678901234567890", "c");
  EXPECT_EQ(longer, "12345678901234567890\tc");  // written whole
  EXPECT_EQ(RegisteredNumberText(longer), "123456789012345");
  EXPECT_EQ(RegisteredNumberText("-42            \tx"), "-42            ");
  // The cut never leaves half a double-byte character.
  EXPECT_EQ(RegisteredNumberText("abcdefghijklmn\x88\x9f\tx"), "abcdefghijklmn");
  EXPECT_EQ(RegisteredNumberLine("1\r\n", "a\nb"), "1              \ta b");
}

// A registered line is what comes back from the settings file after a restart, and its
// number column still plays the number that was typed.
TEST(GameNumberTest, RegisteredLinesComeBackWholeFromTheSettingsFile) {
  const std::string kanji = "\x88\x9f";
  std::string longComment;
  for (int i = 0; i < 1000; ++i) longComment += kanji;
  struct Case {
    std::string number, comment;
  };
  const Case cases[] = {
      {"12345", "16x12(5)"}, {"  12", "c"},
      {"", "16x12(5)"},      {"\t -7", "x"},
      {"   ", "blank"},      {"12", "see [S8x6(3)]"},
      {"12", "see N2=5"},    {"12", "  blanks around  "},
      {"12", longComment},   {"1", "a" + longComment},
  };
  for (const Case& c : cases) {
    const std::string line = RegisteredNumberLine(c.number, c.comment);
    SCOPED_TRACE(line.substr(0, 40));
    EXPECT_LE(line.size(), kSettingsValueLimit);
    EXPECT_NE(line.front(), ' ');
    EXPECT_EQ(ReadGameNumber(RegisteredNumberText(line)), ReadGameNumber(c.number));
    SettingsValues v;
    v.specialNumbers = {line, RegisteredNumberLine("2", "next")};
    const SettingsValues back = ReadSettingsValues(ComposeSettingsFile(v, std::nullopt), "/");
    EXPECT_EQ(back.specialNumbers, v.specialNumbers);
  }
  EXPECT_EQ(RegisteredNumberLine("  12", "c"), "12             \tc");
  EXPECT_EQ(RegisteredNumberLine("", "c"), "0              \tc");
  // The cut keeps whole characters: 16 bytes of number and tab, then 503 double-byte ones.
  EXPECT_EQ(RegisteredNumberLine("12", longComment).size(), 1022u);
}

class SelectGameTest : public ::testing::Test {
 protected:
  SelectGameTest() {
    d = CreateSelectGameWindow(
        desktop, numbers,
        {[this](std::int32_t n) { played.push_back(n); }, [] { return std::string("16x12(5)"); }});
  }
  std::vector<std::string>& Combo() { return desktop.dialogs[d].shown[1009].lines; }
  std::vector<std::string>& Registered() { return desktop.dialogs[d].shown[1027].lines; }
  void Command(int id) { desktop.SendDialogEvent(d, {DialogEventKind::Command, id}); }
  // The comment dialog's answer.
  void Comment(std::string text) {
    desktop.modalScripts.push_back([this, text](DialogHandle c) {
      comments.push_back(desktop.dialogs[c].shown[1036].text);
      EXPECT_EQ(desktop.dialogs[c].shown.focus, 1036);
      EXPECT_EQ(desktop.dialogs[c].templateId, 157);
      desktop.SendDialogEvent(c, {DialogEventKind::Close});  // only OK closes it
      EXPECT_FALSE(desktop.dialogs[c].destroyed);
      desktop.dialogs[c].values[1036].text = text;
      desktop.SendDialogEvent(c, {DialogEventKind::Command, 1});
    });
  }

  FakePlatform desktop;
  GameNumberState numbers;
  DialogHandle d = 0;
  std::vector<std::int32_t> played;
  std::vector<std::string> comments;  // what the comment field held on opening
};

TEST_F(SelectGameTest, ElevenRandomGamesLeaveTheTenNewest) {
  ASSERT_NE(d, 0);
  EXPECT_FALSE(desktop.dialogs[d].visible);
  for (int n = 1; n <= 11; ++n) AddRecentGameNumber(desktop, d, n * 100);
  const std::vector<std::string> expected = {"1100", "1000", "900", "800", "700",
                                             "600",  "500",  "400", "300", "200"};
  EXPECT_EQ(Combo(), expected);
  EXPECT_EQ(desktop.dialogs[d].shown[1009].selection, 0);
  EXPECT_EQ(desktop.dialogs[d].shown[1009].text, "1100");
}

TEST_F(SelectGameTest, OkPlaysTheTypedNumberAndHides) {
  desktop.window = {40, 50, 562, 550};
  desktop.clientHeight = 455;
  ShowSelectGame(desktop, d);
  EXPECT_TRUE(desktop.dialogs[d].visible);
  EXPECT_EQ(desktop.dialogs[d].rect.left, 40);
  EXPECT_EQ(desktop.dialogs[d].rect.top, 550 - 455 - 2);

  desktop.dialogs[d].values[1009].text = "-42";
  Command(1);
  EXPECT_EQ(played, std::vector<std::int32_t>{-42});
  EXPECT_FALSE(desktop.dialogs[d].visible);
  EXPECT_TRUE(Combo().empty());  // a chosen number is no recent one

  ShowSelectGame(desktop, d);
  Command(2);
  EXPECT_FALSE(desktop.dialogs[d].visible);
  EXPECT_EQ(played.size(), 1u);
}

TEST_F(SelectGameTest, RegisterDoubleClickAndDelete) {
  desktop.dialogs[d].values[1009].text = "12345";
  Comment("my board");
  Command(1056);
  desktop.dialogs[d].values[1009].text = "12345678901234567890";
  Comment("");  // emptied: the configuration becomes the comment
  Command(1056);
  EXPECT_EQ(comments, (std::vector<std::string>{"16x12(5)", "16x12(5)"}));
  const std::vector<std::string> lines = {"12345678901234567890\t16x12(5)", "12345          \tmy board"};
  EXPECT_EQ(numbers.registered, lines);
  EXPECT_EQ(Registered(), lines);

  // A double-click takes the number column back into the edit field; the window stays.
  desktop.dialogs[d].visible = true;
  desktop.dialogs[d].values[1027].selection = 0;
  desktop.SendDialogEvent(d, {DialogEventKind::DoubleClick, 1027});
  EXPECT_EQ(desktop.dialogs[d].shown[1009].text, "123456789012345");
  EXPECT_EQ(desktop.dialogs[d].shown[1027].selection, -1);
  EXPECT_TRUE(desktop.dialogs[d].visible);
  desktop.dialogs[d].values[1027].selection = 1;
  desktop.SendDialogEvent(d, {DialogEventKind::DoubleClick, 1027});
  Command(1);
  EXPECT_EQ(played, std::vector<std::int32_t>{12345});  // the padding does no harm

  // Delete without a selection changes nothing; with one, that line goes.
  Command(1063);
  EXPECT_EQ(numbers.registered.size(), 2u);
  desktop.dialogs[d].values[1027].selection = 1;
  Command(1063);
  EXPECT_EQ(numbers.registered, std::vector<std::string>{lines[0]});
  EXPECT_EQ(Registered(), std::vector<std::string>{lines[0]});
}

TEST_F(SelectGameTest, CommentsAreKeptAsCodePage932AndShownAsUtf8) {
  desktop.dialogs[d].values[1009].text = "7";
  Comment("ソ☃");  // the snowman has no code page 932 form
  Command(1056);
  EXPECT_EQ(numbers.registered[0], "7              \t\x83\x5c?");
  EXPECT_EQ(Registered()[0], "7              \tソ?");

  // Restored lines with bytes that are no code page 932 are shown with a replacement mark and
  // kept as they were.
  numbers.registered.push_back("8              \t\x80\xff");
  FillSelectGameLists(desktop, d, numbers);
  EXPECT_EQ(Registered()[1], "8              \t\xef\xbf\xbd\xef\xbf\xbd");
  EXPECT_EQ(numbers.registered[1], "8              \t\x80\xff");
}

}  // namespace
}  // namespace kotari
