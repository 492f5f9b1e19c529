/*
 * Serves legal persons with their kinds, types, owners, phones and business units, turning
 * run-time errors into return values. Partner members run a lambda on a fresh clsPravnaLica_DAL
 * inside one wrapper that reports an exception and gives the member's failure value; the list
 * members build on it and leave their rows in a public record set. Business units and places go
 * straight to stored procedures through dba_. Phones are filtered and sorted once, then joined
 * into text for one partner or, from a single read, for all partners. Several members fill the
 * same rsLista, so a caller must finish with one partner list before asking for the next.
 */
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/firme/clsKomitent.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/kontakti/clsTelefoni.h"
#include "masterdata/partneri/clsPravnaLica_DAL.h"

#include <algorithm>
#include <memory>

namespace zorel {
namespace {

using parametri::ceo;
using parametri::tekstBezSecenja;

using namespace modStandardneFunkcije;
const QString kIzvorPravnaLicaBUS = QStringLiteral("BUS.PravnaLica");

// A member through the data layer: a run-time error is reported and gives `greska`.
template <class R, class F>
R clanPravnaLicaBUS(const char* ime, R greska, F&& f) {
    // R is deduced from `greska`: passing -1 makes the whole call an int, passing false a bool,
    // and the result of f must convert to it.
    return modOpsti::Prijavljeno(kIzvorPravnaLicaBUS, ime, std::move(greska), [&] {
        // Made inside the guarded lambda, so an exception from its construction is reported like
        // one from the call itself.
        clsPravnaLica_DAL dal;
        return f(dal);
    });
}

// Fills the set through the data layer; true unless an error was reported.
template <class F>
bool listaPravnaLicaBUS(const char* ime, RecordSet& rs, F&& f) {
    return clanPravnaLicaBUS(ime, false, [&](clsPravnaLica_DAL& dal) {
        // When f throws, this assignment never happens: the set keeps what it held before and the
        // member gives false. True only means that nothing was thrown, so callers still have to
        // test the set for rows.
        rs = f(dal);
        return true;
    });
}

}  // namespace

clsPravnaLica_BUS::~clsPravnaLica_BUS() {
    // The list holds pointers because ZatvoriRs has to act on the members themselves; a list of
    // RecordSet values would hold copies.
    for (RecordSet* rs : {&rsLista, &rsJedno, &rsVrste, &rsPodVrste, &rsVlasnici, &rsTip, &rsTipovi,
                          &rsIzborBanaka})
        ZatvoriRs(*rs);
}

bool clsPravnaLica_BUS::IzlistajVrste() {
    return listaPravnaLicaBUS("IzlistajVrste", rsVrste,
                              [](clsPravnaLica_DAL& d) { return d.IzlistajVrste(); });
}

bool clsPravnaLica_BUS::IzlistajZaIOS(const QString& strTip) {
    // The lambda refers to strTip without copying it, which works because it has already run when
    // this call returns.
    return listaPravnaLicaBUS("IzlistajZaIOS", rsLista,
                              [&](clsPravnaLica_DAL& d) { return d.IzlistajZaIOS(strTip); });
}

bool clsPravnaLica_BUS::IzlistajPodvrste(int lngVplId) {
    return listaPravnaLicaBUS("IzlistajPodvrste", rsPodVrste,
                              [&](clsPravnaLica_DAL& d) { return d.IzlistajPodvrste(lngVplId); });
}

bool clsPravnaLica_BUS::Izlistaj_Sa_TR(bool blnBanka) {
    return listaPravnaLicaBUS("Izlistaj_Sa_TR", rsLista,
                              [&](clsPravnaLica_DAL& d) { return d.Izlistaj_Sa_TR(blnBanka); });
}

bool clsPravnaLica_BUS::Izlistaj(bool blnBanka) {
    return listaPravnaLicaBUS("Izlistaj", rsLista,
                              [&](clsPravnaLica_DAL& d) { return d.Izlistaj(blnBanka); });
}

bool clsPravnaLica_BUS::IzlistajDomace() {
    return listaPravnaLicaBUS("IzlistajDomace", rsLista,
                              [](clsPravnaLica_DAL& d) { return d.IzlistajDomace(); });
}

bool clsPravnaLica_BUS::IzlistajInostrane() {
    return listaPravnaLicaBUS("IzlistajInostrane", rsLista,
                              [](clsPravnaLica_DAL& d) { return d.IzlistajInostrane(); });
}

bool clsPravnaLica_BUS::IzlistajInostraneBanke() {
    return listaPravnaLicaBUS("IzlistajInostraneBanke", rsLista,
                              [](clsPravnaLica_DAL& d) { return d.IzlistajInostraneBanke(); });
}

bool clsPravnaLica_BUS::IzlistajAdresar() {
    return listaPravnaLicaBUS("IzlistajAdresar", rsLista,
                              [](clsPravnaLica_DAL& d) { return d.IzlistajAdresar(); });
}

bool clsPravnaLica_BUS::Vidi(int lngPlId) {
    // True does not mean that the partner exists, only that the read went through;
    // PopuniERP_Obrazac therefore tests rsJedno for a row after calling this. Each call replaces
    // the row that other users of rsJedno see.
    return listaPravnaLicaBUS("Vidi", rsJedno,
                              [&](clsPravnaLica_DAL& d) { return d.Vidi(lngPlId); });
}

int clsPravnaLica_BUS::Dodaj(const PravnoLice& z) {
    // A copy, because z is const and the code may have to be cleared. A code of 15 characters is
    // kept as it is, one of 16 is stored as an empty text.
    PravnoLice pl = z;
    // A code longer than the column is not a code: the partner is stored without one.
    if (pl.strSifraDelatnosti.size() > 15) pl.strSifraDelatnosti.clear();
    return clanPravnaLicaBUS("PravnoLice", -1, [&](clsPravnaLica_DAL& d) { return d.Dodaj(pl); });
}

bool clsPravnaLica_BUS::Izmeni(int lngPlId, const PravnoLice& z) {
    return clanPravnaLicaBUS("PravnoLice", false, [&](clsPravnaLica_DAL& d) {
        // A failed change leaves the loaded firm alone; only a stored one can make its values
        // stale.
        if (!d.Izmeni(lngPlId, z)) return false;
        // The active firm shows its own legal person's values: read it again.
        clsKomitent& firma = clsKomitent::deljeni();
        // The test for a current row comes first, so Pl_Id is read only when the firm's set stands
        // on one. The match is made by Pl_Id but the re-read by Kom_Id, because the firm has a key
        // of its own, apart from that of its legal person.
        if (ImaTekuciSlog(firma.rsJedno) &&
            DajBrojPolja(firma.rsJedno.Fields(QStringLiteral("Pl_Id"))) == lngPlId)
            firma.Vidi(firma.rsJedno.value(QStringLiteral("Kom_Id")).toInt());
        return true;
    });
}

bool clsPravnaLica_BUS::Brisi(int lngPlId) {
    // The record sets are not touched: a deleted partner stays in rsLista or rsJedno until they
    // are read again.
    return clanPravnaLicaBUS("Brisi", false,
                             [&](clsPravnaLica_DAL& d) { return d.Brisi(lngPlId); });
}

namespace {

// One printable phone: its type and number, for the printed ones.
struct Telefon {
    int plId = 0;
    bool zajednicki = false;  // a phone of the person 0: every partner lists it
    QString tip, broj;
};

// The phones sorted by type, kept when printed and (with a contact person) that person's.
std::vector<Telefon> procitajTelefone(RecordSet& rs, int flIdKontaktOsoba) {
    std::vector<Telefon> t;
    if (!rs.IsOpen()) return t;
    // The order matters to telefoniKaoString, which starts a new group whenever the type differs
    // from the row before. Unsorted rows such as Fax, Telefon, Fax would print the name Fax twice.
    rs.setSort(QStringLiteral("Tt_NAZIV"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (!DajLogickoPolja(rs.Fields(QStringLiteral("Tel_Za_Stampu")))) continue;
        // With 0 no contact person was asked for, and the phones of all persons pass.
        if (flIdKontaktOsoba != 0 &&
            DajBrojPolja(rs.Fields(QStringLiteral("Fl_Id_Kontakt_Osoba"))) != flIdKontaktOsoba)
            continue;
        // A null Fl_Id must be told apart from a stored 0, since only the stored 0 marks a shared
        // phone. toInt() alone would give 0 for both.
        const QVariant fl = rs.Fields(QStringLiteral("Fl_Id"));
        t.push_back({int(DajBrojPolja(rs.Fields(QStringLiteral("Pl_Id")))),
                     !fl.isNull() && fl.toInt() == 0,
                     DajTekstPolja(rs.Fields(QStringLiteral("Tt_NAZIV"))),
                     DajTekstPolja(rs.Fields(QStringLiteral("Tel_Broj")))});
    }
    return t;
}

// "Fax: C; Telefon: A, B" from the phones sorted by type.
template <class Redovi>
QString telefoniKaoString(const Redovi& redovi, int jzId) {
    QString linija, prethodni;
    for (const Telefon& t : redovi) {
        // Types are compared as stored and translated only for the text, so two types with the
        // same translation still form two groups.
        if (t.tip != prethodni)
            linija += QStringLiteral("; ") + modMultiKulti::PrevediTekst(t.tip, jzId) +
                      QStringLiteral(": ") + t.broj;
        else
            linija += QStringLiteral(", ") + t.broj;
        prethodni = t.tip;
    }
    // Rows (Fax, C), (Telefon, A), (Telefon, B) have built "; Fax: C; Telefon: A, B", and the
    // first two characters go. Both separators are two characters long, so this also holds when
    // the first type is empty and the text begins with ", ". Without rows the result is empty.
    return linija.mid(2);
}

}  // namespace

QString clsPravnaLica_BUS::DajTelefoneKaoString(int lngPlId, int lngJzIdParametar,
                                                int lngFlIdKontaktOsoba) {
    try {
        const int jzId = lngJzIdParametar != 0 ? lngJzIdParametar : sesija().lngJzId;
        // A local object, so each call reads the phones anew and the sort and filter disturb no
        // set that another caller is walking.
        clsTelefoni telefoni;
        telefoni.Izlistaj(lngPlId, 0);
        return telefoniKaoString(procitajTelefone(telefoni.rsLista, lngFlIdKontaktOsoba), jzId);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPravnaLicaBUS, QStringLiteral("Vidi"));
        return QString();
    }
}

std::function<QString(int)> clsPravnaLica_BUS::DajTelefoneSvihKaoString(int lngJzIdParametar) {
    // Shared ownership, because the returned function outlives this call and may be copied; all
    // copies use the same rows. They are a snapshot: a phone changed later shows only in a
    // function asked for later.
    auto svi = std::make_shared<std::vector<Telefon>>();
    try {
        clsTelefoni telefoni;
        // If the read throws, *svi stays empty, and the function returned below gives an empty
        // text for every partner instead of failing.
        telefoni.IzlistajPravnaLica();
        *svi = procitajTelefone(telefoni.rsLista, 0);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPravnaLicaBUS, QStringLiteral("Vidi"));
    }
    // Each partner's phones by their place in the sorted whole, with the shared ones.
    auto poPartneru = std::make_shared<QHash<int, std::vector<int>>>();
    // Shared phones are kept out of the hash, since filing them under their own plId would hide
    // them from the other partners.
    std::vector<int> zajednicki;
    // For example, with row 0 a Fax of partner 7, row 1 a shared Telefon and row 2 a Telefon of
    // partner 7, poPartneru[7] becomes {0, 2} and zajednicki {1}.
    for (int i = 0; i < int(svi->size()); ++i)
        if ((*svi)[std::size_t(i)].zajednicki)
            zajednicki.push_back(i);
        else
            (*poPartneru)[(*svi)[std::size_t(i)].plId].push_back(i);
    // The language is settled here, once: a later change of the interface language does not reach
    // a function already handed out.
    const int jzId = lngJzIdParametar != 0 ? lngJzIdParametar : sesija().lngJzId;
    return [svi, poPartneru, zajednicki, jzId](int plId) {
        // value() gives a copy that can be extended below, and an empty list for a partner with no
        // phones of its own. Unlike operator[], it adds no entry to the shared hash.
        std::vector<int> mesta = poPartneru->value(plId);
        if (!zajednicki.empty()) {
            mesta.insert(mesta.end(), zajednicki.begin(), zajednicki.end());
            // Places are positions in the list sorted by type, so ordering the numbers restores
            // the order of types. In the example {0, 2, 1} becomes {0, 1, 2}; without this a type
            // could be split into two groups. With no shared phones the places are already
            // ascending.
            std::sort(mesta.begin(), mesta.end());
        }
        std::vector<Telefon> redovi;
        redovi.reserve(mesta.size());
        for (int i : mesta) redovi.push_back((*svi)[std::size_t(i)]);
        return telefoniKaoString(redovi, jzId);
    };
}

bool clsPravnaLica_BUS::Izlistaj_PLFL_Sa_TR() {
    return listaPravnaLicaBUS("Izlistaj_PLFL_Sa_TR", rsLista,
                              [](clsPravnaLica_DAL& d) { return d.Izlistaj_PLFL_Sa_TR(); });
}

bool clsPravnaLica_BUS::Izlistaj_PLFL(int bytIno) {
    return listaPravnaLicaBUS("Izlistaj_PLFL", rsLista,
                              [&](clsPravnaLica_DAL& d) { return d.Izlistaj_PLFL(bytIno); });
}

int clsPravnaLica_BUS::DodajVlasnika(int lngPlId, int lngFlId, int lngRedBr) {
    // Neither this member nor BrisiVlasnika refreshes rsVlasnici; IzlistajVlasnike has to be
    // called again to show the change.
    return clanPravnaLicaBUS("DodajVlasnika", -1, [&](clsPravnaLica_DAL& d) {
        return d.DodajVlasnika(lngPlId, lngFlId, lngRedBr);
    });
}

bool clsPravnaLica_BUS::IzlistajVlasnike(int lngPlId) {
    return listaPravnaLicaBUS("IzlistajVlasnike", rsVlasnici,
                              [&](clsPravnaLica_DAL& d) { return d.IzlistajVlasnike(lngPlId); });
}

bool clsPravnaLica_BUS::BrisiVlasnika(int lngVlId) {
    return clanPravnaLicaBUS("BrisiVlasnika", false,
                             [&](clsPravnaLica_DAL& d) { return d.BrisiVlasnika(lngVlId); });
}

int clsPravnaLica_BUS::DodajPoslovnuJedinicu(int lngPlId, int lngMesId, int lngRedBr,
                                             const QString& strNaziv, const QString& strAdresa,
                                             const QString& strTelefon,
                                             const QString& strKontaktOsoba, bool blnNaServeru) {
    try {
        // One parameter list serves both databases; blnNaServeru decides only which call receives
        // it.
        const DBAccess::Lista l = {ceo("@PlId", lngPlId),
                                   ceo("@MesId", lngMesId),
                                   ceo("@RedBr", lngRedBr),
                                   tekstBezSecenja("@Naziv", 250, strNaziv),
                                   tekstBezSecenja("@Adresa", 150, strAdresa),
                                   tekstBezSecenja("@Telefon", 50, strTelefon),
                                   tekstBezSecenja("@KontaktOsoba", 150, strKontaktOsoba)};
        const QString ime = QStringLiteral("s_Poslovne_Jedinice_Dodaj");
        return blnNaServeru ? dba_.RunSPReturnIntegerZaPrenos(ime, l)
                            : dba_.RunSPReturnInteger(ime, l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPravnaLicaBUS, QStringLiteral("DodajPoslovnuJedinicu"));
        // An exception gives 0 here, whereas DodajVlasnika and DodajTip give -1, so a caller
        // cannot use one test of equality for all of them.
        return 0;
    }
}

bool clsPravnaLica_BUS::IzmeniPoslovnuJedinicu(int lngPjId, int lngMesId, int lngRedBr,
                                               const QString& strNaziv, const QString& strAdresa,
                                               const QString& strTelefon,
                                               const QString& strKontaktOsoba) {
    try {
        // The unit is named by @PjId alone: no partner id is passed, and unlike the add there is
        // no switch to the transfer database.
        return dba_.RunSP(
            QStringLiteral("s_Poslovne_Jedinice_Izmeni"),
            {ceo("@PjId", lngPjId), ceo("@MesId", lngMesId), ceo("@RedBr", lngRedBr),
             tekstBezSecenja("@Naziv", 250, strNaziv), tekstBezSecenja("@Adresa", 150, strAdresa),
             tekstBezSecenja("@Telefon", 50, strTelefon),
             tekstBezSecenja("@KontaktOsoba", 150, strKontaktOsoba)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPravnaLicaBUS, QStringLiteral("IzmeniPoslovnuJedinicu"));
        return false;
    }
}

namespace {

// A business-unit set on the main or the transfer database; errors are ignored.
RecordSet jedinicePravnaLicaBUS(DBAccess& dba, const char* clanIme, const QString& ime,
                                int vrednostId, const char* parametar, bool blnNaServeru) {
    // After an exception the result is an unopened RecordSet, which the callers store like any
    // other. Units read earlier for another partner therefore do not linger.
    return modOpsti::Tiho(kIzvorPravnaLicaBUS, clanIme, RecordSet(), [&] {
        // `parametar` says what vrednostId is: "@PlId" with a partner's id for the two lists,
        // "@PjId" with a unit's id for the single view.
        const DBAccess::Lista l = {ceo(parametar, vrednostId)};
        return blnNaServeru ? dba.RunSPReturnRSZaPrenos(ime, l) : dba.RunSPReturnRS(ime, l);
    });
}

}  // namespace

bool clsPravnaLica_BUS::IzlistajPoslovneJedinice(int lngPlId, bool blnNaServeru) {
    rsPJLista = jedinicePravnaLicaBUS(dba_, "IzlistajPoslovneJedinice",
                                      QStringLiteral("s_Poslovne_Jedinice_Lista"), lngPlId, "@PlId",
                                      blnNaServeru);
    return false;
}

bool clsPravnaLica_BUS::IzlistajPoslovneJediniceZaIzbor(int lngPlId, bool blnNaServeru) {
    // Fills the same rsPJLista as IzlistajPoslovneJedinice, so of two calls only the rows of the
    // later one remain.
    rsPJLista = jedinicePravnaLicaBUS(dba_, "IzlistajPoslovneJedinice",
                                      QStringLiteral("s_Poslovne_Jedinice_Izbor"), lngPlId, "@PlId",
                                      blnNaServeru);
    return false;
}

bool clsPravnaLica_BUS::VidiPoslovnuJedinicu(int lngPjId, bool blnNaServeru) {
    rsPJJedna = jedinicePravnaLicaBUS(dba_, "VidiPoslovnuJedinicu",
                                      QStringLiteral("s_Poslovne_Jedinice_Vidi"), lngPjId, "@PjId",
                                      blnNaServeru);
    // An ignored error arrives here as a set that is not open, so that is tested before the rows
    // are counted.
    if (!rsPJJedna.IsOpen() || rsPJJedna.RecordCount() == 0) return false;
    // The caller can read the unit's fields at once, without positioning the set.
    rsPJJedna.MoveFirst();
    return true;
}

bool clsPravnaLica_BUS::BrisiPoslovnuJedinicu(int lngPjId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Poslovne_Jedinice_Brisi"), {ceo("@PjId", lngPjId)});
    } catch (const std::exception&) {
        // The error is not reported, unlike in BrisiTip and BrisiVlasnika, so the caller learns of
        // it only from the false.
        modOpsti::ZanemariGresku(kIzvorPravnaLicaBUS, QStringLiteral("BrisiPoslovnuJedinicu"));
        return false;
    }
}

bool clsPravnaLica_BUS::IzlistajTipove() {
    return listaPravnaLicaBUS("IzlistajTipove", rsTipovi,
                              [](clsPravnaLica_DAL& d) { return d.IzlistajTipove(); });
}

bool clsPravnaLica_BUS::VidiTip(int lngTplId) {
    // A single type goes into rsTip, apart from rsTipovi, so viewing one leaves a loaded list of
    // types in place.
    return listaPravnaLicaBUS("VidiTip", rsTip,
                              [&](clsPravnaLica_DAL& d) { return d.VidiTip(lngTplId); });
}

int clsPravnaLica_BUS::DodajTip(const QString& strNaziv, const QString& strOznaka) {
    return clanPravnaLicaBUS("DodajTip", -1,
                             [&](clsPravnaLica_DAL& d) { return d.DodajTip(strNaziv, strOznaka); });
}

bool clsPravnaLica_BUS::IzmeniTip(int lngTplId, const QString& strNaziv, const QString& strOznaka) {
    return clanPravnaLicaBUS("IzmeniTip", false, [&](clsPravnaLica_DAL& d) {
        return d.IzmeniTip(lngTplId, strNaziv, strOznaka);
    });
}

bool clsPravnaLica_BUS::BrisiTip(int lngTplId) {
    return clanPravnaLicaBUS("BrisiTip", false,
                             [&](clsPravnaLica_DAL& d) { return d.BrisiTip(lngTplId); });
}

int clsPravnaLica_BUS::DajIdMesta(const QString& strNaziv, const QString& strPostanskiBroj) {
    // A name of blanks alone counts as empty, and the database is not called for it.
    if (strNaziv.trimmed().isEmpty()) return 0;
    try {
        // Both texts are trimmed first, so a name typed with blanks around it reaches the
        // procedure in the same form as one typed without.
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Mesta_Dodaj"),
            {tekstBezSecenja("@Naziv", 50, strNaziv.trimmed()),
             tekstBezSecenja("@PostanskiBroj", 15, strPostanskiBroj.trimmed())});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPravnaLicaBUS, QStringLiteral("DajIdMesta"));
        // 0 stands both for an empty name and for an error; only the error has been reported to
        // the user.
        return 0;
    }
}

}  // namespace zorel
