#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The named parameters of an SQL text (":NAME"), found outside string literals,
// quoted names and comments, and the text rewritten with one "?" per occurrence
// so both engines bind by position.
class SqlPlaceholders {
public:
    // Throws zeb::Error for an unterminated literal, quoted name or comment.
    static SqlPlaceholders Parse(const QString& sql);

    // The positional text: "?" for each occurrence.
    QString Statement() const;
    // The text with each occurrence (by its index) written by placeholder.
    QString Statement(const std::function<QString(int occurrence)>& placeholder) const;
    // Upper-case names, one per occurrence, in text order.
    const QStringList& Occurrences() const { return occurrences_; }
    // Upper-case names, each once, in order of first occurrence.
    const QStringList& Names() const { return names_; }
    bool Contains(const QString& name) const;

private:
    QStringList pieces_; // the text around the occurrences, one more than them
    QStringList occurrences_;
    QStringList names_;
};
