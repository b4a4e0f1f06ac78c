#!/usr/bin/env python3
"""Fills every message of a .ts file with its source between markers, for the tests.

Usage: pseudo_translate.py TS
A window in this pseudo-language shows each text that goes through the translation as
"\u27e6source\u27e7", so that a test can tell which texts do not.
"""
import sys
import xml.etree.ElementTree as ElementTree

OPEN, CLOSE = "\u27e6", "\u27e7"


def main():
    path = sys.argv[1]
    tree = ElementTree.parse(path)
    for message in tree.getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            for form in forms or [ElementTree.SubElement(translation, "numerusform")]:
                form.text = OPEN + source + CLOSE
        else:
            translation.text = OPEN + source + CLOSE
    tree.write(path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
