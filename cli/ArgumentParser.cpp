#include "cli/ArgumentParser.h"

#include <CLI/CLI.hpp>

#include <map>

#include "cli/SelectionOptions.h"

namespace tarvex {

namespace {

// An option of the tool as this command reads it.
struct TKnownOption {
  CLI::Option* Option;
  std::string Name;
  bool Applies;    // the command takes it
  bool TakesUnit;  // its value names a unit
};

// The option that a CLI11 error names first ("--density: 1 required TEXT missing").
std::string NamedOption(const CLI::ParseError& error) {
  const std::string text = error.what();
  return text.substr(0, text.find(':'));
}

}  // namespace

bool ParseCommandArguments(const TCliCommand& command, const std::vector<std::string>& args, TCliArgs& parsed) {
  CLI::App app;
  app.set_help_flag();  // the tool's own help
  app.allow_extras();   // unknown options are named in the tool's words below
  bool help = false;
  app.add_flag("-h,--help", help);

  // Every option of the tool is known to every command, so that one another
  // command takes is named as not applying here.
  std::vector<TKnownOption> known;
  struct TFlag {
    const char* Name;
    bool& Target;
    bool Applies;
  };
  const TFlag flags[] = {{"--json", parsed.Json, command.TakesJson},
                         {"--strict", parsed.Strict, command.Run == RunCheck},  // only check has warnings
                         {"--all", parsed.All, command.Run == RunSearch || command.Run == RunCatalogueBuild},
                         {"--csv", parsed.Csv, command.Run == RunSearch || command.Run == RunCatalogueInfo},
                         {"--ecodesign-pass", parsed.EcodesignPass, command.Run == RunSearch},
                         {"--redundant", parsed.Redundant, (command.Options & coSet) != 0}};
  for (const TFlag& flag : flags) known.push_back({app.add_flag(flag.Name, flag.Target), flag.Name, flag.Applies, false});
  std::map<std::string, std::string> values;
  for (const TCliQuantity* quantity : {&parsed.Flow, &parsed.Pressure, &parsed.Speed})
    known.push_back({app.add_option(quantity->Option, values[quantity->Option]), quantity->Option,
                     (command.Units & quantity->Use) != 0, true});
  for (const TCliValueOption& option : ValueOptions())
    known.push_back({app.add_option(option.Short ? std::string(option.Short) + ',' + option.Option : option.Option,
                                    values[option.Option]),
                     option.Option,
                     (command.Options & option.Use) != 0, false});
  for (const auto& option : known) option.Option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("arguments", parsed.Positional);

  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 reads a vector from its end
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    const std::string name = NamedOption(error);
    for (const auto& option : known)
      if (option.Name == name) throw ECliUsage(name + (option.TakesUnit ? " needs a unit" : " needs a value"));
    throw ECliUsage(error.what());
  }
  if (help) return true;
  for (const std::string& extra : app.remaining())
    if (extra.starts_with("-")) throw ECliUsage("unknown option '" + extra + "'");
  for (const auto& option : known) {
    if (option.Option->count() == 0) continue;
    if (!option.Applies) throw ECliUsage(option.Name + " does not apply to " + command.Name);
    if (!option.Option->get_expected_min()) continue;  // a flag
    if (option.TakesUnit) {
      for (TCliQuantity* quantity : {&parsed.Flow, &parsed.Pressure, &parsed.Speed})
        if (option.Name == quantity->Option) ChooseUnit(*quantity, values[option.Name]);
    } else {
      parsed.Values[option.Name] = values[option.Name];
    }
  }
  if (parsed.Positional.size() < command.MinArgs || parsed.Positional.size() > command.MaxArgs)
    throw ECliUsage("wrong number of arguments");
  return false;
}

}  // namespace tarvex
