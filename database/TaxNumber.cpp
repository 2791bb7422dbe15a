/*
 * Builds and checks CPF and CNPJ numbers with the same arithmetic. Construction pads the numeric
 * base with zeros and appends two check digits; validation cuts those digits off, computes them
 * again and compares the whole text. wellFormed() must run first, because checkDigit() assumes
 * decimal digits and as many weights as digits.
 */
#include "database/TaxNumber.h"

#include "core/Error.h"

#include <array>

namespace zeb::db {

namespace {

// Modulus-11 check digit over `digits` with the given weights.
int checkDigit(const QString& digits, const int* weights) {
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digits[i].digitValue() * weights[i];
    const int remainder = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return remainder < 2 ? 0 : 11 - remainder;
}

// Each table serves both check digits: the first skips the leading weight, the second uses them
// all because the number is one digit longer.
constexpr std::array<int, 10> cpfWeights{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 13> cnpjWeights{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

// The second digit also covers the first, so the order matters. For 123456789 the first sum is
// 210, remainder 1, digit 0; the second is 255, remainder 2, digit 9, giving 12345678909.
QString withCpfDigits(QString base) {
    base += QString::number(checkDigit(base, cpfWeights.data() + 1));
    base += QString::number(checkDigit(base, cpfWeights.data()));
    return base;
}

QString withCnpjDigits(QString base) {
    base += QString::number(checkDigit(base, cnpjWeights.data() + 1));
    base += QString::number(checkDigit(base, cnpjWeights.data()));
    return base;
}

bool wellFormed(const QString& number, int length) {
    if (number.size() != length)
        return false;
    for (const QChar c : number)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // An empty string has already failed the length test, so number[0] exists here.
    return number.count(number[0]) != length;
}

} // namespace

QString TaxNumber::cpf(quint32 base) {
    if (base > 999'999'999)
        throw Error(QStringLiteral("Base de CPF fora do intervalo: %1.").arg(base));
    return withCpfDigits(QStringLiteral("%1").arg(base, 9, 10, QLatin1Char('0')));
}

QString TaxNumber::cnpj(quint32 root, quint16 branch) {
    if (root > 99'999'999 || branch > 9999)
        throw Error(QStringLiteral("Base de CNPJ fora do intervalo: %1/%2.").arg(root).arg(branch));
    // Padding keeps the weights aligned: root 12345678 with branch 1 becomes 123456780001.
    return withCnpjDigits(QStringLiteral("%1%2")
                              .arg(root, 8, 10, QLatin1Char('0'))
                              .arg(branch, 4, 10, QLatin1Char('0')));
}

bool TaxNumber::isValidCpf(const QString& number) {
    return wellFormed(number, 11) && withCpfDigits(number.left(9)) == number;
}

bool TaxNumber::isValidCnpj(const QString& number) {
    return wellFormed(number, 14) && withCnpjDigits(number.left(12)) == number;
}

} // namespace zeb::db
