"""Solubility of the three salts of the saturated-solution experiment.

The same data as the model program (model/salts.h): copper sulphate is the
pentahydrate CuSO4·5H2O, from the school table of its solubility in water
(grams that saturate 100 g of water at 0, 10, 20, 30, 40, 60, 80 and 100
degrees C), ten times for a litre of water, on straight lines between the
table's temperatures; sodium chloride and potassium nitrate are the model's
straight lines (potassium nitrate: two lines meeting at 40 degrees C).
Shown values: grams rounded to a whole number; moles are the shown grams
divided by the molar mass, rounded to tenths, ties to even.
"""
import math
import struct

# Short names, as the program's frame and graph show them.
SALTS = ("Sulfat de coure(II)", "Clorur de sodi", "Nitrat de potassi")
MOLAR_MASS = (249.69, 58.44, 101.10)

# g of CuSO4·5H2O per litre of water at these degrees C.
COPPER_TABLE = ((0, 231), (10, 275), (20, 320), (30, 378), (40, 446), (60, 618), (80, 838), (100, 1140))


def copper_grams(t):
    for (a, ga), (b, gb) in zip(COPPER_TABLE, COPPER_TABLE[1:]):
        if a <= t <= b:
            return ga + (gb - ga) * (t - a) / (b - a)
    raise ValueError(t)


def grams(salt, t):
    if salt == 0:
        return copper_grams(t)
    if salt == 1:
        return 24 / 50 * (t - 20) + 360
    if t <= 40:
        return (t - 20) * 17.5 + 280
    return 770 / 30 * (t - 40) + 630


def rule_moles(salt, t):
    """The moles the model's particle rule reads."""
    if salt == 0:
        return copper_grams(t) / MOLAR_MASS[0]
    if salt == 1:
        return (6.6 - 6.2) / 50 * (t - 20) + 6.2
    if t <= 40:
        return (6.2 - 2.8) / 20 * (t - 20) + 2.8
    return (13.8 - 6.2) / 30 * (t - 40) + 6.2


def shown_grams(salt, t):
    return round(grams(salt, t))  # Python rounds ties to even


def shown_moles(salt, t):
    return round(shown_grams(salt, t) / MOLAR_MASS[salt] * 10) / 10


def fmt(x):
    """Number as the program writes it, without the leading blank; a decimal
    comma for the documents, which are Catalan text."""
    s = ("%.1f" % x).rstrip("0").rstrip(".") if x != int(x) else "%d" % x
    return s.replace(".", ",")


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def dissolved_particles(salt, t, ds_max):
    """Particles that dissolve when every crystal is added: the smallest whole
    number not below DSMax * 27 * Solubility (Solubility = mol / 15 as a float),
    or all particles if fewer."""
    s = f32(rule_moles(salt, t) / 15)
    limit = f32(ds_max * 27 * s)
    return min(math.ceil(limit), 27 * ds_max)
