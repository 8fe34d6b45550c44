#!/usr/bin/env python3
"""Writes the short manuals of Doc/ (RTF under a .doc name, as the help menu opens them) from
their texts in scripts/manuals/. A text's first line is the title; paragraphs are separated by a
blank line; a paragraph starting with "## " is a heading, one starting with "- " a list item.

    python3 scripts/make-manuals.py            # writes every manual
"""
import pathlib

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


def manual(source: pathlib.Path) -> str:
    blocks = [b.strip() for b in source.read_text(encoding="utf-8").split("\n\n") if b.strip()]
    title, body = blocks[0], blocks[1:]
    parts = ["{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\uc1\n",
             "{\\pard\\qc\\b\\fs32 %s\\par}\n" % rtf_text(title)]
    for block in body:
        line = " ".join(block.split())
        if line.startswith("## "):
            parts.append("{\\pard\\b\\fs26\\sb200\\sa120 %s\\par}\n" % rtf_text(line[3:]))
        elif line.startswith("- "):
            parts.append("{\\pard\\fs24\\li360\\fi-240\\sa60 \\u8226? %s\\par}\n" % rtf_text(line[2:]))
        else:
            parts.append("{\\pard\\fs24\\sa120 %s\\par}\n" % rtf_text(line))
    parts.append("}\n")
    return "".join(parts)


def main() -> None:
    for source in sorted((HERE / "manuals").glob("*.txt")):
        target = DOC / (source.stem + ".doc")
        target.write_bytes(manual(source).encode("ascii"))
        print(target.name)


if __name__ == "__main__":
    main()
