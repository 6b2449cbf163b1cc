// Fan > Row rules...: the current row's own rules of the automatic choice,
// changed in one undo step.
#include <QUndoStack>

#include "app/ProgramLanguage.h"
#include "schedule/window/RowRulesDialog.h"
#include "schedule/window/ScheduleCommands.h"
#include "schedule/window/ScheduleDocument.h"
#include "schedule/window/ScheduleModel.h"
#include "schedule/window/ScheduleWindow.h"

namespace tarvex {

void TScheduleWindow::EditRowRules() {
  const int row = CurrentRow();
  if (row < 0) return;
  TScheduleRow changed = document_->Row(row);
  const std::optional<TRowRules> rules = AskRowRules(this, changed.Rules, document_->Project().Settings);
  if (!rules || *rules == changed.Rules) return;
  changed.Rules = *rules;
  document_->UndoStack()->push(new TChangeRowCommand(
      document_, row, changed, Tr("ScheduleWindow", "Change the rules of %1").arg(RowName(*document_, row))));
}

}  // namespace tarvex
