#pragma once
// The English catalog as lrelease built it from translations/kotari32_en.ts, built into the
// program (the build writes english_catalog.cpp).

namespace kotari::qt {

extern const unsigned char kEnglishCatalog[];
extern const int kEnglishCatalogSize;

}  // namespace kotari::qt
