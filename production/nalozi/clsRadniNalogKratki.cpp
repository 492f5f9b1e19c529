/*
 * Keeps short work orders: one article with quantity and prices in the header, and article lines
 * typed in or made from the article's bill. Headers are numbered through BrojeviNaloga, lines are
 * changed only after proknjizen finds the order unposted, and upisiCene writes prices by a
 * separate procedure. Both list methods fill rsZlista and both header reads fill rsZJedno, so the
 * last call decides what these hold. The methods that make lines from a bill first test that the
 * bill has rows and then share napravi.
 */
#include "production/nalozi/clsRadniNalogKratki.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/RedniBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "production/nalozi/BrojeviNaloga.h"
#include "production/sastavnice/clsSastavnica.h"
#include "stock/modLager.h"

namespace zorel {

using namespace parametri;
namespace BrojeviNaloga = production::nalozi::BrojeviNaloga;

namespace {

const QString kIzvorRadniNalogKratki = QStringLiteral("BUS.Radni nalog");
const QString kNaslovKratkog = QStringLiteral("Radni nalog");
// Four digits, "/" and the year.
constexpr int kDuzinaBrojaKratkog = 7;

// Header parameters common to add and change, without the key; Dodaj puts the firm in front and
// Izmeni puts @ZnlId. A parameter added here reaches both procedures, so both must accept it.
DBAccess::Lista zaglavljeRadniNalogKratki(int zlgId, int robId, int redBr, const QString& brDok,
                                          const QDateTime& dan, double kolicina, double cena,
                                          double prodCena, const QString& napomena) {
    return {
        ceo("@ZlgId", zlgId),       ceo("@RobId", robId),        ceo("@RedBr", redBr),
        tekst("@BrDok", 15, brDok), datum("@Datum", dan),        broj("@Kolicina", kolicina),
        broj("@Cena", cena),        broj("@ProdCena", prodCena), tekst("@Napomena", 250, napomena)};
}

// Shows the refusal and returns normally; the caller must still leave with false or 0, or the
// write would go ahead.
void odbijRadniNalogKratki(const char* clan) {
    modOpsti::PrijaviGresku(Greska(QString(), QStringLiteral("Dokument je proknji`en.")),
                            kIzvorRadniNalogKratki, QLatin1String(clan));
}

}  // namespace

clsRadniNalogKratki::~clsRadniNalogKratki() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSlista, &rsSJedno})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

bool clsRadniNalogKratki::proknjizen(int znlId) {
    return modLager::JeProknjizen(QStringLiteral("Radni nalog"), QStringLiteral("Zag_Nal"),
                                  QStringLiteral("Znl_Proknjizeno_Rob"), QStringLiteral("Znl_Id"),
                                  znlId);
}

// ---- Headers

bool clsRadniNalogKratki::Brisi(int lngZnlId) {
    return modOpsti::Tiho(kIzvorRadniNalogKratki, "Brisi", false, [&] {
        // The refusal is silent here, unlike in DodajStavku and IzmeniStavku, so a caller that
        // wants to explain the false must check the order itself.
        if (proknjizen(lngZnlId)) return false;
        return dba_.RunSP(QStringLiteral("s_Zag_Nal_Kratki_Brisi"), {ceo("@ZnlId", lngZnlId)});
    });
}

int clsRadniNalogKratki::Dodaj(int lngZlgId, int lngRobId, int redBr, const QString& brDok,
                               const QDateTime& dtDatum, double dblKolicina, double dblCena,
                               double dblProdCena, const QString& strNapomena) {
    return modOpsti::Prijavljeno(kIzvorRadniNalogKratki, "Dodaj", 0, [&] {
        return BrojeviNaloga::Dodaj(
            *this, kNaslovKratkog, dtDatum.date().year(), redBr, brDok, kDuzinaBrojaKratkog,
            [&](int rb, const QString& broj) {
                // Built from rb and broj, which can differ from redBr and brDok when the proposed
                // values were taken before the add got its lock.
                DBAccess::Lista l =
                    zaglavljeRadniNalogKratki(lngZlgId, lngRobId, rb, broj, dtDatum, dblKolicina,
                                              dblCena, dblProdCena, strNapomena);
                l.prepend(parametri::firma());
                return dba_.RunSPReturnInteger(QStringLiteral("s_Zag_Nal_Kratki_Dodaj"), l);
            });
    });
}

bool clsRadniNalogKratki::Izmeni(int lngZnlId, int lngZlgId, int lngRobId, int redBr,
                                 const QString& brDok, const QDateTime& dtDatum, double dblKolicina,
                                 double dblCena, double dblProdCena, const QString& strNapomena) {
    // Reset at the start so that a true after the call can only come from this change and not from
    // an earlier one on the same object.
    blnOdbijeno = false;
    DBAccess::Lista l = zaglavljeRadniNalogKratki(lngZlgId, lngRobId, redBr, brDok, dtDatum,
                                                  dblKolicina, dblCena, dblProdCena, strNapomena);
    l.prepend(ceo("@ZnlId", lngZnlId));
    return modOpsti::Prijavljeno(kIzvorRadniNalogKratki, "Izmeni", false, [&] {
        return BrojeviNaloga::Izmeni(
            *this, kNaslovKratkog, lngZnlId, dtDatum.date().year(), redBr, brDok,
            [&] { return dba_.RunSP(QStringLiteral("s_Zag_Nal_Kratki_Izmeni"), l); });
    });
}

// Writes just the two prices, leaving number, date and quantity out of the call, so no numbering
// check is needed. Its errors are reported under the name "Izmeni".
bool clsRadniNalogKratki::upisiCene(int lngZnlId, double dblCena, double dblProdCena,
                                    bool proknjizen) {
    DBAccess::Lista l{ceo("@ZnlId", lngZnlId), broj("@Cena", dblCena),
                      broj("@ProdCena", dblProdCena)};
    // The parameter is sent only when true: with false the procedure gets three parameters, with
    // true four. A false therefore can't be used to take the posted mark off an order.
    if (proknjizen) l << logicki("@Proknjizeno", true);
    return modOpsti::Prijavljeno(kIzvorRadniNalogKratki, "Izmeni", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Zag_Nal_Kratki_Cene"), l);
    });
}

// The session's blnVidetiTajnovite goes along with the period, so the same dates can give
// different rows to different sessions.
void clsRadniNalogKratki::Izlistaj(const QDateTime& dtOd, const QDateTime& dtDo) {
    rsZlista = modOpsti::Tiho(kIzvorRadniNalogKratki, "Izlistaj", RecordSet(), [&] {
        return dba_.RunSPReturnRS(
            QStringLiteral("s_Zag_Nal_Kratki_Lista"),
            {parametri::firma(), logicki("@VidetiITajnovite", sesija().blnVidetiTajnovite),
             datum("@Od", dtOd), datum("@Do", dtDo)});
    });
}

// Fills the same rsZlista as Izlistaj and logs under the same member name; after it, the set holds
// the orders found by lngZimId and no longer those of a period.
void clsRadniNalogKratki::IzlistajPoMaloprodajnomRacunu(int lngZimId) {
    rsZlista = modOpsti::Tiho(kIzvorRadniNalogKratki, "Izlistaj", RecordSet(), [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Zag_Nal_Kratki_Lista_Po_MLP_Racunu"),
                                  {ceo("@ZimId", lngZimId)});
    });
}

void clsRadniNalogKratki::Vidi(int lngZnlId) {
    rsZJedno = modOpsti::Tiho(kIzvorRadniNalogKratki, "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Zag_Nal_Kratki_Vidi"),
                                  {ceo("@ZnlId", lngZnlId)});
    });
}

// Shares rsZJedno with Vidi but reads through another procedure, so code that uses the set must
// know which of the two ran last before it relies on a column.
void clsRadniNalogKratki::VidiElementarno(int lngZnlId) {
    rsZJedno = modOpsti::Tiho(kIzvorRadniNalogKratki, "VidiElementarno", RecordSet(), [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Zag_Nal_Kratki_Vidi_Elementarno"),
                                  {ceo("@ZnlId", lngZnlId)});
    });
}

// Errors are swallowed, so the returned false is the only sign that the link wasn't written.
bool clsRadniNalogKratki::PoveziSaRacunom(int lngZnlId, int lngZimId) {
    return modOpsti::Tiho(kIzvorRadniNalogKratki, "PoveziSaRacunom", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Zag_Nal_Kratki_Povezi"),
                          {ceo("@ZnlId", lngZnlId), ceo("@ZimId", lngZimId)});
    });
}

// ---- Lines

bool clsRadniNalogKratki::BrisiStavku(int lngSnlId) {
    return modOpsti::Tiho(kIzvorRadniNalogKratki, "BrisiStavku", false, [&] {
        // Replaces rsSJedno to learn the line's order. After a failed read the set is empty, the
        // count isn't 1 and nothing is deleted.
        VidiStavku(lngSnlId);
        if (rsSJedno.RecordCount() != 1) return false;
        if (proknjizen(rsSJedno.value(QStringLiteral("Znl_Id")).toInt())) return false;
        return dba_.RunSP(QStringLiteral("s_Stv_Nal_Kratki_Brisi"), {ceo("@SnlId", lngSnlId)});
    });
}

int clsRadniNalogKratki::DodajStavku(int lngZnlId, int lngZlgId, int lngRobId, int lngRedBr,
                                     double dblKolicina, double dblCena) {
    return modOpsti::Prijavljeno(kIzvorRadniNalogKratki, "DodajStavku", 0, [&] {
        // Checked before the insert because the line would otherwise be added to an order whose
        // stock posting was made without it.
        if (proknjizen(lngZnlId)) {
            odbijRadniNalogKratki("DodajStavku");
            return 0;
        }
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Stv_Nal_Kratki_Dodaj"),
            {ceo("@ZnlId", lngZnlId), ceo("@ZlgId", lngZlgId), ceo("@RobId", lngRobId),
             ceo("@RedBr", lngRedBr), broj("@Kolicina", dblKolicina), broj("@Cena", dblCena)});
    });
}

bool clsRadniNalogKratki::IzmeniStavku(int lngSnlId, int lngZlgId, int lngRobId, int lngRedBr,
                                       double dblKolicina, double dblCena, double dblSkartProcenat,
                                       double dblProdCena) {
    // Errors and the refusal below carry the name "Izmeni", the same as a header change, so the
    // reported member name doesn't tell the two apart.
    return modOpsti::Prijavljeno(kIzvorRadniNalogKratki, "Izmeni", false, [&] {
        VidiStavku(lngSnlId);
        // A missing line and a failed read both end here without a box; only the posted case below
        // is reported.
        if (rsSJedno.RecordCount() != 1) return false;
        if (proknjizen(rsSJedno.value(QStringLiteral("Znl_Id")).toInt())) {
            odbijRadniNalogKratki("Izmeni");
            return false;
        }
        // The scrap percentage and the line's @ProdCena are sent only by a change; DodajStavku
        // doesn't pass them, so a caller that needs them set must follow the add with this call.
        return dba_.RunSP(
            QStringLiteral("s_Stv_Nal_Kratki_Izmeni"),
            {ceo("@SnlId", lngSnlId), ceo("@ZlgId", lngZlgId), ceo("@RobId", lngRobId),
             ceo("@RedBr", lngRedBr), broj("@Kolicina", dblKolicina), broj("@Cena", dblCena),
             broj("@SkartProcenat", dblSkartProcenat), broj("@ProdCena", dblProdCena)});
    });
}

void clsRadniNalogKratki::IzlistajStavke(int lngZnlId) {
    rsSlista = modOpsti::Tiho(kIzvorRadniNalogKratki, "IzlistajStavke", RecordSet(), [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Stv_Nal_Kratki_Lista"),
                                  {ceo("@ZnlId", lngZnlId)});
    });
}

void clsRadniNalogKratki::VidiStavku(int lngSnlId) {
    rsSJedno = modOpsti::Tiho(kIzvorRadniNalogKratki, "VidiStavku", RecordSet(), [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Stv_Nal_Kratki_Vidi"),
                                  {ceo("@SnlId", lngSnlId)});
    });
}

// ---- Lines from the bill

double clsRadniNalogKratki::napravi(const char* clan, const char* procedura,
                                    const DBAccess::Lista& l, bool imaSastavnicu) {
    // Without a bill the procedure isn't called and nothing is reported. A result of 0 can
    // therefore mean no bill, a reported error or a 0 from the procedure itself, and the caller
    // can't take it as proof that lines were made.
    if (!imaSastavnicu) return 0;
    return modOpsti::Prijavljeno(kIzvorRadniNalogKratki, clan, 0.0, [&] {
        return dba_.RunSPReturnDouble(QLatin1String(procedura), l);
    });
}

double clsRadniNalogKratki::NapraviStavkeNaloga(int lngZnlId, int lngRobId, double dblKolicina,
                                                int lngZlgIdZaStavke) {
    clsSastavnica s;
    // The bill is read only for its row count; the procedure gets the article's id, not these
    // rows. If this read leaves the set empty, napravi returns 0 just as for an article with no
    // bill.
    s.Izlistaj(lngRobId);
    return napravi("NapraviStavkeNaloga", "s_Stv_Nal_Napravi_Stavke_Naloga",
                   {parametri::firma(), ceo("@ZnlId", lngZnlId), ceo("@RobId", lngRobId),
                    broj("@Kolicina", dblKolicina), ceo("@ZlgIdZaStavke", lngZlgIdZaStavke),
                    logicki("@VidetiITajnovite", sesija().blnVidetiTajnovite)},
                   s.rsZlista.RecordCount() > 0);
}

double clsRadniNalogKratki::NapraviStavkeNalogaZaKafic(int lngZnlId, int lngRobId,
                                                       double dblKolicina) {
    clsSastavnica s;
    // The test uses IzlistajZaProveru instead of Izlistaj, and the procedure gets neither a
    // location for the lines nor the session's visibility flag, so the two ways of making lines
    // aren't interchangeable.
    s.IzlistajZaProveru(lngRobId);
    return napravi("NapraviStavkeNalogaZaKafic", "s_Stv_Nal_Napravi_Stavke_Naloga_Za_Kafic",
                   {parametri::firma(), ceo("@ZnlId", lngZnlId), ceo("@RobId", lngRobId),
                    broj("@Kolicina", dblKolicina)},
                   s.rsZlista.RecordCount() > 0);
}

}  // namespace zorel
