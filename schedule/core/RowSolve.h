#pragma once
// Solving a schedule row on the catalogues of a folder: the chosen model at
// the duty, or the best model of the row's scope. Qt-free and safe to call
// from several threads at once (each call uses its own fan objects; the
// catalogues are shared read-only).
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "schedule/core/ProjectSettings.h"
#include "schedule/core/ScheduleRow.h"

namespace tarvex {

// The selection options of a row: its site density (none for the
// catalogue's air) and ecodesign category, its FEI limit (the project's
// unless the row has its own) and the project's sound distance, the default
// motor margin. Raises std::invalid_argument with a
// message for the user when the row's air or the settings are out of range.
// Settings left out are the defaults of a new project.
TSelectionOptions RowSelectionOptions(const TScheduleRow& row, const TProjectSettings& settings = {});

// The row's set of fans, system curve offset and load profile (its own, or
// the project's).
TDutySystem RowSystem(const TScheduleRow& row, const TProjectSettings& settings = {});
// The rules a row's fan is chosen by: the project's, each in place of which
// the row may have its own. The least FEI is RowSelectionOptions' MinFei.
TSelectionRules RowRules(const TScheduleRow& row, const TProjectSettings& settings = {});

// Why the row's duty or air cannot be solved (a flow or pressure not given:
// "No duty: enter the flow and static pressure"; one that is not a positive
// number, air out of range, a set, offset or load profile that cannot be
// used), or none.
std::optional<std::string> RowDutyFault(const TScheduleRow& row, const TProjectSettings& settings = {});

// The catalogue names (file names without ".tfn") of the folder (ends in "/"),
// in the order the Fan Selector lists them.
std::vector<std::string> CatalogueNames(const std::string& commonFilesFolder);

// Whether the row's operating point and figures are shown: it is Ready, or
// Ready but for a speed beyond the model's limits (its status says so).
bool ShowsOperatingPoint(const TRowResult& result);

// The row solved: its chosen model, or else the best model of its scope
// under its rules (among the models that solve the duty to Ready within
// their speed limits and break no rule, the best by the rule's figure; the
// first catalogue, then the first model, among equals). Never throws for a
// bad row: a duty or air that cannot be used, a missing catalogue or model,
// a number of the catalogue that cannot be read, or a scope whose every
// model breaks a rule (the status names the rule the best of them breaks)
// end up in the result's Status with Ready false.
TRowResult SolveRow(const TScheduleRow& row, const std::string& commonFilesFolder,
                    const TProjectSettings& settings = {});

// Every row solved, over the machine's cores; results in row order.
std::vector<TRowResult> SolveRows(const std::vector<TScheduleRow>& rows, const std::string& commonFilesFolder,
                                  const TProjectSettings& settings = {});

// One model that answers a row's duty, for the side-by-side comparison.
struct TCandidate {
  std::string Catalogue;  // catalogue name
  std::string Model;
  TFanSet Set;            // the row's set with the count of fans this candidate takes
  TRowResult Result;      // the row solved with this catalogue, model and set
  double Deviation = 0;   // what the model search minimises
  std::size_t Rank = 0;   // place in the rules' order, from 1
  std::optional<double> RuleFigure;  // the figure the row's rules choose by
  std::string Breaks;     // the rule it breaks, in words; empty when none
};

// Progress of a long search: called with the catalogues done and their
// number; cancel is polled between models.
struct TSearchProgress {
  std::function<void(std::size_t done, std::size_t total)> Report;
  const std::atomic<bool>* Cancel = nullptr;
};

// Every model of the row's scope that solves its duty to Ready or beyond its
// speed limits only, in the order SolveRow chooses by: those that break no
// rule first (the first is the row's choice), each part by the rule's figure.
// With everyFanCount, each model once for every count of fans from 1 to
// kMaxFansInSet of the row's arrangement, ordered by the set's figure (total
// power, the set's sound power). Empty when cancelled.
std::vector<TCandidate> FindCandidates(const TScheduleRow& row, const std::string& commonFilesFolder,
                                       const TProjectSettings& settings = {}, const TSearchProgress& progress = {},
                                       bool everyFanCount = false);

}  // namespace tarvex
