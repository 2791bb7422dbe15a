/*
 * Takes one asset disposal through the remote interface, from a new header to its cancellation,
 * and checks between the steps what the server gives back. The server calls fill named client
 * datasets; the test reads them, appends rows of its own, sends those with a Set call, merges the
 * change log and loads the rows again. The steps must keep their order, because numbers, codes and
 * keys obtained from one call are arguments of later ones. The names of the methods run are
 * gathered on the way and compared at the end with the server's catalogue.
 */
#include "module/support/ModuleTest.h"

#include "module/DataDesign.h"
#include "server/RemoteCatalogue.h"
#include "server/rdmBaixaBem.h"

#include "core/Abort.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "framework/Morvane.h"
#include "framework/TNetConnection.h"

#include <QSet>

namespace {

using zeb::data::ClientDataSet;
using zeb::ui::ScriptedDialogs;

// The server interface as the disposal screen has it, on datasets of the
// screen's own data file but with no screen behind them: what is checked here
// is the wire, not the screen's reactions.
class Rig {
public:
    // The server object gets a remote call made of the connection and a lookup from dataset name
    // to dataset. The lookup captures this, so a Rig must not be copied or moved while its server
    // is in use.
    Rig()
        : server_(Zeb00500::RemoteCall(net_, [this](const QString& name) -> ClientDataSet& {
            return data_.DataSet(name);
        })) {
        net_.ServerName = QStringLiteral("Zeb00500.rdmBaixaBem");
        net_.ThrowException = false;
        // Host and port are supplied by this hook, so it has to be assigned before the connection
        // is switched on below.
        net_.BeforeConnect = [](TNetConnection& sender) {
            sender.SetHost(Morvane::WebURL());
            sender.SetPort(Morvane::WebPort());
        };
        net_.SetConnected(true);
    }

    const Zeb00500::rdmBaixaBem& Server() const { return server_; }
    // Const here covers the Rig and not the data: callers get a dataset they can append to and
    // edit, and repeated calls with one name are expected to reach the same rows that the server
    // calls fill.
    ClientDataSet& DataSet(const char* name) const {
        return data_.DataSet(QString::fromLatin1(name));
    }
    TADOIBQuery& Query(const char* name) const { return data_.Query(QString::fromLatin1(name)); }

private:
    // The order of these three members matters. They are built from top to bottom and destroyed in
    // reverse, so the server, which works through the connection and the datasets, is built last
    // and goes first.
    DataDesign data_ = DataDesign::FromFile(QStringLiteral(":/disposal/TfrmBaixaBem.data.json"));
    TNetConnection net_;
    Zeb00500::rdmBaixaBem server_;
};

QString Text(const ClientDataSet& dataSet, const char* field) {
    return dataSet.FieldByName(QString::fromLatin1(field)).AsString();
}

// Writes to the current row, so callers append a row first and post it when all its fields are
// set.
void Set(ClientDataSet& dataSet, const char* field, const QVariant& value) {
    dataSet.FieldByName(QString::fromLatin1(field)).SetValue(value);
}

class RemoteMethods : public zeb::test::ModuleTest {
protected:
    // Runs one remote call; a result the check refused fails the test with
    // the server's message.
    template <class Call> void Checked(const char* method, Call call) {
        // The name is noted before the call runs, so a method that fails still counts as called.
        // Its failure is reported on its own and does not show up a second time as a gap in the
        // catalogue.
        called_.insert(QLatin1String(method));
        SCOPED_TRACE(method);
        // Boxes shown by earlier calls are dropped, so the error texts quoted below belong to this
        // call.
        dialogs.ClearShown();
        try {
            call();
        } catch (const zeb::Abort&) {
            // The message is taken from the error boxes that were shown, not from the exception.
            // The failure is not fatal, so the test goes on with the next step.
            ADD_FAILURE() << method << " refused: "
                          << dialogs.Texts(ScriptedDialogs::BoxKind::Error).join(' ').toStdString();
        } catch (const zeb::Error& error) {
            ADD_FAILURE() << method << " failed: " << error.message().toStdString();
        }
    }

    // Names passed to Checked, each kept once however often the method runs.
    QSet<QString> called_;
};

// The first row of a query of the screen's data file, opened with the values.
QString FirstOf(TADOIBQuery& query, const char* field,
                const std::vector<std::pair<const char*, QString>>& parameters) {
    // Closed first, so that opening it again runs it with the new parameter values. It is left
    // open on its first row, and a caller may read more fields of that row afterwards.
    query.Close();
    for (const auto& [name, value] : parameters)
        query.ParamByName(QLatin1String(name)).SetAsString(value);
    query.Open();
    // No row gives an empty string, which the callers turn into a fatal assertion.
    return query.IsEmpty() ? QString() : Text(query, field);
}

// A whole disposal, each remote method at its turn: header, two items (one
// asset written off in full, one lot in part), a especificacao and an
// accounting entry, processing, the write-off marks, accounting and its
// cancellation, and the cancellation of the disposal.
TEST_F(RemoteMethods, EveryMethodEndToEnd) {
    Rig rig;
    const Zeb00500::rdmBaixaBem& server = rig.Server();
    const QString company = QStringLiteral("01");
    const QString real = QStringLiteral("R");
    const QString operatorCode = Morvane::Operador();
    const QDate today = zeb::Clock::Today();

    Checked("getVdData", [&] { server.getVdData(company); });
    EXPECT_EQ(rig.DataSet("cdsVdData").RecordCount(), 1);

    // The same type selects the reason here and the especificacao further down, so both are taken
    // from rows that belong to the operation being built.
    const QString type = QStringLiteral("000001");
    const QString reason = FirstOf(rig.Query("qryMotOper"), "CDMOTIVOOPER",
                                   {{"P_CDEMPRESA", company}, {"P_CDTIPOOPERBEM", type}});
    ASSERT_FALSE(reason.isEmpty());

    // The header.
    ClientDataSet& headers = rig.DataSet("cdsCapaOperaBem");
    // The period runs from thirty days ago up to today. The new header is dated today, so loading
    // the same period again will bring it back.
    Checked("GetCapaOperaBem", [&] { server.GetCapaOperaBem(company, today.addDays(-30), today); });
    ASSERT_TRUE(headers.Active());
    QString operation;
    // The number has to be known before the row is appended, because it is the key of the header
    // and of the items, especificacao and entries that hang on it.
    Checked("PrxCapaOperaBem", [&] { operation = server.PrxCapaOperaBem(company, real); });
    ASSERT_FALSE(operation.isEmpty());
    headers.Append();
    Set(headers, "CDEMPRESA", company);
    Set(headers, "NRSEQCAPAOPEBEM", operation);
    Set(headers, "DTCAPAOPEBEM", today.startOfDay());
    Set(headers, "CDTIPOOPERBEM", type);
    Set(headers, "CDMOTIVOOPER", reason);
    Set(headers, "CDOPERESPOPERA", QStringLiteral("000000000002"));
    Set(headers, "IDSITCAPAOPER", QStringLiteral("1"));
    Set(headers, "IDIDENTCAPAOPER", QStringLiteral("04"));
    Set(headers, "CDOPEINCCAPA", operatorCode);
    Set(headers, "CDOPEATUCAPA", operatorCode);
    headers.Post();
    Checked("SetOperaBem", [&] { server.SetOperaBem(headers); });
    // Once merged, the row no longer counts as a pending change and a later send does not carry it
    // again.
    headers.MergeChangeLog();
    server.GetCapaOperaBem(company, today.addDays(-30), today);
    ASSERT_TRUE(headers.Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {operation}));
    // This field was not set on the appended row. It is read from the row as the server returned
    // it, and the item calls need it next to the operation number.
    const QString simulation = Text(headers, "IDSIMULOPERABEM");
    EXPECT_EQ(Text(headers, "IDSITCAPAOPER"), "1");

    // Two assets: one written off whole, one lot of which one unit leaves.
    ClientDataSet& assets = rig.DataSet("qryBemAtivo");
    Checked("BemAtivo", [&] { server.BemAtivo(company, QStringLiteral("T"), "1", QString()); });
    QString whole;
    QString lot;
    // Picks the first asset with a quantity of exactly one and the first with more. With
    // quantities 0, 1, 5 and 1, the 0 is turned away by the check for at least one, the 1 becomes
    // the whole asset, the 5 becomes the lot, and the loop stops before the last row.
    for (assets.First(); !assets.Eof() && (whole.isEmpty() || lot.isEmpty()); assets.Next()) {
        const double quantity = assets.FieldByName(QStringLiteral("QTATUABEMATIVO")).AsFloat();
        QString& slot = quantity == 1 ? whole : lot;
        if (slot.isEmpty() && quantity >= 1)
            slot = Text(assets, "CDPATRIBEMATIVO");
    }
    ASSERT_FALSE(whole.isEmpty());
    ASSERT_FALSE(lot.isEmpty());
    server.BemAtivo(company, whole, "2", operation);
    EXPECT_TRUE(assets.IsEmpty()) << "not yet an item of the operation";

    ClientDataSet& items = rig.DataSet("cdsItCapaOperaBem");
    Checked("GetItCapaOperaBem", [&] { server.GetItCapaOperaBem(company, simulation, operation); });
    EXPECT_TRUE(items.IsEmpty());
    for (const QString& patrimony : {whole, lot}) {
        // Reloads the dataset with this one asset, so that the fields copied into the item below
        // come from its current row.
        server.BemAtivo(company, patrimony, "1", QString());
        ASSERT_EQ(assets.RecordCount(), 1);
        QString asset = Text(assets, "CDBEMATIVO");
        Checked("GetDtultdep", [&] { server.GetDtultdep(company, asset); });
        Checked("getBaixaPendente", [&] { server.getBaixaPendente(asset, company, operation); });
        EXPECT_TRUE(rig.DataSet("cdsVdBaixaPendente").IsEmpty());
        QString number;
        // Asked for on each pass, while the item of an earlier pass is still only in the local
        // change log.
        Checked("PrxItCapaOperaBem",
                [&] { number = server.PrxItCapaOperaBem(company, simulation, operation); });
        const double quantity = assets.FieldByName(QStringLiteral("QTATUABEMATIVO")).AsFloat();
        items.Append();
        Set(items, "CDEMPRESA", company);
        Set(items, "NRSEQCAPAOPEBEM", operation);
        Set(items, "NRSEQITCAPAOPE", number);
        // These fields carry the same name in both datasets and are copied as they are.
        for (const char* same :
             {"CDBEMATIVO", "CDPATRIBEMATIVO", "NMBEMATIVO", "QTATUABEMATIVO", "CDGRUPOBEM",
              "QTMESDEPBEM", "NMFILIAL", "NMCENTCUST", "NMSETOR", "DTINIDEPRECBEM", "DTULTDEPBEM"})
            Set(items, same, assets.FieldByName(QLatin1String(same)).Value());
        Set(items, "QTITCAPAOPEANTE", quantity);
        Set(items, "QTITCAPAOPENOVO", patrimony == whole ? quantity : 1.0);
        // The part of the asset that leaves. For a lot of 5 it is 1 / 5 = 0.2, so an acquisition
        // value of 1000 goes into the item as 200; the whole asset has a share of 1. The quantity
        // cannot be zero, since only assets with at least one unit were picked. VRITCAPAOPERA
        // below takes the acquisition value without this share.
        const double share = (patrimony == whole ? quantity : 1.0) / quantity;
        for (const char* value :
             {"VRAQUIBEMATIVO", "VRINIDEPBEM", "VRJADEPBEMATIVO", "VRFALTADEPBEM"})
            Set(items, value, assets.FieldByName(QLatin1String(value)).AsFloat() * share);
        Set(items, "VRITCAPAOPERA", assets.FieldByName(QStringLiteral("VRAQUIBEMATIVO")).AsFloat());
        Set(items, "CDFILIALITCANTE", Text(assets, "CDFILIAL"));
        Set(items, "CDCENTCUITCANTE", Text(assets, "CDCENTCUST"));
        Set(items, "CDSETORITCANTE", Text(assets, "CDSETOR"));
        Set(items, "VRTAXDEPITCANTE", assets.FieldByName(QStringLiteral("VRTAXANODEPBEM")).Value());
        Set(items, "CDOPEINCITCAPA", operatorCode);
        Set(items, "CDOPEATUITCAPA", operatorCode);
        Set(items, "CDFILIALNF", QString());
        Set(items, "NRLANCTONF", QString());
        items.Post();
    }
    // Both items travel in this one call, as pending rows of one change log.
    Checked("SetItCapaOperaBem", [&] { server.SetItCapaOperaBem(items); });
    items.MergeChangeLog();
    server.GetItCapaOperaBem(company, simulation, operation);
    ASSERT_EQ(items.RecordCount(), 2);
    // The dataset stays on this first item until the cancellation, and the accounting entries
    // below read their CDFILIAL and CDCENTCUST from it.
    items.First();
    const QString item = Text(items, "NRSEQITCAPAOPE");

    // Fiscal lookups; the server writes the bare tax number back into the variable.
    Checked("VerificaNota", [&] { server.VerificaNota(company, QStringLiteral("1001")); });
    EXPECT_TRUE(rig.DataSet("cdsVerificaNota").Active());
    QString taxNumber = QStringLiteral("41.000.014/0001-92");
    QString all;
    Checked("PesqSerie", [&] { server.PesqSerie(company, taxNumber, all); });
    // The dots, slash and hyphen are gone and the fourteen digits remain. The next two calls are
    // given this rewritten value.
    EXPECT_EQ(taxNumber, "41000014000192");
    EXPECT_FALSE(rig.DataSet("cdsSerieNF").IsEmpty());
    const QString series = Text(rig.DataSet("cdsSerieNF"), "CDSERIE");
    QString kind = QStringLiteral("C");
    Checked("VDSERIE", [&] { server.VDSERIE(company, taxNumber, all, series, kind); });
    EXPECT_EQ(rig.DataSet("cdsVdSerie").RecordCount(), 1);
    QString noSeries;
    QString allSeries = QStringLiteral("T");
    Checked("GetNotaFiscal", [&] {
        server.GetNotaFiscal(taxNumber, noSeries, allSeries, QStringLiteral("T"), "1", kind);
    });
    EXPECT_FALSE(rig.DataSet("cdsNotaFiscal").IsEmpty());

    // A especificacao of the first item.
    TADOIBQuery& allowed = rig.Query("qryEspecOper");
    const QString especificacao =
        FirstOf(allowed, "CDESPECIFICABEM", {{"P_CDEMPRESA", company}, {"P_CDTIPOOPERBEM", type}});
    ASSERT_FALSE(especificacao.isEmpty());
    // FirstOf left the query open on the row it read, so the kind and the name belong to the code
    // just picked.
    const QString specKind = Text(allowed, "IDESPECIFICABEM");
    ClientDataSet& specs = rig.DataSet("cdsEspecItCapa");
    Checked("GetEspecItCapa", [&] { server.GetEspecItCapa(company, operation, item); });
    EXPECT_TRUE(specs.IsEmpty());
    Checked("GetVdEspec", [&] { server.GetVdEspec(company, especificacao, operation, item); });
    EXPECT_EQ(rig.DataSet("cdsVdEspec").RecordCount(), 1);
    specs.Append();
    Set(specs, "CDEMPRESA", company);
    Set(specs, "IDSIMULOPERABEM", real);
    Set(specs, "NRSEQCAPAOPEBEM", operation);
    Set(specs, "NRSEQITCAPAOPE", item);
    Set(specs, "CDESPECIFICABEM", especificacao);
    Set(specs, "NMESPECIFICABEM", Text(allowed, "NMESPECIFICABEM"));
    Set(specs, "IDESPECIFICABEM", specKind);
    // The kind decides which field holds the value: 01 puts today's date as text into the first,
    // 02 puts 10 into the second, and any other kind puts 10 into the third.
    Set(specs,
        specKind == "01"   ? "DTESPECITCAPAOP"
        : specKind == "02" ? "VRESPECITCAPAOP"
                           : "DSESPECITCAPAOP",
        specKind == "01" ? today.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("10"));
    Set(specs, "CDOPEINCESPOPER", operatorCode);
    Set(specs, "CDOPEATUESPOPER", operatorCode);
    specs.Post();
    Checked("SetEspecItBem", [&] { server.SetEspecItBem(specs); });
    specs.MergeChangeLog();
    server.GetEspecItCapa(company, operation, item);
    EXPECT_EQ(specs.RecordCount(), 1);

    // A debit and a credit entry of the first item, of one value.
    ClientDataSet& entries = rig.DataSet("cdsCtblItCapa");
    Checked("GetCtblItCapa", [&] { server.GetCtblItCapa(company, operation, item); });
    EXPECT_TRUE(entries.IsEmpty());
    // Each pass is a chain: the type gives the accounts, the first account gives the histories,
    // and the account and history are then confirmed by the two Vd calls, which must return
    // exactly one row.
    for (const QString& entryType : {QStringLiteral("D"), QStringLiteral("C")}) {
        Checked("GetContCtbl", [&] { server.GetContCtbl(company, entryType, operation, item); });
        ASSERT_FALSE(rig.DataSet("cdsContCtbl").IsEmpty());
        const QString account = Text(rig.DataSet("cdsContCtbl"), "CDCONTCTBL");
        Checked("GetHistPadr",
                [&] { server.GetHistPadr(company, entryType, operation, item, account); });
        ASSERT_FALSE(rig.DataSet("cdsHistPadr").IsEmpty());
        const QString history = Text(rig.DataSet("cdsHistPadr"), "CDHISTPADR");
        Checked("GetVdContCtbl",
                [&] { server.GetVdContCtbl(company, entryType, operation, item, account); });
        EXPECT_EQ(rig.DataSet("cdsVdContCtbl").RecordCount(), 1);
        Checked("GetVdHistPadr", [&] {
            server.GetVdHistPadr(company, entryType, operation, item, account, history);
        });
        EXPECT_EQ(rig.DataSet("cdsVdHistPadr").RecordCount(), 1);
        entries.Append();
        Set(entries, "CDEMPRESA", company);
        Set(entries, "NRSEQCAPAOPEBEM", operation);
        Set(entries, "NRSEQITCAPAOPE", item);
        // Both entries carry the number 001 and differ in their type, so the count of two after
        // reloading shows that neither replaced the other.
        Set(entries, "NRSEQCTBLITCAPA", QStringLiteral("001"));
        Set(entries, "IDTIPOOPERCONT", entryType);
        Set(entries, "CDCONTCTBL", account);
        Set(entries, "VRCONTCTBLITC", 100.0);
        Set(entries, "CDHISTPADR", history);
        Set(entries, "CDFILIAL", Text(items, "CDFILIALITCANTE"));
        Set(entries, "CDCENTCUST", Text(items, "CDCENTCUITCANTE"));
        Set(entries, "CDOPEINCCTBLITC", operatorCode);
        Set(entries, "CDOPEATUCTBLITC", operatorCode);
        entries.Post();
    }
    // Both rows in one change log, sent in one call.
    Checked("SetCtblItCapa", [&] { server.SetCtblItCapa(entries); });
    entries.MergeChangeLog();
    server.GetCtblItCapa(company, operation, item);
    EXPECT_EQ(entries.RecordCount(), 2);

    // Processing and the write-off marks, one per asset.
    Checked("SetProcessar", [&] { server.SetProcessar(company, operation, operatorCode, real); });
    ClientDataSet& writeOffs = rig.DataSet("cdsBaixa");
    Checked("GetBaixa", [&] { server.GetBaixa(company, operation); });
    ASSERT_EQ(writeOffs.RecordCount(), 2);
    double value = 0;
    QSet<QString> marks;
    for (writeOffs.First(); !writeOffs.Eof(); writeOffs.Next()) {
        const QString asset = Text(writeOffs, "CDBEMATIVO");
        // What is left of the asset tells the two cases apart. A lot of 5 that lost one unit still
        // has 4 and gets mark 3 with its partial date; the single asset has 0 left and gets mark 1
        // with today's date.
        if (writeOffs.FieldByName(QStringLiteral("QTATUABEMATIVO")).AsFloat() > 0) {
            const QString partial = Text(writeOffs, "DTBAIXAPARCBEMA");
            marks.insert(QStringLiteral("3"));
            Checked("updBem", [&] { server.updBem(company, asset, "3", partial, value); });
        } else {
            marks.insert(QStringLiteral("1"));
            Checked("updBem", [&] { server.updBem(company, asset, "1", today, 0); });
        }
    }
    // Shows that both branches ran, whichever order the rows came in.
    EXPECT_EQ(marks, QSet<QString>({"1", "3"}));
    server.GetCapaOperaBem(company, today.addDays(-30), today);
    ASSERT_TRUE(headers.Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {operation}));
    // The header moves from 1 to 2 by processing, and to 4 by the accounting below.
    EXPECT_EQ(Text(headers, "IDSITCAPAOPER"), "2");

    // Accounting, then its cancellation.
    Checked("GetContabilizar",
            [&] { server.GetContabilizar(company, operation, real, operatorCode); });
    server.GetCapaOperaBem(company, today.addDays(-30), today);
    headers.Locate(QStringLiteral("NRSEQCAPAOPEBEM"), {operation});
    EXPECT_EQ(Text(headers, "IDSITCAPAOPER"), "4");
    Checked("SetCancelaConta", [&] { server.SetCancelaConta(company, operation, real); });

    // Cancelling the disposal: the marks undone, then the operation.
    server.GetItCapaOperaBem(company, simulation, operation);
    server.GetBaixa(company, operation);
    int counter = 0;
    marks.clear();
    items.First();
    // The items are moved along with the write-off rows, and SetCancelarProc below reads its
    // arguments from the row on which this loop leaves them. Mark 4 takes back mark 3 and mark 2
    // takes back mark 1, chosen by the same test on the remaining quantity.
    for (writeOffs.First(); !writeOffs.Eof(); writeOffs.Next(), items.Next()) {
        const QString asset = Text(writeOffs, "CDBEMATIVO");
        if (writeOffs.FieldByName(QStringLiteral("QTATUABEMATIVO")).AsFloat() > 0) {
            QVariant partial = writeOffs.FieldByName(QStringLiteral("DTBAIXAPARCBEMA")).Value();
            marks.insert(QStringLiteral("4"));
            Checked("updBem", [&] { server.updBem(company, asset, "4", partial, counter); });
        } else {
            marks.insert(QStringLiteral("2"));
            Checked("updBem", [&] { server.updBem(company, asset, "2", QString(), counter); });
        }
    }
    EXPECT_EQ(marks, QSet<QString>({"2", "4"}));
    Checked("SetCancelarProc", [&] {
        server.SetCancelarProc(company, Text(items, "CDBEMATIVO"), operation,
                               Text(items, "NRSEQOPERABEM"), Text(items, "NRSEQITCAPAOPE"),
                               Text(items, "QTITCAPAOPENOVO"), Text(items, "QTITCAPAOPEANTE"));
    });

    QSet<QString> catalogue;
    for (const Zeb00500::RemoteMethod& method : Zeb00500::RemoteCatalogue::Methods())
        catalogue.insert(method.name);
    // Works in both directions: a catalogue method that was not run fails here, and so does a name
    // given to Checked that the catalogue does not have. A method added to the catalogue needs a
    // Checked call above.
    EXPECT_EQ(called_, catalogue);
}

} // namespace
