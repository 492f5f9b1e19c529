/*
 * Opens the one shared transfer connection and reads and writes transfer records through stored
 * procedures on it. An opening closes the old connection, builds a connection string from the
 * session or a registered computer, stores it in the session and hands it to otvoriPrenos. Record
 * writes come in two layers: the upisi members raise Greska so that a document's transaction can
 * fail as a whole, and the public adding members wrap them, report the error and give 0. Lists and
 * views leave their result in the instance's record sets, which the next call on the same set
 * replaces. A connection must therefore be opened before the record members are of use.
 */
#include "exchange/prenos/clsPrenos.h"

#include "core/KonekcioniString.h"
#include "core/Tajne.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/racunari/clsRacunari.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "exchange/prenos/KesSlanja.h"
#include "exchange/prenos/PaketSlanja.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "stock/dokumenti/clsDokument.h"

#include <utility>

namespace zorel {
namespace {

using namespace prenos;

// The source name given with an error report. Several kinds of rows share it, and "Dodaj" or
// "Izmeni" can come from the header, value or additional-data members, so a report alone does not
// always tell which one failed.
const QString kIzvorPredajnice = QStringLiteral("BUS.Predajnica");
const QString kPodrazumevaniKatalog = QStringLiteral("Prenos");

// Built on first use and shared by the whole process, not by one instance. Its functions start out
// unset, so a caller tests one before calling it, as KonektujRacunarZaPrenos does.
clsPrenos::Razgovor& razgovor_() {
    static clsPrenos::Razgovor r;
    return r;
}

// Blank text and a lone question mark both count as no server; " ? " is trimmed first, so it
// counts too.
bool bezServera(const QString& server) {
    return server.trimmed().isEmpty() || server.trimmed() == QLatin1String("?");
}

// A server of the settings: a host, whose string is built with the catalogue and the
// configured login (its password goes to the driver, never into the text), or a whole
// connection string that names its database itself (a file on one machine), taken as it is.
QString stringServera(const QString& server, const QString& katalog) {
    const QString t = server.trimmed();
    // The prefix is matched in any letter case, and katalog is ignored on this path: the database
    // is the one the string names.
    if (t.startsWith(QLatin1String("Provider="), Qt::CaseInsensitive)) return t;
    KonekcioniString k;
    k.vrsta = KonekcioniString::Vrsta::PostgreSQL;
    k.server = t;
    k.baza = katalog;
    k.korisnik = sesija().strBazaKorisnik;
    return k.tekst();
}

// Adding, changing and sending of amounts all pass through this one rounding to two decimals, so a
// row gets the same amount whichever way it is written; 12.346 goes out as 12.35.
double naCent(double x) { return ZaokruziNaParno(x, 2); }

// The array length is deduced from the field table, so a field added to the table is sent without
// any change here.
template <class Z, size_t N>
ListaParametara parametriDodavanja(const Z& z, const dokument::Polje<Z> (&polja)[N]) {
    return dokument::parametri(z, std::span<const dokument::Polje<Z>>(polja), true);
}

// The key is passed as a parameter of its own beside the table's fields, because it picks the row
// to change.
template <class Z, size_t N>
ListaParametara parametriIzmene(const Z& z, const dokument::Polje<Z> (&polja)[N], const char* kljuc,
                                int id) {
    return dokument::parametriIzmene(z, std::span<const dokument::Polje<Z>>(polja),
                                     parametri::ceo(s(kljuc), id));
}

}  // namespace

clsPrenos::clsPrenos(QObject* parent) : QObject(parent) {}

// Must stay in this source file: the header only forward-declares the types held by the unique_ptr
// members, and destroying them needs their full definitions. The sets are closed in the body,
// while dba_ still exists; members are destroyed in reverse order, so dba_ would otherwise go
// before them.
clsPrenos::~clsPrenos() { zatvoriSkupove(); }

// The caller can keep the returned value and install it again later. The change reaches instances
// that already exist, at their next question.
clsPrenos::Razgovor clsPrenos::postaviRazgovor(Razgovor r) {
    return std::exchange(razgovor_(), std::move(r));
}

// A reference to the shared object, not a copy: a later postaviRazgovor shows through it.
const clsPrenos::Razgovor& clsPrenos::razgovor() { return razgovor_(); }

void clsPrenos::zatvoriSkupove() {
    // A record set added to the class belongs in this list too, or it is not closed here.
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsSlista, &rsSJedno, &rsPRLista, &rsPRJedno,
                          &rsRobe, &rsROBA, &rsPrenos, &rsIzborZaPrenos}) {
        // Only an open set is closed, but every one is replaced by an unset one, so a second call
        // finds nothing to do.
        if (rs->IsOpen()) rs->Close();
        *rs = RecordSet();
    }
}

// Created at the first procedure call and kept for the life of the instance, so one that only
// opens or closes the connection never makes it.
DBAccess& clsPrenos::dba() {
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

// The look-up store is made on demand and lives as long as the instance, so what it holds is not
// shared with another clsPrenos.
clsPrenos::Kes& clsPrenos::kes() {
    if (!kes_) kes_ = std::make_unique<Kes>();
    return *kes_;
}

clsPravnaLica_BUS& clsPrenos::pravnaLica() {
    if (!pravnaLica_) pravnaLica_ = std::make_unique<clsPravnaLica_BUS>();
    return *pravnaLica_;
}

// ---- The openings

bool clsPrenos::otvoriPrenos(const QString& konString, const QString& lozinka) {
    try {
        // The password travels beside the string instead of inside it, which lets the string be
        // kept in the session without it.
        modBaza::otvori(QLatin1String(modBaza::kCnPrenos), konString, true, lozinka);
        return true;
    } catch (const std::exception& e) {
        // The cause without any password: masked in the text, the configured one left out.
        QString uzrok = Tajne::UzrokZaPrikaz(e);
        // The test for empty matters: replacing an empty text in a QString matches at every
        // position and would scatter the mask through the whole message.
        if (!lozinka.isEmpty()) uzrok.replace(lozinka, Tajne::kMaska);
        modOpsti::PrikaziGresku(s("Baza"), s("Greska pri konektovanju baze podataka. "));
        modOpsti::PrikaziObavestenje(uzrok);
        return false;
    }
}

bool clsPrenos::KonektujServerZaPrenos(const QString& strKatalog) {
    Sesija& ses = sesija();
    // All three openings use the same connection name, so the previous connection is closed before
    // a new one is put under it.
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    // Without a server the session's string is emptied rather than left pointing at an earlier
    // one, and the opening is still tried with it. The catalogue is used as given; the default
    // "Prenos" applies only in the other two openings.
    ses.strKonekcijaZaPrenos = bezServera(ses.strServerZaPrenos)
                                   ? QString()
                                   : stringServera(ses.strServerZaPrenos, strKatalog);
    return otvoriPrenos(ses.strKonekcijaZaPrenos, ses.strBazaLozinka);
}

// Head office and its units meet on one catalogue: "Prenos" when none is set.
bool clsPrenos::KonektujBazuZaPrenos(const QString& strKatalog) {
    Sesija& ses = sesija();
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    // Built on the main server's address and not on strServerZaPrenos. The string is stored before
    // the opening, so it stays in the session even when the opening fails.
    ses.strKonekcijaZaPrenos =
        stringServera(ses.strBazaServer, strKatalog.isEmpty() ? kPodrazumevaniKatalog : strKatalog);
    return otvoriPrenos(ses.strKonekcijaZaPrenos, ses.strBazaLozinka);
}

// The registered computer's own string, with only its database changed.
bool clsPrenos::KonektujRacunarZaPrenos(const QString& strKatalog) {
    Sesija& ses = sesija();
    // Cleared before the choice is made, so the string of an earlier connection is not left
    // standing while the user is asked.
    ses.strKonekcijaZaPrenos.clear();
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    const QString katalog = strKatalog.isEmpty() ? kPodrazumevaniKatalog : strKatalog;
    clsRacunari racunari;
    racunari.Izlistaj();
    QString izabrani;
    // A single registered computer is taken without a question. With none, or with two or more,
    // the chooser decides; when no chooser is installed izabrani stays empty.
    if (racunari.rsLista.IsOpen() && racunari.rsLista.RecordCount() == 1) {
        racunari.rsLista.MoveFirst();
        izabrani = racunari.rsLista.value(s("Rac_ConnectionString")).toString();
    } else if (razgovor_().izborRacunara) {
        izabrani = razgovor_().izborRacunara();
    }
    ses.strKonekcijaZaPrenos = KonekcioniString::saBazom(izabrani, katalog);
    // No password is passed: the configured one goes with strings built from the configured server
    // and login, while this string comes from the computer's registration or the chooser.
    return otvoriPrenos(ses.strKonekcijaZaPrenos, QString());
}

// A connection that is already closed brings a message but still counts as success; false means
// that an exception was raised.
bool clsPrenos::DiskonektujServerZaPrenos() {
    try {
        if (modBaza::cnPrenos().isOpen())
            modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
        else
            modOpsti::PrikaziObavestenje(s("Baza je vec diskonektovana!"),
                                         s("Diskonektovanje baze"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Headers

namespace {
// A new row's id; Greska when the procedure gave none.
int novi(int id, const char* procedura) {
    // Valid ids start at 1, so 0 and -1 both raise Greska with the procedure's name. This is what
    // lets the public adding members use 0 for failure without confusing it with a row.
    if (id < 1) throw Greska(s(procedura), s("Red nije dodat."));
    return id;
}
}  // namespace

int clsPrenos::upisiZaglavlje(const ZaglavljePrenosa& zaglavlje, bool kakoJeste) {
    ZaglavljePrenosa z = zaglavlje;
    if (!kakoJeste) z.dokBrDok = z.dokBrDok.trimmed();
    // The number is counted within the header's agency: with 41 as its highest, the next is 42. It
    // is put into the local copy only, so the caller's header does not show the number it was
    // given.
    z.redBr = modStandardneFunkcije::DajSledeciBroj(s("Zag_Prenos"), s("Zprn_Red_Br"),
                                                    {{.kolona = s("Agn_Id"), .vrednost = z.agnId}},
                                                    true, true);
    return novi(dba().RunSPReturnIntegerZaPrenos(s("s_Zag_Prenos_Dodaj"),
                                                 parametriDodavanja(z, kPoljaZaglavlja)),
                "s_Zag_Prenos_Dodaj");
}

int clsPrenos::upisiStavku(const VrednostPrenosa& stavka) {
    VrednostPrenosa v = stavka;
    // Rounded on a copy; the caller's value keeps its decimals.
    v.vrednost = naCent(v.vrednost);
    return novi(dba().RunSPReturnIntegerZaPrenos(s("s_Stv_Prenos_Dodaj"),
                                                 parametriDodavanja(v, kPoljaVrednosti)),
                "s_Stv_Prenos_Dodaj");
}

// Goods rows go out as they are given: no rounding is applied here, unlike values and income or
// expense rows.
int clsPrenos::upisiRobu(const RobaPrenosa& r) {
    return novi(
        dba().RunSPReturnIntegerZaPrenos(s("s_Stv_Roba_Dodaj"), parametriDodavanja(r, kPoljaRobe)),
        "s_Stv_Roba_Dodaj");
}

int clsPrenos::upisiDodatniPodatak(const DodatniPodatak& d) {
    return novi(dba().RunSPReturnIntegerZaPrenos(s("s_Dodatni_Podaci_Dodaj"),
                                                 parametriDodavanja(d, kPoljaDodatnih)),
                "s_Dodatni_Podaci_Dodaj");
}

// For single writes outside a document's transaction. The exception ends here, so code that must
// undo earlier rows on a failure calls upisiZaglavlje instead.
int clsPrenos::Dodaj(const ZaglavljePrenosa& zaglavlje) {
    try {
        return upisiZaglavlje(zaglavlje);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("Dodaj"));
        return 0;
    }
}

bool clsPrenos::Izmeni(const ZaglavljePrenosa& z) {
    try {
        // The procedure's result is not looked at: true means only that the call raised nothing.
        // The header is neither trimmed nor renumbered on this path.
        dba().RunSPReturnIntegerZaPrenos(s("s_Zag_Prenos_Izmeni"),
                                         parametriIzmene(z, kPoljaZaglavlja, "@ZprnId", z.zprnId));
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("Izmeni"));
        return false;
    }
}

namespace {
// A list or a view: its set, or an unset one after an error.
RecordSet skup(DBAccess& dba, const char* procedura, const ListaParametara& l) {
    try {
        return dba.RunSPReturnRSZaPrenos(s(procedura), l);
    } catch (const std::exception&) {
        return RecordSet();
    }
}

// Shared by all the deletes. A false result is the only sign of a failure, as nothing is shown or
// reported.
bool obrisi(DBAccess& dba, const char* procedura, const char* parametar, int id) {
    try {
        dba.RunSPReturnIntegerZaPrenos(s(procedura), {parametri::ceo(s(parametar), id)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

void clsPrenos::Izlistaj(int lngAgnId, int lngPlIdKomitenta, int lngPjIdKomitenta) {
    rsZlista = skup(dba(), "s_Zag_Prenos_Lista",
                    {parametri::ceo(s("@AgnId"), lngAgnId),
                     parametri::ceo(s("@PlIdKomitenta"), lngPlIdKomitenta),
                     parametri::ceo(s("@PjIdKomitenta"), lngPjIdKomitenta)});
}

void clsPrenos::Vidi(int lngZprnId) {
    rsZJedno = skup(dba(), "s_Zag_Prenos_Vidi", {parametri::ceo(s("@ZprnId"), lngZprnId)});
}

bool clsPrenos::Brisi(int lngZprnId) {
    return obrisi(dba(), "s_Zag_Prenos_Brisi", "@ZprnId", lngZprnId);
}

// ---- Posting-element values

int clsPrenos::DodajStavku(const VrednostPrenosa& stavka) {
    try {
        return upisiStavku(stavka);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("Dodaj"));
        return 0;
    }
}

bool clsPrenos::IzmeniStavku(const VrednostPrenosa& stavka) {
    try {
        VrednostPrenosa v = stavka;
        // The same rounding as in upisiStavku, so a change cannot bring in decimals that an
        // addition would have removed.
        v.vrednost = naCent(v.vrednost);
        dba().RunSPReturnIntegerZaPrenos(s("s_Stv_Prenos_Izmeni"),
                                         parametriIzmene(v, kPoljaVrednosti, "@SprId", v.sprnId));
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("Izmeni"));
        return false;
    }
}

// rsSlista is shared with IzlistajDodatnePodatke: whichever ran last owns its content, so read the
// values before listing the additional data.
void clsPrenos::IzlistajStavke(int lngZprnId) {
    rsSlista = skup(dba(), "s_Stv_Prenos_Lista", {parametri::ceo(s("@ZprnId"), lngZprnId)});
}

// rsSJedno is likewise shared with VidiDodatniPodatak.
void clsPrenos::VidiStavku(int lngSprnId) {
    rsSJedno = skup(dba(), "s_Stv_Prenos_Vidi", {parametri::ceo(s("@SprnId"), lngSprnId)});
}

bool clsPrenos::BrisiStavku(int lngSprId) {
    return obrisi(dba(), "s_Stv_Prenos_Brisi", "@SprId", lngSprId);
}

// ---- Goods rows

int clsPrenos::DodajRobu(const RobaPrenosa& r) {
    try {
        return upisiRobu(r);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("DodajRobu"));
        return 0;
    }
}

bool clsPrenos::IzmeniRobu(const RobaPrenosa& r) {
    try {
        dba().RunSPReturnIntegerZaPrenos(s("s_Stv_Roba_Izmeni"),
                                         parametriIzmene(r, kPoljaRobe, "@StvrId", r.stvrId));
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("IzmeniRobu"));
        return false;
    }
}

void clsPrenos::IzlistajRobu(int lngZprnId) {
    rsRobe = skup(dba(), "s_Stv_Roba_Lista", {parametri::ceo(s("@ZprnId"), lngZprnId)});
}

void clsPrenos::VidiRobu(int lngStvrId) {
    rsROBA = skup(dba(), "s_Stv_Roba_Vidi", {parametri::ceo(s("@StvrId"), lngStvrId)});
}

bool clsPrenos::BrisiRobu(int lngStvrId) {
    return obrisi(dba(), "s_Stv_Roba_Brisi", "@StvrId", lngStvrId);
}

// ---- Income and expense rows

namespace {
// Takes the row by value, so the pointers below reach into the local copy and the caller's amounts
// stay as they were. An amount field added to the record must be added to this list to be rounded.
PrihodRashodPrenosa uCentima(PrihodRashodPrenosa p) {
    for (double* x : {&p.nabavnaVrednost, &p.iznos, &p.porez, &p.dugujeIznos, &p.dugujePorez,
                      &p.potrazujeIznos, &p.potrazujePorez})
        *x = naCent(*x);
    return p;
}
}  // namespace

int clsPrenos::upisiPrihodRashod(const PrihodRashodPrenosa& p) {
    return novi(dba().RunSPReturnIntegerZaPrenos(s("s_Prihodi_Rashodi_Dodaj"),
                                                 parametriDodavanja(uCentima(p), kPoljaPrihoda)),
                "s_Prihodi_Rashodi_Dodaj");
}

// The header must be written first, since its id goes into every row. Results are not checked
// through novi as in the single writes; only an exception stops the sending, and it passes to the
// caller, who holds the transaction.
void clsPrenos::posaljiRedove(PaketSlanja& p, int zprnId) {
    DBAccess& d = dba();
    // Taken by reference so that the header's id stays in the package's own rows, while the
    // rounding below is done on a copy and leaves the package's amount untouched.
    for (VrednostPrenosa& v : p.stavke) {
        v.zprnId = zprnId;
        VrednostPrenosa c = v;
        c.vrednost = naCent(c.vrednost);
        d.RunSPReturnIntegerZaPrenos(s("s_Stv_Prenos_Posalji"),
                                     parametriDodavanja(c, kPoljaVrednosti));
    }
    for (PrihodRashodPrenosa& l : p.linije) {
        l.zprnId = zprnId;
        // uCentima returns a rounded copy, so here too only the id is changed in the package.
        d.RunSPReturnIntegerZaPrenos(s("s_Prihodi_Rashodi_Posalji"),
                                     parametriDodavanja(uCentima(l), kPoljaPrihoda));
    }
    for (RobaPrenosa& r : p.roba) {
        r.zprnId = zprnId;
        d.RunSPReturnIntegerZaPrenos(s("s_Stv_Roba_Posalji"), parametriDodavanja(r, kPoljaRobe));
    }
    for (DodatniPodatak& dp : p.dodatni) {
        dp.zprnId = zprnId;
        d.RunSPReturnIntegerZaPrenos(s("s_Dodatni_Podaci_Posalji"),
                                     parametriDodavanja(dp, kPoljaDodatnih));
    }
}

int clsPrenos::DodajPrihodRashod(const PrihodRashodPrenosa& p) {
    try {
        return upisiPrihodRashod(p);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("DodajPrihodRashod"));
        return 0;
    }
}

bool clsPrenos::IzmeniPrihodRashod(const PrihodRashodPrenosa& p) {
    try {
        dba().RunSPReturnIntegerZaPrenos(
            s("s_Prihodi_Rashodi_Izmeni"),
            parametriIzmene(uCentima(p), kPoljaPrihoda, "@SprId", p.prId));
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("IzmeniPrihodRashod"));
        return false;
    }
}

void clsPrenos::IzlistajPrihodRashod(int lngZprnId) {
    rsPRLista = skup(dba(), "s_Prihodi_Rashodi_Lista", {parametri::ceo(s("@ZprnId"), lngZprnId)});
}

void clsPrenos::VidiPrihodRashod(int lngPrId) {
    rsPRJedno = skup(dba(), "s_Prihodi_Rashodi_Vidi", {parametri::ceo(s("@PrId"), lngPrId)});
}

bool clsPrenos::BrisiPrihodRashod(int lngPrId) {
    return obrisi(dba(), "s_Prihodi_Rashodi_Brisi", "@PrId", lngPrId);
}

// ---- Additional data

int clsPrenos::DodajDodatniPodatak(const DodatniPodatak& d) {
    try {
        return upisiDodatniPodatak(d);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("DodajDodatniPodatak"));
        return 0;
    }
}

bool clsPrenos::IzmeniDodatniPodatak(const DodatniPodatak& d) {
    try {
        dba().RunSPReturnIntegerZaPrenos(s("s_Dodatni_Podaci_Izmeni"),
                                         parametriIzmene(d, kPoljaDodatnih, "@DpId", d.dpId));
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("Izmeni"));
        return false;
    }
}

// Replaces a list of values left in rsSlista by IzlistajStavke.
void clsPrenos::IzlistajDodatnePodatke(int lngZprnId) {
    rsSlista = skup(dba(), "s_Dodatni_Podaci_Lista", {parametri::ceo(s("@ZprnId"), lngZprnId)});
}

void clsPrenos::VidiDodatniPodatak(int lngDpId) {
    rsSJedno = skup(dba(), "s_Dodatni_Podaci_Vidi", {parametri::ceo(s("@DpId"), lngDpId)});
}

bool clsPrenos::BrisiDodatniPodatak(int lngDpId) {
    return obrisi(dba(), "s_Dodatni_Podaci_Brisi", "@DpId", lngDpId);
}

QString clsPrenos::DajVrednostDodatnogPodatka(int lngZprnId, const QString& strPolje) {
    try {
        RecordSet rs = dba().RunSPReturnRSZaPrenos(
            s("s_Dodatni_Podaci_Daj_Vrednost"),
            {parametri::ceo(s("@ZprnId"), lngZprnId),
             parametri::tekst(s("@Polje"), 50, strPolje, AdoTip::adVarChar)});
        // Only the first column of the first row is read; the set is tested for being open before
        // Eof is asked.
        const QString v = rs.IsOpen() && !rs.Eof() ? rs.value(0).toString() : QString();
        // A missing row and a null field give the same result as a reported error, so the returned
        // text alone does not tell them apart.
        return v.isNull() ? QString(QLatin1String("")) : v;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("DajVrednost"));
        return QString(QLatin1String(""));
    }
}

// ---- Agencies and look-ups

int clsPrenos::NadjiAgenciju(int lngPlIdAgencije) {
    try {
        return dba().RunSPReturnIntegerZaPrenos(
            s("s_Agencije_Nadji_Po_Pl_Id"), {parametri::ceo(s("@PlIdAgencije"), lngPlIdAgencije)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("NadjiAgenciju"));
        return 0;
    }
}

int clsPrenos::DodajAgenciju(int lngPlIdAgencije, const QString& strNaziv) {
    try {
        return dba().RunSPReturnIntegerZaPrenos(
            s("s_Agencije_Dodaj"), {parametri::ceo(s("@PlIdAgencije"), lngPlIdAgencije),
                                    parametri::tekst(s("@Naziv"), 150, strNaziv)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPredajnice, s("DodajAgenciju"));
        return 0;
    }
}

// Unlike the agency look-ups, a failure gives 0 without any report, so the caller has to show its
// own message.
int clsPrenos::NadjiKeIdNaServeruZaPrenos(const QString& strDokOznaka, const QString& strElement,
                                          const QString& strOpis) {
    try {
        return dba().RunSPReturnIntegerZaPrenos(s("s_Knjizni_Elementi_Nadji_Id"),
                                                {parametri::tekst(s("@DokOznaka"), 5, strDokOznaka),
                                                 parametri::tekst(s("@Element"), 50, strElement),
                                                 parametri::tekst(s("@Opis"), 100, strOpis)});
    } catch (const std::exception&) {
        return 0;
    }
}

// Goes through a temporary clsDokument instead of dba() and catches nothing, so an exception
// raised there reaches the caller.
int clsPrenos::DajDokIdNaServeru(const QString& strOznaka) {
    return clsDokument().NadjiPoOznaci(strOznaka, true);
}

}  // namespace zorel
