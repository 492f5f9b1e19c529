/*
 * Builds the layout of the KR-1 consignment form and the record sets that feed it. napravi
 * declares the two sums first and then adds the sections, the detail fields coming from the same
 * column table whose positions the headings and totals follow. Layout and data meet only by column
 * name, so a source name in the table must also exist in NovaLista. Linije fills such a set from
 * the lines of a document and Primer from fixed sample rows. Several text objects are created
 * without content, to be found by their names.
 */
#include "sales/komision/rptKomision.h"

#include "data/Tekst.h"

namespace zorel::rptKomision {
namespace {

using namespace report;

Font fontKomision(double velicina, bool podebljan = false) {
    Font f;
    f.velicina = velicina;
    f.podebljan = podebljan;
    return f;
}

// Used for the totals; the column table repeats the same pattern as a literal, so a change here
// needs one there to keep amounts and totals alike.
const QString kIznosKomision = QStringLiteral("##,##0.00");
// The right edge of the form. The rightmost objects end on it, for example the page number at
// 10300 + 650 and the signature heading at 10100 + 850.
constexpr int kKrajKomision = 10950;

// ime names the object on the form, izvor the column of the record set it shows. Plain char
// pointers let the table be constexpr.
struct KolonaKomisiona {
    const char *ime, *izvor, *format;
    int levo, sirina;
    Poravnanje poravnanje;
};
// Each column starts 50 after the end of the one before: Opis ends at 550 + 3300 = 3850 and
// Zup_Red_Br starts at 3900. Widening one means moving those to its right, here, in the headings
// and in the totals.
constexpr KolonaKomisiona kKoloneKomisiona[] = {
    {"fldRedBr", "Red_Br", "", 0, 500, Poravnanje::Centar},
    {"fldOpis", "Opis", "", 550, 3300, Poravnanje::Levo},
    {"fldZupRedBr", "Zup_Red_Br", "", 3900, 600, Poravnanje::Centar},
    {"fldDatumIsplate", "Datum_Isplate", "dd.MM.yyyy", 4550, 1000, Poravnanje::Centar},
    {"fldIznosIsplate", "Iznos_Isplate", "##,##0.00", 5600, 1200, Poravnanje::Desno},
    {"fldDatumPovrata", "Datum_Povrata", "dd.MM.yyyy", 6850, 1000, Poravnanje::Centar},
    {"fldKolicinaPovrata", "Kolicina_Povrata", "##,##0.000", 7900, 900, Poravnanje::Desno},
    {"fldProdVred", "Prodajna_Vrednost_Povrata", "##,##0.00", 8850, 1200, Poravnanje::Desno}};

void zaglavljeKomisiona(Izvestaj& r) {
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 1700);
    z.tekst(s("txtNazivFirme"), 0, 0, 5500, 260, QString(), fontKomision(10, true));
    z.tekst(s("txtAdresaFirma"), 0, 270, 5500, 240, QString(), fontKomision(9));
    z.tekst(s("txtOpstinaFirme"), 0, 520, 5500, 240, QString(), fontKomision(9));
    z.tekst(s("lblDatumStampe"), 7600, 0, 1300, 240, s("Datum {tampe:"), fontKomision(8));
    Objekat& d =
        z.polje(s("fldDatumStampe"), Izvor::DatumStampe, 8950, 0, 2000, 240, fontKomision(8));
    d.format = s("dd.MM.yyyy");
    z.tekst(s("lblObrazac"), 8950, 270, 2000, 240, s("Obrazac KR-1"), fontKomision(8, true));
    z.tekst(s("txtRbrUKepu"), 8200, 520, 2750, 240, QString(), fontKomision(8));
    z.tekst(s("txtNaslov"), 0, 950, kKrajKomision, 400,
            s("EVIDENCIJA ISPLA]ENE I VRA]ENE KOMISIONE ROBE"), fontKomision(12, true))
        .poravnanje = Poravnanje::Centar;
}

void zaglavljeStraneKomisiona(Izvestaj& r) {
    Sekcija& h = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 760);
    // The positions repeat those of the detail columns. The two group headings span their columns
    // with the gaps: 2250 is 1000 + 50 + 1200 for date and amount, 3200 is 1000 + 50 + 900 + 50 +
    // 1200 for the return. The headings under them sit lower, at 380.
    struct Natpis {
        const char *ime, *tekst;
        int levo, vrh, sirina;
    } const natpisi[] = {{"lblRbr", "Rbr", 0, 250, 500},
                         {"lblNaziv", "Naziv robe", 550, 250, 3300},
                         {"lblRbrKR", "Rbr\riz KR", 3900, 130, 600},
                         {"lblIsplaceno", "Ispla}eno komitentu", 4550, 0, 2250},
                         {"lblDatumIsplate", "Datum", 4550, 380, 1000},
                         {"lblIznos", "Iznos", 5600, 380, 1200},
                         {"lblVraceno", "Vra}ena roba komitentu", 6850, 0, 3200},
                         {"lblDatumPovrata", "Datum ", 6850, 380, 1000},
                         {"lblKolicina", "Koli~ina", 7900, 380, 900},
                         {"lblProdVred", "Prod.vred\rsa PDV i provizijom", 8850, 250, 1200},
                         {"lblPotpis", "Potpis\rkomitenta", 10100, 130, 850}};
    for (const Natpis& n : natpisi) {
        // A heading of two lines wraps at its break, inside its width; one of a line stands
        // over nothing below it.
        QString tekst = QLatin1String(n.tekst);
        // replace changes tekst itself, so the test for a line break below already finds the new
        // character.
        Objekat& o = h.tekst(s(n.ime), n.levo, n.vrh, n.sirina, 240, tekst.replace(u'\r', u'\n'),
                             fontKomision(7, true));
        o.poravnanje = Poravnanje::Centar;
        o.mozeRasti = tekst.contains(u'\n');
    }
    h.linija(s("linZaglavlje"), 0, 740, kKrajKomision, 740);
}

void podnozjeKomisiona(Izvestaj& r) {
    Sekcija& f = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 2900);
    f.linija(s("linUkupno"), 0, 20, kKrajKomision, 20);
    f.tekst(s("lblUkupno"), 3900, 60, 1600, 260, s("Ukupno:"), fontKomision(9, true));
    // The sources are the names given to zbir in napravi, and the left edges are those of the two
    // amount columns, which puts each total under its column.
    for (const auto& [ime, izvor, levo] : {std::tuple{"fldSumIsplate", "sumIsplate", 5600},
                                           std::tuple{"fldSumProdVred", "sumProdVred", 8850}}) {
        Objekat& o = f.polje(s(ime), s(izvor), levo, 60, 1200, 260, fontKomision(9, true));
        o.format = kIznosKomision;
        o.poravnanje = Poravnanje::Desno;
    }
    f.tekst(s("txtNazivKomitenta"), 0, 450, 5500, 260, QString(), fontKomision(9));
    f.tekst(s("txtSedisteKomitenta"), 0, 720, 6000, 260, QString(), fontKomision(9));
    f.tekst(s("txtDatum"), 0, 990, 3000, 260, QString(), fontKomision(9));
    f.tekst(s("lblProdVredIsplaceneRobe"), 5600, 450, 3200, 260,
            s("Prodajna vrednost ispla}ene robe:"), fontKomision(9));
    Objekat& v =
        f.tekst(s("txtProdVredIsplaceneRobe"), 8850, 450, 1200, 260, QString(), fontKomision(9));
    v.poravnanje = Poravnanje::Desno;
    f.tekst(s("lblKomitent"), 500, 1500, 3000, 260, s("Komitent"), fontKomision(9));
    f.linija(s("linKomitent"), 500, 2000, 3500, 2000);
    f.tekst(s("lblKomisionar"), 7450, 1500, 3000, 260, s("Komisionar"), fontKomision(9));
    f.linija(s("linKomisionar"), 7450, 2000, 10450, 2000);
    f.tekst(s("lblPovracaj"), 0, 2300, kKrajKomision, 260,
            s("Vlasniku - komitentu izvr{en povra}aj neprodate robe ili izvr{ena isplata u "
              "celini"),
            fontKomision(8));
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.ime = s("rptKomision");
    // The names declared here are what the footer fields refer to; renaming one means changing
    // podnozjeKomisiona as well.
    r.zbir(s("sumIsplate"), s("Iznos_Isplate"));
    r.zbir(s("sumProdVred"), s("Prodajna_Vrednost_Povrata"));
    zaglavljeKomisiona(r);
    zaglavljeStraneKomisiona(r);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 280);
    for (const KolonaKomisiona& k : kKoloneKomisiona) {
        Objekat& o =
            d.polje(s(k.ime), QLatin1String(k.izvor), k.levo, 0, k.sirina, 260, fontKomision(8));
        o.format = QLatin1String(k.format);
        o.poravnanje = k.poravnanje;
        // Only the description may grow in height, since article code and name together can exceed
        // its width.
        if (QLatin1String(k.izvor) == QLatin1String("Opis")) o.mozeRasti = true;
    }
    podnozjeKomisiona(r);
    Sekcija& p = r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 300);
    p.tekst(s("lblStr"), 9900, 20, 400, 240, s("str."), fontKomision(8));
    p.polje(s("fldStrana"), Izvor::Strana, 10300, 20, 650, 240, fontKomision(8));
    return r;
}

// Primer and Linije add rows by position, so their values must follow this column order exactly.
// Jm_Oznaka is carried in the data though no detail field shows it.
RecordSet NovaLista() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Red_Br"), adInteger, 4},
                               {s("Opis"), adVarWChar, 250},
                               {s("Zup_Red_Br"), adInteger, 4},
                               {s("Datum_Isplate"), adDBTimeStamp, 8},
                               {s("Iznos_Isplate"), adDouble, 8},
                               {s("Datum_Povrata"), adDBTimeStamp, 8},
                               {s("Kolicina_Povrata"), adDouble, 8},
                               {s("Jm_Oznaka"), adVarWChar, 15},
                               {s("Prodajna_Vrednost_Povrata"), adDouble, 8}});
}

RecordSet Primer() {
    RecordSet r = NovaLista();
    const QDateTime d(QDate(2026, 6, 20), QTime(0, 0));
    r.dodajRed({1, s("A1 : Artikal"), 3, d, 3.333 * 99.99, QVariant(), 0.0, s("kom"), 0.0});
    r.dodajRed({2, s("B2 : Drugi"), 4, QVariant(), -20.02, d, 2.5, s("kg"), 2.5 * 12.34});
    r.zavrsiUcitavanje();
    return r;
}

RecordSet Linije(const RecordSet& stavke) {
    RecordSet r = NovaLista();
    // Walking a clone leaves the cursor of the caller's set alone. A set that is not open gives an
    // empty list, not an error.
    for (RecordSet st = stavke.Clone(); st.IsOpen() && !st.Eof(); st.MoveNext()) {
        // st is captured by reference, so each call reads the row the loop stands on.
        const auto v = [&st](const char* p) { return st.value(QLatin1String(p)); };
        r.dodajRed({v("Skr_Red_Br"),
                    QVariant(v("Rob_Sifra").toString() + s(" : ") + v("Rob_NAZIV").toString()),
                    v("Zup_Red_Br"), v("Skr_Datum_Isplate"), v("Skr_Iznos_Isplate"),
                    v("Skr_Datum_Povrata"), v("Skr_Kolicina_Povrata"), v("Jm_Oznaka"),
                    v("Skr_Prodajna_Vrednost_Povrata")});
    }
    r.zavrsiUcitavanje();
    return r;
}

}  // namespace zorel::rptKomision
