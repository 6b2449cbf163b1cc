/*
 * Turns the figures of merit of a solved duty into text: tab-separated report lines, CSV headers
 * with matching rows of fields, and JSON fields written through TJsonWriter. Each CSV header
 * function has a field function that must give the same number of entries in the same order. When
 * the figures or the computed point are missing, the field function returns that many empty
 * strings, sized from the header itself. CsvFigure picks, for each column, between round-trip
 * digits and a reading formatter by the TCsvPrecision given. FigureLines extends SubmittalLines,
 * and WriteFigureFields calls WriteSubmittalFields and then WriteSfpFields, so the JSON keys
 * always come out in one fixed order.
 */
#include "selection/SelectionOutput.h"

#include <limits>

#include "common/Format.h"
#include "common/Translate.h"
#include "common/StringUtil.h"
#include "fan/FanEnergyIndex.h"
#include "fan/FanTypes.h"
#include "selection/ProductInformation.h"
#include "selection/ReadingNumbers.h"
#include "units/Conv.h"

namespace tarvex {

namespace {

// A figure in a CSV field: every digit, or written for reading by the
// function given; empty when it is missing.
using TReading = std::string (*)(double);
// A missing value gives an empty field at either precision. Full ignores the reading function and
// writes RoundTripNumber. For example, an FEI of 1.234567 becomes "1.23" under Reading through
// TwoDecimals, but keeps every digit under Full.
std::string CsvFigure(std::optional<double> value, TCsvPrecision precision, TReading reading) {
  if (!value) return "";
  return precision == TCsvPrecision::Full ? RoundTripNumber(*value) : reading(*value);
}

std::string TwoDecimals(double value) { return Format("%0.2f", value); }
std::string ThreeDecimals(double value) { return Format("%0.3f", value); }
// Takes a fraction, so a motor load of 0.856 reaches EfficiencyReading as 85.6.
std::string Percent(double fraction) { return EfficiencyReading(fraction * 100); }
std::string Rating(double kw) { return Format("%g", kw); }

}  // namespace

// These six columns must match FigureCsvFields entry for entry, and DutyCsvHeader appends them
// after the point's columns.
std::vector<std::string> FigureCsvHeader() {
  return {"fei total", "fei static", "motor (kW)", "speed fraction", "bep flow ratio", "warnings"};
}

std::vector<std::string> FigureCsvFields(const std::optional<TSelectionFigures>& figures, TCsvPrecision precision) {
  // Without figures the row is padded to the header's length with empty strings, so the following
  // columns still line up.
  if (!figures) return std::vector<std::string>(FigureCsvHeader().size());
  // The warnings column holds the codes joined by blanks from WarningCodes, whatever the
  // precision.
  return {CsvFigure(figures->FeiTotal, precision, TwoDecimals),
          CsvFigure(figures->FeiStatic, precision, TwoDecimals),
          CsvFigure(figures->MotorKw, precision, Rating),
          CsvFigure(figures->SpeedFraction, precision, ThreeDecimals),
          CsvFigure(figures->BepFlowRatio, precision, TwoDecimals),
          WarningCodes(figures)};
}

std::vector<std::string> SubmittalCsvHeader() {
  std::vector<std::string> header;
  // One column per octave band. Bands from 1000 Hz up are labelled in kHz, so 500 gives "lw 500 Hz
  // (dB)" and 2000 gives "lw 2 kHz (dB)".
  for (const double band : OctaveBandFrequencies)
    header.push_back(band < 1000 ? Format("lw %g Hz (dB)", band) : Format("lw %g kHz (dB)", band / 1000));
  // These follow the band columns in the same order that SubmittalCsvFields pushes its values.
  for (const char* column :
       {"lwa (dB(A))", "lpa (dB(A))", "sound estimated", "motor drive", "motor poles", "motor class", "motor load (%)",
        "electric input estimated (kW)", "ecodesign category", "ecodesign efficiency (%)", "ecodesign target (%)",
        "ecodesign", "fei verdict"})
    header.push_back(column);
  return header;
}

std::vector<std::string> SubmittalCsvFields(const std::optional<TSelectionFigures>& figures, TCsvPrecision precision) {
  if (!figures) return std::vector<std::string>(SubmittalCsvHeader().size());
  const TSelectionFigures& f = *figures;
  std::vector<std::string> fields;
  // Reads one double member of the sound record through a pointer to member, or nullopt when there
  // is no spectrum, so every sound column is empty without one.
  const auto sound = [&f](auto member) { return f.Sound ? std::optional<double>((*f.Sound).*member) : std::nullopt; };
  // Bands is indexed by the count of OctaveBandFrequencies, so the spectrum must hold at least
  // that many bands.
  for (std::size_t i = 0; i < OctaveBandFrequencies.size(); ++i)
    fields.push_back(CsvFigure(f.Sound ? std::optional<double>(f.Sound->Bands[i]) : std::nullopt, precision, SoundReading));
  fields.push_back(CsvFigure(sound(&TOctaveSound::LwA), precision, SoundReading));
  fields.push_back(CsvFigure(sound(&TOctaveSound::LpA), precision, SoundReading));
  // Three states: "yes", "no", or empty when there is no spectrum at all.
  fields.push_back(f.Sound ? (f.Sound->Estimated ? "yes" : "no") : "");
  fields.push_back(DriveName(f.Motor.Drive));
  // Poles is always written as a whole number, whatever the precision.
  fields.push_back(std::to_string(f.Motor.Poles));
  fields.push_back(f.Motor.MinimumClass.value_or(""));
  // Load is a fraction, and Percent scales it to % for this column.
  fields.push_back(CsvFigure(f.Motor.Load, precision, Percent));
  fields.push_back(CsvFigure(f.Motor.ElectricInput, precision, PowerReading));
  fields.push_back(CategoryName(f.Ecodesign.Category));
  fields.push_back(CsvFigure(f.Ecodesign.Efficiency, precision, EfficiencyReading));
  fields.push_back(CsvFigure(f.Ecodesign.Target, precision, EfficiencyReading));
  fields.push_back(EcodesignVerdictText(f.Ecodesign.Verdict));
  fields.push_back(FeiVerdictText(f.FeiMeets));
  return fields;
}

// An absent verdict gives an empty string rather than a translated word, which leaves CSV fields
// blank.
std::string FeiVerdictText(const std::optional<bool>& meets) {
  if (!meets) return "";
  return *meets ? Tx("Verdicts", "meets") : Tx("Verdicts", "fails");
}

// Column order is tag, flow, pressure, model, the six point columns, the six figure columns, and
// status: 17 in all.
std::vector<std::string> DutyCsvHeader(const TDutyUnits& units) {
  std::vector<std::string> header = {"tag", "flow (" + UnitLabel(utAirFlowPrim, units.Flow) + ")",
                                     "pressure (" + UnitLabel(utAirPressDrop, units.Pressure) + ")", "model"};
  for (auto& column : PointCsvHeader(units)) header.push_back(std::move(column));
  for (auto& column : FigureCsvHeader()) header.push_back(std::move(column));
  header.push_back("status");
  return header;
}

std::vector<std::string> PointCsvHeader(const TDutyUnits& units) {
  return {"speed (rpm)", "power (kW)", "efficiency (%)", "sound (dB)",
          "operating flow (" + UnitLabel(utAirFlowPrim, units.Flow) + ")",
          "operating pressure (" + UnitLabel(utAirPressDrop, units.Pressure) + ")"};
}

std::vector<std::string> PointCsvFields(const TDutyPoint& point, const TDutyUnits& units, TCsvPrecision precision) {
  // For an uncomputed point the row is padded with empty strings to the point header's length.
  if (!point.Computed) return std::vector<std::string>(PointCsvHeader(units).size());
  // Both branches give flow and pressure in the duty's units. Reading converts them from base
  // units while formatting, and Full converts them with InUnit and then writes every digit.
  if (precision == TCsvPrecision::Reading)
    return {SpeedReading(point.DutySpeed),
            PowerReading(point.DutyPower),
            EfficiencyReading(point.DutyEfficiency),
            SoundReading(point.DutySoundPower),
            QuantityReading(utAirFlowPrim, units.Flow, kFlowBaseUnit, point.DutyFlow),
            QuantityReading(utAirPressDrop, units.Pressure, kPressureBaseUnit, point.DutyPStatic)};
  return {RoundTripNumber(point.DutySpeed),
          RoundTripNumber(point.DutyPower),
          RoundTripNumber(point.DutyEfficiency),
          RoundTripNumber(point.DutySoundPower),
          RoundTripNumber(InUnit(utAirFlowPrim, units.Flow, kFlowBaseUnit, point.DutyFlow)),
          RoundTripNumber(InUnit(utAirPressDrop, units.Pressure, kPressureBaseUnit, point.DutyPStatic))};
}

// The format receives exactly one double, so it must hold a single floating conversion such as
// "%0.2f".
std::string FigureText(std::optional<double> value, const char* format, const char* none) {
  return value ? Format(format, *value) : none;
}

std::vector<std::string> SubmittalLines(const TSelectionFigures& figures, std::optional<TRegion> region) {
  const TMotorData& motor = figures.Motor;
  // Load is scaled by 100 before formatting, so 0.856 shows as "85.6" on the % line. A missing
  // load or electric input shows "-".
  std::vector<std::string> lines = {
      Format("Motor Poles\t%d\t%d rpm at 50 Hz, %s drive", motor.Poles, motor.SynchronousSpeed,
             LowerCase(DriveName(motor.Drive)).c_str()),
      "Motor Class\t" + motor.MinimumClass.value_or("none") + "\tleast required by EU 2019/1781",
      "Motor Load\t" + FigureText(motor.Load ? std::optional<double>(*motor.Load * 100) : std::nullopt, "%0.1f") +
          "\t%",
      "Electric Input\t" + (motor.ElectricInput ? PowerReading(*motor.ElectricInput) : std::string("-")) +
          "\tkW (estimated)"};
  if (figures.Sound) {
    const TOctaveSound& sound = *figures.Sound;
    std::string bands;
    // The band readings are joined by single blanks, with no leading blank before the first.
    for (const double band : sound.Bands) bands += (bands.empty() ? "" : " ") + SoundReading(band);
    lines.push_back("Octave Bands\t" + bands + "\tdB, 63 Hz to 8 kHz" + (sound.Estimated ? " (estimated)" : ""));
    lines.push_back("LwA\t" + SoundReading(sound.LwA) + "\tdB(A)");
    lines.push_back("LpA\t" + SoundReading(sound.LpA) + "\tdB(A)");
  }
  // A missing region compares unequal to NorthAmerica, so the ecodesign line appears for Europe,
  // for other regions and for no region.
  if (region != TRegion::NorthAmerica)
    lines.push_back(std::string("Ecodesign\t") + EcodesignVerdictText(figures.Ecodesign.Verdict) + " (estimated)\t" +
                    EcodesignDetail(figures.Ecodesign));
  // No limit class is passed, so SfpText gives the figure and class without a limit verdict.
  if (region == TRegion::Europe) lines.push_back("SFP\t" + SfpText(figures.Sfp) + "\t" + kSfpSource);
  // In North America a motor for which FeiRequired is false gets a "not required" line. Otherwise,
  // outside Europe, the FEI line appears only when a verdict exists.
  if (region == TRegion::NorthAmerica && !FeiRequired(figures.MotorKw))
    lines.push_back("FEI Verdict\t" + RequiredFeiVerdictText(figures) + "\tmotor below 1 hp");
  else if (region != TRegion::Europe && figures.FeiMeets)
    lines.push_back("FEI Verdict\t" + FeiVerdictText(figures.FeiMeets) + "\t");
  return lines;
}

std::string SfpText(const std::optional<TSpecificFanPower>& sfp, std::optional<int> limitClass) {
  // Without a figure, the text is the translated "not computed".
  if (!sfp) return Tx("Verdicts", "not computed");
  const std::optional<bool> meets = SfpMeets(sfp, limitClass);
  // When SfpMeets gives no verdict, only the figure and its class are printed. With a verdict,
  // FeiVerdictText words it as meets or fails.
  if (!meets) return Format(Tx("Verdicts", "%0.0f W/(m³/s), SFP %d (estimated)"), sfp->Value, sfp->Class);
  return Format(Tx("Verdicts", "%0.0f W/(m³/s), SFP %d (estimated); limit SFP %d: %s"), sfp->Value, sfp->Class,
                *limitClass, FeiVerdictText(meets));
}

std::string RequiredFeiVerdictText(const TSelectionFigures& figures) {
  return FeiRequired(figures.MotorKw) ? FeiVerdictText(figures.FeiMeets) : Tx("Verdicts", "not required");
}

// Efficiency against target is given when both are known. Otherwise the best-efficiency speed is
// given when it is at least kEcodesignHighestSpeed. The source always ends the text.
std::string EcodesignDetail(const TEcodesign& eco) {
  std::string detail = std::string("category ") + CategoryName(eco.Category);
  if (eco.Efficiency && eco.Target)
    detail += ": " + EfficiencyReading(*eco.Efficiency) + " % against " + EfficiencyReading(*eco.Target) + " %";
  else if (eco.Speed && *eco.Speed >= kEcodesignHighestSpeed)
    detail += ": best efficiency at " + SpeedReading(*eco.Speed) + " rpm";
  return detail + ", " + kEcodesignSource;
}

// Densities always print with four decimals. The other figures go through FigureText, so a missing
// one shows "-". The submittal lines and then one line per warning follow.
std::vector<std::string> FigureLines(const TSelectionFigures& figures, std::optional<TRegion> region) {
  std::vector<std::string> lines = {
      "Air Density\t" + Format("%0.4f", figures.AirDensity) + "\tkg/m³",
      "Catalogue Density\t" + Format("%0.4f", figures.CatalogueDensity) + "\tkg/m³",
      "FEI Total\t" + FigureText(figures.FeiTotal, "%0.2f") + "\t" + kFeiBasis,
      "FEI Static\t" + FigureText(figures.FeiStatic, "%0.2f") + "\t" + kFeiBasis,
      "Motor\t" + FigureText(figures.MotorKw, "%g") + "\tkW",
      "Speed Fraction\t" + FigureText(figures.SpeedFraction, "%0.3f"),
      "BEP Flow Ratio\t" + FigureText(figures.BepFlowRatio, "%0.2f"),
  };
  for (auto& line : SubmittalLines(figures, region)) lines.push_back(std::move(line));
  for (const auto& warning : figures.Warnings) lines.push_back("Warning\t" + warning.Code + '\t' + warning.Text);
  return lines;
}

namespace {

// Text or null.
void TextField(TJsonWriter& json, const char* key, const std::optional<std::string>& text) {
  // The key is written first in both cases, so a missing text still leaves the key present with
  // null.
  json.Key(key);
  if (text) json.Value(*text);
  else json.Null();
}

// Without figures every submittal key is written as null, so the object keeps the same keys. This
// list must stay in step with the keys written below.
void WriteSubmittalFields(TJsonWriter& json, const std::optional<TSelectionFigures>& figures) {
  if (!figures) {
    for (const char* key : {"motor", "sound_octaves", "lwa", "lw", "sound_estimated", "lpa", "ecodesign", "fei_verdict",
                            "fei_required", "sfp", "sfp_class"})
      json.Key(key).Null();
    return;
  }
  const TSelectionFigures& f = *figures;
  json.Key("motor").BeginObject().Field("drive", DriveName(f.Motor.Drive)).Field("poles", f.Motor.Poles);
  json.Field("synchronous_speed", f.Motor.SynchronousSpeed);
  TextField(json, "minimum_class", f.Motor.MinimumClass);
  // The motor object always marks itself as estimated.
  json.Field("load", f.Motor.Load).Field("electric_input_kw", f.Motor.ElectricInput).Field("estimated", true);
  json.EndObject();
  if (f.Sound) {
    json.Key("sound_octaves").BeginArray();
    for (const double band : f.Sound->Bands) json.Value(band);
    json.EndArray().Field("lwa", f.Sound->LwA).Field("lw", f.Sound->Lw);
    json.Field("sound_estimated", f.Sound->Estimated).Field("lpa", f.Sound->LpA);
  } else {
    // Same five keys as the spectrum branch, nulled so the key set does not depend on sound data.
    for (const char* key : {"sound_octaves", "lwa", "lw", "sound_estimated", "lpa"}) json.Key(key).Null();
  }
  const TEcodesign& eco = f.Ecodesign;
  json.Key("ecodesign").BeginObject().Field("category", CategoryName(eco.Category));
  // The margin comes from TEcodesign::Margin rather than from the fields written beside it.
  json.Field("efficiency", eco.Efficiency).Field("target", eco.Target).Field("margin", eco.Margin());
  json.Field("electric_input_kw", eco.ElectricInput).Field("verdict", EcodesignVerdictText(eco.Verdict));
  json.Field("source", kEcodesignSource).Field("estimated", true);
  WriteProductInformation(json, eco);
  json.EndObject();
  // With no verdict this writes null instead of the empty string that FeiVerdictText would give.
  TextField(json, "fei_verdict", f.FeiMeets ? std::optional<std::string>(FeiVerdictText(f.FeiMeets)) : std::nullopt);
  // Computed from MotorKw alone, so it is written even when there is no FEI verdict.
  json.Field("fei_required", FeiRequired(f.MotorKw));
  WriteSfpFields(json, f.Sfp);
}

}  // namespace

void WriteSfpFields(TJsonWriter& json, const std::optional<TSpecificFanPower>& sfp) {
  // Both keys are always written: the value and class of the figure, or null for each.
  json.Field("sfp", sfp ? std::optional<double>(sfp->Value) : std::nullopt).Key("sfp_class");
  if (sfp) json.Value(sfp->Class);
  else json.Null();
}

void WriteFigureFields(TJsonWriter& json, const std::optional<TSelectionFigures>& figures) {
  // A default-constructed record stands in when the figures are absent. The lambda known nulls the
  // two plain densities, which would otherwise print their default values. The optional fields and
  // warnings come from that default record.
  const TSelectionFigures none;
  const TSelectionFigures& f = figures ? *figures : none;
  const auto known = [&figures](double value) { return figures ? std::optional<double>(value) : std::nullopt; };
  json.Field("air_density", known(f.AirDensity))
      .Field("catalogue_density", known(f.CatalogueDensity))
      .Field("fei_total", f.FeiTotal)
      .Field("fei_static", f.FeiStatic)
      .Field("motor_kw", f.MotorKw)
      .Field("speed_fraction", f.SpeedFraction)
      .Field("bep_flow_ratio", f.BepFlowRatio);
  WriteSubmittalFields(json, figures);
  json.Key("warnings").BeginArray();
  for (const auto& warning : f.Warnings) json.BeginObject().Field("code", warning.Code).Field("text", warning.Text).EndObject();
  json.EndArray();
}

double JsonFigure(const TDutyPoint& point, int status, double value) {
  // A NaN is returned unless the point was computed and the status equals fsReady. The JSON output
  // shows it as null.
  return point.Computed && status == fsReady ? value : std::numeric_limits<double>::quiet_NaN();
}

std::optional<TSelectionFigures> JsonFigures(int status, const std::optional<TSelectionFigures>& figures) {
  // Figures are passed through only for fsReady, so a failed duty writes every figure field as
  // null.
  return status == fsReady ? figures : std::nullopt;
}

std::string WarningCodes(const std::optional<TSelectionFigures>& figures) {
  std::string codes;
  if (figures)
    for (const auto& warning : figures->Warnings) codes += (codes.empty() ? "" : " ") + warning.Code;
  return codes;
}

}  // namespace tarvex
