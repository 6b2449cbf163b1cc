/*
 * Maps TRegion to and from its file name and to its user title, and guesses a region from a locale
 * name. RegionFromName tries every region's RegionName, so names read back exactly and an unknown
 * name gives none.
 */
#include "selection/Region.h"

#include "common/Translate.h"

namespace tarvex {

// Any value other than Europe yields "north-america".
const char* RegionName(TRegion region) { return region == TRegion::Europe ? "europe" : "north-america"; }

std::optional<TRegion> RegionFromName(std::string_view name) {
  for (const TRegion region : {TRegion::Europe, TRegion::NorthAmerica})
    if (name == RegionName(region)) return region;
  return std::nullopt;
}

const char* RegionTitle(TRegion region) {
  return region == TRegion::Europe ? TxNoop("Regions", "Europe") : TxNoop("Regions", "North America");
}

std::optional<TRegion> RegionForLocale(std::string_view localeName) {
  // The codeset and modifier ("en_US.UTF-8@euro") say nothing of the place.
  const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;
  // The country is the text after the first '_' or '-', matched case-sensitively. "fr_CA" gives
  // North America, while a bare "de" or "en_us" gives Europe.
  const std::size_t separator = name.find_first_of("_-");
  const std::string_view country = separator == std::string_view::npos ? "" : name.substr(separator + 1);
  if (country == "US" || country == "CA") return TRegion::NorthAmerica;
  return TRegion::Europe;
}

}  // namespace tarvex
