"""Solubility laws of the three salts of the saturated-solution experiment.

The same laws as the model program: straight lines between 20 and 70 degrees C
(potassium nitrate: two lines meeting at 40 degrees C), in 64-bit floats.
Shown values: grams rounded to a whole number, moles to tenths, ties to even.
"""
import math
import struct

SALTS = ("Sulfat cúpric", "Clorur sòdic", "Nitrat potàssic")


def grams(salt, t):
    if salt == 0:
        return 860 / 50 * (t - 20) + 660
    if salt == 1:
        return 24 / 50 * (t - 20) + 360
    if t <= 40:
        return (t - 20) * 17.5 + 280
    return 770 / 30 * (t - 40) + 630


def moles(salt, t):
    if salt == 0:
        return (6.1 - 2.6) / 50 * (t - 20) + 2.6
    if salt == 1:
        return (6.6 - 6.2) / 50 * (t - 20) + 6.2
    if t <= 40:
        return (6.2 - 2.8) / 20 * (t - 20) + 2.8
    return (13.8 - 6.2) / 30 * (t - 40) + 6.2


def shown_grams(salt, t):
    return round(grams(salt, t))  # Python rounds ties to even


def shown_moles(salt, t):
    return round(moles(salt, t) * 10) / 10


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
    s = f32(moles(salt, t) / 15)
    limit = f32(ds_max * 27 * s)
    return min(math.ceil(limit), 27 * ds_max)
