#include "schedule/datasheet/Datasheet.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <numeric>
#include <optional>
#include <stdexcept>

#include "platform/AtomicFile.h"
#include "schedule/datasheet/FanPage.h"
#include "schedule/datasheet/ScheduleTable.h"
#include "schedule/datasheet/SheetPainter.h"

namespace tarvex {

namespace {

constexpr double kMarginMm = 15;

void CheckRows(const TProject& project, const std::vector<TRowResult>& results, const std::vector<std::size_t>& rows) {
  if (results.size() != project.Rows.size())
    throw std::invalid_argument("A datasheet needs one result per row of the project");
  for (const std::size_t row : rows)
    if (row >= project.Rows.size()) throw std::invalid_argument("A datasheet row is not a row of the project");
}

QString FooterText(const TProject& project) {
  return project.Name.empty() ? QStringLiteral("Tarvex Schedule") : QString::fromStdString(project.Name);
}

}  // namespace

std::optional<TDatasheetPdf> RenderDatasheet(const TProject& project, const std::vector<TRowResult>& results,
                                             const std::vector<std::size_t>& rows,
                                             const std::string& commonFilesFolder,
                                             const TDatasheetProgress& progress) {
  CheckRows(project, results, rows);
  std::vector<std::size_t> fans = rows;
  if (rows.empty()) {
    fans.resize(project.Rows.size());
    std::iota(fans.begin(), fans.end(), std::size_t{0});
  }

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(QString::fromStdString(project.Name.empty() ? "Fan datasheet" : project.Name + ": fan datasheet"));
  writer.setCreator(QStringLiteral("Tarvex Schedule"));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
  QPainter painter(&writer);
  // Pictures (the curve charts) kept sharp and true in colour: no JPEG.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  const QRectF content(QPointF(0, 0), QSizeF(writer.pageLayout().paintRectPixels(writer.resolution()).size()));
  TSheetPainter sheet(painter, content, writer.resolution() / 25.4);

  std::optional<TScheduleTable> table;
  if (rows.empty()) table.emplace(sheet, project, results);
  const int tablePages = table ? table->PageCount() : 0;
  const int pages = tablePages + static_cast<int>(fans.size());
  const QString footer = FooterText(project);
  int page = 0;
  const auto report = [&] {
    if (progress.Report) progress.Report(page, pages);
  };
  // A new page, or false when cancelled.
  const auto nextPage = [&] {
    if (progress.Cancel && progress.Cancel->load()) return false;
    if (page > 0) writer.newPage();
    ++page;
    return true;
  };
  report();
  for (int i = 0; i < tablePages; ++i) {
    if (!nextPage()) return std::nullopt;
    table->PaintPage(i);
    sheet.DrawFooter(footer, page, pages);
    report();
  }
  for (const std::size_t row : fans) {
    if (!nextPage()) return std::nullopt;
    PaintFanPage(sheet, project, project.Rows[row], results[row], commonFilesFolder);
    sheet.DrawFooter(footer, page, pages);
    report();
  }
  painter.end();
  return TDatasheetPdf{buffer.data(), pages};
}

std::optional<int> WriteDatasheet(const TProject& project, const std::vector<TRowResult>& results,
                                  const std::vector<std::size_t>& rows, const std::string& commonFilesFolder,
                                  const std::string& pdfPath, const TDatasheetProgress& progress) {
  const std::optional<TDatasheetPdf> pdf = RenderDatasheet(project, results, rows, commonFilesFolder, progress);
  if (!pdf) return std::nullopt;
  ReplaceFileAtomically(pdfPath, pdf->Bytes.toStdString(), TFileAccess::Document);
  return pdf->Pages;
}

}  // namespace tarvex
