/*
 * Builds the six-field dataset the dataset tests share, either with field definitions only or
 * loaded with three rows, and records dataset events by name. Rows enter as JSON text wrapped in a
 * packet. The field list stands both in the definitions and in the packet text, so a change to one
 * has to be made in the other.
 */
#include "Fixtures.h"

namespace zeb::data::test {

std::unique_ptr<ClientDataSet> MakeDataSet(const QString& name) {
    auto dataSet = std::make_unique<ClientDataSet>(name);
    dataSet->SetFieldDefs({
        {"CDEMPRESA", FieldType::String, 2},
        {"NRSEQ", FieldType::String, 10},
        {"NMTIPO", FieldType::String, 20},
        {"VALOR", FieldType::Float},
        {"QTDE", FieldType::Integer},
        {"DTOPER", FieldType::DateTime},
    });
    return dataSet;
}

QByteArray Packet(const QStringList& rows) {
    // The rows are joined with commas and put in place of %1, so an empty list gives "rows":[].
    // Each element must already be a complete JSON array.
    return QStringLiteral(R"({"packet":"zeb.datapacket","version":1,"fields":[
{"name":"CDEMPRESA","type":"string","size":2},{"name":"NRSEQ","type":"string","size":10},
{"name":"NMTIPO","type":"string","size":20},{"name":"VALOR","type":"float"},
{"name":"QTDE","type":"integer"},{"name":"DTOPER","type":"datetime"}],
"rows":[%1]})")
        .arg(rows.join(u','))
        .toUtf8();
}

std::unique_ptr<ClientDataSet> MakeLoadedDataSet() {
    auto dataSet = MakeDataSet();
    dataSet->SetData(Packet({
        R"(["01","0000000001","Venda",10.5,1,"2026-12-01T00:00:00"])",
        R"(["01","0000000002","Doação",20,2,null])",
        R"(["02","0000000003",null,null,null,"2026-12-03T00:00:00"])",
    }));
    return dataSet;
}

EventLog::EventLog(ClientDataSet& dataSet) {
    // Each handler keeps this log's address, so the log must stay in place and alive while the
    // dataset can still raise events.
    auto record = [this](const char* name) {
        return [this, name](ClientDataSet&) {
            events_.append(QString::fromLatin1(name));
        };
    };
    dataSet.OnNewRecord = record("OnNewRecord");
    dataSet.BeforeInsert = record("BeforeInsert");
    dataSet.AfterInsert = record("AfterInsert");
    dataSet.BeforeEdit = record("BeforeEdit");
    dataSet.AfterEdit = record("AfterEdit");
    dataSet.BeforePost = record("BeforePost");
    dataSet.AfterPost = record("AfterPost");
    dataSet.BeforeCancel = record("BeforeCancel");
    dataSet.AfterCancel = record("AfterCancel");
    dataSet.BeforeDelete = record("BeforeDelete");
    dataSet.AfterDelete = record("AfterDelete");
    dataSet.BeforeScroll = record("BeforeScroll");
    dataSet.AfterScroll = record("AfterScroll");
    dataSet.AfterOpen = record("AfterOpen");
    dataSet.BeforeClose = record("BeforeClose");
    dataSet.AfterClose = record("AfterClose");
}

QStringList EventLog::Take() {
    // Swapping with an empty list clears the log, so a later call returns just the events raised
    // since this one.
    QStringList events;
    events.swap(events_);
    return events;
}

} // namespace zeb::data::test
