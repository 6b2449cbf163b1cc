// units: the unit table, all kinds or one, as a table or JSON.
#include <ostream>

#include "cli/CliCommand.h"
#include "selection/Json.h"
#include "common/Format.h"
#include "units/UnitLookup.h"

namespace tarvex {

namespace {

// With no positional argument, the kinds are every ordinal UnitsTypeFromOrdinal accepts, in
// ordinal order. Otherwise only the first positional is looked up, and an unknown name is a usage
// error.
std::vector<TUnitsType> KindsToShow(const TCliArgs& args) {
  std::vector<TUnitsType> kinds;
  if (args.Positional.empty()) {
    for (int ordinal = 0; ordinal < kUnitsTypeCount; ++ordinal) {
      TUnitsType kind;
      if (UnitsTypeFromOrdinal(ordinal, kind)) kinds.push_back(kind);
    }
    return kinds;
  }
  TUnitsType kind;
  if (!FindUnitsType(args.Positional[0], kind)) throw ECliUsage("unknown unit kind '" + args.Positional[0] + "'");
  return {kind};
}

}  // namespace

// Writes the kinds either as one JSON array of objects, each with its units nested, or as a text
// block per kind with one row per unit; both paths return ceOk.
int RunUnits(const TCliArgs& args, TCliStreams& io) {
  const std::vector<TUnitsType> kinds = KindsToShow(args);
  if (args.Json) {
    TJsonWriter json;
    json.BeginArray();
    for (const TUnitsType kind : kinds) {
      json.BeginObject()
          .Field("kind", UnitsTypeName(kind))
          .Field("ordinal", static_cast<int>(kind))
          .Field("name", UnitsTypeDescription(kind))
          .Key("units")
          .BeginArray();
      for (int i = 0; i < UnitCount(kind); ++i) {
        json.BeginObject()
            .Field("index", i)
            .Field("label", UnitLabel(kind, i))
            .Field("identifier", UnitIdentifier(kind, i))
            .Field("factor", UnitFactor(kind, i))
            .Field("offset", UnitOffset(kind, i))
            .Field("format", UnitFormat(kind, i))
            .EndObject();
      }
      json.EndArray().EndObject();
    }
    io.Out << json.EndArray().Text() << '\n';
    return ceOk;
  }
  for (const TUnitsType kind : kinds) {
    io.Out << UnitsTypeName(kind) << " (" << static_cast<int>(kind) << ")  " << UnitsTypeDescription(kind) << '\n';
    for (int i = 0; i < UnitCount(kind); ++i) {
      // Factor and offset are printed through RoundTripNumber in %-22s and %-8s columns; these
      // widths pad but never cut, since no precision is given, so a longer figure pushes the later
      // columns right.
      io.Out << Format("  %2d  %-12s %-10s %-22s %-8s %s\n", i, UnitLabel(kind, i), UnitIdentifier(kind, i),
                       RoundTripNumber(UnitFactor(kind, i)), RoundTripNumber(UnitOffset(kind, i)), UnitFormat(kind, i));
    }
  }
  return ceOk;
}

}  // namespace tarvex
