// The lists of clsSLG read from the stock card: positions of a location out of agreement with
// the card or with their own prices, the location re-summed from its card, and the balances
// and summaries the card answers.
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/pozicije/ParametriSLG.h"
#include "stock/pozicije/clsSLG.h"

namespace zorel {

namespace {

const QString kStavkeSLGKontrola = QStringLiteral("Stavke lagera");

using parametriSLG::firma;
using parametriSLG::par;

// Runs one balance procedure for both callers, which differ only in the limit they pass: a date or
// a journal ordinal. The result is the procedure's output value and not a set of rows; after an
// exception the message is shown and the answer is 0.
double stanje(const DBAccess::Lista& l) {
    try {
        PozivProcedure p(modBaza::cnBaza(), l);
        KatalogProcedura::pozovi(QStringLiteral("s_Kartica_Stanje_Robe"), p);
        return p.izlaz().toDouble();
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kStavkeSLGKontrola, QStringLiteral("Gre{ka pri osve`avanju."));
        return 0;
    }
}

}  // namespace

int clsSLG::NapuniListuZaKontrolu(int zlgId, int godina, bool kolicina, bool nabVred, bool prodVred,
                                  bool nivelacija, bool prosCen) {
    // The last flag given wins.
    int vrsta = 0;
    // Separate ifs and not else branches, so a later flag overwrites an earlier one: quantity and
    // selling value together give 3. With no flag set the kind stays 0.
    if (kolicina) vrsta = 1;
    if (nabVred) vrsta = 2;
    if (prodVred) vrsta = 3;
    if (nivelacija) vrsta = 4;
    if (prosCen) vrsta = 5;
    return Napuni(rsLista, QStringLiteral("s_Stv_Lag_Lista_Za_Kontrolu"),
                  {klasifikacija::ceo("@ZlgId", zlgId), klasifikacija::ceo("@Godina", godina),
                   klasifikacija::ceo("@Vrsta", vrsta)},
                  QStringLiteral("Stavke lagera"));
}

// Knows only two kinds, 1 for quantity and 0 otherwise; the unnamed flags have no influence.
int clsSLG::NapuniListuZaKontroluPS(int zlgId, int godina, bool kolicina, bool, bool, bool) {
    return Napuni(rsLista, QStringLiteral("s_Stv_Lag_Lista_Za_Kontrolu_PS"),
                  {klasifikacija::ceo("@ZlgId", zlgId), klasifikacija::ceo("@Godina", godina),
                   klasifikacija::ceo("@Vrsta", kolicina ? 1 : 0)},
                  kStavkeSLGKontrola);
}

// The summing is done in the database, and no exception is caught here, so the caller has to
// handle a failure.
void clsSLG::SumiranjeLagera(int zlgId, int godina) {
    dba_.RunSP(QStringLiteral("s_Slg_Sumiranje"),
               {klasifikacija::ceo("@ZlgId", zlgId), klasifikacija::ceo("@Godina", godina)});
}

double clsSLG::DajStanjeRobeNaDan(int zlgId, int robId, const QDateTime& dtDo) {
    return stanje({par("@ZlgId", zlgId), par("@RobId", robId), par("@Do", dtDo)});
}

// The limit is an ordinal instead of a date. Ordinals -3 and 0 are passed as 1, while 5 stays 5.
double clsSLG::DajStanjeRobePreOtpreme(int zlgId, int robId, int dnevRedBr) {
    // Before the first posting there is nothing: ordinal 1 gives 0 like any ordinal below it.
    return stanje(
        {par("@ZlgId", zlgId), par("@RobId", robId), par("@DnevRedBr", std::max(dnevRedBr, 1))});
}

int clsSLG::NapuniDinamikuLagera(int zlgId, int robId, const QDateTime& dtDo) {
    return Napuni(rsLista, QStringLiteral("s_Kartica_Dinamika"),
                  {par("@ZlgId", zlgId), par("@RobId", robId), par("@Do", dtDo)},
                  kStavkeSLGKontrola);
}

int clsSLG::NapuniListuPoSvimLagerima(int robId, const QDateTime& dtDo) {
    return Napuni(rsLista, QStringLiteral("s_Kartica_Po_Svim_Lagerima"),
                  firma({par("@RobId", robId), par("@Do", dtDo)}), kStavkeSLGKontrola);
}

// An empty optional means the query failed, which differs from a set without rows. No message is
// shown here, so reporting is up to the caller.
std::optional<RecordSet> clsSLG::IzlistajPoDokumentima(int zlgId, int robId, const QDateTime& dtOd,
                                                       const QDateTime& dtDo) {
    try {
        return SkupBezObrade(
            QStringLiteral("s_Kartica_Po_Dokumentima"),
            {par("@ZlgId", zlgId), par("@RobId", robId), par("@Od", dtOd), par("@Do", dtDo)});
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Both conditions end up in one parameter list: w extends the location and year, then h extends
// that result, with "@H" given for its part. The year is always the current one.
int clsSLG::NapuniListuZaFinansijsko(int zlgId, const UslovSLG& w, const UslovSLG& h) {
    return Napuni(
        rsLista, QStringLiteral("s_Kartica_Za_Finansijsko"),
        h.uParametre(w.uParametre({par("@ZlgId", zlgId), par("@Godina", Sat::danas().year())}),
                     "@H"),
        kStavkeSLGKontrola);
}

// The set stays in rsSume for later reads until Unisti_rsSume drops it. If the query throws, the
// exception goes to the caller and the earlier set remains, as the assignment is never reached.
int clsSLG::Postavi_rsSume(int zlgId, const UslovSLG& w) {
    rsSume = SkupBezObrade(QStringLiteral("s_Kartica_Sume"),
                           firma(w.uParametre({par("@ZlgId", zlgId)})));
    return 0;
}

// Assigning a default set lets go of the held rows; calling it again does no harm.
int clsSLG::Unisti_rsSume() {
    rsSume = RecordSet();
    return 0;
}

// Has to run before DajProdajnuCenu, which searches this set and does not query the database
// itself.
int clsSLG::Postavi_rsProdCene(int zlgId) {
    rsProdCene =
        SkupBezObrade(QStringLiteral("s_Kartica_Prodajne_Cene"), firma({par("@ZlgId", zlgId)}));
    return 0;
}

// Answers from the set loaded by Postavi_rsProdCene, and gives 0 when that set is not open or has
// no such row. Location, article and ordinal must all match, and the first match wins. The search
// is linear and moves the set's cursor, so do not call it while walking rsProdCene.
double clsSLG::DajProdajnuCenu(int zlgId, int robId, int dnevRedBr) {
    if (!rsProdCene.IsOpen()) return 0;
    for (rsProdCene.MoveFirst(); !rsProdCene.Eof(); rsProdCene.MoveNext())
        if (rsProdCene.value(QStringLiteral("Zlg_Id")).toInt() == zlgId &&
            rsProdCene.value(QStringLiteral("Rob_Id")).toInt() == robId &&
            rsProdCene.value(QStringLiteral("Dnev_Red_Br")).toInt() == dnevRedBr)
            return rsProdCene.value(QStringLiteral("Prod_Cen")).toDouble();
    return 0;
}

int clsSLG::Unisti_rsProdCene() {
    rsProdCene = RecordSet();
    return 0;
}

// The result goes to a local set first, so rsLista keeps its earlier rows when the procedure
// returns no open set or throws.
void clsSLG::IzlistajProdajuLager(const QDateTime& dtOd, const QDateTime& dtDo) {
    RecordSet rs =
        dba_.RunSPReturnRS(QStringLiteral("s_Prodaja_Lager"),
                           {klasifikacija::datum("@Od", dtOd), klasifikacija::datum("@Do", dtDo)});
    if (rs.IsOpen()) rsLista = rs;
}

void clsSLG::IzlistajProdajuZaZelvicu(int plId, int tirId, const QDateTime& dtOd,
                                      const QDateTime& dtDo, quint8 domaca, quint8 lek,
                                      quint8 pozitivna, int valuta) {
    RecordSet rs = dba_.RunSPReturnRS(
        QStringLiteral("s_Prodaja_Zelvica"),
        {klasifikacija::ceo("@PlId", plId), klasifikacija::ceo("@TirId", tirId),
         klasifikacija::ceo("@DomacaRoba", domaca), klasifikacija::ceo("@Lek", lek),
         klasifikacija::ceo("@PozitivnaLista", pozitivna), klasifikacija::datum("@Od", dtOd),
         klasifikacija::datum("@Do", dtDo), klasifikacija::ceo("@Valuta", valuta)});
    // Replaces rsLista under the same condition as IzlistajProdajuLager.
    if (rs.IsOpen()) rsLista = rs;
}

// Unlike the balances above, a failure is reported together with the exception and the method's
// name, and the answer is then 0.
int clsSLG::DajStanjeAkvizitera(int flId, int robId) {
    try {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Akviziteri_Stanje"),
            {klasifikacija::ceo("@FlId", flId), klasifikacija::ceo("@RobId", robId)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.SLG"),
                                QStringLiteral("DajStanjeAkvizitera"));
        return 0;
    }
}

}  // namespace zorel
