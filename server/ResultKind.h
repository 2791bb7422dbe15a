#pragma once

namespace Zeb00500 {

// What a remote method answers.
enum class ResultKind {
    // A data packet, loaded whole into the method's client dataset.
    DataPacket,
    // Only an outcome for the result check.
    Status,
    // The next free number; the only kind that skips the result check.
    Number,
};

} // namespace Zeb00500
