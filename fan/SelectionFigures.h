#pragma once
// A selection: the operating point of a duty in the air of its site, with the
// figures of merit and the warnings that go with it, computed in one place
// for every program that reports them.
#include <optional>
#include <string>
#include <vector>

#include "fan/Ecodesign.h"
#include "fan/MotorData.h"
#include "fan/OctaveSound.h"
#include "fan/SelectionWarnings.h"
#include "fan/SiteDuty.h"
#include "fan/SpecificFanPower.h"

namespace tarvex {

struct TSelectionOptions {
  std::optional<double> SiteDensity;  // kg/m³ of the air at site; none: the catalogue's air
  double MotorMarginPercent = 10;     // added to the shaft power when the motor is sized
  double MinFei = 1.00;               // a total FEI below it is warned of, and fails the FEI verdict
  TSoundOptions Sound;                // where the sound pressure level is given
  TMeasurementCategory Category = TMeasurementCategory::D;  // for the ecodesign verdict
};

// Throws std::invalid_argument, with a message for the user, for a site
// density that is not a positive number, a margin or FEI limit that is
// negative or not a number, or a sound distance that is not positive.
void CheckSelectionOptions(const TSelectionOptions& options);

struct TSelectionFigures {
  double AirDensity = 0;                  // kg/m³, the duty's air
  double CatalogueDensity = 0;            // kg/m³, the catalogue's air
  std::optional<double> FeiTotal;         // at the duty's air density
  std::optional<double> FeiStatic;
  std::optional<double> MotorKw;          // none: no standard rating (above 500 kW) or no shaft power
  std::optional<double> SpeedFraction;    // duty speed / MaxSpeed; none without a MaxSpeed
  std::optional<double> BepFlowRatio;     // duty flow / best-efficiency flow at the duty speed
  // The duty, referred to the reference speed, lies left of the peak of the
  // pressure curve: parallel fans there may hunt.
  bool LeftOfPressurePeak = false;
  std::vector<TSelectionWarning> Warnings;
  TSpeedLimit SpeedLimit = TSpeedLimit::Within;  // the duty speed against the model's limits
  std::optional<double> DutyFlowRatio;           // operating flow / duty flow; 1 unless the speed was moved
  TMotorData Motor;                              // for the shaft power at the duty and MotorKw
  std::optional<TOctaveSound> Sound;             // none without a positive duty speed
  TEcodesign Ecodesign;                          // of the model, on the options' category
  std::optional<bool> FeiMeets;                  // FeiTotal ≥ MinFei; none without FeiTotal
  std::optional<TSpecificFanPower> Sfp;          // one fan's estimated input over its flow
};

// The figures of a point of the loaded model, as the Solve/Browse/Find calls
// below return it (pressures and shaft power at site density). The fan is
// only read.
TSelectionFigures SelectionFigures(const TFan& fan, const TDutyPoint& point, const TSelectionOptions& options);
// Which of the figures that judge selections are worked out beyond those
// that every choice reads: the ecodesign verdict and the flow over the
// best-efficiency flow, which only some rules read and which cost as much as
// the rest together.
struct TJudgedFigures {
  bool Ecodesign = true;
  bool BepFlowRatio = true;
};
// The part of them that judges and orders selections: the total FEI and
// whether it meets the least, the speed fraction and limit, whether the duty
// lies left of the pressure peak, and those of the
// flow over the best-efficiency flow and the ecodesign verdict that judged
// asks for. The static FEI, the motor, the duty flow ratio, the sound bands,
// the warnings and the figures not asked for are left at their defaults.
TSelectionFigures JudgingFigures(const TFan& fan, const TDutyPoint& point, const TSelectionOptions& options,
                                 TJudgedFigures judged = {});

// The status our own outputs give a selection whose engine status is status:
// its text, or, where the engine says Ready, the speed limit that the duty
// speed passes ("Speed exceeds fan limit..."). Ready only within the limits.
bool SelectionReady(int status, const std::optional<TSelectionFigures>& figures);
bool BeyondSpeedLimits(const std::optional<TSelectionFigures>& figures);
std::string SelectionStatusText(int status, const std::optional<TSelectionFigures>& figures);

struct TSelection {
  TDutyPoint Point;                          // at site density
  std::optional<TSelectionFigures> Figures;  // none when the loaded model is not valid
  int Index = -1;                            // FindSelection: the model chosen, or -1
};

// Select: the duty solved on the loaded model. Browse: the model at its
// nominal flow and reference speed. Find: the best model of the open catalogue
// for the duty, left loaded. The duty pressure is the site's.
TSelection SolveSelection(TFan& fan, double flow, double pressure, const TSelectionOptions& options);
TSelection BrowseSelection(TFan& fan, const TSelectionOptions& options);
TSelection FindSelection(TFan& fan, double flow, double pressure, const TSelectionOptions& options);

}  // namespace tarvex
