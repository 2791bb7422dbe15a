/*
 * Holds rows in a store with a fixed layout and shows one of them as current, by an index and the
 * two end flags. An edit works on a separate record: Post moves it into the store, Cancel drops
 * it. Moves, inserts and Locate first settle a pending edit through CheckBrowseMode, while whole
 * row sets come in through ReplaceRows and ShowRows. Handlers and data sources are called in the
 * middle of these steps, so the members must already agree with each other at each call.
 */
#include "dataset/ClientDataSet.h"

#include "core/Error.h"
#include "dataset/DataSource.h"
#include "dataset/detail/FieldDefCheck.h"
#include "dataset/detail/Messages.h"
#include "dataset/detail/PacketReader.h"
#include "dataset/detail/PacketWriter.h"
#include "dataset/detail/Record.h"
#include "dataset/detail/RecordBuilder.h"
#include "dataset/detail/RowCopy.h"
#include "dataset/detail/RowMatcher.h"
#include "dataset/detail/RowStore.h"

#include <algorithm>

namespace zeb::data {

namespace Messages = detail::Messages;

namespace {

// Compares names with their case, and in order, so the same fields in another order count as a
// different structure.
bool SameStructure(const std::vector<FieldDef>& a, const std::vector<FieldDef>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const FieldDef& x, const FieldDef& y) {
                          return x.name == y.name && x.type == y.type && x.size == y.size;
                      });
}

} // namespace

// Starts with a store without fields, so that store_ can be used before the first definition.
ClientDataSet::ClientDataSet(const QString& name)
    : name_(name)
    , store_(std::make_unique<detail::RowStore>(detail::RecordLayout())) {}

ClientDataSet::~ClientDataSet() {
    // Goes through a copy, since a source that calls Detach while being told changes sources_.
    const std::vector<DataSource*> sources = sources_;
    for (DataSource* source : sources)
        source->DataSetDestroyed();
}

// ---- fields

std::vector<FieldDef> ClientDataSet::FieldDefs() const {
    std::vector<FieldDef> defs;
    defs.reserve(fields_.size());
    for (const auto& field : fields_)
        defs.push_back(field->Def());
    return defs;
}

void ClientDataSet::AddFieldDef(const FieldDef& def) {
    CheckInactive();
    std::vector<FieldDef> defs = FieldDefs();
    defs.push_back(def);
    // The whole list is checked before anything changes, so a refused definition leaves the fields
    // as they were.
    detail::CheckFieldDefs(defs, name_);
    // Fields that came with data are rebuilt and now count as the dataset's own, so later packets
    // must fit them. Otherwise the existing Field objects stay and only one is added.
    if (fieldsFromData_)
        SetFields(defs, false);
    else
        AppendField(def);
}

void ClientDataSet::SetFieldDefs(const std::vector<FieldDef>& defs) {
    CheckInactive();
    detail::CheckFieldDefs(defs, name_);
    SetFields(defs, false);
}

// Destroys the Field objects and the rows; Field pointers taken earlier are invalid afterwards.
// Callers are either closed or about to load new rows.
void ClientDataSet::SetFields(const std::vector<FieldDef>& defs, bool fromData) {
    fields_.clear();
    fieldList_.clear();
    fieldsByName_.clear();
    store_ = std::make_unique<detail::RowStore>(detail::RecordLayout());
    for (const FieldDef& def : defs)
        AppendField(def);
    fieldsFromData_ = fromData;
}

// The index is the count before adding, so the first field gets 0. The store is rebuilt last
// because its layout is made from fields_, which must already hold the new field; stored rows are
// lost.
void ClientDataSet::AppendField(const FieldDef& def) {
    auto field = std::unique_ptr<Field>(new Field(*this, def, FieldCount()));
    fieldList_.push_back(field.get());
    fieldsByName_.insert(def.name.toUpper(), field.get());
    fields_.push_back(std::move(field));
    store_ = std::make_unique<detail::RowStore>(detail::RecordLayout(FieldDefs()));
}

Field& ClientDataSet::FieldByName(const QString& name) const {
    if (Field* field = FindField(name))
        return *field;
    throw Error(Messages::FieldNotFound(name_, name));
}

Field* ClientDataSet::FindField(const QString& name) const {
    return fieldsByName_.value(name.toUpper(), nullptr);
}

// ---- opening and closing

void ClientDataSet::CreateDataSet() {
    if (fields_.empty())
        throw Error(Messages::NoFields(name_));
    // On an open dataset this throws the rows away and fires the closing events before it opens
    // again, empty.
    Close();
    ShowRows();
}

void ClientDataSet::Open() {
    if (Active())
        return;
    if (fields_.empty())
        throw Error(Messages::NoFields(name_));
    ShowRows();
}

// A pending edit is dropped without being posted and without the cancel events. An exception from
// BeforeClose leaves the dataset open and untouched.
void ClientDataSet::Close() {
    if (!Active())
        return;
    Fire(BeforeClose);
    DropEdit();
    store_->Clear();
    current_ = -1;
    bof_ = eof_ = true;
    SetState(DataSetState::Inactive);
    Fire(AfterClose);
}

void ClientDataSet::SetData(const QByteArray& packet) {
    // A dataset with its own definitions keeps them and hands them to the reader; otherwise the
    // packet's fields are taken over. Reading comes before ReplaceRows, so a packet that fails to
    // read leaves rows and edit as they were.
    const bool takeFields = fields_.empty() || fieldsFromData_;
    const std::vector<FieldDef> defs = FieldDefs();
    detail::DecodedPacket decoded =
        detail::PacketReader::ReadPacket(packet, takeFields ? nullptr : &defs);
    ReplaceRows(std::move(decoded.rows), takeFields ? &decoded.fields : nullptr);
}

// Writes stored rows only: a row being edited goes out as last posted, and a new row not yet
// posted is absent.
QByteArray ClientDataSet::Data() const {
    CheckActive();
    detail::PacketWriter writer(detail::PacketWriter::Kind::Packet, FieldDefs(), Layout(),
                                store_->Count());
    for (int i = 0; i < store_->Count(); ++i)
        writer.AddRow(store_->At(i));
    return writer.Finish();
}

void ClientDataSet::CopyFrom(const ClientDataSet& other) {
    other.CheckActive();
    if (&other == this)
        return;
    // Without fields of its own the dataset takes over the other's structure and clones the rows;
    // otherwise the rows are converted to its own fields. The other's unposted edit is not copied.
    if (fields_.empty() || fieldsFromData_) {
        const std::vector<FieldDef> defs = other.FieldDefs();
        ReplaceRows(detail::RowCopy::Clone(*other.store_), &defs);
        return;
    }
    ReplaceRows(
        detail::RowCopy::Convert(*other.store_, other.FieldDefs(), other.Name(), FieldDefs()),
        nullptr);
}

void ClientDataSet::EmptyDataSet() {
    CheckActive();
    DropEdit();
    store_->Clear();
    ShowRows();
}

void ClientDataSet::ReplaceRows(std::vector<detail::Record> rows,
                                const std::vector<FieldDef>* defs) {
    // The assign builder was made for the present layout, so it must go before SetFields replaces
    // the store.
    DropEdit();
    // With an equal structure the Field objects survive, and pointers to them stay valid across
    // reloads.
    if (defs && !SameStructure(*defs, FieldDefs()))
        SetFields(*defs, true);
    else if (defs)
        fieldsFromData_ = true;
    store_->Load(std::move(rows));
    ShowRows();
}

void ClientDataSet::ShowRows() {
    // Read before SetState, which makes the dataset active; AfterOpen fires only when it was
    // closed.
    const bool opening = !Active();
    const int count = store_->Count();
    // Three rows give index 0 with bof true and eof false; no rows give -1 with both true.
    current_ = count > 0 ? 0 : -1;
    bof_ = true;
    eof_ = count == 0;
    modified_ = false;
    SetState(DataSetState::Browse);
    // Needed besides SetState, which tells nobody when the state was already Browse.
    ForEachSource([](DataSource& source) { source.DataSetChanged(); });
    if (opening)
        Fire(AfterOpen);
    Fire(AfterScroll);
}

// ---- editing

void ClientDataSet::Append() {
    // Settles the old edit first, because posting it can change the count used as the index.
    CheckBrowseMode();
    BeginInsert(store_->Count());
}

void ClientDataSet::Insert() {
    CheckBrowseMode();
    // On an empty dataset current_ is -1, so the new row goes to 0.
    BeginInsert(std::max(current_, 0));
}

// The store is not touched until Post, and current_ stays on the old row, so Cancel has a row to
// return to. The two Before events fire ahead of any change, so a handler can stop the insert by
// throwing.
void ClientDataSet::BeginInsert(int index) {
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    const bool bof = bof_;
    const bool eof = eof_;
    detail::RecordBuilder empty(Layout());
    empty.Clear();
    // Must exist before the state becomes Insert, since ReadRecord then hands it to the sources.
    editRecord_ = std::make_unique<detail::Record>(empty.Build());
    insertIndex_ = index;
    modified_ = false;
    bof_ = eof_ = false;
    SetState(DataSetState::Insert);
    ForEachSource([](DataSource& source) { source.DataSetChanged(); });
    try {
        Fire(OnNewRecord);
    } catch (...) {
        // A failing OnNewRecord undoes the insert: end flags and state return, the sources are
        // told, and the exception goes on.
        DropEdit();
        bof_ = bof;
        eof_ = eof;
        SetState(DataSetState::Browse);
        ForEachSource([](DataSource& source) { source.DataSetChanged(); });
        throw;
    }
    // Defaults set by OnNewRecord do not count as the user's changes.
    modified_ = false;
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void ClientDataSet::Edit() {
    CheckActive();
    if (Editing())
        return;
    if (IsEmpty())
        throw Error(Messages::NoRecordToEdit(name_));
    Fire(BeforeEdit);
    // Edits a clone, so the stored row keeps its old values until Post.
    editRecord_ = std::make_unique<detail::Record>(store_->At(current_).Clone());
    modified_ = false;
    SetState(DataSetState::Edit);
    Fire(AfterEdit);
}

void ClientDataSet::Post() {
    CheckActive();
    if (!Editing())
        return;
    // Lets controls write pending text while the dataset is still editing; Assign refuses it
    // later.
    ForEachSource([](DataSource& source) { source.UpdateData(); });
    Fire(BeforePost);
    // A BeforePost handler may have posted or cancelled by itself, and editRecord_ is then gone.
    if (!Editing())
        return;
    if (state_ == DataSetState::Insert) {
        store_->Insert(insertIndex_, std::move(*editRecord_), logChanges_);
        // Taken before DropEdit sets insertIndex_ back to -1. With current row 1 of three, Insert
        // and Post leave the new row at 1 and push the old one to 2.
        current_ = insertIndex_;
    } else {
        store_->Update(current_, std::move(*editRecord_), logChanges_);
    }
    DropEdit();
    bof_ = eof_ = false;
    SetState(DataSetState::Browse);
    ForEachSource([](DataSource& source) { source.DataSetChanged(); });
    Fire(AfterPost);
}

void ClientDataSet::Cancel() {
    CheckActive();
    if (!Editing())
        return;
    Fire(BeforeCancel);
    // Read now, because SetState below overwrites it.
    const bool wasInsert = state_ == DataSetState::Insert;
    DropEdit();
    SetState(DataSetState::Browse);
    ForEachSource([](DataSource& source) { source.DataSetChanged(); });
    Fire(AfterCancel);
    if (wasInsert)
        Fire(AfterScroll);
}

void ClientDataSet::Delete() {
    CheckActive();
    // A new row is not in the store yet, so deleting it means cancelling it.
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (IsEmpty())
        throw Error(Messages::NoRecordToDelete(name_));
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    DropEdit();
    store_->Remove(current_, logChanges_);
    const int count = store_->Count();
    // Deleting index 2 of three rows leaves two, so the last one, index 1, becomes current;
    // deleting the only row gives -1.
    current_ = std::min(current_, count - 1);
    bof_ = eof_ = count == 0;
    SetState(DataSetState::Browse);
    ForEachSource([](DataSource& source) { source.DataSetChanged(); });
    Fire(AfterDelete);
    Fire(AfterScroll);
}

// Clears the edit only; the caller must set the state afterwards, as Editing would otherwise still
// hold with no record behind it.
void ClientDataSet::DropEdit() {
    editRecord_.reset();
    assignBuilder_.reset();
    insertIndex_ = -1;
    modified_ = false;
}

void ClientDataSet::Assign(Field& field, const std::function<void(detail::RecordBuilder&)>& put) {
    if (!Editing())
        throw Error(Messages::NotEditing());
    if (!assignBuilder_)
        assignBuilder_ = std::make_unique<detail::RecordBuilder>(Layout());
    // Loaded afresh on each call, so an assignment made inside OnChange builds on the value just
    // stored. If put throws, the edit record is unchanged.
    assignBuilder_->Load(*editRecord_);
    put(*assignBuilder_);
    *editRecord_ = assignBuilder_->Build();
    modified_ = true;
    if (field.OnChange)
        field.OnChange(field);
    ForEachSource([&field](DataSource& source) { source.FieldChanged(&field); });
}

// ---- moving

void ClientDataSet::CheckBrowseMode() {
    CheckActive();
    if (!Editing())
        return;
    // Text still pending in a control counts as a change of the row.
    ForEachSource([](DataSource& source) { source.UpdateData(); });
    // A changed row is posted and an untouched one cancelled, so a new row nobody filled in
    // disappears. Callers work out their target row after this call, since posting can shift it.
    if (modified_)
        Post();
    else
        Cancel();
}

void ClientDataSet::First() {
    CheckBrowseMode();
    MoveTo(IsEmpty() ? -1 : 0, true, IsEmpty());
}

void ClientDataSet::Last() {
    CheckBrowseMode();
    MoveTo(RecordCount() - 1, IsEmpty(), true);
}

void ClientDataSet::Next() {
    CheckBrowseMode();
    // On the last row only eof is raised and the row stays. Reaching the last row leaves eof
    // false, so a loop until eof still visits it.
    if (current_ + 1 >= RecordCount())
        MoveTo(current_, IsEmpty(), true);
    else
        MoveTo(current_ + 1, false, false);
}

void ClientDataSet::Prior() {
    CheckBrowseMode();
    if (current_ <= 0)
        MoveTo(current_, true, IsEmpty());
    else
        MoveTo(current_ - 1, false, false);
}

void ClientDataSet::SetRecNo(int recNo) {
    CheckBrowseMode();
    // Checked after the pending edit is settled, because posting a new row raises the count.
    // Numbers start at 1.
    if (recNo < 1 || recNo > RecordCount())
        throw Error(Messages::RecNoOutOfRange(name_, recNo, RecordCount()));
    MoveTo(recNo - 1, false, false);
}

void ClientDataSet::MoveTo(int index, bool bof, bool eof) {
    // Staying on the same row updates the flags without scroll events or a notice to the sources.
    if (index == current_) {
        bof_ = bof;
        eof_ = eof;
        return;
    }
    Fire(BeforeScroll);
    current_ = index;
    bof_ = bof;
    eof_ = eof;
    ForEachSource([](DataSource& source) { source.DataSetChanged(); });
    Fire(AfterScroll);
}

// During an insert this is the place the new row will take, although RecordCount leaves that row
// out until Post. An open, empty dataset gives 0.
int ClientDataSet::RecNo() const {
    if (state_ == DataSetState::Insert)
        return insertIndex_ + 1;
    return Active() ? current_ + 1 : 0;
}

int ClientDataSet::RecordCount() const {
    return Active() ? store_->Count() : 0;
}

bool ClientDataSet::Locate(const QString& keyFields, const QVariantList& values,
                           LocateOptions options) {
    CheckBrowseMode();
    std::vector<FieldDef> keyDefs;
    std::vector<int> indices;
    // "A; B" names two fields and needs two values in that order; spaces around a name are
    // ignored, and an unknown name throws.
    for (const QString& name : keyFields.split(u';')) {
        const Field& field = FieldByName(name.trimmed());
        keyDefs.push_back(field.Def());
        indices.push_back(field.Index());
    }
    if (values.size() != static_cast<qsizetype>(indices.size()))
        throw Error(Messages::LocateValueCount(name_, static_cast<int>(indices.size()),
                                               static_cast<int>(values.size())));
    const detail::RowMatcher matcher(Layout(), keyDefs, indices, values, options);
    // Searches from the first row, not from the current one. Without a match the position stays,
    // though a pending edit has been settled already.
    for (int i = 0; i < store_->Count(); ++i) {
        if (matcher.Matches(store_->At(i))) {
            MoveTo(i, false, false);
            return true;
        }
    }
    return false;
}

// ---- change log

int ClientDataSet::ChangeCount() const {
    return Active() ? store_->ChangeCount() : 0;
}

// Holds the logged changes; an edit not yet posted is not among them.
QByteArray ClientDataSet::Delta() const {
    CheckActive();
    detail::PacketWriter writer(detail::PacketWriter::Kind::Delta, FieldDefs(), Layout(),
                                store_->ChangeCount());
    for (const auto& change : store_->Changes())
        writer.AddChange(change.op, change.oldValues, change.newValues);
    return writer.Finish();
}

void ClientDataSet::MergeChangeLog() {
    CheckActive();
    store_->Merge();
}

void ClientDataSet::CancelUpdates() {
    CheckActive();
    // The pending edit goes too, and ShowRows then starts again at the first row.
    DropEdit();
    store_->CancelUpdates();
    ShowRows();
}

// ---- internals

const detail::RecordLayout& ClientDataSet::Layout() const {
    // The reference belongs to the store and dies when a field change replaces it.
    return store_->Layout();
}

// Picks the record that field reads come from: the display row set by ReadDisplayRow, else the
// edit record, else the current row, or null when there is none.
const detail::Record* ClientDataSet::ReadRecord() const {
    CheckActive();
    if (displayRow_ >= 0) {
        int stored = displayRow_;
        if (state_ == DataSetState::Insert) {
            if (displayRow_ == insertIndex_)
                return editRecord_.get();
            // With three rows and an insert at 1, display rows 0 to 3 read stored 0, the edit
            // record, stored 1 and stored 2.
            if (displayRow_ > insertIndex_)
                --stored;
        } else if (state_ == DataSetState::Edit && displayRow_ == current_) {
            return editRecord_.get();
        }
        return &store_->At(stored);
    }
    if (Editing())
        return editRecord_.get();
    return current_ >= 0 ? &store_->At(current_) : nullptr;
}

void ClientDataSet::ReadDisplayRow(int row, const std::function<void()>& read) const {
    CheckActive();
    // A row being inserted is displayed too, though the store does not hold it.
    const int rows = RecordCount() + (state_ == DataSetState::Insert ? 1 : 0);
    if (row < 0 || row >= rows)
        throw Error(Messages::RecNoOutOfRange(name_, row + 1, rows));
    // Puts the previous row back even when read throws, and lets calls nest.
    struct Restore {
        int& slot;
        int previous;
        ~Restore() { slot = previous; }
    } restore{displayRow_, displayRow_};
    displayRow_ = row;
    read();
}

const detail::Record* ClientDataSet::OriginalRecord() const {
    CheckActive();
    // A new row has no original, nor does a dataset without a current row.
    if (state_ == DataSetState::Insert || current_ < 0)
        return nullptr;
    return store_->Original(current_);
}

void ClientDataSet::CheckActive() const {
    if (!Active())
        throw Error(Messages::NotOpen(name_));
}

void ClientDataSet::CheckInactive() const {
    if (Active())
        throw Error(Messages::OpenWhileChangingFields(name_));
}

void ClientDataSet::SetState(DataSetState state) {
    const DataSetState old = state_;
    if (old == state)
        return;
    // Set before the sources are told, so they see the new state. Browse to Edit reports only an
    // editing change, Inactive to Browse only an active one.
    state_ = state;
    const bool activeChanged = (old == DataSetState::Inactive) != (state == DataSetState::Inactive);
    const bool wasEditing = old == DataSetState::Edit || old == DataSetState::Insert;
    const bool editingChanged = wasEditing != Editing();
    ForEachSource([&](DataSource& source) { source.StateChanged(activeChanged, editingChanged); });
}

void ClientDataSet::Fire(const Event& event) {
    if (event)
        event(*this);
}

// A source may detach itself, or be destroyed, while it is told.
template <typename Notify> void ClientDataSet::ForEachSource(Notify notify) {
    // A source attached during the round is not told; one gone from the live list is skipped, so
    // its pointer is not followed.
    const std::vector<DataSource*> sources = sources_;
    for (DataSource* source : sources) {
        if (std::find(sources_.begin(), sources_.end(), source) != sources_.end())
            notify(*source);
    }
}

void ClientDataSet::Attach(DataSource* source) {
    sources_.push_back(source);
}

void ClientDataSet::Detach(DataSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

} // namespace zeb::data
