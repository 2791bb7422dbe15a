#pragma once

#include <QChar>
#include <QStringView>

namespace header {

// Key filters of the code edits: a digit or one of the keys in others passes,
// every other key is discarded (set to QChar(0)).
void KeepDigitsOr(QChar& key, QStringView others);

} // namespace header
