/*
 * Supplies the schedule table's cell editors and its drawing of the current cell. createEditor
 * gives the category, arrangement and scope columns a combo box and every other column the default
 * editor, and it records the cell being edited in editing_. setEditorData and setModelData move
 * values through each combo item's data. Typed text is checked against the schedule model twice:
 * when a commit key is pressed (eventFilter) and when the edit is written (setModelData). Text
 * that fails either check is reported through inputRefused and is not written.
 */
#include "schedule/window/ScheduleDelegate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QLineEdit>
#include <QPainter>

#include "app/ProgramLanguage.h"
#include "fan/FanSet.h"
#include "schedule/core/RowSolve.h"
#include "schedule/window/ScheduleModel.h"

namespace tarvex {

TScheduleDelegate::TScheduleDelegate(std::string commonFilesFolder, QObject* parent)
    : QStyledItemDelegate(parent), commonFilesFolder_(std::move(commonFilesFolder)) {}

QWidget* TScheduleDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  // Kept because eventFilter is given only the editor widget, not the cell. A persistent index
  // follows the cell if rows move while the editor is open.
  editing_ = index;
  if (index.column() == colCategory) {
    // A letter typed picks its category.
    auto* box = new QComboBox(parent);
    // Each item shows the category's description and carries its name as data. setModelData writes
    // that data, not the shown text.
    for (const TMeasurementCategory category :
         {TMeasurementCategory::A, TMeasurementCategory::B, TMeasurementCategory::C, TMeasurementCategory::D})
      box->addItem(CategoryDescription(category), QString::fromUtf8(CategoryName(category)));
    return box;
  }
  if (index.column() == colArrangement) {
    // "P" or "S" typed picks it.
    auto* box = new QComboBox(parent);
    // The arrangement's text is both what is shown and what is written to the cell.
    for (const TArrangement arrangement : {TArrangement::Parallel, TArrangement::Series}) {
      const QString text = QString::fromUtf8(ArrangementText(arrangement));
      box->addItem(text, text);
    }
    return box;
  }
  if (index.column() != colScope) return QStyledItemDelegate::createEditor(parent, option, index);
  auto* box = new QComboBox(parent);
  // The first item is followed by one item per catalogue name found in the common files folder,
  // each shown and stored as the same text.
  box->addItem(Tr("ScheduleWindow", "All catalogues"), QString());
  for (const std::string& name : CatalogueNames(commonFilesFolder_))
    box->addItem(QString::fromStdString(name), QString::fromStdString(name));
  return box;
}

void TScheduleDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // This applies to all three combo editors. It selects the item whose data equals the cell's edit
  // value; a value with no matching item is appended and selected.
  if (auto* box = qobject_cast<QComboBox*>(editor)) {
    const QString scope = index.data(Qt::EditRole).toString();
    const int found = box->findData(scope);
    if (found < 0) box->addItem(scope, scope);  // a catalogue no longer in the folder stays listed
    box->setCurrentIndex(found < 0 ? box->count() - 1 : found);
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void TScheduleDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* box = qobject_cast<QComboBox*>(editor)) {
    // Writes the selected item's data, so a category cell receives the category name rather than
    // its description.
    model->setData(index, box->currentData(), Qt::EditRole);
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    // Reached also when the editor loses the focus: the typed text is refused
    // aloud rather than dropped silently.
    if (const QString error = InputError(index, edit->text()); !error.isEmpty()) {
      emit inputRefused(error);
      return;
    }
  }
  // Text that passes the check, and any editor that is neither a combo box nor a line edit, goes
  // through the default path.
  QStyledItemDelegate::setModelData(editor, model, index);
}

namespace {

// The current cell of the view that draws index's cell, or none.
QModelIndex CurrentCell(const QStyleOptionViewItem& option) {
  // When the option has no widget, or the widget is not an item view, there is no current cell, so
  // nothing is tinted or framed.
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  return view ? view->currentIndex() : QModelIndex();
}

}  // namespace

void TScheduleDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const QModelIndex current = CurrentCell(*option);
  // Only unselected cells in the current cell's row are tinted, so selected cells keep their
  // selection colour. An alpha of 48 out of 255 makes the tint about one fifth opaque.
  if (!current.isValid() || current.row() != index.row() || (option->state & QStyle::State_Selected)) return;
  QColor tint = option->palette.color(QPalette::Highlight);
  tint.setAlpha(48);
  option->backgroundBrush = tint;
}

void TScheduleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  if (CurrentCell(option) != index) return;
  painter->save();
  painter->setPen(QPen(option.palette.color(QPalette::Highlight).darker(130), 2));
  // The 2-pixel pen is centred on a rectangle inset by 1, so the frame lies inside the cell's own
  // rectangle.
  painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
  painter->restore();
}

bool TScheduleDelegate::eventFilter(QObject* editor, QEvent* event) {
  // The keys that commit an edit leave the editor open on a text the cell
  // does not take.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // Only line edits, and only Return, Enter, Tab and Backtab, are checked. Returning true
    // swallows the key, so the editor stays open on the refused text.
    if (edit && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
      if (const QString error = InputError(editing_, edit->text()); !error.isEmpty()) {
        emit inputRefused(error);
        return true;
      }
    }
  }
  return QStyledItemDelegate::eventFilter(editor, event);
}

QString TScheduleDelegate::InputError(const QModelIndex& index, const QString& text) const {
  // The view may show the schedule through proxies, such as its sorting.
  QModelIndex source = index;
  // Each mapToSource unwraps one proxy layer, until the index belongs to a model that is not a
  // proxy.
  while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(source.model()))
    source = proxy->mapToSource(source);
  const auto* model = qobject_cast<const TScheduleModel*>(source.model());
  // If the bottom model is not a TScheduleModel, the result is an empty string, so the text is
  // taken.
  return model ? model->InputError(source, text) : QString();
}

}  // namespace tarvex
