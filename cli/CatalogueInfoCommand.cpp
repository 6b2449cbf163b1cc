// catalogue info: for every model of a catalogue, or one, the product
// information and the part-load information Regulation (EU) 2024/1834 asks
// makers to publish, as text, JSON, CSV or a PDF.
#include <filesystem>
#include <ostream>
#include <utility>

#include "cli/CatalogueInfoPdf.h"
#include "cli/CliCommand.h"
#include "cli/ModelInformation.h"
#include "cli/SelectionOptions.h"
#include "cli/TerminalText.h"
#include "common/Format.h"
#include "common/ListSplit.h"
#include "common/NumberConvert.h"
#include "fan/OperatingPoint.h"
#include "maker/PartLoadInformation.h"
#include "selection/Csv.h"
#include "selection/Json.h"
#include "selection/ProductInformation.h"

namespace tarvex {

namespace {

std::vector<double> SharesOf(const TCliArgs& args) {
  const auto given = args.Values.find("--speeds");
  if (given == args.Values.end()) return {std::begin(kPartLoadSpeeds), std::end(kPartLoadSpeeds)};
  std::vector<std::string> items;
  SplitStrings(given->second, ',', items);
  std::vector<double> shares;
  for (const std::string& item : items) {
    const auto share = TryStrToFloat(item);
    if (!share || !(*share > 0 && *share <= 100))
      throw ECliUsage("--speeds '" + given->second + "': each share lies above 0 and up to 100 (% of the inherent speed)");
    shares.push_back(*share);
  }
  if (shares.empty()) throw ECliUsage("--speeds names no speed");
  return shares;
}

void WriteText(std::ostream& out, const TModelInformation& info) {
  // The catalogue's texts escaped, the tabs between the fields kept.
  TEcodesign shown = info.Eco;
  shown.Maker = EscapeControls(shown.Maker);
  shown.Model = EscapeControls(shown.Model);
  out << '[' << shown.Maker << "]  " << shown.Model << '\n' << kProductInformationTitle << '\n';
  for (const std::string& line : ProductInformationLines(shown)) out << line << '\n';
  out << "Verdict\t" << VerdictText(info.Eco) << "\nSource\t" << kEcodesignSource << '\n'
      << kPartLoadTitle << '\n';
  if (info.FixedSpeed) out << kFixedSpeedNote << '\n';
  const auto line = [&out](const auto& fields) {
    const char* separator = "";
    for (const auto& field : fields) out << std::exchange(separator, "\t") << field;
    out << '\n';
  };
  for (const TPartLoadCurve& curve : info.Curves) {
    out << "Curve\t" << CurveTitle(curve) << '\n';
    line(kPartLoadColumns);
    for (const TPartLoadCurvePoint& point : curve.Points) line(PartLoadFigures(curve, point));
  }
}

void WriteJson(TJsonWriter& json, const std::string& catalogue, const TModelInformation& info) {
  json.BeginObject().Field("catalogue", catalogue).Field("maker", info.Eco.Maker).Field("model", info.Eco.Model);
  WriteProductInformation(json, info.Eco);
  json.Field("verdict", EcodesignVerdictText(info.Eco.Verdict)).Field("margin", info.Eco.Margin());
  if (const auto reason = OutsideScopeReason(info.Eco)) json.Field("outside_scope_reason", *reason);
  else json.Key("outside_scope_reason").Null();
  json.Field("fixed_speed", info.FixedSpeed).Field("density", 1.2).Key("part_load").BeginArray();
  for (const TPartLoadCurve& curve : info.Curves) {
    json.BeginObject().Field("share", curve.Share).Field("speed", curve.Speed)
        .Field("within_speed_range", curve.WithinSpeedRange).Key("points").BeginArray();
    for (const TPartLoadCurvePoint& point : curve.Points)
      json.BeginObject().Field("flow", point.Flow).Field("pressure", point.Pressure)
          .Field("electric_input_kw", point.ElectricInput).Field("speed", curve.Speed)
          .Field("efficiency", point.Efficiency).EndObject();
    json.EndArray().EndObject();
  }
  json.EndArray()
      .Array("part_load_estimated_fields", std::vector<const char*>{"electric_input_kw", "efficiency"})
      .EndObject();
}

// The CSV: a row a part-load point, after the product information of its model.
std::vector<std::string> CsvHeader(const TModelInformation& info) {
  std::vector<std::string> fields;
  for (const auto& item : ProductInformation(info.Eco)) fields.push_back(item.Label);
  for (const char* name : {"verdict", "curve (% of inherent speed)", "speed (rpm)", "flow (m³/s)", "pressure (Pa)",
                           "electric power (kW, estimated)", "efficiency (%, estimated)"})
    fields.push_back(name);
  return fields;
}

void WriteCsv(std::ostream& out, const TModelInformation& info) {
  std::vector<std::string> model;
  for (const auto& item : ProductInformation(info.Eco)) model.push_back(item.Value);
  model.push_back(VerdictText(info.Eco));
  for (const TPartLoadCurve& curve : info.Curves)
    for (const TPartLoadCurvePoint& point : curve.Points) {
      std::vector<std::string> fields = model;
      for (const std::string& figure :
           {Format("%g", curve.Share), Format("%0.0f", curve.Speed), Format("%0.4f", point.Flow),
            Format("%0.1f", point.Pressure), Format("%0.4f", point.ElectricInput), Format("%0.2f", point.Efficiency)})
        fields.push_back(figure);
      out << CsvRecord(fields) << '\n';
    }
}

}  // namespace

int RunCatalogueInfo(const TCliArgs& args, TCliStreams& io) {
  const auto pdfPath = args.Values.find("--pdf");
  const bool pdf = pdfPath != args.Values.end();
  if (int(args.Json) + int(args.Csv) + int(pdf) > 1) throw ECliUsage("--json, --csv and --pdf exclude each other");
  if (pdf && pdfPath->second.empty()) throw ECliUsage("--pdf must name the PDF to write");
  const std::string& path = args.Positional[0];
  TMeasurementCategory category = TMeasurementCategory::D;
  if (const auto given = args.Values.find("--category"); given != args.Values.end()) category = CategoryOf(given->second);
  const std::vector<double> shares = SharesOf(args);
  TFan fan;
  if (!OpenCatalogue(fan, path, io.Err)) return ceFault;
  if (args.Positional.size() > 1) {
    fan.SelectModel(args.Positional[1]);
    if (fan.Status == fsModelNotFound) {
      io.Err << "tarvex-cli catalogue info: " << EscapeControls(path) << ": no model "
             << EscapeControls(args.Positional[1]) << '\n';
      return ceFault;
    }
  }
  TJsonWriter json;
  if (args.Json) json.BeginArray();
  TMakerPdf document("Product information (EU 2024/1834): " + std::filesystem::path(path).filename().string());
  bool faults = false, first = true;
  const auto describe = [&] {
    if (ReportStatus(fan) != fsReady) {
      io.Err << EscapeControls(path) << " [" << EscapeControls(fan.ModelData.ModelName)
             << "]: " << StatusText(ReportStatus(fan)) << '\n';
      faults = true;
      return;
    }
    const TModelInformation info = InformationOf(fan, category, shares);
    if (pdf) {
      AddInformationPages(document, info);
    } else if (args.Json) {
      WriteJson(json, path, info);
    } else if (args.Csv) {
      if (first) io.Out << CsvRecord(CsvHeader(info)) << '\n';
      WriteCsv(io.Out, info);
    } else {
      io.Out << (first ? "" : "\n");
      WriteText(io.Out, info);
    }
    first = false;
  };
  if (args.Positional.size() > 1) {
    describe();
  } else {
    for (std::size_t i = 0; i < fan.Models.size(); ++i) {
      fan.SelectListedModel(i);
      describe();
    }
  }
  if (args.Json) io.Out << json.EndArray().Text() << '\n';
  if (pdf && document.PageCount() > 0) {
    document.Save(pdfPath->second);
    io.Out << "Wrote " << EscapeControls(pdfPath->second) << ": " << document.PageCount() << " pages\n";
  }
  return faults ? ceFault : ceOk;
}

}  // namespace tarvex
