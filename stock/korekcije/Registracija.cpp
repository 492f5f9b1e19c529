// Shortages, surpluses and write-offs at start-up: the schema, the procedures and one
// descriptor per code (stock posting, booking values, stock-card source, lines, output tax).
#include "stock/korekcije/Registracija.h"

#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/korekcije/DokumentKorekcije.h"
#include "stock/korekcije/F_Korekcija_Det.h"
#include "stock/korekcije/F_Upotreba_Izbor.h"
#include "stock/korekcije/RegistarKorekcije.h"
#include "stock/korekcije/VrednostiKorekcije.h"
#include "ui/IzborOkvir.h"

#include <optional>
#include <string_view>

namespace zorel::stock::korekcije {

void registrujProcedure();

namespace {

// Posted again from the journal in a transaction of its own.
Knjizenje::Klasa knjizenjeKorekcije(KodKorekcije k) {
    const VrstaKorekcije& v = vrstaKorekcije(k);
    return {.Proknjizi = [k](int& id) { return DokumentKorekcije(k).Proknjizi(id); },
            .Rasknjizi = [k](int& id) { return DokumentKorekcije(k).Rasknjizi(id); },
            .zaglavlje = {.tabela = QLatin1String(v.zaglavlje),
                          .kljuc = kolonaKorekcije(v, "_Id"),
                          .proknjizenoRob = kolonaKorekcije(v, "_Proknjizeno_Rob"),
                          .oznakaOpisa = QLatin1String(v.kod) + s(" br. "),
                          .redBr = kolonaKorekcije(v, "_Red_Br")}};
}

// The posted lines as movements of the location: an issue (shortage, write-off) or a receipt
// (surplus) at the line's prices; a location at selling prices moves their selling values.
// Services move nothing; a write-off without a location is not on the card.
IzvoriKartice::Izvor karticaKorekcije(KodKorekcije k) {
    const VrstaKorekcije& v = vrstaKorekcije(k);
    const char* kolicine =
        v.ulaz ? "s.{P}_Kolicina AS Kol_Ul, 0 AS Kol_Izl, s.{P}_Cena AS Pros_cen, s.{P}_Kolicina "
                 "* s.{P}_Cena AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, s.{P}_Prod_Cena AS Prod_Cen, "
                 "CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.{P}_Kolicina * s.{P}_Prod_Cena ELSE 0 END "
                 "AS Prod_Vred_Ul, 0 AS Prod_Vred_Izl "
               : "0 AS Kol_Ul, s.{P}_Kolicina AS Kol_Izl, s.{P}_Cena AS Pros_cen, 0 AS "
                 "Nab_Vred_Ul, s.{P}_Kolicina * s.{P}_Cena AS Nab_Vred_Izl, s.{P}_Prod_Cena AS "
                 "Prod_Cen, 0 AS Prod_Vred_Ul, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.{P}_Kolicina "
                 "* s.{P}_Prod_Cena ELSE 0 END AS Prod_Vred_Izl ";
    const QString upit = sqlKorekcije(
        v,
        s("SELECT z.Zlg_Id, z.Mag_Id, s.Rob_Id, s.{P}_Id AS ID, d.Dnev_Dok, d.Dnev_Red_Br, "
          "d.Dnev_Opis, d.Dok_Id, NULL AS Pl_Id, z.{Z}_Datum AS Datum, z.{Z}_Br_Dok AS Br_Dok, ") +
            QLatin1String(kolicine) +
            s("FROM {S} s JOIN {H} z ON z.{Z}_Id = s.{Z}_Id JOIN Zag_Lag l ON l.Zlg_Id = "
              "z.Zlg_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Tipovi_Roba t ON "
              "t.Tr_Id = r.Tr_Id JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = "
              "'{K}' AND d.Dnev_Ident = z.{Z}_Id WHERE z.{Z}_Proknjizeno_Rob <> 0 AND NOT ") +
            clsTipRobe::UslovUsluge(s("t")));
    IzvoriKartice::Rekonstrukcija rek{.tabela = QLatin1String(v.stavke),
                                      .kljuc = kolonaStavkeKorekcije(v, "_Id")};
    if (v.ulaz) {
        rek.cenaUlaza = kolonaStavkeKorekcije(v, "_Cena");
    } else {
        rek.cenaIzlaza = kolonaStavkeKorekcije(v, "_Cena");
        if (v.kod == std::string_view("MANJ"))
            rek.prodCenaIzlaza = kolonaStavkeKorekcije(v, "_Prod_Cena");
    }
    return {
        .upit = upit,
        .vrsta = v.stavkeRashoda ? IzvoriKartice::Vrsta::Izdavanje : IzvoriKartice::Vrsta::Popis,
        .rekonstrukcija = rek};
}

// The output tax of shortages and write-offs per document and rate, as each books it: the
// selling value and the tax it holds at the article's rate, its lines summed whole (each row is
// rounded to the cent, so the period adds up what the ledger holds).
clsPorez::IzvorPDV pdvKorekcije(const VrstaKorekcije& v) {
    return clsPorez::IzvorPDVIzUpita(
        clsPorez::VrstaPDV::Izlazni,
        sqlKorekcije(v, s("SELECT r.Por_Id, SUM(s.{P}_Kolicina * s.{P}_Prod_Cena) AS Iznos, "
                          "SUM(s.{P}_Kolicina * s.{P}_Prod_Cena * COALESCE(po.Por_Stopa, 0) / (100 "
                          "+ COALESCE(po.Por_Stopa, 0))) AS Porez FROM {H} z JOIN {S} s ON "
                          "s.{Z}_Id = z.{Z}_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi "
                          "po ON po.Por_Id = r.Por_Id WHERE z.Kom_Id = :KomId AND z.{Z}_Datum >= "
                          ":Od AND z.{Z}_Datum < :Do GROUP BY z.{Z}_Id, r.Por_Id")));
}

// The lines as the type-level lists read them.
StavkeDokumenta::Izvor stavkeKorekcije(KodKorekcije k) {
    const VrstaKorekcije& v = vrstaKorekcije(k);
    const QString sql = sqlKorekcije(
        v, s(v.ulaz ? "SELECT r.Rob_Sifra AS Sifra, s.{P}_Kolicina AS Kol_Ul, 0 AS Kol_Izl, "
                    : "SELECT r.Rob_Sifra AS Sifra, 0 AS Kol_Ul, s.{P}_Kolicina AS Kol_Izl, ") +
               s("s.{P}_Cena AS Pros_Cena, s.{P}_Prod_Cena AS Prod_Cena FROM {S} s JOIN {H} z ON "
                 "z.{Z}_Id = s.{Z}_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE z.{Z}_Id = :Id AND "
                 "(:KomId <= 0 OR z.Kom_Id = :KomId2) ORDER BY s.{P}_Red_Br, s.{P}_Id"));
    return {.stavke = [sql](const QSqlDatabase& db, int komId, int id) {
        return Sql::upit(db, sql, {{s("Id"), id}, {s("KomId"), komId}, {s("KomId2"), komId}});
    }};
}

// The stock card opens the register on the line's document.
OtvaranjeDokumenta::Otvarac otvaranjeKorekcije(KodKorekcije k) {
    return {.forma = QLatin1String(registarVrsteKorekcije(k).ime),
            .svojstvo = QLatin1String(registarVrsteKorekcije(k).svojstvo),
            .zaglavlje =
                sqlKorekcije(vrstaKorekcije(k), s("SELECT {Z}_Id FROM {S} WHERE {P}_Id = :Id"))};
}

}  // namespace

void Registruj() {
    Shema::registruj(
        {QStringLiteral("stock.korekcije"), 1, QStringLiteral(":/stock/korekcije/schema.sql"), {}});
    registrujProcedure();
    // The numbers an upgrade found repeated and kept, of each kind.
    for (KodKorekcije k : kodoviKorekcija()) {
        const VrstaKorekcije& v = vrstaKorekcije(k);
        PonovljeniBrojevi::registruj(QLatin1String(v.kod), QLatin1String(v.zaglavlje),
                                     kolonaKorekcije(v, "_Br_Dok"),
                                     kolonaKorekcije(v, "_Br_Dok_Ponovljen"));
    }
    for (KodKorekcije k : kodoviKorekcija()) {
        const VrstaKorekcije& v = vrstaKorekcije(k);
        std::optional<clsPorez::IzvorPDV> pdv;
        if (v.kir) pdv = pdvKorekcije(v);
        zorel::dokumenti::registruj(
            {.kod = QLatin1String(v.kod),
             .knjizenje = knjizenjeKorekcije(k),
             .knjizneVrednosti = [k](const QSqlDatabase& db,
                                     int id) { return vrednostiKorekcije(k, db, id); },
             .kartica = karticaKorekcije(k),
             .stavke = stavkeKorekcije(k),
             .pdv = pdv,
             .otvaranje = otvaranjeKorekcije(k),
             .deklaracija = deklaracijaKorekcije(k)});
        modMetod::registruj(QLatin1String(registarVrsteKorekcije(k).ime),
                            {[k] { return new RegistarKorekcije(k); }, {s("Show")}});
        modMetod::registruj(QLatin1String(dijalogKorekcije(k).ime),
                            {[k] { return new DetaljKorekcije(k); }, {s("Show")}});
    }
    IzborOkvir::registruj(F_Upotreba_Izbor, {s("Show")});
}

}  // namespace zorel::stock::korekcije
