/*
 * Checks that the listed glyph names give a picture and that an empty or unknown name gives a null
 * one.
 */
#include "desktop/Glyphs.h"

#include <gtest/gtest.h>

namespace zeb::desktop {
namespace {

TEST(GlyphsTest, EveryGlyphOfTheDesignsHasAPicture) {
    // The capitalised "Incluir" repeats the first name, so a lookup that minds case would fail
    // here.
    for (const char* glyph :
         {"incluir",   "alterar",   "excluir",     "procurar",     "pesquisar", "verificar",
          "confirmar", "cancelar",  "ordenar",     "imprimir",     "ajuda",     "fechar",
          "processar", "cancelada", "carregactbl", "cancelaconta", "cadaut",    "calendar",
          "first",     "last",      "Incluir"})
        EXPECT_FALSE(Glyphs::ForButton(QLatin1String(glyph)).isNull()) << glyph;
    for (const char* unknown : {"", "desconhecido"})
        EXPECT_TRUE(Glyphs::ForButton(QLatin1String(unknown)).isNull()) << unknown;
}

} // namespace
} // namespace zeb::desktop
