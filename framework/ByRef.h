#pragma once

// Marks a variable as a by-reference argument of a remote call: its value is
// sent and the value the server writes back replaces it. ByRef(text) makes a
// ByRef<QString>; QString, double, int and QVariant (holding a date-time) are
// the kinds the server knows.
template <class T> struct ByRef {
    explicit ByRef(T& variable)
        : target(&variable) {}
    T* target;
};
