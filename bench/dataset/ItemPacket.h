#pragma once

#include "dataset/FieldDef.h"

#include <QByteArray>

#include <vector>

namespace zeb::data::bench {

// The 52 fields of the item dataset, in order.
std::vector<FieldDef> ItemFields();

// A packet of the item dataset with realistic values: codes at full width,
// names with accents, money with cents, dates with and without time, some
// nulls. The same seed gives the same text.
QByteArray ItemPacket(int rows, unsigned seed = 1);

} // namespace zeb::data::bench
