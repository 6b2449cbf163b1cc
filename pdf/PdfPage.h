#pragma once
// A page of a PDF and what is drawn on it, as the operators of its content
// stream (ISO 32000-1, 8.4 graphics state, 8.5 paths, 9.4 text). Positions
// are in points from the page's top left corner, y downward; the page turns
// them into PDF's space, whose origin is the bottom left corner.
#include <string>
#include <string_view>
#include <vector>

#include "pdf/PdfText.h"

namespace tarvex {

// A4 portrait, points.
inline constexpr double kA4Width = 595.28;
inline constexpr double kA4Height = 841.89;

struct TPdfColour {
  double R = 0, G = 0, B = 0;  // 0..1
};

struct TPdfPoint {
  double X = 0, Y = 0;
};

enum class TPdfAlign { Left, Centre, Right };
enum class TPdfPaint { Stroke, Fill, FillAndStroke };

class TPdfPage {
 public:
  TPdfPage(double width, double height) : width_(width), height_(height) {}
  double Width() const { return width_; }
  double Height() const { return height_; }

  void SetStrokeColour(TPdfColour colour);
  void SetFillColour(TPdfColour colour);  // also the colour of text
  void SetLineWidth(double width);
  // Dashes and gaps in turn, points; none: a solid line.
  void SetDash(const std::vector<double>& pattern);

  void Line(TPdfPoint from, TPdfPoint to);
  // An open path through the points; nothing for fewer than two.
  void Polyline(const std::vector<TPdfPoint>& points);
  void Rectangle(double x, double y, double width, double height, TPdfPaint paint);

  // A path of straight and cubic Bézier segments, painted by EndPath.
  void MoveTo(TPdfPoint point);
  void LineTo(TPdfPoint point);
  void CurveTo(TPdfPoint control1, TPdfPoint control2, TPdfPoint end);
  void ClosePath();
  void EndPath(TPdfPaint paint);

  // UTF-8 text on the baseline y, starting, centred or ending at x.
  void Text(double x, double y, std::string_view utf8, TPdfFont font, double size, TPdfAlign align = TPdfAlign::Left);

  const std::string& Content() const { return content_; }

 private:
  std::string Point(TPdfPoint point) const;

  double width_, height_;
  std::string content_;
};

}  // namespace tarvex
