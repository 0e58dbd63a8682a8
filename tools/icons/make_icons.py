#!/usr/bin/env python3
"""Draws the program's tool-button and tree-item icons as small flat SVG files.

Every picture is built here from a handful of shared shapes, so buttons that
show the same thing (the add-object buttons of the three item bars, the three
delete buttons) come from one drawing. Run it from anywhere:

    python3 tools/icons/make_icons.py            # writes resources/icons/*.svg

The files are plain SVG Tiny (paths, rectangles, circles) so that Qt's own
SVG renderer draws them; nothing at build or run time needs this script.
"""
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "resources" / "icons"

# One palette for every icon.
INK = "#37474F"       # outlines
PAPER = "#FFFFFF"
LIGHT = "#ECEFF1"     # light grey surfaces
GREY = "#90A4AE"
BLUE = "#1E88E5"
LBLUE = "#BBDEFB"
NAVY = "#1A4F8B"
GREEN = "#43A047"
YELLOW = "#FDD835"
ORANGE = "#FB8C00"
AMBER = "#FFB74D"
RED = "#E53935"
WARM = "#FFE0B2"
BROWN = "#8D6E63"
SOIL = "#D7CCC8"

S = f'stroke="{INK}" stroke-width="1.2" stroke-linejoin="round" stroke-linecap="round"'


def svg(*parts):
    body = "\n  ".join(p for p in parts if p)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n  '
            + body + "\n</svg>\n")


def line(d, color=INK, width=1.5):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def conductor(d):
    """A green/yellow protective conductor along the path d."""
    return (f'<path d="{d}" fill="none" stroke="{GREEN}" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{YELLOW}" stroke-width="2.4" stroke-dasharray="2,2" '
            'stroke-linejoin="round"/>')


# ---- shared shapes -------------------------------------------------------

def page(x=4, y=2, w=14, h=20, fold=4, fill=PAPER):
    r, b = x + w, y + h
    return (f'<path d="M{x} {y} H{r - fold} L{r} {y + fold} V{b} H{x} Z" fill="{fill}" {S}/>'
            f'<path d="M{r - fold} {y} V{y + fold} H{r}" fill="{LIGHT}" {S}/>')


def text_lines(x, y, w, n, gap=3, color=GREY):
    return "".join(line(f"M{x} {y + i * gap} H{x + w - (i % 2) * 2}", color, 1.2) for i in range(n))


def magnifier(cx=16, cy=16, r=4):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{LBLUE}" fill-opacity="0.85" stroke="{INK}" stroke-width="1.6"/>'
            + line(f"M{cx + r * 0.7:.1f} {cy + r * 0.7:.1f} L{cx + r + 2.5:.1f} {cy + r + 2.5:.1f}", INK, 2.4))


def plus_badge(cx=18, cy=18):
    return (f'<circle cx="{cx}" cy="{cy}" r="4.5" fill="{GREEN}" stroke="{PAPER}" stroke-width="1"/>'
            + line(f"M{cx - 2.2} {cy} H{cx + 2.2} M{cx} {cy - 2.2} V{cy + 2.2}", PAPER, 1.6))


def earth_symbol(x=12, y=11, w=14):
    h = w / 2
    return line(f"M{x - h} {y} H{x + h} M{x - h * 0.62:.1f} {y + 3.5} H{x + h * 0.62:.1f} "
                f"M{x - h * 0.25:.1f} {y + 7} H{x + h * 0.25:.1f}", INK, 2)


def busbar(x, y, w, h=5, screws=3):
    gap = w / (screws + 1)
    dots = "".join(f'<circle cx="{x + gap * (i + 1):.1f}" cy="{y + h / 2}" r="1.1" fill="{INK}"/>'
                   for i in range(screws))
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="1" fill="{AMBER}" {S}/>' + dots


def soil(y=12):
    return (f'<rect x="1.5" y="{y}" width="21" height="{22 - y}" rx="1" fill="{SOIL}"/>'
            + line(f"M1.5 {y} H22.5", BROWN, 1.4))


def rod(x, top, bottom):
    return (f'<path d="M{x - 1.2} {top} H{x + 1.2} V{bottom - 2} L{x} {bottom} L{x - 1.2} {bottom - 2} Z" '
            f'fill="{GREY}" {S}/>')


def bolt(ox=0.0, oy=0.0, k=1.0):
    pts = [(15, 2), (9, 12), (13, 12), (10, 22), (19, 9), (14.5, 9), (17.5, 2)]
    p = " ".join(f"{ox + x * k:.1f},{oy + y * k:.1f}" for x, y in pts)
    return f'<polygon points="{p}" fill="{YELLOW}" {S}/>'


def pv_panel(x, y, w, h, cols=3, rows=2):
    grid = "".join(line(f"M{x + w * c / cols:.1f} {y} V{y + h}", LBLUE, 0.8) for c in range(1, cols))
    grid += "".join(line(f"M{x} {y + h * r / rows:.1f} H{x + w}", LBLUE, 0.8) for r in range(1, rows))
    frame = f'stroke="{INK}" stroke-width="0.8" stroke-linejoin="round"'
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{NAVY}" {frame}/>' + grid


def instrument(x=11, y=2):
    return (f'<rect x="{x}" y="{y}" width="11" height="20" rx="2" fill="{ORANGE}" {S}/>'
            f'<rect x="{x + 2}" y="{y + 2.5}" width="7" height="5.5" rx="0.5" fill="#B2DFDB" {S}/>'
            f'<circle cx="{x + 5.5}" cy="{y + 13}" r="2.4" fill="{LIGHT}" {S}/>'
            f'<rect x="{x + 2.5}" y="{y + 17}" width="2" height="1.5" fill="{INK}"/>'
            f'<rect x="{x + 6.5}" y="{y + 17}" width="2" height="1.5" fill="{INK}"/>')


def arrow_right(x1, x2, y, color):
    return (line(f"M{x1} {y} H{x2 - 2}", color, 2.4)
            + f'<polygon points="{x2 - 3},{y - 3.5} {x2 + 1},{y} {x2 - 3},{y + 3.5}" fill="{color}"/>')


def arrow_left(x1, x2, y, color):
    return (line(f"M{x2} {y} H{x1 + 2}", color, 2.4)
            + f'<polygon points="{x1 + 3},{y - 3.5} {x1 - 1},{y} {x1 + 3},{y + 3.5}" fill="{color}"/>')


def pipe(y=13, fill=GREY):
    return (f'<rect x="9" y="{y}" width="13.5" height="5" rx="1" fill="{fill}" {S}/>'
            f'<rect x="11.5" y="{y - 1}" width="2.2" height="7" rx="0.6" fill="{LIGHT}" {S}/>')


def drop(cx, cy, color):
    return (f'<path d="M{cx} {cy - 4.5} C{cx + 1} {cy - 2.5} {cx + 3} {cy - 1} {cx + 3} {cy + 1} '
            f'A3 3 0 0 1 {cx - 3} {cy + 1} C{cx - 3} {cy - 1} {cx - 1} {cy - 2.5} {cx} {cy - 4.5} Z" '
            f'fill="{color}" {S}/>')


def bonding(target, route="M3 2.5 V15.5 H9"):
    """Second-vocabulary bonding conductor: a conductor from the top left to the bonded part."""
    return svg(conductor(route), target)


# ---- item pictures, by item type ------------------------------------------

def item_root():
    node = lambda x, y, c: f'<rect x="{x}" y="{y}" width="7" height="5" rx="1" fill="{c}" {S}/>'
    return svg(line("M12 8 V12 M5.5 12 H18.5 M5.5 12 V16 M18.5 12 V16", INK, 1.4),
               node(8.5, 3, BLUE), node(2, 16, LBLUE), node(15, 16, LBLUE))


def item_object():
    return svg(f'<rect x="5" y="10" width="14" height="11" fill="{WARM}" {S}/>',
               f'<path d="M2.5 11.5 L12 3 L21.5 11.5 Z" fill="{RED}" {S}/>',
               f'<rect x="10" y="14" width="4" height="7" fill="{BROWN}" {S}/>',
               f'<rect x="6.5" y="13" width="2.5" height="2.5" fill="{LBLUE}" {S}/>',
               f'<rect x="15" y="13" width="2.5" height="2.5" fill="{LBLUE}" {S}/>')


def item_block():
    windows = "".join(f'<rect x="{x}" y="{y}" width="3" height="2.6" fill="{BLUE}"/>'
                      for y in (5.5, 10, 14.5) for x in (7.5, 13.5))
    return svg(f'<rect x="5" y="2.5" width="14" height="19" fill="{LBLUE}" {S}/>', windows,
               f'<rect x="10.5" y="18" width="3" height="3.5" fill="{BROWN}"/>')


def item_lightning_rod():
    return svg(f'<path d="M6.5 2 L8 5.5 V19 H5 V5.5 Z" fill="{GREY}" {S}/>',
               f'<rect x="3" y="19" width="7" height="3" rx="0.5" fill="{INK}"/>',
               bolt(1.5, 0, 0.95))


def item_mpe():
    return svg(conductor("M6 3 V10 M12 3 V10 M18 3 V10"), busbar(2.5, 10, 19, 5, 3),
               line("M12 15 V21", INK, 1.6), line("M8.5 21 H15.5", INK, 1.8))


def item_fuse():
    return svg(line("M12 1.5 V22.5", INK, 1.6),
               f'<rect x="8" y="5" width="8" height="14" rx="1" fill="{WARM}" {S}/>',
               line("M12 5 V19", RED, 1.6))


def item_rcd():
    return svg(f'<rect x="4" y="2.5" width="16" height="19" rx="2" fill="{LIGHT}" {S}/>',
               f'<rect x="9.5" y="5" width="5" height="6" rx="1" fill="{BLUE}" {S}/>',
               f'<circle cx="9.5" cy="16" r="3" fill="none" stroke="{RED}" stroke-width="1.8"/>',
               f'<rect x="14.5" y="14.5" width="3" height="3" rx="0.5" fill="{YELLOW}" {S}/>')


def item_electrode():
    return svg(soil(9), rod(12, 3, 21), f'<rect x="9.5" y="6" width="5" height="2.5" rx="0.5" fill="{AMBER}" {S}/>')


def item_conn_electrode():
    return svg(soil(12), rod(17, 7, 21), f'<rect x="14.5" y="9" width="5" height="2.2" rx="0.5" fill="{AMBER}" {S}/>',
               conductor("M3 3 V10 H14.5"))


def item_conn_mpe():
    return svg(busbar(9, 15, 13, 5, 2), conductor("M3 3 V9 H13.5 V15"))


def item_earthing():
    return svg(conductor("M12 2 V10"), earth_symbol(12, 11, 16))


def item_floor():
    slab = lambda dy, c: f'<polygon points="2,{12 + dy} 12,{16 + dy} 22,{12 + dy} 12,{8 + dy}" fill="{c}" {S}/>'
    return svg(slab(6, LIGHT), slab(0, BLUE), slab(-6, LIGHT))


def item_room():
    return svg('<rect x="3" y="3" width="18" height="18" fill="#FFF8E1"/>',
               line("M10 21 H3 V3 H21 V21 H16", INK, 2),
               line("M16 21 V15", BROWN, 1.4),
               '<path d="M16 15 A6 6 0 0 0 10 21" fill="none" stroke="#8D6E63" stroke-width="1" stroke-dasharray="1.5,1.5"/>')


def item_table():
    return svg(f'<rect x="2.5" y="8" width="19" height="3.5" rx="0.8" fill="{BROWN}" {S}/>',
               f'<rect x="5" y="11.5" width="2.5" height="9" fill="#6D4C41" {S}/>',
               f'<rect x="16.5" y="11.5" width="2.5" height="9" fill="#6D4C41" {S}/>',
               f'<rect x="10" y="5" width="4" height="3" rx="0.5" fill="{PAPER}" {S}/>')


def item_connection():
    return svg(f'<circle cx="12" cy="12" r="9.5" fill="{PAPER}" {S}/>',
               f'<circle cx="12" cy="12" r="6.5" fill="{LIGHT}" {S}/>',
               f'<circle cx="9.3" cy="12" r="1.3" fill="{INK}"/>',
               f'<circle cx="14.7" cy="12" r="1.3" fill="{INK}"/>',
               f'<rect x="11" y="5.5" width="2" height="2" fill="{GREY}"/>',
               f'<rect x="11" y="16.5" width="2" height="2" fill="{GREY}"/>')


def item_inverter():
    return svg(f'<rect x="3" y="3" width="18" height="18" rx="2" fill="{LIGHT}" {S}/>',
               line("M3.5 20.5 L20.5 3.5", INK, 1.2),
               line("M6 7 H11.5", BLUE, 1.6), line("M6 9.5 H7.2 M8.5 9.5 H9.8 M11.1 9.5 H11.5", BLUE, 1.6),
               line("M12.5 16 C13.5 13 15 13 16 16 S18.5 19 19.5 16", ORANGE, 1.6))


def item_panel():
    return svg(line("M12 16 V21 M8 21 H16", INK, 1.6),
               f'<polygon points="6,3 21,3 18.5,16 3.5,16" fill="{NAVY}" {S}/>',
               line("M11 3 L9.2 16 M16 3 L13.8 16 M4.8 9.5 H19.8", LBLUE, 0.8),
               f'<circle cx="20" cy="4" r="2.5" fill="{YELLOW}" stroke="{ORANGE}" stroke-width="0.8"/>')


def item_string():
    """Three PV panels in series, with the string's plus and minus leads."""
    panels = "".join(pv_panel(x, 3, 6, 10, 2, 2) for x in (1.5, 9, 16.5))
    return svg(line("M7.5 8 H9 M15 8 H16.5", INK, 1.4), panels,
               line("M4.5 13 V18.5 M19.5 13 V18.5", INK, 1.4),
               f'<circle cx="4.5" cy="19.5" r="2" fill="{RED}" {S}/>',
               f'<circle cx="19.5" cy="19.5" r="2" fill="{BLUE}" {S}/>')


def item_undefined():
    return svg(f'<circle cx="12" cy="12" r="9.5" fill="{LIGHT}" stroke="{GREY}" stroke-width="1.4" stroke-dasharray="2.5,1.5"/>',
               line("M9.2 9.3 A2.9 2.9 0 1 1 13.4 11.9 C12.5 12.4 12 13 12 14.2 V14.8", INK, 2),
               f'<circle cx="12" cy="18" r="1.3" fill="{INK}"/>')


def item_result():
    return svg(f'<rect x="2.5" y="3.5" width="19" height="17" rx="2" fill="#FFFDE7" {S}/>',
               line("M5.5 15 A6.5 6.5 0 0 1 18.5 15", INK, 1.4),
               line("M7 11.2 L8 12 M12 8.5 V9.8 M17 11.2 L16 12", INK, 1.2),
               line("M12 15 L15.5 9.5", RED, 1.6), f'<circle cx="12" cy="15" r="1.5" fill="{INK}"/>',
               line("M6 18 H18", GREY, 1))


def item_graph_result():
    return svg(f'<rect x="2.5" y="2.5" width="19" height="19" rx="1.5" fill="{PAPER}" {S}/>',
               line("M5.5 5 V18.5 H19.5", INK, 1.3),
               line("M6 7.5 H12 C15 7.5 16 10 17.5 18", BLUE, 1.8),
               line("M6 17 C10 15 13 9 15 9.5 C16.5 10 17 14 17.5 17.5", ORANGE, 1.6))


def item_dist_board():
    row = lambda y: (f'<rect x="6" y="{y}" width="12" height="5" fill="{PAPER}" {S}/>'
                     + "".join(f'<rect x="{x}" y="{y + 1}" width="1.6" height="3" fill="{BLUE}"/>'
                               for x in (7.2, 10, 12.8, 15.6)))
    return svg(f'<rect x="4" y="2" width="16" height="20" rx="1.2" fill="{LIGHT}" {S}/>', row(4.5), row(12),
               line("M8 19.5 H16", GREY, 1.2))


def item_sub_dist_board():
    return svg(conductor("M12 1.5 V6"),
               f'<rect x="5.5" y="6" width="13" height="15" rx="1.2" fill="{LIGHT}" {S}/>',
               f'<rect x="7.5" y="9.5" width="9" height="5" fill="{PAPER}" {S}/>',
               "".join(f'<rect x="{x}" y="10.5" width="1.6" height="3" fill="{BLUE}"/>' for x in (8.7, 11.2, 13.7)),
               line("M9 18 H15", GREY, 1.2))


def item_circuit():
    return svg(f'<rect x="2" y="8" width="5" height="8" rx="1" fill="{LIGHT}" {S}/>',
               f'<rect x="3.7" y="9.5" width="1.6" height="3" fill="{BLUE}"/>',
               line("M7 10 H11 V5 H17 V7.5 M7 14 H11 V19 H17 V16.5", INK, 1.4),
               f'<circle cx="17" cy="12" r="4.5" fill="#FFF59D" {S}/>',
               line("M13.8 8.8 L20.2 15.2 M20.2 8.8 L13.8 15.2", INK, 1.2))


def item_earth_conductor():
    return bonding(earth_symbol(15, 13, 13), "M3 2.5 V8 H15 V13")


def item_main_bonding():
    return bonding(busbar(9, 13, 13, 5, 2))


def item_water():
    return bonding(pipe() + drop(17.5, 7.5, BLUE))


def item_oil():
    return bonding(pipe() + drop(17.5, 7.5, "#4E342E"))


def item_light_prot():
    return bonding(bolt(7.5, 0, 0.8) + f'<rect x="9" y="17" width="4" height="3" rx="0.5" fill="{AMBER}" {S}/>')


def item_gas():
    flame = (f'<path d="M17.5 2.5 C19.5 5 21 6.5 21 8.8 A3.5 3.5 0 0 1 14 8.8 C14 7 15.5 6.5 15.8 4.8 '
             f'C16.8 5.8 16.8 6.8 16.6 7.6 C17.8 6.6 18 4.5 17.5 2.5 Z" fill="{ORANGE}" {S}/>')
    return bonding(pipe() + flame)


def item_struct_steel():
    beam = (f'<path d="M10 8 H22 V10.5 H17.5 V17.5 H22 V20 H10 V17.5 H14.5 V10.5 H10 Z" fill="{GREY}" {S}/>')
    return bonding(beam)


def item_other_service():
    return bonding(pipe() + f'<rect x="18" y="11" width="2.5" height="9" rx="0.6" fill="{LIGHT}" {S}/>')


def item_earth_electrode():
    return svg(soil(12), rod(16.5, 6, 21.5),
               f'<rect x="14" y="9" width="5" height="2.2" rx="0.5" fill="{AMBER}" {S}/>',
               conductor("M3 2.5 V10 H14"))


ITEMS = {
    0: item_root, 1: item_object, 2: item_block, 3: item_lightning_rod, 4: item_mpe, 5: item_fuse,
    6: item_rcd, 7: item_electrode, 8: item_conn_electrode, 9: item_conn_mpe, 10: item_earthing,
    11: item_floor, 12: item_room, 13: item_table, 14: item_connection, 15: item_inverter,
    16: item_panel, 17: item_string, 22: item_undefined, 23: item_result, 24: item_graph_result,
    30: item_object, 31: item_dist_board, 32: item_sub_dist_board, 33: item_circuit,
    34: item_earth_conductor, 35: item_main_bonding, 36: item_water, 37: item_oil,
    38: item_light_prot, 39: item_gas, 40: item_struct_steel, 41: item_other_service,
    42: item_earth_electrode,
}

# Add-item buttons show the picture of the item type they add (the new tree
# item takes over the button's picture).
ADD_BUTTONS = {
    "tbnObjectInst": 1, "tbnObjectGen": 1, "tbnObject_AN": 30, "tbnBlock": 2, "tbnLightnRod": 3,
    "tbnMPE": 4, "tbnFuse": 5, "tbnRCD": 6, "tbnConnection": 14, "tbnConnection_AN": 14,
    "tbnElectrode": 7, "tbnConnectionEl": 8, "tbnConnectionMPE": 9, "tbnEarthing": 10,
    "tbnInverter": 15, "tbnInverter_AN": 15, "tbnPanel": 16, "tbnPanel_AN": 16,
    "tbnString": 17, "tbnString_AN": 17, "tbnFloor": 11, "tbnRoom": 12, "tbnTable": 13,
    "tbnDistBoard_AN": 31, "tbnSubDistBoard_AN": 32, "tbnCirciut_AN": 33,
    "tbnCont_C_AN": 34, "tbnCont_M_AN": 35, "tbnCont_W_AN": 36, "tbnCont_O_AN": 37,
    "tbnCont_L_AN": 38, "tbnCont_G_AN": 39, "tbnCont_S_AN": 40, "tbnCont_I_AN": 41,
    "tbnCont_E_AN": 42,
}


# ---- command buttons -------------------------------------------------------

def btn_new():
    return svg(page(4, 2, 14, 19), plus_badge(17.5, 17.5))


def btn_open():
    return svg(f'<path d="M2 5 H9 L11 7 H19 V10 H2 Z" fill="#F9A825" {S}/>',
               f'<path d="M2 20 V8 H19 V20 Z" fill="#F9A825" {S}/>',
               f'<path d="M2 20 L5.5 11 H22.5 L19 20 Z" fill="{YELLOW}" {S}/>')


def btn_save():
    return svg(f'<path d="M3 3 H18 L21 6 V21 H3 Z" fill="{BLUE}" {S}/>',
               f'<rect x="7" y="3" width="9" height="6" fill="{LIGHT}" {S}/>',
               f'<rect x="12.5" y="4" width="2" height="4" fill="{INK}"/>',
               f'<rect x="6" y="13" width="12" height="8" fill="{PAPER}" {S}/>',
               line("M8 16 H16 M8 18.5 H14", GREY, 1))


def btn_send():
    return svg(instrument(11.5, 2), arrow_right(1.5, 10, 12, GREEN))


def btn_download():
    return svg(instrument(11.5, 2), arrow_left(1.5, 10, 12, BLUE))


def btn_pv_analyse():
    return svg(f'<rect x="2.5" y="5" width="17" height="16" rx="1" fill="{PAPER}" {S}/>',
               line("M5 8 V18.5 H17.5", INK, 1.2),
               line("M5.5 10 H11 C13.5 10 14.5 12 15.5 18", BLUE, 1.8),
               f'<circle cx="19" cy="5" r="3" fill="{YELLOW}" stroke="{ORANGE}" stroke-width="1"/>',
               line("M19 0.5 V1 M23.5 5 H23 M22.2 1.8 L21.9 2.1", ORANGE, 1.2))


def btn_table():
    cells = line("M3 9 H21 M3 13 H21 M3 17 H21 M9 5 V21 M15 5 V21", GREY, 1)
    return svg(f'<rect x="3" y="3" width="18" height="18" rx="1" fill="{PAPER}" {S}/>',
               f'<rect x="3" y="3" width="18" height="4.5" rx="1" fill="{BLUE}" {S}/>', cells)


def btn_graph():
    pts = [(6, 16), (9, 11), (12, 13), (15, 7), (18, 9)]
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="1.3" fill="{RED}"/>' for x, y in pts)
    return svg(f'<rect x="2.5" y="2.5" width="19" height="19" rx="1.5" fill="{PAPER}" {S}/>',
               line("M5 4.5 V19 H20", INK, 1.3),
               line("M" + " L".join(f"{x} {y}" for x, y in pts), BLUE, 1.6), dots)


def btn_move_up_down(pressed=False):
    back = f'<rect x="1" y="1" width="22" height="22" rx="3" fill="{LBLUE}" stroke="{BLUE}" stroke-width="1"/>' if pressed else ""
    return svg(back, line("M12 5 V19", INK, 2),
               f'<polygon points="12,1.5 17,7 7,7" fill="{GREEN}" {S}/>',
               f'<polygon points="12,22.5 17,17 7,17" fill="{GREEN}" {S}/>',
               f'<rect x="3" y="10" width="5" height="4" rx="0.8" fill="{LIGHT}" {S}/>',
               f'<rect x="16" y="10" width="5" height="4" rx="0.8" fill="{LIGHT}" {S}/>')


def btn_exit():
    return svg(f'<path d="M4 2.5 H14 V21.5 H4 Z" fill="{BROWN}" {S}/>',
               f'<path d="M4 2.5 L10 4.5 V22.5 L4 21.5 Z" fill="#6D4C41" {S}/>',
               f'<circle cx="8.5" cy="13" r="0.9" fill="{YELLOW}"/>',
               arrow_right(12, 21.5, 12, RED))


def btn_delete():
    return svg(line("M5 5 L19 19 M19 5 L5 19", RED, 3.4))


def btn_light_report():
    return svg(page(3, 2, 14, 19), text_lines(5.5, 7, 8, 4), magnifier(15.5, 15.5, 4.2))


def btn_structure_print():
    tree = (line("M6.5 7 V17 M6.5 11 H10 M6.5 15 H10 M6.5 17", INK, 1.2)
            + f'<rect x="5" y="5" width="3" height="2.5" fill="{BLUE}"/>'
            + f'<rect x="10" y="10" width="3" height="2.2" fill="{LBLUE}" {S}/>'
            + f'<rect x="10" y="14" width="3" height="2.2" fill="{LBLUE}" {S}/>')
    return svg(page(3, 2, 14, 19), tree, magnifier(16, 16, 4))


def btn_create_report():
    pencil = (f'<path d="M13 20 L14 16.5 L20.5 10 L23 12.5 L16.5 19 Z" fill="{YELLOW}" {S}/>'
              + f'<path d="M13 20 L14 16.5 L16.5 19 Z" fill="{INK}"/>')
    return svg(page(2.5, 2, 14, 19), f'<rect x="5" y="5" width="9" height="2.5" fill="{BLUE}"/>',
               text_lines(5, 10.5, 9, 3), pencil)


def btn_preview_report():
    return svg(page(6, 1.5, 13, 16, 3, LIGHT), page(3, 4, 13, 17, 3),
               f'<rect x="5" y="7" width="8" height="2.2" fill="{BLUE}"/>', text_lines(5, 11.5, 8, 2),
               magnifier(16, 16, 4))


COMMAND_BUTTONS = {
    "tbnNew": btn_new, "tbnOpen": btn_open, "tbnSave": btn_save, "tbnSend": btn_send,
    "tbnDownLoad": btn_download, "tbnPVAnalyse": btn_pv_analyse, "tbnTableGr": btn_table,
    "tbnGraph": btn_graph, "tbnMoveUpDn": btn_move_up_down,
    "tbnMoveUpDn_pressed": lambda: btn_move_up_down(True), "tbnExit": btn_exit,
    "tbnDeleteInst": btn_delete, "tbnDeleteGen": btn_delete, "tbnDelete_AN": btn_delete,
    "tbnViewLightRep": btn_light_report, "tbnViewStructure": btn_structure_print,
    "tbnCreateRep": btn_create_report, "tbnPreviewRep": btn_preview_report,
}


# ---- edition pictures (About and wait windows) -----------------------------

def logo():
    """The edition mark: a shield with a bolt and a check mark."""
    return svg(f'<path d="M12 1.5 L21 5 V11.5 C21 17 17 20.5 12 22.5 C7 20.5 3 17 3 11.5 V5 Z" fill="{NAVY}" {S}/>',
               f'<path d="M12 3.5 L19 6.3 V11.5 C19 15.8 16 18.8 12 20.4 Z" fill="{BLUE}"/>',
               bolt(2.2, 3.2, 0.62),
               line("M14.5 15 L16.3 16.8 L19.8 12.6", GREEN, 2.2))


def product():
    """The installation tester with its test leads, drawn larger for the wait window."""
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">',
        f'<path d="M22 78 C10 84 8 92 18 94" fill="none" stroke="{RED}" stroke-width="3" stroke-linecap="round"/>',
        f'<path d="M30 80 C28 88 36 93 44 92" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
        f'<path d="M38 80 C44 86 58 90 66 86" fill="none" stroke="{GREEN}" stroke-width="3" stroke-linecap="round"/>',
        f'<rect x="16" y="6" width="44" height="76" rx="8" fill="{ORANGE}" stroke="{INK}" stroke-width="2"/>',
        f'<rect x="22" y="12" width="32" height="22" rx="2" fill="#B2DFDB" stroke="{INK}" stroke-width="1.5"/>',
        line("M26 28 L31 20 L36 25 L42 17 L50 22", NAVY, 2),
        f'<circle cx="38" cy="52" r="10" fill="{LIGHT}" stroke="{INK}" stroke-width="2"/>',
        line("M38 52 L43 46", INK, 2.5),
        "".join(f'<rect x="{x}" y="68" width="8" height="5" rx="1.5" fill="{LIGHT}" stroke="{INK}" stroke-width="1.2"/>'
                for x in (22, 34, 46)),
        f'<rect x="64" y="40" width="6" height="30" rx="3" fill="{RED}" stroke="{INK}" stroke-width="1.5" transform="rotate(20 67 55)"/>',
        f'<rect x="76" y="44" width="6" height="30" rx="3" fill="{INK}" stroke="{INK}" stroke-width="1.5" transform="rotate(20 79 59)"/>',
        line("M70 36 L72 30 M82 40 L84 34", GREY, 2),
        '</svg>',
    ]
    return "\n".join(p for p in parts if p) + "\n"


PICTURES = {"logo": logo, "product": product}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    files = {f"item_{n}.svg": draw for n, draw in ITEMS.items()}
    files.update({f"{name}.svg": ITEMS[n] for name, n in ADD_BUTTONS.items()})
    files.update({f"{name}.svg": draw for name, draw in COMMAND_BUTTONS.items()})
    files.update({f"{name}.svg": draw for name, draw in PICTURES.items()})
    for name, draw in sorted(files.items()):
        (OUT / name).write_text(draw(), encoding="utf-8")
    print(f"{len(files)} icons written to {OUT}")


if __name__ == "__main__":
    main()
