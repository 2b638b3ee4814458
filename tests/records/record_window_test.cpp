// The record windows on the fake desktop: views, titles, filling after a load and a check,
// and the name dialogs.

#include "records/record_window.h"

#include <gtest/gtest.h>

#include "records/records_state.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

// Both record windows are built on one fake desktop, and most tests drive the normal one through
// its handle. The handle is copied after creation, which is what fills it in. The activation
// callback goes to the normal window alone.
class RecordWindowTest : public ::testing::Test {
 protected:
  RecordWindowTest() {
    CreateRecordWindow(desktop, state.recordWindow, state.normalStore, [this] { ++activations; });
    CreateRecordWindow(desktop, state.campaignRecordWindow, state.campaignStore, nullptr);
    d = state.recordWindow.handle;
  }
  FakeDialog& Dialog() { return desktop.dialogs[d]; }
  void Command(int id) { desktop.SendDialogEvent(d, {DialogEventKind::Command, id}); }

  FakePlatform desktop;
  RecordsState state;
  DialogHandle d = 0;
  int activations = 0;
};

// Item 1035 lists the high scores and 1057 the rests. Creation sets the tab stops of both lists
// and hides the rest list; the lines come later, from a fill.
TEST_F(RecordWindowTest, CreatedHiddenInTheHighScoreViewWithTabStops) {
  EXPECT_EQ(Dialog().templateId, 142);
  EXPECT_EQ(desktop.dialogs[state.campaignRecordWindow.handle].templateId, 148);
  EXPECT_FALSE(Dialog().visible);
  EXPECT_TRUE(Dialog().Hidden(1057));
  EXPECT_TRUE(Dialog().shown[1035].lines.empty());
  EXPECT_EQ(Dialog().shown[1035].tabStops, (std::vector<int>{60, 144}));
  EXPECT_EQ(Dialog().shown[1057].tabStops, (std::vector<int>{60, 144}));
}

TEST_F(RecordWindowTest, ViewsTitlesAndOk) {
  state.normalStore.key = "16x12(5)";
  state.normalStore.highScores = DefaultRecordTable(false, 0);
  state.normalStore.rests = DefaultRecordTable(true, 0);
  FillRecordWindow(desktop, state.recordWindow, state.normalStore);
  EXPECT_EQ(Dialog().shown[1036].text, "High Score Record - Matrix 16x12(5)");
  ASSERT_EQ(Dialog().shown[1035].lines.size(), 10u);
  // The name is padded to 14 columns and the stamp to 20, each followed by a tab; the value comes
  // last, unpadded.
  EXPECT_EQ(Dialog().shown[1035].lines[0], "AAA           \t(96/03/20 00:00:00) \t100");
  EXPECT_EQ(Dialog().shown[1057].lines[9], "JJJ           \t(96/03/20 00:00:00) \t30");

  // Command 1060 turns to the rest view and 1061 back to the high scores; title, visible list and
  // restView must change together.
  Command(1060);
  EXPECT_EQ(Dialog().shown[1036].text, "Rest Record       - Matrix 16x12(5)");
  EXPECT_FALSE(Dialog().Hidden(1057));
  EXPECT_TRUE(Dialog().Hidden(1035));
  EXPECT_TRUE(state.recordWindow.restView);

  // A new pair loaded while the rest view is shown: the title follows the view.
  state.normalStore.key = "8x6(5)";
  FillRecordWindow(desktop, state.recordWindow, state.normalStore);
  EXPECT_EQ(Dialog().shown[1036].text, "Rest Record       - Matrix 8x6(5)");

  // OK hides and returns to the high-score view.
  ShowRecordWindowAtCorner(desktop, state.recordWindow);
  Command(1);
  EXPECT_FALSE(Dialog().visible);
  EXPECT_FALSE(Dialog().Hidden(1035));
  EXPECT_TRUE(Dialog().Hidden(1057));
  EXPECT_EQ(Dialog().shown[1036].text, "High Score Record - Matrix 8x6(5)");
  Command(1060);
  Command(1061);
  EXPECT_EQ(Dialog().shown[1036].text, "High Score Record - Matrix 8x6(5)");
  EXPECT_FALSE(Dialog().Hidden(1035));

  // Exactly one activation is expected, so the fills, view changes and OK above must not have run
  // the callback.
  desktop.SendDialogEvent(d, {DialogEventKind::Activate});
  EXPECT_EQ(activations, 1);
}

TEST_F(RecordWindowTest, NewRecordsAreSelectedAndTheWindowGoesToTheCorner) {
  state.normalStore.key = "16x12(5)";
  state.normalStore.highScores = DefaultRecordTable(false, 0);
  state.normalStore.rests = {};
  // The default scores begin 100, 90, 80, so 85 enters at index 2; the rest table is empty, so 3
  // enters at index 0. Name and stamp come from the two lambdas, which keeps the expected lines
  // fixed.
  const RecordCheckResult r = OfferRecord(
      state.normalStore, 85, 3, [](int) { return std::string("Bob"); }, [] { return std::string("(s)"); });
  desktop.window = {30, 40, 500, 600};
  Dialog().rect = {0, 0, 300, 200};
  ShowNewRecords(desktop, state.recordWindow, state.normalStore, r);
  ShowRecordWindowAtCorner(desktop, state.recordWindow);
  EXPECT_EQ(Dialog().shown[1035].selection, 2);
  EXPECT_EQ(Dialog().shown[1057].selection, 0);
  EXPECT_EQ(Dialog().shown[1035].lines[2], "Bob           \t(s)                 \t85");
  EXPECT_EQ(Dialog().shown[1057].lines[0], "Bob           \t(s)                 \t3");
  EXPECT_TRUE(Dialog().visible);
  // The window takes the left and top of the main window, 30 and 40, and keeps its own width of
  // 300.
  EXPECT_EQ(Dialog().rect.left, 30);
  EXPECT_EQ(Dialog().rect.top, 40);
  EXPECT_EQ(Dialog().rect.Width(), 300);
}

TEST_F(RecordWindowTest, CampaignSummaryLines) {
  const RecordWindow& w = state.campaignRecordWindow;
  // The stage counter stands at 4, so three stages are cleared and the totals are averaged over
  // three: 300 / 3 = 100 for the score, 6 / 3 = 2.00 for the rest.
  SetCampaignSummary(desktop, w, {4, 10, 5, 7, 300, 6});
  EXPECT_EQ(desktop.dialogs[w.handle].shown[1051].text, "Your Score 100  Rest 2.00");
  EXPECT_EQ(desktop.dialogs[w.handle].shown[1037].text, "Stage No. 4/10. 最大残りコマ数 5. 乱数のタネ 7");
}

TEST(RecordNameDialogTest, OpensWithNoNameAndTakesWhatIsTyped) {
  struct Case {
    int dialog;
    const char* typed;  // nullptr: OK on the proposed text
    std::string name;
  };
  // The cut counts code page 932 bytes, not the typed UTF-8: seven double-byte characters make 14
  // and stay whole, while 20 letters lose six. The snowman has no code there and becomes a
  // question mark.
  const Case cases[] = {
      {152, nullptr, "No Name"},
      {154, "", "No Name"},
      {152, "abcdefghijklmnopqrst", "abcdefghijklmn"},
      {154, "ソソソソソソソ", "\x83\x5c\x83\x5c\x83\x5c\x83\x5c\x83\x5c\x83\x5c\x83\x5c"},
      {152, "Snow☃", "Snow?"},
  };
  for (const Case& c : cases) {
    FakePlatform desktop;
    int templateId = 0, focus = 0;
    std::string proposed;
    // The script must be queued before AskRecordName, which opens the dialog and returns only when
    // it ends. It notes the proposed name and the focus before typing over them.
    desktop.modalScripts.push_back([&](DialogHandle h) {
      FakeDialog& dialog = desktop.dialogs[h];
      templateId = dialog.templateId;
      proposed = dialog.shown[1036].text;
      focus = dialog.shown.focus;
      desktop.SendDialogEvent(h, {DialogEventKind::Command, 2});  // no Cancel: nothing happens
      desktop.SendDialogEvent(h, {DialogEventKind::Close});
      if (c.typed) dialog.values[1036].text = c.typed;
      desktop.SendDialogEvent(h, {DialogEventKind::Command, 1});
    });
    EXPECT_EQ(AskRecordName(desktop, c.dialog), c.name);
    EXPECT_EQ(templateId, c.dialog);
    EXPECT_EQ(proposed, "No Name");
    EXPECT_EQ(focus, 1036);
  }
}

}  // namespace
}  // namespace kotari
