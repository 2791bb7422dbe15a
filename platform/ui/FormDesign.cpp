/*
 * Builds or extends a form from a JSON design. Load parses the text and hands it to a Plan, whose
 * Read walks the tree, checks it and records steps without touching the form; Run then carries the
 * steps out. An error found while reading therefore leaves the form as it was. Components to be
 * created do not exist during reading, so steps and references name them by index into entries_
 * and targets_, two lists that grow together. Properties that name another component are applied
 * last, once their targets are there.
 */
#include "FormDesign.h"

#include "Button.h"
#include "DBDateEdit.h"
#include "DBEdit.h"
#include "DBGrid.h"
#include "DBMemo.h"
#include "DBNavigator.h"
#include "DBText.h"
#include "DateEdit.h"
#include "DesignProperty.h"
#include "DesignValue.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "LookupButton.h"
#include "MainMenu.h"
#include "MaskedEdit.h"
#include "Memo.h"
#include "MenuItem.h"
#include "PageControl.h"
#include "Panel.h"
#include "RadioButton.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "TabSheet.h"
#include "TextBuffer.h"

#include "core/Error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace zeb::ui {

namespace {

using K = ComponentKind;

// Has no default case, so a compiler with switch warnings enabled points out a kind that lacks a
// branch. The name is checked once more by Create.
Component& Build(Form& form, ComponentKind kind, const QString& name, Component* parent) {
    switch (kind) {
    case K::Panel:
        return form.Create<Panel>(name, parent);
    case K::GroupBox:
        return form.Create<GroupBox>(name, parent);
    case K::ScrollBox:
        return form.Create<ScrollBox>(name, parent);
    case K::Label:
        return form.Create<Label>(name, parent);
    case K::DBText:
        return form.Create<DBText>(name, parent);
    case K::Edit:
        return form.Create<Edit>(name, parent);
    case K::MaskedEdit:
        return form.Create<MaskedEdit>(name, parent);
    case K::Memo:
        return form.Create<Memo>(name, parent);
    case K::DateEdit:
        return form.Create<DateEdit>(name, parent);
    case K::DBEdit:
        return form.Create<DBEdit>(name, parent);
    case K::DBMemo:
        return form.Create<DBMemo>(name, parent);
    case K::DBDateEdit:
        return form.Create<DBDateEdit>(name, parent);
    case K::DBGrid:
        return form.Create<DBGrid>(name, parent);
    case K::PageControl:
        return form.Create<PageControl>(name, parent);
    case K::TabSheet:
        return form.Create<TabSheet>(name, parent);
    case K::Button:
        return form.Create<Button>(name, parent);
    case K::SpeedButton:
        return form.Create<SpeedButton>(name, parent);
    case K::RadioButton:
        return form.Create<RadioButton>(name, parent);
    case K::MainMenu:
        return form.Create<MainMenu>(name, parent);
    case K::MenuItem:
        return form.Create<MenuItem>(name, parent);
    case K::DBNavigator:
        return form.Create<DBNavigator>(name, parent);
    case K::LookupButton:
        return form.Create<LookupButton>(name, parent);
    case K::Form:
        break;
    }
    // Reached for a nested form, which ReadEntry already refuses with a message that includes the
    // path.
    throw Error(QStringLiteral("Um formulário não pode estar dentro de outro."));
}

// Reads the whole design into steps, checking everything, then runs them.
class Plan {
public:
    // The sources are kept by reference and must outlive the plan. The recorded steps capture
    // this, so the plan must also stay in place until Run has finished.
    Plan(Form& form, const FormDesign::DataSources& sources)
        : form_(form)
        , sources_(sources) {}

    void Read(const QJsonObject& root);
    void Run();

private:
    // The form is entry 0. A parent is recorded before its children, so a parent index is lower
    // than the child's own. The existing pointer is null for a component that Run has yet to
    // build.
    struct Entry {
        ComponentKind kind;
        QString name;
        int parent; // index into entries_; -1 for the form
        Component* existing;
    };
    // A property whose value is another component's name. The path is kept for the error message,
    // since the check happens after the reading has moved on.
    struct Reference {
        int entry;
        QString path;
        design::Property property;
    };

    // Messages caught from property readers may already end with a full stop; one is added only
    // when it is missing.
    [[noreturn]] void Fail(const QString& path, const QString& why) const {
        const QString end = why.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
        throw Error(QStringLiteral("Desenho de %1, %2: %3%4").arg(form_.Name(), path, why, end));
    }
    void ReadEntry(const QJsonValue& value, int parent, const QString& parentPath, int position);
    void ReadChildren(const QJsonObject& object, int entry, const QString& path);
    void ReadProperties(const QJsonValue& value, int entry, const QString& path);
    void ReadColumns(const QJsonValue& value, int entry, const QString& path);
    void CheckTextFitsMask(const QJsonObject& properties, int entry, const QString& path) const;
    void CheckKeys(const QJsonObject& object, const QStringList& allowed,
                   const QString& path) const;
    int FindEntry(const QString& name) const;
    int Adopt(Component& existing, int parent);
    void CheckReference(const Reference& reference) const;
    // Valid for an adopted component at once, for a new one only after its build step has run.
    // Reading code must not call it for new components.
    Component& Target(int entry) const { return *targets_[std::size_t(entry)]; }

    Form& form_;
    const FormDesign::DataSources& sources_;
    std::vector<Entry> entries_;
    // Same index as entries_; whoever adds to one must add to the other.
    std::vector<Component*> targets_;
    // Run in the order recorded: a component's build step, its properties, its columns, then its
    // children.
    std::vector<std::function<void()>> steps_;
    std::vector<Reference> references_;
};

void Plan::CheckKeys(const QJsonObject& object, const QStringList& allowed,
                     const QString& path) const {
    // An unknown key is an error, so a misspelled "propertis" is reported instead of silently
    // dropped.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!allowed.contains(it.key()))
            Fail(path, QStringLiteral("chave desconhecida \"%1\"").arg(it.key()));
    }
}

// Searches only what has been read so far, ignoring case. It finds the form too, which is stored
// as entry 0.
int Plan::FindEntry(const QString& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// For components that exist before the load: the target is known immediately and no build step is
// recorded.
int Plan::Adopt(Component& existing, int parent) {
    entries_.push_back({existing.Kind(), existing.Name(), parent, &existing});
    targets_.push_back(&existing);
    return int(entries_.size()) - 1;
}

void Plan::Read(const QJsonObject& root) {
    const QString path = QStringLiteral("raiz");
    CheckKeys(root, {"kind", "name", "properties", "children"}, path);
    // Kind and name may be left out of the root, but when given they must match the form being
    // loaded. A name that is not a string reads as empty and is compared as such.
    if (root.contains("kind") && root.value("kind") != QJsonValue(QStringLiteral("Form")))
        Fail(path, QStringLiteral("a raiz deve ser do tipo Form"));
    if (root.contains("name") &&
        root.value("name").toString().compare(form_.Name(), Qt::CaseInsensitive) != 0)
        Fail(path, QStringLiteral("o desenho é de \"%1\"").arg(root.value("name").toString()));
    const int entry = Adopt(form_, -1);
    ReadProperties(root.value("properties"), entry, path);
    // The empty path makes children of the form start their paths with their own name, without a
    // "raiz/" in front.
    ReadChildren(root, entry, QString());
    // Left until the whole tree is read, because a property may name a component that appears
    // further down.
    for (const Reference& reference : references_)
        CheckReference(reference);
}

void Plan::ReadChildren(const QJsonObject& object, int entry, const QString& path) {
    const QJsonValue children = object.value("children");
    if (children.isUndefined())
        return;
    if (!children.isArray())
        Fail(path.isEmpty() ? QStringLiteral("raiz") : path,
             QStringLiteral("children deve ser uma lista"));
    const QJsonArray list = children.toArray();
    for (int i = 0; i < list.size(); ++i)
        ReadEntry(list[i], entry, path, i);
}

void Plan::ReadEntry(const QJsonValue& value, int parent, const QString& parentPath, int position) {
    const QString where = parentPath.isEmpty() ? QString() : parentPath + QLatin1Char('/');
    // Until the name is known to be valid the path shows the position, as in "Panel1/children[2]";
    // afterwards it becomes "Panel1/Edit1".
    QString path = where + QStringLiteral("children[%1]").arg(position);
    if (!value.isObject())
        Fail(path, QStringLiteral("cada componente é um objeto"));
    const QJsonObject object = value.toObject();
    const QString name = object.value("name").toString();
    // The faulty value is wrapped in an array because QJsonDocument holds only arrays and objects:
    // the number 5 is shown as [5].
    if (!object.value("name").isString() || !Form::IsValidName(name))
        Fail(path, QStringLiteral("nome de componente inválido: %1")
                       .arg(QString::fromUtf8(QJsonDocument(QJsonArray{object.value("name")})
                                                  .toJson(QJsonDocument::Compact))));
    path = where + name;
    CheckKeys(object, {"kind", "name", "inherited", "properties", "children", "columns"}, path);
    const bool inherited = object.value("inherited").toBool(false);
    if (object.contains("inherited") && !object.value("inherited").isBool())
        Fail(path, QStringLiteral("inherited deve ser true ou false"));

    // Required for a new component. For an inherited one it is optional and serves only as a check
    // against the real kind.
    std::optional<ComponentKind> kind;
    if (object.contains("kind")) {
        kind = KindFromName(object.value("kind").toString());
        if (!kind || !object.value("kind").isString())
            Fail(path, QStringLiteral("tipo de componente desconhecido %1")
                           .arg(object.value("kind").toString()));
    }

    int entry = -1;
    Component* existing = form_.FindComponentOrNull(name);
    // A name is taken if the design has used it already, if it is the form's own, or if the form
    // has such a component and the entry is not marked as inherited.
    if (FindEntry(name) >= 0 || name.compare(form_.Name(), Qt::CaseInsensitive) == 0 ||
        (existing && !inherited))
        Fail(path, QStringLiteral("já existe um componente chamado \"%1\"").arg(name));
    if (inherited) {
        if (!existing)
            Fail(path, QStringLiteral("não há componente herdado \"%1\"").arg(name));
        if (kind && *kind != existing->Kind())
            Fail(path, QStringLiteral("o componente herdado é do tipo %1")
                           .arg(KindName(existing->Kind())));
        // No step is recorded that would move an inherited component, so it has to be listed where
        // it already is.
        if (existing->Parent() != targets_[std::size_t(parent)])
            Fail(path, QStringLiteral("o componente herdado fica em \"%1\"")
                           .arg(existing->Parent() ? existing->Parent()->Name() : QString()));
        entry = Adopt(*existing, parent);
    } else {
        if (!kind)
            Fail(path, QStringLiteral("falta o tipo do componente (kind)"));
        // Uses the parent's recorded kind, which is known even while the parent itself is still to
        // be built.
        if (*kind == K::Form || !CanHold(entries_[std::size_t(parent)].kind, *kind))
            Fail(path, QStringLiteral("%1 não pode ficar dentro de %2")
                           .arg(KindName(*kind), KindName(entries_[std::size_t(parent)].kind)));
        entries_.push_back({*kind, name, parent, nullptr});
        targets_.push_back(nullptr);
        entry = int(entries_.size()) - 1;
        // Captures the index, not a reference to the entry, because entries_ may reallocate as
        // reading goes on. The parent's build step was recorded earlier, so its target is filled
        // when this one runs.
        steps_.push_back([this, entry] {
            const Entry& e = entries_[std::size_t(entry)];
            targets_[std::size_t(entry)] = &Build(form_, e.kind, e.name, &Target(e.parent));
        });
    }
    // The component's own properties are applied before its children exist. A property that needs
    // a child has to come as a reference.
    ReadProperties(object.value("properties"), entry, path);
    if (object.contains("columns"))
        ReadColumns(object.value("columns"), entry, path);
    ReadChildren(object, entry, path);
}

void Plan::ReadProperties(const QJsonValue& value, int entry, const QString& path) {
    if (value.isUndefined())
        return;
    if (!value.isObject())
        Fail(path, QStringLiteral("properties deve ser um objeto"));
    const QJsonObject properties = value.toObject();
    std::vector<design::Property> read;
    // QJsonObject walks its keys in sorted order, not in the order of the file. Where the sequence
    // matters, the order value of each property decides it below.
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        try {
            read.push_back(design::ReadProperty(entries_[std::size_t(entry)].kind, it.key(),
                                                it.value(), sources_));
        } catch (const Error& error) {
            // The reader does not know where in the design it is; the path is added here.
            Fail(path, error.message());
        }
    }
    CheckTextFitsMask(properties, entry, path);
    std::stable_sort(read.begin(), read.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    for (design::Property& property : read) {
        // Held back until the other steps are done, as the named component may not have been built
        // yet.
        if (property.reference) {
            references_.push_back({entry, path, std::move(property)});
            continue;
        }
        steps_.push_back(
            [this, entry, apply = std::move(property.apply)] { apply(Target(entry), form_); });
    }
}

// Edit::SetText throws when a text does not fit its mask. Testing it during reading reports the
// problem before anything on the form has changed.
void Plan::CheckTextFitsMask(const QJsonObject& properties, int entry, const QString& path) const {
    const Entry& e = entries_[std::size_t(entry)];
    if (!properties.contains("Text") || (e.kind != K::MaskedEdit && e.kind != K::DateEdit))
        return;
    QString mask = DateEdit::DateMask();
    // The mask in this design wins, then the one an inherited control already has, then none. An
    // inherited control given only a new Text is thus tested against its present mask.
    if (e.kind == K::MaskedEdit)
        mask = properties.contains("EditMask") ? properties.value("EditMask").toString()
               : e.existing                    ? static_cast<MaskedEdit*>(e.existing)->EditMask()
                                               : QString();
    // A scratch buffer of the same type that Edit uses, so the test follows the control's own
    // rules.
    TextBuffer buffer;
    buffer.SetMask(EditMask::Parse(mask));
    if (!buffer.Fits(properties.value("Text").toString()))
        Fail(path, QStringLiteral("o texto \"%1\" não cabe na máscara \"%2\"")
                       .arg(properties.value("Text").toString(), mask));
}

void Plan::ReadColumns(const QJsonValue& value, int entry, const QString& path) {
    // The casts to DBGrid in the steps below rely on this check.
    if (entries_[std::size_t(entry)].kind != K::DBGrid)
        Fail(path, QStringLiteral("só DBGrid tem columns"));
    if (!value.isArray())
        Fail(path, QStringLiteral("columns deve ser uma lista"));
    // The list replaces the grid's columns instead of adding to them. An empty list leaves none,
    // while leaving out the key keeps those the grid has.
    steps_.push_back([this, entry] { static_cast<DBGrid&>(Target(entry)).ClearColumns(); });
    const QJsonArray columns = value.toArray();
    for (int i = 0; i < columns.size(); ++i) {
        const QString where = path + QStringLiteral("/columns[%1]").arg(i);
        const QJsonObject column = columns[i].toObject();
        if (!columns[i].isObject() || !column.value("FieldName").isString() ||
            column.value("FieldName").toString().isEmpty())
            Fail(where, QStringLiteral("cada coluna é um objeto com FieldName"));
        // Settings are read and checked now but applied to the column only when Run creates it.
        // FieldName is left out because AddColumn takes it.
        std::vector<std::function<void(Column&)>> settings;
        for (auto it = column.begin(); it != column.end(); ++it) {
            if (it.key() == QLatin1String("FieldName"))
                continue;
            try {
                settings.push_back(design::ReadColumnProperty(it.key(), it.value()));
            } catch (const Error& error) {
                Fail(where, error.message());
            }
        }
        // The field name and settings are copied into the step, since the loop's variables are
        // gone by the time it runs.
        steps_.push_back([this, entry, field = column.value("FieldName").toString(), settings] {
            Column& added = static_cast<DBGrid&>(Target(entry)).AddColumn(field);
            for (const auto& set : settings)
                set(added);
        });
    }
}

void Plan::CheckReference(const Reference& reference) const {
    // The name may belong to an entry of this design or to a component the form already had and
    // the design does not mention. The entry is preferred, because a new component has no object
    // to ask yet.
    const QString& name = *reference.property.reference;
    const int found = FindEntry(name);
    const Component* existing = form_.FindComponentOrNull(name);
    if (found < 0 && !existing)
        Fail(reference.path, QStringLiteral("não há componente \"%1\"").arg(name));
    const ComponentKind kind = found >= 0 ? entries_[std::size_t(found)].kind : existing->Kind();
    if (reference.property.referenceKind && kind != *reference.property.referenceKind)
        Fail(reference.path, QStringLiteral("\"%1\" não é do tipo %2")
                                 .arg(name, KindName(*reference.property.referenceKind)));
    if (!reference.property.referenceIsChild)
        return;
    // Within the design, parentage is compared by index: a page whose parent is entry 4 is refused
    // for a page control that is entry 2.
    const bool child = found >= 0 ? entries_[std::size_t(found)].parent == reference.entry
                                  : existing->Parent() == targets_[std::size_t(reference.entry)];
    if (!child)
        Fail(reference.path, QStringLiteral("\"%1\" não é uma página deste controle").arg(name));
}

// A step that throws ends the run with the earlier ones already applied and not undone. Whatever
// can be checked beforehand belongs in Read.
void Plan::Run() {
    for (const auto& step : steps_)
        step();
    for (const Reference& reference : references_)
        reference.property.apply(Target(reference.entry), form_);
}

} // namespace

void FormDesign::Load(Form& form, const QString& json, const DataSources& dataSources) {
    QJsonParseError parseError;
    // The offset in the error message counts bytes of this UTF-8 text, so an accented letter
    // before the error counts as two.
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw Error(QStringLiteral("Desenho de %1: JSON inválido na posição %2: %3.")
                        .arg(form.Name())
                        .arg(parseError.offset)
                        .arg(parseError.errorString()));
    if (!document.isObject())
        throw Error(QStringLiteral("Desenho de %1: o desenho é um objeto JSON.").arg(form.Name()));
    Plan plan(form, dataSources);
    // Read must finish before Run starts, as it fills the lists that Run works through.
    plan.Read(document.object());
    plan.Run();
}

void FormDesign::LoadFile(Form& form, const QString& path, const DataSources& dataSources) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(
            QStringLiteral("Não foi possível ler o desenho %1: %2.").arg(path, file.errorString()));
    // The file is taken as UTF-8. Errors in its content come from Load and name the form, not the
    // file.
    Load(form, QString::fromUtf8(file.readAll()), dataSources);
}

} // namespace zeb::ui
