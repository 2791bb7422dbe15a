/*
 * Serves the headers of operations: lists those of a period, hands out the next free number and
 * saves a delta of changes. The listing only reads, while the other two are registered as
 * Work::Write. Numbers come from the company's counter and are checked against the header table
 * before they are returned. The saving itself is left to HeaderSaver, with the delta decoded by
 * DeltaSaver.
 */
#include "HeaderMethods.h"

#include "CallContext.h"
#include "CallDatabase.h"
#include "HeaderSaver.h"
#include "MethodRouter.h"
#include "PacketBuilder.h"
#include "ReferenceChecks.h"
#include "SqlValue.h"
#include "database/Database.h"
#include "database/Numerator.h"

namespace zeb::appserver {

namespace {

// Headers dated from the first day to the last, both whole days included.
void getCapaOperaBem(CallContext& call) {
    // The range is half open, so the time of day on the last day does not matter. For 1 to 31
    // March it runs from 1 March 00:00 up to, but not including, 1 April 00:00, and a header of 31
    // March 23:59:59 is found.
    const QDateTime first(call.args.date(1).date(), QTime(0, 0));
    const QDateTime afterLast(call.args.date(2).date().addDays(1), QTime(0, 0));
    // The joins are LEFT so that a header whose type, reason or operator has no matching row is
    // still listed, with those names null. ITEMEXISTE is the number of items, not a yes or no: a
    // header with three items gives 3.
    QSqlQuery query = call.database->run(
        QStringLiteral(
            "SELECT C.CDEMPRESA, C.IDSIMULOPERABEM, C.NRSEQCAPAOPEBEM, C.DTCAPAOPEBEM, "
            "C.CDTIPOOPERBEM, T.NMTIPOOPERBEM, T.IDTIPOOPERBEM, C.CDMOTIVOOPER, M.NMMOTIVOOPER, "
            "C.CDOPERESPOPERA, R.NMOPERADOR AS NMOPERESPOPERA, C.IDIDENTCAPAOPER, "
            "C.DTINCCAPAOPER, C.CDOPEINCCAPA, I.NMOPERADOR AS NMOPEINCCAPA, C.DTATUCAPAOPER, "
            "C.CDOPEATUCAPA, A.NMOPERADOR AS NMOPEATUCAPA, C.IDSITCAPAOPER, "
            "(SELECT COUNT(*) FROM ITCAPAOPERABEM X WHERE X.CDEMPRESA = C.CDEMPRESA "
            "AND X.IDSIMULOPERABEM = C.IDSIMULOPERABEM "
            "AND X.NRSEQCAPAOPEBEM = C.NRSEQCAPAOPEBEM) AS ITEMEXISTE "
            "FROM CAPAOPERABEM C "
            "LEFT JOIN TIPOOPERBEM T ON T.CDEMPRESA = C.CDEMPRESA "
            "AND T.CDTIPOOPERBEM = C.CDTIPOOPERBEM "
            "LEFT JOIN MOTIVOOPER M ON M.CDEMPRESA = C.CDEMPRESA "
            "AND M.CDTIPOOPERBEM = C.CDTIPOOPERBEM AND M.CDMOTIVOOPER = C.CDMOTIVOOPER "
            "LEFT JOIN OPERADOR R ON R.CDOPERADOR = C.CDOPERESPOPERA "
            "LEFT JOIN OPERADOR I ON I.CDOPERADOR = C.CDOPEINCCAPA "
            "LEFT JOIN OPERADOR A ON A.CDOPERADOR = C.CDOPEATUCAPA "
            "WHERE C.CDEMPRESA = :CDEMPRESA AND C.DTCAPAOPEBEM >= :PRIMEIRO "
            "AND C.DTCAPAOPEBEM < :APOSULTIMO "
            "ORDER BY C.DTCAPAOPEBEM, C.DTINCCAPAOPER, C.NRSEQCAPAOPEBEM"),
        {{QStringLiteral(":CDEMPRESA"), call.args.text(0)},
         {QStringLiteral(":PRIMEIRO"), SqlValue::bindable(first)},
         {QStringLiteral(":APOSULTIMO"), SqlValue::bindable(afterLast)}});
    PacketBuilder packet(PacketLayouts::header());
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

// IDSIMULOPERABEM is left out of the search, so a number counts as taken whichever value of it the
// existing header has.
bool headerExists(CallDatabase& database, const QString& company, qint64 number) {
    return database.exists(QStringLiteral("SELECT 1 FROM CAPAOPERABEM WHERE CDEMPRESA = "
                                          ":CDEMPRESA AND NRSEQCAPAOPEBEM = :NUMERO"),
                           {{QStringLiteral(":CDEMPRESA"), company},
                            {QStringLiteral(":NUMERO"), QString::number(number)}});
}

// The counter only grows; a number already taken by a row written by other
// means is passed over.
void prxCapaOperaBem(CallContext& call) {
    const QString company = call.args.text(0);
    // Comes before the loop, so that a refused company does not draw a number from the counter.
    ReferenceChecks::company(*call.database, company);
    qint64 number = 0;
    // At least one number is always drawn. If the counter gives 41 and 42 and both have headers,
    // the loop goes on and 43 is returned. The counter is moved through the call's own
    // transaction.
    do
        number =
            db::Numerator::next(call.database->transaction(), company, db::Numerator::operation);
    while (headerExists(*call.database, company, number));
    call.result.setNumber(number);
}

void setOperaBem(CallContext& call) {
    HeaderSaver(call).apply(DeltaSaver::decode(call, 0));
}

} // namespace

void HeaderMethods::registerIn(MethodRouter& router) {

    router.add({QStringLiteral("GetCapaOperaBem"),
                {text(width::company), ArgKind::Date, ArgKind::Date},
                getCapaOperaBem});
    // Registered as a write although it returns just a number, because drawing that number moves
    // the counter.
    router.add({QStringLiteral("PrxCapaOperaBem"),
                {text(width::company), text(width::flag)},
                prxCapaOperaBem,
                Access::Session,
                Work::Write});
    router.add({QStringLiteral("SetOperaBem"),
                {ArgKind::Delta},
                setOperaBem,
                Access::Session,
                Work::Write});
}

} // namespace zeb::appserver
