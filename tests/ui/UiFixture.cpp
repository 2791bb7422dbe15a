/*
 * Turns the enter, exit and click events of components into log entries, replacing handlers set
 * earlier.
 */
#include "UiFixture.h"

namespace zeb::ui::test {

void UiTest::Track(Component& component) {
    component.OnEnter = [this](Component& c) {
        Log(QStringLiteral("enter ") + c.Name());
    };
    component.OnExit = [this](Component& c) {
        Log(QStringLiteral("exit ") + c.Name());
    };
    component.OnClick = [this](Component& c) {
        Log(QStringLiteral("click ") + c.Name());
    };
}

void UiTest::TrackAll() {
    // Reaches only components that exist at the time of the call.
    for (Component* component : form.Components())
        Track(*component);
}

} // namespace zeb::ui::test
