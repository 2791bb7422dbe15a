/*
 * Serves the items of an operation: listing them, handing out the number for a new one, and
 * storing the client's changes. A client first asks for a number, then sends it back in the delta
 * of the new item, where ItemSaver accepts it only if the counter has reached it. The list query
 * shares the IDORIGDEST marks that ItemSaver writes.
 */
#include "ItemMethods.h"

#include "CallContext.h"
#include "CallDatabase.h"
#include "ItemSaver.h"
#include "MethodRouter.h"
#include "OperationRules.h"
#include "PacketBuilder.h"
#include "database/Database.h"
#include "database/Numerator.h"

namespace zeb::appserver {

namespace {

// The results of processing are shown only once the operation left "pending".
void getItCapaOperaBem(CallContext& call) {
    // The header is an inner join because its IDSITCAPAOPER decides whether DEPREC, RESULTADO and
    // PROPROCIONAL are shown; '1' turns them to null. Asset, branch and the other lookups are left
    // joins, so an item stays in the list when one of them finds nothing. CDCLIENTE may point to
    // CLIENTE or FORNECEDOR: IDORIGDEST 'C' or 'F' lets at most one of the two joins match, and
    // COALESCE takes CDINSCMUNI from that one. NRSEQITCAPAOPE settles the order of items with an
    // equal DTINCITCAPA.
    QSqlQuery query = call.database->run(
        QStringLiteral(
            "SELECT B.DTBAIXATOTABEMA, I.CDEMPRESA, I.IDSIMULOPERABEM, I.NRSEQCAPAOPEBEM, "
            "I.NRSEQITCAPAOPE, I.CDBEMATIVO, B.NMBEMATIVO, I.CDOPEATUITCAPA, I.CDOPEINCITCAPA, "
            "I.VRTAXDEPITCANTE, B.VRTAXANODEPBEM, I.CDGRUPOITCANTE, I.CDPATRIBEMATIVO, "
            "B.CDGRUPOBEM, I.QTMESDEPITCNOVO, I.QTMESDEPITCANTE, I.QTMESDEPBEM, "
            "I.VRTAXDEPITCNOVO, I.NRSEQOPERABEM, I.CDFILIALNF, I.NRLANCTONF, I.DSLOCALITCANTE, "
            "B.DSLOCALBEMATIVO, I.QTITCAPAOPEANTE, I.QTITCAPAOPENOVO, I.VRITCAPAOPERA, "
            "I.CDFILIALITCANTE, F.NMFILIAL, I.CDCENTCUITCANTE, CC.NMCENTCUST, I.CDSETORITCANTE, "
            "I.CDCLIENTE, I.NMFANTCLIE, S.NMSETOR, I.CDSERIENFITCAPA, "
            "COALESCE(CL.CDINSCMUNI, FO.CDINSCMUNI) AS CDINSCMUNI, I.NRNOTAFIITCAPA, "
            "I.VRAQUIBEMATIVO, I.VRINIDEPBEM, I.VRJADEPBEMATIVO, I.VRFALTADEPBEM, "
            "I.DTINIDEPRECBEM, I.DTULTDEPBEM, B.DTFINDEPBEM, I.QTATUABEMATIVO, "
            "I.DSOBSITCAPAOPER, "
            "CASE WHEN C.IDSITCAPAOPER <> '1' THEN I.DEPREC END AS DEPREC, "
            "CASE WHEN C.IDSITCAPAOPER <> '1' THEN I.RESULTADO END AS RESULTADO, I.NOTA, "
            "CASE WHEN C.IDSITCAPAOPER <> '1' THEN I.PROPROCIONAL END AS PROPROCIONAL, "
            "I.IDTPIJURCLIE, I.NRINSJURCLIE "
            "FROM ITCAPAOPERABEM I "
            "JOIN CAPAOPERABEM C ON C.CDEMPRESA = I.CDEMPRESA "
            "AND C.IDSIMULOPERABEM = I.IDSIMULOPERABEM AND C.NRSEQCAPAOPEBEM = I.NRSEQCAPAOPEBEM "
            "LEFT JOIN BEMATIVO B ON B.CDEMPRESA = I.CDEMPRESA AND B.CDBEMATIVO = I.CDBEMATIVO "
            "LEFT JOIN FILIAL F ON F.CDEMPRESA = I.CDEMPRESA AND F.CDFILIAL = I.CDFILIALITCANTE "
            "LEFT JOIN CENTCUST CC ON CC.CDCENTCUST = I.CDCENTCUITCANTE "
            "LEFT JOIN SETOR S ON S.CDEMPRESA = I.CDEMPRESA AND S.CDSETOR = I.CDSETORITCANTE "
            "LEFT JOIN CLIENTE CL ON I.IDORIGDEST = 'C' AND CL.CDCLIENTE = I.CDCLIENTE "
            "LEFT JOIN FORNECEDOR FO ON I.IDORIGDEST = 'F' AND FO.CDFORNECED = I.CDCLIENTE "
            "WHERE I.CDEMPRESA = :CDEMPRESA AND I.IDSIMULOPERABEM = :SIMUL "
            "AND I.NRSEQCAPAOPEBEM = :NUMERO ORDER BY I.DTINCITCAPA, I.NRSEQITCAPAOPE"),
        {{QStringLiteral(":CDEMPRESA"), call.args.text(0)},
         {QStringLiteral(":SIMUL"), OperationRules::simulationOr(call.args.text(1))},
         {QStringLiteral(":NUMERO"), call.args.text(2)}});
    PacketBuilder packet(PacketLayouts::item());
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

// The operation is checked before the counter is touched, so a call refused there uses up no
// number.
void prxItCapaOperaBem(CallContext& call) {
    const QString company = call.args.text(0);
    OperationRules::require(*call.database, company, call.args.text(1), call.args.text(2));
    // Declared outside the loop because the condition of a do-while cannot see names from its
    // body.
    qint64 number = 0;
    // Draws again while the number is already used by an item of the company, in any operation. If
    // the counter gives 41 and item 41 exists, the next draw gives 42 and that is returned. This
    // copes with a counter that lags behind the rows in the table.
    do
        number = db::Numerator::next(call.database->transaction(), company, db::Numerator::item);
    while (call.database->exists(QStringLiteral("SELECT 1 FROM ITCAPAOPERABEM WHERE CDEMPRESA = "
                                                ":CDEMPRESA AND NRSEQITCAPAOPE = :ITEM"),
                                 {{QStringLiteral(":CDEMPRESA"), company},
                                  {QStringLiteral(":ITEM"), QString::number(number)}}));
    call.result.setNumber(number);
}

// Argument 0 is the delta, the only parameter in the signature.
void setItCapaOperaBem(CallContext& call) {
    ItemSaver(call).apply(DeltaSaver::decode(call, 0));
}

} // namespace

void ItemMethods::registerIn(MethodRouter& router) {

    // Shared by the list and the number request; both read company, simulation and operation
    // number from positions 0, 1 and 2.
    const Signature operation = {text(width::company), text(width::flag), text(width::number)};
    router.add({QStringLiteral("GetItCapaOperaBem"), operation, getItCapaOperaBem});
    // Registered as a write although it returns only a number, because drawing one advances the
    // counter in the call's transaction.
    router.add({QStringLiteral("PrxItCapaOperaBem"), operation, prxItCapaOperaBem, Access::Session,
                Work::Write});
    router.add({QStringLiteral("SetItCapaOperaBem"),
                {ArgKind::Delta},
                setItCapaOperaBem,
                Access::Session,
                Work::Write});
}

} // namespace zeb::appserver
