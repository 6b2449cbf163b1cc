#include "schedule/core/RowSolve.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "selection/ModelChoice.h"
#include "selection/OrderedWork.h"
#include "common/Format.h"
#include "common/Translate.h"
#include "fan/AirAtSite.h"
#include "fan/Catalogue.h"
#include "fan/SettingRanges.h"
#include "platform/FileSearch.h"
#include "platform/FileSystem.h"
#include "platform/ProfileFile.h"

namespace tarvex {

namespace {

constexpr std::string_view kCatalogueExtension = ".tfn";
constexpr const char* kBeyondNumbers = TxNoop("Rows", "The duty gives figures beyond the range of numbers");

// The catalogue name of a catalogue file: its name without the ".tfn", in
// whatever case it ends.
std::string CatalogueNameOf(std::string_view file) {
  const std::string_view name = ExtractFileName(file);
  return std::string(name.substr(0, name.size() - kCatalogueExtension.size()));
}

// A folder of catalogues with its catalogue names, listed once, and each
// catalogue read once: every row of one solve answers from the same data,
// even if a file is replaced meanwhile.
class TCatalogueFolder {
 public:
  explicit TCatalogueFolder(const std::string& folder)
      : path_(IncludeTrailingSlash(folder)), names_(CatalogueNames(path_)) {}
  const std::string& Path() const { return path_; }
  const std::vector<std::string>& Names() const { return names_; }

  // The file of the named catalogue (the exact file name, else one that
  // differs only in case), found at its first use in this solve.
  std::optional<std::string> File(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto found = files_.find(name);
    if (found != files_.end()) return found->second;
    return files_[name] = ResolveFileInFolder(path_, name + std::string(kCatalogueExtension));
  }

  // The catalogue file read at its first use in this solve; none when it
  // cannot be read (the fan then says why).
  std::shared_ptr<const TCatalogue> Snapshot(const std::string& file) const {
    std::lock_guard lock(mutex_);
    auto& kept = snapshots_[file];
    if (!kept) {
      try {
        kept = TCatalogue::Open(file);
      } catch (const EProfileReadError&) {
        return nullptr;
      }
    }
    return kept;
  }

 private:
  std::string path_;
  std::vector<std::string> names_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::optional<std::string>> files_;
  mutable std::map<std::string, std::shared_ptr<const TCatalogue>> snapshots_;
};

TRowResult Failed(TRowResult result, const std::string& status) {
  result.Status = status;
  result.ReportLines = {status};
  return result;
}

// Why the row's duty or air cannot be solved, or nothing; options then hold
// the row's selection options.
std::optional<std::string> RowFault(const TScheduleRow& row, const TProjectSettings& settings,
                                    TSelectionOptions& options) {
  const bool flow = IsGiven(row.Flow), pressure = IsGiven(row.Pressure);
  if (!flow || !pressure)
    return !flow && !pressure ? Tx("Rows", "No duty: enter the flow and static pressure")
           : flow             ? Tx("Rows", "No duty: enter the static pressure")
                              : Tx("Rows", "No duty: enter the flow");
  try {
    CheckInRange(row.Flow, kDutyFlowRange, "Flow (m³/s)");
    CheckInRange(row.Pressure, kDutyPressureRange, "Static pressure (Pa)");
    options = RowSelectionOptions(row, settings);
    CheckDutySystem(RowSystem(row, settings), row.Pressure);
  } catch (const std::invalid_argument& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

// Runs a step that reads the catalogue; the text of a fault of the file that
// it raises (a number or the file that cannot be read), or nothing.
template <class Step>
std::optional<std::string> CatalogueFault(Step step) {
  try {
    step();
    return std::nullopt;
  } catch (const EConvertError& error) {
    return ConvertFaultText(error);
  } catch (const EProfileReadError& error) {
    return std::string(error.what());
  }
}

// Opens the named catalogue of the folder as the Fan Selector does (the exact
// file name, else one that differs only in case); why it cannot be, or nothing.
std::optional<std::string> OpenCatalogue(TFan& fan, const TCatalogueFolder& folder, const std::string& name) {
  const auto path = folder.File(name);
  if (!path) return Format(Tx("Rows", "Catalogue not found: %s"), name);
  fan.KeepCatalogue = true;
  // A kind that the catalogue does not name stays the fan's: that of a fan
  // that never read one, not of the catalogue this fan read before, which
  // depends on what the fan's thread solved before.
  fan.Header.Kind = TFanHeader{}.Kind;
  fan.LoadCatalogue(*path, folder.Snapshot(*path));
  if (fan.Status == fsReady) return std::nullopt;
  const std::string reason = FileUnreadableReason(*path);
  return reason.empty() ? Format(Tx("Rows", "Catalogue %s: %s"), name, StatusText(fan.Status))
                        : Format(Tx("Rows", "Catalogue %s: %s (%s)"), name, StatusText(fan.Status), reason);
}

// The duty of a checked row solved on one model: the set of its fans, their
// part-load points and annual energy.
TRowResult SolveChosen(TFan& fan, const TCatalogueFolder& folder, const TScheduleRow& row,
                       const TProjectSettings& settings, const TSelectionOptions& options,
                       const std::string& catalogue, const std::string& model) {
  TRowResult result;
  result.Catalogue = catalogue;
  result.Model = model;
  if (const auto fault = OpenCatalogue(fan, folder, catalogue)) return Failed(result, *fault);
  result.Catalogue = CatalogueNameOf(fan.FileName);  // as the Fan Selector lists it
  result.Maker = fan.Header.Maker;
  if (const auto fault = CatalogueFault([&] { fan.SelectModel(model); })) return Failed(result, *fault);
  TSystemSelection system = SolveSystem(fan, row.Flow, row.Pressure, RowSystem(row, settings), options);
  const TSelection& selection = system.Design.Fan;
  if (DutyBeyondNumbers(fan, selection.Point)) return Failed(result, Tx("Rows", kBeyondNumbers));
  const int status = ReportStatus(fan);
  result.Point = selection.Point;
  result.NominalFlow = fan.ModelData.NominalFlow;
  result.Figures = selection.Figures;
  result.ReportLines = ReportLines(fan, selection.Point);
  result.Ready = selection.Point.Computed && SelectionReady(status, selection.Figures);
  result.Status = SelectionStatusText(status, selection.Figures);
  result.Caution = result.Ready && HasCautionWarning(selection.Figures);
  if (result.Caution) result.Status = Tx("Status", kReadySeeWarnings);
  result.System = std::move(system);
  return result;
}

// The row names its catalogue and model, rather than searching its scope.
bool ChoosesItsModel(const TScheduleRow& row) { return !row.Catalogue.empty() && !row.Model.empty(); }

// One fan's share of the row's duty when count fans of its set meet it.
TFanShare OneFanDuty(const TScheduleRow& row, int count) {
  return FanShare(row.Set.Arrangement, count, row.Flow, row.Pressure);
}

// The catalogues the row looks in.
std::vector<std::string> ScopeNames(const TScheduleRow& row, const TCatalogueFolder& folder) {
  return row.Scope.empty() ? folder.Names() : std::vector<std::string>{row.Scope};
}

// A model of the row's scope that solves its duty, judged by the rules.
struct TJudged {
  std::size_t Catalogue = 0;  // place in the scope's catalogues
  int Running = 1;            // fans of the set sharing the duty
  TModelAnswer Answer;
  bool Breaks = false;        // it breaks a rule
  bool Hunts = false;         // parallel fans of it may hunt (parallel-stall)
};

// Whether the model's duty solved to Ready, within its speed limits or not:
// a speed beyond them breaks a rule, any other status rules it out.
bool Offered(const TModelAnswer& answer) {
  return answer.Qualifies && answer.Fault.empty() && answer.Point.Computed && answer.Status == fsReady &&
         answer.Figures;
}

// The rules' order: a model that keeps to them before one that breaks one,
// a set that does not hunt before one that may, then by the rule's figure (of
// the set), the first catalogue, the first model and the fewest fans among
// equals.
bool JudgedBetter(const TJudged& a, const TJudged& b, TSearchOrder order) {
  return std::tuple(a.Breaks, a.Hunts, OrderKey(a.Answer, order, a.Running), a.Catalogue, a.Answer.Index, a.Running) <
         std::tuple(b.Breaks, b.Hunts, OrderKey(b.Answer, order, b.Running), b.Catalogue, b.Answer.Index, b.Running);
}

// Whether parallel fans of a set of running fans at the answer's duty may
// hunt: the design point of the set, before its part load is solved.
bool AnswerHunts(const TModelAnswer& answer, TArrangement arrangement, int running) {
  return arrangement == TArrangement::Parallel && running > 1 && answer.Figures && answer.Figures->LeftOfPressurePeak;
}

bool HasWarning(const TRowResult& result, const char* code) {
  if (!result.Figures) return false;
  const auto& warnings = result.Figures->Warnings;
  return std::any_of(warnings.begin(), warnings.end(), [code](const auto& warning) { return warning.Code == code; });
}

// As much of each answer's figures as judging it by the rules reads.
TAnswerFigures JudgingAnswerFigures(const TSelectionRules& rules) { return {false, JudgedFiguresOf(rules)}; }

// The answers of the models of the open catalogue that can reach the duty (the model search's
// choice first), or why it has none to give: its fault, or the search's own
// status when no model qualifies. beyondNumbers is set when the search's
// choice gives figures beyond the range of numbers.
std::optional<std::string> CatalogueAnswers(TFan& fan, const TFanShare& duty, const TSelectionOptions& options,
                                            const TSelectionRules& rules, std::vector<TModelAnswer>& answers,
                                            bool& beyondNumbers) {
  if (const auto fault = CatalogueFault([&] {
        answers = ReachableAnswers(fan, duty.Flow, duty.Pressure, options, JudgingAnswerFigures(rules));
      }))
    return fault;
  const bool clean = !answers.empty() && answers.front().Qualifies &&
                     std::all_of(answers.begin(), answers.end(), [](const auto& a) { return a.Fault.empty(); });
  if (clean) {
    beyondNumbers = answers.front().BeyondNumbers;
    return std::nullopt;
  }
  // The model search says why, as find does: the fault that ends it, or the
  // status of a catalogue without a qualifying model.
  answers.clear();
  TModelAnswer found;
  if (const auto fault = CatalogueFault([&] { found = FindAnswer(fan, duty.Flow, duty.Pressure, options); }))
    return fault;
  beyondNumbers = found.BeyondNumbers;
  return AnswerStatusText(found);
}

// The search of a checked row's scope for the best model under its rules,
// one catalogue at a time: rows solved together look in each catalogue in
// turn, while its models are at hand.
class TScopeSearch {
 public:
  TScopeSearch(const TCatalogueFolder& folder, const TScheduleRow& row, const TProjectSettings& settings,
               const TSelectionOptions& options)
      : folder_(folder),
        row_(row),
        settings_(settings),
        options_(options),
        rules_(RowRules(row, settings)),
        filters_(RuleFilters(rules_, options.MinFei)),
        order_(BestByOrder(rules_.BestBy)),
        names_(ScopeNames(row, folder)) {}

  // Every catalogue of the scope looked in, or the search ended early.
  bool Done() const { return beyondNumbers_ || next_ >= names_.size(); }

  // Looks in the next catalogue of the scope.
  void LookInNext(TFan& fan) {
    const std::size_t i = next_++;
    std::vector<TModelAnswer> answers;
    auto fault = OpenCatalogue(fan, folder_, names_[i]);
    if (!fault)
      fault = CatalogueAnswers(fan, OneFanDuty(row_, row_.Set.Count), options_, rules_, answers, beyondNumbers_);
    if (beyondNumbers_) return;
    if (fault) reason_ = *fault;
    bool offered = false;
    for (TModelAnswer& answer : answers) {
      if (!Offered(answer)) continue;
      offered = true;
      const bool breaks = BreaksRule(answer, filters_);
      const bool hunts = AnswerHunts(answer, row_.Set.Arrangement, row_.Set.Count);
      TJudged judged{i, row_.Set.Count, std::move(answer), breaks, hunts};
      if (!best_ || JudgedBetter(judged, *best_, order_)) best_ = std::move(judged);
    }
    if (!fault && !offered) reason_ = AnswerStatusText(answers.front());
  }

  // The row solved on the best model found, or why there is none.
  TRowResult Result(TFan& fan) const {
    if (names_.empty()) return Failed({}, Format(Tx("Rows", "No catalogue (*.tfn) found in %s"), folder_.Path()));
    if (beyondNumbers_) return Failed({}, Tx("Rows", kBeyondNumbers));
    if (!best_) return Failed({}, names_.size() == 1 ? reason_ : Tx("Status", kNoModelQualifies));
    const std::string& catalogue = names_[best_->Catalogue];
    if (best_->Breaks)
      return Failed({}, Format(Tx("Rows", "No model keeps to the selection rules: the best, %s of %s, breaks one: %s"),
                               best_->Answer.Model, catalogue, BrokenRule(best_->Answer, filters_)));
    return SolveChosen(fan, folder_, row_, settings_, options_, catalogue, best_->Answer.Model);
  }

 private:
  const TCatalogueFolder& folder_;
  const TScheduleRow& row_;
  const TProjectSettings& settings_;
  TSelectionOptions options_;
  TSelectionRules rules_;
  TSearchFilters filters_;
  TSearchOrder order_;
  std::vector<std::string> names_;
  std::size_t next_ = 0;        // the next catalogue to look in
  bool beyondNumbers_ = false;  // a catalogue's choice gives figures beyond the range of numbers
  std::optional<TJudged> best_;
  std::string reason_;  // why the last catalogue looked in has no answer
};

// The row solved without a search of its scope: a duty or air it cannot be
// solved for, or the model it names; else nothing, with options set to the
// row's.
std::optional<TRowResult> SolvedWithoutSearch(TFan& fan, const TCatalogueFolder& folder, const TScheduleRow& row,
                                              const TProjectSettings& settings, TSelectionOptions& options) {
  if (const auto fault = RowFault(row, settings, options)) return Failed({}, *fault);
  if (ChoosesItsModel(row)) return SolveChosen(fan, folder, row, settings, options, row.Catalogue, row.Model);
  return std::nullopt;
}

TRowResult SolveRowIn(TFan& fan, const TCatalogueFolder& folder, const TScheduleRow& row,
                      const TProjectSettings& settings) {
  TSelectionOptions options;
  if (auto solved = SolvedWithoutSearch(fan, folder, row, settings, options)) return std::move(*solved);
  TScopeSearch search(folder, row, settings, options);
  while (!search.Done()) search.LookInNext(fan);
  return search.Result(fan);
}

// How many rows are solved together, each catalogue looked in for all of them
// in turn while its models are in the cache: few, so that the threads' shares
// of the rows stay even.
constexpr std::size_t kRowsTogether = 16;

// Rows first..first+count−1 solved together into results. The first row's
// error in their order is raised, once the others have ended.
void SolveRowsTogether(TFan& fan, const TCatalogueFolder& folder, const std::vector<TScheduleRow>& rows,
                       const TProjectSettings& settings, std::size_t first, std::size_t count,
                       std::vector<TRowResult>& results) {
  std::vector<std::optional<TScopeSearch>> searches(count);
  std::vector<std::exception_ptr> errors(count);
  const auto step = [&](std::size_t k, auto work) {
    if (errors[k]) return;
    try {
      work();
    } catch (...) {
      errors[k] = std::current_exception();
      searches[k].reset();
    }
  };
  for (std::size_t k = 0; k < count; ++k)
    step(k, [&] {
      const TScheduleRow& row = rows[first + k];
      TSelectionOptions options;
      if (auto solved = SolvedWithoutSearch(fan, folder, row, settings, options))
        results[first + k] = std::move(*solved);
      else
        searches[k].emplace(folder, row, settings, options);
    });
  for (bool looked = true; looked;) {
    looked = false;
    for (std::size_t k = 0; k < count; ++k) {
      if (!searches[k] || searches[k]->Done()) continue;
      looked = true;
      step(k, [&] { searches[k]->LookInNext(fan); });
    }
  }
  for (std::size_t k = 0; k < count; ++k)
    if (searches[k]) step(k, [&] { results[first + k] = searches[k]->Result(fan); });
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}

// Reads what every catalogue that a row searches knows of its models, the
// catalogues side by side on all cores: every row of the solve then answers
// from them, where one row after another would wait for each in turn.
void ReadSearchedCatalogues(const std::vector<TScheduleRow>& rows, const TCatalogueFolder& folder,
                            const TProjectSettings& settings) {
  std::vector<std::string> names;
  for (const TScheduleRow& row : rows) {
    if (RowDutyFault(row, settings) || ChoosesItsModel(row)) continue;
    for (std::string& name : ScopeNames(row, folder))
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  RunInOrder(
      names.size(), [] { return 0; },
      [&](int, std::size_t i) {
        const auto file = folder.File(names[i]);
        if (const auto catalogue = file ? folder.Snapshot(*file) : nullptr) catalogue->ModelReaches();
      },
      [](std::size_t) {});
}

}  // namespace

TSelectionOptions RowSelectionOptions(const TScheduleRow& row, const TProjectSettings& settings) {
  TSelectionOptions options;
  options.MinFei = row.Rules.MinFei.value_or(settings.FeiLimit);
  options.Sound = settings.Sound;
  options.Category = row.Category;
  CheckSelectionOptions(options);
  switch (row.Air.Kind) {
    case TAirKind::Catalogue:
      break;
    case TAirKind::Density:
      options.SiteDensity = CheckedAirDensity(row.Air.Density);
      break;
    case TAirKind::Conditions:
      options.SiteDensity = SiteAirDensity(row.Air.Temperature, row.Air.Altitude, row.Air.Humidity);
      break;
  }
  return options;
}

TDutySystem RowSystem(const TScheduleRow& row, const TProjectSettings& settings) {
  return {row.Set, row.Offset, row.Profile.value_or(settings.Profile)};
}

TSelectionRules RowRules(const TScheduleRow& row, const TProjectSettings& settings) {
  const TRowRules& own = row.Rules;
  TSelectionRules rules = settings.Rules;
  rules.MaxSpeedFraction = own.MaxSpeedFraction.value_or(rules.MaxSpeedFraction);
  if (own.MinEfficiency) rules.MinEfficiency = own.MinEfficiency;
  if (own.MaxLwA) rules.MaxLwA = own.MaxLwA;
  rules.EcodesignRequired = own.EcodesignRequired.value_or(rules.EcodesignRequired);
  rules.BestBy = own.BestBy.value_or(rules.BestBy);
  return rules;
}

std::optional<std::string> RowDutyFault(const TScheduleRow& row, const TProjectSettings& settings) {
  TSelectionOptions options;
  return RowFault(row, settings, options);
}

std::vector<std::string> CatalogueNames(const std::string& commonFilesFolder) {
  std::vector<std::string> files;
  FindFiles(commonFilesFolder, "*.tfn", files);
  std::vector<std::string> names;
  names.reserve(files.size());
  for (const std::string& file : files) names.push_back(CatalogueNameOf(file));
  return names;
}

bool ShowsOperatingPoint(const TRowResult& result) {
  return result.Figures && result.Point.Computed && (result.Ready || BeyondSpeedLimits(result.Figures));
}

TRowResult SolveRow(const TScheduleRow& row, const std::string& commonFilesFolder, const TProjectSettings& settings) {
  TFan fan;
  return SolveRowIn(fan, TCatalogueFolder(commonFilesFolder), row, settings);
}

std::vector<TRowResult> SolveRows(const std::vector<TScheduleRow>& rows, const std::string& commonFilesFolder,
                                  const TProjectSettings& settings) {
  const TCatalogueFolder folder(commonFilesFolder);
  ReadSearchedCatalogues(rows, folder, settings);
  std::vector<TRowResult> results(rows.size());
  RunInOrder(
      (rows.size() + kRowsTogether - 1) / kRowsTogether, [] { return TFan(); },
      [&](TFan& fan, std::size_t group) {
        const std::size_t first = group * kRowsTogether;
        SolveRowsTogether(fan, folder, rows, settings, first, std::min(kRowsTogether, rows.size() - first), results);
      },
      [](std::size_t) {});
  return results;
}

std::vector<TCandidate> FindCandidates(const TScheduleRow& row, const std::string& commonFilesFolder,
                                       const TProjectSettings& settings, const TSearchProgress& progress,
                                       bool everyFanCount) {
  const auto cancelled = [&progress] { return progress.Cancel && progress.Cancel->load(); };
  const auto report = [&progress](std::size_t done, std::size_t total) {
    if (progress.Report) progress.Report(done, total);
  };
  TSelectionOptions options;
  if (RowFault(row, settings, options)) return {};
  const TSelectionRules rules = RowRules(row, settings);
  const TSearchFilters filters = RuleFilters(rules, options.MinFei);
  const TSearchOrder order = BestByOrder(rules.BestBy);
  const TCatalogueFolder folder(commonFilesFolder);
  const std::vector<std::string> names = ScopeNames(row, folder);
  const int fewest = everyFanCount ? 1 : row.Set.Count;
  const int most = everyFanCount ? kMaxFansInSet : row.Set.Count;
  std::vector<std::pair<TJudged, TCandidate>> found;
  TFan fan;
  report(0, names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (int count = fewest; count <= most; ++count) {
      if (cancelled()) return {};
      // A catalogue that cannot be opened or read offers no candidates.
      std::vector<TModelAnswer> answers;
      const TFanShare duty = OneFanDuty(row, count);
      if (!OpenCatalogue(fan, folder, names[i]))
        CatalogueFault([&] {
          answers = ReachableAnswers(fan, duty.Flow, duty.Pressure, options, JudgingAnswerFigures(rules));
        });
      TScheduleRow counted = row;
      counted.Set.Count = count;
      for (TModelAnswer& answer : answers) {
        if (!Offered(answer)) continue;
        if (cancelled()) return {};
        TRowResult result = SolveChosen(fan, folder, counted, settings, options, names[i], answer.Model);
        if (!ShowsOperatingPoint(result)) continue;
        std::string breaks = BrokenRule(answer, filters);
        const bool broken = !breaks.empty();
        const bool hunts = HasWarning(result, kWarnParallelStall);
        TCandidate candidate{names[i], answer.Model,  counted.Set, std::move(result), answer.Deviation, 0,
                             BestByFigure(answer, rules.BestBy, count), std::move(breaks)};
        found.emplace_back(TJudged{i, count, std::move(answer), broken, hunts}, std::move(candidate));
      }
    }
    report(i + 1, names.size());
  }
  std::sort(found.begin(), found.end(),
            [order](const auto& a, const auto& b) { return JudgedBetter(a.first, b.first, order); });
  std::vector<TCandidate> candidates;
  candidates.reserve(found.size());
  for (auto& [judged, candidate] : found) {
    candidate.Rank = candidates.size() + 1;
    candidates.push_back(std::move(candidate));
  }
  return candidates;
}

}  // namespace tarvex
