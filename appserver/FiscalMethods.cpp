/*
 * Answers queries about invoice series and invoices, each by building a statement, running it on
 * the call's database and encoding the rows as the result packet. Optional filters are added as a
 * pair, a piece of SQL and its bind, so that the statement names just the binds it is given.
 * pesqSerie and vdSerie share answerSeries and differ only in the filters they pass. Tax numbers
 * are reduced to their bare form before they are compared, and that form is also written back to
 * the caller's argument. Nothing here changes the database.
 */
#include "FiscalMethods.h"

#include "CallContext.h"
#include "CallDatabase.h"
#include "MethodRouter.h"
#include "PacketBuilder.h"
#include "SqlValue.h"
#include "core/Error.h"

namespace zeb::appserver {

namespace {

const QString kAll = QStringLiteral("T");

// Tax numbers are stored bare; the screens may send them with their mask.
QString bareTaxNumber(const QString& text) {
    // Letters are kept as well as digits: "12.345-6" becomes "123456" and "AB.12/3" becomes
    // "AB123".
    QString bare;
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            bare += c;
    return bare;
}

// The branch is not part of the search, so an invoice number used in several branches gives a row
// for each. No match gives a packet without rows, not an error.
void verificaNota(CallContext& call) {
    QSqlQuery query = call.database->run(
        QStringLiteral("SELECT CDFILIAL, NRLANCTONF FROM NOTAFISCAL WHERE CDEMPRESA = :CDEMPRESA "
                       "AND NRNOTAFISC = :NRNOTAFISC ORDER BY CDFILIAL, NRLANCTONF"),
        {{QStringLiteral(":CDEMPRESA"), call.args.text(0)},
         {QStringLiteral(":NRNOTAFISC"), call.args.text(1).trimmed()}});
    PacketBuilder packet(PacketLayouts::invoiceCheck());
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

// The series of the company ("T" or no recipient) or those the recipient may
// be invoiced in, optionally one series and one recipient kind.
void answerSeries(CallContext& call, const QString& series, const QString& kind) {
    const QString company = call.args.text(0);
    const QString tax = bareTaxNumber(call.args.text(1));
    call.args.setRef(1, tax.toStdString());
    Binds binds = {{QStringLiteral(":CDEMPRESA"), company}};
    QString statement;
    // Without a tax number there is no recipient to filter by, so an empty one has the same effect
    // as "T". The kind is ignored in this case, because the table it belongs to is not in the
    // statement.
    if (call.args.text(2) == kAll || tax.isEmpty()) {
        statement = QStringLiteral("SELECT S.CDSERIE, S.DSSERIE FROM SERIENF S "
                                   "WHERE S.CDEMPRESA = :CDEMPRESA");
    } else {
        // DISTINCT is needed because the recipient can have several rows for one series, for
        // example with different kinds, and each would repeat that series.
        statement = QStringLiteral("SELECT DISTINCT S.CDSERIE, S.DSSERIE FROM SERIENFDEST D "
                                   "JOIN SERIENF S ON S.CDEMPRESA = D.CDEMPRESA "
                                   "AND S.CDSERIE = D.CDSERIE WHERE D.CDEMPRESA = :CDEMPRESA "
                                   "AND D.NRINSJURDEST = :NRINSJUR");
        binds.emplace_back(QStringLiteral(":NRINSJUR"), tax);
        if (!kind.isEmpty()) {
            statement += QStringLiteral(" AND D.IDORIGDEST = :IDORIGDEST");
            binds.emplace_back(QStringLiteral(":IDORIGDEST"), kind);
        }
    }
    // A null string, not an empty one, means no series filter; pesqSerie passes a null QString for
    // this. Both statements name SERIENF as S, so the added text fits either.
    if (!series.isNull()) {
        statement += QStringLiteral(" AND S.CDSERIE = :CDSERIE");
        binds.emplace_back(QStringLiteral(":CDSERIE"), series);
    }
    QSqlQuery query = call.database->run(statement + QStringLiteral(" ORDER BY S.CDSERIE"), binds);
    PacketBuilder packet(PacketLayouts::series());
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

void pesqSerie(CallContext& call) {
    answerSeries(call, QString(), QString());
}

void vdSerie(CallContext& call) {
    answerSeries(call, call.args.text(3).trimmed(), call.args.text(4).trimmed());
}

// Mode "1" lists the recipient's invoices (number "T" for all), mode "2"
// checks one invoice; the series narrows both unless "T" or empty.
void getNotaFiscal(CallContext& call) {
    const QString tax = bareTaxNumber(call.args.text(0));
    const QString series = call.args.text(1).trimmed();
    const QString allSeries = call.args.text(2);
    const QString number = call.args.text(3).trimmed();
    const QString mode = call.args.text(4);
    const QString kind = call.args.text(5).trimmed();
    if (mode != QLatin1String("1") && mode != QLatin1String("2"))
        throw Error(
            QStringLiteral("Modo de consulta de notas fiscais inválido: \"%1\".").arg(mode));
    // Past these checks the mode is not looked at again: both modes run the same query, and mode
    // "2" differs only in that it insists on one particular number.
    if (mode == QLatin1String("2") && (number.isEmpty() || number == kAll))
        throw Error(QStringLiteral("Informe o número da nota fiscal a verificar."));
    call.args.setRef(0, tax.toStdString());
    QString statement = QStringLiteral(
        "SELECT NRNOTAFISC, DTEMISSAO, VRNOTAFISC, CDFILIAL, NRLANCTONF, CDSERIE FROM NOTAFISCAL "
        "WHERE NRINSJURDEST = :NRINSJUR");
    Binds binds = {{QStringLiteral(":NRINSJUR"), tax}};
    if (!kind.isEmpty()) {
        statement += QStringLiteral(" AND IDORIGDEST = :IDORIGDEST");
        binds.emplace_back(QStringLiteral(":IDORIGDEST"), kind);
    }
    // The flag wins over the series: with "T" in argument 2, a series that was also sent is
    // ignored.
    if (allSeries != kAll && !series.isEmpty()) {
        statement += QStringLiteral(" AND CDSERIE = :CDSERIE");
        binds.emplace_back(QStringLiteral(":CDSERIE"), series);
    }
    if (number != kAll) {
        statement += QStringLiteral(" AND NRNOTAFISC = :NRNOTAFISC");
        binds.emplace_back(QStringLiteral(":NRNOTAFISC"), number);
    }
    QSqlQuery query =
        call.database->run(statement + QStringLiteral(" ORDER BY DTEMISSAO, NRNOTAFISC"), binds);
    PacketBuilder packet(PacketLayouts::invoice());
    packet.addRows(query);
    // NOTA is not a column of the query. It is filled in below from series and number, so series
    // "1" with number "1234" shows as "1-1234", cut to 17 characters if longer.
    const int note = packet.column(QStringLiteral("NOTA"));
    const int seriesColumn = packet.column(QStringLiteral("CDSERIE"));
    const int numberColumn = packet.column(QStringLiteral("NRNOTAFISC"));
    for (int i = 0; i < packet.rowCount(); ++i) {
        const QVariantList& row = packet.rows()[std::size_t(i)];
        packet.set(i, note,
                   QStringLiteral("%1-%2")
                       .arg(SqlValue::text(row[seriesColumn]), SqlValue::text(row[numberColumn]))
                       .left(17));
    }
    call.result.setPacket(packet.encode());
}

} // namespace

// The handlers read their arguments by position, so the order of each list must match the indexes
// used above. The tax number is a textRef in the three methods that write its bare form back with
// setRef.
void FiscalMethods::registerIn(MethodRouter& router) {

    using namespace width;
    router.add({QStringLiteral("VerificaNota"), {text(company), text(invoice)}, verificaNota});
    router.add({QStringLiteral("PesqSerie"),
                {text(company), textRef(taxNumber), textRef(flag)},
                pesqSerie});
    router.add({QStringLiteral("VDSERIE"),
                {text(company), textRef(taxNumber), textRef(flag), text(series), textRef(flag)},
                vdSerie});
    router.add({QStringLiteral("GetNotaFiscal"),
                {textRef(taxNumber), textRef(series), textRef(flag), text(invoice), text(flag),
                 textRef(flag)},
                getNotaFiscal});
}

} // namespace zeb::appserver
