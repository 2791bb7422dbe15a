/*
 * Holds the model and the steps for filling a database with demo records. The build methods take
 * no transaction and the write methods each receive one, so lists of plain structs carry the data
 * between the two groups. The lists, the counters and the random engine are shared by the whole
 * object, and each draw moves the engine on. The sequence of draws is therefore part of the
 * result: adding, removing or reordering one changes the values drawn after it.
 */
#pragma once

#include "database/DemoData.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <random>

namespace zeb::db {

class Transaction;

// Builds the demo data in memory, deterministically from the options (only the
// password salts are random), and writes it through one transaction.
class DemoGenerator {
public:
    explicit DemoGenerator(const DemoOptions& options);

    void write(Transaction& transaction);

private:
    // Numbers start at zero and dates start as null QDate values, so a field nobody fills is
    // recognisable as unset.
    struct Asset {
        QString company;
        QString code;
        QString patrimony;
        QString name;
        QString group;
        QString branch;
        QString costCentre;
        QString sector;
        QString supplier;
        QString location;
        double quantity = 0;
        double acquiredQuantity = 0;
        QDate acquired;
        double value = 0;
        double initialDepreciation = 0;
        double depreciated = 0;
        double remaining = 0;
        double annualRate = 0;
        int lifeMonths = 0;
        int monthsDepreciated = 0;
        QDate depreciationStart;
        QDate lastDepreciation;
        QDate depreciationEnd;
        // Stays null unless assigned; test it with isNull() or isValid() before using it as a
        // date.
        QDate totalWriteOff;
        QDate partialWriteOff;
        bool used = false;
    };
    struct Person {
        QString code;
        QString taxNumber;
        QString name;
        QString tradeName;
        QString personType; // "F" or "J"
        QString kind;       // "C" client, "F" supplier
        QStringList series;
    };
    // Refers to the other party by tax number and has no field for the person's code.
    struct Invoice {
        QString company;
        QString branch;
        QString entry;
        QString number;
        QString series;
        QDate issued;
        double value = 0;
        QString taxNumber;
        QString kind;
    };
    struct Entry {
        QString order;
        QString type; // "C" or "D"
        QString account;
        double value = 0;
        QString history;
    };

    // Deterministic draws, the same on every platform.
    int draw(int low, int high);
    bool chance(int percent);

    QString companyCode(int company) const;
    QString branchCode(int company, int branch) const;
    QStringList costCentresOf(const QString& branch) const;

    void buildAssets();
    void buildPeople();
    void buildInvoices();

    void writeCompanies(Transaction& transaction);
    void writePlaces(Transaction& transaction);
    void writePeople(Transaction& transaction);
    void writeOperators(Transaction& transaction);
    void writeOperationTypes(Transaction& transaction);
    void writeAccounting(Transaction& transaction);
    void writeInvoices(Transaction& transaction);
    void writeOperations(Transaction& transaction);
    void writeAssets(Transaction& transaction);
    void writeCounters(Transaction& transaction);

    // The result is a pointer to a mutable Asset, so changes made through it reach the object it
    // points to, not a copy.
    Asset* pickAsset(const QString& company, bool severalUnits);
    const Invoice* invoiceFor(const QString& company, const Person& person) const;
    QList<Entry> entriesFor(const QString& typeIdentifier, const QString& group, double value,
                            double acquisition, double depreciated) const;

    DemoOptions options_;
    QDate today_;
    QDate lastDepreciation_;
    // The C++ standard fixes the output sequence of mt19937 for a given seed, but not the
    // algorithms of its distributions, which may differ between library implementations.
    std::mt19937 random_;
    // Appending to a QList may move its elements, so a pointer into this list must not be kept
    // across an append.
    QList<Asset> assets_;
    QList<Person> people_;
    QList<Invoice> invoices_;
    // A key joins both parts with a slash, and value() on an absent key yields 0.
    QHash<QString, qint64> counters_; // "company/kind" -> last number used
};

} // namespace zeb::db
