#pragma once

#include "dataset/ClientDataSet.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace zeb::desktop::test {

// A small table of companies: CDEMPRESA ("Código", size 2), NMEMPRESA
// ("Nome", size 40) and the hidden CDINTERNO, one row per entry of rows
// ("code|name|internal").
std::unique_ptr<data::ClientDataSet> Companies(const QStringList& rows);

} // namespace zeb::desktop::test
