#pragma once
// What tarvex-cli check warns about: values of a catalogue that a load
// silently replaces by a default or never reads, and data that make no
// physical sense. A warning does not stop a load; the fan's status stays Ready.
#include <string>
#include <vector>

#include "fan/Fan.h"
#include "platform/ProfileFile.h"

namespace tarvex {

// One warning and the section it is about.
struct TCatalogueWarning {
  std::string Section;
  std::string Text;
};

// The header's Density and Kind, sections whose names repeat an earlier one
// (without regard to case), and keys that repeat within a section.
std::vector<TCatalogueWarning> CatalogueWarnings(const TProfileFile& file);

// The keys of one model as the fan loaded it: defaults put in place of
// unreadable values, a nominal flow moved into the data, flows that do not
// increase, listed speeds that are not positive, not increasing or above the
// highest allowed speed.
std::vector<std::string> ModelWarnings(const TProfileFile& file, const TFan& fan, const std::string& model);

// The loaded model read along its reference-speed curve, at every data flow
// and half-way between: an efficiency above 100 % is a warning, a figure
// beyond the range of numbers a fault ("Data error").
struct TCurveFindings {
  std::vector<std::string> Faults;
  std::vector<std::string> Warnings;
};
TCurveFindings ReferenceCurveFindings(TFan& fan);

}  // namespace tarvex
