/*
 * Runs a parameterised SELECT and loads its rows into the client dataset it derives from. Setting
 * a text closes the query and prunes stored parameter values; ParamByName then hands out the
 * parameters to fill. Open picks the engine's text, adapts and parses it, checks that each name
 * has a value, binds by position, and passes the rows on as an encoded packet. Connection and
 * texts must be set before ParamByName, since it looks at the active text.
 */
#include "TADOIBQuery.h"

#include "DBGeral.h"
#include "QueryResultReader.h"
#include "SqlPlaceholders.h"
#include "core/Error.h"
#include "database/Database.h"
#include "dataset/DataPacket.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

// Firebird types a bare parameter from what it meets: a literal makes it
// CHAR(1) (a longer value then fails), a NOT NULL column makes it unable to
// carry a null. A cast to the value's own type gives the behaviour SQLite has.
QString firebirdPlaceholder(const TParameter& param, const QString& queryName) {
    constexpr int longestText = 8191; // VARCHAR of UTF-8 characters
    const QVariant& value = param.Value();
    // Tested before the type, because a null QVariant can still report a type such as Double.
    if (value.isNull())
        return QStringLiteral("CAST(? AS VARCHAR(1))");
    switch (value.typeId()) {
    case QMetaType::Double:
        return QStringLiteral("CAST(? AS DOUBLE PRECISION)");
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QStringLiteral("CAST(? AS BIGINT)");
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return QStringLiteral("CAST(? AS TIMESTAMP)");
    default: {
        const qsizetype length = value.toString().size();
        if (length > longestText)
            throw zeb::Error(QStringLiteral("O valor do parâmetro %1 da consulta %2 passa de %3 "
                                            "caracteres.")
                                 .arg(param.Name(), queryName)
                                 .arg(longestText));
        // A 12-character text gives VARCHAR(12); an empty one is raised to 1, as a VARCHAR needs a
        // length of at least one.
        return QStringLiteral("CAST(? AS VARCHAR(%1))").arg(std::max<qsizetype>(length, 1));
    }
    }
}

void refuseChange(zeb::data::ClientDataSet& dataSet) {
    throw zeb::Error(QStringLiteral("A consulta %1 é somente leitura.").arg(dataSet.Name()));
}

} // namespace

TADOIBQuery::TADOIBQuery(const QString& name)
    : ClientDataSet(name) {
    // The read-only rule rests on these three handlers, so replacing one lifts the refusal for
    // that action.
    BeforeInsert = refuseChange;
    BeforeEdit = refuseChange;
    BeforeDelete = refuseChange;
}

void TADOIBQuery::SetSQL(const QString& sql) {
    sql_ = sql;
    TextChanged();
}

void TADOIBQuery::SetSQL_ORACLE(const QString& sql) {
    sqlOracle_ = sql;
    TextChanged();
}

void TADOIBQuery::SetSQL_IB(const QString& sql) {
    sqlIb_ = sql;
    TextChanged();
}

// A new text closes the query and drops the values of names no text holds any
// more. The engine is not asked here: queries are set up before the database is.
void TADOIBQuery::TextChanged() {
    Close();
    // All three texts count: a value whose name has left SQL survives while SQL_IB still holds
    // that name.
    const SqlPlaceholders texts[] = {SqlPlaceholders::Parse(sql_),
                                     SqlPlaceholders::Parse(sqlOracle_),
                                     SqlPlaceholders::Parse(sqlIb_)};
    for (auto it = params_.begin(); it != params_.end();) {
        const bool held =
            std::any_of(std::begin(texts), std::end(texts),
                        [&](const SqlPlaceholders& t) { return t.Contains(it->first); });
        // erase returns the following element; advancing an erased iterator would be invalid.
        it = held ? std::next(it) : params_.erase(it);
    }
}

// Resolved on each call, so a query without its own database follows whatever DBGeral returns at
// that moment.
zeb::db::Database& TADOIBQuery::Connection() const {
    return database_ ? *database_ : DBGeral::Connection();
}

QString TADOIBQuery::ActiveSQL() const {
    const zeb::db::Engine engine = Connection().engine();
    const QString& own = engine == zeb::db::Engine::SQLite ? sqlOracle_ : sqlIb_;
    // A text of blanks counts as missing and falls back to the common one.
    const QString& text = own.trimmed().isEmpty() ? sql_ : own;
    if (text.trimmed().isEmpty())
        throw zeb::Error(QStringLiteral("A consulta %1 não tem texto SQL para %2.")
                             .arg(Name(), zeb::db::engineName(engine)));
    return text;
}

QStringList TADOIBQuery::ParamNames() const {
    return SqlPlaceholders::Parse(ActiveSQL()).Names();
}

TParameter& TADOIBQuery::ParamByName(const QString& name) {
    // Parsed names are upper case, so the key must be too for Open to find the value.
    const QString key = name.trimmed().toUpper();
    if (!SqlPlaceholders::Parse(ActiveSQL()).Contains(key))
        throw zeb::Error(
            QStringLiteral("O parâmetro %1 não existe na consulta %2.").arg(name, Name()));
    // Created on first request and held by pointer; the returned reference stays valid until a
    // text change drops the name or the query is destroyed.
    std::unique_ptr<TParameter>& param = params_[key];
    if (!param)
        param = std::make_unique<TParameter>(key);
    return *param;
}

void TADOIBQuery::DeclareField(const TQueryField& field) {
    if (Active())
        throw zeb::Error(QStringLiteral("A consulta %1 precisa estar fechada para declarar campos.")
                             .arg(Name()));
    declared_.push_back(field);
}

void TADOIBQuery::Open() {
    if (Active())
        return;
    zeb::db::Database& database = Connection();
    const zeb::db::Dialect& dialect = database.dialect();
    // Adapted first and parsed afterwards, so positions and names belong to the text that really
    // runs.
    const SqlPlaceholders text = SqlPlaceholders::Parse(dialect.adaptScreenText(ActiveSQL()));
    // Checking every name here also guarantees that the params_.at lookups below find their entry.
    for (const QString& name : text.Names()) {
        const auto it = params_.find(name);
        if (it == params_.end() || !it->second->Assigned())
            throw zeb::Error(QStringLiteral("O parâmetro %1 da consulta %2 não foi informado.")
                                 .arg(name, Name()));
    }
    // On Firebird the casts depend on the current values, a text's length included, so the
    // statement is built anew at each Open.
    const QString statement =
        database.engine() == zeb::db::Engine::Firebird ? text.Statement([&](int occurrence) {
            return firebirdPlaceholder(*params_.at(text.Occurrences()[occurrence]), Name());
        })
                                                       : text.Statement();
    QSqlQuery query = database.prepare(statement);
    query.setForwardOnly(true);
    // Goes through occurrences, not names: "A = :ID OR B = :ID" has two "?" and needs the value
    // twice.
    for (const QString& name : text.Occurrences())
        query.addBindValue(dialect.toSql(params_.at(name)->Value()));
    zeb::db::Database::exec(query);
    const QueryResultReader::Result result =
        QueryResultReader::Read(query, database.engine(), declared_, Name());
    // Reading and encoding come before the dataset is touched, so a failure up to here leaves it
    // closed.
    const QByteArray packet = zeb::data::DataPacket::Encode(result.fields, result.rows);
    SetFieldDefs(result.fields);
    SetData(packet);
}
