/*
 * Lays out the book of incoming invoices and computes the footer amounts that are not plain column
 * sums. The layout registers the row formula, the column totals and the footer formulas by name,
 * and the printed objects then refer to those names. When a footer formula is evaluated, it
 * gathers the totals into Zbirovi and takes one field of the resulting Podnozje. The captions of
 * the two rate lines are filled in at the end from the rates table, once their labels exist.
 */
#include "purchasing/knjiga/rptKnjigaUR.h"

#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/knjiga/IzgledKnjige.h"

#include <cmath>
#include <exception>

namespace zorel::rptKnjigaUR {

using namespace report;
using izgledKnjige::Kolona;

namespace {

// The position in this array matters: the three references below and the joint PDV heading over
// columns 6 and 7 use fixed indexes. Inserting or moving a column means changing those as well.
constexpr Kolona kKoloneKnjigeUR[] = {
    {"Rbr", "", "ZUR_RED_BR", 0, 450, ""},
    {"Datum", "", "ZUR_DATUM", 480, 800, "dd.MM.yy"},
    {"Broj ", "dokumenta", "ZUR_BR_DOK", 1310, 1100, ""},
    {"Dobavlja~", "", "PL_NAZIV", 2440, 2700, ""},
    {"Vrednost", "sa PDV-om", "ZUR_VREDNOST", 5170, 1250, "##,##0.00"},
    {"Poreska", "osnovica", "Osnovica", 6450, 1250, "##,##0.00"},
    {"Stopa", "", "POR_STOPA", 7730, 650, ""},
    {"Iznos", "", "ZUR_POREZ", 8410, 1200, "##,##0.00"},
    {"Odbija se", "", "Tur_Odbija_PDV", 9640, 1260, ""},
};
const Kolona& kVrednostUR = kKoloneKnjigeUR[4];
const Kolona& kOsnovicaUR = kKoloneKnjigeUR[5];
const Kolona& kPorezUR = kKoloneKnjigeUR[7];

double brojKnjigeUR(const Kontekst& k, const char* ime) {
    return modStandardneFunkcije::DajBrojPolja(k.vrednost(QLatin1String(ime)));
}

// The values are matched to the fields of Zbirovi by order alone, so this list must follow the
// declaration order there. The names must be those under which napravi registers the totals.
Zbirovi zbiroviUR(const Kontekst& k) {
    return {brojKnjigeUR(k, "Suma_Vrednost"),      brojKnjigeUR(k, "Suma_Osnovica"),
            brojKnjigeUR(k, "Suma_Porez"),         brojKnjigeUR(k, "Suma_Odbitna_Osnovica"),
            brojKnjigeUR(k, "Suma_Odbitni_Porez"), brojKnjigeUR(k, "Suma_Bez_Poreza")};
}

// The rates of Porezi; none when they cannot be read.
Stope stopePoreza() {
    try {
        return StopeIzTabele(
            Sql::upit(modBaza::cnBaza(), QStringLiteral("SELECT Por_Stopa FROM Porezi")),
            QStringLiteral("Por_Stopa"));
    } catch (const std::exception&) {
        // A failed read does not stop the report; PostaviStope still runs on the empty result.
        return {};
    }
}

}  // namespace

// The incoming odbitnaOsnovica is the deductible value with its tax still in it, which is why the
// tax is taken off first. With the two sample rows the totals are value 1567.83, base 1028.80, tax
// 205.76, deductible value 1234.56 and untaxed 333.27. That gives a deductible base of 1028.80,
// and the remaining value, 1567.83 - 1234.56 - 333.27, is 0, as are the remaining base and tax.
Podnozje IzracunajPodnozje(const Zbirovi& z) {
    Podnozje p;
    p.odbitnaOsnovica = z.odbitnaOsnovica - z.odbitniPorez;
    p.vrednost = z.vrednost - z.odbitnaOsnovica - z.bezPoreza;
    // The base less the deductible base as printed.
    p.osnovica = z.osnovica - std::round(p.odbitnaOsnovica * 100) / 100;
    p.porez = z.porez - z.odbitniPorez;
    return p;
}

void PostaviStope(Izvestaj& r, const Stope& st) {
    const auto natpis = [](const QString& stope) -> QString {
        return s("Ukupno sa pravom na odbitak ") + stope + s(":");
    };
    // The second slot and all further rates share one caption, so rates of 10 and 8 are joined as
    // "10%, 8%". Slots that are not above zero are left out.
    QStringList ostale;
    if (st.druga > 0) ostale << TekstStope(st.druga) + u'%';
    for (const double x : st.ostale) ostale << TekstStope(x) + u'%';
    // The label is looked up by name and skipped if the report has none. Without a usable general
    // rate the caption falls back to wording that names no figure.
    if (Objekat* o = r.objekat(s("lblOpstaStopa")))
        o->tekst = st.prva > 0 ? natpis(TekstStope(st.prva) + u'%') : natpis(s("po op{toj stopi"));
    if (Objekat* o = r.objekat(s("lblOstaleStope")))
        o->tekst =
            ostale.isEmpty() ? natpis(s("po ostalim stopama")) : natpis(ostale.join(s(", ")));
}

Izvestaj napravi() {
    Izvestaj r;
    // A row without tax yields 0 rather than its value, so untaxed invoices do not swell the total
    // of the base. For the taxed sample row it is 1234.56 - 205.76 = 1028.80.
    r.formula(s("Osnovica"), [](const Kontekst& k) -> QVariant {
        const double porez = brojKnjigeUR(k, "ZUR_POREZ");
        return porez != 0 ? brojKnjigeUR(k, "ZUR_VREDNOST") - porez : 0.0;
    });
    const struct {
        const char *ime, *izvor;
    } zbirovi[] = {{"Suma_Vrednost", "ZUR_VREDNOST"},
                   {"Suma_Osnovica", "Osnovica"},
                   {"Suma_Porez", "ZUR_POREZ"},
                   {"Suma_Odbitna_Osnovica", "Odbitna_Osnovica"},
                   {"Suma_Odbitni_Porez", "Odbitni_Porez"},
                   {"Suma_Bez_Poreza", "Bez_Poreza"},
                   {"Suma_PDV_18", "PDV_18"},
                   {"Suma_PDV_8", "PDV_8"}};
    // The first six totals feed zbiroviUR; the two PDV totals go straight to their footer lines.
    for (const auto& z : zbirovi)
        r.zbir(QLatin1String(z.ime), QLatin1String(z.izvor)).zaFormule = true;
    // The footer's computed lines (Section4_Format).
    const struct {
        const char* ime;
        double Podnozje::*polje;
    } racunato[] = {{"txtOdbitnaOsnovica", &Podnozje::odbitnaOsnovica},
                    {"txtVred", &Podnozje::vrednost},
                    {"txtOsn", &Podnozje::osnovica},
                    {"txtPor", &Podnozje::porez}};
    for (const auto& f : racunato)
        r.formula(s("f") + QLatin1String(f.ime), [polje = f.polje](const Kontekst& k) -> QVariant {
            return IzracunajPodnozje(zbiroviUR(k)).*polje;
        });

    izgledKnjige::naslov(r, s("Knjiga ulaznih ra~una"));
    izgledKnjige::red(r, "secRazdoblje", "txtRazdoblje", s("Razdoblje"));
    izgledKnjige::red(r, "secRazdobljeKnjizenja", "txtRazdobljeKnjizenja",
                      s("Razdoblje knjizenja"));
    izgledKnjige::red(r, "secSelekcija", "txtSelekcija", QString());
    izgledKnjige::naslovi(r, kKoloneKnjigeUR, "PDV", 6, 7);
    izgledKnjige::detalji(r, kKoloneKnjigeUR);

    Sekcija& pi = izgledKnjige::podnozje(r, 1580);
    constexpr int kNatpisUR = 5100;
    // The order of the entries is the order of the printed lines, and an empty source leaves that
    // amount blank. The last two labels start without text and get it from PostaviStope.
    const struct {
        const char* ime;
        const char* tekst;
        const char *vrednost, *osnovica, *porez;
    } linije[] = {
        {"lblSveUkupno", "Sve ukupno:", "Suma_Vrednost", "Suma_Osnovica", "Suma_Porez"},
        {"lblSaOdbitkom", "Ukupno sa pravom na odbitak:", "Suma_Odbitna_Osnovica",
         "ftxtOdbitnaOsnovica", "Suma_Odbitni_Porez"},
        {"lblBezOdbitka", "Ukupno bez prava na odbitak:", "ftxtVred", "ftxtOsn", "ftxtPor"},
        {"lblBezPoreza", "Ukupno bez poreza:", "Suma_Bez_Poreza", "", ""},
        {"lblOpstaStopa", "", "", "", "Suma_PDV_18"},
        {"lblOstaleStope", "", "", "", "Suma_PDV_8"},
    };
    int linija = 0;
    for (const auto& l : linije) {
        izgledKnjige::natpis(pi, QLatin1String(l.ime), QLatin1String(l.tekst), linija, kNatpisUR);
        const std::pair<const char*, const Kolona*> iznosi[] = {
            {l.vrednost, &kVrednostUR}, {l.osnovica, &kOsnovicaUR}, {l.porez, &kPorezUR}};
        for (const auto& [izvor, kolona] : iznosi) {
            if (!*izvor) continue;
            // Objects named as the layout's (txtOdbitnaOsnovica ...) where the value is computed.
            const QString iz = QLatin1String(izvor);
            // So ftxtOsn is printed by an object called txtOsn, while Suma_Porez gets
            // fldSuma_Porez. This works as long as no plain total has a name beginning with a
            // small f.
            const QString ime = iz.startsWith(u'f') ? iz.mid(1) : s("fld") + iz;
            izgledKnjige::iznos(pi, ime, iz, *kolona, linija);
        }
        ++linija;
    }
    // Has to come after the loop, since it looks up the labels created there.
    PostaviStope(r, stopePoreza());
    izgledKnjige::zavrsi(r);
    return r;
}

RecordSet NoviSkup() {
    // Osnovica has no field here because the report computes it per row. The rate and the
    // deductibility mark are text, so they can hold a dash.
    const struct {
        const char* ime;
        int tip;
        int sirina;
    } polja[] = {{"ZUR_ID", AdoTip::adInteger, 4},
                 {"ZUR_RED_BR", AdoTip::adInteger, 4},
                 {"ZUR_BR_DOK", AdoTip::adVarWChar, 30},
                 {"PL_NAZIV", AdoTip::adVarWChar, 300},
                 {"ZUR_DATUM", AdoTip::adDate, 8},
                 {"ZUR_DATUM_PRIJEMA", AdoTip::adDate, 8},
                 {"ZUR_VALUTA", AdoTip::adDate, 8},
                 {"ZUR_VREDNOST", AdoTip::adDouble, 8},
                 {"ZUR_POREZ", AdoTip::adDouble, 8},
                 {"POR_STOPA", AdoTip::adVarWChar, 40},
                 {"ZUR_PLACENO", AdoTip::adDouble, 8},
                 {"ZUR_RAZLIKA", AdoTip::adDouble, 8},
                 {"RAZLIKA", AdoTip::adDouble, 8},
                 {"Tur_Odbija_PDV", AdoTip::adVarWChar, 1},
                 {"Odbitna_Osnovica", AdoTip::adDouble, 8},
                 {"Odbitni_Porez", AdoTip::adDouble, 8},
                 {"Bez_Poreza", AdoTip::adDouble, 8},
                 {"PDV_18", AdoTip::adDouble, 8},
                 {"PDV_8", AdoTip::adDouble, 8}};
    QVector<PoljeDefinicija> p;
    for (const auto& x : polja) p.push_back({s(x.ime), x.tip, x.sirina});
    return RecordSet::napravi(p);
}

RecordSet Primer() {
    RecordSet rs = NoviSkup();
    const struct {
        int id;
        const char* dobavljac;
        double vrednost, porez;
        const char *stopa, *odbija;
    } redovi[] = {{1, "Dobavlja~", 1234.56, 205.76, "20", "*"}, {2, "Drugi", 333.27, 0, "-", "-"}};
    for (const auto& x : redovi) {
        rs.AddNew();
        rs.setValue(s("ZUR_ID"), x.id);
        rs.setValue(s("ZUR_RED_BR"), x.id);
        rs.setValue(s("ZUR_BR_DOK"), QString(s("UR-") + QString::number(x.id)));
        rs.setValue(s("PL_NAZIV"), s(x.dobavljac));
        // The row's id doubles as the day of the month, giving 1 and 2 March.
        rs.setValue(s("ZUR_DATUM"), QDateTime(QDate(2026, 3, x.id), QTime(0, 0)));
        rs.setValue(s("ZUR_VREDNOST"), x.vrednost);
        rs.setValue(s("ZUR_POREZ"), x.porez);
        rs.setValue(s("POR_STOPA"), s(x.stopa));
        rs.setValue(s("Tur_Odbija_PDV"), s(x.odbija));
        // In the sample, tax other than zero decides between the deductible and the untaxed
        // columns; the printed mark is not consulted.
        const bool odbija = x.porez != 0;
        // The full value with tax goes in here, because IzracunajPodnozje subtracts the tax
        // itself; a net value would have it deducted twice.
        rs.setValue(s("Odbitna_Osnovica"), odbija ? x.vrednost : 0.0);
        rs.setValue(s("Odbitni_Porez"), odbija ? x.porez : 0.0);
        rs.setValue(s("Bez_Poreza"), odbija ? 0.0 : x.vrednost);
        rs.setValue(s("PDV_18"), odbija ? x.porez : 0.0);
        rs.setValue(s("PDV_8"), 0.0);
        rs.Update();
    }
    rs.MoveFirst();
    return rs;
}

}  // namespace zorel::rptKnjigaUR
