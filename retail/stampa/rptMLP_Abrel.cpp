/*
 * Builds and lays out a retail invoice whose issuer, buyer, invoice data and column headings share
 * one page header. napravi registers the common formulas and adds the header, the detail row and a
 * closing block with totals and notes at fixed positions. Slozi then makes the changes that depend
 * on the texts filled in, namely the bank line, the amount in words and the court clause, and lays
 * the report out over the line table.
 */
#include "retail/stampa/rptMLP_Abrel.h"

#include "data/Tekst.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/IzgledStampe.h"
#include "sales/stampa/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

namespace zorel::rptMLP_Abrel {
namespace {

using namespace report;
using namespace stampaIR::formule;
using stampaIR::izgled::kSirina;
using stampaIR::izgled::TekstObjekta;

// Top of the column headings within the page header. The two rules, the shift of the headings and
// the section's height, 4150 + 560 = 4710, all hang on it, so the heading block moves as one.
constexpr int kVrhKolonaRptMLPAbrel = 4150;

void zaglavljeRptMLPAbrel(Izvestaj& r) {
    Sekcija& h =
        r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, kVrhKolonaRptMLPAbrel + 560);
    h.tekst(s("txtFirma"), 0, 0, 6800, 400, QString(), font(14, true));
    TekstObjekta(h, "txtAdresaFirme", 0, 420, 6800);
    TekstObjekta(h, "txtTelefoni", 0, 670, 6800);
    TekstObjekta(h, "lblEmail", 0, 920, 700, "E-mail:");
    TekstObjekta(h, "txtEmail", 750, 920, 6050);
    TekstObjekta(h, "lblPDV", 0, 1170, 1500, "PDV broj:");
    TekstObjekta(h, "txtPDV", 1550, 1170, 5250);
    TekstObjekta(h, "lblTekRac", 600, 1420, 1500, "Teku}i ra~un br.:", 8);
    TekstObjekta(h, "txtTR", 2150, 1420, 1900, "", 8, true);
    TekstObjekta(h, "txtBanka", 4100, 1420, 3000, "", 8);
    parovi(h, "lblFirma",
           {{"Mati~ni broj:", "txtMaticniBroj"},
            {"Registarski broj:", "txtRegistarskiBroj"},
            {"[ifra delatnosti:", "txtSifraDelatnosti"},
            {"Poreski broj:", "txtPoreskiBroj"}},
           {7200, 0, 250, 1500, 2200, 240, 8});
    TekstObjekta(h, "txtDOO", 0, 1750, kSirina, "", 7);
    TekstObjekta(h, "lblPrimalac", 0, 2100, 1500, "Primalac:", 8);
    h.okvir(s("boxKupac"), 0, 2350, 5400, 1350);
    h.tekst(s("txtNaziv"), 100, 2400, 5200, 300, QString(), font(10, true));
    TekstObjekta(h, "txtMesto", 100, 2720, 5200);
    TekstObjekta(h, "txtAdresa", 100, 2970, 5200);
    TekstObjekta(h, "txtOsoba", 100, 3220, 2600);
    TekstObjekta(h, "txtPIB", 2750, 3220, 2550);
    TekstObjekta(h, "lblOsnov", 0, 3800, 1200, "Na osnovu:", 8);
    TekstObjekta(h, "txtOsnov", 1250, 3800, 4150, "", 8);
    h.tekst(s("lblRacun"), 5600, 2100, 2800, 330, s("Maloprodajni ra~un br:"), font(12, true));
    h.tekst(s("txtBrDok"), 8450, 2100, kSirina - 8450, 330, QString(), font(12, true));
    parovi(h, "lblPodaci",
           {{"Mesto izdavanja:", "txtMestoRacuna"},
            {"Datum izdavanja:", "txtDatum"},
            {"Datum prometa:", "txtDatumPrometa"}},
           {5600, 2600, 260, 1800, 3500, 240, 8});
    h.linija(s("linNaslovi1"), 0, kVrhKolonaRptMLPAbrel, kSirina, kVrhKolonaRptMLPAbrel);
    h.linija(s("linNaslovi2"), 0, kVrhKolonaRptMLPAbrel + 540, kSirina,
             kVrhKolonaRptMLPAbrel + 540);

    Sekcija& det = r.dodajSekciju(s("Section3"), Oblast::Detalji, 260);
    // Marks where the headings will start in h.objekti. It has to be read after everything above
    // is added, since those objects already have their final positions, and before kolone appends
    // its own. h is still used after det was added, so adding a section must not move earlier
    // ones.
    const std::size_t pre = h.objekti.size();
    kolone(h, det,
           stampaIR::izgled::Rasporedi(
               {{"Opis", "fldOpis", "Opis", 0, 0, ""},
                {"Koli~ina", "fldKolicina", "Kolicina", 0, 1000, "##,##0.000"},
                {"", "fldJm", "JM", 0, 500, ""},
                {"Cena sa PDV", "fldCenaSaPDV", "Cena", 0, 1200, "##,##0.00"},
                {"Iznos sa PDV", "fldIznosSaPDV", "Vrednost", 0, 1400, "##,##0.00"},
                {"Poreska osnovica", "fldOsnovicaReda", "Osnovica", 0, 1300, "##,##0.00"},
                {"Iznos PDV", "fldPorez", "Porez", 0, 1100, "##,##0.00"},
                {"Por. stopa", "fldStopa", "Stopa", 0, 600, "0"}}));
    for (std::size_t i = pre; i < h.objekti.size(); ++i) {
        // kolone places headings as if the section held nothing else, so they are moved down below
        // the header block: a heading at 0 goes to 4150. Starting at pre keeps the issuer and
        // buyer texts where they are.
        h.objekti[i].vrh += kVrhKolonaRptMLPAbrel;
        h.objekti[i].visina = 480;
        h.objekti[i].mozeRasti = true;
    }
}

// The four totals stand 260 apart, at 60, 320, 580 and 840, in one section with the notes. A row
// inserted among them means moving everything below and raising the height of 3900. The VAT rows
// carry no condition here, so a rate without any tax keeps its row.
void podnozjeRptMLPAbrel(Izvestaj& r, const report::Stope& st) {
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 3900);
    u.linija(s("linUkupno"), 5600, 20, kSirina, 20);
    const RedZbira m{5600, 3300, 8950, 2000, 240};
    zbirRed(r, u, s("lblPoreskaOsnovica"), s("fldOsnovica"), s("Osnovica"), s("Poreska osnovica"),
            st, 60, m, false);
    // Porez18 and Porez8 are slot names; this printout adds no row formula of its own and relies
    // on OsnovneFormule for them.
    zbirRed(r, u, s("lblPorezOpstaStopa"), s("fldOpstaStopa"), s("Porez18"),
            s("Iznos PDV-a po op{toj stopi 18%"), st, 320, m, false);
    zbirRed(r, u, s("lblPorezPosebnaStopa"), s("fldPosebnaStopa"), s("Porez8"),
            s("Iznos PDV-a po posebnoj stopi 8%"), st, 580, m, false);
    zbirRed(r, u, s("lblZaUplatu"), s("fldUkupno"), s("Vrednost"), s("Za uplatu :"), st, 840, m,
            true);
    using stampaIR::izgled::Tekstovi;
    Tekstovi(u, {{"lblSlovima", 0, 1200, 900, "Slovima:"},
                 {"txtSlovima", 950, 1200, kSirina - 950, "", 9, true},
                 {"lblNapomena", 0, 1500, 1100, "Napomena:", 8},
                 {"txtNapomena", 1150, 1500, kSirina - 1150, "", 8},
                 {"lblNapomenaOPO", 0, 1780, 3000, "Napomena o poreskom oslobo|enju:", 8},
                 {"txtNapomenaOPO", 3050, 1780, kSirina - 3050, "", 8},
                 {"lblPoziv", 0, 2060, 3400, "Prilikom pla}anja pozovite se na broj:", 8},
                 {"txtBrDok1", 3450, 2060, 3000, "", 8, true},
                 {"txtBrFiskIsecka", 0, 2340, 5500, "", 8},
                 {"txtNacinPlacanja", 0, 2600, 5500, "", 8},
                 {"txtFirma2", 0, 2950, 4000, "", 8, true},
                 {"lblKamata", 0, 3350, kSirina,
                  "1. Za neblagovremeno pla}anje zara~unava se zakonska zatezna kamata.", 7},
                 {"lblNadlezniSud", 0, 3600, kSirina,
                  "2. U slu~aju spora nadle`an je Trgovinski sud prema sedi{tu izdavaoca.", 7}});
    // The entries in the list above set no growth, so the amount in words gets it afterwards and a
    // long one can wrap.
    u.objekat(s("txtSlovima"))->mozeRasti = true;
    stampaIR::izgled::Potpis(u, "txtRobuPreuzeo", 7650, 2950, "Robu preuzeo");
}

}  // namespace

Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    r.poljaUYu = true;  // the line table holds print texts (7-bit)
    // Comes before the sections whose columns and totals refer to the formulas by name.
    stampaIR::izgled::OsnovneFormule(r, st);
    zaglavljeRptMLPAbrel(r);
    podnozjeRptMLPAbrel(r, st);
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    return r;
}

// The bank name must be filled in before this call, as its length is measured here. The report
// should be laid out once, because the bank line is shifted relative to its current position.
std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije, const QString& opstina) {
    // Surrounding spaces do not count, and exactly 28 characters still stay in place. The shift
    // takes lblTekRac from 600 to 50, txtTR from 2150 to 1600 and txtBanka from 4100 to 3550; a
    // second shift would put the label at -500, off the left edge.
    if (r.objekat(s("txtBanka"))->tekst.trimmed().size() > 28)
        for (const char* ime : {"lblTekRac", "txtTR", "txtBanka"}) r.objekat(s(ime))->levo -= 550;
    r.objekat(s("txtSlovima"))->tekst = SlovimaIzTabele(linije);
    // The whole text is replaced, so the "2. " that follows the "1. " of lblKamata has to be put
    // back in front. The municipality goes through UYu because the report's texts are in the 7-bit
    // form.
    if (!opstina.isEmpty())
        r.objekat(s("lblNadlezniSud"))->tekst =
            s("2. ") + stampaIR::kNadlezniSud + okvirStampe::UYu(opstina);
    return r.slozi(linije);
}

}  // namespace zorel::rptMLP_Abrel
