# Writes the bytes of a built translation catalog (IN) as the array of qt/english_catalog.h (OUT).
# Usage: cmake -DIN=<file.qm> -DOUT=<file.cpp> -P embed_catalog.cmake
file(READ "${IN}" bytes HEX)
string(LENGTH "${bytes}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUT}.new"
  "// Written by cmake/embed_catalog.cmake from ${IN}.\n"
  "#include \"qt/english_catalog.h\"\n\n"
  "namespace kotari::qt {\n\n"
  "const unsigned char kEnglishCatalog[] = {\n${bytes}\n};\n"
  "const int kEnglishCatalogSize = ${size};\n\n"
  "}  // namespace kotari::qt\n")
file(RENAME "${OUT}.new" "${OUT}")
