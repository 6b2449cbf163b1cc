#include "cli/Cli.h"

#include <cstdint>
#include <exception>
#include <ostream>

#include "app/VerInfo.h"
#include "cli/CliCommand.h"
#include "cli/ModelChoice.h"
#include "cli/TerminalText.h"
#include "common/NumberConvert.h"
#include "platform/FileSystem.h"

namespace tarvex {

namespace {

// What select, speed, browse and find write.
#define TARVEX_DUTY_OUTPUT                                                                                       \
  "Text: a line [MAKER]  MODEL, then the report: nine lines of label, tab, number, tab, unit (Fan Speed,\n"     \
  "Volume Flow, Nominal Flow, Static, Dynamic and Total Pressure, Shaft Power, Fan Efficiency, Sound Power),\n" \
  "or the status text alone when the status is not Ready.\n"                                                    \
  "JSON keys: catalogue, maker, model, status, status_text, speed, root_speed, flow, nominal_flow,\n"          \
  "p_static, p_dynamic, p_total, power, efficiency, sound, r2 (null when not fitted for this model),\n"        \
  "fit_status, coefficients, report (the text lines)"

constexpr TCliCommand kCommands[] = {
    {"models", "CATALOGUE", "the catalogue's header and its models in file order",
     "Text: Maker, Range, Description, Version, Density, Kind and Models (the count), each a name, a tab and\n"
     "its value, then one model name a line.\n"
     "JSON keys: maker, range, description, version, density, kind, models (array of names), status.\n",
     1, 1, true, cuNone, RunModels},
    {"select", "CATALOGUE MODEL FLOW PRESSURE", "solve the speed of a model for a duty and report it",
     TARVEX_DUTY_OUTPUT ".\n", 4, 4, true, cuFlow | cuPressure, RunSelect},
    {"speed", "CATALOGUE MODEL FLOW SPEED",
     "the static pressure at that flow and speed becomes the duty, which is then solved",
     "SPEED must be a positive number.\n" TARVEX_DUTY_OUTPUT ".\n", 4, 4, true, cuFlow | cuSpeed, RunSpeed},
    {"browse", "CATALOGUE MODEL", "a model at its reference speed and nominal flow",
     TARVEX_DUTY_OUTPUT "; root_speed is null.\n", 2, 2, true, cuNone, RunBrowse},
    {"find", "CATALOGUE FLOW PRESSURE", "the best model of the catalogue for a duty, and its report",
     "First line: Chosen model, tab, its index, tab, its name; or No model qualifies for the duty.\n"
     TARVEX_DUTY_OUTPUT ",\nindex (null when no model qualifies), qualified (true or false).\n",
     3, 3, true, cuFlow | cuPressure, RunFind},
    {"rank", "CATALOGUE FLOW PRESSURE", "every model solved for a duty, best first",
     "The first row is find's choice: the models the search accepts, by deviation, then the others in\n"
     "file order.\n"
     "Text columns: Model, Deviation (m³/s), Speed (rpm), Power (kW), Eff (%), Sound (dB), Status.\n"
     "JSON: an array of objects with the keys model, deviation, speed, power, efficiency, sound, status,\n"
     "status_text, qualified.\n",
     3, 3, true, cuFlow | cuPressure, RunRank},
    {"check", "[--strict] CATALOGUE...",
     "load every model and list every fault and warning; exit 1 for a fault (--strict: or a warning)",
     "Text: one fault or warning a line, CATALOGUE [SECTION]: fault, or CATALOGUE [SECTION]: warning: text;\n"
     "then No faults found, or No faults found, but warnings.\n",
     1, SIZE_MAX, false, cuNone, RunCheck},
    {"batch", "CATALOGUE SCHEDULE.csv", "one Find per row of a CSV schedule (tag,flow,pressure); CSV out",
     "The schedule is CSV (UTF-8, a byte-order mark is skipped); its first row is the header line\n"
     "  tag,flow,pressure\n"
     "Lines that begin with # are comments and pass through. Fields holding commas, quotes or line\n"
     "breaks are quoted, with quotes doubled. Every row gives one output row in the same place:\n"
     "  tag,flow (UNIT),pressure (UNIT),model,speed (rpm),power (kW),efficiency (%),sound (dB),status\n"
     "flow and pressure are echoed in the units given; a row that fails has its error as its status.\n",
     2, 2, false, cuFlow | cuPressure, RunBatch},
    {"units", "[KIND]", "the unit table: every kind, or one named as utAirFlowPrim or by its ordinal",
     "Text: a line KIND (ordinal)  name, then one line a unit: index, label, identifier, factor, offset,\n"
     "format (display = offset + factor x base).\n"
     "JSON: an array of objects with the keys kind, ordinal, name, units (objects with index, label,\n"
     "identifier, factor, offset, format).\n",
     0, 1, true, cuNone, RunUnits},
};

#undef TARVEX_DUTY_OUTPUT

constexpr const char* kUnitsNote =
    "Flows are in m³/s, pressures in Pa, speeds in rpm; a unit option reads the numbers given\n"
    "in the unit U (a label or identifier such as l/s, cfm, kPa, InchWg); results stay in m³/s,\n"
    "Pa and rpm.\n";

// The commands that take an option, as "select, speed, find".
std::string CommandsTaking(bool (*takes)(const TCliCommand&, unsigned), unsigned use) {
  std::string names;
  for (const auto& command : kCommands)
    if (takes(command, use)) names += (names.empty() ? "" : ", ") + std::string(command.Name);
  return names;
}

void ToolHelp(std::ostream& out) {
  out << "Usage: tarvex-cli COMMAND [OPTIONS] ARGUMENTS...\n"
         "       tarvex-cli --version\n"
         "Selects fans from Tarvex catalogues (.tfn files) without the window.\n\nCommands:\n";
  for (const auto& command : kCommands) out << "  " << command.Name << ' ' << command.Usage << "\n      " << command.Summary << '\n';
  out << '\n' << kUnitsNote;
  const TCliArgs units;
  const auto takesUnit = [](const TCliCommand& command, unsigned use) { return (command.Units & use) != 0; };
  for (const TCliQuantity* quantity : {&units.Flow, &units.Pressure, &units.Speed})
    out << quantity->Option << " U: " << CommandsTaking(takesUnit, quantity->Use) << ".\n";
  out << "--json (" << CommandsTaking([](const TCliCommand& command, unsigned) { return command.TakesJson; }, 0)
      << ") writes one JSON value.\n"
         "Exit status: 0 when the fan's status ends Ready, 1 when not or when a catalogue\n"
         "cannot be read, 2 for a usage error. 'tarvex-cli COMMAND --help' tells more.\n";
}

void UsageLine(const TCliCommand& command, std::ostream& out) {
  const TCliArgs units;
  out << "Usage: tarvex-cli " << command.Name << (command.TakesJson ? " [--json]" : "");
  for (const TCliQuantity* quantity : {&units.Flow, &units.Pressure, &units.Speed})
    if (command.Units & quantity->Use) out << " [" << quantity->Option << " U]";
  out << ' ' << command.Usage << '\n';
}

void CommandHelp(const TCliCommand& command, std::ostream& out) {
  UsageLine(command, out);
  out << command.Summary << ".\n" << command.Output;
  if (command.Units != cuNone) out << kUnitsNote;
}

const TCliCommand* FindCommand(const std::string& name) {
  for (const auto& command : kCommands)
    if (name == command.Name) return &command;
  return nullptr;
}

// The version block this program carries, shown as the window's caption shows its own.
int ShowVersion(std::ostream& out, std::ostream& err) {
  try {
    out << VersionCaption(ExecutablePath().value_or("")) << '\n';
    return ceOk;
  } catch (const std::exception& e) {
    err << "tarvex-cli: " << e.what() << '\n';
    return ceFault;
  }
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    ToolHelp(args.empty() ? err : out);
    return args.empty() ? ceUsage : ceOk;
  }
  if (args[0] == "--version") return ShowVersion(out, err);
  const TCliCommand* command = FindCommand(args[0]);
  if (command == nullptr) {
    err << "tarvex-cli: unknown command '" << EscapeControls(args[0]) << "'\n";
    ToolHelp(err);
    return ceUsage;
  }
  TCliArgs parsed;
  try {
    for (std::size_t i = 1; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (arg == "--help" || arg == "-h") {
        CommandHelp(*command, out);
        return ceOk;
      }
      TCliQuantity* quantity = arg == parsed.Flow.Option       ? &parsed.Flow
                               : arg == parsed.Pressure.Option ? &parsed.Pressure
                               : arg == parsed.Speed.Option    ? &parsed.Speed
                                                               : nullptr;
      if (arg == "--json" && command->TakesJson) {
        parsed.Json = true;
      } else if (arg == "--strict" && command->Run == RunCheck) {  // only check has warnings
        parsed.Strict = true;
      } else if (quantity != nullptr && (command->Units & quantity->Use)) {
        if (++i == args.size()) throw ECliUsage(arg + " needs a unit");
        ChooseUnit(*quantity, args[i]);
      } else if (quantity != nullptr) {
        throw ECliUsage(arg + " does not apply to " + command->Name);
      } else if (arg.starts_with("--")) {
        throw ECliUsage("unknown option '" + arg + "'");
      } else {
        parsed.Positional.push_back(arg);
      }
    }
    if (parsed.Positional.size() < command->MinArgs || parsed.Positional.size() > command->MaxArgs)
      throw ECliUsage("wrong number of arguments");
    TCliStreams streams{out, err};
    return command->Run(parsed, streams);
  } catch (const ECliUsage& e) {
    err << "tarvex-cli " << command->Name << ": " << EscapeControls(e.what()) << '\n';
    UsageLine(*command, err);
    err << "'tarvex-cli " << command->Name << " --help' tells more.\n";
    return ceUsage;
  } catch (const EConvertError& e) {
    // A catalogue number that cannot be read: where it is, and the text.
    err << "tarvex-cli " << command->Name << ": " << EscapeControls(ConvertFaultText(e)) << '\n';
    return ceFault;
  } catch (const std::exception& e) {
    // A file that cannot be read.
    err << "tarvex-cli " << command->Name << ": " << EscapeControls(e.what()) << '\n';
    return ceFault;
  }
}

}  // namespace tarvex
