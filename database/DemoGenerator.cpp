/*
 * Builds a complete set of demonstration data in memory and writes it through one transaction. The
 * constructor checks the sizes, then draws assets and invoices from a generator with a fixed seed,
 * so the sequence of draw() calls decides the data. write() inserts master rows before the rows
 * that refer to them. writeOperations() plans the operations, applies the processed ones to
 * assets_, has the assets written and then writes the items, which show each asset as it was
 * before. Numbers used on the way gather in counters_, which writeCounters() hands to Numerator
 * last.
 */
#include "database/DemoGenerator.h"

#include "core/Error.h"
#include "database/Numerator.h"
#include "database/RowInserter.h"
#include "database/TaxNumber.h"
#include "database/Transaction.h"

#include <cmath>

namespace zeb::db {

namespace {

// Fixed, so that the same sizes and the same day draw the same assets and invoices. When the
// options give no day, the current date still moves every date and the months depreciated.
constexpr quint32 seed = 500;

// The values are whole amounts for one unit; buildAssets() multiplies them by the number of units.
// lifeMonths sets both the yearly rate and the end of depreciation. assetNames needs all four
// entries, because one is drawn by index without a check.
struct Group {
    const char* code;
    const char* name;
    int lifeMonths;
    int minimumValue;
    int maximumValue;
    int maximumUnits; // more than 1: sometimes bought in lots
    const char* assetNames[4];
};

// The position matters as much as the code: buildAssets() picks by position, and groupIndex()
// turns it into the last two digits of the group's accounts. A new group therefore also needs an
// asset account and a depreciation account in the chart below, such as 123010007 and 123020007.
const Group groups[] = {
    {"000001",
     "Máquinas e Equipamentos",
     120,
     15000,
     250000,
     1,
     {"Torno CNC", "Fresadora universal", "Prensa hidráulica", "Compressor de ar"}},
    {"000002",
     "Veículos",
     60,
     60000,
     420000,
     1,
     {"Caminhão baú", "Utilitário de carga", "Empilhadeira", "Automóvel sedã"}},
    {"000003",
     "Móveis e Utensílios",
     120,
     300,
     4500,
     12,
     {"Mesa de escritório", "Cadeira giratória", "Armário de aço", "Estante industrial"}},
    {"000004",
     "Computadores e Periféricos",
     60,
     1800,
     12000,
     10,
     {"Notebook corporativo", "Monitor 27 polegadas", "Servidor de rede", "Impressora laser"}},
    {"000005",
     "Edificações",
     300,
     400000,
     2500000,
     1,
     {"Galpão industrial", "Prédio administrativo", "Depósito", "Guarita"}},
    {"000006",
     "Ferramentas",
     60,
     200,
     6000,
     8,
     {"Jogo de chaves", "Furadeira de bancada", "Esmerilhadeira", "Solda MIG"}},
};

// Used for the first companies in order; writeCompanies() makes up a numbered name for those
// beyond the list.
const char* companyNames[] = {"Metalúrgica Horizonte S.A.", "Comercial Serra Azul Ltda."};

// Branch number n takes entry n - 1 and the list starts again after twelve, when writePlaces()
// adds the number to the name to keep names apart.
const char* cities[] = {"São Paulo", "Campinas", "Curitiba",       "Porto Alegre",
                        "Recife",    "Salvador", "Belo Horizonte", "Goiânia",
                        "Manaus",    "Belém",    "Florianópolis",  "Vitória"};

// The position gives the code: the first is 0001. costCentresOf() relies on these codes running
// without gaps from 1 to the size of the list.
const char* costCentres[] = {"Administração",
                             "Produção",
                             "Manutenção",
                             "Comercial",
                             "Logística",
                             "Tecnologia da Informação",
                             "Controle de Qualidade",
                             "Financeiro"};

const char* sectors[] = {"Escritório", "Fábrica", "Almoxarifado", "Expedição", "Garagem"};

// Copied as plain text into the location of an asset; unlike sectors and cost centres, they have
// no table of their own.
const char* places[] = {"Bloco A - Térreo", "Bloco A - 1º andar", "Bloco B - Galpão 2",
                        "Pátio externo",    "Sala de servidores", "Depósito central"};

// legal decides two things together in buildPeople(): the person type, J or F, and whether the tax
// number is a CNPJ or a CPF.
struct Party {
    const char* name;
    const char* tradeName;
    bool legal;
};

// The third entry must stay the same party as the second supplier below, because buildPeople()
// gives those two one tax number by position.
const Party clientList[] = {
    {"Auto Peças Bandeirantes Ltda.", "Bandeirantes Peças", true},
    {"José Carlos da Silva", "José Carlos", false},
    {"Construtora Vale do Sol S.A.", "Vale do Sol", true},
    {"Mariana Souza Lima", "Mariana Lima", false},
    {"Sucatas Reunidas Ltda.", "Sucatas Reunidas", true},
    {"Transportadora Rápido Sul Ltda.", "Rápido Sul", true},
    {"Paulo Henrique Martins", "Paulo Martins", false},
    {"Escola Técnica Progresso", "ETEC Progresso", true},
    {"Fernanda Alves Rocha", "Fernanda Rocha", false},
    {"Metais Recicláveis do Brasil Ltda.", "Metais Brasil", true},
    {"Cooperativa Agrícola Alvorada", "Coop Alvorada", true},
    {"Ricardo Gomes Pereira", "Ricardo Pereira", false},
    {"Comércio de Usados Ponto Certo ME", "Ponto Certo", true},
    {"Lúcia Helena Barbosa", "Lúcia Barbosa", false},
    {"Grupo Hospitalar Santa Clara", "Santa Clara", true},
};

const Party supplierList[] = {
    {"Máquinas Paulista Ind. e Com. Ltda.", "Máquinas Paulista", true},
    {"Construtora Vale do Sol S.A.", "Vale do Sol", true}, // also a client
    {"Veículos Pesados Norte S.A.", "VP Norte", true},
    {"Móveis Corporativos Ideal Ltda.", "Ideal Móveis", true},
    {"InfoTech Distribuidora Ltda.", "InfoTech", true},
    {"Ferramentas Gerais Ltda.", "FG Ferramentas", true},
    {"Antônio Ferreira Neto", "Antônio Ferreira", false},
    {"Compressores Atlas do Brasil Ltda.", "Atlas Compressores", true},
    {"Engenharia e Obras Pilar S.A.", "Pilar Engenharia", true},
    {"Silvia Regina Campos", "Silvia Campos", false},
    {"Empilhadeiras União Ltda.", "União Empilhadeiras", true},
    {"Tecnologia em Redes Conecta Ltda.", "Conecta Redes", true},
};

// A null pointer ends the reasons early. A reason's code is its position, so the first of each
// type is 000001; writeOperations() refers to reasons by those codes.
struct OperationType {
    const char* code;
    const char* name;
    const char* identifier;
    const char* reasons[3];
};

// "01" is a transfer: it exists, but the disposal screens never offer it.
const OperationType operationTypes[] = {
    {"000001",
     "Venda de bens do imobilizado",
     "04",
     {"Venda a terceiros", "Venda a funcionário", nullptr}},
    {"000002", "Baixa por sinistro", "05", {"Roubo ou furto", "Incêndio", "Acidente"}},
    {"000003", "Baixa por obsolescência", "05", {"Sucateamento", "Fim da vida útil", nullptr}},
    {"000004", "Transferência entre filiais", "01", {"Reorganização de filiais", nullptr, nullptr}},
};

// kind tells writeOperations() which column takes the value: 01 the date, 02 the amount and 03 the
// free text.
struct Especificacao {
    const char* code;
    const char* name;
    const char* kind;
};

const Especificacao especificacoes[] = {
    {"000001", "Data do laudo técnico", "01"},
    {"000002", "Data de entrega ao comprador", "01"},
    {"000003", "Valor de avaliação", "02"},
    {"000004", "Valor da indenização do seguro", "02"},
    {"000005", "Número do boletim de ocorrência", "03"},
    {"000006", "Observação do comprador", "03"},
    {"000007", "Responsável pela retirada", "03"},
};

// Especificacao codes each operation type asks for (same order as operationTypes).
const char* const specificationsOfType[][4] = {
    {"000002", "000003", "000006", "000007"},
    {"000001", "000004", "000005", nullptr},
    {"000001", "000003", nullptr, nullptr},
    {"000002", nullptr, nullptr, nullptr},
};

// The codes have nine digits. level and costCentre are stored as they stand, and nothing here
// derives them from the code, so a new account must give values that suit its place in the chart.
struct Account {
    const char* code;
    const char* name;
    const char* kind; // "A" analytic, "S" synthetic
    const char* level;
    const char* costCentre;
};

// entriesFor() and the list of allowed accounts name these codes directly, so a code changed here
// has to change there too. The last two digits of the 1230100nn and 1230200nn accounts follow the
// order of the asset groups.
const Account accounts[] = {
    {"100000000", "ATIVO", "S", "1", "N"},
    {"110000000", "ATIVO CIRCULANTE", "S", "2", "N"},
    {"111000000", "DISPONIBILIDADES", "S", "3", "N"},
    {"111010001", "Caixa geral", "A", "5", "N"},
    {"111020001", "Bancos conta movimento", "A", "5", "N"},
    {"112000000", "CRÉDITOS", "S", "3", "N"},
    {"112010001", "Clientes nacionais", "A", "5", "N"},
    {"120000000", "ATIVO NÃO CIRCULANTE", "S", "2", "N"},
    {"123000000", "IMOBILIZADO", "S", "3", "N"},
    {"123010000", "BENS EM OPERAÇÃO", "S", "4", "N"},
    {"123010001", "Máquinas e equipamentos", "A", "5", "N"},
    {"123010002", "Veículos", "A", "5", "N"},
    {"123010003", "Móveis e utensílios", "A", "5", "N"},
    {"123010004", "Computadores e periféricos", "A", "5", "N"},
    {"123010005", "Edificações", "A", "5", "N"},
    {"123010006", "Ferramentas", "A", "5", "N"},
    {"123020000", "(-) DEPRECIAÇÃO ACUMULADA", "S", "4", "N"},
    {"123020001", "(-) Depr. acum. máquinas", "A", "5", "N"},
    {"123020002", "(-) Depr. acum. veículos", "A", "5", "N"},
    {"123020003", "(-) Depr. acum. móveis", "A", "5", "N"},
    {"123020004", "(-) Depr. acum. computadores", "A", "5", "N"},
    {"123020005", "(-) Depr. acum. edificações", "A", "5", "N"},
    {"123020006", "(-) Depr. acum. ferramentas", "A", "5", "N"},
    {"400000000", "RECEITAS", "S", "1", "N"},
    {"410000000", "OUTRAS RECEITAS OPERACIONAIS", "S", "2", "N"},
    {"410010001", "Ganho na alienação de imobilizado", "A", "5", "S"},
    {"500000000", "DESPESAS", "S", "1", "N"},
    {"520000000", "OUTRAS DESPESAS OPERACIONAIS", "S", "2", "N"},
    {"520010001", "Perda na baixa de imobilizado", "A", "5", "S"},
    {"520010002", "Custo do imobilizado baixado", "A", "5", "S"},
};

// The codes are referred to by the allowed accounts below and by entriesFor(), which books a sale
// with 0001, 0004, 0007 and either 0005 or 0006.
const char* histories[][2] = {
    {"0001", "Baixa de bem do imobilizado por venda"},
    {"0002", "Baixa de bem do imobilizado por sinistro"},
    {"0003", "Baixa de bem do imobilizado por obsolescência"},
    {"0004", "Baixa da depreciação acumulada do bem"},
    {"0005", "Ganho de capital na alienação do bem"},
    {"0006", "Perda de capital na baixa do bem"},
    {"0007", "Valor a receber pela venda do bem"},
    {"0008", "Transferência de bem entre filiais"},
};

// One row allows an account on one side of one operation type. A null pointer in histories means
// that there is no second history.
struct AllowedAccount {
    const char* type;
    const char* entry; // "C" or "D"
    const char* account;
    const char* histories[2];
};

// Accounts (and their histories) per operation type and entry type. "*" stands for
// each asset group's asset account (1230100nn) or depreciation account (1230200nn).
const AllowedAccount allowedAccounts[] = {
    {"000001", "D", "111010001", {"0007", nullptr}},
    {"000001", "D", "111020001", {"0007", nullptr}},
    {"000001", "D", "112010001", {"0007", nullptr}},
    {"000001", "D", "1230200*", {"0004", nullptr}},
    {"000001", "D", "520010001", {"0006", nullptr}},
    {"000001", "C", "1230100*", {"0001", nullptr}},
    {"000001", "C", "410010001", {"0005", nullptr}},
    {"000002", "D", "1230200*", {"0004", nullptr}},
    {"000002", "D", "520010001", {"0002", "0006"}},
    {"000002", "D", "520010002", {"0002", nullptr}},
    {"000002", "C", "1230100*", {"0002", nullptr}},
    {"000003", "D", "1230200*", {"0004", nullptr}},
    {"000003", "D", "520010001", {"0003", "0006"}},
    {"000003", "C", "1230100*", {"0003", nullptr}},
    {"000004", "D", "1230100*", {"0008", nullptr}},
    {"000004", "C", "1230100*", {"0008", nullptr}},
};

// writeOperations() takes the second row as the operator who creates the operations and the third
// as the one responsible, so changing the order changes who appears on them.
const char* operators[][3] = {
    {"000000000001", "Administrador do Sistema", "A"},
    {"000000000002", "Maria Aparecida Oliveira", "A"},
    {"000000000003", "João Batista Santos", "A"},
    {"000000000004", "Carlos Eduardo Pereira", "I"},
    {"000000000005", "Ana Paula Costa", "A"},
};

// Must contain each series that buildPeople() hands out, which are 1, 2 and 3, since invoices and
// recipients store these codes.
const char* series[][2] = {{"1", "Série 1"}, {"2", "Série 2"}, {"3", "Série 3 - avulsa"}};

// The literals hold accented letters in UTF-8, so they are decoded explicitly rather than as
// Latin-1.
QString text(const char* value) {
    return QString::fromUtf8(value);
}

// Fills with zeros on the left but never cuts: 7 at width 4 gives 0007, while 12345 stays 12345.
// The limits checked in the constructor keep company, branch and person codes within their widths.
QString padded(qint64 number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// Rounds to two decimals, halves away from zero, so 12.346 becomes 12.35. Amounts are doubles, so
// each computed one goes through here before it is stored or the next one is derived from it.
double cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

// An empty text becomes a null value, so the column gets NULL and not an empty string.
QVariant optionalText(const QString& value) {
    return value.isEmpty() ? QVariant() : value;
}

QVariant optionalDate(const QDate& date) {
    return date.isValid() ? QVariant(date) : QVariant();
}

// Counts calendar months and ignores the day: from 31 January to 1 February is 1. The result is
// negative when the second date lies in an earlier month.
int monthsBetween(const QDate& from, const QDate& to) {
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

// Goes to the first of the month, one month on and one day back, which handles short months and
// leap years: 10 February 2024 gives 29 February 2024.
QDate endOfMonth(const QDate& date) {
    return QDate(date.year(), date.month(), 1).addMonths(1).addDays(-1);
}

// Returns a reference into the groups array itself, not a copy; groupIndex() depends on that for
// its pointer subtraction. An unknown code throws.
const Group& groupOf(const QString& code) {
    for (const Group& group : groups)
        if (text(group.code) == code)
            return group;
    throw Error(QStringLiteral("Grupo de bem desconhecido: %1").arg(code));
}

// The position counted from 1, so 000003 gives 3 whatever digits the code has.
int groupIndex(const QString& code) {
    return static_cast<int>(&groupOf(code) - groups) + 1;
}

// Group 000003 gives 123010003, an account that must exist in the chart.
QString assetAccount(const QString& group) {
    return QStringLiteral("1230100") + padded(groupIndex(group), 2);
}

// The same suffix under the accumulated depreciation branch: group 000003 gives 123020003.
QString depreciationAccount(const QString& group) {
    return QStringLiteral("1230200") + padded(groupIndex(group), 2);
}

} // namespace

// Depreciation counts as done up to the end of the month before today: for 15 March 2024 that is
// 29 February 2024. The sizes are checked before anything is built, and invoices come after people
// because they are made from people_. Assets are drawn before invoices, so another number of
// assets also changes the invoices.
DemoGenerator::DemoGenerator(const DemoOptions& options)
    : options_(options)
    , today_(options.today.isValid() ? options.today : QDate::currentDate())
    , lastDepreciation_(endOfMonth(today_.addMonths(-1)))
    , random_(seed) {
    const DemoSize& size = options_.size;
    // Company codes have two digits, hence 99.
    if (size.companies < 1 || size.companies > 99)
        throw Error(
            QStringLiteral("O número de empresas da demonstração deve ficar entre 1 e 99."));
    // Branch codes have four digits and run on across companies, so the product of the two sizes
    // is what must fit.
    if (size.branchesPerCompany < 1 || size.companies * size.branchesPerCompany > 9999)
        throw Error(QStringLiteral("Número de filiais da demonstração inválido."));
    if (size.assetsPerCompany < 10 || size.assetsPerCompany > 1'000'000)
        throw Error(
            QStringLiteral("O número de bens por empresa deve ficar entre 10 e 1.000.000."));
    // A full cycle of six operations takes six assets: two for the first, none for the third and
    // one for each other. With 150 assets the limit is 37 operations, which take 38 assets; the
    // rest leaves room for those already written off, which pickAsset() passes over.
    if (size.operationsPerCompany < 0 || size.operationsPerCompany > size.assetsPerCompany / 4)
        throw Error(QStringLiteral("Operações demais para o número de bens da demonstração."));
    if (size.clients < 1 || size.suppliers < 1 || size.clients > 9999 || size.suppliers > 9999)
        throw Error(QStringLiteral("Número de clientes ou fornecedores inválido."));
    buildPeople();
    buildAssets();
    buildInvoices();
}

// Both ends are included: draw(1, 6) can give 1 and 6. low must not be above high, or the range
// would be zero or wrap round. Each call moves the generator on, so adding, removing or reordering
// calls changes all data drawn afterwards.
int DemoGenerator::draw(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<quint32>(high - low + 1));
}

// Uses exactly one draw whatever the outcome. 0 is never true and 100 always is.
bool DemoGenerator::chance(int percent) {
    return draw(1, 100) <= percent;
}

QString DemoGenerator::companyCode(int company) const {
    return padded(company, 2);
}

// Numbers branches across companies: with three per company, the first branch of company 2 is (2 -
// 1) * 3 + 1, so 0004.
QString DemoGenerator::branchCode(int company, int branch) const {
    return padded((company - 1) * options_.size.branchesPerCompany + branch, 4);
}

QStringList DemoGenerator::costCentresOf(const QString& branch) const {
    // Every branch uses most cost centres, each branch a different few left out.
    QStringList codes;
    // Branch 0001 leaves out centres 3 and 7, whose sum with 1 divides by 4. Branch 0003 would
    // leave out 1 and 5, but centre 1 is always kept, so it loses only 5 and the list is never
    // empty.
    const int number = branch.toInt();
    for (int centre = 1; centre <= int(std::size(costCentres)); ++centre)
        if ((centre + number) % 4 != 0 || centre == 1)
            codes << padded(centre, 4);
    return codes;
}

// Puts all clients into people_ first and the suppliers after them. Codes start at 000001 in both
// groups, so a code identifies a person only together with its kind. Nothing is drawn here: the
// same sizes give the same people.
void DemoGenerator::buildPeople() {
    const DemoSize& size = options_.size;
    for (int i = 0; i < size.clients; ++i) {
        // Past the end of the list the names start again with a number added: the sixteenth client
        // gets the first name followed by 16.
        const int listed = i % int(std::size(clientList));
        const Party& base = clientList[listed];
        const QString suffix =
            i < int(std::size(clientList)) ? QString() : QStringLiteral(" %1").arg(i + 1);
        DemoGenerator::Person person;
        person.code = padded(i + 1, 6);
        person.kind = QStringLiteral("C");
        person.personType = base.legal ? QStringLiteral("J") : QStringLiteral("F");
        // The base number grows with i, so no two clients share one. Even at 9999 people the
        // client ranges stay below the supplier ranges, which start at 62000000 and 378000000, so
        // a number is shared only where the supplier loop does it on purpose.
        person.taxNumber = base.legal ? TaxNumber::cnpj(41000000 + i * 7, 1)
                                      : TaxNumber::cpf(215000000 + i * 9173);
        // The name is cut before the number is added, so the result stays within 50 characters and
        // the number is never lost.
        person.name = text(base.name).left(50 - suffix.size()) + suffix;
        person.tradeName = text(base.tradeName).left(50 - suffix.size()) + suffix;
        person.series << QStringLiteral("1");
        // Every third client, starting with the first, can also receive series 2, so its two
        // invoices differ in series.
        if (i % 3 == 0)
            person.series << QStringLiteral("2");
        people_ << person;
    }
    // Works like the loop above, with one exception: the second supplier copies the tax number of
    // the third client. That needs at least three clients, because otherwise index 2 of people_
    // would be a supplier or lie past the end.
    for (int i = 0; i < size.suppliers; ++i) {
        const int listed = i % int(std::size(supplierList));
        const Party& base = supplierList[listed];
        const QString suffix =
            i < int(std::size(supplierList)) ? QString() : QStringLiteral(" %1").arg(i + 1);
        DemoGenerator::Person person;
        person.code = padded(i + 1, 6);
        person.kind = QStringLiteral("F");
        person.personType = base.legal ? QStringLiteral("J") : QStringLiteral("F");
        // The second supplier is the third client: one tax number, both kinds.
        if (i == 1 && size.clients > 2)
            person.taxNumber = people_[2].taxNumber;
        else
            person.taxNumber = base.legal ? TaxNumber::cnpj(62000000 + i * 11, 1)
                                          : TaxNumber::cpf(378000000 + i * 8111);
        person.name = text(base.name).left(50 - suffix.size()) + suffix;
        person.tradeName = text(base.tradeName).left(50 - suffix.size()) + suffix;
        person.series << QStringLiteral("1");
        if (i % 2 == 0)
            person.series << QStringLiteral("3");
        people_ << person;
    }
}

// Draws each asset from scratch: group, place, purchase, then the depreciation that follows from
// the purchase date, and last a possible earlier write-off. The later values build on the earlier
// ones, so the order of the steps matters as well as the order of the draws.
void DemoGenerator::buildAssets() {
    const DemoSize& size = options_.size;
    const int suppliers = size.suppliers;
    for (int company = 1; company <= size.companies; ++company) {
        for (int i = 1; i <= size.assetsPerCompany; ++i) {
            Asset asset;
            // Favours furniture and computers. Group 3 is taken in 30% of cases, group 4 in 40% of
            // the remaining 70%, so 28%, and the last 42% spread evenly over six groups at 7%
            // each. That makes 37% for group 3, 35% for group 4 and 7% for each other group.
            const int groupNumber = draw(0, 99) < 30   ? 3
                                    : draw(0, 99) < 40 ? 4
                                                       : draw(1, int(std::size(groups)));
            const Group& group = groups[groupNumber - 1];
            asset.company = companyCode(company);
            asset.code = padded(i, 10);
            asset.patrimony = QStringLiteral("%1-%2").arg(asset.company, padded(i, 6));
            asset.name = QStringLiteral("%1 %2")
                             .arg(text(group.assetNames[draw(0, 3)]), padded(i, 5))
                             .left(40);
            asset.group = text(group.code);
            // The branch is drawn first because the cost centre must be one that the branch uses;
            // writePlaces() links the same list to the branch.
            asset.branch = branchCode(company, draw(1, size.branchesPerCompany));
            const QStringList centres = costCentresOf(asset.branch);
            asset.costCentre = centres[draw(0, int(centres.size()) - 1)];
            asset.sector = padded(draw(1, int(std::size(sectors))), 4);
            if (chance(60))
                asset.supplier = padded(draw(1, suppliers), 6);
            asset.location = text(places[draw(0, int(std::size(places)) - 1)]);
            asset.acquiredQuantity =
                group.maximumUnits > 1 && chance(35) ? draw(2, group.maximumUnits) : 1;
            asset.quantity = asset.acquiredQuantity;
            // One in ten bought within the last weeks: depreciation not started yet.
            asset.acquired =
                chance(10) ? today_.addDays(-draw(0, 20)) : today_.addDays(-draw(60, 8 * 365));
            // Three units at 500 plus 45 cents give 1500.45: the cents are added once for the
            // purchase, not per unit.
            asset.value =
                cents(asset.acquiredQuantity * draw(group.minimumValue, group.maximumValue) +
                      draw(0, 99) / 100.0);
            asset.lifeMonths = group.lifeMonths;
            // Percent per year: 1200 / 120 months is 10, 1200 / 60 is 20 and 1200 / 300 is 4.
            asset.annualRate = cents(1200.0 / group.lifeMonths);
            // Depreciation starts on the first of the month after the purchase: bought on 15 March
            // 2024, it starts on 1 April 2024.
            asset.depreciationStart =
                QDate(asset.acquired.year(), asset.acquired.month(), 1).addMonths(1);
            // The last day of the last month: 60 months from 1 April 2024 end on 31 March 2029.
            asset.depreciationEnd = asset.depreciationStart.addMonths(asset.lifeMonths).addDays(-1);
            // Assets taken over from an older system came with depreciation already counted.
            if (asset.acquired < today_.addYears(-4) && chance(20))
                asset.initialDepreciation = cents(asset.value * draw(5, 20) / 100.0);
            // Skipped while depreciation has not begun. Otherwise both the first and the last
            // month count, hence the + 1: from 1 April to 30 June is a difference of 2 but three
            // months depreciated. The count stops at the asset's life.
            if (asset.depreciationStart <= lastDepreciation_) {
                asset.monthsDepreciated =
                    std::min(asset.lifeMonths,
                             monthsBetween(asset.depreciationStart, lastDepreciation_) + 1);
                // An asset past its life was last depreciated at its own end date, not at the last
                // monthly run.
                asset.lastDepreciation = asset.monthsDepreciated >= asset.lifeMonths
                                             ? asset.depreciationEnd
                                             : lastDepreciation_;
            }
            // Straight line over what was left after the initial depreciation: value 1200, initial
            // 200 and 30 of 60 months give 200 + 1000 * 30 / 60 = 700, leaving 500. The minimum
            // keeps rounding from going past the value.
            asset.depreciated =
                std::min(asset.value, cents(asset.initialDepreciation +
                                            (asset.value - asset.initialDepreciation) *
                                                asset.monthsDepreciated / asset.lifeMonths));
            asset.remaining = cents(asset.value - asset.depreciated);
            // Write-offs recorded before this module: a few in full, a few in part.
            if (chance(4)) {
                // A full write-off sets the quantity to 0 but keeps the amounts, so writeAssets()
                // cannot divide by the quantity in this case.
                asset.totalWriteOff = today_.addDays(-draw(40, 400));
                asset.quantity = 0;
            } else if (asset.acquiredQuantity > 1 && chance(12)) {
                // Between one unit and all but one stay, so a partial write-off never empties the
                // asset. With 4 of 10 left the share is 0.4, and a value of 5000 becomes 2000.
                const double left = draw(1, int(asset.acquiredQuantity) - 1);
                const double share = left / asset.acquiredQuantity;
                asset.value = cents(asset.value * share);
                asset.initialDepreciation = cents(asset.initialDepreciation * share);
                asset.depreciated = cents(asset.depreciated * share);
                // Recomputed from the two rounded amounts rather than scaled, so that depreciated
                // and remaining still add up to the value to the cent.
                asset.remaining = cents(asset.value - asset.depreciated);
                asset.quantity = left;
                asset.partialWriteOff = today_.addDays(-draw(40, 400));
            }
            assets_ << asset;
        }
    }
}

// Gives each person two invoices in each company, so invoiceFor() finds one for any client or
// supplier an operation uses.
void DemoGenerator::buildInvoices() {
    for (int company = 1; company <= options_.size.companies; ++company) {
        // Entry numbers count separately for each branch and start at 1, as a missing key in the
        // hash begins at 0. Invoice numbers instead run through the whole company from 1001.
        QHash<QString, int> entries;
        int number = 1000;
        for (const Person& person : std::as_const(people_)) {
            for (int n = 0; n < 2; ++n) {
                Invoice invoice;
                invoice.company = companyCode(company);
                invoice.branch = branchCode(company, draw(1, options_.size.branchesPerCompany));
                invoice.entry = QString::number(++entries[invoice.branch]);
                invoice.number = QString::number(++number);
                // A person with two series gets one invoice in each; a person with one gets both
                // invoices in it.
                invoice.series = person.series[n % person.series.size()];
                invoice.issued = today_.addDays(-draw(0, 60));
                invoice.value = cents(draw(500, 90000) + draw(0, 99) / 100.0);
                invoice.taxNumber = person.taxNumber;
                invoice.kind = person.kind;
                invoices_ << invoice;
            }
        }
    }
}

// The order follows the references: companies first, then places, people, operators, operation
// types, accounts and invoices, which the operations point to. The counters come last because
// writeOperations() fills counters_.
void DemoGenerator::write(Transaction& transaction) {
    writeCompanies(transaction);
    writePlaces(transaction);
    writePeople(transaction);
    writeOperators(transaction);
    writeOperationTypes(transaction);
    writeAccounting(transaction);
    writeInvoices(transaction);
    // Operations change the assets they process, so the assets go in after them
    // in memory but before them in the database (the items reference the assets).
    writeOperations(transaction);
    writeCounters(transaction);
}

void DemoGenerator::writeCompanies(Transaction& transaction) {
    Database& database = transaction.database();
    RowInserter company(database, "EMPRESA", {"CDEMPRESA", "NMEMPRESA", "NRCNPJEMPRESA"});
    RowInserter period(database, "PARAMZEB", {"CDEMPRESA", "DTINIINTCONTZEB", "DTFININTCONTZEB"});
    // From the start of last year to the end of next year, so the period covers the operation
    // dates, which lie between the end of last month and today.
    const QDate periodStart(today_.year() - 1, 1, 1);
    const QDate periodEnd(today_.year() + 1, 12, 31);
    for (int k = 1; k <= options_.size.companies; ++k) {
        const QString name = k <= int(std::size(companyNames))
                                 ? text(companyNames[k - 1])
                                 : QStringLiteral("Empresa de Demonstração %1 Ltda.").arg(k);
        // The same base number is used for the branches in writePlaces(), where branch 1 therefore
        // gets the company's own CNPJ.
        company.insert({companyCode(k), name, TaxNumber::cnpj(12345000 + k * 101, 1)});
        period.insert({companyCode(k), periodStart, periodEnd});
    }
}

void DemoGenerator::writePlaces(Transaction& transaction) {
    Database& database = transaction.database();
    RowInserter branch(database, "FILIAL", {"CDEMPRESA", "CDFILIAL", "NMFILIAL", "NRCNPJFILIAL"});
    RowInserter centre(database, "CENTCUST", {"CDCENTCUST", "NMCENTCUST"});
    RowInserter link(database, "CENTCUSTFIL", {"CDFILIAL", "CDCENTCUST", "CDEMPRESA"});
    RowInserter sector(database, "SETOR", {"CDEMPRESA", "CDSETOR", "NMSETOR"});
    RowInserter group(database, "GRUPOBEM",
                      {"CDEMPRESA", "CDGRUPOBEM", "NMGRUPOBEM", "QTMESDEPREGRBEM",
                       "IDDEPRECIAGRBEM", "IDDEPRECIAFISC", "QTMESDEPREFISC"});
    // Cost centres belong to no company, so they are written once, outside the company loop; only
    // the links to branches carry a company.
    for (int c = 1; c <= int(std::size(costCentres)); ++c)
        centre.insert({padded(c, 4), text(costCentres[c - 1])});
    for (int k = 1; k <= options_.size.companies; ++k) {
        const QString company = companyCode(k);
        for (int b = 1; b <= options_.size.branchesPerCompany; ++b) {
            const QString code = branchCode(k, b);
            const int number = code.toInt();
            // Uses the number that runs across companies, not the position within one, so branches
            // of different companies start in different cities: branch 0004 takes the fourth city.
            const QString city = text(cities[(number - 1) % int(std::size(cities))]);
            // The first branch of each company is the Matriz, the others are Filial. Branch 13 is
            // back at the first city and gets 13 after its name.
            const QString name =
                (b == 1 ? QStringLiteral("Matriz ") : QStringLiteral("Filial ")) + city +
                (number > int(std::size(cities)) ? QStringLiteral(" %1").arg(number) : QString());
            branch.insert({company, code, name.left(30),
                           TaxNumber::cnpj(12345000 + k * 101, static_cast<quint16>(b))});
            // The same list that buildAssets() draws from, so each asset's cost centre has a link
            // to its branch.
            for (const QString& c : costCentresOf(code))
                link.insert({code, c, company});
        }
        for (int s = 1; s <= int(std::size(sectors)); ++s)
            sector.insert({company, padded(s, 4), text(sectors[s - 1])});
        // Each company gets its own copy of the groups. The life in months goes into both month
        // columns.
        for (const Group& g : groups)
            group.insert({company, text(g.code), text(g.name), double(g.lifeMonths),
                          QStringLiteral("S"), QStringLiteral("S"), double(g.lifeMonths)});
    }
}

void DemoGenerator::writePeople(Transaction& transaction) {
    Database& database = transaction.database();
    RowInserter client(
        database, "CLIENTE",
        {"CDCLIENTE", "NRINSJURCLIE", "NMRAZSOCCLIE", "NMFANTCLIE", "IDTPIJURCLIE", "CDINSCMUNI"});
    RowInserter supplier(
        database, "FORNECEDOR",
        {"CDFORNECED", "NRINSJURFORN", "NMRAZSOCFORN", "NMFANTFORN", "IDTPIJURFORN", "CDINSCMUNI"});
    // One list feeds two tables, chosen by kind. The tax number shared by a client and a supplier
    // thus appears once in each table.
    for (const Person& person : std::as_const(people_)) {
        // Only legal persons get a municipal registration. It is made from nine digits of the tax
        // number, starting at the third.
        const QVariant municipal = person.personType == QLatin1String("J")
                                       ? QVariant(person.taxNumber.mid(2, 9))
                                       : QVariant();
        (person.kind == QLatin1String("C") ? client : supplier)
            .insert({person.code, person.taxNumber, person.name, person.tradeName,
                     person.personType, municipal});
    }
}

void DemoGenerator::writeOperators(Transaction& transaction) {
    RowInserter row(transaction.database(), "OPERADOR",
                    {"CDOPERADOR", "NMOPERADOR", "IDOPERATIVO", "DSSALTSENHA", "DSHASHSENHA"});
    for (const auto& op : operators) {
        // Made inside the loop, so each operator's row stores the salt and hash of its own call
        // although the password is the same. The cost of passwordIterations is therefore paid once
        // per operator.
        const PasswordHash hash =
            PasswordHash::make(options_.password, options_.passwordIterations);
        row.insert({text(op[0]), text(op[1]), text(op[2]), hash.salt, hash.hash});
    }
}

// Writes the types, reasons and specifications again for each company, since the company is part
// of each row. The specifications go in before the rows that link them to the types.
void DemoGenerator::writeOperationTypes(Transaction& transaction) {
    Database& database = transaction.database();
    RowInserter type(database, "TIPOOPERBEM",
                     {"CDEMPRESA", "CDTIPOOPERBEM", "NMTIPOOPERBEM", "IDTIPOOPERBEM"});
    RowInserter reason(database, "MOTIVOOPER",
                       {"CDEMPRESA", "CDTIPOOPERBEM", "CDMOTIVOOPER", "NMMOTIVOOPER"});
    RowInserter especificacao(
        database, "ESPECIFICABEM",
        {"CDEMPRESA", "CDESPECIFICABEM", "NMESPECIFICABEM", "IDESPECIFICABEM"});
    RowInserter asked(database, "ESPECTIPOOPER", {"CDEMPRESA", "CDTIPOOPERBEM", "CDESPECIFICABEM"});
    for (int k = 1; k <= options_.size.companies; ++k) {
        const QString company = companyCode(k);
        for (const Especificacao& s : especificacoes)
            especificacao.insert({company, text(s.code), text(s.name), text(s.kind)});
        for (int t = 0; t < int(std::size(operationTypes)); ++t) {
            const OperationType& ot = operationTypes[t];
            type.insert({company, text(ot.code), text(ot.name), text(ot.identifier)});
            // Checks the bound before reading the entry and stops at the first null pointer. The
            // first reason gets code 000001.
            for (int r = 0; r < 3 && ot.reasons[r]; ++r)
                reason.insert({company, text(ot.code), padded(r + 1, 6), text(ot.reasons[r])});
            // Read by the index of the type, so both tables must keep the same order.
            for (const char* code : specificationsOfType[t])
                if (code)
                    asked.insert({company, text(ot.code), text(code)});
        }
    }
}

// The chart of accounts and the histories are shared by the companies and written once; what each
// operation type may use is written per company. Short account numbers simply count up from 1001
// in the order of the chart.
void DemoGenerator::writeAccounting(Transaction& transaction) {
    Database& database = transaction.database();
    RowInserter account(database, "CONTCTBL",
                        {"CDCONTCTBL", "CDCONTREDU", "NMCONTCTBL", "CDRATEIO", "CDNVCONTCTBL",
                         "IDTIPOCONT", "IDCONTCCUS", "IDTIPOCOME"});
    RowInserter history(database, "HISTPADR", {"CDHISTPADR", "DSHISTPADR"});
    RowInserter allowed(database, "CONTCTBLTIPOOPER",
                        {"CDEMPRESA", "CDTIPOOPERBEM", "IDTIPOOPERCONT", "CDCONTCTBL"});
    RowInserter allowedHistory(
        database, "HISTPADRTIPOOPER",
        {"CDEMPRESA", "CDTIPOOPERBEM", "IDTIPOOPERCONT", "CDCONTCTBL", "CDHISTPADR"});
    int reduced = 1000;
    for (const Account& a : accounts)
        account.insert({text(a.code), QString::number(++reduced), text(a.name), QVariant(),
                        text(a.level), text(a.kind), text(a.costCentre), QStringLiteral("N")});
    for (const auto& h : histories)
        history.insert({text(h[0]), text(h[1])});
    for (int k = 1; k <= options_.size.companies; ++k) {
        const QString company = companyCode(k);
        for (const AllowedAccount& a : allowedAccounts) {
            QStringList codes;
            const QString code = text(a.account);
            // A star stands for all groups: 1230200* gives 123020001 to 123020006. The numbers
            // come from the size of the group list, so the chart must hold an account for each.
            if (code.endsWith(QLatin1Char('*')))
                for (int g = 1; g <= int(std::size(groups)); ++g)
                    codes << code.chopped(1) + padded(g, 2);
            else
                codes << code;
            for (const QString& c : std::as_const(codes)) {
                allowed.insert({company, text(a.type), text(a.entry), c});
                for (const char* h : a.histories)
                    if (h)
                        allowedHistory.insert({company, text(a.type), text(a.entry), c, text(h)});
            }
        }
    }
}

// Writes the series of each company, then the series each recipient may use, then the invoices,
// whose series come from the recipient's own list. A recipient is identified by tax number and
// kind together, because a client and a supplier can share the number.
void DemoGenerator::writeInvoices(Transaction& transaction) {
    Database& database = transaction.database();
    RowInserter serie(database, "SERIENF", {"CDEMPRESA", "CDSERIE", "DSSERIE"});
    RowInserter recipientSerie(database, "SERIENFDEST",
                               {"CDEMPRESA", "NRINSJURDEST", "IDORIGDEST", "CDSERIE"});
    RowInserter invoice(database, "NOTAFISCAL",
                        {"CDEMPRESA", "CDFILIAL", "NRLANCTONF", "NRNOTAFISC", "CDSERIE",
                         "DTEMISSAO", "VRNOTAFISC", "NRINSJURDEST", "IDORIGDEST"});
    for (int k = 1; k <= options_.size.companies; ++k) {
        const QString company = companyCode(k);
        for (const auto& s : series)
            serie.insert({company, text(s[0]), text(s[1])});
        for (const Person& person : std::as_const(people_))
            for (const QString& s : person.series)
                recipientSerie.insert({company, person.taxNumber, person.kind, s});
    }
    for (const Invoice& i : std::as_const(invoices_))
        invoice.insert({i.company, i.branch, i.entry, i.number, i.series, i.issued, i.value,
                        i.taxNumber, i.kind});
}

// Reserves an asset for one operation item and marks it used, so no asset appears in two items. It
// tries at random first, up to four times the number of assets of all companies, then takes the
// first free one in order, and throws when none is left. The pointer refers into assets_, which
// must not grow or shrink while the plan is in use.
DemoGenerator::Asset* DemoGenerator::pickAsset(const QString& company, bool severalUnits) {
    for (int attempt = 0; attempt < 4 * int(assets_.size()); ++attempt) {
        Asset& asset = assets_[draw(0, int(assets_.size()) - 1)];
        if (asset.company != company || asset.used || asset.totalWriteOff.isValid() ||
            asset.partialWriteOff.isValid() || asset.quantity < (severalUnits ? 2 : 1))
            continue;
        asset.used = true;
        return &asset;
    }
    for (Asset& asset : assets_)
        if (asset.company == company && !asset.used && !asset.totalWriteOff.isValid() &&
            !asset.partialWriteOff.isValid() && asset.quantity >= 1) {
            asset.used = true;
            return &asset;
        }
    throw Error(QStringLiteral("A demonstração ficou sem bens livres para as operações."));
}

// Returns the first match, which is the person's invoice in their first series. The kind is
// compared too, since a client and a supplier can share a tax number. The pointer refers into
// invoices_.
const DemoGenerator::Invoice* DemoGenerator::invoiceFor(const QString& company,
                                                        const Person& person) const {
    for (const Invoice& invoice : invoices_)
        if (invoice.company == company && invoice.taxNumber == person.taxNumber &&
            invoice.kind == person.kind)
            return &invoice;
    return nullptr;
}

// Builds the entries of one item so that debits equal credits. A sale for 500 of an asset bought
// at 1000 with 600 depreciated debits 500 and 600 and credits 1000 and a gain of 100. Sold for
// 300, it debits 300, 600 and a loss of 100 against 1000. Without a sale, the depreciation and the
// whole book value are debited.
QList<DemoGenerator::Entry> DemoGenerator::entriesFor(const QString& typeCode, const QString& group,
                                                      double value, double acquisition,
                                                      double depreciated) const {
    QList<Entry> entries;
    auto add = [&](const QString& type, const QString& account, double amount,
                   const QString& history) {
        // Amounts below half a cent make no entry, so an asset without depreciation gets no empty
        // row. The order number comes from the entries already in the list, so skipping one leaves
        // no gap.
        if (amount > 0.004)
            entries << Entry{padded(entries.size() + 1, 3), type, account, cents(amount), history};
    };
    const double bookValue = acquisition - depreciated;
    if (typeCode == QLatin1String("000001")) {
        add("D", "111020001", value, "0007");
        add("D", depreciationAccount(group), depreciated, "0004");
        add("C", assetAccount(group), acquisition, "0001");
        if (value > bookValue)
            add("C", "410010001", value - bookValue, "0005");
        else
            add("D", "520010001", bookValue - value, "0006");
    } else {
        // Loss uses history 0002, and any other type that gets here uses 0003. The chosen history
        // applies to the loss and to the asset account, while depreciation keeps 0004.
        const QString history = typeCode == QLatin1String("000002") ? "0002" : "0003";
        add("D", depreciationAccount(group), depreciated, "0004");
        add("D", "520010001", bookValue, history);
        add("C", assetAccount(group), acquisition, history);
    }
    return entries;
}

// Works in phases: plan all operations, compute each item's share of its asset, keep a copy of the
// asset and apply the processed items, write the assets, then write the operations with their
// items, specifications, entries and write-offs. The last statement fills the batch lines. The
// order of values in each insert must follow the column list given to its RowInserter.
void DemoGenerator::writeOperations(Transaction& transaction) {
    Database& database = transaction.database();
    RowInserter header(database, "CAPAOPERABEM",
                       {"CDEMPRESA", "IDSIMULOPERABEM", "NRSEQCAPAOPEBEM", "DTCAPAOPEBEM",
                        "CDTIPOOPERBEM", "CDMOTIVOOPER", "CDOPERESPOPERA", "IDIDENTCAPAOPER",
                        "IDSITCAPAOPER", "DTINCCAPAOPER", "CDOPEINCCAPA", "DTATUCAPAOPER",
                        "CDOPEATUCAPA", "DTPROCCAPAOPER", "CDOPEPROCCAPA"});
    RowInserter item(database, "ITCAPAOPERABEM", {"CDEMPRESA",
                                                  "IDSIMULOPERABEM",
                                                  "NRSEQCAPAOPEBEM",
                                                  "NRSEQITCAPAOPE",
                                                  "CDBEMATIVO",
                                                  "CDPATRIBEMATIVO",
                                                  "CDOPEINCITCAPA",
                                                  "DTINCITCAPA",
                                                  "CDOPEATUITCAPA",
                                                  "DTATUITCAPA",
                                                  "VRTAXDEPITCANTE",
                                                  "VRTAXDEPITCNOVO",
                                                  "CDGRUPOITCANTE",
                                                  "QTMESDEPBEM",
                                                  "QTMESDEPITCANTE",
                                                  "QTMESDEPITCNOVO",
                                                  "NRSEQOPERABEM",
                                                  "CDFILIALNF",
                                                  "NRLANCTONF",
                                                  "DSLOCALITCANTE",
                                                  "QTATUABEMATIVO",
                                                  "QTITCAPAOPEANTE",
                                                  "QTITCAPAOPENOVO",
                                                  "VRITCAPAOPERA",
                                                  "CDFILIALITCANTE",
                                                  "CDCENTCUITCANTE",
                                                  "CDSETORITCANTE",
                                                  "CDCLIENTE",
                                                  "NMFANTCLIE",
                                                  "IDTPIJURCLIE",
                                                  "NRINSJURCLIE",
                                                  "IDORIGDEST",
                                                  "CDSERIENFITCAPA",
                                                  "NRNOTAFIITCAPA",
                                                  "NOTA",
                                                  "VRAQUIBEMATIVO",
                                                  "VRINIDEPBEM",
                                                  "VRJADEPBEMATIVO",
                                                  "VRFALTADEPBEM",
                                                  "DTINIDEPRECBEM",
                                                  "DTULTDEPBEM",
                                                  "DSOBSITCAPAOPER",
                                                  "DEPREC",
                                                  "RESULTADO",
                                                  "PROPROCIONAL"});
    RowInserter especificacao(database, "ESPECITCAPA",
                              {"CDEMPRESA", "IDSIMULOPERABEM", "NRSEQCAPAOPEBEM", "NRSEQITCAPAOPE",
                               "CDESPECIFICABEM", "DSESPECITCAPAOP", "DTESPECITCAPAOP",
                               "VRESPECITCAPAOP", "DTINCESPEOPERA", "CDOPEINCESPOPER",
                               "DTATUOPEESPOPER", "CDOPEATUESPOPER"});
    RowInserter entry(database, "CTBLITCAPA",
                      {"CDEMPRESA", "IDSIMULOPERABEM", "NRSEQCAPAOPEBEM", "NRSEQITCAPAOPE",
                       "NRSEQCTBLITCAPA", "IDTIPOOPERCONT", "CDCONTCTBL", "VRCONTCTBLITC",
                       "CDHISTPADR", "CDFILIAL", "CDCENTCUST", "DTINCCTBLITC", "CDOPEINCCTBLITC",
                       "DTATUOPECTBLITC", "CDOPEATUCTBLITC"});
    RowInserter writeOff(database, "BAIXABEM",
                         {"CDEMPRESA", "NRSEQOPERABEM", "CDBEMATIVO", "IDSIMULOPERABEM",
                          "NRSEQCAPAOPEBEM", "NRSEQITCAPAOPE", "IDTIPOBAIXA", "IDSITBAIXA",
                          "QTANTESBAIXA", "QTAPOSBAIXA", "DTBAIXABEM", "VRBAIXABEM", "VRAQUIBAIXA",
                          "VRINIDEPBAIXA", "VRJADEPBAIXA", "VRFALTADEPBAIXA", "DTBAIXAPARCANTE",
                          "DTINCBAIXA", "CDOPEINCBAIXA"});
    RowInserter batch(database, "LOTECTBL",
                      {"CDEMPRESA", "IDSIMULOPERABEM", "NRSEQCAPAOPEBEM", "DTLOTECTBL",
                       "VRTOTDEBLOTE", "VRTOTCRELOTE", "CDOPEINCLOTE"});
    const QString R = QStringLiteral("R");
    // Positions in the operators list: the second creates and processes the operations, the third
    // is responsible for them.
    const QString creator = text(operators[1][0]);
    const QString responsible = text(operators[2][0]);

    // An operation that exists only in memory. The addresses of its lines serve as keys in shares
    // and before, so planned must not be changed or copied into another list once those are
    // filled.
    struct Planned {
        QString company, number, type, reason, situation;
        QDate date;
        struct Line {
            Asset* asset;
            double quantity;
            double value;
            const Person* recipient;
        };
        QList<Line> lines;
    };
    QList<Planned> planned;
    // Points into people_, which is not modified any more. The constructor demands at least one
    // client and one supplier, so the modulo by the list size below never divides by zero.
    const QList<const Person*> clients = [&] {
        QList<const Person*> list;
        for (const Person& p : std::as_const(people_))
            if (p.kind == QLatin1String("C"))
                list << &p;
        return list;
    }();
    const QList<const Person*> suppliers = [&] {
        QList<const Person*> list;
        for (const Person& p : std::as_const(people_))
            if (p.kind == QLatin1String("F"))
                list << &p;
        return list;
    }();

    // The templates, cycled: pending sale with two items, pending partial loss,
    // pending obsolescence without items, processed sale, processed partial loss,
    // obsolescence with its accounting batch generated.
    for (int k = 1; k <= options_.size.companies; ++k) {
        const QString company = companyCode(k);
        for (int n = 1; n <= options_.size.operationsPerCompany; ++n) {
            const int shape = (n - 1) % 6;
            Planned op;
            op.company = company;
            op.number = QString::number(n);
            // Spreads the operations over the last 20 days, but never before the end of the last
            // depreciated month: on 15 March 2024 the twentieth would fall on 25 February and is
            // moved to 29 February.
            op.date = std::max(today_.addDays(-((n - 1) % 20)), lastDepreciation_);
            op.type = shape == 0 || shape == 3   ? QStringLiteral("000001")
                      : shape == 1 || shape == 4 ? QStringLiteral("000002")
                                                 : QStringLiteral("000003");
            // 000003 exists only for the loss type, which has three reasons; each type has 000001.
            op.reason = shape == 1 ? QStringLiteral("000003") : QStringLiteral("000001");
            // 1 is pending, 2 is processed and 4 has its accounting batch generated. The code
            // below treats everything but 1 as processed.
            op.situation = shape < 3   ? QStringLiteral("1")
                           : shape < 5 ? QStringLiteral("2")
                                       : QStringLiteral("4");
            // Sells all units at 10% above what remains to be depreciated, with a floor of 100:
            // 500 remaining sells for 550, and a fully depreciated asset sells for 100.
            auto sale = [&](Asset* asset, const Person* recipient) {
                return Planned::Line{asset, asset->quantity,
                                     cents(std::max(100.0, asset->remaining * 1.1)), recipient};
            };
            switch (shape) {
            // n / 6 counts the full cycles, so each new cycle moves on to the next client. The
            // second item goes to a supplier, which shows that a buyer can be of either kind.
            case 0:
                op.lines << sale(pickAsset(company, false), clients[(n / 6) % clients.size()]);
                op.lines << sale(pickAsset(company, false),
                                 suppliers[(n / 6 + 2) % suppliers.size()]);
                break;
            case 1:
            // Writes off half of the units, rounded down: 2 of 5. There is no buyer and no sale
            // value.
            case 4: {
                Asset* asset = pickAsset(company, true);
                op.lines << Planned::Line{asset, std::floor(asset->quantity / 2), 0, nullptr};
                break;
            }
            case 3:
                op.lines << sale(pickAsset(company, false), clients[(n / 6 + 1) % clients.size()]);
                break;
            case 5:
                // The quantity depends on the asset that gets picked, so the line is added with 0
                // and filled in right after.
                op.lines << Planned::Line{pickAsset(company, false), 0, 0, nullptr};
                op.lines.last().quantity = op.lines.last().asset->quantity;
                break;
            // Shape 2 ends here: the operation has a header and no items.
            default:
                break;
            }
            planned << op;
        }
    }

    // Items of processed operations change their assets, so the assets are written
    // after the plan is applied to them and before the rows that reference them.
    struct Share {
        // The part of each asset amount that belongs to the units of one item, kept unrounded;
        // rounding happens where the amounts are stored.
        double acquisition, initial, depreciated, remaining;
    };
    QHash<const Planned::Line*, Share> shares;
    for (const Planned& op : std::as_const(planned))
        for (const Planned::Line& line : op.lines) {
            // Taken for all items before any asset is changed. With 2 of 4 units and a value of
            // 1000, part is 0.5 and the acquisition share 500. pickAsset() only returns assets
            // with at least one unit, so the division is by at least 1.
            const Asset& a = *line.asset;
            const double part = line.quantity / a.quantity;
            shares.insert(&line, {a.value * part, a.initialDepreciation * part,
                                  a.depreciated * part, a.remaining * part});
        }
    QList<std::pair<const Planned::Line*, Asset>> before; // the asset as the item saw it
    for (const Planned& op : std::as_const(planned)) {
        for (const Planned::Line& line : op.lines) {
            // A copy, not a reference, because the next lines change the asset and its item must
            // show the earlier quantities and amounts. Pending items are copied too but leave the
            // asset as it is.
            before.append({&line, *line.asset});
            if (op.situation == QLatin1String("1"))
                continue;
            Asset& asset = *line.asset;
            const Share& s = shares[&line];
            // Takes the item's share off each amount. What remains is recomputed from the rounded
            // amounts, so value, depreciated and remaining keep adding up.
            asset.quantity -= line.quantity;
            asset.value = cents(asset.value - s.acquisition);
            asset.initialDepreciation = cents(asset.initialDepreciation - s.initial);
            asset.depreciated = cents(asset.depreciated - s.depreciated);
            asset.remaining = cents(asset.value - asset.depreciated);
            // No units left means a full write-off; otherwise the date goes into the partial
            // column. Both take the operation's date.
            if (asset.quantity <= 0)
                asset.totalWriteOff = op.date;
            else
                asset.partialWriteOff = op.date;
        }
    }
    writeAssets(transaction);

    // Finds the copy by the address of its line, going through the whole list each time. The
    // reference stays valid because before is not changed after this point.
    auto beforeOf = [&](const Planned::Line* line) -> const Asset& {
        for (const auto& [l, a] : before)
            if (l == line)
                return a;
        throw Error(QStringLiteral("Item da demonstração sem bem."));
    };
    for (const Planned& op : std::as_const(planned)) {
        // Operations are created at 9:00 on their date, and processed ones are completed an hour
        // later; pending ones leave the processing columns null.
        const QDateTime created(op.date, QTime(9, 0));
        const bool processed = op.situation != QLatin1String("1");
        // Must agree with the identifier of the type in operationTypes: 04 for a sale, 05 for the
        // other two types used here.
        const QString identifier = op.type == QLatin1String("000001") ? "04" : "05";
        header.insert({op.company, R, op.number, op.date, op.type, op.reason, responsible,
                       identifier, op.situation, created, creator, created, creator,
                       processed ? QVariant(created.addSecs(3600)) : QVariant(),
                       processed ? QVariant(creator) : QVariant()});
        double debits = 0;
        double credits = 0;
        for (const Planned::Line& line : op.lines) {
            const Asset& asset = beforeOf(&line);
            const Share& s = shares[&line];
            // Items are numbered through the whole company, not from 1 in each operation. The key
            // is the company, a slash and the kind, and writeCounters() reads it in the same form.
            const QString itemNumber =
                QString::number(++counters_[op.company + QStringLiteral("/") + Numerator::item]);
            const Person* recipient = line.recipient;
            const Invoice* invoice = recipient ? invoiceFor(op.company, *recipient) : nullptr;
            // These stay null for a pending operation, so its item is written without a write-off
            // number, status or result.
            QVariant writeOffNumber;
            QVariant status, result, proportional;
            if (processed) {
                writeOffNumber = QString::number(
                    ++counters_[op.company + QStringLiteral("/") + Numerator::writeOff]);
                // The shares are unrounded doubles, so zero is tested as less than half a cent.
                // Nothing remaining comes first, then nothing depreciated yet, and everything else
                // is partly depreciated.
                status = s.remaining < 0.005     ? QStringLiteral("DEP_TOT")
                         : s.depreciated < 0.005 ? QStringLiteral("DEP_N_INI")
                                                 : QStringLiteral("DEP_PARC");
                // Gain or loss against the remaining amount: sold for 550 with 500 remaining gives
                // 50, while a loss without sale value gives -500.
                result = cents(line.value - s.remaining);
                proportional = cents(s.depreciated);
                // asset is the copy made before the change, so the item's quantity still has to be
                // subtracted to know whether any unit is left.
                const bool total = asset.quantity - line.quantity <= 0;
                writeOff.insert(
                    {op.company, writeOffNumber, asset.code, R, op.number, itemNumber,
                     total ? "T" : "P", "A", asset.quantity, asset.quantity - line.quantity,
                     op.date, line.value, s.acquisition, s.initial, s.depreciated, s.remaining,
                     optionalDate(asset.partialWriteOff), created.addSecs(3600), creator});
            }
            const QString note =
                invoice ? QStringLiteral("%1-%2").arg(invoice->series, invoice->number) : QString();
            // Describes the asset as it stood before the operation, while the amounts are the
            // item's share of it. Buyer and invoice columns are null for items that are not sales.
            item.insert(
                {op.company,
                 R,
                 op.number,
                 itemNumber,
                 asset.code,
                 asset.patrimony,
                 creator,
                 created,
                 creator,
                 created,
                 asset.annualRate,
                 asset.annualRate,
                 asset.group,
                 double(asset.lifeMonths),
                 double(asset.lifeMonths),
                 double(asset.lifeMonths),
                 writeOffNumber,
                 invoice ? QVariant(invoice->branch) : QVariant(),
                 invoice ? QVariant(invoice->entry) : QVariant(),
                 asset.location,
                 asset.quantity,
                 asset.quantity,
                 line.quantity,
                 line.value,
                 asset.branch,
                 asset.costCentre,
                 asset.sector,
                 recipient ? QVariant(recipient->code) : QVariant(),
                 recipient ? QVariant(recipient->tradeName) : QVariant(),
                 recipient ? QVariant(recipient->personType) : QVariant(),
                 recipient ? QVariant(recipient->taxNumber) : QVariant(),
                 recipient ? QVariant(recipient->kind) : QVariant(),
                 invoice ? QVariant(invoice->series) : QVariant(),
                 invoice ? QVariant(invoice->number) : QVariant(),
                 optionalText(note),
                 s.acquisition,
                 s.initial,
                 s.depreciated,
                 s.remaining,
                 optionalDate(asset.depreciationStart <= lastDepreciation_ ? asset.depreciationStart
                                                                           : QDate()),
                 optionalDate(asset.lastDepreciation),
                 QVariant(),
                 status,
                 result,
                 proportional});
            // Specifications the type asks for: the first two of its list.
            const int typeIndex = op.type.toInt() - 1;
            // Stops after two or at a null pointer. The type code less one is the index, so 000002
            // reads the second row, with codes 000001 and 000004: a date and an amount.
            for (int i = 0; i < 2 && specificationsOfType[typeIndex][i]; ++i) {
                const QString code = text(specificationsOfType[typeIndex][i]);
                QString kind;
                for (const Especificacao& entry : especificacoes)
                    if (text(entry.code) == code)
                        kind = text(entry.kind);
                // Just one of date, number and description is filled, according to kind; the other
                // two stay null. The date is stored as text, day first.
                const QVariant date = kind == QLatin1String("01")
                                          ? QVariant(op.date.toString(QStringLiteral("dd/MM/yyyy")))
                                          : QVariant();
                // Also stored as text, with a decimal comma: 1234.5 becomes 1234,50.
                const QVariant number =
                    kind == QLatin1String("02")
                        ? QVariant(QString::number(cents(s.remaining), 'f', 2)
                                       .replace(QLatin1Char('.'), QLatin1Char(',')))
                        : QVariant();
                const QVariant description =
                    kind == QLatin1String("03")
                        ? QVariant(QStringLiteral("BO %1/%2").arg(op.number, today_.year()))
                        : QVariant();
                especificacao.insert({op.company, R, op.number, itemNumber, code, description, date,
                                      number, created, creator, created, creator});
            }
            // Pending operations get their entries as well. The totals add up the rounded amounts,
            // so they match the stored rows.
            for (const Entry& e :
                 entriesFor(op.type, asset.group, line.value, s.acquisition, s.depreciated)) {
                (e.type == QLatin1String("D") ? debits : credits) += e.value;
                entry.insert({op.company, R, op.number, itemNumber, e.order, e.type, e.account,
                              e.value, e.history, asset.branch, asset.costCentre, created, creator,
                              created, creator});
            }
        }
        // Only operations in situation 4 have a batch. Its number is not supplied here, so the
        // statement after the loop finds the batches again by company, IDSIMULOPERABEM and
        // operation number and numbers their lines from 1 in each batch.
        if (op.situation == QLatin1String("4"))
            batch.insert(
                {op.company, R, op.number, op.date, cents(debits), cents(credits), creator});
        // Keeps the highest operation number per company, pending operations included, for
        // writeCounters().
        qint64& last = counters_[op.company + QStringLiteral("/") + Numerator::operation];
        last = std::max(last, op.number.toLongLong());
    }
    // Batch lines copy the operation's entries.
    database.execute(QStringLiteral(
        "INSERT INTO LANCLOTECTBL (NRLOTECTBL, NRSEQLANCLOTE, CDEMPRESA, NRSEQITCAPAOPE, "
        "NRSEQCTBLITCAPA, IDTIPOOPERCONT, CDCONTCTBL, VRLANCLOTE, CDHISTPADR, CDFILIAL, "
        "CDCENTCUST) "
        "SELECT L.NRLOTECTBL, ROW_NUMBER() OVER (PARTITION BY L.NRLOTECTBL ORDER BY "
        "C.IDCTBLITCAPA), C.CDEMPRESA, C.NRSEQITCAPAOPE, C.NRSEQCTBLITCAPA, "
        "C.IDTIPOOPERCONT, C.CDCONTCTBL, C.VRCONTCTBLITC, C.CDHISTPADR, C.CDFILIAL, C.CDCENTCUST "
        "FROM LOTECTBL L JOIN CTBLITCAPA C ON C.CDEMPRESA = L.CDEMPRESA "
        "AND C.IDSIMULOPERABEM = L.IDSIMULOPERABEM AND C.NRSEQCAPAOPEBEM = L.NRSEQCAPAOPEBEM"));
}

// Called from writeOperations() once the processed items have changed the assets, so the rows hold
// the final quantities, amounts and write-off dates.
void DemoGenerator::writeAssets(Transaction& transaction) {
    RowInserter row(
        transaction.database(), "BEMATIVO",
        {"CDEMPRESA",          "CDBEMATIVO",      "CDPATRIBEMATIVO", "NMBEMATIVO",
         "CDGRUPOBEM",         "CDFILIAL",        "CDCENTCUST",      "CDSETOR",
         "CDFORNECED",         "DSLOCALBEMATIVO", "CDTIPODEPREC",    "QTATUABEMATIVO",
         "QTAQUIBEMATIVO",     "DTAQUIBEMATIVO",  "VRAQUIBEMATIVO",  "VRINIDEPBEM",
         "VRJADEPBEMATIVO",    "VRFALTADEPBEM",   "VRINIUNBEMATIVO", "VRINIUNDEPBEMATIVO",
         "VRINIUNFALTADEPBEM", "VRTAXANODEPBEM",  "QTMESDEPBEM",     "QTMESJADEPBEM",
         "DTINIDEPRECBEM",     "DTULTDEPBEM",     "DTFINDEPBEM",     "DTBAIXATOTABEMA",
         "DTBAIXAPARCBEMA"});
    for (const Asset& a : std::as_const(assets_)) {
        // An asset written off in full has quantity 0, so the units bought are used to avoid
        // dividing by zero. A value of 3000 over 4 units gives 750 per unit.
        const double units = a.quantity > 0 ? a.quantity : a.acquiredQuantity;
        row.insert({a.company,
                    a.code,
                    a.patrimony,
                    a.name,
                    a.group,
                    a.branch,
                    a.costCentre,
                    a.sector,
                    optionalText(a.supplier),
                    a.location,
                    QStringLiteral("01"),
                    a.quantity,
                    a.acquiredQuantity,
                    optionalDate(a.acquired),
                    a.value,
                    a.initialDepreciation,
                    a.depreciated,
                    a.remaining,
                    cents(a.value / units),
                    cents(a.depreciated / units),
                    cents(a.remaining / units),
                    a.annualRate,
                    double(a.lifeMonths),
                    double(a.monthsDepreciated),
                    optionalDate(a.depreciationStart),
                    optionalDate(a.lastDepreciation),
                    optionalDate(a.depreciationEnd),
                    optionalDate(a.totalWriteOff),
                    optionalDate(a.partialWriteOff)});
    }
}

void DemoGenerator::writeCounters(Transaction& transaction) {
    for (int k = 1; k <= options_.size.companies; ++k) {
        const QString company = companyCode(k);
        // Passes on the highest number used for each company and kind. A company without
        // operations has no entry in counters_, and value() then gives 0.
        for (const QString& kind : {Numerator::operation, Numerator::item, Numerator::writeOff})
            Numerator::reserveUpTo(transaction, company, kind,
                                   counters_.value(company + QStringLiteral("/") + kind));
    }
}

} // namespace zeb::db
