/*
 * Looks up assets for the remote methods and returns the rows as an encoded packet. The asset
 * query is one fixed select whose final condition depends on the mode and code received, with
 * binds added only for the placeholders that condition uses. Values from the caller reach the
 * statement as binds, not as part of its text.
 */
#include "AssetMethods.h"

#include "CallContext.h"
#include "CallDatabase.h"
#include "MethodRouter.h"
#include "PacketBuilder.h"
#include "core/Error.h"

namespace zeb::appserver {

namespace {

// The left joins keep an asset whose branch, cost centre or sector has no matching row. The text
// ends in an open WHERE clause with a trailing space, so each condition must start with AND.
const QString kAssetColumns = QStringLiteral(
    "SELECT B.CDPATRIBEMATIVO, B.CDBEMATIVO, B.NMBEMATIVO, B.VRAQUIBEMATIVO, B.CDGRUPOBEM, "
    "B.QTATUABEMATIVO, B.CDFILIAL, F.NMFILIAL, B.CDFORNECED, B.CDCENTCUST, CC.NMCENTCUST, "
    "B.CDSETOR, S.NMSETOR, B.VRINIDEPBEM, B.VRJADEPBEMATIVO, B.VRFALTADEPBEM, "
    "B.DTINIDEPRECBEM, B.DTULTDEPBEM, B.QTMESJADEPBEM, B.VRTAXANODEPBEM, B.QTMESDEPBEM, "
    "B.VRINIUNBEMATIVO, B.VRINIUNDEPBEMATIVO, B.VRINIUNFALTADEPBEM "
    "FROM BEMATIVO B "
    "LEFT JOIN FILIAL F ON F.CDEMPRESA = B.CDEMPRESA AND F.CDFILIAL = B.CDFILIAL "
    "LEFT JOIN CENTCUST CC ON CC.CDCENTCUST = B.CDCENTCUST "
    "LEFT JOIN SETOR S ON S.CDEMPRESA = B.CDEMPRESA AND S.CDSETOR = B.CDSETOR "
    "WHERE B.CDEMPRESA = :CDEMPRESA ");

// "1" with "T": every asset still held, for the pick list; "1" with a code:
// that asset unless it is written off in full; "2": that asset when it is an
// item of the operation, whatever its state.
void bemAtivo(CallContext& call) {
    const QString company = call.args.text(0);
    const QString code = call.args.text(1);
    const QString mode = call.args.text(2);
    const QString operation = call.args.text(3);
    Binds binds = {{QStringLiteral(":CDEMPRESA"), company}};
    QString condition;
    // This test must come before the next one; otherwise "T" would be searched for as an asset
    // code.
    if (mode == QLatin1String("1") && code == QLatin1String("T")) {
        condition = QStringLiteral("AND B.DTBAIXATOTABEMA IS NULL");
    } else if (mode == QLatin1String("1")) {
        // An asset with a date in DTBAIXATOTABEMA gives no row here, just like an unknown code.
        condition = QStringLiteral("AND B.CDPATRIBEMATIVO = :CODIGO AND B.DTBAIXATOTABEMA IS NULL");
        binds.emplace_back(QStringLiteral(":CODIGO"), code);
    } else if (mode == QLatin1String("2") && code != QLatin1String("T")) {
        // The signature limits only the length of the operation, so an empty text gets this far.
        // The other modes do not use it, which is why it is checked here.
        if (operation.isEmpty())
            throw Error(QStringLiteral("Informe a operação para consultar os bens do modo 2."));
        // EXISTS instead of a join returns the asset once, even if several item rows match.
        condition = QStringLiteral(
            "AND B.CDPATRIBEMATIVO = :CODIGO AND EXISTS (SELECT 1 FROM ITCAPAOPERABEM I "
            "WHERE I.CDEMPRESA = B.CDEMPRESA AND I.CDBEMATIVO = B.CDBEMATIVO "
            "AND I.NRSEQCAPAOPEBEM = :NUMERO)");
        binds.emplace_back(QStringLiteral(":CODIGO"), code);
        binds.emplace_back(QStringLiteral(":NUMERO"), operation);
    } else {
        // Reached by any mode other than "1" or "2", and also by mode "2" with "T", which has no
        // list form.
        throw Error(QStringLiteral("Modo de consulta de bens inválido: \"%1\".").arg(mode));
    }
    QSqlQuery query = call.database->run(
        kAssetColumns + condition + QStringLiteral(" ORDER BY B.CDPATRIBEMATIVO, B.CDBEMATIVO"),
        binds);
    PacketBuilder packet(PacketLayouts::asset());
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

// Searches by CDBEMATIVO, whereas BemAtivo searches by CDPATRIBEMATIVO; the two codes are not
// interchangeable. An unknown asset gives a packet without rows.
void getDtultdep(CallContext& call) {
    QSqlQuery query = call.database->run(
        QStringLiteral("SELECT DTULTDEPBEM FROM BEMATIVO WHERE CDEMPRESA = :CDEMPRESA "
                       "AND CDBEMATIVO = :CDBEMATIVO"),
        {{QStringLiteral(":CDEMPRESA"), call.args.text(0)},
         {QStringLiteral(":CDBEMATIVO"), call.args.text(1)}});
    PacketBuilder packet(PacketLayouts::lastDepreciation());
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

} // namespace

void AssetMethods::registerIn(MethodRouter& router) {

    // The widths follow the columns searched: up to 20 characters for CDPATRIBEMATIVO here, up to
    // 10 for CDBEMATIVO in the method below.
    router.add(
        {QStringLiteral("BemAtivo"),
         {text(width::company), text(width::patrimony), text(width::flag), text(width::number)},
         bemAtivo});
    router.add(
        {QStringLiteral("GetDtultdep"), {text(width::company), text(width::number)}, getDtultdep});
}

} // namespace zeb::appserver
