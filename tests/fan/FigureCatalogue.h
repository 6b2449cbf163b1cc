#pragma once
// The catalogue the figures of a selection are tested on, by the engine's
// tests and by tarvex-cli's.
#include <string_view>

namespace tarvex::test {

// BASE: outlet 0.16 m², speeds 900..2100 rpm, no listed speeds, pressure peak
// at 0.9 m³/s, best efficiency (78 %) at 1.2 m³/s. The others differ from it
// in shaft power only: LOSSY uses twice the power, BOGUS claims 164 % at
// 1.2 m³/s, HUGE needs 600 kW.
inline constexpr std::string_view kSelectionCatalogue = R"([Catalog]
Maker=Fixture
Density=1.2
Kind=BCC

[BASE]
Model=400,1450,900,2100,400,400,1.2
Qa=0.6,0.9,1.2,1.5,1.8
Ps=700,720,650,520,330
Pw=0.75,0.95,1.05,1.15,1.2
Lw=80,81,82,83,85

[LOSSY]
Model=400,1450,900,2100,400,400,1.2
Qa=0.6,0.9,1.2,1.5,1.8
Ps=700,720,650,520,330
Pw=1.5,1.9,2.1,2.3,2.4
Lw=80,81,82,83,85

[BOGUS]
Model=400,1450,900,2100,400,400,1.2
Qa=0.6,0.9,1.2,1.5,1.8
Ps=700,720,650,520,330
Pw=0.75,0.95,0.5,1.15,1.2
Lw=80,81,82,83,85

[HUGE]
Model=400,1450,900,2100,400,400,1.2
Qa=0.6,0.9,1.2,1.5,1.8
Ps=700,720,650,520,330
Pw=600
Lw=80,81,82,83,85
)";

}  // namespace tarvex::test
