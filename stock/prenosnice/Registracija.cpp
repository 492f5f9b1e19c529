// Transfer notes and summary transfers: the tables, the procedures, the transfer's side of the
// stock choosers' multiple choice, and the transfer's entries in the stock registries (code
// "PREN"), kept together.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/prenosnice/F_Prenosnica_Det.h"
#include "stock/prenosnice/F_Prenosnica_Lista.h"
#include "stock/prenosnice/F_ZbirnaPrenosnica.h"
#include "stock/prenosnice/Prenosnica.h"
#include "stock/prenosnice/VrednostiPrenosnice.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "ui/forma/DokumentKolone.h"

#include <memory>
#include "data/Tekst.h"

namespace zorel::stock::prenosnice {

// Declared outside the unnamed namespace on purpose: inside it this would name a different
// function, local to this unit, and the call in Registruj would find no definition.
void registrujProcedure();

namespace {

// Inside this namespace the plain name Prenosnica means this adapter and hides the record
// zorel::Prenosnica, which matters for the make_shared in Registruj. It has no fields, and each
// call works on a clsPrenosnica of its own, so it leaves the record sets of an open screen alone.
class Prenosnica final : public VisestrukiIzbor::Prenosnica {
  public:
    // Fills the destination location and its selling-price flag from the stored header. When there
    // is no such transfer it returns false and leaves z as it was.
    bool Vidi(int zprenId, VisestrukiIzbor::ZaglavljePrenosnice& z) override {
        clsPrenosnica p;
        p.Vidi(zprenId);
        // Vidi returns 0 whether or not it finds a row, so the record set itself has to be asked.
        if (!p.rsZJedno.IsOpen() || p.rsZJedno.RecordCount() == 0) return false;
        p.rsZJedno.MoveFirst();
        z.lngZlgIdPonor = p.rsZJedno.value(s("Zlg_Id_Ponor")).toInt();
        z.blnProdCen = modStandardneFunkcije::DajLogickoPolja(p.rsZJedno.value(s("Zlg_Prod_Cen")));
        return true;
    }
    bool RobaVecPostojiNaPrenosnici(int zprenId, int robId) override {
        return clsPrenosnica().RobaVecPostojiNaPrenosnici(zprenId, robId);
    }
    // The ordinal is looked for among the lines of this one transfer, so the numbering of lines
    // starts anew in every transfer.
    int SledeciRedniBroj(int zprenId) override {
        return modStandardneFunkcije::DajSledeciBroj(s("Stv_Pren"), s("Spren_Red_Br"),
                                                     {{s("Zpren_Id"), zprenId}}, true);
    }
    // Four ints and then four doubles go over by position, so two swapped values would still
    // compile. The result is the new line's id, or 0 after a reported error, which includes a
    // transfer already posted.
    int DodajStavku(const VisestrukiIzbor::StavkaPrenosnice& st) override {
        return clsPrenosnica().DodajStavku(st.lngZprenId, st.lngRobId, st.lngPorId, st.lngRedBr,
                                           st.dblKolicina, st.dblProsCen, st.dblProdCen,
                                           st.dblProdCenVP);
    }
};

// The lines as the type-level lists read them: an issue from the source and a receipt into the
// destination each.
RecordSet stavkePrenosnice(const QSqlDatabase& db, int komId, int zprenId) {
    // One line fills both quantity columns: 5 pieces moved give Kol_Ul 5 and Kol_Izl 5. The firm's
    // condition and its binding hang on the same test of komId and must change together, as the
    // placeholder and the bound value have to match. Spren_Id settles the order of lines with
    // equal ordinals.
    return Sql::upit(db,
                     s("SELECT r.Rob_Sifra AS Sifra, s.Spren_Kolicina AS Kol_Ul, s.Spren_Kolicina "
                       "AS Kol_Izl, s.Spren_Pros_Cena AS Pros_Cena, s.Spren_Prod_Cena AS "
                       "Prod_Cena FROM Stv_Pren s JOIN Zag_Pren z ON z.Zpren_Id = s.Zpren_Id "
                       "JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE z.Zpren_Id = :ZprenId") +
                         (komId > 0 ? s(" AND z.Kom_Id = :KomId") : QString()) +
                         s(" ORDER BY s.Spren_Red_Br, s.Spren_Id"),
                     komId > 0 ? Sql::Vezivanja{{s("ZprenId"), zprenId}, {s("KomId"), komId}}
                               : Sql::Vezivanja{{s("ZprenId"), zprenId}});
}

}  // namespace

// Posted again from the journal with levelling, in a transaction of its own.
Knjizenje::Klasa knjizenjePrenosnice() {
    // The id goes on by reference, as Proknjizi and Rasknjizi take it. The column names under
    // zaglavlje are plain strings, so a renamed header column does not show up here at compile
    // time.
    return {.Proknjizi = [](int& id) { return clsPrenosnica().Proknjizi(id, true, true); },
            .Rasknjizi = [](int& id) { return clsPrenosnica().Rasknjizi(id, true); },
            .zaglavlje = {.tabela = s("Zag_Pren"),
                          .kljuc = s("Zpren_Id"),
                          .proknjizenoRob = s("Zpren_Proknjizeno_Rob"),
                          .oznakaOpisa = s("PREN br. "),
                          .redBr = s("Zpren_Red_Br")}};
}

// Each posted line leaves the source at the average it took (Spren_Pros_Cena, which the
// reconstruction rewrites) and enters the destination at it; selling values move on a location
// at selling prices. A retail invoice's transfer has no journal row of its own.
IzvoriKartice::Izvor izvorKartice() {
    // The %1 is the header's source or destination column, so l is the location of the side being
    // read and its Zlg_Prod_Cen decides about the selling value. The journal is a left join
    // because a line without a journal row must still appear; dk then supplies the document type.
    // Dokument has to hold a single PREN row, as a second one would double every line.
    const char* spojevi =
        " FROM Stv_Pren s JOIN Zag_Pren z ON z.Zpren_Id = s.Zpren_Id "
        "JOIN Zag_Lag l ON l.Zlg_Id = z.%1 "
        "LEFT JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'PREN' AND d.Dnev_Ident = "
        "z.Zpren_Id LEFT JOIN Dokument dk ON dk.Dok_Oznaka = 'PREN' "
        "WHERE z.Zpren_Proknjizeno_Rob <> 0";
    // Both halves of the union begin with these columns after location and warehouse. UNION ALL
    // matches columns by position and takes their names from the first SELECT, so a column added
    // to one half must be added at the same place in the other.
    const QString zajednicko =
        s("s.Rob_Id, s.Spren_Id AS ID, 'PREN' AS Dnev_Dok, d.Dnev_Red_Br, d.Dnev_Opis, "
          "COALESCE(d.Dok_Id, dk.Dok_Id) AS Dok_Id, NULL AS Pl_Id, z.Zpren_Datum AS Datum, "
          "z.Zpren_Br_Dok AS Br_Dok, ");
    // Take 10 pieces at average 80, with Spren_Prod_Cena_VP 100 and Spren_Prod_Cena 120, both
    // locations at selling prices. The first half gives the source an issue of 10, purchase value
    // 800 and selling value 1000; the second gives the destination a receipt of 10, purchase value
    // 800 and selling value 1200. On a location not kept at selling prices the selling value is 0,
    // while the purchase value stays.
    return {
        .upit = s("SELECT z.Zlg_Id_Izvor AS Zlg_Id, z.Mag_Id_Izvor AS Mag_Id, ") + zajednicko +
                s("0 AS Kol_Ul, s.Spren_Kolicina AS Kol_Izl, s.Spren_Pros_Cena AS Pros_cen, 0 "
                  "AS Nab_Vred_Ul, s.Spren_Kolicina * s.Spren_Pros_Cena AS Nab_Vred_Izl, "
                  "s.Spren_Prod_Cena_VP AS Prod_Cen, 0 AS Prod_Vred_Ul, CASE WHEN "
                  "l.Zlg_Prod_Cen <> 0 THEN s.Spren_Kolicina * s.Spren_Prod_Cena_VP ELSE 0 END "
                  "AS Prod_Vred_Izl") +
                QLatin1String(spojevi).arg(s("Zlg_Id_Izvor")) +
                s(" UNION ALL SELECT z.Zlg_Id_Ponor, z.Mag_Id_Ponor, ") + zajednicko +
                s("s.Spren_Kolicina, 0, s.Spren_Pros_Cena, s.Spren_Kolicina * "
                  "s.Spren_Pros_Cena, 0, s.Spren_Prod_Cena, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN "
                  "s.Spren_Kolicina * s.Spren_Prod_Cena ELSE 0 END, 0") +
                QLatin1String(spojevi).arg(s("Zlg_Id_Ponor")),
        .vrsta = IzvoriKartice::Vrsta::Prenos,
        .rekonstrukcija = {
            .tabela = s("Stv_Pren"), .kljuc = s("Spren_Id"), .cenaIzlaza = s("Spren_Pros_Cena")}};
}

// The document's fields with its register's columns first.
dokument::Opis deklaracijaPrenosnice() {
    // The dialog and register names repeat the ones Registruj gives to modMetod, so a renamed form
    // has to be changed in both places.
    return forma::saRegistrom<F_Prenosnica_Lista>({.kod = s("PREN"),
                                                   .dijalog = s("F_Prenosnica_Det"),
                                                   .registar = s("F_Prenosnica_Lista"),
                                                   .zaglavlje = kTabelaPrenosnice,
                                                   .stavke = kTabelaStavkiPrenosnice},
                                                  kPrenosnica, kStavkaPrenosnice);
}

// Enters everything the folder offers to the shared registries. The code PREN links the entries
// for one document and is also written inside the card's SQL and the booking values, so it cannot
// be changed here alone.
void Registruj() {
    Shema::registruj({QStringLiteral("stock.prenosnice"),
                      48,
                      QStringLiteral(":/stock/prenosnice/schema.sql"),
                      {}});
    registrujProcedure();
    // The numbers an upgrade found repeated and kept.
    PonovljeniBrojevi::registruj(s("PREN"), s("Zag_Pren"), s("Zpren_Br_Dok"),
                                 s("Zpren_Br_Dok_Ponovljen"));
    // Summaries are numbered apart from transfers, with a table and a repeat flag of their own.
    PonovljeniBrojevi::registruj(s("ZP"), s("Zbirna_Prenosnica"), s("Zp_Br_Dok"),
                                 s("Zp_Br_Dok_Ponovljen"));
    // The registry shares ownership of this one adapter, which may serve several choosers because
    // it keeps no state between calls.
    VisestrukiIzbor::registrujPrenosnicu(std::make_shared<Prenosnica>());
    // The two tax expressions split a price that already contains the tax: 2 pieces at 120 with a
    // rate of 20 give 240 * 100 / 120 = 200 as base and 240 * 20 / 120 = 40 as tax. Without a rate
    // COALESCE makes it 0, so the base is the full 240 and the tax 0. The query under otvaranje
    // turns a line's id into its header's id, because the card lists lines by Spren_Id while the
    // register opens on a transfer.
    zorel::dokumenti::registruj(
        {.kod = s("PREN"),
         .knjizenje = knjizenjePrenosnice(),
         .knjizneVrednosti = vrednostiPrenosnice,
         .kartica = izvorKartice(),
         .stavke = StavkeDokumenta::Izvor{.stavke = stavkePrenosnice},
         // The retail value's tax within the selling price.
         .specifikacijaPDV = dokumenti::specifikacijaStavki(
             {"Stv_Pren", "Zpren_Id", "Zag_Pren", "Zlg_Id_Ponor",
              "s.Spren_Kolicina * s.Spren_Prod_Cena * 100 / (100 + "
              "COALESCE(p.Por_Stopa, 0))",
              "s.Spren_Kolicina * s.Spren_Prod_Cena * COALESCE(p.Por_Stopa, "
              "0) / (100 + COALESCE(p.Por_Stopa, 0))"}),
         .otvaranje =
             OtvaranjeDokumenta::Otvarac{.forma = s("F_Prenosnica_Lista"),
                                         .svojstvo = s("lngZprenId"),
                                         .zaglavlje = s("SELECT Zpren_Id FROM Stv_Pren WHERE "
                                                        "Spren_Id = :Id")},
         .deklaracija = deklaracijaPrenosnice()});
    // A summary supplies booking values only. Its goods already reach the card as lines of its
    // transfers, so a card source here would count them twice.
    zorel::dokumenti::registruj({.kod = s("ZP"), .knjizneVrednosti = vrednostiZbirnePrenosnice});
    // The factory makes a new form on each call and hands out a plain pointer.
    modMetod::registruj(s("F_Prenosnica_Lista"),
                        {[] { return new F_Prenosnica_Lista; }, {s("Show")}});
    modMetod::registruj(s("F_Prenosnica_Det"), {[] { return new F_Prenosnica_Det; }, {s("Show")}});
    modMetod::registruj(s("F_ZbirnaPrenosnica"),
                        {[] { return new F_ZbirnaPrenosnica; }, {s("Show")}});
}

}  // namespace zorel::stock::prenosnice
