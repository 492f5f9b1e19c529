/*
 * Reads, numbers, stores and deletes customer orders and their lines, and turns an order into an
 * invoice. Reading methods replace one of the object's recordsets, which the caller, the ticket
 * printing or a conversion then goes through; after a failed read it is empty. Adding, changing
 * and deleting an order, and the wholesale conversion, run in a Transakcija that Potvrdi commits,
 * so their steps stand together. Retail conversions are not made here but handed to functions set
 * through PorudzbeUMaloprodaju. Many methods turn an exception into 0 or false, so callers must
 * test the result.
 */
#include "sales/porudzbe/clsPorudzbaKupca.h"

#include "sales/porudzbe/UpitiPorudzbe.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "sales/izlazne/FakturisanjeRacuna.h"
#include "sales/izlazne/UsloviKupca.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"

namespace zorel {
namespace {

const QString kIzvorPorudzbe = QStringLiteral("BUS.Porudzbenica");
const QString kNaslovPorudzbe = QStringLiteral("Porud`ba");

// A refusal of the numbering, told under the dialog's title; 0.
int odbijenaPorudzba(const QString& poruka) {
    modOpsti::PrikaziGresku(kNaslovPorudzbe, poruka);
    return 0;
}

// The call's result; an error is reported under the member's name and gives 0.
template <class F>
int prijavljeno(const char* clan, F&& f) {
    // The template returns int, so it suits calls that give an id or a whole number;
    // DajPorucenuKolicinu does without it because a quantity of 2.5 would be cut to 2.
    try {
        return f();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPorudzbe, QLatin1String(clan));
        return 0;
    }
}

// Turns a count of affected rows into success: 0 rows is a failure just like an exception. Unlike
// prijavljeno it reports nothing itself.
template <class F>
bool uspelo(F&& f) {
    try {
        return f() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Whether a row of a table that names orders (when the table exists) names this one.
bool imenovana(const QSqlDatabase& db, int ziporId) {
    // A name of a table cannot be bound as a value, so it is joined into the text; it comes from
    // this fixed list. Tables without a Zipor_Id column are passed over, since counting in them
    // would raise an error and stop the deletion. A new table that refers to orders belongs in
    // this list, or Brisi will not notice its rows.
    for (const char* tabela : {"Zi_Rac", "Zim_Rac", "Zi_Otp", "Rate"}) {
        const QString t = QLatin1String(tabela);
        if (!Sql::kolone(db, t).contains(s("Zipor_Id"), Qt::CaseInsensitive)) continue;
        if (Sql::skalar(db, s("SELECT COUNT(*) FROM ") + t + s(" WHERE Zipor_Id = :z"),
                        {{s("z"), ziporId}})
                .toInt() > 0)
            return true;
    }
    return false;
}

// A list procedure's rows; a failed call leaves the recordset empty (reported by DBAccess).
RecordSet lista(const char* procedura, const ListaParametara& l) {
    try {
        return DBAccess().RunSPReturnRS(QLatin1String(procedura), l);
    } catch (const std::exception&) {
        return RecordSet();
    }
}

// A stop of a conversion: the error report carries no error text.
[[noreturn]] void zastoj() { throw Greska(kIzvorPorudzbe, QString()); }

// The own bank account with the lowest ordinal (then the lowest id) of the firm's legal
// person; 0 when it has none.
int prviTekuciRacunFirme() {
    // plId is filled through the pointer; left unset it reads as 0, which means no account.
    // NapraviVeleprodajniRacun takes that 0 as a reason to stop.
    QVariant plId;
    PravnoLiceAktivneFirme(&plId);
    if (plId.toInt() <= 0) return 0;
    clsTekuciRacun tr;
    tr.Izlistaj(plId.toInt(), 0);
    return UpitiPorudzbe::prviPoRedu(tr.rsLista, "Tr_Id", "Tr_Red_Br");
}

// A wholesale line's price: at a location at selling prices the article's one position's
// selling price when above 0, else the ordered price; elsewhere the article's price.
double veleprodajnaCena(const clsZLG& zlg, const fakturisanje::ArtikalRacuna& a,
                        double cenaPorudzbe) {
    // With 100 ordered, a position priced 120 gives 120, while a missing position or one priced 0
    // gives 100. At a location without selling prices the ordered 100 plays no part and a.cena is
    // used. dblProdCen is read after PostaviSvojstvaPozicije has found the position, never before.
    if (zlg.blnProdCen) {
        clsSLG slg;
        const double prodCen =
            slg.PostaviSvojstvaPozicije(zlg.lngZlgId, a.robId) > 0 ? slg.dblProdCen : 0.0;
        return prodCen > 0 ? prodCen : cenaPorudzbe;
    }
    return a.cena;
}

}  // namespace

namespace PorudzbeUMaloprodaju {
namespace {
// The static inside the function is built at its first use, so postavi works even when called
// while other global objects are still being set up.
Konverzije& postavljene() {
    static Konverzije k;
    return k;
}
}  // namespace
// Replaces the whole set: a call that fills in one conversion drops the other if it was set
// earlier.
void postavi(Konverzije k) { postavljene() = std::move(k); }
const Konverzije& konverzije() { return postavljene(); }
}  // namespace PorudzbeUMaloprodaju

// Loads the header into rsZJedno. The cursor and row of an earlier order are gone even when this
// call fails, so test for rows before reading.
void clsPorudzbaKupca::Vidi(int ziporId) {
    rsZJedno = lista("s_Zi_Por_Vidi", {parametri::ceo(s("@ZiporId"), ziporId)});
}

void clsPorudzbaKupca::IzlistajStavke(int ziporId) {
    rsSlista = lista("s_Si_Por_Lista", {parametri::ceo(s("@ZiporId"), ziporId)});
}

void clsPorudzbaKupca::VidiStavku(int siporId) {
    rsSJedno = lista("s_Si_Por_Vidi", {parametri::ceo(s("@SiporId"), siporId)});
}

void clsPorudzbaKupca::IzlistajZaPrenos() {
    rsZlista = lista("s_Zi_Por_Lista_Za_Prenos", {parametri::firma()});
}

void clsPorudzbaKupca::IzlistajZaIsporuku(int, int) {
    rsZlista = lista("s_Zi_Por_Lista_Za_Isporuku", {parametri::firma()});
}

void clsPorudzbaKupca::IzlistajPoslovneJediniceIzStavki(int ziporId) {
    rsPJ = lista("s_Si_Por_Lista_PJ", {parametri::ceo(s("@ZiporId"), ziporId)});
}

// A failed call also gives 0 and is not reported here, so 0 does not prove that the lines name no
// unit.
int clsPorudzbaKupca::DajBrojPoslovnihJedinicaIzStavki(int ziporId) {
    try {
        return DBAccess().RunSPReturnInteger(s("s_Si_Por_Broj_PJ"),
                                             {parametri::ceo(s("@ZiporId"), ziporId)});
    } catch (const std::exception&) {
        return 0;
    }
}

void clsPorudzbaKupca::Morik_RealizacijaPorudzbi(const QDateTime& od, const QDateTime& doDatuma,
                                                 int zlgId, int robId) {
    rsZlista = lista(
        "s_Zi_Por_Morik_Realizacija",
        {parametri::firma(), parametri::datum(s("@Od"), od), parametri::datum(s("@Do"), doDatuma),
         parametri::ceo(s("@ZlgId"), zlgId), parametri::ceo(s("@RobId"), robId)});
}

// A negative answer is raised to 0, so -1 from the procedure and a failed call both reach the
// caller as "none found".
int clsPorudzbaKupca::NadjiKupcaStana(int robId) {
    return prijavljeno("NadjiKupcaStana", [&] {
        return std::max(0, DBAccess().RunSPReturnInteger(
                               s("s_Zi_Por_Nadji_Kupca_Stana"),
                               {parametri::firma(), parametri::ceo(s("@RobId"), robId)}));
    });
}

int clsPorudzbaKupca::NadjiPoRobi(int robId) {
    return prijavljeno("NadjiPoRobi", [&] {
        return std::max(0, DBAccess().RunSPReturnInteger(
                               s("s_Zi_Por_Nadji_Po_Robi"),
                               {parametri::firma(), parametri::ceo(s("@RobId"), robId)}));
    });
}

double clsPorudzbaKupca::DajPorucenuKolicinu(int robId, bool stavkaSastavnice) {
    try {
        return DBAccess().RunSPReturnDouble(
            s("s_Si_Por_Daj_Porucenu_Kolicinu"),
            {parametri::ceo(s("@RobId"), robId),
             parametri::logicki(s("@StavkaSastavnice"), stavkaSastavnice)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPorudzbe, s("DajPorucenuKolicinu"));
        return 0;
    }
}

// Anything but exactly one changed row throws, so an id without an order is not passed over. There
// is no catch here: NapraviVeleprodajniRacun relies on the exception to give up the invoice as
// well.
void clsPorudzbaKupca::OznaciRealizovanu(int ziporId) {
    if (Sql::izvrsi(modBaza::cnBaza(),
                    s("UPDATE Zi_Por SET Zipor_Realizovana = 1 WHERE Zipor_Id = :z"),
                    {{s("z"), ziporId}}) != 1)
        zastoj();
}

// Takes back the realised mark, unless an invoice still names the order. The check is part of the
// UPDATE, so it and the write are one statement. An order that keeps its mark is not an error, and
// the caller is not told; database errors pass through to it.
void clsPorudzbaKupca::OtvoriBezRacuna(int ziporId) {
    if (ziporId <= 0) return;
    const QSqlDatabase db = modBaza::cnBaza();
    QString sql =
        s("UPDATE Zi_Por SET Zipor_Realizovana = 0 WHERE Zipor_Id = :z AND NOT EXISTS (SELECT 1 "
          "FROM Zi_Rac r WHERE r.Zipor_Id = :zr)");
    Sql::Vezivanja v{{s("z"), ziporId}, {s("zr"), ziporId}};
    // The retail invoices where their subsystem is there.
    if (Sql::kolone(db, s("Zim_Rac")).contains(s("Zipor_Id"), Qt::CaseInsensitive)) {
        sql += s(" AND NOT EXISTS (SELECT 1 FROM Zim_Rac m WHERE m.Zipor_Id = :zm)");
        v.push_back({s("zm"), ziporId});
    }
    Sql::izvrsi(db, sql, v);
}

// Passes this object along, so that the conversion can use its methods and recordsets. With no
// conversion set the result is 0, the same as for an invoice that was not made.
int clsPorudzbaKupca::NapraviRacun(int ziporId, int zimId, int korId) {
    const auto& k = PorudzbeUMaloprodaju::konverzije().racun;
    return k ? k(*this, ziporId, zimId, korId) : 0;
}

int clsPorudzbaKupca::NapraviMaloprodajniRacunZaKnjizare(int ziporId) {
    const auto& k = PorudzbeUMaloprodaju::konverzije().zaKnjizare;
    return k ? k(*this, ziporId) : 0;
}

// Makes a wholesale invoice of the order and returns its id. Reading the order, writing the
// invoice and marking the order as realised share one transaction. A stop through zastoj lands in
// the catch below like other errors, is reported there and gives 0, with the commit not reached.
int clsPorudzbaKupca::NapraviVeleprodajniRacun(int ziporId, const QString&, const QString&, int) {
    try {
        Transakcija t;
        Vidi(ziporId);
        IzlistajStavke(ziporId);
        RecordSet& z = rsZJedno;
        if (!z.IsOpen() || z.RecordCount() == 0 || !rsSlista.IsOpen()) zastoj();
        z.MoveFirst();
        // A Null or negative key becomes 0, the value the classes here use for "not set".
        const auto id = [](const RecordSet& rs, const char* k) {
            return std::max(0, rs.value(QLatin1String(k)).toInt());
        };
        clsZir zir;
        if (!zir.PostaviInicijalneVrednosti(false)) zastoj();
        // Looked up before the invoice is written, so a firm without an account stops the
        // conversion early.
        const int trId = prviTekuciRacunFirme();
        if (trId <= 0) zastoj();
        const QDateTime danas(Sat::danas(), QTime(0, 0));
        const QDateTime valuta = z.value(s("Zipor_Valuta")).toDateTime();
        zir.datDatum = danas;
        zir.lngPlId = id(z, "Pl_Id");
        // The buyer's unit and terms as a new invoice for the buyer takes them; the order's due
        // date when it is still ahead.
        const usloviKupca::Uslovi uslovi =
            usloviKupca::Za(id(z, "Pl_Id"), id(z, "Pj_Id"), danas.date(), valuta);
        zir.lngPjIdKupca = uslovi.pjId;
        zir.lngFlIdAkviziter = id(z, "Fl_Id_Prodavac");
        zir.lngZiporId = ziporId;
        zir.lngNplId = 1;
        zir.lngTrId = trId;
        zir.lngZlgId = modLager::DajPodrazumevaniZlgId({}, true).toInt();
        zir.blnImaPorez = true;
        zir.datDPO = danas;
        zir.datValuta = uslovi.valuta;
        clsZLG zlg;
        // The location must be loaded before the lines are written, because veleprodajnaCena reads
        // its blnProdCen and lngZlgId for the price of a line.
        if (!zlg.PostaviSvojstva(zir.lngZlgId)) zastoj();
        // Each line is written once with its final values, numbered from 1; the revenue lines
        // and the stored totals are rebuilt once, before the commit.
        const int zirId = fakturisanje::upisiRacun(zir, [&](int noviId, clsSir& sir) {
            int redBr = 0;
            // The loop starts where the cursor of rsSlista stands, with no MoveFirst, so nothing
            // between IzlistajStavke and here may move it.
            for (RecordSet& rs = rsSlista; !rs.Eof(); rs.MoveNext()) {
                const fakturisanje::ArtikalRacuna a = UpitiPorudzbe::artikalStavke(rs);
                fakturisanje::dodajStavku(
                    sir, noviId, a, ++redBr, QString(),
                    modStandardneFunkcije::DajBrojPolja(rs.value(s("Sipor_Kolicina"))),
                    veleprodajnaCena(
                        zlg, a, modStandardneFunkcije::DajBrojPolja(rs.value(s("Sipor_Cena")))),
                    modStandardneFunkcije::DajBrojPolja(rs.value(s("Sipor_Rabat"))));
            }
        });
        if (zirId <= 0) zastoj();
        // Comes after the invoice has an id and before the commit: an invoiced order cannot stay
        // open, nor can an order be marked without its invoice.
        OznaciRealizovanu(ziporId);
        t.Potvrdi();
        return zirId;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPorudzbe, s("NapraviVeleprodajniRacun"));
        return 0;
    }
}

// Fills rsZlista with the orders of the session's firm, narrowed by the filters that are given: an
// id of 0 or less and an invalid date add no condition. Each condition is added together with its
// bound value, and the two must stay paired. Both dates are inclusive but compare the time as
// well: an upper bound of 5 March 00:00 leaves out an order dated 5 March 10:00.
void clsPorudzbaKupca::Izlistaj(int robId, int plId, const QDateTime& od,
                                const QDateTime& doDatuma) {
    QString sql = UpitiPorudzbe::lista(modBaza::cnBaza()) + s(" WHERE z.Kom_Id = :Kom");
    Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}};
    if (robId > 0) {
        sql +=
            s(" AND EXISTS (SELECT 1 FROM Si_Por s WHERE s.Zipor_Id = z.Zipor_Id AND s.Rob_Id "
              "= :Rob)");
        v.push_back({s("Rob"), robId});
    }
    if (plId > 0) {
        sql += s(" AND z.Pl_Id = :Pl");
        v.push_back({s("Pl"), plId});
    }
    if (od.isValid()) {
        sql += s(" AND z.Zipor_Datum >= :Od");
        v.push_back({s("Od"), od});
    }
    if (doDatuma.isValid()) {
        sql += s(" AND z.Zipor_Datum <= :Do");
        v.push_back({s("Do"), doDatuma});
    }
    // Emptied before the query, so that a failure, which is not passed on, leaves no rows of an
    // earlier list behind.
    rsZlista = RecordSet();
    try {
        rsZlista = Sql::upit(modBaza::cnBaza(), sql, v);
    } catch (const std::exception&) {
    }
}

// Deletes an order with its lines, unless an invoice, a delivery note or an instalment table names
// it. The lines go first, since they refer to the header. Success means that exactly one header
// row was deleted; in other cases the user sees the message and the result is false.
bool clsPorudzbaKupca::Brisi(int ziporId) {
    bool obrisana = false;
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const Sql::Vezivanja id{{s("z"), ziporId}};
        Transakcija t;
        if (!imenovana(db, ziporId)) {
            Sql::izvrsi(db, s("DELETE FROM Si_Por WHERE Zipor_Id = :z"), id);
            obrisana = Sql::izvrsi(db, s("DELETE FROM Zi_Por WHERE Zipor_Id = :z"), id) == 1;
        }
        // Without a deleted header the commit is left out, so that the removal of the lines is not
        // made final on its own.
        if (obrisana) t.Potvrdi();
    } catch (const std::exception&) {
        obrisana = false;
    }
    if (!obrisana) modOpsti::PrikaziGresku(s("Porud`benica"), s("Neuspe{no brisanje"));
    return obrisana;
}

// Discards what z held and fills in the proposals for a new order. brDok and predlozeniBrDok start
// out equal, which is how Dodaj later recognises a number the user left alone. Nothing is reserved
// here: two workstations can be shown the same number, and Dodaj settles it when storing.
void clsPorudzbaKupca::PostaviInicijalneVrednosti(ZaglavljePorudzbe& z) {
    z = ZaglavljePorudzbe{};
    z.redBr = modStandardneFunkcije::DajSledeciBroj(s("Zi_Por"), s("Zipor_Red_Br"));
    z.brDok = z.predlozeniBrDok = SledeciBroj(Sat::danas().year());
    z.datum = z.valuta = QDateTime(Sat::danas(), QTime(0, 0));
}

// The year is matched against Zipor_Datum, so numbers run separately for each year. Dodaj passes
// the year of the order's own date, which can differ from the current one used for the first
// proposal.
QString clsPorudzbaKupca::SledeciBroj(int godina) {
    return modStandardneFunkcije::DajSledecuSifru(
        s("Zi_Por"), s("Zipor_Br_Dok"),
        {{.kolona = s("Zipor_Datum"), .vrednost = godina, .godina = true}}, 7, QString(),
        modStandardneFunkcije::SufiksGodine(), s("0"), true);
}

// Describes where an ordinal must be unique: among the orders of the year of datum. The id is 0
// for an order not yet stored and the order's own key when it is being changed.
RedniBroj::Opseg clsPorudzbaKupca::OpsegRednogBroja(const QDateTime& datum, int ziporId) {
    return {.tabela = s("Zi_Por"),
            .kolona = s("Zipor_Red_Br"),
            .kolonaDatuma = s("Zipor_Datum"),
            .godina = datum.date().year(),
            .kljuc = s("Zipor_Id"),
            .id = ziporId};
}

// The same scope for the document number, with its own column. Its lock is that of the ordinal's
// scope, always built with id 0, so adding and changing orders of one year meet at the same lock.
// The lambda holds its copy of the scope and stays usable after this function returns.
RedniBroj::Opseg clsPorudzbaKupca::OpsegBroja(const QDateTime& datum, int ziporId) {
    RedniBroj::Opseg o = OpsegRednogBroja(datum, ziporId);
    o.kolona = s("Zipor_Br_Dok");
    o.zakljucaj = [r = OpsegRednogBroja(datum, 0)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Stores a new header and returns its id, or 0 after a refusal or an error that has been shown. z
// may come back with another redBr and brDok than it went in with, so the caller should show the
// numbers from z afterwards. With naPrenosu the values go to the transfer database as they are,
// without the numbering below.
int clsPorudzbaKupca::Dodaj(ZaglavljePorudzbe& z, bool naPrenosu) {
    // The transfer database numbers its own orders (the ordinal asked of it beforehand).
    if (naPrenosu)
        return prijavljeno("Dodaj", [&] {
            return DBAccess().RunSPReturnIntegerZaPrenos(
                s("s_Zi_Por_Dodaj"), dokument::parametri(z, kZipor, true) << parametri::firma());
        });
    try {
        Transakcija t;
        // Taken under the scope's lock: what another workstation stored meanwhile gives way to
        // the next free one.
        z.redBr = RedniBroj::Uzmi(OpsegRednogBroja(z.datum, 0), z.redBr);
        // Decides what happens when the number is taken. If 15 was proposed and left alone, the
        // next free number replaces it; if the user typed 15, the order is refused, because a
        // typed number must not be changed silently.
        const bool predlog = !z.predlozeniBrDok.isEmpty() && z.brDok == z.predlozeniBrDok;
        const std::optional<QString> broj =
            RedniBroj::UzmiBroj(OpsegBroja(z.datum, 0), z.brDok, predlog,
                                [&] { return SledeciBroj(z.datum.date().year()); });
        // The transaction is ended before the message is shown, so that it is not kept open while
        // the user reads.
        if (!broj) {
            t.Potvrdi();  // nothing written
            return odbijenaPorudzba(RedniBroj::PorukaDuplikataBroja());
        }
        z.brDok = *broj;
        // Keeps the pair equal after a replacement, so that the number in z still counts as a
        // proposal and not as typed.
        if (predlog) z.predlozeniBrDok = z.brDok;
        const int id = DBAccess().RunSPReturnInteger(
            s("s_Zi_Por_Dodaj"), dokument::parametri(z, kZipor, true) << parametri::firma());
        t.Potvrdi();
        return id;
    } catch (const std::exception& e) {
        // A duplicate that the database itself rejects is told as a refusal of the number, not as
        // a general error.
        if (RedniBroj::JeDuplikat(e)) return odbijenaPorudzba(RedniBroj::PorukaDuplikata(e));
        modOpsti::PrijaviGresku(e, kIzvorPorudzbe, s("Dodaj"));
        return 0;
    }
}

// Changes a header and returns whether a row was changed. It first reads the stored numbers and
// date, since what must be checked depends on what differs from them. A refused number is shown to
// the user; an error that is not a duplicate gives false without a message from here.
bool clsPorudzbaKupca::Izmeni(int ziporId, const ZaglavljePorudzbe& z) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const Sql::Vezivanja id{{s("z"), ziporId}};
        Transakcija t;
        // A number kept as it stands (a repeat an older database holds among them) stays; one
        // changed, or moved into another year, must be free there.
        const RecordSet bio = Sql::upit(
            db, s("SELECT Zipor_Red_Br, Zipor_Br_Dok, Zipor_Datum FROM Zi_Por WHERE Zipor_Id = :z"),
            id);
        // Both flags stay false when the order is not found; the change procedure is then still
        // called, and its row count decides the result.
        bool redBr = false, broj = false;
        if (!bio.Eof()) {
            const QDateTime datum = bio.value(s("Zipor_Datum")).toDateTime();
            // An order with number 15 moved from 2023 to 2024 has both numbers checked although
            // they are unchanged, as 15 may be in use in 2024. A stored date that is missing
            // counts as a move too.
            const bool premesten = !datum.isValid() || datum.date().year() != z.datum.date().year();
            redBr =
                premesten ||
                int(modStandardneFunkcije::DajBrojPolja(bio.value(s("Zipor_Red_Br")))) != z.redBr;
            // Spaces around the number are ignored on both sides, so padding in the stored value
            // does not pass for a change.
            broj = premesten ||
                   modStandardneFunkcije::DajTekstPolja(bio.value(s("Zipor_Br_Dok"))).trimmed() !=
                       z.brDok.trimmed();
            QString odbijeno;
            // The order's own id goes into both scopes, and the flags say which of the two numbers
            // needs the check. An empty answer means that nothing was refused.
            odbijeno = RedniBroj::OdbijenaIzmena(OpsegRednogBroja(z.datum, ziporId), redBr, z.redBr,
                                                 OpsegBroja(z.datum, ziporId), broj, z.brDok);
            if (!odbijeno.isEmpty()) {
                // Ends the transaction before the message, as in Dodaj.
                t.Potvrdi();  // nothing written
                odbijenaPorudzba(odbijeno);
                return false;
            }
        }
        const bool izmenjena =
            DBAccess().RunSPReturnInt(
                s("s_Zi_Por_Izmeni"),
                dokument::parametriIzmene(z, kZipor, parametri::ceo(s("@ZiporId"), ziporId))) > 0;
        // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
        if (izmenjena)
            RedniBroj::OcistiPonovljene(
                s("Zi_Por"), s("Zipor_Id"), ziporId,
                {{redBr, s("Zipor_Red_Br_Ponovljen")}, {broj, s("Zipor_Br_Dok_Ponovljen")}});
        t.Potvrdi();
        return izmenjena;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) odbijenaPorudzba(RedniBroj::PorukaDuplikata(e));
        return false;
    }
}

int clsPorudzbaKupca::DodajStavku(const StavkaPorudzbe& st) {
    return prijavljeno("Dodaj", [&] {
        return DBAccess().RunSPReturnInteger(s("s_Si_Por_Dodaj"),
                                             dokument::parametri(st, kSipor, true));
    });
}

// Sends the line to the transfer database, so st.ziporId must be the key the order has there, not
// its key in the own database.
int clsPorudzbaKupca::DodajStavkuNaServer(const StavkaPorudzbe& st) {
    return prijavljeno("DodajStavkuNaServer", [&] {
        return DBAccess().RunSPReturnIntegerZaPrenos(s("s_Si_Por_Dodaj"),
                                                     dokument::parametri(st, kSipor, true));
    });
}

// A changed st.ziporId has no effect here, since its row in kSipor is marked for the add; a line
// is not moved to another order this way.
bool clsPorudzbaKupca::IzmeniStavku(int siporId, const StavkaPorudzbe& st) {
    return uspelo([&] {
        return DBAccess().RunSPReturnInt(
            s("s_Si_Por_Izmeni"),
            dokument::parametriIzmene(st, kSipor, parametri::ceo(s("@SiporId"), siporId)));
    });
}

// Writes many rebates in one transaction, so they are committed together. The pairs are (line id,
// rebate). An empty list is a success and opens no transaction. The result does not tell whether
// the ids exist: no row count is checked.
bool clsPorudzbaKupca::IzmeniRabateStavki(const std::vector<std::pair<int, double>>& rabati) {
    if (rabati.empty()) return true;
    QVariantList ids, vrednosti;
    for (const auto& [id, rabat] : rabati) {
        ids << id;
        vrednosti << rabat;
    }
    try {
        Transakcija t;
        // The names and the value lists match by position: Rabat with vrednosti, SiporId with ids.
        // Swapping one pair alone would write ids as rebates.
        Sql::izvrsiZaRedove(modBaza::cnBaza(),
                            s("UPDATE Si_Por SET Sipor_Rabat = :Rabat WHERE Sipor_Id = :SiporId"),
                            {s("Rabat"), s("SiporId")}, {vrednosti, ids});
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Gives false also when no line has this id, because uspelo asks for at least one affected row.
bool clsPorudzbaKupca::BrisiStavku(int siporId) {
    return uspelo([&] {
        return DBAccess().RunSPReturnInt(s("s_Si_Por_Brisi"),
                                         {parametri::ceo(s("@SiporId"), siporId)});
    });
}

int clsPorudzbaKupca::SledeciRedBrStavke(int ziporId) {
    return int(modStandardneFunkcije::DajBrojPolja(Sql::skalar(
               modBaza::cnBaza(), s("SELECT MAX(Sipor_Red_Br) FROM Si_Por WHERE Zipor_Id = :z"),
               {{s("z"), ziporId}}))) +
           1;
}

// To be asked before Dodaj with naPrenosu, which sends z.redBr unchanged. A result of 0 means that
// the call failed and was reported, so it should not be used as an ordinal.
int clsPorudzbaKupca::SledeciRbrNaServeruZaPrenos(int godina) {
    return prijavljeno("SledeciRbrNaServeruZaPrenos", [&] {
        return DBAccess().RunSPReturnIntegerZaPrenos(
            s("s_Zi_Por_Sledeci_Red_Br"),
            {parametri::firma(), parametri::ceo(s("@Godina"), godina)});
    });
}

}  // namespace zorel
