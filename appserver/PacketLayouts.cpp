/*
 * Describes each packet as an ordered list of fields, built on the first call and then shared by
 * reference for the rest of the program, which lets a PacketBuilder keep that reference. Order
 * matters to rows added by position and names matter to rows read from a query, where a name that
 * matches no column gives nulls and no error. A change here therefore goes together with the
 * queries and client datasets that use the same fields.
 */
#include "PacketLayouts.h"

namespace zeb::appserver {

namespace {

using data::FieldDef;
using data::FieldType;

// The size is only declared here: PacketBuilder converts a value to a string without cutting it to
// that width.
FieldDef text(const char* name, int size) {
    FieldDef field;
    field.name = QString::fromLatin1(name);
    field.type = FieldType::String;
    field.size = size;
    return field;
}

// Whole quantities such as QTMESDEPBEM use this too, so PacketBuilder brings them to double rather
// than int.
FieldDef number(const char* name) {
    FieldDef field;
    field.name = QString::fromLatin1(name);
    field.type = FieldType::Float;
    return field;
}

// Values of these fields pass through SqlValue::moment. A date that travels as plain text is
// declared with text() instead, as DTESPECITCAPAOP is.
FieldDef moment(const char* name) {
    FieldDef field;
    field.name = QString::fromLatin1(name);
    field.type = FieldType::DateTime;
    return field;
}

} // namespace

// Codes travel beside their names, CDTIPOOPERBEM with NMTIPOOPERBEM for instance, so a query must
// select both or the absent one goes out null.
const Layout& PacketLayouts::header() {
    static const Layout layout = {
        text("CDEMPRESA", 2),       text("IDSIMULOPERABEM", 1), text("NRSEQCAPAOPEBEM", 10),
        moment("DTCAPAOPEBEM"),     text("CDTIPOOPERBEM", 6),   text("NMTIPOOPERBEM", 50),
        text("IDTIPOOPERBEM", 2),   text("CDMOTIVOOPER", 6),    text("NMMOTIVOOPER", 50),
        text("CDOPERESPOPERA", 12), text("NMOPERESPOPERA", 40), text("IDIDENTCAPAOPER", 2),
        moment("DTINCCAPAOPER"),    text("CDOPEINCCAPA", 12),   text("NMOPEINCCAPA", 40),
        moment("DTATUCAPAOPER"),    text("CDOPEATUCAPA", 12),   text("NMOPEATUCAPA", 40),
        text("IDSITCAPAOPER", 1),   number("ITEMEXISTE"),
    };
    return layout;
}

// Several names differ by a few letters, such as VRTAXDEPITCANTE and VRTAXDEPITCNOVO, or
// CDGRUPOITCANTE and CDGRUPOBEM. Mixing them up in a query's aliases raises no error; it puts a
// value in the wrong field or leaves one null.
const Layout& PacketLayouts::item() {
    static const Layout layout = {
        moment("DTBAIXATOTABEMA"),
        text("CDEMPRESA", 2),
        text("IDSIMULOPERABEM", 1),
        text("NRSEQCAPAOPEBEM", 10),
        text("NRSEQITCAPAOPE", 10),
        text("CDBEMATIVO", 10),
        text("NMBEMATIVO", 50),
        text("CDOPEATUITCAPA", 12),
        text("CDOPEINCITCAPA", 12),
        number("VRTAXDEPITCANTE"),
        number("VRTAXANODEPBEM"),
        text("CDGRUPOITCANTE", 6),
        text("CDPATRIBEMATIVO", 30),
        text("CDGRUPOBEM", 6),
        number("QTMESDEPITCNOVO"),
        number("QTMESDEPITCANTE"),
        number("QTMESDEPBEM"),
        number("VRTAXDEPITCNOVO"),
        text("NRSEQOPERABEM", 10),
        text("CDFILIALNF", 4),
        text("NRLANCTONF", 10),
        text("DSLOCALITCANTE", 255),
        text("DSLOCALBEMATIVO", 255),
        number("QTITCAPAOPEANTE"),
        number("QTITCAPAOPENOVO"),
        number("VRITCAPAOPERA"),
        text("CDFILIALITCANTE", 4),
        text("NMFILIAL", 30),
        text("CDCENTCUITCANTE", 4),
        text("NMCENTCUST", 40),
        text("CDSETORITCANTE", 4),
        text("CDCLIENTE", 21),
        text("NMFANTCLIE", 50),
        text("NMSETOR", 30),
        text("CDSERIENFITCAPA", 5),
        text("CDINSCMUNI", 16),
        text("NRNOTAFIITCAPA", 20),
        number("VRAQUIBEMATIVO"),
        number("VRINIDEPBEM"),
        number("VRJADEPBEMATIVO"),
        number("VRFALTADEPBEM"),
        moment("DTINIDEPRECBEM"),
        moment("DTULTDEPBEM"),
        moment("DTFINDEPBEM"),
        number("QTATUABEMATIVO"),
        text("DSOBSITCAPAOPER", 2000),
        text("DEPREC", 9),
        number("RESULTADO"),
        text("NOTA", 20),
        number("PROPROCIONAL"),
        text("IDTPIJURCLIE", 1),
        text("NRINSJURCLIE", 20),
    };
    return layout;
}

// Widths belong to the layout, not to the field name: CDPATRIBEMATIVO is 20 and NMBEMATIVO 40
// here, against 30 and 50 in item and 30 and 250 in pending. Check the size again when copying a
// field across.
const Layout& PacketLayouts::asset() {
    static const Layout layout = {
        text("CDPATRIBEMATIVO", 20), text("CDBEMATIVO", 10),       text("NMBEMATIVO", 40),
        number("VRAQUIBEMATIVO"),    text("CDGRUPOBEM", 6),        number("QTATUABEMATIVO"),
        text("CDFILIAL", 4),         text("NMFILIAL", 30),         text("CDFORNECED", 21),
        text("CDCENTCUST", 4),       text("NMCENTCUST", 40),       text("CDSETOR", 4),
        text("NMSETOR", 30),         number("VRINIDEPBEM"),        number("VRJADEPBEMATIVO"),
        number("VRFALTADEPBEM"),     moment("DTINIDEPRECBEM"),     moment("DTULTDEPBEM"),
        number("QTMESJADEPBEM"),     number("VRTAXANODEPBEM"),     number("QTMESDEPBEM"),
        number("VRINIUNBEMATIVO"),   number("VRINIUNDEPBEMATIVO"), number("VRINIUNFALTADEPBEM"),
    };
    return layout;
}

const Layout& PacketLayouts::lastDepreciation() {
    static const Layout layout = {moment("DTULTDEPBEM")};
    return layout;
}

// Both fields have the same widths as in invoice, so a key taken from one fits the other.
const Layout& PacketLayouts::invoiceCheck() {
    static const Layout layout = {text("CDFILIAL", 4), text("NRLANCTONF", 10)};
    return layout;
}

const Layout& PacketLayouts::series() {
    static const Layout layout = {text("CDSERIE", 5), text("DSSERIE", 20)};
    return layout;
}

// NOTA is 17 wide here but 20 in item, so the two declarations are not interchangeable.
const Layout& PacketLayouts::invoice() {
    static const Layout layout = {
        text("NRNOTAFISC", 20), moment("DTEMISSAO"), number("VRNOTAFISC"), text("CDFILIAL", 4),
        text("NRLANCTONF", 10), text("CDSERIE", 5),  text("NOTA", 17),
    };
    return layout;
}

// DTESPECITCAPAOP and VRESPECITCAPAOP are text despite looking like a date and a number, so they
// keep the form the query gives them, while DTINCESPEOPERA and DTATUOPEESPOPER are converted to
// moments. The first four fields match the item's key in name and width.
const Layout& PacketLayouts::itemSpecification() {
    static const Layout layout = {
        text("CDEMPRESA", 2),        text("IDSIMULOPERABEM", 1),   text("NRSEQCAPAOPEBEM", 10),
        text("NRSEQITCAPAOPE", 10),  text("CDESPECIFICABEM", 6),   text("NMESPECIFICABEM", 50),
        text("IDESPECIFICABEM", 2),  text("DSESPECITCAPAOP", 255), text("DTESPECITCAPAOP", 10),
        text("VRESPECITCAPAOP", 15), moment("DTINCESPEOPERA"),     text("CDOPEINCESPOPER", 12),
        moment("DTATUOPEESPOPER"),   text("CDOPEATUESPOPER", 12),  text("VALOR", 255),
    };
    return layout;
}

const Layout& PacketLayouts::specificationCheck() {
    static const Layout layout = {text("CDESPECIFICABEM", 6), text("NMESPECIFICABEM", 50),
                                  text("IDESPECIFICABEM", 2)};
    return layout;
}

// Unlike itemSpecification, this has no IDSIMULOPERABEM, so a row alone does not tell which
// simulation it belongs to.
const Layout& PacketLayouts::entry() {
    static const Layout layout = {
        text("CDEMPRESA", 2),      text("NRSEQCAPAOPEBEM", 10), text("NRSEQITCAPAOPE", 10),
        text("CDCONTCTBL", 20),    text("IDTIPOOPERCONT", 1),   text("NRSEQCTBLITCAPA", 3),
        number("VRCONTCTBLITC"),   moment("DTINCCTBLITC"),      text("CDOPEINCCTBLITC", 12),
        moment("DTATUOPECTBLITC"), text("CDOPEATUCTBLITC", 12), text("NMCONTCTBL", 40),
        text("CDHISTPADR", 4),     text("DSHISTPADR", 60),      text("LOCATE", 24),
        text("CDCENTCUST", 4),     text("CDFILIAL", 4),
    };
    return layout;
}

// Widths equal those of the same fields in entry; change them together.
const Layout& PacketLayouts::account() {
    static const Layout layout = {text("CDCONTCTBL", 20), text("NMCONTCTBL", 40)};
    return layout;
}

const Layout& PacketLayouts::history() {
    static const Layout layout = {text("CDHISTPADR", 4), text("DSHISTPADR", 60)};
    return layout;
}

// These are the columns OperationRules::requireInPeriod reads. Here they keep their time of day,
// which that check ignores.
const Layout& PacketLayouts::period() {
    static const Layout layout = {moment("DTINIINTCONTZEB"), moment("DTFININTCONTZEB")};
    return layout;
}

const Layout& PacketLayouts::pending() {
    static const Layout layout = {moment("DTCAPAOPEBEM"), text("NRSEQCAPAOPEBEM", 10),
                                  text("CDBEMATIVO", 10), text("CDPATRIBEMATIVO", 30),
                                  text("NMBEMATIVO", 250)};
    return layout;
}

// Either date may be null and stays null in the packet, since PacketBuilder tests for null before
// converting.
const Layout& PacketLayouts::writeOff() {
    static const Layout layout = {text("CDBEMATIVO", 10), number("QTATUABEMATIVO"),
                                  moment("DTBAIXAPARCBEMA"), moment("DTBAIXATOTABEMA")};
    return layout;
}

} // namespace zeb::appserver
