#pragma once
// Everything the records, the campaign and the game numbers keep for the whole run.

#include "records/campaign.h"
#include "records/game_numbers.h"
#include "records/record_store.h"
#include "records/record_window.h"

namespace kotari {

inline RecordStore MakeRecordStore(RecordStoreKind kind) {
  RecordStore store;
  store.kind = kind;
  return store;
}

struct RecordsState {
  RecordStore normalStore = MakeRecordStore(RecordStoreKind::Normal);      // the configuration's pair
  RecordStore campaignStore = MakeRecordStore(RecordStoreKind::Campaign);  // shared by all campaigns
  RecordWindow recordWindow;                                               // dialog 142, shows normalStore
  RecordWindow campaignRecordWindow;                                       // dialog 148, shows campaignStore
  CampaignState campaign;
  GameNumberState gameNumbers;  // dialog 146 and its lists
};

}  // namespace kotari
