#pragma once

#include <QString>

// Every text of the dataset layer that reaches a person, in one place.
namespace zeb::data::detail::Messages {

inline QString NotEditing() {
    return QStringLiteral("Registro não está em edição.");
}
inline QString NotOpen(const QString& dataSet) {
    return QStringLiteral("O conjunto de dados %1 não está aberto.").arg(dataSet);
}
inline QString OpenWhileChangingFields(const QString& dataSet) {
    return QStringLiteral("O conjunto de dados %1 está aberto; feche-o antes de mudar seus campos.")
        .arg(dataSet);
}
inline QString NoFields(const QString& dataSet) {
    return QStringLiteral("O conjunto de dados %1 não tem campos definidos.").arg(dataSet);
}
inline QString FieldNotFound(const QString& dataSet, const QString& field) {
    return QStringLiteral("Campo '%1' não encontrado em %2.").arg(field, dataSet);
}
inline QString NoRecordToEdit(const QString& dataSet) {
    return QStringLiteral("Não há registro para editar em %1.").arg(dataSet);
}
inline QString NoRecordToDelete(const QString& dataSet) {
    return QStringLiteral("Não há registro para excluir em %1.").arg(dataSet);
}
inline QString RecNoOutOfRange(const QString& dataSet, int recNo, int count) {
    return QStringLiteral("O registro %1 não existe em %2 (%3 registros).")
        .arg(recNo)
        .arg(dataSet)
        .arg(count);
}
inline QString LocateValueCount(const QString& dataSet, int fields, int values) {
    return QStringLiteral("Locate em %1: %2 campo(s) e %3 valor(es).")
        .arg(dataSet)
        .arg(fields)
        .arg(values);
}
inline QString FieldWithoutName(const QString& dataSet) {
    return QStringLiteral("Há um campo sem nome em %1.").arg(dataSet);
}
inline QString DuplicateField(const QString& dataSet, const QString& field) {
    return QStringLiteral("O campo %1 aparece duas vezes em %2.").arg(field, dataSet);
}
inline QString StringWithoutSize(const QString& field) {
    return QStringLiteral("O campo de texto %1 precisa de um tamanho maior que zero.").arg(field);
}

inline QString TypeMismatch(const QString& field, const QString& source, const QString& target) {
    return QStringLiteral("O campo %1 tem tipos diferentes em %2 e %3.").arg(field, source, target);
}

inline QString InvalidValue(const QString& value, const QString& field) {
    return QStringLiteral("'%1' não é um valor válido para o campo %2.").arg(value, field);
}
inline QString TooLong(const QString& value, const QString& field, int size) {
    return QStringLiteral("'%1' excede o tamanho do campo %2 (%3 caracteres).")
        .arg(value, field)
        .arg(size);
}
inline QString NotWhole(const QString& value, const QString& field) {
    return QStringLiteral("O valor %1 do campo %2 não é um número inteiro.").arg(value, field);
}
inline QString CannotRead(const QString& field, const QString& asWhat) {
    return QStringLiteral("O campo %1 não pode ser lido como %2.").arg(field, asWhat);
}
inline QString CannotAssign(const QString& field, const QString& what) {
    return QStringLiteral("O campo %1 não aceita %2.").arg(field, what);
}
inline QString NumericFormatOnly(const QString& field) {
    return QStringLiteral("O formato de exibição só se aplica a campos numéricos (campo %1).")
        .arg(field);
}
inline QString Number() {
    return QStringLiteral("número");
}
inline QString Date() {
    return QStringLiteral("data");
}
inline QString ValueOfType(const QString& typeName) {
    return QStringLiteral("valor do tipo %1").arg(typeName);
}

inline QString BadDisplayFormat(const QString& format, const QString& reason) {
    return QStringLiteral("Formato de exibição inválido '%1': %2.").arg(format, reason);
}
inline QString NotANumber(const QString& text) {
    return QStringLiteral("'%1' não é um número válido.").arg(text);
}
inline QString NotADate(const QString& text) {
    return QStringLiteral("'%1' não é uma data válida.").arg(text);
}

inline QString BadPacket(const QString& reason) {
    return QStringLiteral("Pacote de dados inválido: %1.").arg(reason);
}
inline QString Row(int row) {
    return QStringLiteral("linha %1").arg(row);
}
inline QString ChangeRow(int change, const char* part) {
    return QStringLiteral("mudança %1 (%2)").arg(change).arg(QLatin1String(part));
}
inline QString AtField(const QString& where, const QString& field, const QString& reason) {
    return QStringLiteral("%1, campo %2: %3").arg(where, field, reason);
}

} // namespace zeb::data::detail::Messages
