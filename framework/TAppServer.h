#pragma once

#include "RemoteArgument.h"
#include "RemoteResult.h"

#include <initializer_list>
#include <vector>

class TNetConnection;

// The server object reached through a connection, called late-bound: by
// method name with positional arguments. By-reference arguments receive what
// the server wrote back; the result goes to the result check.
class TAppServer {
public:
    explicit TAppServer(TNetConnection& connection)
        : connection_(connection) {}

    // zeb::Error when the server cannot be reached or refuses the call itself
    // (unknown method, wrong arguments, no session).
    RemoteResult Call(const QString& method, std::initializer_list<RemoteArgument> arguments = {});
    RemoteResult Call(const QString& method, const std::vector<RemoteArgument>& arguments);

private:
    TNetConnection& connection_;
};
