/*
 * Sets and clears the write-off dates on an asset's BEMATIVO row, leaving its quantity and values
 * alone. Recording is checked against the current quantity: the total mark needs none left, the
 * partial mark needs some. Undoing requires a write-off of the same kind that WriteOffs still
 * finds in force. Every operation loads the asset first and throws if it is not registered.
 */
#include "WriteOffMarks.h"

#include "RowStore.h"
#include "SqlValue.h"
#include "WriteOffs.h"
#include "core/Error.h"

namespace zeb::appserver {

namespace {

// Key values passed to find and update follow this order: company, then asset.
const QStringList kAssetKey = {QStringLiteral("CDEMPRESA"), QStringLiteral("CDBEMATIVO")};

QSqlRecord requireAsset(RowStore& assets, const QString& company, const QString& asset) {
    const std::optional<QSqlRecord> row = assets.find({company, asset});
    if (!row)
        throw Error(QStringLiteral("Bem não cadastrado."));
    return *row;
}

double quantityOf(const QSqlRecord& asset) {
    return SqlValue::number(asset.value(QStringLiteral("QTATUABEMATIVO")));
}

} // namespace

void WriteOffMarks::recordTotal(CallDatabase& database, const QString& company,
                                const QString& asset, const QDate& day) {
    RowStore assets(database, QStringLiteral("BEMATIVO"), kAssetKey);
    const QSqlRecord row = requireAsset(assets, company, asset);
    if (quantityOf(row) > 0)
        throw Error(QStringLiteral("O bem %1 ainda tem %2 unidade(s); a baixa total não se aplica.")
                        .arg(asset)
                        .arg(quantityOf(row)));
    // The first date stays: a repeated call with another day does not overwrite it.
    if (row.value(QStringLiteral("DTBAIXATOTABEMA")).isNull())
        assets.update({company, asset}, {{QStringLiteral("DTBAIXATOTABEMA"), day.startOfDay()}});
}

double WriteOffMarks::recordPartial(CallDatabase& database, const QString& company,
                                    const QString& asset, const QDateTime& date) {
    RowStore assets(database, QStringLiteral("BEMATIVO"), kAssetKey);
    const QSqlRecord row = requireAsset(assets, company, asset);
    if (quantityOf(row) <= 0)
        throw Error(
            QStringLiteral("O bem %1 não tem unidades; a baixa parcial não se aplica.").arg(asset));
    // An invalid date leaves the mark as it is, yet the value is still returned.
    if (date.isValid() && SqlValue::moment(row.value(QStringLiteral("DTBAIXAPARCBEMA"))) != date)
        assets.update({company, asset}, {{QStringLiteral("DTBAIXAPARCBEMA"), date}});
    // The row was read before the update, which changes only the date, so this value is still
    // current.
    return SqlValue::number(row.value(QStringLiteral("VRAQUIBEMATIVO")));
}

void WriteOffMarks::undoTotal(CallDatabase& database, const QString& company,
                              const QString& asset) {
    RowStore assets(database, QStringLiteral("BEMATIVO"), kAssetKey);
    const QSqlRecord row = requireAsset(assets, company, asset);
    // Already clear counts as done, so a repeated undo succeeds without looking for a write-off.
    if (row.value(QStringLiteral("DTBAIXATOTABEMA")).isNull())
        return;
    if (WriteOffs::lastInForce(database, company, asset, QStringLiteral("T")).isEmpty())
        throw Error(QStringLiteral("O bem %1 não tem baixa total de uma operação processada a "
                                   "desfazer.")
                        .arg(asset));
    assets.update({company, asset}, {{QStringLiteral("DTBAIXATOTABEMA"), QVariant()}});
}

void WriteOffMarks::undoPartial(CallDatabase& database, const QString& company,
                                const QString& asset) {
    RowStore assets(database, QStringLiteral("BEMATIVO"), kAssetKey);
    requireAsset(assets, company, asset);
    // Receives the partial date that stood before the latest partial write-off. With partial
    // write-offs on 10 March and 5 May, the undo puts 10 March back; with only one, the date is
    // invalid and the column becomes NULL. The write-off record itself is not changed here, so a
    // repeated call finds the same record and writes the same date.
    QDateTime previous;
    if (WriteOffs::lastInForce(database, company, asset, QStringLiteral("P"), &previous).isEmpty())
        throw Error(QStringLiteral("O bem %1 não tem baixa parcial de uma operação processada a "
                                   "desfazer.")
                        .arg(asset));
    assets.update({company, asset}, {{QStringLiteral("DTBAIXAPARCBEMA"),
                                      previous.isValid() ? QVariant(previous) : QVariant()}});
}

} // namespace zeb::appserver
