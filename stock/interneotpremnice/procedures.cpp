// The procedures of the internal dispatch notes (Zint_Otp, Sint_Otp). The values: a line's
// purchase value is quantity x Sio_Cena; its selling price without VAT is Sio_Prod_Cena less
// the line's discount (Sio_Rabat, in percent), with VAT that price and the article's tax rate;
// the header's Vrednost, Rabat and Prodajna_Vrednost are the sums over its lines.
#include "core/Dokument.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/dokumenti/PeriodListe.h"
#include "stock/interneotpremnice/InternaOtpremnica.h"

namespace zorel::stock::interneotpremnice {
namespace {
using namespace ParametriProcedure;

void regInterneOtpremniceProc(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The single view and the period list both start from this text and append their own WHERE, so it
// ends in a space and the alias z must stay. The sums are subqueries and not a join with the
// lines, so a dispatch gives one row however many lines it has, and COALESCE gives 0 when it has
// none. One line of 10 pieces, cost 150, selling price 200 and discount 10 gives Vrednost 1500,
// Rabat 200 and Prodajna_Vrednost 1800. The LEFT JOINs keep a dispatch whose warehouse, second
// location, person or Zint_Pri row is not set.
const char* const kZaglavljeInterneOtpremnice =
    "SELECT z.*, l.Zlg_Naziv, m.Mag_Naziv AS Mag_NAZIV, lu.Zlg_Naziv AS Ulazni_Lager, "
    "CASE WHEN f.Fl_Id IS NULL THEN NULL ELSE COALESCE(f.FL_PREZIME, '') || ' ' || "
    "COALESCE(f.FL_IME, '') END AS Fl_Naziv, ip.Zip_Br_Dok, "
    "COALESCE((SELECT SUM(s.Sio_Kolicina * s.Sio_Cena) FROM Sint_Otp s WHERE s.Zio_Id = "
    "z.Zio_Id), 0) AS Vrednost, "
    "COALESCE((SELECT SUM(s.Sio_Kolicina * s.Sio_Prod_Cena * COALESCE(s.Sio_Rabat, 0) / 100) "
    "FROM Sint_Otp s WHERE s.Zio_Id = z.Zio_Id), 0) AS Rabat, "
    "COALESCE((SELECT SUM(s.Sio_Kolicina * s.Sio_Prod_Cena * (1 - COALESCE(s.Sio_Rabat, 0) / "
    "100)) FROM Sint_Otp s WHERE s.Zio_Id = z.Zio_Id), 0) AS Prodajna_Vrednost "
    "FROM Zint_Otp z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
    "LEFT JOIN Zag_Lag lu ON lu.Zlg_Id = z.Zlg_Id_Ulaz "
    "LEFT JOIN Magacini m ON m.Mag_Id = z.Mag_Id "
    "LEFT JOIN Zint_Pri ip ON ip.Zip_Id = z.Zip_Id "
    "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = z.Fl_Id_Akviziter ";

// For 10 pieces at 200 with discount 10 and tax 20 the price is 180 without tax and 216 with it,
// the values 1800 and 2160. An empty discount or a missing tax row counts as 0. The tax is joined
// through the line's own Por_Id, so giving the article another rate later does not change old
// lines. MIN picks one serial number when a line has several. Sbp_Ident holds a line id, which
// lines of another document kind may share, hence the condition on 'INOTP'.
const char* const kStavkeInterneOtpremnice =
    "SELECT s.*, r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Stara_Sifra, r.Tr_Id, jm.Jm_Oznaka, "
    "COALESCE(p.Por_Stopa, 0) AS Por_Stopa, s.Sio_Kolicina * s.Sio_Cena AS Nabavna_Vrednost, "
    "s.Sio_Prod_Cena * (1 - COALESCE(s.Sio_Rabat, 0) / 100) AS Prodajna_Cena_Bez_PDV, "
    "s.Sio_Kolicina * s.Sio_Prod_Cena * (1 - COALESCE(s.Sio_Rabat, 0) / 100) AS "
    "Prodajna_Vrednost_Bez_PDV, "
    "s.Sio_Prod_Cena * (1 - COALESCE(s.Sio_Rabat, 0) / 100) * (1 + COALESCE(p.Por_Stopa, 0) / "
    "100) AS Prodajna_Cena_Sa_PDV, "
    "s.Sio_Kolicina * s.Sio_Prod_Cena * (1 - COALESCE(s.Sio_Rabat, 0) / 100) * (1 + "
    "COALESCE(p.Por_Stopa, 0) / 100) AS Prodajna_Vrednost_Sa_PDV, "
    "(SELECT MIN(b.Sb_Broj) FROM Serijski_Brojevi_Promene sp JOIN Serijski_Brojevi b ON "
    "b.Sb_Id = sp.Sb_Id JOIN Dokument d ON d.Dok_Id = sp.Dok_Id WHERE d.Dok_Oznaka = 'INOTP' AND "
    "sp.Sbp_Ident = s.Sio_Id AND b.Rob_Id = s.Rob_Id) AS Sb_Broj "
    "FROM Sint_Otp s LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id ";

}  // namespace

void registrujProcedure() {
    // One set of field descriptions builds both the add and the change, so a field described there
    // reaches both procedures together.
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kInternaOtpremnica);
    dokument::registrujDodaj(s("s_Zint_Otp_Dodaj"), kTabelaInterneOtpremnice, zaglavlje,
                             {dokument::firmaDokumenta()});
    // @LogId is taken and not used (the activity log reads the key).
    dokument::registrujIzmeni(s("s_Zint_Otp_Izmeni"), kTabelaInterneOtpremnice, zaglavlje);
    // The header with its lines and the journal rows an earlier posting left.
    regInterneOtpremniceProc("s_Zint_Otp_Brisi", [](PozivProcedure& p) {
        // This has to run before the header is deleted: the firm is read from that header, and
        // without it the subquery gives NULL, which matches no journal row. The firm is part of
        // the condition besides the document kind and id. The same id is bound twice, under the
        // names ZioId and Zaglavlje.
        p.izvrsi(s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'INOTP' AND Dnev_Ident = :ZioId AND "
                   "Kom_Id = (SELECT Kom_Id FROM Zint_Otp WHERE Zio_Id = :Zaglavlje)"),
                 {ceo(p, "ZioId"), {s("Zaglavlje"), p.pInt(s("ZioId"))}});
        // The lines go before their header, so no line is left pointing to a deleted dispatch.
        p.izvrsi(s("DELETE FROM Sint_Otp WHERE Zio_Id = :ZioId"), {ceo(p, "ZioId")});
        // The output comes from the header's delete alone; the results of the two deletes above
        // are dropped.
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Zint_Otp WHERE Zio_Id = :ZioId"), {ceo(p, "ZioId")}));
    });
    regInterneOtpremniceProc("s_Zint_Otp_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QLatin1String(kZaglavljeInterneOtpremnice) + s("WHERE z.Zio_Id = :ZioId"),
                   {ceo(p, "ZioId")}));
    });
    regInterneOtpremniceProc("s_Zint_Otp_Vidi_Elementarno", [](PozivProcedure& p) {
        // The stored columns alone, without names and sums, for a caller that needs the bare row.
        p.vratiSkup(p.upit(s("SELECT * FROM Zint_Otp WHERE Zio_Id = :ZioId"), {ceo(p, "ZioId")}));
    });
    // The firm's dispatches of a period; with an article type, those carrying such an article.
    // @ZlgId is taken and not used: every location's dispatches are listed.
    regInterneOtpremniceProc("s_Zint_Otp_Lista", [](PozivProcedure& p) {
        // The bindings start with the period, which the SQL reads as :Od and :Posle. The upper
        // bound is exclusive: with :Posle at midnight of 1 February, a dispatch of 31 January at
        // 15:00 is listed and one of 1 February is not.
        Sql::Vezivanja v = zorel::dokumenti::periodListe(p);
        v.push_back(ceo(p, "KomId"));
        // The article type is bound twice: as ImaTip it decides whether to filter at all (0 or
        // less lists everything), as TrId it is compared with the articles. EXISTS keeps a
        // dispatch to one row even when several of its lines carry that type.
        v.push_back({s("ImaTip"), p.pInt(s("TrId"))});
        v.push_back(ceo(p, "TrId"));
        p.vratiSkup(p.upit(
            QLatin1String(kZaglavljeInterneOtpremnice) +
                s("WHERE z.Kom_Id = :KomId AND z.Zio_Datum >= :Od AND z.Zio_Datum < :Posle "
                  "AND (:ImaTip <= 0 OR EXISTS (SELECT 1 FROM Sint_Otp st JOIN Roba r ON r.Rob_Id "
                  "= st.Rob_Id WHERE st.Zio_Id = z.Zio_Id AND r.Tr_Id = :TrId)) "
                  "ORDER BY z.Zio_Datum, z.Zio_Red_Br, z.Zio_Id"),
            v));
    });
    regInterneOtpremniceProc("s_Zint_Otp_Lista_Za_Prenos", [](PozivProcedure& p) {
        Sql::Vezivanja v = zorel::dokumenti::periodListe(p);
        v.push_back(ceo(p, "KomId"));
        // Reads Zint_Otp alone, so the sums over the lines are not computed for this list. The id
        // settles the order of dispatches with the same date.
        p.vratiSkup(p.upit(s("SELECT Zio_Id, Zio_Red_Br, Zio_Br_Dok, Zio_Datum FROM Zint_Otp "
                             "WHERE Kom_Id = :KomId AND Zio_Datum >= :Od AND Zio_Datum < :Posle "
                             "ORDER BY Zio_Datum, Zio_Id"),
                           v));
    });

    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaInterneOtpremnice);
    // The line takes its article's tax rate; an article that does not exist adds nothing.
    regInterneOtpremniceProc("s_Sint_Otp_Dodaj", [](PozivProcedure& p) {
        // INSERT from SELECT reads the article and writes the line in one statement, so Por_Id
        // comes from Roba and not from the caller. RETURNING hands back the new line's key as the
        // output; when no article matches, no row is inserted and there is no key to return.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Sint_Otp (Zio_Id, Rob_Id, Por_Id, Sio_Red_Br, Sio_Kolicina, Sio_Cena, "
              "Sio_Rabat, Sio_Prod_Cena) SELECT :ZioId, r.Rob_Id, r.Por_Id, :RedBr, :Kolicina, "
              ":Cena, :Rabat, :ProdCena FROM Roba r WHERE r.Rob_Id = :RobId RETURNING Sio_Id"),
            {ceo(p, "ZioId"), ceo(p, "RedBr"), broj(p, "Kolicina"), broj(p, "Cena"),
             broj(p, "Rabat"), broj(p, "ProdCena"), ceo(p, "RobId")}));
    });
    // The change can use the general description because it does not look up the article's tax
    // rate as the add above does.
    dokument::registrujIzmeni(s("s_Sint_Otp_Izmeni"), kTabelaStavkiInterneOtpremnice, stavke);
    regInterneOtpremniceProc("s_Sint_Otp_Brisi", [](PozivProcedure& p) {
        // No totals need correcting here, since the header's sums are computed from the remaining
        // lines at the next read.
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Sint_Otp WHERE Sio_Id = :SioId"), {ceo(p, "SioId")}));
    });
    regInterneOtpremniceProc("s_Sint_Otp_Lista", [](PozivProcedure& p) {
        // Lines with the same ordinal follow in the order of their ids, so the list does not
        // change order between reads.
        p.vratiSkup(p.upit(QLatin1String(kStavkeInterneOtpremnice) +
                               s("WHERE s.Zio_Id = :ZioId ORDER BY s.Sio_Red_Br, s.Sio_Id"),
                           {ceo(p, "ZioId")}));
    });
    regInterneOtpremniceProc("s_Sint_Otp_Vidi", [](PozivProcedure& p) {
        // Uses the same SELECT as the list, so one line read again has the same columns and
        // computed values.
        p.vratiSkup(p.upit(QLatin1String(kStavkeInterneOtpremnice) + s("WHERE s.Sio_Id = :SioId"),
                           {ceo(p, "SioId")}));
    });
}

}  // namespace zorel::stock::interneotpremnice
