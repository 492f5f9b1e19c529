/*
 * Describes the statement header as a table of fields, each tying a column to a record member and
 * mostly to a dialog control, and copies a loaded clsZaglavljeIzvoda into that record. The copy
 * runs one way; nothing here writes back to the class.
 */
#include "finance/izvodi/ZaglavljeIzvoda.h"

#include "finance/izvodi/clsZaglavljeIzvoda.h"

namespace zorel {
namespace {

using dokument::Mesto;
using zapis::Vrsta;
using Zi = ZaglavljeIzvoda;

// A reference field pairs two members: clan holds the id that is stored, nazivClan the text shown
// for it. The designated initializers must follow the order in which Polje declares its members,
// or C++ rejects the entry.
constexpr dokument::Polje<ZaglavljeIzvoda> kPoljaZaglavljaIzvoda[] = {
    {.kolona = "Ziz_Id", .vrsta = Vrsta::Id, .clan = &Zi::id, .mesto = Mesto::Tabela},
    {.kolona = "Tr_Id",
     .vrsta = Vrsta::Id,
     .clan = &Zi::trId,
     .kontrola = "lblRacun",
     .izbor = "F_Tekuci_Racun_Izbor",
     .nazivClan = &Zi::racun},
    // The foreign-currency statement's alone.
    {.kolona = "Val_Id",
     .vrsta = Vrsta::Id,
     .clan = &Zi::valId,
     .kontrola = "lblValuta",
     .izbor = "F_Valute_Izbor",
     .nazivClan = &Zi::valuta},
    {.kolona = "Ziz_Red_Br", .vrsta = Vrsta::Broj, .clan = &Zi::redBr, .kontrola = "txtRbr"},
    {.kolona = "Ziz_Br_Dok",
     .vrsta = Vrsta::Tekst,
     .sirina = 30,
     .clan = &Zi::brDok,
     .kontrola = "txtBrDok",
     .prikaz = dokument::Prikaz::Unicode},
    {.kolona = "Ziz_Datum", .vrsta = Vrsta::Datum, .clan = &Zi::datum, .kontrola = "dtpDatum"},
    {.kolona = "Ziz_Kurs",
     .vrsta = Vrsta::Broj,
     .clan = &Zi::kurs,
     .kontrola = "txtKurs",
     .formatKontrole = "##,##0.0000"},
    {.kolona = "Ziz_Napomena",
     .vrsta = Vrsta::Tekst,
     .sirina = 250,
     .clan = &Zi::napomena,
     .kontrola = "txtNapomena",
     .prikaz = dokument::Prikaz::Unicode},
    {.kolona = "Ziz_Proknjizeno",
     .vrsta = Vrsta::Logicki,
     .clan = &Zi::proknjizeno,
     .mesto = Mesto::Tabela,
     .kontrola = "chkProknjizeno"},
};

}  // namespace

// The span owns nothing; it stays valid because the array has static storage. The extern
// declaration in the header gives this const external linkage.
const std::span<const dokument::Polje<ZaglavljeIzvoda>> kZaglavljeIzvoda(kPoljaZaglavljaIzvoda);

// The account text is joined here, so bank "A" and number "123" show as "A: 123".
ZaglavljeIzvoda zaglavljeIzvoda(const clsZaglavljeIzvoda& c) {
    return {.id = c.lngZizId,
            .trId = c.lngTrId,
            .valId = c.lngValId,
            .redBr = c.lngRedBr,
            .brDok = c.strBrdok,
            .datum = c.datDatum,
            .kurs = c.dblKurs,
            .napomena = c.strNapomena,
            .proknjizeno = c.blnProknjizeno,
            .racun = c.strBanka + QStringLiteral(": ") + c.strBrojRacuna,
            .valuta = c.strValuta};
}

}  // namespace zorel
