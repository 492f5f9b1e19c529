// The drawn pages of an invoice print as the layout tests read them: the amounts in figures
// ("##,##0.00" in the Serbian form), numbers only in that form, no text over another, none cut
// or over a rule.
#pragma once
#include "data/Tekst.h"
#include "ui/report/Crtac.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QLine>
#include <QRegularExpression>
#include <algorithm>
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
