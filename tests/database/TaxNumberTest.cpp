/*
 * Checks that check digits are computed for CPF and CNPJ numbers, and that validation takes bare
 * digit strings only, refusing wrong digits, wrong lengths and punctuation.
 */
#include "database/TaxNumber.h"

#include <gtest/gtest.h>

using namespace zeb::db;

namespace {

TEST(TaxNumber, ComputesCheckDigits) {
    // Weighting the nine digits 10 down to 2 gives 295, which leaves 9 modulo 11, so the first
    // check digit is 11 - 9 = 2.
    EXPECT_EQ(TaxNumber::cpf(529982247), "52998224725");
    EXPECT_EQ(TaxNumber::cpf(0), "00000000000");
    EXPECT_EQ(TaxNumber::cnpj(11222333, 1), "11222333000181");
    EXPECT_EQ(TaxNumber::cnpj(41000014, 1), "41000014000192");
}

TEST(TaxNumber, ValidatesCpf) {
    // 00000000000 is what cpf(0) builds, yet it is refused here, so matching check digits alone do
    // not make a number valid.
    const std::pair<const char*, bool> cases[] = {
        {"52998224725", true},  {"52998224724", false},  {"52998224715", false},
        {"5299822472", false},  {"529982247250", false}, {"529.982.247-25", false},
        {"11111111111", false}, {"00000000000", false},  {"", false},
        {"2150091739x", false},
    };
    for (const auto& [number, valid] : cases)
        EXPECT_EQ(TaxNumber::isValidCpf(number), valid) << number;
}

TEST(TaxNumber, ValidatesCnpj) {
    const std::pair<const char*, bool> cases[] = {
        {"11222333000181", true}, {"11222333000182", false},     {"11222333000191", false},
        {"1122233300018", false}, {"11.222.333/0001-81", false}, {"00000000000000", false},
        {"52998224725", false},
    };
    for (const auto& [number, valid] : cases)
        EXPECT_EQ(TaxNumber::isValidCnpj(number), valid) << number;
}

} // namespace
