#!/usr/bin/env python3
"""Writes the flat OpenDocument files of the teaching documents.

usage: build.py SOURCE_DIR OUT_DIR
Each source of SOURCE_DIR becomes OUT_DIR/<name>.fodt (texts) or .fodp (the
slide show); the notes file Dades.txt is copied as it is.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fodp  # noqa: E402
import fodt  # noqa: E402

TEXTS = ("T_Tulvenes", "P_Tulvenes", "G_Tulvenes", "InformExemTulvenes", "InformFitxa")


def main(src, out):
    os.makedirs(out, exist_ok=True)
    for name in TEXTS:
        with open(os.path.join(src, name + ".txt"), encoding="utf-8") as f:
            doc = fodt.convert(f.read(), name)
        with open(os.path.join(out, name + ".fodt"), "w", encoding="utf-8") as f:
            f.write(doc)
    with open(os.path.join(src, "T_Tulvenes.slides"), encoding="utf-8") as f:
        show = fodp.convert(f.read())
    with open(os.path.join(out, "T_Tulvenes.fodp"), "w", encoding="utf-8") as f:
        f.write(show)
    shutil.copyfile(os.path.join(src, "Dades.txt"), os.path.join(out, "Dades.txt"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
