/*
 * Checks the rules for the quantity of an asset that leaves in a disposal item: its limits, the
 * values scaled by it, and the keys its edits accept. The tests append an item, usually fill it
 * from an asset, and call the exit or key handler directly. The exit compares the typed quantity
 * with the asset's current one and, when it accepts it, recalculates the item's values from the
 * asset query. In browse state it does nothing.
 */
#include "ItemsTest.h"

#include "disposal/TfrmBaixaBem.h"

#include "dataset/ClientDataSet.h"
#include "ui/DBEdit.h"

namespace {

using zeb::data::ClientDataSet;
using zeb::data::DataSetState;

// The fields exist under the same names in the item data set and in qryBemAtivo, which lets one
// loop compare them.
const char* const kScaled[] = {"VRAQUIBEMATIVO", "VRINIDEPBEM", "VRJADEPBEMATIVO", "VRFALTADEPBEM"};

class QuantityRules : public zeb::test::ItemsTest {
protected:
    ClientDataSet& Items() const { return *Screen().cdsItCapaOperaBem; }
    zeb::data::Field& Item(const char* name) const {
        return Items().FieldByName(QLatin1String(name));
    }
    bool LeaveQuantity() {
        return Act([&] { Screen().dbeQTITCAPAOPENOVOExit(*Screen().dbeQTITCAPAOPENOVO); });
    }
};

// One case of the quantity exit; a negative current skips TakeAsset and leaves the item without a
// current quantity.
struct Quantity {
    const char* name;
    const char* typed;   // "" leaves it empty
    double current;      // < 0: no asset chosen yet
    const char* message; // nullptr: accepted
};

void PrintTo(const Quantity& value, std::ostream* out) {
    *out << value.name;
}

class QuantityExit : public QuantityRules, public testing::WithParamInterface<Quantity> {};

TEST_P(QuantityExit, TheQuantityIsCheckedAgainstTheCurrentQuantity) {
    const Quantity& c = GetParam();
    OpenOperation(NewOperation());
    ShowItemData();
    Items().Append();
    if (c.current >= 0) {
        TakeAsset(FreeAsset());
        // Overwrites the asset's own figures, so that the limit is the case's number whichever
        // asset was drawn.
        Item("QTITCAPAOPEANTE").SetAsFloat(c.current);
        Item("QTATUABEMATIVO").SetAsFloat(c.current);
    }
    Item("QTITCAPAOPENOVO").SetAsString(QString::fromUtf8(c.typed));
    TakeErrors();
    const bool passed = LeaveQuantity();
    if (c.message == nullptr) {
        EXPECT_TRUE(passed);
        EXPECT_TRUE(TakeErrors().isEmpty());
        return;
    }
    EXPECT_FALSE(passed);
    EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8(c.message)});
    // The refused edit must hold the focus, so that the user can correct the number at once.
    EXPECT_EQ(Screen().ActiveControl(), Screen().dbeQTITCAPAOPENOVO);
}

// NoAssetYet has no current quantity to put in the message, so the text ends in "que ." with the
// number left blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuantityExit,
    testing::Values(
        Quantity{"EqualToCurrent", "5", 5, nullptr},
        Quantity{"MoreThanCurrent", "6", 5, "Quantidade à ser baixada não pode ser maior que 5."},
        Quantity{"NoAssetYet", "1", -1, "Quantidade à ser baixada não pode ser maior que ."},
        Quantity{"Zero", "0", 5, "Quantidade a ser baixada deve ser maior que 0 (zero)."},
        Quantity{"Empty", "", 5, "Quantidade a ser baixada deve ser informada."}),
    [](const auto& info) { return std::string(info.param.name); });

// Each value is the asset's value times units / whole. For an asset of 2 units worth 100, one unit
// gives 50 and both give 100. Going back up to the whole in the second pass shows that the exit
// scales from the asset, not from the values it reduced before.
TEST_F(QuantityRules, TheValuesAreTheShareOfTheUnitsThatLeave) {
    OpenOperation(NewOperation());
    ShowItemData();
    Items().Append();
    TakeAsset(FreeAsset(2));
    const double whole = Item("QTATUABEMATIVO").AsFloat();
    for (const double units : {1.0, whole}) {
        Item("QTITCAPAOPENOVO").SetAsFloat(units);
        Screen().dbeQTITCAPAOPENOVO->SetFocus();
        ASSERT_TRUE(LeaveQuantity());
        for (const char* name : kScaled) {
            const double asset = Screen().qryBemAtivo->FieldByName(QLatin1String(name)).AsFloat();
            EXPECT_DOUBLE_EQ(Item(name).AsFloat(), asset * units / whole) << name << " " << units;
        }
    }
}

TEST_F(QuantityRules, AnItemWithoutACurrentQuantityKeepsItsValues) {
    OpenOperation(NewOperation());
    ShowItemData();
    Items().Append();
    TakeAsset(FreeAsset());
    // A current quantity of zero would be the divisor of the share, so the exit must leave the
    // values as they are; 77 is an arbitrary mark to recognise.
    Item("QTATUABEMATIVO").SetAsFloat(0);
    Item("QTITCAPAOPENOVO").SetAsFloat(1);
    Item("VRAQUIBEMATIVO").SetAsFloat(77);
    EXPECT_TRUE(LeaveQuantity()) << TakeErrors().join(u'|').toStdString();
    EXPECT_EQ(Item("VRAQUIBEMATIVO").AsFloat(), 77);
}

TEST_F(QuantityRules, LeavingTheQuantityInBrowseDoesNothing) {
    OpenOperation(NewOperation());
    AddItem(FreeAsset(), 1);
    log.Mark();
    EXPECT_TRUE(LeaveQuantity());
    // No BemAtivo entry in the log means that the exit did not even look the asset up.
    EXPECT_EQ(log.Count(QStringLiteral("BemAtivo")), 0);
}

// One key pressed in the value edit or in the quantity edit, with the text that stands there
// before it.
struct Keys {
    const char* name;
    bool valueEdit;
    const char* text; // the edit's text before the key
    char16_t key;
    bool passes;
};

void PrintTo(const Keys& value, std::ostream* out) {
    *out << value.name;
}

class KeyFilter : public QuantityRules, public testing::WithParamInterface<Keys> {};

TEST_P(KeyFilter, OnlyNumbersOfAtMostNineCharactersReachTheEdits) {
    const Keys& c = GetParam();
    OpenOperation(NewOperation());
    ShowItemData();
    Items().Append();
    zeb::ui::DBEdit& edit = c.valueEdit ? *Screen().dbeVrItCapaOpera : *Screen().dbeQTITCAPAOPENOVO;
    edit.SetFocus();
    Item(c.valueEdit ? "VRITCAPAOPERA" : "QTITCAPAOPENOVO").SetAsString(QString::fromUtf8(c.text));
    // The handler takes the key by reference and sets it to 0 to swallow it, so the variable shows
    // the outcome after the call.
    QChar key(c.key);
    if (c.valueEdit)
        Screen().dbeVrItCapaOperaKeyPress(edit, key);
    else
        Screen().dbeQTITCAPAOPENOVOKeyPress(edit, key);
    EXPECT_EQ(key, c.passes ? QChar(c.key) : QChar(0));
}

// The limit counts characters, separator included: "123456,78" is nine long, so another digit is
// refused while backspace still passes. The value edit takes one comma or stop, and the quantity
// edit takes neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyFilter,
    testing::Values(Keys{"QuantityDigit", false, "12", u'7', true},
                    Keys{"QuantityBackspace", false, "123456789", u'\b', true},
                    Keys{"QuantityTenthDigit", false, "123456789", u'1', false},
                    Keys{"QuantityComma", false, "1", u',', false},
                    Keys{"QuantityMinus", false, "", u'-', false},
                    Keys{"QuantityLetter", false, "", u'a', false},
                    Keys{"ValueComma", true, "12", u',', true},
                    Keys{"ValueStop", true, "12", u'.', true},
                    Keys{"ValueSecondSeparator", true, "12,5", u'.', false},
                    Keys{"ValueTenthDigit", true, "123456,78", u'1', false},
                    Keys{"ValueBackspaceWhenFull", true, "123456,78", u'\b', true},
                    Keys{"ValueMinus", true, "1", u'-', false},
                    Keys{"ValueLetter", true, "1", u'x', false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
