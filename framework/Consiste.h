#pragma once

#include <QString>

// Checks and text helpers shared by the screens. Routines that need controls,
// dialogs or the server live in their own files beside this one.
namespace Consiste {

// True for an empty text and for a text of spaces only.
bool EmptyString(const QString& text);

// A code brought to its stored width: a numeric code gets leading zeros
// ("1" → "01"); any other code is only trimmed. A code longer than the width
// is returned trimmed, so its lookup fails rather than matching a cut code.
QString Ajusta(const QString& code, int width);

QString AllTrim(const QString& text);

// Drops the characters a mask inserts (".", "-", "/", spaces, …): only
// letters and digits remain.
QString RemoveCaracteres(const QString& text);

// The tax-number mask for a person-type code: "F" (natural person) CPF,
// "J" (company) CNPJ, anything else no mask.
QString PictPess(const QString& personType);

// value rounded half away from zero to the given number of decimals.
double RoundDec(double value, int decimals);

// The edit mask of date edits (dd/mm/yyyy).
QString DateMask();

} // namespace Consiste
