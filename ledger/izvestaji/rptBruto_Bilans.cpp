/*
 * Builds the trial balance print as a report definition and shows it. napravi declares formulas,
 * three nested groups over the first one, two and three characters of the account, their sums and
 * then the sections, which refer to these by name; the rows come in only when Prikazi passes them
 * to slozi. Rows whose account begins with a small "a" are class rows: they share one outer group
 * value, whose header and footer appear whatever the options say. The other group bands depend on
 * the options in Postavke and on the names in rsKonta.
 */
#include "ledger/izvestaji/rptBruto_Bilans.h"

#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::rptBruto_Bilans {

using namespace report;
using ledger::izvestaji::uYu;

namespace {

// The position in this array is the column number: it sets the horizontal place of an amount and
// ends the names of the sums. The headings are drawn separately, so a change of order here does
// not move them.
const char* const kIznosi[] = {"PS_DUGUJE",  "PS_POTRAZUJE",  "PROM_DUGUJE",  "PROM_POTRAZUJE",
                               "UKU_DUGUJE", "UKU_POTRAZUJE", "SALDO_DUGUJE", "SALDO_POTRAZUJE"};
constexpr int kKonto = 1000, kNaziv = 3700, kIznos = 1390;
// The amounts start at 1000 + 3700 = 4700, and eight columns of 1390 end at 15820.
constexpr int kPrviIznos = kKonto + kNaziv;
const QString kFormat = QStringLiteral("#,##0.00");
const char* const kGrupe[] = {"@Klasa", "@Dvocifreni", "@Trocifreni"};

// Works on a whole account and on its @Klasa value alike, as both keep the first character. A null
// value becomes an empty string and counts as an ordinary account.
bool jeKlasniRed(const QVariant& v) { return v.toString().startsWith(u'a'); }

// With zbir the fields read the group sums by the names napravi gives them, so grupa 1 and column
// 3 read Suma1_3. Without it they read the row's own columns and grupa has no effect.
void iznosi(Sekcija& s, const QString& prefiks, bool zbir, int grupa, const Font& f) {
    for (int i = 0; i < 8; ++i) {
        const QString izvor =
            zbir ? QStringLiteral("Suma%1_%2").arg(grupa).arg(i) : QLatin1String(kIznosi[i]);
        // A field is 40 narrower than its column, which keeps neighbouring right-aligned amounts
        // apart.
        Objekat& o = s.polje(prefiks + QString::number(i), izvor, kPrviIznos + i * kIznos, 0,
                             kIznos - 40, 240, f);
        o.format = kFormat;
        o.poravnanje = Poravnanje::Desno;
    }
}

}  // namespace

Izvestaj napravi(const Postavke& p) {
    Izvestaj r;
    r.strana.orijentacija = Orijentacija::Polozeno;
    const Font obican{QStringLiteral("Arial"), 8};
    const Font podebljan{QStringLiteral("Arial"), 8, true};
    // The formulas and conditions run after napravi has returned, so they share ownership of this
    // copy of the names instead of referring to p.
    const auto konta = std::make_shared<QHash<QString, QString>>(p.rsKonta);

    // The group values and their names.
    const int duzine[] = {1, 2, 3};
    // The groups must be added from the outermost to the innermost, because g also serves as the
    // group number for the sums and sections below.
    for (int g = 0; g < 3; ++g) {
        const int n = duzine[g];
        // Account 2021 falls into the groups 2, 20 and 202. An account shorter than n is taken
        // whole, so account 20 also has 20 as its three-character value.
        r.formula(QLatin1String(kGrupe[g]), [n](const Kontekst& k) {
            return QVariant(k.vrednost(QStringLiteral("KON_KONTO")).toString().left(n));
        });
        r.dodajGrupu(QLatin1String(kGrupe[g]) + QStringLiteral("_Grupa"), QLatin1String(kGrupe[g]));
        for (int i = 0; i < 8; ++i)
            r.zbir(QStringLiteral("Suma%1_%2").arg(g).arg(i), QLatin1String(kIznosi[i]),
                   Operacija::Suma, Opseg::Grupa, g);
    }
    // The class rows have the bare "a" as their @Klasa value, which stands for no account, so
    // their group gets a fixed title in place of a looked-up name.
    r.formula(QStringLiteral("NazivGrupe1"), [konta](const Kontekst& k) {
        const QString v = k.vrednost(QStringLiteral("@Klasa")).toString();
        return QVariant(v.startsWith(u'a') ? QStringLiteral("U K U P N O   PO   K L A S A M A ")
                                           : konta->value(v));
    });
    // A prefix without a name gives an empty string here, but the header's condition already
    // leaves such a group out.
    r.formula(QStringLiteral("NazivGrupe2"), [konta](const Kontekst& k) {
        return QVariant(konta->value(k.vrednost(QStringLiteral("@Dvocifreni")).toString()));
    });
    r.formula(QStringLiteral("NazivGrupe3"), [konta](const Kontekst& k) {
        return QVariant(konta->value(k.vrednost(QStringLiteral("@Trocifreni")).toString()));
    });
    // Under the class rows the footer adds up the class rows themselves; under an ordinary group
    // it is the total of one class.
    r.formula(QStringLiteral("TekstPodnozja1"), [](const Kontekst& k) {
        return QVariant(jeKlasniRed(k.vrednost(QStringLiteral("@Klasa")))
                            ? QStringLiteral("Ukupno:")
                            : QStringLiteral("Ukupno po klasi"));
    });
    for (int i = 0; i < 8; ++i)
        r.zbir(QStringLiteral("Ukupno_%1").arg(i), QLatin1String(kIznosi[i]));

    // Report header: the title, the period and the firm.
    Sekcija& zi =
        r.dodajSekciju(QStringLiteral("ZaglavljeIzvestaja"), Oblast::ZaglavljeIzvestaja, 1900);
    zi.tekst(QStringLiteral("lblNaslov"), 5000, 0, 5800, 400, QStringLiteral("Bruto bilans"),
             {QStringLiteral("Arial"), 14, true})
        .poravnanje = Poravnanje::Centar;
    zi.tekst(QStringLiteral("lblOd"), 5000, 500, 1100, 240, QStringLiteral("Od dana:"), obican);
    zi.tekst(QStringLiteral("txtOd"), 6100, 500, 1300, 240, ledger::izvestaji::datumTekst(p.od),
             podebljan);
    zi.tekst(QStringLiteral("lblDo"), 7600, 500, 1100, 240, QStringLiteral("Do dana:"), obican);
    zi.tekst(QStringLiteral("txtDo"), 8700, 500, 1300, 240, ledger::izvestaji::datumTekst(p.doDana),
             podebljan);
    zi.tekst(QStringLiteral("lblDatumStampe"), 12400, 0, 1500, 240, QStringLiteral("Datum {tampe:"),
             obican);
    zi.polje(QStringLiteral("fldDatumStampe"), Izvor::DatumStampe, 13900, 0, 1500, 240, obican);
    const std::pair<const char*, QString> firma[] = {
        {"Naziv:", p.firma.naziv},
        {"Sedi{te:", p.firma.mesto},
        {"Mati~ni broj:", p.firma.maticniBroj},
        {"[ifra delatnosti:", p.firma.sifraDelatnosti},
        {"Poreski identifikacioni broj:", p.firma.pib}};
    const char* const imena[] = {"txtFirma", "txtSediste", "txtMaticniBroj", "txtSifraDelatnosti",
                                 "txtPIB"};
    // Skipping the first three characters turns txtFirma into lblFirma, so each caption and its
    // value share a name ending. The last line starts at 500 + 4 * 260 = 1540 and still fits the
    // section height of 1900.
    for (int i = 0; i < 5; ++i) {
        zi.tekst(QStringLiteral("lbl") + QLatin1String(imena[i] + 3), 0, 500 + i * 260, 2400, 240,
                 QLatin1String(firma[i].first), obican);
        zi.tekst(QLatin1String(imena[i]), 2400, 500 + i * 260, 2600, 240, uYu(firma[i].second),
                 podebljan);
    }

    // Page header: the column headings.
    Sekcija& zs = r.dodajSekciju(QStringLiteral("ZaglavljeStrane"), Oblast::ZaglavljeStrane, 560);
    // Takes the same measures as the amount fields, which keeps the headings above their columns.
    ledger::izvestaji::DodajNasloveIznosa(zs, kKonto, kPrviIznos, kIznos, podebljan);

    // Group headers.
    for (int g = 0; g < 3; ++g) {
        Sekcija& s = r.dodajSekciju(QStringLiteral("ZaglavljeGrupe%1").arg(g + 1),
                                    Oblast::ZaglavljeGrupe, 280, g);
        const QString izvor = QLatin1String(kGrupe[g]);
        const bool izbor = g == 0 ? p.Klasa : g == 1 ? p.Dvocifreni : p.Trocifreni;
        // An ordinary group needs both its option and a name in rsKonta. The exception for class
        // rows covers the outer group only; their inner groups follow the general rule. The option
        // is captured as a value because p may be gone when this runs.
        s.uslov = [konta, izvor, izbor, g](const Kontekst& k) {
            const QVariant v = k.vrednost(izvor);
            if (g == 0 && jeKlasniRed(v)) return true;
            return izbor && konta->contains(v.toString());
        };
        // Hides the group value for class rows, where only the title is printed.
        s.polje(QStringLiteral("fldGrupa%1").arg(g + 1), izvor, 0, 0, kKonto, 240, podebljan)
            .uslov = [izvor](const Kontekst& k) { return !jeKlasniRed(k.vrednost(izvor)); };
        s.polje(QStringLiteral("fldNazivGrupe%1").arg(g + 1),
                QStringLiteral("NazivGrupe%1").arg(g + 1), kKonto, 0, 8000, 240, podebljan);
    }

    // Detail: the account, or for a class row the class alone.
    Sekcija& d = r.dodajSekciju(QStringLiteral("Detalji"), Oblast::Detalji, 250);
    d.polje(QStringLiteral("fldKonto"), QStringLiteral("KON_KONTO"), 0, 0, kKonto, 240, obican)
        .uslov = [](const Kontekst& k) {
        return !jeKlasniRed(k.vrednost(QStringLiteral("KON_KONTO")));
    };
    // The last character of a class row's account is the class, so "a5" prints as 5.
    r.formula(QStringLiteral("KlasaReda"), [](const Kontekst& k) {
        return QVariant(k.vrednost(QStringLiteral("KON_KONTO")).toString().right(1));
    });
    // Occupies the same place as fldKonto; the two conditions are opposites, so one of them prints
    // for each row.
    d.polje(QStringLiteral("TXTKonto"), QStringLiteral("KlasaReda"), 0, 0, kKonto, 240, obican)
        .uslov = [](const Kontekst& k) {
        return jeKlasniRed(k.vrednost(QStringLiteral("KON_KONTO")));
    };
    d.polje(QStringLiteral("fldNaziv"), QStringLiteral("KON_NAZIV"), kKonto, 0, kNaziv - 60, 240,
            obican);
    iznosi(d, QStringLiteral("fldIznos"), false, 0, obican);

    // Group footers, innermost last in the declaration but laid out innermost first.
    for (int g = 0; g < 3; ++g) {
        Sekcija& s = r.dodajSekciju(QStringLiteral("PodnozjeGrupe%1").arg(g + 1),
                                    Oblast::PodnozjeGrupe, 300, g);
        const QString izvor = QLatin1String(kGrupe[g]);
        const bool izbor = g == 0 ? p.Klasa : g == 1 ? p.Dvocifreni : p.Trocifreni;
        // Must stay equal to the header's condition, or a group would print a title without its
        // total or a total without its title.
        s.uslov = [konta, izvor, izbor, g](const Kontekst& k) {
            const QVariant v = k.vrednost(izvor);
            if (g == 0 && jeKlasniRed(v)) return true;
            return izbor && konta->contains(v.toString());
        };
        // Only the outer group needs a formula for its caption, since the wording differs for
        // class rows.
        if (g == 0)
            s.polje(QStringLiteral("fldUkupnoPo1"), QStringLiteral("TekstPodnozja1"), 0, 0, 2600,
                    240, podebljan);
        else
            s.tekst(QStringLiteral("lblUkupnoPo%1").arg(g + 1), 0, 0, 2600, 240,
                    QStringLiteral("Ukupno po kontu"), podebljan);
        s.polje(QStringLiteral("fldPodnozje%1").arg(g + 1), izvor, 2600, 0, 1000, 240, podebljan)
            .uslov = [izvor](const Kontekst& k) { return !jeKlasniRed(k.vrednost(izvor)); };
        // Field names count groups from 1 but sums from 0, so the fields fldSuma1_ read Suma0_.
        iznosi(s, QStringLiteral("fldSuma%1_").arg(g + 1), true, g, podebljan);
        s.linija(QStringLiteral("linPodnozje%1").arg(g + 1), kPrviIznos, 0, kPrviIznos + 8 * kIznos,
                 0);
    }

    Sekcija& ps = r.dodajSekciju(QStringLiteral("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    ps.tekst(QStringLiteral("lblStr"), 14200, 40, 500, 240, QStringLiteral("str."), obican);
    ps.polje(QStringLiteral("fldStrana"), Izvor::Strana, 14700, 40, 700, 240, obican);
    return r;
}

// The definition is built anew for each call, so the options and firm data are those of this p.
void Prikazi(const Postavke& p, const RecordSet& redovi) {
    Izv_Opsti::PrikaziIzvestaj(napravi(p).slozi(redovi), modStampa::TrenutniStampac());
}

}  // namespace zorel::rptBruto_Bilans
