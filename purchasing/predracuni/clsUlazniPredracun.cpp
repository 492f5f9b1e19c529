/*
 * Reads, lists, numbers and stores pre-invoices in Zu_Pred. PostaviInicijalneVrednosti or
 * PostaviSvojstva fills the members, a dialog changes them through the kUlazniPredracun table, and
 * Dodaj or Izmeni checks them with odbijen and writes them through upisiPredracun. Both saves take
 * the series from the supplier's country and claim the ordinal in the same transaction as the row.
 * They return 0 for a refusal already shown to the user and -1 for a failure the caller has to
 * report.
 */
#include "purchasing/predracuni/clsUlazniPredracun.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/knjiga/UpisReda.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace purchasing::predracuni {

// A fragment for a SELECT that names Zu_Pred as p. The sum over no payments is Null, which
// COALESCE turns into 0, so an unpaid pre-invoice can still be used in arithmetic.
QString placenoPredracuna() {
    return s("COALESCE((SELECT SUM(u.Upl_Duguje) FROM Uplate u WHERE u.Zupr_Id = p.Zupr_Id), 0)");
}

// Needs the alias p as well. It adds the full value of every invoice that names the pre-invoice,
// so invoices of 300 and 200 give 500 covered.
QString pokrivenoPredracuna() {
    return s(
        "COALESCE((SELECT SUM(r.Zur_Vrednost) FROM Zu_Rac r WHERE r.Zupr_Id = p.Zupr_Id), "
        "0)");
}

}  // namespace purchasing::predracuni

namespace {

using purchasing::predracuni::placenoPredracuna;
using purchasing::predracuni::pokrivenoPredracuna;

// The supplier's country as the series reads it: 1 foreign, 0 domestic, Null without one.
const char* const kInostraniPredracun =
    "CASE WHEN d.Drz_Maticna = 0 THEN 1 WHEN d.Drz_Maticna IS NOT NULL THEN 0 END";
// Needs the supplier joined as pl. The joins are outer, so a supplier without a place or country
// stays in the result with Drz_Maticna Null; each query decides what that Null means.
const char* const kDrzavaDobavljaca =
    " LEFT JOIN Mesta m ON m.Mes_Id = pl.Mes_Id LEFT JOIN Drzave d ON d.Drz_Id = m.Drz_Id";

using PredracunUP = clsUlazniPredracun;
using zapis::Vrsta;

// One entry ties a column to its member and its dialog control, and both showing and reading the
// form go through it. The database side does not: a new field also needs a line in upisiPredracun
// and in PostaviSvojstva. The text widths, 15 and 200, match the limits the dialog puts on its
// boxes.
constexpr dokument::Polje<clsUlazniPredracun> kPoljaUlaznogPredracuna[] = {
    {.kolona = "Zupr_Red_Br",
     .vrsta = Vrsta::Broj,
     .clan = &PredracunUP::lngRedBr,
     .kontrola = "txtRbr"},
    {.kolona = "Pl_Id",
     .vrsta = Vrsta::Id,
     .clan = &PredracunUP::lngPlId,
     .kontrola = "lblPL",
     .naziv = "PL_NAZIV",
     .izbor = "F_PL_Izbor",
     .nazivClan = &PredracunUP::strPL},
    {.kolona = "Zupr_Br_Dok",
     .vrsta = Vrsta::Tekst,
     .sirina = 15,
     .clan = &PredracunUP::strBrdok,
     .kontrola = "txtBrDok",
     .prikaz = dokument::Prikaz::Unicode},
    {.kolona = "Zupr_Datum",
     .vrsta = Vrsta::Datum,
     .clan = &PredracunUP::datDatum,
     .kontrola = "dtpDatum"},
    {.kolona = "Zupr_Datum_Prijema",
     .vrsta = Vrsta::Datum,
     .clan = &PredracunUP::datDatumPrijema,
     .kontrola = "dtpDatumPrijema"},
    {.kolona = "Zupr_Valuta",
     .vrsta = Vrsta::Datum,
     .clan = &PredracunUP::datValuta,
     .kontrola = "dtpValuta"},
    {.kolona = "Zupr_Vrednost",
     .vrsta = Vrsta::Broj,
     .clan = &PredracunUP::dblVrednost,
     .kontrola = "txtVrednost",
     .formatKontrole = "##,##0.00"},
    {.kolona = "Zupr_Napomena",
     .vrsta = Vrsta::Tekst,
     .sirina = 200,
     .clan = &PredracunUP::strNapomena,
     .kontrola = "txtNapomena",
     .prikaz = dokument::Prikaz::Unicode},
    {.kolona = "Zupr_Storno",
     .vrsta = Vrsta::Logicki,
     .clan = &PredracunUP::blnStorno,
     .kontrola = "chkStorno"},
};

// A date that is none (invalid, or the zero date a dialog reads from an empty box) stored Null.
QVariant datumPredracuna(const QDateTime& d) {
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? QVariant(d) : QVariant();
}

// Shared by add and change so that both store a row alike. A missing supplier, date or note
// becomes Null and flags are written as -1 or 0, which is why the list filter tests for <> 0 and
// not for 1. The series comes in as an argument because it follows from the supplier and not from
// a member.
void upisiPredracun(RecordSet& rs, const clsUlazniPredracun& p, bool inostrani) {
    rs.setValue(s("Pl_Id"), p.lngPlId > 0 ? QVariant(p.lngPlId) : QVariant());
    rs.setValue(s("Zupr_Ino"), inostrani ? -1 : 0);
    rs.setValue(s("Zupr_Red_Br"), p.lngRedBr);
    rs.setValue(s("Zupr_Br_Dok"), p.strBrdok);
    rs.setValue(s("Zupr_Datum"), datumPredracuna(p.datDatum));
    rs.setValue(s("Zupr_Datum_Prijema"), datumPredracuna(p.datDatumPrijema));
    rs.setValue(s("Zupr_Valuta"), datumPredracuna(p.datValuta));
    rs.setValue(s("Zupr_Vrednost"), ZaokruziNaParno(p.dblVrednost, 2));
    rs.setValue(s("Zupr_Napomena"), p.strNapomena.isEmpty() ? QVariant() : QVariant(p.strNapomena));
    rs.setValue(s("Zupr_Storno"), p.blnStorno ? -1 : 0);
}

const QString kNaslovUlaznogPredracuna = QStringLiteral("Ulazni predra~un");

// A repeated ordinal refused, after the transaction: said once under the dialog's title.
int odbijenRedniBrojPredracuna() {
    modOpsti::PrikaziGresku(kNaslovUlaznogPredracuna, RedniBroj::PorukaDuplikata());
    return 0;
}

}  // namespace

const std::span<const dokument::Polje<clsUlazniPredracun>> kUlazniPredracun(
    kPoljaUlaznogPredracuna);

// Ordinals are counted per series and per year of the document date: foreign pre-invoices of 2024
// run separately from domestic ones of 2024 and from foreign ones of 2025. Rows without a positive
// ordinal do not count. Izmeni passes the row's own id, Dodaj has none yet.
RedniBroj::Opseg clsUlazniPredracun::OpsegRednogBroja(bool inostrani, int godina, int zuprId) {
    return {.tabela = s("Zu_Pred"),
            .kolona = s("Zupr_Red_Br"),
            .serija = {{s("Zupr_Ino"), inostrani ? -1 : 0}},
            .kolonaDatuma = s("Zupr_Datum"),
            .godina = godina,
            .kljuc = s("Zupr_Id"),
            .id = zuprId,
            .uslov = s("Zupr_Red_Br > 0")};
}

// A supplier without a country matches no row and counts as domestic, in line with the
// COALESCE(d.Drz_Maticna, 1) of the proposal and the list.
bool clsUlazniPredracun::InostraniDobavljac(int plId) {
    return Sql::skalar(modBaza::cnBaza(),
                       s("SELECT COUNT(*) FROM Pravna_Lica pl") + QLatin1String(kDrzavaDobavljaca) +
                           s(" WHERE pl.Pl_Id = :Pl AND d.Drz_Maticna = 0"),
                       {{s("Pl"), plId}})
               .toInt() > 0;
}

// True means refused. Only the first failing rule is shown, in the order supplier, date, number.
// Both saves call it before opening a transaction, so the message does not hold one open.
bool clsUlazniPredracun::odbijen() const {
    const char* tekst = nullptr;
    if (lngPlId <= 0)
        tekst = "Dobavlja~ je obavezan za unos!";
    else if (!datumPredracuna(datDatum).isValid())
        tekst = "Datum je obavezan za unos!";
    else if (strBrdok.isEmpty())
        tekst = "Broj ra~una je obavezan za unos!";
    if (tekst) modOpsti::PrikaziGresku(s("Izlazni ra~un"), QLatin1String(tekst));
    return tekst != nullptr;
}

// The query runs before any member is set, so a failure returns false with the object unchanged.
bool clsUlazniPredracun::PostaviInicijalneVrednosti(bool inostrani) {
    try {
        const int godina = Sat::danas().year();
        // The series is the supplier's country, which the numbering's own conditions (columns
        // of the table) cannot name: the same count with the country joined, bound.
        const QVariant maks = Sql::skalar(
            modBaza::cnBaza(),
            s("SELECT MAX(p.Zupr_Red_Br) FROM Zu_Pred p LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = "
              "p.Pl_Id") +
                QLatin1String(kDrzavaDobavljaca) +
                s(" WHERE p.Kom_Id = :Kom AND p.Zupr_Datum >= :Od AND p.Zupr_Datum < :Do AND "
                  "COALESCE(d.Drz_Maticna, 1) = :Maticna"),
            {{s("Kom"), sesija().lngKomId},
             {s("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
             {s("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))},
             {s("Maticna"), inostrani ? 0 : 1}});
        // A highest ordinal of 41 proposes 42, and gaps below it are not reused. Nothing is
        // reserved here: two workstations can be offered the same number, and Dodaj settles which
        // one gets it.
        lngRedBr = int(modStandardneFunkcije::DajBrojPolja(maks)) + 1;
    } catch (const std::exception&) {
        return false;
    }
    // Minus one stands for no supplier; odbijen refuses it and upisiPredracun would store it as
    // Null.
    lngPlId = -1;
    strBrdok.clear();
    datDatum = datDatumPrijema = datValuta = Sat::danas().startOfDay();
    dblVrednost = 0;
    strNapomena.clear();
    return true;
}

// False covers both a missing row and a failed query. The supplier is joined with LEFT JOIN, so a
// pre-invoice without one can still be opened, with lngPlId at -1.
bool clsUlazniPredracun::PostaviSvojstva(int id) {
    try {
        const RecordSet rs = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT p.*, pl.Pl_Naziv AS PL_NAZIV, ") + placenoPredracuna() +
                s(" AS Zupr_Placeno, ") + pokrivenoPredracuna() +
                s(" AS Pokriveno FROM Zu_Pred p LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = p.Pl_Id "
                  "WHERE p.Zupr_Id = :Id"),
            {{s("Id"), id}});
        if (rs.Eof()) return false;
        const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
        const auto t = [&](const char* k) {
            return modStandardneFunkcije::DajTekstPolja(v(k)).trimmed();
        };
        const auto b = [&](const char* k) {
            // Sums of doubles can carry noise such as 0.30000000000000004 for 0.1 + 0.2; eleven
            // places remove it and leave real decimals alone.
            return ZaokruziNaParno(modStandardneFunkcije::DajBrojPolja(v(k)), 11);
        };
        lngZuprId = v("Zupr_Id").toInt();
        lngPlId = v("Pl_Id").isNull() ? -1 : v("Pl_Id").toInt();
        strPL = t("PL_NAZIV");
        lngRedBr = v("Zupr_Red_Br").toInt();
        strBrdok = t("Zupr_Br_Dok");
        datDatum = v("Zupr_Datum").toDateTime();
        datDatumPrijema = v("Zupr_Datum_Prijema").toDateTime();
        datValuta = v("Zupr_Valuta").toDateTime();
        dblVrednost = b("Zupr_Vrednost");
        dblZuprPlaceno = b("Zupr_Placeno");
        dblPokriveno = b("Pokriveno");
        strNapomena = t("Zupr_Napomena");
        blnStorno = modStandardneFunkcije::DajLogickoPolja(v("Zupr_Storno"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Each condition that is set adds its SQL and its bound value together, so the text and the
// parameters cannot drift apart. After a failure the message is shown and rsLista stays as it was,
// so callers test whether it is open. The inner join leaves out pre-invoices without a supplier,
// which PostaviSvojstva can still read.
void clsUlazniPredracun::NapuniListu(const UslovPredracuna& uslov) {
    try {
        Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}};
        QString sql =
            s("SELECT p.Zupr_Id AS Zupr_ID, p.Zupr_Red_Br AS Zupr_RED_BR, p.Zupr_Br_Dok AS "
              "Zupr_BR_DOK, p.Zupr_Datum, p.Zupr_Datum_Prijema, p.Zupr_Valuta, pl.Pl_Naziv AS "
              "PL_NAZIV, pl.Mes_Id, p.Zupr_Vrednost AS Zupr_VREDNOST, ") +
            placenoPredracuna() + s(" AS Zupr_Placeno, p.Pl_Id, p.Zupr_Storno, ") +
            QLatin1String(kInostraniPredracun) + s(" AS Inostrani, ") + pokrivenoPredracuna() +
            s(" AS Pokriveno FROM Zu_Pred p INNER JOIN Pravna_Lica pl ON pl.Pl_Id = p.Pl_Id") +
            QLatin1String(kDrzavaDobavljaca) + s(" WHERE p.Kom_Id = :Kom");
        const auto i = [&](const char* deo, const char* ime, const QVariant& vrednost) {
            sql += QLatin1String(deo);
            v.push_back({QLatin1String(ime), vrednost});
        };
        if (uslov.plId) i(" AND p.Pl_Id = :Pl", "Pl", *uslov.plId);
        if (uslov.zuprId > 0) i(" AND p.Zupr_Id = :Zupr", "Zupr", uslov.zuprId);
        if (uslov.inostrani)
            i(" AND COALESCE(d.Drz_Maticna, 1) = :Maticna", "Maticna", *uslov.inostrani ? 0 : 1);
        if (uslov.od.isValid()) i(" AND p.Zupr_Datum >= :Od", "Od", uslov.od);
        // The bound is the start of the next day, exclusive: a period to 31.12.2024 reads dates
        // before 01.01.2025, so a row with a time on the last day is included.
        if (uslov.doDatuma.isValid())
            i(" AND p.Zupr_Datum < :Do", "Do", uslov.doDatuma.date().addDays(1).startOfDay());
        if (uslov.storno == 0) sql += s(" AND p.Zupr_Storno = 0");
        if (uslov.storno == 1) sql += s(" AND p.Zupr_Storno <> 0");
        rsLista = Sql::upit(modBaza::cnBaza(), sql + s(" ORDER BY p.Zupr_Datum, p.Zupr_Red_Br"), v);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Knjiga uzlaznih predra~una"), s("Gre{ka pri osve`avanju."));
    }
}

int clsUlazniPredracun::Dodaj() {
    if (odbijen()) return 0;
    try {
        Transakcija t;
        // The series of the supplier, whichever the dialog proposed in.
        const bool inostrani = InostraniDobavljac(lngPlId);
        // The ordinal in the members is only a wish. If 12 was taken meanwhile, the next free one
        // comes back and is stored instead. The year is that of the document date, not the current
        // one.
        const int redBr =
            RedniBroj::Uzmi(OpsegRednogBroja(inostrani, datDatum.date().year()), lngRedBr);
        const int id = purchasing::UpisiNoviRed(s("Zu_Pred"), s("Zupr_Id"), [&](RecordSet& rs) {
            upisiPredracun(rs, *this, inostrani);
            // Overwrites the wished ordinal that upisiPredracun has just set with the one actually
            // claimed.
            rs.setValue(s("Zupr_Red_Br"), redBr);
        });
        t.Potvrdi();
        // The members take the new ordinal and id only after the commit, so a failed add leaves
        // them as typed. The dialog compares lngRedBr with its own copy to tell the user of a
        // changed number.
        lngRedBr = redBr;
        lngZuprId = id;
        return id;
    } catch (const std::exception& e) {
        // The write itself can still hit a repeated ordinal; that is shown as a refusal and not as
        // a general failure.
        if (RedniBroj::JeDuplikat(e)) return odbijenRedniBrojPredracuna();
        return -1;
    }
}

int clsUlazniPredracun::Izmeni(int id) {
    if (odbijen()) return 0;
    try {
        Transakcija t;
        const bool inostrani = InostraniDobavljac(lngPlId);
        const int godina = datDatum.date().year();
        // The stored ordinal, date and series are read before the write, as they decide whether
        // the row needs a new claim.
        const RecordSet bio = Sql::upit(modBaza::cnBaza(),
                                        s("SELECT Zupr_Red_Br, Zupr_Datum, Zupr_Ino FROM Zu_Pred "
                                          "WHERE Zupr_Id = :Id"),
                                        {{s("Id"), id}});
        bool pomeren = false;
        if (!bio.Eof()) {
            const QDateTime stari =
                modStandardneFunkcije::DajDatumPolja(bio.value(s("Zupr_Datum")));
            // The ordinal is claimed again if the number, the year or the series changes. Moving
            // the date from 30.12.2024 to 02.01.2025 keeps number 41 but puts it among those of
            // 2025, where it may be taken. If only the note changes, the check is skipped, so a
            // row with a kept repeated ordinal can still be saved.
            pomeren =
                !stari.isValid() || stari.date().year() != godina ||
                modStandardneFunkcije::DajLogickoPolja(bio.value(s("Zupr_Ino"))) != inostrani ||
                bio.value(s("Zupr_Red_Br")).toInt() != lngRedBr;
            if (pomeren && !RedniBroj::UzmiIliOdbij(OpsegRednogBroja(inostrani, godina, id),
                                                    lngRedBr, false)) {
                t.Potvrdi();  // nothing written
                return odbijenRedniBrojPredracuna();
            }
        }
        const int r = purchasing::UpisiIzmenjenRed(
            s("Zu_Pred"), s("Zupr_Id"), id,
            [&](RecordSet& rs) { upisiPredracun(rs, *this, inostrani); });
        // Leaves before Potvrdi, so the transaction is not confirmed.
        if (r < 0) return -1;
        // A repeat an upgrade kept, moved to a free ordinal, is one the index guards again.
        RedniBroj::OcistiPonovljene(s("Zu_Pred"), s("Zupr_Id"), id,
                                    {{pomeren, s("Zupr_Red_Br_Ponovljen")}});
        t.Potvrdi();
        return r;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbijenRedniBrojPredracuna();
        return -1;
    }
}

bool clsUlazniPredracun::Brisi(int id) {
    // Uplate and Zu_Rac are the tables whose rows name a pre-invoice through Zupr_Id, the same
    // ones the paid and covered sums read.
    return purchasing::BrisiRed(s("Zu_Pred"), s("Zupr_Id"), id, {s("Uplate"), s("Zu_Rac")});
}

}  // namespace zorel
