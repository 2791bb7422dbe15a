/*
 * Checks copying rows from one data set to another. A target without fields takes over the
 * source's fields and labels, while a target with declared fields keeps its own and picks values
 * by name. Either way the copied rows count as base data, and a copy that cannot be done leaves
 * the target as it was.
 */
#include "Fixtures.h"

#include "core/Error.h"

#include <gtest/gtest.h>

namespace zeb::data::test {
namespace {

TEST(CopyFrom, ADataSetWithoutFieldsTakesFieldsAndRows) {
    auto source = MakeLoadedDataSet();
    source->FieldByName("NMTIPO").SetDisplayLabel("Tipo");
    source->SetRecNo(2);
    // The edit stays pending in the source, so the copy must take the current value while leaving
    // the log entry behind: 0 changes there, 1 here.
    source->Edit();
    source->FieldByName("NMTIPO").SetAsString("pendente");
    source->Post();
    ClientDataSet copy("cdsAux");
    EventLog log(copy);
    copy.CopyFrom(*source);
    EXPECT_EQ(log.Take(), QStringList({"AfterOpen", "AfterScroll"}));
    EXPECT_EQ(copy.FieldCount(), 6);
    EXPECT_EQ(copy.FieldByName("NMTIPO").DisplayLabel(), "Tipo");
    EXPECT_EQ(copy.Data(), source->Data());
    EXPECT_EQ(copy.ChangeCount(), 0);
    EXPECT_EQ(source->ChangeCount(), 1);
    EXPECT_EQ(copy.RecNo(), 1);
}

TEST(CopyFrom, DeclaredFieldsKeepTheirPropertiesAndTakeValuesByName) {
    auto source = MakeLoadedDataSet();
    ClientDataSet aux("cdsAux");
    FieldDef name{"NMTIPO", FieldType::String, 10};
    name.displayLabel = "Nome";
    // Three of the six source fields, in another order, so matching by position would fail.
    aux.SetFieldDefs({{"VALOR", FieldType::Float}, name, {"NRSEQ", FieldType::String, 10}});
    aux.CreateDataSet();
    aux.CopyFrom(*source);
    EXPECT_EQ(aux.FieldCount(), 3);
    EXPECT_EQ(aux.FieldByName("NMTIPO").DisplayLabel(), "Nome");
    EXPECT_EQ(aux.RecordCount(), 3);
    aux.SetRecNo(2);
    EXPECT_EQ(aux.FieldByName("NMTIPO").AsString(), QStringLiteral("Doação"));
    EXPECT_EQ(aux.FieldByName("VALOR").AsFloat(), 20);
}

TEST(CopyFrom, ValuesThatDoNotFitAreRefusedAndNothingChanges) {
    auto source = MakeLoadedDataSet();
    ClientDataSet aux("cdsAux");
    aux.SetFieldDefs({{"NMTIPO", FieldType::String, 3}});
    aux.CreateDataSet();
    aux.Append();
    // Exactly 3 characters, so it fits; it also gives the refused copy something to overwrite.
    aux.FieldByName("NMTIPO").SetAsString("abc");
    aux.Post();
    EXPECT_THROW(aux.CopyFrom(*source), Error); // "Venda" is longer than 3
    EXPECT_EQ(aux.RecordCount(), 1);
    EXPECT_EQ(aux.FieldByName("NMTIPO").AsString(), "abc");

    ClientDataSet wrongType("cdsTipo");
    // VALOR is a float in the source, so a string field of that name is a type conflict.
    wrongType.SetFieldDefs({{"VALOR", FieldType::String, 10}});
    EXPECT_THROW(wrongType.CopyFrom(*source), Error);
    ClientDataSet missing("cdsFalta");
    missing.SetFieldDefs({{"OUTRO", FieldType::Float}});
    EXPECT_THROW(missing.CopyFrom(*source), Error);
    // The data set was never created, and the failed copy must not leave it open.
    EXPECT_FALSE(missing.Active());
    ClientDataSet closed("cdsFechado");
    EXPECT_THROW(aux.CopyFrom(closed), Error);
}

} // namespace
} // namespace zeb::data::test
