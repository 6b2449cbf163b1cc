#include "selection/ModelChoice.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include "common/Format.h"
#include "common/Translate.h"

namespace tarvex {

namespace {

// The deviation that the model search starts from: a model counts only below it.
constexpr double kSearchStartDeviation = 1.7E308;

// Which answers carry their figures: every answer with a computed point, or
// only those that qualify or end Ready (what orders and keeps answers); and
// how much of them.
enum class TFiguresOf { Every, Ready };
struct TFiguresAsked {
  TFiguresOf Of = TFiguresOf::Every;
  TAnswerFigures Part;
};

// Judges the loaded model as the search does (the deviation and status of
// the speed solve, as DutyDeviation leaves them) and derives the duty's point
// from that same solve for the report. A load that did not end Ready (a
// rejected Model list) keeps its status: the solve would clear it.
TModelAnswer AnswerOfLoadedModel(TFan& fan, const std::string& model, int index, double flow, double pressure,
                                const TSelectionOptions& options, TFiguresAsked asked = {}) {
  const int loadStatus = fan.Status;
  TModelAnswer answer;
  answer.Model = model;
  answer.Index = index;
  // A model whose load ended in a fault (a rejected Model list) cannot be
  // offered: it is no answer and has no figures.
  if (fan.ModelValid && loadStatus != fsReady) {
    answer.Status = loadStatus;
    return answer;
  }
  // One solve serves both: the search's judgement is taken from it before
  // the point's figures are derived.
  TSpeedSolve solve;
  answer.Point = SolveSiteDutyPoint(fan, flow, pressure, options.SiteDensity, &solve);
  if (fan.ModelValid) {
    answer.Deviation = solve.Deviation;
    answer.Qualifies = solve.Status == fsReady && answer.Deviation < kSearchStartDeviation;
  }
  answer.Status = loadStatus != fsReady ? loadStatus : ReportStatus(fan);
  fan.Status = answer.Status;
  answer.BeyondNumbers = DutyBeyondNumbers(fan, answer.Point);
  if (fan.ModelValid && answer.Point.Computed &&
      (asked.Of == TFiguresOf::Every || answer.Qualifies || answer.Status == fsReady))
    answer.Figures = asked.Part.All ? SelectionFigures(fan, answer.Point, options)
                                    : JudgingFigures(fan, answer.Point, options, asked.Part.Judged);
  return answer;
}

// The answers of the models at the indices given (in file order), in the
// search's order: those it accepts, within their speed limits first, each
// part by deviation, the first in file order among equals; then the others in
// file order.
std::vector<TModelAnswer> RankedAnswers(TFan& fan, double flow, double pressure, const TSelectionOptions& options,
                                        TFiguresAsked asked, const std::vector<std::size_t>& indices) {
  std::vector<TModelAnswer> answers;
  answers.reserve(indices.size());
  for (const std::size_t i : indices) {
    const std::string& model = fan.Models[i];
    try {
      fan.SelectListedModel(i);
      answers.push_back(AnswerOfLoadedModel(fan, model, static_cast<int>(i), flow, pressure, options, asked));
    } catch (const EConvertError& error) {
      answers.push_back(
          {model, static_cast<int>(i), false, 0, {}, fsDataError, ConvertFaultText(error), false, std::nullopt});
    }
  }
  // Ordered by their places, so that each answer is moved once.
  std::vector<std::size_t> places(answers.size());
  std::iota(places.begin(), places.end(), std::size_t{0});
  const auto rest =
      std::stable_partition(places.begin(), places.end(), [&](std::size_t i) { return answers[i].Qualifies; });
  const auto key = [&](std::size_t i) { return std::pair(BeyondSpeedLimits(answers[i].Figures), answers[i].Deviation); };
  std::stable_sort(places.begin(), rest, [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  std::vector<TModelAnswer> ranked;
  ranked.reserve(answers.size());
  for (const std::size_t i : places) ranked.push_back(std::move(answers[i]));
  return ranked;
}

}  // namespace

TModelAnswer FindAnswer(TFan& fan, double flow, double pressure, const TSelectionOptions& options) {
  const bool speedLimitsFirst = fan.SpeedLimitsFirst;
  fan.SpeedLimitsFirst = true;
  fan.FindModel(flow, ToCatalogueAir(pressure, DutyAir(fan, options.SiteDensity)));
  fan.SpeedLimitsFirst = speedLimitsFirst;
  if (fan.BestIndex < 0 || static_cast<std::size_t>(fan.BestIndex) >= fan.Models.size())
    return {"", -1, false, 0, {}, fan.Status, "", false, std::nullopt};  // a catalogue without models
  // FindModel leaves the model at BestIndex loaded, with the status of that load.
  return AnswerOfLoadedModel(fan, fan.Models[fan.BestIndex], fan.BestIndex, flow, pressure, options);
}

std::vector<TModelAnswer> RankAnswers(TFan& fan, double flow, double pressure, const TSelectionOptions& options) {
  std::vector<std::size_t> every(fan.Models.size());
  std::iota(every.begin(), every.end(), std::size_t{0});
  return RankedAnswers(fan, flow, pressure, options, {}, every);
}

std::vector<TModelAnswer> ReachableAnswers(TFan& fan, double flow, double pressure, const TSelectionOptions& options,
                                           TAnswerFigures figures) {
  const double solved = ToCatalogueAir(pressure, DutyAir(fan, options.SiteDensity));  // as the search solves it
  return RankedAnswers(fan, flow, pressure, options, {TFiguresOf::Ready, figures},
                       fan.ModelsMayAnswerDuty(flow, solved));
}

bool AnswerReady(const TModelAnswer& answer) {
  return answer.Qualifies && answer.Fault.empty() && answer.Point.Computed &&
         SelectionReady(answer.Status, answer.Figures);
}

std::string AnswerOutcomeText(const TModelAnswer& answer) {
  return answer.Fault.empty() ? SelectionStatusText(answer.Status, answer.Figures) : answer.Fault;
}

std::string ModelStatusText(const TModelAnswer& answer) {
  return answer.Fault.empty() ? std::string(StatusText(answer.Status)) : answer.Fault;
}

std::string AnswerStatusText(const TModelAnswer& answer) {
  const std::string status = AnswerOutcomeText(answer);
  return answer.Qualifies ? status : Format(Tx("Status", "No model qualifies for the duty: %s"), status);
}

std::string ConvertFaultText(const EConvertError& error) {
  const auto* located = dynamic_cast<const EModelConvertError*>(&error);
  return located ? "[" + located->Model + "] " + located->Key + ": " + error.what() : error.what();
}

}  // namespace tarvex
