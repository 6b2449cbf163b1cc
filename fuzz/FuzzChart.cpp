// A fuzzed chart: scale kinds, tick wishes, ranges and a series of points,
// free or in lines, with any marker, drawn on a small canvas. Drawing a line
// a second time must give back the picture it was drawn on, which dragging
// a point relies on.
#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <string>

#include "chart/ChartPanel.h"
#include "fuzz/FuzzTargets.h"

namespace tarvex {

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr std::size_t kMaxPoints = 256;

// The chart draws text, so it needs an application; without a display it uses
// the offscreen platform. The application is deleted at exit before the
// globals that Qt set up while making it, as a static one would not be, so
// that it leaves nothing behind.
void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "fuzz_chart";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  std::atexit([] { delete QApplication::instance(); });
}

// Reads the input front to back; past its end every read gives zeros.
class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t Left() const { return size_ - at_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  double Real() {
    double value = 0;
    if (Left() >= sizeof value) {
      std::memcpy(&value, data_ + at_, sizeof value);
      at_ += sizeof value;
    }
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void ExpectLineRedrawRestores(TChartPanel& panel, TChartLine& line) {
  const QImage before = panel.Surface.Image().copy();
  panel.DrawLine(line);
  panel.DrawLine(line);
  if (panel.Surface.Image() != before) __builtin_trap();
}

}  // namespace

void FuzzChartOnce(const std::uint8_t* data, std::size_t size) {
  EnsureApplication();
  InputReader in(data, size);
  TChartPanel panel;
  panel.resize(kWidth, kHeight);
  panel.SetScaleType(static_cast<TScaleType>(in.Byte() % 4));
  panel.AxisType = static_cast<TAxisType>(in.Byte() % 4);
  panel.SetScaleXTicks(in.Byte());
  panel.SetScaleYTicks(in.Byte());
  const std::uint8_t flags = in.Byte();
  panel.ShowXScale = (flags & 1) == 0;
  panel.ShowYScale = (flags & 2) == 0;
  panel.ShowXYPos = (flags & 4) != 0;
  if ((flags & 8) != 0) panel.Title = "Fan curves";
  if ((flags & 16) != 0) panel.ScaleXLabel = panel.ScaleYLabel = "Airflow [m³/s]";
  const double xMin = in.Real(), xMax = in.Real(), yMin = in.Real(), yMax = in.Real();
  panel.SetRange(xMin, xMax, yMin, yMax);

  // Each point: a kind byte and X, Y. The kind starts a line, adds to the
  // current line, or adds a free point, with the marker it names.
  TChartLine* line = nullptr;
  for (std::size_t n = 0; n < kMaxPoints && in.Left() > 0; ++n) {
    const std::uint8_t kind = in.Byte();
    const auto shape = static_cast<TMarkerShape>(kind % 6);
    const double x = in.Real(), y = in.Real();
    if ((kind & 0x80) != 0) {
      line = panel.AddLine(0x0000FF * (kind & 7), shape, nullptr, (kind >> 3) & 15, {{0, -4}, {4, 4}, {-4, 4}});
      line->AddPoint(x, y);
    } else if (line != nullptr && (kind & 0x40) != 0) {
      line->AddPoint(x, y);
    } else {
      TChartPoint* point = panel.AddPoint(0x00FF00, shape, x, y, (kind >> 3) & 7, {{0, -3}, {3, 3}}, nullptr);
      if ((kind & 0x40) != 0) point->SetLabel(plCoords, {}, (kind & 0x20) != 0);
    }
  }

  panel.Rebuild();
  for (auto& each : panel.Lines) ExpectLineRedrawRestores(panel, *each);
  panel.CursorX = xMin;
  panel.CursorY = yMax;
  panel.UpdateXYPos();
}

}  // namespace tarvex
