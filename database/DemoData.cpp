/*
 * Fills an empty database with demonstration data, where empty means that EMPRESA has no rows.
 * loadDemoData() returns quietly when companies exist, while generateDemo() throws. Both take a
 * missing password from the environment through withPassword().
 */
#include "database/DemoData.h"

#include "core/Error.h"
#include "database/DemoGenerator.h"
#include "database/Transaction.h"

namespace zeb::db {

namespace {

DemoOptions withPassword(DemoOptions options) {
    if (options.password.isEmpty())
        options.password = qEnvironmentVariable("ZEB_DEMO_PASSWORD");
    if (options.password.isEmpty())
        throw Error(QStringLiteral("Defina a variável de ambiente ZEB_DEMO_PASSWORD com a senha "
                                   "dos operadores de demonstração."));
    return options;
}

} // namespace

bool demoDataPresent(Database& database) {
    QSqlQuery query = database.prepare(QStringLiteral("SELECT COUNT(*) FROM EMPRESA"));
    Database::exec(query);
    return Database::next(query) && query.value(0).toInt() > 0;
}

bool loadDemoData(Database& database, const DemoOptions& options) {
    if (demoDataPresent(database))
        return false;
    generateDemo(database, options);
    return true;
}

void generateDemo(Database& database, const DemoOptions& options) {
    const DemoOptions complete = withPassword(options);
    // The password check and the generator, which validates the sizes and builds its data in
    // memory, come before the transaction, so wrong options fail before it starts.
    DemoGenerator generator(complete);
    Transaction transaction(database, Transaction::Mode::Write);
    // Checked again inside the transaction, since generateDemo() can be called directly or
    // companies may have been added after the check in loadDemoData().
    if (demoDataPresent(database))
        throw Error(QStringLiteral("O banco de dados já tem empresas cadastradas; a demonstração "
                                   "só é gerada num banco vazio."));
    generator.write(transaction);
    transaction.commit();
}

} // namespace zeb::db
