/*
 * Builds and fills the two landscape prints of a partner's card. A shared base makes the header,
 * headings and detail fields from a column table; each napravi() adds its own adjustments, sums
 * and page number, and each Slozi() writes the header texts before laying out the rows. The plain
 * card prints the list it is given; the euro card reads its own, and Redovi() tells it whether the
 * euro columns can be shown. Objects are looked up by prefix and field name, so a field renamed in
 * a column table must be renamed wherever it is looked up.
 */
#include "finance/kartice/rptPlKartica.h"

#include "core/modStandardneFunkcije.h"
#include "data/Poruke.h"
#include "data/Tekst.h"
#include "finance/kartice/ListaKartice.h"
#include "finance/kartice/StampaKartice.h"
#include "finance/kartice/clsPLKartica.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/valute/clsKurs.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel {
namespace {

using namespace report;
using modStandardneFunkcije::DajTekstPolja;
using StampaKartice::font;
using StampaKartice::Kolona;

const QString kIznosRptPlKartica = QStringLiteral("##,##0.00");
// Both layouts are landscape: the width inside the margins.
constexpr int kSirinaRptPlKartica = kA4Visina - 956;

// The report header of both layouts; the firm is filled at layout time.
void zaglavljeRptPlKartica(Izvestaj& r, int sirina) {
    r.strana.orijentacija = Orijentacija::Polozeno;
    Sekcija& z = r.dodajSekciju(s("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1500);
    StampaKartice::ZaglavljeFirme(z, sirina);
    z.tekst(s("txtNaslov"), 0, 620, sirina, 360, s("Finansijska kartica poslovnog partnera"),
            font(13, true))
        .poravnanje = Poravnanje::Centar;
    z.tekst(s("lblNaDan"), sirina - 2900, 300, 1400, 240, s("Na dan:"), font(8));
    z.polje(s("fldNaDan"), Izvor::DatumStampe, sirina - 1500, 300, 1500, 240, font(8)).format =
        s("dd.MM.yyyy");
    z.tekst(s("txtPl"), 0, 1050, sirina - 3000, 260, QString(), font(9, true));
    z.tekst(s("txtPredracuni"), sirina - 2900, 1050, 2900, 260, s(" "), font(9));
}

// Sums of the named columns in the report footer, under the fields of the detail section.
void sumeRptPlKartica(Izvestaj& r, std::initializer_list<const char*> polja) {
    Sekcija& f = r.dodajSekciju(s("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 360);
    Sekcija* d = r.sekcija(s("Detalji"));
    for (const char* p : polja) {
        const QString polje = QLatin1String(p);
        // Each sum takes its left edge and width from the detail field of the same name, so the
        // detail fields must exist before this runs and every name passed in must be one of the
        // layout's columns.
        const Objekat* o = d->objekat(s("fld") + polje);
        r.zbir(s("Suma") + polje, polje);
        Objekat& z = f.polje(s("fldSuma") + polje, s("Suma") + polje, o->levo, 60, o->sirina, 240,
                             font(8, true));
        z.format = kIznosRptPlKartica;
        z.poravnanje = Poravnanje::Desno;
    }
    f.linija(s("linSume"), 0, 20, kSirinaRptPlKartica, 20);
}

// Both layouts: the header, the column titles of that height over the detail fields.
Izvestaj osnovaRptPlKartica(std::span<const Kolona> kolone, int visinaNaslova) {
    Izvestaj r;
    r.poljaUYu = true;
    zaglavljeRptPlKartica(r, kSirinaRptPlKartica);
    Sekcija& zs = r.dodajSekciju(s("ZaglavljeStrane"), Oblast::ZaglavljeStrane, visinaNaslova + 20);
    Sekcija& d = r.dodajSekciju(s("Detalji"), Oblast::Detalji, 240);
    const int w = StampaKartice::Kolone(zs, 0, visinaNaslova, d, kolone);
    zs.linija(s("linZaglavlje"), 0, visinaNaslova + 10, w, visinaNaslova + 10);
    return r;
}

void upisiRptPlKartica(Izvestaj& r, const rptPlKartica::Zaglavlje& z) {
    // UpisiFirmu has to come first: the next two lines convert the firm's name and address that it
    // has put in place.
    modStampa::UpisiFirmu(r);
    r.objekat(s("txtNaziv"))->tekst = StampaKartice::uYu(r.objekat(s("txtNaziv"))->tekst);
    r.objekat(s("txtAdresa"))->tekst = StampaKartice::uYu(r.objekat(s("txtAdresa"))->tekst);
    r.objekat(s("txtNaslov"))->tekst = z.naslov;
    r.objekat(s("txtPl"))->tekst = z.partner;
    r.objekat(s("txtPredracuni"))->tekst = z.predracuni;
}

// The field names become the fld and lbl object names, so Uplata and Napomena here are what
// napravi() looks up. The widths add up to 14000.
const Kolona kKartica[] = {
    {"Datum", "Datum", 850, "dd.MM.yy"},
    {"Opis", "Opis", 700, ""},
    {"Red_Br", "Rbr.", 550, ""},
    {"Br_Dok", "Br.Dok.", 1100, ""},
    {"Duguje", "Duguje", 1300, "##,##0.00"},
    {"Potrazuje", "Potra`uje", 1300, "##,##0.00"},
    {"Stanje", "Stanje", 1300, "##,##0.00"},
    {"Napomena", "Napomena", 3200, ""},
    {"Uplata", "Uplata", 1200, "##,##0.00"},
    {"Datum_Valute", "Valuta", 850, "dd.MM.yy"},
    {"Lager", "Lager/TR", 1650, ""},
};

// The line breaks make two-line headings, so this layout needs a heading height of 500 where the
// other has 300. Stanje_EUR has no format because Redovi() delivers it as finished text.
const Kolona kEur[] = {
    {"Datum", "Datum", 850, "dd.MM.yy"},
    {"Opis", "Dokument", 900, ""},
    {"Red_Br", "Rbr.\ndok.", 600, ""},
    {"Br_Dok", "Br.Dok.", 1200, ""},
    {"Duguje", "Duguje\n(dinari)", 1450, "##,##0.00"},
    {"Potrazuje", "Potra`uje\n(dinari)", 1450, "##,##0.00"},
    {"Stanje", "Stanje\n(dinari)", 1450, "##,##0.00"},
    {"Duguje_EUR", "Duguje\n(eur)", 1350, "##,##0.00"},
    {"Potrazuje_EUR", "Potra`uje\n(eur)", 1350, "##,##0.00"},
    {"Stanje_EUR", "Stanje\n(eur)", 1350, ""},
    {"Kurs", "Kurs", 1000, "##,##0.0000"},
};

}  // namespace

namespace rptPlKartica {

QString Naslov(const QString& tip) {
    if (tip == QLatin1String("kupci")) return s("Finansijska kartica kupca");
    if (tip == QLatin1String("dobavljaci")) return s("Finansijska kartica dobavlja~a");
    return s("Finansijska kartica poslovnog partnera");
}

// A positive plId picks the legal person, and flId is then ignored. The natural person's name
// comes from the caller and only the place and JMBG from the record, so the text starts with
// flNaziv even when no record is found.
QString Partner(int plId, int flId, const QString& flNaziv) {
    const auto t = [](const RecordSet& rs, const char* ime) {
        const int i = rs.indeksPolja(QLatin1String(ime));
        return rs.IsOpen() && !rs.Eof() && i >= 0 ? DajTekstPolja(rs.value(i)) : QString();
    };
    using StampaKartice::uYu;
    if (plId > 0) {
        clsPravnaLica_BUS pl;
        pl.Vidi(plId);
        const RecordSet& r = pl.rsJedno;
        return t(r, "Pl_Sifra") + s(" : ") + uYu(t(r, "Pl_Naziv")) + s("; ") +
               uYu(t(r, "MES_NAZIV")) + s("; ") + s("PIB: ") + t(r, "Pl_PIB");
    }
    clsFizickaLica_BUS fl;
    fl.Vidi(flId);
    const RecordSet& r = fl.rsJedno;
    return uYu(flNaziv) + s("; ") + uYu(t(r, "MES_NAZIV")) + s("; ") + s("JMBG: ") +
           t(r, "Fl_JMBG");
}

Izvestaj napravi(bool uplate) {
    Izvestaj r = osnovaRptPlKartica(kKartica, 300);
    Sekcija& zs = *r.sekcija(s("ZaglavljeStrane"));
    Sekcija& d = *r.sekcija(s("Detalji"));
    zs.objekat(s("lblUplata"))->ime = s("txtUplata");
    // The note of a payment row takes the payment's colour.
    Objekat& uplata = *d.objekat(s("fldUplata"));
    uplata.boja = QColor(0, 0, 192);
    Objekat& napomena = *d.objekat(s("fldNapomena"));
    // A null Uplata converts to 0 and counts as no payment. The test looks at the row, not at
    // uplate, so the note is coloured even when the column is not asked for.
    const auto imaUplatu = [](const Kontekst& k) {
        return k.vrednost(s("Uplata")).toDouble() != 0;
    };
    // The copy is taken before napomena gets its own condition and so has the same place and
    // width. The two conditions are opposites: a row with Uplata 500 prints only the coloured
    // note, one with 0 only the plain one.
    Objekat obojena = napomena;
    obojena.ime = s("fldNapomenaUplate");
    obojena.boja = uplata.boja;
    obojena.uslov = imaUplatu;
    napomena.uslov = [imaUplatu](const Kontekst& k) { return !imaUplatu(k); };
    d.objekti.push_back(obojena);
    if (!uplate) {
        zs.objekat(s("txtUplata"))->vidljiv = false;
        uplata.vidljiv = false;
    }
    sumeRptPlKartica(r, {"Duguje", "Potrazuje"});
    StampaKartice::BrojStrane(r, kSirinaRptPlKartica);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(const RecordSet& lista, const Zaglavlje& z, bool uplate) {
    Izvestaj r = napravi(uplate);
    upisiRptPlKartica(r, z);
    return r.slozi(modRs::KopirajRsUYu(lista));
}

}  // namespace rptPlKartica

namespace rptPlKarticaEUR {

RecordSet Redovi(RecordSet kartica, bool* bezKursa) {
    using namespace AdoTip;
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
    RecordSet z = RecordSet::napravi(
        {t("Datum", adDate, 8), t("Opis", adVarWChar, 70), t("Red_Br", adInteger, 4),
         t("Br_Dok", adVarWChar, 20), t("Duguje", adDouble, 8), t("Potrazuje", adDouble, 8),
         t("Stanje", adDouble, 8), t("Kurs", adDouble, 8), t("Duguje_EUR", adDouble, 8),
         t("Potrazuje_EUR", adDouble, 8), t("Stanje_EUR", adVarWChar, 20),
         t("Napomena", adVarWChar, 250)});
    const clsKurs::KurseviDana kursevi = ListaKartice::KurseviLinija(s("EUR"), kartica);
    double tekuci = 0;
    if (kartica.IsOpen() && kartica.RecordCount() > 0) {
        // The first line's rate decides for the whole card: if it is 0 or less, tekuci is never
        // raised in the loop and each row leaves its rate and euro fields null.
        kartica.MoveFirst();
        tekuci = kursevi.kurs(kartica.value(s("Datum")).toDateTime());
    }
    if (bezKursa) *bezKursa = tekuci <= 0;
    double stanje = 0, stanjeEur = 0;
    if (kartica.IsOpen())
        for (kartica.MoveFirst(); !kartica.Eof(); kartica.MoveNext()) {
            const QDateTime dan = kartica.value(s("Datum")).toDateTime();
            const QVariant d = kartica.value(s("Duguje")), p = kartica.value(s("Potrazuje"));
            // A null amount counts as 0 in the balance but is passed on as null to its own column.
            stanje += d.toDouble() - p.toDouble();
            QVariant kursReda, dEur, pEur, sEur;
            if (tekuci > 0) {
                const double k = kursevi.kurs(dan);
                // A line without a rate uses the last good one, with a message for each such line:
                // if the first line had 117 and the second has no rate, the second is also divided
                // by 117.
                if (k <= 0)
                    Poruke::PrikaziPoruku(
                        2, 2, s("Kartica"),
                        s("Nemate kurs na dan: ") + dan.toString(s("dd.MM.yyyy")));
                else
                    tekuci = k;
                // The euro balance adds up converted lines and is not the dinar balance at one
                // rate. A debit of 11,700 at 117 gives 100 and a credit of 11,800 at 118 takes 100
                // off, so the euro balance is 0 and prints as the dash while the dinar balance is
                // -100.
                stanjeEur += d.toDouble() / tekuci - p.toDouble() / tekuci;
                kursReda = tekuci;
                dEur = d.isNull() ? QVariant() : QVariant(d.toDouble() / tekuci);
                pEur = p.isNull() ? QVariant() : QVariant(p.toDouble() / tekuci);
                sEur = stanjeEur == 0 ? s("-  ") : formatirajBroj(stanjeEur, kIznosRptPlKartica);
            }
            z.dodajRed({dan, DajTekstPolja(kartica.value(s("Opis"))).left(70),
                        kartica.value(s("Red_Br")),
                        DajTekstPolja(kartica.value(s("Br_Dok"))).left(20), d, p, stanje, kursReda,
                        dEur, pEur, sEur, DajTekstPolja(kartica.value(s("Napomena"))).left(250)});
        }
    z.zavrsiUcitavanje();
    return z;
}

Izvestaj napravi(bool euri) {
    Izvestaj r = osnovaRptPlKartica(kEur, 500);
    r.objekat(s("fldStanje_EUR"))->poravnanje = Poravnanje::Desno;
    r.objekat(s("lblStanje_EUR"))->poravnanje = Poravnanje::Desno;
    // Both balances are running figures, so a sum of them would mean nothing; only the turnover
    // columns get a footer sum.
    sumeRptPlKartica(r, {"Duguje", "Potrazuje", "Duguje_EUR", "Potrazuje_EUR"});
    // Hiding leaves the dinar columns where they are. Stanje_EUR and Kurs have no footer sum,
    // hence the check on that lookup.
    if (!euri)
        for (const char* p : {"Duguje_EUR", "Potrazuje_EUR", "Stanje_EUR", "Kurs"}) {
            r.objekat(s("lbl") + QLatin1String(p))->vidljiv = false;
            r.objekat(s("fld") + QLatin1String(p))->vidljiv = false;
            if (Objekat* o = r.objekat(s("fldSuma") + QLatin1String(p))) o->vidljiv = false;
        }
    StampaKartice::BrojStrane(r, kSirinaRptPlKartica);
    return r;
}

std::shared_ptr<StranicaModel> Slozi(int plId, int flId, const QString& tip, const QDateTime& od,
                                     const QDateTime& doDana, const rptPlKartica::Zaglavlje& z) {
    clsPLKartica k;
    k.NapuniListu(plId, flId, tip, od, doDana, false);
    bool bezKursa = false;
    // bezKursa also comes back true for an empty card, so the message waits for at least one row;
    // the euro columns are left out in both cases.
    const RecordSet redovi = Redovi(k.rsLista, &bezKursa);
    if (bezKursa && redovi.RecordCount() > 0)
        Poruke::PrikaziPoruku(2, 2, s("Kartica"),
                              s("Nemate kurs na dan: ") +
                                  redovi.value(s("Datum")).toDateTime().toString(s("dd.MM.yyyy")));
    Izvestaj r = napravi(!bezKursa);
    upisiRptPlKartica(r, z);
    return r.slozi(modRs::KopirajRsUYu(redovi));
}

}  // namespace rptPlKarticaEUR
}  // namespace zorel
