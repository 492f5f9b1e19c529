#include "sales/ponude/IzgledPonude.h"

#include "core/Zaokruzi.h"
#include "data/Tekst.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/IzgledStampe.h"
#include "sales/stampa/TabelaStampe.h"
#include "sales/stampa/rpt_IR_Norvo.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/report/StranicaModel.h"

#include <algorithm>

namespace zorel::izgledPonude {
namespace {

using namespace report;
namespace formule = stampaIR::formule;
namespace izgled = stampaIR::izgled;
using formule::broj;
using formule::font;
using izgled::kSirina;

// The buyer and offer block from vrh: the frame picture, "Kupac:" with the buyer's lines, the
// number and the date beside them.
void blokKupcaPonude(Sekcija& sek, const char* okvir, int vrh) {
    sek.slika(s(okvir), QString(), 0, vrh, 4950, 2000);
    const auto kupac = [&](const char* ime, int y, int visina, double vel, bool pod,
                           const char* t = "") {
        Objekat& o = izgled::TekstObjekta(sek, ime, 100, vrh + y, 4750, t, vel, pod);
        o.visina = visina;
        o.poravnanje = Poravnanje::Centar;
    };
    kupac("lblKupac", 60, 240, 9, false, "Kupac:");
    kupac("txtNaziv", 340, 380, 12, true);
    kupac("txtAdresa", 760, 300, 11, false);
    kupac("txtMesto", 1080, 300, 11, false);
    izgled::TekstObjekta(sek, "lblRacun", 5300, vrh + 140, 2000, "Ponuda br:", 14, true).visina =
        400;
    izgled::TekstObjekta(sek, "txtBrDok", 7400, vrh + 140, 2900, "", 14, true).visina = 400;
    izgled::TekstObjekta(sek, "lblDatum", 5300, vrh + 640, 2000, "Datum:", 11).visina = 300;
    izgled::TekstObjekta(sek, "txtDatum", 7400, vrh + 640, 2900, "", 11, true).visina = 300;
}

// Section2 to Section6 over the data table "Ponuda": the column heads, one line, the totals
// with the note, the signature.
void teloPonude(Izvestaj& r, std::vector<formule::Kolona> kolone) {
    formule::dodaj(r, "PorezPonude", [](const Kontekst& k) {
        return broj(k, "Sipn_Vrednost") * broj(k, "Por_Stopa") / 100;
    });
    formule::dodaj(r, "CenaSaRabatom", [](const Kontekst& k) {
        return broj(k, "Sipn_Prod_Cena") * (1 - broj(k, "Sipn_Rabat") / 100);
    });
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 340);
    ph.okvir(s("boxNaslovi"), 0, 0, kSirina, 330);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 270);
    formule::kolone(ph, d, izgled::Rasporedi(std::move(kolone)));
    d.linija(s("linIspod"), 0, 265, kSirina, 265);

    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 1250);
    const formule::RedZbira m{5600, 3300, 8950, kSirina - 8950, 250};
    formule::zbirRed(r, u, s("lblVrednostBezPDV"), s("fldVrednostBezPDV"), s("Sipn_Vrednost"),
                     s("Ukupno bez PDV-a:"), {}, 60, m, false);
    formule::zbirRed(r, u, s("lblPDV"), s("fldPDV"), s("PorezPonude"), s("Iznos PDV-a:"), {}, 330,
                     m, false);
    izgled::TekstObjekta(u, "lblUkupno", 5600, 600, 3300, "Ukupno sa PDV-om:", 9, true);
    izgled::TekstObjekta(u, "txtUkupno", 8950, 600, kSirina - 8950, "", 9, true).poravnanje =
        Poravnanje::Desno;
    izgled::TekstObjekta(u, "lblNapomena", 0, 950, 1100, "Napomena:");
    izgled::TekstObjekta(u, "txtNapomena", 1150, 950, kSirina - 1150).mozeRasti = true;

    Sekcija& s6 = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 1250);
    izgled::TekstObjekta(s6, "txtFirma", 6500, 200, kSirina - 6500, "", 11, true).poravnanje =
        Poravnanje::Centar;
    s6.linija(s("linPotpis"), 6500, 900, kSirina, 900);
    izgled::TekstObjekta(s6, "lblDirektor", 6500, 920, kSirina - 6500, "Direktor").poravnanje =
        Poravnanje::Centar;
}

// txtUkupno: the value without VAT and the VAT of the lines as printed above it, each to the
// cent, so that the page adds up.
void ukupnoPonude(Izvestaj& r, const RecordSet& linije) {
    DecimalniZbir v, p;
    for (RecordSet l = linije.Clone(); !l.Eof(); l.MoveNext()) {
        const double x = modStandardneFunkcije::DajBrojPolja(l.value(s("Sipn_Vrednost")));
        v.dodaj(x);
        p.dodaj(x * modStandardneFunkcije::DajBrojPolja(l.value(s("Por_Stopa"))) / 100);
    }
    r.objekat(s("txtUkupno"))->tekst = formatirajBroj(
        ZaokruziNaParno(v.vrednost(), 2) + ZaokruziNaParno(p.vrednost(), 2), izgled::kIznos);
}

// The label of a note shorter than 6 characters is hidden (the note itself prints).
void oznakaNapomenePonude(Izvestaj& r) {
    if (r.objekat(s("txtNapomena"))->tekst.size() < 6) r.objekat(s("lblNapomena"))->vidljiv = false;
}

void dodajRedPonude(RecordSet& t, int rb, const char* opis, double kol, const char* jm, double cena,
                    double rabat, double stopa) {
    const double v = kol * cena * (100 - rabat) / 100;
    t.dodajRed({rb, QString(), s(opis), kol, s(jm), cena, rabat, stopa, v * stopa / 100, v});
}

}  // namespace

rptIR_Dorazo::Okruzenje IzSesije() {
    rptIR_Dorazo::Okruzenje o = rptIR_Dorazo::IzSesije();
    o.isoOznaka = clsDokument().NadjiISOOznaku(s("PON"));
    o.logoPozicija.clear();
    return o;
}

RecordSet NovaTabela() {
    return RecordSet::napravi({{s("Sipn_Red_Br"), AdoTip::adInteger, 4},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                               {s("Sipn_Opis"), AdoTip::adVarWChar, 300},
                               {s("Sipn_Kolicina"), AdoTip::adDouble, 8},
                               {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                               {s("Sipn_Prod_Cena"), AdoTip::adDouble, 8},
                               {s("Sipn_Rabat"), AdoTip::adDouble, 8},
                               {s("Por_Stopa"), AdoTip::adDouble, 8},
                               {s("Porez"), AdoTip::adDouble, 8},
                               {s("Sipn_Vrednost"), AdoTip::adDouble, 8}});
}

RecordSet Primer() {
    RecordSet t = NovaTabela();
    dodajRedPonude(t, 1, "Vijak M8", 3.333, "kom", 99.99, 12.5, 20);
    dodajRedPonude(t, 2, "Hleb", 2.5, "kom", 99.99, 0, 10);
    t.zavrsiUcitavanje();
    return t;
}

RecordSet PrimerNorvo() {
    stampaIR::TabelaStampe t;
    t.Dodaj(stampaIR::PrimerRobe());
    return t.skup();
}

// ---- rptPonuda_Dorazo

namespace dorazo {

Izvestaj napravi() {
    Izvestaj r;
    rptIR_Dorazo::Memorandum(r);
    izgled::TekstObjekta(r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeIzvestaja, 240), "txtDOO", 0,
                         0, kSirina, "", 8);
    Sekcija& od = r.dodajSekciju(s("secOpisDelatnosti"), Oblast::ZaglavljeIzvestaja, 320);
    od.linija(s("linOpisDelatnosti"), 0, 20, kSirina, 20);
    izgled::TekstObjekta(od, "txtOpisDelatnosti", 0, 50, kSirina).mozeRasti = true;
    blokKupcaPonude(r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 2250), "pctOkvir",
                    60);
    teloPonude(r, {{"Br.", "fldRbr", "Sipn_Red_Br", 0, 450, "0"},
                   {"Opis", "fldOpis", "Sipn_Opis", 0, 0, ""},
                   {"Koli~ina ", "fldKolicina", "Sipn_Kolicina", 0, 1000, "##,##0.000"},
                   {"", "fldJm", "Jm_Oznaka", 0, 500, ""},
                   {"Cena bez rabata", "fldCena", "Sipn_Prod_Cena", 0, 1300, "##,##0.00"},
                   {"Rabat", "fldRabat", "Sipn_Rabat", 0, 700, "##,##0.00"},
                   {"Cena sa rabatom", "txtCenaSaRabatom", "CenaSaRabatom", 0, 1300, "##,##0.00"},
                   {"Iznos", "fldIznos", "Sipn_Vrednost", 0, 1550, "##,##0.00"}});
    Sekcija& f = r.dodajSekciju(s("secFuter"), Oblast::PodnozjeStrane, 985);
    f.slika(s("pctFuter"), QString(), 0, 0, 10800, 975);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije,
                                     const rptIR_Dorazo::Okruzenje& o) {
    rptIR_Dorazo::PripremiMemorandum(r, o);
    // The small logo: of two files in the folder the second wins.
    if (o.komLogo.isEmpty())
        izgled::UcitajSliku(r, "Picture1", izgled::Slika(o.slike, {"Logo.jpg", "Logo.bmp"}), false);
    const QString futer = izgled::Slika(o.slike, {"Futer.bmp", "Futer.jpg"});
    izgled::UcitajSliku(r, "pctFuter", futer, false);
    if (futer.isEmpty()) r.sekcija(s("secFuter"))->vidljiva = false;
    izgled::UcitajSliku(r, "pctOkvir", izgled::Slika(o.slike, {"kvadrat.jpg"}), false);
    if (o.pozicijaKupca.toUpper() == s("DESNO")) {
        const auto pomeri = [&r](std::initializer_list<const char*> imena, int levo) {
            for (const char* ime : imena) r.objekat(s(ime))->levo = levo;
        };
        pomeri({"lblRacun", "lblDatum"}, 380);
        pomeri({"txtBrDok", "txtDatum"}, 2500);
        pomeri({"pctOkvir"}, 5500);
        pomeri({"lblKupac", "txtNaziv", "txtAdresa", "txtMesto"}, 5600);
    }
    oznakaNapomenePonude(r);
    ukupnoPonude(r, linije);
    return r.slozi(linije);
}

}  // namespace dorazo

// ---- rptPonuda_Kresin, rptPonuda_Ramin

namespace kresin {

Izvestaj napravi() {
    Izvestaj r;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3800);
    z.slika(s("Picture1"), QString(), 0, 0, 3000, 1100);
    izgled::TekstObjekta(z, "txtNazivMaticneFirme", 3200, 0, kSirina - 3200, "", 14, true).visina =
        400;
    int y = 450;
    for (const char* o : {"txtAdresaFirme", "txtTelefoni", "txtEmail", "lblTekRac"}) {
        izgled::TekstObjekta(z, o, 3200, y, 4500, "", 8);
        y += 260;
    }
    formule::parovi(z, "lblReg",
                    {{"Mati~ni broj:", "txtMaticniBroj"},
                     {"Registarski broj:", "txtRegistarskiBroj"},
                     {"[ifra delatnosti:", "txtSifraDelatnosti"},
                     {"PIB:", "txtPoreskiBroj"}},
                    {7800, 450, 260, 1450, kSirina - 7800 - 1500, 250, 8});
    blokKupcaPonude(z, "Picture2", 1600);
    teloPonude(r, {{"Br.", "fldRbr", "Sipn_Red_Br", 0, 450, "0"},
                   {"Opis", "fldOpis", "Sipn_Opis", 0, 0, ""},
                   {"Koli~ina ", "fldKolicina", "Sipn_Kolicina", 0, 1100, "##,##0.000"},
                   {"", "fldJm", "Jm_Oznaka", 0, 500, ""},
                   {"Cena", "fldCena", "Sipn_Prod_Cena", 0, 1400, "##,##0.00"},
                   {"Rabat(%)", "fldRabat", "Sipn_Rabat", 0, 900, "##,##0.00"},
                   {"Iznos", "fldIznos", "Sipn_Vrednost", 0, 1600, "##,##0.00"}});
    return r;
}

std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije,
                                     const rptIR_Dorazo::Okruzenje& o) {
    izgled::UcitajSliku(r, "Picture1", izgled::Slika(o.slike, {"Logo.bmp"}), false);
    izgled::UcitajSliku(r, "Picture2", izgled::Slika(o.slike, {"kvadrat.jpg"}), false);
    oznakaNapomenePonude(r);
    ukupnoPonude(r, linije);
    return r.slozi(linije);
}

}  // namespace kresin

// ---- rpt_Ponuda_Norvo

namespace norvo {

Izvestaj napravi() {
    Izvestaj r = rpt_IR_Norvo::napravi();
    r.poljaUYu = false;
    Sekcija& z = *r.sekcija(s("Section1"));
    std::erase_if(z.objekti, [](const Objekat& o) {
        for (const char* ime : {"lblRacun2", "lblRacun3", "lblRacun4", "txtValuta",
                                "txtDatumPrometa", "txtMestoIzdavanja"})
            if (o.ime == s(ime)) return true;
        return false;
    });
    r.objekat(s("lblBroj"))->tekst = s("Ponuda broj:");
    r.objekat(s("lblFirma2"))->tekst = s("Registarski broj:");
    r.objekat(s("lblFirma5"))->tekst = s("PDV:");
    Objekat* mesto = r.objekat(s("txtMestoFakture"));
    izgled::TekstObjekta(z, "lblMestoFakture", 0, mesto->vrh, 700, "Mesto:", 8);
    mesto->levo = 750;
    mesto->sirina -= 750;

    formule::dodaj(r, "OsnovicaPonude", [](const Kontekst& k) {
        return broj(k, "Kolicina") * broj(k, "Cena") * (100 - broj(k, "Rabat")) / 100;
    });
    izgled::NoveKolone(r,
                       {{"Rbr", "fldRbr", "Red_Br", 0, 450, "0"},
                        {"Naziv", "fldOpis", "Opis", 0, 0, ""},
                        {"Koli~ina", "fldKolicina", "Kolicina", 0, 900, "##,##0.000"},
                        {"Cena", "fldCena", "Cena", 0, 1000, "##,##0.00"},
                        {"Rabat", "fldRabat", "Rabat", 0, 650, "##,##0.00"},
                        {"Poreska osnovica", "fldOsnovica", "OsnovicaPonude", 0, 1200, "##,##0.00"},
                        {"Poreska stopa", "fldStopa", "Stopa", 0, 850, "0"},
                        {"PDV", "fldPorez", "Porez", 0, 950, "##,##0.00"},
                        {"Vrednost", "fldVrednost", "Vrednost", 0, 1150, "##,##0.00"}});
    Sekcija& u = *r.sekcija(s("secUkupno"));
    izgled::RedoviZbira(r, u,
                        {{"Ukupan iznos bez pdv-a:", "Sirovo", "Sirova_Vrednost"},
                         {"Ukupan rabat:", "RabatUkupno", "IznRab"},
                         {"Ukupan iznos poreske osnovice:", "UkupnaOsnovica", "OsnovicaPonude"},
                         {"Iznos PDV-a:", "UkupanPDV", "Porez"},
                         {"Ukupno:", "Ukupno", ""}},
                        60, 280, {});
    // The invoice's foreign-currency line, never printed here.
    izgled::TekstObjekta(u, "txtIznosUDevizama", 0, 60, 5400).vidljiv = false;
    r.sekcija(s("secAvansi"))->vidljiva = false;
    r.sekcija(s("secDOO"))->vidljiva = false;
    Sekcija& n = *r.sekcija(s("secNapomena"));
    std::erase_if(n.objekti, [](const Objekat& o) {
        return o.ime != s("lblNapomena") && o.ime != s("txtNapomena");
    });
    for (Objekat& o : n.objekti) o.vrh = 20;
    n.visina = 300;
    Sekcija& p = *r.sekcija(s("secPotpis"));
    p.objekti.clear();
    p.linija(s("linPrimio"), 0, 720, 3200, 720);
    izgled::TekstObjekta(p, "lblRobuPrimio", 0, 740, 3200, "Robu primio", 8).poravnanje =
        Poravnanje::Centar;
    izgled::TekstObjekta(p, "txtFirma", 6500, 20, kSirina - 6500, "", 11, true).poravnanje =
        Poravnanje::Centar;
    return r;
}

// The total: the base and the VAT of the lines as printed above it, each to the cent.
std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije, const QString& slike) {
    DecimalniZbir osnovica, porez;
    for (RecordSet l = linije.Clone(); l.IsOpen() && !l.Eof(); l.MoveNext()) {
        const auto b = [&](const char* p) {
            return modStandardneFunkcije::DajBrojPolja(l.value(QLatin1String(p)));
        };
        osnovica.dodaj(b("Kolicina") * b("Cena") * (100 - b("Rabat")) / 100);
        porez.dodaj(b("Porez"));
    }
    r.objekat(s("txtUkupno"))->tekst = formatirajBroj(
        ZaokruziNaParno(osnovica.vrednost(), 2) + ZaokruziNaParno(porez.vrednost(), 2),
        izgled::kIznos);
    rpt_IR_Norvo::Okruzenje o;
    o.slike = slike;
    return rpt_IR_Norvo::Slozi(r, linije, o);
}

}  // namespace norvo

}  // namespace zorel::izgledPonude
