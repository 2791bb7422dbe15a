/*
 * Raises OnBeforePesq before testing DataSource, so its handler can still supply one; OnAfterPesq
 * follows only a true Pesquisar.
 */
#include "TBtnPesquisa.h"

#include "Pesquisa.h"
#include "core/Error.h"

void TBtnPesquisa::Lookup() {
    Raise(OnBeforePesq, *this);
    if (!DataSource())
        throw zeb::Error(
            QStringLiteral("O botão de pesquisa %1 não tem fonte de dados.").arg(Name()));
    if (Pesquisa::Pesquisar(DataSource(), Title() + QLatin1Char('|') + EmptyError()))
        Raise(OnAfterPesq, *this);
}
