#include "records/record_window.h"

#include "persist/cp932_text.h"
#include "records/record_file.h"
#include "records/record_name.h"
#include "resources/dialogs.h"

namespace kotari {
namespace {

constexpr int kTitleLine = 1036;
constexpr int kHighScoreList = 1035;
constexpr int kRestList = 1057;
constexpr int kStageLine = 1037;
constexpr int kScoreLine = 1051;
constexpr int kRestButton = 1060;
constexpr int kHighScoreButton = 1061;
constexpr int kNameEdit = 1036;

void ShowView(Platform& desktop, RecordWindow& window, const RecordStore& store, bool rest) {
  window.restView = rest;
  desktop.SetControlText(window.handle, kTitleLine, RecordTitle(store.kind, rest, store.key));
  desktop.ShowControl(window.handle, rest ? kRestList : kHighScoreList, true);
  desktop.ShowControl(window.handle, rest ? kHighScoreList : kRestList, false);
}

void FillList(Platform& desktop, DialogHandle d, int list, const RecordTable& table, int decimals) {
  desktop.ListReset(d, list);
  for (const RecordEntry& entry : table) desktop.ListAdd(d, list, RecordListLine(entry, decimals));
}

}  // namespace

void CreateRecordWindow(Platform& desktop, RecordWindow& window, const RecordStore& store,
                        std::function<void()> activated) {
  const DialogTemplate& dialog =
      store.kind == RecordStoreKind::Campaign ? kCampaignRecordDialog : kRecordDialog;
  window = RecordWindow{};
  window.handle = desktop.CreateModelessDialog(
      dialog, [&desktop, &window, &store, activated](DialogHandle d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Activate) {
          if (activated) activated();
          return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.control) {
          case 1:
            desktop.ShowDialog(d, false);
            ShowView(desktop, window, store, false);
            break;
          case kRestButton:
            ShowView(desktop, window, store, true);
            break;
          case kHighScoreButton:
            ShowView(desktop, window, store, false);
            break;
          default:
            break;
        }
      });
  if (window.handle == 0) return;
  for (int list : {kHighScoreList, kRestList})
    desktop.ListSetTabStops(window.handle, list, kRecordListTabStops);
  desktop.ShowControl(window.handle, kRestList, false);
}

void FillRecordWindow(Platform& desktop, const RecordWindow& window, const RecordStore& store) {
  const DialogHandle d = window.handle;
  if (d == 0) return;
  FillList(desktop, d, kHighScoreList, store.highScores, RecordDecimals(store.kind, false));
  FillList(desktop, d, kRestList, store.rests, RecordDecimals(store.kind, true));
  // The title follows the list that is shown.
  desktop.SetControlText(d, kTitleLine, RecordTitle(store.kind, window.restView, store.key));
}

bool LoadRecordPair(Platform& desktop, RecordStore& store, const RecordWindow& window, std::string_view key,
                    const std::string& iniPath) {
  if (!LoadRecordTables(store, key, iniPath)) return false;
  FillRecordWindow(desktop, window, store);
  return true;
}

void ShowNewRecords(Platform& desktop, const RecordWindow& window, const RecordStore& store,
                    const RecordCheckResult& result) {
  if (window.handle == 0) return;
  FillRecordWindow(desktop, window, store);
  if (result.highScoreIndex >= 0) desktop.ListSelect(window.handle, kHighScoreList, result.highScoreIndex);
  if (result.restIndex >= 0) desktop.ListSelect(window.handle, kRestList, result.restIndex);
}

void ShowRecordWindowAtCorner(Platform& desktop, const RecordWindow& window) {
  if (window.handle == 0) return;
  const Rect main = desktop.WindowRect();
  desktop.MoveDialog(window.handle, main.left, main.top);
  desktop.ShowDialog(window.handle, true);
}

void HideRecordWindow(Platform& desktop, const RecordWindow& window) {
  if (window.handle != 0) desktop.ShowDialog(window.handle, false);
}

void SetCampaignSummary(Platform& desktop, const RecordWindow& window, const CampaignSummary& summary) {
  if (window.handle == 0) return;
  desktop.SetControlText(window.handle, kScoreLine, CampaignScoreLine(summary));
  desktop.SetControlText(window.handle, kStageLine,
                         CampaignStageLine(summary, desktop.Translated(kCampaignStageFormat)));
}

std::string AskRecordName(Platform& desktop, int dialogId) {
  const DialogTemplate& dialog = dialogId == kRestNameDialogId ? kRestNameDialog : kScoreNameDialog;
  std::string typed;
  desktop.RunModalDialog(dialog, [&](DialogHandle d, const DialogEvent& e) {
    if (e.kind == DialogEventKind::Init) {
      desktop.SetControlText(d, kNameEdit, std::string(kNoName));
      desktop.FocusControl(d, kNameEdit);
    } else if (e.kind == DialogEventKind::Command && e.control == 1) {
      typed = desktop.GetControlText(d, kNameEdit);
      desktop.EndDialog(d, 1);
    }
    // OK is the only way out.
  });
  return RecordNameFromTyped(Utf8ToCp932(typed));
}

}  // namespace kotari
