/*
 * Turns a JSON text into datasets, queries and data sources that the design owns and hands out by
 * name. The constructor reads messages, datasets, queries and sources in that order, because a
 * source may refer to any dataset or query built before it. The helpers report a fault by throwing
 * Fault with the path of the faulty element, and the constructor turns it into a zeb::Error that
 * starts with the origin. Datasets, queries and sources share one set of names, compared without
 * regard to case. The Find methods return null for an unknown name, while DataSet, Query and
 * Source throw.
 */
#include "DataDesign.h"

#include "core/Error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <functional>

using zeb::data::ClientDataSet;
using zeb::data::DataSource;
using zeb::data::FieldDef;
using zeb::data::FieldType;

namespace {

// A fault of the design at path ("dataSets[2].fields[5].size").
struct Fault {
    // Empty when the fault lies in the root value itself.
    QString path;
    QString message;
};

// Declared noreturn, so a function with a result, such as fieldType, can end in a call to it
// without a return.
[[noreturn]] void fail(const QString& path, const QString& message) {
    throw Fault{path, message};
}

// The root has an empty path, so its members get no leading dot: "version" at the root,
// "dataSets[2].fields" below an element.
QString member(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

QString element(const QString& path, qsizetype index) {
    return QStringLiteral("%1[%2]").arg(path).arg(index);
}

// A missing key reads as an undefined value, which is not an object, so absence is reported here
// just like a wrong type. asArray, asText and asFlag work the same way.
QJsonObject asObject(const QJsonValue& value, const QString& path) {
    if (!value.isObject())
        fail(path, QStringLiteral("esperava um objeto"));
    return value.toObject();
}

QJsonArray asArray(const QJsonValue& value, const QString& path) {
    if (!value.isArray())
        fail(path, QStringLiteral("esperava uma lista"));
    return value.toArray();
}

QString asText(const QJsonValue& value, const QString& path) {
    if (!value.isString())
        fail(path, QStringLiteral("esperava um texto"));
    return value.toString();
}

int asCount(const QJsonValue& value, const QString& path) {
    const double number = value.toDouble(-1);
    // 0 and 10 pass; -1, 2.5 and the text "10" are refused. The default of -1 makes a value that
    // is not a number fail the range test too.
    if (!value.isDouble() || number < 0 || number != int(number))
        fail(path, QStringLiteral("esperava um inteiro não negativo"));
    return int(number);
}

bool asFlag(const QJsonValue& value, const QString& path) {
    // No conversion takes place: 0, 1 and "true" are refused.
    if (!value.isBool())
        fail(path, QStringLiteral("esperava true ou false"));
    return value.toBool();
}

// Every key must be known, so a misspelt property is not silently lost.
void checkKeys(const QJsonObject& object, const QString& path,
               std::initializer_list<const char*> known) {
    QSet<QString> allowed;
    for (const char* key : known)
        allowed.insert(QLatin1String(key));
    // The comparison respects case, so "Size" is unknown where "size" is allowed.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!allowed.contains(it.key()))
            fail(member(path, it.key()), QStringLiteral("propriedade desconhecida"));
}

QString requiredName(const QJsonObject& object, const QString& path) {
    const QString name = asText(object.value(QLatin1String("name")), member(path, "name"));
    // Trimming serves only this test; the name is returned with any surrounding blanks it has.
    if (name.trimmed().isEmpty())
        fail(member(path, "name"), QStringLiteral("nome vazio"));
    return name;
}

// The names are matched exactly, so "String" is refused.
FieldType fieldType(const QJsonValue& value, const QString& path) {
    const QString name = asText(value, path);
    if (name == QLatin1String("string"))
        return FieldType::String;
    if (name == QLatin1String("float"))
        return FieldType::Float;
    if (name == QLatin1String("integer"))
        return FieldType::Integer;
    if (name == QLatin1String("datetime"))
        return FieldType::DateTime;
    fail(path,
         QStringLiteral("tipo \"%1\" desconhecido (string, float, integer, datetime)").arg(name));
}

// The properties a dataset field and a query field share.
struct CommonField {
    QString name;
    // The initial values here are what a field gets when the design leaves the property out.
    int size = 0;
    QString label;
    bool visible = true;
    QString displayFormat;
    QString editMask;
    int displayWidth = 0;
};

// Does not check for unknown keys; both callers do that first with their own list. Each optional
// property is tested with contains, so an absent key keeps the default while a present one of the
// wrong type, null included, is a fault.
CommonField commonField(const QJsonObject& object, const QString& path) {
    CommonField field;
    field.name = requiredName(object, path);
    if (object.contains(QLatin1String("size")))
        field.size = asCount(object.value(QLatin1String("size")), member(path, "size"));
    if (object.contains(QLatin1String("label")))
        field.label = asText(object.value(QLatin1String("label")), member(path, "label"));
    if (object.contains(QLatin1String("visible")))
        field.visible = asFlag(object.value(QLatin1String("visible")), member(path, "visible"));
    if (object.contains(QLatin1String("displayFormat")))
        field.displayFormat =
            asText(object.value(QLatin1String("displayFormat")), member(path, "displayFormat"));
    if (object.contains(QLatin1String("editMask")))
        field.editMask = asText(object.value(QLatin1String("editMask")), member(path, "editMask"));
    if (object.contains(QLatin1String("displayWidth")))
        field.displayWidth =
            asCount(object.value(QLatin1String("displayWidth")), member(path, "displayWidth"));
    return field;
}

FieldDef dataSetField(const QJsonValue& value, const QString& path) {
    const QJsonObject object = asObject(value, path);
    checkKeys(
        object, path,
        {"name", "type", "size", "label", "visible", "displayFormat", "editMask", "displayWidth"});
    const CommonField common = commonField(object, path);
    FieldDef def;
    def.name = common.name;
    // The type is required for a dataset field: no contains test guards it, so a missing key fails
    // inside fieldType.
    def.type = fieldType(object.value(QLatin1String("type")), member(path, "type"));
    def.size = common.size;
    def.displayLabel = common.label;
    def.visible = common.visible;
    def.displayFormat = common.displayFormat;
    def.editMask = common.editMask;
    def.displayWidth = common.displayWidth;
    return def;
}

TQueryField queryField(const QJsonValue& value, const QString& path) {
    const QJsonObject object = asObject(value, path);
    checkKeys(
        object, path,
        {"name", "type", "size", "label", "visible", "displayFormat", "editMask", "displayWidth"});
    const CommonField common = commonField(object, path);
    TQueryField field;
    field.name = common.name;
    // Optional, unlike in a dataset field: without it the member stays unset and the type of the
    // result column applies.
    if (object.contains(QLatin1String("type")))
        field.type = fieldType(object.value(QLatin1String("type")), member(path, "type"));
    field.size = common.size;
    field.displayLabel = common.label;
    field.visible = common.visible;
    field.displayFormat = common.displayFormat;
    field.editMask = common.editMask;
    field.displayWidth = common.displayWidth;
    return field;
}

// Runs a step of the platform's own checks, placing its error at path.
template <class Step> void at(const QString& path, Step step) {
    // Only zeb::Error is given a path; other exceptions pass through unchanged.
    try {
        step();
    } catch (const zeb::Error& error) {
        fail(path, error.message());
    }
}

} // namespace

struct DataDesign::Parts {
    // The objects are held by pointer, so their addresses stay the same while the vectors grow.
    // Sources refer to datasets and queries by plain pointer, and as members are destroyed in
    // reverse order, sources, declared last, go first.
    std::vector<std::unique_ptr<ClientDataSet>> dataSets;
    std::vector<std::unique_ptr<TADOIBQuery>> queries;
    // Runs parallel to sources: the name at index i belongs to the source at index i, so the two
    // must grow together.
    std::vector<QString> sourceNames;
    std::vector<std::unique_ptr<DataSource>> sources;

    // Covers all three kinds, since FindDataSet also searches the queries.
    bool NameTaken(const QString& name) const { return FindDataSet(name) || FindSource(name); }

    ClientDataSet* FindDataSet(const QString& name) const {
        for (const auto& dataSet : dataSets)
            if (dataSet->Name().compare(name, Qt::CaseInsensitive) == 0)
                return dataSet.get();
        // A query is a ClientDataSet as well, so a data source can name one wherever it can name a
        // dataset.
        return FindQuery(name);
    }

    TADOIBQuery* FindQuery(const QString& name) const {
        for (const auto& query : queries)
            if (query->Name().compare(name, Qt::CaseInsensitive) == 0)
                return query.get();
        return nullptr;
    }

    DataSource* FindSource(const QString& name) const {
        for (std::size_t i = 0; i < sources.size(); ++i)
            if (sourceNames[i].compare(name, Qt::CaseInsensitive) == 0)
                return sources[i].get();
        return nullptr;
    }
};

namespace {

// Must be called before the new object is added to the parts, or it would collide with its own
// name. With the test the constructor passes in, "BENS" is refused after "Bens".
QString uniqueName(const QJsonObject& object, const QString& path,
                   const std::function<bool(const QString&)>& taken) {
    const QString name = requiredName(object, path);
    if (taken(name))
        fail(member(path, "name"), QStringLiteral("o nome %1 já foi usado").arg(name));
    return name;
}

} // namespace

// Either the whole design is read or an exception leaves the constructor, in which case the parts
// built so far are released with parts_.
DataDesign::DataDesign(const QByteArray& text, const QString& origin)
    : origin_(origin)
    , parts_(std::make_unique<Parts>()) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw zeb::Error(QStringLiteral("%1: JSON inválido na posição %2: %3")
                             .arg(origin)
                             .arg(parseError.offset)
                             .arg(parseError.errorString()));
    // The helpers' Fault is private to this code, so everything that may throw it stays inside
    // this block.
    try {
        if (!document.isObject())
            fail(QString(), QStringLiteral("esperava um objeto"));
        const QJsonObject root = document.object();
        checkKeys(root, QString(),
                  {"design", "version", "messages", "dataSets", "queries", "dataSources"});
        // A missing or non-text marker reads as an empty string and so fails like a wrong one.
        if (root.value(QLatin1String("design")).toString() != QLatin1String("zeb.datadesign"))
            fail(QStringLiteral("design"), QStringLiteral("esperava \"zeb.datadesign\""));
        // A missing version, or the text "1", reads as 0 and is refused.
        if (root.value(QLatin1String("version")).toInt(0) != 1)
            fail(QStringLiteral("version"), QStringLiteral("só a versão 1 é conhecida"));

        // Looks into parts_ at each call, so it also sees the names added by earlier passes of the
        // loops below.
        const auto taken = [this](const QString& name) {
            return parts_->NameTaken(name);
        };

        // The list must be present even when it has no entries, written as []. This also holds for
        // dataSets, queries, dataSources and each "fields" list.
        const QJsonArray messages =
            asArray(root.value(QLatin1String("messages")), QStringLiteral("messages"));
        for (qsizetype i = 0; i < messages.size(); ++i) {
            const QString path = element(QStringLiteral("messages"), i);
            const QString line = asText(messages[i], path);
            const qsizetype bar = line.indexOf(QLatin1Char('|'));
            // The key needs at least one character: "|Texto" gives 0 and a line without a bar
            // gives -1, both refused. The text after the first bar may hold further bars or be
            // empty.
            if (bar <= 0)
                fail(path, QStringLiteral("esperava \"CHAVE|Texto\""));
            messageLines_.append(line);
        }

        const QJsonArray dataSets =
            asArray(root.value(QLatin1String("dataSets")), QStringLiteral("dataSets"));
        for (qsizetype i = 0; i < dataSets.size(); ++i) {
            const QString path = element(QStringLiteral("dataSets"), i);
            const QJsonObject object = asObject(dataSets[i], path);
            checkKeys(object, path, {"name", "fields"});
            const QString name = uniqueName(object, path, taken);
            std::vector<FieldDef> defs;
            const QString fieldsPath = member(path, "fields");
            const QJsonArray fields = asArray(object.value(QLatin1String("fields")), fieldsPath);
            for (qsizetype f = 0; f < fields.size(); ++f)
                defs.push_back(dataSetField(fields[f], element(fieldsPath, f)));
            auto dataSet = std::make_unique<ClientDataSet>(name);
            // The definitions are collected first and set in one call, so an error from the
            // platform's checks is placed at the whole list, not at a single field.
            at(fieldsPath, [&] { dataSet->SetFieldDefs(defs); });
            parts_->dataSets.push_back(std::move(dataSet));
        }

        const QJsonArray queries =
            asArray(root.value(QLatin1String("queries")), QStringLiteral("queries"));
        for (qsizetype i = 0; i < queries.size(); ++i) {
            const QString path = element(QStringLiteral("queries"), i);
            const QJsonObject object = asObject(queries[i], path);
            checkKeys(object, path, {"name", "sql", "sqlOracle", "sqlIb", "fields"});
            auto query = std::make_unique<TADOIBQuery>(uniqueName(object, path, taken));
            // An absent key gives an empty text; a present one must be a string. Whether the texts
            // are enough is decided after all three are set.
            const auto sqlText = [&](const char* key) {
                return object.contains(QLatin1String(key))
                           ? asText(object.value(QLatin1String(key)), member(path, key))
                           : QString();
            };
            query->SetSQL(sqlText("sql"));
            query->SetSQL_ORACLE(sqlText("sqlOracle"));
            query->SetSQL_IB(sqlText("sqlIb"));
            // Either sql is given, or both sqlOracle and sqlIb are. A query with sqlOracle alone
            // is refused, and texts made of blanks count as missing.
            if (query->SQL().trimmed().isEmpty() &&
                (query->SQL_ORACLE().trimmed().isEmpty() || query->SQL_IB().trimmed().isEmpty()))
                fail(path, QStringLiteral("sem texto SQL (sql, ou sqlOracle e sqlIb)"));
            const QString fieldsPath = member(path, "fields");
            const QJsonArray fields = asArray(object.value(QLatin1String("fields")), fieldsPath);
            for (qsizetype f = 0; f < fields.size(); ++f) {
                const TQueryField field = queryField(fields[f], element(fieldsPath, f));
                // Field names are compared without regard to case, and the fault is placed at the
                // later of the two fields.
                for (const TQueryField& earlier : query->DeclaredFields())
                    if (earlier.name.compare(field.name, Qt::CaseInsensitive) == 0)
                        fail(element(fieldsPath, f),
                             QStringLiteral("o campo %1 já foi declarado").arg(field.name));
                query->DeclareField(field);
            }
            // Added only once it is complete; from here on its name is taken and data sources can
            // refer to it.
            parts_->queries.push_back(std::move(query));
        }

        const QJsonArray sources =
            asArray(root.value(QLatin1String("dataSources")), QStringLiteral("dataSources"));
        for (qsizetype i = 0; i < sources.size(); ++i) {
            const QString path = element(QStringLiteral("dataSources"), i);
            const QJsonObject object = asObject(sources[i], path);
            checkKeys(object, path, {"name", "dataSet"});
            const QString name = uniqueName(object, path, taken);
            // A source without "dataSet" is built unattached, with a null dataset; a name that
            // matches neither a dataset nor a query is a fault.
            ClientDataSet* dataSet = nullptr;
            if (object.contains(QLatin1String("dataSet"))) {
                const QString dataSetName =
                    asText(object.value(QLatin1String("dataSet")), member(path, "dataSet"));
                dataSet = parts_->FindDataSet(dataSetName);
                if (!dataSet)
                    fail(member(path, "dataSet"),
                         QStringLiteral("conjunto de dados %1 desconhecido").arg(dataSetName));
            }
            // Both vectors get their entry in the same pass, which keeps the indexes of names and
            // sources equal.
            parts_->sourceNames.push_back(name);
            parts_->sources.push_back(std::make_unique<DataSource>(dataSet));
        }
    } catch (const Fault& fault) {
        // Gives a text such as "tela.json: dataSets[2].name: nome vazio". Passing the parts in one
        // arg call keeps a percent sign inside one of them from being taken for a placeholder.
        throw zeb::Error(fault.path.isEmpty()
                             ? QStringLiteral("%1: %2").arg(origin, fault.message)
                             : QStringLiteral("%1: %2: %3").arg(origin, fault.path, fault.message));
    }
}

DataDesign DataDesign::FromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw zeb::Error(
            QStringLiteral("%1: não foi possível ler o arquivo: %2").arg(path, file.errorString()));
    // The file path serves as the origin, so later errors name the file.
    return DataDesign(file.readAll(), path);
}

// These are defaulted here because destroying or replacing parts_ needs the full definition of
// Parts. A move hands over the same objects, so pointers and references obtained earlier stay
// valid with the new owner.
DataDesign::DataDesign(DataDesign&&) noexcept = default;
DataDesign& DataDesign::operator=(DataDesign&&) noexcept = default;
DataDesign::~DataDesign() = default;

ClientDataSet* DataDesign::FindDataSet(const QString& name) const {
    return parts_->FindDataSet(name);
}

DataSource* DataDesign::FindSource(const QString& name) const {
    return parts_->FindSource(name);
}

// For names that must exist: the result is never null, and the error names both the origin and the
// missing dataset. Queries are found too.
ClientDataSet& DataDesign::DataSet(const QString& name) const {
    if (ClientDataSet* dataSet = FindDataSet(name))
        return *dataSet;
    throw zeb::Error(QStringLiteral("%1: o conjunto de dados %2 não existe.").arg(origin_, name));
}

// Searches the queries alone, so the name of a plain dataset throws here although DataSet would
// find it.
TADOIBQuery& DataDesign::Query(const QString& name) const {
    if (TADOIBQuery* query = parts_->FindQuery(name))
        return *query;
    throw zeb::Error(QStringLiteral("%1: a consulta %2 não existe.").arg(origin_, name));
}

DataSource& DataDesign::Source(const QString& name) const {
    if (DataSource* source = FindSource(name))
        return *source;
    throw zeb::Error(QStringLiteral("%1: a fonte de dados %2 não existe.").arg(origin_, name));
}

// Datasets come first, then queries, each in the order of the design. The pointers stay owned by
// the design.
std::vector<ClientDataSet*> DataDesign::DataSets() const {
    std::vector<ClientDataSet*> all;
    for (const auto& dataSet : parts_->dataSets)
        all.push_back(dataSet.get());
    for (const auto& query : parts_->queries)
        all.push_back(query.get());
    return all;
}

std::vector<DataSource*> DataDesign::Sources() const {
    std::vector<DataSource*> all;
    for (const auto& source : parts_->sources)
        all.push_back(source.get());
    return all;
}

// The keys keep the spelling of the design and the map compares them with case, so a lookup in it
// is stricter than FindSource.
std::map<QString, DataSource*> DataDesign::NamedSources() const {
    std::map<QString, DataSource*> named;
    for (std::size_t i = 0; i < parts_->sources.size(); ++i)
        named.emplace(parts_->sourceNames[i], parts_->sources[i].get());
    return named;
}
