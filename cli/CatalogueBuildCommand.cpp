// catalogue build: a catalogue from rig test points, written whole or not at
// all, read back through the ordinary reader, and each test point checked
// against the model it built, with a review PDF of them.
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>

#include "cli/CatalogueReviewPdf.h"
#include "cli/CliCommand.h"
#include "cli/SelectionOptions.h"
#include "cli/TerminalText.h"
#include "common/Format.h"
#include "common/StringUtil.h"
#include "fan/CatalogueKeys.h"
#include "fan/OperatingPoint.h"
#include "maker/CatalogueBuild.h"
#include "maker/RigChecks.h"
#include "platform/AtomicFile.h"

namespace tarvex {

namespace {

// 1 << 30 bytes is the 1 GiB named in the read failure message.
constexpr std::size_t kLargestRigFile = std::size_t{1} << 30;

// An option given with an empty value returns that empty value, not the fallback.
std::string OptionValue(const TCliArgs& args, const char* option, const std::string& fallback) {
  const auto given = args.Values.find(option);
  return given == args.Values.end() ? fallback : given->second;
}

// A header text of one line.
std::string HeaderText(const TCliArgs& args, const char* option) {
  const std::string text = OptionValue(args, option, "");
  // A header field must be one line, so a CR or LF in the text is a usage error.
  if (std::any_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }))
    throw ECliUsage(std::string(option) + " must be one line");
  return text;
}

TBuildHeader HeaderOf(const TCliArgs& args, const std::string& testsPath) {
  TBuildHeader header;
  header.Maker = HeaderText(args, "--maker");
  header.Description = "Built from the test points of " + testsPath;
  // A test path containing a line break falls back to a description without the path.
  if (header.Description.find_first_of("\r\n") != std::string::npos) header.Description = "Built from test points";
  const std::string kind = OptionValue(args, "--kind", "None");
  // The kind is matched without regard to case, and its position in KindNames is stored as a byte;
  // when no kind is given, it is "None".
  const auto named = std::find_if(KindNames.begin(), KindNames.end(), [&](const char* name) { return SameText(kind, name); });
  if (named == KindNames.end()) throw ECliUsage("--kind '" + kind + "' is none of None, FCC, BCC, Prop, Axial, Radial, Mixed");
  header.Kind = static_cast<std::uint8_t>(named - KindNames.begin());
  if (const auto drive = args.Values.find("--drive"); drive != args.Values.end()) {
    header.Drive = ParseDrive(drive->second);
    if (!header.Drive) throw ECliUsage("--drive '" + drive->second + "' is neither Direct nor Belt");
  }
  // The density defaults to 1.2; the negated test also rejects NaN, which fails both comparisons,
  // as well as 0.2.
  header.Density = NumberOption(args, "--density").value_or(1.2);
  if (!(header.Density >= 0.3 && header.Density <= 3)) throw ECliUsage("--density must lie between 0.3 and 3 kg/m³");
  return header;
}

// Distinct speeds in ascending order: points at 1450, 960 and 1450 rpm give "960 1450".
std::string SpeedsOf(const TRigModel& model) {
  std::set<double> speeds;
  for (const TRigPoint& point : model.Points) speeds.insert(point.Speed);
  std::string text;
  for (double speed : speeds) text += (text.empty() ? "" : " ") + Format("%g", speed);
  return text;
}

void DeviationRow(std::ostream& out, const TRigModel& model, const TPointDeviation& deviation, bool beyond) {
  const TRigPoint& point = *deviation.Point;
  // Tab-separated: row, model, speed, flow, then pressure and power deviations with two decimals,
  // plus a "beyond" column for points past a tolerance.
  out << Format("%d\t%s\t%g\t%0.4g\t%0.2f\t%0.2f%s\n", static_cast<long long>(point.Row), EscapeControls(model.Name),
                point.Speed, point.Flow, deviation.Pressure, deviation.Power, beyond ? "\tbeyond" : "");
}

}  // namespace

int RunCatalogueBuild(const TCliArgs& args, TCliStreams& io) {
  const std::string& testsPath = args.Positional[0];
  const std::string output = OptionValue(args, "--output", "");
  if (output.empty()) throw ECliUsage("-o (--output) CATALOGUE.tfn must name the catalogue to write");
  std::error_code error;
  const std::string reviewPath = OptionValue(args, "--review", "");
  if (args.Values.count("--review") && reviewPath.empty()) throw ECliUsage("--review must name the PDF to write");
  // The error_code overload of equivalent does not throw, and gives false when a path does not
  // exist yet, as a new output usually doesn't.
  if (!reviewPath.empty() && (reviewPath == output || std::filesystem::equivalent(testsPath, reviewPath, error)))
    throw ECliUsage("--review names the catalogue or the test file");
  if (std::filesystem::equivalent(testsPath, output, error))
    throw ECliUsage("-o names the test file itself");
  const TBuildHeader header = HeaderOf(args, testsPath);
  // The tolerances default to 2.5 % for pressure and 3 % for power.
  const TRigTolerances tolerances{NumberOption(args, "--pressure-tolerance").value_or(2.5),
                                  NumberOption(args, "--power-tolerance").value_or(3)};

  const FileContent content = ReadSmallFile(testsPath, kLargestRigFile);
  if (content.status != FileReadStatus::frOk) {
    // An empty unreadable reason drops the parenthesised part of the message.
    const std::string reason = content.status == FileReadStatus::frTooLarge ? "larger than 1 GiB"
                               : content.status == FileReadStatus::frMissing ? "not found"
                                                                              : FileUnreadableReason(testsPath);
    io.Err << "tarvex-cli catalogue build: " << EscapeControls(testsPath) << ": cannot be read"
           << (reason.empty() ? "" : " (" + reason + ")") << '\n';
    return ceFault;
  }
  TRigData data;
  try {
    data = ReadRigCsv(content.bytes);
  } catch (const ERigInputError& e) {
    io.Err << "tarvex-cli catalogue build: " << EscapeControls(testsPath) << ": " << EscapeControls(e.what())
           << "\nNothing was written.\n";
    return ceFault;
  }
  std::vector<TFanModel> models;
  models.reserve(data.Models.size());
  for (const TRigModel& model : data.Models) models.push_back(BuildModel(model, data.TotalPressure, header.Density));
  // Any model with fewer than two points of different flow stops the run before the write, so no
  // partial catalogue appears.
  for (const TFanModel& model : models)
    if (model.PointCount < 2) {
      io.Err << "tarvex-cli catalogue build: " << EscapeControls(testsPath) << ": model " << EscapeControls(model.ModelName)
             << " has fewer than two points of different flow\nNothing was written.\n";
      return ceFault;
    }
  ReplaceFileAtomically(output, CatalogueText(header, models), TFileAccess::Document);

  // What was written, as the reader reads it.
  TFan fan;
  fan.ShareCatalogue = false;
  if (!OpenCatalogue(fan, output, io.Err)) return ceFault;
  // A differing model count means the indices used below would not match the rig models.
  if (fan.Models.size() != models.size()) {
    io.Err << "tarvex-cli catalogue build: " << EscapeControls(output) << " reads back with another number of models\n";
    return ceFault;
  }
  bool faults = false;
  std::size_t pointCount = 0;
  for (const TRigModel& model : data.Models) pointCount += model.Points.size();
  io.Out << "Wrote " << EscapeControls(output) << ": " << models.size() << " models from " << pointCount
         << " test points\n"
         << "Model\tPoints\tSpeeds (rpm)\tReference speed (rpm)\tNominal flow (m³/s)\tR²\n";
  std::vector<std::pair<const TRigModel*, TPointDeviation>> listed;
  TMakerPdf review("Build review: " + std::filesystem::path(output).filename().string());
  std::vector<std::string> disagreements;
  for (std::size_t i = 0; i < data.Models.size(); ++i) {
    const TRigModel& model = data.Models[i];
    // Rig model i is checked against listed model i of the read-back catalogue, so both must keep
    // the same order.
    fan.SelectListedModel(i);
    // A model that is not ready is reported and counted as a fault, and the other models are still
    // checked.
    if (ReportStatus(fan) != fsReady) {
      io.Err << EscapeControls(output) << " [" << EscapeControls(model.Name) << "]: " << StatusText(ReportStatus(fan))
             << '\n';
      faults = true;
      continue;
    }
    io.Out << Format("%s\t%d\t%s\t%d\t%0.4g\t%0.4f\n", EscapeControls(model.Name),
                     static_cast<long long>(model.Points.size()), SpeedsOf(model),
                     static_cast<long long>(fan.ModelData.RefSpeed), fan.ModelData.NominalFlow, fan.FitStats.R2);
    const std::vector<TPointDeviation> deviations = PointDeviations(model, data.TotalPressure, fan.Header);
    for (const TPointDeviation& deviation : deviations) {
      const bool beyond = deviation.Beyond(tolerances);
      faults = faults || beyond;
      // Only points beyond a tolerance are listed, unless --all lists every point.
      if (beyond || args.All) listed.emplace_back(&model, deviation);
    }
    if (!reviewPath.empty()) AddReviewPages(review, model, fan, data.TotalPressure, deviations, tolerances);
    // Any speed whose points disagree with the others by the fan laws is a fault, however small
    // the point deviations.
    for (const TSpeedDisagreement& found : SpeedDisagreements(model, data.TotalPressure, fan.Header, tolerances)) {
      faults = true;
      disagreements.push_back(Format("%s: the points at %g rpm disagree with the other speeds by the fan laws "
                                     "(pressure %0.1f %%, power %0.1f %% on average over %d points)",
                                     EscapeControls(model.Name), found.Speed, found.Pressure, found.Power,
                                     static_cast<long long>(found.Points)));
    }
  }
  io.Out << Format("\nDeviations from the built models%s (tolerance: pressure %g %%, power %g %%):\n",
                   args.All ? "" : " beyond the tolerances, the largest first", tolerances.Pressure, tolerances.Power);
  // A faulty point pulls the fit off its neighbours too: the worst come first.
  if (!args.All)
    std::stable_sort(listed.begin(), listed.end(), [&](const auto& a, const auto& b) {
      return a.second.Severity(tolerances) > b.second.Severity(tolerances);
    });
  if (listed.empty()) {
    io.Out << "none\n";
  } else {
    io.Out << "Row\tModel\tSpeed (rpm)\tFlow (m³/s)\tPressure (%)\tPower (%)\n";
    for (const auto& [model, deviation] : listed) DeviationRow(io.Out, *model, deviation, deviation.Beyond(tolerances));
  }
  for (const std::string& text : disagreements) io.Out << text << '\n';
  // The review PDF is saved only when it has pages.
  if (!reviewPath.empty() && review.PageCount() > 0) {
    review.Save(reviewPath);
    io.Out << "Wrote the review " << EscapeControls(reviewPath) << ": " << review.PageCount() << " pages\n";
  }
  // A fault exit still leaves the written catalogue in place.
  return faults ? ceFault : ceOk;
}

}  // namespace tarvex
