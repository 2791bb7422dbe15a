/*
 * Links three code fields of the operation header to the tables of CodeTexts: the getters turn a
 * stored code into a message from msgPadrao, and the setters turn typed text back into a code.
 */
#include "disposal/TfrmBaixaBem.h"

#include "CodeTexts.h"

using header::CodeTexts;

// The situation and identifier codes show as texts in every state, in the
// grid and in the header panel alike.

void TfrmBaixaBem::cdsCapaOperaBemIDSITCAPAOPERGetText(Field& sender, QString& text, bool) {
    // The unnamed flag is not read, so display and editing get the same text.
    text = CodeTexts::Situacao().Text(sender.AsString(), msgPadrao);
}

void TfrmBaixaBem::cdsCapaOperaBemIDSITCAPAOPERSetText(Field& sender, const QString& text) {
    // Unmatched text leaves the stored code unchanged.
    CodeTexts::Situacao().Assign(sender, text, msgPadrao);
}

void TfrmBaixaBem::cdsCapaOperaBemIDTIPOOPERBEMGetText(Field& sender, QString& text, bool) {
    text = CodeTexts::Identificador().Text(sender.AsString(), msgPadrao);
}

void TfrmBaixaBem::cdsCapaOperaBemIDTIPOOPERBEMSetText(Field& sender, const QString& text) {
    CodeTexts::Identificador().Assign(sender, text, msgPadrao);
}

void TfrmBaixaBem::cdsCapaOperaBemIDIDENTCAPAOPERGetText(Field& sender, QString& text, bool) {
    text = CodeTexts::Identificador().Text(sender.AsString(), msgPadrao);
}

void TfrmBaixaBem::cdsCapaOperaBemIDIDENTCAPAOPERSetText(Field& sender, const QString& text) {
    CodeTexts::Identificador().Assign(sender, text, msgPadrao);
}
