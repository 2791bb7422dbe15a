#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// A named parameter of a query. It holds its value across Close and Open; a
// parameter that was never given a value stops the query at Open.
class TParameter {
public:
    explicit TParameter(QString name)
        : name_(std::move(name)) {}

    const QString& Name() const { return name_; }
    bool Assigned() const { return assigned_; }
    const QVariant& Value() const { return value_; }
    QString AsString() const { return value_.toString(); }

    void SetAsString(const QString& value) { Set(value); }
    void SetAsFloat(double value) { Set(value); }
    void SetAsInteger(int value) { Set(value); }
    void SetAsDateTime(const QDateTime& value) { Set(value); }
    // A null value (SQL NULL) also counts as given.
    void Clear() { Set(QVariant(QMetaType::fromType<QString>())); }
    void SetValue(const QVariant& value) { Set(value); }

private:
    void Set(const QVariant& value) {
        value_ = value;
        assigned_ = true;
    }

    QString name_;
    QVariant value_;
    bool assigned_ = false;
};
