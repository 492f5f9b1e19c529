/*
 * Lays out the order printout as named objects on report bands, fills in the firm's texts and
 * adjusts the result before printing. registruj hands the registry a builder, napravi, and a
 * source of sample rows, primerPorudzbenice. The detail objects are bound by name to the fields of
 * PoljaStampe, and later steps find objects by the names napravi gave them, so a renamed object or
 * field must be changed in both places. PrimeniObradu reads texts already set, so it has to follow
 * the filling of the texts, including UpisiFirmu.
 */
#include "sales/porudzbe/rptPorudzbenica_Ramin.h"

#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/stampa/OkvirStampe.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/modStampa.h"

#include <QDir>
#include <QFileInfo>

namespace zorel::rptPorudzbenica_Ramin {
namespace {

using namespace report;

constexpr int kSirinaPorudzbenice = 10900;
const QString kIznosPorudzbenice = QStringLiteral("##,##0.00");

Font fontPorudzbenice(double v, bool b = false) { return {QStringLiteral("ZurichCond"), v, b}; }

// Sets the format together with the alignment: called without a format it clears the one the
// object had. The same object is returned, so a call can wrap the expression that creates it.
Objekat& desno(Objekat& o, const QString& format = {}) {
    o.poravnanje = Poravnanje::Desno;
    o.format = format;
    return o;
}

// A picture of the folder, none when it is not there.
QString slikaPorudzbenice(const char* ime) {
    const QString folder = sesija().strSlikePath;
    // An empty setting and a lone "?" both count as no folder. The empty string returned is the
    // same path napravi gives the pictures at first.
    if (folder.isEmpty() || folder == u"?") return QString();
    const QString f = QDir(folder).filePath(QLatin1String(ime));
    return QFileInfo::exists(f) ? f : QString();
}

RecordSet primerPorudzbenice() {
    RecordSet rs = RecordSet::napravi(PoljaStampe());
    // Values stand in the order of PoljaStampe, and the last one is quantity times price rounded
    // to two decimals: 2.5 * 99.99 = 249.975, kept as 249.98. The second row adds a description
    // with a line break and a quantity of three decimals.
    rs.dodajRed({1.0, s("K-12:Olovka"), 2.5, s("kom"), 99.99, 249.98});
    rs.dodajRed({2.0, s("K-13:Sveska\rA4"), 3.333, s("kom"), 99.99, 333.27});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

// The order of the fields is the order in which a row's values are added. The names are repeated
// in the column table of napravi and in its sum.
QVector<PoljeDefinicija> PoljaStampe() {
    using namespace AdoTip;
    return {{s("So_Red_Br"), adDouble, 8},    {s("So_Opis"), adVarChar, 300},
            {s("So_Kolicina"), adDouble, 8},  {s("JM_Oznaka"), adVarChar, 15},
            {s("So_Prod_Cena"), adDouble, 8}, {s("So_Vrednost"), adDouble, 8}};
}

Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;  // the rows hold print texts
    const int w = kSirinaPorudzbenice;

    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 1900);
    z.slika(s("Picture1"), QString(), 0, 60, 2400, 1200);
    z.okvir(s("Box8"), 0, 0, w, 1850);
    // The texts beside the logo start at 2600 and are w - 2700 wide, so they end at 10800, 100
    // short of the box's right edge.
    z.tekst(s("txtAdresaFirme"), 2600, 60, w - 2700, 260, QString(), fontPorudzbenice(10, true));
    z.tekst(s("txtTelefoni"), 2600, 340, w - 2700, 260, QString(), fontPorudzbenice(9));
    z.tekst(s("txtEmail"), 2600, 620, w - 2700, 260, s("E-mail: "), fontPorudzbenice(9));
    z.tekst(s("lblTekRac"), 2600, 900, w - 2700, 260, QString(), fontPorudzbenice(9));
    z.tekst(s("Text31"), 2600, 1180, 1500, 260, s("Mati~ni broj:"), fontPorudzbenice(9));
    z.tekst(s("txtMaticniBroj"), 4150, 1180, 2000, 260, QString(), fontPorudzbenice(9, true));
    z.tekst(s("Text32"), 6300, 1180, 1700, 260, s("Registarski broj:"), fontPorudzbenice(9));
    z.tekst(s("txtRegistarskiBroj"), 8050, 1180, w - 8100, 260, QString(),
            fontPorudzbenice(9, true));
    z.tekst(s("Text33"), 2600, 1480, 1500, 260, s("[ifra delatnosti:"), fontPorudzbenice(9));
    z.tekst(s("txtSifraDelatnosti"), 4150, 1480, 2000, 260, QString(), fontPorudzbenice(9, true));
    z.tekst(s("Text6"), 6300, 1480, 1700, 260, s("PIB:"), fontPorudzbenice(9));
    z.tekst(s("txtPoreskiBroj"), 8050, 1480, w - 8100, 260, QString(), fontPorudzbenice(9, true));

    // A band of its own, because PrimeniObradu hides it whole when its only text is empty.
    Sekcija& od = r.dodajSekciju(s("secOpisDelatnosti"), Oblast::ZaglavljeIzvestaja, 320);
    od.tekst(s("txtOpisDelatnosti"), 0, 30, w, 260, QString(), fontPorudzbenice(9));

    Sekcija& br = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 1500);
    br.tekst(s("lblRacun"), 0, 150, 2300, 320, s("Porud`benica br:"), fontPorudzbenice(13, true));
    br.tekst(s("txtBrDok"), 2350, 150, 2300, 320, QString(), fontPorudzbenice(13, true));
    br.tekst(s("Text21"), 0, 550, 2300, 280, s("Datum:"), fontPorudzbenice(10));
    br.tekst(s("txtDatum"), 2350, 550, 2300, 280, QString(), fontPorudzbenice(10));
    br.slika(s("Picture2"), QString(), 4800, 100, 900, 900);
    br.tekst(s("txtNaziv"), 5900, 100, w - 5900, 280, QString(), fontPorudzbenice(10, true));
    br.tekst(s("txtMesto"), 5900, 420, w - 5900, 280, QString(), fontPorudzbenice(10));
    br.tekst(s("txtAdresa"), 5900, 740, w - 5900, 280, QString(), fontPorudzbenice(10));
    br.tekst(s("txtPIB"), 5900, 1060, w - 5900, 280, s("PIB: "), fontPorudzbenice(10));

    // The columns left to right.
    struct Kolona {
        // naslov and polje are object names, for the page heading and the detail row; natpis is
        // the printed caption and izvor the row field.
        const char* naslov;
        const char* natpis;
        const char* polje;
        const char* izvor;
        int levo, sirina;
        // True for right-aligned columns with a number format; the others may grow in height with
        // their text.
        bool broj;
    };
    const Kolona kolone[] = {
        {"Text45", "Br.", "Field1", "So_Red_Br", 0, 500, true},
        {"Text37", "Opis", "Field2", "So_Opis", 550, 4650, false},
        {"Text38", "Jm", "Field4", "JM_Oznaka", 5250, 600, false},
        {"Text34", "Koli~ina ", "Field3", "So_Kolicina", 5900, 1400, true},
        {"lblCena", "Cena", "fldCena", "So_Prod_Cena", 7350, 1650, true},
        {"Text1", "Vrednost", "Field5", "So_Vrednost", 9050, w - 9050, true},
    };
    // Both bands exist before the loop, since each column puts one object in either. zs is still
    // used after d is added, so an earlier band's reference has to outlive a later dodajSekciju.
    Sekcija& zs = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 400);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 280);
    for (const Kolona& k : kolone) {
        Objekat& n = zs.tekst(QLatin1String(k.naslov), k.levo, 60, k.sirina, 260,
                              QLatin1String(k.natpis), fontPorudzbenice(9, true));
        Objekat& p = d.polje(QLatin1String(k.polje), QLatin1String(k.izvor), k.levo, 10, k.sirina,
                             250, fontPorudzbenice(9));
        if (k.broj) {
            n.poravnanje = Poravnanje::Desno;
            // The ordinal prints whole, the other numbers with two decimals. For the quantity,
            // Field3, this is only a starting format: PrimeniObradu replaces it.
            desno(p, QLatin1String(k.izvor) == QLatin1String("So_Red_Br") ? s("0")
                                                                          : kIznosPorudzbenice);
        } else {
            p.mozeRasti = true;
        }
    }
    zs.linija(s("Line1"), 0, 360, w, 360);

    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 700);
    u.linija(s("Line2"), 0, 20, w, 20);
    // The sum's name is what Field6 is bound to just below; the two strings must stay equal.
    r.zbir(s("Suma_So_Vrednost"), s("So_Vrednost"));
    desno(u.polje(s("Field6"), s("Suma_So_Vrednost"), 9050, 60, w - 9050, 260,
                  fontPorudzbenice(9, true)),
          kIznosPorudzbenice);
    u.tekst(s("lblNapomena"), 0, 400, 1300, 260, s("Napomena:"), fontPorudzbenice(9));
    // The single carriage return marks a remark nobody has filled in; PrimeniObradu compares with
    // exactly this text.
    u.tekst(s("txtNapomena"), 1350, 400, w - 1350, 260, s("\r"), fontPorudzbenice(9)).mozeRasti =
        true;

    Sekcija& f = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 900);
    f.tekst(s("txtFirma"), 6300, 150, w - 6300, 280, QString(), fontPorudzbenice(10, true));
    f.tekst(s("txtDirektor"), 6300, 500, w - 6300, 280, QString(), fontPorudzbenice(10));
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    return r;
}

void PrimeniObradu(Izvestaj& r, bool knjizara) {
    // Objects are looked up by name and used at once, so every name here must exist in the report
    // napravi built.
    r.objekat(s("Picture1"))->putanja = slikaPorudzbenice("Logo.bmp");
    r.objekat(s("Picture2"))->putanja = slikaPorudzbenice("kvadrat.jpg");
    r.sekcija(s("secOpisDelatnosti"))->vidljiva =
        !r.objekat(s("txtOpisDelatnosti"))->tekst.isEmpty();
    r.objekat(s("Field3"))->format = knjizara ? s("##,##0") : s(kFormatKolicine);
    // Only the untouched carriage return hides the caption. Nothing here shows it again, so a
    // report has to come to this step with the caption still visible.
    if (r.objekat(s("txtNapomena"))->tekst == u"\r") r.objekat(s("lblNapomena"))->vidljiv = false;
}

void UpisiFirmu(Izvestaj& r) {
    using okvirStampe::Postavi;
    using okvirStampe::Tekst;
    const stampaIR::Firma f = stampaIR::UcitajFirmu();
    // The address is joined from street, postal code and town, then turned into print text as one
    // string. It is the only text converted here.
    Postavi(r, "txtAdresaFirme",
            okvirStampe::UYu(modStampa::SpojiAdresu(Tekst(f.pl, "Pl_Adresa"),
                                                    Tekst(f.pl, "Mes_Postanski_Broj"),
                                                    Tekst(f.pl, "MES_NAZIV"))));
    // The caption is part of the text, so it is written again together with the address.
    Postavi(r, "txtEmail", s("E-mail: ") + stampaIR::Adresa(Tekst(f.pl, "Pl_EMail")));
    Postavi(r, "txtTelefoni", f.telefoni);
    Postavi(r, "txtMaticniBroj", Tekst(f.pl, "Pl_Maticni_Broj"));
    Postavi(r, "txtRegistarskiBroj", Tekst(f.pl, "Pl_Registarski_Broj"));
    Postavi(r, "txtSifraDelatnosti", Tekst(f.pl, "Pl_Sifra_Delatnosti"));
    Postavi(r, "txtPoreskiBroj", Tekst(f.pl, "Pl_PIB"));
}

void registruj() { registrujIzvestaj({s("rptPorudzbenica_Ramin"), napravi, primerPorudzbenice}); }

}  // namespace zorel::rptPorudzbenica_Ramin
