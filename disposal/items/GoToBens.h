#pragma once

class TfrmBaixaBem;

namespace items {

// Where every refusal of an asset leaves the user: the "Bens" tab (enabled
// when needed) with the focus on the item's patrimony code.
void GoToBens(TfrmBaixaBem& screen);

// The go-to-Bens step, then the message of key, and the action ends.
[[noreturn]] void RefuseAsset(TfrmBaixaBem& screen, const char* key);

} // namespace items
