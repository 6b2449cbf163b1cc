#pragma once
// What the commands of tarvex-cli share: their parsed arguments, the usage
// error, opening a catalogue and reading number arguments.
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fan/Fan.h"
#include "selection/SelectionOutput.h"
#include "units/Conv.h"

namespace tarvex {

// The unit options a command reads; the others are usage errors there.
enum TCliUnits : unsigned { cuNone = 0, cuFlow = 1, cuPressure = 2, cuSpeed = 4 };

// The other option groups a command reads: the air at site and the figures of
// a selection, search's filters and order, the set of fans, the system curve,
// load profile and energy price of the year, the region of the verdicts, and
// those of catalogue build and catalogue info.
enum TCliOptions : unsigned {
  coNone = 0, coSelection = 1, coSearch = 2, coSet = 4, coYear = 8, coRegion = 16, coBuild = 32, coInfo = 64
};

// An option that takes a value, as its usage shows it: --density KG_M3.
struct TCliValueOption {
  const char* Option;
  const char* Value;  // the word that stands for the value
  unsigned Use;       // the TCliOptions flag of commands that read it
  const char* Short = nullptr;  // a one-letter name it may be given by too ("-o")
};

// A quantity given on the command line: its kind, the index of the base unit
// the engine works in, and the display unit the numbers are typed in.
struct TCliQuantity {
  TUnitsType Kind;
  int BaseIndex;
  int UnitIndex;
  const char* Option;  // the option that picks the unit
  unsigned Use;        // the TCliUnits flag of commands that read it
  bool Chosen = false;  // the option was given
};

struct TCliArgs {
  std::vector<std::string> Positional;
  bool Json = false;
  bool Strict = false;  // check: warnings fail it too
  bool All = false;     // search: list what failed or was filtered out too; catalogue build: every point
  bool Csv = false;     // search, catalogue info: CSV out
  bool EcodesignPass = false;  // search: keep only fans that meet the ecodesign minimum
  bool Redundant = false;      // a spare beside the fans that meet the duty
  std::map<std::string, std::string> Values;  // valued options as given, by option name
  TCliQuantity Flow{utAirFlowPrim, 0, 0, "--flow-unit", cuFlow};
  TCliQuantity Pressure{utAirPressDrop, 1, 1, "--pressure-unit", cuPressure};
  TCliQuantity Speed{utAngularSpeed, 0, 0, "--speed-unit", cuSpeed};
};

struct TCliStreams {
  std::ostream& Out;
  std::ostream& Err;
  bool ErrIsTerminal = false;  // progress may be shown on Err
};

// A command line that does not fit the command; RunCli prints it with the usage.
class ECliUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum TCliExit { ceOk = 0, ceFault = 1, ceUsage = 2 };

// A number typed in the quantity's display unit, in its base unit; nothing
// when the text is not a number in the catalogue's number syntax.
std::optional<double> TryQuantity(const std::string& text, const TCliQuantity& quantity);
// The same for a command-line argument; raises ECliUsage when it is no number.
double QuantityArgument(const std::string& text, const char* what, const TCliQuantity& quantity);

// Sets the display unit of a quantity from a unit's label or identifier;
// raises ECliUsage listing the valid ones when it names none.
void ChooseUnit(TCliQuantity& quantity, const std::string& text);

// Sends the messages of fan's model loads to err, one line each, after the
// model's name.
void SendMessagesTo(TFan& fan, std::ostream& err);

// Loads the catalogue into fan with its messages going to err, one line each.
// False (with the status text on err) when it cannot be opened.
bool OpenCatalogue(TFan& fan, const std::string& path, std::ostream& err);
// The status text of a catalogue that did not load, with the reason why its
// file cannot be read where the system gives one ("File not found (not a
// regular file)").
std::string CatalogueFault(const TFan& fan);

// The exit status for the fan's report status.
int ExitFor(const TFan& fan);

// The display units the duty was given in, for the CSV columns of a result.
TDutyUnits DutyUnitsOf(const TCliArgs& args);

using TCliHandler = int (*)(const TCliArgs&, TCliStreams&);

struct TCliCommand {
  const char* Name;
  const char* Usage;     // arguments after the command name
  const char* Summary;   // one line for the tool's help
  const char* Output;    // what it writes: text columns, JSON keys (for its --help)
  std::size_t MinArgs;
  std::size_t MaxArgs;   // SIZE_MAX: any number
  bool TakesJson;
  unsigned Units;        // TCliUnits
  unsigned Options;      // TCliOptions
  TCliHandler Run;
};

int RunModels(const TCliArgs& args, TCliStreams& io);
int RunSelect(const TCliArgs& args, TCliStreams& io);
int RunSpeed(const TCliArgs& args, TCliStreams& io);
int RunBrowse(const TCliArgs& args, TCliStreams& io);
int RunFind(const TCliArgs& args, TCliStreams& io);
int RunRank(const TCliArgs& args, TCliStreams& io);
int RunCheck(const TCliArgs& args, TCliStreams& io);
int RunBatch(const TCliArgs& args, TCliStreams& io);
int RunUnits(const TCliArgs& args, TCliStreams& io);
int RunSearch(const TCliArgs& args, TCliStreams& io);
int RunCatalogueBuild(const TCliArgs& args, TCliStreams& io);
int RunCatalogueInfo(const TCliArgs& args, TCliStreams& io);

}  // namespace tarvex
