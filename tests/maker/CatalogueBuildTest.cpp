// Catalogues built from rig test points: the fan laws that carry the points,
// a model built from noisy rig data against the model measured, and every
// shipped model round-tripped through test rows and a written catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "fan/Fan.h"
#include "maker/CatalogueBuild.h"
#include "maker/RigChecks.h"
#include "tests/fan/TempCatalogue.h"
#include "tests/maker/RigRows.h"

namespace tarvex {
namespace {

using test::RigRows;

TFan ShippedModel(const std::string& catalogue, const std::string& model) {
  TFan fan;
  fan.LoadCatalogue(std::string(TARVEX_CATALOGUES) + "/" + catalogue);
  fan.SelectModel(model);
  return fan;
}

TEST(CatalogueBuild, CarryPointFollowsTheFanLaws) {
  TRigPoint point;
  point.Speed = 1000;
  point.Density = 1.1;
  point.Flow = 2;
  point.Pressure = 300;
  point.ShaftPower = 1;
  point.SoundPower = 80;
  point.Bands = std::array<double, 8>{70, 70, 70, 70, 70, 70, 70, 70};
  const TRigPoint carried = CarryPoint(point, 2000, 1.21);
  EXPECT_DOUBLE_EQ(carried.Flow, 4);
  EXPECT_NEAR(carried.Pressure, 300 * 4 * 1.1, 1e-9);
  EXPECT_NEAR(carried.ShaftPower, 8 * 1.1, 1e-12);
  EXPECT_NEAR(*carried.SoundPower, 80 + 50 * std::log10(2.0), 1e-12);
  EXPECT_NEAR((*carried.Bands)[3], 70 + 50 * std::log10(2.0), 1e-12);
}

TEST(CatalogueBuild, TotalPressureLosesTheOutletsDynamicPressure) {
  TRigModel model;
  model.OutletA = 500;  // round: 0.19635 m²
  TRigPoint point;
  point.Density = 1.2;
  point.Flow = 1.9635;  // 10 m/s
  point.Pressure = 500;
  EXPECT_NEAR(StaticPressureOf(point, model, true), 500 - 60, 0.01);
  EXPECT_EQ(StaticPressureOf(point, model, false), 500);
}

TEST(CatalogueBuild, AWeightedTotalOfEqualBands) {
  // Eight bands of 80 dB: the weightings' powers add up to 4.997, 6.99 dB.
  EXPECT_NEAR(AWeightedTotal({80, 80, 80, 80, 80, 80, 80, 80}), 86.99, 0.01);
}

TEST(CatalogueBuild, PointsMeasuredTwiceAtOneFlowAreAveragedAndTheNominalFlowIsTheBest) {
  const TRigData data = ReadRigCsv(
      "model,speed,density,flow,static_pressure,shaft_power,outlet_a\n"
      "A,1000,1.2,1,400,1,400\nA,2000,1.2,2,1600,8,\nA,1000,1.2,1.5,300,1.1,\nA,1000,1.2,2,100,1.5,\n");
  const TFanModel model = BuildModel(data.Models[0], false, 1.2);
  EXPECT_EQ(model.RefSpeed, 2000);
  ASSERT_EQ(model.PointCount, 3);
  EXPECT_DOUBLE_EQ(model.Qa[0], 2);
  EXPECT_DOUBLE_EQ(model.Ps[0], 1600);  // both at 1600 Pa
  EXPECT_DOUBLE_EQ(model.Pw[0], 8);
  EXPECT_DOUBLE_EQ(model.NominalFlow, 3);  // 3 × 1200 / 8.8 is the best
}

// Synthetic rig data from a known model at three speeds and two densities,
// every figure off by up to 0.5 %: the built model's pressure and power lie
// within 1 % of the known model's over its flow range.
TEST(CatalogueBuild, NoisyRigDataGivesTheKnownModelWithinOnePercent) {
  TFan known = ShippedModel("Keldor.tfn", "KAX-400");
  ASSERT_TRUE(known.ModelValid);
  std::vector<test::TRigRun> runs;
  for (double share : {0.6, 0.8, 1.0})
    for (double density : {1.15, 1.25}) runs.push_back({share * known.ModelData.RefSpeed, density});
  const TRigData data = ReadRigCsv(test::kRigHeader + RigRows(known, runs, test::EvenFlows(known, 8), 0.005, 7));
  TFan built;
  HoldModel(built, known.Header, BuildModel(data.Models[0], false, known.Header.Density));
  const double speed = known.ModelData.RefSpeed;
  for (double flow : test::EvenFlows(known, 21)) {
    if (flow < known.MinFlow() * 1.01 || flow > known.MaxFlow() * 0.99) continue;
    const double pressure = known.StaticPressureAt(flow, speed), power = known.ShaftPower(speed);
    EXPECT_NEAR(built.StaticPressureAt(flow, speed), pressure, 0.01 * pressure) << flow;
    EXPECT_NEAR(built.ShaftPower(speed), power, 0.01 * power) << flow;
  }
}

// Each shipped model, its points written as test rows at two speeds and built
// into a catalogue that the reader loads: the operating point at five duties
// agrees with the shipped model's within 0.1 %.
TEST(CatalogueBuild, ShippedModelsRoundTripThroughTestRows) {
  for (const auto& entry : std::filesystem::directory_iterator(TARVEX_CATALOGUES)) {
    if (entry.path().extension() != ".tfn") continue;
    TFan shipped;
    shipped.LoadCatalogue(entry.path().string());
    std::string rows = test::kRigHeader;
    for (const std::string& name : shipped.Models) {
      shipped.SelectModel(name);
      const double ref = shipped.ModelData.RefSpeed;
      rows += RigRows(shipped, {{ref, shipped.Header.Density}, {0.7 * ref, shipped.Header.Density}},
                      {shipped.ModelData.Qa.begin(), shipped.ModelData.Qa.end()});
    }
    const TRigData data = ReadRigCsv(rows);
    TBuildHeader header;
    header.Maker = shipped.Header.Maker;
    header.Kind = shipped.Header.Kind;
    header.Density = shipped.Header.Density;
    std::vector<TFanModel> models;
    for (const TRigModel& model : data.Models) models.push_back(BuildModel(model, false, header.Density));
    const test::TempCatalogue written(CatalogueText(header, models));
    for (const std::string& name : shipped.Models) {
      SCOPED_TRACE(entry.path().filename().string() + " " + name);
      shipped.SelectModel(name);
      TFan built = test::OpenFan(written, name);
      ASSERT_TRUE(built.ModelValid);
      const double ref = shipped.ModelData.RefSpeed;
      for (double share : {0.2, 0.35, 0.5, 0.65, 0.8}) {
        const double refFlow = shipped.MinFlow() + share * (shipped.MaxFlow() - shipped.MinFlow());
        const test::TDuty duty = test::DutyAtSpeed(shipped, refFlow, 0.9 * ref);
        double speeds[2] = {}, powers[2] = {};
        TFan* fans[2] = {&shipped, &built};
        for (int i = 0; i < 2; ++i) {
          double flow = duty.Flow, pressure = duty.Pressure;
          fans[i]->SolveSpeed(flow, pressure, speeds[i]);
          fans[i]->SetOperatingFlow(duty.Flow, speeds[i]);
          powers[i] = fans[i]->ShaftPower(speeds[i]);
        }
        EXPECT_NEAR(speeds[1], speeds[0], 0.001 * speeds[0]) << share;
        EXPECT_NEAR(powers[1], powers[0], 0.001 * powers[0]) << share;
      }
    }
  }
}

}  // namespace
}  // namespace tarvex
