// The checks of a built model against its test points: each point's deviation
// carried back to its own speed and air, and test speeds that the fan laws do
// not carry onto the others.
#include <gtest/gtest.h>

#include <string>

#include "fan/Fan.h"
#include "maker/CatalogueBuild.h"
#include "maker/RigChecks.h"
#include "tests/maker/RigRows.h"

namespace tarvex {
namespace {

TFan Known() {
  TFan fan;
  fan.LoadCatalogue(std::string(TARVEX_CATALOGUES) + "/Keldor.tfn");
  fan.SelectModel("KAX-450");
  return fan;
}

struct TChecked {
  TRigData Data;
  TFan Built;
};

TChecked Check(TFan& known, const std::vector<test::TRigRun>& runs) {
  TChecked checked{ReadRigCsv(test::kRigHeader + test::RigRows(known, runs, test::EvenFlows(known, 6))), TFan()};
  HoldModel(checked.Built, known.Header, BuildModel(checked.Data.Models[0], false, known.Header.Density));
  return checked;
}

TEST(RigChecks, PointsOfOneModelAtTwoSpeedsAndDensitiesDeviateByNothing) {
  TFan known = Known();
  TChecked checked = Check(known, {{1950, 1.2}, {1450, 1.1}});
  for (const TRigPoint& point : checked.Data.Models[0].Points) {
    const TPointDeviation deviation = PointDeviation(checked.Built, point, checked.Data.Models[0], false);
    EXPECT_NEAR(deviation.Pressure, 0, 1e-3);
    EXPECT_NEAR(deviation.Power, 0, 1e-3);
    EXPECT_FALSE(deviation.Beyond({}));
  }
  EXPECT_TRUE(SpeedDisagreements(checked.Data.Models[0], false, known.Header, {}).empty());
}

// A power written half as large again at one point: the catalogue's power
// passes through it, the model of the other points does not.
TEST(RigChecks, PowerWrittenWrongAtOnePointIsFoundAtItsRow) {
  TFan known = Known();
  TRigData data = ReadRigCsv(test::kRigHeader + test::RigRows(known, {{1950, 1.2}, {1450, 1.2}}, test::EvenFlows(known, 6)));
  TRigPoint& wrong = data.Models[0].Points[3];
  wrong.ShaftPower *= 1.5;
  const auto deviations = PointDeviations(data.Models[0], false, known.Header);
  ASSERT_EQ(deviations.size(), 12u);
  for (const TPointDeviation& deviation : deviations)
    EXPECT_EQ(deviation.Point == &wrong, deviation.Power > 40) << deviation.Point->Row << ' ' << deviation.Power;
}

TEST(RigChecks, ToleranceBoundsBothDeviations) {
  const TRigTolerances tolerances{2.5, 3};
  EXPECT_FALSE((TPointDeviation{nullptr, -2.5, 3}.Beyond(tolerances)));
  EXPECT_TRUE((TPointDeviation{nullptr, 2.6, 0}.Beyond(tolerances)));
  EXPECT_TRUE((TPointDeviation{nullptr, 0, -3.1}.Beyond(tolerances)));
}

// Near free delivery a few pascals are a large share of the pressure there:
// they are weighed against a quarter of the highest pressure instead.
TEST(RigChecks, PressureNearFreeDeliveryDeviatesInSharesOfAQuarterOfTheHighest) {
  TFanModel model;
  model.RefSpeed = model.MinSpeed = model.MaxSpeed = 1000;
  model.OutletA = 0.5;
  model.Qa = {1, 2, 2.5, 2.8};  // 408 − 50·q² Pa
  model.Ps = {358, 208, 95.5, 16};
  model.Pw = {1, 1.2, 1.3, 1.3};
  model.Lw = {80, 80, 80, 80};
  model.PointCount = 4;
  TFanHeader header;
  header.Density = 1.2;
  TFan fan;
  HoldModel(fan, header, model);
  TRigModel rig;
  rig.OutletA = 500;
  TRigPoint point;
  point.Speed = 1000;
  point.Density = 1.2;
  point.ShaftPower = 1.3;
  point.Flow = 2.8;
  point.Pressure = 20;  // 4 Pa above the model: 25 % of 16 Pa, 4.5 % of 358 / 4 Pa
  EXPECT_NEAR(PointDeviation(fan, point, rig, false).Pressure, 400 / 89.5, 1e-6);
  point.Flow = 1;
  point.Pressure = 361.58;  // well above the quarter: in % of the pressure there
  EXPECT_NEAR(PointDeviation(fan, point, rig, false).Pressure, 1, 1e-6);
}

// A run at 1450 rpm written down as 1200 rpm: its points lie off the others'
// by the fan laws, and that speed is named.
TEST(RigChecks, RunWrittenAtTheWrongSpeedIsNamed) {
  TFan known = Known();
  TChecked checked = Check(known, {{1950, 1.2}, {1700, 1.2}, {1450, 1.2, 1200}});
  const auto found = SpeedDisagreements(checked.Data.Models[0], false, known.Header, {});
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().Speed, 1200);
  EXPECT_GT(found.front().Pressure, 20);  // measured at a higher speed than written
}

}  // namespace
}  // namespace tarvex
