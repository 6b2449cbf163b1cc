#pragma once
// The submittal figures of a solved row as words for a reader: the motor, the
// sound, the verdicts of EU ecodesign and of the FEI limit, and the warnings
// beside the row's status. Every output that shows them (datasheets, the
// schedule) takes its words from here.
#include <string>
#include <utility>
#include <vector>

#include "schedule/core/ProjectSettings.h"
#include "schedule/core/ScheduleRow.h"

namespace tarvex {

using TLabelledTexts = std::vector<std::pair<std::string, std::string>>;

// Rating, poles and synchronous speed, drive, supply, minimum class, load at
// the duty and electric input, each with its label.
TLabelledTexts MotorTexts(const TSelectionFigures& figures, const TProjectSettings& settings);

// "63", "125", ... "8k": the centre frequencies of the bands as a table heads them.
std::vector<std::string> OctaveBandNames();

// "70.9 dB(A) at 1.5 m, hemisphere (Q = 2)".
std::string SoundPressureText(const TOctaveSound& sound, const TSoundOptions& options);

// "EU ecodesign (EU) 2024/1834, category D: efficiency 61.2 % (estimated),
// minimum 58.3 %, margin +2.9 points: meets", or "...: outside scope".
std::string EcodesignText(const TEcodesign& ecodesign);

// "ASHRAE 90.1 FEI 1.12 at the duty, limit 1.00: meets", "fails", or "not
// computed" without an FEI.
std::string FeiVerdictText(const TSelectionFigures& figures, double limit);

// The warnings of a row but one its status already states (a speed beyond a
// limit); none without figures.
std::vector<std::string> WarningsBesideStatus(const TRowResult& result);

}  // namespace tarvex
