#pragma once
// The headless datasheet command: TarvexSchedule --datasheet PROJECT OUT.pdf
// writes the project datasheet of a project file without opening a window.
#include <QStringList>
#include <optional>
#include <string>

namespace tarvex {

// The exit code of the command when the arguments (without the program name)
// ask for it, with its messages on stdout and stderr; none otherwise. 0: the
// PDF is written and every row has a Ready selection; 1: written, but some
// row has none (stderr says how many), or the project cannot be read or the
// PDF written; 2: a usage error, or an output that is the project file.
std::optional<int> RunDatasheetCommand(const QStringList& arguments, const std::string& commonFilesFolder);

}  // namespace tarvex
