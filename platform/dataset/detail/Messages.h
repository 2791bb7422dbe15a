/*
 * Builds the Portuguese texts shown for faults in data sets and in the packets they are read from.
 * The first part holds mostly whole sentences, which can be shown as they are. The texts that
 * describe a packet fault are fragments without capital or full stop, because BadPacket puts them
 * into its own sentence. They can nest: a JsonFault becomes text in JsonFaultText, goes into
 * NotJson with its position, and that goes into BadPacket. The functions keep no state, and being
 * inline they can be defined in a header that several sources include.
 */
#pragma once

#include <QString>

#include <cstddef>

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
// The sentence names the field before the data set, so the arguments go to arg() in the opposite
// order to the parameters.
inline QString FieldNotFound(const QString& dataSet, const QString& field) {
    return QStringLiteral("Campo '%1' não encontrado em %2.").arg(field, dataSet);
}
inline QString NoRecordToEdit(const QString& dataSet) {
    return QStringLiteral("Não há registro para editar em %1.").arg(dataSet);
}
inline QString NoRecordToDelete(const QString& dataSet) {
    return QStringLiteral("Não há registro para excluir em %1.").arg(dataSet);
}
// With record 9 of 5 in CLIENTES this reads "O registro 9 não existe em CLIENTES (5 registros)."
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

// Takes the names of the two places compared, not the two types.
inline QString TypeMismatch(const QString& field, const QString& source, const QString& target) {
    return QStringLiteral("O campo %1 tem tipos diferentes em %2 e %3.").arg(field, source, target);
}

// Both texts go in with a single arg() call, so a value that itself contains %2 is left as typed
// and not filled with the field name.
inline QString InvalidValue(const QString& value, const QString& field) {
    return QStringLiteral("'%1' não é um valor válido para o campo %2.").arg(value, field);
}
// The form of arg() that fills several places at once takes strings only, so the size needs a call
// of its own.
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
// Number, Date and ValueOfType are bare noun phrases that fit at the end of a sentence such as the
// one in CannotRead: "não pode ser lido como número".
inline QString Number() {
    return QStringLiteral("número");
}
inline QString Date() {
    return QStringLiteral("data");
}
inline QString ValueOfType(const QString& typeName) {
    return QStringLiteral("valor do tipo %1").arg(typeName);
}

// The closing full stop is added here, so reason should come without one.
inline QString BadDisplayFormat(const QString& format, const QString& reason) {
    return QStringLiteral("Formato de exibição inválido '%1': %2.").arg(format, reason);
}
inline QString NotANumber(const QString& text) {
    return QStringLiteral("'%1' não é um número válido.").arg(text);
}
inline QString NotADate(const QString& text) {
    return QStringLiteral("'%1' não é uma data válida.").arg(text);
}

// Adds the opening words and the full stop, so reason must be a fragment. For a missing colon the
// whole chain gives "Pacote de dados inválido: não é JSON válido (posição 12: esperado ':')."
inline QString BadPacket(const QString& reason) {
    return QStringLiteral("Pacote de dados inválido: %1.").arg(reason);
}
// The packet reader counts rows from 1, so the first row is "linha 1".
inline QString Row(int row) {
    return QStringLiteral("linha %1").arg(row);
}
// part is the JSON key of the row within the change, "old" or "new", and stays untranslated so
// that it can be found in the packet.
inline QString ChangeRow(int change, const char* part) {
    return QStringLiteral("mudança %1 (%2)").arg(change).arg(QLatin1String(part));
}
// Places a reason at a row and field: Row(3), QTD and ExpectedInteger() give "linha 3, campo QTD:
// esperado um número inteiro". The three go in together because reason may quote packet text with
// percent signs in it.
inline QString AtField(const QString& where, const QString& field, const QString& reason) {
    return QStringLiteral("%1, campo %2: %3").arg(where, field, reason);
}
inline QString Located(const QString& where, const QString& message) {
    return QStringLiteral("%1: %2").arg(where, message);
}
inline QString PacketOwner() {
    return QStringLiteral("o pacote");
}

// What is wrong in a packet, completing BadPacket().
inline QString NotJson(std::size_t offset, const QString& fault) {
    // The number is filled in first and the free text last, so nothing inside fault can be taken
    // for a place still to be filled.
    return QStringLiteral("não é JSON válido (posição %1: %2)").arg(offset).arg(fault);
}
// The scanner passes JSON punctuation here, which is ASCII and so maps to the same character in
// Latin-1.
inline QString JsonExpected(char c) {
    return QStringLiteral("esperado '%1'").arg(QLatin1Char(c));
}
// A new value also needs its text in JsonFaultText, or the message will have an empty reason.
enum class JsonFault {
    TrailingText,
    UnterminatedString,
    ControlCharacter,
    BadEscape,
    LoneSurrogate,
    BadHexEscape,
    BadUtf8,
    BadNumber,
    UnknownValue,
    TooDeep,
};
inline QString JsonFaultText(JsonFault fault) {
    // There is no default label, so compilers that check enum switches can warn about a value
    // without a text.
    switch (fault) {
    case JsonFault::TrailingText:
        return QStringLiteral("texto depois do fim do objeto");
    case JsonFault::UnterminatedString:
        return QStringLiteral("texto sem aspas de fechamento");
    case JsonFault::ControlCharacter:
        return QStringLiteral("caractere de controle dentro de texto");
    case JsonFault::BadEscape:
        return QStringLiteral("escape inválido");
    case JsonFault::LoneSurrogate:
        return QStringLiteral("surrogate UTF-16 sem par");
    case JsonFault::BadHexEscape:
        return QStringLiteral("escape \\u sem quatro dígitos hexadecimais");
    case JsonFault::BadUtf8:
        return QStringLiteral("UTF-8 inválido");
    case JsonFault::BadNumber:
        return QStringLiteral("número malformado");
    case JsonFault::UnknownValue:
        return QStringLiteral("valor desconhecido");
    case JsonFault::TooDeep:
        return QStringLiteral("aninhamento profundo demais");
    }
    return {};
}
// Keys arrive as char pointers and are read as Latin-1, so they must be plain ASCII; accented
// UTF-8 would come out garbled.
inline QString KeyTwice(const char* key) {
    return QStringLiteral("\"%1\" aparece duas vezes").arg(QLatin1String(key));
}
inline QString MissingKey(const char* key) {
    return QStringLiteral("falta o item \"%1\"").arg(QLatin1String(key));
}
inline QString KeyNotText(const char* key) {
    return QStringLiteral("\"%1\" deve ser um texto").arg(QLatin1String(key));
}
inline QString KeyNotNumber(const char* key) {
    return QStringLiteral("\"%1\" deve ser um número").arg(QLatin1String(key));
}
// kind is what the packet said and expected is what the reader was set up for.
inline QString WrongKind(const QString& kind, const char* expected) {
    return QStringLiteral("tipo \"%1\", esperado \"%2\"").arg(kind, QLatin1String(expected));
}
// The accepted version is written into the sentence, so it must change together with the test in
// Reader::ReadVersion.
inline QString WrongVersion(const QString& version) {
    return QStringLiteral("versão %1, só a versão 1 é aceita").arg(version);
}
// where comes from Row or ChangeRow, as in "linha 2: 5 valores para 3 campos".
inline QString ValueCount(const QString& where, qsizetype count, std::size_t fields) {
    return QStringLiteral("%1: %2 valores para %3 campos").arg(where).arg(count).arg(fields);
}
// Says the same as DuplicateField, but as a fragment for BadPacket and without naming a data set.
inline QString PacketFieldTwice(const QString& field) {
    return QStringLiteral("o campo %1 aparece duas vezes").arg(field);
}
// Both types are char pointers, so the compiler won't notice a swap: the packet's type comes
// first, the data set's second.
inline QString PacketTypeDiffers(const QString& field, const char* packetType,
                                 const char* dataSetType) {
    return QStringLiteral("o campo %1 é \"%2\" no pacote e \"%3\" no conjunto de dados")
        .arg(field, QLatin1String(packetType), QLatin1String(dataSetType));
}
inline QString PacketLacksField(const QString& field) {
    return QStringLiteral("falta o campo %1 do conjunto de dados").arg(field);
}
inline QString FieldKeyNotText(int number, const QString& key) {
    return QStringLiteral("campo %1: \"%2\" deve ser um texto").arg(number).arg(key);
}
// Identifies the field by its position from 1, because its name may come later in the object or
// not at all.
inline QString UnknownType(int number, const QString& type) {
    return QStringLiteral("campo %1: tipo \"%2\" desconhecido").arg(number).arg(type);
}
inline QString PacketFieldWithoutName(int number) {
    return QStringLiteral("campo %1 sem nome").arg(number);
}
// By the time this is raised the name is known to be present, so it can be used in place of the
// position.
inline QString PacketFieldWithoutType(const QString& field) {
    return QStringLiteral("campo %1 sem tipo").arg(field);
}
inline QString PacketStringWithoutSize(const QString& field) {
    return QStringLiteral("o campo de texto %1 precisa de um tamanho maior que zero").arg(field);
}
inline QString SizeNotInteger(int number) {
    return QStringLiteral("campo %1: \"size\" deve ser um número inteiro").arg(number);
}
inline QString ExpectedText() {
    return QStringLiteral("esperado um texto");
}
inline QString ExpectedNumber() {
    return QStringLiteral("esperado um número");
}
inline QString ExpectedInteger() {
    return QStringLiteral("esperado um número inteiro");
}
inline QString ExpectedDateTime() {
    return QStringLiteral("esperada uma data-hora em texto");
}
// Takes a count of characters, which for accented text is lower than the count of bytes.
inline QString TextTooLong(int characters, int size) {
    return QStringLiteral("texto de %1 caracteres excede o tamanho %2").arg(characters).arg(size);
}
inline QString NumberOutOfRange(const QString& number) {
    return QStringLiteral("número %1 fora do intervalo").arg(number);
}
inline QString NotAWholeNumber(const QString& number) {
    return QStringLiteral("esperado um número inteiro, veio %1").arg(number);
}
// The 32 bits named here match the std::int32_t limits that the packet reader tests.
inline QString IntegerOutOfRange(const QString& number) {
    return QStringLiteral("inteiro %1 fora do intervalo de 32 bits").arg(number);
}
// The expected form is spelled out by hand, so a change in what DateTimeValue::ParseIso accepts
// must be repeated here.
inline QString BadIsoDateTime(const QString& text) {
    return QStringLiteral("data-hora inválida \"%1\" (esperado AAAA-MM-DDTHH:MM:SS)").arg(text);
}
inline QString UnknownOp(int change, const QString& op) {
    return QStringLiteral("mudança %1: operação \"%2\" desconhecida").arg(change).arg(op);
}
inline QString ChangeKeyNotText(int change, const char* key) {
    return QStringLiteral("mudança %1: \"%2\" deve ser um texto")
        .arg(change)
        .arg(QLatin1String(key));
}
// key is the missing item itself: "op", "old" or "new".
inline QString ChangeWithout(int change, const char* key) {
    return QStringLiteral("mudança %1 sem \"%2\"").arg(change).arg(QLatin1String(key));
}

} // namespace zeb::data::detail::Messages
