#pragma once
// How the models of a catalogue answer a duty, by one rule for find, rank and
// batch: the engine's model search (FindModel) chooses, and every model is
// judged and solved the way that search judges and solves it, so rank's first
// row is find's choice and batch's row is find's answer.
#include <string>
#include <vector>

#include "common/Translate.h"
#include "fan/Fan.h"
#include "fan/OperatingPoint.h"
#include "fan/SelectionFigures.h"

namespace tarvex {

// One model's answer to a duty.
struct TModelAnswer {
  std::string Model;       // empty when the catalogue has no model
  int Index = -1;          // position in the catalogue's Models; −1 when there is none
  bool Qualifies = false;  // the search accepts it: its load completes and its speed solve ends Ready
  double Deviation = 0;    // what the search minimises (when Point.Computed)
  TDutyPoint Point;        // the duty solved on it
  int Status = fsReady;    // what its report shows; a rejected Model list stays "Data error"
  std::string Fault;       // a number of it that cannot be read, with the key; empty otherwise
  bool BeyondNumbers = false;  // the duty's figures go beyond the range of numbers on this sound model
  std::optional<TSelectionFigures> Figures;  // none when nothing was computed
};

// The duty's pressure is the site's (options.SiteDensity); the search judges
// it referred to the catalogue's air, and Point holds the figures at site air.
//
// The answer of find and batch: the model the model search chooses (one
// within its speed limits before any beyond them; a model that cannot be
// loaded is passed over) and leaves loaded, with the
// fan's Status set to the answer's status. Qualifies is false when no model of
// the catalogue qualifies. A number that cannot be read anywhere in the
// catalogue ends the search with EModelConvertError.
TModelAnswer FindAnswer(TFan& fan, double flow, double pressure, const TSelectionOptions& options = {});

// Every model's answer, in the search's order: the models it accepts, those
// whose duty speed lies within their limits first, each part by deviation,
// the first in file order among equals (FindAnswer's choice comes first),
// then the others in file order (a model that cannot be loaded among them). A model with a number that cannot be
// read is an answer with its Fault; the others still run.
std::vector<TModelAnswer> RankAnswers(TFan& fan, double flow, double pressure,
                                      const TSelectionOptions& options = {});

// RankAnswers' answers, in its order, less those of the models on which the
// speed solve of the duty cannot end Ready, found without solving
// (TFan::MayAnswerDuty): every answer that qualifies or has a fault is there.
// What the answers of the models left out would say (their status, or that
// the duty goes beyond the range of numbers on them) is not asked. Only the
// answers that qualify or end Ready carry their figures: the others are read
// for their status and fault alone.
// How much of each answer's figures is read: all of them, or those that judge
// and order answers (JudgingFigures, as far as Judged asks), as a choice that
// then solves its chosen model afresh needs.
struct TAnswerFigures {
  bool All = true;
  TJudgedFigures Judged;  // without All
};
std::vector<TModelAnswer> ReachableAnswers(TFan& fan, double flow, double pressure,
                                           const TSelectionOptions& options = {},
                                           TAnswerFigures figures = {});

// The status of one model's answer: its fault, or its status text, as the
// engine gives it (JSON's status_text).
std::string ModelStatusText(const TModelAnswer& answer);

// Ready as our tables say it: the search accepts the answer, its point is
// computed, its status is Ready and its speed within the model's limits.
bool AnswerReady(const TModelAnswer& answer);

// The status our tables and CSV show: the fault, the speed limit passed
// ("Speed exceeds fan limit...") or the status text.
std::string AnswerOutcomeText(const TModelAnswer& answer);

// The status of find's answer as our tables show it (AnswerOutcomeText), said
// to be no qualifying model's when none qualifies.
std::string AnswerStatusText(const TModelAnswer& answer);

// "[BX-315] Qa: 'x' is not a valid floating point value": the model and the
// key first when the error names them.
std::string ConvertFaultText(const EConvertError& error);

inline constexpr const char* kNoModelQualifies = TxNoop("Status", "No model qualifies for the duty");

}  // namespace tarvex
