/*
 * Reads a fan rig's test points from CSV text into models and their points, stopping at the first
 * field that cannot be read. ReadRigCsv detects the separator and takes the first record that is
 * neither a comment nor blank as the header. ReadHeader maps each header field to a known column
 * and checks its unit, repeats, and which columns are required, exclusive or paired. Each later
 * row is wrapped in a TRowReader, which finds fields by those places and range-checks numbers.
 * ReadPoint builds the row's point, while Agree gathers per-model values that may stand on any
 * row; once every row is read, each model's outlet and speed range are settled.
 */
#include "maker/RigPoints.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/Format.h"
#include "common/NumberRead.h"
#include "common/StringUtil.h"
#include "selection/Csv.h"

namespace tarvex {

namespace {

// The header names of the columns, and the units of the number columns.
struct TRigColumn {
  // Compared with header names without letter case, and quoted as the column name in every error.
  const char* Name;
  const char* Unit;  // nullptr: a text
};

// The order must match TColumn, whose values index both this table and TColumnPlaces.
constexpr std::array<TRigColumn, 26> kRigColumns = {{
    {"model", nullptr},          {"speed", "rpm"},          {"density", "kg/m³"},
    {"temperature", "°C"},       {"barometer", "Pa"},       {"flow", "m³/s"},
    {"static_pressure", "Pa"},   {"total_pressure", "Pa"},  {"shaft_power", "kW"},
    {"electric_power", "kW"},    {"motor_efficiency", "%"}, {"lwa", "dB"},
    {"lw63", "dB"},              {"lw125", "dB"},           {"lw250", "dB"},
    {"lw500", "dB"},             {"lw1000", "dB"},          {"lw2000", "dB"},
    {"lw4000", "dB"},            {"lw8000", "dB"},          {"ref_speed", "rpm"},
    {"min_speed", "rpm"},        {"max_speed", "rpm"},      {"outlet_a", "mm"},
    {"outlet_b", "mm"},          {"diameter", "mm"},
}};

// kRigColumns' order.
enum TColumn : std::size_t {
  kModel, kSpeed, kDensity, kTemperature, kBarometer, kFlow, kStatic, kTotal, kShaftPower, kElectricPower,
  // kRefSpeed skips the seven indices after kBand63 (lw125..lw8000, 13 to 19), which are reached
  // as kBand63 + band.
  kMotorEfficiency, kLwA, kBand63, kRefSpeed = kBand63 + 8, kMinSpeed, kMaxSpeed, kOutletA, kOutletB, kDiameter
};

constexpr double kGasConstant = 287.05;  // J/(kg·K), dry air

// Units compare without letter case, with 3 for ³ and C for °C.
std::string UnitKey(std::string_view unit) {
  // Every occurrence is replaced, searching again from the start; this ends because neither
  // replacement contains its search text.
  std::string key = UpperCase(std::string(unit));
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"³", "3"}, {"°", ""}}) {
    for (std::size_t at = key.find(from); at != std::string::npos; at = key.find(from)) key.replace(at, from.size(), to);
  }
  return key;
}

// Where each column stands in the file; none for a column it does not have.
using TColumnPlaces = std::array<std::optional<std::size_t>, kRigColumns.size()>;

// Throws on a field naming no rig column, a column given twice, or a unit that is not the
// column's. It then enforces the required, exclusive and paired columns, so ReadPoint can rely on
// exactly one pressure column, one power source and one density source.
TColumnPlaces ReadHeader(const TCsvRecord& header) {
  TColumnPlaces places;
  for (std::size_t field = 0; field < header.Fields.size(); ++field) {
    const TColumnName column = SplitColumnUnit(header.Fields[field]);
    const auto known = std::find_if(kRigColumns.begin(), kRigColumns.end(),
                                    [&](const TRigColumn& c) { return SameText(column.Name, c.Name); });
    const std::string name(column.Name);
    if (known == kRigColumns.end()) throw ERigInputError(header.Row, name, "not a column of a rig file");
    const std::size_t index = static_cast<std::size_t>(known - kRigColumns.begin());
    if (places[index]) throw ERigInputError(header.Row, name, "given twice");
    // A unit is checked only when the header gives one; any unit on the text column (model) is
    // rejected. For example, 'flow (l/s)' becomes 'L/S' against 'M3/S' and fails.
    if (column.Unit && (known->Unit == nullptr || UnitKey(*column.Unit) != UnitKey(known->Unit)))
      throw ERigInputError(header.Row, name,
                           Format("unit '%s' is not %s's unit (%s)", std::string(*column.Unit), name,
                                  known->Unit ? known->Unit : "none: a text"));
    // Stores the field's position in the record, which TRowReader::Field later reads.
    places[index] = field;
  }
  // Throws unless at least one of the listed columns is present. The barometer needed with
  // temperature is enforced by the together check below.
  const auto need = [&](std::initializer_list<TColumn> any, const char* what) {
    if (std::none_of(any.begin(), any.end(), [&](TColumn c) { return places[c].has_value(); }))
      throw ERigInputError(header.Row, "", std::string("the header names no ") + what);
  };
  need({kModel}, "model column");
  need({kSpeed}, "speed column");
  need({kFlow}, "flow column");
  need({kStatic, kTotal}, "static_pressure or total_pressure column");
  need({kShaftPower, kElectricPower}, "shaft_power or electric_power column");
  need({kDensity, kTemperature}, "density, or temperature and barometer, column");
  need({kOutletA}, "outlet_a column");
  // Both present throws, naming the second column of the pair.
  const auto exclusive = [&](TColumn a, TColumn b) {
    if (places[a] && places[b])
      throw ERigInputError(header.Row, kRigColumns[b].Name,
                           std::string("give either ") + kRigColumns[a].Name + " or " + kRigColumns[b].Name);
  };
  exclusive(kStatic, kTotal);
  exclusive(kShaftPower, kElectricPower);
  exclusive(kDensity, kTemperature);
  const auto together = [&](TColumn a, TColumn b) {
    // The error names the missing column of the pair: temperature given without barometer names
    // barometer.
    if (places[a].has_value() != places[b].has_value())
      throw ERigInputError(header.Row, kRigColumns[places[a] ? b : a].Name,
                           std::string(kRigColumns[a].Name) + " and " + kRigColumns[b].Name + " go together");
  };
  together(kTemperature, kBarometer);
  together(kElectricPower, kMotorEfficiency);
  // Ties each of lw125..lw8000 to lw63, so the header has all eight bands or none of them.
  for (std::size_t band = 1; band < 8; ++band) together(kBand63, static_cast<TColumn>(kBand63 + band));
  return places;
}

// The fields of one row, read against the header.
class TRowReader {
 public:
  // Keeps references to the record and the places, so it must not outlive either; it is built
  // afresh for each row.
  TRowReader(const TCsvRecord& record, const TColumnPlaces& places, char separator)
      : record_(record), places_(places), separator_(separator) {}

  // A row shorter than the header reads its missing fields as empty, through Field.
  bool Has(TColumn column) const { return places_[column] && !Field(column).empty(); }
  std::string Text(TColumn column) const { return std::string(Field(column)); }
  std::optional<double> Optional(TColumn column) const { return Has(column) ? std::optional(Number(column)) : std::nullopt; }

  // A number within [low, high]; hint tells what a number beyond them may be.
  double Number(TColumn column, double low = -1e12, double high = 1e12, const char* hint = "") const {
    if (!Has(column)) Fail(column, "is empty");
    const std::string_view text = Field(column);
    double value = 0;
    // A tab-separated rig file is read as the command line reads numbers: with a decimal point.
    const TNumberFormat& format = CsvNumberFormat(separator_, NumberFormatOf(TLanguage::English));
    if (const TNumberRead read = ReadNumber(text, format, value); read != TNumberRead::Ok)
      Fail(column, NumberProblem(text, read, format));
    // Written negated so that a NaN, which fails every comparison, is rejected too.
    if (!(value >= low && value <= high))
      Fail(column, Format("%g is not between %g and %g %s%s", value, low, high, kRigColumns[column].Unit, hint));
    return value;
  }
  // Marked [[noreturn]], so callers use it as a guard with no return after it.
  [[noreturn]] void Fail(TColumn column, const std::string& text) const {
    throw ERigInputError(record_.Row, kRigColumns[column].Name, text);
  }
  std::size_t Row() const { return record_.Row; }

 private:
  // Precondition: the column is in the header, because the optional is dereferenced. Has checks
  // this, and every other caller goes through Has first.
  std::string_view Field(TColumn column) const {
    const std::size_t at = *places_[column];
    return at < record_.Fields.size() ? std::string_view(record_.Fields[at]) : std::string_view();
  }
  const TCsvRecord& record_;
  const TColumnPlaces& places_;
  char separator_;
};

// A name a catalogue section can take: no brackets, no control characters,
// not the header's, not beginning as a comment.
void CheckModelName(const TRowReader& row, const std::string& name) {
  // A missing or blank model field arrives here as an empty name.
  if (name.empty()) row.Fail(kModel, "is empty");
  const bool control = std::any_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  // front() is reached only after the empty check above has passed.
  if (control || name.find_first_of("[]") != std::string::npos || name.front() == ';' || SameText(name, "Catalog"))
    row.Fail(kModel, "'" + name + "' cannot name a catalogue section (brackets, control characters, a leading ; or "
                     "Catalog)");
}

// Uses density directly when the header has it; otherwise computes it from temperature and
// barometer. For example, 20 °C and 101325 Pa give 101325 / (287.05 × 293.15) ≈ 1.204 kg/m³.
double ReadDensity(const TRowReader& row, const TColumnPlaces& places) {
  if (places[kDensity])
    return row.Number(kDensity, 0.3, 3, " (a density in g/m³ is a thousand times larger)");
  const double temperature = row.Number(kTemperature, -60, 200);
  const double barometer = row.Number(kBarometer, 50000, 120000, " (hPa and kPa are 100 and 1000 times smaller)");
  return DryAirDensity(temperature, barometer);
}

// The fields are read in a fixed order, so this order decides which error a row with several
// faults reports.
TRigPoint ReadPoint(const TRowReader& row, const TColumnPlaces& places) {
  TRigPoint point;
  point.Row = row.Row();
  point.Speed = row.Number(kSpeed, 1, 100000);
  point.Density = ReadDensity(row, places);
  point.Flow = row.Number(kFlow, 1e-9, 1e6);
  // ReadHeader leaves exactly one of the two pressure columns in place.
  point.Pressure = places[kStatic] ? row.Number(kStatic, -1e6, 1e6) : row.Number(kTotal, -1e6, 1e6);
  if (places[kShaftPower]) {
    point.ShaftPower = row.Number(kShaftPower, 1e-9, 1e6);
  } else {
    // Motor efficiency is in percent: 10 kW electric at 85 % gives 8.5 kW at the shaft.
    point.ShaftPower = row.Number(kElectricPower, 1e-9, 1e6) * row.Number(kMotorEfficiency, 1, 100) / 100;
  }
  // Air power above shaft power is no measurement: a column swapped, or a
  // number in another unit.
  const double efficiency = 100 * point.Flow * point.Pressure / 1000 / point.ShaftPower;
  if (efficiency > 100)
    row.Fail(places[kShaftPower] ? kShaftPower : kElectricPower,
             Format("flow × pressure / power gives an efficiency of %0.0f %%: a column swapped, or a unit not the "
                    "header's?", efficiency));
  point.SoundPower = row.Optional(kLwA);
  // Band columns are all or none in the header, but a row that has them must fill all eight,
  // because Number fails on an empty field.
  if (places[kBand63]) {
    std::array<double, 8> bands{};
    for (std::size_t band = 0; band < 8; ++band) bands[band] = row.Number(static_cast<TColumn>(kBand63 + band), -50, 200);
    point.Bands = bands;
  }
  return point;
}

// A model value that may stand on any of its rows, and must agree where it
// stands on several.
void Agree(const TRowReader& row, TColumn column, std::optional<double>& kept, std::map<TColumn, std::size_t>& rows,
           double low, double high) {
  const auto value = row.Has(column) ? std::optional(row.Number(column, low, high)) : std::nullopt;
  if (!value) return;
  if (kept && *kept != *value)
    row.Fail(column, Format("%g differs from %g on row %d", *value, *kept, static_cast<long long>(rows[column])));
  kept = value;
  rows.emplace(column, row.Row());
}

}  // namespace

// The message reads "row N, column C: text", or "row N: text" when the column is empty.
ERigInputError::ERigInputError(std::size_t row, const std::string& column, const std::string& text)
    : std::runtime_error(Format("row %d", static_cast<long long>(row)) + (column.empty() ? "" : ", column " + column) +
                         ": " + text),
      Row(row),
      Column(column) {}

double DryAirDensity(double temperature, double barometricPressure) {
  // Celsius plus 273.15 gives kelvin.
  return barometricPressure / (kGasConstant * (temperature + 273.15));
}

// Parses every record before checking anything. It then reads the header, then each data row, and
// finally settles each model's per-model values.
TRigData ReadRigCsv(std::string_view text) {
  const char separator = DetectCsvSeparator(text);
  const std::vector<TCsvRecord> records = ReadCsv(text, separator);
  auto record = std::find_if(records.begin(), records.end(), [](const TCsvRecord& r) {
    // A blank line arrives as a record with one empty field.
    return !r.Comment && !(r.Fields.size() == 1 && r.Fields[0].empty());
  });
  if (record == records.end()) throw ERigInputError(1, "", "no header line");
  const TColumnPlaces places = ReadHeader(*record);
  // The header's field count bounds the data rows' fields, as checked below.
  const std::size_t columns = record->Fields.size();
  TRigData data;
  data.TotalPressure = places[kTotal].has_value();
  // Kept parallel to data.Models by index. The outlet values wait here because TRigModel holds
  // them as plain doubles, filled only after every row is read.
  struct TModelRows {
    std::optional<double> OutletA, OutletB;
    std::map<TColumn, std::size_t> Rows;
  };
  std::vector<TModelRows> modelRows;
  for (++record; record != records.end(); ++record) {
    if (record->Comment || (record->Fields.size() == 1 && record->Fields[0].empty())) continue;
    if (record->QuoteLeftOpen) throw ERigInputError(record->Row, "", "a quote is left open");
    // A field beyond the header's (a decimal comma in a comma-separated file)
    // would shift the figures of the row.
    if (std::any_of(record->Fields.begin() + static_cast<std::ptrdiff_t>(std::min(columns, record->Fields.size())),
                    record->Fields.end(), [](const std::string& field) { return !field.empty(); }))
      throw ERigInputError(record->Row, "",
                           Format("%d fields, the header names %d columns", static_cast<long long>(record->Fields.size()),
                                  static_cast<long long>(columns)));
    const TRowReader row(*record, places, separator);
    const std::string name = row.Has(kModel) ? std::string(TrimBlanks(row.Text(kModel))) : "";
    CheckModelName(row, name);
    // Matches exactly first; a name that differs only in letter case is rejected rather than
    // merged.
    auto model = std::find_if(data.Models.begin(), data.Models.end(), [&](const TRigModel& m) { return m.Name == name; });
    if (model == data.Models.end()) {
      // Sections are found without letter case: two such names are one model.
      for (const TRigModel& other : data.Models)
        if (SameText(other.Name, name)) row.Fail(kModel, "'" + name + "' differs from '" + other.Name + "' only in letter case");
      // Models keep the order of their first row, and modelRows grows in step so the indices stay
      // aligned.
      data.Models.emplace_back().Name = name;
      modelRows.emplace_back();
      model = data.Models.end() - 1;
    }
    TModelRows& rows = modelRows[static_cast<std::size_t>(model - data.Models.begin())];
    // The point is read before the per-model values, so its errors are reported first.
    model->Points.push_back(ReadPoint(row, places));
    Agree(row, kRefSpeed, model->RefSpeed, rows.Rows, 1, 100000);
    Agree(row, kMinSpeed, model->MinSpeed, rows.Rows, 1, 100000);
    Agree(row, kMaxSpeed, model->MaxSpeed, rows.Rows, 1, 100000);
    Agree(row, kOutletA, rows.OutletA, rows.Rows, 1, 100000);
    // outlet_b alone may be 0, matching the round outlet it defaults to.
    Agree(row, kOutletB, rows.OutletB, rows.Rows, 0, 100000);
    Agree(row, kDiameter, model->Diameter, rows.Rows, 1, 100000);
  }
  // records is not empty here, because a header was found.
  if (data.Models.empty()) throw ERigInputError(records.back().Row, "", "no test points");
  for (std::size_t i = 0; i < data.Models.size(); ++i) {
    TRigModel& model = data.Models[i];
    // Every model has at least one point, since each is created on a row that adds one.
    const std::size_t first = model.Points.front().Row;
    // The header must name outlet_a, but some row of each model must also fill it.
    if (!modelRows[i].OutletA) throw ERigInputError(first, "outlet_a", "no row of model " + model.Name + " gives it");
    model.OutletA = *modelRows[i].OutletA;
    model.OutletB = modelRows[i].OutletB.value_or(0);
    // min_speed and max_speed must both be present or both absent, and equal limits pass.
    if (model.MinSpeed.has_value() != model.MaxSpeed.has_value() || (model.MinSpeed && *model.MinSpeed > *model.MaxSpeed))
      throw ERigInputError(first, model.MinSpeed ? "max_speed" : "min_speed",
                           "model " + model.Name + " needs both min_speed and max_speed, the minimum first");
  }
  return data;
}

}  // namespace tarvex
