#!/usr/bin/env python3
"""Generates the sample fan catalogues in catalogues/.

Every fan kind has one dimensionless characteristic, written over the relative
flow x = Q / Qnom: a total-pressure curve psi(x) = psi_nom * (s - (s - 1) * x**m),
which falls from the shut-off ratio s through 1 at x = 1, and an efficiency
eta(x) = eta_peak * (1 - k * (x - 1)**2), which peaks at the nominal flow.  Each
model (impeller diameter D, reference speed N, tip speed u = pi * D * N / 60)
scales it by the fan laws: Qnom = phi * pi/4 * D**2 * u (flow ~ N * D**3),
pt = psi * rho * u**2 / 2 (pressure ~ N**2 * D**2) and shaft power
Pw = Q * pt / eta.  Larger impellers lose a little less (1 - eta_peak scales
with D**-0.2).  Static pressure is total pressure less the outlet dynamic
pressure, with the outlet area the program uses.  Sound power follows the
specific sound level: Lw = Kw + 10*log10(Q) + 20*log10(pt) + 20*(x - 1)**2,
so it rises with flow and pressure and off the best-efficiency point.

Every characteristic keeps the shaft power rising with flow over the data
points, as the power of a real fan does up to its free-delivery end.

The output is the same on every run.  With --verify the script checks every
catalogue in catalogues/ instead of writing.
"""

import argparse
import configparser
import math
from dataclasses import dataclass
from pathlib import Path

CATALOGUE_DIR = Path(__file__).resolve().parent.parent / "catalogues"
DENSITY = 1.2
QUARTER_PI = 0.7853981633974483  # pi/4, as the program uses it for round outlets


@dataclass(frozen=True)
class Characteristic:
    phi: float        # flow coefficient at the nominal flow
    psi: float        # total-pressure coefficient at the nominal flow
    shutoff: float    # pressure at zero flow relative to the nominal one
    exponent: float   # shape of the pressure fall
    eta: float        # peak efficiency of a 500 mm impeller
    eta_fall: float   # loss of efficiency away from the nominal flow
    x_range: tuple    # relative flows of the first and last data point
    kw: float         # specific sound power level, dB


@dataclass(frozen=True)
class Catalogue:
    file: str
    maker: str
    range: str
    description: str
    kind: str
    outlet: tuple     # outlet A and B over D for a Model list; None for plain keys
    speeds: bool      # whether a Speed list is written
    pressure: str     # "Pt" or "Ps"
    sizes: tuple      # (diameter mm, reference speed rpm) per model


KINDS = {
    "BCC": Characteristic(0.20, 1.00, 1.20, 2.5, 0.82, 1.0, (0.5, 1.4), 28),
    "FCC": Characteristic(0.45, 2.20, 1.25, 2.0, 0.66, 1.0, (0.5, 1.5), 32),
    "Axial": Characteristic(0.25, 0.45, 1.40, 1.2, 0.80, 0.7, (0.6, 1.3), 33),
    "Radial": Characteristic(0.10, 1.00, 1.20, 2.0, 0.68, 0.8, (0.4, 1.4), 34),
    "Mixed": Characteristic(0.25, 0.60, 1.25, 2.2, 0.78, 1.0, (0.5, 1.35), 30),
}

CATALOGUES = (
    Catalogue("Aldermoor.tfn", "Aldermoor Fans", "ACB",
              "Backward-curved centrifugal fans in scroll housings, belt drive",
              "BCC", (1.0, 0.8), True, "Pt",
              ((450, 1450), (500, 1450), (560, 1450), (630, 960), (710, 960),
               (800, 960), (900, 960), (1000, 960))),
    Catalogue("Keldor.tfn", "Keldor Aerotech", "KAX",
              "Vane-axial duct fans, round casing, direct drive with speed control",
              "Axial", (1.0, 0.0), False, "Ps",
              ((355, 1950), (400, 1950), (450, 1950), (500, 1450), (560, 1450),
               (630, 1450), (710, 1450), (800, 960), (900, 960), (1000, 960))),
    Catalogue("Norrvind.tfn", "Norrvind Fans", "NF",
              "Forward-curved double-inlet centrifugal fans, belt drive",
              "FCC", None, True, "Pt",
              ((200, 1800), (225, 1700), (250, 1600), (280, 1400), (315, 1250),
               (355, 1100), (400, 1000), (450, 900), (500, 800), (560, 720))),
    Catalogue("Solvik.tfn", "Solvik Ventilation", "SMX",
              "Mixed-flow in-line duct fans, direct drive",
              "Mixed", None, False, "Ps",
              ((315, 2400), (355, 2100), (400, 1900), (450, 1700), (500, 1450),
               (560, 1450), (630, 1200), (710, 1100))),
    Catalogue("Ventaro.tfn", "Ventaro", "VR",
              "Radial-bladed high-pressure centrifugal fans, direct drive",
              "Radial", (0.6, 0.35), False, "Ps",
              ((400, 2000), (450, 2000), (500, 1800), (560, 1800), (630, 1450),
               (710, 1450), (800, 1200), (900, 1200))),
)


def significant(value, digits=3):
    return round(value, digits - 1 - math.floor(math.log10(abs(value))))


def text(values):
    return ",".join(f"{v:g}" for v in values)


def round_speed(rpm):
    return int(round(rpm / 10.0)) * 10


def speed_list(low, high, count=7):
    """Offered speeds, evenly spaced on a log scale from low to high."""
    return [round_speed(low * (high / low) ** (i / (count - 1))) for i in range(count)]


def model_lines(cat, index, dia_mm, ref):
    char = KINDS[cat.kind]
    d = dia_mm / 1000.0
    tip = math.pi * d * ref / 60.0
    q_nom = char.phi * QUARTER_PI * d * d * tip
    p_nom = char.psi * DENSITY * tip * tip / 2.0
    eta_peak = 1.0 - (1.0 - char.eta) * (0.5 / d) ** 0.2

    lines = [f"[{cat.range}-{dia_mm}]"]
    if cat.outlet:
        a, b = (round(r * dia_mm) for r in cat.outlet)
        low, high = round_speed(0.6 * ref), round_speed(1.5 * ref)
        area = a * b * 1e-6 if b else QUARTER_PI * (a * 1e-3) ** 2
        lines.append(f"Model={dia_mm},{ref},{low},{high},{a},{b},{significant(q_nom):g}")
    else:
        low, high = 0.9 * ref, ref  # without a Model list the highest allowed speed is RefSpeed
        area = d * d
        lines += [f"Diameter={dia_mm}", f"RefSpeed={ref}", f"QaNom={significant(q_nom):g}"]
    if cat.speeds:
        lines.append("Speed=" + text(speed_list(low, high)))

    count = 5 + index % 5
    x_low, x_high = char.x_range
    qa = [significant(q_nom * (x_low + (x_high - x_low) * i / (count - 1)))
          for i in range(count)]
    pressure, pw, lw = [], [], []
    for q in qa:
        x = q / q_nom
        p = p_nom * (char.shutoff - (char.shutoff - 1.0) * x ** char.exponent)
        eta = eta_peak * (1.0 - char.eta_fall * (x - 1.0) ** 2)
        pressure.append(p)
        pw.append(significant(q * p / eta / 1000.0))
        lw.append(round(char.kw + 10 * math.log10(q) + 20 * math.log10(p)
                        + 20 * (x - 1.0) ** 2))
    if cat.pressure == "Ps":
        pressure = [p - 0.5 * DENSITY * (q / area) ** 2 for p, q in zip(pressure, qa)]
    lines += ["Qa=" + text(qa),
              f"{cat.pressure}=" + text(round(p) for p in pressure),
              "Pw=" + text(pw),
              "Lw=" + text(lw)]
    return lines


def catalogue_text(cat):
    lines = ["[Catalog]", f"Maker={cat.maker}", f"Range={cat.range}",
             f"Description={cat.description}", "Version=1.0", f"Density={DENSITY:g}",
             f"Kind={cat.kind}"]
    for index, (dia_mm, ref) in enumerate(cat.sizes):
        lines += [""] + model_lines(cat, index, dia_mm, ref)
    return "\n".join(lines) + "\n"


def write_catalogues():
    for cat in CATALOGUES:
        (CATALOGUE_DIR / cat.file).write_text(catalogue_text(cat), encoding="ascii", newline="\n")
        print(f"{cat.file}: {len(cat.sizes)} models")


@dataclass
class Model:
    name: str
    ref: float
    low: float        # lowest and highest allowed speed
    high: float
    nominal: float
    qa: list
    ps: list
    pw: list          # kW
    efficiency: list  # percent


def read_model(name, section, density):
    """A model section as the program reads it: static pressure and efficiency per point."""
    def numbers(key):
        return [float(v) for v in section[key].split(",")]
    qa = numbers("qa")
    if "model" in section:
        dia, ref, low, high, a, b, nominal = numbers("model")[:7]
        area = a * b * 1e-6 if b else QUARTER_PI * (a * 1e-3) ** 2
    else:
        dia = float(section.get("diameter", "500"))
        ref = low = high = float(section.get("refspeed", "1360"))
        nominal = float(section.get("qanom", "-99"))
        area = (dia * 1e-3) ** 2
    dynamic = [0.5 * density * (q / area) ** 2 for q in qa]
    if "pt" in section:
        pt = numbers("pt")
        ps = [p - dp for p, dp in zip(pt, dynamic)]
    else:
        ps = numbers("ps")
        pt = [p + dp for p, dp in zip(ps, dynamic)]
    pw = numbers("pw")
    pw = (pw + pw[-1:] * len(qa))[:len(qa)]
    efficiency = [0.1 * q * p / w for q, p, w in zip(qa, pt, pw)]
    return Model(name, ref, low, high, nominal, qa, ps, pw, efficiency)


def read_catalogue(path):
    ini = configparser.ConfigParser(interpolation=None)
    ini.read(path, encoding="ascii")
    density = ini.getfloat("Catalog", "density", fallback=1.2)
    return [read_model(name, ini[name], density) for name in ini.sections() if name != "Catalog"]


def faults(model):
    found = []
    steps = [b - a for a, b in zip(model.qa, model.qa[1:])]
    if not 5 <= len(model.qa) <= 9 or min(steps) <= 0:
        found.append("Qa not 5-9 increasing flows")
    if min(model.ps) <= 0 or any(b >= a for a, b in zip(model.ps, model.ps[1:])):
        found.append("static pressure not positive and falling")
    if not 40 <= min(model.efficiency) <= max(model.efficiency) <= 85:
        found.append("efficiency outside 40-85 %")
    if any(b <= a for a, b in zip(model.pw, model.pw[1:])):
        found.append("shaft power not rising with flow")
    best = model.qa[model.efficiency.index(max(model.efficiency))]
    if not model.qa[0] <= model.nominal <= model.qa[-1] or abs(best - model.nominal) > max(steps):
        found.append("peak efficiency away from the nominal flow")
    return found


def duty_speed(model, flow, pressure):
    """The speed at which the static-pressure curve meets the duty, or None."""
    def static(q):
        i = max(j for j in range(len(model.qa) - 1) if model.qa[j] <= q or j == 0)
        t = (q - model.qa[i]) / (model.qa[i + 1] - model.qa[i])
        return model.ps[i] + (model.ps[i + 1] - model.ps[i]) * t

    low = max(0.9 * model.low / model.ref, flow / model.qa[-1])
    high = min(1.1 * model.high / model.ref, flow / model.qa[0])
    if low >= high or (static(flow / low) * low ** 2 - pressure) * (static(flow / high) * high ** 2 - pressure) > 0:
        return None
    for _ in range(60):
        mid = (low + high) / 2
        if (static(flow / mid) * mid ** 2 - pressure) * (static(flow / low) * low ** 2 - pressure) > 0:
            low = mid
        else:
            high = mid
    return low * model.ref


def verify(flow, pressure):
    paths = sorted(CATALOGUE_DIR.glob("*.tfn"), key=lambda p: p.name.lower())
    problems = 0
    for path in paths:
        models = read_catalogue(path)
        efficiency = [e for m in models for e in m.efficiency]
        static = [p for m in models for p in m.ps]
        print(f"{path.name}: {len(models)} models, efficiency {min(efficiency):.1f}-{max(efficiency):.1f} %, "
              f"static pressure {min(static):.0f}-{max(static):.0f} Pa, "
              f"flow {min(m.qa[0] for m in models):g}-{max(m.qa[-1] for m in models):g} m3/s")
        for model in models:
            for fault in faults(model):
                print(f"  {model.name}: {fault}")
                problems += 1
    # A first run opens the first catalogue on its first model with this duty.
    print(f"Duty {flow:g} m3/s at {pressure:g} Pa on {paths[0].name}:")
    speeds = []
    for model in read_catalogue(paths[0]):
        speeds.append(duty_speed(model, flow, pressure))
        print(f"  {model.name}: " + (f"{speeds[-1]:.0f} rpm" if speeds[-1] else "not within the speed band"))
    return problems == 0 and speeds[0] is not None


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--verify", action="store_true",
                        help="check the catalogues in catalogues/ instead of writing them")
    if parser.parse_args().verify:
        raise SystemExit(0 if verify(1.0, 480.0) else 1)
    write_catalogues()
