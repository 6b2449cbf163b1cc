#pragma once
// Projects on disk: JSON files (".tarvex") with a "format" version, written
// atomically, so that a crash or a full disk never leaves a half-written
// project; and the recovery copy kept beside an unsaved project.
#include <cstddef>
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

// The largest project file the reader takes. What is written is read back:
// a project is kept from growing past it, and one larger is not written.
inline constexpr std::size_t kMaxProjectSize = 64u << 20;

// A project that would be larger than kMaxProjectSize: the message says how
// large it would be and the limit.
class EProjectTooLarge : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ProjectJson(const TProject& project);
// The size of ProjectJson(project), at most, in two parts: the project
// without its rows, and each row's share, so that the size of a project
// growing row by row is known without writing it out.
std::size_t ProjectJsonBytesWithoutRows(const TProject& project);
std::size_t ProjectJsonBytesOfRow(const TScheduleRow& row);
// Raises EProjectTooLarge when a project file of bytes would be larger than
// the reader takes.
void RequireProjectSize(std::size_t bytes);

// path names the file in messages.
TProject ParseProject(const std::string& json, const std::string& path);

// Raises EProjectReadError (or EProjectFormatNewer).
TProject ReadProject(const std::string& path);
// The content of the project file at path, unparsed; raises EProjectReadError
// when it cannot be read or is too large for a project.
std::string ReadProjectBytes(const std::string& path);
// Writes the project and returns the bytes written. Raises EFileWriteError,
// or EProjectTooLarge for a project larger than the reader takes; the file at
// path is then unchanged.
std::string WriteProject(const TProject& project, const std::string& path);

// The lock file (flock) of the saves of the project at path, beside the file
// a save writes ("Plant.tarvex" → ".Plant.tarvex.lock"): held from reading the
// file to check whom it holds until the new one is in place, so that no save
// falls between another's check and its write. Raises EFileWriteError as
// WriteTarget does.
std::string ProjectLockPath(const std::string& path);

// Where the recovery copy of a project is kept: beside the project file
// ("Plant.tarvex" → ".Plant.tarvex.recovery"), or for a project never saved,
// in the user's data folder given.
std::string RecoveryPath(const std::string& projectPath, const std::string& dataFolder);

}  // namespace tarvex
