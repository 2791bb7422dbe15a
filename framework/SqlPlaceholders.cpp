/*
 * Splits an SQL text once, from left to right, into the pieces around its ":NAME" parameters, then
 * joins the pieces again with a placeholder in each gap. Literals, quoted names and comments are
 * copied whole, so a colon inside them starts no parameter. Statement relies on Parse leaving one
 * more piece than occurrences.
 */
#include "SqlPlaceholders.h"

#include "core/Error.h"

namespace {

bool startsName(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}

bool continuesName(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

[[noreturn]] void unterminated(const char* what, const QString& sql) {
    throw zeb::Error(QStringLiteral("Texto SQL com %1 sem fim: %2").arg(QLatin1String(what), sql));
}

// The index just past a quoted run that starts at `start` (doubled quotes stay inside).
int skipQuoted(const QString& sql, int start, QChar quote, const char* what) {
    // For 'it''s' the pair at 3 and 4 is stepped over and the quote at 6 closes the run, giving 7.
    int i = start + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    unterminated(what, sql);
}

} // namespace

// "A = :id OR B = :ID" gives the pieces "A = ", " OR B = " and "", the occurrences ID, ID and the
// single name ID.
SqlPlaceholders SqlPlaceholders::Parse(const QString& sql) {
    SqlPlaceholders parsed;
    QString out;
    int i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        int end = i + 1;
        if (c == QLatin1Char('\'')) {
            end = skipQuoted(sql, i, c, "literal");
        } else if (c == QLatin1Char('"')) {
            end = skipQuoted(sql, i, c, "nome entre aspas");
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            end = sql.indexOf(QLatin1Char('\n'), i);
            // A line comment may end with the text; otherwise the newline stays for the next
            // round, which copies it.
            end = end < 0 ? sql.size() : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            end = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                unterminated("comentário", sql);
            end += 2;
        } else if (c == QLatin1Char(':') && next == QLatin1Char(':')) {
            // Both colons are taken together; otherwise the second one in "::NAME" would start a
            // parameter.
            end = i + 2;
        } else if (c == QLatin1Char(':') && startsName(next)) {
            end = i + 1;
            while (end < sql.size() && continuesName(sql[end]))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1).toUpper();
            parsed.occurrences_.append(name);
            if (!parsed.names_.contains(name))
                parsed.names_.append(name);
            // Closes the current piece even when it is empty, as between two adjacent parameters,
            // to keep pieces and occurrences in step.
            parsed.pieces_.append(out);
            out.clear();
            i = end;
            continue;
        }
        out.append(QStringView(sql).mid(i, end - i));
        i = end;
    }
    parsed.pieces_.append(out);
    return parsed;
}

QString SqlPlaceholders::Statement() const {
    return Statement([](int) { return QStringLiteral("?"); });
}

QString
SqlPlaceholders::Statement(const std::function<QString(int occurrence)>& placeholder) const {
    // Piece i + 1 follows occurrence i, and a text without parameters comes back as its first
    // piece.
    QString statement = pieces_.first();
    for (int i = 0; i < occurrences_.size(); ++i)
        statement += placeholder(i) + pieces_[i + 1];
    return statement;
}

bool SqlPlaceholders::Contains(const QString& name) const {
    return names_.contains(name.toUpper());
}
