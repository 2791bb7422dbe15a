#pragma once

#include <QString>
#include <QStringList>

// A screen's message table: lines of "KEY|Text". Every user message is
// looked up here by key.
class TMessages {
public:
    TMessages() = default;
    // Throws zeb::Error for a line without "|" or with an empty key.
    explicit TMessages(const QStringList& lines);

    // The text of the first line whose whole key equals key, case ignored.
    // Throws zeb::Error for an unknown key.
    QString Msg(const QString& key) const;
    bool Contains(const QString& key) const;

    const QStringList& Lines() const { return lines_; }

    // Replaces each "%s" of text, in order, by the next argument.
    static QString Format(const QString& text, const QStringList& arguments);

private:
    const QString* find(const QString& key) const;

    QStringList lines_;
    QStringList keys_;
    QStringList texts_;
};
