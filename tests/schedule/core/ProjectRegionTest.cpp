// A region sets the units, paper and currency engineers there expect; a
// project without one (the C locale, a file from before regions) keeps the
// defaults it always had.
#include "schedule/core/ProjectRegion.h"

#include <gtest/gtest.h>

#include "units/Conv.h"

using namespace tarvex;

TEST(ProjectRegion, SetsTheRegionsUnitsPaperAndCurrency) {
  struct Case { TRegion region; const char* flow; const char* pressure; TPaperSize paper; const char* currency; };
  const Case cases[] = {
      {TRegion::Europe, "m³/hr", "Pa", TPaperSize::A4, "EUR"},
      {TRegion::NorthAmerica, "cfm", "InchWg", TPaperSize::Letter, "USD"},
  };
  for (const Case& c : cases) {
    TProject project;
    project.Name = "Plant";
    project.Settings.FeiLimit = 1.1;
    ApplyRegion(project, c.region);
    EXPECT_EQ(project.Settings.Region, c.region);
    EXPECT_EQ(UnitLabel(utAirFlowPrim, project.FlowUnits), c.flow);
    EXPECT_EQ(UnitLabel(utAirPressDrop, project.PressureUnits), c.pressure);
    EXPECT_EQ(project.Settings.Paper, c.paper);
    EXPECT_EQ(project.Settings.Price.Currency, c.currency);
    EXPECT_EQ(project.Settings.FeiLimit, 1.1);  // the rest is the engineer's
    EXPECT_EQ(project.Name, "Plant");
  }
}

TEST(ProjectRegion, ANewProjectWithoutARegionIsTheProjectOfOld) {
  EXPECT_EQ(NewProjectIn(std::nullopt), TProject{});
  EXPECT_EQ(NewProjectIn(TRegion::Europe).Settings.Region, TRegion::Europe);
}

TEST(ProjectRegion, PaperNamesReadBack) {
  for (const TPaperSize paper : {TPaperSize::A4, TPaperSize::Letter}) EXPECT_EQ(PaperFromName(PaperName(paper)), paper);
  EXPECT_EQ(PaperFromName("letter"), std::nullopt);
}
