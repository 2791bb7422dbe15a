#pragma once

#include "ui/PageControl.h"

// The page control the screens name: the component model's, unchanged.
namespace Pagecontrol98 {
using TPageControl = zeb::ui::PageControl;
}
