// Delivery notes: the tables and procedures the invoices use, and what unposted notes hold
// back of the stock.
#include "core/PonovljeniBrojevi.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/otpremnice/F_Otpremnica_Det.h"
#include "sales/otpremnice/F_Otpremnica_Komision_Lista.h"
#include "sales/otpremnice/F_Otpremnica_Lista.h"
#include "sales/otpremnice/F_Otpremnica_Sel.h"
#include "sales/otpremnice/Izb_Vozila.h"
#include "sales/otpremnice/Otpremnica.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/otpremnice/rptOtpremnica_Dorazo.h"
#include "sales/otpremnice/rptOtpremnice.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "stock/pozicije/Rezervacije.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::otpremnice {

void registrujProcedure();
void registrujTipoveOtpremnica();

namespace {

// Each call makes its own clsOtpremnica, so nothing carries over from one posting to the next, and
// the id goes through by reference. The header part names the same table, key and posted flag that
// the queries below read.
Knjizenje::Klasa knjizenjeOtpremnice() {
    return {.Proknjizi = [](int& id) { return clsOtpremnica().Proknjizi(id); },
            .Rasknjizi = [](int& id) { return clsOtpremnica().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Zi_Otp"),
                          .kljuc = s("Zo_Id"),
                          .proknjizenoRob = s("Zo_Proknjizeno_Rob"),
                          .oznakaOpisa = s("OTP br. "),
                          .redBr = s("Zo_Red_Br")}};
}

// The booking values: the goods issued at the average they left stock at, and at their net
// selling value; each the sum of the lines rounded to the cent, at the issuing location.
dokumenti::VrednostiDokumenta knjizneVrednostiOtp(const QSqlDatabase& db, int zoId) {
    dokumenti::VrednostiDokumenta v;
    // The left join keeps a note without lines: its one row has both sums at 0. For a line of 3
    // pieces at average 80, price 120 and discount 10, Nabavna is 3 * 80 = 240 and Prodajna 3 *
    // 120 * 90 / 100 = 324. A missing quantity, price or discount counts as 0.
    RecordSet rs = Sql::upit(
        db,
        s("SELECT z.Zlg_Id, SUM(COALESCE(st.So_Kolicina, 0) * COALESCE(st.So_Pros_Cena, 0)) AS "
          "Nabavna, SUM(COALESCE(st.So_Kolicina, 0) * COALESCE(st.So_Prod_Cena, 0) * (100 - "
          "COALESCE(st.So_Rabat, 0)) / 100) AS Prodajna FROM Zi_Otp z LEFT JOIN Si_Otp st ON "
          "st.Zo_Id = z.Zo_Id WHERE z.Zo_Id = :Id GROUP BY z.Zlg_Id"),
        {{s("Id"), zoId}});
    // No row means there is no such note, and the list goes back empty; a note without lines goes
    // on and books two zeros.
    if (rs.Eof()) return v;
    const int zlgId = rs.value(s("Zlg_Id")).toInt();
    // Rounding comes after the summing, so two lines worth 0.006 each book 0.01 (from 0.012);
    // rounded one by one they would book 0.02.
    v.push_back({.element = s("ROBA - NABAVNA VREDNOST"),
                 .vrednost = ZaokruziNaParno(rs.value(s("Nabavna")).toDouble(), 2),
                 .zlgId = zlgId});
    v.push_back({.element = s("ROBA - PRODAJNA VREDNOST"),
                 .vrednost = ZaokruziNaParno(rs.value(s("Prodajna")).toDouble(), 2),
                 .zlgId = zlgId});
    return v;
}

// The posted lines as issues from the note's location at the average they left at and the
// issue price (net, before the discount on a consignment note), and on a consignment note as
// receipts into the consignee's location at that average and the price before the discount.
IzvoriKartice::Izvor izvorKarticeOtp() {
    // %1 is the location column, Zlg_Id for the issues and Zlg_Id_Komision for the receipts, so
    // that l.Zlg_Prod_Cen is read from the location the row belongs to. The journal is left
    // joined: a posted line without a journal row still reaches the card. The text ends inside its
    // WHERE, which lets the second half add its own AND. The reservation query in Registruj takes
    // the notes whose posted flag is 0, so a line is not counted in both.
    const char* spojevi =
        " FROM Si_Otp s JOIN Zi_Otp z ON z.Zo_Id = s.Zo_Id JOIN Zag_Lag l ON l.Zlg_Id = z.%1 "
        "LEFT JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'OTP' AND d.Dnev_Ident = "
        "z.Zo_Id LEFT JOIN Dokument dk ON dk.Dok_Oznaka = 'OTP' WHERE z.Zo_Proknjizeno_Rob <> 0";
    // Both halves of the union share this text because UNION ALL matches columns by position; a
    // column added to one half alone would break the query. Without a journal row Dok_Id falls
    // back to that of the OTP row in Dokument.
    const QString zajednicko =
        s("s.Rob_Id, s.So_Id AS ID, 'OTP' AS Dnev_Dok, d.Dnev_Red_Br, d.Dnev_Opis, "
          "COALESCE(d.Dok_Id, dk.Dok_Id) AS Dok_Id, z.Pl_Id, z.Zo_Datum AS Datum, z.Zo_Br_Dok AS "
          "Br_Dok, ");
    // At price 200 and discount 15 an ordinary note issues at 170 and a consignment note at 200,
    // the price at which the second half receives the goods.
    const QString izlaz =
        s("CASE WHEN COALESCE(z.Zlg_Id_Komision, 0) > 0 THEN s.So_Prod_Cena "
          "ELSE s.So_Prod_Cena * (100 - COALESCE(s.So_Rabat, 0)) / 100 END");
    // The column names come from the first SELECT; the second gives bare values in the same order
    // and no warehouse. A consignment line of 5 at average 80 and price 120 yields an issue worth
    // 400 from Zlg_Id and a receipt worth 400 into Zlg_Id_Komision. The selling value, 600, is
    // filled on a side only where that location's Zlg_Prod_Cen is not 0.
    return {.upit = s("SELECT z.Zlg_Id, z.Mag_Id, ") + zajednicko +
                    s("0 AS Kol_Ul, s.So_Kolicina AS Kol_Izl, s.So_Pros_Cena AS Pros_cen, 0 AS "
                      "Nab_Vred_Ul, s.So_Kolicina * s.So_Pros_Cena AS Nab_Vred_Izl, ") +
                    izlaz +
                    s(" AS Prod_Cen, 0 AS Prod_Vred_Ul, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN "
                      "s.So_Kolicina * ") +
                    izlaz + s(" ELSE 0 END AS Prod_Vred_Izl") +
                    QLatin1String(spojevi).arg(s("Zlg_Id")) +
                    s(" UNION ALL SELECT z.Zlg_Id_Komision, NULL, ") + zajednicko +
                    s("s.So_Kolicina, 0, s.So_Pros_Cena, s.So_Kolicina * s.So_Pros_Cena, 0, "
                      "s.So_Prod_Cena, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.So_Kolicina * "
                      "s.So_Prod_Cena ELSE 0 END, 0") +
                    QLatin1String(spojevi).arg(s("Zlg_Id_Komision")) +
                    s(" AND COALESCE(z.Zlg_Id_Komision, 0) > 0"),
            .vrsta = IzvoriKartice::Vrsta::Izdavanje,
            .rekonstrukcija = {
                .tabela = s("Si_Otp"), .kljuc = s("So_Id"), .cenaIzlaza = s("So_Pros_Cena")}};
}

// The lines as the type-level lists read them: issues at the average they left at and the
// issue price.
StavkeDokumenta::Izvor linijeOtpZaListe() {
    // A komId of 0 or less switches the Kom_Id condition off; otherwise a note of another Kom_Id
    // gives no rows. The posted flag is not tested, so unposted notes are listed too.
    return {.stavke = [](const QSqlDatabase& db, int komId, int id) {
        return Sql::upit(
            db,
            s("SELECT r.Rob_Sifra AS Sifra, 0 AS Kol_Ul, s.So_Kolicina AS Kol_Izl, s.So_Pros_Cena "
              "AS Pros_Cena, CASE WHEN COALESCE(z.Zlg_Id_Komision, 0) > 0 THEN s.So_Prod_Cena "
              "ELSE s.So_Prod_Cena * (100 - COALESCE(s.So_Rabat, 0)) / 100 END AS Prod_Cena FROM "
              "Si_Otp s JOIN Zi_Otp z ON z.Zo_Id = s.Zo_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
              "WHERE z.Zo_Id = :Id AND (:KomId <= 0 OR z.Kom_Id = :KomId2) ORDER BY s.So_Red_Br, "
              "s.So_Id"),
            {{s("Id"), id}, {s("KomId"), komId}, {s("KomId2"), komId}});
    }};
}

// The delivery note layouts with their sample rows.
void registrujIzgledeOtp() {
    namespace r = rptOtpremnice;
    report::registrujIzvestaj({s("rptOtpremnica_Dorazo"),
                               [] { return rptOtpremnica_Dorazo::napravi(); },
                               &rptOtpremnica_Dorazo::Primer});
    report::registrujIzvestaj(
        {s("rpt_TIP_4_OTP"), [] { return r::Tip4::napravi(); }, &r::Tip4::Primer});
    report::registrujIzvestaj(
        {s("rpt_OTP_Brodan"), [] { return r::Brodan::napravi(); }, &r::Brodan::Primer});
    report::registrujIzvestaj(
        {s("rptOtpremnica_Pekari"), [] { return r::Pekari::napravi(); }, &r::Pekari::Primer});
    report::registrujIzvestaj(
        {s("rptOtpremnica_Komision"), [] { return r::Komision::napravi(); }, &r::Komision::Primer});
    // Built here without arguments, while StampaOtpKolmar passes in the VAT rates found in the
    // lines.
    report::registrujIzvestaj(
        {s("rptOtpremnica_Kolmar"), [] { return r::Kolmar::napravi(); }, &r::Kolmar::Primer});
}

// The document's fields with its register's columns first.
dokument::Opis deklaracijaOtpremnice() {
    // The form names must be spelled as Registruj gives them to modMetod; they are plain strings,
    // so a mismatch gets past the compiler.
    return forma::saRegistrom<F_Otpremnica_Lista>({.kod = s("OTP"),
                                                   .dijalog = s("F_Otpremnica_Det"),
                                                   .registar = s("F_Otpremnica_Lista"),
                                                   .zaglavlje = kTabelaOtpremnice,
                                                   .stavke = kTabelaStavkiOtpremnice},
                                                  kOtpremnica, kStavkaOtpremnice);
}

}  // namespace

void Registruj() {
    Shema::registruj({QStringLiteral("sales.otpremnice"),
                      62,
                      QStringLiteral(":/sales/otpremnice/schema.sql"),
                      {}});
    PonovljeniBrojevi::registruj(s("OTP"), s("Zi_Otp"), s("Zo_Br_Dok"), s("Zo_Br_Dok_Ponovljen"));
    registrujProcedure();
    registrujTipoveOtpremnica();
    registrujIzgledeOtp();
    IzborOkvir::registruj(Izb_Vozila, {s("Show")});
    modMetod::registruj(s("F_Otpremnica_Sel"), {[] { return new F_Otpremnica_Sel; }, {s("Show")}});
    modMetod::registruj(s("F_Otpremnica_Det"),
                        {[] { return new F_Otpremnica_Det(false); }, {s("Show")}});
    // The consignment dialog is the same class as the ordinary one, told apart by the
    // constructor's flag; the two registers are separate classes.
    modMetod::registruj(s("F_Otpremnica_Komision_Det"),
                        {[] { return new F_Otpremnica_Det(true); }, {s("Show")}});
    modMetod::registruj(s("F_Otpremnica_Lista"),
                        {[] { return new F_Otpremnica_Lista; }, {s("Show")}});
    modMetod::registruj(s("F_Otpremnica_Komision_Lista"),
                        {[] { return new F_Otpremnica_Komision_Lista; }, {s("Show")}});
    // The lines of the notes not posted to stock, from the note's location.
    Rezervacije::registruj(
        {Rezervacije::Vrsta::NeproknjizeneOtpremnice, QStringLiteral("Otpremnice"),
         QStringLiteral("SELECT z.Zlg_Id, s.Rob_Id, z.Zo_Datum AS Datum, NULL AS "
                        "Vazi_Do, s.So_Kolicina AS Kolicina FROM Si_Otp s JOIN "
                        "Zi_Otp z ON z.Zo_Id = s.Zo_Id WHERE z.Zo_Proknjizeno_Rob = 0")});
    // izvorKarticeOtp() runs once, here, so the card's query text is fixed at registration, while
    // knjizneVrednostiOtp is handed over as a function to call later. The card's ID is the line's
    // So_Id, which is why the opener needs a query from the line to its note's Zo_Id.
    dokumenti::registruj({.kod = s("OTP"),
                          .knjizenje = knjizenjeOtpremnice(),
                          .knjizneVrednosti = knjizneVrednostiOtp,
                          .kartica = izvorKarticeOtp(),
                          .stavke = linijeOtpZaListe(),
                          .otvaranje =
                              OtvaranjeDokumenta::Otvarac{
                                  .forma = s("F_Otpremnica_Lista"),
                                  .svojstvo = s("lngZoId"),
                                  .zaglavlje = s("SELECT Zo_Id FROM Si_Otp WHERE So_Id = :Id"),
                                  .modalno = true},
                          .deklaracija = deklaracijaOtpremnice()});
}

}  // namespace zorel::sales::otpremnice
