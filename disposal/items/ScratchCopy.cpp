#include "ScratchCopy.h"

#include "dataset/ClientDataSet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace {

// The text's first size characters (code points, as field sizes count them).
QString Cut(const QString& text, int size) {
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= size)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), size);
}

} // namespace

// The rows travel as a data packet whose over-long texts are cut on the way:
// the copy's own loading then checks everything else as for any packet.
void ScratchCopy::Replace(const zeb::data::ClientDataSet& source, zeb::data::ClientDataSet& copy) {
    if (!copy.Active())
        copy.CreateDataSet();
    QJsonObject packet = QJsonDocument::fromJson(source.Data()).object();
    QJsonArray fields = packet.value(QLatin1String("fields")).toArray();
    std::vector<int> sizes(fields.size(), -1);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QJsonObject field = fields.at(i).toObject();
        const zeb::data::Field* target =
            copy.FindField(field.value(QLatin1String("name")).toString());
        if (!target || target->DataType() != zeb::data::FieldType::String ||
            field.value(QLatin1String("type")).toString() != QLatin1String("string") ||
            field.value(QLatin1String("size")).toInt() <= target->Size())
            continue;
        sizes[i] = target->Size();
        field.insert(QLatin1String("size"), target->Size());
        fields.replace(i, field);
    }
    QJsonArray rows = packet.value(QLatin1String("rows")).toArray();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QJsonArray row = rows.at(r).toArray();
        for (qsizetype i = 0; i < row.size() && i < qsizetype(sizes.size()); ++i)
            if (sizes[i] >= 0 && row.at(i).isString())
                row.replace(i, Cut(row.at(i).toString(), sizes[i]));
        rows.replace(r, row);
    }
    packet.insert(QLatin1String("fields"), fields);
    packet.insert(QLatin1String("rows"), rows);
    copy.SetData(QJsonDocument(packet).toJson(QJsonDocument::Compact));
}
