/*
 * Writes a TProject as ordered JSON and reads one back, refusing a bad file with a message that
 * names the path and the JSON pointer at fault. Writing builds a JSON value for each row, the
 * identity and the settings, dumps them with two-space indents, checks the size and then replaces
 * the file atomically. Reading loads at most kMaxProjectSize bytes, parses them under TDepthLimit
 * and checks the format number first. It then walks the document with TProjectReader, where
 * members added by later formats are optional and keep their defaults. The byte-count helpers
 * estimate a dump's size without dumping the whole project.
 */
#include "schedule/core/ProjectFile.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "fan/SpecificFanPower.h"
#include "schedule/core/ProjectRegion.h"
#include "schedule/core/RowTextLimit.h"
#include "selection/Json.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "units/Conv.h"

namespace tarvex {

namespace {

// Members keep the order they are written in, so saved projects diff well.
using TJson = nlohmann::ordered_json;

// A project larger than this is no schedule a person made: it is refused
// rather than read into memory.

constexpr const char* kAirKindNames[] = {"catalogue", "density", "conditions"};

// Indexes kAirKindNames by the enumerator's value, so the array's order must match TAirKind's:
// Catalogue, Density, Conditions; both writing and reading use these names.
const char* AirKindName(TAirKind kind) { return kAirKindNames[static_cast<int>(kind)]; }

TJson AirJson(const TRowAir& air) {
  // Only the fields of the air's kind are written; catalogue air is just {"kind": "catalogue"}.
  TJson json = {{"kind", AirKindName(air.Kind)}};
  switch (air.Kind) {
    case TAirKind::Catalogue:
      break;
    case TAirKind::Density:
      json["density"] = air.Density;
      break;
    case TAirKind::Conditions:
      json["temperature"] = air.Temperature;
      json["altitude"] = air.Altitude;
      json["humidity"] = air.Humidity;
      break;
  }
  return json;
}

// The limits of the rules in a file, with the values they may hold.
struct TRuleLimit {
  const char* Key;
  TValueRange Range;
};
// Each rule's key is paired with its range, so rows and settings write a rule under the same name
// and check it against the same limits when read.
constexpr TRuleLimit kMaxSpeedFraction{"max_speed_fraction", kMaxSpeedFractionRange};
constexpr TRuleLimit kMinEfficiency{"min_efficiency", kMinEfficiencyRange};
constexpr TRuleLimit kMaxLwA{"max_lwa", kMaxLwARange};
constexpr TRuleLimit kMinFei{"min_fei", kMinFeiRange};
constexpr const char* kEcodesignRequired = "ecodesign_required";
constexpr const char* kBestBy = "best_by";

void PutOptional(TJson& json, const char* key, const std::optional<double>& value) {
  // An absent value writes no key, which RuleNumber reads back as absent.
  if (value) json[key] = *value;
}

// A row's own rules: only those it has.
TJson RowRulesJson(const TRowRules& rules) {
  // Starts as an empty object, so a rules value with none set still dumps as {} rather than null.
  TJson json = TJson::object();
  PutOptional(json, kMaxSpeedFraction.Key, rules.MaxSpeedFraction);
  PutOptional(json, kMinEfficiency.Key, rules.MinEfficiency);
  PutOptional(json, kMaxLwA.Key, rules.MaxLwA);
  PutOptional(json, kMinFei.Key, rules.MinFei);
  if (rules.EcodesignRequired) json[kEcodesignRequired] = *rules.EcodesignRequired;
  if (rules.BestBy) json[kBestBy] = BestByName(*rules.BestBy);
  return json;
}

TJson RowJson(const TScheduleRow& row) {
  // ordered_json keeps this order, and "profile" lands between "offset" and "air" only when the
  // row has one.
  TJson json = {{"tag", row.Tag},
          {"service", row.Service},
          {"quantity", row.Quantity},
          {"location", row.Location},
          {"flow", row.Flow},
          {"pressure", row.Pressure},
          {"fans", row.Set.Count},
          {"spare", row.Set.Redundant},
          {"arrangement", ArrangementName(row.Set.Arrangement)},
          {"offset", row.Offset}};
  if (row.Profile) json["profile"] = LoadProfileText(*row.Profile);
  // update appends these members after those above, keeping their order.
  json.update(TJson{
          {"air", AirJson(row.Air)},
          {"category", CategoryName(row.Category)},
          {"scope", row.Scope},
          {"catalogue", row.Catalogue},
          {"model", row.Model}});
  // Rules equal to the default are left out, and RowRules reads an absent "rules" back as a
  // default TRowRules.
  if (row.Rules != TRowRules{}) json["rules"] = RowRulesJson(row.Rules);
  return json;
}

TJson IdentityJson(const TProjectIdentity& identity) {
  return {{"number", identity.Number},     {"client", identity.Client},     {"site", identity.Site},
          {"engineer", identity.Engineer}, {"checker", identity.Checker},   {"revision", identity.Revision},
          {"revision_date", identity.RevisionDate}};
}

TJson SettingsJson(const TProjectSettings& settings) {
  const TSelectionRules& rules = settings.Rules;
  // Unlike a row's rules, the settings always write the maximum speed fraction, Ecodesign and
  // best-by, because TSelectionRules holds them as plain values.
  TJson json = {{"supply", settings.Supply},
                {"sound_distance", settings.Sound.Distance},
                {"directivity", DirectivityName(settings.Sound.Directivity)},
                {"fei_limit", settings.FeiLimit},
                {kMaxSpeedFraction.Key, rules.MaxSpeedFraction}};
  PutOptional(json, kMinEfficiency.Key, rules.MinEfficiency);
  PutOptional(json, kMaxLwA.Key, rules.MaxLwA);
  json[kEcodesignRequired] = rules.EcodesignRequired;
  json[kBestBy] = BestByName(rules.BestBy);
  json["profile"] = LoadProfileText(settings.Profile);
  json["energy_price"] = settings.Price.PerKwh;
  json["currency"] = settings.Price.Currency;
  // Written only when set, so that a project from before regions saves as it was.
  if (settings.Region) json["region"] = RegionName(*settings.Region);
  if (settings.SfpLimitClass) json["sfp_limit_class"] = *settings.SfpLimitClass;
  if (settings.Paper != TPaperSize::A4) json["paper"] = PaperName(settings.Paper);
  return json;
}

// nlohmann's message without its exception prefix, the parser's context and
// the bytes last read (which may be anything, even broken UTF-8):
// "line 3, column 7: unexpected end of input; expected '}'".
std::string ShortParseMessage(const std::string& message) {
  std::string text = message;
  // A message with a position keeps the text from "line "; one without a position loses the
  // exception code up to its "] ".
  if (const std::size_t at = text.find("line "); at != std::string::npos) text.erase(0, at);
  else if (const std::size_t code = text.find("] "); code != std::string::npos) text.erase(0, code + 2);
  if (const std::size_t context = text.find("syntax error while parsing "); context != std::string::npos) {
    const std::size_t dash = text.find(" - ", context);
    if (dash != std::string::npos) text.erase(context, dash + 3 - context);
  }
  // The last-read bytes are cut up to "; expected ", or to the end when nothing follows them.
  if (const std::size_t lastRead = text.find("; last read: "); lastRead != std::string::npos) {
    const std::size_t expected = text.find("; expected ", lastRead);
    text.erase(lastRead, expected == std::string::npos ? std::string::npos : expected - lastRead);
  }
  return text;
}

// "a string", "an object", "null": what a JSON value is, for messages.
std::string KindOf(const TJson& value) {
  // null takes no article; type_name gives e.g. "number", which becomes "a number", and "array",
  // which becomes "an array".
  if (value.is_null()) return "null";
  const std::string name = value.type_name();
  return (name == "object" || name == "array" ? "an " : "a ") + name;
}

// A value in the document with its JSON pointer, for messages.
struct TNode {
  // A reference into the parsed document, which must outlive the node.
  const TJson& Value;
  std::string Pointer;
};

// Reads the members of a parsed project, naming the file and the JSON
// pointer of whatever is missing or of the wrong type.
class TProjectReader {
 public:
  explicit TProjectReader(const std::string& path) : path_(path) {}

  [[noreturn]] void Fail(const std::string& pointer, const std::string& why) const {
    // Every refusal is an EProjectReadError worded "path: pointer: why", e.g. "plan.json:
    // /rows/2/flow: expected a number, found a string"; members of the root have pointers like
    // "/name".
    throw EProjectReadError(path_ + ": " + pointer + ": " + why);
  }

  TNode Member(const TNode& object, const char* key, const char* expected) const {
    const std::string pointer = object.Pointer + "/" + key;
    const auto it = object.Value.find(key);
    // A missing member names what was expected, e.g. "/name: missing; expected a string".
    if (it == object.Value.end()) Fail(pointer, std::string("missing; expected ") + expected);
    return {*it, pointer};
  }

  void Expect(const TNode& node, bool holds, const char* expected) const {
    if (!holds) Fail(node.Pointer, std::string("expected ") + expected + ", found " + KindOf(node.Value));
  }

  TNode Object(const TNode& object, const char* key) const {
    TNode node = Member(object, key, "an object");
    Expect(node, node.Value.is_object(), "an object");
    return node;
  }

  TNode Array(const TNode& object, const char* key) const {
    TNode node = Member(object, key, "an array");
    Expect(node, node.Value.is_array(), "an array");
    return node;
  }

  std::string Text(const TNode& object, const char* key) const {
    const TNode node = Member(object, key, "a string");
    Expect(node, node.Value.is_string(), "a string");
    return node.Value.get<std::string>();
  }

  // A text the user wrote into a row: refused when longer than a row takes.
  std::string UserText(const TNode& object, const char* key) const {
    std::string text = Text(object, key);
    // RowTextProblem returns an empty string when the text fits; any other result is used as the
    // refusal.
    if (const std::string problem = RowTextProblem(text); !problem.empty()) Fail(object.Pointer + "/" + key, problem);
    return text;
  }

  double Number(const TNode& object, const char* key) const {
    const TNode node = Member(object, key, "a number");
    Expect(node, node.Value.is_number(), "a number");
    // An integer in the file reads as a double too, so 3 and 3.0 are both taken.
    return node.Value.get<double>();
  }

  // The member when the object has it: the keys a later format added are
  // left out by older files, which read with their defaults.
  std::optional<TNode> Optional(const TNode& object, const char* key) const {
    const auto it = object.Value.find(key);
    if (it == object.Value.end()) return std::nullopt;
    return TNode{*it, object.Pointer + "/" + key};
  }

  void OptionalText(const TNode& object, const char* key, std::string& value) const {
    // When present, the member must still be a string: a wrong type fails rather than keeping the
    // default.
    if (Optional(object, key)) value = Text(object, key);
  }

  // A number of a rule, when the object has it: refused outside its limits.
  std::optional<double> RuleNumber(const TNode& object, const TRuleLimit& limit) const {
    // A present rule is checked against its range; an absent one stays unset rather than taking a
    // default.
    if (!Optional(object, limit.Key)) return std::nullopt;
    return RangedNumber(object, limit.Key, limit.Range);
  }

  // A number that must lie in its setting's range.
  double RangedNumber(const TNode& object, const char* key, const TValueRange& range) const {
    const double value = Number(object, key);
    if (!range.Holds(value))
      Fail(object.Pointer + "/" + key, "expected a number " + RangeText(range) + ", found " + RoundTripNumber(value));
    return value;
  }

  std::optional<bool> OptionalBool(const TNode& object, const char* key) const {
    const auto node = Optional(object, key);
    if (!node) return std::nullopt;
    Expect(*node, node->Value.is_boolean(), "true or false");
    return node->Value.get<bool>();
  }

  // A text that must be one of the names given: the value read by fromName.
  template <class FromName>
  auto Named(const TNode& object, const char* key, const char* names, FromName fromName) const {
    const std::string name = Text(object, key);
    // fromName returns a testable value that is empty for an unknown name, and the refusal quotes
    // the name back.
    const auto value = fromName(name.c_str());
    if (!value) Fail(object.Pointer + "/" + key, std::string("expected ") + names + ", found \"" + name + "\"");
    return *value;
  }

  std::optional<TBestBy> OptionalBestBy(const TNode& object) const {
    if (!Optional(object, kBestBy)) return std::nullopt;
    return Named(object, kBestBy,
                 "\"lowest-power\", \"highest-efficiency\", \"nearest-bep\", \"lowest-lwa\" or \"nominal-flow\"",
                 BestByFromName);
  }

  TRowRules RowRules(const TNode& row) const {
    TRowRules rules;
    // A row without "rules" gets default rules; with it, every rule inside is optional.
    if (!Optional(row, "rules")) return rules;
    const TNode node = Object(row, "rules");
    rules.MaxSpeedFraction = RuleNumber(node, kMaxSpeedFraction);
    rules.MinEfficiency = RuleNumber(node, kMinEfficiency);
    rules.MaxLwA = RuleNumber(node, kMaxLwA);
    rules.MinFei = RuleNumber(node, kMinFei);
    rules.EcodesignRequired = OptionalBool(node, kEcodesignRequired);
    rules.BestBy = OptionalBestBy(node);
    return rules;
  }

  void ReadRules(const TNode& settings, TSelectionRules& rules) const {
    // When absent, the maximum speed fraction, Ecodesign and best-by keep their defaults, while
    // the minimum efficiency and maximum LwA are cleared. The minimum FEI is not read here:
    // settings hold it as "fei_limit".
    rules.MaxSpeedFraction = RuleNumber(settings, kMaxSpeedFraction).value_or(rules.MaxSpeedFraction);
    rules.MinEfficiency = RuleNumber(settings, kMinEfficiency);
    rules.MaxLwA = RuleNumber(settings, kMaxLwA);
    rules.EcodesignRequired = OptionalBool(settings, kEcodesignRequired).value_or(rules.EcodesignRequired);
    rules.BestBy = OptionalBestBy(settings).value_or(rules.BestBy);
  }

  double WholeNumber(const TNode& node) const {
    Expect(node, node.Value.is_number(), "a whole number");
    const double value = node.Value.get<double>();
    // 2.0 passes as 2 and 2.5 fails. The value stays a double so that callers can check its range
    // before casting to int.
    if (value != std::floor(value)) Fail(node.Pointer, "expected a whole number, found " + RoundTripNumber(value));
    return value;
  }

  // The index of a unit of kind, refused when it names none of the list.
  int UnitIndex(const TNode& units, const char* key, TUnitsType kind) const {
    const TNode node = Member(units, key, "a unit index");
    const double index = WholeNumber(node);
    const int count = UnitCount(kind);
    // Checked as a double before the cast, so a huge index fails here instead of overflowing int;
    // with 5 units, 0 to 4 pass.
    if (index < 0 || index >= count)
      Fail(node.Pointer, "expected a unit index from 0 to " + std::to_string(count - 1) + ", found " +
                             RoundTripNumber(index));
    return static_cast<int>(index);
  }

  TRowAir Air(const TNode& row) const {
    const TNode air = Object(row, "air");
    const std::string kind = Text(air, "kind");
    TRowAir result;
    if (kind == AirKindName(TAirKind::Catalogue)) {
      result.Kind = TAirKind::Catalogue;
    } else if (kind == AirKindName(TAirKind::Density)) {
      result.Kind = TAirKind::Density;
      result.Density = Number(air, "density");
    } else if (kind == AirKindName(TAirKind::Conditions)) {
      result.Kind = TAirKind::Conditions;
      result.Temperature = Number(air, "temperature");
      result.Altitude = Number(air, "altitude");
      result.Humidity = Number(air, "humidity");
    } else {
      Fail(air.Pointer + "/kind", "expected \"catalogue\", \"density\" or \"conditions\", found \"" + kind + "\"");
    }
    return result;
  }

  int Quantity(const TNode& row) const {
    const TNode node = Member(row, "quantity", "a whole number");
    const double quantity = WholeNumber(node);
    // Checked before the cast as well, so 0 fails and so does one more than the int maximum.
    if (quantity < 1 || quantity > std::numeric_limits<int>::max())
      Fail(node.Pointer, "expected a whole number from 1 to " + std::to_string(std::numeric_limits<int>::max()) +
                             ", found " + RoundTripNumber(quantity));
    return static_cast<int>(quantity);
  }

  int Fans(const TNode& row) const {
    const TNode node = Member(row, "fans", "a whole number");
    const double fans = WholeNumber(node);
    if (fans < 1 || fans > kMaxFansInSet)
      Fail(node.Pointer, "expected a whole number from 1 to " + std::to_string(kMaxFansInSet) + ", found " +
                             RoundTripNumber(fans));
    return static_cast<int>(fans);
  }

  // The offset above the row's pressure is the solve's fault to show, as a
  // pressure edited below it would be.
  double Offset(const TNode& row) const {
    const double offset = Number(row, "offset");
    // Also refuses any value that does not compare as at least 0.
    if (!(offset >= 0)) Fail(row.Pointer + "/offset", "expected a number of 0 or more, found " + RoundTripNumber(offset));
    return offset;
  }

  // A load profile written as the command line writes it: "100:876,75:2628".
  TLoadProfile Profile(const TNode& object) const {
    try {
      // The profile parser's std::invalid_argument becomes a refusal at the profile's pointer,
      // carrying its message; Fail never returns, so nothing follows the catch.
      return LoadProfileFromText(Text(object, "profile"));
    } catch (const std::invalid_argument& error) {
      Fail(object.Pointer + "/profile", error.what());
    }
  }

  TScheduleRow Row(const TNode& row) const {
    // Each element of "rows" must be an object. Tag, service, flow, pressure, air, scope,
    // catalogue and model are required; every other member keeps the row's default when absent.
    Expect(row, row.Value.is_object(), "an object");
    TScheduleRow result;
    result.Tag = UserText(row, "tag");
    result.Service = UserText(row, "service");
    if (Optional(row, "quantity")) result.Quantity = Quantity(row);
    if (Optional(row, "location")) result.Location = UserText(row, "location");
    if (Optional(row, "category"))
      result.Category = Named(row, "category", "\"A\", \"B\", \"C\" or \"D\"", CategoryFromName);
    // A duty out of its range is kept, for the solve to name and the user to mend.
    result.Flow = Number(row, "flow");
    result.Pressure = Number(row, "pressure");
    result.Air = Air(row);
    // Scope, catalogue and model are read through Text, without the row text check UserText
    // applies.
    result.Scope = Text(row, "scope");
    result.Catalogue = Text(row, "catalogue");
    result.Model = Text(row, "model");
    result.Rules = RowRules(row);
    if (Optional(row, "fans")) result.Set.Count = Fans(row);
    if (const auto spare = OptionalBool(row, "spare")) result.Set.Redundant = *spare;
    if (Optional(row, "arrangement"))
      result.Set.Arrangement = Named(row, "arrangement", "\"parallel\" or \"series\"", ArrangementFromName);
    if (Optional(row, "offset")) result.Offset = Offset(row);
    if (Optional(row, "profile")) result.Profile = Profile(row);
    return result;
  }

  TProjectIdentity Identity(const TNode& root) const {
    TProjectIdentity identity;
    // The identity may be absent as a whole and member by member.
    if (!Optional(root, "identity")) return identity;
    const TNode node = Object(root, "identity");
    OptionalText(node, "number", identity.Number);
    OptionalText(node, "client", identity.Client);
    OptionalText(node, "site", identity.Site);
    OptionalText(node, "engineer", identity.Engineer);
    OptionalText(node, "checker", identity.Checker);
    OptionalText(node, "revision", identity.Revision);
    OptionalText(node, "revision_date", identity.RevisionDate);
    return identity;
  }

  TProjectSettings Settings(const TNode& root) const {
    TProjectSettings settings;
    // Settings may be absent as a whole; each member inside is optional.
    if (!Optional(root, "settings")) return settings;
    const TNode node = Object(root, "settings");
    OptionalText(node, "supply", settings.Supply);
    if (Optional(node, "sound_distance"))
      settings.Sound.Distance = RangedNumber(node, "sound_distance", kSoundDistanceRange);
    if (Optional(node, "directivity"))
      settings.Sound.Directivity = Named(node, "directivity", "\"free-field\", \"hemisphere\", \"edge\" or \"corner\"",
                                         DirectivityFromName);
    if (Optional(node, "fei_limit")) settings.FeiLimit = RangedNumber(node, "fei_limit", kMinFeiRange);
    ReadRules(node, settings.Rules);
    if (Optional(node, "profile")) settings.Profile = Profile(node);
    if (Optional(node, "energy_price"))
      settings.Price.PerKwh = RangedNumber(node, "energy_price", kEnergyPriceRange);
    OptionalText(node, "currency", settings.Price.Currency);
    if (Optional(node, "region"))
      settings.Region = Named(node, "region", "\"europe\" or \"north-america\"", RegionFromName);
    if (const auto limit = Optional(node, "sfp_limit_class")) {
      // The class must be a whole number from 0 to kHighestSfpClass.
      const double cls = WholeNumber(*limit);
      if (cls < 0 || cls > kHighestSfpClass)
        Fail(limit->Pointer, "expected a whole number from 0 to " + std::to_string(kHighestSfpClass) + ", found " +
                                 RoundTripNumber(cls));
      settings.SfpLimitClass = static_cast<int>(cls);
    }
    if (Optional(node, "paper")) settings.Paper = Named(node, "paper", "\"A4\" or \"Letter\"", PaperFromName);
    return settings;
  }

  // The format first: a newer file may hold anything after it.
  void CheckFormat(const TJson& document) const {
    const TNode root{document, ""};
    // Anything that is not an object with "format", such as a bare array or number, is reported as
    // not a project file rather than by pointer.
    if (!document.is_object() || !document.contains("format"))
      throw EProjectReadError(path_ + ": not a project file: it has no \"format\" field");
    const TNode node = Member(root, "format", "a whole number");
    const double format = WholeNumber(node);
    const std::string readable = "this version reads format " + std::to_string(kProjectFormat) + " and older.";
    // A newer format throws EProjectFormatNewer, a separate type, before any other member is
    // looked at; a format of 0 or below fails as a read error.
    if (format > kProjectFormat)
      throw EProjectFormatNewer(path_ + " was written by a newer Tarvex Schedule (project format " +
                                RoundTripNumber(format) + "); " + readable);
    if (format < 1) Fail(node.Pointer, "project format " + RoundTripNumber(format) + " does not exist; " + readable);
  }

  TProject Project(const TJson& document) const {
    CheckFormat(document);
    const TNode root{document, ""};
    TProject project;
    // The name, units and rows are required, while the identity and settings may be absent.
    project.Name = Text(root, "name");
    project.Identity = Identity(root);
    project.Settings = Settings(root);
    const TNode units = Object(root, "units");
    project.FlowUnits = UnitIndex(units, "flow", utAirFlowPrim);
    project.PressureUnits = UnitIndex(units, "pressure", utAirPressDrop);
    const TNode rows = Array(root, "rows");
    for (std::size_t i = 0; i < rows.Value.size(); ++i)
      project.Rows.push_back(Row({rows.Value[i], rows.Pointer + "/" + std::to_string(i)}));
    return project;
  }

 private:
  const std::string& path_;
};

// Follows the parse to know where in the document it is, and stops it at a
// container nested deeper than kMaxDepth before that is built. A project is
// four levels deep; copying or destroying a value nested without end would
// recurse until the stack overflows.
class TDepthLimit {
 public:
  explicit TDepthLimit(const std::string& path) : path_(path) {}

  bool operator()(int, TJson::parse_event_t event, const TJson& parsed) {
    switch (event) {
      case TJson::parse_event_t::object_start:
      case TJson::parse_event_t::array_start:
        // An opening container is itself an element of the array around it, so its index is set
        // before the check and the message can point at it.
        NextElement();
        // levels_ holds the containers open so far; the opening that would make 101 throws, so at
        // most 100 are nested.
        if (levels_.size() == kMaxDepth)
          throw EProjectReadError(path_ + ": " + Where() + ": nested deeper than " + std::to_string(kMaxDepth) +
                                  " levels");
        levels_.push_back({event == TJson::parse_event_t::array_start, 0, {}});
        break;
      case TJson::parse_event_t::key:
        // In an object, the segment is the member's key and is replaced at each key.
        levels_.back().Segment = parsed.get_ref<const std::string&>();
        break;
      case TJson::parse_event_t::value:
        // A scalar value advances the array index; in an object, the key has already set the
        // segment.
        NextElement();
        break;
      case TJson::parse_event_t::object_end:
      case TJson::parse_event_t::array_end:
        levels_.pop_back();
        break;
    }
    return true;  // every value is kept
  }

 private:
  static constexpr std::size_t kMaxDepth = 100;
  // How many members of the pointer a message shows: enough to tell where in
  // the project the deep value is.
  static constexpr std::size_t kShownSegments = 4;

  // An open container and the member or element being read in it.
  struct TLevel {
    bool Array;
    std::size_t Elements = 0;
    std::string Segment;
  };

  void NextElement() {
    // Arrays name their elements by index: the first gets "0", the next "1".
    if (!levels_.empty() && levels_.back().Array) levels_.back().Segment = std::to_string(levels_.back().Elements++);
  }

  // The JSON pointer of the value being read, cut short after kShownSegments.
  std::string Where() const {
    TJson::json_pointer pointer;
    // Only the first four segments are shown, e.g. "/a/0/b/c/..." for a deeper value.
    for (std::size_t i = 0; i < std::min(levels_.size(), kShownSegments); ++i) pointer /= levels_[i].Segment;
    return pointer.to_string() + (levels_.size() > kShownSegments ? "/..." : "");
  }

  const std::string& path_;
  std::vector<TLevel> levels_;
};

TJson ParseJson(const std::string& json, const std::string& path) {
  // An empty file gets its own message instead of the parser's end-of-input error.
  if (json.empty()) throw EProjectReadError(path + ": not a project file: the file is empty");
  TDepthLimit depthLimit(path);
  try {
    // std::ref makes the parse call this very limiter, so its levels carry over from one event to
    // the next instead of living in a copy.
    return TJson::parse(json, std::ref(depthLimit));
  } catch (const TJson::exception& error) {
    throw EProjectReadError(path + ": not a project file: " + ShortParseMessage(error.what()));
  }
}

}  // namespace

namespace {

// The project's JSON with these rows.
std::string DumpProject(const TProject& project, TJson rows) {
  // "format" is written first, the member CheckFormat reads before any other.
  const TJson document = {{"format", kProjectFormat},
                          {"name", project.Name},
                          {"identity", IdentityJson(project.Identity)},
                          {"settings", SettingsJson(project.Settings)},
                          {"units", {{"flow", project.FlowUnits}, {"pressure", project.PressureUnits}}},
                          {"rows", std::move(rows)}};
  // Texts that are not valid UTF-8 are written with U+FFFD rather than refused.
  return document.dump(2, ' ', false, TJson::error_handler_t::replace) + '\n';
}

}  // namespace

std::string ProjectJson(const TProject& project) {
  TJson rows = TJson::array();
  for (const auto& row : project.Rows) rows.push_back(RowJson(row));
  return DumpProject(project, std::move(rows));
}

std::size_t ProjectJsonBytesWithoutRows(const TProject& project) {
  // An array with rows closes on a line of its own: a few bytes more than "[]".
  constexpr std::size_t kRowsArrayClose = 4;
  // The bytes of the project with an empty rows array, plus the few added by a closing bracket on
  // its own line; adding ProjectJsonBytesOfRow for each row estimates the full dump.
  return DumpProject(project, TJson::array()).size() + kRowsArrayClose;
}

std::size_t ProjectJsonBytesOfRow(const TScheduleRow& row) {
  // The row is dumped alone with the same indent and error handling as the project dump.
  const std::string json = RowJson(row).dump(2, ' ', false, TJson::error_handler_t::replace);
  // Each line indented by the two levels of the rows array, and ",\n" after it.
  constexpr std::size_t kIndent = 4, kSeparator = 2;
  // Newlines plus one gives the line count: a dump with 11 newlines has 12 lines and gains 48
  // bytes of indent plus 2 for the separator.
  return json.size() + kIndent * static_cast<std::size_t>(std::count(json.begin(), json.end(), '\n') + 1) +
         kSeparator;
}

void RequireProjectSize(std::size_t bytes) {
  // The message shows sizes in MB: the limit rounded down, the size rounded up, so 10485761 bytes
  // shows as 11 MB.
  if (bytes > kMaxProjectSize)
    throw EProjectTooLarge("The project would be larger than " + std::to_string(kMaxProjectSize >> 20) +
                           " MB, the most a project file may hold (it would be " +
                           std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB).");
}

TProject ParseProject(const std::string& json, const std::string& path) {
  // The reader is a temporary that holds a reference to path for this one call.
  return TProjectReader(path).Project(ParseJson(json, path));
}

TProject ReadProject(const std::string& path) { return ParseProject(ReadProjectBytes(path), path); }

std::string ReadProjectBytes(const std::string& path) {
  // At most kMaxProjectSize bytes are read; a larger file is refused by its status rather than
  // loaded.
  FileContent content = ReadSmallFile(path, kMaxProjectSize);
  switch (content.status) {
    case FileReadStatus::frOk:
      return std::move(content.bytes);
    case FileReadStatus::frMissing:
      throw EProjectReadError(path + ": cannot be read: there is no such file");
    case FileReadStatus::frTooLarge:
      throw EProjectReadError(path + ": cannot be read: it is larger than " +
                              std::to_string(kMaxProjectSize / (1024 * 1024)) + " MB, too large for a project");
    case FileReadStatus::frUnreadable:
      // Falls out of the switch to ask why the file cannot be opened; an empty reason gets a
      // general one.
      break;
  }
  const std::string reason = FileUnreadableReason(path);
  throw EProjectReadError(path + ": cannot be read: " + (reason.empty() ? "it cannot be opened" : reason));
}

std::string WriteProject(const TProject& project, const std::string& path) {
  // A project reached through a link is written where the link points.
  const std::string target = WriteTarget(path);
  std::string bytes = ProjectJson(project);
  // Refused before the file is touched, so a project that is too large leaves the old file in
  // place.
  RequireProjectSize(bytes.size());
  ReplaceFileAtomically(target, bytes, TFileAccess::Document);
  return bytes;
}

std::string ProjectLockPath(const std::string& path) {
  const std::string target = WriteTarget(path);
  // The lock sits beside the link's target rather than the link: its file name is prefixed with a
  // dot and suffixed with ".lock".
  return std::string(ExtractFilePath(target)) + "." + std::string(ExtractFileName(target)) + ".lock";
}

std::string RecoveryPath(const std::string& projectPath, const std::string& dataFolder) {
  // An unsaved project, with no path, recovers to a fixed name in the data folder. A saved one
  // recovers to a dot file beside the project, named from the path as given rather than from a
  // link's target.
  if (projectPath.empty()) return JoinPath(dataFolder, "untitled.tarvex.recovery");
  return std::string(ExtractFilePath(projectPath)) + "." + std::string(ExtractFileName(projectPath)) + ".recovery";
}

}  // namespace tarvex
