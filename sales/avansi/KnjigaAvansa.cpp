/*
 * Builds the rows of the advance book, many at once in Lista or a single one in Red, both through
 * upisi into a set shaped by NoviSkup, so the two kinds of row have the same fields. Lista walks
 * the class's list, drops rows that fail ProlaziSelekciju, and takes amounts and rate text from
 * the revenue lines or from the list row itself. Those lines come from one ProcitajPrihode(0) call
 * made before the loop, which saves a read per advance.
 */
#include "sales/avansi/KnjigaAvansa.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/avansi/clsAvansniPrihodi.h"
#include "sales/avansi/clsZirAvansi.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

// The list's value at a selected rate: the stored value less its tax, taxed at the rate.
struct Iznosi {
    double vrednost = 0, porez = 0;
    QString stopa;
};

// vrednost is the stored whole value and may differ from iz.vrednost, which can be just the part
// at one rate. The difference is taken from the former: with 3000 stored, 1000 paid and 1200 at
// the selected rate, Zia_Razlika is 2000, not 200.
void upisi(RecordSet& rs, int ziaId, const QVariant& redBr, const QVariant& brDok,
           const QString& naziv, const QVariant& datum, const Iznosi& iz, double vrednost,
           double placeno, const QVariant& plId, const QVariant& flId, bool fin, double zatvoreno,
           int brojPrihoda, const QString& pozicija) {
    rs.AddNew();
    rs.setValue(S("Zia_ID"), ziaId);
    rs.setValue(S("Zia_Red_Br"), redBr);
    rs.setValue(S("Zia_Br_Dok"), brDok);
    rs.setValue(S("Pl_Naziv"), naziv);
    rs.setValue(S("Zia_Datum"), datum);
    rs.setValue(S("Zia_Vrednost"), iz.vrednost);
    rs.setValue(S("Por_Stopa"), iz.stopa);
    rs.setValue(S("Zia_Porez"), iz.porez);
    rs.setValue(S("Zia_Placeno"), placeno);
    rs.setValue(S("Zia_Razlika"), vrednost - placeno);
    rs.setValue(S("Pl_ID"), plId);
    rs.setValue(S("Fl_ID"), flId);
    rs.setValue(S("Zia_Proknjizeno_Fin"), fin);
    rs.setValue(S("Zatvoreno"), zatvoreno);
    rs.setValue(S("Broj_Prihoda"), brojPrihoda);
    rs.setValue(S("Por_Pozicija"), pozicija);
    rs.Update();
}

// A null rate gives blank text, while a stored rate of zero gives "0".
QString stopaKaoTekst(const QVariant& v) {
    return v.isNull() ? QString() : QString::number(DajBrojPolja(v));
}

}  // namespace

SelekcijaAvansa SelekcijaAvansa::Pocetna() {
    const int g = Sat::danas().year();
    SelekcijaAvansa s;
    s.dtOd = QDateTime(QDate(g, 1, 1), QTime(0, 0));
    s.dtDo = QDateTime(QDate(g, 12, 31), QTime(0, 0));
    return s;
}

namespace knjigaAvansa {

// An empty hash comes back when the list did not open; callers look up with value(), which then
// yields no lines.
Prihodi ProcitajPrihode(int ziaId) {
    clsAvansniPrihodi p;
    p.Izlistaj(ziaId);
    Prihodi h;
    if (!p.rsLista.IsOpen()) return h;
    RecordSet l = p.rsLista.Clone();
    // Positions are looked up once, ahead of the loop, because with ziaId 0 it runs over the lines
    // of every advance.
    const int kZia = l.indeksPolja(S("Zia_Id")), kPor = l.indeksPolja(S("Por_Id")),
              kStopa = l.indeksPolja(S("Por_Stopa")), kIznos = l.indeksPolja(S("Iap_Iznos")),
              kPorez = l.indeksPolja(S("Iap_Porez")), kPoz = l.indeksPolja(S("Por_Pozicija"));
    for (; !l.Eof(); l.MoveNext())
        h[l.value(kZia).toInt()].push_back(
            {l.value(kPor).toInt(), DajBrojPolja(l.value(kStopa)), DajBrojPolja(l.value(kIznos)),
             DajBrojPolja(l.value(kPorez)), DajTekstPolja(l.value(kPoz)).trimmed()});
    return h;
}

// Repeated rates are kept, one entry per line: 20, 20 and 10.5 give "20,20,10.5".
QString Stope(const QVector<Prihod>& prihodi) {
    QStringList s;
    for (const Prihod& p : prihodi) s << QString::number(p.stopa);
    return s.join(QLatin1Char(','));
}

bool ProlaziSelekciju(const SelekcijaAvansa& sel, const RecordSet& red) {
    const auto ceo = [&](const char* p) { return int(DajBrojPolja(red.value(QLatin1String(p)))); };
    if (sel.lngPlId > 0 && ceo("Pl_Id") != sel.lngPlId) return false;
    // Bounds are compared as calendar days, so a dtDo of 31 December at midnight still admits an
    // advance from that afternoon. A row without a date passes both bounds.
    const QVariant d = red.value(S("Zia_Datum"));
    if (!d.isNull()) {
        const QDate dan = d.toDateTime().date();
        if (sel.dtOd.isValid() && dan < sel.dtOd.date()) return false;
        if (sel.dtDo.isValid() && dan > sel.dtDo.date()) return false;
    }
    if (sel.lngPodId > 0 && ceo("Pod_Id") != sel.lngPodId) return false;
    const bool imaPorez = DajLogickoPolja(red.value(S("Zia_Ima_Porez")));
    if (sel.strPDV == QLatin1String("sa") && !imaPorez) return false;
    if (sel.strPDV == QLatin1String("bez") && imaPorez) return false;
    // Unlike the other criteria this one has no open setting: false keeps only rows whose
    // Inostrani is false, true only those where it is true.
    return DajLogickoPolja(red.value(S("Inostrani"))) == sel.blnInostrani;
}

// upisi fills the set by these names, so a renamed or dropped field has to change in both places.
RecordSet NoviSkup() {
    return RecordSet::napravi({{S("Zia_ID"), AdoTip::adInteger, 4},
                               {S("Zia_Red_Br"), AdoTip::adInteger, 4},
                               {S("Zia_Br_Dok"), AdoTip::adVarWChar, 100},
                               {S("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {S("Zia_Datum"), AdoTip::adDate, 8},
                               {S("Zia_Valuta"), AdoTip::adDate, 8},
                               {S("Zia_Vrednost"), AdoTip::adDouble, 8},
                               {S("Por_Stopa"), AdoTip::adVarWChar, 50},
                               {S("Zia_Porez"), AdoTip::adDouble, 8},
                               {S("Zia_Placeno"), AdoTip::adDouble, 8},
                               {S("Zia_Razlika"), AdoTip::adDouble, 8},
                               {S("Pl_ID"), AdoTip::adInteger, 4},
                               {S("Fl_ID"), AdoTip::adInteger, 4},
                               {S("Zia_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {S("Zatvoreno"), AdoTip::adDouble, 8},
                               {S("Broj_Prihoda"), AdoTip::adInteger, 4},
                               {S("Por_Pozicija"), AdoTip::adVarWChar, 150}});
}

RecordSet Lista(const SelekcijaAvansa& sel, Prihodi* procitani) {
    clsZirAvansi cls;
    cls.NapuniListu(sel.lngPorId);
    RecordSet rs = NoviSkup();
    if (!cls.rsLista.IsOpen()) return rs;
    const Prihodi prihodi = ProcitajPrihode(0);
    const bool poStopi = sel.lngPorId != 0;
    for (RecordSet l = cls.rsLista.Clone(); !l.Eof(); l.MoveNext()) {
        if (!ProlaziSelekciju(sel, l)) continue;
        const int ziaId = l.value(S("Zia_Id")).toInt();
        Iznosi iz;
        if (poStopi) {
            const double osnovica = DajBrojPolja(l.value(S("Vrednost_Po_Stopi")));
            // A base of 1000 at dblStopa 20 gives a value of 1200 and a tax of 200. The 100.0
            // matters: dblStopa is an int, and 20 / 100 would be 0.
            iz.vrednost = osnovica * (1 + sel.dblStopa / 100.0);
            iz.porez = osnovica * sel.dblStopa / 100.0;
        } else {
            iz.vrednost = DajBrojPolja(l.value(S("Zia_Vrednost")));
            iz.porez = DajBrojPolja(l.value(S("Zia_Porez")));
        }
        const int brojPrihoda = int(DajBrojPolja(l.value(S("Broj_Prihoda"))));
        if (brojPrihoda != 0) {
            QVector<Prihod> svoji;
            for (const Prihod& p : prihodi.value(ziaId))
                if (!poStopi || p.porId == sel.lngPorId) svoji.push_back(p);
            iz.stopa = Stope(svoji);
            if (poStopi) {
                // The amounts worked out from the base are dropped before summing, or the lines
                // would be added on top of them. Two lines of 600 and 300 at the rate give 900;
                // with no line at the rate the row stays at zero with a blank rate.
                iz.vrednost = iz.porez = 0;
                for (const Prihod& p : svoji) {
                    iz.vrednost += p.iznos;
                    iz.porez += p.porez;
                }
            }
        } else {
            iz.stopa = stopaKaoTekst(l.value(S("Por_Stopa")));
        }
        upisi(rs, ziaId, l.value(S("Zia_Red_Br")), l.value(S("Zia_Br_Dok")),
              DajTekstPolja(l.value(S("PL_NAZIV"))).trimmed() +
                  DajTekstPolja(l.value(S("Fl_Naziv"))).trimmed(),
              l.value(S("Zia_Datum")), iz, DajBrojPolja(l.value(S("Zia_Vrednost"))),
              DajBrojPolja(l.value(S("Zia_Placeno"))), l.value(S("Pl_Id")), l.value(S("Fl_Id")),
              DajLogickoPolja(l.value(S("Zia_Proknjizeno_Fin"))),
              DajBrojPolja(l.value(S("Zatvoreno"))), brojPrihoda,
              DajTekstPolja(l.value(S("Por_Pozicija"))).trimmed());
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    // What is handed back covers every advance read, including those the selection dropped. When
    // the class's list did not open, the early return leaves the caller's hash untouched.
    if (procitani) *procitani = prihodi;
    return rs;
}

RecordSet Red(int ziaId) {
    // Works without a selection, so under a chosen rate this row can show other amounts than the
    // one Lista made for the same advance.
    clsZirAvansi a;
    if (!a.PostaviSvojstva(ziaId)) return RecordSet();
    RecordSet rs = NoviSkup();
    Iznosi iz{a.dblVrednost, a.dblPorez, {}};
    if (a.lngBrojPrihoda != 0)
        iz.stopa = Stope(ProcitajPrihode(ziaId).value(ziaId));
    else if (a.lngPorId > 0)
        iz.stopa = QString::number(a.dblStopa);
    // A buyer id of zero or less is written as null.
    upisi(rs, a.lngZiaId, a.lngRedBr, a.strBrdok, a.strPL + a.strFl,
          avansi::datumIliNull(a.datDatum), iz, a.dblVrednost, a.dblZiaPlaceno,
          a.lngPlId > 0 ? QVariant(a.lngPlId) : QVariant(),
          a.lngFlId > 0 ? QVariant(a.lngFlId) : QVariant(), a.blnProknjizenoFin, a.dblZatvoreno,
          a.lngBrojPrihoda, a.strPozicija.trimmed());
    rs.MoveFirst();
    return rs;
}

}  // namespace knjigaAvansa
}  // namespace zorel

#undef S
