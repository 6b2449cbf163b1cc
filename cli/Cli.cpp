/*
 * Turns the argument list after the program name into an exit status. Help and version are handled
 * first. Otherwise the command is found in kCommands by one word, or by two for a group such as
 * "catalogue build", its remaining arguments are parsed, and its handler is run. The kCommands
 * table drives both the dispatch and all the help: each entry's Units and Options bit masks choose
 * which unit options, valued options and notes its usage line and --help show. CommandsTaking
 * reads the same masks in reverse to name the commands each option applies to in the tool's help.
 * Exceptions become exit statuses: usage errors give 2, conversion and other std::exception
 * failures give 1.
 */
#include "cli/Cli.h"

#include <cstdint>
#include <exception>
#include <ostream>
#include <string_view>

#include "app/VerInfo.h"
#include "cli/ArgumentParser.h"
#include "cli/CliCommand.h"
#include "selection/ModelChoice.h"
#include "cli/SelectionOptions.h"
#include "selection/SelectionOutput.h"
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
  "When Ready, the figures of merit follow, label, tab, number (tab, unit), - when not computed:\n"          \
  "Air Density, Catalogue Density, FEI Total, FEI Static, Motor, Speed Fraction, BEP Flow Ratio;\n"           \
  "then one line a warning: Warning, tab, code, tab, text.\n"                                                  \
  "JSON: the figures are null unless the status is 0 (Ready).\n"                                               \
  "JSON keys: catalogue, maker, model, status, status_text, speed, root_speed, flow, nominal_flow,\n"          \
  "p_static, p_dynamic, p_total, power, efficiency, sound, r2 (null when not fitted for this model),\n"        \
  "fit_status, coefficients, report (the text lines),\n" TARVEX_FIGURE_KEYS

// Table order is the order of the tool's help and of every list that CommandsTaking builds, and
// FindCommand returns the first exact Name match. The duty commands build their Output by
// string-literal concatenation with TARVEX_DUTY_OUTPUT, each adding its own ending (".\n", or ";
// root_speed is null.\n" for browse), and TARVEX_FIGURE_KEYS is spliced in the same way. A group's
// commands carry two-word names ("catalogue build", "catalogue info"), which only CommandOf's
// joined first two arguments can match.
constexpr TCliCommand kCommands[] = {
    {"models", "CATALOGUE", "the catalogue's header and its models in file order",
     "Text: Maker, Range, Description, Version, Density, Kind and Models (the count), each a name, a tab and\n"
     "its value, then one model name a line.\n"
     "JSON keys: maker, range, description, version, density, kind, models (array of names), status.\n",
     1, 1, true, cuNone, coNone, RunModels},
    {"select", "CATALOGUE MODEL FLOW PRESSURE", "solve the speed of a model for a duty and report it",
     TARVEX_DUTY_OUTPUT ".\n", 4, 4, true, cuFlow | cuPressure, coSelection | coRegion | coSet | coYear, RunSelect},
    {"speed", "CATALOGUE MODEL FLOW SPEED",
     "the static pressure at that flow and speed becomes the duty, which is then solved",
     "SPEED must be a positive number.\n" TARVEX_DUTY_OUTPUT ".\n", 4, 4, true, cuFlow | cuSpeed, coSelection | coRegion, RunSpeed},
    {"browse", "CATALOGUE MODEL", "a model at its reference speed and nominal flow",
     TARVEX_DUTY_OUTPUT "; root_speed is null.\n", 2, 2, true, cuNone, coSelection | coRegion, RunBrowse},
    {"find", "CATALOGUE FLOW PRESSURE", "the best model of the catalogue for a duty, and its report",
     "First line: Chosen model, tab, its index, tab, its name; or No model qualifies for the duty.\n"
     TARVEX_DUTY_OUTPUT ",\nindex (null when no model qualifies), qualified (true or false).\n",
     3, 3, true, cuFlow | cuPressure, coSelection | coRegion | coSet | coYear, RunFind},
    {"rank", "CATALOGUE FLOW PRESSURE", "every model solved for a duty, best first",
     "The first row is find's choice: the models the search accepts, by deviation, then the others in\n"
     "file order.\n"
     "Text columns: Model, Deviation (m³/s), Speed (rpm), Power (kW), Eff (%), Sound (dB), FEI (total),\n"
     "Motor (kW), Status, Warnings (their codes).\n"
     "JSON: an array of objects (the figures null unless the status is 0, Ready) with the keys model,\n"
     "deviation, speed, power, efficiency, sound, status,\n"
     "status_text, qualified,\n" TARVEX_FIGURE_KEYS ".\n",
     3, 3, true, cuFlow | cuPressure, coSelection, RunRank},
    {"check", "[--strict] CATALOGUE...",
     "load every model and list every fault and warning; exit 1 for a fault (--strict: or a warning)",
     "Text: one fault or warning a line, CATALOGUE [SECTION]: fault, or CATALOGUE [SECTION]: warning: text;\n"
     "then No faults found, or No faults found, but warnings.\n",
     1, SIZE_MAX, false, cuNone, coNone, RunCheck},
    {"batch", "CATALOGUE SCHEDULE.csv", "one Find per row of a CSV schedule (tag,flow,pressure); CSV out",
     "The schedule is CSV (UTF-8, a byte-order mark is skipped); its first row is the header line\n"
     "  tag,flow,pressure\n"
     "where flow and pressure may name their unit, as flow (l/s) or pressure (kPa): the numbers are\n"
     "then read in it, as with --flow-unit and --pressure-unit (an option naming another unit is a\n"
     "usage error). batch's own output reads back so: only tag, flow and pressure are read.\n"
     "Lines that begin with # are comments and pass through. Fields holding commas, quotes or line\n"
     "breaks are quoted, with quotes doubled; a text that begins with =, +, -, @, a tab or a CR (no\n"
     "number) is written after a ', so that a spreadsheet shows it as text, and read back without it.\n"
     "Every row gives one output row in the same place:\n"
     "  tag,flow (UNIT),pressure (UNIT),model,speed (rpm),power (kW),efficiency (%),sound (dB),\n"
     "  fei total,fei static,motor (kW),speed fraction,bep flow ratio,warnings,status\n"
     "flow and pressure are echoed in the units given; a row that fails has its error as its status;\n"
     "warnings holds the codes of the warnings, separated by blanks.\n",
     2, 2, false, cuFlow | cuPressure, coSelection, RunBatch},
    {"search", "[--csv] [--all] [--ecodesign-pass] FLOW PRESSURE [CATALOGUE|FOLDER]...",
     "every model of the catalogues solved for a duty; those that end Ready and pass the filters, best first",
     "Searches the catalogues and the .tfn files of the folders given, by default the program's\n"
     "catalogue folder. A catalogue that cannot be read is reported on stderr and the search goes on;\n"
     "so is a .tfn entry of a folder that is no file (a FIFO, a broken link) and a folder that cannot\n"
     "be listed.\n"
     "Filters: --max-sound DB (0 to 300), --min-efficiency PERCENT (0 to 100), --min-fei X (total FEI,\n"
     "0 to 10; also the low-fei limit), --max-speed-fraction X (0 to 10), --max-power KW (shaft power,\n"
     "0 to 1e6), --ecodesign-pass (the EU 2024/1834 verdict on --category must be meets).\n"
     "--sort KEY orders the results:\n"
     "power (the default), sound, speed, deviation lowest first; efficiency, fei highest first;\n"
     "bep by the distance of the duty flow from the best-efficiency flow, nearest first.\n"
     "--rules PROJECT.tarvex takes the filters and the order from the project's rules of the automatic\n"
     "choice (maximum speed fraction, minimum efficiency, maximum LwA, FEI limit, ecodesign pass,\n"
     "best by), as Tarvex Schedule applies them; the options given on the command line win.\n"
     "--limit N (default 20) lists the first N; --all lists the others too, with the reason each\n"
     "was left out. Exit 0 when a model passes, 1 when none does or something could not be read.\n"
     "Text columns: Catalogue, Model, Speed (rpm), Power (kW), Eff (%), Sound (dB), FEI (total),\n"
     "Motor (kW), Status (Ready, or the reason), Warnings (their codes).\n"
     "CSV (--csv): catalogue,model,deviation (m³/s),speed (rpm),power (kW),efficiency (%),sound (dB),\n"
     "fei total,fei static,motor (kW),speed fraction,bep flow ratio,warnings,status; a text that a\n"
     "spreadsheet would take for a formula is written after a ', as batch writes it.\n"
     "JSON: an array of objects (the figures null unless the status is 0, Ready) with the keys\n"
     "catalogue, model, status, status_text, kept, reason\n"
     "(null when kept), deviation, speed, flow, p_static, p_total, power, efficiency, sound,\n" TARVEX_FIGURE_KEYS ".\n",
     2, SIZE_MAX, true, cuFlow | cuPressure, coSelection | coSearch | coSet, RunSearch},
    {"catalogue build", "[--all] TESTS.csv",
     "a catalogue from rig test points, read back and checked against them; exit 1 for a point beyond the tolerances",
     "TESTS.csv holds one test point a row (see the README, For makers): model, speed, the air (density, or\n"
     "temperature and barometer), flow, static_pressure or total_pressure, shaft_power (or electric_power\n"
     "with motor_efficiency), optionally lwa or the eight bands lw63..lw8000, and each model's outlet_a,\n"
     "outlet_b, diameter, ref_speed, min_speed and max_speed on any of its rows. Every point is carried by\n"
     "the fan laws to its model's reference speed (ref_speed, else its highest test speed) and to\n"
     "--density (default 1.2 kg/m³); --maker, --kind (default None) and --drive go to the header. A field\n"
     "that cannot be read is named by row and column and nothing is written. The catalogue is written\n"
     "whole or not at all to -o (--output) CATALOGUE.tfn, which must be given, then read back through the\n"
     "catalogue reader.\n"
     "Text: Wrote CATALOGUE: the counts; a line a model: Model, Points, Speeds (rpm), Reference speed (rpm),\n"
     "Nominal flow (m³/s), R² (of the fitted static pressure); then the test points whose static pressure\n"
     "at their flow or shaft power deviate from the model built from the model's other points, carried to\n"
     "their own speed and density,\n"
     "beyond --pressure-tolerance (default 2.5 %) or --power-tolerance (default 3 %) (--all: every point;\n"
     "below a quarter of the model's highest pressure, pressure deviates in % of that quarter):\n"
     "Row, Model, Speed (rpm), Flow (m³/s), Pressure (%), Power (%), beyond; the largest first; then the\n"
     "test speeds whose points disagree with the model built from the other speeds by the fan laws.\n"
     "--review REVIEW.pdf writes a PDF with a page a model: its test points by speed over the built model\n"
     "carried to each test speed (static pressure and shaft power against flow), the fit's R² and the\n"
     "deviation of each point.\n",
     1, 1, false, cuNone, coBuild, RunCatalogueBuild},
    {"catalogue info", "[--csv] CATALOGUE [MODEL]",
     "the product information and part-load information of Regulation (EU) 2024/1834 for each model",
     "Product information (Annex II point 2) at the best-efficiency point on the --category (default D),\n"
     "with the verdict on the minimum efficiency or why there is none; then the part-load information\n"
     "(point 3) at 1.2 kg/m³: curves at 100, 72.5 and 45 % of the inherent speed (--speeds PERCENT,...\n"
     "names others), ten points each: volume flow, pressure, electric power, speed, efficiency. The\n"
     "electric power, and the efficiencies from it, are estimated from the shaft power through the drive\n"
     "and the reference motor. A fixed-speed model has the curve at its speed alone.\n"
     "CSV (--csv): a row a part-load point, after its model's product information and verdict.\n"
     "PDF (--pdf OUT.pdf): a model's product information, its part-load curves in a chart and a table a\n"
     "curve, every page headed with the maker and model and numbered.\n"
     "JSON: an array of objects with the keys catalogue, maker, model, product_information, verdict, margin,\n"
     "outside_scope_reason, fixed_speed, density, part_load (share, speed, within_speed_range, points:\n"
     "flow, pressure, electric_input_kw, speed, efficiency), part_load_estimated_fields.\n",
     1, 2, true, cuNone, coInfo, RunCatalogueInfo},
    {"units", "[KIND]", "the unit table: every kind, or one named as utAirFlowPrim or by its ordinal",
     "Text: a line KIND (ordinal)  name, then one line a unit: index, label, identifier, factor, offset,\n"
     "format (display = offset + factor x base).\n"
     "JSON: an array of objects with the keys kind, ordinal, name, units (objects with index, label,\n"
     "identifier, factor, offset, format).\n",
     0, 1, true, cuNone, coNone, RunUnits},
};

#undef TARVEX_DUTY_OUTPUT

// Printed in the tool's help under the list of coSelection commands, and by CommandHelp for every
// command whose Options carry coSelection.
constexpr const char* kSelectionNote =
    "--density KG_M3 (0.01 to 100), or --temperature C with --altitude M (default 0) and --humidity PERCENT\n"
    "(default 0),\n"
    "name the air at the site: the duty's pressure is referred to the catalogue's density to solve the\n"
    "speed; pressures and shaft power are reported at site density, efficiency is unchanged and sound\n"
    "power is left as the catalogue gives it. --motor-margin PERCENT (default 10, up to 1000) is added to\n"
    "the shaft power to choose the motor; --min-fei X (default 1.00, up to 10) is the FEI below which\n"
    "low-fei is warned of.\n"
    "Warning codes: near-stall, high-speed (above 90 % of the maximum speed), off-bep (more than 20 %\n"
    "from the best-efficiency flow), low-fei, efficiency-over-100 (in the catalogue data),\n"
    "flow-outside-data (at that speed), no-standard-motor (above 500 kW).\n";

// Not part of the tool's help; CommandHelp appends it only for commands carrying coRegion (select,
// speed, browse, find).
constexpr const char* kRegionNote =
    "--region europe|north-america shows that region's verdicts in the text: Europe the ecodesign\n"
    "verdict and the specific fan power (SFP, W/(m³/s), one fan's estimated input over its flow, and\n"
    "its class after EN 16798-3), North America the FEI verdict (not required below a 1 hp motor);\n"
    "without it the ecodesign and FEI verdicts. JSON holds every verdict whatever the region: it adds\n"
    "fei_required, sfp and sfp_class, and sfp and sfp_class to a set's design and shared points.\n";

// Appended by CommandHelp only for commands carrying coSet: select, find and search.
constexpr const char* kSetNote =
    "--parallel N or --series N (1 to 8) meet the duty with N identical fans: in parallel each takes the\n"
    "flow's Nth part at the full pressure, in series the full flow at the pressure's Nth part; --redundant\n"
    "adds a spare (N+1). The report and figures are one fan's; search judges each model as one of them.\n";

// Appended only for coYear commands (select and find), after the set note, because it refers to
// the set.
constexpr const char* kYearNote =
    "With a set or any of --offset PRESSURE (the system curve's pressure at no flow, in the pressure's\n"
    "unit, default 0: p = p0 + (p - p0)(Q/Q_duty)^2), --profile LOAD:HOURS,... (percent of the duty flow\n"
    "and hours a year, default 100:876,75:2628,50:3504,30:1752), --price PER_KWH (default 0.25) and\n"
    "--currency TEXT (default EUR), the set's figures, a part-load table and the annual energy and cost\n"
    "follow the report; JSON adds set, part_load and annual. Warning codes: parallel-stall (parallel\n"
    "fans left of the pressure peak), spare-short (with one fan out the others fall short).\n";

// Printed once in the tool's help ahead of the per-quantity lines, and by CommandHelp for any
// command whose Units is not cuNone.
constexpr const char* kUnitsNote =
    "Flows are in m³/s, pressures in Pa, speeds in rpm; a unit option reads the numbers given\n"
    "in the unit U (a label or identifier such as l/s, cfm, kPa, InchWg); results stay in m³/s,\n"
    "Pa and rpm.\n";

// The commands that take an option, as "select, speed, find".
std::string CommandsTaking(bool (*takes)(const TCliCommand&, unsigned), unsigned use) {
  // Joins, in table order and separated by ", ", the names of the commands for which
  // takes(command, use) holds; the result is empty when none does. For example, takesUnit with
  // cuSpeed gives "speed", the only entry whose Units carries cuSpeed.
  std::string names;
  for (const auto& command : kCommands)
    if (takes(command, use)) names += (names.empty() ? "" : ", ") + std::string(command.Name);
  return names;
}

// The tool's help: the usage, each command's usage and summary, the units note with the commands
// each unit option serves, the selection note with its commands, and the --json commands and exit
// statuses.
void ToolHelp(std::ostream& out) {
  out << "Usage: tarvex-cli COMMAND [OPTIONS] ARGUMENTS...\n"
         "       tarvex-cli --version\n"
         "Selects fans from Tarvex catalogues (.tfn files) without the window.\n\nCommands:\n";
  // Each command takes two lines: its name and usage, then its summary indented below.
  for (const auto& command : kCommands) out << "  " << command.Name << ' ' << command.Usage << "\n      " << command.Summary << '\n';
  out << '\n' << kUnitsNote;
  // A default TCliArgs is built only for its three TCliQuantity members, whose Option and Use give
  // each unit option's name and its TCliUnits bit. This keeps the help in step with the defaults
  // declared in CliCommand.h.
  const TCliArgs units;
  const auto takesUnit = [](const TCliCommand& command, unsigned use) { return (command.Units & use) != 0; };
  const auto takesOptions = [](const TCliCommand& command, unsigned use) { return (command.Options & use) != 0; };
  // For Flow this prints "--flow-unit U: select, speed, find, rank, batch, search.", which are the
  // entries whose Units carry cuFlow.
  for (const TCliQuantity* quantity : {&units.Flow, &units.Pressure, &units.Speed})
    out << quantity->Option << " U: " << CommandsTaking(takesUnit, quantity->Use) << ".\n";
  // With coSelection this names select, speed, browse, find, rank, batch and search.
  out << "\nThe air at site and the figures of merit (" << CommandsTaking(takesOptions, coSelection) << "):\n"
      << kSelectionNote << '\n';
  // The lambda ignores the use argument, so 0 is passed; it lists the entries whose TakesJson is
  // true, which excludes check, batch and catalogue build.
  out << "--json (" << CommandsTaking([](const TCliCommand& command, unsigned) { return command.TakesJson; }, 0)
      << ") writes one JSON value.\n"
         "Exit status: 0 when the fan's status ends Ready, 1 when not or when a catalogue\n"
         "cannot be read, 2 for a usage error. 'tarvex-cli COMMAND --help' tells more.\n";
}

// Builds "Usage: tarvex-cli NAME [--json] [unit options] [valued options] [--redundant] USAGE"
// from the command's masks. For speed, the unit options shown are --flow-unit and --speed-unit,
// followed by the valued options of coSelection and coRegion in ValueOptions order.
void UsageLine(const TCliCommand& command, std::ostream& out) {
  const TCliArgs units;
  out << "Usage: tarvex-cli " << command.Name << (command.TakesJson ? " [--json]" : "");
  for (const TCliQuantity* quantity : {&units.Flow, &units.Pressure, &units.Speed})
    if (command.Units & quantity->Use) out << " [" << quantity->Option << " U]";
  for (const TCliValueOption& option : ValueOptions())
    if (command.Options & option.Use) out << " [" << option.Option << ' ' << option.Value << ']';
  // --redundant takes no value (TCliArgs holds it as the bool Redundant), so it is printed here
  // for coSet commands rather than through the valued options.
  if (command.Options & coSet) out << " [--redundant]";
  out << ' ' << command.Usage << '\n';
}

// A summary carries no full stop of its own, so one is added here. The notes follow the Output
// text in a fixed order: selection, region, set, year, units. For example, select gets all five
// notes, while check gets only its Output.
void CommandHelp(const TCliCommand& command, std::ostream& out) {
  UsageLine(command, out);
  out << command.Summary << ".\n" << command.Output;
  if (command.Options & coSelection) out << kSelectionNote;
  if (command.Options & coRegion) out << kRegionNote;
  if (command.Options & coSet) out << kSetNote;
  if (command.Options & coYear) out << kYearNote;
  if (command.Units != cuNone) out << kUnitsNote;
}

// The match is exact and case-sensitive against the whole Name, so "Select" finds nothing; the
// result is null when no entry matches.
const TCliCommand* FindCommand(const std::string& name) {
  for (const auto& command : kCommands)
    if (name == command.Name) return &command;
  return nullptr;
}

// The commands of a group ("build, info" for catalogue); empty when name is
// no group's.
std::string GroupCommands(const std::string& name) {
  // A command belongs to the group when its name begins with name followed by a blank. The size
  // test guards the index into full, and the blank test keeps "cat" from matching "catalogue
  // build". An empty name matches nothing, because no Name begins with a blank.
  std::string commands;
  for (const auto& command : kCommands) {
    const std::string_view full = command.Name;
    if (full.size() > name.size() && full.starts_with(name) && full[name.size()] == ' ')
      commands += (commands.empty() ? "" : ", ") + std::string(full.substr(name.size() + 1));
  }
  return commands;
}

// The command the arguments begin with, and how many words name it: one, or
// two for the commands of a group ("catalogue build").
std::pair<const TCliCommand*, std::size_t> CommandOf(const std::vector<std::string>& args) {
  // The two-word name is tried first, so "catalogue build" wins over any one-word reading.
  // "catalogue" alone matches no entry and yields {nullptr, 1}. args must not be empty, which
  // RunCli ensures before calling this.
  if (args.size() > 1)
    if (const TCliCommand* command = FindCommand(args[0] + ' ' + args[1])) return {command, 2};
  return {FindCommand(args[0]), 1};
}

// The version block this program carries, shown as the window's caption shows its own.
int ShowVersion(std::ostream& out, std::ostream& err) {
  // When the executable's path is unknown, value_or passes an empty path on. Any std::exception
  // from building the caption becomes a message on err and exit status 1.
  try {
    out << VersionCaption(ExecutablePath().value_or("")) << '\n';
    return ceOk;
  } catch (const std::exception& e) {
    err << "tarvex-cli: " << e.what() << '\n';
    return ceFault;
  }
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal) {
  // With no arguments the help goes to err with status 2 (usage). --help or -h as the first word
  // prints it to out with status 0. Only the first word is tested here; "--help" after a command
  // goes through the argument parser.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    ToolHelp(args.empty() ? err : out);
    return args.empty() ? ceUsage : ceOk;
  }
  // --version is recognised only as the first word.
  if (args[0] == "--version") return ShowVersion(out, err);
  const auto [command, words] = CommandOf(args);
  // group is not empty only when args[0] is a prefix of a table name, so it is printed without
  // escaping. Any other unknown word is escaped, because it comes straight from the command line.
  if (command == nullptr) {
    const std::string group = GroupCommands(args[0]);
    if (group.empty()) err << "tarvex-cli: unknown command '" << EscapeControls(args[0]) << "'\n";
    else err << "tarvex-cli: " << args[0] << " is followed by one of: " << group << '\n';
    ToolHelp(err);
    return ceUsage;
  }
  // Filled by ParseCommandArguments from the words after the command's name.
  TCliArgs parsed;
  try {
    // words, which is 1 or 2 and never more than args.size(), skips the command's name. When the
    // parser returns true, the command's help is printed to out and its handler is not run.
    if (ParseCommandArguments(*command, {args.begin() + static_cast<std::ptrdiff_t>(words), args.end()}, parsed)) {
      CommandHelp(*command, out);
      return ceOk;
    }
    // The terminal flag travels with the streams so that a handler may show progress on Err.
    TCliStreams streams{out, err, errIsTerminal};
    // The handler's return value is the exit status as it stands.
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
