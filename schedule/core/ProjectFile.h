#pragma once
// Projects on disk: JSON files (".tarvex") with a "format" version, written
// atomically, so that a crash or a full disk never leaves a half-written
// project; and the recovery copy kept beside an unsaved project.
#include <stdexcept>
#include <string>

#include "schedule/core/Project.h"

namespace tarvex {

// The format this program writes; a file of a higher one is refused. Format 2
// added the project's identity and settings and each row's quantity, location
// and measurement category; format 3 the rules of the automatic choice, the
// project's and each row's own. An older file reads with their defaults.
// (A reader passes over keys it does not know, so a program of format 2
// would open a file with rules, choose by other rules and save it without
// them: rules are a new format, which it refuses.)
inline constexpr int kProjectFormat = 4;

// A project that cannot be read: the message says which file, where in it
// (the JSON pointer or line and column) and why. Nothing is changed.
class EProjectReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A project written by a newer Tarvex: the message says which format it has
// and which this program reads.
class EProjectFormatNewer : public EProjectReadError {
 public:
  using EProjectReadError::EProjectReadError;
};

std::string ProjectJson(const TProject& project);
// path names the file in messages.
TProject ParseProject(const std::string& json, const std::string& path);

// Raises EProjectReadError (or EProjectFormatNewer).
TProject ReadProject(const std::string& path);
// The content of the project file at path, unparsed; raises EProjectReadError
// when it cannot be read or is too large for a project.
std::string ReadProjectBytes(const std::string& path);
// Writes the project and returns the bytes written. Raises EFileWriteError;
// the file at path is then unchanged.
std::string WriteProject(const TProject& project, const std::string& path);

// Where the recovery copy of a project is kept: beside the project file
// ("Plant.tarvex" → ".Plant.tarvex.recovery"), or for a project never saved,
// in the user's data folder given.
std::string RecoveryPath(const std::string& projectPath, const std::string& dataFolder);

}  // namespace tarvex
