#!/usr/bin/env python3
"""Writes the manuals of Doc/ from their texts in scripts/manuals/: "<name>.txt" becomes the RTF
"Doc/<name>.doc", "<name>.docx.txt" the Word document "Doc/<name>.docx" (its styles and settings
taken from the document already there); each text also becomes the page "Doc/<name>.html" that the
program's help window shows (F1), with an anchor named after each heading. A text's first block is the title; blocks are separated
by a blank line; a block starting with "## " is a heading, one starting with "- " a list: each of its lines that starts
with "- " begins an item of its own, the lines after it (up to the next "- ") continue that item.

    python3 scripts/make-manuals.py            # writes every manual
    python3 scripts/make-manuals.py --check    # fails when a manual in Doc/ differs from its text
"""
import html
import io
import pathlib
import sys
import zipfile

HERE = pathlib.Path(__file__).resolve().parent
DOC = HERE.parent / "Doc"


def rtf_text(text: str) -> str:
    out = []
    for ch in text:
        code = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif code < 128:
            out.append(ch)
        else:
            out.append("\\u%d?" % (code if code < 32768 else code - 65536))
    return "".join(out)


def blocks_of(source: pathlib.Path):
    """The title and the body's paragraphs, headings ("## ...") and list items ("- ..."), each on one line."""
    blocks = [b.strip() for b in source.read_text(encoding="utf-8").split("\n\n") if b.strip()]
    body = []
    for block in blocks[1:]:
        if block.startswith("- "):
            items = []
            for line in block.splitlines():
                line = line.strip()
                if line.startswith("- ") or not items:
                    items.append(line)
                else:
                    items[-1] += " " + line
            body.extend(" ".join(item.split()) for item in items)
        else:
            body.append(" ".join(block.split()))
    return " ".join(blocks[0].split()), body


def manual(source: pathlib.Path) -> str:
    title, body = blocks_of(source)
    parts = ["{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\uc1\n",
             "{\\pard\\qc\\b\\fs32 %s\\par}\n" % rtf_text(title)]
    for line in body:
        if line.startswith("## "):
            parts.append("{\\pard\\b\\fs26\\sb200\\sa120 %s\\par}\n" % rtf_text(line[3:]))
        elif line.startswith("- "):
            parts.append("{\\pard\\fs24\\li360\\fi-240\\sa60 \\u8226? %s\\par}\n" % rtf_text(line[2:]))
        else:
            parts.append("{\\pard\\fs24\\sa120 %s\\par}\n" % rtf_text(line))
    parts.append("}\n")
    return "".join(parts)


def docx_paragraph(text: str, size: int, bold=False, center=False, before=0, after=120, indent=False) -> str:
    ppr = '<w:pPr><w:pStyle w:val="Normal"/><w:spacing w:before="%d" w:after="%d"/>' % (before, after)
    if indent:
        ppr += '<w:ind w:left="360" w:hanging="240"/>'
    ppr += '<w:jc w:val="%s"/></w:pPr>' % ("center" if center else "left")
    rpr = "<w:rPr>%s<w:sz w:val=\"%d\"/></w:rPr>" % ("<w:b/>" if bold else "", size)
    return '<w:p>%s<w:r>%s<w:t xml:space="preserve">%s</w:t></w:r></w:p>' % (ppr, rpr, html.escape(text, quote=False))


def docx_bytes(source: pathlib.Path, target: pathlib.Path) -> bytes:
    title, body = blocks_of(source)
    paragraphs = [docx_paragraph(title, 32, bold=True, center=True)]
    for block in body:
        if block.startswith("## "):
            paragraphs.append(docx_paragraph(block[3:], 26, bold=True, before=200))
        elif block.startswith("- "):
            paragraphs.append(docx_paragraph("\u2022 " + block[2:], 24, after=60, indent=True))
        else:
            paragraphs.append(docx_paragraph(block, 24))
    with zipfile.ZipFile(target) as old:
        parts = {name: old.read(name) for name in old.namelist()}
    document = parts["word/document.xml"].decode("utf-8")
    head = document[: document.index("<w:body>") + len("<w:body>")]
    tail = document[document.index("<w:sectPr"):] if "<w:sectPr" in document else "</w:body></w:document>"
    parts["word/document.xml"] = (head + "".join(paragraphs) + tail).encode("utf-8")
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as new:
        for name, data in parts.items():  # a fixed time, so that an unchanged text gives the same file
            new.writestr(zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0)), data, zipfile.ZIP_DEFLATED)
    return out.getvalue()


def html_page(source: pathlib.Path) -> str:
    title, body = blocks_of(source)
    parts = ['<!DOCTYPE html>\n<html lang="uk">\n<head>\n<meta charset="utf-8">\n<title>%s</title>\n</head>\n<body>\n'
             % html.escape(title), "<h1>%s</h1>\n" % html.escape(title)]
    in_list = False
    for block in body:
        if block.startswith("- ") != in_list:
            parts.append("<ul>\n" if not in_list else "</ul>\n")
            in_list = not in_list
        if block.startswith("## "):
            heading = block[3:]
            parts.append('<h2><a name="%s"></a>%s</h2>\n' % (html.escape(heading, quote=True), html.escape(heading)))
        elif block.startswith("- "):
            parts.append("<li>%s</li>\n" % html.escape(block[2:]))
        else:
            parts.append("<p>%s</p>\n" % html.escape(block))
    if in_list:
        parts.append("</ul>\n")
    parts.append("</body>\n</html>\n")
    return "".join(parts)


def html_name(source: pathlib.Path) -> str:
    stem = source.stem  # "<name>" or "<name>.docx"
    return (stem[: -len(".docx")] if stem.endswith(".docx") else stem) + ".html"


def main() -> int:
    check = "--check" in sys.argv[1:]
    stale = []
    for source in sorted((HERE / "manuals").glob("*.txt")):
        if source.stem.endswith(".docx"):
            target = DOC / source.stem
            data = docx_bytes(source, target)
        else:
            target = DOC / (source.stem + ".doc")
            data = manual(source).encode("ascii")
        page = DOC / html_name(source)
        for out, content in ((target, data), (page, html_page(source).encode("utf-8"))):
            if check:
                if not out.exists() or out.read_bytes() != content:
                    stale.append(out.name)
            else:
                out.write_bytes(content)
                print(out.name)
    for name in stale:
        print("Doc/%s differs from its text in scripts/manuals: run scripts/make-manuals.py" % name)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
