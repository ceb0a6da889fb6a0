"""Turns the slide-show source of docs-src/ into a flat OpenDocument
presentation (.fodp).

  %title Text      the show's title (metadata)
  # Text           a new slide with this title
  ~ Text           subtitle line (first slide)
  - Text           bullet point          text    a plain paragraph
  @picture KIND    a drawing at the right of the slide: crystal, mixture,
                   solution, saturated, chart
Inline: **bold**.
"""
import base64
import html
import random
import re

import chart

NS = (
    'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
    'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
    'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
    'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
    'xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" '
    'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
    'xmlns:xlink="http://www.w3.org/1999/xlink" '
    'xmlns:dc="http://purl.org/dc/elements/1.1/" '
    'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
    'xmlns:smil="urn:oasis:names:tc:opendocument:xmlns:smil-compatible:1.0" '
)

W, H = 28.0, 15.75

STYLES = """
<office:font-face-decls>
 <style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'" style:font-family-generic="swiss" style:font-pitch="variable"/>
</office:font-face-decls>
<office:styles>
 <style:default-style style:family="graphic">
  <style:graphic-properties draw:shadow="hidden"/>
  <style:paragraph-properties fo:text-align="start"/>
  <style:text-properties style:font-name="Liberation Sans" fo:font-size="20pt" fo:language="ca" fo:country="ES"/>
 </style:default-style>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="PM1">
  <style:page-layout-properties fo:margin-top="0cm" fo:margin-bottom="0cm" fo:margin-left="0cm" fo:margin-right="0cm" fo:page-width="28cm" fo:page-height="15.75cm" style:print-orientation="landscape"/>
 </style:page-layout>
 <style:style style:name="dp1" style:family="drawing-page">
  <style:drawing-page-properties draw:fill="solid" draw:fill-color="#dcffff" presentation:transition-type="manual" presentation:transition-style="fade-from-right" presentation:transition-speed="medium" presentation:background-visible="true" presentation:background-objects-visible="true"/>
 </style:style>
 <style:style style:name="band" style:family="graphic">
  <style:graphic-properties draw:stroke="none" draw:fill="solid" draw:fill-color="#0000c0"/>
 </style:style>
 <style:style style:name="box" style:family="graphic">
  <style:graphic-properties draw:stroke="none" draw:fill="none" draw:auto-grow-height="false" draw:textarea-vertical-align="top" fo:padding="0.2cm" fo:wrap-option="wrap"/>
 </style:style>
 <style:style style:name="boxmid" style:family="graphic">
  <style:graphic-properties draw:stroke="none" draw:fill="none" draw:auto-grow-height="false" draw:textarea-vertical-align="middle" fo:padding="0.2cm" fo:wrap-option="wrap"/>
 </style:style>
 <style:style style:name="pic" style:family="graphic">
  <style:graphic-properties draw:stroke="none" draw:fill="none"/>
 </style:style>
 <style:style style:name="glass" style:family="graphic">
  <style:graphic-properties draw:stroke="solid" svg:stroke-color="#404040" svg:stroke-width="0.06cm" draw:fill="solid" draw:fill-color="#ffffc8"/>
 </style:style>
 <style:style style:name="liquid" style:family="graphic">
  <style:graphic-properties draw:stroke="solid" svg:stroke-color="#70c090" svg:stroke-width="0.03cm" draw:fill="solid" draw:fill-color="#e1ffc8"/>
 </style:style>
 <style:style style:name="p1" style:family="graphic">
  <style:graphic-properties draw:stroke="solid" svg:stroke-color="#0000ff" svg:stroke-width="0.02cm" draw:fill="solid" draw:fill-color="#00a0ff"/>
 </style:style>
 <style:style style:name="p2" style:family="graphic">
  <style:graphic-properties draw:stroke="solid" svg:stroke-color="#1e5500" svg:stroke-width="0.02cm" draw:fill="solid" draw:fill-color="#00aa32"/>
 </style:style>
 <style:style style:name="caption" style:family="graphic">
  <style:graphic-properties draw:stroke="none" draw:fill="none" draw:auto-grow-height="false" fo:padding="0cm"/>
 </style:style>
 <style:style style:name="PTitle" style:family="paragraph"><style:paragraph-properties fo:text-align="start"/></style:style>
 <style:style style:name="PCentre" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/></style:style>
 <style:style style:name="PBody" style:family="paragraph">
  <style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0.3cm" fo:text-align="start"/>
 </style:style>
 <style:style style:name="PBullet" style:family="paragraph">
  <style:paragraph-properties fo:margin-left="0.9cm" fo:text-indent="-0.7cm" fo:margin-top="0cm" fo:margin-bottom="0.3cm" fo:text-align="start"/>
 </style:style>
 <style:style style:name="TTitle" style:family="text"><style:text-properties fo:font-size="30pt" fo:font-weight="bold" fo:color="#ffffff"/></style:style>
 <style:style style:name="TBig" style:family="text"><style:text-properties fo:font-size="40pt" fo:font-weight="bold" fo:color="#0000c0"/></style:style>
 <style:style style:name="TSub" style:family="text"><style:text-properties fo:font-size="24pt" fo:font-style="italic" fo:color="#0000c0"/></style:style>
 <style:style style:name="TBody" style:family="text"><style:text-properties fo:font-size="21pt" fo:color="#000040"/></style:style>
 <style:style style:name="TDot" style:family="text"><style:text-properties fo:font-size="21pt" fo:color="#0000c0"/></style:style>
 <style:style style:name="TBold" style:family="text"><style:text-properties fo:font-size="21pt" fo:font-weight="bold" fo:color="#000040"/></style:style>
 <style:style style:name="TCap" style:family="text"><style:text-properties fo:font-size="14pt" fo:font-style="italic" fo:color="#000040"/></style:style>
 <style:style style:name="TFoot" style:family="text"><style:text-properties fo:font-size="11pt" fo:color="#4040a0"/></style:style>
</office:automatic-styles>
<office:master-styles>
 <style:master-page style:name="Tulvenes" style:page-layout-name="PM1" draw:style-name="dp1"/>
</office:master-styles>
"""


def spans(text, base="TBody", bold="TBold"):
    out = []
    for i, part in enumerate(re.split(r"\*\*(.+?)\*\*", text)):
        if part:
            out.append(f'<text:span text:style-name="{bold if i % 2 else base}">{html.escape(part, quote=False)}</text:span>')
    return "".join(out)


def frame(style, x, y, w, h, paras):
    return (f'<draw:frame draw:style-name="{style}" svg:x="{x:.2f}cm" svg:y="{y:.2f}cm" '
            f'svg:width="{w:.2f}cm" svg:height="{h:.2f}cm"><draw:text-box>{paras}</draw:text-box></draw:frame>')


def rect(style, x, y, w, h):
    return f'<draw:rect draw:style-name="{style}" svg:x="{x:.2f}cm" svg:y="{y:.2f}cm" svg:width="{w:.2f}cm" svg:height="{h:.2f}cm"/>'


def circle(style, x, y, d):
    return f'<draw:ellipse draw:style-name="{style}" svg:x="{x:.2f}cm" svg:y="{y:.2f}cm" svg:width="{d:.2f}cm" svg:height="{d:.2f}cm"/>'


def vessel(x, y, w, h, level):
    """A glass with its liquid; returns the shapes and the liquid's box."""
    top = y + h * (1 - level)
    return [rect("glass", x, y, w, h), rect("liquid", x + 0.08, top, w - 0.16, y + h - top - 0.08)], (x + 0.08, top, w - 0.16, y + h - top - 0.08)


def crystal(style, x, y, n, d):
    return [circle(style, x + i * d * 0.92, y + j * d * 0.92, d) for j in range(n) for i in range(n)]


def scattered(style, box, count, d, rng):
    x, y, w, h = box
    return [circle(style, x + rng.uniform(0.1, w - d - 0.1), y + rng.uniform(0.1, h - d - 0.1), d) for _ in range(count)]


def caption(x, y, w, text):
    return frame("caption", x, y, w, 0.8, f'<text:p text:style-name="PCentre">{spans(text, "TCap", "TCap")}</text:p>')


def picture(kind, x, y, w, h):
    """Drawings made of the model's own pieces: a glass, its liquid and the
    coloured particles of solid 1 (blue) and solid 2 (green)."""
    rng = random.Random(7)
    d = 0.42
    shapes = []
    if kind == "chart":
        data = base64.b64encode(chart.solubility_svg().encode("utf-8")).decode("ascii")
        ph = w * 390 / 600
        return [f'<draw:frame draw:style-name="pic" svg:x="{x:.2f}cm" svg:y="{y + (h - ph) / 2:.2f}cm" '
                f'svg:width="{w:.2f}cm" svg:height="{ph:.2f}cm"><draw:image>'
                f'<office:binary-data>{data}</office:binary-data></draw:image></draw:frame>']
    if kind in ("mixture", "solution"):
        gw, gh = w * 0.44, h * 0.78
        for k, (label, soluble) in enumerate((("Insoluble: mescla heterogènia", False),
                                               ("Soluble: dissolució", True))):
            gx = x + k * w * 0.54
            s, box = vessel(gx, y, gw, gh, 0.7)
            shapes += s
            if soluble:
                shapes += scattered("p1", box, 16, d, rng)
            else:
                shapes += crystal("p1", box[0] + box[2] / 2 - 2 * d * 0.92, box[1] + box[3] - 4 * d * 0.92 - 0.05, 4, d)
            shapes.append(caption(gx - 0.6, y + gh + 0.1, gw + 1.2, label))
        return shapes
    if kind == "states":
        bw, bh = w * 0.3, h * 0.55
        for k, label in enumerate(("Sòlid", "Líquid", "Gas")):
            bx = x + k * w * 0.35
            shapes.append(rect("glass", bx, y + 1.0, bw, bh))
            box = (bx + 0.05, y + 1.05, bw - 0.1, bh - 0.1)
            if k == 0:
                shapes += crystal("p1", bx + (bw - 5 * d * 0.92) / 2 - 0.03, y + 1.0 + bh - 5 * d * 0.92 - 0.12, 5, d)
            elif k == 1:
                for j in range(4):
                    for i in range(5):
                        shapes.append(circle("p1", bx + 0.12 + i * d * 1.05 + rng.uniform(-0.06, 0.06),
                                             y + 1.0 + bh - 0.1 - (j + 1) * d * 1.02 + rng.uniform(-0.05, 0.02), d))
            else:
                shapes += scattered("p1", box, 8, d, rng)
            shapes.append(caption(bx - 0.3, y + 1.1 + bh, bw + 0.6, label))
        return shapes
    if kind == "crystal":
        gw, gh = w * 0.8, h * 0.8
        gx = x + (w - gw) / 2
        s, box = vessel(gx, y, gw, gh, 0.72)
        shapes += s
        shapes += crystal("p1", box[0] + 0.4, box[1] + box[3] - 3 * d * 0.92 - 0.05, 3, d)
        shapes += scattered("p1", (box[0] + 2.0, box[1], box[2] - 2.0, box[3]), 14, d, rng)
        shapes.append(caption(gx - 0.5, y + gh + 0.1, gw + 1.0, "Les partícules del solut es desprenen del cristall"))
        return shapes
    if kind == "saturated":
        gw, gh = w * 0.8, h * 0.8
        gx = x + (w - gw) / 2
        s, box = vessel(gx, y, gw, gh, 0.72)
        shapes += s
        shapes += scattered("p1", (box[0], box[1], box[2], box[3] - 1.2), 24, d, rng)
        for k in range(3):
            shapes += crystal("p1", box[0] + 0.5 + k * 1.6, box[1] + box[3] - 3 * d * 0.92 - 0.05, 3, d)
        shapes.append(caption(gx - 0.5, y + gh + 0.1, gw + 1.0, "Dissolució saturada amb sòlid sense dissoldre"))
        return shapes
    raise ValueError("unknown picture " + kind)


def slide(n, total, title, subtitle, items, pic, show_title):
    shapes = []
    if n == 1:
        shapes.append(rect("band", 0, 0, W, 0.5))
        shapes.append(rect("band", 0, H - 0.5, W, 0.5))
        paras = f'<text:p text:style-name="PCentre"><text:span text:style-name="TBig">{html.escape(title)}</text:span></text:p>'
        for s in subtitle:
            paras += f'<text:p text:style-name="PCentre">{spans(s, "TSub", "TSub")}</text:p>'
        shapes.append(frame("boxmid", 2, 1.2, W - 4, 6.3 if pic else H - 4, paras))
        if pic:
            shapes += picture(pic, 6.5, 7.6, 15, 6.0)
    else:
        shapes.append(rect("band", 0, 0, W, 2.2))
        shapes.append(frame("boxmid", 0.9, 0.1, W - 1.8, 2.0,
                            f'<text:p text:style-name="PTitle"><text:span text:style-name="TTitle">{html.escape(title)}</text:span></text:p>'))
        paras = ""
        for kind, text in items:
            if kind == "-":
                paras += f'<text:p text:style-name="PBullet"><text:span text:style-name="TDot">●  </text:span>{spans(text)}</text:p>'
            else:
                paras += f'<text:p text:style-name="PBody">{spans(text)}</text:p>'
        tw = 15.2 if pic else W - 2.4
        shapes.append(frame("box", 1.0, 2.8, tw, H - 4.0, paras))
        if pic:
            shapes += picture(pic, 16.8, 3.2, 10.4, 10.0)
        shapes.append(frame("caption", W - 9.2, H - 0.95, 8.5, 0.7,
                            f'<text:p text:style-name="PTitle"><text:span text:style-name="TFoot">{html.escape(show_title)} · {n}/{total}</text:span></text:p>'))
    return (f'<draw:page draw:name="Diapositiva{n}" draw:style-name="dp1" draw:master-page-name="Tulvenes">'
            + "".join(shapes) + "</draw:page>")


def convert(src):
    title = "Presentació"
    slides = []
    for raw in src.split("\n"):
        line = raw.rstrip()
        if not line.strip() or line.startswith("#!"):
            continue
        if line.startswith("%title "):
            title = line[7:].strip()
        elif line.startswith("# "):
            slides.append({"title": line[2:].strip(), "sub": [], "items": [], "pic": None})
        elif line.startswith("~ "):
            slides[-1]["sub"].append(line[2:].strip())
        elif line.startswith("- "):
            slides[-1]["items"].append(("-", line[2:].strip()))
        elif line.startswith("@picture "):
            slides[-1]["pic"] = line.split()[1]
        elif raw.startswith("  ") and slides[-1]["items"]:
            k, t = slides[-1]["items"][-1]
            slides[-1]["items"][-1] = (k, t + " " + line.strip())
        else:
            slides[-1]["items"].append(("p", line.strip()))
    pages = [slide(i + 1, len(slides), s["title"], s["sub"], s["items"], s["pic"], title) for i, s in enumerate(slides)]
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<office:document {NS}office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">\n'
        f'<office:meta><dc:title>{html.escape(title)}</dc:title><dc:language>ca-ES</dc:language></office:meta>\n'
        + STYLES
        + "<office:body><office:presentation>\n" + "\n".join(pages)
        + '\n<presentation:settings presentation:endless="false"/>'
        + "\n</office:presentation></office:body></office:document>\n"
    )
