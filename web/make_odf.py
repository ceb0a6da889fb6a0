"""Writes the parts of the report templates' OpenDocument packages.

usage: make_odf.py SOURCE_DIR OUT_DIR
The project's document generator makes each template as one flat file; its
sections go into the package's content.xml, styles.xml and meta.xml, with
the manifest beside them, so that the page only zips them (after writing the
model's title into the first line of the form).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools", "documents"))
import fodt  # noqa: E402

TEMPLATES = ("InformFitxa", "InformExemTulvenes")

MANIFEST = """<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">
 <manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text" manifest:version="1.3"/>
 <manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
 <manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>
 <manifest:file-entry manifest:full-path="meta.xml" manifest:media-type="text/xml"/>
</manifest:manifest>
"""


def section(doc, name):
    m = re.search(r"<office:%s\b.*?</office:%s>|<office:%s\b[^>]*/>" % (name, name, name), doc, re.S)
    return m.group(0) if m else ""


def split(doc):
    root = re.search(r"<office:document\b([^>]*)>", doc, re.S)
    attrs = re.sub(r'\s+office:mimetype="[^"]*"', "", root.group(1))
    head = '<?xml version="1.0" encoding="UTF-8"?>\n'
    fonts = section(doc, "font-face-decls")
    auto = section(doc, "automatic-styles")
    return {
        "content.xml": head + "<office:document-content%s>%s%s%s</office:document-content>\n"
        % (attrs, fonts, auto, section(doc, "body")),
        "styles.xml": head + "<office:document-styles%s>%s%s%s%s</office:document-styles>\n"
        % (attrs, fonts, section(doc, "styles"), auto, section(doc, "master-styles")),
        "meta.xml": head + "<office:document-meta%s>%s</office:document-meta>\n"
        % (attrs, section(doc, "meta")),
        "manifest.xml": MANIFEST,
    }


def main(src, out):
    for name in TEMPLATES:
        with open(os.path.join(src, name + ".txt"), encoding="utf-8") as f:
            doc = fodt.convert(f.read(), name)
        folder = os.path.join(out, name)
        os.makedirs(folder, exist_ok=True)
        for part, text in split(doc).items():
            with open(os.path.join(folder, part), "w", encoding="utf-8") as f:
                f.write(text)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
