// Internal dispatch notes: the tables, the procedures, the dispatch's entries in the stock
// registries (code "INOTP") and its screens, kept together.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/dokumenti/VrednostiRobe.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Det.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Lista.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Sel.h"
#include "stock/interneotpremnice/InternaOtpremnica.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "ui/forma/DokumentKolone.h"

namespace zorel::stock::interneotpremnice {

void registrujProcedure();

// The booking values of a dispatch: its purchase value (quantity x Sio_Cena) on the sending
// location, and the selling value: where the posting received the goods into a location at
// selling prices, the value that location took (quantity x Sio_Prod_Cena_Ulaz) on it, else the
// value at which the goods left the stock (quantity x Sio_Prod_Cena) on the sending location.
zorel::dokumenti::VrednostiDokumenta vrednostiInterneOtpremnice(const QSqlDatabase& db, int id) {
    const RecordSet z =
        Sql::upit(db,
                  s("SELECT l.Zlg_Id FROM Zint_Otp z JOIN Zag_Lag l ON l.Zlg_Id = "
                    "z.Zio_Ulaz_Knjizen WHERE z.Zio_Id = :Id AND l.Zlg_Prod_Cen <> 0"),
                  {{s("Id"), id}});
    const int prodajni = z.Eof() ? 0 : z.value(0).toInt();
    zorel::dokumenti::VrednostiDokumenta v = zorel::dokumenti::vrednostiRobe(
        db, id, s("SELECT Zlg_Id FROM Zint_Otp WHERE Zio_Id = :Id"),
        s("SELECT Sio_Kolicina, Sio_Cena, ") +
            (prodajni > 0 ? s("Sio_Prod_Cena_Ulaz") : s("Sio_Prod_Cena")) +
            s(" FROM Sint_Otp WHERE Zio_Id = :Id ORDER BY Sio_Red_Br, Sio_Id"));
    if (prodajni > 0)
        for (zorel::dokumenti::KnjiznaVrednost& r : v)
            if (r.element == QLatin1String("ROBA - PRODAJNA VREDNOST")) r.zlgId = prodajni;
    return v;
}

namespace {

Knjizenje::Klasa knjizenjeInterneOtpremnice() {
    return {.Proknjizi = [](int& id) { return clsInternaOtpremnica().Proknjizi(id); },
            .Rasknjizi = [](int& id) { return clsInternaOtpremnica().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Zint_Otp"),
                          .kljuc = s("Zio_Id"),
                          .proknjizenoRob = s("Zio_Proknjizeno_Rob"),
                          .oznakaOpisa = s("INOTP br. "),
                          .redBr = s("Zio_Red_Br")}};
}

// Each posted line leaves the sending location at Sio_Cena and, where the posting received it,
// enters the receiving location at the same price and the selling price kept for it.
IzvoriKartice::Izvor izvorKarticeOtpremnice() {
    const char* spojevi =
        " FROM Sint_Otp s JOIN Zint_Otp z ON z.Zio_Id = s.Zio_Id "
        "JOIN Zag_Lag l ON l.Zlg_Id = z.%1 "
        "LEFT JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'INOTP' AND d.Dnev_Ident = "
        "z.Zio_Id LEFT JOIN Dokument dk ON dk.Dok_Oznaka = 'INOTP' "
        "WHERE z.Zio_Proknjizeno_Rob <> 0";
    const QString zajednicko =
        s("s.Rob_Id, s.Sio_Id AS ID, 'INOTP' AS Dnev_Dok, d.Dnev_Red_Br, d.Dnev_Opis, "
          "COALESCE(d.Dok_Id, dk.Dok_Id) AS Dok_Id, NULL AS Pl_Id, z.Zio_Datum AS Datum, "
          "z.Zio_Br_Dok AS Br_Dok, ");
    return {.upit = s("SELECT z.Zlg_Id AS Zlg_Id, z.Mag_Id AS Mag_Id, ") + zajednicko +
                    s("0 AS Kol_Ul, s.Sio_Kolicina AS Kol_Izl, s.Sio_Cena AS Pros_cen, 0 AS "
                      "Nab_Vred_Ul, s.Sio_Kolicina * s.Sio_Cena AS Nab_Vred_Izl, "
                      "s.Sio_Prod_Cena_Izlaz AS Prod_Cen, 0 AS Prod_Vred_Ul, CASE WHEN "
                      "l.Zlg_Prod_Cen <> 0 THEN s.Sio_Kolicina * s.Sio_Prod_Cena_Izlaz ELSE 0 END "
                      "AS Prod_Vred_Izl") +
                    QLatin1String(spojevi).arg(s("Zlg_Id")) +
                    s(" UNION ALL SELECT z.Zio_Ulaz_Knjizen, NULL, ") + zajednicko +
                    s("s.Sio_Kolicina, 0, s.Sio_Cena, s.Sio_Kolicina * s.Sio_Cena, 0, "
                      "s.Sio_Prod_Cena_Ulaz, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sio_Kolicina * "
                      "s.Sio_Prod_Cena_Ulaz ELSE 0 END, 0") +
                    QLatin1String(spojevi).arg(s("Zio_Ulaz_Knjizen")),
            .vrsta = IzvoriKartice::Vrsta::Prenos,
            .rekonstrukcija = {
                .tabela = s("Sint_Otp"), .kljuc = s("Sio_Id"), .cenaIzlaza = s("Sio_Cena")}};
}

RecordSet stavkeInterneOtpremnice(const QSqlDatabase& db, int komId, int zioId) {
    return Sql::upit(db,
                     s("SELECT r.Rob_Sifra AS Sifra, 0 AS Kol_Ul, s.Sio_Kolicina AS Kol_Izl, "
                       "s.Sio_Cena AS Pros_Cena, s.Sio_Prod_Cena AS Prod_Cena FROM Sint_Otp s "
                       "JOIN Zint_Otp z ON z.Zio_Id = s.Zio_Id JOIN Roba r ON r.Rob_Id = "
                       "s.Rob_Id WHERE z.Zio_Id = :ZioId") +
                         (komId > 0 ? s(" AND z.Kom_Id = :KomId") : QString()) +
                         s(" ORDER BY s.Sio_Red_Br, s.Sio_Id"),
                     komId > 0 ? Sql::Vezivanja{{s("ZioId"), zioId}, {s("KomId"), komId}}
                               : Sql::Vezivanja{{s("ZioId"), zioId}});
}

// The document's fields with its register's columns first.
dokument::Opis deklaracijaInterneOtpremnice() {
    return forma::saRegistrom<F_Interna_Otpremnica_Lista>(
        {.kod = s("INOTP"),
         .dijalog = s("F_Interna_Otpremnica_Det"),
         .registar = s("F_Interna_Otpremnica_Lista"),
         .zaglavlje = kTabelaInterneOtpremnice,
         .stavke = kTabelaStavkiInterneOtpremnice},
        kInternaOtpremnica, kStavkaInterneOtpremnice);
}

}  // namespace

void Registruj() {
    Shema::registruj(
        {s("stock.interneotpremnice"), 50, s(":/stock/interneotpremnice/schema.sql"), {}});
    registrujProcedure();
    // The numbers an upgrade found repeated and kept.
    PonovljeniBrojevi::registruj(s("INOTP"), s("Zint_Otp"), s("Zio_Br_Dok"),
                                 s("Zio_Br_Dok_Ponovljen"));
    zorel::dokumenti::registruj(
        {.kod = s("INOTP"),
         .knjizenje = knjizenjeInterneOtpremnice(),
         .knjizneVrednosti = vrednostiInterneOtpremnice,
         .kartica = izvorKarticeOtpremnice(),
         .stavke = StavkeDokumenta::Izvor{.stavke = stavkeInterneOtpremnice},
         // The tax on top of the rebated selling price.
         .specifikacijaPDV = dokumenti::specifikacijaStavki(
             {"Sint_Otp", "Zio_Id", "Zint_Otp", "Zlg_Id",
              "s.Sio_Kolicina * s.Sio_Prod_Cena * (1 - COALESCE(s.Sio_Rabat, 0) / 100)",
              "s.Sio_Kolicina * s.Sio_Prod_Cena * (1 - COALESCE(s.Sio_Rabat, 0) / 100) * "
              "COALESCE(p.Por_Stopa, 0) / 100"}),
         .otvaranje =
             OtvaranjeDokumenta::Otvarac{
                 .forma = s("F_Interna_Otpremnica_Lista"),
                 .svojstvo = s("lngZioId"),
                 .zaglavlje = s("SELECT Zio_Id FROM Sint_Otp WHERE Sio_Id = :Id")},
         .deklaracija = deklaracijaInterneOtpremnice()});
    // Goods dispatched from a consignment location count as returned to the consignor.
    OdjavaKomisiona::registruj(
        {OdjavaKomisiona::Vrsta::InterneOtpremnice, s("Zint_Otp"),
         s("SELECT z.Zlg_Id, s.Rob_Id, s.Sio_Kolicina AS Kolicina, 0 AS Rate, z.Zio_Datum AS Datum "
           "FROM Sint_Otp s "
           "JOIN Zint_Otp z ON z.Zio_Id = s.Zio_Id WHERE z.Zio_Proknjizeno_Rob <> 0")});
    modMetod::registruj(s("F_Interna_Otpremnica_Lista"),
                        {[] { return new F_Interna_Otpremnica_Lista; }, {s("Show")}});
    modMetod::registruj(s("F_Interna_Otpremnica_Det"),
                        {[] { return new F_Interna_Otpremnica_Det; }, {s("Show")}});
    modMetod::registruj(s("F_Interna_Otpremnica_Sel"),
                        {[] { return new F_Interna_Otpremnica_Sel; }, {s("Show")}});
}

}  // namespace zorel::stock::interneotpremnice
