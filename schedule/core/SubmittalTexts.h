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

// The specific fan power of a row: its set's running fans, or its one fan.
std::optional<TSpecificFanPower> RowSfp(const TRowResult& result);

// "SFP 3", with ": meets" or ": fails" against the project's limit class;
// "–" without a figure.
std::string SfpClassText(const std::optional<TSpecificFanPower>& sfp, const TProjectSettings& settings);

// "IE3", or "none" where the regulation asks no class of the motor.
std::string IeClassText(const TSelectionFigures& figures);

// The verdicts a solved row's datasheet states, those of the project's
// region: Europe EU ecodesign, the motor's IE class and the specific fan
// power; North America the FEI against its limit, or that none is required
// below 1 hp; without a region EU ecodesign and the FEI, as before regions.
std::vector<std::string> RegulationTexts(const TRowResult& result, const TProjectSettings& settings);

// The warnings of a row but one its status already states (a speed beyond a
// limit); none without figures.
std::vector<std::string> WarningsBesideStatus(const TRowResult& result);

}  // namespace tarvex
