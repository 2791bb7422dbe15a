/*
 * Answers two checks made from stored data: the period set in PARAMZEB for a company, and the
 * other pending operations that hold the same assets. Both return their rows as a packet and leave
 * the verdict to the caller; no rows means nothing was found.
 */
#include "CheckMethods.h"

#include "CallContext.h"
#include "CallDatabase.h"
#include "MethodRouter.h"
#include "PacketBuilder.h"

namespace zeb::appserver {

namespace {

void getVdData(CallContext& call) {
    QSqlQuery query =
        call.database->run(QStringLiteral("SELECT DTINIINTCONTZEB, DTFININTCONTZEB FROM PARAMZEB "
                                          "WHERE CDEMPRESA = :CDEMPRESA"),
                           {{QStringLiteral(":CDEMPRESA"), call.args.text(0)}});
    PacketBuilder packet(PacketLayouts::period());
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

// Pending operations other than the given one that hold the asset, or, with
// no asset, any asset of the given operation: one row per operation and asset.
void getBaixaPendente(CallContext& call) {
    // Trimmed so that an asset made only of blanks counts as none.
    const QString asset = call.args.text(0).trimmed();
    Binds binds = {{QStringLiteral(":CDEMPRESA"), call.args.text(1)},
                   {QStringLiteral(":NUMERO"), call.args.text(2)}};
    QString assets;
    // Both forms restrict the same column, I.CDBEMATIVO. The subselect reuses :CDEMPRESA and
    // :NUMERO, so :CDBEMATIVO is bound only in the other branch, where the statement contains it.
    if (asset.isEmpty()) {
        assets = QStringLiteral("I.CDBEMATIVO IN (SELECT O.CDBEMATIVO FROM ITCAPAOPERABEM O "
                                "WHERE O.CDEMPRESA = :CDEMPRESA AND O.NRSEQCAPAOPEBEM = :NUMERO)");
    } else {
        assets = QStringLiteral("I.CDBEMATIVO = :CDBEMATIVO");
        binds.emplace_back(QStringLiteral(":CDBEMATIVO"), asset);
    }
    // With asset 7 in operations 10 and 12, both in status '1', a call for operation 10 returns
    // the row of 12 only. The left join keeps a pending item even when its asset has no row in
    // BEMATIVO.
    QSqlQuery query = call.database->run(
        QStringLiteral("SELECT C.DTCAPAOPEBEM, C.NRSEQCAPAOPEBEM, I.CDBEMATIVO, "
                       "B.CDPATRIBEMATIVO, B.NMBEMATIVO FROM ITCAPAOPERABEM I "
                       "JOIN CAPAOPERABEM C ON C.CDEMPRESA = I.CDEMPRESA "
                       "AND C.IDSIMULOPERABEM = I.IDSIMULOPERABEM "
                       "AND C.NRSEQCAPAOPEBEM = I.NRSEQCAPAOPEBEM "
                       "LEFT JOIN BEMATIVO B ON B.CDEMPRESA = I.CDEMPRESA "
                       "AND B.CDBEMATIVO = I.CDBEMATIVO "
                       "WHERE I.CDEMPRESA = :CDEMPRESA AND C.IDSITCAPAOPER = '1' "
                       "AND C.NRSEQCAPAOPEBEM <> :NUMERO AND ") +
            assets + QStringLiteral(" ORDER BY C.DTCAPAOPEBEM, C.NRSEQCAPAOPEBEM, I.CDBEMATIVO"),
        binds);
    PacketBuilder packet(PacketLayouts::pending());
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

} // namespace

void CheckMethods::registerIn(MethodRouter& router) {

    router.add({QStringLiteral("getVdData"), {text(width::company)}, getVdData});
    // The asset is a by-reference parameter, but the handler never sets it, so it goes back as
    // received, untrimmed.
    router.add({QStringLiteral("getBaixaPendente"),
                {textRef(width::number), text(width::company), text(width::number)},
                getBaixaPendente});
}

} // namespace zeb::appserver
