/*
 * Serves the remote methods for the accounting entries of an operation's item. The handlers take
 * their arguments by position, bind them to a fixed statement and return the rows as an encoded
 * packet. The lookups list the accounts and histories permitted for the operation's type, and the
 * two check methods reuse the same statements narrowed to one code. Saving takes another path: the
 * delta is decoded and handed to EntrySaver. The order of the parameters in registerIn is what
 * gives the argument indexes in the handlers their meaning.
 */
#include "AccountingMethods.h"

#include "CallContext.h"
#include "CallDatabase.h"
#include "EntrySaver.h"
#include "MethodRouter.h"
#include "OperationRules.h"
#include "PacketBuilder.h"

namespace zeb::appserver {

namespace {

// Arguments (company, entry type, operation, item, …) as bound values.
Binds entryBinds(const CallContext& call) {
    // The simulation indicator is fixed to real, so these lookups never see simulated operations.
    // The item (argument 3) is left out because the statements for permitted codes have no
    // placeholder for it.
    return {{QStringLiteral(":CDEMPRESA"), call.args.text(0)},
            {QStringLiteral(":TIPO"), call.args.text(1)},
            {QStringLiteral(":SIMUL"), OperationRules::real},
            {QStringLiteral(":NUMERO"), call.args.text(2)}};
}

// The operation's header supplies its type, and the type supplies the accounts. The text ends
// inside the WHERE clause so that callers can append a further condition or an ORDER BY.
const QString kAccountsOfType = QStringLiteral(
    "SELECT A.CDCONTCTBL, A.NMCONTCTBL FROM CAPAOPERABEM C "
    "JOIN CONTCTBLTIPOOPER T ON T.CDEMPRESA = C.CDEMPRESA AND T.CDTIPOOPERBEM = C.CDTIPOOPERBEM "
    "JOIN CONTCTBL A ON A.CDCONTCTBL = T.CDCONTCTBL "
    "WHERE C.CDEMPRESA = :CDEMPRESA AND C.IDSIMULOPERABEM = :SIMUL "
    "AND C.NRSEQCAPAOPEBEM = :NUMERO AND T.IDTIPOOPERCONT = :TIPO AND A.IDTIPOCONT = 'A'");

// Histories are permitted per account, not just per operation type, so this statement needs :CONTA
// besides the values from entryBinds.
const QString kHistoriesOfAccount = QStringLiteral(
    "SELECT H.CDHISTPADR, H.DSHISTPADR FROM CAPAOPERABEM C "
    "JOIN HISTPADRTIPOOPER T ON T.CDEMPRESA = C.CDEMPRESA AND T.CDTIPOOPERBEM = C.CDTIPOOPERBEM "
    "JOIN HISTPADR H ON H.CDHISTPADR = T.CDHISTPADR "
    "WHERE C.CDEMPRESA = :CDEMPRESA AND C.IDSIMULOPERABEM = :SIMUL "
    "AND C.NRSEQCAPAOPEBEM = :NUMERO AND T.IDTIPOOPERCONT = :TIPO AND T.CDCONTCTBL = :CONTA");

// Looks at the entries stored for one item. The history check appends a condition on CDHISTPADR,
// which makes the match narrower than account and type alone.
const QString kHeldByItem = QStringLiteral(
    "SELECT 1 FROM CTBLITCAPA WHERE CDEMPRESA = :CDEMPRESA AND IDSIMULOPERABEM = :SIMUL "
    "AND NRSEQCAPAOPEBEM = :NUMERO AND NRSEQITCAPAOPE = :ITEM AND IDTIPOOPERCONT = :TIPO "
    "AND CDCONTCTBL = :CONTA");

// Common path of the three list methods: run, collect the rows, encode. A query without rows still
// sets a packet as the result.
void answer(CallContext& call, const Layout& layout, const QString& statement, const Binds& binds) {
    QSqlQuery query = call.database->run(statement, binds);
    PacketBuilder packet(layout);
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

// One row when the code is allowed, a second one when the item holds it already.
void answerCheck(CallContext& call, const Layout& layout, const QString& allowed,
                 const Binds& allowedBinds, const QString& held, const Binds& heldBinds) {
    QSqlQuery query = call.database->run(allowed, allowedBinds);
    PacketBuilder packet(layout);
    // The row count is the answer: 0 means not permitted, 1 permitted, and one more row that the
    // item has it already. For a code that is not permitted the second query is not run at all.
    if (packet.addRows(query) > 0 && call.database->exists(held, heldBinds)) {
        // Copied before the call, so that the row being added does not refer into the list that is
        // growing.
        const QVariantList first = packet.rows().front();
        packet.addRow(first);
    }
    call.result.setPacket(packet.encode());
}

// The arguments here are company, operation and item, with no entry type; entryBinds would read
// the wrong positions, so the binds are built in place. The left joins keep entries whose account
// or history has no matching row.
void getCtblItCapa(CallContext& call) {
    answer(call, PacketLayouts::entry(),
           QStringLiteral(
               "SELECT E.CDEMPRESA, E.NRSEQCAPAOPEBEM, E.NRSEQITCAPAOPE, E.CDCONTCTBL, "
               "E.IDTIPOOPERCONT, E.NRSEQCTBLITCAPA, E.VRCONTCTBLITC, E.DTINCCTBLITC, "
               "E.CDOPEINCCTBLITC, E.DTATUOPECTBLITC, E.CDOPEATUCTBLITC, A.NMCONTCTBL, "
               "E.CDHISTPADR, H.DSHISTPADR, E.IDCTBLITCAPA AS LOCATE, E.CDCENTCUST, E.CDFILIAL "
               "FROM CTBLITCAPA E LEFT JOIN CONTCTBL A ON A.CDCONTCTBL = E.CDCONTCTBL "
               "LEFT JOIN HISTPADR H ON H.CDHISTPADR = E.CDHISTPADR "
               "WHERE E.CDEMPRESA = :CDEMPRESA AND E.IDSIMULOPERABEM = :SIMUL "
               "AND E.NRSEQCAPAOPEBEM = :NUMERO AND E.NRSEQITCAPAOPE = :ITEM "
               "ORDER BY E.NRSEQCTBLITCAPA, E.IDTIPOOPERCONT, E.IDCTBLITCAPA"),
           {{QStringLiteral(":CDEMPRESA"), call.args.text(0)},
            {QStringLiteral(":SIMUL"), OperationRules::real},
            {QStringLiteral(":NUMERO"), call.args.text(1)},
            {QStringLiteral(":ITEM"), call.args.text(2)}});
}

void getContCtbl(CallContext& call) {
    answer(call, PacketLayouts::account(),
           kAccountsOfType + QStringLiteral(" ORDER BY A.CDCONTCTBL"), entryBinds(call));
}

// The account is argument 4 because the item sits at 3, which this lookup accepts but does not
// read.
void getHistPadr(CallContext& call) {
    Binds binds = entryBinds(call);
    binds.emplace_back(QStringLiteral(":CONTA"), call.args.text(4));
    answer(call, PacketLayouts::history(),
           kHistoriesOfAccount + QStringLiteral(" ORDER BY H.CDHISTPADR"), binds);
}

void getVdContCtbl(CallContext& call) {
    Binds allowed = entryBinds(call);
    allowed.emplace_back(QStringLiteral(":CONTA"), call.args.text(4));
    // The copy is taken before :ITEM is added, since only kHeldByItem has that placeholder.
    Binds held = allowed;
    held.emplace_back(QStringLiteral(":ITEM"), call.args.text(3));
    answerCheck(call, PacketLayouts::account(),
                kAccountsOfType + QStringLiteral(" AND A.CDCONTCTBL = :CONTA"), allowed,
                kHeldByItem, held);
}

void getVdHistPadr(CallContext& call) {
    Binds allowed = entryBinds(call);
    allowed.emplace_back(QStringLiteral(":CONTA"), call.args.text(4));
    // The history is bound before the copy because both statements, with their appended
    // conditions, refer to :HISTORICO.
    allowed.emplace_back(QStringLiteral(":HISTORICO"), call.args.text(5));
    Binds held = allowed;
    held.emplace_back(QStringLiteral(":ITEM"), call.args.text(3));
    answerCheck(call, PacketLayouts::history(),
                kHistoriesOfAccount + QStringLiteral(" AND H.CDHISTPADR = :HISTORICO"), allowed,
                kHeldByItem + QStringLiteral(" AND CDHISTPADR = :HISTORICO"), held);
}

void setCtblItCapa(CallContext& call) {
    EntrySaver(call).apply(DeltaSaver::decode(call, 0));
}

} // namespace

void AccountingMethods::registerIn(MethodRouter& router) {

    using namespace width;
    // The qualification is needed: inside its own initializer the new variable already hides the
    // constant of the same name. The other widths are reachable through the using directive.
    const Param company = text(width::company);
    const Param type = text(flag);
    const Param operation = text(number);
    const Param item = text(number);
    router.add({QStringLiteral("GetCtblItCapa"), {company, operation, item}, getCtblItCapa});
    router.add({QStringLiteral("GetContCtbl"), {company, type, operation, item}, getContCtbl});
    router.add({QStringLiteral("GetHistPadr"),
                {company, type, operation, item, text(account)},
                getHistPadr});
    router.add({QStringLiteral("GetVdContCtbl"),
                {company, type, operation, item, text(account)},
                getVdContCtbl});
    router.add({QStringLiteral("GetVdHistPadr"),
                {company, type, operation, item, text(account), text(history)},
                getVdHistPadr});
    // The only method here that changes data, hence the explicit Work::Write; the lookups rely on
    // the defaults of the entry.
    router.add({QStringLiteral("SetCtblItCapa"),
                {ArgKind::Delta},
                setCtblItCapa,
                Access::Session,
                Work::Write});
}

} // namespace zeb::appserver
