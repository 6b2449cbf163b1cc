#pragma once
// PDF datasheets (A4): one page per fan with the project and tag, the duty
// and air, catalogue and model, the nine report lines, FEI, motor, warnings,
// the fan curve chart with the duty and the power and efficiency curves; the
// project datasheet puts the schedule table first, then a page per fan.
#include <QByteArray>
#include <string>
#include <vector>

#include "schedule/Project.h"

namespace tarvex {

struct TDatasheetPdf {
  QByteArray Bytes;
  int Pages = 0;
};

// The datasheet of the rows given (indices into project.Rows, a page each),
// or when rows is empty the project datasheet: the schedule table of every
// row, then a page per row. results holds one result per row of the project.
// Raises std::invalid_argument for results or rows that do not fit the
// project.
TDatasheetPdf RenderDatasheet(const TProject& project, const std::vector<TRowResult>& results,
                              const std::vector<std::size_t>& rows, const std::string& commonFilesFolder);

// RenderDatasheet written to pdfPath, atomically; returns the number of
// pages. Raises EFileWriteError; the file at pdfPath is then unchanged.
int WriteDatasheet(const TProject& project, const std::vector<TRowResult>& results,
                   const std::vector<std::size_t>& rows, const std::string& commonFilesFolder,
                   const std::string& pdfPath);

}  // namespace tarvex
