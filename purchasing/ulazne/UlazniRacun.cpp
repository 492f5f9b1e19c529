/*
 * Describes the incoming invoice as one table of fields, tying each column to a member of
 * UlazniRacun and, where given, to a parameter, a register caption, a dialog control and an entry
 * rule. The array stays in the unnamed namespace; other code reaches it through kUlazniRacun,
 * while kTabelaUlaznogRacuna names the database table and its key. opisUlaznogRacuna joins both
 * with the document code and the two screen names, and Registruj files the result under UR. Rows
 * marked Prikaz carry no parameter name: they bring values such as Pl_Naziv, which Zu_Rac itself
 * does not hold.
 */
#include "purchasing/ulazne/UlazniRacun.h"

namespace zorel {
namespace {

using MestoUR = dokument::Mesto;
using VrstaUR = zapis::Vrsta;
using ZapisUR = UlazniRacun;

// Used by the two captioned dates, Zur_Datum and Zur_Datum_Knjizenja; the due date, VAT month and
// statement date have no caption and no format. The month is written in lower case here, whereas
// QDateTime::toString reads mm as minutes, so this pattern cannot stand in for the dd.MM.yyyy that
// the list print passes to Qt.
constexpr const char* kDatumUR = "dd.mm.yy";
// The 0 before the point keeps a leading digit, so in this notation 0.5 reads as 0.50 and not as
// .50. Booking does not lean on the pattern: knjizneVrednosti rounds Zur_Vrednost to two decimals
// itself before it compares the invoice with its cost split.
constexpr const char* kIznosUR = "##,##0.00";

// The register's columns in their order (the fields with a caption), the dialog's rules in the
// order it checks them.
constexpr dokument::Polje<UlazniRacun> kPoljaUlaznogRacuna[] = {
    {.parametar = "ZurId", .kolona = "Zur_Id", .vrsta = VrstaUR::Id, .clan = &ZapisUR::lngZurId,
     .mesto = MestoUR::Tabela},
    {.parametar = "RedBr", .kolona = "Zur_Red_Br", .vrsta = VrstaUR::Broj,
     .clan = &ZapisUR::lngRedBr, .naslov = "Red br", .sirinaKolone = 700, .kontrola = "txtRbr",
     .obavezno = "Redni broj je obavezan za unos!"},
    {.parametar = "RbrKalk", .kolona = "Zur_Rbr_Kalk", .vrsta = VrstaUR::Broj,
     .clan = &ZapisUR::lngRbrKalk, .kontrola = "txtRbrKalk"},
    {.parametar = "BrDok", .kolona = "Zur_Br_Dok", .vrsta = VrstaUR::TekstPrazan, .sirina = 50,
     .clan = &ZapisUR::strBrdok, .naslov = "Broj-oznaka", .sirinaKolone = 1300,
     .kontrola = "txtBrDok", .obavezno = "Broj dokumenta je obavezan za unos!"},
    {.parametar = "ZlgId", .kolona = "Zlg_Id", .vrsta = VrstaUR::Id, .clan = &ZapisUR::lngZlgId,
     .kontrola = "lblLager", .naziv = "Zlg_Naziv", .izbor = "F_Zlg_Izbor",
     .obavezno = "Lager je obavezan za unos !"},
    {.parametar = "MagId", .kolona = "Mag_Id", .vrsta = VrstaUR::Id, .clan = &ZapisUR::lngMagId,
     .kontrola = "lblMagacin", .naziv = "Mag_NAZIV", .izbor = "F_Magacin_Izbor",
     .obavezno = "Magacin je obavezan za unos !"},
    {.parametar = "Datum", .kolona = "Zur_Datum", .vrsta = VrstaUR::Datum,
     .clan = &ZapisUR::datDatum, .naslov = "Datum", .sirinaKolone = 900, .format = kDatumUR,
     .kontrola = "dtpDatum"},
    {.parametar = "DatumKnjizenja", .kolona = "Zur_Datum_Knjizenja", .vrsta = VrstaUR::Datum,
     .clan = &ZapisUR::datDatumKnjizenja, .naslov = "Datum knjizenja", .sirinaKolone = 900,
     .format = kDatumUR, .kontrola = "dtpDatumKnjizenja"},
    {.kolona = "Pl_Naziv", .vrsta = VrstaUR::Tekst, .clan = &ZapisUR::strPL,
     .mesto = MestoUR::Prikaz, .naslov = "Dobavljac", .sirinaKolone = 2500},
    {.kolona = "Zlg_Naziv", .vrsta = VrstaUR::Tekst, .clan = &ZapisUR::strLager,
     .mesto = MestoUR::Prikaz, .naslov = "Lager", .sirinaKolone = 1500},
    // The dialog shows the value read-only, with two decimals.
    {.parametar = "Vrednost", .kolona = "Zur_Vrednost", .vrsta = VrstaUR::Broj,
     .clan = &ZapisUR::dblVrednost, .naslov = "Nabavna vrednost sa PDV", .sirinaKolone = 1400,
     .format = kIznosUR},
    {.parametar = "Porez", .kolona = "Zur_Porez", .vrsta = VrstaUR::Broj,
     .clan = &ZapisUR::dblPorez, .naslov = "Ulazni PDV", .sirinaKolone = 1200,
     .format = kIznosUR},
    {.kolona = "Prodajna_Vrednost", .vrsta = VrstaUR::Broj, .clan = &ZapisUR::dblProdajnaVrednost,
     .mesto = MestoUR::Prikaz, .naslov = "Prodajna vrednost", .sirinaKolone = 1400,
     .format = kIznosUR},
    {.kolona = "Pri", .vrsta = VrstaUR::Broj, .clan = &ZapisUR::lngPri, .mesto = MestoUR::Prikaz,
     .naslov = "Pri", .sirinaKolone = 500, .format = kIznosUR},
    {.kolona = "Pri_Knj", .vrsta = VrstaUR::Broj, .clan = &ZapisUR::lngPriKnj,
     .mesto = MestoUR::Prikaz, .naslov = "Knj. pri.", .sirinaKolone = 500},
    // Posting writes its flag and the calculation's number through the change.
    {.parametar = "Proknjizeno", .kolona = "Zur_Proknjizeno", .vrsta = VrstaUR::Logicki,
     .clan = &ZapisUR::blnKnj, .naslov = "Knj. rob.", .sirinaKolone = 500},
    {.kolona = "Zur_Proknjizeno_Fin", .vrsta = VrstaUR::Logicki, .clan = &ZapisUR::blnKnjFin,
     .mesto = MestoUR::Tabela, .naslov = "Knj. fin.", .sirinaKolone = 500},
    // The supplier is a legal or a natural person: the dialog keeps both in one label.
    {.parametar = "PlId", .kolona = "Pl_Id", .vrsta = VrstaUR::Id, .clan = &ZapisUR::lngPlId},
    {.parametar = "FlId", .kolona = "Fl_Id", .vrsta = VrstaUR::Id, .clan = &ZapisUR::lngFlId},
    {.parametar = "ValId", .kolona = "Val_Id", .vrsta = VrstaUR::Id, .clan = &ZapisUR::lngValId,
     .kontrola = "lblValuta", .naziv = "Val_NAZIV", .izbor = "F_Valute_Izbor"},
    {.parametar = "UgoId", .kolona = "Ugo_Id", .vrsta = VrstaUR::Id, .clan = &ZapisUR::lngUgoId,
     .kontrola = "lblUgovor", .naziv = "Ugo_Naziv", .izbor = "F_Ugovori_Izbor"},
    {.parametar = "DelovodniBroj", .kolona = "Zur_Delovodni_Broj", .vrsta = VrstaUR::TekstPrazan,
     .sirina = 50, .clan = &ZapisUR::strDelovodniBroj, .kontrola = "txtDelovodniBroj"},
    {.parametar = "Valuta", .kolona = "Zur_Valuta", .vrsta = VrstaUR::Datum,
     .clan = &ZapisUR::datValuta, .kontrola = "dtpValuta"},
    // The month of VAT, stored as its 15th day.
    {.parametar = "DatumPDV", .kolona = "Zur_Datum_PDV", .vrsta = VrstaUR::Datum,
     .clan = &ZapisUR::datDatumPDV, .kontrola = "dtpDatumPDV"},
    {.parametar = "BrIzj", .kolona = "Zur_Br_Izj", .vrsta = VrstaUR::TekstNull, .sirina = 15,
     .clan = &ZapisUR::strBrIzjave, .kontrola = "txtBrIzjave"},
    {.parametar = "DatIzj", .kolona = "Zur_Dat_Izj", .vrsta = VrstaUR::Datum,
     .clan = &ZapisUR::datDatIzj, .kontrola = "dtpDatIzj"},
    {.parametar = "Rabat", .kolona = "Zur_Rabat", .vrsta = VrstaUR::Broj,
     .clan = &ZapisUR::dblRabat, .kontrola = "txtRabat"},
    {.parametar = "ZavTr", .kolona = "Zur_Zav_Tr", .vrsta = VrstaUR::Broj,
     .clan = &ZapisUR::dblZavTr, .kontrola = "txtZavTr"},
    {.parametar = "Kurs", .kolona = "Zur_Kurs", .vrsta = VrstaUR::Broj, .clan = &ZapisUR::dblKurs,
     .kontrola = "txtKurs"},
    {.parametar = "Napomena", .kolona = "Zur_Napomena", .vrsta = VrstaUR::TekstNull,
     .sirina = 250, .clan = &ZapisUR::strNapomena, .kontrola = "txtNapomena"},
    {.parametar = "PDV", .kolona = "Zur_PDV", .vrsta = VrstaUR::Logicki, .clan = &ZapisUR::blnPDV,
     .kontrola = "chkPDV"},
    // The series: domestic or foreign, for good once added.
    {.parametar = "Ino", .kolona = "Zur_Ino", .vrsta = VrstaUR::Logicki,
     .clan = &ZapisUR::blnInostrani, .mesto = MestoUR::Dodaj},
    {.kolona = "Zur_Storno", .vrsta = VrstaUR::Logicki, .clan = &ZapisUR::blnStorno,
     .mesto = MestoUR::Tabela},
    {.kolona = "Tur_Id", .vrsta = VrstaUR::Id, .clan = &ZapisUR::lngTurId,
     .mesto = MestoUR::Tabela},
    {.kolona = "Por_Id", .vrsta = VrstaUR::Id, .clan = &ZapisUR::lngPorId,
     .mesto = MestoUR::Tabela},
    {.kolona = "Fl_Naziv", .vrsta = VrstaUR::Tekst, .clan = &ZapisUR::strFl,
     .mesto = MestoUR::Prikaz},
    {.kolona = "Mag_Naziv", .vrsta = VrstaUR::Tekst, .clan = &ZapisUR::strMag,
     .mesto = MestoUR::Prikaz},
    {.kolona = "Val_Naziv", .vrsta = VrstaUR::Tekst, .clan = &ZapisUR::strValuta,
     .mesto = MestoUR::Prikaz},
    {.kolona = "Ugo_Naziv", .vrsta = VrstaUR::Tekst, .clan = &ZapisUR::strUgo,
     .mesto = MestoUR::Prikaz},
    {.kolona = "Zlg_Prod_Cen", .vrsta = VrstaUR::Logicki, .clan = &ZapisUR::blnProdCen,
     .mesto = MestoUR::Prikaz},
    {.kolona = "Zlg_Veleprodaja", .vrsta = VrstaUR::Logicki, .clan = &ZapisUR::blnVeleprodaja,
     .mesto = MestoUR::Prikaz},
    {.kolona = "Zlg_Nas_Lager", .vrsta = VrstaUR::Logicki, .clan = &ZapisUR::blnNasLager,
     .mesto = MestoUR::Prikaz},
    {.kolona = "Zlg_Magacini", .vrsta = VrstaUR::Logicki, .clan = &ZapisUR::blnMagacini,
     .mesto = MestoUR::Prikaz},
    {.kolona = "Zlg_Finansijski", .vrsta = VrstaUR::Logicki,
     .clan = &ZapisUR::blnZlgFinansijski, .mesto = MestoUR::Prikaz},
    {.kolona = "Broj_Stavki", .vrsta = VrstaUR::Broj, .clan = &ZapisUR::lngBrojStavki,
     .mesto = MestoUR::Prikaz},
    {.kolona = "Broj_Troskova", .vrsta = VrstaUR::Broj, .clan = &ZapisUR::lngBrojTroskova,
     .mesto = MestoUR::Prikaz},
};

}  // namespace

// The span copies nothing and takes its length from the array, which lives as long as the program,
// so a new row needs no count changed. Where the row goes still matters: a captioned row moves the
// register's columns, and a row with obavezno moves the checks. As it stands, a dialog with
// nothing filled in fails first on Zur_Red_Br, then on Zur_Br_Dok, Zlg_Id and Mag_Id.
const std::span<const dokument::Polje<UlazniRacun>> kUlazniRacun(kPoljaUlaznogRacuna);
// Table, key column and key parameter, in that order. The last two repeat the kolona and parametar
// of the first row in the field array, so a renamed key has to change in both places.
// knjizenjeUlaznog spells out Zu_Rac and Zur_Id once more for posting.
const dokument::Tabela kTabelaUlaznogRacuna{QStringLiteral("Zu_Rac"), QStringLiteral("Zur_Id"),
                                            QStringLiteral("ZurId")};

// Called from Registruj, which passes the result on as the document's deklaracija. The code has to
// stay equal to the kod given there, and the journal join in izvorKarticeUlaznog also looks for
// 'UR' in Dnev_Dok. The dialog and register names are the ones Registruj gives modMetod for
// F_Ur_Det and F_Ur_Lista, so renaming a screen means changing both files.
dokument::Opis opisUlaznogRacuna() {
    return {.kod = QStringLiteral("UR"),
            .dijalog = QStringLiteral("F_Ur_Det"),
            .registar = QStringLiteral("F_Ur_Lista"),
            .zaglavlje = kTabelaUlaznogRacuna,
            .polja = dokument::opisi(kUlazniRacun)};
}

}  // namespace zorel
