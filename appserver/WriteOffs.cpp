/*
 * Carries out and reverses the write-offs of one operation. Processing takes a share of each
 * listed asset's quantity and values, keeps what it took in a BAIXABEM record, fills in the item's
 * results and marks the header last. Cancelling reads those records back, returns the amounts to
 * the assets and resets items and header. Both throw in the middle of their loops, after earlier
 * items may have been written, so they count on the caller's transaction to roll everything back.
 * WriteOffMarks uses the lookup of the latest write-off in force.
 */
#include "WriteOffs.h"

#include "CallDatabase.h"
#include "Money.h"
#include "RowStore.h"
#include "SqlValue.h"
#include "core/Error.h"
#include "database/Database.h"
#include "database/Numerator.h"

namespace zeb::appserver {

namespace {

const QStringList kAssetKey = {QStringLiteral("CDEMPRESA"), QStringLiteral("CDBEMATIVO")};
// itemKeyOf() lists its values in this same order.
const QStringList kItemKey = {QStringLiteral("CDEMPRESA"), QStringLiteral("IDSIMULOPERABEM"),
                              QStringLiteral("NRSEQCAPAOPEBEM"), QStringLiteral("NRSEQITCAPAOPE")};
const QStringList kHeaderKey = {QStringLiteral("CDEMPRESA"), QStringLiteral("IDSIMULOPERABEM"),
                                QStringLiteral("NRSEQCAPAOPEBEM")};

// The asset's values that a write-off shares out, with the columns of the
// write-off record that keep each share.
struct ValueColumn {
    const char* asset;
    const char* writeOff;
};
// The order matters: process() reads the shares at index 2 and 3 by position, and its loop and
// array are sized for four rows. A new column needs all of these changed together.
constexpr ValueColumn kValues[] = {{"VRAQUIBEMATIVO", "VRAQUIBAIXA"},
                                   {"VRINIDEPBEM", "VRINIDEPBAIXA"},
                                   {"VRJADEPBEMATIVO", "VRJADEPBAIXA"},
                                   {"VRFALTADEPBEM", "VRFALTADEPBAIXA"}};

// The statements of process() and cancel() that select a whole operation share these three
// placeholder names.
Binds operationBinds(const OperationHeader& header) {
    return {{QStringLiteral(":CDEMPRESA"), header.company},
            {QStringLiteral(":SIMUL"), header.simulation},
            {QStringLiteral(":NUMERO"), header.number}};
}

// Fifteen significant digits hide binary noise in messages: 0.1 + 0.2 shows as 0.3.
QString quantityText(double value) {
    return QString::number(value, 'g', 15);
}

// Draws until the number is free within the company, because a drawn number may already stand in
// BAIXABEM, where company and number together identify a record. Cancelled records count as taken
// too, since the check ignores their status.
QString writeOffNumber(CallDatabase& database, const QString& company) {
    qint64 number = 0;
    do
        number = db::Numerator::next(database.transaction(), company, db::Numerator::writeOff);
    while (database.exists(QStringLiteral("SELECT 1 FROM BAIXABEM WHERE CDEMPRESA = :CDEMPRESA "
                                          "AND NRSEQOPERABEM = :NUMERO"),
                           {{QStringLiteral(":CDEMPRESA"), company},
                            {QStringLiteral(":NUMERO"), QString::number(number)}}));
    return QString::number(number);
}

QVariantList itemKeyOf(const OperationHeader& header, const QString& item) {
    return {header.company, header.simulation, header.number, item};
}

} // namespace

// Returns the highest number among the matching active write-offs, or an empty text when there is
// none, in which case previousPartial is left untouched.
QString WriteOffs::lastInForce(CallDatabase& database, const QString& company, const QString& asset,
                               const QString& kind, QDateTime* previousPartial) {
    QSqlQuery query =
        database.run(QStringLiteral("SELECT W.NRSEQOPERABEM, W.DTBAIXAPARCANTE FROM BAIXABEM W "
                                    "JOIN CAPAOPERABEM C ON C.CDEMPRESA = W.CDEMPRESA "
                                    "AND C.IDSIMULOPERABEM = W.IDSIMULOPERABEM "
                                    "AND C.NRSEQCAPAOPEBEM = W.NRSEQCAPAOPEBEM "
                                    "WHERE W.CDEMPRESA = :CDEMPRESA AND W.CDBEMATIVO = :CDBEMATIVO "
                                    "AND W.IDTIPOBAIXA = :TIPO AND W.IDSITBAIXA = 'A' "
                                    "AND C.IDSITCAPAOPER <> '1'"),
                     {{QStringLiteral(":CDEMPRESA"), company},
                      {QStringLiteral(":CDBEMATIVO"), asset},
                      {QStringLiteral(":TIPO"), kind}});
    QString last;
    while (db::Database::next(query)) {
        const QString number = SqlValue::text(query.value(0));
        // Compared as integers because text order would put "9" after "10".
        if (last.isEmpty() || number.toLongLong() > last.toLongLong()) {
            last = number;
            // Overwritten with each higher number, so at the end it belongs to the record
            // returned. A NULL column gives an invalid date.
            if (previousPartial)
                *previousPartial = SqlValue::moment(query.value(1));
        }
    }
    return last;
}

void WriteOffs::process(CallDatabase& database, const OperationHeader& header,
                        const QString& operatorCode) {
    QSqlQuery items = database.run(
        QStringLiteral("SELECT NRSEQITCAPAOPE, CDBEMATIVO, QTITCAPAOPENOVO, VRITCAPAOPERA "
                       "FROM ITCAPAOPERABEM WHERE CDEMPRESA = :CDEMPRESA AND "
                       "IDSIMULOPERABEM = :SIMUL AND NRSEQCAPAOPEBEM = :NUMERO "
                       "ORDER BY DTINCITCAPA, NRSEQITCAPAOPE"),
        operationBinds(header));
    struct Item {
        QString number, asset;
        double quantity, value;
    };
    // All items are read before the loop starts, since the loop updates the very table this query
    // reads.
    QList<Item> list;
    while (db::Database::next(items))
        list.append({SqlValue::text(items.value(0)), SqlValue::text(items.value(1)),
                     SqlValue::number(items.value(2)), SqlValue::number(items.value(3))});
    // Without this check an operation with no items would still be marked as processed.
    if (list.isEmpty())
        throw Error(QStringLiteral("Bens para realização da baixa devem ser informados."));

    RowStore assets(database, QStringLiteral("BEMATIVO"), kAssetKey);
    RowStore writeOffs(database, QStringLiteral("BAIXABEM"),
                       {QStringLiteral("CDEMPRESA"), QStringLiteral("NRSEQOPERABEM")});
    RowStore itemRows(database, QStringLiteral("ITCAPAOPERABEM"), kItemKey);
    for (const Item& item : list) {
        // Looked up for each item rather than once beforehand, so an asset listed twice is judged
        // by what the earlier item left: of 10 units, an item of 4 leaves 6 for the next.
        const std::optional<QSqlRecord> asset = assets.find({header.company, item.asset});
        if (!asset)
            throw Error(QStringLiteral("Bem %1 não cadastrado.").arg(item.asset));
        const QString label = SqlValue::text(asset->value(QStringLiteral("CDPATRIBEMATIVO"))) +
                              QStringLiteral(" - ") +
                              SqlValue::text(asset->value(QStringLiteral("NMBEMATIVO")));
        if (!asset->value(QStringLiteral("DTBAIXATOTABEMA")).isNull())
            throw Error(QStringLiteral("O bem %1 já foi baixado totalmente.").arg(label));
        const double current = SqlValue::number(asset->value(QStringLiteral("QTATUABEMATIVO")));
        // Passing this check also means that current is above zero, which the division below
        // needs.
        if (item.quantity <= 0 || item.quantity > current)
            throw Error(QStringLiteral("A quantidade a baixar do bem %1 (%2) não cabe na "
                                       "quantidade atual (%3).")
                            .arg(label, quantityText(item.quantity), quantityText(current)));
        const double share = item.quantity / current;
        const double left = current - item.quantity;
        Values assetValues = {{QStringLiteral("QTATUABEMATIVO"), left}};
        Values record;
        double taken[4] = {};
        for (int i = 0; i < 4; ++i) {
            const double whole =
                SqlValue::number(asset->value(QString::fromLatin1(kValues[i].asset)));
            // The remainder is rounded first and the share taken is the difference, so the two add
            // up to the whole. Writing off 1 of 3 units worth 100.00 leaves 66.67 and takes 33.33.
            // When nothing is left the remainder is set to exactly zero, so the last write-off
            // takes every remaining cent.
            const double remaining = left <= 0 ? 0.0 : cents(whole - whole * share);
            taken[i] = cents(whole - remaining);
            assetValues.emplace_back(QString::fromLatin1(kValues[i].asset), remaining);
            record.emplace_back(QString::fromLatin1(kValues[i].writeOff), taken[i]);
        }
        // Decides both which date the asset receives and the kind stored in the record, T or P;
        // cancel() relies on the two agreeing.
        const bool total = left <= 0;
        assetValues.emplace_back(total ? QStringLiteral("DTBAIXATOTABEMA")
                                       : QStringLiteral("DTBAIXAPARCBEMA"),
                                 header.date);
        assets.update({header.company, item.asset}, assetValues);

        const QString number = writeOffNumber(database, header.company);
        // The asset record still holds the row as it was before the update above, so
        // DTBAIXAPARCANTE keeps the partial date this write-off may replace. Together with the
        // quantities before and after and the shares taken, that is what cancel() needs to put the
        // asset back.
        record.insert(
            record.end(),
            {{QStringLiteral("CDEMPRESA"), header.company},
             {QStringLiteral("NRSEQOPERABEM"), number},
             {QStringLiteral("CDBEMATIVO"), item.asset},
             {QStringLiteral("IDSIMULOPERABEM"), header.simulation},
             {QStringLiteral("NRSEQCAPAOPEBEM"), header.number},
             {QStringLiteral("NRSEQITCAPAOPE"), item.number},
             {QStringLiteral("IDTIPOBAIXA"), total ? QStringLiteral("T") : QStringLiteral("P")},
             {QStringLiteral("IDSITBAIXA"), QStringLiteral("A")},
             {QStringLiteral("QTANTESBAIXA"), current},
             {QStringLiteral("QTAPOSBAIXA"), left},
             {QStringLiteral("DTBAIXABEM"), header.date},
             {QStringLiteral("VRBAIXABEM"), item.value},
             {QStringLiteral("DTBAIXAPARCANTE"), asset->value(QStringLiteral("DTBAIXAPARCBEMA"))},
             {QStringLiteral("DTINCBAIXA"), database.now()},
             {QStringLiteral("CDOPEINCBAIXA"), operatorCode}});
        writeOffs.insert(record);

        // Positions in kValues: 2 is the share of VRJADEPBEMATIVO, 3 the share of VRFALTADEPBEM.
        const double depreciated = taken[2];
        const double bookValue = taken[3];
        // Amounts under half a cent count as zero. The book value is tested first, so an asset
        // with both shares at zero is DEP_TOT. Shares of 400 depreciated and 600 remaining give
        // DEP_PARC; 0 and 1000 give DEP_N_INI.
        const QString status = bookValue < 0.005     ? QStringLiteral("DEP_TOT")
                               : depreciated < 0.005 ? QStringLiteral("DEP_N_INI")
                                                     : QStringLiteral("DEP_PARC");
        // RESULTADO is the item's value less the book value taken: 700 against 600 gives 100, and
        // 500 gives -100.
        itemRows.update(itemKeyOf(header, item.number),
                        {{QStringLiteral("NRSEQOPERABEM"), number},
                         {QStringLiteral("DEPREC"), status},
                         {QStringLiteral("RESULTADO"), cents(item.value - bookValue)},
                         {QStringLiteral("PROPROCIONAL"), depreciated}});
    }
    // Done once, after every item has passed its checks and been written.
    RowStore(database, QStringLiteral("CAPAOPERABEM"), kHeaderKey)
        .update({header.company, header.simulation, header.number},
                {{QStringLiteral("IDSITCAPAOPER"), OperationRules::processed},
                 {QStringLiteral("DTPROCCAPAOPER"), database.now()},
                 {QStringLiteral("CDOPEPROCCAPA"), operatorCode}});
}

// Works only from records still active; when there are none, the items and the header are reset
// all the same.
void WriteOffs::cancel(CallDatabase& database, const OperationHeader& header) {
    QSqlQuery query =
        database.run(QStringLiteral("SELECT * FROM BAIXABEM WHERE CDEMPRESA = :CDEMPRESA AND "
                                    "IDSIMULOPERABEM = :SIMUL AND NRSEQCAPAOPEBEM = :NUMERO AND "
                                    "IDSITBAIXA = 'A'"),
                     operationBinds(header));
    // Collected first because the loop changes IDSITBAIXA, the column this query filters on.
    QList<QSqlRecord> records;
    while (db::Database::next(query))
        records.append(query.record());
    RowStore assets(database, QStringLiteral("BEMATIVO"), kAssetKey);
    RowStore writeOffs(database, QStringLiteral("BAIXABEM"),
                       {QStringLiteral("CDEMPRESA"), QStringLiteral("NRSEQOPERABEM")});
    for (const QSqlRecord& record : std::as_const(records)) {
        const QString asset = SqlValue::text(record.value(QStringLiteral("CDBEMATIVO")));
        const QString number = SqlValue::text(record.value(QStringLiteral("NRSEQOPERABEM")));
        // Write-offs of an asset have to be cancelled from the newest back, because each record
        // remembers the partial date that stood before it. If this operation made number 7 and
        // another one number 9, cancelling 7 first would put back a date older than the one 9
        // left.
        QSqlQuery later =
            database.run(QStringLiteral("SELECT NRSEQOPERABEM, NRSEQCAPAOPEBEM FROM BAIXABEM WHERE "
                                        "CDEMPRESA = :CDEMPRESA AND CDBEMATIVO = :CDBEMATIVO AND "
                                        "IDSITBAIXA = 'A' AND NRSEQCAPAOPEBEM <> :NUMERO"),
                         {{QStringLiteral(":CDEMPRESA"), header.company},
                          {QStringLiteral(":CDBEMATIVO"), asset},
                          {QStringLiteral(":NUMERO"), header.number}});
        while (db::Database::next(later))
            if (SqlValue::text(later.value(0)).toLongLong() > number.toLongLong())
                throw Error(QStringLiteral("O bem %1 foi baixado depois pela operação %2; "
                                           "cancele-a antes.")
                                .arg(asset, SqlValue::text(later.value(1))));
        const std::optional<QSqlRecord> current = assets.find({header.company, asset});
        if (!current)
            throw Error(QStringLiteral("Bem %1 não cadastrado.").arg(asset));
        // Adds back the units taken instead of restoring the old quantity, so changes made since
        // then survive. A write-off from 10 to 6 followed by a rise to 8 is cancelled to 8 + 10 -
        // 6 = 12.
        const double quantity = SqlValue::number(current->value(QStringLiteral("QTATUABEMATIVO"))) +
                                SqlValue::number(record.value(QStringLiteral("QTANTESBAIXA"))) -
                                SqlValue::number(record.value(QStringLiteral("QTAPOSBAIXA")));
        Values restored = {{QStringLiteral("QTATUABEMATIVO"), quantity}};
        // The shares are added to the present values for the same reason, and rounded again
        // because sums of doubles drift.
        for (const ValueColumn& column : kValues)
            restored.emplace_back(
                QString::fromLatin1(column.asset),
                cents(SqlValue::number(current->value(QString::fromLatin1(column.asset))) +
                      SqlValue::number(record.value(QString::fromLatin1(column.writeOff)))));
        // Only the date this write-off set is undone. A total one never touched the partial date,
        // so that column stays as it is.
        if (SqlValue::text(record.value(QStringLiteral("IDTIPOBAIXA"))) == QLatin1String("T"))
            restored.emplace_back(QStringLiteral("DTBAIXATOTABEMA"), QVariant());
        else
            restored.emplace_back(QStringLiteral("DTBAIXAPARCBEMA"),
                                  record.value(QStringLiteral("DTBAIXAPARCANTE")));
        assets.update({header.company, asset}, restored);
        // The record is kept with status C, so lastInForce() and a second cancel pass over it
        // while its number stays taken.
        writeOffs.update({header.company, number},
                         {{QStringLiteral("IDSITBAIXA"), QStringLiteral("C")},
                          {QStringLiteral("DTCANCBAIXA"), database.now()}});
    }
    // Clears the four columns process() filled in, for all items of the operation at once.
    database.change(QStringLiteral("UPDATE ITCAPAOPERABEM SET NRSEQOPERABEM = NULL, DEPREC = NULL, "
                                   "RESULTADO = NULL, PROPROCIONAL = NULL WHERE CDEMPRESA = "
                                   ":CDEMPRESA AND IDSIMULOPERABEM = :SIMUL AND "
                                   "NRSEQCAPAOPEBEM = :NUMERO"),
                    operationBinds(header));
    // Puts the header back to pending and drops the processing date and operator.
    RowStore(database, QStringLiteral("CAPAOPERABEM"), kHeaderKey)
        .update({header.company, header.simulation, header.number},
                {{QStringLiteral("IDSITCAPAOPER"), OperationRules::pending},
                 {QStringLiteral("DTPROCCAPAOPER"), QVariant()},
                 {QStringLiteral("CDOPEPROCCAPA"), QVariant()}});
}

} // namespace zeb::appserver
