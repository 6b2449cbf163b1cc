#pragma once
// tarvex-cli: the headless selector. RunCli takes the arguments after the
// program name and returns the exit status: 0 when the fan's status ends 0,
// 1 when it does not or a catalogue cannot be read, 2 for a usage error.
// errIsTerminal: err is a terminal, where long work may show its progress.
#include <iosfwd>
#include <string>
#include <vector>

namespace tarvex {

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal = false);

}  // namespace tarvex
