/*
 * Checks how a DataSource joins a ClientDataSet to its links: changes in the data set travel out
 * to the links, while edit requests and pending text travel back. RecordingLink turns each
 * notification into one line of a shared log, so tests can compare both content and order. The
 * last tests destroy the data set, the source or a link in different orders, or switch the source
 * to another data set, and check that no side keeps calling or pointing at one that is gone.
 */
#include "Fixtures.h"

#include "core/Error.h"
#include "dataset/DataLink.h"
#include "dataset/DataSource.h"

#include <gtest/gtest.h>

namespace zeb::data::test {
namespace {

// A control's side of the link: records what it is told; UpdateData writes a
// pending text into its field.
class RecordingLink : public DataLink {
public:
    // The log is kept by reference and must outlive the link. The name starts every entry, so
    // several links can share one log.
    explicit RecordingLink(QStringList& log, const QString& name = QStringLiteral("link"))
        : log_(log)
        , name_(name) {}
    // A null string means nothing is pending, while an empty one counts as text and is written to
    // the field.
    QString pending;
    // Lets a test run code in the middle of a notification, for instance to destroy the link.
    std::function<void()> onDataSetChanged;

protected:
    void ActiveChanged() override { log_.append(name_ + ":active=" + (Active() ? "1" : "0")); }
    // Logs before calling back, because the callback may destroy this link and no member may be
    // touched after that.
    void DataSetChanged() override {
        log_.append(name_ + ":dataset");
        if (onDataSetChanged)
            onDataSetChanged();
    }
    void RecordChanged(Field* field) override {
        log_.append(name_ + ":record=" + (field ? field->FieldName() : QStringLiteral("-")));
    }
    void EditingChanged() override { log_.append(name_ + ":editing=" + (Editing() ? "1" : "0")); }
    // SetText() throws if the text does not suit the field, and that exception travels out through
    // Post(). A link with pending text must be bound to a field, since the pointer is not checked.
    void UpdateData() override {
        log_.append(name_ + ":update");
        if (!pending.isNull())
            BoundField()->SetText(pending);
    }

private:
    QStringList& log_;
    QString name_;
};

class DataSourceTest : public ::testing::Test {
protected:
    // Held by unique_ptr so that a test can destroy the data set early with reset(). Sources and
    // links are locals of the tests and so otherwise go before it.
    std::unique_ptr<ClientDataSet> ds = MakeLoadedDataSet();
    QStringList log;
};

// Edit() on a link reports whether editing is possible. With AutoEdit off it returns false and
// leaves the data set browsing, so a control knows to refuse the keystroke.
TEST_F(DataSourceTest, AutoEditPutsABrowsingDataSetIntoEdit) {
    DataSource source(ds.get());
    RecordingLink link(log);
    link.SetDataSource(&source);
    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    ds->Cancel();
    source.SetAutoEdit(false);
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    source.SetAutoEdit(true);
    ds->Append();
    source.Edit(); // inserting stays inserting
    EXPECT_EQ(ds->State(), DataSetState::Insert);
}

TEST_F(DataSourceTest, StateAndDataEvents) {
    DataSource source;
    EXPECT_EQ(source.State(), DataSetState::Inactive);
    QStringList events;
    source.OnStateChange = [&](DataSource& s) {
        // Logs the numeric value of the state, so the expected strings depend on the enum's order:
        // 0 is Inactive, 1 Browse, 2 Edit.
        events.append(QStringLiteral("state=%1").arg(static_cast<int>(s.State())));
    };
    source.OnDataChange = [&](DataSource&, Field* field) {
        events.append(field ? "data=" + field->FieldName() : QStringLiteral("data"));
    };
    source.SetDataSet(ds.get());
    EXPECT_EQ(events, QStringList({"state=1"}));
    events.clear();
    ds->Next();
    ds->Edit();
    ds->FieldByName("NMTIPO").SetAsString("x");
    ds->Post();
    ds->Close();
    // Next() gives "data", Edit() "state=2", the assignment "data=NMTIPO", Post() both "state=1"
    // and "data", and Close() "state=0".
    EXPECT_EQ(events,
              QStringList({"data", "state=2", "data=NMTIPO", "state=1", "data", "state=0"}));
    events.clear();
    // The state was already Inactive after Close(), yet detaching still raises the event.
    source.SetDataSet(nullptr);
    EXPECT_EQ(events, QStringList({"state=0"}));
}

TEST_F(DataSourceTest, LinkNotifications) {
    DataSource source(ds.get());
    RecordingLink link(log);
    // The name is set while there is no source; the link finds the field once it is connected.
    link.SetFieldName("NMTIPO");
    link.SetDataSource(&source);
    EXPECT_EQ(link.BoundField(), &ds->FieldByName("NMTIPO"));
    ds->Next();
    ds->Edit();
    // The link is bound to NMTIPO but still hears of VALOR: changes are not filtered by field, so
    // a control has to compare the field itself.
    ds->FieldByName("VALOR").SetAsFloat(1);
    ds->Cancel();
    ds->Close();
    EXPECT_EQ(log,
              QStringList({"link:active=1", "link:dataset", "link:editing=1", "link:record=VALOR",
                           "link:editing=0", "link:dataset", "link:active=0"}));
    EXPECT_EQ(link.BoundField(), &ds->FieldByName("NMTIPO")); // fields outlive Close
    // An unknown name leaves the link unbound instead of throwing as FieldByName() does.
    link.SetFieldName("NADA");
    EXPECT_EQ(link.BoundField(), nullptr);
}

// Controls may hold typed text that has not reached its field yet. Post() collects it from the
// links of both sources first, so BeforePost validates what the user sees.
TEST_F(DataSourceTest, PostAsksEveryLinkForItsPendingTextBeforeBeforePost) {
    DataSource first(ds.get());
    DataSource second(ds.get());
    RecordingLink name(log, "name");
    RecordingLink value(log, "value");
    name.SetFieldName("NMTIPO");
    value.SetFieldName("VALOR");
    name.SetDataSource(&first);
    value.SetDataSource(&second);
    ds->BeforePost = [&](ClientDataSet& d) {
        log.append("BeforePost:" + d.FieldByName("NMTIPO").AsString() + "/" +
                   d.FieldByName("VALOR").AsString());
    };
    ds->Edit();
    name.pending = "digitado";
    // The dot groups thousands and the comma marks decimals, so BeforePost reads this back as
    // "1234,5".
    value.pending = "1.234,5";
    // Drops the entries from connecting and from Edit(), so that "name:update" is expected at
    // index 0.
    log.clear();
    ds->Post();
    // Each link writes its text in turn (and every link hears of each value), then BeforePost.
    const auto at = [&](const char* entry) {
        return log.indexOf(QString::fromUtf8(entry));
    };
    EXPECT_EQ(at("name:update"), 0);
    EXPECT_LT(at("name:update"), at("value:update"));
    EXPECT_LT(at("value:record=NMTIPO"), at("value:update"));
    EXPECT_LT(at("name:record=VALOR"), at("BeforePost:digitado/1234,5"));
    EXPECT_TRUE(log.contains("BeforePost:digitado/1234,5"));
    EXPECT_EQ(ds->FieldByName("NMTIPO").AsString(), "digitado");
}

// The error comes up while texts are being collected, so Post() ends before BeforePost runs and
// the row stays in Edit with the user still able to correct it.
TEST_F(DataSourceTest, ABadPendingTextStopsThePost) {
    DataSource source(ds.get());
    RecordingLink value(log);
    value.SetFieldName("VALOR");
    value.SetDataSource(&source);
    bool beforePost = false;
    ds->BeforePost = [&](ClientDataSet&) {
        beforePost = true;
    };
    ds->Edit();
    value.pending = "abc";
    EXPECT_THROW(ds->Post(), Error);
    EXPECT_FALSE(beforePost);
    EXPECT_EQ(ds->State(), DataSetState::Edit);
}

// The source and the link survive the data set: the link is told once that it is inactive, and the
// pointers to the data set read as null.
TEST_F(DataSourceTest, DataSetDestroyedFirst) {
    auto source = std::make_unique<DataSource>(ds.get());
    RecordingLink link(log);
    link.SetDataSource(source.get());
    log.clear();
    ds.reset();
    EXPECT_EQ(source->DataSet(), nullptr);
    EXPECT_EQ(source->State(), DataSetState::Inactive);
    EXPECT_EQ(log, QStringList({"link:active=0"}));
    EXPECT_EQ(link.DataSet(), nullptr);
    EXPECT_FALSE(link.Edit());
    source.reset();
    EXPECT_EQ(link.DataSource(), nullptr);
}

TEST_F(DataSourceTest, SourceDestroyedFirst) {
    auto source = std::make_unique<DataSource>(ds.get());
    RecordingLink link(log);
    link.SetDataSource(source.get());
    source.reset();
    EXPECT_EQ(link.DataSource(), nullptr);
    ds->Next(); // nobody left to tell
    EXPECT_FALSE(link.Active());
}

TEST_F(DataSourceTest, LinkDestroyedFirstAndLinksThatLeaveWhileTold) {
    DataSource source(ds.get());
    {
        // Destroyed at the end of this block while the source lives on. Had it stayed registered,
        // Next() below would call a dead object.
        RecordingLink gone(log, "gone");
        gone.SetDataSource(&source);
    }
    auto leaving = std::make_unique<RecordingLink>(log, "leaving");
    RecordingLink staying(log, "staying");
    leaving->SetDataSource(&source);
    staying.SetDataSource(&source);
    // Destroys the link while the source is still going through its links. The removal must not
    // make the source skip "staying" or touch the dead link.
    leaving->onDataSetChanged = [&] {
        leaving.reset();
    };
    log.clear();
    ds->Next();
    EXPECT_EQ(log, QStringList({"leaving:dataset", "staying:dataset"}));
    log.clear();
    ds->Next();
    EXPECT_EQ(log, QStringList({"staying:dataset"}));
}

TEST_F(DataSourceTest, PointingAtAnotherDataSet) {
    auto other = MakeDataSet("cdsOutro");
    DataSource source(ds.get());
    RecordingLink link(log);
    link.SetDataSource(&source);
    log.clear();
    // The new data set is not open yet, so for the link the switch looks like a close.
    source.SetDataSet(other.get());
    EXPECT_EQ(log, QStringList({"link:active=0"}));
    ds->Next();
    // Still one entry: the data set left behind no longer reaches the link.
    EXPECT_EQ(log.size(), 1);
    other->CreateDataSet();
    EXPECT_TRUE(log.contains("link:active=1"));
}

} // namespace
} // namespace zeb::data::test
