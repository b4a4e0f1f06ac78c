#!/usr/bin/env python3
"""Fails when a translation lacks a text of the sources or keeps one they no longer have.

Usage: check_complete.py LUPDATE SOURCE_LIST TS...
lupdate runs over the sources (SOURCE_LIST, one file or -I folder a line) into copies of the .ts
files, so that the files themselves stay as they are; then every message the copies mark
unfinished (new or never translated), obsolete or vanished (gone from the sources) is named.
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

INCOMPLETE = ("unfinished", "obsolete", "vanished")


def incomplete_messages(ts_file):
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in INCOMPLETE:
                yield kind, name, message.findtext("source")


def main():
    lupdate, source_list, *ts_files = sys.argv[1:]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        copies = [shutil.copy(ts, work) for ts in ts_files]
        run = subprocess.run([lupdate, "-silent", "-locations", "none", "@" + source_list, "-ts", *copies],
                             capture_output=True, text=True)
        if run.returncode != 0 or run.stderr.strip():
            print("lupdate failed or warned:\n" + run.stdout + run.stderr)
            failed = True
        for copy in copies:
            messages = list(incomplete_messages(copy))
            for kind, context, source in messages:
                print(f"{pathlib.Path(copy).name}: {kind}: {context}: {source!r}")
            if messages:
                print(f"{pathlib.Path(copy).name}: {len(messages)} texts untranslated or obsolete")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
