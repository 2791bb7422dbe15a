#include "disposal/TfrmBaixaBem.h"

#include "CurrentData.h"

#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/TabSheet.h"

namespace {

// A page the rule may have closed is opened for the command that needs it.
void OpenAndShow(zeb::ui::PageControl& pages, zeb::ui::TabSheet& page) {
    if (!page.Enabled())
        page.SetEnabled(true);
    pages.SetActivePage(&page);
}

// The item the user is on. Reading the headers again passes through their
// first row, whose items are another operation's, so the items reload on
// their first row: the item to edit is found again afterwards.
class KeptItem {
public:
    explicit KeptItem(const zeb::data::ClientDataSet& items) {
        if (!items.IsEmpty())
            number_ = items.FieldByName(QLatin1String(kItemNumber)).AsString();
    }
    void FindAgain(zeb::data::ClientDataSet& items) const {
        if (!number_.isEmpty())
            items.Locate(QLatin1String(kItemNumber), {number_},
                         zeb::data::LocateOption::CaseInsensitive);
    }

private:
    static constexpr const char* kItemNumber = "NRSEQITCAPAOPE";
    QString number_;
};

} // namespace

// Before a row is inserted or edited: the page that edits it is shown and
// the focus put where the typing starts. From the items grid the commands
// then act on the items: the outer page reaction has put them back on the
// headers, and the focus staying in the grid does not enter it again.
void TfrmBaixaBem::InsertEditDtsPadrao() {
    switch (state::Current(*this)) {
    case state::CurrentData::Headers:
        if (pgcPadrao.ActivePage() != &tshPadrao)
            return;
        OpenAndShow(pgcPadrao, *tshFormulario);
        pgcPadraoChange(pgcPadrao);
        FocusField(cdsCapaOperaBem->FieldByName(QStringLiteral("DTCAPAOPEBEM")));
        return;
    case state::CurrentData::Items: {
        if (pgcBem->ActivePage() != tshBens)
            return;
        OpenAndShow(*pgcBem, *tshBens);
        const KeptItem kept(*cdsItCapaOperaBem);
        pgcPadraoChange(pgcPadrao);
        kept.FindAgain(*cdsItCapaOperaBem);
        FocusField(cdsItCapaOperaBem->FieldByName(QStringLiteral("CDPATRIBEMATIVO")));
        if (dbgBem->Focused())
            state::MakeCurrent(*this, cdsItCapaOperaBem);
        return;
    }
    case state::CurrentData::Specifications:
        FocusField(cdsEspecItCapa->FieldByName(QStringLiteral("CDESPECIFICABEM")));
        return;
    case state::CurrentData::Entries:
    case state::CurrentData::None:
        return;
    }
}
