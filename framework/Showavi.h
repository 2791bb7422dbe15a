#pragma once

namespace zeb::ui {
class Form;
}

// The busy animation around loads (kind 6) and saves and processing (kind 1).
// Calls nest: the first activation switches the animation on and the matching
// last deactivation switches it off; a deactivation with none active does
// nothing, so every exit path may call it.
namespace Showavi {

inline constexpr int kSave = 1;
inline constexpr int kLoad = 6;

// The animation shows over owner (its application's dialogs run it).
void ActiveShowAvi(zeb::ui::Form& owner, int kind);
void DeactiveShowAvi();
// How many activations are open.
int Depth();

// Switches the animation on for its lifetime, whatever way the scope is left.
class Busy {
public:
    Busy(zeb::ui::Form& owner, int kind) { ActiveShowAvi(owner, kind); }
    // A failure to stop the animation must not replace the action's own error.
    ~Busy() {
        try {
            DeactiveShowAvi();
        } catch (...) {
        }
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

} // namespace Showavi
