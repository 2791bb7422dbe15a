/*
 * Turns shortcut text into modifier bits plus one key in canonical spelling, and back. Parse
 * checks the parts before the last as modifiers and hands the last to CanonicalKey, whose empty
 * result means an unknown key. Because the stored form is canonical, two spellings of one shortcut
 * compare equal.
 */
#include "ShortCut.h"

#include "core/Error.h"

#include <QStringList>

namespace zeb::ui {

namespace {

const QStringList& NamedKeys() {
    static const QStringList keys{
        QStringLiteral("Ins"),  QStringLiteral("Del"),   QStringLiteral("Enter"),
        QStringLiteral("Esc"),  QStringLiteral("Tab"),   QStringLiteral("Space"),
        QStringLiteral("Home"), QStringLiteral("End"),   QStringLiteral("PgUp"),
        QStringLiteral("PgDn"), QStringLiteral("Up"),    QStringLiteral("Down"),
        QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("BkSp")};
    return keys;
}

// Returns the one stored spelling of a key, or an empty string when the key is unknown: "t" gives
// "T" and "pgdn" gives "PgDn".
QString CanonicalKey(const QString& key) {
    if (key.size() == 1 && key[0].isLetterOrNumber() && key[0].unicode() < 128)
        return key.toUpper();
    if (key.size() >= 2 && key[0].toUpper() == QLatin1Char('F')) {
        bool ok = false;
        const int number = key.mid(1).toInt(&ok);
        // Comparing with the number's own text rejects padded forms: "F05" parses as 5, but "05"
        // is not "5".
        if (ok && number >= 1 && number <= 12 && key.mid(1) == QString::number(number))
            return QStringLiteral("F%1").arg(number);
    }
    for (const QString& named : NamedKeys()) {
        if (key.compare(named, Qt::CaseInsensitive) == 0)
            return named;
    }
    return {};
}

} // namespace

ShortCut ShortCut::Parse(const QString& text) {
    ShortCut result;
    if (text.isEmpty())
        return result;
    const QStringList parts = text.split(QLatin1Char('+'));
    auto invalid = [&] {
        return Error(QStringLiteral("Tecla de atalho inválida: \"%1\".").arg(text));
    };
    for (int i = 0; i + 1 < parts.size(); ++i) {
        int modifier = 0;
        if (parts[i].compare(QLatin1String("Ctrl"), Qt::CaseInsensitive) == 0)
            modifier = Ctrl;
        else if (parts[i].compare(QLatin1String("Shift"), Qt::CaseInsensitive) == 0)
            modifier = Shift;
        else if (parts[i].compare(QLatin1String("Alt"), Qt::CaseInsensitive) == 0)
            modifier = Alt;
        // An unknown modifier leaves 0, and a bit already set means a repeat, as in "Ctrl+Ctrl+T";
        // both are errors.
        if (modifier == 0 || (result.modifiers_ & modifier))
            throw invalid();
        result.modifiers_ |= modifier;
    }
    result.key_ = CanonicalKey(parts.last().trimmed());
    if (result.key_.isEmpty())
        throw invalid();
    return result;
}

// The fixed order makes "shift+ctrl+t" read "Ctrl+Shift+T".
QString ShortCut::ToString() const {
    QString text;
    if (modifiers_ & Ctrl)
        text += QLatin1String("Ctrl+");
    if (modifiers_ & Shift)
        text += QLatin1String("Shift+");
    if (modifiers_ & Alt)
        text += QLatin1String("Alt+");
    return text + key_;
}

} // namespace zeb::ui
