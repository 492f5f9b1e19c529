/*
 * Numbers, stores, changes, deletes and lists the pre-invoices of Zi_Pred, and copies one into an
 * invoice or a retail invoice. The object's fields are the shared state: they are filled with
 * defaults or from a stored row, then the writing methods check them, settle the numbers and hand
 * them on as parameters. Numbers run separately for pre-invoices with and without a stock
 * location, and by the year of the document's date. A write or copy runs in one transaction,
 * confirmed only when complete. Dodaj, Izmeni and NapraviRacun return a positive id on success, 0
 * for a refusal and -1 for a failure.
 */
#include "sales/predracuni/clsIzlazniPredracun.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "sales/avansi/MaloprodajniRacuni.h"
#include "sales/izlazne/UsloviKupca.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/predracuni/Predracun.h"
#include "sales/predracuni/UpitiPredracuna.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"

namespace zorel {
namespace {

// Serves both as the source name in errors and as the source recorded with a user's activity, so
// changing it also changes how new activity entries are labelled.
const QString kIzvorZipr = QStringLiteral("Zi_Pred");
const QString kNaslovZipr = QStringLiteral("Predra~un");

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;
using modStandardneFunkcije::Uslov;

// 30 December 1899 is day zero of OLE Automation dates, so a date on or before it counts as not
// entered, the same as an invalid one.
bool bezDatumaZipr(const QDateTime& d) { return !d.isValid() || d.date() <= QDate(1899, 12, 30); }

// Records an activity of the signed-in user; an id of 0 or less records nothing.
void aktivnostZipr(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(kIzvorZipr, vrsta, sesija().lngKorId, id,
                                                   QString());
}

// A table without columns is taken as missing. The lists ask this before naming an optional table,
// because a SELECT over a missing table would fail as a whole.
bool imaTabeluZipr(const char* tabela) {
    return !Sql::kolone(modBaza::cnBaza(), QLatin1String(tabela)).isEmpty();
}

// The numbering scope of a kind: with no stock location, or with one.
std::vector<Uslov> vrstaPredracuna(bool mlp) {
    if (mlp) return {Uslov{s("Zlg_Id"), QVariant()}};
    return {Uslov{.kolona = s("Zlg_Id"), .vrednost = 0, .vece = true}};
}

// The same kind as the unique indexes have it.
QString uslovVrste(bool mlp) {
    // COALESCE puts NULL and 0 in the same kind, which agrees with the lngZlgId <= 0 test on the
    // object, where -1 means no location.
    return mlp ? s("COALESCE(Zlg_Id, 0) = 0") : s("COALESCE(Zlg_Id, 0) > 0");
}

// A refusal of the numbering, told under the check's title; 0.
int odbijenZipr(const QString& poruka) {
    // Returning 0 lets a caller refuse in one statement and keeps a refusal, already explained to
    // the user, apart from the -1 of a failure.
    modOpsti::PrikaziGresku(kNaslovZipr, poruka);
    return 0;
}

// The criteria as a WHERE part over "z" with its bindings.
QString uslovListe(const UslovZipr& u, Sql::Vezivanja& v) {
    // The firm's condition is unconditional, so the text always starts with WHERE and every later
    // piece, here or in a caller, can simply begin with AND.
    QString w = s(" WHERE z.Kom_Id = :Kom");
    v.push_back({s("Kom"), sesija().lngKomId});
    if (u.maloprodajni)
        w += *u.maloprodajni ? s(" AND COALESCE(z.Zlg_Id, 0) = 0")
                             : s(" AND COALESCE(z.Zlg_Id, 0) > 0");
    if (u.plId) {
        w += s(" AND z.Pl_Id = :Pl");
        v.push_back({s("Pl"), *u.plId});
    }
    // Open means that at least half a cent is not yet invoiced. Of 1000.00 with 999.99 invoiced,
    // 0.01 remains and the row stays; with 999.996 invoiced only 0.004 remains and it drops out. A
    // pre-invoice with a total of 0 is not listed either.
    if (u.otvorenZaRacun)
        w +=
            s(" AND COALESCE(z.Zlg_Id, 0) > 0 AND z.Zipr_Vrednost - COALESCE((SELECT "
              "SUM(r2.Zir_Vrednost) FROM Zi_Rac r2 WHERE r2.Zipr_Id = z.Zipr_Id), 0) >= 0.005");
    // Without the Zim_Rac table no retail invoice can exist, so the condition is left out instead
    // of breaking the query.
    if (u.otvorenZaMaloprodajni && imaTabeluZipr("Zim_Rac"))
        w += s(" AND NOT EXISTS (SELECT 1 FROM Zim_Rac m2 WHERE m2.Zipr_Id = z.Zipr_Id)");
    return w;
}

// Ordinals run per year and per kind, so the year has to come first, and the id settles the order
// where both kinds have the same ordinal. The year expression depends on the database engine.
QString redosledListe() {
    return s(" ORDER BY ") +
           Dijalekt::godina(Dijalekt::motor(modBaza::cnBaza()), s("z.Zipr_Datum")) +
           s(", z.Zipr_Red_Br, z.Zipr_Id");
}

// The paid sum: the payment links on the pre-invoice (none while links are not kept).
QString placenoZipr() {
    // Both branches give the column the same name, so readers of the list find Zipr_Placeno
    // whether or not the table exists.
    if (!imaTabeluZipr("Uplate")) return s("0 AS Zipr_Placeno");
    return s(
        "COALESCE((SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Zipr_Id = "
        "z.Zipr_Id), 0) AS Zipr_Placeno");
}

// The list is replaced only after the query has succeeded. A failure shows a message and leaves
// the previous rows in rsLista, and the caller gets no other sign of it.
void napuniZipr(RecordSet& rsLista, const QString& sql, const Sql::Vezivanja& v) {
    try {
        rsLista = Sql::upit(modBaza::cnBaza(), sql, v);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZipr, s("Gre{ka pri osve`avanju."));
    }
}

}  // namespace

// Prepares the object for a new pre-invoice. No transaction is opened here, so the ordinal and the
// number are only proposals; Dodaj settles both when it stores. On false some fields may already
// hold new values.
bool clsIzlazniPredracun::PostaviInicijalneVrednosti(bool mlp) {
    try {
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(s("Zi_Pred"), s("Zipr_Red_Br"),
                                                         vrstaPredracuna(mlp));
        strBrdok = SledeciBroj(mlp, Sat::danas().year());
        // Remembered so that Dodaj can tell an untouched proposal from a number the user typed.
        strPredlozeniBrdok = strBrdok;
        // -1 stands for nothing chosen; Proveri treats any buyer id of 0 or less as missing.
        lngPlId = lngFlId = lngZlgId = lngMagId = lngTrId = -1;
        const QDateTime danas(Sat::danas(), QTime(0, 0));
        datDatum = datValuta = datDatIzj = danas;
        datRokVazenja = QDateTime();
        for (QString* t : {&strBrIzjave, &strNacinPlacanja, &strNacinIsporuke, &strMestoIsporuke,
                           &strOsnov, &strOsoba, &strNapomena})
            *t = s("");
        dblVrednost = 0;
        blnImaPorez = true;
        blnIno = false;
        dblKurs = 1;
        lngValId = 1;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Loads a stored pre-invoice over the object's fields. False covers both an unknown id and a
// failed read.
bool clsIzlazniPredracun::PostaviSvojstva(int ziprId) {
    try {
        const RecordSet rs = Sql::upit(
            modBaza::cnBaza(),
            QLatin1String(sales::predracuni::kZaglavljePredracuna) + s(" WHERE z.Zipr_Id = :Id"),
            {{s("Id"), ziprId}});
        // No field has been touched yet, so an unknown id leaves the object as it was.
        if (rs.Eof()) return false;
        zapis::uZapis(*this, rs, kZipr);
        strPredlozeniBrdok.clear();  // a stored number is no proposal
        for (QString* t : {&strBrdok, &strPL, &strFl, &strPiBKupca, &strNapomena, &strOsnov,
                           &strOsoba, &strNacinIsporuke, &strMestoIsporuke, &strBrDokRacuna})
            *t = t->trimmed();
        // The colon is added even when both parts are blank, so this text is never empty and
        // cannot be used to test whether an account is set.
        strTekuciRacun = strBanka + s(":") + strTrBroj;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The joins give one row per linked invoice, not per pre-invoice. With two invoices and three
// retail invoices a pre-invoice appears six times, each time with its full value and paid sum, so
// adding up those columns over the list counts them repeatedly.
void clsIzlazniPredracun::NapuniListu(const UslovZipr& u) {
    Sql::Vezivanja v;
    const bool mlp = imaTabeluZipr("Zim_Rac");
    QString sql =
        s("SELECT z.*, " ZOREL_IMENA_PREDRACUNA
          ", r.Zir_Red_Br, r.Zir_Br_Dok, v.Val_Naziv, v.Val_Oznaka, ") +
        (mlp ? s("m.Zim_Red_Br, m.Zim_Br_Dok, ") : s("NULL AS Zim_Red_Br, NULL AS Zim_Br_Dok, ")) +
        placenoZipr() +
        s(" FROM Zi_Pred z" ZOREL_SPOJEVI_PREDRACUNA
          " LEFT JOIN Zi_Rac r ON r.Zipr_Id = z.Zipr_Id"
          " LEFT JOIN Valute v ON v.Val_Id = z.Val_Id");
    if (mlp) sql += s(" LEFT JOIN Zim_Rac m ON m.Zipr_Id = z.Zipr_Id");
    // The invoice id comes last in the order, to keep the repeated rows of one pre-invoice in a
    // steady sequence.
    napuniZipr(rsLista, sql + uslovListe(u, v) + redosledListe() + s(", r.Zir_Id"), v);
}

// Leaves out the invoice joins, so each pre-invoice appears once. Only those with a stock location
// are offered; criteria asking for the other kind therefore give an empty list.
void clsIzlazniPredracun::NapuniListuZaIzbor(const UslovZipr& u) {
    Sql::Vezivanja v;
    const QString sql = s("SELECT z.*, " ZOREL_IMENA_PREDRACUNA ", ") + placenoZipr() +
                        s(" FROM Zi_Pred z" ZOREL_SPOJEVI_PREDRACUNA) + uslovListe(u, v) +
                        s(" AND COALESCE(z.Zlg_Id, 0) > 0") + redosledListe();
    napuniZipr(rsLista, sql, v);
}

void clsIzlazniPredracun::NapuniListuZaPorez() { rsLista = RecordSet(); }

void clsIzlazniPredracun::NapuniListuZaPrenos() { rsLista = RecordSet(); }

void clsIzlazniPredracun::IzracunajPorez(int) {
    dblIznosBezPoreza = dblUkupanIznosPoreza = dblIznosPorezaZaUplatu = 0;
}

// One buyer is enough, a legal or a natural person. Only the first failed check is reported, and
// the message is shown here, so callers just return 0.
bool clsIzlazniPredracun::Proveri() const {
    const char* poruka = nullptr;
    if (lngPlId <= 0 && lngFlId <= 0)
        poruka = "Dobavlja~ je obavezan za unos!";
    else if (bezDatumaZipr(datDatum))
        poruka = "Datum je obavezan za unos!";
    else if (strBrdok.isEmpty())
        poruka = "Broj ra~una je obavezan za unos!";
    if (!poruka) return true;
    modOpsti::PrikaziGresku(kNaslovZipr, QLatin1String(poruka));
    return false;
}

namespace {

// The stored total is the items' sum; a rate of 0 or less is stored as 1.
void prilagodiParametre(ListaParametara& l, double vrednost, double kurs) {
    // Overrides by name the values already built from the object's fields. A name that is not in
    // the list changes nothing and raises no error, so it must match the parameter's exactly.
    for (Parametar& x : l) {
        if (x.ime == QLatin1String("@Vrednost")) x.vrednost = vrednost;
        // Only the stored value is corrected: a rate of 0 goes out as 1, while dblKurs on the
        // object stays 0.
        if (x.ime == QLatin1String("@Kurs")) x.vrednost = kurs > 0 ? kurs : 1.0;
    }
}

}  // namespace

// Proposes the next document number within the kind and the given year. It reserves nothing:
// outside Dodaj's transaction another workstation may take the same number.
QString clsIzlazniPredracun::SledeciBroj(bool mlp, int godina) {
    std::vector<Uslov> u = vrstaPredracuna(mlp);
    u.push_back({.kolona = s("Zipr_Datum"), .vrednost = godina, .godina = true});
    return modStandardneFunkcije::DajSledecuSifru(s("Zi_Pred"), s("Zipr_Br_Dok"), u, 7, QString(),
                                                  modStandardneFunkcije::SufiksGodine(), s("0"),
                                                  true);
}

// Both kinds of a firm's year share the lock of the ordinal.
RedniBroj::Opseg clsIzlazniPredracun::OpsegRednogBroja(int ziprId) const {
    // The year comes from the document's date, not from today, so a pre-invoice dated last year is
    // numbered in last year's series. An invalid date would give year 0, which is why Proveri has
    // to run first. Dodaj passes id 0 because no row exists yet.
    return {.tabela = s("Zi_Pred"),
            .kolona = s("Zipr_Red_Br"),
            .kolonaDatuma = s("Zipr_Datum"),
            .godina = datDatum.date().year(),
            .kljuc = s("Zipr_Id"),
            .id = ziprId,
            .uslov = uslovVrste(lngZlgId <= 0)};
}

RedniBroj::Opseg clsIzlazniPredracun::OpsegBroja(int ziprId) const {
    RedniBroj::Opseg o = OpsegRednogBroja(ziprId);
    o.kolona = s("Zipr_Br_Dok");
    // The document number is guarded by the ordinal's lock instead of one of its own, so the two
    // are settled together. The scope is captured by value: later changes of the date or location
    // do not reach it.
    o.zakljucaj = [r = OpsegRednogBroja(0)] { RedniBroj::Zakljucaj(r); };
    return o;
}

// Compares the stored row with the object to find which numbers change, then asks whether the new
// ones are refused. An empty odbijeno means the change may go on. It writes nothing and must run
// before the update, while the old values can still be read.
clsIzlazniPredracun::IzmenaBrojeva clsIzlazniPredracun::proveriIzmenu(int ziprId) const {
    IzmenaBrojeva iz;
    const RecordSet bio = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT Zipr_Red_Br, Zipr_Br_Dok, Zipr_Datum, Zlg_Id FROM Zi_Pred WHERE Zipr_Id = :Id"),
        {{s("Id"), ziprId}});
    if (bio.Eof()) return iz;  // the write finds no row and says so
    const QDateTime datum = bio.value(s("Zipr_Datum")).toDateTime();
    // Moving to another year or kind makes both numbers count as changed even when they read the
    // same. Number 15 moved from December 2023 to January 2024 must be checked again, since 2024
    // may already have a 15. A stored row without a valid date counts as moved.
    const bool premesten = !datum.isValid() || datum.date().year() != datDatum.date().year() ||
                           (DajBrojPolja(bio.value(s("Zlg_Id"))) > 0) != (lngZlgId > 0);
    iz.redBr = premesten || int(DajBrojPolja(bio.value(s("Zipr_Red_Br")))) != lngRedBr;
    iz.broj = premesten || DajTekstPolja(bio.value(s("Zipr_Br_Dok"))).trimmed() != strBrdok;
    iz.odbijeno = RedniBroj::OdbijenaIzmena(OpsegRednogBroja(ziprId), iz.redBr, lngRedBr,
                                            OpsegBroja(ziprId), iz.broj, strBrdok);
    return iz;
}

// Proveri goes first because the numbering below relies on a valid date. Numbers are settled
// before the parameters are built, so the stored row carries the final ones; the fields can
// therefore differ from what the user saw, even when the write then fails.
int clsIzlazniPredracun::Dodaj() {
    if (!Proveri()) return 0;
    try {
        Transakcija t;
        // Taken under the scope's lock: what another workstation stored meanwhile gives way to
        // the next free one.
        lngRedBr = RedniBroj::Uzmi(OpsegRednogBroja(0), lngRedBr);
        // Only a number equal to the remembered proposal may give way to another. One typed by the
        // user, or loaded by PostaviSvojstva, which clears the proposal, is not treated as a
        // proposal.
        const bool predlog = !strPredlozeniBrdok.isEmpty() && strBrdok == strPredlozeniBrdok;
        const std::optional<QString> broj =
            RedniBroj::UzmiBroj(OpsegBroja(0), strBrdok, predlog,
                                [&] { return SledeciBroj(lngZlgId <= 0, datDatum.date().year()); });
        // No value means the number was refused as a duplicate. The transaction is still ended
        // properly before the message is shown, so it does not stay open while the user reads it.
        if (!broj) {
            t.Potvrdi();  // nothing written
            return odbijenZipr(RedniBroj::PorukaDuplikataBroja());
        }
        strBrdok = *broj;
        // Keeps the proposal equal to the number, so that a second attempt after a failed write
        // still sees it as a proposal.
        if (predlog) strPredlozeniBrdok = strBrdok;
        ListaParametara l = dokument::parametri(*this, kZipr, true);
        // A new pre-invoice has no items yet.
        prilagodiParametre(l, 0, dblKurs);
        const int id = DBAccess().RunSPReturnInteger(s("s_Zi_Pred_Dodaj"), l << parametri::firma());
        // Turned into an exception so that the block is left without Potvrdi and ends in the -1
        // below.
        if (id <= 0) throw Greska(kIzvorZipr, s("Dodaj"));
        t.Potvrdi();
        // Set only after the confirmation, so a failed insert does not leave the object with an id
        // that was never stored.
        lngZiprId = id;
        dblVrednost = 0;
        return id;
    } catch (const std::exception& e) {
        // A duplicate that only the database detected is still told as a refusal with 0; other
        // errors return -1 without a message.
        if (RedniBroj::JeDuplikat(e)) return odbijenZipr(RedniBroj::PorukaDuplikata(e));
        return -1;
    }
}

// Stores the object's fields over the row ziprId. The row is addressed by the argument, not by
// lngZiprId, so the caller must make sure that the fields belong to that pre-invoice.
int clsIzlazniPredracun::Izmeni(int ziprId) {
    if (!Proveri()) return 0;
    try {
        Transakcija t;
        // A missing currency becomes the lowest id marked "din", or 0 when there is none. The
        // object keeps this value even if the change is then refused.
        if (lngValId < 1) {
            const QVariant din = Sql::skalar(
                modBaza::cnBaza(), s("SELECT MIN(Val_Id) FROM Valute WHERE Val_Oznaka = :O"),
                {{s("O"), s("din")}});
            lngValId = din.isNull() ? 0 : din.toInt();
        }
        const IzmenaBrojeva iz = proveriIzmenu(ziprId);
        if (!iz.odbijeno.isEmpty()) {
            t.Potvrdi();  // nothing written
            return odbijenZipr(iz.odbijeno);
        }
        // The total is summed again from the stored items instead of taken from dblVrednost, which
        // may be out of date once items have been edited.
        const double suma = clsIzlazniPredracunStavke::SumirajVrednosti(ziprId);
        ListaParametara l =
            dokument::parametriIzmene(*this, kZipr, parametri::ceo("@ZiprId", ziprId));
        prilagodiParametre(l, suma, dblKurs);
        // Exactly 1 is expected; any other result, such as for a row deleted meanwhile, is a
        // failure and nothing is confirmed.
        if (DBAccess().RunSPReturnInteger(s("s_Zi_Pred_Izmeni"), l) != 1)
            throw Greska(kIzvorZipr, s("Izmeni"));
        // A repeat an upgrade kept, changed to a free value, is one the indexes guard again.
        RedniBroj::OcistiPonovljene(QStringLiteral("Zi_Pred"), QStringLiteral("Zipr_Id"), ziprId,
                                    {{iz.redBr, QStringLiteral("Zipr_Red_Br_Ponovljen")},
                                     {iz.broj, QStringLiteral("Zipr_Br_Dok_Ponovljen")}});
        aktivnostZipr(2, ziprId);
        t.Potvrdi();
        dblVrednost = suma;
        return ziprId;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbijenZipr(RedniBroj::PorukaDuplikata(e));
        return -1;
    }
}

// Deletes the pre-invoice whole or not at all. An id that does not exist also gives false, because
// the last DELETE must remove exactly one row.
bool clsIzlazniPredracun::Brisi(int ziprId) {
    try {
        const Sql::Vezivanja id{{s("Id"), ziprId}};
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t;
        // Dependent rows go before the header they point to. If the header is then refused because
        // an invoice refers to it, these deletions are not confirmed either.
        Sql::izvrsi(db, s("DELETE FROM Si_Pred WHERE Zipr_Id = :Id"), id);
        Sql::izvrsi(db, s("DELETE FROM Vremenske_Odrednice_Placanja WHERE Zipr_Id = :Id"), id);
        // Invoices, retail invoices and payment links pointing to it refuse by their reference.
        if (Sql::izvrsi(db, s("DELETE FROM Zi_Pred WHERE Zipr_Id = :Id"), id) != 1)
            throw Greska(kIzvorZipr, s("Brisi"));
        aktivnostZipr(3, ziprId);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Counts invoices in Zi_Rac only, not retail ones. Unlike ImaPorez it catches nothing, so a
// database error reaches the caller.
bool clsIzlazniPredracun::ImaRacun(int ziprId) {
    return Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Zi_Rac WHERE Zipr_Id = :Id"),
                       {{s("Id"), ziprId}})
               .toInt() > 0;
}

// False can also mean that the read failed, so it is no proof that the pre-invoice is without tax.
bool clsIzlazniPredracun::ImaPorez(int ziprId) {
    try {
        return DajLogickoPolja(Sql::skalar(
            modBaza::cnBaza(), s("SELECT Zipr_Ima_Porez FROM Zi_Pred WHERE Zipr_Id = :Id"),
            {{s("Id"), ziprId}}));
    } catch (const std::exception&) {
        return false;
    }
}

// Works from the stored pre-invoice: loading it overwrites the fields of this object, and changes
// not yet saved are lost. Header, items and the detaching of earlier invoices share one
// transaction, so a failing item leaves no partial invoice.
int clsIzlazniPredracun::NapraviRacun(int ziprId) {
    try {
        Transakcija t;
        if (!PostaviSvojstva(ziprId)) throw Greska(kIzvorZipr, s("NapraviRacun"));
        clsZir zir;
        // Numbered in the series the invoice is stored in.
        if (!zir.PostaviInicijalneVrednosti(blnIno)) throw Greska(kIzvorZipr, s("NapraviRacun"));
        const QDateTime danas(Sat::danas(), QTime(0, 0));
        zir.lngZiprId = ziprId;
        zir.lngZlgId = lngZlgId;
        zir.lngMagId = lngMagId;
        zir.lngPlId = lngPlId;
        zir.lngFlId = lngFlId;
        zir.lngNplId = lngNplId;
        zir.lngTrId = lngTrId;
        zir.datDatum = danas;
        // The buyer's terms as a new invoice for the buyer takes them; the pre-invoice's due
        // date when it is still ahead.
        zir.datValuta = usloviKupca::Za(lngPlId, 0, danas.date(), datValuta).valuta;
        zir.datDPO = danas;
        zir.strBrIzjave = s("");
        zir.datDatIzj = QDateTime();
        zir.dblVrednost = 0;
        zir.strNacinIsporuke = strNacinIsporuke;
        zir.strMestoIsporuke = strMestoIsporuke;
        // Only the fixed words are converted for display; the number is appended as stored.
        zir.strOsnov = modFont::ZaPrikaz(s("Predra~un br. ")) + strBrdok;
        zir.strOsoba = strOsoba;
        zir.blnImaPorez = blnImaPorez;
        zir.strNapomena = strNapomena;
        zir.blnIno = blnIno;
        zir.dblKurs = dblKurs;
        zir.lngValId = lngValId;
        const int zirId = zir.Dodaj();
        // 0 is passed on as a refusal by the invoice itself, after the transaction is dropped; a
        // negative result is a failure and ends as -1.
        if (zirId == 0) {
            t.Odbaci();
            return 0;
        }
        if (zirId < 0) throw Greska(kIzvorZipr, s("NapraviRacun"));
        clsIzlazniPredracunStavke stavke;
        stavke.NapuniListu(ziprId);
        clsSir sir;
        for (RecordSet& rs = stavke.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
            const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
            // The same sir object is used for every item, so each field has to be set on each
            // pass; one left out would keep the previous line's value. Empty tax, vehicle and
            // engine references become -1.
            sir.lngZirId = zirId;
            sir.lngRobId = v("Rob_Id").toInt();
            sir.lngPorId = v("Por_Id").isNull() ? -1 : v("Por_Id").toInt();
            sir.lngRedBr = v("Sipr_Red_Br").toInt();
            sir.dblKolicina = DajBrojPolja(v("Sipr_Kolicina"));
            sir.dblCena = DajBrojPolja(v("Sipr_Cena"));
            sir.dblPorez = DajBrojPolja(v("Sipr_Porez"));
            sir.lngTvId = v("Tv_Id").isNull() ? -1 : v("Tv_Id").toInt();
            sir.lngTmId = v("Tm_Id").isNull() ? -1 : v("Tm_Id").toInt();
            sir.strOpis = DajTekstPolja(v("Sipr_Opis"));
            sir.dblRabat = DajBrojPolja(v("Sipr_Rabat"));
            if (sir.Dodaj(zirId) <= 0) throw Greska(kIzvorZipr, s("NapraviRacun"));
        }
        // The earlier invoices are detached only once the new one is whole.
        Sql::izvrsi(modBaza::cnBaza(),
                    s("UPDATE Zi_Rac SET Zipr_Id = NULL WHERE Zipr_Id = :Zipr AND Zir_Id <> :Zir"),
                    {{s("Zipr"), ziprId}, {s("Zir"), zirId}});
        t.Potvrdi();
        return zirId;
    } catch (const std::exception&) {
        return -1;
    }
}

namespace {

// The pre-invoice's buyer and items into the retail invoice zimId (0: a new one), each line with
// its item's own location and discount, the price with VAT from the price rounded to cents or
// not; the bank-transfer row then holds the total. Whole or not at all: the Zim_Id, -1.
int uMaloprodajni(clsIzlazniPredracun& z, int ziprId, int zimId, bool zaokruziCenu) {
    namespace M = MaloprodajniRacuni;
    // The retail side supplies these three functions. If one is not set, the routine stops with -1
    // before it reads or writes anything.
    const M::Predracuni& mp = M::predracuni();
    if (!mp.zaglavlje || !mp.stavka || !mp.naplataVirmanom) return -1;
    try {
        Transakcija t;
        if (!z.PostaviSvojstva(ziprId)) throw Greska(kIzvorZipr, s("Maloprodajni"));
        const QDateTime danas(Sat::danas(), QTime(0, 0));
        // From here on the returned id is used, not zimId, which is 0 when a new invoice was asked
        // for.
        const int id = mp.zaglavlje(
            zimId, {.plId = z.lngPlId,
                    .flId = z.lngFlId,
                    .ziprId = ziprId,
                    .datum = danas,
                    .valuta = usloviKupca::Za(z.lngPlId, 0, danas.date(), z.datValuta).valuta,
                    .napomena = z.strNapomena});
        if (id <= 0) throw Greska(kIzvorZipr, s("Maloprodajni"));
        clsIzlazniPredracunStavke stavke;
        stavke.NapuniListu(ziprId);
        for (RecordSet& rs = stavke.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext()) {
            const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
            const auto idIli = [&](const char* k) { return v(k).isNull() ? -1 : v(k).toInt(); };
            const double cena = DajBrojPolja(v("Sipr_Cena"));
            // With a price of 100.126 and 20 % VAT, rounding first gives 100.13 * 1.2 = 120.156,
            // without rounding 120.1512. The price with VAT is not rounded here in either case,
            // while the discount always is.
            const M::StavkaIzPredracuna st{
                .zlgId = idIli("Zlg_Id"),
                .robId = idIli("Rob_Id"),
                .porId = idIli("Por_Id"),
                .redBr = v("Sipr_Red_Br").toInt(),
                .kolicina = DajBrojPolja(v("Sipr_Kolicina")),
                .prodCen = (zaokruziCenu ? ZaokruziNaParno(cena, 2) : cena) *
                           (1 + DajBrojPolja(v("Por_Stopa")) / 100),
                .porez = DajBrojPolja(v("Sipr_Porez")),
                .popust = ZaokruziNaParno(DajBrojPolja(v("Sipr_Rabat")), 2)};
            if (mp.stavka(id, st) <= 0) throw Greska(kIzvorZipr, s("Maloprodajni"));
        }
        // Has to follow the loop, because the total is complete only after the last line.
        if (!mp.naplataVirmanom(id)) throw Greska(kIzvorZipr, s("Maloprodajni"));
        t.Potvrdi();
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

int clsIzlazniPredracun::NapraviMaloprodajniRacun(int ziprId) {
    // Zero asks for a new retail invoice; prices are rounded to cents before VAT is added.
    return uMaloprodajni(*this, ziprId, 0, true);
}

int clsIzlazniPredracun::PopuniMaloprodajniRacun(int ziprId, int zimId) {
    // An id of 0 would make the shared routine create a new invoice instead of filling the given
    // one, so it is turned away here.
    if (zimId <= 0) return -1;
    return uMaloprodajni(*this, ziprId, zimId, false);
}

}  // namespace zorel
