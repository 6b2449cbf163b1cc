// The result columns of solved rows: status, sound, motor and verdicts, and
// the view of the failing rows only.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <QtTest>

#include "schedule/core/ProjectFile.h"
#include "schedule/datasheet/PowerEfficiencyChart.h"
#include "tests/schedule/window/ScheduleWindowFixture.h"

using namespace tarvex;

namespace {

// Whether the row's FEI or ecodesign verdict, as its cells show it, fails.
bool ShowsFailing(TScheduleWindow& window, int row) {
  const QAbstractItemModel* model = window.Table()->model();
  return model->index(row, colFeiVerdict).data().toString() == QStringLiteral("fails") ||
         model->index(row, colEcodesign).data().toString() == QStringLiteral("fails");
}

}  // namespace

class ScheduleWindowResultsTest : public ScheduleWindowFixture {
  Q_OBJECT

 private slots:
  void aFanBeyondItsSpeedLimitsShowsItsLimitNotReady();
  void resultColumnsShowSoundMotorAndVerdicts();
  void failingRowsOnlyStaysRightAsTheRowsChange();
};

// AHU-02-E of the sample project once showed a green "Ready" at 105 % of its
// fan's maximum speed; it is that fan, chosen, here.
void ScheduleWindowResultsTest::aFanBeyondItsSpeedLimitsShowsItsLimitNotReady() {
  TProject sample = ReadProject(TARVEX_CATALOGUES "/../examples/Plant.tarvex");
  for (TScheduleRow& each : sample.Rows)
    if (each.Tag == "AHU-02-E") {
      each.Catalogue = "Solvik";
      each.Model = "SMX-500";
    }
  const QString path = projects_.path() + QStringLiteral("/beyond.tarvex");
  WriteProject(sample, path.toStdString());
  const auto window = Open(path);
  const TScheduleDocument& document = *window->Document();
  int row = 0;
  while (row < document.RowCount() && document.Row(row).Tag != "AHU-02-E") ++row;
  QVERIFY(row < document.RowCount());
  QCOMPARE(CellText(*window, row, colStatus), QStringLiteral("Speed exceeds fan limit..."));
  const QAbstractItemModel* model = window->Table()->model();
  const auto statusColor = [model](int at) {
    return model->index(at, colStatus).data(Qt::ForegroundRole).value<QBrush>().color();
  };
  // The sample's default profile turns AHU-01-S down below its speed range:
  // Ready, but not plainly so, in amber.
  QCOMPARE(CellText(*window, 0, colStatus), QStringLiteral("Ready, see warnings"));
  QCOMPARE(statusColor(0), QColor(176, 96, 0));
  QCOMPARE(statusColor(row), QColor(200, 0, 0));
  // Its figures stay, so the engineer sees how far past the limit it runs.
  QVERIFY(!CellText(*window, row, colSpeed).isEmpty());
  QVERIFY(!CellText(*window, row, colOperatingFlow).isEmpty());
  QVERIFY(CellText(*window, row, colWarnings).contains(QStringLiteral("above-max-speed")));
}

void ScheduleWindowResultsTest::resultColumnsShowSoundMotorAndVerdicts() {
  TProject project = SampleProject();
  project.Rows.push_back(Row("HUGE", 500, 20000));  // no fan of the catalogues
  const QString path = projects_.path() + "/results.tarvex";
  WriteProject(project, path.toStdString());
  const auto window = Open(path);
  const QAbstractItemModel* model = window->Table()->model();
  const auto tip = [model](int row, int column) { return model->index(row, column).data(Qt::ToolTipRole).toString(); };
  QCOMPARE(CellText(*window, 0, colStatus), QStringLiteral("Ready, see warnings"));
  // The status bar counts such rows as Ready and says how many carry warnings.
  int cautions = 0;
  for (int row = 0; row < model->rowCount(); ++row)
    cautions += CellText(*window, row, colStatus) == QStringLiteral("Ready, see warnings") ? 1 : 0;
  const auto* count = window->findChild<QLabel*>(QStringLiteral("rowCount"));
  QVERIFY(count);
  QVERIFY2(count->text().endsWith(QStringLiteral(", %1 of them with warnings").arg(cautions)), qPrintable(count->text()));
  QCOMPARE(model->headerData(colLpA, Qt::Horizontal).toString(), QStringLiteral("LpA\n(dB(A))"));
  for (const int column : {colLwA, colLpA})
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d$")).match(CellText(*window, 0, column)).hasMatch());
  // LpA at 1.5 m over a hemisphere is 10·log10(2 / (4π·1.5²)) = −11.50 dB
  // from LwA, each figure rounded to a tenth.
  const double drop = CellText(*window, 0, colLwA).toDouble() - CellText(*window, 0, colLpA).toDouble();
  QVERIFY2(qAbs(drop - 11.50) < 0.11, qPrintable(QString::number(drop)));
  QVERIFY2(QRegularExpression(QStringLiteral("^[\\d.]+ kW \\d-pole( IE\\d)?$"))
               .match(CellText(*window, 0, colMotorType))
               .hasMatch(),
           qPrintable(CellText(*window, 0, colMotorType)));
  QVERIFY2(tip(0, colMotorType).contains(QStringLiteral("estimated")), qPrintable(tip(0, colMotorType)));
  QVERIFY(QStringList({"meets", "fails"}).contains(CellText(*window, 0, colFeiVerdict)));
  QVERIFY2(tip(0, colFeiVerdict).endsWith(QStringLiteral("against the limit 1.00 (bare shaft, reference motor and "
                                                         "transmission, AMCA 208)")),
           qPrintable(tip(0, colFeiVerdict)));
  QVERIFY(QStringList({"meets", "fails", "outside scope"}).contains(CellText(*window, 0, colEcodesign)));
  QVERIFY2(tip(0, colEcodesign).startsWith(QStringLiteral("Category D")), qPrintable(tip(0, colEcodesign)));
  // A row without an operating point shows no results.
  QVERIFY(CellText(*window, 3, colStatus) != QStringLiteral("Ready"));
  for (const int column : {colLwA, colLpA, colMotorType, colFeiVerdict, colEcodesign}) {
    QCOMPARE(CellText(*window, 3, column), QString());
    QCOMPARE(tip(3, column), QString());
  }
}

void ScheduleWindowResultsTest::failingRowsOnlyStaysRightAsTheRowsChange() {
  const auto window = Open(WriteSample("failing.tarvex"));
  QTableView* table = window->Table();
  // Every row shown fails, every one hidden does not, and a hidden current
  // row shows no chart.
  const auto* power = dynamic_cast<TPowerEfficiencyChart*>(window->findChild<QWidget*>(QStringLiteral("powerChart")));
  QVERIFY(power);
  const auto filterRight = [&] {
    for (int row = 0; row < window->Document()->RowCount(); ++row)
      if (table->isRowHidden(row) == ShowsFailing(*window, row)) return false;
    const int current = table->currentIndex().isValid() ? table->currentIndex().row() : -1;
    return current < 0 || !table->isRowHidden(current) || !power->Data().Operating;
  };
  ChooseFromMenu(window.get(), QStringLiteral("View"), QStringLiteral("Show failing rows only"));
  QVERIFY(filterRight());
  // Under an FEI limit no fan reaches, the chosen fan fails and shows; the
  // rows without one find no fan that keeps to the limit: no verdict, hidden.
  EditProperties(*window, [](QDialog* dialog) {
    TypeIntoField(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("feiLimit")), QStringLiteral("9"));
    ClickButton(dialog, QDialogButtonBox::Ok);
  });
  QVERIFY(filterRight());
  for (int row = 0; row < 3; ++row) QCOMPARE(table->isRowHidden(row), row > 0);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(filterRight());
  // A duty no fan answers shows no verdict: hidden.
  QVERIFY(TypeIntoCell(table, 0, colFlow, QStringLiteral("500")));
  QVERIFY(table->isRowHidden(0));
  QVERIFY(filterRight());
  QTest::keyClick(window.get(), Qt::Key_Insert);
  QVERIFY(filterRight());
  answer_ = QStringLiteral("Discard");
  QVERIFY(window->OpenProject(WriteSample("failing-again.tarvex")));
  QVERIFY(filterRight());
  ChooseFromMenu(window.get(), QStringLiteral("View"), QStringLiteral("Show failing rows only"));
  for (int row = 0; row < window->Document()->RowCount(); ++row) QVERIFY(!table->isRowHidden(row));
}

QTEST_MAIN(ScheduleWindowResultsTest)
#include "ScheduleWindowResultsTest.moc"
