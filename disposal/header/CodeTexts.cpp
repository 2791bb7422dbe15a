/*
 * Translates between stored codes and message texts by searching a small table in order, going
 * through the message key in both directions.
 */
#include "CodeTexts.h"

#include "dataset/Field.h"

namespace header {

QString CodeTexts::Text(const QString& code, const TMessages& messages) const {
    for (const Entry& entry : entries_)
        if (entry.code == code)
            return messages.Msg(entry.key);
    // An empty or unknown code ends here.
    return {};
}

std::optional<QString> CodeTexts::Code(const QString& text, const TMessages& messages) const {
    const QString typed = text.trimmed();
    // If two messages had the same text, the first entry would win.
    for (const Entry& entry : entries_)
        if (messages.Msg(entry.key).compare(typed, Qt::CaseInsensitive) == 0)
            return entry.code;
    return std::nullopt;
}

void CodeTexts::Assign(zeb::data::Field& field, const QString& text,
                       const TMessages& messages) const {
    if (const std::optional<QString> code = Code(text, messages))
        field.SetAsString(*code);
}

const CodeTexts& CodeTexts::Situacao() {
    // Built at the first call and then shared by all callers.
    static const CodeTexts table({{QStringLiteral("1"), QStringLiteral("PENDENTE")},
                                  {QStringLiteral("2"), QStringLiteral("PROCESSADA")},
                                  {QStringLiteral("4"), QStringLiteral("LOTEGERADO")}});
    return table;
}

const CodeTexts& CodeTexts::Identificador() {
    // Codes are compared as text, so 4 does not match 04.
    static const CodeTexts table({{QStringLiteral("04"), QStringLiteral("BAIXA_VENDA")},
                                  {QStringLiteral("05"), QStringLiteral("BAIXA_DIV")}});
    return table;
}

} // namespace header
