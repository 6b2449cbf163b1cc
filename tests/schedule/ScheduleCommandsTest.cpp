// The undo commands of the schedule on a document, without widgets.
#include <gtest/gtest.h>

#include <QUndoStack>

#include "schedule/ScheduleCommands.h"
#include "schedule/ScheduleDocument.h"

using namespace tarvex;

namespace {

// Rows with only their tags set; every other field keeps its default.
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

class ScheduleCommands : public ::testing::Test {
 protected:
  // Five rows, A to E; the commands' effects are checked through these tags.
  ScheduleCommands() {
    TProject project;
    project.Rows = Rows({"A", "B", "C", "D", "E"});
    document.ResetProject(project, {});
  }
  TScheduleDocument document{TARVEX_CATALOGUES "/"};
  // The document's own undo stack; QUndoStack::push runs each command's redo at once.
  QUndoStack& stack = *document.UndoStack();
};

}  // namespace

TEST_F(ScheduleCommands, DeletedRowsComeBackInTheirPlaces) {
  // Indices are given out of order; rows 0, 1 and 3 are still removed, and undo puts each back at
  // its old index.
  stack.push(new TRemoveRowsCommand(&document, {3, 0, 1}, "Delete 3 rows"));
  EXPECT_EQ(Tags(document), (std::vector<std::string>{"C", "E"}));
  // Results follow the rows, one per row.
  ASSERT_EQ(document.Results().size(), 2u);
  stack.undo();
  EXPECT_EQ(Tags(document), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(document.Results().size(), 5u);
  stack.redo();
  EXPECT_EQ(Tags(document), (std::vector<std::string>{"C", "E"}));
}

TEST_F(ScheduleCommands, EditsOfOneCellMergeAndVanishWhenBackAtTheStart) {
  auto edit = [&](int row, double flow, int column) {
    TScheduleRow value = document.Row(row);
    value.Flow = flow;
    stack.push(new TChangeRowCommand(&document, row, value, "Edit", column));
  };
  // Two edits of the same row and column merge into one step; a different row or column starts a
  // new step.
  edit(0, 2.0, 2);
  edit(0, 3.0, 2);
  EXPECT_EQ(stack.count(), 1);
  edit(1, 3.0, 2);  // another row
  edit(1, 4.0, 3);  // another column
  EXPECT_EQ(stack.count(), 3);
  stack.undo();
  stack.undo();
  stack.undo();
  // 1.0 is the Flow the rows start with.
  EXPECT_EQ(document.Row(0).Flow, 1.0);
  stack.redo();
  EXPECT_EQ(document.Row(0).Flow, 3.0);
  // The push clears the two undone steps and merges with the remaining one; that merged step now
  // changes nothing, so the stack drops it.
  edit(0, 1.0, 2);
  EXPECT_EQ(stack.count(), 0);
  EXPECT_EQ(document.Row(0).Flow, 1.0);
}

TEST_F(ScheduleCommands, AChosenFanIsOneStepThatNeverMerges) {
  // A command built without a column never merges, even with an identical one.
  TScheduleRow chosen = document.Row(2);
  chosen.Catalogue = "Aldermoor";
  chosen.Model = "ACB-450";
  stack.push(new TChangeRowCommand(&document, 2, chosen, "Select fan for C"));
  stack.push(new TChangeRowCommand(&document, 2, chosen, "Select fan for C"));
  EXPECT_EQ(stack.count(), 2);
  stack.undo();
  stack.undo();
  EXPECT_EQ(document.Row(2).Model, "");
}
