#include "schedule/window/CandidatesDialog.h"
// The candidates side by side: a table the user sorts by clicking its
// headers (by the numbers, not their texts), first in the order of the row's
// rules (those that break none first, each part by the rule's figure, which
// is the first column; those that break one greyed, with the rule named),
// and beside it the charts of the candidate under the mouse, or else of the
// current row. "Search 1 to 8 fans" searches again for sets of every count
// of fans. OK, Enter or a double-click chooses.

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

#include "app/ErrorDisplay.h"
#include "app/ProgramLanguage.h"
#include "common/Format.h"
#include "common/Translate.h"
#include "fan/FanSet.h"
#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/RowTexts.h"
#include "selection/ReadingNumbers.h"
#include "selection/SelectionOutput.h"
#include "schedule/window/CandidateSearch.h"
#include "schedule/datasheet/RowChartPane.h"

namespace tarvex {

namespace {

constexpr int kSortRole = Qt::UserRole;
constexpr int kCandidateRole = Qt::UserRole + 1;

// One cell: the text shown and the key it sorts by.
struct TCell {
  QString Text;
  QVariant Key;
};

// A missing figure sorts after every number.
TCell NumberCell(std::optional<double> value, const char* format) {
  return {QString::fromStdString(FigureText(value, format)),
          value.value_or(std::numeric_limits<double>::infinity())};
}

TCell ReadingCell(std::optional<double> value, std::string (*reading)(double)) {
  return {value ? QString::fromStdString(reading(*value)) : QString(),
          value.value_or(std::numeric_limits<double>::infinity())};
}

TCell TextCell(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  return {shown, shown};
}

std::optional<double> Figure(const TCandidate& c, std::optional<double> TSelectionFigures::*figure) {
  return c.Result.Figures ? (*c.Result.Figures).*figure : std::nullopt;
}

// The warnings' texts, sorted by how many there are.
// The units of the project, which only the duty's columns use.
using TUnits = const TDutyUnits&;

TCell WarningsCell(const TCandidate& c, TUnits) {
  QStringList texts;
  if (c.Result.Figures)
    for (const TSelectionWarning& warning : c.Result.Figures->Warnings) texts << QString::fromStdString(warning.Text);
  return {texts.join(QStringLiteral("; ")), static_cast<int>(texts.size())};
}

// "2" before "2+1" before "3".
TCell FansCell(const TCandidate& c, TUnits) {
  return {QString::fromStdString(FansText(c.Set)), c.Set.Count + (c.Set.Redundant ? 0.5 : 0.0)};
}

struct TColumn {
  const char* Header;
  TCell (*Cell)(const TCandidate&, const TDutyUnits&);
  std::string (*Unit)(const TDutyUnits&) = nullptr;  // shown after the header, in parentheses
};

// The operating point in the project's display units.
TCell FlowCell(const TCandidate& c, const TDutyUnits& units) {
  return {QString::fromStdString(FlowNumber(c.Result.Point.DutyFlow, units.Flow)), c.Result.Point.DutyFlow};
}

TCell PressureCell(const TCandidate& c, const TDutyUnits& units) {
  return {QString::fromStdString(PressureNumber(c.Result.Point.DutyPStatic, units.Pressure)),
          c.Result.Point.DutyPStatic};
}

const TColumn kColumns[] = {
    {"#", [](const TCandidate& c, TUnits) { return NumberCell(static_cast<double>(c.Rank), "%0.0f"); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Catalogue"),
     [](const TCandidate& c, TUnits) { return TextCell(c.Catalogue); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Model"), [](const TCandidate& c, TUnits) { return TextCell(c.Model); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Fans"), FansCell},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Flow"), FlowCell,
     [](const TDutyUnits& units) { return FlowUnitLabel(units.Flow); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Static pressure"), PressureCell,
     [](const TDutyUnits& units) { return PressureUnitLabel(units.Pressure); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Speed (rpm)"),
     [](const TCandidate& c, TUnits) { return NumberCell(c.Result.Point.DutySpeed, "%0.0f"); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Shaft power (kW)"),
     [](const TCandidate& c, TUnits) { return NumberCell(c.Result.Point.DutyPower, "%0.2f"); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Motor (kW)"),
     [](const TCandidate& c, TUnits) { return NumberCell(Figure(c, &TSelectionFigures::MotorKw), "%g"); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Efficiency (%)"),
     [](const TCandidate& c, TUnits) { return NumberCell(c.Result.Point.DutyEfficiency, "%0.1f"); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Sound (dB)"),
     [](const TCandidate& c, TUnits) { return NumberCell(c.Result.Point.DutySoundPower, "%0.1f"); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "FEI"),
     [](const TCandidate& c, TUnits) { return NumberCell(Figure(c, &TSelectionFigures::FeiTotal), "%0.2f"); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Annual energy (kWh/a)"),
     [](const TCandidate& c, TUnits) { return ReadingCell(RowAnnualEnergy(c.Result), EnergyReading); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Warnings"), WarningsCell},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Status"),
     [](const TCandidate& c, TUnits) { return TextCell(c.Result.Status); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Deviation"),
     [](const TCandidate& c, TUnits) { return NumberCell(c.Deviation, "%0.4g"); }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Breaks"), [](const TCandidate& c, TUnits) { return TextCell(c.Breaks); }},
};

// The figure the rules choose by, with the decimals its own column has.
TCell RuleCell(const TCandidate& c, TBestBy by) {
  constexpr const char* kFormats[] = {"%0.2f", "%0.1f", "%0.2f", "%0.1f", "%0.4g"};  // in the order of TBestBy
  return NumberCell(c.RuleFigure, kFormats[static_cast<int>(by)]);
}

// The columns shown: the rule's figure first, then the others but the one
// that shows that figure again.
std::vector<const TColumn*> ShownColumns(TBestBy by) {
  std::vector<const TColumn*> shown;
  for (const TColumn& column : kColumns)
    if (std::string_view(column.Header) != BestByHeading(by)) shown.push_back(&column);
  return shown;
}
constexpr int kRankColumn = 1;  // after the rule's figure

QString DialogTitle(const TScheduleRow& row) {
  return row.Tag.empty() ? Tr("ScheduleWindow", "Find best")
                         : Tr("ScheduleWindow", "Find best — %1").arg(QString::fromStdString(row.Tag));
}

// The row's candidates searched afresh (the progress shown over parent), of 1
// to kMaxFansInSet fans each when everyFanCount; none when the user cancelled.
using TSearchAgain = std::function<std::optional<std::vector<TCandidate>>(QWidget* parent, bool everyFanCount)>;

class TCandidatesDialog : public QDialog {
 public:
  TCandidatesDialog(QWidget* parent, const TScheduleRow& row, std::vector<TCandidate> candidates,
                    TSearchAgain searchAgain, const std::string& commonFilesFolder, const TDutyUnits& units,
                    TBestBy bestBy)
      : QDialog(parent),
        row_(row),
        candidates_(std::move(candidates)),
        searchAgain_(std::move(searchAgain)),
        units_(units),
        bestBy_(bestBy) {
    setObjectName(QStringLiteral("CandidatesDialog"));
    setWindowTitle(DialogTitle(row));
    everyFanCount_ = new QCheckBox(Tr("ScheduleWindow", "Search 1 to %1 &fans").arg(kMaxFansInSet));
    everyFanCount_->setObjectName(QStringLiteral("everyFanCount"));
    everyFanCount_->setToolTip(Tr("ScheduleWindow", "Each model also as a set of 2 to %1 fans sharing the duty in %2")
                                   .arg(kMaxFansInSet)
                                   .arg(QString::fromUtf8(ArrangementName(row.Set.Arrangement))));
    FillModel();
    proxy_.setSourceModel(&model_);
    proxy_.setSortRole(kSortRole);
    proxy_.setSortCaseSensitivity(Qt::CaseInsensitive);

    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("CandidateTable"));
    table_->setModel(&proxy_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->setSortingEnabled(true);
    table_->setMouseTracking(true);
    table_->viewport()->installEventFilter(this);

    chart_ = new TRowChartPane(commonFilesFolder);
    chart_->SetUnits(units_);
    // The table above the charts, as in the main window, so that every column
    // of the table shows at once.
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(table_);
    splitter->addWidget(chart_);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(everyFanCount_);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    const QSize wanted(1100, 720);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(screen ? wanted.boundedTo(screen->availableSize()) : wanted);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
      if (index.isValid()) accept();
    });
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowCandidate(current); });
    connect(table_, &QTableView::entered, this, [this](const QModelIndex& index) { ShowCandidate(index); });
    connect(everyFanCount_, &QCheckBox::toggled, this, &TCandidatesDialog::SearchAgain);
    ShowFirst();
    table_->setFocus();
  }

  // The candidate of the current row.
  std::optional<TCandidate> Chosen() const {
    const std::optional<std::size_t> at = CandidateAt(table_->currentIndex());
    if (!at) return std::nullopt;
    return candidates_[*at];
  }

 protected:
  // The mouse leaving the table gives the chart back to the current row.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == table_->viewport() && event->type() == QEvent::Leave) ShowCandidate(table_->currentIndex());
    return QDialog::eventFilter(watched, event);
  }

 private:
  void ShowFirst() {
    table_->sortByColumn(kRankColumn, Qt::AscendingOrder);
    table_->resizeColumnsToContents();
    table_->setCurrentIndex(proxy_.index(0, 0));
  }

  // The candidates of the box's counts of fans in place of those shown; a
  // search cancelled leaves the box as it was.
  void SearchAgain(bool everyFanCount) {
    std::optional<std::vector<TCandidate>> found;
    RunGuarded(this, [&] { found = searchAgain_(this, everyFanCount); });
    if (!found || found->empty()) {
      const QSignalBlocker blocker(everyFanCount_);
      everyFanCount_->setChecked(!everyFanCount);
      return;
    }
    candidates_ = std::move(*found);
    shown_.reset();
    FillModel();
    ShowFirst();
    ShowCandidate(table_->currentIndex());
  }

  void FillModel() {
    const std::vector<const TColumn*> columns = ShownColumns(bestBy_);
    model_.removeRows(0, model_.rowCount());
    model_.setColumnCount(static_cast<int>(columns.size()) + 1);
    model_.setHeaderData(0, Qt::Horizontal, QString::fromUtf8(BestByHeading(bestBy_)));
    int column = 1;
    for (const TColumn* each : columns) {
      QString header = Tr("ScheduleWindow", each->Header);
      if (each->Unit) header = Tr("ScheduleWindow", "%1 (%2)").arg(header, QString::fromStdString(each->Unit(units_)));
      model_.setHeaderData(column++, Qt::Horizontal, header);
    }
    const QBrush greyed = palette().brush(QPalette::Disabled, QPalette::Text);
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
      const TCandidate& candidate = candidates_[i];
      std::vector<TCell> cells = {RuleCell(candidate, bestBy_)};
      for (const TColumn* each : columns) cells.push_back(each->Cell(candidate, units_));
      QList<QStandardItem*> items;
      for (const TCell& cell : cells) {
        auto* item = new QStandardItem(cell.Text);
        item->setData(cell.Key, kSortRole);
        item->setData(static_cast<qulonglong>(i), kCandidateRole);
        // A candidate that breaks a rule is greyed, the rule its tip.
        if (!candidate.Breaks.empty()) {
          item->setForeground(greyed);
          item->setToolTip(Tr("ScheduleWindow", "Breaks a rule: %1").arg(QString::fromStdString(candidate.Breaks)));
        }
        items << item;
      }
      model_.appendRow(items);
    }
  }

  std::optional<std::size_t> CandidateAt(const QModelIndex& index) const {
    if (!index.isValid()) return std::nullopt;
    return static_cast<std::size_t>(index.data(kCandidateRole).toULongLong());
  }

  void ShowCandidate(const QModelIndex& index) {
    const std::optional<std::size_t> at = CandidateAt(index);
    if (!at || at == shown_) return;
    shown_ = at;
    chart_->ShowRow(row_, candidates_[*at].Result);
  }

  const TScheduleRow& row_;
  std::vector<TCandidate> candidates_;
  TSearchAgain searchAgain_;
  const TDutyUnits units_;
  const TBestBy bestBy_;
  QStandardItemModel model_;
  QSortFilterProxyModel proxy_;
  QCheckBox* everyFanCount_ = nullptr;
  QTableView* table_ = nullptr;
  TRowChartPane* chart_ = nullptr;
  std::optional<std::size_t> shown_;
};

}  // namespace

std::optional<TCandidate> ChooseCandidate(QWidget* parent, const TScheduleRow& row,
                                          const std::string& commonFilesFolder, const TProjectSettings& settings,
                                          const TDutyUnits& units) {
  // A duty that cannot be solved is said as it is, not as a duty no model meets.
  if (const auto fault = RowDutyFault(row, settings)) {
    ShowMessageBox(parent, *fault);
    return std::nullopt;
  }
  const TSearchAgain search = [&](QWidget* over, bool everyFanCount) {
    return SearchWithProgress(over, row, commonFilesFolder,
                              [&settings, everyFanCount](const TScheduleRow& searched, const std::string& folder,
                                                         const TSearchProgress& progress) {
                                return FindCandidates(searched, folder, settings, progress, everyFanCount);
                              });
  };
  std::optional<std::vector<TCandidate>> candidates = search(parent, false);
  if (!candidates) return std::nullopt;
  if (candidates->empty()) {
    ShowMessageBox(parent, row.Scope.empty()
                               ? Tx("ScheduleWindow", "No model of any catalogue qualifies for the duty.")
                               : Format(Tx("ScheduleWindow", "No model of %s qualifies for the duty."), row.Scope));
    return std::nullopt;
  }
  TCandidatesDialog dialog(parent, row, std::move(*candidates), search, commonFilesFolder, units,
                           RowRules(row, settings).BestBy);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

}  // namespace tarvex
