#include "schedule/window/ScheduleTableView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

namespace tarvex {

// The first column of the table, laid over the table's own first column.
// It takes no focus: keys go to the table, which hands it the edits of the
// first column; an edit closed here moves the table's current cell.
class TFrozenColumnView : public QTableView {
 public:
  explicit TFrozenColumnView(TScheduleTableView* table) : QTableView(table), table_(table) {
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  }

  bool EditForTable(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    return edit(index, trigger, event);
  }

 protected:
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    table_->setFocus();
    table_->MoveAfterEdit(hint);
  }

  void mousePressEvent(QMouseEvent* event) override {
    QTableView::mousePressEvent(event);
    table_->setFocus();
  }

 private:
  TScheduleTableView* table_;
};

namespace {

// Sorting on a title's click, cleared by the third click.
void SortOnTitleClicks(QTableView* view) {
  QHeaderView* header = view->horizontalHeader();
  header->setSortIndicator(-1, Qt::AscendingOrder);
  header->setSortIndicatorClearable(true);
  view->setSortingEnabled(true);
}

}  // namespace

TScheduleTableView::TScheduleTableView(int typedColumns, QWidget* parent)
    : QTableView(parent), typedColumns_(typedColumns), frozen_(new TFrozenColumnView(this)) {
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  setSelectionBehavior(SelectItems);
  setSelectionMode(ExtendedSelection);
  setAlternatingRowColors(true);
  frozen_->setAlternatingRowColors(true);
  for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(frozen_)})
    view->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  viewport()->stackUnder(frozen_);

  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
    if (column != 0) return;
    frozen_->setColumnWidth(0, size);
    UpdateFrozenGeometry();
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int row, int, int size) { frozen_->setRowHeight(row, size); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
  connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  // Either title row shows the sort of both.
  const auto showSortOf = [](QTableView* from, QTableView* to) {
    connect(from->horizontalHeader(), &QHeaderView::sortIndicatorChanged, to, [to](int column, Qt::SortOrder order) {
      QHeaderView* header = to->horizontalHeader();
      if (header->sortIndicatorSection() != column || header->sortIndicatorOrder() != order)
        header->setSortIndicator(column, order);
    });
  };
  showSortOf(this, frozen_);
  showSortOf(frozen_, this);
}

TScheduleTableView::~TScheduleTableView() = default;

void TScheduleTableView::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  frozen_->setModel(model);
  frozen_->setSelectionModel(selectionModel());
  // A reset of the model shows every column of the frozen view again.
  const auto showFirstColumnOnly = [this] {
    for (int column = 1; column < frozen_->model()->columnCount(); ++column) frozen_->setColumnHidden(column, true);
    frozen_->setColumnWidth(0, columnWidth(0));
  };
  showFirstColumnOnly();
  connect(model, &QAbstractItemModel::modelReset, this, showFirstColumnOnly);
  for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(frozen_)}) SortOnTitleClicks(view);
  frozen_->show();
  UpdateFrozenGeometry();
}

QTableView* TScheduleTableView::FrozenColumn() const { return frozen_; }

void TScheduleTableView::SetRowHidden(int row, bool hidden) {
  setRowHidden(row, hidden);
  frozen_->setRowHidden(row, hidden);
}

int TScheduleTableView::ShownRow(int row, int step) const {
  for (int next = row + step; next >= 0 && next < model()->rowCount(); next += step)
    if (!isRowHidden(next)) return next;
  return -1;
}

QModelIndex TScheduleTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  if ((action != MoveNext && action != MovePrevious) || !current.isValid())
    return QTableView::moveCursor(action, modifiers);
  // Across the typed columns; past the last (or the first) to the next (or
  // previous) row; at the end of the table the cell stays.
  if (action == MoveNext) {
    if (current.column() + 1 < typedColumns_) return current.siblingAtColumn(current.column() + 1);
    const int row = ShownRow(current.row(), 1);
    return row < 0 ? current : model()->index(row, 0);
  }
  if (current.column() > 0) return current.siblingAtColumn(std::min(current.column(), typedColumns_) - 1);
  const int row = ShownRow(current.row(), -1);
  return row < 0 ? current : model()->index(row, typedColumns_ - 1);
}

void TScheduleTableView::MoveTo(const QModelIndex& index) {
  if (index.isValid()) selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void TScheduleTableView::MoveAfterEdit(QAbstractItemDelegate::EndEditHint hint) {
  switch (hint) {
    case QAbstractItemDelegate::SubmitModelCache: MoveTo(moveCursor(MoveDown, Qt::NoModifier)); break;
    case QAbstractItemDelegate::EditNextItem: MoveTo(moveCursor(MoveNext, Qt::NoModifier)); break;
    case QAbstractItemDelegate::EditPreviousItem: MoveTo(moveCursor(MovePrevious, Qt::NoModifier)); break;
    default: break;
  }
}

void TScheduleTableView::keyPressEvent(QKeyEvent* event) {
  // Enter on a cell not being edited moves down, as after an edit.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && state() != EditingState) {
    MoveAfterEdit(QAbstractItemDelegate::SubmitModelCache);
    return;
  }
  QTableView::keyPressEvent(event);
}

bool TScheduleTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // The first column is edited where it shows, in the frozen view.
  if (index.isValid() && index.column() == 0) return frozen_->EditForTable(index, trigger, event);
  return QTableView::edit(index, trigger, event);
}

void TScheduleTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Tab leaves the next cell to be typed into, not open in an editor.
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  MoveAfterEdit(hint);
}

void TScheduleTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // The current row is drawn highlighted across the table.
  viewport()->update();
  frozen_->viewport()->update();
}

void TScheduleTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  // The first column is always in view; only the rows scroll to it.
  const int across = horizontalScrollBar()->value();
  QTableView::scrollTo(index, hint);
  if (index.column() == 0) {
    horizontalScrollBar()->setValue(across);
    return;
  }
  // Nor is a cell left under the frozen column.
  const int hiddenWidth = frozen_->columnWidth(0) - visualRect(index).left();
  if (hiddenWidth > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hiddenWidth);
}

void TScheduleTableView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  UpdateFrozenGeometry();
}

void TScheduleTableView::updateGeometries() {
  QTableView::updateGeometries();
  UpdateFrozenGeometry();
}

void TScheduleTableView::UpdateFrozenGeometry() {
  frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
  frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                       viewport()->height() + horizontalHeader()->height());
}

}  // namespace tarvex
