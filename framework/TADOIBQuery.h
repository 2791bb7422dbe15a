#pragma once

#include "TParameter.h"
#include "TQueryField.h"
#include "dataset/ClientDataSet.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace zeb::db {
class Database;
}

// A read-only query on the company database whose rows are a client dataset,
// so data sources, pick lists and Locate work on it. It holds one SQL text, or
// one per engine: SQL_ORACLE runs on SQLite, SQL_IB on Firebird, and a missing
// engine text falls back to SQL. Values reach the database only as bound
// parameters (":NAME"; every occurrence of a name takes the same value).
class TADOIBQuery : public zeb::data::ClientDataSet {
public:
    explicit TADOIBQuery(const QString& name = {});

    const QString& SQL() const { return sql_; }
    void SetSQL(const QString& sql);
    const QString& SQL_ORACLE() const { return sqlOracle_; }
    void SetSQL_ORACLE(const QString& sql);
    const QString& SQL_IB() const { return sqlIb_; }
    void SetSQL_IB(const QString& sql);

    // nullptr (the default) reads the framework's company database (DBGeral).
    void SetConnection(zeb::db::Database* database) { database_ = database; }
    zeb::db::Database& Connection() const;
    // The text that runs on the connected engine; zeb::Error when there is none.
    QString ActiveSQL() const;

    // Throws zeb::Error for a name that the active text does not hold.
    TParameter& ParamByName(const QString& name);
    // The parameter names of the active text, upper case, in order.
    QStringList ParamNames() const;

    // How result columns are shown; needs the query closed.
    void DeclareField(const TQueryField& field);
    const std::vector<TQueryField>& DeclaredFields() const { return declared_; }

    // Runs the active text (nothing when already open). Throws zeb::Error naming
    // a parameter without a value, zeb::db::SqlError for a refused statement;
    // the query then stays closed. Close is the dataset's.
    void Open();

private:
    void TextChanged();

    QString sql_;
    QString sqlOracle_;
    QString sqlIb_;
    zeb::db::Database* database_ = nullptr;
    std::map<QString, std::unique_ptr<TParameter>> params_;
    std::vector<TQueryField> declared_;
};
