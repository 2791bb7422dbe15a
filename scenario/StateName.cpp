/*
 * Maps a dataset state to the word scenarios use for it; a value outside the four cases gives a
 * null string.
 */
#include "scenario/StateName.h"

namespace zeb::scenario {

QString StateName(data::DataSetState state) {
    switch (state) {
    case data::DataSetState::Inactive:
        return QStringLiteral("inactive");
    case data::DataSetState::Browse:
        return QStringLiteral("browse");
    case data::DataSetState::Edit:
        return QStringLiteral("edit");
    case data::DataSetState::Insert:
        return QStringLiteral("insert");
    }
    return {};
}

} // namespace zeb::scenario
