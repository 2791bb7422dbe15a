/*
 * Checks the specification rows a client sends for an operation item before DeltaSaver stores them
 * in ESPECITCAPA. Insert and modify share checkRow(), which first requires the operation and item
 * to be open, then looks up the specification through the operation's type, then tests the value
 * against the kind found. Delete needs only the first of these. A failed check throws Error.
 */
#include "ItemAttributeSaver.h"

#include "CallContext.h"
#include "OperationItem.h"
#include "SqlValue.h"
#include "core/Error.h"
#include "database/Database.h"

#include <QLocale>
#include <QRegularExpression>

namespace zeb::appserver {

namespace {

// Positions are used as indexes: keyOf() rewrites 1, and checkRow() reads 0 to 3 for the item and
// 4 for the specification code.
const QStringList kKey = {QStringLiteral("CDEMPRESA"), QStringLiteral("IDSIMULOPERABEM"),
                          QStringLiteral("NRSEQCAPAOPEBEM"), QStringLiteral("NRSEQITCAPAOPE"),
                          QStringLiteral("CDESPECIFICABEM")};
// One column for each kind of value: text, date and number.
const QStringList kWritable = {QStringLiteral("DSESPECITCAPAOP"), QStringLiteral("DTESPECITCAPAOP"),
                               QStringLiteral("VRESPECITCAPAOP")};

// Tests the calendar too, not just the shape: 31/02/2024 is refused.
bool isDate(const QString& text) {
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy")).isValid();
}

// Takes a comma or a point as decimal mark but no thousands separator: "-3,5" and "10.25" pass,
// "1.234,56" and ",5" do not.
bool isNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    return number.match(text).hasMatch();
}

} // namespace

ItemAttributeSaver::ItemAttributeSaver(CallContext& call)
    : DeltaSaver(call, QStringLiteral("ESPECITCAPA"), kKey, kWritable,
                 {QStringLiteral("DTINCESPEOPERA"), QStringLiteral("CDOPEINCESPOPER"),
                  QStringLiteral("DTATUOPEESPOPER"), QStringLiteral("CDOPEATUESPOPER")}) {}

QVariantList ItemAttributeSaver::keyOf(const DeltaRow& row, bool original) const {
    QVariantList key = DeltaSaver::keyOf(row, original);
    key[1] = OperationRules::simulationOr(SqlValue::text(key[1]));
    return key;
}

QString ItemAttributeSaver::duplicateMessage() const {
    return QStringLiteral("Especificação já cadastrada.");
}

// Works on the key as it will be after the change, hence keyOf() with false.
void ItemAttributeSaver::checkRow(const DeltaRow& row) {
    const QVariantList key = keyOf(row, false);
    const OperationHeader header =
        OperationItem::requireOpen(database(), SqlValue::text(key[0]), SqlValue::text(key[1]),
                                   SqlValue::text(key[2]), SqlValue::text(key[3]));
    // The type comes from the stored header, not from the client. The join finds a row only if the
    // code exists and that type allows it, so both failures give the same message.
    QSqlQuery query = database().run(
        QStringLiteral("SELECT E.IDESPECIFICABEM FROM ESPECTIPOOPER T JOIN ESPECIFICABEM E ON "
                       "E.CDEMPRESA = T.CDEMPRESA AND E.CDESPECIFICABEM = T.CDESPECIFICABEM "
                       "WHERE T.CDEMPRESA = :CDEMPRESA AND T.CDTIPOOPERBEM = :CDTIPOOPERBEM "
                       "AND T.CDESPECIFICABEM = :CODIGO"),
        {{QStringLiteral(":CDEMPRESA"), header.company},
         {QStringLiteral(":CDTIPOOPERBEM"), header.type},
         {QStringLiteral(":CODIGO"), key[4]}});
    if (!db::Database::next(query))
        throw Error(QStringLiteral("Especificação não cadastrada."));
    const QString kind = SqlValue::text(query.value(0));
    const QString text = row.text(QStringLiteral("DSESPECITCAPAOP")).trimmed();
    const QString date = row.text(QStringLiteral("DTESPECITCAPAOP")).trimmed();
    const QString number = row.text(QStringLiteral("VRESPECITCAPAOP")).trimmed();
    // Only catches a row with no value at all. The kind tests below look at their own column: for
    // kind "02" with just the text filled, this test passes and isNumber() then refuses the empty
    // number.
    if (text.isEmpty() && date.isEmpty() && number.isEmpty())
        throw Error(QStringLiteral("Valor deve ser informado"));
    if (kind == QLatin1String("01") && !isDate(date))
        throw Error(
            QStringLiteral("Data inválida na especificação: \"%1\" (use DD/MM/AAAA).").arg(date));
    if (kind == QLatin1String("02") && !isNumber(number))
        throw Error(QStringLiteral("Valor inválido na especificação: \"%1\".").arg(number));
}

// Values stays unnamed because the server adds no column of its own to these rows.
void ItemAttributeSaver::checkInsert(const DeltaRow& row, Values&) {
    checkRow(row);
}

void ItemAttributeSaver::checkModify(const DeltaRow& row, const QSqlRecord&, Values&) {
    checkRow(row);
}

// Uses the stored key, since there is no client row to read on delete.
void ItemAttributeSaver::checkDelete(const QSqlRecord& stored) {
    OperationItem::requireOpen(database(), storedText(stored, QStringLiteral("CDEMPRESA")),
                               storedText(stored, QStringLiteral("IDSIMULOPERABEM")),
                               storedText(stored, QStringLiteral("NRSEQCAPAOPEBEM")),
                               storedText(stored, QStringLiteral("NRSEQITCAPAOPE")));
}

} // namespace zeb::appserver
