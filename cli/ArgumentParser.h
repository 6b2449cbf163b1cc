#pragma once
// Reads the arguments of one tarvex-cli command with CLI11.
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace tarvex {

// Reads the arguments after the command's name into parsed: its flags, its
// unit and valued options (as --option VALUE or --option=VALUE) and its
// positional arguments. Returns true when help was asked for. Raises
// ECliUsage, in the tool's words, for an unknown option, an option of the
// tool that this command does not take, an option without its value, an
// unknown unit or the wrong number of arguments.
bool ParseCommandArguments(const TCliCommand& command, const std::vector<std::string>& args, TCliArgs& parsed);

}  // namespace tarvex
