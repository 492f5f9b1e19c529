// The procedures of the returns to suppliers (Zu_Pov) and their items (Su_Pov).
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"

namespace zorel::purchasing::povratnice {
namespace {
using namespace ParametriProcedure;

void regPovratnice(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// An item's tax: its purchase value at the article's rate.
const char* const kPorezStavke =
    "COALESCE(s.Sup_Kolicina, 0) * COALESCE(s.Sup_Cena, 0) * COALESCE(p.Por_Stopa, 0) / 100";

// The headers with the names and the three totals over the items.
const char* const kZaglavljaPovratnica =
    "SELECT z.Zup_Id, z.Kom_Id, z.Pl_Id, z.Fl_Id, z.Zlg_Id, z.Mag_Id, z.Zur_Id, z.Zup_Red_Br, "
    "z.Zup_Br_Dok, z.Zup_Datum, z.Zup_Napomena, z.Zup_Potvrdjeno, z.Zup_Proknjizeno_Rob, "
    "z.Zup_Proknjizeno_Fin, z.Zup_Storno, pl.Pl_Naziv, pl.Pl_PIB, fl.Fl_Prezime || ' ' || "
    "fl.Fl_Ime AS Fl_Naziv, "
    "zl.Zlg_Naziv, "
    "m.Mag_NAZIV, ur.Zur_Br_Dok, COALESCE(v.Nabavna_Vrednost, 0) AS Nabavna_Vrednost, "
    "COALESCE(v.Porez, 0) AS Porez, COALESCE(v.Prodajna_Vrednost, 0) AS Prodajna_Vrednost "
    "FROM Zu_Pov z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Fizicka_Lica fl ON "
    "fl.Fl_Id = z.Fl_Id LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id LEFT JOIN Magacini m ON "
    "m.Mag_Id = z.Mag_Id LEFT JOIN Zu_Rac ur ON ur.Zur_Id = z.Zur_Id LEFT JOIN (SELECT s.Zup_Id, "
    "SUM(COALESCE(s.Sup_Kolicina, 0) * COALESCE(s.Sup_Cena, 0)) AS Nabavna_Vrednost, SUM(%1) AS "
    "Porez, SUM(COALESCE(s.Sup_Kolicina, 0) * COALESCE(s.Sup_Prod_Cena, 0)) AS "
    "Prodajna_Vrednost FROM Su_Pov s JOIN Zu_Pov zz ON zz.Zup_Id = s.Zup_Id JOIN Roba r ON "
    "r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id WHERE %2 GROUP BY s.Zup_Id) v "
    "ON v.Zup_Id = z.Zup_Id ";

QString zaglavljaPov(const char* uslov) {
    return QLatin1String(kZaglavljaPovratnica)
        .arg(QLatin1String(kPorezStavke), QLatin1String(uslov));
}

// The items with the article, its rate, the item's values and its serial number.
QString sqlStavkiPov() {
    return s("SELECT s.Sup_Id, s.Zup_Id, s.Rob_Id, s.Sup_Id_Pri, s.Sup_Red_Br, s.Sup_Kolicina, "
             "s.Sup_Cena, s.Sup_Prod_Cena, r.Rob_Sifra, r.Rob_NAZIV, jm.Jm_Oznaka, r.Por_Id, "
             "p.Por_Stopa, ") +
           QLatin1String(kPorezStavke) +
           s(" AS Porez, COALESCE(s.Sup_Kolicina, 0) * COALESCE(s.Sup_Cena, 0) AS "
             "Sup_Nabavna_Vrednost, COALESCE(s.Sup_Kolicina, 0) * COALESCE(s.Sup_Prod_Cena, 0) AS "
             "Sup_Prodajna_Vrednost, sb.Sb_Broj FROM Su_Pov s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
             "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id LEFT JOIN Porezi p ON p.Por_Id = "
             "r.Por_Id LEFT JOIN (SELECT sp.Sbp_Ident, b.Rob_Id, MIN(b.Sb_Broj) AS Sb_Broj FROM "
             "Serijski_Brojevi_Promene sp JOIN Serijski_Brojevi b ON b.Sb_Id = sp.Sb_Id JOIN "
             "Dokument d ON d.Dok_Id = sp.Dok_Id WHERE d.Dok_Oznaka = 'ULPOV' GROUP BY "
             "sp.Sbp_Ident, b.Rob_Id) sb ON sb.Sbp_Ident = s.Sup_Id AND sb.Rob_Id = s.Rob_Id ");
}

void registrujZaglavljaPov() {
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kPovratnicaDobavljacu);
    dokument::registrujDodaj(s("s_Zu_Pov_Dodaj"), kTabelaPovratnice, zaglavlje);
    dokument::registrujIzmeni(s("s_Zu_Pov_Izmeni"), kTabelaPovratnice, zaglavlje);
    // The return goes with its items, their serial-number movements and its cleared journal
    // row (which would hold up the next posting of the year).
    regPovratnice("s_Zu_Pov_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'ULPOV' AND Dnev_Ident = :ZupId"),
                 {ceo(p, "ZupId")});
        p.izvrsi(s("DELETE FROM Serijski_Brojevi_Promene WHERE Dok_Id IN (SELECT Dok_Id FROM "
                   "Dokument WHERE Dok_Oznaka = 'ULPOV') AND Sbp_Ident IN (SELECT Sup_Id FROM "
                   "Su_Pov WHERE Zup_Id = :ZupId)"),
                 {ceo(p, "ZupId")});
        p.izvrsi(s("DELETE FROM Su_Pov WHERE Zup_Id = :ZupId"), {ceo(p, "ZupId")});
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Zu_Pov WHERE Zup_Id = :ZupId"), {ceo(p, "ZupId")}));
    });
    // The firm's returns; @ZupId (above 0) one of them, @Od and @Do (each when set) their
    // period by day.
    regPovratnice("s_Zu_Pov_Lista", [](PozivProcedure& p) {
        // The same bounds for the headers and for the items their totals read.
        QString uslov = s(" AND %1.Kom_Id = :KomId");
        Sql::Vezivanja v{ceo(p, "KomId")};
        if (p.pInt(s("@ZupId")) > 0) {
            uslov += s(" AND %1.Zup_Id = :ZupId");
            v.push_back(ceo(p, "ZupId"));
        }
        const QVariant od = p.pNull(s("@Od")), doDana = p.pNull(s("@Do"));
        if (!od.isNull()) {
            uslov += s(" AND %1.Zup_Datum >= :Od");
            v.push_back({s("Od"), od.toDate().startOfDay()});
        }
        if (!doDana.isNull()) {
            uslov += s(" AND %1.Zup_Datum < :DoSledeceg");
            v.push_back({s("DoSledeceg"), doDana.toDate().addDays(1).startOfDay()});
        }
        const QByteArray stavke = (s("1 = 1") + uslov.arg(s("zz"))).toLatin1();
        p.vratiSkup(p.upit(zaglavljaPov(stavke.constData()) + s("WHERE 1 = 1") + uslov.arg(s("z")) +
                               s(" ORDER BY z.Zup_Red_Br, z.Zup_Id"),
                           v));
    });
    regPovratnice("s_Zu_Pov_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavljaPov("zz.Zup_Id = :ZupId") + s("WHERE z.Zup_Id = :ZupId"),
                           {ceo(p, "ZupId")}));
    });
}

void registrujStavkePov() {
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaPovratniceDobavljacu);
    dokument::registrujDodaj(s("s_Su_Pov_Dodaj"), kTabelaStavkiPovratnice, stavke);
    dokument::registrujIzmeni(s("s_Su_Pov_Izmeni"), kTabelaStavkiPovratnice, stavke);
    regPovratnice("s_Su_Pov_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Su_Pov WHERE Sup_Id = :SupId"), {ceo(p, "SupId")}));
    });
    regPovratnice("s_Su_Pov_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(sqlStavkiPov() + s("WHERE s.Zup_Id = :ZupId ORDER BY s.Sup_Red_Br, s.Sup_Id"),
                   {ceo(p, "ZupId")}));
    });
    // The item by @SioId, or by @SupId as the kit names the key.
    regPovratnice("s_Su_Pov_Vidi", [](PozivProcedure& p) {
        const QVariant sio = p.p(s("@SioId"));
        p.vratiSkup(p.upit(sqlStavkiPov() + s("WHERE s.Sup_Id = :SupId"),
                           {{s("SupId"), sio.isNull() ? p.pInt(s("@SupId")) : sio.toInt()}}));
    });
    // One row per article type and tax rate: the value before tax at the purchase price and its
    // tax, unrounded.
    regPovratnice("s_Su_Pov_Lista_Za_Odobrenje", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT r.Tr_Id, r.Por_Id, SUM(COALESCE(s.Sup_Kolicina, 0) * COALESCE(s.Sup_Cena, "
              "0)) AS Vrednost, SUM(") +
                QLatin1String(kPorezStavke) +
                s(") AS Porez FROM Su_Pov s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p "
                  "ON p.Por_Id = r.Por_Id WHERE s.Zup_Id = :ZupId GROUP BY r.Tr_Id, r.Por_Id "
                  "ORDER BY r.Tr_Id, r.Por_Id"),
            {ceo(p, "ZupId")}));
    });
}

// The consignors of a location: each legal (@Fizicka 0) or natural person (1) that produces an
// article with a positive balance there and delivered a goods receipt to the firm received in
// @Od .. @Do (before @Do), by id.
void registrujKomisionarePov() {
    regPovratnice("s_Zu_Pov_Komisionari", [](PozivProcedure& p) {
        const bool fizicka = p.pInt(s("Fizicka")) != 0;
        const QString lica = fizicka ? s("SELECT l.Fl_Id AS Id FROM Fizicka_Lica l")
                                     : s("SELECT l.Pl_Id AS Id FROM Pravna_Lica l");
        const QString kolona = fizicka ? s("Fl_Id") : s("Pl_Id");
        p.vratiSkup(p.upit(
            lica +
                s(" WHERE EXISTS (SELECT 1 FROM Roba r JOIN Stv_Lag sl ON sl.Rob_Id = r.Rob_Id "
                  "WHERE r.") +
                kolona + s("_Proizvodjac = l.") + kolona +
                s(" AND sl.Zlg_Id = :ZlgId AND COALESCE(sl.Slg_Kol_Ul, 0) - "
                  "COALESCE(sl.Slg_Kol_Izl, 0) > 0) AND EXISTS (SELECT 1 FROM Zu_Pri zp WHERE "
                  "zp.") +
                kolona + s(" = l.") + kolona +
                s(" AND zp.Kom_Id = :KomId AND zp.Zup_Datum_Prijema >= :Od AND "
                  "zp.Zup_Datum_Prijema < :Do) ORDER BY l.") +
                kolona,
            {ceo(p, "ZlgId"), ceo(p, "KomId"), datum(p, "Od"), datum(p, "Do")}));
    });
}

}  // namespace

void registrujProcedure() {
    registrujZaglavljaPov();
    registrujStavkePov();
    registrujKomisionarePov();
}

}  // namespace zorel::purchasing::povratnice
