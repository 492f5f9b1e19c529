/*
 * Loads, lists, saves, deletes and copies stock locations through stored procedures. One object
 * holds one location in its properties: a loader fills them through ucitaj or empties them through
 * ocisti, and upisi and napraviKopiju write out whatever they hold at that moment, so a load or an
 * initialisation must come first. Lists are separate and go to rsLista. Most work runs on cnBaza
 * for the active firm, while the transfer methods use a second connection to find a location by
 * its order number and create it when it is missing.
 */
#include "stock/lokacije/clsZLG.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/modFont.h"

#include <algorithm>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
// The source name goes with raised and reported errors; the title and the text below it are shared
// by the list messages.
const QString kIzvorZLG = QStringLiteral("BUS.Zag_KN");
const QString kNaslovZLG = QStringLiteral("Lager");
const QString kGreskaListe = QStringLiteral("Gre{ka pri osve`avanju.");

using parametri::ceo;
using parametri::logicki;
using parametri::tekstBezSecenja;

// The class's conditions as the list procedures read them.
void dodajUslove(modOpsti::ListaParametara& l, const QVector<UslovZLG::Deo>& delovi) {
    // The count goes first, then three parameters per condition numbered from 1. Two conditions
    // give @BrojUslova = 2, @Uslov1_Kolona, @Uslov1_Op, @Uslov1_Vrednost and the same three for
    // @Uslov2_, seven in all. No conditions give just the count 0.
    l << ceo("@BrojUslova", int(delovi.size()));
    for (int i = 0; i < delovi.size(); ++i) {
        const QString pre = QStringLiteral("@Uslov%1_").arg(i + 1);
        // Column and operator travel as the numbers of their enum values, so renumbering either
        // enum changes what the list procedures receive.
        l << ceo(pre + QStringLiteral("Kolona"), int(delovi[i].kolona))
          << ceo(pre + QStringLiteral("Op"), int(delovi[i].op))
          << parametri::vrednost(pre + QStringLiteral("Vrednost"), delovi[i].vrednost);
    }
}

// A link column: its id, -1 when Null.
int veza(const RecordSet& rs, const char* kolona) {
    const QVariant v = rs.value(QLatin1String(kolona));
    // The Null test is needed because toInt() would turn Null into 0, while this class marks a
    // missing link by -1.
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}
// A column absent from the result gives an empty name, so one reader serves results with different
// sets of name columns. The index is checked before the value is asked for.
QString imeZLG(const RecordSet& rs, const char* kolona) {
    return rs.indeksPolja(QLatin1String(kolona)) < 0
               ? QString()
               : DajTekstPolja(rs.value(QLatin1String(kolona))).trimmed();
}
// A flag that must be set (-1/0); Null fails the load.
bool obavezna(const RecordSet& rs, const char* kolona) {
    const QVariant v = rs.value(QLatin1String(kolona));
    if (!v.isValid() || v.isNull())
        throw Greska(kIzvorZLG,
                     QStringLiteral("Nedostaje ") + QLatin1String(kolona) + QLatin1Char('.'));
    // Only Null or an invalid value fails; a stored 0 is a proper false.
    return DajLogickoPolja(v);
}
// For flags that may be missing a value: no exception of its own, unlike obavezna.
bool zastavicaZLG(const RecordSet& rs, const char* kolona) {
    return DajLogickoPolja(rs.value(QLatin1String(kolona)));
}

// The connection is a parameter because the same procedures also run on the transfer connection.
// Errors pass through to the caller.
PozivProcedure pozoviZLG(const QSqlDatabase& db, const QString& procedura,
                         const modOpsti::ListaParametara& l) {
    PozivProcedure p(db, l);
    KatalogProcedura::pozovi(procedura, p);
    return p;
}

// Writes an activity row for the signed-in user. This class uses kind 2 after a change and 3 after
// a deletion.
void aktivnostZLG(int vrsta, int id) {
    clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(QStringLiteral("Zag_Lag"), vrsta,
                                                        sesija().lngKorId, id, QString());
}
}  // namespace

clsZLG::clsZLG() : rsLista(RecordSet::napravi({})) {}

clsZLG::~clsZLG() { rsLista.Close(); }

// Gives the state of no location: id 0, links -1 as veza reports a missing one, names empty and
// flags false. The three loaders end here whenever they answer false.
void clsZLG::ocisti() {
    lngZlgId = 0;
    lngRbr = 0;
    lngPlId = lngFlId = lngOjId = lngMesId = lngZlgIdDiskont = -1;
    for (QString* s :
         {&strNaziv, &strPL, &strFl, &strOj, &strMesto, &strMestoOznaka, &strDiskont, &strAdresa})
        s->clear();
    for (bool* b :
         {&blnProdCen, &blnTudjaRoba, &blnNasLager, &blnVeleprodaja, &blnMaloprodaja, &blnKomision,
          &blnDiskont, &blnMagacini, &blnAktivan, &blnFinansijski, &blnLokalni})
        *b = false;
}

bool clsZLG::PostaviInicSvojstva() {
    try {
        // Fetched first because it is the only step that can fail on the database; on an error the
        // method leaves before it has touched any property.
        lngRbr = DajSledeciBroj(QStringLiteral("Zag_Lag"), QStringLiteral("Zlg_Red_Br"), {}, true);
    } catch (const std::exception&) {
        return false;
    }
    // A location not yet saved carries id -1, while ocisti leaves 0; test for an id above 0 to
    // recognise a stored one.
    lngOjId = lngPlId = lngFlId = lngZlgId = lngMesId = -1;
    for (QString* s : {&strNaziv, &strPL, &strOj, &strMesto, &strMestoOznaka, &strAdresa})
        s->clear();
    // A new location starts as own, active and local; the flags listed below start off.
    blnNasLager = blnAktivan = blnLokalni = true;
    for (bool* b : {&blnProdCen, &blnTudjaRoba, &blnVeleprodaja, &blnMaloprodaja, &blnKomision,
                    &blnDiskont, &blnMagacini, &blnFinansijski})
        *b = false;
    return true;
}

// Reads the current row into the properties; Greska when a required flag is Null.
bool clsZLG::ucitaj(RecordSet& rs, bool saImenima, bool saOsobom) {
    // No row answers false, while a Null required flag throws. The loaders treat both alike and
    // empty the properties.
    if (!rs.IsOpen() || rs.RecordCount() == 0) return false;
    rs.MoveFirst();
    // The required flags first: a Null there fails the load before anything is set.
    const bool prodCen = obavezna(rs, "Zlg_Prod_Cen");
    // Kept in locals until all three flags have passed; only then are the members below
    // overwritten.
    const bool tudja = obavezna(rs, "Zlg_Tudja_Roba");
    const bool nas = obavezna(rs, "Zlg_Nas_Lager");
    lngZlgId = rs.value(QStringLiteral("Zlg_Id")).toInt();
    lngOjId = veza(rs, "Oj_Id");
    lngPlId = veza(rs, "Pl_Id");
    // Without saOsobom, lngFlId, strFl and strMestoOznaka are left as they were. That is the
    // transfer load, whose copy sends none of the three.
    if (saOsobom) lngFlId = veza(rs, "Fl_Id");
    lngMesId = veza(rs, "Mes_Id");
    lngZlgIdDiskont = veza(rs, "Zlg_Id_Diskont");
    lngRbr = int(DajBrojPolja0(rs.value(QStringLiteral("Zlg_Red_Br"))));
    strNaziv = DajTekstPolja(rs.value(QStringLiteral("Zlg_Naziv")));
    strAdresa = DajTekstPolja(rs.value(QStringLiteral("Zlg_Adresa"))).trimmed();
    // With saImenima false the name members aren't touched, so after PostaviElementarnaSvojstva
    // only the ids, the location's own texts and the flags belong to the loaded location.
    if (saImenima) {
        strPL = imeZLG(rs, "Pl_Naziv");
        if (saOsobom) strFl = imeZLG(rs, "Fl_Naziv");
        strOj = imeZLG(rs, "Oj_Naziv");
        strMesto = imeZLG(rs, "Mes_Naziv");
        if (saOsobom) strMestoOznaka = imeZLG(rs, "Mes_Oznaka");
        strDiskont = imeZLG(rs, "Diskont");
    }
    blnProdCen = prodCen;
    blnTudjaRoba = tudja;
    blnNasLager = nas;
    // These flags may be Null without stopping the load, as they go through zastavicaZLG and not
    // obavezna.
    blnVeleprodaja = zastavicaZLG(rs, "Zlg_Veleprodaja");
    blnMaloprodaja = zastavicaZLG(rs, "Zlg_Maloprodaja");
    blnKomision = zastavicaZLG(rs, "Zlg_Komision");
    blnDiskont = zastavicaZLG(rs, "Zlg_Diskont");
    blnMagacini = zastavicaZLG(rs, "Zlg_Magacini");
    blnAktivan = zastavicaZLG(rs, "Zlg_Aktivan");
    blnFinansijski = zastavicaZLG(rs, "Zlg_Finansijski");
    blnLokalni = zastavicaZLG(rs, "Zlg_Lokalni");
    return true;
}

// A failed load leaves no location in the properties, so a caller that goes on anyway works
// on nothing rather than on the previous location.
bool clsZLG::PostaviSvojstva(int id) {
    try {
        PozivProcedure p = pozoviZLG(modBaza::cnBaza(), QStringLiteral("s_Zag_Lag_Vidi"),
                                     {ceo("@ZlgId", id), logicki("@Imena", true)});
        // An empty result and an exception both fall through to ocisti, so false never comes with
        // a half-filled location.
        if (ucitaj(p.skup(), true, true)) return true;
    } catch (const std::exception&) {
    }
    ocisti();
    return false;
}

// The same procedure without @Imena: ids, flags and the location's own texts, for callers that
// don't need the names of linked records.
bool clsZLG::PostaviElementarnaSvojstva(int id) {
    try {
        PozivProcedure p =
            pozoviZLG(modBaza::cnBaza(), QStringLiteral("s_Zag_Lag_Vidi"), {ceo("@ZlgId", id)});
        if (ucitaj(p.skup(), false, true)) return true;
    } catch (const std::exception&) {
    }
    ocisti();
    return false;
}

// Reads the location over the transfer connection, so id is an id in that database and not in the
// local one. The person columns are left out by @BezOsobe, matched by the false passed to ucitaj.
bool clsZLG::PostaviSvojstvaZaPrenos(int id) {
    try {
        PozivProcedure p =
            pozoviZLG(modBaza::vezaZaPrenos(false), QStringLiteral("s_Zag_Lag_Vidi"),
                      {ceo("@ZlgId", id), logicki("@Imena", true), logicki("@BezOsobe", true)});
        if (ucitaj(p.skup(), true, false)) return true;
    } catch (const std::exception&) {
    }
    ocisti();
    return false;
}

bool clsZLG::napuni(const QString& procedura, const modOpsti::ListaParametara& l, bool zaPrenos) {
    try {
        // A read-only list with the class's own message, so not through DBAccess, whose
        // members report failures themselves.
        PozivProcedure p =
            pozoviZLG(zaPrenos ? modBaza::vezaZaPrenos(false) : modBaza::cnBaza(), procedura, l);
        // Moved out of the local call object, then put into rsLista only once it is open and on
        // its first row. After a failure rsLista still holds the previous list, so the returned
        // value must be checked.
        RecordSet rs = std::move(p.skup());
        // A call without an open result becomes an empty list, so callers can walk rsLista after
        // every true.
        if (!rs.IsOpen()) rs = RecordSet::napravi({});
        rs.MoveFirst();
        rsLista = std::move(rs);
        return true;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZLG, kGreskaListe);
        return false;
    }
}

bool clsZLG::NapuniListu(const UslovZLG& uslov) {
    const Sesija& s = sesija();
    // Two scopes share one procedure. Across all firms the list goes by the name "Nas lager" and
    // no id is excluded. Otherwise the name is empty and, if blnPrisutan is set in the session,
    // lngZlgIdNasLager goes in @ZlgIdIzuzet: with 7 there, 7 is sent, else 0.
    const bool sveFirme = uslov.obim == UslovZLG::Obim::NasLagerSvihFirmi;
    modOpsti::ListaParametara l = {
        parametri::firma(), logicki("@SveFirme", sveFirme),
        tekstBezSecenja("@Naziv", 100, sveFirme ? QStringLiteral("Nas lager") : QString()),
        ceo("@ZlgIdIzuzet", !sveFirme && s.blnPrisutan ? s.lngZlgIdNasLager : 0)};
    dodajUslove(l, uslov.delovi);
    return napuni(QStringLiteral("s_Zag_Lag_Lista"), l, false);
}

bool clsZLG::NapuniListuZaPromenuCenaKomisionara() {
    return napuni(QStringLiteral("s_Zag_Lag_Lista_Za_Promenu_Cena_Komisionara"),
                  {parametri::firma()}, false);
}

bool clsZLG::NapuniListuZaPS(int intGodina) {
    return napuni(QStringLiteral("s_Zag_Lag_Lista_Za_PS"),
                  {parametri::firma(), ceo("@Godina", intGodina)}, false);
}

// Runs on the transfer connection and sends no parameters, hence no firm either.
bool clsZLG::NapuniListuNaServeruZaPrenos() {
    return napuni(QStringLiteral("s_Zag_Lag_Lista_Sve"), {}, true);
}

// The rows are copied into a set built here, because the chooser needs an Izbor column to write
// its marks into. The first parameter is accepted but not used.
bool clsZLG::NapuniListuZaIzbor(QString& /*strTip*/, const QVector<UslovZLG::Deo>& uslov) {
    const Sesija& s = sesija();
    modOpsti::ListaParametara l = {parametri::firma(),
                                   ceo("@ZlgIdIzuzet", s.blnPrisutan ? s.lngZlgIdNasLager : 0)};
    dodajUslove(l, uslov);
    // Declared outside the try so that only the query is covered by it: an error while copying the
    // rows goes on to the caller without the list message.
    RecordSet izvor;
    try {
        PozivProcedure p =
            pozoviZLG(modBaza::cnBaza(), QStringLiteral("s_Zag_Lag_Lista_Za_Izbor"), l);
        izvor = std::move(p.skup());
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZLG, kGreskaListe);
        return false;
    }
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Zlg_ID"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Pl_ID"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Fl_ID"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Zlg_Red_Br"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Zlg_Naziv"), AdoTip::adVarWChar, 100},
                                       {QStringLiteral("Pl_Naziv"), AdoTip::adVarWChar, 150},
                                       {QStringLiteral("Fl_Naziv"), AdoTip::adVarWChar, 150},
                                       {QStringLiteral("Oj_Naziv"), AdoTip::adVarWChar, 70},
                                       {QStringLiteral("Mes_Naziv"), AdoTip::adVarWChar, 150},
                                       {QStringLiteral("Zlg_Prod_Cen"), AdoTip::adBoolean, 2},
                                       {QStringLiteral("Zlg_Nas_Lager"), AdoTip::adBoolean, 2},
                                       {QStringLiteral("Zlg_Tudja_Roba"), AdoTip::adBoolean, 2},
                                       {QStringLiteral("Zlg_Sistemski"), AdoTip::adBoolean, 2},
                                       {QStringLiteral("Zlg_Aktivan"), AdoTip::adBoolean, 2},
                                       {QStringLiteral("Zlg_Magacini"), AdoTip::adBoolean, 2},
                                       {QStringLiteral("Zlg_Veleprodaja"), AdoTip::adBoolean, 2},
                                       {QStringLiteral("Izbor"), AdoTip::adBoolean, 2}});
    // Copied with the value unchanged. The names here say Zlg_Id, Pl_Id and Fl_Id while the fields
    // are declared with ID, so the copy relies on field look-up ignoring case.
    static const char* const kKopija[] = {"Zlg_Id",    "Pl_Id",    "Fl_Id",    "Zlg_Red_Br",
                                          "Zlg_Naziv", "Pl_Naziv", "Mes_Naziv"};
    // Passed through zastavicaZLG, so the adBoolean fields get a true or false whatever form the
    // source column has. A new flag needs an entry both here and in the field list above.
    static const char* const kZastavice[] = {"Zlg_Prod_Cen",   "Zlg_Nas_Lager", "Zlg_Tudja_Roba",
                                             "Zlg_Sistemski",  "Zlg_Aktivan",   "Zlg_Magacini",
                                             "Zlg_Veleprodaja"};
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        rs.AddNew();
        for (const char* k : kKopija) rs.setValue(QLatin1String(k), izvor.value(QLatin1String(k)));
        for (const char* k : kZastavice) rs.setValue(QLatin1String(k), zastavicaZLG(izvor, k));
        // Every row starts marked, so in multiple mode the user takes marks away; izabrani on an
        // untouched list returns all locations.
        rs.setValue(QStringLiteral("Izbor"), true);
        rs.Update();
    }
    rs.MoveFirst();
    // Assigned last: until the copy is complete, rsLista keeps the earlier list.
    rsLista = std::move(rs);
    return true;
}

int clsZLG::upisi(bool nov, int id) {
    // A retail location always has blnProdCen set. The member itself is changed, so the object
    // shows it after saving too, even if the save fails.
    if (blnMaloprodaja) blnProdCen = true;
    // One parameter list serves both procedures, so a column added here must be accepted by
    // s_Zag_Lag_Dodaj and s_Zag_Lag_Izmeni alike. The name goes out as it is for a new location
    // and through modFont::WinUUnicode for a change.
    modOpsti::ListaParametara l = {
        parametri::firma(),
        ceo("@RedBr", lngRbr),
        tekstBezSecenja("@Naziv", 100, nov ? strNaziv : modFont::WinUUnicode(strNaziv)),
        tekstBezSecenja("@Adresa", 150, strAdresa),
        ceo("@OjId", lngOjId),
        ceo("@PlId", lngPlId),
        ceo("@FlId", lngFlId),
        ceo("@MesId", lngMesId),
        ceo("@ZlgIdDiskont", lngZlgIdDiskont),
        logicki("@ProdCen", blnProdCen),
        logicki("@TudjaRoba", blnTudjaRoba),
        logicki("@NasLager", blnNasLager),
        logicki("@Veleprodaja", blnVeleprodaja),
        logicki("@Maloprodaja", blnMaloprodaja),
        logicki("@Komision", blnKomision),
        logicki("@Diskont", blnDiskont),
        logicki("@Magacini", blnMagacini),
        logicki("@Aktivan", blnAktivan),
        logicki("@Finansijski", blnFinansijski),
        logicki("@Lokalni", blnLokalni)};
    try {
        if (nov)
            return dba_.RunSPReturnInteger(QStringLiteral("s_Zag_Lag_Dodaj"), l);  // logs the add
        // Only a change needs the id; it is put in front of the shared parameters.
        l.prepend(ceo("@ZlgId", id));
        const int r = dba_.RunSPReturnInt(QStringLiteral("s_Zag_Lag_Izmeni"), l);
        // Logged only when the procedure returned a positive id; 0 or a negative result goes back
        // to the caller without an activity row.
        if (r > 0) aktivnostZLG(2, r);
        return r;
    } catch (const std::exception&) {
        // Nothing is shown to the user here, so the caller must check for a result below 1.
        return -1;
    }
}

int clsZLG::Dodaj() { return upisi(true, 0); }

// Sends all the properties in the list, not just the changed ones. Load the location fully before
// changing a value; otherwise leftovers from another location or empty values are written too.
int clsZLG::Izmeni(int id) { return upisi(false, id); }

// True means that the procedure raised no error; the exception is the only sign of failure
// examined.
bool clsZLG::Brisi(int id) {
    try {
        pozoviZLG(modBaza::cnBaza(), QStringLiteral("s_Zag_Lag_Brisi"), {ceo("@ZlgId", id)});
    } catch (const std::exception&) {
        return false;
    }
    // Written after the deletion has gone through, so a refused deletion leaves no activity row.
    if (id > 0) aktivnostZLG(3, id);
    return true;
}

int clsZLG::DajTipLagera(int) const { return 0; }

bool clsZLG::ImaRobeUMagacinima(int) const { return false; }

// False stands both for no goods and for a query that failed, as nothing is shown or reported.
bool clsZLG::ImaRobe(int id) {
    try {
        return dba_.RunSPReturnInt(QStringLiteral("s_Zag_Lag_Ima_Robe"), {ceo("@ZlgId", id)}) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// One type, or none, answers false and two or more answer true; an error also answers false.
bool clsZLG::ImaViseTipovaULageru(int id) {
    try {
        return dba_.RunSPReturnInt(QStringLiteral("s_Zag_Lag_Broj_Tipova"), {ceo("@ZlgId", id)}) >
               1;
    } catch (const std::exception&) {
        return false;
    }
}

// Three outcomes matter to the callers below: a positive id is a hit, a negative value means that
// there is no such location, and 0 that the look-up failed. With zaPrenos the search runs on the
// transfer connection for firm komIdServer; otherwise it uses the active firm and ignores
// komIdServer.
int clsZLG::NadjiZlgIdPoRednomBroju(int rbr, bool zaPrenos, int komIdServer) {
    // Inside this method the variable hides the helper function of the same name.
    const QString imeZLG = QStringLiteral("s_Zag_Lag_Nadji_Po_Rednom_Broju");
    try {
        if (zaPrenos)
            return dba_.RunSPReturnIntegerZaPrenos(
                imeZLG, {ceo("@RedBr", rbr), ceo("@KomId", komIdServer)});
        return dba_.RunSPReturnInteger(imeZLG, {ceo("@RedBr", rbr), parametri::firma()});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorZLG, QStringLiteral("NadjiZlgIdPoRednomBroju"));
        return 0;
    }
}

// Same connections, firm choice and error value as the search by order number, with the name as
// the key.
int clsZLG::NadjiZlgIdPoNazivu(const QString& naziv, bool zaPrenos, int komIdServer) {
    const QString imeZLG = QStringLiteral("s_Zag_Lag_Nadji_Po_Nazivu");
    try {
        if (zaPrenos)
            return dba_.RunSPReturnIntegerZaPrenos(
                imeZLG, {tekstBezSecenja("@Naziv", 100, naziv), ceo("@KomId", komIdServer)});
        return dba_.RunSPReturnInteger(imeZLG,
                                       {tekstBezSecenja("@Naziv", 100, naziv), parametri::firma()});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorZLG, QStringLiteral("NadjiZlgIdPoNazivu"));
        return 0;
    }
}

int clsZLG::NadjiZlgIdIzvorZaDiskont(int idDiskont) {
    try {
        // A negative answer is lifted to 0, so callers see either an id or 0: -1 becomes 0 and 15
        // stays 15. An error also gives 0, but after a message.
        return std::max(0, dba_.RunSPReturnInt(QStringLiteral("s_Zag_Lag_Nadji_Izvor_Za_Diskont"),
                                               {ceo("@ZlgId", idDiskont)}));
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZLG, kGreskaListe);
        return 0;
    }
}

// Narrows the search for the source to one article. Unlike the method above, it returns the
// procedure's value without lifting negatives to 0.
int clsZLG::NadjiZlgIdIzvorZaDiskontPoRobi(int idDiskont, int robId) {
    try {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Zag_Lag_Nadji_Id_Za_Diskont_Po_Robi"),
                                       {ceo("@ZlgId", idDiskont), ceo("@RobId", robId)});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZLG, kGreskaListe);
        return 0;
    }
}

int clsZLG::NadjiZlgIdNaServeruZaPrenos(int id, int komIdServer) {
    // Ids below 1 stand for no location and are answered without a query.
    if (id < 1) return 0;
    // The load supplies lngRbr for the search and also the values that the copy is written from,
    // so it can't be left out or moved below. It replaces whatever location this object held.
    if (!PostaviSvojstva(id)) return 0;
    const int nadjen = NadjiZlgIdPoRednomBroju(lngRbr, true, komIdServer);
    // A look-up that failed (0) is no missing location: nothing is created.
    if (nadjen >= 0) return nadjen;
    // Reached only with a negative result: a look-up giving 12 returns 12, 0 returns 0 and -1
    // leads here. The new row's id is returned, or -1 if creating it failed.
    return NapraviLagerNaServeruZaPrenos(id, komIdServer);
}

// The opposite direction: the location is read over the transfer connection and searched for by
// order number in the active firm. The second parameter is not used.
int clsZLG::NadjiZlgIdUAgenciji(int idPrenos, const QString&) {
    if (idPrenos < 1) return 0;
    if (!PostaviSvojstvaZaPrenos(idPrenos)) return 0;
    // The 0 for komIdServer has no effect here, since the local search takes the active firm.
    const int nadjen = NadjiZlgIdPoRednomBroju(lngRbr, false, 0);
    // A look-up that failed (0) is no missing location: nothing is created.
    if (nadjen >= 0) return nadjen;
    return NapraviLagerUAgenciji(idPrenos);
}

// The properties loaded for the location written as a new row: links are not carried over,
// Fl_Id and Zlg_Lokalni keep the table's defaults. No activity row.
int clsZLG::napraviKopiju(bool naPrenos, int komId) {
    // komId is the firm in the target database, which need not have the same id as the local one.
    // The order number is carried over, and by it later look-ups find the copy again instead of
    // making another.
    const modOpsti::ListaParametara l = {ceo("@KomId", komId),
                                         ceo("@RedBr", lngRbr),
                                         tekstBezSecenja("@Naziv", 100, strNaziv),
                                         tekstBezSecenja("@Adresa", 150, strAdresa),
                                         logicki("@ProdCen", blnProdCen),
                                         logicki("@TudjaRoba", blnTudjaRoba),
                                         logicki("@NasLager", blnNasLager),
                                         logicki("@Veleprodaja", blnVeleprodaja),
                                         logicki("@Maloprodaja", blnMaloprodaja),
                                         logicki("@Komision", blnKomision),
                                         logicki("@Diskont", blnDiskont),
                                         logicki("@Magacini", blnMagacini),
                                         logicki("@Aktivan", blnAktivan),
                                         logicki("@Finansijski", blnFinansijski)};
    const QString imeZLG = QStringLiteral("s_Zag_Lag_Kopija");
    const int id =
        naPrenos ? dba_.RunSPReturnIntegerZaPrenos(imeZLG, l) : dba_.RunSPReturnInteger(imeZLG, l);
    // An id below 1 is raised as an error, so both callers report it and answer -1, just as for a
    // database failure.
    if (id < 1) throw Greska(kIzvorZLG, QStringLiteral("Lager nije upisan."));
    return id;
}

// Doesn't load anything: the first parameter is unused and the copy is made from the properties as
// they stand, so the location must be loaded beforehand, as NadjiZlgIdNaServeruZaPrenos does.
int clsZLG::NapraviLagerNaServeruZaPrenos(int, int komIdServer) {
    try {
        return napraviKopiju(true, komIdServer);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorZLG, QStringLiteral("NapraviLagerNaServeruZaPrenos"));
        return -1;
    }
}

int clsZLG::NapraviLagerUAgenciji(int idPrenos) {
    try {
        // Loads the location itself, so it can be called without an earlier load. A failed load
        // empties the properties, and the exception stops a blank location from being written.
        if (!PostaviSvojstvaZaPrenos(idPrenos))
            throw Greska(kIzvorZLG, QStringLiteral("Lager ne postoji."));
        // Writes on the local side, under the firm of the current session.
        return napraviKopiju(false, sesija().lngKomId);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorZLG, QStringLiteral("NapraviLagerUAgenciji"));
        return -1;
    }
}

}  // namespace zorel
