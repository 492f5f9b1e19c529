// The procedures of the internal receipt notes (Zint_Pri, Sint_Pri).
#include "core/Dokument.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/dokumenti/PeriodListe.h"
#include "stock/interne/InternaPrijemnica.h"

#include <QDate>

namespace zorel::stock::interne {
namespace {
using namespace ParametriProcedure;

void regInternePrijemniceProc(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The header with its names, values and flags; Oj_Id is the receiving location's unit and Fl_Id
// the sales agent; Zio_Br_Dok the number of the internal dispatch linked to the receipt.
const char* const kZaglavljeInternePrijemnice =
    "SELECT z.*, l.Zlg_Naziv, m.Mag_Naziv AS Mag_NAZIV, li.Zlg_Naziv AS Izlazni_Lager, "
    "CASE WHEN f.Fl_Id IS NULL THEN NULL ELSE COALESCE(f.FL_PREZIME, '') || ' ' || "
    "COALESCE(f.FL_IME, '') END AS Fl_Naziv, l.Zlg_Prod_Cen, l.Oj_Id, z.Fl_Id_Akviziter AS Fl_Id, "
    "(SELECT MIN(o.Zio_Br_Dok) FROM Zint_Otp o WHERE o.Zip_Id = z.Zip_Id) AS Zio_Br_Dok, "
    "COALESCE((SELECT SUM(s.Sip_Kolicina * s.Sip_Cena) FROM Sint_Pri s WHERE s.Zip_Id = "
    "z.Zip_Id), 0) AS Vrednost, "
    "COALESCE((SELECT SUM(s.Sip_Kolicina * s.Sip_Prod_Cena) FROM Sint_Pri s WHERE s.Zip_Id = "
    "z.Zip_Id), 0) AS Prodajna_Vrednost "
    "FROM Zint_Pri z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
    "LEFT JOIN Zag_Lag li ON li.Zlg_Id = z.Zlg_Id_Izlaz "
    "LEFT JOIN Magacini m ON m.Mag_Id = z.Mag_Id "
    "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = z.Fl_Id_Akviziter ";

const char* const kStavkeInternePrijemnice =
    "SELECT s.*, r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Stara_Sifra, r.Tr_Id, jm.Jm_Oznaka, p.Por_Stopa, "
    "s.Sip_Kolicina * s.Sip_Cena AS Sip_Vrednost, "
    "s.Sip_Kolicina * s.Sip_Prod_Cena AS Sip_Prodajna_Vrednost, "
    "(SELECT MIN(b.Sb_Broj) FROM Serijski_Brojevi_Promene sp JOIN Serijski_Brojevi b ON "
    "b.Sb_Id = sp.Sb_Id JOIN Dokument d ON d.Dok_Id = sp.Dok_Id WHERE d.Dok_Oznaka = 'INPRI' AND "
    "sp.Sbp_Ident = s.Sip_Id AND b.Rob_Id = s.Rob_Id) AS Sb_Broj "
    "FROM Sint_Pri s LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id ";

}  // namespace

void registrujProcedure() {
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kInternaPrijemnica);
    dokument::registrujDodaj(s("s_Zint_Pri_Dodaj"), kTabelaInternePrijemnice, zaglavlje,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(s("s_Zint_Pri_Izmeni"), kTabelaInternePrijemnice, zaglavlje);
    // The header with its lines and the journal rows an earlier posting left.
    regInternePrijemniceProc("s_Zint_Pri_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'INPRI' AND Dnev_Ident = :ZipId AND "
                   "Kom_Id = (SELECT Kom_Id FROM Zint_Pri WHERE Zip_Id = :Zaglavlje)"),
                 {ceo(p, "ZipId"), {s("Zaglavlje"), p.pInt(s("ZipId"))}});
        p.izvrsi(s("DELETE FROM Sint_Pri WHERE Zip_Id = :ZipId"), {ceo(p, "ZipId")});
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Zint_Pri WHERE Zip_Id = :ZipId"), {ceo(p, "ZipId")}));
    });
    regInternePrijemniceProc("s_Zint_Pri_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QLatin1String(kZaglavljeInternePrijemnice) + s("WHERE z.Zip_Id = :ZipId"),
                   {ceo(p, "ZipId")}));
    });
    regInternePrijemniceProc("s_Zint_Pri_Vidi_Elementarno", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT * FROM Zint_Pri WHERE Zip_Id = :ZipId"), {ceo(p, "ZipId")}));
    });
    // The firm's receipts of a period; with an article type, those carrying such an article.
    // @ZlgId is taken and not used: every location's receipts are listed.
    regInternePrijemniceProc("s_Zint_Pri_Lista", [](PozivProcedure& p) {
        Sql::Vezivanja v = zorel::dokumenti::periodListe(p);
        v.push_back(ceo(p, "KomId"));
        v.push_back({s("ImaTip"), p.pInt(s("TrId"))});
        v.push_back(ceo(p, "TrId"));
        p.vratiSkup(p.upit(
            QLatin1String(kZaglavljeInternePrijemnice) +
                s("WHERE z.Kom_Id = :KomId AND z.Zip_Datum >= :Od AND z.Zip_Datum < :Posle "
                  "AND (:ImaTip <= 0 OR EXISTS (SELECT 1 FROM Sint_Pri st JOIN Roba r ON r.Rob_Id "
                  "= st.Rob_Id WHERE st.Zip_Id = z.Zip_Id AND r.Tr_Id = :TrId)) "
                  "ORDER BY z.Zip_Datum, z.Zip_Red_Br, z.Zip_Id"),
            v));
    });
    regInternePrijemniceProc("s_Zint_Pri_Lista_Za_Prenos", [](PozivProcedure& p) {
        Sql::Vezivanja v = zorel::dokumenti::periodListe(p);
        v.push_back(ceo(p, "KomId"));
        p.vratiSkup(p.upit(s("SELECT Zip_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum FROM Zint_Pri "
                             "WHERE Kom_Id = :KomId AND Zip_Datum >= :Od AND Zip_Datum < :Posle "
                             "ORDER BY Zip_Datum, Zip_Id"),
                           v));
    });

    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaInternePrijemnice);
    // The line takes its article's tax rate; an article that does not exist adds nothing.
    regInternePrijemniceProc("s_Sint_Pri_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Sint_Pri (Zip_Id, Rob_Id, Por_Id, Sip_Red_Br, Sip_Kolicina, Sip_Cena, "
              "Sip_Prod_Cena) SELECT :ZipId, r.Rob_Id, r.Por_Id, :RedBr, :Kolicina, :Cena, "
              ":ProdCena FROM Roba r WHERE r.Rob_Id = :RobId RETURNING Sip_Id"),
            {ceo(p, "ZipId"), ceo(p, "RedBr"), broj(p, "Kolicina"), broj(p, "Cena"),
             broj(p, "ProdCena"), ceo(p, "RobId")}));
    });
    dokument::registrujIzmeni(s("s_Sint_Pri_Izmeni"), kTabelaStavkiInternePrijemnice, stavke);
    regInternePrijemniceProc("s_Sint_Pri_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Sint_Pri WHERE Sip_Id = :SipId"), {ceo(p, "SipId")}));
    });
    regInternePrijemniceProc("s_Sint_Pri_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavkeInternePrijemnice) +
                               s("WHERE s.Zip_Id = :ZipId ORDER BY s.Sip_Red_Br, s.Sip_Id"),
                           {ceo(p, "ZipId")}));
    });
    regInternePrijemniceProc("s_Sint_Pri_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavkeInternePrijemnice) + s("WHERE s.Sip_Id = :SipId"),
                           {ceo(p, "SipId")}));
    });
}

}  // namespace zorel::stock::interne
