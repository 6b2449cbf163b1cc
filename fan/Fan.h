#pragma once
// TFan: the one object through which the program uses a fan catalogue. It
// opens a catalogue (header and model names), loads one model at a time with
// its performance points at reference speed, fits the static-pressure curve,
// evaluates operating points by the fan laws, solves the speed for a duty and
// searches the catalogue for the best model.
//
// Errors are Status codes (see StatusTexts); a catalogue number that cannot be
// read raises EModelConvertError (an EConvertError) from SelectModel.
//
// The operating-point operations share a placed-flow state (RefFlow, SegIndex,
// SegFrac): place a flow first (SetOperatingFlow, StaticPressureAt or
// SolveSpeed), then ask for pressure, power and sound.
//
// The catalogue is read through TCatalogue, which keeps an unchanged file
// parsed and, once a model has been loaded, that model as a load leaves it;
// further loads copy it, with the same data, status and fit as a load from
// the file. A model
// whose load stops at a fault is read from the file at every load, so its
// message shows or its conversion error is raised each time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/NumberConvert.h"
#include "fan/FanTypes.h"
#include "fan/PolyFit.h"

namespace tarvex {

class TCatalogue;
class TProfileFile;

// A number of a model section that cannot be read: the conversion error's
// message, with the model and the key that hold the number.
class EModelConvertError : public EConvertError {
 public:
  EModelConvertError(const EConvertError& error, std::string model, std::string key)
      : EConvertError(error), Model(std::move(model)), Key(std::move(key)) {}
  std::string Model;
  std::string Key;
};

class TFan {
 public:
  TFan() = default;

  // Opening a catalogue and loading a model.
  void LoadCatalogue(const std::string& path);
  // The same on a catalogue already read for path (none: read it now), which
  // the fan then keeps to as KeepCatalogue says; fans given one snapshot
  // answer from the same data, whatever happens to the file meanwhile.
  void LoadCatalogue(const std::string& path, std::shared_ptr<const TCatalogue> snapshot);
  // The catalogue the header was read from last; none before.
  const std::shared_ptr<const TCatalogue>& Catalogue() const { return catalogue_; }
  void ReadHeader();
  void SelectModel(const std::string& name);
  // SelectModel(Models[index]), without looking the name up when the fan
  // keeps to its catalogue.
  void SelectListedModel(std::size_t index);
  void FitCurve();

  // The operating point at reference speed and by the fan laws.
  void SetOperatingFlow(double flow, double speed);
  double RefStaticPressure() const;
  double StaticPressure(double speed) const;
  double StaticPressureAt(double flow, double speed);
  double OutletVelocity() const;
  double DynamicPressure(double flow);
  double RefShaftPower() const;
  double ShaftPower(double speed) const;
  double RefSoundPower() const;
  double SoundPower(double speed);
  double MinFlow() const;
  double MaxFlow() const;
  bool FlowInRange(double flow, double speed, double margin) const;
  static void ApplyFanLaws(double& flow, double& pressure, double fromSpeed, double toSpeed);

  // The duty solve and the model search. DutyResidual places the flow on a
  // fitted curve's points only for SolveSpeed to do it once, at its end.
  double DutyResidual(double speed);
  double SolveSpeed(double& flow, double& pressure, double& rootSpeed);
  double DutyDeviation();
  // The same, with the speed the solve gives and the speed solved for the
  // duty before it was moved to a listed speed or a limit.
  double DutyDeviation(double& speed, double& rootSpeed);
  // How far the nominal flow, carried to speed by the fan laws, lies from flow.
  static double NominalFlowDeviation(const TFanModel& model, double speed, double flow);
  void SearchModels();
  // False when the speed solve of a duty (pressure as the solve takes it, in
  // the catalogue's air) cannot end Ready on Models[index] of the catalogue
  // kept to (KeepCatalogue): its model is kept by the catalogue, and its load
  // ended in a fault status, or no speed within the solve's limits brings the
  // duty onto the model's curve within its flows widened as the solve widens
  // them. True whenever unsure. Reads the model kept, not the fan's own.
  bool MayAnswerDuty(std::size_t index, double flow, double pressure) const;
  // The indices of the Models on which MayAnswerDuty is true, in order.
  std::vector<std::size_t> ModelsMayAnswerDuty(double flow, double pressure) const;
  // What the loaded model's speeds can reach, with its load's status.
  TDutyReach DutyReach() const;
  // The loaded model's reference static pressure over its first n points, as
  // the speed solve reads it; none unless those flows increase, the model is
  // valid, and a fitted polynomial is at most a cubic.
  std::optional<TReferenceCurve> ReferenceCurve(std::size_t n) const;
  int FindModel(double flow, double pressure);
  std::int32_t MaxPressureIndex() const;
  std::int32_t MinPressureIndex() const;

  std::int32_t SegIndex = 0;
  double SegFrac = 0;
  std::vector<double> Coeffs;
  std::int32_t FitStatus = 0;
  TFitStats FitStats;
  double Flow = 0;
  double RefFlow = 0;
  double PStatic = 0;
  std::string FileName;
  TFanHeader Header;
  TFanModel ModelData;
  std::vector<std::string> Models;
  std::int32_t BestIndex = 0;
  std::int32_t Status = fsNotLoaded;

  // False until a model load completes, and again from the start of every
  // load until it completes: a model whose load stopped is not computed with.
  bool ModelValid = false;
  // Shows a data fault of a model load ("Bad area specification..." etc.) and
  // returns when the user has read it. Unset, the message is dropped.
  std::function<void(const std::string&)> OnMessage;
  // On, the model search prefers a model whose duty speed lies within its
  // limits to one beyond them, whatever their deviations; off, the search
  // goes by deviation alone, as the Fan Selector's Find does.
  bool SpeedLimitsFirst = false;
  // On, the header and model loads keep to the catalogue that LoadCatalogue
  // read, so a catalogue replaced during a run changes none of its answers;
  // off, each reads the file again when it has changed, as the Fan Selector
  // does.
  bool KeepCatalogue = false;
  // Off, every load reads its model from the file: the path that the kept
  // models must match.
  bool CacheModels = true;
  // Off, the catalogue that LoadCatalogue reads is this fan's alone and goes
  // with it, rather than staying in the process's cache for later fans: for a
  // run that reads each catalogue once.
  bool ShareCatalogue = true;

 private:
  friend class TCatalogue;

  // Loads the model section name of file, showing the message of a fault.
  // True when every step ran (the model may still be a data error); false
  // when the load stopped.
  bool ReadModel(const TProfileFile& file, const std::string& name);
  // Loads the model name, whose section in catalogue is section (none when it
  // has none), from the model kept there or else from the file.
  void LoadModel(const TCatalogue& catalogue, std::optional<std::size_t> section, const std::string& name);
  // Loads Models[index] of the catalogue that ReadHeader read last.
  void SelectModelAt(std::size_t index);
  // The fan keeps to its catalogue and loads at its density, so that its
  // loads are those the catalogue's reaches were read from (served from the
  // models it keeps, where it keeps them); MayAnswerDuty then reads what they
  // can reach.
  bool ServesKeptModels() const;
  bool MayAnswerKept(const std::vector<TFlowWindow>& windows, const std::vector<TDutyReach>& reaches,
                     std::size_t index, double flow, double pressure) const;
  // Models[index] is the catalogue's model of that index, whose reach the
  // catalogue reads.
  bool ListsCatalogueModel(std::size_t index) const;
  // PointCount, limited to what the array holds (a failed load may leave them apart).
  std::size_t PointsHeld(const std::vector<double>& values) const;
  // Sets RefFlow and where it lies on the flows Qa.
  void PlaceRefFlow(double refFlow);
  void ShowMessage(const std::string& text) const;

  // Whether the loads keep to catalogue_ (KeepCatalogue, for its file).
  bool KeepingCatalogue() const;

  // The catalogue that ReadHeader read last, and the file it was read for.
  std::shared_ptr<const TCatalogue> catalogue_;
  std::string catalogueFile_;
};

}  // namespace tarvex
