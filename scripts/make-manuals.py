#!/usr/bin/env python3
"""Writes the manuals of Doc/ from their texts in scripts/manuals/: "<name>.txt" becomes the RTF
"Doc/<name>.doc", "<name>.docx.txt" the Word document "Doc/<name>.docx" (its styles and settings
taken from the document already there); each text also becomes the page "Doc/<name>.html" that the
program's help window shows (F1), with an anchor named after each heading. A text's first block is the title; blocks are separated
by a blank line; a block starting with "## " is a heading, one starting with "- " a list: each of its lines that starts
with "- " begins an item of its own, the lines after it (up to the next "- ") continue that item. A block starting with
"1. " is a list of numbered steps, its items begun by "1. ", "2. " and so on in turn; every output shows the numbers.

    python3 scripts/make-manuals.py            # writes every manual
    python3 scripts/make-manuals.py --check    # fails when a manual in Doc/ differs from its text
"""
import html
import io
import pathlib
import re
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


STEP = re.compile(r"(\d+)\. ")


class Step(str):
    """A numbered step of the body, "<number>. <text>", told apart from a paragraph that happens to
    start with a number."""


def list_items(block: str, starts):
    """The items of a list block, each on one line: a line for which `starts` holds begins an item."""
    items = []
    for line in block.splitlines():
        line = line.strip()
        if starts(line) or not items:
            items.append(line)
        else:
            items[-1] += " " + line
    return [" ".join(item.split()) for item in items]


def blocks_of(source: pathlib.Path):
    """The title and the body's paragraphs, headings ("## ..."), list items ("- ...") and numbered
    steps ("1. ..."), each on one line."""
    blocks = [b.strip() for b in source.read_text(encoding="utf-8").split("\n\n") if b.strip()]
    body = []
    for block in blocks[1:]:
        if block.startswith("- "):
            body.extend(list_items(block, lambda line: line.startswith("- ")))
        elif block.startswith("1. "):
            steps = list_items(block, lambda line: STEP.match(line) is not None)
            for number, step in enumerate(steps, 1):
                if not step.startswith("%d. " % number):
                    raise SystemExit("%s: step %d of a numbered list reads \"%s\"" % (source.name, number, step[:40]))
            body.extend(Step(step) for step in steps)
        else:
            body.append(" ".join(block.split()))
    return " ".join(blocks[0].split()), body


def step_of(line: str):
    """The number and the text of a numbered step; None for any other line of the body."""
    found = STEP.match(line) if isinstance(line, Step) else None
    return (found.group(1), line[found.end():]) if found else None


def manual(source: pathlib.Path) -> str:
    title, body = blocks_of(source)
    parts = ["{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\uc1\n",
             "{\\pard\\qc\\b\\fs32 %s\\par}\n" % rtf_text(title)]
    for line in body:
        if line.startswith("## "):
            parts.append("{\\pard\\b\\fs26\\sb200\\sa120 %s\\par}\n" % rtf_text(line[3:]))
        elif line.startswith("- "):
            parts.append("{\\pard\\fs24\\li360\\fi-240\\sa60 \\u8226? %s\\par}\n" % rtf_text(line[2:]))
        elif step_of(line):
            number, text = step_of(line)
            parts.append("{\\pard\\fs24\\li400\\fi-400\\tx400\\sa60 %s.\\tab %s\\par}\n" % (number, rtf_text(text)))
        else:
            parts.append("{\\pard\\fs24\\sa120 %s\\par}\n" % rtf_text(line))
    parts.append("}\n")
    return "".join(parts)


def docx_paragraph(text: str, size: int, bold=False, center=False, before=0, after=120, indent=False, number=None) -> str:
    ppr = '<w:pPr><w:pStyle w:val="Normal"/><w:spacing w:before="%d" w:after="%d"/>' % (before, after)
    if number:
        ppr += '<w:tabs><w:tab w:val="left" w:pos="400"/></w:tabs><w:ind w:left="400" w:hanging="400"/>'
    elif indent:
        ppr += '<w:ind w:left="360" w:hanging="240"/>'
    ppr += '<w:jc w:val="%s"/></w:pPr>' % ("center" if center else "left")
    rpr = "<w:rPr>%s<w:sz w:val=\"%d\"/></w:rPr>" % ("<w:b/>" if bold else "", size)
    runs = '<w:r>%s<w:t xml:space="preserve">%s</w:t></w:r>' % (rpr, html.escape(text, quote=False))
    if number:  # the step's number, then a tab to the text's indent
        runs = '<w:r>%s<w:t>%s.</w:t><w:tab/></w:r>' % (rpr, number) + runs
    return '<w:p>%s%s</w:p>' % (ppr, runs)


def docx_bytes(source: pathlib.Path, target: pathlib.Path) -> bytes:
    title, body = blocks_of(source)
    paragraphs = [docx_paragraph(title, 32, bold=True, center=True)]
    for block in body:
        if block.startswith("## "):
            paragraphs.append(docx_paragraph(block[3:], 26, bold=True, before=200))
        elif block.startswith("- "):
            paragraphs.append(docx_paragraph("\u2022 " + block[2:], 24, after=60, indent=True))
        elif step_of(block):
            number, text = step_of(block)
            paragraphs.append(docx_paragraph(text, 24, after=60, number=number))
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
    in_list = None  # "ul" or "ol" while a list is open
    for block in body:
        kind = "ul" if block.startswith("- ") else "ol" if step_of(block) else None
        # a second list of steps right after another one counts from 1 again
        if kind != in_list or (kind == "ol" and step_of(block)[0] == "1"):
            if in_list:
                parts.append("</%s>\n" % in_list)
            if kind:
                parts.append("<%s>\n" % kind)
            in_list = kind
        if block.startswith("## "):
            heading = block[3:]
            parts.append('<h2><a name="%s"></a>%s</h2>\n' % (html.escape(heading, quote=True), html.escape(heading)))
        elif block.startswith("- "):
            parts.append("<li>%s</li>\n" % html.escape(block[2:]))
        elif kind == "ol":
            parts.append("<li>%s</li>\n" % html.escape(step_of(block)[1]))
        else:
            parts.append("<p>%s</p>\n" % html.escape(block))
    if in_list:
        parts.append("</%s>\n" % in_list)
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
