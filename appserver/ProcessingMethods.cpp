/*
 * Moves an operation between its pending, processed and batch-generated situations and marks
 * single assets as written off. The four handlers that change an operation load its header, return
 * quietly when the wanted situation is already reached, refuse a step out of order, check the
 * period and then hand over to WriteOffs or AccountingBatch. Undoing runs backwards: a batch must
 * be removed before the processing can be cancelled. updBem works on one asset without loading an
 * operation, and GetBaixa only reads. registerIn ties the handlers to their public names, and its
 * parameter order is the one the handlers index by.
 */
#include "ProcessingMethods.h"

#include "AccountingBatch.h"
#include "CallContext.h"
#include "CallDatabase.h"
#include "MethodRouter.h"
#include "OperationRules.h"
#include "PacketBuilder.h"
#include "RpcError.h"
#include "SessionOperator.h"
#include "WriteOffMarks.h"
#include "WriteOffs.h"
#include "core/Error.h"

namespace zeb::appserver {

namespace {

// Keeps the write-offs under an existing batch from being changed; the batch has to go first,
// through setCancelaConta.
void requireNotBatched(const OperationHeader& header) {
    if (header.situation == OperationRules::batchGenerated)
        throw Error(QStringLiteral("A operação %1 tem o lote contábil gerado; cancele a "
                                   "contabilização antes.")
                        .arg(header.number));
}

// Refuses only the pending situation, so a batch-generated header passes too. Callers that must
// tell the two apart do so before calling this.
void requireProcessed(const OperationHeader& header) {
    if (header.situation == OperationRules::pending)
        throw Error(QStringLiteral("A operação %1 ainda não foi processada.").arg(header.number));
}

// A repeated call after a lost answer finds the operation processed already.
void setProcessar(CallContext& call) {
    SessionOperator::require(call, call.args.text(2));
    // The lookup wants company, simulation flag and number, while the call carries the number
    // second and the flag fourth, hence the order 0, 3, 1.
    const OperationHeader header = OperationRules::require(*call.database, call.args.text(0),
                                                           call.args.text(3), call.args.text(1));
    if (header.situation == OperationRules::processed)
        return;
    requireNotBatched(header);
    // Checked after the early return, so repeating a call that already succeeded is not refused
    // because of the operation's date.
    OperationRules::requireInPeriod(*call.database, header.company, header.date);
    WriteOffs::process(*call.database, header, SessionOperator::of(call));
}

void getBaixa(CallContext& call) {
    // The values come from the asset's own row, so they show its present state and not a copy kept
    // with the item. No header is required here: an unknown operation gives a packet without rows,
    // not an error.
    QSqlQuery query = call.database->run(
        QStringLiteral("SELECT B.CDBEMATIVO, B.QTATUABEMATIVO, B.DTBAIXAPARCBEMA, "
                       "B.DTBAIXATOTABEMA FROM ITCAPAOPERABEM I JOIN BEMATIVO B ON "
                       "B.CDEMPRESA = I.CDEMPRESA AND B.CDBEMATIVO = I.CDBEMATIVO "
                       "WHERE I.CDEMPRESA = :CDEMPRESA AND I.IDSIMULOPERABEM = :SIMUL "
                       "AND I.NRSEQCAPAOPEBEM = :NUMERO ORDER BY I.DTINCITCAPA, I.NRSEQITCAPAOPE"),
        {{QStringLiteral(":CDEMPRESA"), call.args.text(0)},
         {QStringLiteral(":SIMUL"), OperationRules::real},
         {QStringLiteral(":NUMERO"), call.args.text(1)}});
    PacketBuilder packet(PacketLayouts::writeOff());
    packet.addRows(query);
    call.result.setPacket(packet.encode());
}

// Takes the zero-based index and reports it one-based: index 3 is named as parameter 4. It returns
// the error so that the throw stays visible at the call.
RpcError wrongKind(int index, const QString& action, const QString& kind) {
    return RpcError::invalidParams(
        QStringLiteral("O parâmetro %1 de updBem deve ser %2 na ação %3.")
            .arg(index + 1)
            .arg(kind, action));
}

// The partial write-off date as the screens write a date as text:
// "DD/MM/AAAA", with or without time; empty for none.
QDateTime partialDate(const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    // The whole text must match a format, so "10/03/2024 14:30" fails the first and is read by the
    // second. An impossible day such as 31/02/2024 fails all three and is refused below.
    for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        const QDateTime parsed = QDateTime::fromString(text.trimmed(), QString::fromLatin1(format));
        if (parsed.isValid())
            return parsed;
    }
    throw Error(QStringLiteral("Data de baixa parcial inválida: \"%1\".").arg(text));
}

// The fourth and fifth arguments take the kinds of the action.
void updBem(CallContext& call) {
    // Actions 1 and 3 record a total and a partial write-off; 2 and 4 undo them. The signature
    // leaves the last two kinds open, so they are checked here, before any mark is changed.
    const QString company = call.args.text(0);
    const QString asset = call.args.text(1);
    const QString action = call.args.text(2);
    const nlohmann::json& fourth = call.args.raw(3);
    if (action == QLatin1String("1")) {
        if (!call.args.holds(3, ArgKind::Date))
            throw wrongKind(3, action, describe(ArgKind::Date));
        if (!call.args.holds(4, ArgKind::Integer))
            throw wrongKind(4, action, describe(ArgKind::Integer));
        WriteOffMarks::recordTotal(*call.database, company, asset, call.args.date(3).date());
    } else if (action == QLatin1String("3")) {
        if (!call.args.holds(3, ArgKind::Text))
            throw wrongKind(3, action, describe(ArgKind::Text));
        if (!call.args.holds(4, ArgKind::NumberRef))
            throw wrongKind(4, action, describe(ArgKind::NumberRef));
        // A blank text reaches recordPartial as a null date. The number it returns goes back to
        // the client through the fifth argument, which is why that one must be a reference.
        const double kept = WriteOffMarks::recordPartial(
            *call.database, company, asset,
            partialDate(QString::fromStdString(fourth.get<std::string>())));
        call.args.setRef(4, kept);
    } else if (action == QLatin1String("2") || action == QLatin1String("4")) {
        if (action == QLatin1String("2") && !call.args.holds(3, ArgKind::Text))
            throw wrongKind(3, action, describe(ArgKind::Text));
        // Unlike action 2, the undo of a partial write-off also takes a null fourth argument.
        if (action == QLatin1String("4") && !fourth.is_null() &&
            !call.args.holds(3, ArgKind::DateRef))
            throw wrongKind(3, action, describe(ArgKind::DateRef));
        if (!call.args.holds(4, ArgKind::IntegerRef))
            throw wrongKind(4, action, describe(ArgKind::IntegerRef));
        if (action == QLatin1String("2"))
            WriteOffMarks::undoTotal(*call.database, company, asset);
        else
            WriteOffMarks::undoPartial(*call.database, company, asset);
        // The fifth argument is both read and written: a 0 sent by the client comes back as 1. An
        // undo that throws leaves it as it was.
        call.args.setRef(4, call.args.integer(4) + 1);
    } else {
        // An unknown action is an Error and so ends up inside the result, while a wrong kind is an
        // RpcError and refuses the call itself.
        throw Error(QStringLiteral("Ação inválida para updBem: \"%1\".").arg(action));
    }
}

// Every asset of the operation comes back, whichever item the client names.
void setCancelarProc(CallContext& call) {
    // Only real operations are looked up, whatever the client sends, and the operation number is
    // the third argument here.
    const OperationHeader header = OperationRules::require(*call.database, call.args.text(0),
                                                           OperationRules::real, call.args.text(2));
    // Nothing is processed, so a repeated cancellation succeeds without touching the assets.
    if (header.situation == OperationRules::pending)
        return;
    requireNotBatched(header);
    OperationRules::requireInPeriod(*call.database, header.company, header.date);
    WriteOffs::cancel(*call.database, header);
}

void getContabilizar(CallContext& call) {
    // The operator is the fourth argument and the flag the third, the reverse of SetProcessar.
    SessionOperator::require(call, call.args.text(3));
    const OperationHeader header = OperationRules::require(*call.database, call.args.text(0),
                                                           call.args.text(2), call.args.text(1));
    // This test must precede requireProcessed, which would let a batch-generated header through to
    // a second generation.
    if (header.situation == OperationRules::batchGenerated)
        return;
    requireProcessed(header);
    OperationRules::requireInPeriod(*call.database, header.company, header.date);
    AccountingBatch::generate(*call.database, header, SessionOperator::of(call));
}

void setCancelaConta(CallContext& call) {
    const OperationHeader header = OperationRules::require(*call.database, call.args.text(0),
                                                           call.args.text(2), call.args.text(1));
    // Processed means there is no batch to remove. With that case gone, requireProcessed has only
    // pending left to refuse.
    if (header.situation == OperationRules::processed)
        return;
    requireProcessed(header);
    OperationRules::requireInPeriod(*call.database, header.company, header.date);
    AccountingBatch::remove(*call.database, header);
}

} // namespace

void ProcessingMethods::registerIn(MethodRouter& router) {

    using namespace width;
    // Shared by the signatures below. Moving a parameter in a signature means changing the index
    // its handler reads.
    const Param companyCode = text(company);
    const Param operation = text(number);
    router.add({QStringLiteral("SetProcessar"),
                {companyCode, operation, text(operatorCode), text(flag)},
                setProcessar,
                Access::Session,
                Work::Write});
    // Names no access or kind of work and so takes the defaults of the entry; the methods that
    // write state both.
    router.add({QStringLiteral("GetBaixa"), {companyCode, operation}, getBaixa});
    // The fourth parameter has a varying kind but still a width, that of a date written as text,
    // as action 3 sends it.
    router.add(
        {QStringLiteral("updBem"),
         {companyCode, text(number), text(flag), {ArgKind::Varying, dateText}, ArgKind::Varying},
         updBem,
         Access::Session,
         Work::Write});
    router.add({QStringLiteral("SetCancelarProc"),
                {companyCode, text(number), operation, text(number), text(number),
                 text(quantityText), text(quantityText)},
                setCancelarProc,
                Access::Session,
                Work::Write});
    router.add({QStringLiteral("GetContabilizar"),
                {companyCode, operation, text(flag), text(operatorCode)},
                getContabilizar,
                Access::Session,
                Work::Write});
    router.add({QStringLiteral("SetCancelaConta"),
                {companyCode, operation, text(flag)},
                setCancelaConta,
                Access::Session,
                Work::Write});
}

} // namespace zeb::appserver
