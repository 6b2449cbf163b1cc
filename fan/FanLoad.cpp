// Opening a catalogue and loading one model of it.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/ListSplit.h"
#include "common/NumberConvert.h"
#include "common/Translate.h"
#include "fan/Catalogue.h"
#include "fan/CatalogueKeys.h"
#include "fan/Fan.h"
#include "platform/ProfileFile.h"

namespace tarvex {

namespace {

double ReadFloat(const TProfileSection& section, std::string_view key, double fallback) {
  const auto text = section.Value(key);
  return text ? TryStrToFloat(*text).value_or(fallback) : fallback;
}

int ReadInteger(const TProfileSection& section, std::string_view key, int fallback) {
  const auto text = section.Value(key);
  return text ? TryStrToInt(*text).value_or(fallback) : fallback;
}

// The seven items of a Model list, or false when it is short or an item does
// not convert.
bool ApplyModelList(std::string_view text, TFanModel& model) {
  std::vector<std::string_view> items;
  SplitViews(text, ',', items);
  if (items.size() < 7) return false;
  const auto diameter = TryStrToInt(items[0]), ref = TryStrToInt(items[1]), low = TryStrToInt(items[2]),
             high = TryStrToInt(items[3]);
  const auto a = TryStrToFloat(items[4]), b = TryStrToFloat(items[5]), nominal = TryStrToFloat(items[6]);
  if (!diameter || !ref || !low || !high || !a || !b || !nominal) return false;
  model.Diameter = *diameter * 0.001;
  model.RefSpeed = *ref;
  model.MinSpeed = *low;
  model.MaxSpeed = *high;
  model.OutletA = *a * 0.001;
  model.OutletB = *b * 0.001;
  model.NominalFlow = *nominal;
  return true;
}

bool AllFinite(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

void ApplyBuiltInModelValues(TFanModel& model) {
  model.Diameter = 0.5;
  model.RefSpeed = model.MinSpeed = model.MaxSpeed = 1360;
  model.OutletA = model.OutletB = 0.5;
  model.NominalFlow = -99;
}

// Fills values with n numbers from a list key: one value serves every point, a
// short list repeats its last value, a long list is cut. Only the items used
// are converted. An absent or empty key gives zeros, never the values of the
// model loaded before.
void FillPointValues(const TProfileSection& section, const char* key, std::size_t n,
                     std::vector<double>& values) {
  std::vector<std::string_view> items;
  SplitViews(section.Value(key).value_or(""), ',', items);
  values.assign(n, 0.0);
  for (std::size_t j = 0; j < n && !items.empty(); ++j) values[j] = StrToFloat(items[std::min(j, items.size() - 1)]);
}

// Runs the reading of one list key of a model; a number in it that cannot be
// read raises the conversion error with the model and the key.
template <class Read>
void ReadListKey(const std::string& model, const char* key, Read read) {
  try {
    read();
  } catch (const EConvertError& error) {
    throw EModelConvertError(error, model, key);
  }
}

}  // namespace

void TFan::ShowMessage(const std::string& text) const {
  if (OnMessage) OnMessage(text);
}

void TFan::LoadCatalogue(const std::string& path) { LoadCatalogue(path, nullptr); }

void TFan::LoadCatalogue(const std::string& path, std::shared_ptr<const TCatalogue> snapshot) {
  FileName = path;
  catalogue_ = std::move(snapshot);
  catalogueFile_ = path;
  Models.clear();
  // The model of the catalogue open before is not computed with any more.
  ModelValid = false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Status = fsFileNotFound;
    return;
  }
  Status = fsReady;
  try {
    ReadHeader();
  } catch (const std::exception&) {
    Status = fsFileReadError;
  }
}

bool TFan::MayAnswerDuty(std::size_t index, double flow, double pressure) const {
  if (!ServesKeptModels()) return true;
  if (!catalogue_->KeepsModels())
    return !ListsCatalogueModel(index) || catalogue_->FreshModelReach(index).MayAnswer(flow, pressure);
  return MayAnswerKept(catalogue_->ModelFlowWindows(), catalogue_->ModelReaches(), index, flow, pressure);
}

std::vector<std::size_t> TFan::ModelsMayAnswerDuty(double flow, double pressure) const {
  std::vector<std::size_t> indices;
  indices.reserve(Models.size());
  if (!ServesKeptModels()) {
    for (std::size_t i = 0; i < Models.size(); ++i) indices.push_back(i);
    return indices;
  }
  if (!catalogue_->KeepsModels()) {
    for (std::size_t i = 0; i < Models.size(); ++i)
      if (MayAnswerDuty(i, flow, pressure)) indices.push_back(i);
    return indices;
  }
  const std::vector<TFlowWindow>& windows = catalogue_->ModelFlowWindows();
  const std::vector<TDutyReach>& reaches = catalogue_->ModelReaches();
  for (std::size_t i = 0; i < Models.size(); ++i)
    if (MayAnswerKept(windows, reaches, i, flow, pressure)) indices.push_back(i);
  return indices;
}

bool TFan::ServesKeptModels() const {
  return KeepingCatalogue() && CacheModels && Header.Density == catalogue_->Header().Density;
}

bool TFan::MayAnswerKept(const std::vector<TFlowWindow>& windows, const std::vector<TDutyReach>& reaches,
                         std::size_t index, double flow, double pressure) const {
  // The small table of flow windows rules most models out before their
  // whole reach is read.
  return !ListsCatalogueModel(index) || (!windows[index].Excludes(flow) && reaches[index].MayAnswer(flow, pressure));
}

bool TFan::ListsCatalogueModel(std::size_t index) const {
  // A reach speaks only for the catalogue's own model of that index.
  return index < catalogue_->Models().size() && catalogue_->Models()[index] == Models[index];
}

bool TFan::KeepingCatalogue() const { return KeepCatalogue && catalogue_ && catalogueFile_ == FileName; }

void TFan::ReadHeader() {
  Status = fsNotLoaded;
  if (!KeepingCatalogue() || !CacheModels) {
    catalogue_ = CacheModels && ShareCatalogue ? TCatalogue::Open(FileName) : TCatalogue::Read(FileName);
    catalogueFile_ = FileName;
  }
  const TFanHeader& header = catalogue_->Header();
  const std::uint8_t kind = Header.Kind;
  Header = header;
  if (!catalogue_->KindNamed()) Header.Kind = kind;
  Models = catalogue_->Models();
  Status = fsReady;
}

void TFan::SelectModel(const std::string& name) {
  Status = fsReady;
  ModelValid = false;
  if (!CacheModels) {
    ReadModel(*TProfileFile::Open(FileName), name);
    return;
  }
  const auto catalogue = KeepingCatalogue() ? catalogue_ : TCatalogue::Open(FileName);
  LoadModel(*catalogue, catalogue->SectionOf(name), name);
}

void TFan::SelectListedModel(std::size_t index) {
  if (KeepingCatalogue()) SelectModelAt(index);
  else SelectModel(Models[index]);
}

void TFan::SelectModelAt(std::size_t index) {
  if (!CacheModels) {
    SelectModel(Models[index]);
    return;
  }
  Status = fsReady;
  ModelValid = false;
  LoadModel(*catalogue_, catalogue_->SectionOfModel(index), Models[index]);
}

void TFan::LoadModel(const TCatalogue& catalogue, std::optional<std::size_t> section, const std::string& name) {
  // A kept model holds points read at the catalogue's density.
  const TModelLoad* load =
      section && Header.Density == catalogue.Header().Density ? catalogue.ModelLoad(*section) : nullptr;
  if (load == nullptr) {
    ReadModel(catalogue.File(), name);
    return;
  }
  ModelData = load->Model;
  ModelData.ModelName = name;
  Coeffs = load->Coeffs;
  FitStatus = load->FitStatus;
  if (load->R2) FitStats.R2 = *load->R2;
  Status = load->Status;
  ModelValid = load->Valid;
}

bool TFan::ReadModel(const TProfileFile& file, const std::string& name) {
  // Every key is read from the one section that a read of the name finds.
  const TProfileSection* found = file.FindSection(name);
  if (found == nullptr || found->Entries.empty()) {
    Status = fsModelNotFound;
    return false;
  }
  const TProfileSection& section = *found;
  TFanModel& model = ModelData;
  model.ModelName = name;
  model.Diameter = ReadFloat(section, "Diameter", 500) * 0.001;
  model.OutletA = model.OutletB = model.Diameter;
  model.RefSpeed = model.MinSpeed = model.MaxSpeed = ReadInteger(section, "RefSpeed", 1360);
  model.NominalFlow = ReadFloat(section, "QaNom", -99);
  const auto drive = section.Value("Drive");
  model.Drive = drive ? ParseDrive(*drive) : std::nullopt;
  const auto spectrum = section.Value("Spectrum");
  model.Spectrum = spectrum ? ParseSpectrum(*spectrum) : std::nullopt;

  const std::string_view modelList = section.Value("Model").value_or("");
  if (!modelList.empty() && !ApplyModelList(modelList, model)) {
    Status = fsDataError;
    ApplyBuiltInModelValues(model);
  }

  const double area = OutletArea(model);
  if (area == 0) {
    Status = fsDataError;
    ShowMessage(Tx("Catalogue", "Bad area specification..."));
    return false;
  }

  // A Speed key without items lists no speeds: there is nothing to raise a
  // solved speed to.
  const auto speeds = section.Value("Speed");
  model.HasSpeeds = false;
  model.Speeds.clear();
  if (speeds) {
    ReadListKey(name, "Speed", [&] { SplitIntegers(*speeds, ',', model.Speeds); });
    model.HasSpeeds = !model.Speeds.empty();
  }

  std::vector<std::string_view> flows;
  SplitViews(section.Value("Qa").value_or(""), ',', flows);
  const std::size_t n = flows.size();
  if (n < 2) {
    Status = fsVolumeRangeError;
    ShowMessage(Tx("Catalogue", "Not enough data points..."));
    return false;
  }
  model.PointCount = static_cast<std::int32_t>(n);
  model.Qa.resize(n);
  model.Ps.resize(n);
  model.Pw.resize(n);
  model.Lw.resize(n);
  ReadListKey(name, "Qa", [&] {
    for (std::size_t i = 0; i < n; ++i) model.Qa[i] = StrToFloat(flows[i]);
  });
  if (model.NominalFlow < model.Qa[0] || model.NominalFlow > model.Qa[n - 1])
    model.NominalFlow = model.Qa[(2 * n) / 3 - 1];

  // Static pressure: from total pressure less the outlet dynamic pressure, or
  // as given. A list shorter than the flows leaves points without a pressure
  // and is refused like a missing one.
  const auto totals = section.Value("Pt");
  const bool hasTotal = totals.has_value();
  std::vector<double> pressures;
  const char* pressureKey = hasTotal ? "Pt" : "Ps";
  if (const auto given = hasTotal ? totals : section.Value("Ps"))
    ReadListKey(name, pressureKey, [&] { SplitDoubles(*given, ',', pressures); });
  if (pressures.size() < n) {
    Status = fsDataError;
    ShowMessage(Tx("Catalogue", "Pressure not specified..."));
    return false;
  }
  // Every point must give numbers at reference speed: its dynamic and total
  // pressure and its air power.
  bool pointsFinite = true;
  for (std::size_t j = 0; j < n; ++j) {
    const double velocity = model.Qa[j] / area;
    const double dynamic = 0.5 * Header.Density * velocity * velocity;
    model.Ps[j] = hasTotal ? pressures[j] - dynamic : pressures[j];
    const double total = model.Ps[j] + dynamic;
    pointsFinite = pointsFinite && std::isfinite(total) && std::isfinite(model.Qa[j] * total);
  }

  ReadListKey(name, "Pw", [&] { FillPointValues(section, "Pw", n, model.Pw); });
  ReadListKey(name, "Lw", [&] { FillPointValues(section, "Lw", n, model.Lw); });
  FitCurve();
  // Data at the edge of the range of numbers (a dynamic pressure or air power
  // that overflows, a fit of such data) would carry NaN or infinity into every
  // figure: the model is a data error.
  if (!pointsFinite || !AllFinite(Coeffs)) {
    Status = fsDataError;
    return true;
  }
  ModelValid = true;
  return true;
}

void TFan::FitCurve() {
  FitStatus = FitPolynomial(ModelData.Qa, ModelData.Ps, ModelData.PointCount, 3, Coeffs, FitStats);
}

}  // namespace tarvex
