#pragma once
// Hostile catalogues: binary junk, odd line ends and encodings, numbers at the
// edge of the range, huge files. Each writes its text and names the outcome
// of load, select and find ("load <status>, models <count>, select <status or
// EConvertError>, find <index or EConvertError>").
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "tests/fan/GeneratedCatalogue.h"
#include "tests/fan/TempCatalogue.h"

namespace tarvex::test {

struct HostileCatalogue {
  const char* name;
  std::function<void(std::ostream&)> write;
  // "load <status>, models <count>, select <status or EConvertError>, find <index or EConvertError>"
  std::string outcome;
};

inline void PrintTo(const HostileCatalogue& input, std::ostream* out) { *out << input.name; }

inline std::string WithLineEnds(std::string_view text, std::string_view end) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out.append(end);
    else out.push_back(c);
  }
  return out;
}

inline std::string Utf16LeWithMark(std::string_view ascii) {
  std::string out = "\xFF\xFE";
  for (const char c : ascii) out += {c, '\0'};
  return out;
}

// The example catalogue with one list of its first model replaced.
inline std::string ExampleWith(std::string_view key, std::string_view list) {
  std::string text(kExampleCatalogue);
  const std::size_t start = text.find(std::string(key) + "=");
  text.replace(start, text.find('\n', start) - start, std::string(key) + "=" + std::string(list));
  return text;
}

// The sanitizer build runs the large inputs at a tenth of their size, which
// keeps them to a few seconds there; the other builds run them whole.
#ifdef __SANITIZE_ADDRESS__
constexpr int kLargeScale = 10;
#else
constexpr int kLargeScale = 1;
#endif
constexpr int kManyModels = 100000 / kLargeScale;

inline void WriteJunk(std::ostream& out) {
  std::mt19937 random(6);
  for (int i = 0; i < 64 * 1024; ++i) out.put(static_cast<char>(random()));
}

inline void WriteHundredMegabytes(std::ostream& out) {
  out << kExampleCatalogue;
  const std::string filler = "; " + std::string(1022, '-') + "\n";
  for (int i = 0; i < 100 * 1024 / kLargeScale; ++i) out << filler;
  out << "\n[LAST]\nModel=400,1400,900,2100,400,400,1.6\nQa=0.8,1.2,1.6,2.0,2.4\nPs=900,860,780,640,420\n";
}

inline void WriteTenMegabyteLine(std::ostream& out) {
  std::string text(kExampleCatalogue);
  text.insert(text.find("Version="), "Description=" + std::string(10 * 1024 * 1024, 'x') + "\n");
  out << text;
}

inline void WriteDuplicateSections(std::ostream& out) {
  out << kExampleCatalogue;
  const std::string_view bx315 = kExampleCatalogue.substr(kExampleCatalogue.find("[BX-315]"));
  for (int i = 0; i < 10000; ++i) out << "\n[Catalog]\nMaker=Other\n" << bx315.substr(0, bx315.find("[BX-400]"));
  out << std::string(1000, '[') << "DEEP" << std::string(1000, ']') << "\nQa=1,2\nPs=3,2\n";
}

inline std::string WithNuls() {
  std::string text(kExampleCatalogue);
  text.insert(text.find("[BX-400]"), std::string("\0\0\n", 3));
  text.insert(text.find("Pt=") + 3, std::string("\0", 1));
  return text;
}

// A writer of fixed text.
inline std::function<void(std::ostream&)> Text(std::string text) {
  return [text = std::move(text)](std::ostream& out) { out << text; };
}

constexpr const char* kConvertErrorOutcome = "load 0, models 2, select EConvertError, find EConvertError";
constexpr const char* kExampleOutcome = "load 0, models 2, select 0, find 0";

inline const HostileCatalogue kInputs[] = {
    {"BinaryJunk", WriteJunk, "load 0, models 2, select 4, find -1"},
    {"NulBytes", Text(WithNuls()), kExampleOutcome},
    {"CrLfLineEnds", Text(WithLineEnds(kExampleCatalogue, "\r\n")), kExampleOutcome},
    {"CrOnlyLineEnds", Text(WithLineEnds(kExampleCatalogue, "\r")), kExampleOutcome},
    {"Utf16WithMark", Text(Utf16LeWithMark(kExampleCatalogue)), kExampleOutcome},
    {"DuplicateSections", WriteDuplicateSections, "load 0, models 20003, select 0, find 0"},
    {"FlowOf1e309", Text(ExampleWith("Qa", "0.4,0.6,0.8,1.0,1.2,1e309")), kConvertErrorOutcome},
    {"FlowOf1eMinus400", Text(ExampleWith("Qa", "1e-400,0.6,0.8,1.0,1.2,1.4")), kConvertErrorOutcome},
    // An inner list item that is no number reads as 0 (the list rule); the last one raises.
    {"PressureMinusNanInside", Text(ExampleWith("Pt", "820,800,-nan,690,590,450")), kExampleOutcome},
    {"PressureMinusNanLast", Text(ExampleWith("Pt", "820,800,760,690,590,-nan")), kConvertErrorOutcome},
    {"FlowInHex", Text(ExampleWith("Qa", "0x10,0.6,0.8,1.0,1.2,1.4")), kConvertErrorOutcome},
};

inline const HostileCatalogue kLargeInputs[] = {
    {"HundredMegabytes", WriteHundredMegabytes, "load 0, models 3, select 0, find 0"},
    {"TenMegabyteLine", WriteTenMegabyteLine, kExampleOutcome},
    {"HundredThousandModels", [](std::ostream& out) { WriteGeneratedCatalogue(out, kManyModels); },
     "load 0, models " + std::to_string(kManyModels) + ", select 0, find 9"},
};

}  // namespace tarvex::test
