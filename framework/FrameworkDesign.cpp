/*
 * Loads a screen's JSON design in two passes, because the component model cannot build the
 * framework's own kinds. Split walks the design tree, checks the framework's components and yields
 * a first design without them, plus a later one holding their properties and the references to
 * them. Load applies the first design, creates the framework's components under parents that now
 * exist, applies the later design as patches, then reorders the menus. The order matters, since a
 * patch needs its components on the form. Split only reads the form, so its errors come before any
 * change.
 */
#include "FrameworkDesign.h"

#include "TBtnPesquisa.h"
#include "TButtonFlat.h"
#include "TDBDateEditPlus.h"
#include "TDateEditPlus.h"
#include "core/EditMask.h"
#include "core/Error.h"
#include "ui/DesignProperty.h"
#include "ui/Form.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/TextBuffer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <map>

using zeb::ui::ComponentKind;

namespace {

// The framework's own kinds and the component-model kind each one is.
struct FrameworkKind {
    // Compared exactly, case included, with the "kind" value of a design node.
    const char* name;
    ComponentKind kind;
    // Creates the component on the form with the given name and parent; each entry's lambda fixes
    // the class to build.
    std::function<void(zeb::ui::Form&, const QString&, zeb::ui::Component*)> create;
};

// Built on first use and never changed afterwards, so the pointers to entries kept in Split::Extra
// stay valid.
const std::vector<FrameworkKind>& frameworkKinds() {
    static const std::vector<FrameworkKind> kinds{
        {"TDateEditPlus", ComponentKind::DateEdit,
         [](zeb::ui::Form& f, const QString& n, zeb::ui::Component* p) {
             f.Create<TDateEditPlus>(n, p);
         }},
        {"TDBDateEditPlus", ComponentKind::DBDateEdit,
         [](zeb::ui::Form& f, const QString& n, zeb::ui::Component* p) {
             f.Create<TDBDateEditPlus>(n, p);
         }},
        {"TButtonFlat", ComponentKind::SpeedButton,
         [](zeb::ui::Form& f, const QString& n, zeb::ui::Component* p) {
             f.Create<TButtonFlat>(n, p);
         }},
        {"TBtnPesquisa", ComponentKind::LookupButton,
         [](zeb::ui::Form& f, const QString& n, zeb::ui::Component* p) {
             f.Create<TBtnPesquisa>(n, p);
         }},
    };
    return kinds;
}

// A missing or non-text kind reads as an empty string, matches no entry and gives null, so an
// inherited node without a kind is left to the component model.
const FrameworkKind* findFrameworkKind(const QJsonValue& kind) {
    for (const FrameworkKind& known : frameworkKinds())
        if (kind.toString() == QLatin1String(known.name))
            return &known;
    return nullptr;
}

// Properties that name another component.
const QStringList kReferences{"FocusControl", "Associate", "ActiveControl"};

// Splits a design in two: what the component model builds by itself, and
// what has to wait until the framework's components exist (those components'
// own properties and the references to them), as patches of inherited
// components.
class Split {
public:
    // Both arguments are kept as references and have to outlive the Split.
    Split(zeb::ui::Form& form, const zeb::ui::FormDesign::DataSources& sources)
        : form_(form)
        , sources_(sources) {}

    // The first design; the second is Later().
    QJsonObject Run(const QJsonObject& root) {
        // The name lists must be complete before the walk, since a component may refer to one that
        // the design lists after it.
        CollectNames(root);
        const QJsonObject first = Walk(root, {}, ComponentKind::Form);
        // Every component on the way to a patch is named as inherited.
        for (const auto& [key, properties] : patches_)
            Insert(later_, key.isEmpty() ? QStringList() : key.split(QLatin1Char('/')), properties);
        return first;
    }

    // A framework component that has passed the checks of Take and waits to be created.
    struct Extra {
        // Points into the static table of kinds; not owned.
        const FrameworkKind* kind;
        QString name;
        QStringList path; // names of its parents, outermost first
    };
    const std::vector<Extra>& Extras() const { return extras_; }

    // Also true when a framework component has no properties, because Take makes its patch entry
    // anyway.
    bool HasLater() const { return !later_.isEmpty(); }
    QJsonObject Later() const { return later_; }

private:
    // where is the slash-joined path of the component, such as Panel1/Date1, so that the message
    // leads to the right node.
    [[noreturn]] void Fail(const QString& where, const QString& why) const {
        throw zeb::Error(QStringLiteral("Desenho de %1, %2: %3.").arg(form_.Name(), where, why));
    }

    // Gathers names from the whole tree below node. A framework component goes into both lists.
    // Inherited nodes stay out of names_ because the design does not create them; Take looks for
    // those on the form.
    void CollectNames(const QJsonObject& node) {
        for (const QJsonValue& child : node.value("children").toArray()) {
            const QJsonObject object = child.toObject();
            if (findFrameworkKind(object.value("kind")))
                extraNames_.append(object.value("name").toString());
            if (!object.value("inherited").toBool())
                names_.append(object.value("name").toString());
            CollectNames(object);
        }
    }

    bool NamesExtra(const QJsonValue& value) const {
        return value.isString() && extraNames_.contains(value.toString(), Qt::CaseInsensitive);
    }

    // Returns a copy of node without the framework's components, moving what depends on them into
    // patches. path holds the names from the root down to node itself and is empty for the root;
    // kind is node's own kind, passed on to judge what it may hold.
    QJsonObject Walk(QJsonObject node, const QStringList& path, ComponentKind kind) {
        QJsonObject properties = node.value("properties").toObject();
        for (const QString& reference : kReferences) {
            if (NamesExtra(properties.value(reference))) {
                // If Label1 inside Panel1 has a FocusControl naming a TDateEditPlus, the property
                // moves to the patch Panel1/Label1. Left in place, it would name a component that
                // does not exist during the first pass.
                Patch(path, {}).insert(reference, properties.take(reference));
                // properties is a copy, so the node keeps the moved reference until the copy is
                // stored back.
                node.insert("properties", properties);
            }
        }
        // A children value that is not an array stays as it is, for the component model to judge.
        if (!node.value("children").isArray())
            return node;
        QJsonArray kept;
        for (const QJsonValue& child : node.value("children").toArray()) {
            const QJsonObject object = child.toObject();
            const QString name = object.value("name").toString();
            if (const FrameworkKind* extra = findFrameworkKind(object.value("kind"))) {
                // There is nothing below this node to walk, as Take refuses a framework component
                // with children.
                Take(object, *extra, path, kind);
                continue;
            }
            kept.append(Walk(object, QStringList(path) << name, ChildKind(object)));
        }
        node.insert("children", kept);
        return node;
    }

    // The result serves only the check of what a parent may hold. When the node gives no known
    // kind, as an inherited one may, the component already on the form answers; Panel is the
    // fallback when neither source knows.
    ComponentKind ChildKind(const QJsonObject& object) const {
        if (const auto kind = zeb::ui::KindFromName(object.value("kind").toString()))
            return *kind;
        const zeb::ui::Component* existing =
            form_.FindComponentOrNull(object.value("name").toString());
        return existing ? existing->Kind() : ComponentKind::Panel;
    }

    // Checks one framework component, then queues it and its properties. The first design no
    // longer contains this object, so its errors have to be found here, while the form is still
    // unchanged.
    void Take(const QJsonObject& object, const FrameworkKind& extra, const QStringList& path,
              ComponentKind parentKind) {
        const QString name = object.value("name").toString();
        const QString where = (QStringList(path) << name).join(QLatin1Char('/'));
        // The mere presence of one of these keys is refused, even with an empty or false value.
        for (const char* key : {"children", "columns", "inherited"})
            if (object.contains(QLatin1String(key)))
                Fail(where, QStringLiteral("%1 não pode ter %2")
                                .arg(QLatin1String(extra.name), QLatin1String(key)));
        if (!zeb::ui::Form::IsValidName(name))
            Fail(where, QStringLiteral("nome de componente inválido"));
        const auto sameName = [&](const QString& other) {
            return other.compare(name, Qt::CaseInsensitive) == 0;
        };
        // names_ already holds this component once, so only a count above one is a clash: Date1
        // and DATE1 in one design count as two.
        if (form_.FindComponentOrNull(name) ||
            std::count_if(names_.begin(), names_.end(), sameName) > 1)
            Fail(where, QStringLiteral("já existe um componente chamado \"%1\"").arg(name));
        if (!zeb::ui::CanHold(parentKind, extra.kind))
            Fail(where, QStringLiteral("%1 não pode ficar dentro de %2")
                            .arg(QLatin1String(extra.name), zeb::ui::KindName(parentKind)));
        const QJsonObject properties = object.value("properties").toObject();
        for (auto it = properties.begin(); it != properties.end(); ++it) {
            try {
                // Called only for the error it throws on a bad property. The value read is
                // dropped; the assignment happens when the later design is loaded.
                zeb::ui::design::ReadProperty(extra.kind, it.key(), it.value(), sources_);
            } catch (const zeb::Error& error) {
                Fail(where, error.message());
            }
        }
        for (const QString& reference : kReferences) {
            const QString target = properties.value(reference).toString();
            const auto named = [&](const QString& other) {
                return other.compare(target, Qt::CaseInsensitive) == 0;
            };
            // The target may already be on the form or be created anywhere in this design,
            // including by another framework component, because references are set after all of
            // them exist.
            if (properties.contains(reference) && !form_.FindComponentOrNull(target) &&
                std::none_of(names_.begin(), names_.end(), named))
                Fail(where, QStringLiteral("não há componente \"%1\"").arg(target));
        }
        // The text of a plain date edit must fit the date mask. TDBDateEditPlus has another
        // ComponentKind and does not reach this check.
        if (properties.contains("Text") && extra.kind == ComponentKind::DateEdit) {
            zeb::ui::TextBuffer buffer;
            buffer.SetMask(zeb::EditMask::Parse(zeb::ui::DateEdit::DateMask()));
            if (!buffer.Fits(properties.value("Text").toString()))
                Fail(where, QStringLiteral("o texto \"%1\" não é uma data")
                                .arg(properties.value("Text").toString()));
        }
        // Queued in document order, which is also the order in which Load creates them.
        extras_.push_back({&extra, name, path});
        QJsonObject& patch = Patch(path, name);
        for (auto it = properties.begin(); it != properties.end(); ++it)
            patch.insert(it.key(), it.value());
    }

    // The properties object of the patch for the component at path + name
    // (name empty: the component at path itself), made on first use.
    QJsonObject& Patch(const QStringList& path, const QString& name) {
        QStringList full = path;
        if (!name.isEmpty())
            full << name;
        // A new key starts as an empty object. std::map keeps the returned reference valid while
        // further patches are added.
        return patches_[full.join(QLatin1Char('/'))];
    }

    // Merges properties into the component at path below node, adding the missing nodes on the
    // way. For the path Panel1, Date1 and an empty root it adds Panel1, then Date1 inside it, and
    // puts the properties there.
    static void Insert(QJsonObject& node, const QStringList& path, const QJsonObject& properties) {
        if (path.isEmpty()) {
            QJsonObject merged = node.value("properties").toObject();
            for (auto it = properties.begin(); it != properties.end(); ++it)
                merged.insert(it.key(), it.value());
            node.insert("properties", merged);
            return;
        }
        QJsonArray children = node.value("children").toArray();
        int at = -1;
        for (int i = 0; i < children.size(); ++i)
            if (children[i].toObject().value("name").toString() == path.first())
                at = i;
        // A node added for an earlier patch is reused, so two patches under Panel1 share a single
        // Panel1 entry.
        QJsonObject child = at >= 0 ? children[at].toObject()
                                    : QJsonObject{{"name", path.first()}, {"inherited", true}};
        // child is a copy, so after the recursion it has to be stored back into the array, and the
        // array into node.
        Insert(child, path.mid(1), properties);
        if (at >= 0)
            children[at] = child;
        else
            children.append(child);
        node.insert("children", children);
    }

    zeb::ui::Form& form_;
    const zeb::ui::FormDesign::DataSources& sources_;
    QStringList extraNames_;
    QStringList names_; // every component the design creates
    std::vector<Extra> extras_;
    // Properties by slash-joined component path; the empty key is the form itself.
    std::map<QString, QJsonObject> patches_;
    QJsonObject later_;
};

// Menu items in the order the design lists them.
void OrderMenus(zeb::ui::Form& form, const QJsonObject& node, zeb::ui::Component& target) {
    const QJsonArray children = node.value("children").toArray();
    const bool menu =
        target.Kind() == ComponentKind::MainMenu || target.Kind() == ComponentKind::MenuItem;
    for (const QJsonValue& child : children) {
        zeb::ui::Component& component =
            form.FindComponent(child.toObject().value("name").toString());
        if (menu) {
            // Leaving and rejoining the parent puts the item last among its siblings. Doing so for
            // each listed child gives the listed order: with A inherited and the design listing B,
            // C, a menu holding A, C, B ends as A, B, C.
            component.SetParent(nullptr);
            component.SetParent(&target);
        }
        OrderMenus(form, child.toObject(), component);
    }
}

} // namespace

void FrameworkDesign::Load(zeb::ui::Form& form, const QString& json,
                           const zeb::ui::FormDesign::DataSources& dataSources,
                           const QString& base) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        zeb::ui::FormDesign::Load(form, json, dataSources); // reports what is wrong
        return;
    }
    QJsonObject root = document.object();
    // The key is taken out of root because it belongs to the framework's format, not the component
    // model's. An empty name is refused even when base is empty too; a design without the key is
    // not compared with base.
    if (root.contains("inherits")) {
        const QString inherits = root.take("inherits").toString();
        if (inherits.isEmpty() || inherits.compare(base, Qt::CaseInsensitive) != 0)
            throw zeb::Error(
                QStringLiteral("Desenho de %1: herda de \"%2\", mas a tela é de \"%3\".")
                    .arg(form.Name(), inherits, base));
    }
    Split split(form, dataSources);
    const QJsonObject first = split.Run(root);
    zeb::ui::FormDesign::Load(form, QString::fromUtf8(QJsonDocument(first).toJson()), dataSources);
    for (const Split::Extra& extra : split.Extras()) {
        // The last name of the path is the direct parent. It exists by now, either from the first
        // design or from the form's earlier content, and is never another framework component.
        zeb::ui::Component* parent =
            extra.path.isEmpty() ? &form : &form.FindComponent(extra.path.last());
        extra.kind->create(form, extra.name, parent);
    }
    if (split.HasLater())
        zeb::ui::FormDesign::Load(form, QString::fromUtf8(QJsonDocument(split.Later()).toJson()),
                                  dataSources);
    // Works from the full root rather than first, so it also looks up the framework's components
    // and can run only after they are created.
    OrderMenus(form, root, form);
}

// The content is read as UTF-8 and handed to Load; a file that cannot be opened is an error giving
// the path and the system's reason.
void FrameworkDesign::LoadFile(zeb::ui::Form& form, const QString& path,
                               const zeb::ui::FormDesign::DataSources& dataSources,
                               const QString& base) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw zeb::Error(
            QStringLiteral("Não foi possível ler o desenho %1: %2.").arg(path, file.errorString()));
    Load(form, QString::fromUtf8(file.readAll()), dataSources, base);
}
