/*
 * Loads, lists, numbers, writes and deletes incoming advances, and links them to regular invoices.
 * The object's public fields are the working copy: PostaviSvojstva fills them from a row, the
 * caller edits them, and Dodaj or Izmeni checks and writes them back inside a transaction. Leaving
 * such a method before Potvrdi means that nothing was confirmed. Linking and closing hand the
 * shared advance code the table's columns and callbacks that read open amounts and invoice values.
 * Lists share rsLista, and most database exceptions end here as a message or a failure result.
 */
#include "purchasing/avansi/clsZurAvansi.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "purchasing/knjiga/UpisReda.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "sales/avansi/ZatvaranjeAvansa.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// What is paid, closed and split of advance z.
const char* const kIzvedeniAvansa =
    "COALESCE((SELECT SUM(u.Upl_Duguje) FROM Uplate u WHERE u.Zua_Id = z.Zua_Id), 0) AS "
    "Zua_Placeno, (SELECT COUNT(*) FROM UR_Avansni_Troskovi t WHERE t.Zua_Id = z.Zua_Id) AS "
    "Broj_Troskova, COALESCE((SELECT SUM(a.Zura_Iznos) FROM Zur_Avansi a WHERE a.Zua_Id = "
    "z.Zua_Id), 0) AS Zatvoreno";
// The supplier and its place outer-joined: a supplier without a place keeps its advance.
const char* const kSaDobavljacem =
    " FROM Zua_Rac z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Mesta m ON "
    "m.Mes_Id = pl.Mes_Id LEFT JOIN Porezi p ON p.Por_Id = z.Por_Id LEFT JOIN "
    "Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = z.Tur_Id LEFT JOIN Ugovori ug ON ug.Ugo_Id = "
    "z.Ugo_Id";

// Column names by position: table, advance, invoice, own key, amount. The link repair's
// description of the same table uses another order, so the two lists cannot be copied across.
const avansi::TabelaZatvaranja kZurAvansi{"Zur_Avansi", "Zua_Id", "Zur_Id", "Zura_Id",
                                          "Zura_Iznos"};
const QString kNaslovZurAvansi = QStringLiteral("Ulazni avansni ra~un");

// Both 0 and -1 mean no reference and are stored as NULL. PostaviSvojstva turns NULL back into -1,
// so loading and saving leaves an empty reference empty.
QVariant idAvansa(int id) { return id > 0 ? QVariant(id) : QVariant(); }

// Copies the editable fields for both insert and change. The firm and the booked flag are not
// among them, so neither can be altered through this.
void upisiAvans(RecordSet& rs, const clsZurAvansi& a) {
    rs.setValue(s("Pl_Id"), idAvansa(a.lngPlId));
    rs.setValue(s("Ugo_Id"), idAvansa(a.lngUgoId));
    rs.setValue(s("Tur_Id"), idAvansa(a.lngTurId));
    rs.setValue(s("Por_Id"), idAvansa(a.lngPorId));
    rs.setValue(s("Zua_Red_Br"), a.lngRedBr);
    rs.setValue(s("Zua_Br_Dok"), a.strBrdok);
    rs.setValue(s("Zua_Datum"), a.datDatum.isValid() ? QVariant(a.datDatum) : QVariant());
    rs.setValue(s("Zua_Vrednost"), ZaokruziNaParno(a.dblVrednost, 2));
    // True is stored as -1, so SQL that tests the column for 1 would miss it.
    rs.setValue(s("Zua_PDV"), a.blnPDV ? -1 : 0);
    rs.setValue(s("Zua_Porez"), ZaokruziNaParno(a.dblPorez, 2));
    rs.setValue(s("Zua_Napomena"), a.strNapomena.isEmpty() ? QVariant() : QVariant(a.strNapomena));
}

}  // namespace

// True means refused. Only the first failing check is shown, and both Dodaj and Izmeni ask before
// they open a transaction.
bool clsZurAvansi::odbijen() const {
    const char* tekst = nullptr;
    if (lngPlId <= 0)
        tekst = "Dobavlja~ je obavezan za unos!";
    else if (!datDatum.isValid())
        tekst = "Datum je obavezan za unos!";
    else if (strBrdok.isEmpty())
        tekst = "Broj ra~una je obavezan za unos!";
    if (tekst) modOpsti::PrikaziGresku(kNaslovZurAvansi, QLatin1String(tekst));
    return tekst != nullptr;
}

bool clsZurAvansi::PostaviInicijalneVrednosti() {
    try {
        // Fetched first, so a failure leaves all fields as they were. It is only a proposal; Dodaj
        // settles the number when it saves.
        lngRedBr = DajSledeciBroj(s("Zua_Rac"), s("Zua_Red_Br"));
    } catch (const std::exception&) {
        return false;
    }
    // With -1 as supplier the record is refused until one is chosen, while a missing contract is
    // simply stored as NULL.
    lngPlId = lngUgoId = -1;
    strBrdok.clear();
    strNapomena.clear();
    datDatum = Sat::danas().startOfDay();
    dblVrednost = 0;
    return true;
}

// False covers both an unknown id and a failed read. An unknown id leaves the fields untouched, so
// a caller that ignores the result goes on with the previous advance's data.
bool clsZurAvansi::PostaviSvojstva(int id) {
    try {
        const RecordSet rs =
            Sql::upit(modBaza::cnBaza(),
                      s("SELECT z.*, pl.Pl_Naziv AS PL_NAZIV, pl.Pl_PIB, m.MES_NAZIV AS Mes_Naziv, "
                        "p.Por_Stopa, p.Por_Opis, tu.Tur_NAZIV AS Tur_Naziv, tu.Tur_Oznaka, "
                        "tu.Tur_Odbija_PDV, ug.Ugo_Br_Dok, ug.Ugo_Naziv, ") +
                          QLatin1String(kIzvedeniAvansa) + QLatin1String(kSaDobavljacem) +
                          s(" WHERE z.Zua_Id = :Id"),
                      {{s("Id"), id}});
        if (rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        const auto t = [&](const char* k) { return DajTekstPolja(v(k)).trimmed(); };
        // A plain toInt would give 0 for NULL; -1 marks the missing reference, and the tests on
        // these ids compare with zero.
        const auto i = [&](const char* k) { return v(k).isNull() ? -1 : v(k).toInt(); };
        lngZuaId = v("Zua_Id").toInt();
        lngPlId = i("Pl_Id");
        lngUgoId = i("Ugo_Id");
        lngTurId = i("Tur_Id");
        lngPorId = i("Por_Id");
        strPL = t("PL_NAZIV");
        strPIB = t("Pl_PIB");
        strMesto = t("Mes_Naziv");
        strBrUgo = t("Ugo_Br_Dok");
        strNazivUgo = t("Ugo_Naziv");
        strTurNaziv = t("Tur_Naziv");
        strTurOznaka = t("Tur_Oznaka");
        blnOdbijaPDV = DajLogickoPolja(v("Tur_Odbija_PDV"));
        dblStopa = DajBrojPolja(v("Por_Stopa"));
        // Needs lngPorId and dblStopa, which are set above. A rate of 20 described as Opsta gives
        // " 20%:Opsta"; without a rate and description only the colon remains.
        strPorez = (lngPorId > 0 ? u' ' + QString::number(dblStopa) + u'%' : QString()) + u':' +
                   t("Por_Opis");
        lngRedBr = v("Zua_Red_Br").toInt();
        strBrdok = t("Zua_Br_Dok");
        datDatum = v("Zua_Datum").toDateTime();
        dblVrednost = DajBrojPolja(v("Zua_Vrednost"));
        dblPorez = DajBrojPolja(v("Zua_Porez"));
        blnPDV = DajLogickoPolja(v("Zua_PDV"));
        strNapomena = t("Zua_Napomena");
        blnProknjizenoFin = DajLogickoPolja(v("Zua_Proknjizeno_Fin"));
        dblZurPlaceno = DajBrojPolja(v("Zua_Placeno"));
        dblZatvoreno = DajBrojPolja(v("Zatvoreno"));
        lngBrojTroskova = int(DajBrojPolja(v("Broj_Troskova")));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Vrednost_Po_Stopi is the base of an advance with a rate in its header when a rate is chosen:
// value 120.00 with VAT 20.00 gives 100.00. Without a chosen rate, or with none in the header, it
// is 0. When the query throws, rsLista keeps its earlier rows.
void clsZurAvansi::NapuniListu(int porId) {
    try {
        QString sql = s("SELECT z.*, pl.Pl_Naziv AS PL_NAZIV, pl.Mes_Id, m.MES_NAZIV AS "
                        "Mes_Naziv, pl.Pl_PDV, pl.Pl_PIB, p.Por_Stopa, p.Por_Opis, m.Pod_Id, "
                        "tu.Tur_Oznaka, tu.Tur_NAZIV AS Tur_Naziv, tu.Tur_Odbija_PDV, "
                        "ug.Ugo_Br_Dok, ug.Ugo_Naziv, CASE WHEN :Por <> 0 AND z.Por_Id IS NOT "
                        "NULL THEN z.Zua_Vrednost - COALESCE(z.Zua_Porez, 0) ELSE 0 END AS "
                        "Vrednost_Po_Stopi, ") +
                      QLatin1String(kIzvedeniAvansa) + QLatin1String(kSaDobavljacem) +
                      s(" WHERE z.Kom_Id = :Kom");
        Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}, {s("Por"), porId}};
        if (porId != 0) {
            // Advances without a header rate stay in the list, because their rates may stand in
            // the cost rows. Whoever reads the list has to look there to decide whether the chosen
            // rate occurs.
            sql += s(" AND (z.Por_Id = :Stopa OR z.Por_Id IS NULL)");
            v.push_back({s("Stopa"), porId});
        }
        rsLista = Sql::upit(modBaza::cnBaza(), sql + s(" ORDER BY z.Zua_Datum, z.Zua_Red_Br"), v);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Knjiga Ulaznih ra~una"), s("Gre{ka pri osve`avanju."));
    }
}

// Describes where ordinals are counted: this table, within the year of the advance's date. The id
// names the advance itself, so that its own number can be told from another's.
RedniBroj::Opseg clsZurAvansi::OpsegRednogBroja(int godina, int zuaId) {
    return {.tabela = s("Zua_Rac"),
            .kolona = s("Zua_Red_Br"),
            .kolonaDatuma = s("Zua_Datum"),
            .godina = godina,
            .kljuc = s("Zua_Id"),
            .id = zuaId};
}

// Returns the new id, 0 when a required field is missing and -1 on an exception.
int clsZurAvansi::Dodaj() {
    if (odbijen()) return 0;
    try {
        Transakcija t;
        // The number that comes back, not the one asked for, is written and kept. It is taken in
        // the same transaction as the insert, so both are confirmed together.
        const int redBr = RedniBroj::Uzmi(OpsegRednogBroja(datDatum.date().year()), lngRedBr,
                                          blnPonovljenRedniBroj);
        const int id = purchasing::UpisiNoviRed(s("Zua_Rac"), s("Zua_Id"), [&](RecordSet& rs) {
            upisiAvans(rs, *this);
            // Has to follow upisiAvans, which has just put the requested number in this column.
            rs.setValue(s("Zua_Red_Br"), redBr);
        });
        t.Potvrdi();
        // Number and id reach the object only after the commit, so a failed insert leaves it as
        // the user filled it.
        lngRedBr = redBr;
        lngZuaId = id;
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

// Gives 0 when refused, by a required field or a taken number, and -1 on an error; otherwise the
// result of the row update.
int clsZurAvansi::Izmeni(int id) {
    if (odbijen()) return 0;
    try {
        Transakcija t;
        const int godina = datDatum.date().year();
        const RecordSet bio = Sql::upit(
            modBaza::cnBaza(), s("SELECT Zua_Red_Br, Zua_Datum FROM Zua_Rac WHERE Zua_Id = :Id"),
            {{s("Id"), id}});
        if (!bio.Eof()) {
            const QDateTime stari = DajDatumPolja(bio.value(s("Zua_Datum")));
            // The number is examined again only when it or the year has changed. Number 5 moved
            // from December 2023 to January 2024 is checked against 2024 though it is still 5,
            // while correcting a note never runs into a duplicate that was allowed earlier.
            const bool pomeren = !stari.isValid() || stari.date().year() != godina ||
                                 bio.value(s("Zua_Red_Br")).toInt() != lngRedBr;
            const RedniBroj::Opseg opseg = OpsegRednogBroja(godina, id);
            if (pomeren && blnPonovljenRedniBroj) {
                // With repetition permitted the number is taken as typed and the returned value is
                // not used.
                RedniBroj::Uzmi(opseg, lngRedBr, true);
            } else if (pomeren && !RedniBroj::UzmiIliOdbij(opseg, lngRedBr, false)) {
                // The transaction ends before the message appears, so it is not held open while
                // the user reads.
                t.Potvrdi();  // nothing written
                modOpsti::PrikaziGresku(kNaslovZurAvansi, RedniBroj::PorukaDuplikata());
                return 0;
            }
        }
        const int r = purchasing::UpisiIzmenjenRed(
            s("Zua_Rac"), s("Zua_Id"), id, [this](RecordSet& rs) { upisiAvans(rs, *this); });
        // Leaves without Potvrdi, so a number taken above is not confirmed on its own.
        if (r < 0) return -1;
        t.Potvrdi();
        return r;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsZurAvansi::Brisi(int id) {
    try {
        Transakcija t;
        // An advance already booked in the ledger is not deleted. The flag is read from the table
        // rather than from blnProknjizenoFin, which may be stale or belong to another advance.
        if (DajLogickoPolja(Sql::skalar(modBaza::cnBaza(),
                                        s("SELECT Zua_Proknjizeno_Fin FROM Zua_Rac WHERE Zua_Id = "
                                          ":Id"),
                                        {{s("Id"), id}})))
            return false;
        if (!purchasing::BrisiRed(s("Zua_Rac"), s("Zua_Id"), id, {s("Zur_Avansi"), s("Uplate")},
                                  {s("UR_Avansni_Troskovi")}))
            return false;
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Loads into an object of its own, so no fields in use are overwritten. A failed read also answers
// false.
bool clsZurAvansi::DaLiRacunImaSlozeneTroskove(int id) {
    clsZurAvansi a;
    return a.PostaviSvojstva(id) && a.lngBrojTroskova > 0;
}

namespace avansi {

double OtvorenoUlaznog(int zuaId, int zuraId) {
    const RecordSet rs = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT z.Zua_Vrednost - COALESCE((SELECT SUM(a.Zura_Iznos) FROM Zur_Avansi a WHERE "
          "a.Zua_Id = z.Zua_Id AND a.Zura_Id <> :Zura), 0) AS Otvoreno FROM Zua_Rac z WHERE "
          "z.Zua_Id = :Id"),
        {{s("Id"), zuaId}, {s("Zura"), zuraId}});
    return rs.Eof() ? 0 : DajBrojPolja(rs.value(s("Otvoreno")));
}

}  // namespace avansi

namespace {

// The incoming invoice's value; false when it is not there.
bool vrednostUlaznog(int zurId, std::optional<double>& vrednost) {
    const RecordSet rs =
        Sql::upit(modBaza::cnBaza(), s("SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :Id"),
                  {{s("Id"), zurId}});
    // The optional stays as the caller passed it, so it may be dereferenced only after true.
    if (rs.Eof()) return false;
    vrednost = DajBrojPolja(rs.value(s("Zur_Vrednost")));
    return true;
}

}  // namespace

bool clsZurAvansi::RazveziSaRedovnimRacunom(int zuaId, int zurId) {
    // The invoice goes before the advance here, while Povezi takes the advance first. Both are
    // ints, so a swap would compile.
    return avansi::Razvezi(kZurAvansi, 0, zurId, zuaId);
}

namespace {

// A subquery keeps one row per advance; joining the payments would repeat an advance paid in three
// parts three times. The query using it must alias Zua_Rac as z.
const char* const kPlacenoAvansa =
    "COALESCE((SELECT SUM(u.Upl_Duguje) FROM Uplate u WHERE u.Zua_Id = z.Zua_Id), 0) AS "
    "Zua_Placeno";

}  // namespace

// Gives one row per closing row, so an advance closed at two rates appears twice. The rate shown
// is the closing row's; its id gets the name Zura_Por_Id because z.* already brings the header's
// Por_Id.
void clsZurAvansi::NapuniListuPoRedovnomRacunu(int zurId) {
    try {
        rsLista = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT z.*, a.Zura_Id, a.Zur_Id, a.Zura_Iznos, a.Por_Id AS Zura_Por_Id, "
              "pl.Pl_Naziv AS PL_NAZIV, ug.Ugo_Br_Dok, p.Por_Stopa, ") +
                QLatin1String(kPlacenoAvansa) +
                s(" FROM Zur_Avansi a JOIN Zua_Rac z ON z.Zua_Id = a.Zua_Id JOIN Pravna_Lica pl "
                  "ON pl.Pl_Id = z.Pl_Id LEFT JOIN Ugovori ug ON ug.Ugo_Id = z.Ugo_Id LEFT JOIN "
                  "Porezi p ON p.Por_Id = a.Por_Id WHERE a.Zur_Id = :Zur ORDER BY a.Zura_Id"),
            {{s("Zur"), zurId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZurAvansi, s("Gre{ka pri osve`avanju."));
    }
}

// A supplier id of 0 or less lists the advances of every supplier of the firm.
void clsZurAvansi::NapuniListuZaIzbor(int plId) {
    try {
        rsLista = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT z.*, pl.Pl_Naziv AS PL_NAZIV, ug.Ugo_Br_Dok, ") +
                QLatin1String(kPlacenoAvansa) +
                s(" FROM Zua_Rac z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN "
                  "Ugovori ug ON ug.Ugo_Id = z.Ugo_Id WHERE z.Kom_Id = :Kom AND (:Pl <= 0 OR "
                  "z.Pl_Id = :Pl) ORDER BY z.Zua_Datum, z.Zua_Red_Br"),
            {{s("Kom"), sesija().lngKomId}, {s("Pl"), plId}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZurAvansi, s("Gre{ka pri osve`avanju."));
    }
}

// The amount passed in is ignored; the link is worked out from the advance's open amount, the
// invoice's value and the sums by rate of both. As a side effect this object is loaded with the
// advance.
bool clsZurAvansi::PoveziSaRedovnimRacunom(int zuaId, int zurId, double /*dblIznos*/) {
    try {
        Transakcija t;
        std::optional<double> vrednost;
        // Both sides must exist before linking, and this test is also what makes the dereference
        // of vrednost below valid.
        if (!vrednostUlaznog(zurId, vrednost) || !PostaviSvojstva(zuaId)) return false;
        const bool ok = avansi::Povezi(
            kZurAvansi, zuaId, zurId, [zuaId] { return avansi::OtvorenoUlaznog(zuaId); }, *vrednost,
            [zurId] {
                clsTroskovi troskovi;
                troskovi.IzlistajGrupnoPoPorezima(zurId);
                return troskovi.rsLista;
            },
            [zuaId] {
                clsAvansniTroskovi troskovi;
                troskovi.IzlistajGrupnoPoPorezima(zuaId);
                return troskovi.rsLista;
            });
        if (!ok) return false;
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZurAvansi::ZatvoriAvans(int zuraId, double iznos) {
    try {
        // The two limits for the new amount: what the advance has open without the row being
        // changed, and the value of the invoice. Counting the row's own old amount would wrongly
        // narrow the first.
        const avansi::GraniceZatvaranja granice{
            [](int zuaId, int bez) { return avansi::OtvorenoUlaznog(zuaId, bez); },
            vrednostUlaznog};
        // Every outcome other than a written row is false to the caller.
        return avansi::Zatvori(kZurAvansi, zuraId, iznos, kNaslovZurAvansi, granice) ==
               avansi::Zatvaranje::Upisano;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zorel
