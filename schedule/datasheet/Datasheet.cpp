#include "schedule/datasheet/Datasheet.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <numeric>
#include <optional>
#include <stdexcept>

#include "app/ProgramLanguage.h"
#include "common/DisplayLanguage.h"
#include "common/Format.h"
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

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A text of the user's set among ours in a Unicode isolate (U+2068 …
// U+2069): its direction marks, such as a right-to-left override, then act
// within it and cannot turn our own words around it.
QString Isolated(const std::string& text) { return QChar(0x2068) + Text(text) + QChar(0x2069); }

QString Labelled(const QString& label, const std::string& value) {
  return label + (value.empty() ? QStringLiteral("–") : Isolated(value));
}

TPageFrame PageFrameOf(const TProject& project) {
  const TProjectIdentity& who = project.Identity;
  return {
      project.Name.empty() ? QStringLiteral("Tarvex Schedule") : Isolated(project.Name),
      Labelled(Tr("Datasheet", "Project No. "), who.Number) + Labelled(Tr("Datasheet", ", Revision "), who.Revision),
      {Labelled(Tr("Datasheet", "Client: "), who.Client), Labelled(Tr("Datasheet", "Site: "), who.Site)},
      {Labelled(Tr("Datasheet", "Engineer: "), who.Engineer), Labelled(Tr("Datasheet", "Checker: "), who.Checker)},
      Labelled(Tr("Datasheet", "Revision date: "), who.RevisionDate)};
}

// The document's title, author and subject: the title and creator in the
// PDF's information, all three in its XMP metadata (Qt writes no author or
// subject of its own).
void SetMetadata(QPdfWriter& writer, const TProject& project) {
  QString title = project.Name.empty() ? Tr("Datasheet", "Fan datasheet") : Text(project.Name);
  if (!project.Identity.Number.empty())
    title = Tr("Datasheet", "%1, project %2").arg(title, Text(project.Identity.Number));
  const QString author = Text(project.Identity.Engineer);
  const QString subject = Tr("Datasheet", "Fan schedule and datasheets");
  writer.setTitle(title);
  writer.setCreator(author.isEmpty() ? QStringLiteral("Tarvex Schedule") : author);
  const auto alt = [](const QString& text) {
    return QStringLiteral("<rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt>").arg(text.toHtmlEscaped());
  };
  writer.setDocumentXmpMetadata(
      QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                     "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                     "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                     "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                     "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">"
                     "<dc:title>%1</dc:title><dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
                     "<dc:description>%3</dc:description><xmp:CreatorTool>Tarvex Schedule</xmp:CreatorTool>"
                     "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>")
          .arg(alt(title), author.toHtmlEscaped(), alt(subject))
          .toUtf8());
}

// The project's paper in an orientation.
QPageLayout PageLayout(const TProject& project, QPageLayout::Orientation orientation) {
  const QPageSize size(project.Settings.Paper == TPaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
  return QPageLayout(size, orientation, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

QRectF ContentRect(const QPdfWriter& writer) {
  return QRectF(QPointF(0, 0), QSizeF(writer.pageLayout().paintRectPixels(writer.resolution()).size()));
}

// A device that takes every byte and keeps none.
class TDiscardDevice : public QIODevice {
 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 length) override { return length; }
};

// The pages of each fan, laid out on portrait pages that are thrown away, a
// page per fan so that no page's content grows with the rows; progress is
// reported after each fan with the total not yet known (0). None when
// cancelled.
std::optional<std::vector<TFanPages>> PlanFansPages(const TProject& project, const std::vector<TRowResult>& results,
                                                    const std::vector<std::size_t>& fans,
                                                    const TDatasheetProgress& progress) {
  TDiscardDevice discarded;
  discarded.open(QIODevice::WriteOnly);
  QPdfWriter writer(&discarded);
  writer.setPageLayout(PageLayout(project, QPageLayout::Portrait));
  QPainter painter(&writer);
  TSheetPainter scratch(painter, ContentRect(writer), writer.resolution() / 25.4, PageFrameOf(project));
  std::vector<TFanPages> plans;
  for (const std::size_t row : fans) {
    if (progress.Cancel && progress.Cancel->load()) return std::nullopt;
    if (!plans.empty()) writer.newPage();
    plans.push_back(PlanFanPages(scratch, project, project.Rows[row], results[row]));
    if (progress.Report) progress.Report(0, 0);
  }
  return plans;
}

// The datasheet written into device, which the PDF writer is given each
// page as it ends; the number of pages, or none when cancelled. The schedule
// table is landscape, the fan pages portrait.
std::optional<int> PaintDatasheet(QIODevice& device, const TProject& project, const std::vector<TRowResult>& results,
                                  const std::vector<std::size_t>& rows, const std::string& commonFilesFolder,
                                  const TDatasheetProgress& progress) {
  // Every figure on the pages in the language's decimal separator.
  const TDecimalSeparatorScope decimals(DisplayNumberFormat().Decimal);
  std::vector<std::size_t> fans = rows;
  if (rows.empty()) {
    fans.resize(project.Rows.size());
    std::iota(fans.begin(), fans.end(), std::size_t{0});
  }

  QPdfWriter writer(&device);
  SetMetadata(writer, project);
  const bool withTable = rows.empty();
  writer.setPageLayout(PageLayout(project, withTable ? QPageLayout::Landscape : QPageLayout::Portrait));
  const auto contentRect = [&writer] { return ContentRect(writer); };
  QPainter painter(&writer);
  // Pictures (the curve charts) kept sharp and true in colour: no JPEG.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  TSheetPainter sheet(painter, contentRect(), writer.resolution() / 25.4, PageFrameOf(project));

  // Laying the pages out takes a while for many rows: it reports with no
  // total yet, first before it starts.
  if (progress.Report) progress.Report(0, 0);
  std::optional<TScheduleTable> table;
  if (withTable) table.emplace(sheet, project, results);
  const int tablePages = table ? table->PageCount() : 0;
  const std::optional<std::vector<TFanPages>> fanPages = PlanFansPages(project, results, fans, progress);
  if (!fanPages) return std::nullopt;
  int pages = tablePages;
  for (const TFanPages& plan : *fanPages) pages += static_cast<int>(plan.size());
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
    sheet.DrawFrame(page, pages);
    report();
  }
  if (withTable) {
    writer.setPageLayout(PageLayout(project, QPageLayout::Portrait));
    sheet.SetContent(contentRect());
  }
  for (std::size_t i = 0; i < fans.size(); ++i) {
    for (std::size_t part = 0; part < (*fanPages)[i].size(); ++part) {
      if (!nextPage()) return std::nullopt;
      PaintFanPage(sheet, project, project.Rows[fans[i]], results[fans[i]], commonFilesFolder, (*fanPages)[i], part);
      sheet.DrawFrame(page, pages);
      report();
    }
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
    throw EFileWriteError(Tr("Datasheet", "Cannot write the file %1: %2.")
                              .arg(QFile::decodeName(pdfPath.c_str()), out.errorString())
                              .toStdString());
  file.Commit();
  return pages;
}

}  // namespace tarvex
