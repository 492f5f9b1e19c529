/*
 * Builds and finishes the printed layouts of an advance invoice, one namespace per layout with a
 * pair of functions. napravi adds sections, formulas and totals to an empty report, taking its
 * rows from the shared tables by layout or group name. The texts it leaves empty have to be
 * written into the named objects before Slozi runs, because Slozi measures some of them to hide or
 * move objects. Slozi also loads the pictures, sets the amount in words and returns the pages. It
 * changes the report in place, so each built report should pass through it once.
 */
#include "sales/avansi/IzgledAvansa.h"

#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/IzgledStampe.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QFileInfo>
#include <algorithm>

namespace zorel::izgledAvansa {
namespace {

using namespace report;
namespace formule = stampaIR::formule;
namespace izgled = stampaIR::izgled;
using formule::broj;
using formule::font;
using izgled::kSirina;

// The advance layouts' objects declared once, each row under its layout and place ("dorazo.1":
// the first table of rptIR_Dorazo_Avansni); the layouts differ only in their rows.

// A text object: name, place, width (0: to the right margin), text, size, bold, and a height
// other than the usual (0: 250 twips) or a box that grows with its text.
struct TekstAvansa {
    // Compared as a whole by uGrupi. The rows primalac builds for itself carry nullptr here, which
    // works because tekst never reads this field.
    const char* grupa;
    // Objects are found by this name later, so two texts of one report need different names:
    // dorazo's second header block has txtTelefoni1 beside the txtTelefoni of the first.
    const char* ime;
    // In twips from the left and top edge of the section, so a row moved to another section needs
    // a new vrh.
    int levo, vrh, sirina;
    const char* tekst = "";
    double velicina = 9;
    bool podebljan = false;
    int visina = 0;
    bool raste = false;
};
// Objects are added in the order of the rows within a group. Rows with an empty text are places to
// be filled by object name before the pages are made; the other rows carry their fixed wording
// here.
const TekstAvansa kTekstoviAvansa[] = {
    {"dorazo.1", "txtAdresaFirme", 3900, 0, 4000, "", 8, false, 0, false},
    {"dorazo.1", "txtTelefoni", 3900, 250, 4000, "", 8, false, 0, false},
    {"dorazo.1", "txtEmail", 3900, 500, 4000, "", 8, false, 0, false},
    {"dorazo.1", "lblTekRac", 3900, 750, 4000, "", 8, false, 0, false},
    {"dorazo.2", "txtNazivMaticneFirme", 3100, 0, 5500, "", 16, true, 400, false},
    {"dorazo.2", "txtAdresaFirme1", 3100, 450, 5000, "", 8, false, 0, false},
    {"dorazo.2", "txtTelefoni1", 3100, 700, 5000, "", 8, false, 0, false},
    {"dorazo.2", "txtEmail1", 3100, 950, 5000, "", 8, false, 0, false},
    {"dorazo.2", "txtWeb", 3100, 1200, 5000, "", 8, false, 0, false},
    {"dorazo.2", "lblTekRac1", 3100, 1450, 5000, "", 8, false, 0, false},
    {"dorazo.2", "txtTekRac2", 3100, 1700, 5000, "", 8, false, 0, false},
    {"dorazo.3", "lblKupac", 100, 100, 1500, "Kupac:", 9, true, 0, false},
    {"dorazo.3", "txtNaziv", 100, 400, 5000, "", 14, true, 350, false},
    {"dorazo.3", "txtAdresa", 100, 800, 5000, "", 12, false, 300, false},
    {"dorazo.3", "txtMesto", 100, 1100, 5000, "", 12, false, 300, false},
    {"dorazo.3", "txtTelefonKupca", 100, 1450, 5000, "", 9, false, 0, false},
    {"dorazo.3", "txtOsoba", 100, 1750, 5000, "", 9, false, 0, false},
    {"dorazo.3", "txtPIB", 100, 2050, 5000, "", 10, false, 0, false},
    {"dorazo.3", "lblRacun", 5600, 100, 5200, "AVANSNI RA^UN BR:", 18, true, 450, false},
    {"dorazo.3", "txtBrDok", 5600, 600, 3000, "", 12, true, 0, false},
    {"dorazo.3", "lblMestoIzdavanja", 5600, 1000, 2000, "Mesto izdavanja:", 9, false, 0, false},
    {"dorazo.3", "txtMestoRacuna", 7700, 1000, 3000, "", 9, false, 0, false},
    {"dorazo.3", "lblDatumIzdavanja", 5600, 1300, 2000, "Datum izdavanja:", 9, false, 0, false},
    {"dorazo.3", "txtDatum", 7700, 1300, 3000, "", 9, false, 0, false},
    {"dorazo.3", "lblValuta", 5600, 1600, 2000, "Valuta pla}anja:", 9, false, 0, false},
    {"dorazo.3", "txtValuta", 7700, 1600, 3000, "", 9, false, 0, false},
    {"dorazo.3", "lblDatumPrometa", 5600, 1900, 2000, "Datum prometa:", 9, false, 0, false},
    {"dorazo.3", "txtDPO", 7700, 1900, 3000, "", 9, false, 0, false},
    {"dorazo.4", "lblSlovima", 0, 2100, 900, "Slovima:", 9, true, 0, false},
    {"dorazo.4", "txtSlovima", 950, 2100, 0, "", 9, true, 0, true},
    {"dorazo.4", "txtDatumiUplata", 0, 2400, 0, "", 11, false, 0, true},
    {"dorazo.4", "txtZaUplatu", 0, 2650, 0, "", 11, true, 0, false},
    {"tip4.1", "txtFirma", 0, 0, 6000, "", 22, true, 550, false},
    {"tip4.1", "txtAdresaFirme", 0, 550, 6000, "", 8, false, 0, false},
    {"tip4.1", "txtTelefoni", 0, 800, 6000, "", 8, false, 0, false},
    {"tip4.1", "lblEmail", 0, 1050, 700, "E-mail:", 8, false, 0, false},
    {"tip4.1", "txtEmail", 700, 1050, 5300, "", 8, false, 0, false},
    {"tip4.1", "lblTekRac", 0, 1300, 1100, "Tek.ra~.br.:", 8, false, 0, false},
    {"tip4.1", "txtTR", 1100, 1300, 2800, "", 8, false, 0, false},
    {"tip4.1", "txtTR2", 3900, 1300, 2800, "", 8, false, 0, false},
    {"tip4.2", "txtOsoba", 0, 1300, 5000, "", 9, false, 0, false},
    {"tip4.2", "lblRacun", 5600, 0, 5200, "RA^UN BR:", 14, true, 400, false},
    {"tip4.2", "lblMestoIzdavanja", 5600, 500, 2200, "Mesto izdavanja ra~una:", 9, false, 0, false},
    {"tip4.2", "txtMestoIzdavanja", 7900, 500, 2900, "", 9, false, 0, false},
    {"tip4.2", "lblDatum", 5600, 800, 2200, "Datum:", 9, false, 0, false},
    {"tip4.2", "txtDatum", 7900, 800, 2900, "", 9, false, 0, false},
    {"tip4.3", "txtRacunJePunovazan", 0, 700, 0, "RA^UN JE PUNOVA@AN BEZ PE^ATA I POTPISA.", 8,
     true, 0, false},
    {"tip4.3", "txtOdgovornoLice", 0, 1000, 5000, "ODGOVORNO LICE ZA FAKTURISANJE:", 8, true, 0,
     false},
    {"tip4.3", "txtFirma2", 6500, 1000, 0, "", 9, true, 0, false},
    {"norvo.1", "txtNazivFirme", 3465, 0, 5000, "", 12, true, 300, false},
    {"norvo.1", "txtAdresaFirme", 3465, 320, 5000, "", 8, false, 0, false},
    {"norvo.1", "txtTelefonFirme", 3465, 560, 5000, "", 8, false, 0, false},
    {"norvo.1", "lblTr", 3465, 800, 1300, "Teku}i ra~un: ", 8, false, 0, false},
    {"norvo.1", "txtTR", 4815, 800, 4000, "", 8, false, 0, false},
    {"norvo.1", "lblBroj", 0, 1250, 2500, "Avansni ra~un broj:", 12, true, 0, false},
    {"norvo.1", "txtBroj", 2600, 1250, 2500, "", 12, true, 0, false},
    {"norvo.1", "lblDatum", 0, 1550, 2000, "Datum:", 9, false, 0, false},
    {"norvo.1", "txtDatum", 2100, 1550, 3000, "", 9, false, 0, false},
    {"norvo.1", "lblMesto", 0, 1800, 2000, "Mesto:", 9, false, 0, false},
    {"norvo.1", "txtMestoFakture", 2100, 1800, 3000, "", 9, false, 0, false},
    {"kolmar.1", "txtNaziv", 3200, 0, 7500, "", 17, true, 700, false},
    {"kolmar.1", "txtMestoFirme", 3200, 750, 4000, "", 8, false, 0, false},
    {"kolmar.1", "txtPjNaziv", 3200, 1000, 4000, "", 8, false, 0, false},
    {"kolmar.1", "txtAdresaFirme", 3200, 1250, 4000, "", 8, false, 0, false},
    {"kolmar.1", "txtEmail", 3200, 1500, 4000, "", 8, false, 0, false},
    {"kolmar.1", "lblTR", 3200, 1750, 1300, "Teku}i ra~un: ", 8, false, 0, false},
    {"kolmar.1", "txtTR", 4500, 1750, 4000, "", 8, false, 0, false},
    {"kolmar.1", "lblMestoRacuna", 0, 2000, 900, "Mesto:", 9, false, 0, false},
    {"kolmar.1", "txtMestoRacuna", 950, 2000, 3000, "", 9, false, 0, false},
    {"kolmar.1", "lblDatum", 0, 2250, 900, "Datum:", 9, false, 0, false},
    {"kolmar.1", "txtDatum", 950, 2250, 3000, "", 9, false, 0, false},
    {"kolmar.1", "txtPlNaziv", 5600, 2000, 5000, "", 11, true, 300, false},
    {"kolmar.1", "txtMesto", 5600, 2300, 5000, "", 9, false, 0, false},
    {"kolmar.1", "txtAdresa", 5600, 2550, 5000, "", 9, false, 0, false},
    {"kolmar.1", "txtPIBKupca", 5600, 2800, 5000, "", 8, false, 0, false},
    {"kolmar.1", "txtTelefoniKupca", 5600, 3050, 5000, "", 8, false, 0, false},
    {"kolmar.1", "lblBroj", 0, 2600, 2200, "Ra~un za avans broj:", 11, true, 0, false},
    {"kolmar.1", "txtBroj", 2250, 2600, 3000, "", 11, true, 0, false},
    {"pdv.1", "txtKomitentAdresa", 3200, 0, 7500, "", 8, false, 0, false},
    {"pdv.1", "txtKomitentTelefoni", 3200, 250, 7500, "", 8, false, 0, false},
    {"pdv.1", "lblKomitentEmail", 3200, 500, 2500, "E-mail:", 8, false, 0, false},
    {"pdv.1", "lblEt", 5700, 500, 150, "@", 8, false, 0, false},
    {"pdv.1", "txtKomitentEmail", 5850, 500, 3000, "", 8, false, 0, false},
    {"pdv.1", "lblTekRac", 3200, 750, 1700, "Teku}i ra~un br.:", 8, false, 0, false},
    {"pdv.1", "txtTekuci", 4900, 750, 2200, "", 8, false, 0, false},
    {"pdv.1", "txtBanka", 7100, 750, 3600, "", 8, false, 0, false},
    {"pdv.1", "lblOsnov", 3200, 1000, 1200, "Na osnovu:", 8, false, 0, false},
    {"pdv.1", "txtOsnov", 4400, 1000, 6000, "", 8, false, 0, false},
    {"pdv.2", "txtOsoba", 0, 3550, 5000, "", 9, false, 0, false},
    {"pdv.2", "lblBrDok", 5600, 2250, 2500, "AVANSNI RA^UN BR:", 12, true, 0, false},
    {"pdv.2", "txtBrDok", 8200, 2250, 2500, "", 12, true, 0, false},
    {"pdv.2", "lblMesto", 5600, 2600, 1000, "Mesto:", 9, false, 0, false},
    {"pdv.2", "txtMestoIzdavanja", 6700, 2600, 3000, "", 9, false, 0, false},
    {"pdv.2", "lblDatum", 5600, 2850, 1000, "Datum:", 9, false, 0, false},
    {"pdv.2", "txtDatum", 6700, 2850, 3000, "", 9, false, 0, false},
};

// The line table's columns of a layout; the last one's width 0: to the right margin.
struct KolonaAvansa {
    const char* izgled;
    // In order: caption, object name, source, left edge, width and number format. The source is a
    // field of the lines or a formula that napravi adds, as CenaSaRabatom in dorazo and CenaSaPDV
    // in tip4.
    formule::Kolona kolona;
};
// Within a layout each column starts where the one before it ends, so a changed width means moving
// every column to its right. In dorazo Opis gives 450 + 3700 = 4150 for Jm, and Jm gives 4150 +
// 550 = 4700 for the quantity. The row with width 0 has to stay last, because koloneAvansa
// stretches that one to the margin.
const KolonaAvansa kKoloneAvansa[] = {
    {"dorazo", {"Br.", "Field1", "Red_Br", 0, 450, "#0"}},
    {"dorazo", {"Opis", "Field2", "Opis", 450, 3700, ""}},
    {"dorazo", {"Jm", "Field4", "Jm", 4150, 550, ""}},
    {"dorazo", {"Koli~ina ", "fldKolicina", "Kolicina", 4700, 1100, kFormatKolicine}},
    {"dorazo", {"Cena bez rabata", "Field5", "Cena", 5800, 1300, "##,##0.00"}},
    {"dorazo", {"Rabat", "Field6", "Rabat", 7100, 800, "##,##0.00"}},
    {"dorazo", {"Cena sa rabatom", "txtCenaSaRabatom", "CenaSaRabatom", 7900, 1300, "##,##0.00"}},
    {"dorazo", {"Iznos", "Field11", "IznosSaRabatom", 9200, 0, "##,##0.00"}},
    {"tip4", {"Br.", "fldRbr", "@RedniBroj", 0, 400, "#0"}},
    {"tip4", {"Opis", "fldOpis", "Opis", 400, 2500, ""}},
    {"tip4", {"Koli~ina ", "fldKolicina", "Kolicina", 2900, 850, kFormatKolicine}},
    {"tip4", {"Jm", "fldJm", "Jm", 3750, 450, ""}},
    {"tip4", {"Cena bez PDV", "fldCena", "Cena", 4200, 1000, "##,##0.00"}},
    {"tip4", {"Rabat", "fldRabat", "Rabat", 5200, 650, "##,##0.00"}},
    {"tip4", {"Poreska osnovica", "fldOsnovica", "Osnovica", 5850, 1150, "##,##0.00"}},
    {"tip4", {"Por. stopa", "fldStopa", "Stopa", 7000, 600, "##,##0"}},
    {"tip4", {"PDV", "fldPorez", "Porez", 7600, 1000, "##,##0.00"}},
    {"tip4", {"Cena sa PDV", "fldCenaSaPDV", "CenaSaPDV", 8600, 1000, "##,##0.00"}},
    {"tip4", {"Iznos", "fldVrednost", "Vrednost", 9600, 0, "##,##0.00"}},
    {"norvo", {"Rbr", "fldRbr", "Red_Br", 0, 450, "#0"}},
    {"norvo", {"Naziv", "fldOpis", "Opis", 450, 2800, ""}},
    {"norvo", {"Jm", "fldJm", "Jm", 3250, 500, ""}},
    {"norvo", {"Koli~ina", "fldKolicina", "Kolicina", 3750, 900, kFormatKolicine}},
    {"norvo", {"Cena po JM", "fldCena", "Cena", 4650, 1100, "##,##0.00"}},
    {"norvo", {"Rabat", "fldRabat", "Rabat", 5750, 700, "##,##0.00"}},
    {"norvo", {"Poreska osnovica", "fldOsnovica", "Osnovica", 6450, 1200, "##,##0.00"}},
    {"norvo", {"Poreska stopa", "fldStopa", "Stopa", 7650, 900, "##,##0"}},
    {"norvo", {"PDV", "fldPorez", "Porez", 8550, 1000, "##,##0.00"}},
    {"norvo", {"Vrednost", "fldVrednost", "Vrednost", 9550, 0, "##,##0.00"}},
    {"kolmar", {"Red. broj", "fldRbr", "Red_Br", 0, 600, "#0"}},
    {"kolmar", {"N A Z I V   A R T I K L A", "fldOpis", "Opis", 600, 3800, ""}},
    {"kolmar", {"Jm", "fldJm", "Jm", 4400, 600, ""}},
    {"kolmar", {"Koli~ina", "fldKolicina", "Kolicina", 5000, 1200, kFormatKolicine}},
    {"kolmar", {"Cena Dinara", "fldCena", "Cena", 6200, 1600, "##,##0.00"}},
    {"kolmar", {"Rabat", "fldRabat", "Rabat", 7800, 800, "##,##0.00"}},
    {"kolmar", {"Vrednost Dinara", "fldVrednost", "Sirova_Vrednost", 8600, 0, "##,##0.00"}},
    {"pdv", {"Br.", "fldRbr", "Red_Br", 0, 450, "#0"}},
    {"pdv", {"Opis", "fldOpis", "Opis", 450, 3300, ""}},
    {"pdv", {"Koli~ina ", "fldKolicina", "Kolicina", 3750, 950, kFormatKolicine}},
    {"pdv", {"Jm", "fldJm", "Jm", 4700, 500, ""}},
    {"pdv", {"Cena ", "fldCena", "Cena", 5200, 1100, "##,##0.00"}},
    {"pdv", {"Poreska osnovica", "fldOsnovica", "Osnovica", 6300, 1200, "##,##0.00"}},
    {"pdv", {"Por. stopa", "fldStopa", "Stopa", 7500, 650, "##,##0"}},
    {"pdv", {"PDV", "fldPorez", "Porez", 8150, 1100, "##,##0.00"}},
    {"pdv", {"Iznos", "fldVrednost", "Vrednost", 9250, 0, "##,##0.00"}},
};

// A caption with the value object after it.
struct ParAvansa {
    const char* grupa;
    const char* natpis;
    // Must begin with a three-letter prefix, which is cut off to name the caption: txtPIB gives
    // lblPIB.
    const char* ime;
};
// The order of the rows is the order on paper. kolmar's rows are also matched by position with the
// widths listed in its napravi, so a row added or moved there needs its width changed as well.
const ParAvansa kParoviAvansa[] = {
    {"dorazo.1", "Mati~ni broj:", "txtMaticniBroj"},
    {"dorazo.1", "Registarski broj:", "txtRegistarskiBroj"},
    {"dorazo.1", "[ifra delatnosti:", "txtSifraDelatnosti"},
    {"dorazo.1", "PIB:", "txtPoreskiBroj"},
    {"dorazo.1", "PEPDV:", "txtPDVBroj"},
    {"dorazo.2", "Mati~ni broj:", "txtMaticniBroj1"},
    {"dorazo.2", "Reg. broj:", "txtRegistarskiBroj1"},
    {"dorazo.2", "[ifra del.:", "txtSifraDelatnosti1"},
    {"dorazo.2", "PIB:", "txtPoreskiBroj1"},
    {"dorazo.2", "PEPDV:", "txtPDVBroj1"},
    {"tip4.1", "Mati~ni broj:", "txtMaticniBroj"},
    {"tip4.1", "Registarski broj:", "txtRegistarskiBroj"},
    {"tip4.1", "[ifra delatnosti:", "txtSifraDelatnosti"},
    {"tip4.1", "Poreski broj:", "txtPoreskiBroj"},
    {"tip4.1", "PDV broj:", "txtPDV"},
    {"pdv.1", "Mati~ni broj:", "txtKomitentMaticniBroj"},
    {"pdv.1", "Registarski broj:", "txtKomitentRegistarskiBroj"},
    {"pdv.1", "[ifra delatnosti:", "txtKomitentSifraDelatnosti"},
    {"pdv.1", "Poreski broj:", "txtKomitentPIB"},
    {"norvo.1", "Mati~ni broj:", "txtMaticniBroj"},
    {"norvo.1", "Registarski broj:", "txtRegistarskiBroj"},
    {"norvo.1", "[ifra delatnosti:", "txtSifraDelatnosti"},
    {"norvo.1", "PIB:", "txtPIB"},
    {"norvo.1", "PDV:", "txtPDV"},
    {"kolmar.1", "Mati~ni broj:", "txtMaticniBroj"},
    {"kolmar.1", "Registarski broj:", "txtRegistarskiBroj"},
    {"kolmar.1", "[ifra delatnosti:", "txtSifraDelatnosti"},
    {"kolmar.1", "PIB:", "txtPIB"},
    {"kolmar.1", "Evidencioni broj PDV:", "txtPDVbroj"},
};

// A totals row of the report footer: caption and the total of the column or formula at y.
struct ZbirAvansa {
    const char* izgled;
    const char* lbl;
    const char* fld;
    // The value summed over the lines. Conditions in napravi refer to the resulting total as
    // "Suma" and this name, for example SumaOsnovica8 or SumaIznRab.
    const char* izvor;
    const char* natpis;
    // Top within the footer section. Rows are 250 high and stand 260 apart.
    int y;
    bool podebljan = false;
};
// What napravi places by hand in the footer begins right below the last row listed here. In dorazo
// the sixth row ends at 1300 + 250 = 1550 and the box of the final amount starts at 1620; in tip4
// the rows end at 1290 and "Za uplatu:" stands at 1300. One more row therefore means moving those
// objects down. dorazo and tip4 have no row for Vrednost, because they build the amount to pay
// themselves.
const ZbirAvansa kZbiroviAvansa[] = {
    {"dorazo", "lblUkupnaVrednost", "Field12", "SirovaVrednost", "Ukupna vrednost:", 0, false},
    {"dorazo", "lblUkupanRabat", "Field14", "RabatIznos", "Ukupan rabat:", 260, false},
    {"dorazo", "lblOsnovica18", "fldOsnovica18", "Osnovica18", "Poreska osnovica 18%:", 520, false},
    {"dorazo", "lblPorez18", "fldPorez18", "Porez18", "PDV 18%:", 780, false},
    {"dorazo", "lblOsnovica8", "fldOsnovica8", "Osnovica8", "Poreska osnovica 8%:", 1040, false},
    {"dorazo", "lblPorez8", "fldPorez8", "Porez8", "PDV 8%:", 1300, false},
    {"tip4", "lblUkupnoSirovo", "Field18", "Sirovo", "Ukupno", 0, false},
    {"tip4", "lblRabat", "fldUkupanRabat", "IznRab", "Ukupan rabat", 260, false},
    {"tip4", "lblOsnovica", "Field1", "Osnovica", "Poreska osnovica", 520, false},
    {"tip4", "lblPorez18", "Field14", "Porez18", "Iznos PDV-a po op{toj stopi 18%", 780, false},
    {"tip4", "lblPorez8", "Field15", "Porez8", "Iznos PDV-a po posebnoj stopi 8%", 1040, false},
    {"norvo", "lblUkupanIznos", "Field17", "Sirova_Vrednost", "Ukupan iznos:", 0, false},
    {"norvo", "lblUkupanRabat", "Field15", "RabatIznos", "Ukupan rabat:", 260, false},
    {"norvo", "lblOsnovica", "Field9", "Osnovica", "Ukupan iznos osnovice", 520, false},
    {"norvo", "lblPorez", "Field18", "Porez", "Iznos PDV-a:", 780, false},
    {"norvo", "lblZaUplatu", "Field8", "Vrednost", "Ukupno za uplatu:", 1040, true},
    {"kolmar", "lblUkupanIznos", "Field17", "Sirova_Vrednost", "Ukupan iznos:", 0, false},
    {"kolmar", "lblUkupanRabat", "Field15", "RabatIznos", "Ukupan rabat:", 260, false},
    {"kolmar", "lblOsnovica", "Field19", "Osnovica", "Poreska osnovica", 520, false},
    {"kolmar", "lblPorez18", "fldPorez18", "Porez18", "PDV 18%:", 780, false},
    {"kolmar", "lblPorez8", "fldPorez8", "Porez8", "PDV 8%:", 1040, false},
    {"pdv", "lblOsnovica", "Field1", "Osnovica", "Poreska osnovica", 0, false},
    {"pdv", "lblPorez18", "Field14", "Porez18", "Iznos PDV-a po op{toj stopi 18%", 260, false},
    {"pdv", "lblPorez8", "Field11", "Porez8", "Iznos PDV-a po posebnoj stopi 8%", 520, false},
    {"pdv", "lblUkupno", "fldUkupno", "Vrednost", "Za uplatu :", 780, true},
};

// Whole strings are compared, so the layout name "dorazo" used for columns and totals does not
// pick up rows of the place "dorazo.1".
bool uGrupi(const char* grupa, const char* trazena) { return qstrcmp(grupa, trazena) == 0; }

void tekst(Sekcija& sek, const TekstAvansa& x) {
    Objekat& o =
        izgled::TekstObjekta(sek, x.ime, x.levo, x.vrh, x.sirina > 0 ? x.sirina : kSirina - x.levo,
                             x.tekst, x.velicina, x.podebljan);
    // Set after the object is made, since TekstObjekta gives it the usual height. Large type needs
    // the exception: the 16 point firm name in dorazo takes 400.
    if (x.visina > 0) o.visina = x.visina;
    if (x.raste) o.mozeRasti = true;
}

void tekstovi(Sekcija& sek, const char* grupa) {
    // A group name without rows adds nothing and reports nothing. A misspelt one shows only as
    // missing objects, and as a null pointer where such an object is looked up by name.
    for (const TekstAvansa& x : kTekstoviAvansa)
        if (uGrupi(x.grupa, grupa)) tekst(sek, x);
}

void koloneAvansa(Sekcija& zaglavlje, Sekcija& detalji, const char* izgled) {
    // Works on copies, so filling in the last width leaves the constant table untouched. One call
    // then makes the captions in `zaglavlje` and the value fields in `detalji`, which keeps both
    // at the same left edges.
    std::vector<formule::Kolona> k;
    for (const KolonaAvansa& x : kKoloneAvansa)
        if (uGrupi(x.izgled, izgled)) {
            k.push_back(x.kolona);
            // In pdv the last column starts at 9250 and so becomes kSirina - 9250 wide.
            if (k.back().sirina == 0) k.back().sirina = kSirina - k.back().levo;
        }
    formule::kolone(zaglavlje, detalji, k);
}

// The pointers lead into the constant table and stay valid for the whole run. kolmar and norvo
// take this list directly, because they set the pairs side by side, while parovi sets them one
// under another.
std::vector<const ParAvansa*> paroviGrupe(const char* grupa) {
    std::vector<const ParAvansa*> v;
    for (const ParAvansa& x : kParoviAvansa)
        if (uGrupi(x.grupa, grupa)) v.push_back(&x);
    return v;
}

// Captions at x with their value objects after them, one row every `korak` (no row taller).
void parovi(Sekcija& sek, int x, int vrh, int korak, int sirina, const char* grupa) {
    int y = vrh;
    for (const ParAvansa* p : paroviGrupe(grupa)) {
        // With a step of 230 the caption is 220 high and the value 230 instead of 250, so
        // neighbouring rows do not overlap. Five pairs starting at 0 stand at 0, 230, 460, 690 and
        // 920.
        sek.tekst(s("lbl") + s(p->ime).mid(3), x, y, sirina, std::min(220, korak), s(p->natpis),
                  font(8));
        izgled::TekstObjekta(sek, p->ime, x + sirina, y, 2000, "", 8, true).visina =
            std::min(250, korak);
        y += korak;
    }
}

// One totals row.
void zbir(Izvestaj& r, Sekcija& u, const ZbirAvansa& z, const report::Stope& st) {
    // The numbers are left edge and width of the caption, left edge and width of the amount, and
    // the row height. The final amounts that dorazo and tip4 place by hand repeat the 8800 and
    // 1600, so a change here has to be made there too, or the amounts no longer line up.
    formule::zbirRed(r, u, s(z.lbl), s(z.fld), s(z.izvor), s(z.natpis), st, z.y,
                     {5400, 3300, 8800, 1600, 250}, z.podebljan);
}

// An object of the section by name (the column captions may take the same name).
Objekat* uSekciji(Sekcija& sek, const char* ime) {
    // Gives nullptr when the name is not in the section. dorazo and tip4 use the result unchecked,
    // so the rows lblOsnovica8, lblPorez8, lblRabat and fldUkupanRabat must stay in
    // kZbiroviAvansa, and zbirovi must run before the lookup.
    for (Objekat& o : sek.objekti)
        if (o.ime == QLatin1String(ime)) return &o;
    return nullptr;
}

// The layout's totals rows.
void zbirovi(Izvestaj& r, Sekcija& u, const report::Stope& st, const char* izgled) {
    for (const ZbirAvansa& z : kZbiroviAvansa)
        if (uGrupi(z.izgled, izgled)) zbir(r, u, z, st);
}

// Porez18 / Porez8 and Osnovica18 / Osnovica8 by the two VAT slots.
void formuleSlotova(Izvestaj& r, const report::Stope& st, bool osnovice) {
    izgled::OsnovneFormule(r, st);
    // The bases by slot are wanted by dorazo alone, the one layout whose totals print them;
    // kolmar, tip4 and pdv stop here.
    if (!osnovice) return;
    // The rates are copied into the formulas, which are evaluated when the pages are made, at a
    // time when `st` may no longer exist.
    const double p = st.prva, d = st.druga;
    // The 18 and 8 in the names mean the first and second slot, whatever rates those hold. With
    // prva 20 and druga 10, a line at 20 with a base of 1000 counts 1000 in Osnovica18 and 0 in
    // Osnovica8; a line at neither rate counts 0 in both.
    formule::dodaj(r, "Osnovica18", [p](const Kontekst& k) {
        return formule::naStopi(k, p) ? broj(k, "Osnovica") : 0.0;
    });
    formule::dodaj(r, "Osnovica8", [d](const Kontekst& k) {
        return formule::naStopi(k, d) ? broj(k, "Osnovica") : 0.0;
    });
}

// RabatIznos: the discount's amount of a line.
void rabatIznos(Izvestaj& r) {
    formule::dodaj(r, "RabatIznos", [](const Kontekst& k) {
        // Rabat is a percentage: 2 pieces at 500 with Rabat 10 give 2 * 500 * 10 / 100 = 100.
        return broj(k, "Kolicina") * broj(k, "Cena") * broj(k, "Rabat") / 100;
    });
}

// The amount in words of the printed total, transliterated for a Cyrillic print.
QString slovima(const RecordSet& linije, bool cirilica) {
    QString t = formule::SlovimaIzTabele(linije);
    // Only dorazo passes its blnCirilica on to this; the other layouts pass false and keep the
    // words as SlovimaIzTabele returns them.
    return cirilica ? modFont::LatinicaUCirilicu(t) : t;
}

// The pages of a layout, the amount in words of its total set first.
std::shared_ptr<report::StranicaModel> slozi(Izvestaj& r, const RecordSet& linije, bool cirilica) {
    // The object is used without a check, so every layout that ends here needs a txtSlovima:
    // dorazo has it among its "dorazo.4" rows, tip4, norvo and pdv get it from slovimaRed.
    r.objekat(s("txtSlovima"))->tekst = slovima(linije, cirilica);
    return r.slozi(linije);
}

// The first report header: the logo's picture (its file set when the pages are made) and the
// texts of `grupa`.
Sekcija& zaglavljeSaLogom(Izvestaj& r, int visina, int sirinaLoga, int visinaLoga,
                          const char* grupa) {
    Sekcija& s1 = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, visina);
    s1.slika(s("Picture1"), QString(), 0, 0, sirinaLoga, visinaLoga);
    tekstovi(s1, grupa);
    return s1;
}

void pomeri(Izvestaj& r, std::initializer_list<const char*> imena, int levo) {
    // A name the report does not have is skipped silently, so these lists must follow a renaming
    // in the tables. Only the left edge changes; each object keeps its row.
    for (const char* ime : imena)
        if (Objekat* o = r.objekat(s(ime))) o->levo = levo;
}

QString logo(const Okruzenje& o, std::initializer_list<const char*> imena) {
    // A set komLogo takes over completely: when its file is missing the result is empty, and the
    // picture folder is not tried. The folder is used only when komLogo is empty.
    if (!o.komLogo.isEmpty()) return QFileInfo(o.komLogo).isFile() ? o.komLogo : QString();
    return izgled::Slika(o.slike, imena);
}

void napomena(Sekcija& sek, int vrh, const char* lbl) {
    // The caption's name is a parameter because pdv spells it LBLnAPOMENA, and its Slozi hands the
    // same spelling to SakrijKratko. The note itself is called txtNapomena in each layout and may
    // grow with its text.
    izgled::TekstObjekta(sek, lbl, 0, vrh, 1000, "Napomena:", 9, true);
    izgled::TekstObjekta(sek, "txtNapomena", 1050, vrh, kSirina - 1050).mozeRasti = true;
}

}  // namespace

// Gathers the surroundings that Slozi needs from the session and the firm's record. blnCirilica is
// not set here and keeps its default.
Okruzenje IzSesije() {
    Okruzenje o;
    const Sesija& se = sesija();
    o.slike = se.strSlikePath;
    o.pozicijaKupca = se.strPozicijaKupca;
    RecordSet& k = clsKomitent::deljeni().rsJedno;
    // This is a reference to the shared record set, so MoveFirst also changes the current row for
    // its other users. When the set is closed or empty, or has no Kom_Logo field, komLogo stays
    // empty and logo() turns to the picture folder.
    if (k.IsOpen() && k.RecordCount() > 0 && k.indeksPolja(s("Kom_Logo")) >= 0) {
        k.MoveFirst();
        o.komLogo = modStandardneFunkcije::DajTekstPolja(k.value(s("Kom_Logo")));
    }
    // Only dorazo prints this mark; an empty one hides its text object there.
    o.isoOznaka = clsDokument().NadjiISOOznaku(s("AIR"));
    return o;
}

// ---- Blocks of several layouts

namespace {

// The buyer block "Primalac:" / "Kupac:" of the smaller layouts.
void primalac(Sekcija& sek, int x, int vrh, const char* natpis, const char* naziv,
              const char* pib) {
    // The rows take 1300 twips in all: caption, name at +250, address at +550, place at +800 and
    // tax number at +1050. In tip4 and pdv txtOsoba follows at exactly that distance, at 0 + 1300
    // and 2250 + 1300, so a height changed here moves away from it. The names of the buyer's name
    // and tax number are parameters, because norvo already uses txtPIB for the firm's own number.
    for (const TekstAvansa& x : std::initializer_list<TekstAvansa>{
             {nullptr, "lblPrimalac", x, vrh, 1200, natpis, 9, true},
             {nullptr, naziv, x, vrh + 250, 5000, "", 11, true, 300},
             {nullptr, "txtAdresa", x, vrh + 550, 5000},
             {nullptr, "txtMesto", x, vrh + 800, 5000},
             {nullptr, pib, x, vrh + 1050, 5000, "", 8},
         })
        tekst(sek, x);
}

void slovimaRed(Sekcija& u, int vrh) {
    izgled::TekstObjekta(u, "lblSlovima", 0, vrh, 900, "Slovima:", 9, true);
    // Grows because a large amount in words may need more than one line. dorazo does not call this
    // function and has the same pair in its table rows.
    izgled::TekstObjekta(u, "txtSlovima", 950, vrh, kSirina - 950, "", 9, true).mozeRasti = true;
}

}  // namespace

// ---- rptIR_Dorazo_Avansni

namespace dorazo {

// The firm's data stands here twice, beside a low logo in Section1 and beside a tall one in
// Section8. The second set has names of its own, so a change to the firm's data usually concerns
// both "dorazo.1" and "dorazo.2".
report::Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    Sekcija& h = r.dodajSekciju(s("secHederSaSlikom"), Oblast::ZaglavljeIzvestaja, 1050);
    h.slika(s("pctHeder"), QString(), 0, 0, 10800, 975);

    Sekcija& s1 = zaglavljeSaLogom(r, 1465, 3750, 1095, "dorazo.1");
    parovi(s1, 8000, 0, 230, 1300, "dorazo.1");

    Sekcija& s8 = r.dodajSekciju(s("Section8"), Oblast::ZaglavljeIzvestaja, 2170);
    s8.slika(s("pctVisoka"), QString(), 0, 0, 2940, 1800);
    tekstovi(s8, "dorazo.2");
    parovi(s8, 8300, 450, 230, 1000, "dorazo.2");
    izgled::TekstObjekta(s8, "txtISOOznaka", 8300, 0, kSirina - 8300, "", 8).poravnanje =
        Poravnanje::Desno;

    // Holds no objects; its height alone keeps 120 twips between the firm's block and the
    // description of its activity.
    r.dodajSekciju(s("secVisina"), Oblast::ZaglavljeIzvestaja, 120);
    Sekcija& od = r.dodajSekciju(s("secOpisDelatnosti"), Oblast::ZaglavljeIzvestaja, 320);
    od.linija(s("linOpis"), 0, 20, kSirina, 20);
    izgled::TekstObjekta(od, "txtOpisDelatnosti", 0, 50, kSirina, "", 8).mozeRasti = true;
    izgled::TekstObjekta(r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeIzvestaja, 240), "txtDOO", 0,
                         0, kSirina, "", 8);

    Sekcija& s7 = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 2550);
    s7.slika(s("pctOkvir"), QString(), 0, 0, 5295, 2775);
    tekstovi(s7, "dorazo.3");

    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 630);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    koloneAvansa(ph, d, "dorazo");
    // `ph` is used again after another section has been added, so the code counts on references
    // from dodajSekciju staying valid through later additions.
    ph.okvir(s("boxNaslov"), 0, 0, kSirina, 600);

    // These formulas build on each other by name, so renaming one breaks those that read it. For 2
    // pieces at 500 with Rabat 10, SirovaVrednost is 1000, RabatIznos 100, CenaSaRabatom 0.9 * 500
    // = 450 and IznosSaRabatom 1000 - 100 = 900, the same as 2 * 450.
    formule::dodaj(r, "SirovaVrednost",
                   [](const Kontekst& k) { return broj(k, "Kolicina") * broj(k, "Cena"); });
    rabatIznos(r);
    formule::dodaj(r, "CenaSaRabatom", [](const Kontekst& k) {
        return (1 - broj(k, "Rabat") / 100) * broj(k, "Cena");
    });
    formule::dodaj(r, "IznosSaRabatom", [](const Kontekst& k) {
        return broj(k, "SirovaVrednost") - broj(k, "RabatIznos");
    });
    formuleSlotova(r, st, true);

    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 2900);
    zbirovi(r, u, st, "dorazo");
    // The 8 % captions only with a base at the second slot; their values print as designed.
    uSekciji(u, "lblOsnovica8")->uslov = uSekciji(u, "lblPorez8")->uslov =
        izgled::Pozitivan(s("SumaOsnovica8"));
    // Shares the height of the totals without touching them: it ends at 5000 and they start at
    // 5400.
    izgled::TekstObjekta(u, "lblOslobodjenje", 0, 0, 5000, "Napomena o poreskom oslobo|enju:", 8);
    u.linija(s("linOslobodjenje"), 0, 500, 5000, 500);
    // Reaches from 1620 to 2020 and so frames the amount at 1700, which is 280 high. The words
    // below start at 2100.
    u.okvir(s("boxUkupno"), 5400, 1620, kSirina - 5400, 400);
    // Left empty, unlike the fixed "Za uplatu:" of tip4, so the caption of the final amount must
    // be set by name.
    izgled::TekstObjekta(u, "txtUkupno", 5500, 1700, 3200, "", 11, true);
    Objekat& zu =
        u.polje(s("fldZaUplatu"), s("SumaVrednost"), 8800, 1700, 1600, 280, font(11, true));
    zu.format = izgled::kIznos;
    zu.poravnanje = Poravnanje::Desno;
    // The field above shows SumaVrednost by name. No totals row of this layout sums Vrednost, so
    // the total has to be declared here.
    r.zbir(s("SumaVrednost"), s("Vrednost")).zaFormule = true;
    tekstovi(u, "dorazo.4");

    napomena(r.dodajSekciju(s("Section9"), Oblast::PodnozjeIzvestaja, 300), 20, "lblNapomena");
    Sekcija& s6 = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 1200);
    izgled::TekstObjekta(s6, "txtFirma", 6500, 200, kSirina - 6500, "", 12, true).visina = 300;
    izgled::TekstObjekta(s6, "txtDirektor", 6500, 800, kSirina - 6500);
    // Stands in the report's footer and not in the page's, so the number is printed at the end of
    // the invoice and not on each page.
    s6.tekst(s("fldStrana"), 0, 900, 1500, 220, s("{N}"), font(8));

    Sekcija& f = r.dodajSekciju(s("secFuter"), Oblast::PodnozjeStrane, 985);
    f.slika(s("pctFuter"), QString(), 0, 0, 10800, 975);
    return r;
}

std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o) {
    izgled::UcitajSliku(r, "pctHeder", izgled::Slika(o.slike, {"Heder.bmp", "Heder.jpg"}), false);
    // The whole section goes, not only the picture; otherwise its 1050 twips would remain as a
    // blank band. The page footer is treated the same way below.
    if (r.objekat(s("pctHeder"))->putanja.isEmpty())
        r.sekcija(s("secHederSaSlikom"))->vidljiva = false;
    const QString futer = izgled::Slika(o.slike, {"Futer.bmp", "Futer.jpg"});
    izgled::UcitajSliku(r, "pctFuter", futer, false);
    if (futer.isEmpty()) r.sekcija(s("secFuter"))->vidljiva = false;
    // With a komLogo whose file exists, the low and the tall place both receive that one file.
    // Without komLogo each has a picture of its own in the folder.
    izgled::UcitajSliku(r, "Picture1", logo(o, {"Logo.bmp", "Logo.jpg"}), false);
    izgled::UcitajSliku(r, "pctVisoka", logo(o, {"LogoVisoki.bmp", "LogoVisoki.jpg"}), false);
    izgled::UcitajSliku(r, "pctOkvir", izgled::Slika(o.slike, {"Kvadrat.bmp", "Kvadrat.jpg"}),
                        false);
    Objekat* iso = r.objekat(s("txtISOOznaka"));
    iso->tekst = o.isoOznaka;
    iso->vidljiv = !o.isoOznaka.isEmpty();
    // Exchanges the two halves of Section7: the document's captions go from 5600 to 280 and the
    // buyer's texts from 100 to 5600, with the frame picture at 5500. Letter case does not matter,
    // and any other value, also an empty one, keeps the buyer at the left.
    if (o.pozicijaKupca.toUpper() == s("DESNO")) {
        pomeri(
            r,
            {"lblRacun", "lblMestoIzdavanja", "lblDatumIzdavanja", "lblValuta", "lblDatumPrometa"},
            280);
        pomeri(r, {"txtMestoRacuna", "txtDatum", "txtValuta"}, 2700);
        pomeri(r, {"txtDPO"}, 2600);
        pomeri(r, {"pctOkvir"}, 5500);
        pomeri(r,
               {"lblKupac", "txtNaziv", "txtAdresa", "txtMesto", "txtTelefonKupca", "txtOsoba",
                "txtPIB"},
               5600);
        // The document block keeps its rows, now at the left.
        pomeri(r, {"txtBrDok"}, 280);
    }
    // Without a text the section is hidden, so its 240 twips do not open a gap above the buyer's
    // block.
    r.sekcija(s("secDOO"))->vidljiva = !modStampa::strPodnozjeFirme.isEmpty();
    r.objekat(s("txtDOO"))->tekst = modStampa::strPodnozjeFirme;
    // Works on the text the note has at this moment, so the note must be filled in before Slozi.
    // Here and in pdv only the caption is listed; kolmar and norvo list the note as well.
    izgled::SakrijKratko(r, "txtNapomena", 6, {"lblNapomena"});
    return slozi(r, linije, o.blnCirilica);
}

}  // namespace dorazo

namespace kolmar {

report::Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    Sekcija& s1 = zaglavljeSaLogom(r, 3500, 3000, 1100, "kolmar.1");
    // Each caption as wide as it needs, the row left of the buyer's block.
    const int sirine[] = {1000, 1100, 1100, 850, 1500};
    // x runs through 0, 1000, 2100, 3200 and 4050, and the last caption ends at 5550. The buyer's
    // block starts at 5600 and its phone row is also at 3050, so the widths together cannot grow
    // by more than 50.
    int x = 0, i = 0;
    for (const ParAvansa* par : paroviGrupe("kolmar.1")) {
        // The index stops at 4, so a sixth pair would take the last width again instead of reading
        // past the array.
        const int sirina = sirine[std::min(i++, 4)];
        Objekat& l = izgled::TekstObjekta(s1, "lblFirma", x, 3050, sirina, par->natpis, 7);
        // Each caption is made as lblFirma and renamed at once, which gives every one its own
        // name, such as lblPIB for txtPIB.
        l.ime = s("lbl") + s(par->ime).mid(3);
        l.visina = 200;
        // 50 narrower than its caption, which leaves a gap between neighbouring values.
        izgled::TekstObjekta(s1, par->ime, x, 3250, sirina - 50, "", 7);
        x += sirina;
    }
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 520);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    koloneAvansa(ph, d, "kolmar");
    formuleSlotova(r, st, false);
    rabatIznos(r);
    // A line with Vrednost 1180 and Porez 180 gives 1000. norvo has a formula of the same name
    // that multiplies Kolicina by Cena, so the two cannot be exchanged or merged.
    formule::dodaj(r, "Sirova_Vrednost",
                   [](const Kontekst& k) { return broj(k, "Vrednost") - broj(k, "Porez"); });
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 1500);
    zbirovi(r, u, st, "kolmar");
    // The second slot's line takes the first's place when the first is empty.
    izgled::PdvRedovi(u, {"lblPorez18", "fldPorez18"}, {"lblPorez8", "fldPorez8"}, s("SumaPorez18"),
                      s("SumaPorez8"));
    // The total under the last VAT line: one row lower when both rates print.
    u.visina = 1700;
    u.linija(s("lblLinija"), 5400, 1320, kSirina, 1320);
    // Uses the same row builder as the table rows, so it lines up with them, but is made here
    // because it moves together with the line above it.
    zbir(r, u, {"kolmar", "lblUkupno", "fldUkupno", "Vrednost", "Ukupna naknada:", 1340, true}, st);
    const report::Uslov oba = [p = izgled::Nenulti(s("SumaPorez18")),
                               d = izgled::Nenulti(s("SumaPorez8"))](const Kontekst& k) {
        return p(k) && d(k);
    };
    // Applies when one rate or none has tax. The line then goes from 1320 to 1020 and the total
    // from 1340 to 1040, the place of the second VAT row, which is free because a single rate
    // prints at 780.
    izgled::GoreKad(u, {"lblUkupno", "fldUkupno", "lblLinija"}, 300,
                    [oba](const Kontekst& k) { return !oba(k); });
    izgled::TekstObjekta(u, "lblOslobodjenje", 0, 0, 5000, "Napomena o poreskom oslobo|enju:", 8);
    izgled::TekstObjekta(u, "lblOlaksice", 0, 260, 5000, "Poreske olak{ice nema", 8);
    slovimaRed(r.dodajSekciju(s("Section8"), Oblast::PodnozjeIzvestaja, 300), 20);
    napomena(r.dodajSekciju(s("Section7"), Oblast::PodnozjeIzvestaja, 300), 20, "lblNapomena");
    Sekcija& s6 = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 800);
    izgled::TekstObjekta(s6, "lblOdgovorno", 0, 300, 3000, "Odgovorno lice");
    izgled::TekstObjekta(s6, "lblObracunao", 7000, 300, 3000, "Obra~unao");
    Sekcija& s5 = r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 300);
    // Together the three objects read as page number, "str." and number of pages, from left to
    // right at the right margin.
    s5.tekst(s("fldStrana"), kSirina - 2000, 0, 700, 220, s("{N}"), font(8)).poravnanje =
        Poravnanje::Desno;
    s5.tekst(s("lblStr"), kSirina - 1250, 0, 500, 220, s("str."), font(8));
    s5.tekst(s("fldUkupnoStranica"), kSirina - 700, 0, 700, 220, s("{M}"), font(8));
    return r;
}

std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o) {
    // This layout takes its logo only from the picture folder; komLogo, the buyer's position and
    // blnCirilica have no effect on it.
    izgled::UcitajSliku(r, "Picture1", izgled::Slika(o.slike, {"Logo.jpg"}), true);
    Objekat* naziv = r.objekat(s("txtNaziv"));
    // The length is measured before YuUWin changes the text, so the order of these two lines
    // matters. A name of 15 characters is printed at 30 points, one of 16 at 17.
    naziv->font.velicina = naziv->tekst.size() < 16 ? 30 : 17;
    naziv->tekst = modFont::YuUWin(naziv->tekst);
    izgled::SakrijKratko(r, "txtNapomena", 2, {"lblNapomena", "txtNapomena"});
    // Set here and not through slozi, because the pages come from SloziStrane, which is given the
    // names of the page number objects.
    r.objekat(s("txtSlovima"))->tekst = slovima(linije, false);
    return izgled::SloziStrane(r, linije, {"fldStrana", "lblStr", "fldUkupnoStranica"});
}

}  // namespace kolmar

namespace tip4 {

// The firm, the buyer and the column captions all stand in page headers, so they repeat on each
// page. dorazo, kolmar and norvo have the firm and the buyer in the report header, which prints
// them once.
report::Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    Sekcija& z = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 1500);
    tekstovi(z, "tip4.1");
    parovi(z, 7000, 0, 230, 1500, "tip4.1");
    izgled::TekstObjekta(r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeStrane, 240), "txtDOO", 0, 0,
                         kSirina, "", 8);
    Sekcija& s8 = r.dodajSekciju(s("Section8"), Oblast::ZaglavljeStrane, 1500);
    primalac(s8, 0, 0, "Primalac:", "txtNaziv", "txtPIB");
    tekstovi(s8, "tip4.2");
    Sekcija& ph = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeStrane, 520);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    koloneAvansa(ph, d, "tip4");
    formuleSlotova(r, st, false);
    // Stopa is a percentage: Cena 1000 at 18 gives 1000 * 118 / 100 = 1180. This is the unit price
    // before Rabat.
    formule::dodaj(r, "CenaSaPDV", [](const Kontekst& k) {
        return broj(k, "Cena") * (100 + broj(k, "Stopa")) / 100;
    });
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 2400);
    zbirovi(r, u, st, "tip4");
    // Without any discount the caption and the amount both stay out. Their row at 260 is then left
    // blank, since the rows below keep their places.
    uSekciji(u, "lblRabat")->uslov = uSekciji(u, "fldUkupanRabat")->uslov =
        izgled::Pozitivan(s("SumaIznRab"));
    u.tekst(s("txtUkupno"), 5400, 1300, 3300, 280, s("Za uplatu:"), font(11, true));
    Objekat& fu = u.polje(s("fldUkupno"), s("SumaVrednost"), 8800, 1300, 1600, 280, font(11, true));
    fu.format = izgled::kIznos;
    fu.poravnanje = Poravnanje::Desno;
    // Declared by hand as in dorazo, because the totals rows of this layout do not include
    // Vrednost and the field above needs the sum.
    r.zbir(s("SumaVrednost"), s("Vrednost")).zaFormule = true;
    slovimaRed(u, 1650);
    izgled::TekstObjekta(u, "txtDatumiUplata", 0, 1900, kSirina, "", 11).mozeRasti = true;
    izgled::TekstObjekta(u, "txtZaUplatu", 0, 2150, kSirina, "", 11, true);
    Sekcija& s6 = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 1500);
    izgled::TekstObjekta(s6, "lblOslobodjenje", 0, 0, 5000, "Napomena o poreskom oslobo|enju:", 8);
    napomena(s6, 300, "lblNapomena");
    tekstovi(s6, "tip4.3");
    return r;
}

std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje&) {
    // Loads no pictures and reads nothing from the environment, which is why that parameter has no
    // name.
    return slozi(r, linije, false);
}

}  // namespace tip4

namespace norvo {

report::Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    Sekcija& s1 = zaglavljeSaLogom(r, 3300, 3300, 1100, "norvo.1");
    // The buyer's objects have names of their own here, because txtPIB belongs to the firm's pair
    // in "norvo.1".
    primalac(s1, 5600, 1250, "Kupac:", "txtPlNaziv", "txtPIBKupca");
    // The pairs stand side by side at 0, 2100, 4200, 6300 and 8400, each 2000 wide. They start at
    // 2800, below the buyer's block, whose last row ends at 1250 + 1050 + 250 = 2550.
    int x = 0;
    for (const ParAvansa* par : paroviGrupe("norvo.1")) {
        izgled::TekstObjekta(s1, "lblFirma", x, 2800, 2000, par->natpis, 8).ime =
            s("lbl") + s(par->ime).mid(3);
        izgled::TekstObjekta(s1, par->ime, x, 3050, 2000, "", 8);
        x += 2100;
    }
    izgled::TekstObjekta(r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeIzvestaja, 240), "txtDOO", 0,
                         0, kSirina, "", 8);
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 520);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    koloneAvansa(ph, d, "norvo");
    // formuleSlotova is not called, since the totals of this layout are not split by rate. They
    // need only Osnovica, Porez and Vrednost beside the two formulas added here.
    rabatIznos(r);
    formule::dodaj(r, "Sirova_Vrednost",
                   [](const Kontekst& k) { return broj(k, "Kolicina") * broj(k, "Cena"); });
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 2200);
    izgled::TekstObjekta(u, "lblOslobodjenje", 0, 0, 5000, "Napomena o poreskom oslobo|enju:", 8);
    zbirovi(r, u, st, "norvo");
    // Clear of the last total, which ends at 1040 + 250 = 1290.
    slovimaRed(u, 1400);
    napomena(u, 1700, "lblNapomena");
    izgled::TekstObjekta(r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 800), "txtFirma",
                         6500, 300, kSirina - 6500, "", 11, true);
    return r;
}

std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o) {
    const QString logo = izgled::Slika(o.slike, {"Logo.jpg"});
    izgled::UcitajSliku(r, "Picture1", logo, true);
    // Without a logo the firm's texts move left into the space it would have taken.
    const int levo = logo.isEmpty() ? 500 : 3465;
    pomeri(r, {"txtNazivFirme", "txtAdresaFirme", "txtTelefonFirme", "lblTr"}, levo);
    const Objekat* tr = r.objekat(s("lblTr"));
    // Follows lblTr, so it must come after pomeri: 3465 + 1300 + 50 = 4815 with a logo, which is
    // the place in the table, and 500 + 1300 + 50 = 1850 without one.
    r.objekat(s("txtTR"))->levo = tr->levo + tr->sirina + 50;
    izgled::SakrijKratko(r, "txtNapomena", 2, {"lblNapomena", "txtNapomena"});
    return slozi(r, linije, false);
}

}  // namespace norvo

namespace pdv {

report::Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    // One page header holds everything above the lines, so logo, firm, buyer and column captions
    // repeat on each page. Its parts are placed by absolute heights and have to be moved together.
    Sekcija& z = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 3900);
    z.slika(s("Picture1"), QString(), 0, 0, 3000, 1100);
    tekstovi(z, "pdv.1");
    // Four pairs from 1250 in steps of 230 end at 2170, between the logo, which ends at 1100, and
    // the buyer's block at 2250. A fifth pair would run into that block.
    parovi(z, 0, 1250, 230, 1500, "pdv.1");
    primalac(z, 0, 2250, "Primalac:", "txtNaziv", "txtPIB");
    tekstovi(z, "pdv.2");
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    // koloneAvansa places captions at the top of a section, so they are made in a separate one
    // that never joins the report and are then carried over into the page header.
    Sekcija naslovi;
    koloneAvansa(naslovi, d, "pdv");
    // Each object is copied, shifted and moved into `z`. That reference was taken before Section3
    // was added and must still be valid here.
    for (Objekat o : naslovi.objekti) {
        o.vrh += 3610;  // the captions end at the section's bottom
        z.objekti.push_back(std::move(o));
    }
    formuleSlotova(r, st, false);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 2000);
    zbirovi(r, u, st, "pdv");
    slovimaRed(u, 1100);
    napomena(u, 1400, "LBLnAPOMENA");
    izgled::TekstObjekta(u, "txtFirmaZaPotpis", 6500, 1700, kSirina - 6500, "", 9, true);
    return r;
}

std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o) {
    // Only the firm's own logo is used. Unlike logo(), this does not turn to the picture folder,
    // so without komLogo or its file no picture is loaded.
    izgled::UcitajSliku(
        r, "Picture1",
        !o.komLogo.isEmpty() && QFileInfo(o.komLogo).isFile() ? o.komLogo : QString(), false);
    // A long bank name needs more room at the right, so the account row moves left as a whole:
    // 3200, 4900 and 7100 become 2650, 4350 and 6550. The shift is relative, and a second run on
    // the same report would add to it.
    if (r.objekat(s("txtBanka"))->tekst.trimmed().size() > 28)
        for (const char* ime : {"lblTekRac", "txtTekuci", "txtBanka"})
            r.objekat(s(ime))->levo -= 550;
    izgled::SakrijKratko(r, "txtNapomena", 5, {"LBLnAPOMENA"});
    return slozi(r, linije, false);
}

}  // namespace pdv

}  // namespace zorel::izgledAvansa
