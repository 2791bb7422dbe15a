#pragma once

#include "dataset/ClientDataSet.h"
#include "dataset/DataSource.h"
#include "framework/TADOIBQuery.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// The non-visual half of a screen's design: its client datasets, queries and
// data sources with their field definitions, and its message table, read from
// a data file ("zeb.datadesign", docs/module.md). The design owns what it
// builds; names are found ignoring case.
class DataDesign {
public:
    // origin names the text in error messages (usually its file).
    // Throws zeb::Error naming the origin and the place of the first fault;
    // nothing is built then.
    DataDesign(const QByteArray& text, const QString& origin);
    // A file or a Qt resource (":/disposal/…").
    static DataDesign FromFile(const QString& path);

    DataDesign(DataDesign&&) noexcept;
    DataDesign& operator=(DataDesign&&) noexcept;
    ~DataDesign();

    // A client dataset or a query; zeb::Error for an unknown name.
    zeb::data::ClientDataSet& DataSet(const QString& name) const;
    TADOIBQuery& Query(const QString& name) const;
    zeb::data::DataSource& Source(const QString& name) const;
    zeb::data::ClientDataSet* FindDataSet(const QString& name) const;
    zeb::data::DataSource* FindSource(const QString& name) const;

    // Datasets first, then queries, each in file order.
    std::vector<zeb::data::ClientDataSet*> DataSets() const;
    std::vector<zeb::data::DataSource*> Sources() const;
    // The data sources by name, as a form design takes them.
    std::map<QString, zeb::data::DataSource*> NamedSources() const;
    // "KEY|Text" lines, in file order.
    const QStringList& MessageLines() const { return messageLines_; }
    const QString& Origin() const { return origin_; }

private:
    struct Parts;

    QString origin_;
    QStringList messageLines_;
    std::unique_ptr<Parts> parts_;
};
