#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>

namespace zeb::net {

// Finds the data packet inside a JSON-RPC answer without parsing it: the
// value of "packet" in the top-level "result" object. Parsing a packet into a
// JSON tree only to write it out again for the dataset costs more than the
// whole round trip, so the client cuts it out as text.
class PacketSplitter {
public:
    struct Parts {
        std::string envelope; // the answer without the packet member
        QByteArray packet;    // the packet's text; empty when there is none
    };

    // Empty when the text is not a well-formed JSON object at the top.
    static std::optional<Parts> split(std::string_view body);
};

} // namespace zeb::net
