#pragma once
// What the command line of TarvexSchedule asks for, read before the
// application object exists: the platform has to be chosen before then, and
// --help and a usage error need no application at all.
#include <string>
#include <vector>

namespace tarvex {

enum class TScheduleCommand {
  Window,     // the window, on the project named, if any
  Datasheet,  // --datasheet PROJECT OUT.pdf, without a window
  Help,       // --help or -h: the usage on stdout
  Usage,      // an argument that begins with "-" and is no option
};

struct TCommandLine {
  TScheduleCommand Command = TScheduleCommand::Window;
  std::string Unknown;          // for Usage: the argument that is no option
  bool PlatformChosen = false;  // Qt's -platform was given
};

// The arguments without the program name. Qt's own options (-platform,
// -style and the others QApplication takes) and their values are passed
// over: QApplication removes them later.
TCommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The usage text, ending in a newline.
const char* ScheduleUsage();

}  // namespace tarvex
