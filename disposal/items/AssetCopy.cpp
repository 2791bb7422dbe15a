/*
 * Fills the current item from an asset row by walking one table of column pairs. Each pair carries
 * a rule for each of the three paths, and the path given by the caller selects which one applies.
 * The item must already be in edit or insert, since the copy only sets fields.
 */
#include "AssetCopy.h"

#include "dataset/ClientDataSet.h"

namespace items {

namespace {

// CopyWhenEmpty looks at the text of the item field, so a "0" already there counts as filled and
// stays.
enum class Rule { Copy, CopyWhenEmpty, Keep };

// One asset column may feed several item fields: QTATUABEMATIVO fills the current, the previous
// and the new quantity.
struct Mapping {
    const char* item;
    const char* asset;
    Rule pickList;
    Rule columnExit;
    Rule prePost;
};

// Short names keep the table below readable as columns, in the order pick list, column exit,
// pre-post.
constexpr Rule C = Rule::Copy;
constexpr Rule E = Rule::CopyWhenEmpty;
constexpr Rule K = Rule::Keep;

// The pre-post revalidation keeps the quantity and the four values the
// quantity rule has scaled; the other paths start from the whole asset.
constexpr Mapping kMap[] = {
    {"CDBEMATIVO", "CDBEMATIVO", C, C, C},
    {"CDPATRIBEMATIVO", "CDPATRIBEMATIVO", C, C, C},
    {"NMBEMATIVO", "NMBEMATIVO", C, C, C},
    {"VRITCAPAOPERA", "VRAQUIBEMATIVO", C, E, E},
    {"QTATUABEMATIVO", "QTATUABEMATIVO", C, C, C},
    {"QTITCAPAOPEANTE", "QTATUABEMATIVO", C, C, C},
    {"QTITCAPAOPENOVO", "QTATUABEMATIVO", C, C, K},
    {"CDFILIALITCANTE", "CDFILIAL", C, C, C},
    {"NMFILIAL", "NMFILIAL", C, C, C},
    {"CDCENTCUITCANTE", "CDCENTCUST", C, C, C},
    {"NMCENTCUST", "NMCENTCUST", C, C, C},
    {"CDSETORITCANTE", "CDSETOR", C, C, C},
    {"NMSETOR", "NMSETOR", C, C, C},
    {"VRAQUIBEMATIVO", "VRAQUIBEMATIVO", C, C, K},
    {"VRINIDEPBEM", "VRINIDEPBEM", C, C, K},
    {"VRJADEPBEMATIVO", "VRJADEPBEMATIVO", C, C, K},
    {"VRFALTADEPBEM", "VRFALTADEPBEM", C, C, K},
    {"DTINIDEPRECBEM", "DTINIDEPRECBEM", C, C, C},
    {"DTULTDEPBEM", "DTULTDEPBEM", C, C, C},
    {"QTMESDEPBEM", "QTMESDEPBEM", C, C, C},
    {"VRTAXDEPITCANTE", "VRTAXANODEPBEM", C, C, C},
    {"CDGRUPOBEM", "CDGRUPOBEM", C, C, C},
};

Rule RuleOf(const Mapping& mapping, AssetPath path) {
    switch (path) {
    case AssetPath::PickList:
        return mapping.pickList;
    case AssetPath::ColumnExit:
        return mapping.columnExit;
    case AssetPath::PrePost:
        return mapping.prePost;
    }
    return Rule::Keep;
}

} // namespace

void CopyAsset(zeb::data::ClientDataSet& item, const zeb::data::ClientDataSet& asset,
               AssetPath path) {
    for (const Mapping& mapping : kMap) {
        const Rule rule = RuleOf(mapping, path);
        zeb::data::Field& target = item.FieldByName(QLatin1String(mapping.item));
        // With VRITCAPAOPERA at "150" and an asset VRAQUIBEMATIVO of "1000", the pick list writes
        // 1000, while column exit and pre-post leave 150. An empty VRITCAPAOPERA becomes 1000 on
        // all three paths.
        if (rule == Rule::Keep || (rule == Rule::CopyWhenEmpty && !target.AsString().isEmpty()))
            continue;
        target.SetAsString(asset.FieldByName(QLatin1String(mapping.asset)).AsString());
    }
}

} // namespace items
