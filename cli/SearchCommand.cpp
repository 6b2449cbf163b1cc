// search: one duty over every model of many catalogues, as a table, JSON or
// CSV. A catalogue that cannot be read is reported on stderr and the search
// goes on; progress goes to stderr when it is a terminal and the search takes
// longer than a second.
#include <chrono>
#include <cmath>
#include <ostream>
#include <sstream>

#include "app/AppFolders.h"
#include "cli/CliCommand.h"
#include "selection/Csv.h"
#include "cli/DutyValidation.h"
#include "selection/Json.h"
#include "selection/OrderedWork.h"
#include "selection/Search.h"
#include "cli/SelectionOptions.h"
#include "cli/SystemOptions.h"
#include "selection/SelectionOutput.h"
#include "cli/TerminalText.h"
#include "common/Format.h"
#include "common/NumberConvert.h"
#include "platform/FileSystem.h"
#include "schedule/core/ProjectFile.h"
#include "selection/SelectionRules.h"

namespace tarvex {

namespace {

constexpr std::size_t kDefaultLimit = 20;

// The settings of the project named by --rules, whose rules of the automatic
// choice the search takes; none without --rules.
std::optional<TProjectSettings> RulesProjectOf(const TCliArgs& args) {
  const auto given = args.Values.find("--rules");
  if (given == args.Values.end()) return std::nullopt;
  return ReadProject(given->second).Settings;  // raises, with the file and the reason
}

// The filters given, each in place of the project's rule.
TSearchFilters FiltersOf(const TCliArgs& args, const std::optional<TProjectSettings>& project) {
  TSearchFilters filters = project ? RuleFilters(project->Rules, project->FeiLimit) : TSearchFilters{};
  const auto given = [&args](const char* option, std::optional<double>& filter) {
    if (const auto value = NumberOption(args, option)) filter = value;
  };
  given("--max-sound", filters.MaxSound);
  given("--min-efficiency", filters.MinEfficiency);
  given("--min-fei", filters.MinFei);
  given("--max-speed-fraction", filters.MaxSpeedFraction);
  given("--max-power", filters.MaxPower);
  filters.EcodesignPass = filters.EcodesignPass || args.EcodesignPass;
  return filters;
}

// --sort, else the project's rule, else power.
TSearchOrder OrderOf(const TCliArgs& args, const std::optional<TProjectSettings>& project) {
  const auto given = args.Values.find("--sort");
  if (given == args.Values.end()) return project ? BestByOrder(project->Rules.BestBy) : TSearchOrder::Power;
  if (const auto order = SearchOrderNamed(given->second)) return *order;
  throw ECliUsage("unknown --sort '" + given->second + "'; valid: " + SearchOrderNames());
}

std::size_t LimitOf(const TCliArgs& args) {
  const auto given = args.Values.find("--limit");
  if (given == args.Values.end()) return kDefaultLimit;
  const auto limit = TryStrToInt(given->second);
  if (!limit || *limit < 1) throw ECliUsage("--limit must be a whole number of at least 1, not '" + given->second + "'");
  return static_cast<std::size_t>(*limit);
}

// The paths to search: those given, or the program's catalogue folder.
std::vector<std::string> SearchPaths(const TCliArgs& args) {
  if (args.Positional.size() > 2) return {args.Positional.begin() + 2, args.Positional.end()};
  return {CommonFilesFolderOf(ExtractFilePath(ExecutablePath().value_or("")))};
}

// "catalogue i of n" on one terminal line, once the search has taken a second.
class TProgress {
 public:
  TProgress(std::ostream& err, bool shown) : err_(err), shown_(shown) {}
  ~TProgress() {
    if (written_) err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  }
  void Catalogue(std::size_t index, std::size_t count) {
    if (!shown_ || std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1)) return;
    const std::string line = "searching catalogue " + std::to_string(index + 1) + " of " + std::to_string(count);
    width_ = std::max(width_, line.size());
    err_ << '\r' << line << std::flush;
    written_ = true;
  }

 private:
  std::ostream& err_;
  bool shown_;
  bool written_ = false;
  std::size_t width_ = 0;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The results of every model of the catalogues; unread set when a catalogue
// or a folder could not be read (each is reported on err).
std::vector<TSearchResult> SearchCatalogues(const TCliArgs& args, TCliStreams& io, double flow, double pressure,
                                            const TSelectionOptions& options, const TSearchFilters& filters,
                                            TSearchOrder order, std::size_t limit, bool& unread) {
  std::vector<TSearchResult> results;
  const TFanSet set = FanSetOf(args);
  const TFanShare share = FanShare(set.Arrangement, set.Count, flow, pressure);  // each model as one of the set
  const std::vector<std::string> paths = SearchPaths(args);
  const TCatalogueFiles catalogues = CatalogueFiles(paths);
  const std::vector<std::string>& files = catalogues.Files;
  for (const auto& [folder, reason] : catalogues.Unlisted)
    io.Err << EscapeControls(folder) << ": cannot be listed (" << reason << ")\n";
  unread = !catalogues.Unlisted.empty();
  if (files.empty() && !unread) io.Err << EscapeControls(paths.front()) << ": no catalogues (.tfn files)\n";
  TProgress progress(io.Err, io.ErrIsTerminal);
  // The catalogues are searched on every core; each one's messages and
  // results are handed on in file order. Each catalogue is read for its
  // search alone. Unless every result is listed, only the models whose speeds
  // can reach the duty are solved (no other can end Ready), and only
  // the best results within the limit are held.
  struct TCatalogueSearch {
    std::ostringstream Err;
    bool Read = false;
    std::vector<TModelAnswer> Answers;
  };
  std::vector<TCatalogueSearch> searched(files.size());
  RunInOrder(
      files.size(), [] { return 0; },
      [&](int, std::size_t i) {
        TCatalogueSearch& search = searched[i];
        TFan fan;
        fan.ShareCatalogue = false;
        search.Read = OpenCatalogue(fan, files[i], search.Err);
        if (!search.Read) return;
        search.Answers = args.All ? RankAnswers(fan, share.Flow, share.Pressure, options)
                                  : ReachableAnswers(fan, share.Flow, share.Pressure, options);
      },
      [&](std::size_t i) {
        progress.Catalogue(i, files.size());
        TCatalogueSearch& search = searched[i];
        io.Err << search.Err.str();
        unread = unread || !search.Read;
        RequireComputableAnswers(search.Answers, DutyWords("FLOW", args.Positional[0], "PRESSURE", args.Positional[1]));
        for (auto& answer : search.Answers) {
          std::string reason = LeftOutReason(answer, filters);
          results.push_back({files[i], std::move(answer), std::move(reason)});
        }
        search.Answers = {};
        if (!args.All) KeepBestResults(results, order, limit);
      });
  return results;
}

// The status column: why a result was left out, else its status (Ready, or
// the speed limit it passes).
std::string Outcome(const TSearchResult& r) { return r.Reason.empty() ? AnswerOutcomeText(r.Answer) : r.Reason; }

// A figure of the result's point, NaN (null) unless it is Ready.
double Figure(const TSearchResult& r, double value) { return JsonFigure(r.Answer.Point, r.Answer.Status, value); }

void WriteSearchJson(const std::vector<TSearchResult>& results, std::ostream& out) {
  TJsonWriter json;
  json.BeginArray();
  for (const auto& r : results) {
    const TDutyPoint& p = r.Answer.Point;
    json.BeginObject()
        .Field("catalogue", r.Catalogue)
        .Field("model", r.Answer.Model)
        .Field("status", r.Answer.Status)
        .Field("status_text", ModelStatusText(r.Answer))
        .Field("kept", r.Reason.empty())
        .Key("reason");
    if (r.Reason.empty()) json.Null();
    else json.Value(r.Reason);
    json.Field("deviation", Figure(r, r.Answer.Deviation))
        .Field("speed", Figure(r, p.DutySpeed))
        .Field("flow", Figure(r, p.DutyFlow))
        .Field("p_static", Figure(r, p.DutyPStatic))
        .Field("p_total", Figure(r, p.DutyPTotal))
        .Field("power", Figure(r, p.DutyPower))
        .Field("efficiency", Figure(r, p.DutyEfficiency))
        .Field("sound", Figure(r, p.DutySoundPower));
    WriteFigureFields(json, JsonFigures(r.Answer.Status, r.Answer.Figures));
    json.EndObject();
  }
  out << json.EndArray().Text() << '\n';
}

std::string CsvNumber(const TSearchResult& r, double value) {
  return r.Answer.Point.Computed ? RoundTripNumber(value) : "";
}

void WriteSearchCsv(const std::vector<TSearchResult>& results, const TDutyUnits& units, std::ostream& out) {
  std::vector<std::string> header = {"catalogue", "model", "deviation (m³/s)"};
  for (auto& column : PointCsvHeader(units)) header.push_back(std::move(column));
  for (auto& column : FigureCsvHeader()) header.push_back(std::move(column));
  header.push_back("status");
  out << CsvRecord(header) << '\n';
  for (const auto& r : results) {
    const TDutyPoint& p = r.Answer.Point;
    std::vector<std::string> row = {r.Catalogue, r.Answer.Model, CsvNumber(r, r.Answer.Deviation)};
    for (auto& field : PointCsvFields(p, units)) row.push_back(std::move(field));
    for (auto& field : FigureCsvFields(r.Answer.Figures)) row.push_back(std::move(field));
    row.push_back(Outcome(r));
    out << CsvRecord(row) << '\n';
  }
}

void WriteSearchText(const std::vector<TSearchResult>& results, std::ostream& out) {
  std::size_t catalogueWidth = 9, modelWidth = 5, statusWidth = 6;  // "Catalogue", "Model", "Status"
  for (const auto& r : results) {
    catalogueWidth = std::max(catalogueWidth, EscapeControls(ExtractBaseName(r.Catalogue)).size());
    modelWidth = std::max(modelWidth, EscapeControls(r.Answer.Model).size());
    statusWidth = std::max(statusWidth, EscapeControls(Outcome(r)).size());
  }
  // "%-9s  %-5s ": the catalogue and model columns as wide as their longest text; the same for the status.
  const std::string names = "%-" + std::to_string(catalogueWidth) + "s  %-" + std::to_string(modelWidth) + "s ";
  const std::string status = "  %-" + std::to_string(statusWidth) + "s %s";
  const auto line = [&out](std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << '\n';
  };
  line(Format(names + "%8s %8s %6s %7s %5s %6s" + status, "Catalogue", "Model", "Speed", "Power", "Eff", "Sound",
              "FEI", "Motor", "Status", "Warnings"));
  for (const auto& r : results) {
    const TDutyPoint& p = r.Answer.Point;
    const TSelectionFigures f = r.Answer.Figures.value_or(TSelectionFigures{});
    const std::string figures = p.Computed ? Format("%8.0f %8.2f %6.0f %7.1f", p.DutySpeed, p.DutyPower,
                                                    p.DutyEfficiency, p.DutySoundPower)
                                           : Format("%8s %8s %6s %7s", "", "", "", "");
    line(Format(names + "%s %5s %6s" + status, EscapeControls(ExtractBaseName(r.Catalogue)),
                EscapeControls(r.Answer.Model), figures, FigureText(f.FeiTotal, "%0.2f", ""),
                FigureText(f.MotorKw, "%g", ""), EscapeControls(Outcome(r)), WarningCodes(r.Answer.Figures)));
  }
  if (results.empty() || !results.front().Reason.empty()) out << "No model passes the search\n";
  else if (!AnswerReady(results.front().Answer)) out << "No model passes the search within its speed limits\n";
}

}  // namespace

int RunSearch(const TCliArgs& args, TCliStreams& io) {
  const double flow = QuantityArgument(args.Positional[0], "FLOW", args.Flow);
  const double pressure = QuantityArgument(args.Positional[1], "PRESSURE", args.Pressure);
  const std::optional<TProjectSettings> project = RulesProjectOf(args);
  TSelectionOptions options = SelectionOptionsOf(args);
  if (project && !args.Values.contains("--min-fei")) options.MinFei = project->FeiLimit;
  const TSearchFilters filters = FiltersOf(args, project);
  const TSearchOrder order = OrderOf(args, project);
  const std::size_t limit = LimitOf(args);
  if (args.Json && args.Csv) throw ECliUsage("give --json or --csv, not both");

  bool unread = false;
  std::vector<TSearchResult> results = SearchCatalogues(args, io, flow, pressure, options, filters, order, limit, unread);
  OrderResults(results, order, limit);
  const bool found = !results.empty() && results.front().Reason.empty() && AnswerReady(results.front().Answer);
  if (!args.All) std::erase_if(results, [](const TSearchResult& r) { return !r.Reason.empty(); });
  if (args.Json) WriteSearchJson(results, io.Out);
  else if (args.Csv) WriteSearchCsv(results, DutyUnitsOf(args), io.Out);
  else WriteSearchText(results, io.Out);
  return found && !unread ? ceOk : ceFault;
}

}  // namespace tarvex
