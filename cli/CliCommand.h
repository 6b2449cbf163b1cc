#pragma once
// What the commands of tarvex-cli share: their parsed arguments, the usage
// error, opening a catalogue and reading number arguments.
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "fan/Fan.h"

namespace tarvex {

struct TCliArgs {
  std::vector<std::string> Positional;
  bool Json = false;
};

struct TCliStreams {
  std::ostream& Out;
  std::ostream& Err;
};

// A command line that does not fit the command; RunCli prints it with the usage.
class ECliUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum TCliExit { ceOk = 0, ceFault = 1, ceUsage = 2 };

// A number argument in the catalogue's number syntax; raises ECliUsage.
double NumberArgument(const std::string& text, const char* what);

// Loads the catalogue into fan with its messages going to err, one line each.
// False (with the status text on err) when it cannot be opened.
bool OpenCatalogue(TFan& fan, const std::string& path, std::ostream& err);

// The exit status for the fan's report status.
int ExitFor(const TFan& fan);

using TCliHandler = int (*)(const TCliArgs&, TCliStreams&);

struct TCliCommand {
  const char* Name;
  const char* Usage;     // arguments after the command name
  const char* Summary;   // one line for the tool's help
  std::size_t MinArgs;
  std::size_t MaxArgs;   // SIZE_MAX: any number
  bool TakesJson;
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

}  // namespace tarvex
