#!/usr/bin/env python3
"""Writes the program's own pictures: the tool-bar, button and tree glyphs (16 x 16 SVG, drawn
for a 16-pixel grid and scaled cleanly to 24 and more), the main window's background "fon" and
the emblem "about", with the resource file that compiles them into the core library.

    python3 scripts/make-pictures.py      # rewrites core/data/pictures/

Every picture is drawn here from simple shapes; the output is committed, so the build does not
need Python. Run it again after changing a drawing."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "core", "data", "pictures")

# One palette for every glyph.
INK = "#3b4452"       # outlines
PAPER = "#ffffff"
PAPER2 = "#e9eef5"
BLUE = "#2f6db5"
LBLUE = "#9cc1ea"
GREEN = "#2e9b4f"
RED = "#d23c3c"
AMBER = "#efbf4f"
AMBERD = "#b98516"
GREY = "#7b8694"
LGREY = "#c9d0d8"


def svg(body, size=16):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 16 16">%s</svg>\n'
            % (size, size, body))


def doc(x=2.5, y=1.5, w=9, h=13, fold=3):
    """A sheet of paper with a folded corner."""
    r, b = x + w, y + h
    return ('<path d="M%g %gH%gL%g %gV%gH%gZ" fill="%s" stroke="%s"/>'
            '<path d="M%g %gV%gH%g" fill="%s" stroke="%s"/>'
            % (x, y, r - fold, r, y + fold, b, x, PAPER, INK,
               r - fold, y, y + fold, r, PAPER2, INK))


def lines(x1, x2, ys, colour=GREY):
    return "".join('<path d="M%g %gH%g" stroke="%s"/>' % (x1, y, x2, colour) for y in ys)


def plus(cx, cy, colour=GREEN):
    return ('<circle cx="%g" cy="%g" r="3.5" fill="%s"/>'
            '<path d="M%g %gh5M%g %gv5" stroke="#fff" stroke-width="1.6"/>'
            % (cx, cy, colour, cx - 2.5, cy, cx, cy - 2.5))


def cross(cx, cy, r=3, colour=RED, width=2):
    return ('<path d="M%g %gL%g %gM%g %gL%g %g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            % (cx - r, cy - r, cx + r, cy + r, cx + r, cy - r, cx - r, cy + r, colour, width))


def tick(colour=GREEN, width=2.4):
    return ('<path d="M2.5 8.5l3.5 3.5 7.5-8" fill="none" stroke="%s" stroke-width="%g" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % (colour, width))


def pencil(dx=0, dy=0):
    return ('<g transform="translate(%g %g)"><path d="M13.5 4.5l2 2-7 7-3 1 1-3z" fill="%s" stroke="%s" '
            'stroke-linejoin="round"/><path d="M12 6l2 2" stroke="%s"/></g>' % (dx, dy, AMBER, INK, INK))


def funnel(colour=BLUE):
    return ('<path d="M1.5 2.5h13l-5 6v5l-3 1.5v-6.5z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            % (colour, INK))


def folder_closed():
    return ('<path d="M1.5 3.5h5l1.5 1.5h6.5v8.5h-13z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<path d="M1.5 6.5h13" stroke="%s"/>' % (AMBER, AMBERD, AMBERD))


def folder_open():
    return ('<path d="M1.5 3.5h5l1.5 1.5h5.5v2" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<path d="M1.5 13.5v-10M3.5 7.5h12l-2 6h-12z" fill="#f7d98a" stroke="%s" stroke-linejoin="round"/>'
            % (AMBER, AMBERD, AMBERD))


def person(cx, top, colour=BLUE, scale=1.0):
    """A head and shoulders."""
    r = 2.3 * scale
    bottom = top + 10.5 * scale
    w = 4.5 * scale
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="0.8"/>'
            '<path d="M%g %gA%g %g 0 0 1 %g %gZ" fill="%s" stroke="%s" stroke-width="0.8"/>'
            % (cx, top + r, r, colour, INK, cx - w, bottom, w, w, cx + w, bottom, colour, INK))


def table_grid(highlight=None):
    out = '<rect x="1.5" y="2.5" width="13" height="11" fill="%s" stroke="%s"/>' % (PAPER, INK)
    if highlight == "row":
        out += '<rect x="2" y="7" width="12" height="3" fill="%s"/>' % LBLUE
    if highlight == "col":
        out += '<rect x="6" y="3" width="4" height="10" fill="%s"/>' % LBLUE
    out += '<rect x="2" y="3" width="12" height="2.5" fill="%s"/>' % BLUE
    out += '<path d="M1.5 5.5h13M1.5 9.5h13M5.5 2.5v11M10.5 2.5v11" stroke="%s"/>' % INK
    return out


def tray(arrow_up):
    box = ('<path d="M1.5 9.5v4h13v-4" fill="none" stroke="%s" stroke-linejoin="round"/>' % INK)
    if arrow_up:
        arrow = '<path d="M8 10.5V2.5M4.5 6L8 2.5 11.5 6" fill="none" stroke="%s" stroke-width="2" ' \
                'stroke-linecap="round" stroke-linejoin="round"/>' % GREEN
    else:
        arrow = '<path d="M8 1.5v8M4.5 6L8 9.5 11.5 6" fill="none" stroke="%s" stroke-width="2" ' \
                'stroke-linecap="round" stroke-linejoin="round"/>' % BLUE
    return box + arrow


def printer():
    return ('<rect x="4.5" y="1.5" width="7" height="5" fill="%s" stroke="%s"/>'
            '<rect x="1.5" y="5.5" width="13" height="6" rx="1" fill="%s" stroke="%s"/>'
            '<rect x="4.5" y="9.5" width="7" height="5" fill="%s" stroke="%s"/>'
            '<path d="M6 11.5h4M6 13h3" stroke="%s"/><circle cx="12.3" cy="7.6" r="0.8" fill="%s"/>'
            % (PAPER, INK, LGREY, INK, PAPER, INK, GREY, GREEN))


def dots(r=1.3):
    return "".join('<circle cx="%g" cy="10.5" r="%g" fill="%s"/>' % (x, r, INK) for x in (3.5, 8, 12.5))


def building(crossed=True):
    out = ('<path d="M2.5 14.5v-9l5.5-4 5.5 4v9z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
           % (PAPER, INK))
    out += '<rect x="6.5" y="10.5" width="3" height="4" fill="%s" stroke="%s"/>' % (LBLUE, INK)
    if crossed:
        out += '<path d="M8 5v4M6 7h4" stroke="%s" stroke-width="1.8"/>' % RED
    return out


def gear():
    teeth = ""
    import math
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        r = 7 if i % 2 == 0 else 5.4
        pts.append("%.2f %.2f" % (8 + r * math.cos(a), 8 + r * math.sin(a)))
    teeth = '<path d="M%sZ" fill="%s" stroke="%s" stroke-linejoin="round"/>' % ("L".join(pts), GREY, INK)
    return teeth + '<circle cx="8" cy="8" r="2.2" fill="%s" stroke="%s"/>' % (PAPER, INK)


def clock():
    return ('<circle cx="8" cy="8" r="6.5" fill="%s" stroke="%s"/>'
            '<path d="M8 4v4l3 2" fill="none" stroke="%s" stroke-width="1.5" stroke-linecap="round"/>'
            % (PAPER, INK, BLUE))


def calendar():
    out = '<rect x="1.5" y="2.5" width="13" height="12" rx="1" fill="%s" stroke="%s"/>' % (PAPER, INK)
    out += '<rect x="2" y="3" width="12" height="3" fill="%s"/>' % RED
    out += '<path d="M4.5 1v3M11.5 1v3" stroke="%s" stroke-width="1.4"/>' % INK
    for y in (8, 11):
        for x in (3.5, 6.5, 9.5, 12):
            out += '<rect x="%g" y="%g" width="1.6" height="1.6" fill="%s"/>' % (x - 0.3, y, GREY)
    out += '<rect x="9.2" y="10.7" width="2.2" height="2.2" fill="%s"/>' % GREEN
    return out


def question():
    return ('<circle cx="8" cy="8" r="7" fill="%s"/>'
            '<path d="M5.6 6.2c0-1.6 1.2-2.5 2.5-2.5s2.4.9 2.4 2.2c0 1.8-2.5 1.9-2.5 3.9" fill="none" '
            'stroke="#fff" stroke-width="1.7" stroke-linecap="round"/><circle cx="8" cy="12.3" r="1.1" fill="#fff"/>'
            % BLUE)


def refresh():
    return ('<path d="M13 8a5 5 0 1 1-1.5-3.6" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
            '<path d="M13.8 1.8v4.4H9.4z" fill="%s"/>' % (GREEN, GREEN))


def tree_lines():
    return ('<path d="M3.5 4v8.5h4M3.5 8.5h4" fill="none" stroke="%s"/>'
            '<rect x="1.5" y="1.5" width="4" height="3" fill="%s" stroke="%s"/>'
            '<rect x="7.5" y="7" width="7" height="3" fill="%s" stroke="%s"/>'
            '<rect x="7.5" y="11" width="7" height="3" fill="%s" stroke="%s"/>'
            % (INK, AMBER, AMBERD, LBLUE, INK, LBLUE, INK))


def org_chart():
    return ('<path d="M8 5v3M3.5 8v2.5M12.5 8v2.5M3.5 8h9" fill="none" stroke="%s"/>'
            '<rect x="5" y="1.5" width="6" height="3.5" fill="%s" stroke="%s"/>'
            '<rect x="1" y="10.5" width="5" height="3.5" fill="%s" stroke="%s"/>'
            '<rect x="10" y="10.5" width="5" height="3.5" fill="%s" stroke="%s"/>'
            % (INK, BLUE, INK, LBLUE, INK, LBLUE, INK))


def floppy():
    return ('<path d="M1.5 1.5h11l2 2v11h-13z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<rect x="4.5" y="1.5" width="6" height="4" fill="%s" stroke="%s"/>'
            '<rect x="3.5" y="8.5" width="9" height="6" fill="%s" stroke="%s"/>'
            '<path d="M5 10.5h6M5 12.5h6" stroke="%s"/>' % (BLUE, INK, PAPER, INK, PAPER, INK, LGREY))


def key():
    return ('<circle cx="5" cy="8" r="3.5" fill="%s" stroke="%s"/><circle cx="4" cy="8" r="1" fill="%s"/>'
            '<path d="M8.5 8h6v2.5M12 8v2" fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
            % (AMBER, AMBERD, PAPER, AMBERD))


def gift():
    return ('<rect x="2.5" y="6.5" width="11" height="8" fill="%s" stroke="%s"/>'
            '<rect x="1.5" y="4.5" width="13" height="2.5" fill="%s" stroke="%s"/>'
            '<path d="M8 4.5v10" stroke="%s" stroke-width="2"/>'
            '<path d="M8 4.5C6 1 3.5 2 5 4.5M8 4.5C10 1 12.5 2 11 4.5" fill="none" stroke="%s"/>'
            % (RED, INK, RED, INK, AMBER, INK))


def clipboard():
    return ('<rect x="2.5" y="2.5" width="11" height="12" rx="1" fill="%s" stroke="%s"/>'
            '<rect x="5.5" y="1.5" width="5" height="3" rx="0.5" fill="%s" stroke="%s"/>'
            '<rect x="4.5" y="6.5" width="7" height="6.5" fill="%s" stroke="%s"/>'
            % (AMBER, AMBERD, LGREY, INK, PAPER, INK))


def archive():
    return ('<rect x="2.5" y="5.5" width="11" height="9" fill="%s" stroke="%s"/>'
            '<rect x="1.5" y="2.5" width="13" height="3" fill="%s" stroke="%s"/>'
            '<path d="M8 5.5v6" stroke="%s" stroke-width="2" stroke-dasharray="1 1"/>'
            '<rect x="6.5" y="11" width="3" height="2.5" fill="%s" stroke="%s"/>'
            % (AMBER, AMBERD, AMBERD, INK, INK, PAPER, INK))


def house(x=0, y=0, s=1.0, fill=AMBER, roof=RED):
    return ('<g transform="translate(%g %g) scale(%g)"><path d="M3.5 14.5v-6h9v6z" fill="%s" stroke="%s"/>'
            '<path d="M1.5 9L8 3l6.5 6" fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>'
            '<rect x="6.5" y="10.5" width="3" height="4" fill="%s" stroke="%s"/></g>'
            % (x, y, s, fill, INK, roof, PAPER, INK))


def city():
    return ('<rect x="1.5" y="6.5" width="5" height="8" fill="%s" stroke="%s"/>'
            '<rect x="6.5" y="1.5" width="4" height="13" fill="%s" stroke="%s"/>'
            '<rect x="10.5" y="4.5" width="4" height="10" fill="%s" stroke="%s"/>'
            '<path d="M3 8.5h2M3 11h2M8 4h1M8 6.5h1M8 9h1M8 11.5h1M12 6.5h1M12 9h1M12 11.5h1" stroke="%s"/>'
            % (LBLUE, INK, BLUE, INK, LBLUE, INK, PAPER))


def badge():
    """A post: a name badge with a clip."""
    return ('<rect x="2.5" y="3.5" width="11" height="10" rx="1" fill="%s" stroke="%s"/>'
            '<rect x="6" y="1.5" width="4" height="3" rx="0.5" fill="%s" stroke="%s"/>'
            '<circle cx="5.8" cy="8" r="1.6" fill="%s"/><path d="M3.8 11.5c.4-1.2 3.6-1.2 4 0" fill="%s"/>'
            '<path d="M9 7.5h3M9 10h3" stroke="%s"/>'
            % (PAPER, INK, LGREY, INK, BLUE, BLUE, GREY))


def split():
    return ('<rect x="1.5" y="2.5" width="13" height="11" fill="%s" stroke="%s"/>'
            '<rect x="2" y="3" width="5" height="10" fill="%s"/><path d="M7.5 2.5v11" stroke="%s" stroke-width="1.2"/>'
            % (PAPER, INK, LBLUE, INK))


def auto_width():
    return (table_grid() +
            '<path d="M3 11.5h10M3 11.5l2-1.8M3 11.5l2 1.8M13 11.5l-2-1.8M13 11.5l-2 1.8" fill="none" '
            'stroke="%s" stroke-width="1.3" stroke-linecap="round"/>' % RED)


def list_view():
    out = ""
    for y in (3.5, 8, 12.5):
        out += '<rect x="1.5" y="%g" width="2.5" height="2.5" fill="%s"/>' % (y - 1.25, BLUE)
        out += '<path d="M6 %gh8.5" stroke="%s" stroke-width="1.5"/>' % (y, INK)
    return out


GLYPHS = {
    # the button pictures of the windows
    "bt_dots": dots(),
    "bt_dots_big": dots(1.6),
    "bt_cross": cross(8, 8, 3.5, RED, 2.2),
    "bt_print": printer(),
    "printer": printer(),
    "bt_filter": funnel(),
    "filter": funnel(),
    "bt_kill_filter": funnel(LGREY) + cross(11.5, 11.5, 2.5, RED, 2),
    "bt_form_filter": doc(1.5, 1.5, 9, 13) + lines(3.5, 7.5, (6, 8.5, 11)) +
                      '<g transform="translate(6.5 6.5) scale(0.6)">%s</g>' % funnel(),
    "f_open": folder_open(),
    "f_closed": folder_closed(),
    "bt_new": doc() + lines(4.5, 8.5, (6.5, 9)) + plus(11.5, 11.5),
    "bt_copy": doc(5.5, 0.5, 9, 11) + doc(1.5, 4.5, 9, 11),
    "copy": doc(5.5, 0.5, 9, 11) + doc(1.5, 4.5, 9, 11),
    "bt_edit": doc(1.5, 1.5) + lines(3.5, 7.5, (6, 8.5, 11)) + pencil(0, 0),
    "app_form_ed": doc(1.5, 1.5) + '<rect x="3.5" y="5.5" width="5" height="2" fill="%s"/>' % LBLUE +
                   lines(3.5, 7.5, (10, 12)) + pencil(0, 0),
    "bt_delete": cross(8, 8, 4.5, RED, 2.6),
    "bt_select": tick(),
    "ptica_green": tick(),
    "ptica_red": tick(RED),
    "select_big": '<rect x="1.5" y="1.5" width="13" height="13" fill="%s" stroke="%s" stroke-dasharray="2 1"/>'
                  % (PAPER2, INK) + tick(GREEN, 2),
    "bt_auto_grid": auto_width(),
    "bt_auto_col": table_grid("col") +
                   '<path d="M5 11.5h6M5 11.5l1.5-1.5M5 11.5l1.5 1.5M11 11.5l-1.5-1.5M11 11.5l-1.5 1.5" '
                   'fill="none" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % RED,
    "bt_table": table_grid(),
    "select_column": table_grid("col"),
    "select_row": table_grid("row"),
    "bt_tree": tree_lines(),
    "tree": tree_lines(),
    "bt_podr": org_chart(),
    "help": question(),
    "export": tray(True),
    "import": tray(False),
    "save": floppy(),
    "vacation_schedule": calendar(),
    "kadrs": building(),
    "n_selo": house(),
    "n_gorod": city(),
    "p7zrar": archive(),
    "tuning": gear(),
    "users": person(10.5, 1.5, LBLUE, 0.9) + person(6, 3, BLUE, 1.0),
    "key": key(),
    "app_view_lst": list_view(),
    "time": clock(),
    "gift_add": gift(),
    "text_doc": doc() + lines(4.5, 9.5, (5.5, 7.5, 9.5, 11.5)),
    "paste": clipboard(),
    "split": split(),
    # the tool-bar commands and tree nodes the image list has no picture for
    "refresh": refresh(),
    "institution": building(),
    "subdivision": org_chart(),
    "worker": person(8, 1.5, BLUE, 1.2),
    "post": badge(),
}


def background():
    """The main window's background: a soft light gradient, a few quiet waves and the program's
    emblem (a sheet of vellum with a cross of care) with its name, on the right below the middle."""
    return """<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="1000" viewBox="0 0 1600 1000">
<defs>
<linearGradient id="sky" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#f4f7fb"/><stop offset="0.55" stop-color="#e3ebf5"/><stop offset="1" stop-color="#cfdcec"/>
</linearGradient>
<linearGradient id="wave" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.5" stop-color="#ffffff" stop-opacity="0.55"/>
<stop offset="1" stop-color="#ffffff" stop-opacity="0.1"/>
</linearGradient>
<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
</radialGradient>
</defs>
<rect width="1600" height="1000" fill="url(#sky)"/>
<path d="M0 700C300 610 520 800 860 720S1360 560 1600 640V1000H0Z" fill="url(#wave)"/>
<path d="M0 800C260 740 600 900 940 820S1400 700 1600 760V1000H0Z" fill="#b9cbe2" fill-opacity="0.35"/>
<path d="M0 880C320 840 640 960 980 900S1420 820 1600 860V1000H0Z" fill="#9fb7d6" fill-opacity="0.3"/>
<circle cx="1190" cy="430" r="300" fill="url(#glow)"/>
<g transform="translate(1190 400)">
<circle r="150" fill="#ffffff" fill-opacity="0.6" stroke="#8fb0d6" stroke-width="6"/>
<path d="M-70 -95H40L75 -60V95H-70Z" fill="#fbf8f0" stroke="#5d7fa8" stroke-width="6" stroke-linejoin="round"/>
<path d="M40 -95V-60H75" fill="#e9e2cf" stroke="#5d7fa8" stroke-width="6" stroke-linejoin="round"/>
<path d="M-22 -42h30v30h30v30h-30v30h-30v-30h-30v-30h30z" fill="#2f6db5"/>
<path d="M-45 72H50" stroke="#9cb3cf" stroke-width="6" stroke-linecap="round"/>
</g>
<text x="1190" y="640" text-anchor="middle" font-family="DejaVu Sans, Liberation Sans, sans-serif" font-size="64"
 font-weight="bold" fill="#3f6796" fill-opacity="0.85">VellumCare</text>
</svg>
"""


def emblem():
    """The program's emblem alone (the About window and the splash window): a sheet of vellum
    with a cross of care in a ring."""
    return """<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="-160 -160 320 320">
<circle r="150" fill="#ffffff" stroke="#8fb0d6" stroke-width="10"/>
<path d="M-70 -95H40L75 -60V95H-70Z" fill="#fbf8f0" stroke="#5d7fa8" stroke-width="8" stroke-linejoin="round"/>
<path d="M40 -95V-60H75" fill="#e9e2cf" stroke="#5d7fa8" stroke-width="8" stroke-linejoin="round"/>
<path d="M-22 -42h30v30h30v30h-30v30h-30v-30h-30v-30h30z" fill="#2f6db5"/>
<path d="M-45 72H50" stroke="#9cb3cf" stroke-width="8" stroke-linecap="round"/>
</svg>
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    names = sorted(GLYPHS)
    for name in names:
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(svg(GLYPHS[name]))
    with open(os.path.join(OUT, "fon.svg"), "w") as f:
        f.write(background())
    with open(os.path.join(OUT, "about.svg"), "w") as f:
        f.write(emblem())
    with open(os.path.join(OUT, "pictures.qrc"), "w") as f:
        f.write("<!DOCTYPE RCC>\n<!-- Written by scripts/make-pictures.py -->\n<RCC version=\"1.0\">\n"
                "<qresource prefix=\"/pictures\">\n")
        for name in names + ["fon", "about"]:
            f.write("  <file>%s.svg</file>\n" % name)
        f.write("</qresource>\n</RCC>\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
