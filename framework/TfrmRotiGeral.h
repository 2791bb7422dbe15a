#pragma once

#include "TMessages.h"
#include "ui/Form.h"
#include "ui/FormDesign.h"
#include "ui/FormTypes.h"

namespace zeb::ui {
class GroupBox;
class Label;
class Panel;
class SpeedButton;
} // namespace zeb::ui

// The base of the routine screens (a dialog that runs one task): the button
// bar panMenu at the right with the confirm button sbtConfirma, the
// screen-code label, the group box holding the screen's own controls and
// the message table. Its design (TfrmRotiGeral.form.json) is loaded first;
// a derived screen loads its own over it with LoadDesign.
class TfrmRotiGeral : public zeb::ui::Form {
public:
    static constexpr const char* kDesignName = "TfrmRotiGeral";

    TfrmRotiGeral(zeb::ui::Application& application, const QString& name);

    void LoadDesign(const QString& json, const zeb::ui::FormDesign::DataSources& dataSources = {});

    TMessages msgPadrao;

    zeb::ui::Panel& panMenu;
    zeb::ui::SpeedButton& sbtConfirma;
    zeb::ui::Label& lblCodTela;
    zeb::ui::GroupBox& grbPadrao;

    // Shows the screen code.
    virtual void FormCreate(zeb::ui::Form& sender);
    // Releases the screen.
    virtual void FormClose(zeb::ui::Form& sender, zeb::ui::CloseAction& action);
    // Closes the screen; the screen's own task replaces this.
    virtual void sbtConfirmaClick(zeb::ui::Component& sender);

protected:
    // Loads the inherited design, before the components are looked up.
    static TfrmRotiGeral& WithBaseDesign(TfrmRotiGeral& form);
};
