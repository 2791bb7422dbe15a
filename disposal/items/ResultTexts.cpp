/*
 * Builds the display texts of two item fields from the stored values, and colours the gain or loss
 * box on the way. Both handlers start by clearing the text, so it stays blank while the
 * operation's situation is "1". Otherwise the text comes from the screen's messages.
 */
#include "disposal/TfrmBaixaBem.h"

#include "dataset/Locale.h"
#include "framework/Consiste.h"
#include "ui/DBEdit.h"

namespace {

// The server's status and result mean something only once the operation
// has been processed.
bool Pending(const TfrmBaixaBem& screen) {
    // Active is tested first, so no field is read from a closed header dataset; closed counts as
    // not pending.
    return screen.cdsCapaOperaBem->Active() &&
           screen.cdsCapaOperaBem->FieldByName(QStringLiteral("IDSITCAPAOPER")).AsString() ==
               QLatin1String("1");
}

void SetFontColor(zeb::ui::Component& control, zeb::ui::Color color) {
    // The font is changed in a local copy, so it takes effect only through SetFont.
    zeb::ui::Font font = control.GetFont();
    font.color = color;
    control.SetFont(font);
}

} // namespace

void TfrmBaixaBem::cdsItCapaOperaBemDEPRECGetText(Field& sender, QString& text, bool displayText) {
    text.clear();
    if (Pending(*this))
        return;
    // A value outside these three keys leaves the text empty.
    const QString key = sender.AsString();
    for (const char* known : {"DEP_TOT", "DEP_N_INI", "DEP_PARC"})
        if (key == QLatin1String(known))
            text = msgPadrao.Msg(key);
}

void TfrmBaixaBem::cdsItCapaOperaBemRESULTADOGetText(Field& sender, QString& text,
                                                     bool displayText) {
    text.clear();
    if (Pending(*this))
        return;
    // Rounding comes before the sign test, so a result of 0.004 becomes 0 and shows as neither
    // gain nor loss.
    const double result = Consiste::RoundDec(sender.AsFloat(), 2);
    const QString shown = zeb::data::Locale::FormatFloat(result);
    if (result > 0) {
        SetFontColor(*dbeGanhoPerda, zeb::ui::Color::FromRgb(0, 128, 0));
        text = msgPadrao.Msg(QStringLiteral("GANHO")) + shown + QLatin1Char(')');
    } else if (result == 0) {
        SetFontColor(*dbeGanhoPerda, zeb::ui::Color::FromRgb(0, 0, 255));
        text = msgPadrao.Msg(QStringLiteral("NULO"));
    } else {
        SetFontColor(*dbeGanhoPerda, zeb::ui::Color::FromRgb(255, 0, 0));
        text = msgPadrao.Msg(QStringLiteral("PERDA")) + shown + QLatin1Char(')');
    }
}
