/*
 * Rejects a code that breaks the picture mask or is absent from an open dataset. ValidEx runs the
 * mask check first and asks the dataset only when that found nothing. Both checks return a fault
 * text, empty for success, and ValidEx alone turns it into a dialog or an exception.
 */
#include "Tabvalid.h"

#include "Consiste.h"
#include "Morvane.h"
#include "core/EditMask.h"
#include "core/Error.h"
#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"

namespace Tabvalid {

namespace {

// The characters that fill the mask's places: a code typed in the mask's
// layout loses its literals; a stored code is taken as it is.
QString placeCharacters(const zeb::EditMask& mask, const QString& code) {
    // With two digit places, a dash and two more, "12-34" has the mask's length 5 and its literals
    // are compared, while "1234" has length 4 and is returned as typed.
    if (code.size() != mask.Length())
        return code;
    for (int i = 0; i < mask.Length(); ++i) {
        const zeb::EditMask::Position& position = mask.Positions()[i];
        if (position.slot == zeb::EditMask::Slot::Literal && code[i] != position.literal)
            return code;
    }
    return mask.StripLiterals(code);
}

// Why code does not fit the mask, or "" when it does.
QString maskFault(const QString& maskText, const QString& code) {
    const zeb::EditMask mask = zeb::EditMask::Parse(maskText);
    const QString characters = placeCharacters(mask, code);
    // Only the part before the first semicolon, without a leading "!", is shown to the user:
    // "!00-00;1;_" becomes "00-00".
    QString layout = maskText.section(QLatin1Char(';'), 0, 0);
    if (layout.startsWith(QLatin1Char('!')))
        layout.remove(0, 1);
    // Counts characters used while i counts mask positions; literals advance i alone. "123"
    // against four places and a dash runs out at i = 4.
    int next = 0;
    for (int i = 0; i < mask.Length(); ++i) {
        if (mask.Positions()[i].slot == zeb::EditMask::Slot::Literal)
            continue;
        // Every place counts, optional ones too: a code is complete or wrong.
        if (next >= characters.size())
            return QStringLiteral("O código \"%1\" está incompleto para a máscara %2.")
                .arg(code, layout);
        if (!mask.Accepts(i, characters[next]))
            return QStringLiteral("O código \"%1\" não segue a máscara %2.").arg(code, layout);
        ++next;
    }
    if (next < characters.size())
        return QStringLiteral("O código \"%1\" é longo demais para a máscara %2.")
            .arg(code, layout);
    return {};
}

QString existenceFault(zeb::data::DataSource* source, const QString& code) {
    zeb::data::ClientDataSet* dataSet = source ? source->DataSet() : nullptr;
    // Having no open data is not a rejected code: this error leaves ValidEx directly, without the
    // caller's message and without MensErro.
    if (!dataSet || !dataSet->Active() || dataSet->FieldCount() == 0)
        throw zeb::Error(
            QStringLiteral("A validação do código \"%1\" não tem dados abertos.").arg(code));
    if (dataSet->Locate(dataSet->Fields().front()->FieldName(), {code}))
        return {};
    return QStringLiteral("O código \"%1\" não está cadastrado.").arg(code);
}

} // namespace

void ValidEx(zeb::data::DataSource* source, int pictureKind, const QString& code,
             TValidOptions options, const QString& message, bool showError) {
    QString fault;
    if (options.testFlag(vdMascara))
        fault = maskFault(Morvane::DBPict(pictureKind), code);
    if (fault.isEmpty() && options.testFlag(vdExiste))
        fault = existenceFault(source, code);
    if (fault.isEmpty())
        return;
    // A message of blanks alone counts as empty.
    const QString shown = message.trimmed().isEmpty() ? fault : message;
    if (showError)
        Consiste::MensErro(shown, true);
    throw zeb::Error(shown);
}

} // namespace Tabvalid
