#pragma once

// What client and server agree on for the wire: the paths, the server object
// and the JSON-RPC error codes (the standard ones and our own).
namespace zeb::net::protocol {

inline constexpr const char* kServerObject = "Zeb00500.rdmBaixaBem";
inline constexpr const char* kPath = "/rpc";
inline constexpr const char* kObjectPath = "/rpc/Zeb00500.rdmBaixaBem";
inline constexpr const char* kLoginMethod = "Login";

enum ErrorCode : int {
    ParseError = -32700,
    InvalidRequest = -32600,
    MethodNotFound = -32601,
    InvalidParams = -32602,
    InternalError = -32603,
    Unauthenticated = -32001,
};

} // namespace zeb::net::protocol
