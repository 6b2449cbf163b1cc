#pragma once
// The cell editors of the schedule table: a line edit that keeps the editor
// open while its text is not a value of the column (and says why), a list
// of the catalogues for the scope, of the measurement categories and of the
// arrangements of a set of fans. The
// current cell is framed and its row tinted, so the eye finds it.
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <string>

namespace tarvex {

class TScheduleDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // The catalogues listed for the scope are those of commonFilesFolder.
  explicit TScheduleDelegate(std::string commonFilesFolder, QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 signals:
  // A text the cell does not take, with the reason.
  void inputRefused(const QString& message) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  bool eventFilter(QObject* editor, QEvent* event) override;

 private:
  QString InputError(const QModelIndex& index, const QString& text) const;

  std::string commonFilesFolder_;
  mutable QPersistentModelIndex editing_;  // the cell of the open editor
};

}  // namespace tarvex
