#include "sales/pisma/rptPIS_Kassa.h"

#include "data/Tekst.h"

namespace zorel::rptPIS_Kassa {

using namespace report;

namespace {

constexpr int kSirinaKasse = 10800;
constexpr int kRedKasse = 250;
// The table's columns: field, left edge, width, heading.
const struct {
    const char* polje;
    int levo, sirina;
    const char* naslov;
} kKoloneKasse[] = {{"Racun", 0, 3000, "Ra~un"},
                    {"Osnovica", 3000, 2100, "Osnovica"},
                    {"Stopa", 5100, 1200, "Stopa"},
                    {"Porez", 6300, 2100, "Porez"},
                    {"Ukupno", 8400, 2400, "Ukupno"}};

void sakrijKasse(Izvestaj& r, const char* sekcija, bool da) {
    if (Sekcija* x = r.sekcija(s(sekcija))) x->vidljiva = !da;
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.ime = s("rptPIS_Kassa");
    Font obican;
    Font naslov{.velicina = 14, .podebljan = true};

    Sekcija& s7 = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 2000);
    s7.okvir(s("boxKupac"), 0, 0, 5000, 1900);
    s7.tekst(s("lblKupac"), 100, 50, 4800, kRedKasse, s("Kupac:"), obican);
    const char* kupac[][2] = {{"txtNaziv", "Naziv"}, {"txtAdresa", "Adresa"},
                              {"txtMesto", "Mesto"}, {"txtTelefonKupca", "Telefon"},
                              {"txtOsoba", "Osoba"}, {"txtPIB", "PIB"}};
    int vrh = 50 + kRedKasse;
    for (const auto& k : kupac) {
        s7.tekst(QLatin1String(k[0]), 100, vrh, 4800, kRedKasse, QLatin1String(k[1]), obican);
        vrh += kRedKasse;
    }
    s7.tekst(s("lblRacun"), 5400, 50, 5400, 400, s("RA^UN BR:"), naslov);
    s7.tekst(s("lblDatum"), 5400, 550, 900, kRedKasse, s("Datum:"), obican);
    s7.tekst(s("txtDatum"), 6300, 550, 2000, kRedKasse, QString(), obican);
    s7.tekst(s("txtOsnov"), 5400, 900, 5400, kRedKasse, QString(), obican).mozeRasti = true;

    Sekcija& s2 = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeIzvestaja, 350);
    s2.tekst(s("txtOpis"), 0, 50, kSirinaKasse, kRedKasse, QString(), obican).mozeRasti = true;

    Sekcija& z = r.dodajSekciju(s("secZaglavlje"), Oblast::ZaglavljeIzvestaja, 320);
    z.okvir(s("boxZaglavlje"), 0, 0, kSirinaKasse, 300);
    for (const auto& k : kKoloneKasse)
        z.tekst(s("lbl") + QLatin1String(k.polje), k.levo + 50, 30, k.sirina - 100, kRedKasse,
                QLatin1String(k.naslov), obican)
            .poravnanje = Poravnanje::Centar;
    r.dodajSekciju(s("secHeder"), Oblast::ZaglavljeStrane, 0);

    Sekcija& d = r.dodajSekciju(s("secStavkaRacun"), Oblast::Detalji, 300);
    d.linija(s("linStavka"), 0, 0, kSirinaKasse, 0).debljina = 5;
    for (const auto& k : kKoloneKasse) {
        const QString p = QLatin1String(k.polje);
        Objekat& o = d.polje(p, p, k.levo + 50, 30, k.sirina - 100, kRedKasse, obican);
        if (p != s("Racun")) {
            o.format = s("##,##0.00");
            o.poravnanje = Poravnanje::Desno;
        }
    }

    Sekcija& u = r.dodajSekciju(s("secUkupno"), Oblast::PodnozjeIzvestaja, 350);
    u.linija(s("linUkupno"), 0, 0, kSirinaKasse, 0);
    for (const auto& k : kKoloneKasse) {
        const QString p = QLatin1String(k.polje);
        if (p == s("Racun") || p == s("Stopa")) continue;
        r.zbir(s("Zbir") + p, p);
        Objekat& o = u.polje(s("fldZbir") + p, s("Zbir") + p, k.levo + 50, 50, k.sirina - 100,
                             kRedKasse, Font{.podebljan = true});
        o.format = s("##,##0.00");
        o.poravnanje = Poravnanje::Desno;
    }
    Sekcija& ut = r.dodajSekciju(s("secUkupnoTekstualno"), Oblast::PodnozjeIzvestaja, 350);
    ut.tekst(s("txtUkupno"), 0, 50, kSirinaKasse, kRedKasse, QString(), obican).mozeRasti = true;
    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 450);
    n.tekst(s("txtNapomenaZaPDV"), 0, 100, kSirinaKasse, kRedKasse, kassaPisma::NapomenaZaPDV(),
            obican)
        .mozeRasti = true;
    Sekcija& s4 = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 350);
    s4.tekst(s("lblNapomena"), 0, 50, 1200, kRedKasse, s("Napomena:"), obican);
    s4.tekst(s("txtNapomena"), 1200, 50, kSirinaKasse - 1200, kRedKasse, QString(), obican)
        .mozeRasti = true;
    Sekcija& s6 = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 900);
    s6.tekst(s("txtFirma"), 6300, 100, 4500, kRedKasse, QString(), obican).poravnanje =
        Poravnanje::Centar;
    s6.tekst(s("txtDirektor"), 6300, 550, 4500, kRedKasse, s("Odgovorno lice"), obican).poravnanje =
        Poravnanje::Centar;
    return r;
}

RecordSet NoviSkup() {
    return RecordSet::napravi({{s("Racun"), AdoTip::adVarWChar, 30},
                               {s("Osnovica"), AdoTip::adDouble, 8},
                               {s("Stopa"), AdoTip::adDouble, 8},
                               {s("Porez"), AdoTip::adDouble, 8},
                               {s("Ukupno"), AdoTip::adDouble, 8}});
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    rs.dodajRed({s("IR-1"), 1028.8, 20.0, 205.76, 1234.56});
    rs.dodajRed({s("IR-2"), 302.97, 10.0, 30.3, 333.27});
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet Popuni(Izvestaj& r, const kassaPisma::Kassa& k, const QString& napomena) {
    const auto tekst = [&r](const char* ime, const QString& t) {
        r.objekat(QLatin1String(ime))->tekst = t;
    };
    tekst("lblRacun", k.naslov);
    tekst("txtNapomenaZaPDV", k.napomena);
    tekst("txtOsnov", k.osnov);
    tekst("lblKupac", k.lblKupac);
    tekst("txtDatum", k.datum);
    tekst("txtOpis", k.opis);
    tekst("txtUkupno", k.ukupno);
    tekst("txtNapomena", napomena);
    sakrijKasse(r, "Section2", k.opis.size() < 6);
    sakrijKasse(r, "secUkupnoTekstualno", k.ukupno.size() < 6);
    sakrijKasse(r, "Section4", napomena.size() < 6);
    sakrijKasse(r, "secZaglavlje", !k.zaglavlje);
    sakrijKasse(r, "secUkupno", k.ukupno.isEmpty());
    RecordSet rs = NoviSkup();
    for (const kassaPisma::Red& x : k.redovi)
        rs.dodajRed({x.racun, x.osnovica, x.stopa, x.porez, x.ukupno});
    if (k.redovi.empty()) {
        rs.dodajRed({QString(), QVariant(), QVariant(), QVariant(), QVariant()});
        for (const char* ime : {"secZaglavlje", "secHeder", "secStavkaRacun", "secUkupno"})
            sakrijKasse(r, ime, true);
    }
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace zorel::rptPIS_Kassa
