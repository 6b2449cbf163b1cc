#pragma once
// Laying pages out: tables of rows in columns, and pages filled from top to
// bottom, a new one begun when what comes next does not fit.
#include <functional>
#include <string>
#include <vector>

#include "pdf/PdfDocument.h"

namespace tarvex {

struct TPdfColumn {
  std::string Title;
  double Width = 60;  // points
  TPdfAlign Align = TPdfAlign::Right;
};

// Right-aligned columns under the titles, each as wide as its bold title at
// size (at least minimum), the room left over the width shared out evenly.
std::vector<TPdfColumn> ColumnsFor(const std::vector<std::string>& titles, double width, double size,
                                   double minimum);

// A row of cells on the baseline y, the columns side by side from x; a
// header row (bold, the columns' titles) is ruled below.
void TableRow(TPdfPage& page, double x, double y, const std::vector<TPdfColumn>& columns,
              const std::vector<std::string>& cells, double size);
void TableHeader(TPdfPage& page, double x, double y, const std::vector<TPdfColumn>& columns, double size);

// The margin around a page's content, points.
inline constexpr double kPdfMargin = 42;

class TPdfFlow {
 public:
  // beginPage draws a new page's header and gives where its content starts.
  TPdfFlow(TPdfDocument& document, std::function<double(TPdfPage&)> beginPage)
      : document_(document), beginPage_(std::move(beginPage)) {}

  // The page and position for something height points high: on this page
  // when it fits above the bottom margin, else on a new one. The position
  // then moves below it.
  TPdfPage& Take(double height, double& y);
  void NewPage();
  // Whether height points still fit on this page.
  bool Fits(double height) const { return page_ && y_ + height <= page_->Height() - kPdfMargin - 14; }

 private:
  TPdfDocument& document_;
  std::function<double(TPdfPage&)> beginPage_;
  TPdfPage* page_ = nullptr;
  double y_ = 0;
};

// "Page i of n" at the bottom of every page, after a text (the document's
// subject) on its left.
void NumberPages(TPdfDocument& document, const std::string& subject);

}  // namespace tarvex
