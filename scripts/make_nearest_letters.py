#!/usr/bin/env python3
"""Writes persist/nearest_letters.cpp: for each character of the Latin, Greek, punctuation and
letter-like blocks that code page 932 cannot hold, the nearest text it can (the letter without
its accents, ß as ss, a thin space as a space, ...). Characters whose nearest form would be
empty or still not in code page 932 are left out.

Re-run from the repository root after changing the blocks or the letters below:

    python3 scripts/make_nearest_letters.py

Standard library only; the output is the same on every run of one Python version.
"""

import unicodedata

BLOCKS = [(0x00A0, 0x024F), (0x0370, 0x03FF), (0x1E00, 0x1EFF), (0x2000, 0x206F), (0x20A0, 0x20CF),
          (0x2100, 0x214F)]
# Letters with no decomposition of their own.
OWN = {
    "ß": "ss", "ẞ": "SS", "Æ": "AE", "æ": "ae", "Œ": "OE", "œ": "oe", "Ø": "O", "ø": "o",
    "Đ": "D", "đ": "d", "Ð": "D", "ð": "d", "Ł": "L", "ł": "l", "Þ": "Th", "þ": "th",
    "ı": "i", "ĸ": "k", "ſ": "s", "Ħ": "H", "ħ": "h", "Ŧ": "T", "ŧ": "t", "Ŋ": "N", "ŋ": "n",
    "€": "EUR", "¡": "!", "¿": "?", "«": "<<", "»": ">>", "‹": "<", "›": ">", "„": '"', "‚": ",",
    "–": "-", "•": "*", "·": ".",
}


def fits(text):
    try:
        text.encode("cp932")
        return True
    except UnicodeEncodeError:
        return False


def nearest(ch):
    if ch in OWN:
        return OWN[ch]
    decomposed = unicodedata.normalize("NFKD", ch)
    text = "".join(c for c in decomposed if not unicodedata.combining(c))
    if text == ch or not text:
        return None
    if not text.strip() and unicodedata.category(ch) != "Zs":
        return None  # a lone accent mark is no letter
    return text


def main():
    rows = []
    for first, last in BLOCKS:
        for code in range(first, last + 1):
            ch = chr(code)
            if fits(ch):
                continue
            text = nearest(ch)
            if text is None or not fits(text):
                continue
            rows.append((code, text))
    with open("persist/nearest_letters.cpp", "w", encoding="utf-8") as out:
        out.write("// Written by scripts/make_nearest_letters.py; edit that script, not this table.\n\n")
        out.write('#include "persist/nearest_letters.h"\n\n#include <algorithm>\n#include <iterator>\n\n')
        out.write("namespace kotari {\nnamespace {\n\nstruct Nearest {\n  char32_t character;\n"
                  "  std::string_view text;  // UTF-8\n};\n\n")
        out.write("// Sorted by character.\nconstexpr Nearest kNearest[] = {\n")
        for code, text in rows:
            escaped = "".join(c if c not in '"\\' else "\\" + c for c in text)
            out.write(f'    {{0x{code:04X}, "{escaped}"}},\n')
        out.write("};\n\n}  // namespace\n\n")
        out.write("std::string_view NearestCp932Form(char32_t character) {\n"
                  "  const auto* found = std::lower_bound(std::begin(kNearest), std::end(kNearest), character,\n"
                  "                                       [](const Nearest& n, char32_t c) { return n.character < c; });\n"
                  "  return found != std::end(kNearest) && found->character == character ? found->text : std::string_view();\n"
                  "}\n\n}  // namespace kotari\n")
    print(f"persist/nearest_letters.cpp: {len(rows)} characters")


if __name__ == "__main__":
    main()
