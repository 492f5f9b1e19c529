// What the invoice layouts' formulas share: values by name as numbers, the zero test of
// amounts and the test of a row against a VAT slot; their Arial fonts and line-table columns.
#pragma once
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"
#include "ui/report/Crtac.h"
#include "ui/report/Izvestaj.h"

#include <QFontMetricsF>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>

namespace zorel::stampaIR::formule {

inline double broj(const report::Kontekst& k, const QString& ime) {
    return modStandardneFunkcije::DajBrojPolja(k.vrednost(ime));
}
inline double broj(const report::Kontekst& k, const char* ime) {
    return broj(k, QString::fromLatin1(ime));
}
inline bool nula(double x) { return std::fabs(x) < 0.005; }
// A slot of rate 0 holds no rate: nothing matches it.
inline bool naStopi(const report::Kontekst& k, double stopa) {
    return stopa > 0.005 && std::fabs(broj(k, "Stopa") - stopa) < 0.005;
}
// A number formula by name.
inline void dodaj(report::Izvestaj& r, const char* ime,
                  std::function<double(const report::Kontekst&)> fn) {
    r.formula(QString::fromLatin1(ime),
              [fn = std::move(fn)](const report::Kontekst& k) -> QVariant { return fn(k); });
}

// The layouts that write their own amount in words: the sum of Vrednost of the table.
inline QString SlovimaIzTabele(const RecordSet& linije) {
    double ukupno = 0;
    RecordSet l = linije.Clone();
    const int i = l.indeksPolja(QStringLiteral("Vrednost"));
    if (i >= 0)
        for (l.MoveFirst(); !l.Eof(); l.MoveNext())
            ukupno += modStandardneFunkcije::DajBrojPolja(l.value(i));
    return modStandardneFunkcije::IznosSlovima(ukupno, QStringLiteral("dinara"),
                                               QStringLiteral("para"));
}

inline report::Font font(double velicina, bool podebljan = false) {
    report::Font f;
    f.ime = QStringLiteral("Arial");
    f.velicina = velicina;
    f.podebljan = podebljan;
    return f;
}
// The font made smaller, half a point at a time down to 6, until the text fits the width: a
// heading of a narrow column is not cut.
inline report::Font uSirinu(report::Font f, const QString& tekst, int sirina) {
    while (f.velicina > 6 &&
           QFontMetricsF(report::Crtac::qfont(f)).horizontalAdvance(tekst) > sirina)
        f.velicina -= 0.5;
    return f;
}

// Captions with their values, one pair a row from (x, y): the caption <prefiks>N, the value
// object 50 to its right in bold.
struct Par {
    const char* natpis;
    const char* ime;
};
struct Redovi {
    int x, y, korak, sirinaNatpisa, sirinaVrednosti, visina;
    double velicina;
};
inline void parovi(report::Sekcija& z, const char* prefiks, std::initializer_list<Par> parovi,
                   const Redovi& r) {
    int i = 0;
    for (const Par& p : parovi) {
        const int y = r.y + i * r.korak;
        z.tekst(QString::fromLatin1(prefiks) + QString::number(++i), r.x, y, r.sirinaNatpisa,
                r.visina, QString::fromLatin1(p.natpis), font(r.velicina));
        z.tekst(QString::fromLatin1(p.ime), r.x + r.sirinaNatpisa + 50, y, r.sirinaVrednosti,
                r.visina, QString(), font(r.velicina, true));
    }
}

// A row of the totals: the caption (its "18%" or "8%" the slots' real rates) and the report
// total Suma<izvor> of the column or formula, right-aligned in "##,##0.00".
struct RedZbira {
    int xNatpisa, sirinaNatpisa, xVrednosti, sirinaVrednosti, visina;
};
inline std::pair<report::Objekat*, report::Objekat*> zbirRed(
    report::Izvestaj& r, report::Sekcija& u, const QString& natpisIme, const QString& ime,
    const QString& izvor, QString natpis, const report::Stope& st, int y, const RedZbira& m,
    bool podebljan) {
    if (natpis.contains(QLatin1String("18%"))) {
        if (st.prva > 0.005)
            natpis.replace(QLatin1String("18%"), report::TekstStope(st.prva) + u'%');
    } else if (natpis.contains(QLatin1String("8%")) && st.druga > 0.005) {
        natpis.replace(QLatin1String("8%"), report::TekstStope(st.druga) + u'%');
    }
    const QString zbir = QStringLiteral("Suma") + izvor;
    r.zbir(zbir, izvor).zaFormule = true;
    report::Objekat& l =
        u.tekst(natpisIme, m.xNatpisa, y, m.sirinaNatpisa, m.visina, natpis, font(9, podebljan));
    report::Objekat& o =
        u.polje(ime, zbir, m.xVrednosti, y, m.sirinaVrednosti, m.visina, font(9, podebljan));
    o.format = QStringLiteral("##,##0.00");
    o.poravnanje = report::Poravnanje::Desno;
    return {&l, &o};
}

// A column of the line table: its caption in the page header, its field in the details.
struct Kolona {
    const char* naslov;
    const char* fld;
    const char* izvor;
    int levo, sirina;
    const char* format;  // "" text: left-aligned; fldOpis grows
};
inline void kolone(report::Sekcija& zaglavlje, report::Sekcija& detalji,
                   std::span<const Kolona> kolone) {
    for (const Kolona& k : kolone) {
        const QString fld = QString::fromLatin1(k.fld);
        report::Objekat& n =
            zaglavlje.tekst(QStringLiteral("lbl") + fld.mid(3), k.levo, 40, k.sirina, 250,
                            QString::fromLatin1(k.naslov),
                            uSirinu(font(8, true), QString::fromLatin1(k.naslov), k.sirina - 20));
        report::Objekat& o = detalji.polje(fld, QString::fromLatin1(k.izvor), k.levo, 0,
                                           k.sirina - 40, 250, font(8));
        o.format = QString::fromLatin1(k.format);
        if (*k.format) {
            o.poravnanje = report::Poravnanje::Desno;
            n.poravnanje = report::Poravnanje::Desno;
        }
        if (fld == QLatin1String("fldOpis")) o.mozeRasti = true;
    }
}

}  // namespace zorel::stampaIR::formule
