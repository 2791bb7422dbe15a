#include "disposal/TfrmBaixaBem.h"

#include "FocusWhenPossible.h"
#include "Refuse.h"

#include "framework/Consiste.h"
#include "framework/TADOIBQuery.h"
#include "ui/DBEdit.h"
#include "ui/MaskedEdit.h"

namespace {

// The field brought to its stored width; its text afterwards.
QString Adjust(zeb::data::Field& field, int width) {
    field.SetAsString(Consiste::Ajusta(field.AsString(), width));
    return field.AsString();
}

// Whatever ends a check, also a database error, leaves the focus on control.
template <class Check> void FocusingOnFailure(zeb::ui::Component& control, const Check& check) {
    try {
        check();
    } catch (...) {
        header::FocusWhenPossible(control);
        throw;
    }
}

// The type check, its failures ending with the focus on target.
void CheckType(TfrmBaixaBem& s, bool required, zeb::ui::Component& target) {
    FocusingOnFailure(target, [&] {
        zeb::data::Field& code = s.cdsCapaOperaBem->FieldByName(QStringLiteral("CDTIPOOPERBEM"));
        if (code.AsString().isEmpty()) {
            if (required)
                header::Refuse(target, s.msgPadrao.Msg(QStringLiteral("TIPOOPER_INF")));
            return;
        }
        const QString type = Adjust(code, 6);
        TADOIBQuery& query = *s.qryVd_TipoOper;
        query.Close();
        query.ParamByName(QStringLiteral("P_CDEMPRESA")).SetAsString(s.medCdEmpresa->Text());
        query.ParamByName(QStringLiteral("P_CDTIPOOPER")).SetAsString(type);
        query.Open();
        if (query.IsEmpty())
            header::Refuse(target, s.msgPadrao.Msg(QStringLiteral("TIPOOPER_CAD")));
        for (const char* name : {"NMTIPOOPERBEM", "IDTIPOOPERBEM"})
            s.cdsCapaOperaBem->FieldByName(QLatin1String(name))
                .SetAsString(query.FieldByName(QLatin1String(name)).AsString());
    });
}

} // namespace

void TfrmBaixaBem::VdTipoOperacao(bool Obrigatorio) {
    CheckType(*this, Obrigatorio, *dbeCdTipoOper);
}

// A reason belongs to a type: the type is checked first, as required. Its
// failure leaves the focus on the reason at once; passing through the type
// edit would check the type again on the way out.
void TfrmBaixaBem::VdMotivoOperacao(bool Obrigatorio) {
    FocusingOnFailure(*dbeCdMotivoOper, [&] {
        Field& code = cdsCapaOperaBem->FieldByName(QStringLiteral("CDMOTIVOOPER"));
        if (code.AsString().isEmpty()) {
            if (Obrigatorio)
                header::Refuse(*dbeCdMotivoOper, msgPadrao.Msg(QStringLiteral("MOTIVO_INF")));
            return;
        }
        const QString reason = Adjust(code, 6);
        CheckType(*this, true, *dbeCdMotivoOper);
        qryVd_MotOper->Close();
        qryVd_MotOper->ParamByName(QStringLiteral("P_CDEMPRESA")).SetAsString(medCdEmpresa->Text());
        qryVd_MotOper->ParamByName(QStringLiteral("P_CDTIPOOPERBEM"))
            .SetAsString(cdsCapaOperaBem->FieldByName(QStringLiteral("CDTIPOOPERBEM")).AsString());
        qryVd_MotOper->ParamByName(QStringLiteral("P_CDMOTIVOOPER")).SetAsString(reason);
        qryVd_MotOper->Open();
        if (qryVd_MotOper->IsEmpty())
            header::Refuse(*dbeCdMotivoOper, msgPadrao.Msg(QStringLiteral("MOTIVO_CAD")));
        cdsCapaOperaBem->FieldByName(QStringLiteral("NMMOTIVOOPER"))
            .SetAsString(qryVd_MotOper->FieldByName(QStringLiteral("NMMOTIVOOPER")).AsString());
    });
}

// Only an active operator can be responsible for an operation.
void TfrmBaixaBem::VdResponsavel(bool Obrigatorio) {
    FocusingOnFailure(*dbeCdResp, [&] {
        if (dbeCdResp->Text().isEmpty()) {
            if (Obrigatorio)
                header::Refuse(*dbeCdResp, msgPadrao.Msg(QStringLiteral("RESP_INF")));
            return;
        }
        const QString responsible =
            Adjust(cdsCapaOperaBem->FieldByName(QStringLiteral("CDOPERESPOPERA")), 12);
        qryVd_Responsavel->Close();
        qryVd_Responsavel->ParamByName(QStringLiteral("P_CDOPERADOR")).SetAsString(responsible);
        qryVd_Responsavel->Open();
        if (qryVd_Responsavel->IsEmpty())
            header::Refuse(*dbeCdResp, msgPadrao.Msg(QStringLiteral("RESP_CAD")));
        cdsCapaOperaBem->FieldByName(QStringLiteral("NMOPERESPOPERA"))
            .SetAsString(qryVd_Responsavel->FieldByName(QStringLiteral("NMOPERADOR")).AsString());
    });
}
