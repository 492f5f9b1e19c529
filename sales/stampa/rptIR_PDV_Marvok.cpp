#include "sales/stampa/rptIR_PDV_Marvok.h"

#include "sales/stampa/FormuleStampe.h"
#include "ui/report/StranicaModel.h"

namespace zorel::rptIR_PDV_Marvok {
namespace {

using namespace report;
using namespace stampaIR::formule;

QString s(const char* t) { return QString::fromLatin1(t); }
constexpr int kSirina = kA4Sirina - 956;
const QString kIznos = QStringLiteral("##,##0.00");

const Kolona kKolone[] = {
    {"R.br.", "fldRbr", "Red_Br", 0, 450, "0"},
    {"Naziv", "fldOpis", "Opis", 450, 3550, ""},
    {"Koli~ina", "fldKolicina", "Kolicina", 4000, 850, "##,##0.00"},
    {"Jm", "fldJm", "Jm", 4850, 450, ""},
    {"Cena", "fldCena", "Cena", 5300, 950, "##,##0.00"},
    {"Rabat %", "fldRabat", "Rabat", 6250, 650, "##,##0.00"},
    {"Osnovica", "fldOsnovica", "Osnovica", 6900, 1100, "##,##0.00"},
    {"PDV %", "fldStopa", "Stopa", 8000, 550, "0"},
    {"PDV", "fldPorez", "Porez", 8550, 900, "##,##0.00"},
    {"Iznos", "fldVrednost", "Vrednost", 9450, 1400, "##,##0.00"},
};

struct Suma {
    const char* natpis;
    const char* izvor;
};
const Suma kSume[] = {
    {"Ukupno", "Sirovo"},
    {"Rabat", "IznRab"},
    {"Poreska osnovica", "Osnovica"},
    {"Iznos PDV-a po op{toj stopi 18%", "Porez18"},
    {"Iznos PDV-a po posebnoj stopi 8%", "Porez8"},
    {"Za uplatu :", "Vrednost"},
};

}  // namespace

Izvestaj napravi(const stampaIR::Stope& st) {
    Izvestaj r;
    const double p = st.prva, d = st.druga;
    const auto f = [&r](const char* ime, std::function<double(const Kontekst&)> fn) {
        dodaj(r, ime, std::move(fn));
    };
    f("Sirovo", [](const Kontekst& k) { return broj(k, "Kolicina") * broj(k, "Cena"); });
    f("IznRab", [](const Kontekst& k) {
        return broj(k, "Kolicina") * broj(k, "Cena") * broj(k, "Rabat") / 100;
    });
    f("Porez18", [p](const Kontekst& k) { return naStopi(k, p) ? broj(k, "Porez") : 0.0; });
    f("Porez8", [d](const Kontekst& k) { return naStopi(k, d) ? broj(k, "Porez") : 0.0; });

    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3600);
    z.slika(s("Picture1"), QString(), 0, 0, 2400, 1100);
    z.tekst(s("txtFirma"), 2565, 0, 5000, 400, QString(), font(16, true));
    z.tekst(s("txtAdresaFirme"), 2565, 420, 5000, 240, QString(), font(9));
    z.tekst(s("txtTelefoni"), 2565, 660, 5000, 240, QString(), font(9));
    z.tekst(s("lblEmail"), 2565, 900, 700, 240, s("E-mail:"), font(9));
    z.tekst(s("txtEmail"), 3265, 900, 4300, 240, QString(), font(9));
    z.tekst(s("lblProdavnica"), 2565, 1140, 5000, 240, s("Prodavnica"), font(9));
    z.tekst(s("lblTekRac"), 7000, 0, 1000, 240, s("Teku}i ra~un:"), font(8));
    z.tekst(s("txtTR"), 8050, 0, 2800, 240, QString(), font(8, true));
    z.tekst(s("txtBanka"), 8050, 240, 2800, 240, QString(), font(8));
    z.tekst(s("txtTR2"), 8050, 480, 2800, 240, QString(), font(8, true));
    z.tekst(s("txtBanka2"), 8050, 720, 2800, 240, QString(), font(8));
    parovi(z, "lblFirma",
           {{"Mati~ni broj:", "txtMaticniBroj"},
            {"Reg. broj:", "txtRegistarskiBroj"},
            {"[ifra delatnosti:", "txtSifraDelatnosti"},
            {"PIB:", "txtPoreskiBroj"}},
           {0, 1450, 240, 1500, 2500, 230, 8});
    z.tekst(s("lblPrimalac"), 5600, 1450, 1500, 240, s("Primalac:"), font(8));
    z.okvir(s("boxKupac"), 5600, 1700, 5250, 1250);
    z.tekst(s("txtNaziv"), 5700, 1750, 5050, 300, QString(), font(11, true)).mozeRasti = true;
    z.tekst(s("txtMesto"), 5700, 2080, 5050, 240, QString(), font(9));
    z.tekst(s("txtAdresa"), 5700, 2320, 5050, 240, QString(), font(9));
    z.tekst(s("txtOsoba"), 5700, 2560, 2500, 240, QString(), font(9));
    z.tekst(s("txtPIB"), 8250, 2560, 2500, 240, QString(), font(9));
    z.tekst(s("lblOsnov"), 0, 2500, 1200, 240, s("Na osnovu:"), font(8));
    z.tekst(s("txtOsnov"), 1250, 2500, 4200, 240, QString(), font(8)).mozeRasti = true;
    z.tekst(s("lblRacun"), 0, 3000, 3600, 330, s("RA^UN BR:"), font(13, true));
    z.tekst(s("txtBrDok"), 3600, 3000, 1900, 330, QString(), font(13, true));
    parovi(z, "lblPodaci",
           {{"Mesto:", "txtMestoRacuna"},
            {"Datum:", "txtDatum"},
            {"Pla}anje:", "txtValuta"},
            {"Datum prometa:", "txtDatumPrometa"}},
           {5600, 3000, 150, 1300, 1200, 150, 7});

    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 330);
    ph.linija(s("linNaslovi1"), 0, 10, kSirina, 10);
    ph.linija(s("linNaslovi2"), 0, 320, kSirina, 320);
    Sekcija& det = r.dodajSekciju(s("Section3"), Oblast::Detalji, 260);
    kolone(ph, det, kKolone);

    Sekcija& u = r.dodajSekciju(s("secUkupno"), Oblast::PodnozjeIzvestaja,
                                60 + int(std::size(kSume)) * 260 + 40);
    u.linija(s("linUkupno"), 5600, 20, kSirina, 20);
    int y = 60;
    for (const Suma& x : kSume) {
        const QString izvor = s(x.izvor);
        const bool zadnji = izvor == s("Vrednost");
        const auto [pl, po] = zbirRed(r, u, s("lbl") + izvor, s("fld") + izvor, izvor, s(x.natpis),
                                      st, y, {5600, 3300, 8950, 1900, 240}, zadnji);
        Objekat &l = *pl, &o = *po;
        if (izvor == s("Sirovo") || izvor == s("IznRab"))
            l.uslov = o.uslov = [](const Kontekst& k) { return broj(k, "SumaIznRab") > 0.005; };
        y += 260;
    }
    u.tekst(s("lblSlovima"), 0, 60, 900, 240, s("Slovima:"), font(9));
    u.tekst(s("txtSlovima"), 0, 320, 5400, 480, QString(), font(9, true)).mozeRasti = true;

    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 1100);
    n.tekst(s("lblNapomena"), 0, 20, 1100, 240, s("Napomena:"), font(8));
    n.tekst(s("txtNapomena"), 1150, 20, kSirina - 1150, 240, QString(), font(8)).mozeRasti = true;
    n.tekst(s("txtNapomenaOPO"), 0, 290, kSirina, 240, QString(), font(8)).mozeRasti = true;
    n.tekst(s("txtMestoIsporuke"), 0, 560, kSirina, 240, QString(), font(8));
    n.tekst(s("lblDuzeva"), 0, 830, kSirina, 240, QString(), font(8));
    Sekcija& doo = r.dodajSekciju(s("secDOO"), Oblast::PodnozjeIzvestaja, 260);
    doo.tekst(s("txtDOO"), 0, 0, kSirina, 240, QString(), font(7));
    Sekcija& pot = r.dodajSekciju(s("secPotpis"), Oblast::PodnozjeIzvestaja, 900);
    pot.tekst(s("txtFirma2"), 0, 20, 4000, 240, QString(), font(8, true));
    pot.tekst(s("txtBrDok1"), 0, 270, 4000, 240, QString(), font(8));
    pot.linija(s("linFakturisao"), 0, 700, 3200, 700);
    pot.tekst(s("lblFakturisao"), 0, 720, 3200, 200, s("Fakturisao"), font(8)).poravnanje =
        Poravnanje::Centar;
    pot.linija(s("linPrimio"), 7650, 700, kSirina, 700);
    pot.tekst(s("lblPrimio"), 7650, 720, 3200, 200, s("Primio"), font(8)).poravnanje =
        Poravnanje::Centar;
    return r;
}

std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije,
                                     const rptIR_Dorazo::Okruzenje& o, bool jedinicaFirme) {
    rptIR_Dorazo::Okruzenje slike = o;
    slike.komLogo.clear();
    Objekat* logo = r.objekat(s("Picture1"));
    logo->putanja = rptIR_Dorazo::Logo(slike, "Logo.jpg", "Logo.bmp");
    if (o.tipIR.toUpper() == s("MARVOK"))
        for (const char* ime : {"txtAdresaFirme", "txtTelefoni", "lblEmail", "txtEmail"})
            r.objekat(s(ime))->vidljiv = false;
    r.objekat(s("lblProdavnica"))->vidljiv = !jedinicaFirme;
    if (r.objekat(s("txtBanka"))->tekst.trimmed().size() > 28)
        for (const char* ime : {"lblTekRac", "txtBanka"}) r.objekat(s(ime))->levo -= 550;
    r.objekat(s("txtSlovima"))->tekst = SlovimaIzTabele(linije);
    return r.slozi(linije);
}

RecordSet Primer() {
    stampaIR::TabelaStampe t;
    t.Dodaj(stampaIR::PrimerRobe());
    stampaIR::Red v;
    v.opis = stampaIR::kAvansniRacun + s("0001/26");
    v.vrednost = -120;
    t.Dodaj(v);
    return t.skup();
}

}  // namespace zorel::rptIR_PDV_Marvok
