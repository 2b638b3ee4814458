/*
 * Creates the modeless record windows and keeps their controls in step with a RecordStore.
 * CreateRecordWindow has to run first: the functions that fill, show, hide or summarise a window
 * do nothing while its handle is 0. Text goes from the store's tables through the formatting
 * helpers into the dialog's values, and code outside a dialog event ends with UpdateDialog.
 * AskRecordName stands apart, running a modal dialog and returning the name as code page 932
 * bytes.
 */
#include "records/record_window.h"

#include "persist/cp932_text.h"
#include "records/record_file.h"
#include "records/record_name.h"
#include "resources/dialogs.h"

namespace kotari {
namespace {

// The view is remembered in the window because FillRecordWindow later chooses the title by it.
// Both visibility flags are set together, so exactly one list is shown.
void ShowView(DialogValues& v, RecordWindow& window, const RecordStore& store, bool rest) {
  window.restView = rest;
  v[kRecordTitleLine].text = RecordTitle(store.kind, rest, store.key);
  v[kRecordRestList].visible = rest;
  v[kRecordHighScoreList].visible = !rest;
}

void FillList(ControlValue& list, const RecordTable& table, int decimals) {
  list.lines.clear();
  for (const RecordEntry& entry : table) list.lines.push_back(RecordListLine(entry, decimals));
  // An index left from the previous fill could mark a different entry, so the selection is
  // dropped; ShowNewRecords sets its own afterwards.
  list.selection = -1;
}

}  // namespace

// The handler keeps references to `desktop`, `window` and `store`, so all three must outlive the
// dialog and stay at the same address; `activated` is copied.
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
        DialogValues& v = desktop.Values(d);
        switch (e.control) {
          case 1:
            // OK only hides the dialog, so the handle stays valid, and the view is reset for the
            // next showing.
            desktop.ShowDialog(d, false);
            ShowView(v, window, store, false);
            break;
          case kRecordRestButton:
            ShowView(v, window, store, true);
            break;
          case kRecordHighScoreButton:
            ShowView(v, window, store, false);
            break;
          default:
            break;
        }
      });
  // Leaves the handle at 0 when creation fails, which the other functions take as "no window".
  if (window.handle == 0) return;
  DialogValues& v = desktop.Values(window.handle);
  for (int list : {kRecordHighScoreList, kRecordRestList})
    v[list].tabStops.assign(kRecordListTabStops.begin(), kRecordListTabStops.end());
  desktop.UpdateDialog(window.handle);
}

void FillRecordWindow(Platform& desktop, const RecordWindow& window, const RecordStore& store) {
  const DialogHandle d = window.handle;
  if (d == 0) return;
  DialogValues& v = desktop.Values(d);
  FillList(v[kRecordHighScoreList], store.highScores, RecordDecimals(store.kind, false));
  FillList(v[kRecordRestList], store.rests, RecordDecimals(store.kind, true));
  // The title follows the list that is shown.
  v[kRecordTitleLine].text = RecordTitle(store.kind, window.restView, store.key);
  desktop.UpdateDialog(d);
}

// The store is loaded even when there is no window; a false result leaves the lists and title
// untouched.
bool LoadRecordPair(Platform& desktop, RecordStore& store, const RecordWindow& window, std::string_view key,
                    const std::string& iniPath) {
  if (!LoadRecordTables(store, key, iniPath)) return false;
  FillRecordWindow(desktop, window, store);
  return true;
}

void ShowNewRecords(Platform& desktop, const RecordWindow& window, const RecordStore& store,
                    const RecordCheckResult& result) {
  if (window.handle == 0) return;
  // The refill must come before the selections, since FillList clears them. A negative index means
  // no selection in that table.
  FillRecordWindow(desktop, window, store);
  DialogValues& v = desktop.Values(window.handle);
  if (result.highScoreIndex >= 0) v[kRecordHighScoreList].selection = result.highScoreIndex;
  if (result.restIndex >= 0) v[kRecordRestList].selection = result.restIndex;
  desktop.UpdateDialog(window.handle);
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
  DialogValues& v = desktop.Values(window.handle);
  v[kRecordScoreLine].text = CampaignScoreLine(summary);
  v[kRecordStageLine].text = CampaignStageLine(summary, desktop.Translated(kCampaignStageFormat));
  desktop.UpdateDialog(window.handle);
}

std::string AskRecordName(Platform& desktop, int dialogId) {
  // Every id other than kRestNameDialogId gets the high-score dialog.
  const DialogTemplate& dialog = dialogId == kRestNameDialogId ? kRestNameDialog : kScoreNameDialog;
  std::string typed;
  desktop.RunModalDialog(dialog, [&](DialogHandle d, const DialogEvent& e) {
    DialogValues& v = desktop.Values(d);
    if (e.kind == DialogEventKind::Init) {
      v[kRecordNameEdit].text = std::string(kNoName);
      v.focus = kRecordNameEdit;
    } else if (e.kind == DialogEventKind::Command && e.control == 1) {
      typed = v[kRecordNameEdit].text;
      desktop.EndDialog(d, 1);
    }
    // OK is the only way out.
  });
  // Converted before it is shortened, because the 14-byte limit counts code page 932 bytes, not
  // UTF-8 bytes.
  return RecordNameFromTyped(Utf8ToCp932(typed));
}

}  // namespace kotari
