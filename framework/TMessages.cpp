/*
 * Splits the lines into parallel key and text lists when constructed, and answers lookups by a
 * linear search through them. Msg throws on an unknown key, while Contains can ask beforehand.
 */
#include "TMessages.h"

#include "core/Error.h"

TMessages::TMessages(const QStringList& lines)
    : lines_(lines) {
    for (int i = 0; i < lines.size(); ++i) {
        const int bar = lines[i].indexOf(QLatin1Char('|'));
        // Covers both no bar (-1) and an empty key (0). Later bars belong to the text: "A|B|C"
        // gives key "A" and text "B|C".
        if (bar <= 0)
            throw zeb::Error(QStringLiteral("Linha %1 da tabela de mensagens sem chave: \"%2\".")
                                 .arg(i + 1)
                                 .arg(lines[i]));
        keys_.append(lines[i].left(bar));
        texts_.append(lines[i].mid(bar + 1));
    }
}

const QString* TMessages::find(const QString& key) const {
    // With duplicate keys the first line wins.
    for (int i = 0; i < keys_.size(); ++i) {
        if (keys_[i].compare(key, Qt::CaseInsensitive) == 0)
            return &texts_[i];
    }
    return nullptr;
}

QString TMessages::Msg(const QString& key) const {
    if (const QString* text = find(key))
        return *text;
    throw zeb::Error(
        QStringLiteral("Mensagem \"%1\" não encontrada na tabela de mensagens.").arg(key));
}

bool TMessages::Contains(const QString& key) const {
    return find(key) != nullptr;
}

// Inserted arguments are not scanned again, so a "%s" inside one stays as it is. Surplus arguments
// are ignored; too few throw.
QString TMessages::Format(const QString& text, const QStringList& arguments) {
    QString out;
    int next = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] == QLatin1Char('s')) {
            if (next >= arguments.size())
                throw zeb::Error(QStringLiteral("Argumentos insuficientes para \"%1\".").arg(text));
            out.append(arguments[next++]);
            ++i;
        } else {
            out.append(text[i]);
        }
    }
    return out;
}
