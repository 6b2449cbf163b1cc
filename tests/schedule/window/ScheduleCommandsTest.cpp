// The undo commands of the schedule on a document, without widgets.
#include <gtest/gtest.h>

#include <QUndoStack>

#include "schedule/core/RowSolve.h"
#include "schedule/window/ScheduleCommands.h"
#include "schedule/window/ScheduleDocument.h"

using namespace tarvex;

namespace {

std::vector<TScheduleRow> Rows(std::initializer_list<const char*> tags) {
  std::vector<TScheduleRow> rows;
  for (const char* tag : tags) {
    rows.emplace_back();
    rows.back().Tag = tag;
  }
  return rows;
}

std::vector<std::string> Tags(const TScheduleDocument& document) {
  std::vector<std::string> tags;
  for (const TScheduleRow& row : document.Project().Rows) tags.push_back(row.Tag);
  return tags;
}

// Each test starts from five rows tagged A to E. The document's solve function records how many
// rows each call was given and then calls SolveRows. The tests count solves by reading that
// record.
class ScheduleCommands : public ::testing::Test {
 protected:
  ScheduleCommands() {
    TProject project;
    project.Rows = Rows({"A", "B", "C", "D", "E"});
    document.ResetProject(project, {});
  }
  std::vector<std::size_t> batches;  // the number of rows of each solve
  // Declared after batches, so batches already exists when the constructor body's ResetProject
  // runs and may call the solve function. Reordering these two fields would have the lambda write
  // to a vector that has not been built yet.
  TScheduleDocument document{TARVEX_CATALOGUES "/", nullptr,
                             [this](const std::vector<TScheduleRow>& rows, const std::string& folder,
                                    const TProjectSettings& settings) {
                               batches.push_back(rows.size());
                               return SolveRows(rows, folder, settings);
                             }};
  // Declared after document, so this reference binds to a stack the document already owns.
  QUndoStack& stack = *document.UndoStack();
};

}  // namespace

TEST_F(ScheduleCommands, DeletedRowsComeBackInTheirPlaces) {
  // The indices are given out of order. Rows A, B and D go, and C and E remain. Undo must put each
  // row back at its old index, not append it.
  stack.push(new TRemoveRowsCommand(&document, {3, 0, 1}, "Delete 3 rows"));
  EXPECT_EQ(Tags(document), (std::vector<std::string>{"C", "E"}));
  ASSERT_EQ(document.Results().size(), 2u);
  stack.undo();
  EXPECT_EQ(Tags(document), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(document.Results().size(), 5u);
  stack.redo();
  EXPECT_EQ(Tags(document), (std::vector<std::string>{"C", "E"}));
}

// Undo of a delete solved the rows one at a time, so 500 rows froze the
// window for seconds: they come back solved in one batch, as when a project
// is opened, and redo solves nothing.
TEST_F(ScheduleCommands, DeletedRowsComeBackSolvedInOneBatch) {
  // Row D gets a chosen fan outside the undo stack. The delete then removes a row whose result
  // depends on a model, not only unchosen rows.
  TScheduleRow chosen = document.Row(3);
  chosen.Catalogue = "Aldermoor";
  chosen.Model = "ACB-450";
  document.SetRow(3, chosen);
  const std::vector<TRowResult> before = document.Results();
  // Removes E, A, B and D, leaving only C.
  stack.push(new TRemoveRowsCommand(&document, {4, 0, 1, 3}, "Delete 4 rows"));
  // Cleared so that only the solves caused by undo and redo are counted.
  batches.clear();
  stack.undo();
  // All four restored rows are solved in one call, not four calls of one row.
  EXPECT_EQ(batches, std::vector<std::size_t>{4});
  ASSERT_EQ(document.Results().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(document.Results()[i].Model, before[i].Model) << i;
    EXPECT_EQ(document.Results()[i].Point.DutySpeed, before[i].Point.DutySpeed) << i;
  }
  stack.redo();
  // Redo adds no solve call: the single batch from undo is still the only entry.
  EXPECT_EQ(batches.size(), 1u);
  EXPECT_EQ(Tags(document), std::vector<std::string>{"C"});
}

TEST_F(ScheduleCommands, EditsOfOneCellMergeAndVanishWhenBackAtTheStart) {
  // The column is passed with each change. The tests below show that only changes with the same
  // row and column merge.
  auto edit = [&](int row, double flow, int column) {
    TScheduleRow value = document.Row(row);
    value.Flow = flow;
    stack.push(new TChangeRowCommand(&document, row, value, "Edit", column));
  };
  edit(0, 2.0, 2);
  // Same row and column as the previous edit, so it merges: one command takes the flow from 1.0 to
  // 3.0.
  edit(0, 3.0, 2);
  EXPECT_EQ(stack.count(), 1);
  edit(1, 3.0, 2);  // another row
  edit(1, 4.0, 3);  // another column
  EXPECT_EQ(stack.count(), 3);
  stack.undo();
  stack.undo();
  stack.undo();
  // Three undos go back past the merged edit, to the fixture's flow of 1.0.
  EXPECT_EQ(document.Row(0).Flow, 1.0);
  // Redoing the merged command jumps straight to 3.0, skipping the intermediate 2.0.
  stack.redo();
  EXPECT_EQ(document.Row(0).Flow, 3.0);
  // The push drops the two undone commands above the index, then merges with the remaining edit.
  // Because 1.0 equals that edit's starting value, the merged command becomes obsolete and is
  // removed, leaving the stack empty.
  edit(0, 1.0, 2);
  EXPECT_EQ(stack.count(), 0);
  EXPECT_EQ(document.Row(0).Flow, 1.0);
}

TEST_F(ScheduleCommands, AChosenFanIsOneStepThatNeverMerges) {
  TScheduleRow chosen = document.Row(2);
  chosen.Catalogue = "Aldermoor";
  chosen.Model = "ACB-450";
  // No column is given, and two identical pushes stay as two commands.
  stack.push(new TChangeRowCommand(&document, 2, chosen, "Select fan for C"));
  stack.push(new TChangeRowCommand(&document, 2, chosen, "Select fan for C"));
  EXPECT_EQ(stack.count(), 2);
  stack.undo();
  stack.undo();
  EXPECT_EQ(document.Row(2).Model, "");
}

// New settings change every row's sound pressure and FEI verdict: all rows
// are solved again in one batch; a new name or identity solves nothing.
TEST_F(ScheduleCommands, PropertiesSwapAsOneStepAndNewSettingsSolveEveryRowInOneBatch) {
  const TProjectProperties before = document.Properties();
  TProjectProperties named = before;
  named.Name = "Nordhafen";
  named.Identity.Client = "Hafen AG";
  batches.clear();
  // A change to name and client only: no solve call is expected.
  stack.push(new TChangePropertiesCommand(&document, named, "Edit project properties"));
  EXPECT_EQ(document.Project().Name, "Nordhafen");
  EXPECT_TRUE(batches.empty());

  TProjectProperties set = named;
  // Changing settings changes what every row solves to, so all five rows are solved together.
  set.Settings.FeiLimit = 1.3;
  set.Settings.Sound.Distance = 3;
  stack.push(new TChangePropertiesCommand(&document, set, "Edit project properties"));
  EXPECT_EQ(batches, std::vector<std::size_t>{5});
  EXPECT_EQ(document.Properties(), set);
  stack.undo();
  EXPECT_EQ(document.Properties(), named);
  // Undoing the settings change solves again, which makes a second batch.
  EXPECT_EQ(batches.size(), 2u);
  stack.undo();
  EXPECT_EQ(document.Properties(), before);
  stack.redo();
  stack.redo();
  EXPECT_EQ(document.Properties(), set);
  // Two property commands pushed one after the other do not merge.
  EXPECT_EQ(stack.count(), 2);
}
