#pragma once

namespace zeb::data {
class ClientDataSet;
}

namespace items {

// The three ways an asset reaches an item; each keeps a different share of
// what the user already set.
enum class AssetPath { PickList, ColumnExit, PrePost };

// Copies the current row of the asset answer into the current item, each
// value as text.
void CopyAsset(zeb::data::ClientDataSet& item, const zeb::data::ClientDataSet& asset,
               AssetPath path);

} // namespace items
