/*
 * Runs one SQL statement on the shared connection when an object is built and a second when it is
 * destroyed, so a test can alter server data for the length of a scope. The static functions only
 * build SQL text, in pairs meant to be passed together as change and undo.
 */
#include "ServerChange.h"

#include "database/Database.h"
#include "framework/DBGeral.h"

namespace zeb::test {

ServerChange::ServerChange(const QString& change, const QString& undo)
    : undo_(undo) {
    DBGeral::Connection().execute(change);
}

ServerChange::~ServerChange() {
    DBGeral::Connection().execute(undo_);
}

namespace {

// The leading space lets this follow the SET clause directly. Change and undo share it, so both
// pick the same assets.
const char* const kItemsOf2 = " WHERE CDEMPRESA = '01' AND CDBEMATIVO IN (SELECT CDBEMATIVO FROM "
                              "ITCAPAOPERABEM WHERE CDEMPRESA = '01' AND NRSEQCAPAOPEBEM = '2')";

} // namespace

QString ServerChange::WriteOffItemsOf2() {
    return QStringLiteral("UPDATE BEMATIVO SET DTBAIXATOTABEMA = '2001-01-01T00:00:00.000'") +
           QLatin1String(kItemsOf2);
}

// Puts back NULL, not a remembered value, so the assets must have no date here beforehand.
QString ServerChange::UndoWriteOffItemsOf2() {
    return QStringLiteral("UPDATE BEMATIVO SET DTBAIXATOTABEMA = NULL") + QLatin1String(kItemsOf2);
}

// Copies only the header row, replacing its number with '900'. No item rows are added, and nothing
// is inserted if operation 3 does not exist.
QString ServerChange::AddOperation900() {
    return QStringLiteral(
        "INSERT INTO CAPAOPERABEM (CDEMPRESA, IDSIMULOPERABEM, NRSEQCAPAOPEBEM, DTCAPAOPEBEM, "
        "CDTIPOOPERBEM, CDMOTIVOOPER, CDOPERESPOPERA, IDIDENTCAPAOPER, IDSITCAPAOPER, "
        "DTINCCAPAOPER, CDOPEINCCAPA, DTATUCAPAOPER, CDOPEATUCAPA) SELECT CDEMPRESA, "
        "IDSIMULOPERABEM, '900', DTCAPAOPEBEM, CDTIPOOPERBEM, CDMOTIVOOPER, CDOPERESPOPERA, "
        "IDIDENTCAPAOPER, IDSITCAPAOPER, DTINCCAPAOPER, CDOPEINCCAPA, DTATUCAPAOPER, CDOPEATUCAPA "
        "FROM CAPAOPERABEM WHERE CDEMPRESA = '01' AND NRSEQCAPAOPEBEM = '3'");
}

QString ServerChange::RemoveOperation900() {
    return QStringLiteral(
        "DELETE FROM CAPAOPERABEM WHERE CDEMPRESA = '01' AND NRSEQCAPAOPEBEM = '900'");
}

} // namespace zeb::test
