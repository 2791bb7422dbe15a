/*
 * Rewrites bare ORDER BY names in a SELECT as column positions, by scanning the text and not by
 * parsing SQL in full. It first finds the top-level SELECT, FROM and ORDER words, then splits the
 * select list and the ORDER BY terms at their top-level commas. The select items yield two lists
 * of names, against which each term is looked up. A statement whose shape does not fit comes back
 * unchanged.
 */
#include "database/OrderByNames.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace zeb::db {

namespace {

// Half-open range of indexes into the SQL text: end is one past the last character, so end - begin
// is the length.
struct Span {
    qsizetype begin;
    qsizetype end;
};

// Decides where a word ends. Because '_' and '$' count, ORDER_ID and ORDER$ID are not taken for
// ORDER.
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == '$';
}

// Positions of the top-level (outside brackets and quotes) occurrences of `word`.
QList<qsizetype> topLevelWords(const QString& sql, const QString& word) {
    QList<qsizetype> found;
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            // A doubled quote inside a literal, as in 'it''s', closes it and reopens it at once,
            // so the scan stays in step.
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && (i == 0 || !isWordChar(sql[i - 1])) &&
                 sql.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0 &&
                 (i + word.size() == sql.size() || !isWordChar(sql[i + word.size()])))
            found << i;
    }
    return found;
}

// The top-level comma-separated pieces of sql[span].
QList<Span> topLevelItems(const QString& sql, Span span) {
    QList<Span> items;
    int depth = 0;
    QChar quote;
    qsizetype start = span.begin;
    for (qsizetype i = span.begin; i < span.end; ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            items << Span{start, i};
            start = i + 1;
        }
    }
    // No comma follows the last piece, so it is added here; text without a top-level comma gives
    // exactly one piece.
    items << Span{start, span.end};
    return items;
}

} // namespace

QString orderByNamesAsPositions(const QString& sql) {
    const QList<qsizetype> selects = topLevelWords(sql, QStringLiteral("SELECT"));
    const QList<qsizetype> froms = topLevelWords(sql, QStringLiteral("FROM"));
    const QList<qsizetype> orders = topLevelWords(sql, QStringLiteral("ORDER"));
    // A UNION has two top-level SELECTs and is left alone, since one select list could not answer
    // for both. Subqueries in brackets are not counted.
    if (selects.size() != 1 || froms.isEmpty() || orders.size() != 1 ||
        froms.first() < selects.first())
        return sql;
    static const QRegularExpression by(QStringLiteral("^ORDER\\s+BY\\s"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch orderBy = by.match(sql.mid(orders.first()));
    if (!orderBy.hasMatch())
        return sql;

    static const QRegularExpression aliased(QStringLiteral("\\sAS\\s+(\\w+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression qualified(QStringLiteral("^\\w+\\.(\\w+)$"));
    // Skips the six letters of SELECT. DISTINCT is skipped below too, or it would become part of
    // the first item and hide that item's name.
    qsizetype listStart = selects.first() + 6;
    static const QRegularExpression distinct(QStringLiteral("^\\s*DISTINCT\\s"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (const auto m = distinct.match(sql.mid(listStart)); m.hasMatch())
        listStart += m.capturedLength();
    // Both lists get one entry per select item, empty when nothing matches, so an index in them is
    // the item's place in the list.
    QStringList aliases;        // names given with AS
    QStringList qualifiedNames; // NAME of a "TABLE.NAME" item, else empty
    for (const Span& item : topLevelItems(sql, {listStart, froms.first()})) {
        const QString text = sql.mid(item.begin, item.end - item.begin).trimmed();
        const QRegularExpressionMatch alias = aliased.match(text);
        aliases << (alias.hasMatch() ? alias.captured(1).toUpper() : QString());
        const QRegularExpressionMatch column = qualified.match(text);
        qualifiedNames << (column.hasMatch() ? column.captured(1).toUpper() : QString());
    }

    static const QRegularExpression bareName(QStringLiteral("^(\\s*)([A-Za-z_]\\w*)(\\s*)$"));
    const qsizetype termsStart = orders.first() + orderBy.capturedLength();
    QString result = sql.left(termsStart);
    const QList<Span> terms = topLevelItems(sql, {termsStart, sql.size()});
    for (qsizetype t = 0; t < terms.size(); ++t) {
        QString term = sql.mid(terms[t].begin, terms[t].end - terms[t].begin);
        const QRegularExpressionMatch name = bareName.match(term);
        if (name.hasMatch()) {
            const QString upper = name.captured(2).toUpper();
            const qsizetype position = qualifiedNames.indexOf(upper);
            // For "SELECT A.X, B.Y AS Z ... ORDER BY X", X is at index 0 and becomes 1. Z stays
            // because it is an alias, and with A.X and B.X both selected X stays because it occurs
            // twice.
            if (!aliases.contains(upper) && position >= 0 && qualifiedNames.count(upper) == 1)
                term = name.captured(1) + QString::number(position + 1) + name.captured(3);
        }
        result += term;
        // The spans leave out the commas, so they are put back between terms.
        if (t + 1 < terms.size())
            result += QLatin1Char(',');
    }
    return result;
}

} // namespace zeb::db
