/*
 * Classifies TarvexSchedule's arguments in two passes. The first pass stops at --help or -h and
 * drops Qt's options with their values, noting -platform. The second pass looks through what is
 * left for --datasheet in first place or an unknown dash argument.
 */
#include "schedule/CommandLine.h"

#include <algorithm>
#include <string_view>

namespace tarvex {

namespace {

struct TQtOption {
  std::string_view Name;  // without its leading dash
  bool TakesValue;
};

// The options QGuiApplication and QApplication read from the command line.
constexpr TQtOption kQtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true}, {"qwindowicon", true},       {"icon", true},
    {"qwindowtitle", true},    {"title", true},    {"session", true},           {"display", true},
    {"name", true},            {"style", true},    {"stylesheet", true},        {"reverse", false},
    {"widgetcount", false},    {"nograb", false},  {"dograb", false},           {"sync", false},
    {"qmljsdebugger", false},
};

// The Qt option an argument is ("-style", "--style" or "-style=fusion"), or none.
const TQtOption* QtOption(std::string_view argument) {
  // "--style" is reduced to "-style", so both spellings match; a value after "=" is cut off below.
  if (argument.starts_with("--")) argument.remove_prefix(1);
  if (!argument.starts_with("-")) return nullptr;
  argument.remove_prefix(1);
  const std::string_view name = argument.substr(0, argument.find('='));
  const auto* option = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                    [name](const TQtOption& known) { return known.Name == name; });
  return option == std::end(kQtOptions) ? nullptr : option;
}

}  // namespace

TCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  TCommandLine line;
  std::vector<std::string_view> own;  // the arguments QApplication leaves
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.Command = TScheduleCommand::Help;
      return line;
    }
    if (const TQtOption* option = QtOption(argument)) {
      // Once set, PlatformChosen stays true whatever options follow.
      line.PlatformChosen = line.PlatformChosen || option->Name == "platform";
      // A value-taking option without "=" consumes the next argument: "-style fusion" drops both
      // arguments, while "-style=fusion" drops only itself. A "--help" given as such a value is
      // therefore never taken as help.
      if (option->TakesValue && argument.find('=') == std::string_view::npos) ++i;
      continue;
    }
    own.push_back(argument);
  }
  // Example: "-platform offscreen --datasheet a.tarvex out.pdf" leaves three arguments here and
  // gives Datasheet, with PlatformChosen set.
  for (std::size_t i = 0; i < own.size(); ++i) {
    if (i == 0 && own[i] == "--datasheet") {
      line.Command = TScheduleCommand::Datasheet;
    } else if (own[i].starts_with("-")) {
      line.Command = TScheduleCommand::Usage;
      line.Unknown = own[i];
      break;
    }
  }
  return line;
}

const char* ScheduleUsage() {
  return "Usage: TarvexSchedule --datasheet PROJECT.tarvex OUT.pdf\n"
         "       TarvexSchedule [PROJECT.tarvex]\n"
         "       TarvexSchedule --help\n"
         "\n"
         "Without options, opens the window, on the project when one is named.\n"
         "--datasheet writes the project's datasheet (the schedule table, then a page\n"
         "per fan) without a window. Its exit status is 0 when every row has a Ready\n"
         "selection, 1 when some row has none (the PDF is written all the same) or when\n"
         "the project cannot be read or the PDF written, 2 for a usage error.\n";
}

}  // namespace tarvex
