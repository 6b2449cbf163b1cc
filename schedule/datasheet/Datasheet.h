#pragma once
// PDF datasheets (A4 or Letter, the project's paper): a portrait page per fan (and one for its charts when
// they do not fit beside its figures) with the tag, the duty and
// air, catalogue and model, the nine report lines, FEI, motor, sound,
// regulations, warnings, the fan curve chart with the duty and the power and
// efficiency curves; the project datasheet puts the schedule table first, on
// landscape pages, then a page per fan. Every page names the project, its
// number and revision, client and site, engineer and checker.
#include <QByteArray>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "schedule/core/Project.h"

namespace tarvex {

struct TDatasheetPdf {
  QByteArray Bytes;
  int Pages = 0;
};

// Progress of a long datasheet: Report is called with the pages done and
// their number, before the first page and after each; while the pages are
// laid out, before their number is known, with a total of 0, first before
// any row is laid out and then after each fan. Cancel is polled before each
// fan is laid out and before each page.
struct TDatasheetProgress {
  std::function<void(int done, int total)> Report;
  const std::atomic<bool>* Cancel = nullptr;
};

// The datasheet of the rows given (indices into project.Rows, a page each),
// or when rows is empty the project datasheet: the schedule table of every
// row, then a page per row. results holds one result per row of the project.
// None when cancelled. Raises std::invalid_argument for results or rows that
// do not fit the project.
std::optional<TDatasheetPdf> RenderDatasheet(const TProject& project, const std::vector<TRowResult>& results,
                                             const std::vector<std::size_t>& rows,
                                             const std::string& commonFilesFolder,
                                             const TDatasheetProgress& progress = {});

// RenderDatasheet written to pdfPath, atomically, once it is complete;
// returns the number of pages, or none when cancelled: nothing is written
// then. Raises EFileWriteError; the file at pdfPath is then unchanged.
std::optional<int> WriteDatasheet(const TProject& project, const std::vector<TRowResult>& results,
                                  const std::vector<std::size_t>& rows, const std::string& commonFilesFolder,
                                  const std::string& pdfPath, const TDatasheetProgress& progress = {});

}  // namespace tarvex
