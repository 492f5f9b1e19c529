// Requisitions, handovers, internal requisitions, loans and discharges at start-up: the schema,
// the procedures, one descriptor per code (stock posting, stock-card source with the columns the
// reconstruction rewrites, lines, booking values) and the loans' consignment sign-off source.
#include "stock/trebovanja/Registracija.h"

#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "stock/trebovanja/F_Revers_Izbor.h"
#include "stock/trebovanja/F_Revers_Pregled.h"
#include "stock/trebovanja/F_Trebovanje_Det.h"
#include "stock/trebovanja/F_Trebovanje_Sel.h"
#include "stock/trebovanja/RegistarTrebovanja.h"
#include "stock/trebovanja/VrednostiTrebovanja.h"
#include "stock/trebovanja/clsPredajnica.h"
#include "stock/trebovanja/clsTrebovanje.h"

namespace zorel::stock::trebovanja {

void registrujProcedure();

namespace {

using K = KretanjeTrebovanja;

// Works on its own copy of the template. For TREB, "s.{P}_Kolicina" with "{S} s" becomes
// s.Str_Kolicina with Stv_Treb s. Only names from the constant kind table enter the text this way;
// document and firm ids are bound as :parameters.
QString sqlKodaTrebovanja(const VrstaTrebovanja& v, QString t) {
    t.replace(s("{H}"), QLatin1String(v.zaglavlje));
    t.replace(s("{S}"), QLatin1String(v.stavke));
    t.replace(s("{Z}"), QLatin1String(v.z));
    t.replace(s("{P}"), QLatin1String(v.s));
    t.replace(s("{K}"), QLatin1String(v.kod));
    return t;
}

// Posted again from the journal in a transaction of its own.
Knjizenje::Klasa knjizenjeTrebovanja(KodTrebovanja k) {
    // The lambdas below capture k by value because they run after this function has returned. Each
    // call makes its own document object, so none is kept between two documents.
    const VrstaTrebovanja& v = vrstaTrebovanja(k);
    Knjizenje::Klasa klasa{
        .Proknjizi =
            [k](int& id) {
                // A handover is posted by clsPredajnica, the other kinds by the common
                // DokumentTrebovanja. Unposting takes the common class for the handover too.
                if (k == KodTrebovanja::PRED) return clsPredajnica().Proknjizi(id);
                return DokumentTrebovanja(k).Proknjizi(id);
            },
        .Rasknjizi = [k](int& id) { return DokumentTrebovanja(k).Rasknjizi(id); },
        .zaglavlje = {.tabela = QLatin1String(v.zaglavlje),
                      .kljuc = kolonaZaglavlja(v, "_Id"),
                      .proknjizenoRob = kolonaZaglavlja(v, "_Proknjizeno_Rob"),
                      .oznakaOpisa = QLatin1String(v.kod) + s(" br. "),
                      .redBr = kolonaZaglavlja(v, "_Red_Br")}};
    // A handover's requisition is passed over by the unposting check of the handover before it,
    // and stays on the journal screen.
    if (k == KodTrebovanja::TREB) {
        klasa.zaglavlje.izvor = s("Zpr_Id");
        klasa.zaglavlje.preskocitiURasknjizavanju = true;
        klasa.zaglavlje.izvorNaListi = true;
    }
    return klasa;
}

// The posted lines as movements of the location: an issue (requisition, internal requisition,
// loan), a negative issue (discharge) or a receipt (handover); services move nothing. A
// location at selling prices moves the issues' and loans' selling values.
IzvoriKartice::Izvor karticaTrebovanja(KodTrebovanja k) {
    const VrstaTrebovanja& v = vrstaTrebovanja(k);
    // Each movement must set this. Left null, it would add no text to the query, whose column list
    // would then end in a comma before FROM and fail.
    const char* kolicine = nullptr;
    switch (v.kretanje) {
        // For 4 pieces at cost 25 and selling price 40 the line gives Kol_Izl 4 and Nab_Vred_Izl
        // 100; Prod_Vred_Izl is 160 where Zlg_Prod_Cen is not 0, else 0.
        case K::Izlaz:
        case K::Pozajmica:
            kolicine =
                "0 AS Kol_Ul, s.{P}_Kolicina AS Kol_Izl, s.{P}_Cena AS Pros_cen, 0 AS Nab_Vred_Ul, "
                "s.{P}_Kolicina * s.{P}_Cena AS Nab_Vred_Izl, s.{P}_Prod_Cena AS Prod_Cen, 0 AS "
                "Prod_Vred_Ul, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.{P}_Kolicina * "
                "s.{P}_Prod_Cena ELSE 0 END AS Prod_Vred_Izl ";
            break;
        // The return stays in the issue columns with its sign turned: 4 pieces at cost 25 give
        // Kol_Izl -4 and Nab_Vred_Izl -100, so receipts less issues rise by 4.
        case K::Povracaj:
            kolicine =
                "0 AS Kol_Ul, -s.{P}_Kolicina AS Kol_Izl, s.{P}_Cena AS Pros_cen, 0 AS "
                "Nab_Vred_Ul, -s.{P}_Kolicina * s.{P}_Cena AS Nab_Vred_Izl, s.{P}_Prod_Cena AS "
                "Prod_Cen, 0 AS Prod_Vred_Ul, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN -s.{P}_Kolicina "
                "* s.{P}_Prod_Cena ELSE 0 END AS Prod_Vred_Izl ";
            break;
        case K::Ulaz:
            kolicine =
                "s.{P}_Kolicina AS Kol_Ul, 0 AS Kol_Izl, s.{P}_Cena AS Pros_cen, s.{P}_Kolicina * "
                "s.{P}_Cena AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS Prod_Vred_Ul, "
                "0 AS Prod_Vred_Izl ";
            break;
    }
    // The texts chosen above give the same eight columns in the same order, so the kinds' results
    // have one shape. The inner join to Dnevnik needs a journal entry of the same firm, code and
    // document id: a posted document without one yields no rows, and two entries would yield each
    // line twice.
    const QString upit = sqlKodaTrebovanja(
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
                                      .kljuc = kolonaStavke(v, "_Id")};
    // A receipt names no cost column, so the reconstruction is given none to rewrite for a
    // handover.
    if (v.kretanje != K::Ulaz) rek.cenaIzlaza = kolonaStavke(v, "_Cena");
    // prodCena is set for REV and RAZD; the second test adds TREB and INTR, whose lines hold
    // _Prod_Cena as well, as the query above shows. Only the handover is left without one.
    if (v.prodCena || v.kretanje == K::Izlaz) rek.prodCenaIzlaza = kolonaStavke(v, "_Prod_Cena");
    return {.upit = upit, .vrsta = v.vrstaKartice, .rekonstrukcija = rek};
}

// The lines as the type-level lists read them.
StavkeDokumenta::Izvor stavkeTrebovanja(KodTrebovanja k) {
    const VrstaTrebovanja& v = vrstaTrebovanja(k);
    const char* kolicine = v.kretanje == K::Ulaz       ? "s.{P}_Kolicina AS Kol_Ul, 0 AS Kol_Izl, "
                           : v.kretanje == K::Povracaj ? "0 AS Kol_Ul, -s.{P}_Kolicina AS Kol_Izl, "
                                                       : "0 AS Kol_Ul, s.{P}_Kolicina AS Kol_Izl, ";
    // The posted flag is not tested here, so the lines of an unposted document are listed too. A
    // KomId of 0 or less lifts the firm restriction. The line id breaks ties between equal
    // ordinals, which keeps the order the same at each reading.
    const QString sql = sqlKodaTrebovanja(
        v, s("SELECT r.Rob_Sifra AS Sifra, ") + QLatin1String(kolicine) +
               (v.prodCena ? s("s.{P}_Cena AS Pros_Cena, s.{P}_Prod_Cena AS Prod_Cena ")
                           : s("s.{P}_Cena AS Pros_Cena, 0 AS Prod_Cena ")) +
               s("FROM {S} s JOIN {H} z ON z.{Z}_Id = s.{Z}_Id JOIN Roba r ON r.Rob_Id = "
                 "s.Rob_Id WHERE z.{Z}_Id = :Id AND (:KomId <= 0 OR z.Kom_Id = :KomId2) "
                 "ORDER BY s.{P}_Red_Br, s.{P}_Id"));
    return {.stavke = [sql](const QSqlDatabase& db, int komId, int id) {
        return Sql::upit(db, sql, {{s("Id"), id}, {s("KomId"), komId}, {s("KomId2"), komId}});
    }};
}

// The stock card opens the register on the document of a line.
OtvaranjeDokumenta::Otvarac otvaranjeTrebovanja(KodTrebovanja k) {
    // The query turns a line's id into its document's id, for TREB SELECT Ztr_Id FROM Stv_Treb
    // WHERE Str_Id = :Id; svojstvo names the register property that takes such an id, here
    // lngZtrId.
    const VrstaTrebovanja& v = vrstaTrebovanja(k);
    return {.forma = QLatin1String(registarVrste(k).ime),
            .svojstvo = QLatin1String(registarVrste(k).svojstvo),
            .zaglavlje = sqlKodaTrebovanja(v, s("SELECT {Z}_Id FROM {S} WHERE {P}_Id = :Id"))};
}

}  // namespace

void Registruj() {
    Shema::registruj({QStringLiteral("stock.trebovanja"),
                      49,
                      QStringLiteral(":/stock/trebovanja/schema.sql"),
                      {}});
    registrujProcedure();
    // The numbers an upgrade found repeated and kept, of each kind.
    for (const KodTrebovanja k : kodoviTrebovanja()) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        PonovljeniBrojevi::registruj(QLatin1String(v.kod), QLatin1String(v.zaglavlje),
                                     kolonaZaglavlja(v, "_Br_Dok"),
                                     kolonaZaglavlja(v, "_Br_Dok_Ponovljen"));
    }
    for (KodTrebovanja k : kodoviTrebovanja()) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        // A discharge is registered with an empty source of booking values, so a reader of the
        // descriptor must allow for that; the other kinds compute theirs from the document id when
        // asked.
        zorel::dokumenti::registruj(
            {.kod = QLatin1String(v.kod),
             .knjizenje = knjizenjeTrebovanja(k),
             .knjizneVrednosti = k == KodTrebovanja::RAZD
                                     ? dokumenti::IzvorKnjiznihVrednosti()
                                     : [k](const QSqlDatabase& db,
                                           int id) { return vrednostiTrebovanja(k, db, id); },
             .kartica = karticaTrebovanja(k),
             .stavke = stavkeTrebovanja(k),
             .otvaranje = otvaranjeTrebovanja(k),
             .deklaracija = deklaracijaTrebovanja(k)});
        modMetod::registruj(QLatin1String(registarVrste(k).ime),
                            {[k] { return new RegistarTrebovanja(k); }, {s("Show")}});
    }
    for (KodTrebovanja k : kodoviTrebovanja())
        modMetod::registruj(QLatin1String(dijalogTrebovanja(k).ime),
                            {[k] { return new DetaljTrebovanja(k); }, {s("Show")}});
    // The lambda copies the pointer, which stays valid because it points to a string literal; a
    // reference to the loop variable would dangle after the loop.
    for (const char* ime : {"F_Trebovanje_Sel", "F_Predajnica_Sel", "F_Interno_Trebovanje_Sel"})
        modMetod::registruj(QLatin1String(ime),
                            {[ime] { return new SelekcijaTrebovanja(ime); }, {s("Show")}});
    IzborOkvir::registruj(F_Revers_Izbor, {s("Show")});
    modMetod::registruj(s("F_Revers_Pregled"), {[] { return new F_Revers_Pregled; }, {s("Show")}});
    // Only posted loans with a location count. The quantity is the one lent: this query does not
    // subtract what came back on discharges.
    OdjavaKomisiona::registruj(
        {.vrsta = OdjavaKomisiona::Vrsta::Pozajmice,
         .naziv = s("REV"),
         .upit = s("SELECT z.Zlg_Id, s.Rob_Id, s.Srv_Kolicina AS Kolicina, 0 AS Rate, z.Zrv_Datum "
                   "AS Datum FROM "
                   "Stv_Rev s JOIN Zag_Rev z ON z.Zrv_Id = s.Zrv_Id WHERE z.Zrv_Proknjizeno_Rob "
                   "<> 0 AND z.Zlg_Id IS NOT NULL")});
}

}  // namespace zorel::stock::trebovanja
