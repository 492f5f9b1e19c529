// The book's list for a period, the invoices with their joined columns, the invoices that may
// be pledged and the work items behind an interim works invoice.
#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/knjiga/Kolone.h"
#include "sales/knjiga/clsZirKnjiga.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

using knjiga::ImaKolonu;

// Only shows the message and leaves rsLista alone: the methods that call it keep the list of their
// last successful read.
void greskaListeKnjige(const char* naslov, const std::exception& e) {
    modOpsti::PrikaziGresku(QLatin1String(naslov), s("Gre{ka pri osve`avanju."),
                            QString::fromUtf8(e.what()));
}

// The active firm's invoices with every joined column, narrowed by `uslov`, by Zir_Red_Br.
RecordSet knjigaRacuna(const QString& kolone, const QString& uslov) {
    // Both arguments are pasted into the SQL as text, so `kolone` must start with a comma and
    // `uslov` with " AND", and they may use only the aliases the joins define. The callers here
    // pass fixed text; a value typed by a user would need a binding instead. Zir_Id settles the
    // order of invoices that share an ordinal.
    const QSqlDatabase db = modBaza::cnBaza();
    return Sql::upit(db,
                     s("SELECT r.*, ") + knjiga::IzvedeneKolone(db) + kolone +
                         knjiga::SpojeviKnjige() + s(" WHERE r.Kom_Id = :KomId") + uslov +
                         s(" ORDER BY r.Zir_Red_Br, r.Zir_Id"),
                     {{s("KomId"), sesija().lngKomId}});
}

}  // namespace

// The 0 returned does not tell a fresh list from one kept after an error.
int clsZirKnjiga::Izlistaj(const QDateTime& od, const QDateTime& do_) {
    try {
        // Open ends; the last day counts whole.
        const QDateTime pocetak =
            knjiga::JeNultiDatum(od) ? QDateTime(QDate(1900, 1, 1), QTime()) : od;
        // The time of day in the end date is replaced: the 31st at 10:00 becomes the 31st at
        // 23:59:59.999. The start is passed on with whatever time it carries, so a caller that
        // wants the whole first day must give midnight.
        const QDateTime kraj = knjiga::JeNultiDatum(do_)
                                   ? QDateTime(QDate(2900, 1, 1), QTime())
                                   : QDateTime(do_.date(), QTime(23, 59, 59, 999));
        using namespace parametri;
        rsLista = DBAccess().RunSPReturnRS(s("s_Zi_Rac_Knjiga_Lista"),
                                           {firma(), datum("@Od", pocetak), datum("@Do", kraj)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(s("BUS.Zi_Rac_Knjiga"), s("Izlistaj"));
    }
    return 0;
}

int clsZirKnjiga::NapuniListu(int, const QString&) {
    try {
        rsLista = knjigaRacuna(QString(), QString());
    } catch (const std::exception& e) {
        greskaListeKnjige("Knjiga izlaznih ra~una", e);
    }
    return 0;
}

// The condition tests the joined legal person's row and not just the id on the invoice, so an id
// without a matching row does not qualify.
int clsZirKnjiga::NapuniListuStara(int, const QString&) {
    try {
        rsLista =
            knjigaRacuna(s(", pl.Pl_Naziv AS PL_NAZIV, pl.Pl_PIB"), s(" AND pl.Pl_Id IS NOT NULL"));
    } catch (const std::exception& e) {
        greskaListeKnjige("Knjiga izlaznih ra~una", e);
    }
    return 0;
}

// The buyer is required here: plId is always part of the condition and the legal person is an
// inner join, so an id of 0 does not mean all buyers as it does in NapuniListuZaIzbor.
int clsZirKnjiga::NapuniListuZaIzborZaZaloge(int plId, const QDateTime& od, const QDateTime& do_,
                                             int vrsta) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        QString uslov;
        if (ImaKolonu(db, "Stv_Zalog", "Zir_Id"))
            uslov += s(" AND NOT EXISTS (SELECT 1 FROM Stv_Zalog z WHERE z.Zir_Id = r.Zir_Id)");
        // One such line is enough to mark the whole invoice, and an article whose flag is NULL
        // counts as off the list. An invoice without goods lines never matches.
        const QString vanListe =
            s("EXISTS (SELECT 1 FROM Si_Rac s JOIN Roba ro ON ro.Rob_Id = s.Rob_Id WHERE "
              "s.Zir_Id = r.Zir_Id AND COALESCE(ro.Rob_Pozitivna_Lista, 0) = 0)");
        // The two kinds do not cover everything. A "REC" invoice with three lines, one of them off
        // the list, falls under 0; a "PROD" invoice falls under 0 even when all its lines are on
        // the list; an invoice of another type with no line off the list shows only under 2. Any
        // value besides 0 and 1 adds no condition. The parentheses keep each OR from escaping the
        // firm, buyer and date conditions joined by AND.
        if (vrsta == 1)
            uslov += s(" AND (ti.Tir_Oznaka = 'REC' OR r.Tir_Id IS NULL) AND NOT ") + vanListe;
        else if (vrsta == 0)
            uslov += s(" AND (ti.Tir_Oznaka = 'PROD' OR ") + vanListe + s(")");
        // The period is half open: for the 1st to the 30th the bounds are midnight of the 1st and
        // midnight of the day after the 30th, so every moment of the last day is included whatever
        // time the arguments carry. Open ends are not filled in here as they are in Izlistaj.
        rsLista = Sql::upit(
            db,
            s("SELECT r.Zir_Id, r.Pl_Id, r.Fl_Id, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, "
              "r.Zir_Vrednost, r.Zir_Valuta, pl.Pl_Naziv AS Naziv FROM Zi_Rac r JOIN "
              "Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id LEFT JOIN Tipovi_Izlaznih_Racuna ti ON "
              "ti.Tir_Id = r.Tir_Id WHERE r.Kom_Id = :KomId AND r.Pl_Id = :PlId AND "
              "r.Zir_Datum >= :Od AND r.Zir_Datum < :Posle") +
                uslov + s(" ORDER BY r.Zir_Datum, r.Zir_Id"),
            {{s("KomId"), sesija().lngKomId},
             {s("PlId"), plId},
             {s("Od"), QDateTime(od.date(), QTime())},
             {s("Posle"), QDateTime(do_.date().addDays(1), QTime())}});
    } catch (const std::exception& e) {
        greskaListeKnjige("Knjiga izlaznih ra~una", e);
    }
    return 0;
}

int clsZirKnjiga::NapuniListuZaSituaciju(int zirId) {
    try {
        // Loads the invoice into this object because the rows below need its dblKurs. Values set
        // in the object and not yet saved are overwritten by this call.
        PostaviSvojstva(zirId);
        // The set is built in memory with its columns fixed, so a screen can bind to them even
        // when there are no rows.
        RecordSet lista = RecordSet::napravi({{s("Zr_Red_Br"), AdoTip::adInteger, 4},
                                              {s("Zr_Br_Dok"), AdoTip::adVarWChar, 30},
                                              {s("Zr_Datum"), AdoTip::adDate, 8},
                                              {s("Zr_Kurs"), AdoTip::adDouble, 8},
                                              {s("Zipn_Br_Dok"), AdoTip::adVarWChar, 30},
                                              {s("Snl_Red_Br"), AdoTip::adInteger, 4},
                                              {s("Snl_Opis"), AdoTip::adVarWChar, 300},
                                              {s("Snl_Kolicina"), AdoTip::adDouble, 8},
                                              {s("Snl_Cena"), AdoTip::adDouble, 8},
                                              {s("Snl_Vrednost"), AdoTip::adDouble, 8},
                                              {s("Cena_Eur"), AdoTip::adDouble, 8},
                                              {s("Vrednost_Eur"), AdoTip::adDouble, 8},
                                              {s("Obracunska_Vrednost"), AdoTip::adDouble, 8},
                                              {s("Kursna_Razlika_Din"), AdoTip::adDouble, 8},
                                              {s("Znl_Id"), AdoTip::adInteger, 4}});
        // Work items are kept by a later subsystem: without them the statement is empty.
        if (ImaKolonu(modBaza::cnBaza(), "Zag_Radovi", "Zir_Id")) {
            using modStandardneFunkcije::DajBrojPolja;
            // Stv_Nal is an inner join, so the result has one row per work order line and a work
            // item without lines gives none. Zi_Pon is a left join, so a work item without an
            // offer still appears.
            RecordSet rs = Sql::upit(
                modBaza::cnBaza(),
                s("SELECT zr.Zr_Red_Br, zr.Zr_Br_Dok, zr.Zr_Datum, zr.Zr_Kurs, zr.Znl_Id, "
                  "zp.Zipn_Br_Dok, sn.Snl_Red_Br, sn.Snl_Opis, sn.Snl_Kolicina, sn.Snl_Cena FROM "
                  "Zag_Radovi zr LEFT JOIN Zi_Pon zp ON zp.Zipn_Id = zr.Zipn_Id JOIN Stv_Nal sn "
                  "ON sn.Zr_Id = zr.Zr_Id WHERE zr.Zir_Id = :Id ORDER BY zr.Zr_Red_Br, "
                  "zr.Zr_Br_Dok, zr.Zr_Datum, zp.Zipn_Br_Dok, sn.Snl_Red_Br"),
                {{s("Id"), zirId}});
            for (; !rs.Eof(); rs.MoveNext()) {
                const double kolicina = DajBrojPolja(rs.value(s("Snl_Kolicina")));
                const double cena = DajBrojPolja(rs.value(s("Snl_Cena")));
                const double kurs = DajBrojPolja(rs.value(s("Zr_Kurs")));
                // A work item without a rate has no amounts in euros.
                const double eur = kurs != 0 ? kolicina * cena / kurs : 0;
                lista.AddNew();
                // These fields are copied as they were read, while the quantity and price below go
                // through DajBrojPolja because they are calculated with.
                for (const char* k : {"Zr_Red_Br", "Zr_Br_Dok", "Zr_Datum", "Zr_Kurs",
                                      "Zipn_Br_Dok", "Snl_Red_Br", "Snl_Opis", "Znl_Id"})
                    lista.setValue(QLatin1String(k), rs.value(QLatin1String(k)));
                lista.setValue(s("Snl_Kolicina"), kolicina);
                lista.setValue(s("Snl_Cena"), cena);
                lista.setValue(s("Snl_Vrednost"), kolicina * cena);
                lista.setValue(s("Cena_Eur"), kurs != 0 ? cena / kurs : 0.0);
                lista.setValue(s("Vrednost_Eur"), eur);
                lista.setValue(s("Obracunska_Vrednost"), dblKurs * eur);
                // The difference comes from turning the euro amount back at the invoice's rate.
                // With a quantity of 10, a price of 1170, a work item rate of 117 and an invoice
                // rate of 118, the value is 11700, the euro amount 100, the accounting value 11800
                // and the difference 100.
                lista.setValue(s("Kursna_Razlika_Din"), dblKurs * eur - kolicina * cena);
                lista.Update();
            }
        }
        // Adding rows leaves the set positioned on the last one, so it is moved back for readers
        // that start at the current row. The count is checked first because an empty set has no
        // first row.
        if (lista.RecordCount() > 0) lista.MoveFirst();
        // Filling a local set and assigning it last means that an error halfway through the loop
        // cannot leave a partial statement in rsLista.
        rsLista = lista;
    } catch (const std::exception& e) {
        greskaListeKnjige("Izlazni racun", e);
    }
    return 0;
}

}  // namespace zorel
