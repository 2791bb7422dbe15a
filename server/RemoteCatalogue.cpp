/*
 * Builds the table of remote methods on first use and finds entries in it by name. Small helpers
 * turn a name and a list of argument specs into an entry with one form, and two methods that
 * accept more than one form get builders of their own. RemoteCall takes an entry from here, lets
 * it match the arguments and then follows its result kind and dataset name, so a wrong entry here
 * changes or blocks the call itself.
 */
#include "RemoteCatalogue.h"

#include "core/Error.h"

namespace Zeb00500 {

namespace {

using K = ArgumentKind;

ArgumentSpec text(const char* meaning) {
    return {K::Text, QString::fromUtf8(meaning)};
}

ArgumentSpec textRef(const char* meaning) {
    return {K::TextRef, QString::fromUtf8(meaning)};
}

// The dataset name only becomes part of the meaning shown in messages, as in "alterações de
// cdsCapaOperaBem". Matching compares kinds, so the log of another dataset would fit as well.
ArgumentSpec changeLog(const char* dataSet) {
    return {K::ChangeLog, QStringLiteral("alterações de %1").arg(QLatin1String(dataSet))};
}

// Specs shared by several entries. build() copies them, so the table must not be asked for before
// these constants are initialised, for example from a static initialiser elsewhere.
const ArgumentSpec company = text("empresa");
const ArgumentSpec simulation = text("indicador de simulação");
const ArgumentSpec operation = text("operação");
const ArgumentSpec item = text("item");
const ArgumentSpec asset = text("código interno do bem");
const ArgumentSpec entryType = text("tipo de lançamento");
const ArgumentSpec account = text("conta contábil");
const ArgumentSpec operatorCode = text("operador");
const ArgumentSpec real = text("\"R\"");

// The single form has an empty action and actionIndex stays -1, so Match tries it on every call.
// The dataset name must be one the caller's DataSets function can resolve.
RemoteMethod packet(const char* name, std::vector<ArgumentSpec> arguments, const char* dataSet) {
    return {QLatin1String(name),
            {{QString(), std::move(arguments)}},
            ResultKind::DataPacket,
            QLatin1String(dataSet)};
}

RemoteMethod status(const char* name, std::vector<ArgumentSpec> arguments) {
    return {QLatin1String(name), {{QString(), std::move(arguments)}}, ResultKind::Status};
}

// The Number kind makes RemoteCall return the answer as text before the result check and without
// touching a dataset.
RemoteMethod number(const char* name, std::vector<ArgumentSpec> arguments) {
    return {QLatin1String(name), {{QString(), std::move(arguments)}}, ResultKind::Number};
}

// updBem: the fourth and fifth arguments follow the action (third argument).
RemoteMethod updBem() {
    // The first three arguments are the same for every action; only the fourth and fifth are given
    // per form.
    const auto form = [](const char* action, ArgumentSpec date, ArgumentSpec value) {
        return ArgumentForm{QLatin1String(action),
                            {company, asset, text("ação"), std::move(date), std::move(value)}};
    };
    // Actions "2" and "4" both end in an integer variable and differ in the fourth argument: a
    // text for "2", a variant variable for "4".
    RemoteMethod method{
        QStringLiteral("updBem"),
        {form("1", {K::Date, QStringLiteral("hoje")}, {K::Integer, QStringLiteral("zero")}),
         form("3", text("data da baixa parcial"), {K::NumberRef, QStringLiteral("valor")}),
         form("2", text("vazio"), {K::IntegerRef, QStringLiteral("contador")}),
         form("4", {K::ValueRef, QStringLiteral("data da baixa parcial")},
              {K::IntegerRef, QStringLiteral("contador")})},
        ResultKind::Status};
    // Zero-based, so 2 is the third argument, the action text. Left at -1, Match would ignore the
    // action and take whichever form fits by kind.
    method.actionIndex = 2;
    return method;
}

// The first argument is a variable in the period checks and a plain text in
// the automatic loading.
RemoteMethod getBaixaPendente() {
    // Both forms have an empty action, so Match tries them in order and the kind of the first
    // argument decides: a text variable fits the first, a plain text the second. When neither
    // fits, the error describes the first form.
    RemoteMethod method =
        packet("getBaixaPendente", {textRef("código interno do bem"), company, operation},
               "cdsVdBaixaPendente");
    method.forms.push_back({QString(), {text("código interno do bem"), company, operation}});
    return method;
}

std::vector<RemoteMethod> build() {
    return {
        packet("GetCapaOperaBem",
               {company,
                {K::Date, QStringLiteral("início do período")},
                {K::Date, QStringLiteral("fim do período")}},
               "cdsCapaOperaBem"),
        number("PrxCapaOperaBem", {company, real}),
        status("SetOperaBem", {changeLog("cdsCapaOperaBem")}),
        packet("GetItCapaOperaBem", {company, simulation, operation}, "cdsItCapaOperaBem"),
        number("PrxItCapaOperaBem", {company, simulation, operation}),
        status("SetItCapaOperaBem", {changeLog("cdsItCapaOperaBem")}),
        packet("VerificaNota", {company, text("nota fiscal de saída")}, "cdsVerificaNota"),
        packet("BemAtivo",
               {company, text("código do patrimônio ou \"T\""), text("modo"), operation},
               "qryBemAtivo"),
        packet("GetDtultdep", {company, asset}, "cdsVdDtultDep"),
        packet("PesqSerie", {company, textRef("inscrição do destinatário"), textRef("todas")},
               "cdsSerieNF"),
        packet("VDSERIE",
               {company, textRef("inscrição do destinatário"), textRef("todas"), text("série"),
                textRef("tipo de destinatário")},
               "cdsVdSerie"),
        packet("GetNotaFiscal",
               {textRef("inscrição do destinatário"), textRef("série"), textRef("todas as séries"),
                text("nota fiscal ou \"T\""), text("modo"), textRef("tipo de destinatário")},
               "cdsNotaFiscal"),
        packet("GetEspecItCapa", {company, operation, item}, "cdsEspecItCapa"),
        packet("GetVdEspec", {company, text("especificação"), operation, item}, "cdsVdEspec"),
        status("SetEspecItBem", {changeLog("cdsEspecItCapa")}),
        packet("GetCtblItCapa", {company, operation, item}, "cdsCtblItCapa"),
        status("SetCtblItCapa", {changeLog("cdsCtblItCapa")}),
        packet("GetContCtbl", {company, entryType, operation, item}, "cdsContCtbl"),
        packet("GetHistPadr", {company, entryType, operation, item, account}, "cdsHistPadr"),
        packet("GetVdContCtbl", {company, entryType, operation, item, account}, "cdsVdContCtbl"),
        packet("GetVdHistPadr",
               {company, entryType, operation, item, account, text("histórico padrão")},
               "cdsVdHistPadr"),
        packet("getVdData", {company}, "cdsVdData"),
        getBaixaPendente(),
        status("SetProcessar", {company, operation, operatorCode, real}),
        packet("GetBaixa", {company, operation}, "cdsBaixa"),
        updBem(),
        status("SetCancelarProc", {company, asset, operation, text("NRSEQOPERABEM"), item,
                                   text("quantidade nova"), text("quantidade anterior")}),
        status("GetContabilizar", {company, operation, real, operatorCode}),
        status("SetCancelaConta", {company, operation, real}),
    };
}

} // namespace

const std::vector<RemoteMethod>& RemoteCatalogue::Methods() {
    // Built once, on the first call, and never changed afterwards, so references handed out by
    // Method stay valid until the program's statics are destroyed.
    static const std::vector<RemoteMethod> methods = build();
    return methods;
}

// The comparison is case-sensitive and the table mixes styles: "getVdData" is found, "GetVdData"
// throws. If a name were listed twice, the first entry would win.
const RemoteMethod& RemoteCatalogue::Method(const QString& name) {
    for (const RemoteMethod& method : Methods())
        if (method.name == name)
            return method;
    throw zeb::Error(QStringLiteral("O método remoto %1 não existe.").arg(name));
}

} // namespace Zeb00500
