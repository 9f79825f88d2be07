#pragma once
// The program-wide variables of the statement in hand. They live as long as the
// main window; each test builds a fresh window and with it a fresh state.

#include <string>

namespace kep {

struct KepState {
  // Statement context
  int gintStatementMode = 0;        // 0 start screen, 1 regular, 2 correction
  bool gblnConsImported = false;    // a correction prepared from a consolidated file
  std::string gstrLastDedType;      // last deductor type letter of a correction

  // Dialog results
  std::string gstrFilePath;         // the path chosen in the last file dialog
  bool gblnSaveCancelled = false;   // the Save command's dialog was cancelled
  std::string gstrMsgBoxText;       // the confirmation box's message
  bool gblnMsgBoxOK = false;        // the confirmation box was answered OK

  // Upload-file counters
  double gdblLineNo = 0;
  double gdblBatchNo = 0;
};

}  // namespace kep
