/*
 * Pins down the order in which a ClientDataSet raises its events, and the state, row position and
 * counts each operation leaves behind. Most tests take a fresh three-row data set, attach an
 * EventLog, run one operation and compare Take() with an exact list, so an extra, absent or
 * swapped event fails. Take() also empties the log, which lets one test check several operations
 * in turn. Other tests install handlers that throw, showing that a Before event can veto an
 * operation while an exception from AfterPost comes too late to undo it.
 */
#include "Fixtures.h"

#include "core/Abort.h"
#include "core/Error.h"

#include <gtest/gtest.h>

namespace zeb::data::test {
namespace {

// Latin-1 is enough here because the event names are plain ASCII.
QStringList L(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

// With no rows there is nothing to stand on, so Eof() and Bof() are true together and RecNo() is
// 0. AfterScroll still runs once, so a handler that refreshes from the current row is also called
// for an empty set.
TEST(DataSetEvents, OpeningRunsAfterOpenThenAfterScroll) {
    auto ds = MakeDataSet();
    EventLog log(*ds);
    ds->CreateDataSet();
    EXPECT_EQ(log.Take(), L({"AfterOpen", "AfterScroll"}));
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Eof());
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), 0);
}

// Loading a packet into an open data set swaps the rows without reopening it, hence no AfterOpen,
// and no BeforeScroll either.
TEST(DataSetEvents, SetDataOnAnOpenDataSetRunsOnlyAfterScroll) {
    auto ds = MakeLoadedDataSet();
    // Starts on row 3, so that RecNo() being 1 afterwards shows that SetData() moves the cursor.
    ds->Last();
    EventLog log(*ds);
    ds->SetData(Packet({R"(["09","1",null,null,null,null])"}));
    EXPECT_EQ(log.Take(), L({"AfterScroll"}));
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(ds->FieldByName("CDEMPRESA").AsString(), "09");
}

// Both Before events come first, so either can still refuse the insert. OnNewRecord runs ahead of
// AfterInsert, which lets it fill in defaults that AfterInsert then finds in place.
TEST(DataSetEvents, InsertOrder) {
    auto ds = MakeLoadedDataSet();
    EventLog log(*ds);
    ds->Insert();
    EXPECT_EQ(log.Take(),
              L({"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}));
    EXPECT_EQ(ds->State(), DataSetState::Insert);
}

TEST(DataSetEvents, PostOrder) {
    auto ds = MakeLoadedDataSet();
    ds->Append();
    ds->FieldByName("NRSEQ").SetAsString("9");
    // Attached only after Append() and the assignment, so that their events stay out of the
    // expected list.
    EventLog log(*ds);
    ds->Post();
    EXPECT_EQ(log.Take(), L({"BeforePost", "AfterPost"}));
    EXPECT_EQ(ds->State(), DataSetState::Browse);
}

// Post() with nothing pending is a silent no-op, not an error, so callers need not check the state
// first.
TEST(DataSetEvents, EditOrderAndPostInBrowseDoesNothing) {
    auto ds = MakeLoadedDataSet();
    EventLog log(*ds);
    ds->Post();
    EXPECT_TRUE(log.Take().isEmpty());
    ds->Edit();
    EXPECT_EQ(log.Take(), L({"BeforeEdit", "AfterEdit"}));
    ds->Edit(); // already editing
    EXPECT_TRUE(log.Take().isEmpty());
}

// Cancelling an insert drops the new row and goes back to row 2, where the cursor stood before;
// the current row changes, so AfterScroll runs, though without a BeforeScroll. Cancelling an edit
// stays on the same row and raises no scroll event.
TEST(DataSetEvents, CancelOfAnInsertScrollsBackCancelOfAnEditDoesNot) {
    auto ds = MakeLoadedDataSet();
    ds->SetRecNo(2);
    ds->Insert();
    EventLog log(*ds);
    ds->Cancel();
    EXPECT_EQ(log.Take(), L({"BeforeCancel", "AfterCancel", "AfterScroll"}));
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->FieldByName("NRSEQ").AsString(), "0000000002");

    ds->Edit();
    // Drains the events of Edit(), so that the next Take() holds those of Cancel() alone.
    log.Take();
    ds->Cancel();
    EXPECT_EQ(log.Take(), L({"BeforeCancel", "AfterCancel"}));
}

// Deleting row 2 of 3 moves the third row up into position 2, so the cursor keeps its number but
// shows 0000000003. That row is now the last, so deleting it leaves only 0000000001 to fall back
// on.
TEST(DataSetEvents, DeleteOrderAndTheNextRowBecomesCurrent) {
    auto ds = MakeLoadedDataSet();
    ds->SetRecNo(2);
    EventLog log(*ds);
    ds->Delete();
    EXPECT_EQ(log.Take(), L({"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("NRSEQ").AsString(), "0000000003");
    ds->Delete(); // the last row: the one before it becomes current
    EXPECT_EQ(ds->FieldByName("NRSEQ").AsString(), "0000000001");
}

TEST(DataSetEvents, ScrollEventsOnlyWhenTheRowChanges) {
    auto ds = MakeLoadedDataSet();
    EventLog log(*ds);
    // The cursor is already on row 1, so First() changes nothing and stays silent.
    ds->First();
    EXPECT_TRUE(log.Take().isEmpty());
    ds->Next();
    EXPECT_EQ(log.Take(), L({"BeforeScroll", "AfterScroll"}));
    ds->Last();
    log.Take();
    // There is no row to move to, so the cursor stays and no scroll event runs, yet Eof() is true
    // afterwards. Loops of the form "while not Eof, Next" depend on that to end.
    ds->Next();
    EXPECT_TRUE(log.Take().isEmpty());
    EXPECT_TRUE(ds->Eof());
}

TEST(DataSetEvents, CloseOrder) {
    auto ds = MakeLoadedDataSet();
    EventLog log(*ds);
    ds->Close();
    EXPECT_EQ(log.Take(), L({"BeforeClose", "AfterClose"}));
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(ds->RecordCount(), 0);
    // The field itself can still be looked up on a closed data set; it is reading its value that
    // raises the Error.
    EXPECT_THROW(ds->FieldByName("NRSEQ").AsString(), Error);
}

// The loop ends with the cursor still on row 3 and Eof() true, because Next() cannot leave the
// last row. Prior() therefore lands on row 2, where Bof() is false; from row 1 it goes nowhere,
// leaving Bof() true and RecNo() at 1.
TEST(DataSetEvents, EofBofLoop) {
    auto ds = MakeLoadedDataSet();
    QStringList seen;
    for (ds->First(); !ds->Eof(); ds->Next())
        seen.append(ds->FieldByName("NRSEQ").AsString());
    EXPECT_EQ(seen, QStringList({"0000000001", "0000000002", "0000000003"}));
    ds->Prior();
    EXPECT_FALSE(ds->Bof());
    ds->First();
    ds->Prior();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), 1);
}

// Insert() on row 2 gives the new row number 2 and pushes 0000000002 down to 3. Post() keeps the
// row in that place and only then raises the count from 3 to 4, so the appended row lands at
// number 5.
TEST(DataSetEvents, InsertGoesBeforeTheCurrentRowAppendAtTheEnd) {
    auto ds = MakeLoadedDataSet();
    ds->SetRecNo(2);
    ds->Insert();
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->RecordCount(), 3); // not counted until posted
    ds->FieldByName("NRSEQ").SetAsString("X");
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->RecordCount(), 4);
    ds->Append();
    ds->FieldByName("NRSEQ").SetAsString("Y");
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 5);
    QStringList order;
    for (ds->First(); !ds->Eof(); ds->Next())
        order.append(ds->FieldByName("NRSEQ").AsString());
    EXPECT_EQ(order, QStringList({"0000000001", "X", "0000000002", "0000000003", "Y"}));
}

// Modified() decides what happens when the user moves off a pending row: a modified one is posted,
// an untouched one is cancelled. Values set in OnNewRecord are defaults and leave the flag false,
// while the same kind of assignment in AfterInsert sets it, so moving a handler between the two
// events changes behaviour.
TEST(DataSetEvents, NewRecordDefaultsDoNotCountAsModifiedAfterInsertOnesDo) {
    auto ds = MakeLoadedDataSet();
    ds->OnNewRecord = [](ClientDataSet& d) {
        d.FieldByName("CDEMPRESA").SetAsString("01");
    };
    ds->Append();
    EXPECT_FALSE(ds->Modified());
    EXPECT_EQ(ds->FieldByName("CDEMPRESA").AsString(), "01");
    ds->Cancel();
    ds->AfterInsert = [](ClientDataSet& d) {
        d.FieldByName("NMTIPO").SetAsString("1");
    };
    ds->Append();
    EXPECT_TRUE(ds->Modified());
}

TEST(DataSetEvents, ScrollingPostsAModifiedRowAndCancelsAnUntouchedOne) {
    auto ds = MakeLoadedDataSet();
    ds->Append();
    ds->First(); // untouched insert: cancelled
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->State(), DataSetState::Browse);

    ds->Edit();
    ds->FieldByName("NMTIPO").SetAsString("Alterado");
    EventLog log(*ds);
    ds->Next(); // modified edit: posted
    // The row is posted before the scroll starts, so a refusal in BeforePost stops the move before
    // the cursor has left the row.
    EXPECT_EQ(log.Take(), L({"BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}));
    ds->First();
    EXPECT_EQ(ds->FieldByName("NMTIPO").AsString(), "Alterado");
}

TEST(DataSetEvents, InsertWhileInsertingPostsTheModifiedRowFirst) {
    auto ds = MakeLoadedDataSet();
    ds->Append();
    ds->FieldByName("NRSEQ").SetAsString("A");
    EventLog log(*ds);
    ds->Append();
    // Row "A" is stored completely before the new insert begins, which takes the count from 3 to
    // 4. The second appended row is not posted and does not count.
    EXPECT_EQ(log.Take(), L({"BeforePost", "AfterPost", "BeforeInsert", "BeforeScroll",
                             "OnNewRecord", "AfterInsert", "AfterScroll"}));
    EXPECT_EQ(ds->RecordCount(), 4);
    ds->Insert(); // untouched: cancelled, then a new insert
    EXPECT_EQ(ds->RecordCount(), 4);
    EXPECT_EQ(ds->State(), DataSetState::Insert);
}

// A throw from BeforePost reaches the caller of Post() and leaves the pending row as it was: still
// in Insert, still modified, with the typed text and not counted. The user can correct the row and
// post again.
TEST(DataSetEvents, AbortInBeforePostKeepsTheRowAndItsValues) {
    auto ds = MakeLoadedDataSet();
    ds->BeforePost = [](ClientDataSet&) {
        throw Abort();
    };
    ds->Append();
    ds->FieldByName("NRSEQ").SetAsString("typed");
    EXPECT_THROW(ds->Post(), Abort);
    EXPECT_EQ(ds->State(), DataSetState::Insert);
    EXPECT_EQ(ds->FieldByName("NRSEQ").AsString(), "typed");
    EXPECT_TRUE(ds->Modified());
    EXPECT_EQ(ds->RecordCount(), 3);
    // Moving away tries to post, so it is refused the same way.
    EXPECT_THROW(ds->First(), Abort);
    EXPECT_EQ(ds->State(), DataSetState::Insert);
    EXPECT_EQ(ds->FieldByName("NRSEQ").AsString(), "typed");
}

TEST(DataSetEvents, AbortInOtherBeforeEventsLeavesTheStateAsItWas) {
    struct Case {
        const char* name;
        // A pointer to member, so that one loop can install the same throwing handler in whichever
        // event the case names.
        ClientDataSet::Event ClientDataSet::*event;
        // Only lambdas without captures convert to a plain function pointer, so each action gets
        // the data set as its argument.
        void (*action)(ClientDataSet&);
        DataSetState expected;
    };
    const Case cases[] = {
        {"insert", &ClientDataSet::BeforeInsert, [](ClientDataSet& d) { d.Insert(); },
         DataSetState::Browse},
        {"edit", &ClientDataSet::BeforeEdit, [](ClientDataSet& d) { d.Edit(); },
         DataSetState::Browse},
        {"delete", &ClientDataSet::BeforeDelete, [](ClientDataSet& d) { d.Delete(); },
         DataSetState::Browse},
        {"scroll", &ClientDataSet::BeforeScroll, [](ClientDataSet& d) { d.Next(); },
         DataSetState::Browse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh data set for each case keeps the throwing handler of one case out of the next.
        auto ds = MakeLoadedDataSet();
        (*ds).*c.event = [](ClientDataSet&) {
            throw Abort();
        };
        EXPECT_THROW(c.action(*ds), Abort);
        EXPECT_EQ(ds->State(), c.expected);
        EXPECT_EQ(ds->RecordCount(), 3);
        EXPECT_EQ(ds->RecNo(), 1);
        EXPECT_EQ(ds->ChangeCount(), 0);
    }
}

// The veto works for Cancel() too: the data set stays in Edit and the typed value is not rolled
// back.
TEST(DataSetEvents, AbortInBeforeCancelKeepsTheEdit) {
    auto ds = MakeLoadedDataSet();
    ds->Edit();
    ds->FieldByName("NMTIPO").SetAsString("novo");
    ds->BeforeCancel = [](ClientDataSet&) {
        throw Abort();
    };
    EXPECT_THROW(ds->Cancel(), Abort);
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    EXPECT_EQ(ds->FieldByName("NMTIPO").AsString(), "novo");
}

// AfterPost runs once the row is stored and the state is back to Browse. The exception still
// reaches the caller of Post(), but the new value and its entry in the change log remain, so a
// caller must not take the exception to mean that nothing was saved.
TEST(DataSetEvents, AnExceptionInAnAfterEventComesAfterTheOperationIsDone) {
    auto ds = MakeLoadedDataSet();
    ds->AfterPost = [](ClientDataSet&) {
        throw Error("falha no servidor");
    };
    ds->Edit();
    ds->FieldByName("NMTIPO").SetAsString("novo");
    EXPECT_THROW(ds->Post(), Error);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->FieldByName("NMTIPO").AsString(), "novo");
    EXPECT_EQ(ds->ChangeCount(), 1);
}

// OnNewRecord runs midway through the insert, after BeforeInsert and before AfterInsert. A throw
// there discards the half-built row and returns to Browse, unlike a throw from AfterPost, which
// undoes nothing.
TEST(DataSetEvents, AnExceptionInOnNewRecordUndoesTheInsert) {
    auto ds = MakeLoadedDataSet();
    ds->OnNewRecord = [](ClientDataSet&) {
        throw Abort();
    };
    EXPECT_THROW(ds->Append(), Abort);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->RecordCount(), 3);
}

TEST(DataSetEvents, ClearErrorsForImpossibleOperations) {
    auto empty = MakeDataSet();
    empty->CreateDataSet();
    EXPECT_THROW(empty->Edit(), Error);
    EXPECT_THROW(empty->Delete(), Error);
    auto ds = MakeLoadedDataSet();
    // Record numbers run from 1 to RecordCount(), here 3, so 4 and 0 are the nearest values
    // outside the range.
    EXPECT_THROW(ds->SetRecNo(4), Error);
    EXPECT_THROW(ds->SetRecNo(0), Error);
    EXPECT_THROW(ds->FieldByName("NADA"), Error);
    // FindField() answers an unknown name with null where FieldByName() throws. The next check
    // shows that names match whatever their case.
    EXPECT_EQ(ds->FindField("NADA"), nullptr);
    EXPECT_EQ(ds->FindField("nrseq"), &ds->FieldByName("NRSEQ"));
    EXPECT_THROW(ds->SetFieldDefs({}), Error); // open
    // Without field definitions there is no row layout, so neither way of opening can work.
    ClientDataSet noFields("cdsVazio");
    EXPECT_THROW(noFields.Open(), Error);
    EXPECT_THROW(noFields.CreateDataSet(), Error);
    // The EXPECT_THROW above already requires an Error; this block checks that its message names
    // the field that was asked for.
    try {
        ds->FieldByName("NADA");
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains("NADA"));
    }
}

// The pending row is dropped even though it was modified, whereas scrolling away would have posted
// it. No stored row is deleted and the change log stays empty.
TEST(DataSetEvents, DeleteWhileInsertingCancelsTheInsert) {
    auto ds = MakeLoadedDataSet();
    ds->Append();
    ds->FieldByName("NRSEQ").SetAsString("Z");
    ds->Delete();
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(ds->ChangeCount(), 0);
}

TEST(DataSetEvents, AssigningOutsideEditOrInsertIsRefused) {
    auto ds = MakeLoadedDataSet();
    try {
        ds->FieldByName("NMTIPO").SetAsString("x");
        // Reached only if the assignment goes through; FAIL() then ends the test, which would
        // otherwise pass without having checked the message.
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Registro não está em edição."));
    }
}

// New data replaces the pending edit instead of posting it or being refused: "novo" is lost, and
// the state and Modified() are reset.
TEST(DataSetEvents, SetDataDiscardsAPendingEdit) {
    auto ds = MakeLoadedDataSet();
    ds->Edit();
    ds->FieldByName("NMTIPO").SetAsString("novo");
    ds->SetData(Packet({R"(["01","1","Outro",null,null,null])"}));
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->FieldByName("NMTIPO").AsString(), "Outro");
    EXPECT_FALSE(ds->Modified());
}

} // namespace
} // namespace zeb::data::test
