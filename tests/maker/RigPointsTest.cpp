// Reading rig test points: what a row gives, and every field that cannot be
// read named by its row and column.
#include <gtest/gtest.h>

#include "maker/RigPoints.h"

namespace tarvex {
namespace {

// The seven columns every fault case below fills in order, so a fault after this line is in a data
// row, counted from row 2.
constexpr const char* kHeader = "model,speed,density,flow,static_pressure,shaft_power,outlet_a\n";

// Columns are found by their header names, whatever their order, and a unit in brackets after a
// name is accepted when it is the column's own.
TEST(RigPoints, ReadsRowsByHeaderNamesInAnyOrderAndGroupsThemByModel) {
  // Rows count every line of the text from 1, including the leading '#' line, so the header is row
  // 2 here and the A rows are rows 3 and 5.
  const TRigData data = ReadRigCsv(
      "# rig 2\n"
      "flow (m³/s),model,speed (rpm),temperature (°C),barometer (Pa),total_pressure,electric_power (kW),"
      "motor_efficiency (%),outlet_a (mm),outlet_b,min_speed,max_speed\n"
      "1.0,A,1450,20,101325,500,1.0,80,400,300,700,1450\n"
      "1.2,B,1450,20,101325,450,1.1,80,500,,,\n"
      "1.4,A,1000,20,101325,230,0.5,80,,,,\n");
  // A total_pressure column in place of static_pressure marks the whole file as total pressure,
  // not each point.
  EXPECT_TRUE(data.TotalPressure);
  // Models keep the order of their first row, A then B, and A's rows 3 and 5 are grouped though
  // B's row lies between them.
  ASSERT_EQ(data.Models.size(), 2u);
  const TRigModel& a = data.Models[0];
  EXPECT_EQ(a.Name, "A");
  ASSERT_EQ(a.Points.size(), 2u);
  EXPECT_EQ(a.Points[1].Row, 5u);
  EXPECT_DOUBLE_EQ(a.Points[1].Speed, 1000);
  // With no density column, the density is that of dry air at the row's temperature and barometer,
  // 20 °C and 101325 Pa, as in DryAirDensityAtStandardAir.
  EXPECT_NEAR(a.Points[0].Density, 1.2041, 1e-4);
  // 1.0 kW electric input at 80 % motor efficiency gives 0.8 kW at the shaft.
  EXPECT_DOUBLE_EQ(a.Points[0].ShaftPower, 0.8);  // electric input times motor efficiency
  // The outlet size is given only on A's first row; the empty field on row 5 leaves the model's
  // value as it is.
  EXPECT_DOUBLE_EQ(a.OutletA, 400);
  EXPECT_DOUBLE_EQ(a.OutletB, 300);
  EXPECT_EQ(a.MinSpeed, 700);
  EXPECT_EQ(a.MaxSpeed, 1450);
  // An empty outlet_b reads as 0, the test's mark of a round outlet.
  EXPECT_EQ(data.Models[1].OutletB, 0);  // round
  // An empty min_speed leaves the model's range unset instead of reading it as 0.
  EXPECT_FALSE(data.Models[1].MinSpeed.has_value());
}

// lwa and the eight octave bands may be given together, and both are kept.
TEST(RigPoints, ReadsSoundAsLwAOrAsEightBands) {
  const TRigData data = ReadRigCsv(
      "model,speed,density,flow,static_pressure,shaft_power,outlet_a,lwa,lw63,lw125,lw250,lw500,lw1000,lw2000,lw4000,"
      "lw8000\n"
      "A,1450,1.2,1,500,1,400,88,80,81,82,83,84,85,86,87\n");
  const TRigPoint& point = data.Models[0].Points[0];
  EXPECT_EQ(point.SoundPower, 88);
  ASSERT_TRUE(point.Bands.has_value());
  // Index 7 is the last of the eight bands, the lw8000 column.
  EXPECT_EQ((*point.Bands)[7], 87);
}

TEST(RigPoints, DryAirDensityAtStandardAir) { EXPECT_NEAR(DryAirDensity(20, 101325), 1.2041, 1e-4); }

struct TFaultCase {
  const char* Name;
  std::string Text;
  const char* Message;  // what the error begins with
};

class RigFaults : public testing::TestWithParam<TFaultCase> {};

// Each text must throw ERigInputError; a read that returns fails the case.
TEST_P(RigFaults, AreNamedByRowAndColumn) {
  try {
    ReadRigCsv(GetParam().Text);
    FAIL() << "read";
  } catch (const ERigInputError& e) {
    // rfind at position 0 tests only that the message begins with the expected text, so each case
    // names its row and column and may say more after them.
    EXPECT_EQ(std::string(e.what()).rfind(GetParam().Message, 0), 0u) << e.what();
  }
}

// The header is row 1, so the first data line is row 2. Worked cases: 3600 m³/s at 500 Pa over 1
// kW of shaft power is 1800 kW of air power, an efficiency of 180000 %; the decimal comma in "1,2"
// splits one field into two, giving 8 fields against 7 columns; and a second row of model A with
// outlet_a 450 is named against the 400 on row 2.
INSTANTIATE_TEST_SUITE_P(
    Table, RigFaults,
    testing::Values(
        TFaultCase{"Empty", "", "row 1: no header line"},
        TFaultCase{"UnknownColumn", "model,speed,colour\n", "row 1, column colour: not a column"},
        TFaultCase{"ColumnTwice", "model,speed,Speed\n", "row 1, column Speed: given twice"},
        TFaultCase{"UnitNotTheColumns", "model,speed,density,flow (l/s),static_pressure,shaft_power,outlet_a\n",
                   "row 1, column flow: unit 'l/s' is not flow's unit (m³/s)"},
        TFaultCase{"NoPressure", "model,speed,density,flow,shaft_power,outlet_a\n",
                   "row 1: the header names no static_pressure"},
        TFaultCase{"StaticAndTotal", "model,speed,density,flow,static_pressure,total_pressure,shaft_power,outlet_a\n",
                   "row 1, column total_pressure: give either"},
        TFaultCase{"TemperatureWithoutBarometer", "model,speed,temperature,flow,static_pressure,shaft_power,outlet_a\n",
                   "row 1, column barometer: temperature and barometer go together"},
        TFaultCase{"SevenBands", "model,speed,density,flow,static_pressure,shaft_power,outlet_a,lw63,lw125,lw250,lw500,"
                                 "lw1000,lw2000,lw4000\n", "row 1, column lw8000"},
        TFaultCase{"NoRows", std::string(kHeader), "row 1: no test points"},
        TFaultCase{"EmptyField", std::string(kHeader) + "A,1450,,1,500,1,400\n", "row 2, column density: is empty"},
        TFaultCase{"NotANumber", std::string(kHeader) + "A,1450,1.2,one,500,1,400\n", "row 2, column flow:"},
        TFaultCase{"ThousandsSeparator", std::string(kHeader) + "A,1450,1.2,1,\"1,200\",1,400\n",
                   "row 2, column static_pressure:"},
        TFaultCase{"DensityInGramsPerCubicMetre", std::string(kHeader) + "A,1450,1.2,1,500,1,400\nA,1450,1190,1.1,480,1,\n",
                   "row 3, column density: 1190 is not between 0.3 and 3 kg/m³ (a density in g/m³"},
        TFaultCase{"BarometerInHectopascals",
                   "model,speed,temperature,barometer,flow,static_pressure,shaft_power,outlet_a\nA,1450,20,1013,1,500,1,400\n",
                   "row 2, column barometer: 1013 is not between"},
        TFaultCase{"FlowInCubicMetresAnHour", std::string(kHeader) + "A,1450,1.2,3600,500,1,400\n",
                   "row 2, column shaft_power: flow × pressure / power gives an efficiency of 180000 %"},
        TFaultCase{"ModelValuesDisagree", std::string(kHeader) + "A,1450,1.2,1,500,1,400\nA,1450,1.2,1.1,480,1,450\n",
                   "row 3, column outlet_a: 450 differs from 400 on row 2"},
        TFaultCase{"NoOutlet", std::string(kHeader) + "A,1450,1.2,1,500,1,\n",
                   "row 2, column outlet_a: no row of model A gives it"},
        TFaultCase{"NameWithBracket", std::string(kHeader) + "A]1,1450,1.2,1,500,1,400\n", "row 2, column model: 'A]1'"},
        TFaultCase{"NameWithTab", std::string(kHeader) + "A\t1,1450,1.2,1,500,1,400\n", "row 2, column model: 'A\t1'"},
        TFaultCase{"NameOfTheHeaderSection", std::string(kHeader) + "catalog,1450,1.2,1,500,1,400\n",
                   "row 2, column model: 'catalog'"},
        TFaultCase{"NamesDifferingInCase", std::string(kHeader) + "fx-1,1450,1.2,1,500,1,400\nFX-1,1450,1.2,1,500,1,400\n",
                   "row 3, column model: 'FX-1' differs from 'fx-1' only in letter case"},
        TFaultCase{"SpeedRangeReversed",
                   "model,speed,density,flow,static_pressure,shaft_power,outlet_a,min_speed,max_speed\n"
                   "A,1450,1.2,1,500,1,400,1450,700\n",
                   "row 2, column max_speed: model A needs both"},
        TFaultCase{"DecimalCommaInACommaSeparatedRow", std::string(kHeader) + "A,1450,1,2,1,500,1,400\n",
                   "row 2: 8 fields, the header names 7 columns"},
        TFaultCase{"QuoteLeftOpen", std::string(kHeader) + "\"A,1450,1.2,1,500,1,400\n", "row 2: a quote is left open"}),
    [](const testing::TestParamInfo<TFaultCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tarvex
