/*
 * Sets up the shared part of the routine screens: it loads the base design, finds the components
 * and sends the form and button events to virtual methods. A derived screen puts its task in
 * sbtConfirmaClick. As the component references are filled from the loaded design, that load has
 * to come first.
 */
#include "TfrmRotiGeral.h"

#include "FrameworkDesign.h"
#include "core/Error.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/SpeedButton.h"

#include <QFile>

TfrmRotiGeral& TfrmRotiGeral::WithBaseDesign(TfrmRotiGeral& form) {
    QFile file(QStringLiteral(":/framework/TfrmRotiGeral.form.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw zeb::Error(
            QStringLiteral("O desenho da tela base TfrmRotiGeral não está no programa."));
    zeb::ui::FormDesign::Load(form, QString::fromUtf8(file.readAll()));
    return form;
}

// The call to WithBaseDesign sits in the initialiser of panMenu because that is the first
// component reference declared; the later lookups depend on it.
TfrmRotiGeral::TfrmRotiGeral(zeb::ui::Application& application, const QString& name)
    : Form(application, name)
    , panMenu(WithBaseDesign(*this).FindComponent<zeb::ui::Panel>("panMenu"))
    , sbtConfirma(FindComponent<zeb::ui::SpeedButton>("sbtConfirma"))
    , lblCodTela(FindComponent<zeb::ui::Label>("lblCodTela"))
    , grbPadrao(FindComponent<zeb::ui::GroupBox>("grbPadrao")) {
    OnCreate = [this](Form& sender) {
        FormCreate(sender);
    };
    OnClose = [this](Form& sender, zeb::ui::CloseAction& action) {
        FormClose(sender, action);
    };
    // Calls the virtual method when the button is clicked, so a derived screen only has to
    // override sbtConfirmaClick.
    sbtConfirma.OnClick = [this](zeb::ui::Component& sender) {
        sbtConfirmaClick(sender);
    };
}

// The constructor has already loaded the base design and bound the events, so this is a second
// pass over the same form.
void TfrmRotiGeral::LoadDesign(const QString& json,
                               const zeb::ui::FormDesign::DataSources& dataSources) {
    FrameworkDesign::Load(*this, json, dataSources, QString::fromLatin1(kDesignName));
}

void TfrmRotiGeral::FormCreate(zeb::ui::Form&) {
    // A caption given by the design takes precedence over the screen code.
    if (lblCodTela.Caption().isEmpty())
        lblCodTela.SetCaption(ScreenCode());
}

void TfrmRotiGeral::FormClose(zeb::ui::Form&, zeb::ui::CloseAction& action) {
    action = zeb::ui::CloseAction::Free;
}

void TfrmRotiGeral::sbtConfirmaClick(zeb::ui::Component&) {
    Close();
}
