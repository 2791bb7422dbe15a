/*
 * Gives each remote method a typed C++ signature and turns its parameters into the argument list
 * the catalogue expects. Every wrapper passes through Run to RemoteCall, which matches the kinds,
 * sends the call and loads a data packet into its dataset. The choice between Text and TextRef, or
 * between a value and a variable, must agree with the catalogue entry, or the call throws before
 * it is sent. Only count and kind are compared, so two texts in the wrong order pass unnoticed.
 */
#include "rdmBaixaBem.h"

namespace Zeb00500 {

namespace {

using A = CallArgument;

} // namespace

// The returned text is only filled for number methods, so the other wrappers drop it. An unknown
// name throws from the catalogue lookup.
QString rdmBaixaBem::Run(const char* method, const std::vector<CallArgument>& arguments) const {
    return call_.Call(QLatin1String(method), arguments);
}

// Both dates are sent as the day at midnight, without a time of day.
void rdmBaixaBem::GetCapaOperaBem(const QString& company, const QDate& start,
                                  const QDate& end) const {
    Run("GetCapaOperaBem", {A::Text(company), A::Date(start), A::Date(end)});
}

QString rdmBaixaBem::PrxCapaOperaBem(const QString& company, const QString& simulation) const {
    return Run("PrxCapaOperaBem", {A::Text(company), A::Text(simulation)});
}

// Sends the changes the dataset holds at this moment. The method answers a status, so nothing is
// loaded back into the dataset by this call.
void rdmBaixaBem::SetOperaBem(const zeb::data::ClientDataSet& headers) const {
    Run("SetOperaBem", {A::ChangeLog(headers)});
}

void rdmBaixaBem::GetItCapaOperaBem(const QString& company, const QString& simulation,
                                    const QString& operation) const {
    Run("GetItCapaOperaBem", {A::Text(company), A::Text(simulation), A::Text(operation)});
}

// Takes the same arguments as GetItCapaOperaBem but answers a number, so the text must be returned
// here and no dataset changes.
QString rdmBaixaBem::PrxItCapaOperaBem(const QString& company, const QString& simulation,
                                       const QString& operation) const {
    return Run("PrxItCapaOperaBem", {A::Text(company), A::Text(simulation), A::Text(operation)});
}

void rdmBaixaBem::SetItCapaOperaBem(const zeb::data::ClientDataSet& items) const {
    Run("SetItCapaOperaBem", {A::ChangeLog(items)});
}

void rdmBaixaBem::VerificaNota(const QString& company, const QString& invoice) const {
    Run("VerificaNota", {A::Text(company), A::Text(invoice)});
}

void rdmBaixaBem::BemAtivo(const QString& company, const QString& patrimony, const QString& mode,
                           const QString& operation) const {
    Run("BemAtivo", {A::Text(company), A::Text(patrimony), A::Text(mode), A::Text(operation)});
}

void rdmBaixaBem::GetDtultdep(const QString& company, const QString& asset) const {
    Run("GetDtultdep", {A::Text(company), A::Text(asset)});
}

// The caller's two variables may hold other values after the call; keep a copy if the originals
// are still needed.
void rdmBaixaBem::PesqSerie(const QString& company, QString& taxNumber, QString& all) const {
    Run("PesqSerie", {A::Text(company), A::TextRef(taxNumber), A::TextRef(all)});
}

// The series goes by value here but by reference in GetNotaFiscal. The two are catalogued that
// way, so the kinds cannot be made alike on this side alone.
void rdmBaixaBem::VDSERIE(const QString& company, QString& taxNumber, QString& all,
                          const QString& series, QString& recipientKind) const {
    Run("VDSERIE", {A::Text(company), A::TextRef(taxNumber), A::TextRef(all), A::Text(series),
                    A::TextRef(recipientKind)});
}

// Has no company argument: the list starts with the recipient's tax number.
void rdmBaixaBem::GetNotaFiscal(QString& taxNumber, QString& series, QString& allSeries,
                                const QString& invoice, const QString& mode,
                                QString& recipientKind) const {
    Run("GetNotaFiscal", {A::TextRef(taxNumber), A::TextRef(series), A::TextRef(allSeries),
                          A::Text(invoice), A::Text(mode), A::TextRef(recipientKind)});
}

void rdmBaixaBem::GetEspecItCapa(const QString& company, const QString& operation,
                                 const QString& item) const {
    Run("GetEspecItCapa", {A::Text(company), A::Text(operation), A::Text(item)});
}

// The specification comes before the operation and item. All four are texts, so a swapped pair
// would pass the match and reach the server.
void rdmBaixaBem::GetVdEspec(const QString& company, const QString& especificacao,
                             const QString& operation, const QString& item) const {
    Run("GetVdEspec",
        {A::Text(company), A::Text(especificacao), A::Text(operation), A::Text(item)});
}

void rdmBaixaBem::SetEspecItBem(const zeb::data::ClientDataSet& specifications) const {
    Run("SetEspecItBem", {A::ChangeLog(specifications)});
}

void rdmBaixaBem::GetCtblItCapa(const QString& company, const QString& operation,
                                const QString& item) const {
    Run("GetCtblItCapa", {A::Text(company), A::Text(operation), A::Text(item)});
}

void rdmBaixaBem::SetCtblItCapa(const zeb::data::ClientDataSet& entries) const {
    Run("SetCtblItCapa", {A::ChangeLog(entries)});
}

// The entry type sits between company and operation, unlike in GetCtblItCapa, which has no entry
// type.
void rdmBaixaBem::GetContCtbl(const QString& company, const QString& entryType,
                              const QString& operation, const QString& item) const {
    Run("GetContCtbl", {A::Text(company), A::Text(entryType), A::Text(operation), A::Text(item)});
}

void rdmBaixaBem::GetHistPadr(const QString& company, const QString& entryType,
                              const QString& operation, const QString& item,
                              const QString& account) const {
    Run("GetHistPadr", {A::Text(company), A::Text(entryType), A::Text(operation), A::Text(item),
                        A::Text(account)});
}

void rdmBaixaBem::GetVdContCtbl(const QString& company, const QString& entryType,
                                const QString& operation, const QString& item,
                                const QString& account) const {
    Run("GetVdContCtbl", {A::Text(company), A::Text(entryType), A::Text(operation), A::Text(item),
                          A::Text(account)});
}

// Extends the GetHistPadr list with the history at the end; the first five arguments keep the same
// order.
void rdmBaixaBem::GetVdHistPadr(const QString& company, const QString& entryType,
                                const QString& operation, const QString& item,
                                const QString& account, const QString& history) const {
    Run("GetVdHistPadr", {A::Text(company), A::Text(entryType), A::Text(operation), A::Text(item),
                          A::Text(account), A::Text(history)});
}

void rdmBaixaBem::getVdData(const QString& company) const {
    Run("getVdData", {A::Text(company)});
}

// A non-const QString variable selects this overload, which fits the first catalogued form, and
// the variable may be overwritten by the server.
void rdmBaixaBem::getBaixaPendente(QString& asset, const QString& company,
                                   const QString& operation) const {
    Run("getBaixaPendente", {A::TextRef(asset), A::Text(company), A::Text(operation)});
}

// Fits the second catalogued form, with the asset as a plain text, so the caller's text stays
// unchanged.
void rdmBaixaBem::getBaixaPendente(const QString& asset, const QString& company,
                                   const QString& operation) const {
    Run("getBaixaPendente", {A::Text(asset), A::Text(company), A::Text(operation)});
}

// The operator comes before the simulation flag here, while GetContabilizar takes them the other
// way round. Both are texts, so the match would not notice a swap.
void rdmBaixaBem::SetProcessar(const QString& company, const QString& operation,
                               const QString& operatorCode, const QString& simulation) const {
    Run("SetProcessar",
        {A::Text(company), A::Text(operation), A::Text(operatorCode), A::Text(simulation)});
}

void rdmBaixaBem::GetBaixa(const QString& company, const QString& operation) const {
    Run("GetBaixa", {A::Text(company), A::Text(operation)});
}

// The C++ types pick the overload but the action text picks the form, so the two must agree.
// Action "3" with this overload throws, because form "3" expects a text as the fourth argument and
// gets a date.
void rdmBaixaBem::updBem(const QString& company, const QString& asset, const QString& action,
                         const QDate& today, int zero) const {
    Run("updBem",
        {A::Text(company), A::Text(asset), A::Text(action), A::Date(today), A::Integer(zero)});
}

// The last argument must be a double variable. Passing an int variable with the same texts selects
// the counter overload instead, whose kind form "3" refuses.
void rdmBaixaBem::updBem(const QString& company, const QString& asset, const QString& action,
                         const QString& partialDate, double& value) const {
    Run("updBem", {A::Text(company), A::Text(asset), A::Text(action), A::Text(partialDate),
                   A::NumberRef(value)});
}

// The fourth argument is still sent although it is empty; leaving it out would fail the count of
// five.
void rdmBaixaBem::updBem(const QString& company, const QString& asset, const QString& action,
                         const QString& empty, int& counter) const {
    Run("updBem", {A::Text(company), A::Text(asset), A::Text(action), A::Text(empty),
                   A::IntegerRef(counter)});
}

// Both the date and the counter can be written back, so each needs a variable that lives through
// the call.
void rdmBaixaBem::updBem(const QString& company, const QString& asset, const QString& action,
                         QVariant& partialDate, int& counter) const {
    Run("updBem", {A::Text(company), A::Text(asset), A::Text(action), A::ValueRef(partialDate),
                   A::IntegerRef(counter)});
}

// The new quantity comes before the previous one. Both are sent as the texts given, with no
// conversion here, so their format is up to the caller.
void rdmBaixaBem::SetCancelarProc(const QString& company, const QString& asset,
                                  const QString& operation, const QString& nrSeqOperaBem,
                                  const QString& item, const QString& newQuantity,
                                  const QString& previousQuantity) const {
    Run("SetCancelarProc",
        {A::Text(company), A::Text(asset), A::Text(operation), A::Text(nrSeqOperaBem),
         A::Text(item), A::Text(newQuantity), A::Text(previousQuantity)});
}

// Simulation flag first, then operator: the reverse of SetProcessar.
void rdmBaixaBem::GetContabilizar(const QString& company, const QString& operation,
                                  const QString& simulation, const QString& operatorCode) const {
    Run("GetContabilizar",
        {A::Text(company), A::Text(operation), A::Text(simulation), A::Text(operatorCode)});
}

void rdmBaixaBem::SetCancelaConta(const QString& company, const QString& operation,
                                  const QString& simulation) const {
    Run("SetCancelaConta", {A::Text(company), A::Text(operation), A::Text(simulation)});
}

} // namespace Zeb00500
