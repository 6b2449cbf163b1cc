#include "fan/FanEnergyIndex.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tarvex;

// Duty 1: Q = 2.0 m³/s, P = 500 Pa, ρ = 1.2 kg/m³, fan shaft power 1.5 kW.
//   H_ref = (2.0 + 0.118) · (500 + 100 · 1.2/1.2) / 660 = 2.118 · 600 / 660 = 1.925455 kW
//   reference drive at H_ref: η_t = 0.96 · (1.925455 / 3.565455)^0.05 = 0.930877
//     L = log10(1.925455) = 0.284533
//     η_m = −0.003812·L⁴ + 0.025834·L³ − 0.072577·L² + 0.125559·L + 0.850274 = 0.880694
//     FEP_ref = 1.925455 / (0.930877 · 0.880694) = 2.348638 kW
//   fan at 1.5 kW: η_t = 0.96 · (1.5 / 3.14)^0.05 = 0.925187
//     L = log10(1.5) = 0.176091, η_m = 0.870271
//     FEP_fan = 1.5 / (0.925187 · 0.870271) = 1.862977 kW
//   FEI = 2.348638 / 1.862977 = 1.260691
// Duty 2: Q = 40 m³/s, P = 2500 Pa, ρ = 1.0 kg/m³, fan shaft power 200 kW (reference motor flat from 185 kW).
//   H_ref = 40.118 · (2500 + 100 · 1.0/1.2) / 660 = 40.118 · 2583.333 / 660 = 157.027525 kW
//     η_t = 0.96 · (157.027525 / 158.667525)^0.05 = 0.959501
//     L = log10(157.027525) = 2.195976, η_m = 0.960937
//     FEP_ref = 157.027525 / (0.959501 · 0.960937) = 170.308146 kW
//   fan at 200 kW: η_t = 0.96 · (200 / 201.64)^0.05 = 0.959608, η_m = 0.962
//     FEP_fan = 200 / (0.959608 · 0.962) = 216.651163 kW
//   FEI = 170.308146 / 216.651163 = 0.786094
// Duty 1 on the static basis (P the static pressure, reference fan efficiency 0.60):
//   H_ref = 2.118 · 600 / 600 = 2.118 kW
//     η_t = 0.96 · (2.118 / 3.758)^0.05 = 0.932867
//     L = log10(2.118) = 0.325926, η_m = 0.884339
//     FEP_ref = 2.118 / (0.932867 · 0.884339) = 2.567365 kW
//   FEI static = 2.567365 / 1.862977 = 1.378098
TEST(FanEnergyIndex, HandComputedDuties) {
  EXPECT_NEAR(ReferenceShaftPower(2.0, 500, 1.2, TFeiBasis::Total), 1.925455, 1e-6);
  EXPECT_NEAR(ReferenceTransmissionEfficiency(1.925455), 0.930877, 1e-6);
  EXPECT_NEAR(ReferenceMotorEfficiency(1.925455), 0.880694, 1e-6);
  EXPECT_NEAR(FanElectricalPower(1.5), 1.862977, 1e-6);
  EXPECT_NEAR(FanEnergyIndex(2.0, 500, 1.2, 1.5, TFeiBasis::Total).value(), 1.260691, 1e-6);

  EXPECT_NEAR(ReferenceShaftPower(40, 2500, 1.0, TFeiBasis::Total), 157.027525, 1e-6);
  EXPECT_NEAR(FanElectricalPower(157.027525), 170.308146, 1e-6);
  EXPECT_NEAR(FanElectricalPower(200), 216.651163, 1e-6);
  EXPECT_NEAR(FanEnergyIndex(40, 2500, 1.0, 200, TFeiBasis::Total).value(), 0.786094, 1e-6);
}

// An earlier version took the static index against the total basis's
// reference fan (0.66), which left every FEI static about 9 % low.
TEST(FanEnergyIndex, StaticBasisHasItsOwnReferenceFan) {
  EXPECT_NEAR(ReferenceShaftPower(2.0, 500, 1.2, TFeiBasis::Static), 2.118, 1e-12);
  EXPECT_NEAR(FanElectricalPower(2.118), 2.567365, 1e-6);
  EXPECT_NEAR(FanEnergyIndex(2.0, 500, 1.2, 1.5, TFeiBasis::Static).value(), 1.378098, 1e-6);
}

TEST(FanEnergyIndex, ReferenceMotorIsFlatFrom185kW) {
  EXPECT_EQ(ReferenceMotorEfficiency(185), 0.962);
  EXPECT_EQ(ReferenceMotorEfficiency(400), 0.962);
  EXPECT_NEAR(ReferenceMotorEfficiency(184.999), 0.962, 0.0003);  // the curve meets the flat part
  EXPECT_EQ(ReferenceMotorEfficiency(1), 0.850274);
}

TEST(FanEnergyIndex, NoIndexWithoutFlowPressureOrPower) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case { double flow, pressure, density, power; };
  const Case cases[] = {{0, 500, 1.2, 1.5},   {-1, 500, 1.2, 1.5}, {2, 0, 1.2, 1.5},   {2, -20, 1.2, 1.5},
                        {2, 500, 1.2, 0},     {2, 500, 0, 1.5},    {nan, 500, 1.2, 1.5}, {2, 500, 1.2, nan},
                        {2, 500, 1.2, 0.0001}};  // the reference motor's curve is negative there
  for (const Case c : cases)
    EXPECT_FALSE(FanEnergyIndex(c.flow, c.pressure, c.density, c.power, TFeiBasis::Total)) << c.flow << ' ' << c.pressure << ' '
                                                                        << c.density << ' ' << c.power;
}
