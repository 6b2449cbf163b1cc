#pragma once
// PDF datasheets (A4): one page per fan with the project and tag, the duty
// and air, catalogue and model, the nine report lines, FEI, motor, warnings,
// the fan curve chart with the duty and the power and efficiency curves; the
// project datasheet puts the schedule table first, then a page per fan.
#include <string>
#include <vector>

#include "schedule/Project.h"

namespace tarvex {

// Writes the datasheet of the rows given (indices into project.Rows; all rows
// when empty) to pdfPath, atomically. results holds one result per row of the
// project. Raises EFileWriteError; the file at pdfPath is then unchanged.
void WriteDatasheet(const TProject& project, const std::vector<TRowResult>& results,
                    const std::vector<std::size_t>& rows, const std::string& commonFilesFolder,
                    const std::string& pdfPath);

}  // namespace tarvex
