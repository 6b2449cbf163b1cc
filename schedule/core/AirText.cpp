/*
 * Converts a row's air between TRowAir and the one-cell text a user reads and types. AirCellText
 * writes the catalogue word, a density, or the three site conditions in a number format.
 * ParseAirCellText trims the text and takes empty or the catalogue word as catalogue air, and a
 * single density quantity as a density. Otherwise it reads each list-separated part as a
 * temperature, altitude or humidity. ReadQuantity splits each part into a number, read by the
 * format's rules, and a lowercased unit. Text that fits none of these throws std::invalid_argument
 * with examples written by AirCellText.
 */
#include "schedule/core/AirText.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/Format.h"
#include "common/NumberRead.h"
#include "common/StringUtil.h"
#include "common/Translate.h"
#include "fan/AirAtSite.h"

namespace tarvex {

namespace {

// A number followed by its unit, blanks between allowed: "35 °C", "1500m".
struct TQuantity {
  double Value = 0;
  std::string Unit;  // lower case, without blanks
};

// The length of what a number of the format may hold at the start of text:
// digits, signs, an exponent's E, its decimal separator, its group marks and
// blanks ("1 500 " of "1 500 m").
std::size_t NumberLength(std::string_view text, const TNumberFormat& format) {
  // Scans forward while characters can belong to a number. With a decimal ',' and a group mark
  // ".", "1.500,5 m" stops at the 'm', giving 8, trailing blank included.
  std::size_t end = 0;
  while (end < text.size()) {
    const char c = text[end];
    if (c == format.Decimal || c == ' ' || std::string_view("+-0123456789eE").find(c) != std::string_view::npos) {
      ++end;
      continue;
    }
    const auto mark = std::ranges::find_if(format.GroupMarks, [&](const std::string& m) {
      return text.substr(end).starts_with(m);
    });
    // A character that is neither a number character nor the start of a group mark ends the
    // number; a mark of several bytes is skipped whole.
    if (mark == format.GroupMarks.end()) break;
    end += mark->size();
  }
  return end;
}

std::optional<TQuantity> ReadQuantity(std::string_view text, const TNumberFormat& format) {
  text = TrimBlanks(text);
  const std::size_t end = NumberLength(text, format);
  // The optional starts holding 0 so that ReadNumber can write through *value.
  std::optional<double> value(0.0);
  if (ReadNumber(text.substr(0, end), format, *value) != TNumberRead::Ok) return std::nullopt;
  std::string unit;
  // The unit is everything after the number, lowercased with every blank removed, so "35 °C" gives
  // the unit "°c".
  for (const char c : LowerCase(text.substr(end)))
    if (c != ' ') unit += c;
  return TQuantity{*value, unit};
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  // Each separator ends a part, so "a;;b" gives three parts with an empty middle one, and a
  // trailing separator gives an empty last part.
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
    parts.push_back(text.substr(0, at));
  parts.push_back(text);
  return parts;
}

// A bare number without a unit counts as a density.
bool IsDensityUnit(const std::string& unit) { return unit.empty() || unit == "kg/m³" || unit == "kg/m3"; }

TRowAir Density(double density) {
  TRowAir air;
  air.Kind = TAirKind::Density;
  air.Density = density;
  return air;
}

// What the cell takes, with examples in the format.
[[noreturn]] void RefuseAirText(const TNumberFormat& format) {
  // Example conditions for the message, written through AirCellText so that they appear in the
  // user's number format.
  TRowAir site;
  site.Kind = TAirKind::Conditions;
  site.Temperature = 35;
  site.Altitude = 1500;
  site.Humidity = 40;
  throw std::invalid_argument(Format(Tx("ScheduleWindow", "Air must be \"catalogue\", a density such as \"%s\" or the "
                                                         "site's conditions such as \"%s\"."),
                                     AirCellText(Density(1.15), format), AirCellText(site, format)));
}

TRowAir ReadConditions(const std::vector<std::string_view>& parts, const TNumberFormat& format) {
  TRowAir air;
  air.Kind = TAirKind::Conditions;
  bool temperature = false, altitude = false, humidity = false;
  for (const std::string_view part : parts) {
    const std::optional<TQuantity> quantity = ReadQuantity(part, format);
    if (!quantity) RefuseAirText(format);
    const std::string& unit = quantity->Unit;
    // Each unit may appear once. A repeated unit, an unknown one, a part without a unit, or a part
    // that is not a number refuses the text.
    if ((unit == "°c" || unit == "c") && !temperature) {
      air.Temperature = quantity->Value;
      temperature = true;
    } else if (unit == "m" && !altitude) {
      air.Altitude = quantity->Value;
      altitude = true;
    } else if (unit == "%" && !humidity) {
      air.Humidity = quantity->Value;
      humidity = true;
    } else {
      RefuseAirText(format);
    }
  }
  // Conditions without a temperature are too easily a slip for a density.
  if (!temperature) RefuseAirText(format);
  SiteAirDensity(air.Temperature, air.Altitude, air.Humidity);  // refuses air the formulas do not hold for
  return air;
}

}  // namespace

std::string AirCellText(const TRowAir& air, const TNumberFormat& format) {
  // %g writes 1500 as "1500" and 1.15 as "1.15", with no trailing zeros, before LocalNumberText
  // applies the format.
  const auto number = [&](double value) { return LocalNumberText(Format("%g", value), format); };
  // The list separator and one blank go between conditions, e.g. "; " when the separator is a
  // semicolon.
  const std::string between = std::string(1, format.ListSeparator) + " ";
  switch (air.Kind) {
    case TAirKind::Catalogue:
      return kCatalogueAirText;
    case TAirKind::Density:
      return number(air.Density) + " kg/m³";
    case TAirKind::Conditions:
      return number(air.Temperature) + " °C" + between + number(air.Altitude) + " m" + between +
             number(air.Humidity) + " %";
  }
  // Reached only for a kind value outside the enumerators.
  return kCatalogueAirText;
}

TRowAir ParseAirCellText(std::string_view text, const TNumberFormat& format) {
  text = TrimBlanks(text);
  // An empty cell and the catalogue word both return a default-constructed TRowAir.
  if (text.empty() || SameText(text, kCatalogueAirText)) return {};
  const std::vector<std::string_view> parts = SplitAt(text, format.ListSeparator);
  // A single part with no unit or a density unit is a density, checked by CheckedAirDensity; any
  // other single part, such as "35 °C", falls through to the conditions.
  if (parts.size() == 1) {
    const std::optional<TQuantity> quantity = ReadQuantity(parts.front(), format);
    if (quantity && IsDensityUnit(quantity->Unit)) return Density(CheckedAirDensity(quantity->Value));
  }
  return ReadConditions(parts, format);
}

std::string AirDensityText(const TRowAir& air) {
  switch (air.Kind) {
    case TAirKind::Catalogue:
      return Tx("ScheduleWindow", "The density of the catalogue's air");
    case TAirKind::Density:
      return Format("%0.4f kg/m³", air.Density);
    case TAirKind::Conditions:
      // Conditions the formulas refuse show the refusal's message in place of a density.
      try {
        return Format("%0.4f kg/m³", SiteAirDensity(air.Temperature, air.Altitude, air.Humidity));
      } catch (const std::invalid_argument& error) {
        return error.what();
      }
  }
  return {};
}

}  // namespace tarvex
