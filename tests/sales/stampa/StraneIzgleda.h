// The drawn pages of an invoice print as the layout tests read them: the amounts in figures
// ("##,##0.00" in the Serbian form), numbers only in that form, no text over another, none cut
// or over a rule.
#pragma once
#include "data/Tekst.h"
#include "ui/report/Crtac.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QFontMetricsF>
#include <QLine>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace zorel::test {

class StraneIzgleda {
  public:
    explicit StraneIzgleda(report::StranicaModel& m) : m_(m) {}

    static QString Iznos(double x) { return report::formatirajBroj(x, s("##,##0.00")); }

    // The objects whose text holds the amount as a whole number (not a part of a longer one).
    QStringList Objekti(double x) const {
        const QRegularExpression broj(s("(?<![\\d.,])") + QRegularExpression::escape(Iznos(x)) +
                                      s("(?![\\d,])"));
        QStringList o;
        for (int i = 0; auto st = m_.stranica(i); ++i)
            for (const auto& [ob, t] : tekstovi(*st))
                if (broj.match(t).hasMatch()) o << ob->objekat;
        return o;
    }
    bool Ima(double x) const { return !Objekti(x).isEmpty(); }
    // The amount printed in the last object of the name (a total after the line fields that
    // share its name); an object the pages lack fails the test.
    double Broj(const char* ime) const {
        const report::Stavka* zadnji = nullptr;
        for (int i = 0; auto st = m_.stranica(i); ++i)
            if (const auto v = st->objekta(s(ime)); !v.empty()) zadnji = v.back();
        EXPECT_NE(zadnji, nullptr) << ime << " is not printed";
        return zadnji ? broj(ime, m_.tekst(*zadnji)) : 0;
    }
    // The numbers printed in the objects of the name, in page order (detail lines one each).
    std::vector<double> Brojevi(const char* ime) const {
        std::vector<double> v;
        for (int i = 0; auto st = m_.stranica(i); ++i)
            for (const report::Stavka* x : st->objekta(s(ime)))
                v.push_back(broj(ime, m_.tekst(*x)));
        return v;
    }
    // Each line's quantity x price less its discount (none when `rabat` is empty) is its printed
    // amount within a cent.
    void LinijeSeRacunaju(const char* kolicina, const char* cena, const char* rabat,
                          const char* iznos) const {
        const std::vector<double> k = Brojevi(kolicina), c = Brojevi(cena), v = Brojevi(iznos),
                                  r = *rabat ? Brojevi(rabat) : std::vector<double>(k.size());
        ASSERT_FALSE(k.empty());
        ASSERT_EQ(c.size(), k.size());
        ASSERT_EQ(r.size(), k.size());
        ASSERT_EQ(v.size(), k.size());
        for (std::size_t i = 0; i < k.size(); ++i)
            EXPECT_NEAR(k[i] * c[i] * (100 - r[i]) / 100, v[i], 0.0101) << iznos << " " << i;
    }

    // A document's line as typed: quantity, discount and VAT rate in per cent.
    struct Linija {
        double kolicina, rabat, stopa;
    };
    // The lines as a reader recomputes them, whatever the layout names its fields: among the
    // numbers printed once per line, the quantities as typed, and a price and an amount with
    // quantity x price less discount = amount within a cent (the discount as printed, none
    // when the page shows none; the amount with or without the line's VAT). Where the line
    // prints its VAT and its base or total beside, base + VAT = total within a cent.
    void LinijeKaoOtkucane(const std::vector<Linija>& l) const {
        std::vector<std::pair<QString, std::vector<double>>> polja;
        std::map<QString, QStringList> tekst;
        for (int i = 0; auto st = m_.stranica(i); ++i)
            for (const auto& [x, t] : tekstovi(*st)) tekst[x->objekat].push_back(t.trimmed());
        const QRegularExpression oblik(s("^-?\\d{1,3}(\\.\\d{3})*(,\\d+)?$"));
        std::string spisak;
        for (const auto& [ime, t] : tekst) {
            // A line field may share its name with a total printed after the lines.
            if (std::size_t(t.size()) != l.size() && std::size_t(t.size()) != l.size() + 1)
                continue;
            spisak += "\n" + ime.toStdString() + ": " + t.join(s(" | ")).toStdString();
            std::vector<double> v;
            for (const QString& x : t.mid(0, qsizetype(l.size())))
                if (oblik.match(x).hasMatch())
                    v.push_back(QString(x).remove(u'.').replace(u',', u'.').toDouble());
            if (v.size() == l.size()) polja.emplace_back(ime, v);
        }
        using Polje = const std::vector<double>*;
        const auto nadji = [&](auto&& uslov, Polje osim = nullptr) -> Polje {
            for (const auto& [ime, v] : polja) {
                bool sve = &v != osim;
                for (std::size_t i = 0; i < l.size(); ++i) sve = sve && uslov(i, v[i]);
                if (sve) return &v;
            }
            return nullptr;
        };
        const Polje k = nadji([&](std::size_t i, double v) { return v == l[i].kolicina; });
        ASSERT_NE(k, nullptr) << "no quantities as typed among" << spisak;
        const Polje r =
            nadji([&](std::size_t i, double v) { return std::abs(v - l[i].rabat) < 0.005; }, k);
        const auto rabat = [&](std::size_t i) { return r ? (*r)[i] : 0.0; };
        Polje c = nullptr, iznos = nullptr;
        bool saPorezom = false;
        for (const auto& [ime, cena] : polja) {
            if (&cena == k || &cena == r) continue;
            for (const bool sa : {false, true}) {
                iznos = nadji(
                    [&](std::size_t i, double v) {
                        const double o = (*k)[i] * cena[i] * (100 - rabat(i)) / 100;
                        return std::abs(v - (sa ? o * (100 + l[i].stopa) / 100 : o)) <= 0.0101;
                    },
                    &cena);
                if (iznos) {
                    c = &cena;
                    saPorezom = sa;
                    break;
                }
            }
            if (c) break;
        }
        ASSERT_NE(c, nullptr) << "no amount = quantity x price less discount among" << spisak;
        // The line's VAT within two cents of its rate, then base + VAT = total to the cent.
        const Polje pdv = nadji([&](std::size_t i, double v) {
            const double x = (*iznos)[i];
            return l[i].stopa > 0 && std::abs(v - (saPorezom ? x * l[i].stopa / (100 + l[i].stopa)
                                                             : x * l[i].stopa / 100)) <= 0.0201;
        });
        if (!pdv) return;
        const Polje drugi = nadji(
            [&](std::size_t i, double v) {
                return std::abs(v - (saPorezom ? (*iznos)[i] - (*pdv)[i]
                                               : (*iznos)[i] + (*pdv)[i])) <= 0.0201;
            },
            iznos);
        if (!drugi) return;
        for (std::size_t i = 0; i < l.size(); ++i) {
            const double osnova = saPorezom ? (*drugi)[i] : (*iznos)[i];
            const double ukupno = saPorezom ? (*iznos)[i] : (*drugi)[i];
            EXPECT_NEAR(osnova + (*pdv)[i], ukupno, 0.0101) << "line " << i;
        }
    }

    // The sum of the amounts printed in the objects (each read from the Serbian form), over every
    // page; an object the pages lack fails the test.
    double Zbir(const std::vector<const char*>& imena) const {
        double z = 0;
        for (const char* ime : imena) {
            bool ima = false;
            for (int i = 0; auto st = m_.stranica(i); ++i)
                for (const report::Stavka* x : st->objekta(s(ime))) {
                    z += broj(ime, m_.tekst(*x));
                    ima = true;
                }
            EXPECT_TRUE(ima) << ime << " is not printed";
        }
        return z;
    }

    // The list print's totals: each ("Suma…", right-aligned under its column) is the sum of the
    // rows printed in its column, within a cent; returns the totals read, in page order.
    std::vector<double> ZbiroviKolona() const {
        std::vector<std::pair<const report::Stavka*, QString>> redovi, zbirovi;
        for (int i = 0; auto st = m_.stranica(i); ++i)
            for (const auto& p : tekstovi(*st))
                (p.first->objekat.startsWith(u"Suma", Qt::CaseInsensitive) ? zbirovi : redovi)
                    .push_back(p);
        std::vector<double> v;
        for (const auto& [z, t] : zbirovi) {
            double zbir = 0;
            int n = 0;
            for (const auto& [x, r] : redovi)
                if (x->objekat.startsWith(u"Polje", Qt::CaseInsensitive) &&
                    std::abs(x->mesto.right() - z->mesto.right()) <= 1) {
                    zbir += broj(x->objekat.toLatin1().constData(), r);
                    ++n;
                }
            const double ukupno = broj(z->objekat.toLatin1().constData(), t);
            EXPECT_GT(n, 0) << z->objekat.toStdString() << " totals no column";
            EXPECT_NEAR(ukupno, zbir, 0.0101) << z->objekat.toStdString() << " " << t.toStdString();
            v.push_back(ukupno);
        }
        return v;
    }

    // The number on the list print's description line of the caption ("Nabavna vrednost" for
    // "Nabavna vrednost: "); a caption the pages lack fails the test.
    double Opis(const char* labela) const {
        for (int i = 0; auto st = m_.stranica(i); ++i)
            for (const auto& [x, t] : tekstovi(*st)) {
                if (!x->objekat.startsWith(u"lblLabela") ||
                    t.trimmed() != QLatin1String(labela) + u':')
                    continue;
                const QString b = s("lblBroj") + x->objekat.mid(9);
                for (const auto& [y, u] : tekstovi(*st))
                    if (y->objekat == b) return broj(labela, u);
            }
        ADD_FAILURE() << labela << " is not printed";
        return 0;
    }

    // A document's page as a reader checks it: the lines as typed, numbers only in the Serbian
    // form, nothing cut, the day as dd.mm.yyyy on this desktop and on a German one.
    void KaoOtkucana(const std::vector<Linija>& l, const QDate& dan) const {
        LinijeKaoOtkucane(l);
        SamoSrpskiBrojevi();
        BezOdsecanja();
        for (const QLocale desktop : {QLocale(), QLocale(QLocale::German, QLocale::Germany)})
            DatumNezavisanOdJezika(dan, desktop);
    }

    // The day printed as dd.mm.yyyy, never in the desktop's short form nor with its month's name.
    void DatumNezavisanOdJezika(const QDate& dan, const QLocale& desktop) const {
        const QStringList tudji = {desktop.toString(dan, QLocale::ShortFormat),
                                   desktop.monthName(dan.month(), QLocale::ShortFormat),
                                   desktop.monthName(dan.month(), QLocale::LongFormat)};
        bool ima = false;
        for (int i = 0; auto st = m_.stranica(i); ++i)
            for (const auto& [x, t] : tekstovi(*st)) {
                ima = ima || t.contains(dan.toString(s("dd.MM.yyyy")));
                for (const QString& d : tudji)
                    EXPECT_FALSE(t.contains(d))
                        << x->objekat.toStdString() << ": " << t.toStdString();
            }
        EXPECT_TRUE(ima) << dan.toString(s("dd.MM.yyyy")).toStdString() << " is not printed";
    }

    void SamoSrpskiBrojevi() const {
        const QRegularExpression cOblik(s("\\d,\\d{3}\\.\\d\\d"));
        for (int i = 0; auto st = m_.stranica(i); ++i)
            for (const auto& [x, t] : tekstovi(*st))
                EXPECT_FALSE(cOblik.match(t).hasMatch())
                    << x->objekat.toStdString() << ": " << t.toStdString();
    }
    void BezPreklapanja() const {
        for (int i = 0; auto st = m_.stranica(i); ++i) {
            const auto t = tekstovi(*st);
            for (std::size_t a = 0; a < t.size(); ++a)
                for (std::size_t b = a + 1; b < t.size(); ++b)
                    EXPECT_FALSE(t[a].first->mesto.intersects(t[b].first->mesto))
                        << t[a].first->objekat.toStdString() << " \"" << t[a].second.toStdString()
                        << "\" / " << t[b].first->objekat.toStdString() << " \""
                        << t[b].second.toStdString() << "\"";
        }
    }

    // No one-line text wider than its object (the drawing cuts it), none over a rule: a
    // vertical line or box edge strictly inside the drawn text.
    void BezOdsecanja() const {
        for (int i = 0; auto st = m_.stranica(i); ++i) {
            std::vector<QLine> pravila;
            for (const report::Stavka& x : st->stavke)
                if (x.vrsta == report::Stavka::Linija && x.linija.x1() == x.linija.x2())
                    pravila.push_back(x.linija);
                else if (x.vrsta == report::Stavka::Okvir)
                    for (const int xx : {x.mesto.left(), x.mesto.left() + x.mesto.width()})
                        pravila.emplace_back(xx, x.mesto.top(), xx,
                                             x.mesto.top() + x.mesto.height());
            for (const auto& [x, t] : tekstovi(*st)) {
                if (x->prelom) continue;
                const double sirina =
                    QFontMetricsF(report::Crtac::qfont(x->font)).horizontalAdvance(t);
                EXPECT_LE(sirina, x->mesto.width() + 0.5)
                    << x->objekat.toStdString() << " cut: \"" << t.toStdString() << "\"";
                double levo = x->mesto.left();
                if (x->poravnanje == report::Poravnanje::Desno)
                    levo += x->mesto.width() - sirina;
                else if (x->poravnanje == report::Poravnanje::Centar)
                    levo += (x->mesto.width() - sirina) / 2;
                for (const QLine& l : pravila)
                    EXPECT_FALSE(l.x1() > levo + 1 && l.x1() < levo + sirina - 1 &&
                                 std::min(l.y1(), l.y2()) < x->mesto.bottom() - 1 &&
                                 std::max(l.y1(), l.y2()) > x->mesto.top() + 1)
                        << x->objekat.toStdString() << " \"" << t.toStdString()
                        << "\" over a rule at " << l.x1();
            }
        }
    }

  private:
    // A number in the Serbian form ("1.234,56").
    static double broj(const char* ime, const QString& tekst) {
        QString t = tekst.trimmed();
        bool ok = false;
        const double v = t.remove(u'.').replace(u',', u'.').toDouble(&ok);
        EXPECT_TRUE(ok) << ime << ": " << tekst.toStdString();
        return v;
    }
    // The page's non-empty texts with their objects.
    std::vector<std::pair<const report::Stavka*, QString>> tekstovi(
        const report::Stranica& st) const {
        std::vector<std::pair<const report::Stavka*, QString>> v;
        for (const report::Stavka& x : st.stavke)
            if (x.vrsta == report::Stavka::Tekst) {
                const QString t = m_.tekst(x);
                if (!t.trimmed().isEmpty()) v.emplace_back(&x, t);
            }
        return v;
    }
    report::StranicaModel& m_;
};

}  // namespace zorel::test
