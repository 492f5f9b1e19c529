/*
 * Keeps the items of an incoming invoice: loads, lists, adds, changes and deletes them, and keeps
 * net price, value, serial-number quantity and cost lines in step. Dodaj inserts a bare row and
 * passes it to Izmeni; Izmeni and IzmeniIzListe both end in upisi, where the amounts are computed
 * and written. The object itself is the current item, so its fields must be loaded or set before a
 * change. Dodaj, Izmeni and Brisi refuse a posted invoice. The stored procedures called by name
 * here are registered at the end, by registrujProcedureStavki, which has to run first.
 */
#include "purchasing/ulazne/clsSur.h"

#include "core/Parametri.h"
#include "core/Razlike.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/knjige/clsKnjige.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/modLager.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

QSqlDatabase bazaSur() { return modBaza::cnBaza(); }

// A procedure of the catalogue on the main connection, joining its transaction; its output.
QVariant pozoviSur(const QString& ime, const ListaParametara& l) {
    PozivProcedure p(bazaSur(), l);
    KatalogProcedura::pozovi(ime, p);
    return p.izlaz();
}

// Writes to the user activity log only when the session has it switched on and the id is a real
// one. The kinds used in this class are 1 for an add, 2 for a change and 3 for a delete.
void aktivnost(int vrsta, int id) {
    if (id > 0 && sesija().blnKorisnickeAktivnosti)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Su_Rac"), vrsta, sesija().lngKorId, id,
                                                   QString());
}

// The item with its article, tax rate and serial number (of the item's own article).
const char* kStavke =
    "SELECT s.*, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, r.Rob_NAZIV AS Rob_Naziv, "
    "r.Rob_Carinska_Stopa, r.Tr_Id, s.Sur_Kolicina * s.Sur_Prod_Cen AS Sur_Prodajna_Vrednost, "
    "p.Por_Stopa, j.Jm_Oznaka, "
    "(SELECT MIN(b.Sb_Broj) FROM Serijski_Brojevi_Promene sp JOIN Serijski_Brojevi b ON "
    "b.Sb_Id = sp.Sb_Id JOIN Dokument d ON d.Dok_Id = sp.Dok_Id WHERE d.Dok_Oznaka = 'UR' AND "
    "sp.Sbp_Ident = s.Sur_Id AND b.Rob_Id = s.Rob_Id) AS Sb_Broj "
    "FROM Su_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
    "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id ";

// How a return keeps its dependent cost: negative whatever sign the caller gave, so that an
// item loaded and saved again stores the same amount.
double zavisniTrosak(double kolicina, double zavTr) {
    // Quantity -2 with cost 5 or -5 gives -5 both times, and quantity 2 with cost 5 stays 5.
    // Simply negating the cost would flip the sign at every save.
    return kolicina < 0 ? -std::fabs(zavTr) : zavTr;
}

// The item saved as the change procedure saves it, for an item whose row `red` was read in the
// running transaction: only the columns whose stored value differs from what the procedure
// would store are written (texts cut to their width); none differing, nothing is written.
void upisiRazlike(const QSqlDatabase& db, const StavkaUlaznogRacuna& z, int surId,
                  const RecordSet& red) {
    // Built once, at the first call, from the field declarations and reused for all later items.
    static const dokument::Razlike k(kStavkaUlaznogRacuna, false, s("Su_Rac"), s("Sur_Id"));
    k.upisi(db, z, kStavkaUlaznogRacuna, &red, surId, true);
}

}  // namespace

clsSur::clsSur() = default;
clsSur::~clsSur() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsCena);
}

bool clsSur::proknjizen(int zurId) {
    return modLager::JeProknjizen(s("UR"), s("Zu_Rac"), s("Zur_Proknjizeno"), s("Zur_Id"), zurId);
}

// The row number is the next one within this invoice. Only the number and the amounts are reset:
// article, tax rate, VAT flag and ids keep what the object held, so a reused object must have them
// set again.
bool clsSur::PostaviInicijalneVrednosti(int& zurId) {
    try {
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(s("Su_Rac"), s("Sur_Red_Br"),
                                                         {{s("Zur_Id"), zurId}}, true);
        dblKolicina = dblNabCen = dblRabat = dblNetoCen = dblProdCen = dblZavTr = 0;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsSur::ucitaj(const RecordSet& rs) {
    // The cast narrows the object to its record part, so the load fills the declared fields and
    // leaves the record sets and the ordered quantity alone.
    zapis::uZapis(rs, kStavkaUlaznogRacuna, static_cast<StavkaUlaznogRacuna&>(*this));
}

void clsSur::PostaviSvojstvaIzReda(const RecordSet& rs) { ucitaj(rs); }

// Replaces the object's fields with the stored row, so unsaved changes are lost. False means that
// the row is missing or that a query failed.
bool clsSur::PostaviSvojstva(int surId) {
    try {
        const ListaParametara l{parametri::ceo("@SurId", surId)};
        PozivProcedure p(bazaSur(), l);
        KatalogProcedura::pozovi(s("s_Su_Rac_Vidi"), p);
        const RecordSet rs = p.skup();
        if (!rs.IsOpen() || rs.Eof()) return false;
        PostaviSvojstvaIzReda(rs);
        // The purchase-order links belong to a later folder: counted when their table exists.
        dblPorucenaKolicina = 0;
        if (Sql::kolone(bazaSur(), s("Poruceno_Primljeno")).contains(s("Sur_Id")))
            dblPorucenaKolicina = DajBrojPolja(Sql::skalar(
                bazaSur(), s("SELECT SUM(Pp_Kolicina) FROM Poruceno_Primljeno WHERE Sur_Id = :Id"),
                {{s("Id"), surId}}));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A lighter load without the unit, rate and serial-number lookups. It brings what Brisi needs to
// name the item's cost group: goods type, tax rate and VAT flag. The goods type belongs to the
// article, hence the join.
bool clsSur::PostaviElementarnaSvojstva(int surId) {
    try {
        const RecordSet rs = Sql::upit(bazaSur(),
                                       s("SELECT s.*, r.Tr_Id FROM Su_Rac s JOIN Roba r ON "
                                         "r.Rob_Id = s.Rob_Id WHERE s.Sur_Id = :Id"),
                                       {{s("Id"), surId}});
        if (rs.Eof()) return false;
        ucitaj(rs);
        lngTrId = rs.value(s("Tr_Id")).toInt();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Rows with the same row number are ordered by id, so the order is stable. When the query fails,
// the message is shown and rsLista still holds the previous list.
void clsSur::NapuniListu(int& zurId) {
    try {
        rsLista = Sql::upit(
            bazaSur(),
            QLatin1String(kStavke) + s("WHERE s.Zur_Id = :Id ORDER BY s.Sur_Red_Br, s.Sur_Id"),
            {{s("Id"), zurId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Stavke ulaznog ra~una"), s("Gre{ka pri osve`avanju."));
    }
}

// Has no handler of its own, unlike NapuniListu: a failed query reaches the caller as an
// exception. Through s.* the rows carry the four stored columns that IzmeniIzListe reads.
void clsSur::NapuniListuZaIzmenu(int zurId) {
    rsLista =
        Sql::upit(bazaSur(),
                  s("SELECT s.*, r.Rob_Carinska_Stopa, r.Tr_Id FROM Su_Rac s JOIN Roba r ON "
                    "r.Rob_Id = s.Rob_Id WHERE s.Zur_Id = :Id ORDER BY s.Sur_Red_Br, s.Sur_Id"),
                  {{s("Id"), zurId}});
}

// Lists the goods of an invoice for its calculation from one of two sources. An invoice without
// linked receipts gives its own items, and one with receipts gives the items of those receipts
// instead, so the same goods are never listed from both.
void clsSur::NapuniListuZaKalkulaciju(int zurId) {
    try {
        // The selling price column: the selling price at a selling-price location, the net
        // price elsewhere.
        const char* kolone =
            "r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, r.Rob_NAZIV AS Rob_Naziv, "
            "r.Rob_Cena, j.Jm_Oznaka, ";
        // The first half gives the column names for the whole union, so both halves must keep the
        // same columns in the same order. Sup_Id is 0 for an invoice item and Sur_Id is 0 for a
        // receipt item, which tells the rows apart. ORDER BY 3, 1, 2 means row number, Sup_Id,
        // Sur_Id; for receipts that number is the receipt's own. With no location found,
        // Zlg_Prod_Cen is null and the CASE falls to the net price.
        const QString sql =
            s("SELECT 0 AS Sup_Id, s.Sur_Id, s.Sur_Red_Br AS Red_Br, ") + QLatin1String(kolone) +
            s("s.Sur_Kolicina AS Kolicina, s.Sur_Nab_Cen AS Nab_Cen, s.Sur_Rabat AS Rabat, "
              "s.Sur_Zav_Tr AS Zav_Tr, s.Sur_Neto_Cen AS Neto_Cen, CASE WHEN l.Zlg_Prod_Cen <> 0 "
              "THEN s.Sur_Prod_Cen ELSE s.Sur_Neto_Cen END AS Prod_Cen, s.Sur_Kolicina * CASE "
              "WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sur_Prod_Cen ELSE s.Sur_Neto_Cen END AS "
              "Sur_Prodajna_Vrednost, p.Por_Stopa, s.Sur_Odbija_PDV AS Odbija_PDV "
              "FROM Su_Rac s JOIN Zu_Rac z ON z.Zur_Id = s.Zur_Id JOIN Roba r ON r.Rob_Id = "
              "s.Rob_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Porezi p ON "
              "p.Por_Id = s.Por_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id "
              "WHERE s.Zur_Id = :Id AND NOT EXISTS (SELECT 1 FROM Zu_Pri pr WHERE pr.Zur_Id = "
              ":Id) "
              "UNION ALL SELECT s.Sup_Id, 0 AS Sur_Id, pr.Zup_Red_Br AS Red_Br, ") +
            QLatin1String(kolone) +
            s("s.Sup_Kolicina, s.Sup_Nab_Cen, s.Sup_Rabat, s.Sup_Zav_Tr, s.Sup_Neto_Cen, CASE "
              "WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sup_Prod_Cen ELSE s.Sup_Neto_Cen END, "
              "s.Sup_Kolicina * CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sup_Prod_Cen ELSE "
              "s.Sup_Neto_Cen END, p.Por_Stopa, s.Sup_Odbija_PDV "
              "FROM Su_Pri s JOIN Zu_Pri pr ON pr.Zup_Id = s.Zup_Id JOIN Roba r ON r.Rob_Id = "
              "s.Rob_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = pr.Zlg_Id LEFT JOIN Porezi p ON "
              "p.Por_Id = s.Por_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id "
              "WHERE pr.Zur_Id = :Id ORDER BY 3, 1, 2");
        rsLista = Sql::upit(bazaSur(), sql, {{s("Id"), zurId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Stavke ulaznog ra~una"), s("Gre{ka pri osve`avanju."));
    }
}

// Works in two steps: the procedure inserts the row, then the row is loaded back and saved through
// Izmeni, which computes net price and value. An item with quantity 0 stops after the insert, and
// sumirati has no effect on it. Returns the new id, and -1 for a posted invoice or an error.
int clsSur::Dodaj(int zurId, bool sumirati) {
    try {
        if (proknjizen(zurId)) return -1;
        // Stored with no dependent cost, no value and deductible VAT.
        StavkaUlaznogRacuna nova = *this;
        nova.lngZurId = zurId;
        nova.dblZavTr = nova.dblNetoCen = nova.dblVrednost = 0;
        nova.blnOdbijaPDV = true;
        const int id =
            pozoviSur(s("s_Su_Rac_Dodaj"), dokument::parametri(nova, kStavkaUlaznogRacuna, true))
                .toInt();
        if (id > 0) {
            // The net price and value come from the stored row: no cost, deductible VAT.
            if (dblKolicina != 0) {
                // The reload is needed for Izmeni, which relies on lngZurId for the posted test
                // and on the fields as stored. From here on the object holds the saved item, not
                // the caller's values.
                if (!PostaviSvojstva(id)) return -1;
                if (Izmeni(id, sumirati) != id) return -1;
            }
            aktivnost(1, id);
        }
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

// Saves the object's fields over row surId. The old article, rate, VAT flag and invoice are read
// before the write, because upisi needs them to find the cost group the item leaves and the write
// replaces them.
int clsSur::Izmeni(int surId, bool sumirati) {
    try {
        if (proknjizen(lngZurId)) return -1;
        const RecordSet staro = Sql::upit(
            bazaSur(),
            s("SELECT Rob_Id, Por_Id, Sur_Odbija_PDV, Zur_Id FROM Su_Rac WHERE Sur_Id = :Id"),
            {{s("Id"), surId}});
        if (staro.Eof()) return -1;
        return upisi(surId, staro.value(s("Rob_Id")).toInt(), staro.value(s("Por_Id")).toInt(),
                     DajLogickoPolja(staro.value(s("Sur_Odbija_PDV"))),
                     staro.value(s("Zur_Id")).toInt(), sumirati, nullptr);
    } catch (const std::exception&) {
        return -1;
    }
}

// The variant for a caller walking a loaded list: the old values come from the row itself, which
// saves a query per item. It does not test whether the invoice is posted, which RacunProknjizen
// offers separately, and it does not re-form the item's own cost group. The object must already
// hold the new values and lngSurId.
int clsSur::IzmeniIzListe(const RecordSet& red) {
    try {
        // The stored article, tax rate, VAT flag and invoice, by places found once per set.
        thread_local MestaPolja staro({s("Rob_Id"), s("Por_Id"), s("Sur_Odbija_PDV"), s("Zur_Id")});
        const std::vector<int>& m = staro.u(red);
        return upisi(lngSurId, red.value(m[0]).toInt(), red.value(m[1]).toInt(),
                     DajLogickoPolja(red.value(m[2])), red.value(m[3]).toInt(), false, &red);
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsSur::RacunProknjizen(int zurId) { return clsSur().proknjizen(zurId); }

void clsSur::ZabeleziIzmenu(int surId) { aktivnost(2, surId); }

double clsSur::ZavisniTrosakZaUpis(double kolicina, double zavTr) {
    return zavisniTrosak(kolicina, zavTr);
}

// The common end of every change. It computes the amounts, writes the row, copies the results to
// the object, then adjusts the serial-number movement and the cost groups. A given red means
// writing only the differing columns, and null means calling the change procedure.
int clsSur::upisi(int surId, int stariRob, int stariPor, bool staroOdbija, int zurId, bool sumirati,
                  const RecordSet* red) {
    // The group the item leaves when its article or tax rate changes.
    const bool promenaGrupe = stariRob != lngRobId || stariPor != qMax(0, lngPorId);
    int stariTr = 0;
    // The item's row knows only its article, so the goods type of the old group has to be read
    // from the old article.
    if (promenaGrupe) {
        clsRoba roba;
        roba.PostaviElementarnaSvojstva(stariRob);
        stariTr = roba.lngTrId;
    }
    const double zavTr = zavisniTrosak(dblKolicina, dblZavTr);
    // Example: price 100, discount 10, cost 20, quantity 4 give 90 + 20 / 4 = 95. For a return of
    // -4 the cost is -20, so the share is again +5 and the net price 95. With quantity 0 the cost
    // is left out, which also avoids a division by zero.
    const double neto =
        (100 - dblRabat) * dblNabCen / 100 + (dblKolicina != 0 ? zavTr / dblKolicina : 0);
    // Uses the unrounded net price: price 100, cost 10 and quantity 3 give 103.333... and a value
    // of 310, where a net price cut to 103.33 would give 309.99. With quantity 0 the value already
    // in the object is kept.
    const double vrednost = ZaokruziNaParno(dblKolicina != 0 ? neto * dblKolicina : dblVrednost, 2);
    // A bookshop item without a selling price gets the purchase price less the book discount: 200
    // with 15 percent gives 170. A price already set is left alone. This must stay above the copy
    // into z, or the new price would not be written.
    if (sesija().strVrstaDelatnosti == QLatin1String("KNJIZARA") && dblProdCen == 0) {
        clsKnjige knjige;
        double popust = 0;
        if (knjige.Vidi(lngRobId) > 0 && !knjige.rsJedno.Eof())
            popust = DajBrojPolja(knjige.rsJedno.value(s("Knj_Popust")));
        dblProdCen = dblNabCen * (100 - popust) / 100;
    }
    // The computed amounts go into a copy first, so a failed write leaves the object's cost, net
    // price and value as they were.
    StavkaUlaznogRacuna z = *this;
    z.dblZavTr = zavTr;
    z.dblNetoCen = neto;
    z.dblVrednost = vrednost;
    if (red)
        upisiRazlike(bazaSur(), z, surId, *red);
    else
        pozoviSur(s("s_Su_Rac_Izmeni"), dokument::parametriIzmene(z, kStavkaUlaznogRacuna,
                                                                  parametri::ceo("@SurId", surId)));
    dblZavTr = zavTr;
    dblNetoCen = neto;
    dblVrednost = vrednost;

    // The serial-number movement of the item follows the new quantity. An item without such a
    // movement is left as it is; none is created here.
    if (sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == QLatin1String("FARM")) {
        const int dokId = clsDokument().NadjiPoOznaci(s("UR"));
        clsSerijskiBrojevi sb;
        const int sbpId = sb.DajIdStavke(0, dokId, surId);
        if (sbpId > 0) sb.IzmeniStavku(sbpId, dokId, surId, dblKolicina, 0);
    }
    // Runs after the write, when the item is already out of its old group. FormirajTroskove is
    // called in two ways: with surId 0 the group is given by invoice, goods type, rate and VAT
    // flag, and with a surId the group is that of the item.
    if (promenaGrupe) FormirajTroskove(0, zurId, stariTr, stariPor, staroOdbija);
    if (sumirati) FormirajTroskove(surId, 0, 0, 0, true);
    aktivnost(2, surId);
    return surId;
}

bool clsSur::Brisi(int surId) {
    const int zurId = DajZurID(surId);
    try {
        if (zurId <= 0 || proknjizen(zurId)) return false;
        // Loaded before the delete, since the cost group is re-formed after the row is gone and
        // its goods type, rate and VAT flag could not be read any more.
        if (!PostaviElementarnaSvojstva(surId)) return false;
        // The item, its serial-number movements and its cost group stand or fall together.
        Transakcija t;
        pozoviSur(s("s_Su_Rac_Brisi"), {parametri::ceo("@SurId", surId)});
        FormirajTroskove(0, zurId, lngTrId, lngPorId, blnOdbijaPDV);
        // Returning here leaves the transaction unconfirmed, so the deleted row and the re-formed
        // costs are taken back too.
        if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("UR"), surId)) return false;
        t.Potvrdi();
        // Logged after the confirmation, so a delete that was taken back leaves no entry.
        aktivnost(3, surId);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Converts purchase prices and manual costs from the old rate to the new one. From rate 100 to 120
// a price of 50 becomes 60. An old rate of 0 would be a divisor, and a new rate of 0 or less is
// refused, so in both cases nothing changes.
void clsSur::ObradaPromeneKursa(int zurId, double stari, double novi) {
    if (stari == 0 || novi <= 0) return;
    int id = zurId;
    NapuniListu(id);
    RecordSet stavke = rsLista;
    for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) {
        if (!PostaviSvojstva(stavke.value(s("Sur_Id")).toInt())) continue;
        dblNabCen = dblNabCen / stari * novi;
        // Saved without re-forming the cost group each time; the costs are computed once for the
        // whole invoice after the loop.
        Izmeni(lngSurId, false);
    }
    clsZur().IzracunajTroskove(zurId);
    clsTroskovi tr;
    tr.Izlistaj(zurId, 0);
    RecordSet rucni = tr.rsLista;
    for (rucni.MoveFirst(); !rucni.Eof(); rucni.MoveNext()) {
        // Cost lines with a goods type are passed over; only those without one are multiplied by
        // novi / stari, so 1000 becomes 1200 in the same example.
        if (DajBrojPolja(rucni.value(s("Tr_Id"))) > 0) continue;
        const auto c = [&](const char* k) { return rucni.value(QLatin1String(k)).toInt(); };
        tr.Izmeni(c("Ut_Id"), c("Tur_Id"), 0, c("Oj_Id"), c("Por_Id"), c("Zur_Id_Ino"),
                  DajBrojPolja(rucni.value(s("Ut_Iznos"))) * novi / stari,
                  DajBrojPolja(rucni.value(s("Ut_Porez"))) * novi / stari,
                  DajBrojPolja(rucni.value(s("Ut_Ino_Porez"))) != 0);
    }
    // Comes last, so that the costs are added up from the converted lines.
    clsZurKnjiga().SabiranjeTroskova(zurId);
}

void clsSur::FormirajTroskove(int surId, int zurId, int trId, int porId, bool odbijaPDV) {
    clsTroskovi().FormirajIzRobnog(surId, zurId, trId, porId, odbijaPDV);
}

bool clsSur::Proknjizi(int&) { return false; }

double clsSur::SumirajVrednosti(int zurId) {
    return modStandardneFunkcije::DajSumu(s("Su_Rac"), s("Sur_Vrednost"), s("Zur_Id"), zurId);
}

// Gives 0 when the item does not exist or the query fails; Brisi takes 0 as nothing to delete.
int clsSur::DajZurID(int surId) {
    try {
        return Sql::skalar(bazaSur(), s("SELECT Zur_Id FROM Su_Rac WHERE Sur_Id = :Id"),
                           {{s("Id"), surId}})
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

// Takes the newest other invoice of the same supplier and company that contains the article; on
// equal dates the higher invoice id wins. The current invoice is excluded, so its own items never
// serve as the last price. The rows stay in rsCena with discount and date. No earlier purchase
// gives 0.
double clsSur::DajPoslednjuCenuDobavljaca(int zurId, int plId, int robId) {
    try {
        rsCena = Sql::upit(
            bazaSur(),
            s("SELECT s.Sur_Nab_Cen, s.Sur_Rabat, z.Zur_Datum FROM Su_Rac s JOIN "
              "Zu_Rac z ON z.Zur_Id = s.Zur_Id WHERE s.Rob_Id = :Rob AND z.Pl_Id = "
              ":Pl AND z.Zur_Id <> :Zur AND z.Kom_Id = :Kom "
              "ORDER BY z.Zur_Datum DESC, z.Zur_Id DESC, s.Sur_Red_Br"),
            {{s("Rob"), robId}, {s("Pl"), plId}, {s("Zur"), zurId}, {s("Kom"), sesija().lngKomId}});
        return rsCena.Eof() ? 0 : DajBrojPolja(rsCena.value(s("Sur_Nab_Cen")));
    } catch (const std::exception&) {
        return 0;
    }
}

// Returns the id of the first matching item in row order, so the result serves both as a yes or no
// and as a key. It is 0 when the article is not on the invoice or the query fails.
int clsSur::RobaVecPostojiNaRacunu(int zurId, int robId) {
    try {
        return Sql::skalar(bazaSur(),
                           s("SELECT Sur_Id FROM Su_Rac WHERE Zur_Id = :Zur AND Rob_Id = :Rob "
                             "ORDER BY Sur_Red_Br, Sur_Id"),
                           {{s("Zur"), zurId}, {s("Rob"), robId}})
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

namespace purchasing::ulazne {

// The item's add and change from its declaration (the change writes every field the add does
// but the invoice), the view with its article, rate and serial number, the delete of the row.
void registrujProcedureStavki() {
    const std::vector<dokument::OpisPolja> polja = dokument::opisi(kStavkaUlaznogRacuna);
    dokument::registrujDodaj(s("s_Su_Rac_Dodaj"), kTabelaStavkiUlaznogRacuna, polja);
    dokument::registrujIzmeni(s("s_Su_Rac_Izmeni"), kTabelaStavkiUlaznogRacuna, polja);
    // Uses the same select as NapuniListu, so an item loaded alone and a row of the list have the
    // same columns and both fit PostaviSvojstvaIzReda.
    KatalogProcedura::registruj(s("s_Su_Rac_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavke) + s("WHERE s.Sur_Id = :Id"),
                           {{s("Id"), p.pInt(s("@SurId"))}}));
    });
    KatalogProcedura::registruj(s("s_Su_Rac_Brisi"), [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Su_Rac WHERE Sur_Id = :Id"), {{s("Id"), p.pInt(s("@SurId"))}}));
    });
}

}  // namespace purchasing::ulazne

}  // namespace zorel
