/*
 * Checks which controls SetChildEnabledNovo switches when it is given a panel. The first test
 * builds its own panel with a mix of control kinds, colours and tags, and compares each child with
 * an expected flag. The second calls the same method on two of the screen's own panels and looks
 * at the controls already there.
 */
#include "StateScreenTest.h"

#include "framework/TBtnPesquisa.h"
#include "framework/TDBDateEditPlus.h"
#include "framework/TDateEditPlus.h"
#include "ui/DBEdit.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/MaskedEdit.h"
#include "ui/Memo.h"
#include "ui/Panel.h"

namespace zeb::test {
namespace {

using SetChildEnabledNovoTest = StateScreenTest;

// A control and whether it should take the requested state; one with follows false must keep the
// state it had before the call.
struct Child {
    ui::Component* control;
    bool follows;
};

// Only the direct children follow, except the display-only edits of the
// four edit kinds and the controls tagged 99.
TEST_F(SetChildEnabledNovoTest, OpensAndClosesTheDirectChildrenButDisplaysAndTag99) {
    ui::Panel& panel = screen->Create<ui::Panel>(QStringLiteral("panTeste"), screen->panFormulario);
    // Sets colour and tag, then returns the control as a plain component so that different kinds
    // fit in one table. The tag is 0 unless given.
    auto placed = [&](ui::Component& control, ui::Color color, int tag = 0) {
        control.SetColor(color);
        control.SetTag(tag);
        return &control;
    };
    // The inner panel is a direct child and must follow, while the edit inside it must not be
    // touched, which shows that the call does not descend.
    ui::Panel& inner = screen->Create<ui::Panel>(QStringLiteral("panInterno"), &panel);
    ui::Edit& grandchild = screen->Create<ui::Edit>(QStringLiteral("edtNeto"), &inner);
    // Colour and tag are tried separately: the clBtnFace edits have tag 0, and the edit tagged 99
    // has clInfoBk, the colour of the edit that does follow.
    const Child children[] = {
        {placed(screen->Create<ui::Edit>(QStringLiteral("edtEntrada"), &panel), ui::clInfoBk),
         true},
        {placed(screen->Create<ui::Edit>(QStringLiteral("edtNome"), &panel), ui::clBtnFace), false},
        {placed(screen->Create<ui::MaskedEdit>(QStringLiteral("medNome"), &panel), ui::clBtnFace),
         false},
        {placed(screen->Create<ui::DBEdit>(QStringLiteral("dbeNome"), &panel), ui::clBtnFace),
         false},
        {placed(screen->Create<TDBDateEditPlus>(QStringLiteral("depNome"), &panel), ui::clBtnFace),
         false},
        // Not one of the four edit kinds: the colour spares it nothing.
        {placed(screen->Create<TDateEditPlus>(QStringLiteral("depData"), &panel), ui::clBtnFace),
         true},
        {placed(screen->Create<ui::Memo>(QStringLiteral("memNome"), &panel), ui::clBtnFace), true},
        {placed(screen->Create<ui::Label>(QStringLiteral("lblNome"), &panel), ui::clBtnFace), true},
        {placed(screen->Create<TBtnPesquisa>(QStringLiteral("btnNome"), &panel), ui::clBtnFace),
         true},
        {placed(screen->Create<ui::Edit>(QStringLiteral("edtMarcado"), &panel), ui::clInfoBk, 99),
         false},
        {&inner, true},
    };
    // Each pass first sets the controls to the opposite state, so one that was skipped can be told
    // from one that was switched. With enabled false all start open: edtEntrada must end closed,
    // while edtNome must still be open.
    for (const bool enabled : {false, true, false}) {
        for (const Child& child : children)
            child.control->SetEnabled(!enabled);
        grandchild.SetEnabled(!enabled);
        screen->SetChildEnabledNovo(panel, enabled);
        for (const Child& child : children)
            EXPECT_EQ(child.control->Enabled(), child.follows ? enabled : !enabled)
                << child.control->Name().toStdString() << " for " << enabled;
        EXPECT_EQ(grandchild.Enabled(), !enabled) << "a grandchild was visited";
        EXPECT_TRUE(panel.Enabled());
    }
}

// The screen's panels: the names and numbers stay disabled when they open.
TEST_F(SetChildEnabledNovoTest, DisplaysOfTheScreenStayClosed) {
    // Only opening is tried here, so the displays must already be disabled when the screen comes
    // up; the call has to leave them that way.
    for (ui::Component* panel : {static_cast<ui::Component*>(screen->panEmpresa),
                                 static_cast<ui::Component*>(screen->panOper)})
        screen->SetChildEnabledNovo(*panel, true);
    for (const ui::Component* display : {static_cast<ui::Component*>(screen->edtNmEmpresa),
                                         static_cast<ui::Component*>(screen->dbeNrOper),
                                         static_cast<ui::Component*>(screen->dbeNmTipoOper),
                                         static_cast<ui::Component*>(screen->dbeIdTipoOperBem),
                                         static_cast<ui::Component*>(screen->dbeNmMotivoOper),
                                         static_cast<ui::Component*>(screen->dbeNmResp)})
        EXPECT_FALSE(display->Enabled()) << display->Name().toStdString();
    // Without these two checks the test would also pass if the call had opened nothing.
    EXPECT_TRUE(screen->btnTipoOper->Enabled());
    EXPECT_TRUE(screen->lblResp->Enabled());
}

} // namespace
} // namespace zeb::test
