#pragma once

#include "RemoteResult.h"

#include <QByteArray>
#include <QString>

namespace zeb::ui {
class Component;
class DBGrid;
} // namespace zeb::ui

// Checks and text helpers shared by the screens. The text routines live in
// ConsisteText.cpp, the boxes and the result check in ConsisteMessages.cpp,
// the control routines in ConsisteControls.cpp.
namespace Consiste {

// Shows text in the application's error box; with abort (the screens always
// set it) then ends the current action silently by throwing zeb::Abort.
void MensErro(const QString& text, bool abort = true);

// The result check of every remote call: a result whose status is "error" has
// its message shown by MensErro(message, abort); otherwise the payload comes
// back, the data packet ready for ClientDataSet::SetData (empty for a status).
// helpContext is the error box's help topic (0: none; our boxes have no help).
// A malformed result (not an object, no status) is a zeb::Error.
QByteArray CheckResultServ(const RemoteResult& result, bool abort = true, int helpContext = 0);

// The text of a grid column in the current row. With typed, the text in the
// cell editor while that column is being edited; otherwise (and without
// typed) the field's text. zeb::Error for a field the grid's dataset lacks.
QString GridText(const zeb::ui::DBGrid& grid, const QString& fieldName, bool typed = true);

// The index of the grid column showing fieldName (case ignored), or -1.
int IndiceCol(const zeb::ui::DBGrid& grid, const QString& fieldName);

// Enables or disables every control below container (children, their
// children and so on), not the container itself.
void SetChildEnabled(zeb::ui::Component& container, bool enabled);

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
