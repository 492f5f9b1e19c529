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

// Captions at x with their value objects after them, one row every `korak` (no row taller).
void parovi(Sekcija& sek, int x, int vrh, int korak, int sirina,
            std::initializer_list<std::pair<const char*, const char*>> p) {
    int y = vrh;
    for (const auto& [natpis, ime] : p) {
        sek.tekst(s("lbl") + s(ime).mid(3), x, y, sirina, std::min(220, korak), s(natpis), font(8));
        izgled::TekstObjekta(sek, ime, x + sirina, y, 2000, "", 8, true).visina =
            std::min(250, korak);
        y += korak;
    }
}

// A totals row of the report footer: caption and the total of the column or formula.
std::pair<Objekat*, Objekat*> zbir(Izvestaj& r, Sekcija& u, const char* lbl, const char* fld,
                                   const char* izvor, const char* natpis, const report::Stope& st,
                                   int y, bool podebljan = false) {
    return formule::zbirRed(r, u, s(lbl), s(fld), s(izvor), s(natpis), st, y,
                            {5400, 3300, 8800, 1600, 250}, podebljan);
}

// Porez18 / Porez8 and Osnovica18 / Osnovica8 by the two VAT slots.
void formuleSlotova(Izvestaj& r, const report::Stope& st, bool osnovice) {
    izgled::OsnovneFormule(r, st);
    if (!osnovice) return;
    const double p = st.prva, d = st.druga;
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
        return broj(k, "Kolicina") * broj(k, "Cena") * broj(k, "Rabat") / 100;
    });
}

// The amount in words of the printed total, transliterated for a Cyrillic print.
QString slovima(const RecordSet& linije, bool cirilica) {
    QString t = formule::SlovimaIzTabele(linije);
    return cirilica ? modFont::LatinicaUCirilicu(t) : t;
}

void pomeri(Izvestaj& r, std::initializer_list<const char*> imena, int levo) {
    for (const char* ime : imena)
        if (Objekat* o = r.objekat(s(ime))) o->levo = levo;
}

QString logo(const Okruzenje& o, std::initializer_list<const char*> imena) {
    if (!o.komLogo.isEmpty()) return QFileInfo(o.komLogo).isFile() ? o.komLogo : QString();
    return izgled::Slika(o.slike, imena);
}

void napomena(Sekcija& sek, int vrh, const char* lbl) {
    izgled::TekstObjekta(sek, lbl, 0, vrh, 1000, "Napomena:", 9, true);
    izgled::TekstObjekta(sek, "txtNapomena", 1050, vrh, kSirina - 1050).mozeRasti = true;
}

}  // namespace

Okruzenje IzSesije() {
    Okruzenje o;
    const Sesija& se = sesija();
    o.slike = se.strSlikePath;
    o.pozicijaKupca = se.strPozicijaKupca;
    RecordSet& k = clsKomitent::deljeni().rsJedno;
    if (k.IsOpen() && k.RecordCount() > 0 && k.indeksPolja(s("Kom_Logo")) >= 0) {
        k.MoveFirst();
        o.komLogo = modStandardneFunkcije::DajTekstPolja(k.value(s("Kom_Logo")));
    }
    o.isoOznaka = clsDokument().NadjiISOOznaku(s("AIR"));
    return o;
}

// ---- rptIR_Dorazo_Avansni

namespace dorazo {

report::Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    Sekcija& h = r.dodajSekciju(s("secHederSaSlikom"), Oblast::ZaglavljeIzvestaja, 1050);
    h.slika(s("pctHeder"), QString(), 0, 0, 10800, 975);

    Sekcija& s1 = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 1465);
    s1.slika(s("Picture1"), QString(), 0, 0, 3750, 1095);
    izgled::TekstObjekta(s1, "txtAdresaFirme", 3900, 0, 4000, "", 8);
    izgled::TekstObjekta(s1, "txtTelefoni", 3900, 250, 4000, "", 8);
    izgled::TekstObjekta(s1, "txtEmail", 3900, 500, 4000, "", 8);
    izgled::TekstObjekta(s1, "lblTekRac", 3900, 750, 4000, "", 8);
    parovi(s1, 8000, 0, 230, 1300,
           {{"Mati~ni broj:", "txtMaticniBroj"},
            {"Registarski broj:", "txtRegistarskiBroj"},
            {"[ifra delatnosti:", "txtSifraDelatnosti"},
            {"PIB:", "txtPoreskiBroj"},
            {"PEPDV:", "txtPDVBroj"}});

    Sekcija& s8 = r.dodajSekciju(s("Section8"), Oblast::ZaglavljeIzvestaja, 2170);
    s8.slika(s("pctVisoka"), QString(), 0, 0, 2940, 1800);
    izgled::TekstObjekta(s8, "txtNazivMaticneFirme", 3100, 0, 5500, "", 16, true).visina = 400;
    izgled::TekstObjekta(s8, "txtAdresaFirme1", 3100, 450, 5000, "", 8);
    izgled::TekstObjekta(s8, "txtTelefoni1", 3100, 700, 5000, "", 8);
    izgled::TekstObjekta(s8, "txtEmail1", 3100, 950, 5000, "", 8);
    izgled::TekstObjekta(s8, "txtWeb", 3100, 1200, 5000, "", 8);
    izgled::TekstObjekta(s8, "lblTekRac1", 3100, 1450, 5000, "", 8);
    izgled::TekstObjekta(s8, "txtTekRac2", 3100, 1700, 5000, "", 8);
    parovi(s8, 8300, 450, 230, 1000,
           {{"Mati~ni broj:", "txtMaticniBroj1"},
            {"Reg. broj:", "txtRegistarskiBroj1"},
            {"[ifra del.:", "txtSifraDelatnosti1"},
            {"PIB:", "txtPoreskiBroj1"},
            {"PEPDV:", "txtPDVBroj1"}});
    izgled::TekstObjekta(s8, "txtISOOznaka", 8300, 0, kSirina - 8300, "", 8).poravnanje =
        Poravnanje::Desno;

    r.dodajSekciju(s("secVisina"), Oblast::ZaglavljeIzvestaja, 120);
    Sekcija& od = r.dodajSekciju(s("secOpisDelatnosti"), Oblast::ZaglavljeIzvestaja, 320);
    od.linija(s("linOpis"), 0, 20, kSirina, 20);
    izgled::TekstObjekta(od, "txtOpisDelatnosti", 0, 50, kSirina, "", 8).mozeRasti = true;
    izgled::TekstObjekta(r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeIzvestaja, 240), "txtDOO", 0,
                         0, kSirina, "", 8);

    Sekcija& s7 = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 2550);
    s7.slika(s("pctOkvir"), QString(), 0, 0, 5295, 2775);
    izgled::TekstObjekta(s7, "lblKupac", 100, 100, 1500, "Kupac:", 9, true);
    izgled::TekstObjekta(s7, "txtNaziv", 100, 400, 5000, "", 14, true).visina = 350;
    izgled::TekstObjekta(s7, "txtAdresa", 100, 800, 5000, "", 12).visina = 300;
    izgled::TekstObjekta(s7, "txtMesto", 100, 1100, 5000, "", 12).visina = 300;
    izgled::TekstObjekta(s7, "txtTelefonKupca", 100, 1450, 5000);
    izgled::TekstObjekta(s7, "txtOsoba", 100, 1750, 5000);
    izgled::TekstObjekta(s7, "txtPIB", 100, 2050, 5000, "", 10);
    izgled::TekstObjekta(s7, "lblRacun", 5600, 100, 5200, "AVANSNI RA^UN BR:", 18, true).visina =
        450;
    izgled::TekstObjekta(s7, "txtBrDok", 5600, 600, 3000, "", 12, true);
    izgled::TekstObjekta(s7, "lblMestoIzdavanja", 5600, 1000, 2000, "Mesto izdavanja:");
    izgled::TekstObjekta(s7, "txtMestoRacuna", 7700, 1000, 3000);
    izgled::TekstObjekta(s7, "lblDatumIzdavanja", 5600, 1300, 2000, "Datum izdavanja:");
    izgled::TekstObjekta(s7, "txtDatum", 7700, 1300, 3000);
    izgled::TekstObjekta(s7, "lblValuta", 5600, 1600, 2000, "Valuta pla}anja:");
    izgled::TekstObjekta(s7, "txtValuta", 7700, 1600, 3000);
    izgled::TekstObjekta(s7, "lblDatumPrometa", 5600, 1900, 2000, "Datum prometa:");
    izgled::TekstObjekta(s7, "txtDPO", 7700, 1900, 3000);

    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 630);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    static const formule::Kolona kKolone[] = {
        {"Br.", "Field1", "Red_Br", 0, 450, "#0"},
        {"Opis", "Field2", "Opis", 450, 3700, ""},
        {"Jm", "Field4", "Jm", 4150, 550, ""},
        {"Koli~ina ", "fldKolicina", "Kolicina", 4700, 1100, "##,##0.00"},
        {"Cena bez rabata", "Field5", "Cena", 5800, 1300, "##,##0.00"},
        {"Rabat", "Field6", "Rabat", 7100, 800, "##,##0.00"},
        {"Cena sa rabatom", "txtCenaSaRabatom", "CenaSaRabatom", 7900, 1300, "##,##0.00"},
        {"Iznos", "Field11", "SirovaVrednost", 9200, kSirina - 9200, "##,##0.00"},
    };
    formule::kolone(ph, d, kKolone);
    ph.okvir(s("boxNaslov"), 0, 0, kSirina, 600);

    formule::dodaj(r, "SirovaVrednost",
                   [](const Kontekst& k) { return broj(k, "Kolicina") * broj(k, "Cena"); });
    rabatIznos(r);
    formule::dodaj(r, "CenaSaRabatom", [](const Kontekst& k) {
        return (1 - broj(k, "Rabat") / 100) * broj(k, "Cena");
    });
    formuleSlotova(r, st, true);

    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 2900);
    zbir(r, u, "lblUkupnaVrednost", "Field12", "SirovaVrednost", "Ukupna vrednost:", st, 0);
    zbir(r, u, "lblUkupanRabat", "Field14", "RabatIznos", "Ukupan rabat:", st, 260);
    zbir(r, u, "lblOsnovica18", "fldOsnovica18", "Osnovica18", "Poreska osnovica 18%:", st, 520);
    zbir(r, u, "lblPorez18", "fldPorez18", "Porez18", "PDV 18%:", st, 780);
    const auto o8 =
        zbir(r, u, "lblOsnovica8", "fldOsnovica8", "Osnovica8", "Poreska osnovica 8%:", st, 1040);
    const auto p8 = zbir(r, u, "lblPorez8", "fldPorez8", "Porez8", "PDV 8%:", st, 1300);
    // The 8 % captions only with a base at the second slot; their values print as designed.
    o8.first->uslov = p8.first->uslov = izgled::Pozitivan(s("SumaOsnovica8"));
    izgled::TekstObjekta(u, "lblOslobodjenje", 0, 0, 5000, "Napomena o poreskom oslobo|enju:", 8);
    u.linija(s("linOslobodjenje"), 0, 500, 5000, 500);
    u.okvir(s("boxUkupno"), 5400, 1620, kSirina - 5400, 400);
    izgled::TekstObjekta(u, "txtUkupno", 5500, 1700, 3200, "", 11, true);
    Objekat& zu =
        u.polje(s("fldZaUplatu"), s("SumaVrednost"), 8800, 1700, 1600, 280, font(11, true));
    zu.format = izgled::kIznos;
    zu.poravnanje = Poravnanje::Desno;
    r.zbir(s("SumaVrednost"), s("Vrednost")).zaFormule = true;
    izgled::TekstObjekta(u, "lblSlovima", 0, 2100, 900, "Slovima:", 9, true);
    izgled::TekstObjekta(u, "txtSlovima", 950, 2100, kSirina - 950, "", 9, true).mozeRasti = true;
    izgled::TekstObjekta(u, "txtDatumiUplata", 0, 2400, kSirina, "", 11).mozeRasti = true;
    izgled::TekstObjekta(u, "txtZaUplatu", 0, 2650, kSirina, "", 11, true);

    napomena(r.dodajSekciju(s("Section9"), Oblast::PodnozjeIzvestaja, 300), 20, "lblNapomena");
    Sekcija& s6 = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 1200);
    izgled::TekstObjekta(s6, "txtFirma", 6500, 200, kSirina - 6500, "", 12, true).visina = 300;
    izgled::TekstObjekta(s6, "txtDirektor", 6500, 800, kSirina - 6500);
    s6.tekst(s("fldStrana"), 0, 900, 1500, 220, s("{N}"), font(8));

    Sekcija& f = r.dodajSekciju(s("secFuter"), Oblast::PodnozjeStrane, 985);
    f.slika(s("pctFuter"), QString(), 0, 0, 10800, 975);
    return r;
}

std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o) {
    izgled::UcitajSliku(r, "pctHeder", izgled::Slika(o.slike, {"Heder.bmp", "Heder.jpg"}), false);
    if (r.objekat(s("pctHeder"))->putanja.isEmpty())
        r.sekcija(s("secHederSaSlikom"))->vidljiva = false;
    const QString futer = izgled::Slika(o.slike, {"Futer.bmp", "Futer.jpg"});
    izgled::UcitajSliku(r, "pctFuter", futer, false);
    if (futer.isEmpty()) r.sekcija(s("secFuter"))->vidljiva = false;
    izgled::UcitajSliku(r, "Picture1", logo(o, {"Logo.bmp", "Logo.jpg"}), false);
    izgled::UcitajSliku(r, "pctVisoka", logo(o, {"LogoVisoki.bmp", "LogoVisoki.jpg"}), false);
    izgled::UcitajSliku(r, "pctOkvir", izgled::Slika(o.slike, {"Kvadrat.bmp", "Kvadrat.jpg"}),
                        false);
    Objekat* iso = r.objekat(s("txtISOOznaka"));
    iso->tekst = o.isoOznaka;
    iso->vidljiv = !o.isoOznaka.isEmpty();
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
    r.sekcija(s("secDOO"))->vidljiva = !modStampa::strPodnozjeFirme.isEmpty();
    r.objekat(s("txtDOO"))->tekst = modStampa::strPodnozjeFirme;
    r.objekat(s("txtSlovima"))->tekst = slovima(linije, o.blnCirilica);
    izgled::SakrijKratko(r, "txtNapomena", 6, {"lblNapomena"});
    return r.slozi(linije);
}

}  // namespace dorazo

// ---- The line tables and totals of the other layouts

namespace {

// The buyer block "Primalac:" / "Kupac:" of the smaller layouts.
void primalac(Sekcija& sek, int x, int vrh, const char* natpis, const char* naziv,
              const char* pib) {
    izgled::TekstObjekta(sek, "lblPrimalac", x, vrh, 1200, natpis, 9, true);
    izgled::TekstObjekta(sek, naziv, x, vrh + 250, 5000, "", 11, true).visina = 300;
    izgled::TekstObjekta(sek, "txtAdresa", x, vrh + 550, 5000);
    izgled::TekstObjekta(sek, "txtMesto", x, vrh + 800, 5000);
    izgled::TekstObjekta(sek, pib, x, vrh + 1050, 5000, "", 8);
}

void slovimaRed(Sekcija& u, int vrh) {
    izgled::TekstObjekta(u, "lblSlovima", 0, vrh, 900, "Slovima:", 9, true);
    izgled::TekstObjekta(u, "txtSlovima", 950, vrh, kSirina - 950, "", 9, true).mozeRasti = true;
}

}  // namespace

namespace tip4 {

report::Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    Sekcija& z = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 1500);
    izgled::TekstObjekta(z, "txtFirma", 0, 0, 6000, "", 22, true).visina = 550;
    izgled::TekstObjekta(z, "txtAdresaFirme", 0, 550, 6000, "", 8);
    izgled::TekstObjekta(z, "txtTelefoni", 0, 800, 6000, "", 8);
    izgled::TekstObjekta(z, "lblEmail", 0, 1050, 700, "E-mail:", 8);
    izgled::TekstObjekta(z, "txtEmail", 700, 1050, 5300, "", 8);
    izgled::TekstObjekta(z, "lblTekRac", 0, 1300, 1100, "Tek.ra~.br.:", 8);
    izgled::TekstObjekta(z, "txtTR", 1100, 1300, 2800, "", 8);
    izgled::TekstObjekta(z, "txtTR2", 3900, 1300, 2800, "", 8);
    parovi(z, 7000, 0, 230, 1500,
           {{"Mati~ni broj:", "txtMaticniBroj"},
            {"Registarski broj:", "txtRegistarskiBroj"},
            {"[ifra delatnosti:", "txtSifraDelatnosti"},
            {"Poreski broj:", "txtPoreskiBroj"},
            {"PDV broj:", "txtPDV"}});
    izgled::TekstObjekta(r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeStrane, 240), "txtDOO", 0, 0,
                         kSirina, "", 8);
    Sekcija& s8 = r.dodajSekciju(s("Section8"), Oblast::ZaglavljeStrane, 1500);
    primalac(s8, 0, 0, "Primalac:", "txtNaziv", "txtPIB");
    izgled::TekstObjekta(s8, "txtOsoba", 0, 1300, 5000);
    izgled::TekstObjekta(s8, "lblRacun", 5600, 0, 5200, "RA^UN BR:", 14, true).visina = 400;
    izgled::TekstObjekta(s8, "lblMestoIzdavanja", 5600, 500, 2200, "Mesto izdavanja ra~una:");
    izgled::TekstObjekta(s8, "txtMestoIzdavanja", 7900, 500, 2900);
    izgled::TekstObjekta(s8, "lblDatum", 5600, 800, 2200, "Datum:");
    izgled::TekstObjekta(s8, "txtDatum", 7900, 800, 2900);
    Sekcija& ph = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeStrane, 520);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    static const formule::Kolona kKolone[] = {
        {"Br.", "fldRbr", "@RedniBroj", 0, 400, "#0"},
        {"Opis", "fldOpis", "Opis", 400, 2500, ""},
        {"Koli~ina ", "fldKolicina", "Kolicina", 2900, 850, "##,##0.00"},
        {"Jm", "fldJm", "Jm", 3750, 450, ""},
        {"Cena bez PDV", "fldCena", "Cena", 4200, 1000, "##,##0.00"},
        {"Rabat", "fldRabat", "Rabat", 5200, 650, "##,##0.00"},
        {"Poreska osnovica", "fldOsnovica", "Osnovica", 5850, 1150, "##,##0.00"},
        {"Por. stopa", "fldStopa", "Stopa", 7000, 600, "##,##0"},
        {"PDV", "fldPorez", "Porez", 7600, 1000, "##,##0.00"},
        {"Cena sa PDV", "fldCenaSaPDV", "CenaSaPDV", 8600, 1000, "##,##0.00"},
        {"Iznos", "fldVrednost", "Vrednost", 9600, kSirina - 9600, "##,##0.00"},
    };
    formule::kolone(ph, d, kKolone);
    formuleSlotova(r, st, false);
    formule::dodaj(r, "CenaSaPDV", [](const Kontekst& k) {
        return broj(k, "Cena") * (100 + broj(k, "Stopa")) / 100;
    });
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 2400);
    zbir(r, u, "lblUkupnoSirovo", "Field18", "Sirovo", "Ukupno", st, 0);
    const auto rab = zbir(r, u, "lblRabat", "fldUkupanRabat", "IznRab", "Ukupan rabat", st, 260);
    rab.first->uslov = rab.second->uslov = izgled::Pozitivan(s("SumaIznRab"));
    zbir(r, u, "lblOsnovica", "Field1", "Osnovica", "Poreska osnovica", st, 520);
    zbir(r, u, "lblPorez18", "Field14", "Porez18", "Iznos PDV-a po op{toj stopi 18%", st, 780);
    zbir(r, u, "lblPorez8", "Field15", "Porez8", "Iznos PDV-a po posebnoj stopi 8%", st, 1040);
    u.tekst(s("txtUkupno"), 5400, 1300, 3300, 280, s("Za uplatu:"), font(11, true));
    Objekat& fu = u.polje(s("fldUkupno"), s("SumaVrednost"), 8800, 1300, 1600, 280, font(11, true));
    fu.format = izgled::kIznos;
    fu.poravnanje = Poravnanje::Desno;
    r.zbir(s("SumaVrednost"), s("Vrednost")).zaFormule = true;
    slovimaRed(u, 1650);
    izgled::TekstObjekta(u, "txtDatumiUplata", 0, 1900, kSirina, "", 11).mozeRasti = true;
    izgled::TekstObjekta(u, "txtZaUplatu", 0, 2150, kSirina, "", 11, true);
    Sekcija& s6 = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 1500);
    izgled::TekstObjekta(s6, "lblOslobodjenje", 0, 0, 5000, "Napomena o poreskom oslobo|enju:", 8);
    napomena(s6, 300, "lblNapomena");
    izgled::TekstObjekta(s6, "txtRacunJePunovazan", 0, 700, kSirina,
                         "RA^UN JE PUNOVA@AN BEZ PE^ATA I POTPISA.", 8, true);
    izgled::TekstObjekta(s6, "txtOdgovornoLice", 0, 1000, 5000,
                         "ODGOVORNO LICE ZA FAKTURISANJE:", 8, true);
    izgled::TekstObjekta(s6, "txtFirma2", 6500, 1000, kSirina - 6500, "", 9, true);
    return r;
}

std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje&) {
    r.objekat(s("txtSlovima"))->tekst = slovima(linije, false);
    return r.slozi(linije);
}

}  // namespace tip4

namespace norvo {

report::Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    Sekcija& s1 = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3300);
    s1.slika(s("Picture1"), QString(), 0, 0, 3300, 1100);
    izgled::TekstObjekta(s1, "txtNazivFirme", 3465, 0, 5000, "", 12, true).visina = 300;
    izgled::TekstObjekta(s1, "txtAdresaFirme", 3465, 320, 5000, "", 8);
    izgled::TekstObjekta(s1, "txtTelefonFirme", 3465, 560, 5000, "", 8);
    izgled::TekstObjekta(s1, "lblTr", 3465, 800, 1300, "Teku}i ra~un: ", 8);
    izgled::TekstObjekta(s1, "txtTR", 4815, 800, 4000, "", 8);
    izgled::TekstObjekta(s1, "lblBroj", 0, 1250, 2000, "Avansni ra~un broj:", 12, true);
    izgled::TekstObjekta(s1, "txtBroj", 2100, 1250, 3000, "", 12, true);
    izgled::TekstObjekta(s1, "lblDatum", 0, 1550, 2000, "Datum:");
    izgled::TekstObjekta(s1, "txtDatum", 2100, 1550, 3000);
    izgled::TekstObjekta(s1, "lblMesto", 0, 1800, 2000, "Mesto:");
    izgled::TekstObjekta(s1, "txtMestoFakture", 2100, 1800, 3000);
    primalac(s1, 5600, 1250, "Kupac:", "txtPlNaziv", "txtPIBKupca");
    int x = 0;
    for (const auto& [natpis, ime] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Mati~ni broj:", "txtMaticniBroj"},
             {"Registarski broj:", "txtRegistarskiBroj"},
             {"[ifra delatnosti:", "txtSifraDelatnosti"},
             {"PIB:", "txtPIB"},
             {"PDV:", "txtPDV"}}) {
        izgled::TekstObjekta(s1, "lblFirma", x, 2800, 1100, natpis, 8).ime =
            s("lbl") + s(ime).mid(3);
        izgled::TekstObjekta(s1, ime, x, 3050, 2000, "", 8);
        x += 2100;
    }
    izgled::TekstObjekta(r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeIzvestaja, 240), "txtDOO", 0,
                         0, kSirina, "", 8);
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 520);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    static const formule::Kolona kKolone[] = {
        {"Rbr", "fldRbr", "Red_Br", 0, 450, "#0"},
        {"Naziv", "fldOpis", "Opis", 450, 3000, ""},
        {"Jm", "fldJm", "Jm", 3450, 500, ""},
        {"Koli~ina", "fldKolicina", "Kolicina", 3950, 900, "##,##0.00"},
        {"Cena po JM", "fldCena", "Cena", 4850, 1100, "##,##0.00"},
        {"Rabat", "fldRabat", "Rabat", 5950, 700, "##,##0.00"},
        {"Poreska osnovica", "fldOsnovica", "Osnovica", 6650, 1200, "##,##0.00"},
        {"Poreska stopa", "fldStopa", "Stopa", 7850, 700, "##,##0"},
        {"PDV", "fldPorez", "Porez", 8550, 1000, "##,##0.00"},
        {"Vrednost", "fldVrednost", "Vrednost", 9550, kSirina - 9550, "##,##0.00"},
    };
    formule::kolone(ph, d, kKolone);
    rabatIznos(r);
    formule::dodaj(r, "Sirova_Vrednost",
                   [](const Kontekst& k) { return broj(k, "Kolicina") * broj(k, "Cena"); });
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 2200);
    izgled::TekstObjekta(u, "lblOslobodjenje", 0, 0, 5000, "Napomena o poreskom oslobo|enju:", 8);
    zbir(r, u, "lblUkupanIznos", "Field17", "Sirova_Vrednost", "Ukupan iznos:", st, 0);
    zbir(r, u, "lblUkupanRabat", "Field15", "RabatIznos", "Ukupan rabat:", st, 260);
    zbir(r, u, "lblOsnovica", "Field9", "Osnovica", "Ukupan iznos osnovice", st, 520);
    zbir(r, u, "lblPorez", "Field18", "Porez", "Iznos PDV-a:", st, 780);
    zbir(r, u, "lblZaUplatu", "Field8", "Vrednost", "Ukupno za uplatu:", st, 1040, true);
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
    const int levo = logo.isEmpty() ? 500 : 3465;
    pomeri(r, {"txtNazivFirme", "txtAdresaFirme", "txtTelefonFirme", "lblTr"}, levo);
    const Objekat* tr = r.objekat(s("lblTr"));
    r.objekat(s("txtTR"))->levo = tr->levo + tr->sirina + 50;
    r.objekat(s("txtSlovima"))->tekst = slovima(linije, false);
    izgled::SakrijKratko(r, "txtNapomena", 2, {"lblNapomena", "txtNapomena"});
    return r.slozi(linije);
}

}  // namespace norvo

namespace kolmar {

report::Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    Sekcija& s1 = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3500);
    s1.slika(s("Picture1"), QString(), 0, 0, 3000, 1100);
    izgled::TekstObjekta(s1, "txtNaziv", 3200, 0, 7500, "", 17, true).visina = 700;
    izgled::TekstObjekta(s1, "txtMestoFirme", 3200, 750, 4000, "", 8);
    izgled::TekstObjekta(s1, "txtPjNaziv", 3200, 1000, 4000, "", 8);
    izgled::TekstObjekta(s1, "txtAdresaFirme", 3200, 1250, 4000, "", 8);
    izgled::TekstObjekta(s1, "txtEmail", 3200, 1500, 4000, "", 8);
    izgled::TekstObjekta(s1, "lblTR", 3200, 1750, 1300, "Teku}i ra~un: ", 8);
    izgled::TekstObjekta(s1, "txtTR", 4500, 1750, 4000, "", 8);
    izgled::TekstObjekta(s1, "lblMestoRacuna", 0, 2000, 900, "Mesto:");
    izgled::TekstObjekta(s1, "txtMestoRacuna", 950, 2000, 3000);
    izgled::TekstObjekta(s1, "lblDatum", 0, 2250, 900, "Datum:");
    izgled::TekstObjekta(s1, "txtDatum", 950, 2250, 3000);
    izgled::TekstObjekta(s1, "txtPlNaziv", 5600, 2000, 5000, "", 11, true).visina = 300;
    izgled::TekstObjekta(s1, "txtMesto", 5600, 2300, 5000);
    izgled::TekstObjekta(s1, "txtAdresa", 5600, 2550, 5000);
    izgled::TekstObjekta(s1, "txtPIBKupca", 5600, 2800, 5000, "", 8);
    izgled::TekstObjekta(s1, "txtTelefoniKupca", 5600, 3050, 5000, "", 8);
    izgled::TekstObjekta(s1, "lblBroj", 0, 2600, 2200, "Ra~un za avans broj:", 11, true);
    izgled::TekstObjekta(s1, "txtBroj", 2250, 2600, 3000, "", 11, true);
    int x = 0;
    for (const auto& [natpis, ime] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Mati~ni broj:", "txtMaticniBroj"},
             {"Registarski broj:", "txtRegistarskiBroj"},
             {"[ifra delatnosti:", "txtSifraDelatnosti"},
             {"PIB:", "txtPIB"},
             {"Evidencioni broj PDV:", "txtPDVbroj"}}) {
        Objekat& l = izgled::TekstObjekta(s1, "lblFirma", x, 3050, 1100, natpis, 7);
        l.ime = s("lbl") + s(ime).mid(3);
        l.visina = 200;
        izgled::TekstObjekta(s1, ime, x, 3250, 1050, "", 7);
        x += 1100;
    }
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 520);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    static const formule::Kolona kKolone[] = {
        {"Red. broj", "fldRbr", "Red_Br", 0, 600, "#0"},
        {"N A Z I V   A R T I K L A", "fldOpis", "Opis", 600, 4600, ""},
        {"Jm", "fldJm", "Jm", 5200, 600, ""},
        {"Koli~ina", "fldKolicina", "Kolicina", 5800, 1200, "##,##0.00"},
        {"Cena Dinara", "fldCena", "Cena", 7000, 1600, "##,##0.00"},
        {"Vrednost Dinara", "fldVrednost", "Sirova_Vrednost", 8600, kSirina - 8600, "##,##0.00"},
    };
    formule::kolone(ph, d, kKolone);
    formuleSlotova(r, st, false);
    rabatIznos(r);
    formule::dodaj(r, "Sirova_Vrednost",
                   [](const Kontekst& k) { return broj(k, "Vrednost") - broj(k, "Porez"); });
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 1500);
    zbir(r, u, "lblUkupanIznos", "Field17", "Sirova_Vrednost", "Ukupan iznos:", st, 0);
    zbir(r, u, "lblUkupanRabat", "Field15", "RabatIznos", "Ukupan rabat:", st, 260);
    zbir(r, u, "lblOsnovica", "Field19", "Osnovica", "Poreska osnovica", st, 520);
    zbir(r, u, "lblPorez18", "fldPorez18", "Porez18", "PDV 18%:", st, 780);
    zbir(r, u, "lblPorez8", "fldPorez8", "Porez8", "PDV 8%:", st, 1040);
    // The second slot's line takes the first's place when the first is empty.
    izgled::PdvRedovi(u, {"lblPorez18", "fldPorez18"}, {"lblPorez8", "fldPorez8"}, s("SumaPorez18"),
                      s("SumaPorez8"));
    // The total under the last VAT line: one row lower when both rates print.
    u.visina = 1700;
    u.linija(s("lblLinija"), 5400, 1320, kSirina, 1320);
    zbir(r, u, "lblUkupno", "fldUkupno", "Vrednost", "Ukupna naknada:", st, 1340, true);
    const report::Uslov oba = [p = izgled::Nenulti(s("SumaPorez18")),
                               d = izgled::Nenulti(s("SumaPorez8"))](const Kontekst& k) {
        return p(k) && d(k);
    };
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
    s5.tekst(s("fldStrana"), kSirina - 2000, 0, 700, 220, s("{N}"), font(8)).poravnanje =
        Poravnanje::Desno;
    s5.tekst(s("lblStr"), kSirina - 1250, 0, 500, 220, s("str."), font(8));
    s5.tekst(s("fldUkupnoStranica"), kSirina - 700, 0, 700, 220, s("{M}"), font(8));
    return r;
}

std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o) {
    izgled::UcitajSliku(r, "Picture1", izgled::Slika(o.slike, {"Logo.jpg"}), true);
    Objekat* naziv = r.objekat(s("txtNaziv"));
    naziv->font.velicina = naziv->tekst.size() < 16 ? 30 : 17;
    naziv->tekst = modFont::YuUWin(naziv->tekst);
    r.objekat(s("txtSlovima"))->tekst = slovima(linije, false);
    izgled::SakrijKratko(r, "txtNapomena", 2, {"lblNapomena", "txtNapomena"});
    return izgled::SloziStrane(r, linije, {"fldStrana", "lblStr", "fldUkupnoStranica"});
}

}  // namespace kolmar

namespace pdv {

report::Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    Sekcija& z = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 3900);
    z.slika(s("Picture1"), QString(), 0, 0, 3000, 1100);
    izgled::TekstObjekta(z, "txtKomitentAdresa", 3200, 0, 7500, "", 8);
    izgled::TekstObjekta(z, "txtKomitentTelefoni", 3200, 250, 7500, "", 8);
    izgled::TekstObjekta(z, "lblKomitentEmail", 3200, 500, 2500, "E-mail:", 8);
    izgled::TekstObjekta(z, "lblEt", 5700, 500, 150, "@", 8);
    izgled::TekstObjekta(z, "txtKomitentEmail", 5850, 500, 3000, "", 8);
    izgled::TekstObjekta(z, "lblTekRac", 3200, 750, 1700, "Teku}i ra~un br.:", 8);
    izgled::TekstObjekta(z, "txtTekuci", 4900, 750, 2200, "", 8);
    izgled::TekstObjekta(z, "txtBanka", 7100, 750, 3600, "", 8);
    izgled::TekstObjekta(z, "lblOsnov", 3200, 1000, 1200, "Na osnovu:", 8);
    izgled::TekstObjekta(z, "txtOsnov", 4400, 1000, 6000, "", 8);
    parovi(z, 0, 1250, 230, 1500,
           {{"Mati~ni broj:", "txtKomitentMaticniBroj"},
            {"Registarski broj:", "txtKomitentRegistarskiBroj"},
            {"[ifra delatnosti:", "txtKomitentSifraDelatnosti"},
            {"Poreski broj:", "txtKomitentPIB"}});
    primalac(z, 0, 2250, "Primalac:", "txtNaziv", "txtPIB");
    izgled::TekstObjekta(z, "txtOsoba", 0, 3550, 5000);
    izgled::TekstObjekta(z, "lblBrDok", 5600, 2250, 2500, "AVANSNI RA^UN BR:", 12, true);
    izgled::TekstObjekta(z, "txtBrDok", 8200, 2250, 2500, "", 12, true);
    izgled::TekstObjekta(z, "lblMesto", 5600, 2600, 1000, "Mesto:");
    izgled::TekstObjekta(z, "txtMestoIzdavanja", 6700, 2600, 3000);
    izgled::TekstObjekta(z, "lblDatum", 5600, 2850, 1000, "Datum:");
    izgled::TekstObjekta(z, "txtDatum", 6700, 2850, 3000);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 290);
    static const formule::Kolona kKolone[] = {
        {"Br.", "fldRbr", "Red_Br", 0, 450, "#0"},
        {"Opis", "fldOpis", "Opis", 450, 3300, ""},
        {"Koli~ina ", "fldKolicina", "Kolicina", 3750, 950, "##,##0.00"},
        {"Jm", "fldJm", "Jm", 4700, 500, ""},
        {"Cena ", "fldCena", "Cena", 5200, 1100, "##,##0.00"},
        {"Poreska osnovica", "fldOsnovica", "Osnovica", 6300, 1200, "##,##0.00"},
        {"Por. stopa", "fldStopa", "Stopa", 7500, 650, "##,##0"},
        {"PDV", "fldPorez", "Porez", 8150, 1100, "##,##0.00"},
        {"Iznos", "fldVrednost", "Vrednost", 9250, kSirina - 9250, "##,##0.00"},
    };
    Sekcija naslovi;
    formule::kolone(naslovi, d, kKolone);
    for (Objekat o : naslovi.objekti) {
        o.vrh += 3610;  // the captions end at the section's bottom
        z.objekti.push_back(std::move(o));
    }
    formuleSlotova(r, st, false);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 2000);
    zbir(r, u, "lblOsnovica", "Field1", "Osnovica", "Poreska osnovica", st, 0);
    zbir(r, u, "lblPorez18", "Field14", "Porez18", "Iznos PDV-a po op{toj stopi 18%", st, 260);
    zbir(r, u, "lblPorez8", "Field11", "Porez8", "Iznos PDV-a po posebnoj stopi 8%", st, 520);
    zbir(r, u, "lblUkupno", "fldUkupno", "Vrednost", "Za uplatu :", st, 780, true);
    slovimaRed(u, 1100);
    napomena(u, 1400, "LBLnAPOMENA");
    izgled::TekstObjekta(u, "txtFirmaZaPotpis", 6500, 1700, kSirina - 6500, "", 9, true);
    return r;
}

std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o) {
    izgled::UcitajSliku(
        r, "Picture1",
        !o.komLogo.isEmpty() && QFileInfo(o.komLogo).isFile() ? o.komLogo : QString(), false);
    if (r.objekat(s("txtBanka"))->tekst.trimmed().size() > 28)
        for (const char* ime : {"lblTekRac", "txtTekuci", "txtBanka"})
            r.objekat(s(ime))->levo -= 550;
    r.objekat(s("txtSlovima"))->tekst = slovima(linije, false);
    izgled::SakrijKratko(r, "txtNapomena", 5, {"LBLnAPOMENA"});
    return r.slozi(linije);
}

}  // namespace pdv

}  // namespace zorel::izgledAvansa
