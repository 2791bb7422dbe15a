#pragma once

#include <QString>

namespace zeb::db {

// Brazilian tax numbers with their check digits: CPF (natural person, 11 digits)
// and CNPJ (legal person, 14 digits), both without mask characters.
class TaxNumber {
public:
    // The CPF whose first nine digits are `base` (0 to 999 999 999).
    static QString cpf(quint32 base);
    // The CNPJ of company `root` (8 digits) and establishment `branch` (4 digits).
    static QString cnpj(quint32 root, quint16 branch);

    // False for wrong check digits, a wrong length, non-digits, or a number of one
    // repeated digit (such as 11111111111, which passes the arithmetic).
    static bool isValidCpf(const QString& number);
    static bool isValidCnpj(const QString& number);
};

} // namespace zeb::db
