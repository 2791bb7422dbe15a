/*
 * Answers the calls about the specifications of one operation item. The two reads run a query on
 * the call's database and return the rows as an encoded packet; the write decodes the client's
 * delta and leaves the rules to ItemAttributeSaver. Handlers fetch arguments by position, so their
 * indexes must match the signatures in registerIn().
 */
#include "ItemAttributeMethods.h"

#include "CallContext.h"
#include "CallDatabase.h"
#include "ItemAttributeSaver.h"
#include "MethodRouter.h"
#include "OperationRules.h"
#include "PacketBuilder.h"
#include "database/Database.h"

namespace zeb::appserver {

namespace {

// The parameters operation and item are argument positions, not values, because the two reads
// place them differently. The order of the binds is fixed too: getVdEspec() picks them by index.
Binds itemBinds(const CallContext& call, int operation, int item) {
    return {{QStringLiteral(":CDEMPRESA"), call.args.text(0)},
            {QStringLiteral(":SIMUL"), OperationRules::real},
            {QStringLiteral(":NUMERO"), call.args.text(operation)},
            {QStringLiteral(":ITEM"), call.args.text(item)}};
}

// VALOR is the value of the row's kind, as the grid shows it.
void getEspecItCapa(CallContext& call) {
    // VALOR is null when the kind is none of the three, or when the left join finds no
    // ESPECIFICABEM row; the specification itself is still listed.
    QSqlQuery query = call.database->run(
        QStringLiteral(
            "SELECT S.CDEMPRESA, S.IDSIMULOPERABEM, S.NRSEQCAPAOPEBEM, S.NRSEQITCAPAOPE, "
            "S.CDESPECIFICABEM, E.NMESPECIFICABEM, E.IDESPECIFICABEM, S.DSESPECITCAPAOP, "
            "S.DTESPECITCAPAOP, S.VRESPECITCAPAOP, S.DTINCESPEOPERA, S.CDOPEINCESPOPER, "
            "S.DTATUOPEESPOPER, S.CDOPEATUESPOPER, "
            "CASE E.IDESPECIFICABEM WHEN '01' THEN S.DTESPECITCAPAOP "
            "WHEN '02' THEN S.VRESPECITCAPAOP WHEN '03' THEN S.DSESPECITCAPAOP END AS VALOR "
            "FROM ESPECITCAPA S LEFT JOIN ESPECIFICABEM E ON E.CDEMPRESA = S.CDEMPRESA "
            "AND E.CDESPECIFICABEM = S.CDESPECIFICABEM "
            "WHERE S.CDEMPRESA = :CDEMPRESA AND S.IDSIMULOPERABEM = :SIMUL "
            "AND S.NRSEQCAPAOPEBEM = :NUMERO AND S.NRSEQITCAPAOPE = :ITEM "
            "ORDER BY S.CDESPECIFICABEM"),
        itemBinds(call, 1, 2));
    PacketBuilder packet(PacketLayouts::itemSpecification());
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

// No row: the operation's type does not allow the code; one row: allowed and
// free; two rows: the item already holds it.
void getVdEspec(CallContext& call) {
    // The code is argument 1 here, which moves the operation to 2 and the item to 3. Appended
    // last, :CODIGO becomes binds[4].
    Binds binds = itemBinds(call, 2, 3);
    binds.emplace_back(QStringLiteral(":CODIGO"), call.args.text(1));
    // The type is read from the operation's header, so the client does not send it. binds[3] is
    // left out because this statement has no :ITEM.
    QSqlQuery allowed = call.database->run(
        QStringLiteral("SELECT E.CDESPECIFICABEM, E.NMESPECIFICABEM, E.IDESPECIFICABEM "
                       "FROM CAPAOPERABEM C JOIN ESPECTIPOOPER T ON T.CDEMPRESA = C.CDEMPRESA "
                       "AND T.CDTIPOOPERBEM = C.CDTIPOOPERBEM JOIN ESPECIFICABEM E ON "
                       "E.CDEMPRESA = T.CDEMPRESA AND E.CDESPECIFICABEM = T.CDESPECIFICABEM "
                       "WHERE C.CDEMPRESA = :CDEMPRESA AND C.IDSIMULOPERABEM = :SIMUL "
                       "AND C.NRSEQCAPAOPEBEM = :NUMERO AND T.CDESPECIFICABEM = :CODIGO"),
        {binds[0], binds[1], binds[2], binds[4]});
    PacketBuilder packet(PacketLayouts::specificationCheck());
    // ESPECITCAPA is asked only if the type allows the code, so a code that is not allowed gives
    // no row even when the item holds it.
    if (packet.addRows(allowed) > 0 &&
        call.database->exists(QStringLiteral("SELECT 1 FROM ESPECITCAPA WHERE CDEMPRESA = "
                                             ":CDEMPRESA AND IDSIMULOPERABEM = :SIMUL AND "
                                             "NRSEQCAPAOPEBEM = :NUMERO AND NRSEQITCAPAOPE = "
                                             ":ITEM AND CDESPECIFICABEM = :CODIGO"),
                              binds)) {
        // A copy, so that adding a row to the packet cannot disturb the row being added.
        const QVariantList held = packet.rows().front();
        packet.addRow(held);
    }
    call.result.setPacket(packet.encode());
}

void setEspecItBem(CallContext& call) {
    ItemAttributeSaver(call).apply(DeltaSaver::decode(call, 0));
}

} // namespace

// The parameter order is what the handlers index: {company, number, number} gives itemBinds(call,
// 1, 2), and {company, code, number, number} gives itemBinds(call, 2, 3).
void ItemAttributeMethods::registerIn(MethodRouter& router) {

    const Param company = text(width::company);
    const Param number = text(width::number);
    router.add({QStringLiteral("GetEspecItCapa"), {company, number, number}, getEspecItCapa});
    router.add({QStringLiteral("GetVdEspec"),
                {company, text(width::specificationCode), number, number},
                getVdEspec});
    // The only one of the three that changes data, hence Work::Write.
    router.add({QStringLiteral("SetEspecItBem"),
                {ArgKind::Delta},
                setEspecItBem,
                Access::Session,
                Work::Write});
}

} // namespace zeb::appserver
