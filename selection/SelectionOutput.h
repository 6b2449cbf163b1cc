#pragma once
// The figures of merit and the warnings of a solved duty, as tarvex-cli
// writes them: text lines below the report, JSON fields, and short texts for
// tables and CSV (with the columns of a solved duty schedule).
#include <optional>
#include <string>
#include <vector>

#include "common/Translate.h"
#include "selection/Json.h"
#include "fan/OperatingPoint.h"
#include "fan/SelectionFigures.h"
#include "selection/Region.h"

namespace tarvex {

// The JSON keys that WriteFigureFields writes, for the commands' help.
#define TARVEX_FIGURE_KEYS                                                                       \
  "air_density, catalogue_density (kg/m³), fei_total, fei_static, motor_kw,\n"                 \
  "speed_fraction, bep_flow_ratio, motor (drive, poles, synchronous_speed, minimum_class,\n"   \
  "load, electric_input_kw, estimated), sound_octaves (8 bands 63 Hz..8 kHz, dB), lwa, lw,\n"  \
  "sound_estimated, lpa, ecodesign (category, efficiency, target, margin, electric_input_kw,\n" \
  "verdict, source, estimated, product_information), fei_verdict, fei_required (the motor\n"   \
  "is 1 hp or more), sfp (W/(m³/s), estimated), sfp_class (EN 16798-3), warnings (objects\n"   \
  "with code and text)"

// How the CSV writers write numbers: rounded for reading, with the digits
// each quantity deserves, or with every digit that reads back to the same
// number.
enum class TCsvPrecision { Reading, Full };

// The lines below the report: label, tab, number (and tab, unit where there
// is one), "-" for a figure that cannot be computed; then one line a warning:
// Warning, tab, its code, tab, its text.
std::vector<std::string> FigureLines(const TSelectionFigures& figures, std::optional<TRegion> region = std::nullopt);
// Of them, the submittal's: motor poles, class, load and electric input,
// the octave bands, LwA and LpA, and the verdicts of the region: Europe the
// ecodesign verdict and the specific fan power, North America the FEI's (or
// that none is required); without a region the ecodesign and FEI verdicts.
std::vector<std::string> SubmittalLines(const TSelectionFigures& figures,
                                        std::optional<TRegion> region = std::nullopt);

// "1234 W/(m³/s), SFP 3 (estimated)", with "; limit SFP 2:
// fails" when a limit class is given; "not computed" without a figure.
std::string SfpText(const std::optional<TSpecificFanPower>& sfp, std::optional<int> limitClass = std::nullopt);

// The FEI verdict where the energy codes ask for one ("meets", "fails", ""
// without an FEI), else "not required" (a motor below 1 hp).
std::string RequiredFeiVerdictText(const TSelectionFigures& figures);

// What an FEI is reckoned on, printed beside it.
inline constexpr const char* kFeiBasis = TxNoop("Verdicts", "bare shaft, reference motor and transmission, AMCA 208");

// The ecodesign verdict's detail: "category D: 64.1 % against 58.3 %,
// Regulation (EU) 2024/1834 as amended by (EU) 2025/2481".
std::string EcodesignDetail(const TEcodesign& eco);

// The figures as fields of the object being written; null values and no
// warnings when there are no figures.
void WriteFigureFields(TJsonWriter& json, const std::optional<TSelectionFigures>& figures);
// "sfp" (W/(m³/s)) and "sfp_class", null without a figure.
void WriteSfpFields(TJsonWriter& json, const std::optional<TSpecificFanPower>& sfp);

// A figure of a duty as JSON writes it: NaN (null) unless the point was
// computed and its status is Ready (0); the figures of a duty that failed
// (a Data error, a Speed range error) mean nothing.
double JsonFigure(const TDutyPoint& point, int status, double value);
// The duty's figures of merit as JSON writes them: none unless it is Ready.
std::optional<TSelectionFigures> JsonFigures(int status, const std::optional<TSelectionFigures>& figures);

// The CSV columns of the figures, and their fields (round-trip numbers,
// empty where a figure is missing, the warning codes).
std::vector<std::string> FigureCsvHeader();
std::vector<std::string> FigureCsvFields(const std::optional<TSelectionFigures>& figures,
                                         TCsvPrecision precision = TCsvPrecision::Full);

// The CSV columns of what a submittal adds: sound power per octave band,
// LwA, LpA, whether the spectrum is estimated, the motor, the ecodesign and
// FEI verdicts. Empty fields without figures.
std::vector<std::string> SubmittalCsvHeader();
std::vector<std::string> SubmittalCsvFields(const std::optional<TSelectionFigures>& figures,
                                            TCsvPrecision precision = TCsvPrecision::Full);

// "meets", "fails", or "" without a verdict.
std::string FeiVerdictText(const std::optional<bool>& meets);

// The display units of a duty's flow and pressure: indices in the
// utAirFlowPrim and utAirPressDrop lists (m³/s and Pa by default).
struct TDutyUnits {
  int Flow = 0;
  int Pressure = 1;
};

// The columns of a solved duty schedule as tarvex-cli batch writes it, with
// the units of the duty in the header: tag, flow (unit), pressure (unit),
// model, then the point's columns, the figures' columns, status.
std::vector<std::string> DutyCsvHeader(const TDutyUnits& units);
// The point's columns: speed, power, efficiency, sound, and the flow and
// static pressure the fan runs at (in the duty's units).
std::vector<std::string> PointCsvHeader(const TDutyUnits& units);
// Their fields, empty when the point was not computed.
std::vector<std::string> PointCsvFields(const TDutyPoint& point, const TDutyUnits& units,
                                        TCsvPrecision precision = TCsvPrecision::Full);

// A figure in a printf format, or none when it is missing.
std::string FigureText(std::optional<double> value, const char* format, const char* none = "-");

// The codes of the warnings, separated by blanks; empty without warnings.
std::string WarningCodes(const std::optional<TSelectionFigures>& figures);

}  // namespace tarvex
