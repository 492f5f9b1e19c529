/*
 * Gives screens and ledger code one object for accounts, their links and their balances, with the
 * SQL kept behind procedure names. Lists go through listaKonta into a public record set, while ids
 * and amounts come back directly. Izlistaj, IzlistajVezanaKonta, IzlistajPoPrefiksu and
 * IzlistajSaldaPoKontima share rsLista, so each call replaces the rows and columns of the one
 * before. The calls differ in their wrapper, tiho or prijavi, and in the fallback value they hand
 * to it.
 */
#include "ledger/konta/clsKonta.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "masterdata/klasifikacija/Clanovi.h"

#include <cmath>

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorKonta = QStringLiteral("BUS.Konta");

using parametri::firma;

// The editable columns of an account, shared by Dodaj and Izmeni. The names must match what
// s_Konta_Dodaj and s_Konta_Izmeni read, and the widths 8, 150 and 255 are the same ones those
// procedures cut the texts to.
modOpsti::ListaParametara podaci(const QString& konto, const QString& naziv, const QString& opis,
                                 bool aktivan, bool pasivan, bool plfl) {
    return {tekst("@Konto", 8, konto),    tekst("@Naziv", 150, naziv),
            tekst("@Opis", 255, opis),    logicki("@Aktivan", aktivan),
            logicki("@Pasivan", pasivan), logicki("@PLFLAnalitika", plfl)};
}

// A list member: the set the procedure returns, open, or false.
bool listaKonta(RecordSet& cilj, const QString& ime, const modOpsti::ListaParametara& l) {
    // The connection object ends with this function, while the set stays in the caller's member
    // and is read afterwards.
    DBAccess dba;
    cilj = dba.RunSPReturnRS(ime, l);
    return cilj.IsOpen();
}

}  // namespace

clsKonta::clsKonta()
    : rsLista(RecordSet::napravi({})),
      rsJedno(RecordSet::napravi({})),
      rsPS(RecordSet::napravi({})) {}

// Closes all three sets, also those that no read has replaced since the constructor made them.
clsKonta::~clsKonta() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
    modStandardneFunkcije::ZatvoriRs(rsPS);
}

bool clsKonta::Izlistaj() {
    return tiho(kIzvorKonta, "Izlistaj", false,
                [&] { return listaKonta(rsLista, QStringLiteral("s_Konta_Lista"), {firma()}); });
}

// Writes into the same set as Izlistaj, with other columns, so a screen that shows accounts and
// links together needs two clsKonta objects or a copy of the first list.
bool clsKonta::IzlistajVezanaKonta(int lngKonId) {
    return tiho(kIzvorKonta, "IzlistajVezanaKonta", false, [&] {
        return listaKonta(rsLista, QStringLiteral("s_Konta_Vezana_Lista"),
                          {ceo("@KonId", lngKonId)});
    });
}

bool clsKonta::Vidi(int lngKonId) {
    return tiho(kIzvorKonta, "Vidi", false, [&] {
        return listaKonta(rsJedno, QStringLiteral("s_Konta_Vidi"), {ceo("@KonId", lngKonId)});
    });
}

int clsKonta::Dodaj(const QString& strKonto, const QString& strNaziv, const QString& strOpis,
                    bool blnAktivan, bool blnPasivan, bool blnPLFLAnalitika, bool blnPrenos) {
    return prijavi(kIzvorKonta, "Dodaj", 0, [&] {
        DBAccess dba;
        modOpsti::ListaParametara l =
            podaci(strKonto, strNaziv, strOpis, blnAktivan, blnPasivan, blnPLFLAnalitika);
        l.prepend(firma());
        const QString ime = QStringLiteral("s_Konta_Dodaj");
        // Both branches send the same procedure and parameters; blnPrenos changes just the
        // DBAccess call that runs them.
        return blnPrenos ? dba.RunSPReturnIntegerZaPrenos(ime, l) : dba.RunSPReturnInteger(ime, l);
    });
}

int clsKonta::DodajVezaniKonto(int lngKonId, int lngKonIdVezan, bool blnIsta) {
    return prijavi(kIzvorKonta, "DodajVezaniKonto", 0, [&] {
        DBAccess dba;
        return dba.RunSPReturnInteger(QStringLiteral("s_Konta_Vezana_Dodaj"),
                                      {ceo("@KonId", lngKonId), ceo("@KonIdVezan", lngKonIdVezan),
                                       logicki("@Ista", blnIsta)});
    });
}

// Takes the id of the link (Vk_Id), not of either account, and changes nothing but the side flag.
bool clsKonta::IzmeniVezaniKonto(int lngVkId, bool blnIsta) {
    return prijavi(kIzvorKonta, "IzmeniVezaniKonto", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Konta_Vezana_Izmeni"),
                         {ceo("@VkId", lngVkId), logicki("@Ista", blnIsta)});
    });
}

bool clsKonta::Izmeni(int lngKonId, const QString& strKonto, const QString& strNaziv,
                      const QString& strOpis, bool blnAktivan, bool blnPasivan,
                      bool blnPLFLAnalitika) {
    // Sends the account id where Dodaj sends the firm, so an account can get a new number or name
    // but does not move to another firm.
    return prijavi(kIzvorKonta, "Izmeni", false, [&] {
        DBAccess dba;
        modOpsti::ListaParametara l =
            podaci(strKonto, strNaziv, strOpis, blnAktivan, blnPasivan, blnPLFLAnalitika);
        l.prepend(ceo("@KonId", lngKonId));
        return dba.RunSP(QStringLiteral("s_Konta_Izmeni"), l);
    });
}

// The procedure's real result, so a screen keeps the row of an account the database kept.
bool clsKonta::Brisi(int lngKonId) {
    return tiho(kIzvorKonta, "Brisi", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Konta_Brisi"), {ceo("@KonId", lngKonId)});
    });
}

bool clsKonta::BrisiVezanKonto(int lngVkId) {
    return tiho(kIzvorKonta, "BrisiVezanKonto", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Konta_Vezana_Brisi"), {ceo("@VkId", lngVkId)});
    });
}

// Looks for the whole number and not a prefix: "204" does not find account "2040". A caller has to
// treat both 0 and -1 as no usable id.
int clsKonta::DajId(const QString& strKonto, bool blnPrenos) {
    return prijavi(kIzvorKonta, "DajId", 0, [&] {
        DBAccess dba;
        const modOpsti::ListaParametara l{firma(), tekst("@Konto", 8, strKonto)};
        const QString ime = QStringLiteral("s_Konta_Daj_Id");
        return blnPrenos ? dba.RunSPReturnIntegerZaPrenos(ime, l) : dba.RunSPReturnInt(ime, l);
    });
}

// The target is the firm active in the session at the moment of the call; just the source is a
// parameter. So the right firm has to be active first.
bool clsKonta::Kopiranje(int lngKomiId) {
    return tiho(kIzvorKonta, "Kopiranje", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Konta_Kopiranje"),
                         {ceo("@KomIdIzvor", lngKomiId), ceo("@KomIdPonor", sesija().lngKomId)});
    });
}

double clsKonta::DajVrednostKontaPoPrefiksu(const QString& strKonto, int lngGodina,
                                            const QDateTime& dtOd, const QDateTime& dtDo,
                                            bool blnPS, bool blnBezZG, bool /*blnZaokruziti*/) {
    // The sign is dropped after the accounts have been summed, not for each account. With balances
    // of 100 and -30 under one prefix the result is 70, not 130, and a total of -150 comes back as
    // 150.
    return std::fabs(
        saldo("DajVrednostKontaPoPrefiksu", strKonto, lngGodina, dtOd, dtDo, blnPS, blnBezZG));
}

double clsKonta::DajSaldoKontaPoPrefiksu(const QString& strKonto, int lngGodina,
                                         const QDateTime& dtOd, const QDateTime& dtDo, bool blnPS,
                                         bool blnBezZG) {
    return saldo("DajSaldoKontaPoPrefiksu", strKonto, lngGodina, dtOd, dtDo, blnPS, blnBezZG);
}

// The one place that calls the prefix procedure, so the absolute and the signed value can't drift
// apart in their filters. The public member passes its own name in clan for the error report. The
// date basis is no parameter: it is read from blnPoDatumuKnjizenja at the call, so the field must
// be set before and keeps its value for later calls.
double clsKonta::saldo(const char* clan, const QString& strKonto, int lngGodina,
                       const QDateTime& dtOd, const QDateTime& dtDo, bool blnPS, bool blnBezZG) {
    return prijavi(kIzvorKonta, clan, 0.0, [&] {
        DBAccess dba;
        return dba.RunSPReturnDouble(
            QStringLiteral("s_Konta_Daj_Vrednost_Po_Prefiksu"),
            {firma(), tekst("@Konto", 8, strKonto), ceo("@Godina", lngGodina), datum("@Od", dtOd),
             datum("@Do", dtDo), logicki("@PS", blnPS), logicki("@BezZG", blnBezZG),
             logicki("@PoDatumuKnjizenja", blnPoDatumuKnjizenja)});
    });
}

bool clsKonta::IzlistajSaldaPoKontima(int lngGodina, const QDateTime& dtOd, const QDateTime& dtDo,
                                      bool blnPS, bool blnBezZG) {
    // Reads the same filters as saldo, blnPoDatumuKnjizenja included, so its rows agree with
    // single balances asked with equal arguments. One call here replaces a query for each account.
    return prijavi(kIzvorKonta, "IzlistajSaldaPoKontima", false, [&] {
        return listaKonta(rsLista, QStringLiteral("s_Konta_Salda_Po_Kontima"),
                          {firma(), ceo("@Godina", lngGodina), datum("@Od", dtOd),
                           datum("@Do", dtDo), logicki("@PS", blnPS), logicki("@BezZG", blnBezZG),
                           logicki("@PoDatumuKnjizenja", blnPoDatumuKnjizenja)});
    });
}

bool clsKonta::DajVrednostiZaPS(int lngKonId, int lngGodina) {
    return tiho(kIzvorKonta, "DajVrednostiZaPS", false, [&] {
        // Fills rsPS and leaves rsLista alone, so a caller can walk the accounts in rsLista and
        // ask for the values of each on the way.
        return listaKonta(rsPS, QStringLiteral("s_Konta_Daj_Vrednost_Za_PS"),
                          {ceo("@KonId", lngKonId), ceo("@Godina", lngGodina)});
    });
}

// Takes one account by id and goes by document date; blnPoDatumuKnjizenja is not sent and has no
// effect here.
double clsKonta::DajVrednostKontaZaGodinu(int lngKonId, int lngGodina) {
    return prijavi(kIzvorKonta, "DajVrednostKontaZaGodinu", 0.0, [&] {
        DBAccess dba;
        return dba.RunSPReturnDouble(QStringLiteral("s_Konta_Daj_Vrednost_Za_Godinu"),
                                     {ceo("@KonId", lngKonId), ceo("@Godina", lngGodina)});
    });
}

bool clsKonta::IzlistajPoPrefiksu(const QString& strPrefiksKonta) {
    return tiho(kIzvorKonta, "IzlistajPoPrefiksu", false, [&] {
        return listaKonta(rsLista, QStringLiteral("s_Konta_Lista_Po_Prefiksu"),
                          {firma(), tekst("@PrefiksKonta", 8, strPrefiksKonta)});
    });
}

}  // namespace zorel
