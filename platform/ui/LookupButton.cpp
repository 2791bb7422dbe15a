/*
 * Turns a click into a pick over the button's data source; the chosen row is the source's current
 * one when OnAfterPesq runs.
 */
#include "LookupButton.h"

#include "Application.h"
#include "Dialogs.h"

#include "core/Error.h"

namespace zeb::ui {

bool LookupButton::Click() {
    if (!Reachable())
        return false;
    if (OnClick)
        Raise(OnClick, *this);
    else
        Lookup();
    return true;
}

void LookupButton::Lookup() {
    Raise(OnBeforePesq, *this);
    // Checked after OnBeforePesq, so that handler can still assign the source.
    if (!dataSource_)
        throw Error(QStringLiteral("O botão de pesquisa '%1' não tem fonte de dados.").arg(Name()));
    if (Owner().App().GetDialogs().PickList(*dataSource_, title_, emptyError_))
        Raise(OnAfterPesq, *this);
}

} // namespace zeb::ui
