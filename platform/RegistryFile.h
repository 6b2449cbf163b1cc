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
  bool complete = true;  // false when some part of the file was not understood and left out
};

// Reads the bytes of an export file: UTF-8 (with or without BOM), UTF-16LE
// with BOM, or an 8-bit Windows-1252 file. Never fails: what cannot be read is
// left out and reported through complete. Deletions ("[-key]", "name"=-) are
// ignored, since the file describes the whole store.
RegistryParse ParseRegistryFile(std::string_view bytes);

// The document as UTF-8 export text with CR LF line ends. Text that cannot be
// written between quotes (control characters, broken UTF-8) is written as
// hex(1) so that every line stays one line.
std::string FormatRegistryFile(const RegistryDocument& document);

}  // namespace tarvex
