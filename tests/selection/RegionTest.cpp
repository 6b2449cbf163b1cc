/*
 * Tests how a region is chosen. RegionForLocale reads the country of a locale name, with '_' or
 * '-' and any ".codeset" or "@modifier". It maps a bare language such as "fr" to Europe, and C,
 * POSIX or an empty name to no region. RegionName text reads back through RegionFromName.
 */
#include "selection/Region.h"

#include <gtest/gtest.h>

using namespace tarvex;

TEST(Region, DefaultFromTheLocaleName) {
  struct Case { const char* locale; std::optional<TRegion> region; };
  const Case cases[] = {
      {"en_US", TRegion::NorthAmerica}, {"en-US", TRegion::NorthAmerica}, {"en_CA.UTF-8", TRegion::NorthAmerica},
      {"fr_CA", TRegion::NorthAmerica}, {"de_DE", TRegion::Europe},       {"de-AT", TRegion::Europe},
      {"fr_FR.UTF-8", TRegion::Europe}, {"en_GB", TRegion::Europe},       {"fr", TRegion::Europe},
      {"de_DE@euro", TRegion::Europe},  {"C", std::nullopt},              {"C.UTF-8", std::nullopt},
      {"POSIX", std::nullopt},          {"", std::nullopt},
  };
  for (const Case c : cases) EXPECT_EQ(RegionForLocale(c.locale), c.region) << '"' << c.locale << '"';
}

TEST(Region, NamesReadBack) {
  for (const TRegion region : {TRegion::Europe, TRegion::NorthAmerica})
    EXPECT_EQ(RegionFromName(RegionName(region)), region);
  // Other spellings are refused, "Europe" and "na" among them, as is an empty name.
  for (const char* name : {"Europe", "north america", "na", ""}) EXPECT_EQ(RegionFromName(name), std::nullopt) << name;
}
