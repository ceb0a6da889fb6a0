"""Turns a document source of docs-src/ into a flat OpenDocument text (.fodt).

The source is plain text with a light markup, one block per paragraph:

  %title Text          document title (metadata and page footer)
  = Text               title of the document        == Text   heading 1
  === Text             heading 2                    ==== Text heading 3
  - Text               bullet item                  1. Text   numbered item
  > Text               note (a framed paragraph)    @pagebreak
  | a | b |            table row (the first row of a table is its heading)
  @lines N             N ruled lines to write on    @emptytitle (an empty title line)
  @widths W1 W2 ...    column widths (cm) of the next table
  @solubility T0 T1 STEP   the table of the three salts, computed from the laws
  @saturation N        particles that dissolve with N portions on the tray
  @chart               the solubility curves of the three salts (a picture)
  anything else        body text; consecutive lines join into one paragraph
Inline: **bold**, *italic*.
"""
import base64
import html
import re

import chart
import solubility as sol

NS = (
    'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
    'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
    'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
    'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
    'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
    'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
    'xmlns:xlink="http://www.w3.org/1999/xlink" '
    'xmlns:dc="http://purl.org/dc/elements/1.1/" '
    'xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0" '
    'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
)

BLUE = "#0000c0"

STYLES = f"""
<office:font-face-decls>
 <style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'" style:font-family-generic="swiss" style:font-pitch="variable"/>
 <style:font-face style:name="Liberation Serif" svg:font-family="'Liberation Serif'" style:font-family-generic="roman" style:font-pitch="variable"/>
</office:font-face-decls>
<office:styles>
 <style:default-style style:family="paragraph">
  <style:paragraph-properties fo:hyphenation-ladder-count="no-limit" style:writing-mode="lr-tb"/>
  <style:text-properties style:font-name="Liberation Serif" fo:font-size="12pt" fo:language="ca" fo:country="ES" fo:hyphenate="false"/>
 </style:default-style>
 <style:default-style style:family="table-cell">
  <style:text-properties fo:language="ca" fo:country="ES"/>
 </style:default-style>
 <style:style style:name="Standard" style:family="paragraph" style:class="text">
  <style:text-properties style:font-name="Liberation Serif" fo:font-size="12pt" fo:language="ca" fo:country="ES"/>
 </style:style>
 <style:style style:name="Text_20_body" style:display-name="Text body" style:family="paragraph" style:parent-style-name="Standard" style:class="text">
  <style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0.22cm" fo:line-height="118%" fo:text-align="justify"/>
 </style:style>
 <style:style style:name="Title" style:family="paragraph" style:parent-style-name="Standard" style:next-style-name="Text_20_body" style:class="chapter">
  <style:paragraph-properties fo:text-align="center" fo:margin-top="0cm" fo:margin-bottom="0.35cm" fo:padding-bottom="0.15cm" fo:border-bottom="1.5pt solid {BLUE}"/>
  <style:text-properties style:font-name="Liberation Sans" fo:font-size="22pt" fo:font-weight="bold" fo:color="{BLUE}"/>
 </style:style>
 <style:style style:name="Subtitle" style:family="paragraph" style:parent-style-name="Standard" style:class="chapter">
  <style:paragraph-properties fo:text-align="center" fo:margin-bottom="0.5cm"/>
  <style:text-properties style:font-name="Liberation Sans" fo:font-size="14pt" fo:font-style="italic" fo:color="{BLUE}"/>
 </style:style>
 <style:style style:name="Heading_20_1" style:display-name="Heading 1" style:family="paragraph" style:parent-style-name="Standard" style:next-style-name="Text_20_body" style:default-outline-level="1" style:class="text">
  <style:paragraph-properties fo:margin-top="0.5cm" fo:margin-bottom="0.2cm" fo:keep-with-next="always"/>
  <style:text-properties style:font-name="Liberation Sans" fo:font-size="16pt" fo:font-weight="bold" fo:color="{BLUE}"/>
 </style:style>
 <style:style style:name="Heading_20_2" style:display-name="Heading 2" style:family="paragraph" style:parent-style-name="Standard" style:next-style-name="Text_20_body" style:default-outline-level="2" style:class="text">
  <style:paragraph-properties fo:margin-top="0.35cm" fo:margin-bottom="0.15cm" fo:keep-with-next="always"/>
  <style:text-properties style:font-name="Liberation Sans" fo:font-size="13.5pt" fo:font-weight="bold" fo:color="#004080"/>
 </style:style>
 <style:style style:name="Heading_20_3" style:display-name="Heading 3" style:family="paragraph" style:parent-style-name="Standard" style:next-style-name="Text_20_body" style:default-outline-level="3" style:class="text">
  <style:paragraph-properties fo:margin-top="0.25cm" fo:margin-bottom="0.1cm" fo:keep-with-next="always"/>
  <style:text-properties style:font-name="Liberation Sans" fo:font-size="12pt" fo:font-weight="bold" fo:font-style="italic" fo:color="#004080"/>
 </style:style>
 <style:style style:name="List_20_Paragraph" style:display-name="List Paragraph" style:family="paragraph" style:parent-style-name="Text_20_body" style:class="list">
  <style:paragraph-properties fo:margin-bottom="0.12cm" fo:text-align="start"/>
 </style:style>
 <style:style style:name="Numbered" style:family="paragraph" style:parent-style-name="Text_20_body" style:class="list">
  <style:paragraph-properties fo:margin-left="0.9cm" fo:text-indent="-0.6cm" fo:margin-bottom="0.12cm" fo:text-align="start">
   <style:tab-stops><style:tab-stop style:position="0cm"/></style:tab-stops>
  </style:paragraph-properties>
 </style:style>
 <style:style style:name="Note" style:family="paragraph" style:parent-style-name="Text_20_body">
  <style:paragraph-properties fo:background-color="#ffffc0" fo:padding="0.2cm" fo:border="0.75pt solid #c0a000" fo:margin-top="0.15cm" fo:margin-bottom="0.3cm" fo:text-align="start"/>
 </style:style>
 <style:style style:name="Ruled" style:family="paragraph" style:parent-style-name="Standard">
  <style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0cm" fo:line-height="0.85cm" fo:border-bottom="0.5pt solid #808080" fo:padding="0cm"/>
 </style:style>
 <style:style style:name="Table_20_Contents" style:display-name="Table Contents" style:family="paragraph" style:parent-style-name="Standard" style:class="extra">
  <style:paragraph-properties fo:text-align="center"/>
  <style:text-properties fo:font-size="11pt"/>
 </style:style>
 <style:style style:name="Table_20_Text" style:display-name="Table Text" style:family="paragraph" style:parent-style-name="Table_20_Contents" style:class="extra">
  <style:paragraph-properties fo:text-align="start"/>
 </style:style>
 <style:style style:name="Table_20_Heading" style:display-name="Table Heading" style:family="paragraph" style:parent-style-name="Table_20_Contents" style:class="extra">
  <style:text-properties fo:font-weight="bold" fo:color="#ffffff"/>
 </style:style>
 <style:style style:name="Figure" style:family="paragraph" style:parent-style-name="Standard">
  <style:paragraph-properties fo:text-align="center" fo:margin-top="0.2cm" fo:margin-bottom="0.3cm"/>
 </style:style>
 <style:style style:name="Footer" style:family="paragraph" style:parent-style-name="Standard" style:class="extra">
  <style:paragraph-properties fo:text-align="center"/>
  <style:text-properties style:font-name="Liberation Sans" fo:font-size="9pt" fo:color="#606060"/>
 </style:style>
 <style:style style:name="Strong" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
 <style:style style:name="Emphasis" style:family="text"><style:text-properties fo:font-style="italic"/></style:style>
 <text:list-style style:name="Bullets">
  <text:list-level-style-bullet text:level="1" text:bullet-char="•">
   <style:list-level-properties text:list-level-position-and-space-mode="label-alignment">
    <style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="0.9cm" fo:text-indent="-0.5cm" fo:margin-left="0.9cm"/>
   </style:list-level-properties>
  </text:list-level-style-bullet>
 </text:list-style>
 <text:list-style style:name="Numbers">
  <text:list-level-style-number text:level="1" style:num-suffix="." style:num-format="1">
   <style:list-level-properties text:list-level-position-and-space-mode="label-alignment">
    <style:list-level-label-alignment text:label-followed-by="listtab" text:list-tab-stop-position="0.9cm" fo:text-indent="-0.6cm" fo:margin-left="0.9cm"/>
   </style:list-level-properties>
  </text:list-level-style-number>
 </text:list-style>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="pm1">
  <style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" style:print-orientation="portrait" fo:margin-top="1.8cm" fo:margin-bottom="1.4cm" fo:margin-left="2.2cm" fo:margin-right="2.2cm"/>
  <style:footer-style><style:header-footer-properties fo:min-height="0.6cm" fo:margin-top="0.4cm"/></style:footer-style>
 </style:page-layout>
 <style:style style:name="Tbl" style:family="table">
  <style:table-properties style:width="16.6cm" table:align="center" fo:margin-top="0.15cm" fo:margin-bottom="0.35cm"/>
 </style:style>
 <style:style style:name="TblHead" style:family="table-cell">
  <style:table-cell-properties fo:background-color="#3060a0" fo:padding="0.08cm" fo:border="0.5pt solid #404040"/>
 </style:style>
 <style:style style:name="TblCell" style:family="table-cell">
  <style:table-cell-properties fo:padding="0.08cm" fo:border="0.5pt solid #404040"/>
 </style:style>
 <style:style style:name="TblCellAlt" style:family="table-cell">
  <style:table-cell-properties fo:background-color="#e8f0ff" fo:padding="0.08cm" fo:border="0.5pt solid #404040"/>
 </style:style>
 <style:style style:name="RuledRow" style:family="table-row">
  <style:table-row-properties style:min-row-height="0.85cm"/>
 </style:style>
 <style:style style:name="RuledCell" style:family="table-cell">
  <style:table-cell-properties fo:padding="0.05cm" fo:border-bottom="0.5pt solid #808080" fo:border-top="none" fo:border-left="none" fo:border-right="none"/>
 </style:style>
 <style:style style:name="PBreak" style:family="paragraph" style:parent-style-name="Text_20_body">
  <style:paragraph-properties fo:break-before="page"/>
 </style:style>
 <style:style style:name="fr1" style:family="graphic">
  <style:graphic-properties style:wrap="none" style:vertical-pos="top" style:horizontal-pos="center" style:horizontal-rel="paragraph"/>
 </style:style>
</office:automatic-styles>
"""


def inline(s):
    s = html.escape(s, quote=False)
    s = re.sub(r"\*\*(.+?)\*\*", r'<text:span text:style-name="Strong">\1</text:span>', s)
    s = re.sub(r"\*(.+?)\*", r'<text:span text:style-name="Emphasis">\1</text:span>', s)
    # keep runs of blanks as the author typed them
    s = re.sub(r"  +", lambda m: ' <text:s text:c="%d"/>' % (len(m.group(0)) - 1), s)
    return s


def para(style, text):
    return f'<text:p text:style-name="{style}">{inline(text)}</text:p>'


_tables = [0]


def table(rows, widths=None, ruled=False):
    """A table; widths in cm per column (equal by default). A ruled table has
    empty rows with only a bottom line, to write on."""
    _tables[0] += 1
    n = _tables[0]
    ncol = max(len(r) for r in rows)
    widths = widths or [16.6 / ncol] * ncol
    total = sum(widths)
    out = [f'<table:table table:name="Taula{n}" table:style-name="Tbl">']
    for w in widths:
        out.append(f'<table:table-column table:style-name="C{n}_{int(w * 100)}"/>')
        _columns.add((n, w))
    # a column of sentences reads from the left; numbers and short words centred
    left = [any(len(r[k]) > 24 for r in rows[1:] if k < len(r)) for k in range(ncol)]
    for i, r in enumerate(rows):
        out.append('<table:table-row table:style-name="RuledRow">' if ruled else "<table:table-row>")
        for col, c in enumerate(r + [""] * (ncol - len(r))):
            if ruled:
                cell, ps = "RuledCell", "Standard"
            elif i == 0:
                cell, ps = "TblHead", "Table_20_Heading"
            else:
                cell = "TblCellAlt" if i % 2 == 0 else "TblCell"
                ps = "Table_20_Text" if left[col] else "Table_20_Contents"
            out.append(f'<table:table-cell table:style-name="{cell}" office:value-type="string">{para(ps, c)}</table:table-cell>')
        out.append("</table:table-row>")
    out.append("</table:table>")
    return "".join(out)


_columns = set()


def column_styles():
    return "".join(
        f'<style:style style:name="C{n}_{int(w * 100)}" style:family="table-column">'
        f'<style:table-column-properties style:column-width="{w:.2f}cm"/></style:style>'
        for n, w in sorted(_columns))


def solubility_rows(t0, t1, step):
    rows = [["Temperatura (°C)"] +
            [f"{name}: {unit} per litre d'aigua" for name in sol.SALTS for unit in ("g", "mol")]]
    for t in range(t0, t1 + 1, step):
        row = [str(t)]
        for s in range(3):
            row += [sol.fmt(sol.shown_grams(s, t)), sol.fmt(sol.shown_moles(s, t))]
        rows.append(row)
    return rows


def saturation_rows(ds_max):
    """Particles that dissolve when all ds_max portions (27 particles each) are
    added, and how many portions that makes, by the rule of the model."""
    rows = [["Temperatura (°C)"] + [f"{x} (partícules dissoltes de {27 * ds_max})" for x in sol.SALTS]]
    for t in range(20, 71, 10):
        row = [str(t)]
        for s in range(3):
            n = sol.dissolved_particles(s, t, ds_max)
            row.append(str(n))
        rows.append(row)
    return rows


SOL_WIDTHS = [2.6] + [2.33] * 6


def chart_frame(n):
    svg = chart.solubility_svg().encode("utf-8")
    data = base64.b64encode(svg).decode("ascii")
    return (f'<text:p text:style-name="Figure"><draw:frame draw:style-name="fr1" draw:name="Grafic{n}" '
            f'text:anchor-type="as-char" svg:width="15cm" svg:height="9.75cm" draw:z-index="0">'
            f'<draw:image><office:binary-data>{data}</office:binary-data></draw:image></draw:frame></text:p>')


def convert(src, footer_name):
    lines = src.split("\n")
    _columns.clear()
    title = footer_name
    body = []
    buf = []          # body text lines waiting to be joined
    lst = None        # ("Bullets"|"Numbers", [items], first number)
    rows = []
    charts = 0
    widths = [None]   # column widths of the next table, when given

    def flush():
        nonlocal buf, lst, rows
        if buf:
            body.append(para("Text_20_body", " ".join(x.strip() for x in buf)))
            buf = []
        if lst:
            if lst[0] == "Numbers":
                # numbers written out, with a hanging indent: a word processor
                # then keeps them as they are, whatever it does with lists
                for i, t in enumerate(lst[1]):
                    body.append(f'<text:p text:style-name="Numbered">{lst[2] + i}.<text:tab/>{inline(t)}</text:p>')
            else:
                items = "".join(f'<text:list-item>{para("List_20_Paragraph", t)}</text:list-item>' for t in lst[1])
                body.append(f'<text:list text:style-name="Bullets">{items}</text:list>')
            lst = None
        if rows:
            body.append(table(rows, widths[0]))
            rows = []
            widths[0] = None

    for raw in lines:
        line = raw.rstrip()
        if line.startswith("%title "):
            title = line[7:].strip()
            continue
        if line.startswith("#!"):  # a comment of the source
            continue
        if not line.strip():
            flush()
            continue
        m_num = re.match(r"^\d+\.\s+(.*)", line)
        if line.startswith("- ") or m_num:
            kind = "Bullets" if line.startswith("- ") else "Numbers"
            if buf or rows or (lst and lst[0] != kind):
                flush()
            if not lst:
                lst = (kind, [], int(line.split(".")[0]) if m_num else 0)
            lst[1].append(line[2:] if kind == "Bullets" else m_num.group(1))
            continue
        if lst and raw.startswith("  "):   # continuation of a list item
            lst[1][-1] += " " + line.strip()
            continue
        if line.startswith("|"):
            if buf or lst:
                flush()
            rows.append([c.strip() for c in line.strip().strip("|").split("|")])
            continue
        flush()
        if line.startswith("===="):
            body.append(para("Heading_20_3", line[4:].strip()))
        elif line.startswith("==="):
            body.append(para("Heading_20_2", line[3:].strip()))
        elif line.startswith("=="):
            body.append(para("Heading_20_1", line[2:].strip()))
        elif line.startswith("="):
            body.append(para("Title", line[1:].strip()))
        elif line.startswith("~ "):
            body.append(para("Subtitle", line[2:].strip()))
        elif line.startswith("> "):
            body.append(para("Note", line[2:].strip()))
        elif line.startswith("@widths"):
            widths[0] = [float(x) for x in line.split()[1:]]
        elif line == "@emptytitle":
            body.append('<text:p text:style-name="Title"/>')
        elif line == "@pagebreak":
            body.append('<text:p text:style-name="PBreak"/>')
        elif line.startswith("@lines"):
            n = int(line.split()[1])
            body.append(table([[""]] * n, ruled=True))
        elif line.startswith("@solubility"):
            t0, t1, step = (int(x) for x in line.split()[1:4])
            body.append(table(solubility_rows(t0, t1, step), SOL_WIDTHS))
        elif line.startswith("@saturation"):
            body.append(table(saturation_rows(int(line.split()[1]))))
        elif line == "@chart":
            charts += 1
            body.append(chart_frame(charts))
        else:
            buf.append(line)
            continue
    flush()

    footer = (f'<style:footer><text:p text:style-name="Footer">{html.escape(title)} · pàgina '
              f'<text:page-number text:select-page="current">1</text:page-number></text:p></style:footer>')
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<office:document {NS}office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">\n'
        f'<office:meta><dc:title>{html.escape(title)}</dc:title><dc:language>ca-ES</dc:language></office:meta>\n'
        + STYLES.replace("</office:automatic-styles>", column_styles() + "</office:automatic-styles>")
        + '<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">'
        + footer + "</style:master-page></office:master-styles>\n"
        + "<office:body><office:text>\n" + "\n".join(body) + "\n</office:text></office:body></office:document>\n"
    )
