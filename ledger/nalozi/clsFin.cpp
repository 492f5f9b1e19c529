/*
 * Runs the stored procedures for voucher types and ledger overviews, and prepares the gross trial
 * balance and the journal for their reports. Lists land in rsLista and single records in rsJedno;
 * both are shared, so a later call replaces what an earlier one left. RedoviBrutoBilansa and
 * RedoviDnevnika only return rows and leave those members alone, while BrutoBilans and
 * DnevnikGlavneKnjige store the rows, fill the report's settings and show it.
 */
#include "ledger/nalozi/clsFin.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "ledger/izvestaji/IzborDatuma.h"
#include "ledger/izvestaji/rptBruto_Bilans.h"
#include "ledger/izvestaji/rptDnevnik.h"
#include "ledger/nalozi/Clanovi.h"
#include "ledger/nalozi/RedBilansa.h"
#include "stock/dokumenti/clsDokument.h"

#include <cmath>

namespace zorel {
namespace {
using namespace nalozi;
const QString kIzvorFin = QStringLiteral("BUS.PK");

using RedBilansa::Sume;
using RedBilansa::zaokruzi;

void dodajRed(RecordSet& rs, const QString& konto, const QVariant& naziv, const Sume& s) {
    rs.dodajRed(RedBilansa::Vrednosti(konto, naziv, s));
}

// A zero date becomes an invalid QDate, so the report's settings hold no date for a bound that was
// not given.
QDate datumIli(const QDateTime& d) { return jeNulti(d) ? QDate() : d.date(); }
}  // namespace

clsFin::clsFin(QObject* parent)
    : QObject(parent), rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}

clsFin::~clsFin() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

// Returns the integer the procedure gives back; 0 is the fallback passed to prijavi.
int clsFin::DodajTipKnjiznogNaloga(const QString& strNaziv, const QString& strOznaka) {
    return prijavi(kIzvorFin, "DodajTipKnjiznogNaloga", 0, [&] {
        DBAccess dba;
        return dba.RunSPReturnInteger(
            QStringLiteral("s_Tipovi_Knjiznih_Naloga_Dodaj"),
            {tekst("@Naziv", 150, strNaziv), tekst("@Oznaka", 10, strOznaka)});
    });
}

bool clsFin::IzmeniTipKnjiznogNaloga(int lngTknId, const QString& strNaziv,
                                     const QString& strOznaka) {
    return prijavi(kIzvorFin, "IzmeniTipKnjiznogNaloga", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Tipovi_Knjiznih_Naloga_Izmeni"),
                         {ceo("@TknId", lngTknId), tekst("@Naziv", 150, strNaziv),
                          tekst("@Oznaka", 10, strOznaka)});
    });
}

bool clsFin::BrisiTipKnjiznogNaloga(int lngTknId) {
    return tiho(kIzvorFin, "BrisiTipKnjiznogNaloga", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Tipovi_Knjiznih_Naloga_Brisi"),
                         {ceo("@TknId", lngTknId)});
    });
}

// Success means that the recordset opened, not that a row was found: an unknown id can still give
// true, so callers check rsJedno for a row.
bool clsFin::VidiTipKnjiznogNaloga(int lngTknId) {
    return tiho(kIzvorFin, "VidiTipKnjiznogNaloga", false, [&] {
        DBAccess dba;
        rsJedno = dba.RunSPReturnRS(QStringLiteral("s_Tipovi_Knjiznih_Naloga_Vidi"),
                                    {ceo("@TknId", lngTknId)});
        return rsJedno.IsOpen();
    });
}

bool clsFin::IzlistajTipoveKnjiznihNaloga() {
    return tiho(kIzvorFin, "IzlistajTipoveKnjiznihNaloga", false, [&] {
        DBAccess dba;
        rsLista = dba.RunSPReturnRS(QStringLiteral("s_Tipovi_Knjiznih_Naloga_Lista"));
        return rsLista.IsOpen();
    });
}

// Shares rsJedno with VidiTipKnjiznogNaloga, so a voucher type read earlier is gone after this
// call.
bool clsFin::Vidi(int lngFzId) {
    return tiho(kIzvorFin, "Vidi", false, [&] {
        DBAccess dba;
        rsJedno = dba.RunSPReturnRS(QStringLiteral("s_Faze_Vidi"), {ceo("@FzId", lngFzId)});
        return rsJedno.IsOpen();
    });
}

bool clsFin::IzlistajKarticuTipaRobe(int lngTrId, const QDateTime& datOd, const QDateTime& datDo) {
    return tiho(kIzvorFin, "IzlistajKarticuTipaRobe", false, [&] {
        DBAccess dba;
        rsLista = dba.RunSPReturnRS(
            QStringLiteral("s_Kartica_Tipa_Robe"),
            {parametri::firma(), ceo("@TrId", lngTrId), datum("@Od", datOd), datum("@Do", datDo)});
        return rsLista.IsOpen();
    });
}

// Builds one row for each account with amounts, followed by one for each class. A query that fails
// to open is returned as it is, so callers test IsOpen before using the rows.
RecordSet clsFin::RedoviBrutoBilansa(const QDate& od, const QDate& doDana, bool blnDatKnj,
                                     QHash<QString, QString>* konta) {
    DBAccess dba;
    RecordSet rs = dba.RunSPReturnRS(
        QStringLiteral("s_Fin_Bruto_Bilans"),
        {parametri::firma(), datum("@Od", od.startOfDay()), datum("@Do", doDana.startOfDay()),
         logicki("@PoDatumuKnjizenja", blnDatKnj)});
    if (!rs.IsOpen()) return rs;
    // The chart: the class accounts (one character) and the group names of the layout.
    RecordSet kontniPlan = dba.RunSPReturnRS(QStringLiteral("s_Konta_Lista"), {parametri::firma()});
    if (!kontniPlan.IsOpen()) return kontniPlan;
    struct Klasa {
        QString konto;
        QVariant naziv;
    };
    std::vector<Klasa> klase;  // in number order
    const int pKonto = kontniPlan.indeksPolja(QStringLiteral("Kon_Konto"));
    const int pNaziv = kontniPlan.indeksPolja(QStringLiteral("Kon_Naziv"));
    for (kontniPlan.MoveFirst(); !kontniPlan.Eof(); kontniPlan.MoveNext()) {
        const QString konto = kontniPlan.value(pKonto).toString();
        // Takes in the whole chart, accounts without movement included, and is filled even when no
        // balance row follows. The pointer may be null.
        if (konta) konta->insert(konto, kontniPlan.value(pNaziv).toString());
        if (konto.size() == 1) klase.push_back({konto, kontniPlan.value(pNaziv)});
    }
    RecordSet redovi = RedBilansa::Novi();
    QHash<QChar, Sume> poKlasama;  // every account's sums under the first character of its number
    int kontaSaRedom = 0;
    const int iKonto = rs.indeksPolja(QStringLiteral("Kon_Konto")),
              iNaziv = rs.indeksPolja(QStringLiteral("Kon_Naziv"));
    const int iPsD = rs.indeksPolja(QStringLiteral("PS_Duguje")),
              iPsP = rs.indeksPolja(QStringLiteral("PS_Potrazuje"));
    const int iUkD = rs.indeksPolja(QStringLiteral("Uku_Duguje")),
              iUkP = rs.indeksPolja(QStringLiteral("Uku_Potrazuje"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QString konto = rs.value(iKonto).toString();
        // Rounding comes before the zero test and the class sums, so tiny remainders of
        // floating-point addition neither create a row nor build up in a class.
        const Sume s{zaokruzi(rs.value(iPsD)), zaokruzi(rs.value(iPsP)), zaokruzi(rs.value(iUkD)),
                     zaokruzi(rs.value(iUkP))};
        if (s.nule()) continue;
        // Account 2020 adds to class 2. Only the four base sums are added; turnover and balance
        // are worked out later from the class totals.
        if (!konto.isEmpty()) poKlasama[konto.at(0)].dodaj(s);
        dodajRed(redovi, konto, rs.value(iNaziv), s);
        ++kontaSaRedom;
    }
    // Without a single account row the result stays open but empty, which BrutoBilans recognises
    // by its record count.
    if (kontaSaRedom > 0)
        for (const Klasa& k : klase) {
            // A class with no accounts in the map gets a default Sume, all zeros, and is skipped
            // below.
            const Sume s = poKlasama.value(k.konto.at(0));
            // The class balance is net: accounts with totals 100 debit and 30 credit, and 0 debit
            // and 20 credit, give 100 and 50, so the class shows 50 debit and no credit balance.
            // The "aaa" prefix keeps its row apart from an account row with the same number.
            if (!s.nule()) dodajRed(redovi, QStringLiteral("aaa") + k.konto, k.naziv, s);
        }
    redovi.zavrsiUcitavanje();
    return redovi;
}

RecordSet clsFin::RedoviDnevnika(int lngDokId, const QDateTime& dtDokOd, const QDateTime& dtDokDo,
                                 const QDateTime& dtKnjOd, const QDateTime& dtKnjDo) {
    // A date left at zero bounds nothing.
    const auto d = [](const char* ime, const QDateTime& v) {
        return datum(ime, v, parametri::NultiDan::KaoNull);
    };
    return DBAccess().RunSPReturnRS(
        QStringLiteral("s_Fin_Dnevnik"),
        {parametri::firma(), ceo("@DokId", lngDokId), d("@DokOd", dtDokOd), d("@DokDo", dtDokDo),
         d("@KnjOd", dtKnjOd), d("@KnjDo", dtKnjDo)});
}

void clsFin::BrutoBilans() {
    prijavi(kIzvorFin, "BrutoBilans", false, [&] {
        ledger::izvestaji::IzborDatuma& izbor = ledger::izvestaji::izborDatuma();
        // The selection object is obtained by reference and may hold an earlier answer; clearing
        // the flag first means that only a confirmation in this dialog counts.
        izbor.Izbor = false;
        ledger::izvestaji::Prikazi(izbor);
        if (!izbor.Izbor) return false;
        rptBruto_Bilans::Postavke p;
        p.Klasa = izbor.Klasa;
        p.Dvocifreni = izbor.Dvocifreni;
        p.Trocifreni = izbor.Trocifreni;
        p.od = izbor.DatOd;
        p.doDana = izbor.DatDo;
        // Fills p.rsKonta in the same call, so the rows and the account names come from one
        // reading of the chart.
        rsLista = RedoviBrutoBilansa(izbor.DatOd, izbor.DatDo, izbor.blnDatKnj, &p.rsKonta);
        // With nothing to show, no report opens. The returned value only ends the lambda, since
        // the method itself returns nothing.
        if (!rsLista.IsOpen() || rsLista.RecordCount() == 0) return false;
        p.firma = ledger::izvestaji::DajPodatkeFirme();
        rptBruto_Bilans::Prikazi(p, rsLista);
        return true;
    });
}

void clsFin::DnevnikGlavneKnjige(int lngDokId, const QDateTime& dtDokOd, const QDateTime& dtDokDo,
                                 const QDateTime& dtKnjOd, const QDateTime& dtKnjDo) {
    prijavi(kIzvorFin, "DnevnikGlavneKnjige", false, [&] {
        // The procedure gets the original date-times; the plain dates set below serve only the
        // report's settings.
        rsLista = RedoviDnevnika(lngDokId, dtDokOd, dtDokDo, dtKnjOd, dtKnjDo);
        if (!rsLista.IsOpen() || rsLista.RecordCount() == 0) return false;
        rptDnevnik::Postavke p;
        p.dokOd = datumIli(dtDokOd);
        p.dokDo = datumIli(dtDokDo);
        p.knjOd = datumIli(dtKnjOd);
        p.knjDo = datumIli(dtKnjDo);
        // Zero names no document type. When a given one cannot be read, the journal is still
        // shown, with p.dokument left at its default.
        if (lngDokId != 0) {
            clsDokument dok;
            if (dok.Vidi(lngDokId) && dok.rsJedno.IsOpen() && dok.rsJedno.RecordCount() > 0) {
                dok.rsJedno.MoveFirst();
                p.dokument = dok.rsJedno.value(QStringLiteral("Dok_Naziv")).toString();
            }
        }
        p.firma = ledger::izvestaji::DajPodatkeFirme();
        rptDnevnik::Prikazi(p, rsLista);
        return true;
    });
}

}  // namespace zorel
