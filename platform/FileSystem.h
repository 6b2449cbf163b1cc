#pragma once
// Small file-system helpers with the folder conventions of the program:
// paths use "/" and folder values end in "/".
#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

// The folder with exactly one "/" at its end ("" stays "").
std::string IncludeTrailingSlash(std::string_view folder);
// The folder and the name with exactly one "/" between them.
std::string JoinPath(std::string_view folder, std::string_view name);
// The last element of a path, and the path before it (with its "/").
std::string_view ExtractFileName(std::string_view path);
std::string_view ExtractFilePath(std::string_view path);
// The file name without its last extension (from the last dot of the name on).
std::string_view ExtractBaseName(std::string_view path);

// A regular file (or a link to one) exists at path.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder with any missing parents; true when it exists afterwards.
bool ForceDirectories(const std::string& folder);

// The running executable's full path, or nothing when the system cannot say.
std::optional<std::string> ExecutablePath();

}  // namespace tarvex
