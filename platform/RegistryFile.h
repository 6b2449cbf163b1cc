#pragma once
// The registry export file format ("Windows Registry Editor Version 5.00"):
// keys in brackets, values as "name"="text", dword:0000000a, hex:.. (binary),
// hex(2):.. (expandable text in UTF-16LE) and hex(N):.. for any other type.
#include <string>
#include <string_view>

#include "platform/RegistryDocument.h"

namespace tarvex {

struct RegistryParse {
  RegistryDocument document;
  bool complete = true;  // false when the file is no export (no header line) or its UTF-16 is cut short
};

// Reads the bytes of an export file: UTF-8 (with or without BOM), UTF-16 of
// either byte order, or an 8-bit Windows-1252 file. Never fails: a line that
// cannot be read (with the lines of a key whose name cannot be read) is kept
// as it was in the document. Hex data goes on over the following lines only
// while they are not blank and start no value, key or comment. Deletions
// ("[-key]", "name"=-) are ignored, since the file describes the whole store.
RegistryParse ParseRegistryFile(std::string_view bytes);

// The document as UTF-8 export text with CR LF line ends. Text that cannot be
// written between quotes (control characters, broken UTF-8) is written as
// hex(1) so that every line stays one line.
std::string FormatRegistryFile(const RegistryDocument& document);

}  // namespace tarvex
