/*
 * Turns one named JSON value of a form design into a deferred setter. ReadProperty looks the name
 * up in a single table of rules, checks that the component kind may have it, converts and checks
 * the value at once, and returns a Property whose apply function runs later against the real
 * component and form. The row's position in the table becomes the property's order, so moving a
 * row changes the sequence in which one component's properties take effect. References to other
 * components travel as names and are resolved when applied. Grid columns go through
 * ReadColumnProperty, a plain chain of name tests with no order or references.
 */
#include "DesignProperty.h"

#include "DBDateEdit.h"
#include "DBEdit.h"
#include "DBGrid.h"
#include "DBMemo.h"
#include "DBNavigator.h"
#include "DBText.h"
#include "DateEdit.h"
#include "DesignValue.h"
#include "Form.h"
#include "Label.h"
#include "LookupButton.h"
#include "MaskedEdit.h"
#include "MenuItem.h"
#include "PageControl.h"
#include "Panel.h"
#include "RadioButton.h"
#include "TabSheet.h"

#include "core/EditMask.h"
#include "core/Error.h"

#include <algorithm>
#include <vector>

namespace zeb::ui::design {

namespace {

using K = ComponentKind;
using Kinds = std::vector<ComponentKind>;

// Concatenates the groups in the order given and drops no duplicates. A kind listed twice does no
// harm, because ReadProperty just tests membership.
Kinds Join(std::initializer_list<Kinds> groups) {
    Kinds all;
    for (const Kinds& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// These kind lists decide which components accept a property, and the casts made later are
// unchecked, so a list must hold nothing but kinds whose class has the setter used with it. They
// are built from top to bottom: a list passed to Join must be defined above the line that uses it.
const Kinds kFieldControls{K::DBEdit, K::DBMemo, K::DBDateEdit, K::DBText};
const Kinds kSourceControls = Join({kFieldControls, {K::DBGrid, K::DBNavigator, K::LookupButton}});
// Kinds whose Text may be set by a design. The data-bound edits are left out, so "Text" on a
// DBEdit is refused as a property it does not have.
const Kinds kTextEdits{K::Edit, K::MaskedEdit, K::Memo, K::DateEdit};
// Every kind here is cast to Edit by MaxLength and ReadOnly, so its class must derive from Edit.
const Kinds kEdits = Join({kTextEdits, {K::DBEdit, K::DBMemo, K::DBDateEdit}});
// Both kinds are cast to DateEdit when WeekdayNames or ValidDateColor is applied.
const Kinds kDateEdits{K::DateEdit, K::DBDateEdit};
// LookupButton is handled as a SpeedButton by the rules that use this list, so its class must
// derive from SpeedButton.
const Kinds kSpeedButtons{K::SpeedButton, K::LookupButton};
const Kinds kCaptioned{K::Form,        K::Panel,        K::GroupBox,    K::Label,    K::Button,
                       K::SpeedButton, K::LookupButton, K::RadioButton, K::TabSheet, K::MenuItem};
// Kinds that can be aligned and take part in the tab order. kWindows adds the form itself, which
// has bounds, colour and font but neither Align nor TabOrder; kAll then adds the two menu kinds,
// which get just Enabled, Visible, Tag and Hint from the general rules. A new visual kind has to
// be entered here by hand to receive any of these.
const Kinds kPlaced{K::Panel,  K::GroupBox,    K::ScrollBox,   K::Label,       K::DBText,
                    K::Edit,   K::MaskedEdit,  K::Memo,        K::DateEdit,    K::DBEdit,
                    K::DBMemo, K::DBDateEdit,  K::DBGrid,      K::PageControl, K::TabSheet,
                    K::Button, K::SpeedButton, K::RadioButton, K::DBNavigator, K::LookupButton};
const Kinds kWindows = Join({kPlaced, {K::Form}});
const Kinds kAll = Join({kWindows, {K::MainMenu, K::MenuItem}});

// Calls f with the component as its own class, for the kinds bound to data.
template <class F> void WithSourceControl(Component& c, F&& f) {
    // The cast to the concrete class gives the generic callback a static type, so one lambda can
    // call a setter that each class declares for itself. The cases must match kSourceControls: a
    // kind added there but not here would fall to default, and its DataSource would be accepted on
    // reading and then silently not applied.
    switch (c.Kind()) {
    case K::DBEdit:
        f(static_cast<DBEdit&>(c));
        break;
    case K::DBMemo:
        f(static_cast<DBMemo&>(c));
        break;
    case K::DBDateEdit:
        f(static_cast<DBDateEdit&>(c));
        break;
    case K::DBText:
        f(static_cast<DBText&>(c));
        break;
    case K::DBGrid:
        f(static_cast<DBGrid&>(c));
        break;
    case K::DBNavigator:
        f(static_cast<DBNavigator&>(c));
        break;
    case K::LookupButton:
        f(static_cast<LookupButton&>(c));
        break;
    default:
        break;
    }
}

// The callback handed to WithSourceControl is compiled for all seven classes, including any
// without SetDataField. The requires test discards the call for those; without it the template
// would not compile.
template <class F> void WithFieldControl(Component& c, F&& f) {
    WithSourceControl(c, [&](auto& control) {
        if constexpr (requires { control.SetDataField(QString()); })
            f(control);
    });
}

// One row of the table. The name is compared as Latin-1 text and the read function does all
// checking, returning a Property that no longer needs the JSON value. It is not told the component
// kind, so a rule shared by unrelated classes must choose between them when applied.
struct PropertyRule {
    const char* name;
    Kinds kinds;
    std::function<Property(const QJsonValue&, const DataSources&)> read;
};

// V is deduced from the setter alone, since decay_t hides it from deduction in the second
// parameter. A setter taking const QString& therefore gets a QString copy held inside the lambda,
// which stays valid after the JSON is gone. The cast to C is unchecked and relies on the rule's
// kinds.
template <class C, class V> Property Set(void (C::*setter)(V), std::decay_t<V> value) {
    return {[setter, value](Component& c, Form&) {
        (static_cast<C&>(c).*setter)(value);
    }};
}

// The name is looked up when the property is applied, because the component it points to may not
// have been created when the design is read. Nothing is verified here: the name, the wanted kind
// and the child condition are recorded for the caller to check beforehand. A nullopt kind accepts
// any component.
Property Refer(const QJsonValue& value, std::optional<ComponentKind> kind,
               std::function<void(Component&, Component&)> apply, bool child = false) {
    const QString name = StringValue(value);
    Property property{[name, apply](Component& c, Form& form) {
        apply(c, form.FindComponent(name));
    }};
    property.reference = name;
    property.referenceKind = kind;
    property.referenceIsChild = child;
    return property;
}

// The name tables below are matched exactly, case included, and their order is the order in which
// an error message lists the choices.
const Names<Align> kAligns{{"None", Align::None},     {"Top", Align::Top},
                           {"Bottom", Align::Bottom}, {"Left", Align::Left},
                           {"Right", Align::Right},   {"Client", Align::Client}};
const Names<Bevel> kBevels{
    {"None", Bevel::None}, {"Lowered", Bevel::Lowered}, {"Raised", Bevel::Raised}};
const Names<GridOption> kGridOptions{{"Editing", GridOption::Editing},
                                     {"Titles", GridOption::Titles},
                                     {"Indicator", GridOption::Indicator},
                                     {"ColumnResize", GridOption::ColumnResize},
                                     {"ColLines", GridOption::ColLines},
                                     {"RowLines", GridOption::RowLines},
                                     {"Tabs", GridOption::Tabs},
                                     {"AlwaysShowSelection", GridOption::AlwaysShowSelection},
                                     {"ConfirmDelete", GridOption::ConfirmDelete},
                                     {"CancelOnExit", GridOption::CancelOnExit}};
const Names<NavigateButton> kNavigateButtons{
    {"First", NavigateButton::First},   {"Prior", NavigateButton::Prior},
    {"Next", NavigateButton::Next},     {"Last", NavigateButton::Last},
    {"Insert", NavigateButton::Insert}, {"Delete", NavigateButton::Delete},
    {"Edit", NavigateButton::Edit},     {"Post", NavigateButton::Post},
    {"Cancel", NavigateButton::Cancel}};
const Names<ButtonStyle> kButtonStyles{
    {"Auto", ButtonStyle::Auto}, {"Ellipsis", ButtonStyle::Ellipsis}, {"None", ButtonStyle::None}};

// Ignores case, so "dsorders" finds a source registered as "dsOrders". That is why it walks the
// map instead of calling find, whose lookup is case-sensitive. If two keys differ only in case,
// the first in map order wins.
data::DataSource* FindSource(const QJsonValue& value, const DataSources& sources) {
    const QString name = StringValue(value);
    for (const auto& [known, source] : sources) {
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            return source;
    }
    throw Error(QStringLiteral("não há fonte de dados \"%1\"").arg(name));
}

// The rows' sequence is part of the behaviour, since ReadProperty stores the index as the order.
// EditMask is at 19 and Text at 20, because Edit::SetText refuses text that does not fit the mask
// then in force. GroupIndex (35) precedes Checked (37) and Down (43), and AllowAllUp (42) also
// precedes Down. Insert a new row where its effect belongs, and keep each name unique.
const std::vector<PropertyRule>& PropertyRules() {
    // Built on the first call and copying the kind lists, so that call must come after this file's
    // constants have been initialised.
    static const std::vector<PropertyRule> rules{
        {"Left", kWindows,
         [](auto& v, auto&) {
             return Set(&Component::SetLeft, IntValue(v));
         }},
        {"Top", kWindows,
         [](auto& v, auto&) {
             return Set(&Component::SetTop, IntValue(v));
         }},
        {"Width", kWindows,
         [](auto& v, auto&) {
             return Set(&Component::SetWidth, IntValue(v));
         }},
        {"Height", kWindows,
         [](auto& v, auto&) {
             return Set(&Component::SetHeight, IntValue(v));
         }},
        {"Align", kPlaced,
         [](auto& v, auto&) {
             return Set(&Component::SetAlign, EnumValue(v, kAligns));
         }},
        {"Enabled", kAll,
         [](auto& v, auto&) {
             return Set(&Component::SetEnabled, BoolValue(v));
         }},
        {"Visible", kAll,
         [](auto& v, auto&) {
             return Set(&Component::SetVisible, BoolValue(v));
         }},
        {"Tag", kAll,
         [](auto& v, auto&) {
             return Set(&Component::SetTag, IntValue(v));
         }},
        {"Hint", kAll,
         [](auto& v, auto&) {
             return Set(&Component::SetHint, StringValue(v));
         }},
        {"ShowHint", kWindows,
         [](auto& v, auto&) {
             return Set(&Component::SetShowHint, BoolValue(v));
         }},
        {"TabOrder", kPlaced,
         [](auto& v, auto&) {
             return Set(&Component::SetTabOrder, IntValue(v));
         }},
        {"TabStop", kPlaced,
         [](auto& v, auto&) {
             return Set(&Component::SetTabStop, BoolValue(v));
         }},
        {"Color", kWindows,
         [](auto& v, auto&) {
             return Set(&Component::SetColor, ColorValue(v));
         }},
        {"Font", kWindows,
         [](auto& v, auto&) {
             return Set(&Component::SetFont, FontValue(v));
         }},
        {"Caption", kCaptioned,
         [](auto& v, auto&) {
             return Set(&Component::SetCaption, StringValue(v));
         }},

        {"ScreenCode",
         {K::Form},
         [](auto& v, auto&) {
             return Set(&Form::SetScreenCode, StringValue(v));
         }},
        {"FormStyle",
         {K::Form},
         [](auto& v, auto&) {
             // The value table is written inside the rule because no other rule needs it;
             // WindowState does the same.
             return Set(&Form::SetFormStyle,
                        EnumValue(v, Names<FormStyle>{{"Normal", FormStyle::Normal},
                                                      {"MDIChild", FormStyle::MDIChild}}));
         }},
        {"WindowState",
         {K::Form},
         [](auto& v, auto&) {
             return Set(&Form::SetWindowState,
                        EnumValue(v, Names<WindowState>{{"Normal", WindowState::Normal},
                                                        {"Minimized", WindowState::Minimized},
                                                        {"Maximized", WindowState::Maximized}}));
         }},
        {"ActiveControl",
         {K::Form},
         [](auto& v, auto&) {
             // Any kind may be named, so the second argument is nullopt and the control is passed
             // on as a plain Component.
             return Refer(v, std::nullopt, [](Component& form, Component& control) {
                 static_cast<Form&>(form).SetActiveControl(&control);
             });
         }},

        {"EditMask",
         {K::MaskedEdit},
         [](auto& v, auto&) {
             // The parsed mask is thrown away; parsing here makes a mask that Parse rejects fail
             // while the design is being read, instead of later when the control is given the text
             // of the mask.
             const QString mask = StringValue(v);
             EditMask::Parse(mask);
             return Set(&MaskedEdit::SetEditMask, mask);
         }},
        {"Text", kTextEdits,
         [](auto& v, auto&) {
             const QString text = StringValue(v);
             return Property{[text](Component& c, Form&) {
                 static_cast<Edit&>(c).SetText(text);
             }};
         }},
        {"MaxLength", kEdits,
         [](auto& v, auto&) {
             // Edit::SetMaxLength turns a negative length into 0, which means no limit of its own.
             // Refusing it here keeps -5 from quietly becoming "unlimited"; 0 itself is accepted.
             const int length = IntValue(v);
             if (length < 0)
                 throw Error(QStringLiteral("o comprimento máximo não pode ser negativo"));
             return Set(&Edit::SetMaxLength, length);
         }},
        {"ReadOnly", Join({kEdits, {K::DBGrid}}),
         [](auto& v, auto&) {
             const bool readOnly = BoolValue(v);
             return Property{[readOnly](Component& c, Form&) {
                 // DBGrid is not an Edit and has its own setter, so the class is chosen from the
                 // component's kind at the moment of applying.
                 if (c.Kind() == K::DBGrid)
                     static_cast<DBGrid&>(c).SetReadOnly(readOnly);
                 else
                     static_cast<Edit&>(c).SetReadOnly(readOnly);
             }};
         }},
        {"WeekdayNames", kDateEdits,
         [](auto& v, auto&) {
             const QStringList names = StringListValue(v);
             // Counting the names here lets ReadProperty put the property name in front of the
             // message, and reports the mistake before any component is touched.
             if (names.size() != 7)
                 throw Error(
                     QStringLiteral("são sete nomes de dia da semana, não %1").arg(names.size()));
             return Set(&DateEdit::SetWeekdayNames, names);
         }},
        {"ValidDateColor", kDateEdits,
         [](auto& v, auto&) {
             return Set(&DateEdit::SetValidDateColor, ColorValue(v));
         }},

        {"DataSource", kSourceControls,
         [](auto& v, auto& sources) {
             // The source is found while reading, so an unknown name fails early. The lambda keeps
             // the bare pointer and does not own it: the data source must still exist when the
             // property is applied.
             data::DataSource* source = FindSource(v, sources);
             return Property{[source](Component& c, Form&) {
                 WithSourceControl(c, [source](auto& control) { control.SetDataSource(source); });
             }};
         }},
        {"DataField", kFieldControls,
         [](auto& v, auto&) {
             const QString field = StringValue(v);
             return Property{[field](Component& c, Form&) {
                 // Runs after DataSource on the same component, because that row stands just above
                 // this one.
                 WithFieldControl(c, [&](auto& control) { control.SetDataField(field); });
             }};
         }},
        {"Options",
         {K::DBGrid},
         [](auto& v, auto&) {
             // The list replaces the whole set of options and is not merged with those the grid
             // already has: ["Editing", "Tabs"] passes on a value built from those two alone.
             // VisibleButtons works the same way.
             return Set(&DBGrid::SetOptions, FlagsValue<GridOptions>(v, kGridOptions));
         }},
        {"VisibleButtons",
         {K::DBNavigator},
         [](auto& v, auto&) {
             return Set(&DBNavigator::SetVisibleButtons,
                        FlagsValue<NavigateButtons>(v, kNavigateButtons));
         }},
        {"ConfirmDelete",
         {K::DBNavigator},
         [](auto& v, auto&) {
             return Set(&DBNavigator::SetConfirmDelete, BoolValue(v));
         }},

        {"ActivePage",
         {K::PageControl},
         [](auto& v, auto&) {
             // This is the one reference that demands a kind and sets the child flag. The cast to
             // TabSheet below is unchecked, so the caller must have confirmed that the named
             // component is a TabSheet of this page control before applying.
             return Refer(
                 v, K::TabSheet,
                 [](Component& pages, Component& sheet) {
                     static_cast<PageControl&>(pages).SetActivePage(static_cast<TabSheet*>(&sheet));
                 },
                 true);
         }},
        {"TabVisible",
         {K::TabSheet},
         [](auto& v, auto&) {
             return Set(&TabSheet::SetTabVisible, BoolValue(v));
         }},
        {"BevelInner",
         {K::Panel},
         [](auto& v, auto&) {
             return Set(&Panel::SetBevelInner, EnumValue(v, kBevels));
         }},
        {"BevelOuter",
         {K::Panel},
         [](auto& v, auto&) {
             return Set(&Panel::SetBevelOuter, EnumValue(v, kBevels));
         }},
        {"FocusControl",
         {K::Label},
         [](auto& v, auto&) {
             return Refer(v, std::nullopt, [](Component& label, Component& control) {
                 static_cast<Label&>(label).SetFocusControl(&control);
             });
         }},

        {"GroupIndex", Join({kSpeedButtons, {K::MenuItem}}),
         [](auto& v, auto&) {
             const int index = IntValue(v);
             return Property{[index](Component& c, Form&) {
                 // MenuItem and SpeedButton each have their own SetGroupIndex and no shared base
                 // that offers it, so the kind picks the cast. The else branch also serves
                 // LookupButton.
                 if (c.Kind() == K::MenuItem)
                     static_cast<MenuItem&>(c).SetGroupIndex(index);
                 else
                     static_cast<SpeedButton&>(c).SetGroupIndex(index);
             }};
         }},
        {"RadioItem",
         {K::MenuItem},
         [](auto& v, auto&) {
             return Set(&MenuItem::SetRadioItem, BoolValue(v));
         }},
        {"Checked",
         {K::RadioButton, K::MenuItem},
         [](auto& v, auto&) {
             const bool checked = BoolValue(v);
             return Property{[checked](Component& c, Form&) {
                 // The two kinds in this rule need different casts; a kind added to the list would
                 // land in the RadioButton branch unless it gets a test of its own.
                 if (c.Kind() == K::MenuItem)
                     static_cast<MenuItem&>(c).SetChecked(checked);
                 else
                     static_cast<RadioButton&>(c).SetChecked(checked);
             }};
         }},
        {"ShortCut",
         {K::MenuItem},
         [](auto& v, auto&) {
             // Parsed once while reading; the lambda carries the finished ShortCut, not its text.
             const ShortCut shortCut = ShortCut::Parse(StringValue(v));
             return Property{[shortCut](Component& c, Form&) {
                 static_cast<MenuItem&>(c).SetShortCut(shortCut);
             }};
         }},
        {"Flat", kSpeedButtons,
         [](auto& v, auto&) {
             return Set(&SpeedButton::SetFlat, BoolValue(v));
         }},
        {"Glyph", kSpeedButtons,
         [](auto& v, auto&) {
             return Set(&SpeedButton::SetGlyph, StringValue(v));
         }},
        {"NumGlyphs", kSpeedButtons,
         [](auto& v, auto&) {
             const int count = IntValue(v);
             // Both ends are allowed: 1 and 4 pass, 0 and 5 are refused with the number in the
             // message.
             if (count < 1 || count > 4)
                 throw Error(QStringLiteral("o número de imagens vai de 1 a 4, não %1").arg(count));
             return Set(&SpeedButton::SetNumGlyphs, count);
         }},
        {"AllowAllUp", kSpeedButtons,
         [](auto& v, auto&) {
             return Set(&SpeedButton::SetAllowAllUp, BoolValue(v));
         }},
        {"Down", kSpeedButtons,
         [](auto& v, auto&) {
             return Set(&SpeedButton::SetDown, BoolValue(v));
         }},
        {"Associate",
         {K::LookupButton},
         [](auto& v, auto&) {
             return Refer(v, std::nullopt, [](Component& button, Component& control) {
                 static_cast<LookupButton&>(button).SetAssociate(&control);
             });
         }},
        {"Title",
         {K::LookupButton},
         [](auto& v, auto&) {
             return Set(&LookupButton::SetTitle, StringValue(v));
         }},
        {"EmptyError",
         {K::LookupButton},
         [](auto& v, auto&) {
             return Set(&LookupButton::SetEmptyError, StringValue(v));
         }},
    };
    return rules;
}

} // namespace

// Names are matched exactly, unlike data source names. A bad value is reported with the property
// in front: Width given 12.5 yields "propriedade Width: esperado um número inteiro, não 12.5". The
// caller still has to add which component it was.
Property ReadProperty(ComponentKind kind, const QString& name, const QJsonValue& value,
                      const DataSources& dataSources) {
    const std::vector<PropertyRule>& rules = PropertyRules();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const PropertyRule& rule = rules[i];
        if (name != QLatin1String(rule.name))
            continue;
        // The search stops at the first row with this name, so a second row of the same name for
        // other kinds would never be reached. A wrong kind ends in the same error as an unknown
        // name.
        if (std::find(rule.kinds.begin(), rule.kinds.end(), kind) == rule.kinds.end())
            break;
        try {
            Property property = rule.read(value, dataSources);
            // The index is stored here, not in the rules, so a row cannot disagree with its own
            // position.
            property.order = int(i);
            return property;
        } catch (const Error& error) {
            throw Error(QStringLiteral("propriedade %1: %2").arg(name, error.message()));
        }
    }
    throw Error(QStringLiteral("%1 não tem a propriedade \"%2\"").arg(KindName(kind), name));
}

// The returned function owns a copy of the converted value and can be applied to a column after
// the JSON is gone. Each value is checked before the function is made, so a bad one throws here
// and not when the column is set up.
std::function<void(Column&)> ReadColumnProperty(const QString& name, const QJsonValue& value) {
    try {
        if (name == QLatin1String("Title")) {
            const QString title = StringValue(value);
            return [title](Column& c) {
                c.SetTitle(title);
            };
        }
        if (name == QLatin1String("Width")) {
            const int width = IntValue(value);
            return [width](Column& c) {
                c.SetWidth(width);
            };
        }
        if (name == QLatin1String("ReadOnly")) {
            const bool readOnly = BoolValue(value);
            return [readOnly](Column& c) {
                c.SetReadOnly(readOnly);
            };
        }
        if (name == QLatin1String("ButtonStyle")) {
            const ButtonStyle style = EnumValue(value, kButtonStyles);
            return [style](Column& c) {
                c.SetButtonStyle(style);
            };
        }
        if (name == QLatin1String("PickList")) {
            const QStringList items = StringListValue(value);
            return [items](Column& c) {
                c.SetPickList(items);
            };
        }
    } catch (const Error& error) {
        throw Error(QStringLiteral("propriedade %1: %2").arg(name, error.message()));
    }
    // Thrown outside the try block, so the message is not prefixed a second time with the property
    // name.
    throw Error(QStringLiteral("a coluna não tem a propriedade \"%1\"").arg(name));
}

} // namespace zeb::ui::design
