#pragma once
// The record windows (dialogs 142 and 148): modeless, created hidden at start, each showing
// one store's high-score list or rest list. OK hides the window and returns it to the
// high-score view.

#include <functional>
#include <string>
#include <string_view>

#include "desktop/platform.h"
#include "records/record_check.h"
#include "records/record_store.h"
#include "records/record_window_text.h"

namespace kotari {

struct RecordWindow {
  DialogHandle handle = 0;
  bool restView = false;
};

// Creates the window of the store's kind, hidden, in the high-score view with empty lists.
// `activated` runs each time the window becomes active.
void CreateRecordWindow(Platform& desktop, RecordWindow& window, const RecordStore& store,
                        std::function<void()> activated);

// Both lists from the store's tables, and the title of the view shown.
void FillRecordWindow(Platform& desktop, const RecordWindow& window, const RecordStore& store);

// Loads the pair of `key` into the store (see LoadRecordTables in records/record_file.h); when a
// new pair came in, the window shows it.
bool LoadRecordPair(Platform& desktop, RecordStore& store, const RecordWindow& window, std::string_view key,
                    const std::string& iniPath);

// Refills the lists after a record check and selects the new entries.
void ShowNewRecords(Platform& desktop, const RecordWindow& window, const RecordStore& store,
                    const RecordCheckResult& result);

// Moves the window's top-left corner onto the main window's, keeping its size, and shows it.
void ShowRecordWindowAtCorner(Platform& desktop, const RecordWindow& window);
void HideRecordWindow(Platform& desktop, const RecordWindow& window);

// The stage line and the score line of the campaign record window.
void SetCampaignSummary(Platform& desktop, const RecordWindow& window, const CampaignSummary& summary);

// Dialog 152 or 154, modal: the name typed, as it enters the table (code page 932, "No Name" when
// empty, at most 14 bytes). The field opens holding "No Name", focused and selected.
std::string AskRecordName(Platform& desktop, int dialogId);

}  // namespace kotari
