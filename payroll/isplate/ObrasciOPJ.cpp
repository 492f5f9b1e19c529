// The tax returns PP OPJ-1 to OPJ-8 of a batch of payments to natural persons: the batch read on
// a private instance, the sums N (and NN), the gross B and the taxable O, the payee accounts
// from the payment-order templates by kind name, and each form's lines; the municipality
// breakdown's data and the taxable amount of one payment.
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "finance/virmani/clsVirman.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"
#include "payroll/isplate/clsVrsteIsplataFizickimLicima.h"

#include <algorithm>
#include <optional>

namespace zorel {
namespace {

using modOpsti::Prijavljeno;
using modOpsti::Tiho;
using parametri::ceo;
using parametri::datum;

// Passed as the source name to each Prijavljeno and Tiho call in this file, next to the method's
// own name.
const QString kIzvorObrazacaOPJ = QStringLiteral("BUS.IsplateFizickimLicima");

// Rounds to whole units. Adding 0.0 turns a negative zero into a plain zero, so a small negative
// amount that rounds away cannot show as "-0".
double rOPJ(double x) { return ZaokruziNaParno(x, 0) + 0.0; }

// A closed set, a set with no current row and an unknown column all give an invalid QVariant, the
// same as having no value. A misspelt column name therefore raises no error here; it reads as
// empty, and as 0 through nzOPJ.
QVariant poljeOPJ(const RecordSet& rs, const char* ime) {
    if (!rs.IsOpen() || rs.Eof() || rs.BOF()) return {};
    const int i = rs.indeksPolja(QLatin1String(ime));
    return i < 0 ? QVariant() : rs.value(i);
}
bool praznoOPJ(const QVariant& v) { return !v.isValid() || v.isNull(); }
// For arithmetic where Null may count as 0. Use mozdaOPJ where a form must tell an empty rate or
// limit from a real zero.
double nzOPJ(const RecordSet& rs, const char* ime) {
    const QVariant v = poljeOPJ(rs, ime);
    return praznoOPJ(v) ? 0.0 : v.toDouble();
}
// Keeps Null apart from 0, so that a form can leave a line empty instead of printing a zero
// amount.
std::optional<double> mozdaOPJ(const RecordSet& rs, const char* ime) {
    const QVariant v = poljeOPJ(rs, ime);
    if (praznoOPJ(v)) return std::nullopt;
    return v.toDouble();
}
QVariant kaoIznosOPJ(std::optional<double> v) { return v ? QVariant(*v) : QVariant(); }
// The two conversions are chained and their order matters: WinUYu works on what UnicodeUWin
// returns.
QString uYuOPJ(const QVariant& v) {
    return modFont::WinUYu(modFont::UnicodeUWin(modStandardneFunkcije::DajTekstPolja(v)));
}

// A number as the field's text ("20", "12,5"); empty for Null.
QString tekstStopeOPJ(std::optional<double> v) {
    if (!v) return {};
    // The 'g' format drops trailing zeros, and 15 digits hide binary noise, so 20.0 gives "20" and
    // 12.5 gives "12,5".
    return QString::number(*v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}
// A number with a leading blank when not negative (" 20").
QString saRazmakomStope(double v) {
    // Unlike tekstStopeOPJ this keeps the decimal point: 12.5 gives " 12.5" and -5 gives "-5". The
    // captions that use it rely on the blank it supplies.
    const QString t = QString::number(v, 'g', 15);
    return v >= 0 ? s(" ") + t : t;
}

// The line number is an integer column for OPJ-2, whose sublines carry Null instead of a number,
// and text for the forms with numbers such as "4.1." or "II". Rows are added by position, so the
// column order here must match redOPJ and the direct dodajRed calls.
RecordSet noveLinijeOPJ(bool rbrCeo) {
    return RecordSet::napravi(
        {{s("Rbr"), rbrCeo ? AdoTip::adInteger : AdoTip::adVarWChar, rbrCeo ? 4 : 30},
         {s("Opis"), AdoTip::adVarWChar, 500},
         {s("Iznos"), AdoTip::adDouble, 8},
         {s("Uplatni_Racun"), AdoTip::adVarWChar, 30}});
}

// The batch read for a form: header, items, the first item in full, and the templates.
struct ObracunOPJ {
    // A separate instance, so reading the batch does not disturb the recordsets of the object the
    // form is built for.
    clsIsplateFizickimLicima c;
    RecordSet sabloni;
    bool sabloniUcitani = false;

    // False: the batch has no items.
    bool ucitaj(int ziflId) {
        c.VidiZaglavlje(ziflId);
        c.Izlistaj(ziflId);
        // Without this check the first item could not be read. gradiOPJ then returns false without
        // adding a message, so a false result with no messages can mean an empty batch.
        if (!c.rsLista.IsOpen() || c.rsLista.RecordCount() == 0) return false;
        c.rsLista.MoveFirst();
        // The first item stands for the whole batch: the rates, coefficient and limit that j()
        // returns come from it, not from each item in turn.
        c.Vidi(int(nzOPJ(c.rsLista, "Ifl_Id")));
        // Both sets must stand on a row before z() and j() are used, because poljeOPJ treats a set
        // without a current row as empty and all rates would read as 0.
        if (c.rsZJedno.IsOpen() && c.rsZJedno.RecordCount() > 0) c.rsZJedno.MoveFirst();
        if (c.rsJedno.IsOpen() && c.rsJedno.RecordCount() > 0) c.rsJedno.MoveFirst();
        return true;
    }
    // Reads the batch header, while j() below reads the first item. Some columns, such as Vifl_Id,
    // are read from both, so the choice of letter decides the source.
    double z(const char* ime) const { return nzOPJ(c.rsZJedno, ime); }
    double j(const char* ime) const { return nzOPJ(c.rsJedno, ime); }
    int grupa() const { return int(z("Vifl_OPJ_Grupa")); }
    // B = N x K and O = B x (100 - P) / 100 when P > 0, else B, both rounded.
    double bruto(double n) const { return rOPJ(n * j("Vifl_Bruto_Koeficijent")); }
    // With b = 1250 and a deduction of 20 percent the result is 1250 x 80 / 100 = 1000. A Null
    // percentage reads as 0 and returns b as it came, which bruto has already rounded.
    double oporezivo(double b) const {
        const double p = j("Vifl_Procenat_Normiranja");
        return p > 0 ? rOPJ(b * (100 - p) / 100) : b;
    }
    void ucitajSablone() {
        // The flag, not the state of the recordset, marks the work as done, so a list that came
        // back closed is not requested again for each account looked up.
        if (sabloniUcitani) return;
        clsVirman v;
        v.Izlistaj();
        // Kept in the struct because v ends with this call, while the searches below go through
        // the list many times.
        sabloni = v.rsLista;
        sabloniUcitani = true;
    }
    // Whether the type has any template.
    bool imaSablona(int viflId) {
        ucitajSablone();
        if (!sabloni.IsOpen()) return false;
        // The cursor of sabloni is shared with racunNaloga, so each search starts again from the
        // first row and neither may depend on where the other stopped.
        for (sabloni.MoveFirst(); !sabloni.Eof(); sabloni.MoveNext())
            if (int(nzOPJ(sabloni, "Vifl_Id")) == viflId) return true;
        return false;
    }
    // The account of the first template of the type with the first name found; nothing found:
    // nullopt. Values are compared, never put into a filter text.
    std::optional<QString> racunNaloga(int viflId, std::initializer_list<QString> nazivi) {
        ucitajSablone();
        if (!sabloni.IsOpen()) return std::nullopt;
        // Names form the outer loop, so their order is a priority: a template with the first name
        // wins over one with the second even if it stands later in the list. Callers therefore
        // pass the name with the employment suffix before the general one.
        for (const QString& naziv : nazivi) {
            for (sabloni.MoveFirst(); !sabloni.Eof(); sabloni.MoveNext()) {
                if (int(nzOPJ(sabloni, "Vifl_Id")) != viflId) continue;
                // The comparison is exact, including case and spaces, so a renamed kind in the
                // data counts as a missing order.
                if (modStandardneFunkcije::DajTekstPolja(poljeOPJ(sabloni, "Vv_NAZIV")) != naziv)
                    continue;
                // A template that matches but has a blank account gives an empty text, not
                // nullopt. Callers then treat the order as entered and print no account.
                return modStandardneFunkcije::DajTekstPolja(poljeOPJ(sabloni, "Tr_Broj")).trimmed();
            }
        }
        return std::nullopt;
    }
};

// A line of a form: the amount and the account only when `u` (the section's group matches).
void redOPJ(RecordSet& rs, const char* rbr, const QString& opis, bool u = false,
            const QVariant& v = {}, const QVariant& racunPoreza = {}) {
    // With u false the row still carries its number and caption, so the printed form keeps all its
    // lines whichever group the batch belongs to. Headings rely on the default of false.
    rs.dodajRed({rbr ? QVariant(s(rbr)) : QVariant(), opis, u ? v : QVariant(),
                 u ? racunPoreza : QVariant()});
}

// The text is joined to a kind name and compared exactly in racunNaloga, so the blanks around the
// dash are part of the key.
QString sufiksOPJ(bool zaposleni) { return zaposleni ? s(" - Zaposleni") : s(" - Nezaposleni"); }

// A form of lines built on the batch read: false without items or when `linije` refuses; the
// lines then into c.rsLista. The template messages go to c.porukeOPJ.
template <class F>
bool gradiOPJ(clsIsplateFizickimLicima& c, const char* clan, int ziflId, bool rbrCeo, F&& linije) {
    // Messages from an earlier form are dropped before anything is read, so what the caller finds
    // afterwards belongs to this call, also when it returns false.
    c.porukeOPJ.clear();
    c.upozorenjaOPJ.clear();
    return Prijavljeno(kIzvorObrazacaOPJ, clan, false, [&] {
        ObracunOPJ o;
        if (!o.ucitaj(ziflId)) return false;
        RecordSet rs = noveLinijeOPJ(rbrCeo);
        // On refusal the half-built rows are discarded and c.rsLista keeps its earlier content.
        // The caller must look at the result before showing the list, and the messages tell the
        // reason.
        if (!linije(o, rs)) return false;
        rs.zavrsiUcitavanje();
        // The list is replaced as the last step, once all the lines exist, so a form is never left
        // there partly filled.
        c.rsLista = std::move(rs);
        return true;
    });
}

}  // namespace

// The amount, the deduction percentage and the gross coefficient alone decide the result, which
// OporeziviIznos works out. The employment flag and the three rates have no effect on it.
double clsIsplateFizickimLicima::IzracunajOporeziviIznosOPJ(
    double dblIznos, int /*intZap*/, double /*dblPIO*/, double /*dblZdravstvo*/,
    double /*dblPorez*/, double dblProcenatNormiranja, double dblBrutoKoeficijent) {
    return Prijavljeno(kIzvorObrazacaOPJ, "IzracunajOporeziviIznosOPJ", 0.0, [&] {
        return OporeziviIznos(dblIznos, dblProcenatNormiranja, dblBrutoKoeficijent);
    });
}

// The payment lngIflId supplies the type and its rates. The amount is what DajZbirnoPoRazdoblju
// returns for that type from dtOd to dtDo, so the result covers the period's total and not the
// single payment.
double clsIsplateFizickimLicima::DajOporeziviIznosOPJ(const QDateTime& dtOd, const QDateTime& dtDo,
                                                      int intZap, int lngIflId) {
    return Prijavljeno(kIzvorObrazacaOPJ, "DajOporeziviIznosOPJ", 0.0, [&] {
        // Vidi fills the instance it is called on, so a private one keeps the caller's current
        // payment in place.
        clsIsplateFizickimLicima zasebna;
        zasebna.Vidi(lngIflId);
        const int vrsta = int(nzOPJ(zasebna.rsJedno, "Vifl_Id"));
        return zasebna.IzracunajOporeziviIznosOPJ(
            zasebna.DajZbirnoPoRazdoblju(dtOd, dtDo, vrsta, intZap), intZap,
            nzOPJ(zasebna.rsJedno, "Vifl_Doprinos"),
            nzOPJ(zasebna.rsJedno, "Vifl_Doprinos_Zdravstvo"), nzOPJ(zasebna.rsJedno, "Vifl_Porez"),
            nzOPJ(zasebna.rsJedno, "Vifl_Procenat_Normiranja"),
            nzOPJ(zasebna.rsJedno, "Vifl_Bruto_Koeficijent"));
    });
}

// Izlistaj_OPJ_1 fills rows by position, so a change in the order of these columns must be made in
// each row it builds as well.
RecordSet clsIsplateFizickimLicima::NoviRsOPJ_1() {
    return RecordSet::napravi({{s("Rbr"), AdoTip::adInteger, 4},
                               {s("Opis"), AdoTip::adVarChar, 100},
                               {s("Broj_Zaposlenih"), AdoTip::adInteger, 4},
                               {s("Neoporezivi_Iznos"), AdoTip::adDouble, 8},
                               {s("Iznos_Za_Isplatu"), AdoTip::adDouble, 8},
                               {s("Oporezivi_Iznos"), AdoTip::adDouble, 8},
                               {s("Oporezivi_Iznos_Sa_Porezom"), AdoTip::adDouble, 8},
                               {s("Porez"), AdoTip::adDouble, 8}});
}

// Builds one row for each active type of this form that has items in the batch or is marked for
// display, then adds two fixed rows and sorts by group. Unlike the forms built by gradiOPJ it
// reads the items into this object's own rsLista, so that list is replaced by the call, and the
// form is returned as a separate recordset.
RecordSet clsIsplateFizickimLicima::Izlistaj_OPJ_1(int lngZiflId) {
    return Prijavljeno(kIzvorObrazacaOPJ, "Izlistaj_OPJ_1", RecordSet(), [&] {
        struct Red {
            int rbr;
            QVector<QVariant> v;
        };
        std::vector<Red> redovi;
        Izlistaj(lngZiflId);
        clsVrsteIsplataFizickimLicima vrste;
        vrste.Izlistaj();
        RecordSet& t = vrste.rsLista;
        double broj = 0, neopor = 0, isplata = 0, opor = 0, saPorezom = 0, porez = 0;
        struct Prikazana {
            int grupa;
            QString naziv;
        };
        // Types without items wait here until the loop ends, because a row of group 9 shows the
        // total tax, which is not known before all types have been added up.
        std::vector<Prikazana> bezStavki;
        if (t.IsOpen()) {
            for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
                // Null counts as 0 in both tests, so a type without a form number or without the
                // active mark is left out.
                if (int(nzOPJ(t, "Vifl_OPJ")) != 1 || int(nzOPJ(t, "Vifl_Aktivna")) == 0) continue;
                const int vifl = int(nzOPJ(t, "Vifl_Id"));
                const int grupa = int(nzOPJ(t, "Vifl_OPJ_Grupa"));
                const QString naziv = uYuOPJ(poljeOPJ(t, "Vifl_NAZIV"));
                const double koef = nzOPJ(t, "Vifl_Bruto_Koeficijent");
                bool ima = false;
                int n = 0;
                // Both stay empty until an item exceeds its limit, which separates "no such item"
                // from a sum of zero.
                std::optional<double> ukupno, oporezivo;
                if (rsLista.IsOpen()) {
                    // The items are scanned from the start for every type, since the previous pass
                    // left the cursor past the end.
                    for (rsLista.MoveFirst(); !rsLista.Eof(); rsLista.MoveNext()) {
                        if (int(nzOPJ(rsLista, "Vifl_Id")) != vifl) continue;
                        ima = true;
                        const std::optional<double> kol = mozdaOPJ(rsLista, "Ifl_Kolicina");
                        const double iz = nzOPJ(rsLista, "Ifl_Iznos");
                        const double granica = nzOPJ(rsLista, "Vifl_Granica");
                        // An item counts when its amount is above quantity times limit. With
                        // quantity 2 and limit 1000, an amount of 2500 adds 500 to the taxable sum
                        // and 2500 to the total, while exactly 2000 adds nothing. An item with a
                        // Null quantity is passed over but still marks the type as having items.
                        if (!kol || !(iz > *kol * granica)) continue;
                        // Rounded item by item, so the sums are made of whole amounts and can
                        // differ slightly from rounding one grand total.
                        oporezivo = oporezivo.value_or(0) + rOPJ(iz - *kol * granica);
                        ukupno = ukupno.value_or(0) + rOPJ(iz);
                        ++n;
                    }
                }
                if (!ima) {
                    if (int(nzOPJ(t, "Vifl_Za_Prikaz")) != 0) bezStavki.push_back({grupa, naziv});
                    continue;
                }
                // The type has items but none above the limit: it keeps its row with number and
                // name, the other columns stay Null, and nothing goes into the totals.
                if (!ukupno) {
                    redovi.push_back({grupa,
                                      {grupa, naziv, QVariant(), QVariant(), QVariant(), QVariant(),
                                       QVariant(), QVariant()}});
                    continue;
                }
                // The non-taxable part is what remains of the counted items. Continuing with a
                // total of 2500 and 500 taxable: 2000 is non-taxable, a coefficient of 1.25 gives
                // 625 with tax, and the tax is 625 - 500 = 125.
                const double ne = *ukupno - *oporezivo;
                const double za = rOPJ(*ukupno);
                const double op = rOPJ(*ukupno - ne);
                const double sp = rOPJ(koef * op);
                const double pz = rOPJ(sp - op);
                redovi.push_back({grupa, {grupa, naziv, n, ne, za, op, sp, pz}});
                // The totals add the values as printed, so the last row agrees with the sum of its
                // column.
                broj += n;
                neopor += ne;
                isplata += za;
                opor += op;
                saPorezom += sp;
                porez += pz;
            }
        }
        // The tax total is complete at this point, so a displayed type in group 9 can carry it in
        // its tax column. Rows of other groups get a number and a name alone.
        for (const Prikazana& p : bezStavki)
            redovi.push_back({p.grupa,
                              {p.grupa, p.naziv, QVariant(), QVariant(), QVariant(), QVariant(),
                               QVariant(), p.grupa == 9 ? QVariant(porez) : QVariant()}});
        // Rows 8 and 9 are added even when no type produced a row, so the form has at least these
        // two.
        redovi.push_back({8,
                          {8, s("Ostalo"), QVariant(), QVariant(), QVariant(), QVariant(),
                           QVariant(), QVariant()}});
        redovi.push_back({9,
                          {9, s("Ukupno obracunati i placeni porez"), int(qint16(broj)), neopor,
                           isplata, opor, saPorezom, porez}});
        // The sort must be stable: within one group, types with items come first in the order of
        // the type list, then types without items, and the fixed rows 8 and 9 close their groups
        // because they were added last.
        std::stable_sort(redovi.begin(), redovi.end(),
                         [](const Red& a, const Red& b) { return a.rbr < b.rbr; });
        RecordSet rs = NoviRsOPJ_1();
        for (Red& r : redovi) rs.dodajRed(std::move(r.v));
        rs.zavrsiUcitavanje();
        return rs;
    });
}

// An intZap of 1 selects the employees' accounts and leaves out the health contribution; other
// values follow the second branch. The value itself is also passed on to the batch sum. Missing
// orders add messages here but do not stop the form.
bool clsIsplateFizickimLicima::IzlistajOPJ2(int lngZiflId, int intZap) {
    return gradiOPJ(*this, "IzlistajOPJ2", lngZiflId, true, [&](ObracunOPJ& o, RecordSet& rs) {
        const bool zap = intZap == 1;
        const int vifl = int(o.z("Vifl_Id"));
        const double n = o.c.DajZbirnoPoObracunu(lngZiflId, intZap);
        const double b = o.bruto(n);
        const double opor = o.oporezivo(b);
        // The optional rates serve the captions and the plain values below serve the arithmetic,
        // so a Null rate calculates as 0 but can still be printed as a blank to fill in.
        const std::optional<double> pn = mozdaOPJ(o.c.rsJedno, "Vifl_Procenat_Normiranja");
        const std::optional<double> porez = mozdaOPJ(o.c.rsJedno, "Vifl_Porez");
        const std::optional<double> pio = mozdaOPJ(o.c.rsJedno, "Vifl_Doprinos");
        const std::optional<double> zdr = mozdaOPJ(o.c.rsJedno, "Vifl_Doprinos_Zdravstvo");
        const double pnV = pn.value_or(0), porezV = porez.value_or(0), pioV = pio.value_or(0),
                     zdrV = zdr.value_or(0);
        // Used instead of redOPJ because the number column is an integer on this form and the
        // lines do not depend on a group.
        const auto dodaj = [&rs](QVariant rbr, const QString& opis, QVariant v,
                                 QVariant racunPoreza) {
            rs.dodajRed({std::move(rbr), opis, std::move(v), std::move(racunPoreza)});
        };
        dodaj(1,
              s("Prihod od autorskih prava i srodnih prava i prava industrijske svojine (~l. "
                "52-53. Zakona)"),
              b, QVariant());
        dodaj(2, s("Tro{kovi"), QVariant(), QVariant());
        // For 40 percent of a gross of 1000 the caption ends in "(1x40%)" and the amount is 400.
        // With a rate of 0 or Null the caption shows a blank line and the amount stays empty.
        dodaj(
            QVariant(),
            s("2.1. normirani tro{kovi (1x") + (pnV > 0 ? tekstStopeOPJ(pn) : s("____")) + s("%)"),
            pnV != 0 ? QVariant(pnV * b / 100) : QVariant(), QVariant());
        dodaj(QVariant(), s("2.2. stvarni tro{kovi"), QVariant(), QVariant());
        dodaj(3, s("Oporeziv prohod (1-2)"), opor, QVariant());
        const std::optional<QString> rp =
            o.racunNaloga(vifl, {s("Porez (VOI)") + sufiksOPJ(zap), s("Porez (VOI)")});
        if (!rp) porukeOPJ << s("Niste uneli virman za porez!");
        // The tax is not rounded here: a taxable amount of 601 at 12.5 percent gives 75.125.
        dodaj(4,
              s("Porez na dohodak gra|ana (3x") + (porezV > 0 ? tekstStopeOPJ(porez) : s("____")) +
                  s("%)"),
              porezV * opor / 100, rp.value_or(QString()));
        const std::optional<QString> rd = o.racunNaloga(
            vifl, {s("Doprinos za PIO (VOI)") + sufiksOPJ(zap), s("Doprinos za PIO (VOI)")});
        // The tax order is reported whenever it is missing, but this one matters only if the type
        // has a pension rate.
        if (!rd && pioV > 0) porukeOPJ << s("Niste uneli virman za doprinose!");
        // A zero or Null rate leaves the amount Null and the account an empty text, so the line
        // does not ask for a payment of nothing.
        dodaj(5,
              s("Doprinos za PIO na teret primljenih prihoda (3x") +
                  (pioV != 0 ? tekstStopeOPJ(pio) : s("____")) + s("%)"),
              pioV > 0 ? QVariant(pioV * opor / 100) : QVariant(),
              pioV == 0 ? QString() : rd.value_or(QString()));
        const std::optional<QString> rz = o.racunNaloga(
            vifl,
            {s("Doprinos za zdravstvo (VOI)") + sufiksOPJ(zap), s("Doprinos za zdravstvo (VOI)")});
        if (!rz && zdrV > 0) porukeOPJ << s("Niste uneli virman za zdravstvo!");
        const bool bezZdr = zap || zdrV == 0;
        dodaj(6,
              s("Doprinos za zdravstveno osiguranje na teret primaoca prihoda (3x") +
                  (zdrV != 0 ? tekstStopeOPJ(zdr) : s("___")) + s("%)"),
              bezZdr ? QVariant() : QVariant(opor * zdrV / 100),
              bezZdr ? QVariant() : QVariant(s("840-721324843-54")));
        // The net sum of the batch as read, not the difference named in the caption. The gross was
        // derived from it and rounded, so subtracting the lines may give a slightly different
        // figure.
        dodaj(7, s("Iznos za isplatu (1-4-5-6)"), n, QVariant());
        return true;
    });
}

// Works on a period and the type of one payment instead of a batch, so it does not pass through
// gradiOPJ and neither clears nor fills the messages. The accounts are fixed texts and no
// templates are read.
bool clsIsplateFizickimLicima::IzlistajOPJ2_NOVA(const QDateTime& dtOd, const QDateTime& dtDo,
                                                 int intZap, int lngIflId) {
    return Prijavljeno(kIzvorObrazacaOPJ, "IzlistajOPJ2_NOVA", false, [&] {
        clsIsplateFizickimLicima z;
        z.Vidi(lngIflId);
        if (z.rsJedno.IsOpen() && z.rsJedno.RecordCount() > 0) z.rsJedno.MoveFirst();
        const int vifl = int(nzOPJ(z.rsJedno, "Vifl_Id"));
        const double porez = nzOPJ(z.rsJedno, "Vifl_Porez");
        const double pio = nzOPJ(z.rsJedno, "Vifl_Doprinos");
        const bool zap = intZap == 1;
        const double n = z.DajZbirnoPoRazdoblju(dtOd, dtDo, vifl, intZap);
        // Finds the gross from the net by dividing by the share left after deductions, which are
        // charged on 60 percent of the gross. With rates 20 and 22 an employee keeps 1 - 42 x 0.6
        // / 100 = 0.748, so a net of 7480 gives 10000. Others also pay 12.3 percent, keep 0.6742,
        // and reach 10000 from 6742.
        const double g =
            zap ? n / (1 - (porez + pio) * 0.6 / 100) : n / (1 - (12.3 + porez + pio) * 0.6 / 100);
        const double b = rOPJ(g);
        const double opor = rOPJ(0.6 * b);
        RecordSet rs = noveLinijeOPJ(true);
        const auto dodaj = [&rs](QVariant rbr, const QString& opis, QVariant v,
                                 QVariant racunPoreza) {
            rs.dodajRed({std::move(rbr), opis, std::move(v), std::move(racunPoreza)});
        };
        dodaj(1,
              s("Prihod od autorskih prava i srodnih prava i prava industrijske svojine (~l. "
                "52-53. Zakona)"),
              opor / 0.6, QVariant());
        dodaj(2, s("Tro{kovi"), opor / 0.6 * 0.4, QVariant());
        dodaj(QVariant(), s("2.1. normirani tro{kovi (1x40%)"), opor / 0.6 * 0.4, QVariant());
        dodaj(QVariant(), s("2.2. stvarni tro{kovi"), QVariant(), QVariant());
        dodaj(3, s("Oporeziv prohod (1-2)"), opor, QVariant());
        dodaj(4, s("Porez na dohodak gra|ana (3x20%)"), porez * opor / 100, s("840-711131843-95"));
        dodaj(5, s("Doprinos za PIO na teret primljenih prihoda (3x22%)"), pio * opor / 100,
              zap ? s("840-721117843-60") : s("840-721315843-88"));
        dodaj(6, s("Doprinos za zdravstveno osiguranje na teret primaoca prihoda (3x12,3%)"),
              zap ? QVariant() : QVariant(opor * 12.3 / 100),
              zap ? QVariant() : QVariant(s("840-721324843-54")));
        dodaj(7, s("Iznos za isplatu (1-4-5-6)"), n, QVariant());
        rs.zavrsiUcitavanje();
        rsLista = std::move(rs);
        return true;
    });
}

bool clsIsplateFizickimLicima::IzlistajOPJ3(int lngZiflId, int intZap) {
    return gradiOPJ(*this, "IzlistajOPJ3", lngZiflId, false, [&](ObracunOPJ& o, RecordSet& rs) {
        const double n = o.c.DajZbirnoPoObracunu(lngZiflId, intZap);
        const double nn = o.c.DajZbirnoNetoPoObracunu(lngZiflId, intZap);
        const double b = o.bruto(n);
        const double opor = o.oporezivo(b);
        const double stopa = o.j("Vifl_Porez");
        const auto T = [stopa](double x) { return rOPJ(stopa * x / 100); };
        const QString st = saRazmakomStope(stopa);
        const bool zaposlen = o.j("Ifl_Zaposlen") != 0;
        // The suffix follows Ifl_Zaposlen of the first item, not the intZap argument, and no
        // general name is tried. Without this template the form is refused.
        const std::optional<QString> racunPoreza =
            o.racunNaloga(int(o.j("Vifl_Id")), {s("Porez (VOI)") + sufiksOPJ(zaposlen)});
        if (!racunPoreza) {
            porukeOPJ << s("Niste uneli virman za uplatu poreza!");
            return false;
        }
        const int g = o.grupa();
        const double koef = o.j("Vifl_Bruto_Koeficijent");
        const double a = g == 2 ? T(opor) : 0, bt = g == 3 ? T(opor) : 0, c = g == 4 ? T(opor) : 0;
        redOPJ(rs, "I", s("PRIHODI OD KAPITALA - KAMATA"));
        redOPJ(rs, "1.", s("Oporezivi prihod - ostvarena kamata (~l. 63. stav 1. Zakona)"), g == 1,
               b);
        redOPJ(rs, "2.", s("Porez na prihode od kapitala (1.x ") + st + s(" %)"), g == 1, T(opor),
               *racunPoreza);
        redOPJ(rs, "3.", s("Iznos za isplatu"), g == 1, rOPJ(nn));
        redOPJ(
            rs, "II",
            s("PRIHODI OD KAPITALA - DIVIDENDE, UDELI U DOBITI I DRUGA PRIMANJA NA TERET DOBITI I "
              "PRIHODI OD INVESTICIONE JEDINICE"));
        redOPJ(rs, "4.", s("Dividende i udeli u dobiti"));
        redOPJ(rs, "4.1.", s("Ispla}en (raspodeljen) prihod"), g == 2, nn * koef);
        redOPJ(
            rs, "4.2.",
            s("Umanjenje prihoda od dividende - iznos oslobodjen pla}anja poreza (~l.61a Zakona)"),
            true, rOPJ(nn * koef) - b);
        redOPJ(rs, "4.3.", s("Iznos koji se oporezuje (4.1-4.2)"), g == 2, opor);
        redOPJ(rs, "4.4.", s("Oporezivi prihod (~l.63 st 2. ili 3. Zakona)"), g == 2, opor);
        // Added directly because the two values follow different rules: the amount appears for
        // group 2 alone, but the account is printed for all groups, which redOPJ cannot express
        // with its single condition.
        rs.dodajRed({QVariant(s("4.5.")),
                     QVariant(s("Porez na prihode od kapitala (4.4.x ") + st + s(" %)")),
                     g == 2 ? QVariant(a) : QVariant(), QVariant(*racunPoreza)});
        redOPJ(rs, "4.6.", s("Iznos za isplatu (4.1.-4.5)"), g == 2, rOPJ(nn));
        redOPJ(
            rs, "5.",
            s("Primanja zaposlenih i ~lanova uprave privrednog dru{tva po osnovu u~e{}a u dobiti"));
        redOPJ(rs, "5.1",
               s("Oporezivi prihod - ispla}ena (raspodeljena) primanja (~lan 63 stav 2. Zakona)"),
               g == 3, opor);
        redOPJ(rs, "5.2", s("Porez na prihode od kapitala (5.1.x ") + st + s(" %)"), g == 3, bt);
        redOPJ(rs, "5.3", s("Iznos za isplatu (5.1.-5.2)"), g == 3, rOPJ(nn));
        redOPJ(rs, "6.",
               s("Uzimanje iz imovine privrednog dru{tva od strane vlasnika u skladu sa zakonom"));
        redOPJ(rs, "6.1.", s("Oporezivi prihod - ostvareno primanje (~lan 63. stav 2. Zakona)"),
               g == 4, opor);
        redOPJ(rs, "6.2.", s("Porez na prihode od kapitala"), g == 4, c);
        redOPJ(rs, "6.3.", s("Iznos za isplatu - ostvareno neto primanje (6.1.-6.2)"), g == 4,
               rOPJ(nn));
        redOPJ(rs, "7.", s("Prihod od investicione jedinice"));
        redOPJ(rs, "7.1.", s("Ispla}en (raspodeljen) prihod"));
        redOPJ(rs, "7.2.", s("Oporezivi prihod(~lan 63. stav 2. ili 3. Zakona)"));
        redOPJ(rs, "7.3.", s("Porez na prihode od kapitala (7.2.x___%)"));
        redOPJ(rs, "7.4.", s("Iznos za isplatu (7.1.-7.3)"));
        redOPJ(rs, "8.",
               s("Ukupno obra~unat i pla}en porez na prihode od kapitala (4.5.+5.2.+6.2+7.3.)"),
               g != 1 && g != 0, a + bt + c, *racunPoreza);
        return true;
    });
}

bool clsIsplateFizickimLicima::IzlistajOPJ4(int lngZiflId) {
    return gradiOPJ(*this, "IzlistajOPJ4", lngZiflId, false, [&](ObracunOPJ& o, RecordSet& rs) {
        // The batch number comes from the first item, and the sum is asked for with 2 instead of a
        // status chosen by the caller.
        const double n = o.c.DajZbirnoPoObracunu(int(o.j("Zifl_Id")), 2);
        const double b = o.bruto(n);
        const double opor = o.oporezivo(b);
        const std::optional<double> pn = mozdaOPJ(o.c.rsJedno, "Vifl_Procenat_Normiranja");
        const std::optional<double> porez = mozdaOPJ(o.c.rsJedno, "Vifl_Porez");
        const auto T = [&](double x) { return rOPJ(porez.value_or(0) * x / 100); };
        const std::optional<QString> racunPoreza =
            o.racunNaloga(int(o.j("Vifl_Id")), {s("Porez (VOI)")});
        // The tax template is required under its general name, so an order entered for just one
        // employment status does not satisfy this form.
        if (!racunPoreza) {
            porukeOPJ << s("Niste uneli virman za porez!");
            return false;
        }
        const int g = o.grupa();
        const QVariant normirani = pn ? QVariant(rOPJ(*pn * b / 100)) : QVariant();
        const double t1 = g == 1 ? T(opor) : 0, t2 = g == 2 ? T(opor) : 0;
        const QString pnT = tekstStopeOPJ(pn), porezT = tekstStopeOPJ(porez);
        redOPJ(rs, "I", s("PRIHODI OD NEPOKRETNOSTI"));
        redOPJ(rs, "1.", s("Prihodi - ugovorena zakupnina (~l. 66. stav 2. Zakona)"), g == 1, b);
        redOPJ(rs, "2.", s("Tro{kovi"));
        redOPJ(rs, "2.1.", s("Normirani (1.x") + pnT + s(" %)"), g == 1, normirani);
        redOPJ(rs, "2.2.", s("Stvarni"));
        redOPJ(rs, "3.", s("Oporezivi prihod (1.-2)"), g == 1, opor);
        redOPJ(rs, "4.", s("Porez na dohodak gra|ana (3.x") + porezT + s("%)"), g == 1, t1,
               *racunPoreza);
        redOPJ(rs, "5.", s("Iznos za isplatu (1.-4)"), g == 1, b - T(opor));
        redOPJ(rs, "II", s("PRIHODI OD DAVANJA U ZAKUP POKRETNIH STVARI"));
        redOPJ(rs, "6.", s("Prihod - ugovorena zakupnina (~l.82. Zakona)"), g == 2, b);
        redOPJ(rs, "7.", s("Tro{kovi:"));
        redOPJ(rs, "7.1.", s("Normirani (6.x") + pnT + s("%)"), g == 2, normirani);
        redOPJ(rs, "7.2.", s("Stvarni"));
        redOPJ(rs, "8.", s("Oporezivi prihod (6.-7.)"), g == 2, opor);
        redOPJ(rs, "9.", s("Porez na dohodak gra|ana (8.x") + porezT + s("%)"), g == 2, t2,
               *racunPoreza);
        redOPJ(rs, "10.", s("Iznos za isplatu (6.-9.)"), g == 2, n);
        redOPJ(rs, "III", s("UKUPNO PLA]EN POREZ"));
        // Always filled. One of t1 and t2 is zero, so this repeats the tax of the section in use
        // and shows 0 for a group that has no section.
        redOPJ(rs, "11.",
               s("Ukupno obra~unat i pla}en porez na prihode od nepokretnosti i od davanja u zakup "
                 "pokretnih stvari (4.+9)"),
               true, t1 + t2);
        return true;
    });
}

bool clsIsplateFizickimLicima::IzlistajOPJ5(int lngZiflId) {
    return gradiOPJ(*this, "IzlistajOPJ5", lngZiflId, false, [&](ObracunOPJ& o, RecordSet& rs) {
        const double n = o.c.DajZbirnoPoObracunu(lngZiflId, 2);
        const double koef = o.j("Vifl_Bruto_Koeficijent");
        // A missing or zero coefficient means the net is taken as the gross. bruto is not used
        // because it would multiply by 0 and empty the form of amounts.
        const double b = koef > 0 ? rOPJ(n * koef) : rOPJ(n);
        const double opor = o.oporezivo(b);
        const double porez = o.j("Vifl_Porez");
        const QString st = saRazmakomStope(porez);
        const std::optional<QString> nadjen =
            o.racunNaloga(int(o.z("Vifl_Id")), {s("Porez (VOI)")});
        // The form is still built without the order: racunPoreza becomes an empty text and the
        // message tells the user why the account is blank.
        if (!nadjen) porukeOPJ << s("Niste uneli virman za porez!");
        const QString racunPoreza = nadjen.value_or(QString());
        const std::optional<double> granica = mozdaOPJ(o.c.rsJedno, "Vifl_Granica");
        const int g = o.grupa();
        redOPJ(rs, "I", s("DOBICI OD IGARA NA SRE]U"));
        redOPJ(rs, "1.", s("Ostvareni dobitak"), g == 1, b);
        redOPJ(rs, "2.", s("Iznos dobitaka oslobo|en poreza (~lan 83. stav 5. ta~ka 1. Zakona)"),
               g == 1, kaoIznosOPJ(mozdaOPJ(o.c.rsZJedno, "Vifl_Granica")));
        // A Null limit leaves the line empty; it is not taken as a limit of 0, which would show
        // the whole gross.
        redOPJ(rs, "3.", s("Oporezivi prihod (1.-2)"), g == 1,
               granica ? QVariant(b - *granica) : QVariant());
        redOPJ(rs, "4.", s("Porez na dohodak gra|ana (3.x ") + st + s("%)"), g == 1,
               porez * opor / 100, QVariant(racunPoreza));
        redOPJ(rs, "5.", s("Iznos za isplatu (1.-4)"), g == 1, n);
        redOPJ(rs, "II", s("PRIHODI OD OSIGURANJA LICA"));
        redOPJ(rs, "6.", s("Oporezivi prihod - ostvarena naknada"), g == 2, b);
        redOPJ(rs, "7.", s("Porez na dohodak gra|ana (3.x ") + st + s("%)"), g == 2,
               porez * opor / 100, racunPoreza);
        redOPJ(rs, "8.", s("Iznos za isplatu (6.-7.)"), g == 2, n);
        return true;
    });
}

// The orders are checked before anything is calculated, and the first one missing ends the form.
// An lngZaposleni of 1 means employees; other values take the rules for the unemployed.
bool clsIsplateFizickimLicima::IzlistajOPJ6(int lngZiflId, int lngZaposleni) {
    return gradiOPJ(*this, "IzlistajOPJ6", lngZiflId, false, [&](ObracunOPJ& o, RecordSet& rs) {
        const bool zap = lngZaposleni == 1;
        const double n = o.c.DajZbirnoPoObracunu(lngZiflId, lngZaposleni);
        // The contribution accounts are looked up by the type in the header, the tax account by
        // the type of the first item.
        const int tipBatcha = int(o.z("Vifl_Id"));
        const std::optional<QString> t = o.racunNaloga(
            int(o.j("Vifl_Id")), {s("Porez (VOI)") + sufiksOPJ(zap), s("Porez (VOI)")});
        if (!t) {
            // This message goes to upozorenjaOPJ, while the others on this form go to porukeOPJ,
            // so a caller must read both lists to explain a refusal.
            upozorenjaOPJ << s(
                "Niste uneli virmane za porez. Treba 3 virmana: zaposleni, "
                "nezaposleni i svi!");
            return false;
        }
        const std::optional<double> pn = mozdaOPJ(o.c.rsJedno, "Vifl_Procenat_Normiranja");
        const std::optional<double> porez = mozdaOPJ(o.c.rsJedno, "Vifl_Porez");
        const std::optional<double> pio = mozdaOPJ(o.c.rsJedno, "Vifl_Doprinos");
        const std::optional<double> zdr = mozdaOPJ(o.c.rsJedno, "Vifl_Doprinos_Zdravstvo");
        QString pioRacun;
        if (zap) {
            // For employees the pension order is required whatever the rate, and no general name
            // is tried.
            const std::optional<QString> pz =
                o.racunNaloga(tipBatcha, {s("Doprinos za PIO (VOI) - Zaposleni")});
            if (!pz) {
                porukeOPJ << s("Niste uneli virman za doprinosa za PIO za zaposlene!");
                return false;
            }
            pioRacun = *pz;
        } else {
            const std::optional<QString> pnRacun =
                o.racunNaloga(tipBatcha, {s("Doprinos za PIO (VOI) - Nezaposleni")});
            // Missing it matters only when the recipient pays a pension contribution.
            if (!pnRacun && pio.value_or(0) > 0) {
                porukeOPJ << s("Niste uneli virman za doprinosa za PIO za nezaposlene!");
                return false;
            }
            pioRacun = pnRacun.value_or(QString());
        }
        const std::optional<QString> h =
            o.racunNaloga(tipBatcha, {s("Doprinos za zdravstvo (VOI)")});
        if (!h && zdr.value_or(0) > 0) {
            porukeOPJ << s("Niste uneli virman za doprinos za zdravstvo!");
            return false;
        }
        const double b = rOPJ(n * o.j("Vifl_Bruto_Koeficijent"));
        // A Null percentage counts as 0 here, so the whole gross is taxable. A gross of 1250 with
        // 20 percent gives 1000.
        const double opor = rOPJ((100 - pn.value_or(0)) / 100 * b);
        // An empty rate leaves its product empty.
        const auto udeo = [opor](std::optional<double> st) {
            return st ? QVariant(rOPJ(*st * opor / 100)) : QVariant();
        };
        const auto zaIsplatu = [&](std::initializer_list<std::optional<double>> stope) {
            double zbir = 0;
            for (const std::optional<double>& st : stope) {
                if (!st) return QVariant();
                zbir += *st;
            }
            return QVariant(rOPJ(b - zbir * opor / 100));
        };
        redOPJ(rs, "1.", s("Prihod (ugovorena naknada ili drugi prihodi)"), true, b);
        redOPJ(rs, "2.", s("Normirani tro{kovi (1.x ") + tekstStopeOPJ(pn) + s("%)"), true,
               pn ? QVariant(*pn * b / 100) : QVariant());
        redOPJ(rs, "3.", s("Oporezivi prihod (1.-2)"), true, opor);
        redOPJ(rs, "4.", s("Porez na dohodak gra|ana (3.x ") + tekstStopeOPJ(porez) + s("%)"), true,
               udeo(porez), *t);
        redOPJ(rs, "5.",
               s("Doprinos za PIO na teret primaoca prihoda (3.x ") + tekstStopeOPJ(pio) + s("%)"),
               true, udeo(pio), pioRacun);
        // The amount needs a recipient who is not an employee and a positive rate, while the
        // account needs only the first. Two separate conditions do not fit redOPJ.
        rs.dodajRed(
            {s("6."),
             QString(s("Doprinos za zdravstveno osiguranje na teret primaoca prihoda (3.x ") +
                     tekstStopeOPJ(zdr) + s("%)")),
             !zap && zdr.value_or(0) > 0 ? udeo(zdr) : QVariant(),
             zap ? QVariant() : QVariant(h.value_or(QString()))});
        // Employees pay no health contribution here, so its rate must stay out of their list: it
        // would lower the payout, or empty the line when it is Null.
        redOPJ(rs, "7.", s("Iznos za isplatu (1.-4.-5.-6.)"), true,
               zap ? zaIsplatu({porez, pio}) : zaIsplatu({porez, pio, zdr}));
        redOPJ(rs, "8.", s("Doprinos za PIO na teret isplatioca prihoda"));
        redOPJ(rs, "9.", s("Doprinos za zdravstveno osiguranje na teret isplatioca prihoda"));
        return true;
    });
}

bool clsIsplateFizickimLicima::IzlistajOPJ7(int lngZiflId) {
    return gradiOPJ(*this, "IzlistajOPJ7", lngZiflId, false, [&](ObracunOPJ& o, RecordSet& rs) {
        const double n = o.c.DajZbirnoPoObracunu(lngZiflId, 2);
        const int tip = int(o.j("Vifl_Id"));
        // Checked first so that a type without templates gets one general message instead of a
        // complaint about the tax order alone.
        if (!o.imaSablona(tip)) {
            porukeOPJ << s("Niste uneli virmane!");
            return false;
        }
        // Each order is required, the unemployed recipients' pension one too.
        const struct {
            const char* naziv;
            const char* poruka;
        } nalozi[] = {
            {"Porez (VOI)", "Niste uneli virman za porez!"},
            {"Doprinos za PIO (VOI) - Zaposleni", "Niste uneli virman za PIO za zaposlene!"},
            {"Doprinos za PIO (VOI) - Nezaposleni", "Niste uneli virman za PIO za nezaposlene!"},
            {"Doprinos za zdravstvo (VOI)", "Niste uneli virman za doprinos za zdravstvo!"},
        };
        // Filled in the order of the table, and the indexes used below depend on it. Moving or
        // inserting an entry in nalozi shifts the accounts to the wrong lines.
        QStringList racuni;
        for (const auto& nalog : nalozi) {
            const std::optional<QString> r = o.racunNaloga(tip, {s(nalog.naziv)});
            if (!r) {
                porukeOPJ << s(nalog.poruka);
                return false;
            }
            racuni << *r;
        }
        // The entry at index 2, the order for the unemployed, is required by the loop but its
        // account is not printed.
        const QString& t = racuni[0];
        const QString& pz = racuni[1];
        const QString& h = racuni[3];
        const double koef = o.j("Vifl_Bruto_Koeficijent");
        const double b = koef > 0 ? rOPJ(koef * n) : rOPJ(n);
        const std::optional<double> pn = mozdaOPJ(o.c.rsJedno, "Vifl_Procenat_Normiranja");
        const std::optional<double> porez = mozdaOPJ(o.c.rsJedno, "Vifl_Porez");
        const std::optional<double> pio = mozdaOPJ(o.c.rsJedno, "Vifl_Doprinos");
        const std::optional<double> zdr = mozdaOPJ(o.c.rsJedno, "Vifl_Doprinos_Zdravstvo");
        // The deduction applies only when positive; otherwise the already rounded gross is the
        // taxable amount.
        const double opor = pn.value_or(0) > 0 ? rOPJ((100 - *pn) * b / 100) : b;
        const auto udeo = [](std::optional<double> st, double osnovica) {
            return st ? std::optional<double>(rOPJ(*st * osnovica / 100)) : std::nullopt;
        };
        const std::optional<double> x = udeo(porez, opor);
        const auto deo = [&x](double k) { return x ? QVariant(k * *x) : QVariant(); };
        // A Null rate prints as " 0" in these captions, although the amount on the same line stays
        // empty.
        const auto stopa = [](std::optional<double> st) { return saRazmakomStope(st.value_or(0)); };
        const bool saPio = pio.value_or(0) != 0;
        redOPJ(rs, "1.", s("Prihod (ugovorena naknada)"), true, b);
        redOPJ(rs, "2.", s("Normirani tro{kovi (1.x ") + stopa(pn) + s(" %)"), true,
               kaoIznosOPJ(udeo(pn, b)));
        redOPJ(rs, "3.", s("Oporezivi prihod (1.-2)"), true, opor);
        redOPJ(rs, "4.", s("Porez na dohodak gra|ana (3.x ") + stopa(porez) + s(" %)"), true,
               kaoIznosOPJ(x), t);
        redOPJ(rs, "5.", s("Umanjenje poreza (4.x ___%)"), true, deo(0.4));
        redOPJ(rs, "6.", s("Porez za uplatu (4.-5)"), true, deo(0.6), t);
        // Without a pension rate the account is blank as well, even though the template was found
        // above.
        rs.dodajRed(
            {s("7."),
             QString(s("Doprinos za PIO na teret primaoca prihoda (3.x ") + stopa(pio) + s(" %)")),
             saPio ? kaoIznosOPJ(udeo(pio, opor)) : QVariant(), saPio ? pz : QString()});
        redOPJ(rs, "8.", s("Iznos za isplatu (1.-6-7.)"), true, rOPJ(n));
        redOPJ(rs, "9.", s("Doprinos za PIO na teret isplatioca prihoda"));
        redOPJ(rs, "10.", s("Doprinos za zdravstveno osiguranje na teret isplatioca prihoda"), true,
               kaoIznosOPJ(udeo(zdr, opor)), h);
        return true;
    });
}

// No templates are read and no line carries an account, so a missing order cannot stop this form
// and an empty batch is its one refusal.
bool clsIsplateFizickimLicima::IzlistajOPJ8(int lngZiflId) {
    return gradiOPJ(*this, "IzlistajOPJ8", lngZiflId, false, [&](ObracunOPJ& o, RecordSet& rs) {
        const double n = o.c.DajZbirnoPoObracunu(lngZiflId, 2);
        const int k = int(o.c.DajBrojIsplataPoObracunu(lngZiflId, 2));
        const std::optional<double> g = mozdaOPJ(o.c.rsJedno, "Vifl_Granica");
        // The part not taxed: the header's total payout less the taxable sum n.
        const double e = o.z("Isplata_Neto") - n;
        const double koef = o.j("Vifl_Bruto_Koeficijent");
        const double b = koef > 0 ? rOPJ(koef * n) : rOPJ(n);
        const std::optional<double> pn = mozdaOPJ(o.c.rsJedno, "Vifl_Procenat_Normiranja");
        const std::optional<double> porez = mozdaOPJ(o.c.rsJedno, "Vifl_Porez");
        const double opor = pn.value_or(0) > 0 ? rOPJ((100 - *pn) * b / 100) : b;
        const QVariant isplaceno = g ? QVariant(n + *g * k) : QVariant();
        // The count goes into the same floating-point column as the amounts, hence the conversion.
        redOPJ(rs, "1.", s("Broj lica kojima se ispla}uju primanja iznad neoporezivog iznosa"),
               true, double(k));
        redOPJ(rs, "2.", s("Iznos primanja koja se ispla}uju"), true, isplaceno);
        redOPJ(rs, "3.", s("Neoporezivi iznos primanja"), true, e);
        redOPJ(rs, "4.", s("Iznos primanja koje se oporezuje (2.-3)"), true, n);
        redOPJ(rs, "5.",
               s("Iznos primanja koja se oporezuju sa sadr`anim porezom na dohodak gra|ana"), true,
               b);
        redOPJ(rs, "6.", s("Normirani tro{kovi (5.x___%)"), true,
               pn ? QVariant(*pn * b / 100) : QVariant());
        redOPJ(rs, "7.", s("Oporezivi iznos primanja (5.-6)"), true, opor);
        redOPJ(rs, "8.", s("Porez na dohodak gra|ana (7.x ___%)"), true,
               porez ? QVariant(rOPJ(*porez * opor / 100)) : QVariant());
        redOPJ(rs, "9.", s("Iznos za isplatu (3.+5.-8)"), true, isplaceno);
        return true;
    });
}

void clsIsplateFizickimLicima::IzlistajOPJSpecifikacijuPoObracunu(int lngZiflId, int intZap) {
    Tiho(kIzvorObrazacaOPJ, "IzlistajOPJSpecifikacijuPoObracunu", 0, [&] {
        RecordSet rs = dba_.RunSPReturnRS(s("s_Isplate_Fizickim_Licima_OPJ_Spec_Po_Obracunu"),
                                          {ceo("@ZiflId", lngZiflId), ceo("@Zaposleni", intZap)});
        // A closed result leaves the earlier list in rsLista. The method returns nothing, so the
        // caller cannot tell from the call whether the list is new.
        if (rs.IsOpen()) rsLista = std::move(rs);
        return 0;
    });
}

void clsIsplateFizickimLicima::IzlistajSpecifikacijuZaOPJ(int lngViflId, const QDateTime& dtOd,
                                                          const QDateTime& dtDo) {
    Tiho(kIzvorObrazacaOPJ, "IzlistajSpecifikacijuZaOPJ", 0, [&] {
        // This procedure selects by type and period and therefore also gets the firm parameter;
        // the one above gets the batch number instead and is called without it.
        RecordSet rs = dba_.RunSPReturnRS(s("s_Isplate_Fizickim_Licima_OPJ_Spec"),
                                          {parametri::firma(), ceo("@ViflId", lngViflId),
                                           datum("@Od", dtOd), datum("@Do", dtDo)});
        if (rs.IsOpen()) rsLista = std::move(rs);
        return 0;
    });
}

}  // namespace zorel
