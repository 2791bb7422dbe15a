#pragma once

#include "RemoteCall.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace Zeb00500 {

// The server object "Zeb00500.rdmBaixaBem" as the disposal screens call it:
// one typed call per remote method, arguments in the server's order. Each
// goes through RemoteCall, so it is checked against the catalogue, its result
// checked, and a data packet loaded into the dataset named in the comment.
// A QString& parameter is passed by reference and receives what the server
// writes back; so do double&, int& and QVariant&.
class rdmBaixaBem {
public:
    explicit rdmBaixaBem(RemoteCall call)
        : call_(std::move(call)) {}

    const RemoteCall& Call() const { return call_; }

    // Headers → cdsCapaOperaBem.
    void GetCapaOperaBem(const QString& company, const QDate& start, const QDate& end) const;
    // The next operation number as text (no result check).
    QString PrxCapaOperaBem(const QString& company, const QString& simulation) const;
    void SetOperaBem(const zeb::data::ClientDataSet& headers) const;

    // Items → cdsItCapaOperaBem.
    void GetItCapaOperaBem(const QString& company, const QString& simulation,
                           const QString& operation) const;
    // The next item number as text (no result check).
    QString PrxItCapaOperaBem(const QString& company, const QString& simulation,
                              const QString& operation) const;
    void SetItCapaOperaBem(const zeb::data::ClientDataSet& items) const;
    // → cdsVerificaNota.
    void VerificaNota(const QString& company, const QString& invoice) const;
    // → qryBemAtivo.
    void BemAtivo(const QString& company, const QString& patrimony, const QString& mode,
                  const QString& operation) const;
    // → cdsVdDtultDep.
    void GetDtultdep(const QString& company, const QString& asset) const;

    // → cdsSerieNF.
    void PesqSerie(const QString& company, QString& taxNumber, QString& all) const;
    // → cdsVdSerie.
    void VDSERIE(const QString& company, QString& taxNumber, QString& all, const QString& series,
                 QString& recipientKind) const;
    // → cdsNotaFiscal.
    void GetNotaFiscal(QString& taxNumber, QString& series, QString& allSeries,
                       const QString& invoice, const QString& mode, QString& recipientKind) const;

    // → cdsEspecItCapa.
    void GetEspecItCapa(const QString& company, const QString& operation,
                        const QString& item) const;
    // → cdsVdEspec.
    void GetVdEspec(const QString& company, const QString& especificacao, const QString& operation,
                    const QString& item) const;
    void SetEspecItBem(const zeb::data::ClientDataSet& specifications) const;

    // → cdsCtblItCapa.
    void GetCtblItCapa(const QString& company, const QString& operation, const QString& item) const;
    void SetCtblItCapa(const zeb::data::ClientDataSet& entries) const;
    // → cdsContCtbl.
    void GetContCtbl(const QString& company, const QString& entryType, const QString& operation,
                     const QString& item) const;
    // → cdsHistPadr.
    void GetHistPadr(const QString& company, const QString& entryType, const QString& operation,
                     const QString& item, const QString& account) const;
    // → cdsVdContCtbl.
    void GetVdContCtbl(const QString& company, const QString& entryType, const QString& operation,
                       const QString& item, const QString& account) const;
    // → cdsVdHistPadr.
    void GetVdHistPadr(const QString& company, const QString& entryType, const QString& operation,
                       const QString& item, const QString& account, const QString& history) const;

    // → cdsVdData.
    void getVdData(const QString& company) const;
    // → cdsVdBaixaPendente. The asset code by reference (the period checks)…
    void getBaixaPendente(QString& asset, const QString& company, const QString& operation) const;
    // …or by value (the automatic loading): a const or temporary text picks this one.
    void getBaixaPendente(const QString& asset, const QString& company,
                          const QString& operation) const;

    void SetProcessar(const QString& company, const QString& operation, const QString& operatorCode,
                      const QString& simulation) const;
    // → cdsBaixa.
    void GetBaixa(const QString& company, const QString& operation) const;
    // Action "1": today and 0.
    void updBem(const QString& company, const QString& asset, const QString& action,
                const QDate& today, int zero) const;
    // Action "3": the partial write-off date as text and the value by reference.
    void updBem(const QString& company, const QString& asset, const QString& action,
                const QString& partialDate, double& value) const;
    // Action "2": an empty text and the run's counter by reference.
    void updBem(const QString& company, const QString& asset, const QString& action,
                const QString& empty, int& counter) const;
    // Action "4": the partial write-off date (a date-time variant) and the counter.
    void updBem(const QString& company, const QString& asset, const QString& action,
                QVariant& partialDate, int& counter) const;
    void SetCancelarProc(const QString& company, const QString& asset, const QString& operation,
                         const QString& nrSeqOperaBem, const QString& item,
                         const QString& newQuantity, const QString& previousQuantity) const;
    void GetContabilizar(const QString& company, const QString& operation,
                         const QString& simulation, const QString& operatorCode) const;
    void SetCancelaConta(const QString& company, const QString& operation,
                         const QString& simulation) const;

private:
    QString Run(const char* method, const std::vector<CallArgument>& arguments) const;

    RemoteCall call_;
};

} // namespace Zeb00500
