#pragma once

#include <utility>

// A handler of a screen as the event of one of its components, datasets or
// fields: the binders write `cds.AfterPost = ScreenHandler(this, &S::cdsAfterPost)`.
template <class Screen, class... Args>
auto ScreenHandler(Screen* screen, void (Screen::*handler)(Args...)) {
    return [screen, handler](Args... args) {
        (screen->*handler)(std::forward<Args>(args)...);
    };
}
