/*
 * Generates the text of a dataset packet filled with invented item rows. One table pairs each
 * field definition with a function that writes its value as JSON, so the field list and the rows
 * cannot get out of step: ItemFields() returns the definitions, and ItemPacket() runs the writers
 * in the same order for each row. All writers append to one string and draw from one random
 * generator, so adding, removing or moving a column also changes the values drawn after it.
 */
#include "ItemPacket.h"

#include "dataset/DataPacket.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace zeb::data::bench {

namespace {

const char* const kWords[] = {"Máquina", "Empilhadeira", "Computador", "Notebook",       "Mesa",
                              "Cadeira", "Veículo",      "Caminhão",   "Impressora",     "Torno",
                              "Prensa",  "Galpão",       "Servidor",   "Ar-condicionado"};
const char* const kPlaces[] = {"Matriz - São Paulo", "Filial Campinas", "Depósito Central",
                               "Fábrica Joinville", "Escritório Recife"};

// Writes JSON values; the same seed gives the same values.
class Values {
public:
    explicit Values(unsigned seed)
        : random_(seed) {}

    // Both ends are included. The standard fixes the numbers std::mt19937 yields but not how
    // distributions use them, so another standard library may give other values for the same seed.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // Chance(80) holds for the draws 1 to 80 out of 100; 0 never holds and 100 always does.
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    void Null() { out += "null"; }
    // Nothing is escaped, so the text must be free of quotes, backslashes and control characters,
    // as the word tables and literals here are.
    void Text(const std::string& text) {
        out += '"';
        out += text;
        out += '"';
    }
    // Writes a quoted code of exactly width digits, padded with zeros on the left: Code(4, 30)
    // gives "0030". Longer values keep their last digits, so Code(2, 123) gives "23". Values must
    // not be negative, as the minus sign would count as a digit.
    void Code(int width, long long value) {
        std::string digits = std::to_string(value);
        if (static_cast<int>(digits.size()) < width)
            digits.insert(0, width - digits.size(), '0');
        Text(digits.substr(digits.size() - width));
    }
    void Name(int words) {
        std::string name;
        for (int i = 0; i < words; ++i)
            name += std::string(i > 0 ? " " : "") + kWords[Int(0, std::size(kWords) - 1)];
        Text(name + " nº " + std::to_string(Int(1, 9999)));
    }
    void Place() { Text(kPlaces[Int(0, std::size(kPlaces) - 1)]); }
    // to_chars gives the shortest text that reads back as the same double, with a point whatever
    // the locale, so 5.0 becomes 5. It writes no terminating zero; result.ptr marks the end, and
    // 32 characters are enough for any double in this form.
    void Number(double value) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    }
    // Rounds to cents: 1234.5678 becomes 123456.78, then 123457, and is written as 1234.57.
    void Money(double low, double high) { Number(std::round(Uniform(low, high) * 100) / 100); }
    // Days stop at 28 so that every month gives a valid date. Without a time the hour, minute and
    // second are zero and nothing is drawn for them.
    void Date(bool withTime) {
        char buffer[32];
        const int n =
            std::snprintf(buffer, sizeof buffer, "\"%04d-%02d-%02dT%02d:%02d:%02d\"",
                          Int(1995, 2026), Int(1, 12), Int(1, 28), withTime ? Int(0, 23) : 0,
                          withTime ? Int(0, 59) : 0, withTime ? Int(0, 59) : 0);
        out.append(buffer, n);
    }

    std::string out;

private:
    std::mt19937 random_;
};

// What the columns of one row share, so its values agree with each other.
struct Row {
    // Counts from 0 within the packet; the item and header numbers are derived from it instead of
    // being drawn.
    int number;
    bool invoiced;
    bool partial;
    double quantity;
};

struct Column {
    FieldDef def;
    std::function<void(Values&, const Row&)> write;
};

Column S(const char* name, int size, std::function<void(Values&, const Row&)> write) {
    return {{name, FieldType::String, size}, std::move(write)};
}
Column F(const char* name, std::function<void(Values&, const Row&)> write) {
    return {{name, FieldType::Float}, std::move(write)};
}
Column D(const char* name, std::function<void(Values&, const Row&)> write) {
    return {{name, FieldType::DateTime}, std::move(write)};
}

// Invoice fields are filled for invoiced items only.
std::function<void(Values&, const Row&)> Invoiced(std::function<void(Values&)> write,
                                                  bool emptyOtherwise = false) {
    // Both arguments are captured by copy, because the returned function is kept in the column
    // table long after this call ends. Items without an invoice get an empty string where
    // emptyOtherwise is set and null elsewhere, so a packet holds both forms of a missing value.
    return [write, emptyOtherwise](Values& v, const Row& row) {
        if (row.invoiced)
            write(v);
        else if (emptyOtherwise)
            v.Text("");
        else
            v.Null();
    };
}

const std::vector<Column>& Columns() {
    using V = Values;
    using R = Row;
    // Built once; the order here is the field order of the packet. Items are numbered from 1 and
    // each header takes 20 of them: row 45 is item "0000000046" of header "0000000003", since 45 /
    // 20 is 2.
    static const std::vector<Column> columns = {
        D("DTBAIXATOTABEMA",
          [](V& v, const R&) { v.Chance(80) ? v.Null() : v.Date(v.Chance(50)); }),
        S("CDEMPRESA", 2, [](V& v, const R&) { v.Code(2, v.Int(1, 3)); }),
        S("IDSIMULOPERABEM", 1, [](V& v, const R&) { v.Text("R"); }),
        S("NRSEQCAPAOPEBEM", 10, [](V& v, const R& r) { v.Code(10, 1 + r.number / 20); }),
        S("NRSEQITCAPAOPE", 10, [](V& v, const R& r) { v.Code(10, r.number + 1); }),
        S("CDBEMATIVO", 10, [](V& v, const R&) { v.Code(10, v.Int(1, 999999)); }),
        S("NMBEMATIVO", 50, [](V& v, const R&) { v.Name(v.Int(1, 2)); }),
        S("CDOPEATUITCAPA", 12, [](V& v, const R&) { v.Code(12, v.Int(1, 300)); }),
        S("CDOPEINCITCAPA", 12, [](V& v, const R&) { v.Code(12, v.Int(1, 300)); }),
        F("VRTAXDEPITCANTE", [](V& v, const R&) { v.Number(v.Int(1, 20) * 5.0); }),
        F("VRTAXANODEPBEM", [](V& v, const R&) { v.Number(v.Int(1, 20) * 5.0); }),
        S("CDGRUPOITCANTE", 6, [](V& v, const R&) { v.Code(6, v.Int(1, 40)); }),
        S("CDPATRIBEMATIVO", 30,
          [](V& v, const R&) { v.Text("PAT-" + std::to_string(v.Int(1, 9999999))); }),
        S("CDGRUPOBEM", 6, [](V& v, const R&) { v.Code(6, v.Int(1, 40)); }),
        F("QTMESDEPITCNOVO", [](V& v, const R&) { v.Number(v.Int(12, 120)); }),
        F("QTMESDEPITCANTE", [](V& v, const R&) { v.Number(v.Int(12, 120)); }),
        F("QTMESDEPBEM", [](V& v, const R&) { v.Number(v.Int(12, 120)); }),
        F("VRTAXDEPITCNOVO", [](V& v, const R&) { v.Number(v.Int(1, 20) * 5.0); }),
        S("NRSEQOPERABEM", 10,
          [](V& v, const R&) { v.Chance(50) ? v.Null() : v.Code(10, v.Int(1, 99999)); }),
        S("CDFILIALNF", 4, Invoiced([](V& v) { v.Code(4, v.Int(1, 30)); }, true)),
        S("NRLANCTONF", 10, Invoiced([](V& v) { v.Code(10, v.Int(1, 99999)); }, true)),
        S("DSLOCALITCANTE", 255, [](V& v, const R&) { v.Place(); }),
        S("DSLOCALBEMATIVO", 255, [](V& v, const R&) { v.Place(); }),
        F("QTITCAPAOPEANTE", [](V& v, const R& r) { v.Number(r.quantity); }),
        F("QTITCAPAOPENOVO",
          [](V& v, const R& r) {
              // A partial item takes from 1 up to the whole quantity, so it can still equal it,
              // and always does when the quantity is 1.
              v.Number(r.partial ? v.Int(1, static_cast<int>(r.quantity)) : r.quantity);
          }),
        F("VRITCAPAOPERA", [](V& v, const R&) { v.Money(0, 50000); }),
        S("CDFILIALITCANTE", 4, [](V& v, const R&) { v.Code(4, v.Int(1, 30)); }),
        S("NMFILIAL", 30, [](V& v, const R&) { v.Text("Filial " + std::to_string(v.Int(1, 30))); }),
        S("CDCENTCUITCANTE", 4, [](V& v, const R&) { v.Code(4, v.Int(1, 200)); }),
        S("NMCENTCUST", 40,
          [](V& v, const R&) { v.Text("Centro de custo " + std::to_string(v.Int(1, 200))); }),
        S("CDSETORITCANTE", 4, [](V& v, const R&) { v.Code(4, v.Int(1, 50)); }),
        S("CDCLIENTE", 21, Invoiced([](V& v) { v.Code(14, v.Int(1, 999999)); })),
        S("NMFANTCLIE", 50, Invoiced([](V& v) { v.Name(2); })),
        S("NMSETOR", 30, [](V& v, const R&) { v.Text("Setor " + std::to_string(v.Int(1, 50))); }),
        S("CDSERIENFITCAPA", 5, Invoiced([](V& v) { v.Code(3, v.Int(1, 9)); })),
        S("CDINSCMUNI", 16,
          [](V& v, const R&) { v.Chance(20) ? v.Code(11, v.Int(1, 999999)) : v.Null(); }),
        S("NRNOTAFIITCAPA", 20, Invoiced([](V& v) { v.Code(9, v.Int(1, 999999)); }, true)),
        F("VRAQUIBEMATIVO", [](V& v, const R&) { v.Money(100, 200000); }),
        F("VRINIDEPBEM", [](V& v, const R&) { v.Money(0, 1000); }),
        F("VRJADEPBEMATIVO", [](V& v, const R&) { v.Money(0, 100000); }),
        F("VRFALTADEPBEM", [](V& v, const R&) { v.Money(0, 100000); }),
        D("DTINIDEPRECBEM", [](V& v, const R&) { v.Date(false); }),
        D("DTULTDEPBEM", [](V& v, const R&) { v.Date(false); }),
        D("DTFINDEPBEM", [](V& v, const R&) { v.Chance(70) ? v.Date(false) : v.Null(); }),
        F("QTATUABEMATIVO", [](V& v, const R& r) { v.Number(r.quantity); }),
        S("DSOBSITCAPAOPER", 2000,
          [](V& v, const R&) {
              v.Chance(85) ? v.Null() : v.Text("Baixa solicitada pelo setor de patrimônio");
          }),
        S("DEPREC", 9, [](V& v, const R&) { v.Text(v.Chance(50) ? "TOTAL" : "EMDEPREC"); }),
        F("RESULTADO", [](V& v, const R&) { v.Money(-20000, 20000); }),
        S("NOTA", 20, Invoiced([](V& v) { v.Text("NF " + std::to_string(v.Int(1, 999999))); })),
        F("PROPROCIONAL", [](V& v, const R&) { v.Money(0, 50000); }),
        S("IDTPIJURCLIE", 1, Invoiced([](V& v) { v.Text(v.Chance(50) ? "F" : "J"); })),
        S("NRINSJURCLIE", 20, Invoiced([](V& v) { v.Code(14, v.Int(1, 999999999)); })),
    };
    return columns;
}

} // namespace

std::vector<FieldDef> ItemFields() {
    std::vector<FieldDef> fields;
    for (const Column& column : Columns())
        fields.push_back(column.def);
    return fields;
}

QByteArray ItemPacket(int rows, unsigned seed) {
    const std::vector<Column>& columns = Columns();
    // The packet writer's own header, then rows written here for speed.
    QByteArray header = DataPacket::Encode(ItemFields(), {});
    // Encoding no rows leaves an empty row array as the last array of the packet. Cutting just
    // after its opening bracket keeps the header and lets the rows be appended; the closing
    // brackets are added again after the loop.
    header.truncate(header.lastIndexOf('[') + 1);
    Values v(seed);
    v.out.assign(header.constData(), header.size());
    // Allows about 1000 bytes a row, so 100,000 rows reserve some 100 MB at once instead of
    // growing step by step. It is only an estimate: the string still grows if the rows need more.
    v.out.reserve(v.out.size() + static_cast<std::size_t>(rows) * 1000);
    for (int r = 0; r < rows; ++r) {
        // Braces evaluate their values from left to right, so the three draws happen in a fixed
        // order. About 60% of items are invoiced and 30% partial; the quantity is a whole number
        // from 1 to 20.
        const Row row{r, v.Chance(60), v.Chance(30), static_cast<double>(v.Int(1, 20))};
        // The comma goes before every row but the first, so no trailing comma is left, and zero
        // rows still give a valid empty array.
        v.out += r == 0 ? "\n[" : ",\n[";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                v.out += ',';
            columns[c].write(v, row);
        }
        v.out += ']';
    }
    v.out += "\n]}\n";
    return QByteArray(v.out.data(), static_cast<qsizetype>(v.out.size()));
}

} // namespace zeb::data::bench
