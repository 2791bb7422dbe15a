#pragma once

#include "dataset/ClientDataSet.h"

#include <QByteArray>

// A dataset's change log as an argument of a remote call (the Set… methods).
class Delta {
public:
    explicit Delta(const zeb::data::ClientDataSet& dataSet)
        : packet_(dataSet.Delta()) {}

    const QByteArray& Packet() const { return packet_; }

private:
    QByteArray packet_;
};
