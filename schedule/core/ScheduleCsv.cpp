#include "schedule/core/ScheduleCsv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "fan/AirAtSite.h"
#include "fan/FanSet.h"
#include "fan/LoadProfile.h"
#include "fan/SettingRanges.h"
#include "common/TextEncoding.h"
#include "platform/TextDecode.h"
#include "selection/Csv.h"
#include "selection/Json.h"
#include "selection/SelectionOutput.h"
#include "common/NumberConvert.h"
#include "common/NumberRead.h"
#include "common/StringUtil.h"
#include "schedule/core/AirText.h"
#include "schedule/core/ProjectEnergy.h"
#include "schedule/core/RowTextLimit.h"
#include "selection/ReadingNumbers.h"
#include "units/Conv.h"
#include "units/UnitLookup.h"

namespace tarvex {

namespace {

// Spreadsheets take CSV with CR LF line ends, and read it as UTF-8 only
// when it starts with a byte-order mark.
constexpr std::string_view kLineEnd = "\r\n";

// A column that a schedule reads: its name in the header and, for numbers,
// the kind of their units (utNone: percent) and the unit the rows hold; the
// title the window shows it by where that is another.
struct TColumn {
  const char* Name;
  bool Number = false;
  TUnitsType Kind = utNone;
  int BaseIndex = 0;
  const char* Title = nullptr;
};

enum TColumnId { ciTag, ciService, ciFlow, ciPressure, ciDensity, ciTemperature, ciAltitude, ciHumidity,
                 ciScope, ciCatalogue, ciChoice, ciModel, ciQuantity, ciLocation, ciCategory, ciFans, ciArrangement, ciOffset,
                 ciProfile, ciAir, ciCount };

constexpr std::array<TColumn, ciCount> kColumns = {{
    {"tag"},
    {"service"},
    {"flow", true, utAirFlowPrim, 0},
    {"pressure", true, utAirPressDrop, 1, "static pressure"},  // Pa
    {"air density", true, utDensity, 0},
    {"temperature", true, utTemperature, 0},
    {"altitude", true, utAltitude, 0},
    {"humidity", true, utNone, 0},
    {"scope"},
    {"catalogue"},
    {"choice"},
    {"model"},
    {"quantity", false, utNone, 0, "qty"},
    {"location"},
    {"category"},
    {"fans"},
    {"arrangement"},
    {"offset", true, utAirPressDrop, 1},  // Pa
    {"load profile"},
    {"air"},  // the window's Air column, in the texts of its cell
}};

// The choice column's words: a fan the engineer chose, or the best of the
// row's scope for its duty, found afresh at every solve.
constexpr const char* kChosen = "chosen";
constexpr const char* kBestOfScope = "best of scope";

std::string UnitText(const TColumn& column, int unit) {
  return column.Kind == utNone ? "%" : UnitLabel(column.Kind, unit);
}

// The unit of a column named by its label, identifier or a spreadsheet's spelling.
std::optional<TUnitSpelling> FindUnit(const TColumn& column, std::string_view text) {
  if (column.Kind != utNone) return FindUnitSpelling(column.Kind, text);
  return text == "%" ? std::optional(TUnitSpelling{}) : std::nullopt;
}

std::string HeaderName(TColumnId id, int unit) {
  const TColumn& column = kColumns[id];
  return std::string(column.Name) + (column.Number ? " (" + UnitText(column, unit) + ")" : "");
}

// What turns a value the rows hold into the unit of a column.
struct TScale {
  double Offset = 0;
  double Factor = 1;
};

TScale ScaleOf(const TColumn& column, int unit) {
  std::string format, label;
  TScale scale;
  GetUnitInfo(column.Kind, unit, column.BaseIndex, format, label, scale.Offset, scale.Factor);
  return scale;
}

std::string NumberField(TColumnId id, int unit, double value) {
  const TScale scale = ScaleOf(kColumns[id], unit);
  return RoundTripNumber(ToDisplay(scale.Offset, scale.Factor, value));
}

// A number in the unit the rows hold it in.
std::string BaseField(TColumnId id, double value) { return NumberField(id, kColumns[id].BaseIndex, value); }

TDutyUnits DutyUnitsOf(const TProject& project) { return {project.FlowUnits, project.PressureUnits}; }

char SeparatorOf(TCsvDialect dialect) { return dialect == TCsvDialect::Semicolon ? ';' : ','; }

const TNumberFormat& NumbersOf(TCsvDialect dialect) {
  return dialect == TCsvDialect::Semicolon ? SemicolonCsvNumbers() : CommaCsvNumbers();
}

// A field as the dialect writes it: a number with its decimal comma where
// the dialect has one; a text as it stands.
std::string DialectField(std::string field, TCsvDialect dialect) {
  double number = 0;
  if (ReadReal(field, number) == TRealRead::Ok) return LocalNumberText(field, NumbersOf(dialect));
  return field;
}



// The schedule's own columns follow the batch's.
std::vector<std::string> ScheduleHeader(const TProject& project) {
  std::vector<std::string> header = DutyCsvHeader(DutyUnitsOf(project));
  auto submittal = SubmittalCsvHeader();
  header.insert(header.end() - 1, submittal.begin(), submittal.end());  // before the status
  const std::string currency = project.Settings.Price.Currency;
  header.insert(header.end() - 1, {"annual energy (kWh/a)", "annual cost (" + currency + "/a)"});
  for (const TColumnId id : {ciService, ciQuantity, ciLocation, ciDensity, ciTemperature, ciAltitude, ciHumidity,
                             ciScope, ciCatalogue, ciChoice, ciCategory, ciFans, ciArrangement})
    header.push_back(HeaderName(id, kColumns[id].BaseIndex));
  header.push_back(HeaderName(ciOffset, project.PressureUnits));
  header.push_back(HeaderName(ciProfile, 0));
  return header;
}

// A figure of the results, rounded for reading unless the precision is Full;
// empty when there is none.
std::string ResultFigure(std::optional<double> value, TCsvPrecision precision, std::string (*reading)(double)) {
  if (!value) return {};
  return precision == TCsvPrecision::Full ? RoundTripNumber(*value) : reading(*value);
}

// The catalogue and model columns hold the fan chosen for the row or else
// the one found for it; the choice column says which, so that a row read
// back takes the best model afresh as it did before. What the engineer
// typed (duty, air) keeps every digit whatever the precision, so that a
// schedule read back is the same schedule; a flow or pressure not given is
// empty. The results are rounded for reading unless the precision is Full.
std::vector<std::string> ScheduleFields(const TProject& project, const TScheduleRow& row, const TRowResult& result,
                                        TCsvPrecision precision, TCsvDialect dialect) {
  const bool chosen = !row.Catalogue.empty() && !row.Model.empty();
  const auto number = [dialect](std::string field) { return DialectField(std::move(field), dialect); };
  const auto duty = [&](TColumnId id, int unit, double value) {
    return IsGiven(value) ? number(NumberField(id, unit, value)) : std::string();
  };
  std::vector<std::string> fields = {row.Tag, duty(ciFlow, project.FlowUnits, row.Flow),
                                     duty(ciPressure, project.PressureUnits, row.Pressure),
                                     chosen ? row.Model : result.Model};
  for (auto& field : PointCsvFields(result.Point, DutyUnitsOf(project), precision)) fields.push_back(number(field));
  for (auto& field : FigureCsvFields(result.Figures, precision)) fields.push_back(number(field));
  for (auto& field : SubmittalCsvFields(result.Figures, precision)) fields.push_back(number(field));
  fields.push_back(number(ResultFigure(RowAnnualEnergy(result), precision, EnergyReading)));
  fields.push_back(number(ResultFigure(RowAnnualCost(result, project.Settings), precision, CostReading)));
  fields.push_back(result.Status);
  fields.push_back(row.Service);
  fields.push_back(std::to_string(row.Quantity));
  fields.push_back(row.Location);
  const TRowAir& air = row.Air;
  const bool density = air.Kind == TAirKind::Density, conditions = air.Kind == TAirKind::Conditions;
  fields.push_back(density ? number(BaseField(ciDensity, air.Density)) : "");
  fields.push_back(conditions ? number(BaseField(ciTemperature, air.Temperature)) : "");
  fields.push_back(conditions ? number(BaseField(ciAltitude, air.Altitude)) : "");
  fields.push_back(conditions ? number(BaseField(ciHumidity, air.Humidity)) : "");
  fields.push_back(row.Scope);
  fields.push_back(chosen ? row.Catalogue : result.Catalogue);
  fields.push_back(chosen ? kChosen : kBestOfScope);
  fields.push_back(CategoryName(row.Category));
  fields.push_back(FansText(row.Set));
  fields.push_back(ArrangementText(row.Set.Arrangement));
  fields.push_back(number(NumberField(ciOffset, project.PressureUnits, row.Offset)));
  fields.push_back(row.Profile ? LoadProfileText(*row.Profile, NumbersOf(dialect)) : "");
  return fields;
}

[[noreturn]] void Fail(std::size_t row, const std::string& column, const std::string& why) {
  throw EScheduleCsvError("row " + std::to_string(row) + (column.empty() ? "" : ", " + column) + ": " + why);
}

// The fields of a record without the empty fields that end it (a spreadsheet
// writes one for every empty column it exports).
std::size_t UsedFieldCount(const TCsvRecord& record) {
  std::size_t count = record.Fields.size();
  while (count > 0 && TrimBlanks(record.Fields[count - 1]).empty()) --count;
  return count;
}

std::string UnitList(const TColumn& column) {
  std::string list;
  const int count = column.Kind == utNone ? 1 : UnitCount(column.Kind);
  for (int unit = 0; unit < count; ++unit) list += (unit ? ", " : "") + UnitText(column, unit);
  return list;
}

// Where the header puts each column a schedule reads, and the unit of its
// numbers. Other columns (the results) are ignored, and named.
class TScheduleHeader {
 public:
  TScheduleHeader(const TCsvRecord& record, const TNumberFormat& numbers, const TScheduleCsvReading& reading)
      : fieldCount_(UsedFieldCount(record)), numbers_(numbers), reading_(reading) {
    for (std::size_t index = 0; index < record.Fields.size(); ++index)
      if (!Place(record, index) && !TrimBlanks(record.Fields[index]).empty())
        ignored_.push_back(std::string(TrimBlanks(record.Fields[index])));
    for (const TColumnId id : {ciTag, ciFlow, ciPressure})
      if (!places_[id])
        Fail(record.Row, "", std::string("the header has no '") + kColumns[id].Name +
                                 "' column; a schedule needs at least tag, flow and pressure");
  }

  std::size_t FieldCount() const { return fieldCount_; }
  const std::vector<std::string>& Ignored() const { return ignored_; }
  const TNumberFormat& Numbers() const { return numbers_; }

  std::string_view Text(const TCsvRecord& record, TColumnId id) const { return TrimBlanks(Field(record, id)); }

  // A text the user wrote into the row, refused when longer than a row takes.
  // The blanks before a formula's first character stay: they keep a
  // spreadsheet from taking the text for a formula, and the text is the user's.
  std::string UserText(const TCsvRecord& record, TColumnId id) const {
    const std::string_view field = Field(record, id);
    std::string_view text = TrimBlanks(field);
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
      text = field.substr(0, static_cast<std::size_t>(text.data() + text.size() - field.data()));
    if (const std::string problem = RowTextProblem(text); !problem.empty()) Fail(record.Row, kColumns[id].Name, problem);
    return std::string(text);
  }

  // The number of a column in the unit the rows hold; none when it is empty.
  std::optional<double> Number(const TCsvRecord& record, TColumnId id) const {
    const std::string_view text = Text(record, id);
    if (text.empty()) return std::nullopt;
    const char* name = kColumns[id].Name;
    const std::string quoted = "'" + std::string(text) + "'";
    double value = 0;
    const TNumberRead read = ReadNumber(text, numbers_, value);
    if (read != TNumberRead::Ok && read != TNumberRead::OutOfRange)
      Fail(record.Row, name, NumberProblem(text, read, numbers_));
    const TPlace& place = *places_[id];
    const TScale scale = ScaleOf(kColumns[id], place.Unit.Unit);
    const double base = FromDisplay(scale.Offset, scale.Factor, value * place.Unit.Factor);
    if (read == TNumberRead::OutOfRange || !std::isfinite(base)) Fail(record.Row, name, quoted + " is out of range");
    return base;
  }

  // A number that must be there and in its range, in the unit the rows hold
  // (as the solve needs a flow and a pressure).
  // what: "a flow", unit: the unit of the range, "m³/s".
  double RangedNumber(const TCsvRecord& record, TColumnId id, const TValueRange& range, const char* what,
                      const char* unit) const {
    const auto number = Number(record, id);
    if (!number) Fail(record.Row, kColumns[id].Name, "empty; a number is needed");
    if (!range.Holds(*number))
      Fail(record.Row, kColumns[id].Name,
           "'" + std::string(Text(record, id)) + "' is not " + what + " " + RangeText(range) + " " + unit);
    return *number;
  }

 private:
  // The field of the column as written; empty when the record has none.
  std::string_view Field(const TCsvRecord& record, TColumnId id) const {
    const auto& place = places_[id];
    return place && place->Index < record.Fields.size() ? std::string_view(record.Fields[place->Index]) : "";
  }

  struct TPlace {
    std::size_t Index;
    TUnitSpelling Unit;
  };

  // Whether a header's name is the column's: its name, the window's title or
  // a spelling the reader was given.
  bool Names(const TColumn& column, std::string_view name) const {
    if (SameText(name, column.Name) || (column.Title && SameText(name, column.Title))) return true;
    return std::ranges::any_of(reading_.Titles, [&](const TColumnTitle& title) {
      return SameText(title.Column, column.Name) && SameText(title.Title, name);
    });
  }

  // Places the column of the header's field; false for a column it does not read.
  bool Place(const TCsvRecord& record, std::size_t index) {
    const std::string_view field = TrimBlanks(record.Fields[index]);
    const TColumnName name = SplitColumnUnit(field);
    for (std::size_t id = 0; id < kColumns.size(); ++id) {
      const TColumn& column = kColumns[id];
      if (!Names(column, column.Number ? name.Name : field)) continue;
      const auto unit = name.Unit ? FindUnit(column, *name.Unit) : TUnitSpelling{column.BaseIndex};
      if (!unit)
        Fail(record.Row, std::string(field),
             "'" + std::string(*name.Unit) + "' is not a unit of " + column.Name + " (" + UnitList(column) + ")");
      if (places_[id]) Fail(record.Row, std::string(field), "a second column of " + std::string(column.Name));
      places_[id] = TPlace{index, *unit};
      return true;
    }
    return false;
  }

  std::size_t fieldCount_;
  const TNumberFormat& numbers_;
  const TScheduleCsvReading& reading_;
  std::vector<std::string> ignored_;
  std::array<std::optional<TPlace>, ciCount> places_;
};

// Runs a check of the solve (the air's, the set's); its refusal names the row
// and the column.
template <class Check>
void CheckColumn(const TCsvRecord& record, TColumnId id, Check check) {
  try {
    check();
  } catch (const std::invalid_argument& error) {
    Fail(record.Row, kColumns[id].Name, error.what());
  }
}

TRowAir ReadAir(const TScheduleHeader& header, const TCsvRecord& record) {
  TRowAir air;
  const auto density = header.Number(record, ciDensity);
  const auto temperature = header.Number(record, ciTemperature), altitude = header.Number(record, ciAltitude),
             humidity = header.Number(record, ciHumidity);
  const bool conditions = temperature || altitude || humidity;
  if (const std::string_view text = header.Text(record, ciAir); !text.empty()) {
    if (density || conditions)
      Fail(record.Row, kColumns[ciAir].Name,
           "give the air in its own column or as the air density or temperature, altitude and humidity, not both");
    CheckColumn(record, ciAir, [&] { air = ParseAirCellText(text, header.Numbers()); });
    return air;
  }
  if (density && conditions)
    Fail(record.Row, kColumns[ciDensity].Name,
         "give the air density or the temperature, altitude and humidity, not both");
  if (density) {
    air.Kind = TAirKind::Density;
    air.Density = *density;
    CheckColumn(record, ciDensity, [&] { CheckedAirDensity(air.Density); });
  } else if (conditions) {
    // The air at the site follows from all three; a temperature left out
    // is not taken to be the catalogue's.
    if (!temperature)
      Fail(record.Row, kColumns[altitude ? ciAltitude : ciHumidity].Name,
           "give the temperature too; the air's density needs it with the altitude and humidity");
    air.Kind = TAirKind::Conditions;
    air.Temperature = *temperature;
    air.Altitude = altitude.value_or(air.Altitude);
    air.Humidity = humidity.value_or(air.Humidity);
    // The column at fault is the first whose value the density refuses.
    CheckColumn(record, ciTemperature, [&] { SiteAirDensity(air.Temperature); });
    CheckColumn(record, ciAltitude, [&] { SiteAirDensity(air.Temperature, air.Altitude); });
    CheckColumn(record, ciHumidity, [&] { SiteAirDensity(air.Temperature, air.Altitude, air.Humidity); });
  }
  return air;
}

// The set of fans, its system curve's offset and its load profile; a file
// without these columns holds one fan, no offset and the project's profile.
void ReadSystem(const TScheduleHeader& header, const TCsvRecord& record, TScheduleRow& row) {
  if (const std::string arrangement(header.Text(record, ciArrangement)); !arrangement.empty()) {
    const auto read = ArrangementFromName(arrangement);
    if (!read) Fail(record.Row, kColumns[ciArrangement].Name, "'" + arrangement + "' is neither Parallel nor Series");
    row.Set.Arrangement = *read;
  }
  if (const std::string fans(header.Text(record, ciFans)); !fans.empty()) {
    const auto read = FansFromText(fans, row.Set.Arrangement);
    if (!read)
      Fail(record.Row, kColumns[ciFans].Name,
           "'" + fans + "' is not a count of fans from 1 to " + std::to_string(kMaxFansInSet) +
               ", with \"+1\" for a spare");
    row.Set = *read;
  }
  row.Offset = header.Number(record, ciOffset).value_or(0);
  CheckColumn(record, ciOffset, [&] { CheckSystemOffset(row.Offset, row.Pressure); });
  if (const std::string_view profile = header.Text(record, ciProfile); !profile.empty())
    CheckColumn(record, ciProfile, [&] { row.Profile = LoadProfileFromText(profile, header.Numbers()); });
}

// Whether the record's catalogue and model are the row's choice: both given,
// and the choice column, where it is filled, says chosen. A model alone, or
// one the choice column calls the best of the scope, is what a run found for
// the row, and the row looks for its best afresh.
bool Chosen(const TScheduleHeader& header, const TCsvRecord& record) {
  const std::string choice(header.Text(record, ciChoice));
  const bool best = SameText(choice, kBestOfScope);
  if (!choice.empty() && !best && !SameText(choice, kChosen))
    Fail(record.Row, kColumns[ciChoice].Name,
         "'" + choice + "' is neither \"" + kChosen + "\" nor \"" + kBestOfScope + "\"");
  return !best && !header.Text(record, ciCatalogue).empty() && !header.Text(record, ciModel).empty();
}

TScheduleRow ReadRow(const TScheduleHeader& header, const TCsvRecord& record) {
  if (record.QuoteLeftOpen) Fail(record.Row, "", "a quote is left open");
  if (UsedFieldCount(record) > header.FieldCount())
    Fail(record.Row, "", std::to_string(UsedFieldCount(record)) + " fields, more than the " +
                             std::to_string(header.FieldCount()) + " columns of the header");
  TScheduleRow row;
  row.Tag = header.UserText(record, ciTag);
  row.Service = header.UserText(record, ciService);
  row.Flow = header.RangedNumber(record, ciFlow, kDutyFlowRange, "a flow", "m³/s");
  row.Pressure = header.RangedNumber(record, ciPressure, kDutyPressureRange, "a pressure", "Pa");
  row.Air = ReadAir(header, record);
  row.Scope = header.Text(record, ciScope);
  row.Location = header.UserText(record, ciLocation);
  if (const std::string quantity(header.Text(record, ciQuantity)); !quantity.empty()) {
    const auto count = TryStrToInt(quantity);
    if (!count || *count < 1) Fail(record.Row, kColumns[ciQuantity].Name, "'" + quantity + "' is not a whole number of at least 1");
    row.Quantity = *count;
  }
  if (const std::string category(header.Text(record, ciCategory)); !category.empty()) {
    const auto read = CategoryFromName(category.c_str());
    if (!read) Fail(record.Row, kColumns[ciCategory].Name, "'" + category + "' is none of A, B, C, D");
    row.Category = *read;
  }
  ReadSystem(header, record, row);
  if (Chosen(header, record)) {
    row.Catalogue = header.Text(record, ciCatalogue);
    row.Model = header.Text(record, ciModel);
  }
  return row;
}

bool Skipped(const TCsvRecord& record) { return record.Comment || UsedFieldCount(record) == 0; }

}  // namespace

std::string ScheduleCsv(const TProject& project, const std::vector<TRowResult>& results, TCsvPrecision precision,
                        TCsvDialect dialect) {
  if (results.size() != project.Rows.size()) throw std::invalid_argument("ScheduleCsv: one result per row is needed");
  const char separator = SeparatorOf(dialect);
  std::string text = std::string(kUtf8Bom) + CsvRecord(ScheduleHeader(project), separator) + std::string(kLineEnd);
  for (std::size_t i = 0; i < results.size(); ++i)
    text += CsvRecord(ScheduleFields(project, project.Rows[i], results[i], precision, dialect), separator) +
            std::string(kLineEnd);
  return text;
}

TScheduleCsvRead ReadScheduleCsv(const std::string& bytes, const TScheduleCsvReading& reading) {
  TDecodedText decoded = DecodeText(bytes);
  // A file in UTF-8 but for a stray byte would be read as Windows-1252
  // throughout, every other character beyond ASCII garbled: refused instead.
  if (decoded.Encoding == TTextEncoding::teWindows1252)
    if (const auto broken = FirstUtf8Break(bytes); broken && broken->OtherwiseUtf8) {
      const auto line = std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(broken->Offset), '\n') + 1;
      const auto byte = static_cast<unsigned char>(bytes[broken->Offset]);
      const char* const hex = "0123456789ABCDEF";
      throw EScheduleCsvError("line " + std::to_string(line) + ": the byte " + hex[byte >> 4] + hex[byte & 15] +
                              " (hexadecimal) is not UTF-8, as the rest of the file is; save the schedule as UTF-8 "
                              "throughout");
    }
  const std::string text = std::move(decoded.Text);
  const char separator = DetectCsvSeparator(text);
  const std::vector<TCsvRecord> records = ReadCsv(text, separator);
  for (const auto& record : records)
    if (record.Text.find('\0') != std::string::npos)
      Fail(record.Row, "", "a NUL byte, which no text holds; save the schedule as CSV");
  auto record = records.begin();
  while (record != records.end() && Skipped(*record)) ++record;
  if (record == records.end())
    throw EScheduleCsvError("no header row: the first row names the columns, at least tag, flow and pressure");
  if (record->QuoteLeftOpen) Fail(record->Row, "", "a quote is left open");
  const TScheduleHeader header(*record, CsvNumberFormat(separator, reading.TabNumbers), reading);
  TScheduleCsvRead read{{}, header.Ignored()};
  for (++record; record != records.end(); ++record)
    if (!Skipped(*record)) read.Rows.push_back(ReadRow(header, *record));
  return read;
}

}  // namespace tarvex
