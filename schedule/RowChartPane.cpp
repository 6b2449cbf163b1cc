/*
 * A QWidget pane that keeps the catalogue folder it is constructed with; ShowRow and Clear leave
 * the pane as it is.
 */
#include "schedule/RowChartPane.h"
// Placeholder, replaced by the implementation.
namespace tarvex {
TRowChartPane::TRowChartPane(std::string commonFilesFolder, QWidget* parent)
    : QWidget(parent), commonFilesFolder_(std::move(commonFilesFolder)) {}
TRowChartPane::~TRowChartPane() = default;
void TRowChartPane::ShowRow(const TScheduleRow&, const TRowResult&) {}
void TRowChartPane::Clear() {}
}  // namespace tarvex
