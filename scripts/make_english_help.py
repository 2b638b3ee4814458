#!/usr/bin/env python3
"""Writes the English help pages, help/en/*.html, from the game's own pages in help/.

The game's pages name the menus as its menus write them, "File(<u>F</u>)"; the English pages
name them as the English menus do (translations/kotari32_en.ts), "<u>F</u>ile", and are
otherwise the same pages. Re-run from the repository root after changing a page of help/:

    python3 scripts/make_english_help.py           # writes help/en/
    python3 scripts/make_english_help.py --check   # exit 1 when help/en/ is not what it writes

Standard library only.
"""

import os
import re
import sys

# Menu name -> its English name, with the access key underlined.
MENUS = {
    "File": "<u>F</u>ile", "Size": "<u>S</u>ize", "Command": "<u>C</u>ommand", "Option": "<u>O</u>ptions",
    "High Score": "High Sco<u>r</u>es", "Help": "<u>H</u>elp", "New": "<u>N</u>ew", "Open": "<u>O</u>pen",
    "Save": "<u>S</u>ave", "Bitmap": "<u>B</u>itmap", "Exit": "E<u>x</u>it", "Small": "<u>S</u>mall",
    "Normal": "<u>N</u>ormal", "Large": "<u>L</u>arge", "Customize": "<u>C</u>ustomize",
    "Sheet Size": "<u>B</u>oard Size", "Cell Size": "<u>C</u>ell Size", "Number": "<u>N</u>umber of Colours",
    "Select Game": "Select <u>G</u>ame", "Campaign": "<u>C</u>ampaign", "Again": "Play <u>A</u>gain",
    "Undo": "<u>U</u>ndo", "Redo": "<u>R</u>edo", "Hint": "<u>H</u>int", "Tool Bar": "<u>T</u>ool Bar",
    "Score Bar": "<u>S</u>core Bar", "Version": "<u>V</u>ersion",
}
# Other names of menus and buttons as the English texts give them.
WORDS = [
    ('href="help.css"', 'href="../help.css"'),
    ("ｷｬﾝｾﾙ", "Cancel"),
    ("Select Sound", "Select Sounds"),
    ("Bar Option", "Bar Options"),
    ("<td>BGM</td>", "<td>Background Music</td>"),
    ("while BGM is", "while Background Music is"),
    ("Sheet Size", "Board Size"),
]
PATTERN = re.compile(r"\b(" + "|".join(re.escape(n) for n in sorted(MENUS, key=len, reverse=True)) +
                     r")\(<u>[A-Z]</u>\)")


def english(page):
    page = PATTERN.sub(lambda m: MENUS[m.group(1)], page)
    for own, translated in WORDS:
        page = page.replace(own, translated)
    return page


def main():
    check = "--check" in sys.argv[1:]
    os.makedirs("help/en", exist_ok=True)
    differ = []
    for name in sorted(os.listdir("help")):
        if not name.endswith(".html"):
            continue
        with open(os.path.join("help", name), encoding="utf-8") as f:
            made = english(f.read())
        target = os.path.join("help/en", name)
        if check:
            try:
                with open(target, encoding="utf-8") as f:
                    if f.read() != made:
                        differ.append(target)
            except FileNotFoundError:
                differ.append(target)
        else:
            with open(target, "w", encoding="utf-8") as f:
                f.write(made)
    if differ:
        print("not as scripts/make_english_help.py writes them: " + " ".join(differ))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
