/*
 * Reads and changes document types, and lists their booking elements and document lines, by
 * running stored procedures; ledger posting is handed on to an installed engine. Sets land in
 * shared members, rsLista for lists, rsJedno for one type and rsStavke for lines, so a later call
 * replaces the rows of an earlier one. The listing methods return whether the set is open, and the
 * rows are then read from the member. Database methods run inside tiho or prijavi, which get the
 * method's name and a fallback result, while the posting methods call the engine directly and keep
 * its decision in OdlukaKnjizenja.
 */
#include "stock/dokumenti/clsDokument.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvor = QStringLiteral("BUS.Dokument");

using parametri::firma;
}  // namespace

// The sets start as recordsets without fields, so the members hold an object before the first call
// and the destructor has something to close even if no call was made.
clsDokument::clsDokument()
    : rsLista(RecordSet::napravi({})),
      rsJedno(RecordSet::napravi({})),
      rsStavke(RecordSet::napravi({})) {}

clsDokument::~clsDokument() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
    modStandardneFunkcije::ZatvoriRs(rsStavke);
}

// True means that the set is open, not that it has rows: a type without booking elements shows
// only when rsLista is read.
bool clsDokument::IzlistajKnjizneElemente(int lngDokId) {
    return tiho(kIzvor, "IzlistajKnjizneElemente", false, [&] {
        DBAccess dba;
        rsLista = dba.RunSPReturnRS(QStringLiteral("s_Dokument_Knjizni_Elementi_Lista"),
                                    {ceo("@DokId", lngDokId)});
        return rsLista.IsOpen();
    });
}

// The procedure name is built from the code, so each document code brings its own: " PREN " is
// trimmed and gives s_Dokument_PREN_Knjizni_Elementi_Vrednosti_Lista. The parameter still carries
// the text as it was passed in.
bool clsDokument::IzlistajVrednostiKnjiznihElemenata(const QString& strDokOznaka, int lngId) {
    return tiho(kIzvor, "IzlistajVrednostiKnjiznihElemenata", false, [&] {
        const QString kod = strDokOznaka.trimmed();
        // The code becomes part of a procedure name: only a plain name that is registered.
        if (!Dijalekt::jeIme(kod)) return false;
        const QString ime = QStringLiteral("s_Dokument_") + kod +
                            QStringLiteral("_Knjizni_Elementi_Vrednosti_Lista");
        // A code without a registered procedure ends here with false, and rsLista keeps the rows
        // of the previous list, so the result has to be checked before the set is read.
        if (!KatalogProcedura::postoji(ime)) return false;
        DBAccess dba;
        rsLista = dba.RunSPReturnRS(ime, {tekst("@DokOznaka", 5, strDokOznaka), ceo("@Id", lngId)});
        return rsLista.IsOpen();
    });
}

// Fills rsStavke and not rsLista, so a list being walked stays in place while the lines of one
// document are read.
bool clsDokument::IzlistajStavkeDokumenta(const QString& strDokOznaka, int lngId) {
    return tiho(kIzvor, "IzlistajStavkeDokumenta", false, [&] {
        DBAccess dba;
        rsStavke = dba.RunSPReturnRS(QStringLiteral("s_Dok_Stavke_Lista"),
                                     {tekst("@DokOznaka", 5, strDokOznaka), ceo("@Id", lngId)});
        return rsStavke.IsOpen();
    });
}

// Uses the same rsLista as the booking elements, their values and the list by tax rates; rows
// needed after another of these calls must be taken out first.
bool clsDokument::Izlistaj() {
    return tiho(kIzvor, "Izlistaj", false, [&] {
        DBAccess dba;
        rsLista = dba.RunSPReturnRS(QStringLiteral("s_Dokument_Lista"), {firma()});
        return rsLista.IsOpen();
    });
}

// Leaves the type in rsJedno, which VidiPoOznaci also replaces. The result does not tell whether a
// row was found.
bool clsDokument::Vidi(int lngDokId) {
    return tiho(kIzvor, "Vidi", false, [&] {
        DBAccess dba;
        rsJedno = dba.RunSPReturnRS(QStringLiteral("s_Dokument_Vidi"),
                                    {ceo("@DokId", lngDokId), firma()});
        return rsJedno.IsOpen();
    });
}

// The sizes 2, 50, 255, 5 and 50 are repeated in Izmeni and in the field table of
// VrstaDokumenta.cpp, so widening a field means changing all three. The result is the procedure's
// integer, with 0 as the fallback.
int clsDokument::Dodaj(const QString& strSifra, const QString& strNaziv, const QString& strOpis,
                       const QString& strOznaka, const QString& strISOOznaka) {
    return prijavi(kIzvor, "Dodaj", 0, [&] {
        DBAccess dba;
        return dba.RunSPReturnInteger(QStringLiteral("s_Dokument_Dodaj"),
                                      {tekst("@Sifra", 2, strSifra), tekst("@Naziv", 50, strNaziv),
                                       tekst("@Opis", 255, strOpis), tekst("@Oznaka", 5, strOznaka),
                                       tekst("@ISOOznaka", 50, strISOOznaka)});
    });
}

bool clsDokument::Izmeni(int lngDokId, const QString& strSifra, const QString& strNaziv,
                         const QString& strOpis, const QString& strOznaka,
                         const QString& strISOOznaka) {
    return prijavi(kIzvor, "Izmeni", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Dokument_Izmeni"),
                         {ceo("@DokId", lngDokId), tekst("@Sifra", 2, strSifra),
                          tekst("@Naziv", 50, strNaziv), tekst("@Opis", 255, strOpis),
                          tekst("@Oznaka", 5, strOznaka), tekst("@ISOOznaka", 50, strISOOznaka)});
    });
}

bool clsDokument::Brisi(int lngDokId) {
    // The real result: a type the database keeps is not dropped from the screen's list.
    return tiho(kIzvor, "Brisi", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Dokument_Brisi"), {ceo("@DokId", lngDokId)});
    });
}

// Both branches run the same procedure with the same parameter; the flag only selects the DBAccess
// call that runs it.
int clsDokument::NadjiPoOznaci(const QString& strOznaka, bool blnServerZaPrenos) {
    return prijavi(kIzvor, "NadjiPoOznaci", 0, [&] {
        DBAccess dba;
        const modOpsti::ListaParametara l{tekst("@Oznaka", 5, strOznaka)};
        const QString ime = QStringLiteral("s_Dokument_Nadji");
        return blnServerZaPrenos ? dba.RunSPReturnIntegerZaPrenos(ime, l)
                                 : dba.RunSPReturnInt(ime, l);
    });
}

int clsDokument::VidiPoOznaci(const QString& strOznaka) {
    return prijavi(kIzvor, "NadjiPoOznaci", 0, [&] {
        // A failed read reaches prijavi, as NadjiPoOznaci's does.
        const modOpsti::ListaParametara l{tekst("@Oznaka", 5, strOznaka)};
        PozivProcedure p(modBaza::cnBaza(), l);
        KatalogProcedura::pozovi(QStringLiteral("s_Dokument_Vidi_Po_Oznaci"), p);
        // The set is moved out of p, which ends with this block, so the row stays readable in
        // rsJedno after the return. If the procedure leaves no open set, an empty one takes its
        // place; the count is then 0 and so is the result, instead of the id of a type read
        // earlier.
        rsJedno = p.skup().IsOpen() ? std::move(p.skup()) : RecordSet::napravi({});
        rsJedno.MoveFirst();
        return rsJedno.RecordCount() > 0 ? rsJedno.value(QStringLiteral("Dok_Id")).toInt() : 0;
    });
}

QString clsDokument::NadjiISOOznaku(const QString& strOznaka, bool /*blnServerZaPrenos*/) {
    return prijavi(kIzvor, "NadjiISOOznaku", QString(), [&] {
        DBAccess dba;
        return dba.RunSPReturnString(QStringLiteral("s_Dokument_Nadji_ISO_Oznaku"),
                                     {tekst("@Oznaka", 5, strOznaka)});
    });
}

// The settings are passed for a document type together with the firm from firma(). The outcome of
// RunSP ends in tiho, so the caller gets none.
void clsDokument::PodesiDokumentKomitenta(int lngDokId, bool blnIskljucitiPrenos,
                                          bool blnIskljucitiPrenosStavki, bool blnBrDokPoLageru) {
    tiho(kIzvor, "PodesiDokumentKomitenta", false, [&] {
        DBAccess dba;
        return dba.RunSP(
            QStringLiteral("s_Komitenti_Dokumenti_Podesi"),
            {ceo("@DokId", lngDokId), firma(), logicki("@IskljucitiPrenos", blnIskljucitiPrenos),
             logicki("@IskljucitiPrenosStavki", blnIskljucitiPrenosStavki),
             logicki("@BrDokPoLageru", blnBrDokPoLageru)});
    });
}

bool clsDokument::IzlistajPoStopama(const QString& strDok, int lngZlgId, const QDateTime& dtOd,
                                    const QDateTime& dtDo) {
    return tiho(kIzvor, "IzlistajPoStopama", false, [&] {
        DBAccess dba;
        rsLista =
            dba.RunSPReturnRS(QStringLiteral("s_Dokument_Lista_Po_Stopama"),
                              {firma(), tekst("@Dok", 15, strDok, AdoTip::adVarChar),
                               ceo("@ZlgId", lngZlgId), datum("@Od", dtOd), datum("@Do", dtDo)});
        return rsLista.IsOpen();
    });
}

int clsDokument::ProveriStavkeDokumenta(const QString& strDokOznaka, int lngId) {
    return tiho(kIzvor, "ProveriStavkeDokumenta", 0, [&] {
        DBAccess dba;
        const int kod = dba.RunSPReturnInt(
            QStringLiteral("s_Proveri_Stavke_Dokumenta"),
            {firma(), tekst("@DokOznaka", 15, strDokOznaka, AdoTip::adVarChar), ceo("@Id", lngId)});
        // A negative code becomes 0, which is also the fallback, so 0 does not prove that the
        // lines were checked. A positive code is meant for DekodirajProveruStavki.
        return kod > 0 ? kod : 0;
    });
}

// Each decimal place of the code is one finding: hundreds a zero quantity, tens a zero purchase
// price, units a zero selling price. For 101, 101 / 100 is 1, (101 % 100) / 10 is 0 and 101 % 10
// is 1, so quantity and selling price are flagged and purchase price is not. Codes of 0 or less
// return the default result.
ProveraStavki DekodirajProveruStavki(int kod) {
    ProveraStavki p;
    if (kod <= 0) return p;
    p.nultaKolicina = kod / 100 > 0;
    p.nultaNabavnaCena = (kod % 100) / 10 > 0;
    p.nultaProdajnaCena = kod % 10 > 0;
    return p;
}

}  // namespace zorel

// --- Posting to the ledger: forwarded to the installed engine.
namespace zorel {
namespace {
// Fills the five fields that name the document and its posted flag, shared by posting, unposting
// and the older posting; the other fields keep their defaults unless the caller sets them.
FinansijskoKnjizenje::Zahtev zahtev(const QString& strDokOznaka, int lngId, const QString& strBrDok,
                                    const QString& strId, const QString& strProknjizenoPolje) {
    FinansijskoKnjizenje::Zahtev z;
    z.strDokOznaka = strDokOznaka;
    z.lngId = lngId;
    z.strBrDok = strBrDok;
    z.strId = strId;
    z.strProknjizenoPolje = strProknjizenoPolje;
    return z;
}
}  // namespace

int clsDokument::Proknjizi_U_Finansijsko(
    const QString& strDokOznaka, int lngId, const QString& strBrDok, const QString& strId,
    const QString& strProknjizenoPolje, const QDateTime& dtDatum, int lngZknId, bool blnOtvoriti,
    const QString& strSufiks, const QDateTime& dtDatumKnjizenja, const QString& strOpis) {
    const auto& m = FinansijskoKnjizenje::motor();
    // Cleared before the engine is tested, so a decision left by an earlier document is not taken
    // for this one's, even when no posting function is installed and 0 is returned.
    OdlukaKnjizenja = {};
    if (!m.Proknjizi) return 0;
    auto z = zahtev(strDokOznaka, lngId, strBrDok, strId, strProknjizenoPolje);
    z.dtDatum = dtDatum;
    z.lngZknId = lngZknId;
    z.blnOtvoriti = blnOtvoriti;
    z.strSufiks = strSufiks;
    z.dtDatumKnjizenja = dtDatumKnjizenja;
    z.strOpis = strOpis;
    return m.Proknjizi(z, OdlukaKnjizenja);
}

bool clsDokument::Rasknjizi_Iz_Finansijskog(const QString& strDokOznaka, int lngId,
                                            const QString& strBrDok, const QString& strId,
                                            const QString& strProknjizenoPolje) {
    const auto& m = FinansijskoKnjizenje::motor();
    OdlukaKnjizenja = {};
    // The slot is tested first because calling an empty std::function throws; without an unposting
    // function the result is false.
    return m.Rasknjizi &&
           m.Rasknjizi(zahtev(strDokOznaka, lngId, strBrDok, strId, strProknjizenoPolje),
                       OdlukaKnjizenja);
}

// Has a slot of its own in the engine, tested separately from Proknjizi, and adds only the date to
// the shared fields.
bool clsDokument::Proknjizi_U_Finansijsko_Stari(const QString& strDokOznaka, int lngId,
                                                const QString& strBrDok, const QString& strId,
                                                const QString& strProknjizenoPolje,
                                                const QDateTime& dtDatum) {
    const auto& m = FinansijskoKnjizenje::motor();
    OdlukaKnjizenja = {};
    if (!m.ProknjiziStari) return false;
    auto z = zahtev(strDokOznaka, lngId, strBrDok, strId, strProknjizenoPolje);
    z.dtDatum = dtDatum;
    return m.ProknjiziStari(z, OdlukaKnjizenja);
}

bool clsDokument::Proknjizi_Vise_U_Finansijsko(const QString&, const QString&, const QString&,
                                               const QString&, const QString&, const QDateTime&,
                                               int) {
    return false;
}

}  // namespace zorel
// --- end of posting to the ledger
