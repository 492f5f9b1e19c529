// The procedures of the consignment book KR1: header and line add, change, delete, view and
// list, and the reads of the filling: the receipt lines of a location and year, and per article
// what was signed off, returned and already entered in the book.
#include "core/Dokument.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "sales/komision/DokumentKR1.h"
#include "stock/pozicije/OdjavaKomisiona.h"

namespace zorel::sales::komision {

using namespace ParametriProcedure;

namespace {

void regKr1(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }

// The header with the consignor's name, the location, the receipt and the sums of its lines.
QString zaglavljaKr1(const char* uslov) {
    return s("SELECT z.Zkr_Id, z.Kom_Id, z.Pl_Id, z.Fl_Id, z.Zlg_Id, z.Zup_Id, z.Zkr_Red_Br, "
             "z.Zkr_Br_Dok, z.Zkr_Datum, CASE WHEN z.Pl_Id IS NOT NULL THEN pl.Pl_Naziv WHEN "
             "z.Fl_Id IS NOT NULL THEN COALESCE(fl.FL_PREZIME, '') || ' ' || COALESCE(fl.FL_IME, "
             "'') END AS Dobavljac, l.Zlg_Naziv, p.Zup_Br_Dok, COALESCE((SELECT "
             "SUM(x.Skr_Iznos_Isplate) FROM Stv_Kr1 x WHERE x.Zkr_Id = z.Zkr_Id), 0) AS "
             "Iznos_Isplate, COALESCE((SELECT SUM(x.Skr_Prodajna_Vrednost_Povrata) FROM Stv_Kr1 "
             "x WHERE x.Zkr_Id = z.Zkr_Id), 0) AS Prodajna_Vrednost_Povrata, z.Zkr_Kepo_Red_Br, "
             "z.Zkr_Napomena, COALESCE((SELECT SUM(COALESCE(x.Skr_Isplacena_Kolicina, 0) * "
             "COALESCE(sp.Sup_Prod_Cen, 0)) FROM Stv_Kr1 x LEFT JOIN Su_Pri sp ON sp.Sup_Id = "
             "x.Sup_Id WHERE x.Zkr_Id = z.Zkr_Id), 0) AS Prodajna_Vrednost_Isplacene_Robe FROM "
             "Zag_Kr1 z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Fizicka_Lica fl "
             "ON fl.Fl_Id = z.Fl_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Zu_Pri p "
             "ON p.Zup_Id = z.Zup_Id WHERE ") +
           QLatin1String(uslov);
}

QString stavkeKr1(const char* uslov) {
    return s("SELECT s.Skr_Id, s.Zkr_Id, s.Rob_Id, s.Sup_Id, s.Skr_Red_Br, r.Rob_Sifra, "
             "r.Rob_NAZIV, p.Zup_Red_Br, j.Jm_Oznaka, s.Skr_Datum_Isplate, "
             "s.Skr_Isplacena_Kolicina, s.Skr_Iznos_Isplate, s.Skr_Datum_Povrata, "
             "s.Skr_Kolicina_Povrata, s.Skr_Prodajna_Vrednost_Povrata FROM Stv_Kr1 s JOIN Roba r "
             "ON r.Rob_Id = s.Rob_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN "
             "Su_Pri sp ON sp.Sup_Id = s.Sup_Id LEFT JOIN Zu_Pri p ON p.Zup_Id = sp.Zup_Id "
             "WHERE ") +
           QLatin1String(uslov);
}

// One kind of the consignment sources of location :ZlgId and article :RobId dated from :Od up
// to before :Do: the sum of its quantities and its latest date.
QString izvorKr1(OdjavaKomisiona::Vrsta vrsta) {
    return s("SELECT SUM(u.Kolicina) AS Kolicina, MAX(u.Datum) AS Datum FROM (") +
           OdjavaKomisiona::upit(vrsta) +
           s(") u WHERE u.Zlg_Id = :ZlgId AND u.Rob_Id = :RobId AND u.Datum >= :Od AND u.Datum < "
             ":Do");
}

}  // namespace

void registrujProcedure() {
    regKr1("s_Zag_Kr1_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavljaKr1("z.Kom_Id = :KomId ORDER BY z.Zkr_Red_Br, z.Zkr_Id"),
                           {ceo(p, "KomId")}));
    });
    regKr1("s_Zag_Kr1_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavljaKr1("z.Zkr_Id = :ZkrId"), {ceo(p, "ZkrId")}));
    });
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kDokumentKR1);
    dokument::registrujDodaj(s("s_Zag_Kr1_Dodaj"), kTabelaKR1, zaglavlje,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(s("s_Zag_Kr1_Izmeni"), kTabelaKR1, zaglavlje);
    regKr1("s_Zag_Kr1_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stv_Kr1 WHERE Zkr_Id = :ZkrId"), {ceo(p, "ZkrId")});
        p.izvrsi(s("DELETE FROM Zag_Kr1 WHERE Zkr_Id = :ZkrId"), {ceo(p, "ZkrId")});
    });
    regKr1("s_Stv_Kr1_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkeKr1("s.Zkr_Id = :ZkrId ORDER BY s.Skr_Red_Br, s.Skr_Id"),
                           {ceo(p, "ZkrId")}));
    });
    regKr1("s_Stv_Kr1_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkeKr1("s.Skr_Id = :SkrId"), {ceo(p, "SkrId")}));
    });
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaKR1);
    dokument::registrujDodaj(s("s_Stv_Kr1_Dodaj"), kTabelaStavkiKR1, stavke);
    dokument::registrujIzmeni(s("s_Stv_Kr1_Izmeni"), kTabelaStavkiKR1, stavke);
    regKr1("s_Stv_Kr1_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stv_Kr1 WHERE Skr_Id = :SkrId"), {ceo(p, "SkrId")});
    });
    regKr1("s_Stv_Kr1_Brisi_Dokument", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stv_Kr1 WHERE Zkr_Id = :ZkrId"), {ceo(p, "ZkrId")});
    });
    // The firm's locations the year-end closing does not offer: all but the consignment
    // locations held by the firm, and those with an opening stock dated in @Godina.
    regKr1("s_Zag_Kr1_Lageri_Van_Zatvaranja", [](PozivProcedure& p) {
        const int g = p.pInt(s("Godina"));
        p.vratiSkup(p.upit(
            s("SELECT Zlg_Id FROM Zag_Lag WHERE Kom_Id = :KomId AND (Zlg_Komision = 0 OR "
              "Zlg_Nas_Lager = 0 OR Zlg_Id IN (SELECT Zlg_Id FROM Zag_Ps WHERE Zps_Datum >= :Od "
              "AND Zps_Datum < :Do)) ORDER BY Zlg_Id"),
            {ceo(p, "KomId"),
             {s("Od"), QDateTime(QDate(g, 1, 1), QTime(0, 0))},
             {s("Do"), QDateTime(QDate(g + 1, 1, 1), QTime(0, 0))}}));
    });
    // The receipt lines of the location received from :Od up to before :Do, of the consignor
    // and the receipt when given, by receipt date, receipt and line ordinal.
    regKr1("s_Stv_Kr1_Prijemnice", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT s.Sup_Id, s.Rob_Id, s.Sup_Nab_Cen, s.Sup_Prod_Cen FROM Su_Pri s JOIN Zu_Pri "
              "z ON z.Zup_Id = s.Zup_Id WHERE z.Zlg_Id = :ZlgId AND z.Zup_Datum_Prijema >= :Od "
              "AND z.Zup_Datum_Prijema < :Do AND (:PlId <= 0 OR z.Pl_Id = :PlId2) AND (:FlId <= "
              "0 OR z.Fl_Id = :FlId2) AND (:ZupId <= 0 OR z.Zup_Id = :ZupId2) ORDER BY "
              "z.Zup_Datum_Prijema, z.Zup_Id, s.Sup_Red_Br, s.Sup_Id"),
            {ceo(p, "ZlgId"),
             datum(p, "Od"),
             datum(p, "Do"),
             ceo(p, "PlId"),
             {s("PlId2"), p.pInt(s("PlId"))},
             ceo(p, "FlId"),
             {s("FlId2"), p.pInt(s("FlId"))},
             ceo(p, "ZupId"),
             {s("ZupId2"), p.pInt(s("ZupId"))}}));
    });
    // Of the location's article from :Od up to before :Do: signed off and returned (sums and
    // latest dates), and what the book's documents of those dates already paid out and took
    // back.
    regKr1("s_Stv_Kr1_Stanje", [](PozivProcedure& p) {
        const Sql::Vezivanja v = {ceo(p, "ZlgId"), ceo(p, "RobId"), datum(p, "Od"), datum(p, "Do")};
        RecordSet odjave = p.upit(izvorKr1(OdjavaKomisiona::Vrsta::Odjave), v);
        RecordSet povrati = p.upit(izvorKr1(OdjavaKomisiona::Vrsta::PovratiDobavljacu), v);
        RecordSet knjiga = p.upit(
            s("SELECT SUM(s.Skr_Isplacena_Kolicina) AS Isplaceno, SUM(s.Skr_Kolicina_Povrata) AS "
              "Vraceno FROM Stv_Kr1 s JOIN Zag_Kr1 z ON z.Zkr_Id = s.Zkr_Id WHERE z.Zlg_Id = "
              ":ZlgId AND s.Rob_Id = :RobId AND z.Zkr_Datum >= :Od AND z.Zkr_Datum < :Do"),
            v);
        const int d = AdoTip::adDouble, dt = AdoTip::adDBTimeStamp;
        RecordSet r = RecordSet::napravi({{s("Odjavljeno"), d, 8},
                                          {s("Datum_Odjave"), dt, 8},
                                          {s("Vraceno"), d, 8},
                                          {s("Datum_Povrata"), dt, 8},
                                          {s("Isplaceno_U_Knjizi"), d, 8},
                                          {s("Vraceno_U_Knjizi"), d, 8}});
        r.AddNew();
        r.setValue(0, odjave.value(0));
        r.setValue(1, odjave.value(1));
        r.setValue(2, povrati.value(0));
        r.setValue(3, povrati.value(1));
        r.setValue(4, knjiga.value(0));
        r.setValue(5, knjiga.value(1));
        r.Update();
        r.MoveFirst();
        p.vratiSkup(r);
    });
}

}  // namespace zorel::sales::komision
