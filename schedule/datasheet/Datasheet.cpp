#include "schedule/datasheet/Datasheet.h"

#include <QBuffer>
#include <QFile>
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

// The datasheet written into device, which the PDF writer is given each
// page as it ends; the number of pages, or none when cancelled.
std::optional<int> PaintDatasheet(QIODevice& device, const TProject& project, const std::vector<TRowResult>& results,
                                  const std::vector<std::size_t>& rows, const std::string& commonFilesFolder,
                                  const TDatasheetProgress& progress) {
  std::vector<std::size_t> fans = rows;
  if (rows.empty()) {
    fans.resize(project.Rows.size());
    std::iota(fans.begin(), fans.end(), std::size_t{0});
  }

  QPdfWriter writer(&device);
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
  return pages;
}

}  // namespace

std::optional<TDatasheetPdf> RenderDatasheet(const TProject& project, const std::vector<TRowResult>& results,
                                             const std::vector<std::size_t>& rows,
                                             const std::string& commonFilesFolder,
                                             const TDatasheetProgress& progress) {
  CheckRows(project, results, rows);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const std::optional<int> pages = PaintDatasheet(buffer, project, results, rows, commonFilesFolder, progress);
  if (!pages) return std::nullopt;
  return TDatasheetPdf{buffer.data(), *pages};
}

std::optional<int> WriteDatasheet(const TProject& project, const std::vector<TRowResult>& results,
                                  const std::vector<std::size_t>& rows, const std::string& commonFilesFolder,
                                  const std::string& pdfPath, const TDatasheetProgress& progress) {
  CheckRows(project, results, rows);
  // The pages go to the disk as they are done, not held until the end.
  TAtomicFileWriter file(pdfPath, TFileAccess::Document);
  QFile out;
  out.open(file.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
  const std::optional<int> pages = PaintDatasheet(out, project, results, rows, commonFilesFolder, progress);
  if (!pages) return std::nullopt;
  if (!out.flush() || out.error() != QFileDevice::NoError)
    throw EFileWriteError(
        QStringLiteral("Cannot write the file %1: %2.").arg(QFile::decodeName(pdfPath.c_str()), out.errorString())
            .toStdString());
  file.Commit();
  return pages;
}

}  // namespace tarvex
