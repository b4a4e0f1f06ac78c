#!/usr/bin/python3
"""Writes the seed corpora under fuzz/corpus/<target>/.

With --site URL (a running vantorel-demosite), real list and detail pages are taken
from it; the crafted pages of the harvest tests and the project files are written
either way. Run from the repository root."""
import argparse
import os
import re
import struct
import urllib.request
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def write(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def fetch(site, path):
    with urllib.request.urlopen(site + path) as response:
        return response.read()


def entry(path):
    return "<div class='e'><a href='" + path + "'>P</a></div>"


# The crafted pages of tests/harvest/CraftedPagesTest.cpp.
PIN_WITH_EDGE_VALUES = (
    '<html><div id="top"><a href="/x">Repins 99 Likes 98</a></div>\n'
    '<div class="cont_l"><div class="pin_detail">\n'
    "<ul><li><span>Repins</span> <span>007</span></li><li><span>Likes</span> <span>2,147,483,648</span></li>"
    "<li><span>Comments</span> <span>none yet</span></li></ul>\n"
    '<div class="pn_img_h"><img class="big" src=" /img/1.jpg "></div>\n'
    '<div class="pn_web_lnks"><a href="">Visit website</a> '
    '<a href="https://www.pinterest.com/pin/1/">View</a></div>\n'
    '<p class="pn_desc">\r\n Line one&#3\r\n9;s |\ntwo &#34;quoted&#34; &lt;3 end </p>\n'
    "<div class=\"pn_categ\">Category: <a href='/c'>Men&#39;s Fashion</a></div>\n"
    "<div class=\"brd_u_name\">Pinned by <a href='/u/1/'>Zo\u00eb&#39;s</a></div>\n"
    "</div></div></html>")


def plain_pin(user):
    return ('<div class="cont_l"><div class="pin_detail">'
            "<ul><li><span>Repins</span> <span>3</span></li><li><span>Likes</span> <span>2</span></li>"
            "<li><span>Comments</span> <span>1</span></li></ul>"
            '<div class="pn_img_h"><img src="/img/3.jpg"></div>'
            '<div class="pn_web_lnks"><a href="http://src.example/3">Visit</a> '
            '<a href="https://www.pinterest.com/pin/3/">View</a></div>'
            '<p class="pn_desc">Three</p>'
            "<div class=\"pn_categ\">Category: <a href='/c'>Art</a></div>"
            "<div class=\"brd_u_name\">Pinned by <a href='/u/3/'>" + user + "</a></div></div></div>")


PINNER_DETAIL = (
    '<div class="cont_l"><div class="usr_detail">\n'
    '<ul><li><span>Followers</span> <span>2,147,483,647</span></li>'
    '<li><span>Following</span> <span>-12</span></li><li><span>Boards</span> <span>0042</span></li>'
    '<li><span>Likes</span> <span>9,223,372,036,854,775,808</span></li><li><span>Pins</span> '
    '<span>9,999,999,999</span></li></ul>\n'
    '<h1 class="u_name"> Ann&#39;s &amp; Co </h1>\n'
    '<p class="u_loc">Bath | &#34;UK&#34; &#3\n9; &lt;3</p>\n'
    '<p class="u_about">Bio &#3\n9; | &#34;x&#34; &lt;3 end</p>\n'
    '<p><a class="u_link" href=" https://www.pinterest.com/ann/ ">Profile</a></p>\n'
    '<div class="u_pic"><img src="/img/u.jpg"></div>\n</div></div>')

ENTRY_LOOP_LIST = ('<html><div class="hp_c_board"><div class="grid">' + "x" * 50 + entry("/pin/1/") + "\n" +
                   entry("/pin/2/") + "<div></div>" + entry("/pin/3/") +
                   '</div></div><div class="pager"><a href="/x">2</a></div>')
CONTAINER_LIST = '<div class="hp_c_board grid">' + entry("/d/1/") + entry("/d/2/") + '</div><div class="pager"></div>'
NO_RESULTS_LIST = ('<div class="hp_c_board"><div class="grid">' + entry("/pin/1/") +
                   "</div></div><p>NO RESULTS Were Found</p>")

PINS, BOARDS, PINNERS, SEARCH = 0, 1, 2, 3


def harvest_input(kind, pages, two_list_pages=False):
    selector = kind | (4 if two_list_pages else 0)
    return bytes([selector]) + b"\0".join(p if isinstance(p, bytes) else p.encode("utf-8") for p in pages)


def harvester_seeds(site):
    write("fuzz_harvesters", "crafted-entry-loop", harvest_input(
        PINS, [ENTRY_LOOP_LIST, PIN_WITH_EDGE_VALUES, plain_pin(""), plain_pin("Carol")]))
    write("fuzz_harvesters", "crafted-container-boards", harvest_input(BOARDS, [CONTAINER_LIST, plain_pin("B")]))
    write("fuzz_harvesters", "crafted-pinner", harvest_input(
        PINNERS, ['<div class="hp_c_board grid">' + entry("/pinner/1/") + "</div>", PINNER_DETAIL]))
    write("fuzz_harvesters", "crafted-no-results", harvest_input(SEARCH, [NO_RESULTS_LIST, plain_pin("Carol")]))
    if not site:
        return
    lists = {
        PINS: ("demo-pins", "/popular_pins.aspx?p=1&by=repins&t=0&cat="),
        BOARDS: ("demo-boards", "/popular_boards.aspx?p=1&by=foll&cat="),
        PINNERS: ("demo-pinners", "/popular_pinners.aspx?p=1&by=follr"),
        SEARCH: ("demo-search", "/search.aspx?q=salad&p=1&by=repins&t=0"),
    }
    for kind, (name, path) in lists.items():
        page = fetch(site, path)
        links = re.findall(rb"<div class=\"[a-z_]*item\"><a class=\"thumb\" href='([^']+)'", page)
        if not links:
            links = re.findall(rb"href='(/(?:pin|board|pinner)/[0-9]+/)'", page)
        details = [fetch(site, link.decode()) for link in links[:2]]
        write("fuzz_harvesters", name, harvest_input(kind, [page] + details))
    write("fuzz_harvesters", "demo-search-no-results",
          harvest_input(SEARCH, [fetch(site, "/search.aspx?q=zzzzqq&p=1&by=repins&t=0")]))


def text_input(text, tag=0, steps=bytes(8)):
    return bytes([tag]) + steps + text.encode("utf-16-le")


def text_seeds(site):
    write("fuzz_text_helpers", "crafted-entry-loop", text_input(ENTRY_LOOP_LIST, 0, bytes([4 << 5, 0, 3 << 5, 5 << 5, 1, 2, 3, 4])))
    write("fuzz_text_helpers", "crafted-container", text_input(CONTAINER_LIST, 0x40))
    write("fuzz_text_helpers", "crafted-pin", text_input(PIN_WITH_EDGE_VALUES, 2, bytes([0x03, 0x23, 0x65, 0x86, 0xA4, 0xC0, 0xE1, 0x45])))
    write("fuzz_text_helpers", "crafted-pinner", text_input(PINNER_DETAIL, 0x81, bytes([0x60, 0x61, 0x62, 0x63, 0xA0, 0x20, 0x40, 0x00])))
    write("fuzz_text_helpers", "nested-capitals",
          text_input("  <DIV class=x>A<div>B</div >C</Div ><divx>D</divx></div>\r\n\u65e5\u672c <abbr>|</abbr>", 3))
    if site:
        page = fetch(site, "/popular_boards.aspx?p=1&by=foll&cat=").decode("utf-8")
        start = page.find("hp_c_board")
        write("fuzz_text_helpers", "demo-boards-list", text_input(page[start - 12:start + 2500], 0x40))


def decoder_input(label, body, raw=False):
    label = label.encode("ascii")
    return bytes([len(label) | (0x80 if raw else 0)]) + label + body


def decoder_seeds(site):
    text = "<p>Caf\u00e9 \u20ac5 \u2013 \u201cquoted\u201d na\u00efve</p>"
    write("fuzz_page_decoder", "utf8", decoder_input("utf-8", text.encode("utf-8")))
    write("fuzz_page_decoder", "utf8-bom-undeclared", decoder_input("", b"\xef\xbb\xbf" + text.encode("utf-8")))
    write("fuzz_page_decoder", "windows-1252", decoder_input("windows-1252", text.encode("cp1252")))
    write("fuzz_page_decoder", "latin1-undeclared", decoder_input("", "Caf\u00e9 na\u00efve".encode("latin-1")))
    write("fuzz_page_decoder", "raw-content-type", decoder_input('text/html; Charset="ISO-8859-1"', text.encode("cp1252"), True))
    write("fuzz_page_decoder", "meta-shift-jis", decoder_input(
        "", '<html><head><meta http-equiv="Content-Type" content="text/html; charset=shift_jis"></head>'
        '<body>\u65e5\u672c\u8a9e</body></html>'.encode("shift_jis")))
    write("fuzz_page_decoder", "meta-charset-koi8", decoder_input("", '<meta charset="koi8-r">\u041f\u0440\u0438\u0432\u0435\u0442'.encode("koi8-r")))
    write("fuzz_page_decoder", "utf16le", decoder_input("utf-16le", text.encode("utf-16-le")))
    write("fuzz_page_decoder", "nul-bytes", decoder_input("utf-8", b"a\0b\0\xc3\xa9\0"))
    if site:
        page = fetch(site, "/pin/3163/")
        write("fuzz_page_decoder", "demo-pin", decoder_input("", page[:2048]))


COLUMNS = {PINS: 9, BOARDS: 8, PINNERS: 10, SEARCH: 9}
ROWS = {
    PINS: [["Art", "Ann", "Caf\u00e9 \u2013 d\u00e9cor's", "3", "10", "2147483648", "https://s.example/1",
            "https://www.pinterest.com/pin/1/", "https://i.example/1.jpg"],
           ["Geek", "Bob", "", "", "0042", "7", "", "", ""]],
    BOARDS: [["Art", "Ann", "Mom's Mural", "B\u00f6ards", "12", "3000000000", "https://p.example/b",
              "https://i.example/b.jpg"]],
    PINNERS: [["Ann", "Bath UK", "Bio \u00e9", "3000000000", "12", "0042", "", "7", "https://p.example/ann",
               "/img/a.jpg"]],
    SEARCH: [["Food", "Cy", "Cake \u2764", "1", "2", "3", "http://s.example/", "https://p.example/", ""]],
}
ENCODINGS = {
    "utf8": ("utf-8", b""),
    "utf8-bom": ("utf-8", b"\xef\xbb\xbf"),
    "utf16le-bom": ("utf-16-le", b"\xff\xfe"),
    "utf16be-bom": ("utf-16-be", b"\xfe\xff"),
    "windows-1252": ("cp1252", b""),
}
KIND_NAMES = {PINS: "pins", BOARDS: "boards", PINNERS: "pinners", SEARCH: "search"}


def project_seeds():
    for kind, rows in ROWS.items():
        text = "".join("|".join(row) + "|\r\n" for row in rows)
        for name, (codec, bom) in ENCODINGS.items():
            body = text if codec != "cp1252" else text.replace("\u2764", "").replace("\u2013", "-")
            write("fuzz_project_file", KIND_NAMES[kind] + "-" + name,
                  bytes([kind | (3 << 2)]) + bom + body.encode(codec, errors="replace"))
    write("fuzz_project_file", "pins-bad-number", bytes([PINS]) + b"Art|Bo|d|1|12k|3|s|p|i|\r\nArt|Cy||||\n")
    write("fuzz_project_file", "pins-too-many-fields", bytes([PINS]) + b"a|b|c|1|2|3|s|p|i|extra|\r\n")
    write("fuzz_project_file", "boards-cr-nul", bytes([BOARDS]) + b"a|b|c|d|1|2|p|i|\rx|y|\0z|")


def cells_input(selector, cells):
    return bytes([selector]) + b"\0".join(c.encode("utf-8") for c in cells)


def html_seeds():
    hostile = ["<script>alert(1)</script>", "\" onmouseover=\"x", "javascript:alert(1)", "' src=x '",
               "</td></tr><tr><td>", "&amp;&lt;", "<img src=x onerror=y>", "data:text/html,<b>"]
    for target in ("fuzz_export_html", "fuzz_preview_page"):
        for kind, rows in ROWS.items():
            cells = [cell for row in rows for cell in row]
            write(target, KIND_NAMES[kind], cells_input(kind | (1 << 2), cells))
            write(target, KIND_NAMES[kind] + "-hostile",
                  cells_input(kind | (2 << 2) | (1 << 4), (hostile * 2)[:COLUMNS[kind] + 3]))
        write(target, "links", cells_input(PINS, ["a", "b", "c", "1", "2", "3", "https://a.example/x?a=1&b=\"2\"",
                                                  "HTTP://B.example", "ftp://c.example/", "a", "b"]))


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


# The selector byte 0x2F asks for a thumbnail 48 pixels high.
def picture_seeds(site):
    target = "fuzz_picture_decoder"
    if site:
        for path in ("pin/1.jpg", "board/2.png", "pinner/3.webp", "pin/7.svg"):
            write(target, "demo-" + path.replace("/", "-").replace(".", "-"), b"\x2f" + fetch(site, "/img/" + path))
        jpeg = fetch(site, "/img/pin/1.jpg")
        write(target, "jpeg-cut-short", b"\x2f" + jpeg[: len(jpeg) // 2])
    header = struct.pack(">IIBBBBB", 100000, 100000, 8, 2, 0, 0, 0)
    write(target, "png-claiming-100000x100000",
          b"\x2f\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(b""))
          + png_chunk(b"IEND", b""))
    # Two 1 x 1 frames, red then blue.
    write(target, "gif-two-frames",
          b"\x2fGIF89a\x01\x00\x01\x00\xF0\x00\x00\xFF\x00\x00\x00\x00\xFF"
          b"\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00"
          b"\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x4C\x01\x00\x3B")
    write(target, "svg-entities-and-external-references",
          b'\x2f<?xml version="1.0"?>\n<!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;'
          b'&a;">]>\n<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="10" '
          b'height="10"><image xlink:href="file:///etc/passwd"/><text>&b;</text></svg>')
    write(target, "svg-uses",
          b'\x05<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="20" '
          b'height="10" viewBox="0 0 20 10"><defs><rect id="r" width="2" height="2" fill="red"/><g id="g">'
          b'<use xlink:href="#r"/><use xlink:href="#r" x="3"/></g></defs><use xlink:href="#g"/><use xlink:href="#r" '
          b'y="5"/><script>alert(1)</script><foreignObject/><text x="1" y="9">x</text></svg>')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", help="address of a running vantorel-demosite")
    site = parser.parse_args().site
    harvester_seeds(site)
    text_seeds(site)
    decoder_seeds(site)
    project_seeds()
    html_seeds()
    picture_seeds(site)


if __name__ == "__main__":
    main()
