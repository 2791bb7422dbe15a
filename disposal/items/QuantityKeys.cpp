/*
 * Filters typing in the quantity and value boxes: a refused key is overwritten with character
 * zero. Each handler first drops characters of the wrong kind, then applies the shared length
 * limit.
 */
#include "disposal/TfrmBaixaBem.h"

#include "ui/DBEdit.h"

namespace {

constexpr QChar kBackspace(8);
constexpr int kLongest = 9;

bool Digit(QChar key) {
    return key >= QLatin1Char('0') && key <= QLatin1Char('9');
}

bool Separator(QChar key) {
    return key == QLatin1Char(',') || key == QLatin1Char('.');
}

// Both limits count the whole text, selected or not.
void LimitLength(const QString& text, QChar& key) {
    // At nine characters a further digit is dropped, while backspace still passes so the text can
    // be shortened.
    if (text.size() >= kLongest && key != kBackspace)
        key = QChar(0);
}

} // namespace

void TfrmBaixaBem::dbeQTITCAPAOPENOVOKeyPress(Component& sender, QChar& key) {
    if (!Digit(key) && key != kBackspace)
        key = QChar(0);
    LimitLength(dbeQTITCAPAOPENOVO->Text(), key);
}

void TfrmBaixaBem::dbeVrItCapaOperaKeyPress(Component& sender, QChar& key) {
    const QString text = dbeVrItCapaOpera->Text();
    if (!Digit(key) && key != kBackspace && !Separator(key))
        key = QChar(0);
    // Either separator blocks both: after "12,5" a typed "." is dropped too.
    if (Separator(key) && (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('.'))))
        key = QChar(0);
    LimitLength(text, key);
}
