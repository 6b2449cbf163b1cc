// A fuzzed rig file: it is refused with a row and column, or every model
// builds into a catalogue whose text parses with a section a model.
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "maker/CatalogueBuild.h"
#include "platform/ProfileFile.h"

namespace tarvex {

void FuzzRigCsvOnce(const std::uint8_t* data, std::size_t size) {
  TRigData rig;
  try {
    rig = ReadRigCsv(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const ERigInputError&) {
    return;
  }
  std::vector<TFanModel> models;
  for (const TRigModel& model : rig.Models) models.push_back(BuildModel(model, rig.TotalPressure, 1.2));
  const TProfileFile file = TProfileFile::ParseOwned(CatalogueText({}, models));
  if (file.SectionNames().size() != models.size() + 1) __builtin_trap();
}

}  // namespace tarvex
