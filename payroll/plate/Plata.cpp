#include "payroll/plate/Plata.h"

#include "payroll/plate/F_Plate_List.h"
#include "ui/forma/DokumentKolone.h"

namespace zorel {
namespace {

using dokument::Mesto;
using V = zapis::Vrsta;
using P = Plata;
using S = StavkaPlate;

// In the order of the add procedure's parameters.
constexpr dokument::Polje<Plata> kPoljaPlate[] = {
    {.parametar = "PltId",
     .kolona = "Plt_Id",
     .vrsta = V::Id,
     .clan = &P::id,
     .mesto = Mesto::Tabela},
    {.parametar = "OpId",
     .kolona = "Op_Id",
     .vrsta = V::Id,
     .clan = &P::opId,
     .mesto = Mesto::Dodaj},
    {.parametar = "RadId",
     .kolona = "Rad_Id",
     .vrsta = V::Id,
     .clan = &P::radId,
     .kontrola = "lblRadnik"},
    {.parametar = "TrId", .kolona = "Tr_Id", .vrsta = V::Id, .clan = &P::trId, .kontrola = "lblTr"},
    {.parametar = "Start",
     .kolona = "Plt_Start",
     .vrsta = V::Broj,
     .clan = &P::start,
     .kontrola = "txtStart"},
    {.parametar = "Zvanje",
     .kolona = "Plt_Zvanje",
     .vrsta = V::Broj,
     .clan = &P::zvanje,
     .kontrola = "txtZvanje"},
    {.parametar = "Uslovi",
     .kolona = "Plt_Uslovi",
     .vrsta = V::Broj,
     .clan = &P::uslovi,
     .kontrola = "txtUslovi"},
    {.parametar = "BrutoOsnovica",
     .kolona = "Plt_Bruto_Osnovica",
     .vrsta = V::Broj,
     .clan = &P::brutoOsnovica,
     .kontrola = "txtBrutoOsnovica",
     .formatKontrole = "##,##0.00"},
    {.parametar = "BrutoSaMR",
     .kolona = "Plt_Bruto_Sa_MR",
     .vrsta = V::Broj,
     .clan = &P::brutoSaMR},
    {.parametar = "ProsecnaVrednostCasa",
     .kolona = "Plt_Prosecna_Vrednost_Casa",
     .vrsta = V::Broj,
     .clan = &P::prosecnaVrednostCasa,
     .kontrola = "txtProsecnaVrednostCasa",
     .formatKontrole = "##,##0.0000"},
    {.kolona = "Plt_Proknjizeno",
     .vrsta = V::Logicki,
     .clan = &P::proknjizeno,
     .mesto = Mesto::Tabela},
    {.kolona = "Fl_Id", .vrsta = V::Id, .clan = &P::flId, .mesto = Mesto::Prikaz},
    {.kolona = "Rad_Red_Br",
     .vrsta = V::Broj,
     .clan = &P::radRedBr,
     .mesto = Mesto::Prikaz,
     .kontrola = "txtRedBr"},
    {.kolona = "FL_PREZIME", .sirina = 50, .clan = &P::prezime, .mesto = Mesto::Prikaz},
    {.kolona = "FL_IME", .sirina = 30, .clan = &P::ime, .mesto = Mesto::Prikaz},
    {.kolona = "Fl_JMBG", .sirina = 30, .clan = &P::jmbg, .mesto = Mesto::Prikaz},
    {.kolona = "Fl_Adresa", .clan = &P::adresa, .mesto = Mesto::Prikaz},
    {.kolona = "Tr_Broj", .clan = &P::trBroj, .mesto = Mesto::Prikaz},
    {.kolona = "Broj_Casova", .vrsta = V::Broj, .clan = &P::brojCasova, .mesto = Mesto::Prikaz},
    {.kolona = "Bruto", .vrsta = V::Broj, .clan = &P::bruto, .mesto = Mesto::Prikaz},
    {.kolona = "Neto", .vrsta = V::Broj, .clan = &P::neto, .mesto = Mesto::Prikaz},
    {.kolona = "Ostatak", .vrsta = V::Broj, .clan = &P::ostatak, .mesto = Mesto::Prikaz},
    {.kolona = "Za_Isplatu", .vrsta = V::Broj, .clan = &P::zaIsplatu, .mesto = Mesto::Prikaz},
};

// Only the value columns are written (one row at a time); the rows come from the scheme.
constexpr dokument::Polje<StavkaPlate> kPoljaStavke[] = {
    {.parametar = "SpltId",
     .kolona = "Splt_Id",
     .vrsta = V::Id,
     .clan = &S::id,
     .mesto = Mesto::Tabela},
    {.kolona = "Plt_Id", .vrsta = V::Id, .clan = &S::pltId, .mesto = Mesto::Tabela},
    {.kolona = "Sop_Id", .vrsta = V::Id, .clan = &S::sopId, .mesto = Mesto::Tabela},
    {.parametar = "Procenat",
     .kolona = "Splt_Procenat",
     .vrsta = V::Broj,
     .clan = &S::procenat,
     .naslov = "Procenat",
     .format = "##,##0.00",
     .poravnanje = dokument::Poravnanje::Desno},
    {.parametar = "Casova",
     .kolona = "Splt_Casova",
     .vrsta = V::Broj,
     .clan = &S::casova,
     .naslov = "Sati",
     .format = "##,##0.00",
     .poravnanje = dokument::Poravnanje::Desno},
    {.parametar = "Bodova",
     .kolona = "Splt_Bodova",
     .vrsta = V::Broj,
     .clan = &S::bodova,
     .naslov = "Bodova",
     .poravnanje = dokument::Poravnanje::Desno},
    {.parametar = "Dinara",
     .kolona = "Splt_Dinara",
     .vrsta = V::Broj,
     .clan = &S::dinara,
     .naslov = "Dinara",
     .sirinaKolone = 1500,
     .format = "##,##0.00",
     .poravnanje = dokument::Poravnanje::Desno},
    {.kolona = "Sop_Red_Br",
     .vrsta = V::Broj,
     .clan = &S::redBr,
     .mesto = Mesto::Prikaz,
     .naslov = "Rbr",
     .sirinaKolone = 500,
     .poravnanje = dokument::Poravnanje::Centar},
    {.kolona = "Sop_Pod_Red_Br",
     .vrsta = V::Broj,
     .clan = &S::podRedBr,
     .mesto = Mesto::Prikaz,
     .naslov = "Rbr",
     .sirinaKolone = 500,
     .poravnanje = dokument::Poravnanje::Centar},
    {.kolona = "Sop_Naziv",
     .sirina = 70,
     .clan = &S::naziv,
     .mesto = Mesto::Prikaz,
     .naslov = "Element",
     .sirinaKolone = 4000},
    {.kolona = "Sop_Unosi_Se", .vrsta = V::Logicki, .clan = &S::unosiSe, .mesto = Mesto::Prikaz},
    {.kolona = "Sort", .vrsta = V::Broj, .clan = &S::sort, .mesto = Mesto::Prikaz},
};

}  // namespace

const std::span<const dokument::Polje<Plata>> kPlata(kPoljaPlate);
const std::span<const dokument::Polje<StavkaPlate>> kStavkaPlate(kPoljaStavke);
const dokument::Tabela kTabelaPlata{QStringLiteral("Plate"), QStringLiteral("Plt_Id"),
                                    QStringLiteral("PltId")};
const dokument::Tabela kTabelaStavkiPlata{QStringLiteral("Stavke_Plata"), QStringLiteral("Splt_Id"),
                                          QStringLiteral("SpltId"), false};

dokument::Opis opisPlate() {
    return {.kod = QStringLiteral("PLT"),
            .dijalog = QStringLiteral("F_Plate_Det"),
            .registar = QStringLiteral("F_Plate_List"),
            .zaglavlje = kTabelaPlata,
            .polja =
                forma::saKolonama(dokument::opisi(kPlata), F_Plate_List::koloneZaglavljaRegistra()),
            .stavke = kTabelaStavkiPlata,
            .poljaStavki = dokument::opisi(kStavkaPlate)};
}

}  // namespace zorel
