#include "cli/Cli.h"

#include <cstdint>
#include <exception>
#include <ostream>

#include "app/VerInfo.h"
#include "cli/CliCommand.h"
#include "common/NumberConvert.h"
#include "platform/FileSystem.h"

namespace tarvex {

namespace {

constexpr TCliCommand kCommands[] = {
    {"models", "CATALOGUE", "the catalogue's header and its models in file order", 1, 1, true, false, RunModels},
    {"select", "CATALOGUE MODEL FLOW PRESSURE", "solve the speed of a model for a duty and report it", 4, 4, true,
     true, RunSelect},
    {"speed", "CATALOGUE MODEL FLOW SPEED",
     "the static pressure at that flow and speed becomes the duty, which is then solved", 4, 4, true, true, RunSpeed},
    {"browse", "CATALOGUE MODEL", "a model at its reference speed and nominal flow", 2, 2, true, false, RunBrowse},
    {"find", "CATALOGUE FLOW PRESSURE", "the best model of the catalogue for a duty, and its report", 3, 3, true,
     true, RunFind},
    {"rank", "CATALOGUE FLOW PRESSURE", "every model solved for a duty, best first", 3, 3, true, true, RunRank},
    {"check", "[--strict] CATALOGUE...",
     "load every model and list every fault and warning; exit 1 for a fault (--strict: or a warning)", 1, SIZE_MAX,
     false, false, RunCheck},
    {"batch", "CATALOGUE SCHEDULE.csv", "one Find per row of a CSV schedule (tag,flow,pressure); CSV out", 2, 2,
     false, true, RunBatch},
    {"units", "[KIND]", "the unit table: every kind, or one named as utAirFlowPrim or by its ordinal", 0, 1, true,
     false, RunUnits},
};

constexpr const char* kUnitsNote =
    "Flows are in m³/s, pressures in Pa, speeds in rpm; --flow-unit, --pressure-unit and\n"
    "--speed-unit U (select, speed, find, rank, batch) read the numbers given in the unit U\n"
    "(a label or identifier such as l/s, cfm, kPa, InchWg); results stay in m³/s, Pa and rpm.\n";

void ToolHelp(std::ostream& out) {
  out << "Usage: tarvex-cli COMMAND [--json] ARGUMENTS...\n"
         "       tarvex-cli --version\n"
         "Selects fans from Tarvex catalogues (.tfn files) without the window.\n\nCommands:\n";
  for (const auto& command : kCommands) out << "  " << command.Name << ' ' << command.Usage << "\n      " << command.Summary << '\n';
  out << '\n' << kUnitsNote
      << "--json (models, select, speed, browse, find, rank, units) writes one JSON value.\n"
         "Exit status: 0 when the fan's status ends Ready, 1 when not or when a catalogue\n"
         "cannot be read, 2 for a usage error. 'tarvex-cli COMMAND --help' tells more.\n";
}

void CommandHelp(const TCliCommand& command, std::ostream& out) {
  out << "Usage: tarvex-cli " << command.Name << (command.TakesJson ? " [--json]" : "")
      << (command.TakesUnits ? " [--flow-unit U] [--pressure-unit U] [--speed-unit U]" : "") << ' ' << command.Usage << "\n"
      << command.Summary << ".\n" << kUnitsNote;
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
    err << "tarvex-cli: unknown command '" << args[0] << "'\n";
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
      } else if (quantity != nullptr && command->TakesUnits) {
        if (++i == args.size()) throw ECliUsage(arg + " needs a unit");
        ChooseUnit(*quantity, args[i]);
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
    err << "tarvex-cli " << command->Name << ": " << e.what() << '\n';
    CommandHelp(*command, err);
    return ceUsage;
  } catch (const std::exception& e) {
    // A catalogue number that cannot be read, or a file that cannot.
    err << "tarvex-cli " << command->Name << ": " << e.what() << '\n';
    return ceFault;
  }
}

}  // namespace tarvex
