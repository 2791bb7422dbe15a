#pragma once

namespace zeb::appserver {

class MethodRouter;
class SessionStore;

// Login, Logout and the health check GetServerInfo.
class SessionMethods {
public:
    explicit SessionMethods(SessionStore& sessions);
    void registerIn(MethodRouter& router);

private:
    SessionStore& sessions_;
};

} // namespace zeb::appserver
