// Speed of the Fan Selector window without a display: opening it until its
// first paint (catalogues listed, the first model loaded, solved and plotted)
// and one recalculation (solve, report, plot).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "app/FanForm.h"
#include "units/FmtEdit.h"

namespace {

using namespace tarvex;

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

const std::string kCatalogues = TARVEX_COMMON_FILES_DIR "/";

void BM_OpenWindowToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    TFanForm form(kCatalogues);
    PaintCounter counter;
    form.installEventFilter(&counter);
    form.show();
    while (counter.paints == 0) QCoreApplication::processEvents();
    state.PauseTiming();
    form.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWindowToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_Recalculate(benchmark::State& state) {
  TFanForm form(kCatalogues);
  form.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    form.VolEdit->setModified(true);
    emit form.VolEdit->OnExit();  // leaving a changed volume field recalculates
  }
}
BENCHMARK(BM_Recalculate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;  // settings of the benchmark runs stay out of the user's
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
