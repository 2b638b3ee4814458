"""Writes the catalog of one context, "kotari": every source text of the fresh lupdate output,
each once, with the translation the kept catalog has for it (unfinished when it has none)."""
import sys
import xml.etree.ElementTree as ET

fresh_path, kept_path = sys.argv[1], sys.argv[2]
kept = {}
try:
    for message in ET.parse(kept_path).getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.get("type") != "unfinished" and translation.text:
            kept[message.findtext("source")] = translation.text
except FileNotFoundError:
    pass

sources = []
for message in ET.parse(fresh_path).getroot().iter("message"):
    source = message.findtext("source")
    if source not in sources:
        sources.append(source)

root = ET.Element("TS", version="2.1", language="en", sourcelanguage="ja")
context = ET.SubElement(root, "context")
ET.SubElement(context, "name").text = "kotari"
for source in sources:
    message = ET.SubElement(context, "message")
    ET.SubElement(message, "source").text = source
    translation = ET.SubElement(message, "translation")
    if source in kept:
        translation.text = kept[source]
    else:
        translation.set("type", "unfinished")
ET.indent(root)
with open(kept_path, "w", encoding="utf-8") as out:
    out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    out.write(ET.tostring(root, encoding="unicode"))
    out.write("\n")
missing = len(sources) - sum(1 for s in sources if s in kept)
print(f"{kept_path}: {len(sources)} texts, {missing} without a translation")
