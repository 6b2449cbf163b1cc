#pragma once
// A generated catalogue of n models of one family: sizes grow in steps of
// about 12 %, curves follow the fan laws from one characteristic. Shared by
// the benchmarks and the tests of large catalogues.
#include <cmath>
#include <ostream>

#include "common/Format.h"

namespace tarvex::test {

inline void WriteGeneratedCatalogue(std::ostream& text, int n) {
  text << "[Catalog]\nMaker=Bench\nDensity=1.2\nKind=BCC\n";
  for (int m = 0; m < n; ++m) {
    const double size = 0.3 * std::pow(1.12, m % 20);  // diameter, m
    const int ref = 1450;
    const double q0 = 1.6 * size * size * size * ref / 1000;
    const double p0 = 1.1 * size * size * ref * ref / 1000;
    text << "\n[M" << m << "]\nModel=" << static_cast<int>(size * 1000) << ',' << ref << ",900,2100,"
         << static_cast<int>(size * 1000) << ',' << static_cast<int>(size * 800) << ',' << Format("%0.4f", q0 * 1.0)
         << "\nSpeed=900,1150,1450,1750,2100\nQa=";
    for (int j = 0; j < 7; ++j) text << (j ? "," : "") << Format("%0.4f", q0 * (0.5 + 0.15 * j));
    text << "\nPt=";
    for (int j = 0; j < 7; ++j) text << (j ? "," : "") << Format("%0.1f", p0 * (1.1 - 0.06 * j * j / 3.0));
    text << "\nPw=";
    for (int j = 0; j < 7; ++j) text << (j ? "," : "") << Format("%0.3f", q0 * p0 * (0.9 + 0.1 * j) / 750);
    text << "\nLw=80,80.5,81,81.5,82,83,84\n";
  }
}

}  // namespace tarvex::test
