/*
 * Builds two landscape report layouts and registers each with a function that makes sample rows.
 * The builders place objects at fixed twip positions and return the layout by value; no payroll
 * rows are read here. The names in kMeseciM4 hold it together: from a month's name come the column
 * head, the detail field, the sum and the footer field that prints the sum, so they have to agree
 * with the row set's field names. Texts created empty, such as txtGodina, wait for the caller to
 * fill them by name.
 */
#include "payroll/stampa/rptM4Pomocni.h"

#include "data/RecordSet.h"
#include "data/Tekst.h"
#include "payroll/plate/M4PomocniZbirni.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

namespace zorel::rptM4Pomocni {
namespace {

using namespace report;
using payroll::kMeseciM4;

constexpr int kSirinaM4 = kA4Visina - 480 - 476;  // landscape, inside the margins
constexpr int kUvlacenjeM4 = 500;

Font fontM4(double v, bool b = false) { return fontTabele(v, b); }

// A null value reads as 0 through toInt. A row without its order is therefore not a main row,
// while a row with order 1 and no sub-order is one.
int ceoM4(const Kontekst& k, const char* polje) { return k.vrednost(s(polje)).toInt(); }
bool glavni(const Kontekst& k) {
    return ceoM4(k, "Sop_Red_Br") > 0 && ceoM4(k, "Sop_Pod_Red_Br") == 0;
}
// The exact negation of glavni, so two objects sharing a spot under these conditions never print
// over each other, and every row gets one of them.
bool ostali(const Kontekst& k) { return !glavni(k); }

void polozeno(Izvestaj& r) {
    r.strana.orijentacija = Orijentacija::Polozeno;
    r.poljaUYu = true;  // the callers' texts are 7-bit, as the layout's own
}

// An amount column: right aligned, two decimals.
Objekat& iznos(Sekcija& sec, const QString& ime, const QString& izvor, int levo, int vrh,
               int sirina, bool b = false) {
    Objekat& o = sec.polje(ime, izvor, levo, vrh, sirina, 200, fontM4(7, b));
    o.format = s("##,##0.00");
    o.poravnanje = Poravnanje::Desno;
    return o;
}

// The thirteen column heads from `levo`, each `sirina` wide.
void naslovi(Sekcija& h, int levo, int sirina, int vrh) {
    for (std::size_t i = 0; i < kMeseciM4.size(); ++i)
        h.tekst(s("lbl") + QLatin1String(kMeseciM4[i]), levo + int(i) * sirina, vrh, sirina, 220,
                QLatin1String(kMeseciM4[i]), fontM4(7, true))
            .poravnanje = Poravnanje::Desno;
    h.linija(s("linNaslovi"), 0, vrh + 240, kSirinaM4, vrh + 240);
}

void brojStraneM4(Izvestaj& r) {
    Sekcija& p = r.dodajSekciju(s("secPodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    p.tekst(s("lblStrana"), kSirinaM4 - 1500, 40, 1500, 220, s("str. {N}"), fontM4(8)).poravnanje =
        Poravnanje::Desno;
}

void naslov(Sekcija& z, const char* tekst) {
    z.tekst(s("lblNaslov"), 0, 350, 7000, 320, s(tekst), fontM4(12, true));
    z.tekst(s("txtGodina"), 7000, 350, 4000, 320, QString(), fontM4(12, true));
}

// Left edge and width of the amount columns. Thirteen of them end at 3400 + 13 * 960 = 15880 and
// at 2000 + 13 * 1060 = 15780; both ends have to stay within kSirinaM4.
constexpr int kLevoPojedinacni = 3400, kKolonaPojedinacni = 960;
constexpr int kLevoZbirni = 2000, kKolonaZbirni = 1060;

RecordSet primerPojedinacnog() {
    QVector<PoljeDefinicija> p{{s("Sort"), AdoTip::adInteger, 4},
                               {s("Sop_Red_Br"), AdoTip::adInteger, 4},
                               {s("Sop_Pod_Red_Br"), AdoTip::adInteger, 4},
                               {s("Sop_Naziv"), AdoTip::adVarChar, 70}};
    for (const char* m : kMeseciM4) p.push_back({QLatin1String(m), AdoTip::adDouble, 8});
    RecordSet rs = RecordSet::napravi(p);
    // Values go in the order of p: four leading fields, then thirteen amounts. grupa (order 1,
    // sub-order 0) passes glavni, stavka (0 and 1) does not and carries 333.27 in the third amount
    // column.
    QVector<QVariant> grupa{1, 1, 0, s("Redovan rad")}, stavka{1, 0, 1, s("Rad po vremenu")};
    for (int i = 0; i < 13; ++i) {
        grupa.push_back(QVariant());
        stavka.push_back(i == 2 ? QVariant(333.27) : QVariant());
    }
    rs.dodajRed(grupa);
    rs.dodajRed(stavka);
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet primerZbirnog() {
    RecordSet rs = payroll::NoviRsM4PomocniZbirni();
    QVector<QVariant> red{s("Peri} Ana")};
    // Five groups of thirteen amounts: i % 13 == 2 holds at 2, 15, 28, 41 and 54, the third place
    // of each run. With the name that makes 66 values, to match the columns of
    // NoviRsM4PomocniZbirni.
    for (int i = 0; i < 65; ++i) red.push_back(i % 13 == 2 ? QVariant(99.99) : QVariant());
    rs.dodajRed(red);
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

Izvestaj rptM4Pomocni() {
    Izvestaj r;
    r.ime = s("rptM4Pomocni");
    polozeno(r);
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 2050);
    z.tekst(s("lblFirma"), 0, 0, 900, 240, s("Firma"), fontM4(8));
    z.tekst(s("txtFirma"), 900, 0, 6000, 260, QString(), fontM4(10, true));
    z.tekst(s("lblMaticniBroj"), 7200, 0, 1500, 240, s("Maticni broj"), fontM4(8));
    z.tekst(s("txtMaticniBroj"), 8700, 0, 2500, 240, QString(), fontM4(8));
    naslov(z, "Godi{nja obra~unska lista zarade radnika za ");
    const auto podatak = [&](const char* lbl, const char* tekst, const char* txt, int levo,
                             int vrh) {
        z.tekst(s(lbl), levo, vrh, 1700, 240, s(tekst), fontM4(8));
        z.tekst(s(txt), levo + 1700, vrh, 3500, 240, QString(), fontM4(8, true));
    };
    podatak("lblRadnik", "Radnik:", "txtIme", 0, 850);
    podatak("lblAdresa", "Adresa:", "txtAdresa", 0, 1100);
    podatak("lblRadnoMesto", "Radno mesto:", "txtRadnoMesto", 0, 1350);
    podatak("lblRadniStaz", "Radni sta`:", "txtRadniStaz", 0, 1600);
    podatak("lblBrojBodova", "Broj bodova:", "txtStart", 5600, 850);
    podatak("lblTekuciRacun", "Teku}i ra~un:", "txtTR", 5600, 1100);
    podatak("lblSSS", "Stru~na sprema:", "txtSSS", 5600, 1350);
    podatak("lblKoeficijent", "Koeficijent:", "txtKoeficijent", 5600, 1600);

    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 300);
    h.tekst(s("lblRbr"), 0, 0, 600, 220, s("Rbr"), fontM4(7, true));
    h.tekst(s("lblElement"), 700, 0, 2600, 220, s("Element"), fontM4(7, true));
    naslovi(h, kLevoPojedinacni, kKolonaPojedinacni, 0);

    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 220);
    // The font is set per object, so bold and plain orders need two objects over the same Sort
    // field. The first sample row prints a bold 1, the second prints 1, the dot and 1, read as
    // 1.1.
    Objekat& rbG = d.polje(s("fldRedBr"), s("Sort"), 0, 0, 300, 200, fontM4(7, true));
    rbG.uslov = glavni;
    Objekat& rbO = d.polje(s("fldRedBrStavke"), s("Sort"), 0, 0, 300, 200, fontM4(7));
    rbO.uslov = ostali;
    d.tekst(s("txtTacka"), 300, 0, 80, 200, s("."), fontM4(7)).uslov = ostali;
    Objekat& pod = d.polje(s("fldPodRedBr"), s("Sop_Pod_Red_Br"), 380, 0, 300, 200, fontM4(7));
    pod.uslov = ostali;
    // The references are used after more objects joined d, so this relies on a section keeping its
    // objects in place as it grows.
    for (Objekat* o : {&rbG, &rbO, &pod}) o->format = s("0");
    d.polje(s("txtNaziv"), s("Sop_Naziv"), 700, 0, 2600, 200, fontM4(7)).uslov = glavni;
    // The indent also comes off the width: 700 + 500 + 2100 ends at 3300, as the main row's text
    // does, short of the first amount at 3400.
    d.polje(s("txtNaziv"), s("Sop_Naziv"), 700 + kUvlacenjeM4, 0, 2600 - kUvlacenjeM4, 200,
            fontM4(7))
        .uslov = ostali;
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 320);
    u.linija(s("linUkupno"), 0, 20, kSirinaM4, 20);
    u.tekst(s("lblUkupno"), 700, 60, 2600, 220, s("Ukupno:"), fontM4(7, true));
    // One pass wires a month through: the detail field reads m, the sum Suma_ + m gathers it, and
    // the footer field finds that sum by the same name. Renaming one means renaming the others.
    for (std::size_t i = 0; i < kMeseciM4.size(); ++i) {
        const QString m = QLatin1String(kMeseciM4[i]);
        const int levo = kLevoPojedinacni + int(i) * kKolonaPojedinacni;
        iznos(d, s("fld") + m, m, levo, 0, kKolonaPojedinacni);
        r.zbir(s("Suma_") + m, m);
        iznos(u, s("fldSuma_") + m, s("Suma_") + m, levo, 60, kKolonaPojedinacni, true);
    }
    brojStraneM4(r);
    return r;
}

Izvestaj rptM4PomocniZbirni() {
    Izvestaj r;
    r.ime = s("rptM4PomocniZbirni");
    polozeno(r);
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 800);
    z.tekst(s("txtFirma"), 0, 0, 7000, 260, QString(), fontM4(10, true));
    z.tekst(s("txtMaticniBroj"), 7200, 0, 4000, 240, QString(), fontM4(8));
    naslov(z, "Godi{nja obra~unska lista zarada radnika za ");
    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 300);
    h.tekst(s("lblRadnik"), 0, 0, 1900, 220, s("Radnik"), fontM4(7, true));
    naslovi(h, kLevoZbirni, kKolonaZbirni, 0);

    // Matched to kGrupeM4 by position, so the order must be the same in both. A sixth group would
    // index past this array and outgrow the section heights, which count on 5 * 200.
    constexpr std::array<const char*, 5> kLinije{
        "Bruto:", "Neto:", "PIO:", "Bruto (naknada):", "PIO (naknada):"};
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240 + 5 * 200 + 60);
    d.polje(s("txtNaziv"), s("Naziv"), 0, 0, 8000, 220, fontM4(8, true));
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 120 + 5 * 200 + 240);
    u.linija(s("linUkupno"), 0, 20, kSirinaM4, 20);
    u.tekst(s("lblUkupno"), 0, 60, 1900, 220, s("Ukupno:"), fontM4(8, true));
    for (std::size_t g = 0; g < payroll::kGrupeM4.size(); ++g) {
        const int vrh = 240 + int(g) * 200;
        const QString grupa = QLatin1String(payroll::kGrupeM4[g]);
        d.tekst(s("lbl") + grupa.mid(1), 200, vrh, 1800, 200, s(kLinije[g]), fontM4(7));
        u.tekst(s("lblUkupno") + grupa.mid(1), 200, vrh + 60, 1800, 200, s(kLinije[g]), fontM4(7));
        for (std::size_t i = 0; i < kMeseciM4.size(); ++i) {
            // Field names join the month and the whole group string, whereas the label names above
            // drop the group's first character with mid(1).
            const QString ime = QLatin1String(kMeseciM4[i]) + grupa;
            const int levo = kLevoZbirni + int(i) * kKolonaZbirni;
            iznos(d, s("fld") + ime, ime, levo, vrh, kKolonaZbirni);
            r.zbir(s("Suma_") + ime, ime);
            iznos(u, s("fldSuma_") + ime, s("Suma_") + ime, levo, vrh + 60, kKolonaZbirni, true);
        }
    }
    d.linija(s("linOsoba"), 0, 240 + 5 * 200 + 30, kSirinaM4, 240 + 5 * 200 + 30);
    brojStraneM4(r);
    return r;
}

void registruj() {
    registrujIzvestaj({s("rptM4Pomocni"), &rptM4Pomocni, &primerPojedinacnog});
    registrujIzvestaj({s("rptM4PomocniZbirni"), &rptM4PomocniZbirni, &primerZbirnog});
}

}  // namespace zorel::rptM4Pomocni
