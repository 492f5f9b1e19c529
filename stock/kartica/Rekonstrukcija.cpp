// clsKartica's reconstruction: a year of the card replayed in posting order with the average
// purchase price held as a 28-digit decimal, written onto the document lines that left or came
// in at the average, and the position's totals rewritten; and the selling-price replay of a
// location kept at selling prices. Each article's run is one transaction.
#include "core/Zaokruzi.h"
#include "data/Greska.h"
#include "data/Poruke.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/clsKartica.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/clsSLG.h"

#include <QDate>
#include <boost/multiprecision/cpp_dec_float.hpp>

namespace zorel {
namespace {
using klasifikacija::broj;
using klasifikacija::brojPolja;
using klasifikacija::ceo;
using klasifikacija::ceoPolja;
using klasifikacija::imaRedova;
using klasifikacija::tekst;
using Decimal = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<28>>;

enum Strana { kBezKolicine = 0, kIzlaz = 1, kUlaz = 2 };

double n(const RecordSet& rs, int i) {
    const QVariant v = rs.value(i);
    return v.isNull() ? 0.0 : v.toDouble();
}
double r5(double x) { return ZaokruziNaParno(x, 5); }

// Reads the replay list's columns by index, resolved once.
struct Red {
    int dok, id, ku, ki, nu, ni, prc, pu, pi;
    explicit Red(const RecordSet& rs)
        : dok(rs.indeksPolja(QStringLiteral("Dnev_Dok"))),
          id(rs.indeksPolja(QStringLiteral("ID"))),
          ku(rs.indeksPolja(QStringLiteral("Kol_Ul"))),
          ki(rs.indeksPolja(QStringLiteral("Kol_Izl"))),
          nu(rs.indeksPolja(QStringLiteral("Nab_Vred_Ul"))),
          ni(rs.indeksPolja(QStringLiteral("Nab_Vred_Izl"))),
          prc(rs.indeksPolja(QStringLiteral("Prod_Cen"))),
          pu(rs.indeksPolja(QStringLiteral("Prod_Vred_Ul"))),
          pi(rs.indeksPolja(QStringLiteral("Prod_Vred_Izl"))) {}
};

// Writes the replayed totals onto the article's position (none: nothing changes).
void upisiPoziciju(int zlgId, int robId, const std::function<void(clsSLG&)>& postavi) {
    clsSLG slg;
    const int slgId = slg.DajSlgID(zlgId, robId);
    if (slgId < 0)
        throw Greska(QStringLiteral("Kartica"), QStringLiteral("Pozicija lagera nije upisana."));
    if (slgId == 0) return;
    if (!slg.PostaviSvojstva(slgId))
        throw Greska(QStringLiteral("Kartica"), QStringLiteral("Pozicija lagera nije upisana."));
    postavi(slg);
    if (slg.Izmeni(slgId) <= 0)
        throw Greska(QStringLiteral("Kartica"), QStringLiteral("Pozicija lagera nije upisana."));
}

QString opisGreske(const char* sta, int zlgId, int robId, int godina, const QString& uzrok) {
    return QStringLiteral("%1 nije uspela (lager %2, roba %3, godina %4): %5")
        .arg(QLatin1String(sta))
        .arg(zlgId)
        .arg(robId)
        .arg(godina)
        .arg(uzrok);
}

// Runs one article's replay in a transaction; a failure rolls it back and is reported.
bool uTransakciji(const char* sta, int zlgId, int robId, int godina, QString* greska,
                  const std::function<void()>& rad) {
    try {
        Transakcija t;
        rad();
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        const QString tekst = opisGreske(sta, zlgId, robId, godina, QString::fromUtf8(e.what()));
        if (greska)
            *greska = tekst;
        else
            Poruke::PrikaziGresku(QStringLiteral("Kartica"), tekst);
        return false;
    }
}

}  // namespace

bool clsKartica::Rekonstrukcija(int zlgId, int robId, int godina, QString* greska) {
    if (godina <= 0) godina = QDate::currentDate().year();
    return uTransakciji("Rekonstrukcija kartice", zlgId, robId, godina, greska, [&] {
        clsZLG zlg;
        if (!zlg.PostaviSvojstva(zlgId))
            throw Greska(QStringLiteral("Kartica"), QStringLiteral("Lager nije u~itan."));
        const bool poProdajnoj = zlg.blnProdCen;
        rsListaRekon = dba_.RunSPReturnRS(
            QStringLiteral("s_Kartica_Za_Rekonstrukciju"),
            {ceo("@ZlgId", zlgId), ceo("@RobId", robId), ceo("@Godina", godina)});
        if (!rsListaRekon.IsOpen())
            throw Greska(QStringLiteral("Kartica"), QStringLiteral("Gre{ka pri osve`avanju."));

        double kolUl = 0, kolIzl = 0, stanje = 0, nabUl = 0, nabIzl = 0, prodUl = 0, prodIzl = 0,
               prodCena = 0, prethodnaProdCena = 0;
        Decimal prosek = 0;
        const auto upisi = [&](const QString& kod, int strana, int id, bool saProdajnom) {
            const IzvoriKartice::Izvor* izvor = IzvoriKartice::nadji(kod);
            if (!izvor || izvor->rekonstrukcija.tabela.isEmpty()) return;
            dba_.RunSPReturnInt(QStringLiteral("s_Kartica_Upisi_Cenu"),
                                {tekst("@Dok", 15, kod), ceo("@Strana", strana), ceo("@Id", id),
                                 broj("@Cena", prosek.convert_to<double>()),
                                 saProdajnom ? broj("@ProdCena", prodCena)
                                             : Parametar{QStringLiteral("@ProdCena"),
                                                         AdoTip::adDouble, 8, QVariant()}});
        };

        const RecordSet& rs = rsListaRekon;
        const Red c(rs);
        for (rsListaRekon.MoveFirst(); !rsListaRekon.Eof(); rsListaRekon.MoveNext()) {
            const QString kod = rs.value(c.dok).toString();
            const int id = rs.value(c.id).toInt();
            const double ku = n(rs, c.ku), ki = n(rs, c.ki), nu = n(rs, c.nu), ni = n(rs, c.ni),
                         prc = n(rs, c.prc);
            const Decimal pre = prosek;
            kolUl += ku;
            kolIzl += ki;
            stanje = kolUl - kolIzl;
            // Receipts of these codes enter at the location's own average.
            static const QStringList poProseku{QStringLiteral("INOTP"), QStringLiteral("OTP"),
                                               QStringLiteral("ISPR"), QStringLiteral("VIS"),
                                               QStringLiteral("ULPOV")};
            if (ku != 0 && poProseku.contains(kod))
                nabUl += Decimal(Decimal(ku) * pre).convert_to<double>();
            else
                nabUl += nu;
            const bool samoVrednost = kod == QLatin1String("ISPR") && ki == 0 && ni != 0;
            if (samoVrednost)
                nabIzl += ni;
            else
                nabIzl += Decimal(Decimal(ki) * pre).convert_to<double>();
            prodUl += n(rs, c.pu);
            prodIzl += n(rs, c.pi);
            if (poProdajnoj) {
                if (kod.toUpper() == QLatin1String("NIV")) {
                    clsNivelacija niv;
                    niv.VidiStavku(id);
                    if (imaRedova(niv.rsSJedno)) {
                        niv.rsSJedno.MoveFirst();
                        const int znivId = ceoPolja(niv.rsSJedno, "Zniv_Id");
                        niv.Vidi(znivId);
                        if (imaRedova(niv.rsZJedno) &&
                            (niv.rsZJedno.MoveFirst(), ceoPolja(niv.rsZJedno, "Zniv_Ident") == 0)) {
                            prethodnaProdCena = prodCena;
                            prodCena = r5(prc);
                            niv.IzlistajStavke(znivId);
                            RecordSet& s = niv.rsSlista;
                            for (s.MoveFirst(); s.IsOpen() && !s.Eof(); s.MoveNext()) {
                                if (ceoPolja(s, "Rob_Id") != robId) continue;
                                if (!niv.IzmeniStavku(
                                        ceoPolja(s, "Sniv_Id"), robId, ceoPolja(s, "Sniv_Red_Br"),
                                        stanje, prethodnaProdCena,
                                        brojPolja(s, "Sniv_Nova_Cena_Bez_PDV"), prodCena,
                                        brojPolja(s, "Sniv_Nab_Cena"), true))
                                    throw Greska(QStringLiteral("Kartica"),
                                                 QStringLiteral("Nivelacija"));
                            }
                        }
                    }
                } else if (ku != 0) {
                    prethodnaProdCena = prodCena;
                    prodCena = r5(prc);
                }
            }
            if (kod != QLatin1String("OTP") && (nu != 0 || samoVrednost) && stanje != 0)
                prosek = (Decimal(nabUl) - Decimal(nabIzl)) / Decimal(stanje);
            if (ki != 0 || (kod == QLatin1String("INOTP") && ku < 0))
                upisi(kod, kIzlaz, id, poProdajnoj);
            if (ku != 0) upisi(kod, kUlaz, id, false);
            if (ku == 0 && ki == 0) upisi(kod, kBezKolicine, id, false);
        }
        const double pros = prosek.convert_to<double>();
        upisiPoziciju(zlgId, robId, [&](clsSLG& slg) {
            slg.dblKolUl = kolUl;
            slg.dblKolIzl = kolIzl;
            slg.dblProsCen = pros;
            slg.dblNabVredUl = nabUl;
            slg.dblNabVredIzl = nabIzl;
            slg.dblProdVredUl = prodUl;
            slg.dblProdVredIzl = prodIzl;
        });
    });
}

bool clsKartica::RekonstrukcijaProdajnihCena(int zlgId, int robId, int godina, QString* greska) {
    if (godina <= 0) godina = QDate::currentDate().year();
    return uTransakciji("Rekonstrukcija prodajnih cena", zlgId, robId, godina, greska, [&] {
        clsZLG zlg;
        if (!zlg.PostaviSvojstva(zlgId))
            throw Greska(QStringLiteral("Kartica"), QStringLiteral("Lager nije u~itan."));
        if (!zlg.blnProdCen) return;
        rsListaRekon = dba_.RunSPReturnRS(
            QStringLiteral("s_Kartica_Za_Rekonstrukciju"),
            {ceo("@ZlgId", zlgId), ceo("@RobId", robId), ceo("@Godina", godina)});
        if (!rsListaRekon.IsOpen())
            throw Greska(QStringLiteral("Kartica"), QStringLiteral("Gre{ka pri osve`avanju."));
        const RecordSet& rs = rsListaRekon;
        const Red c(rs);
        double cena = 0;
        for (rsListaRekon.MoveFirst(); !rsListaRekon.Eof(); rsListaRekon.MoveNext()) {
            const QString kod = rs.value(c.dok).toString();
            const double ku = n(rs, c.ku), prc = n(rs, c.prc);
            if (kod == QLatin1String("PS") || kod == QLatin1String("PRI") ||
                kod == QLatin1String("UR") || kod == QLatin1String("INPRI")) {
                cena = prc;
            } else if (kod == QLatin1String("OTP")) {
                if (ku > 0) cena = prc;
            } else if (kod == QLatin1String("PREN")) {
                if (ku != 0) cena = prc;
            } else if (kod == QLatin1String("IPOV")) {
                if (cena == 0) cena = prc;
            } else if (kod == QLatin1String("NIV")) {
                clsNivelacija niv;
                niv.VidiStavku(rs.value(c.id).toInt());
                if (!imaRedova(niv.rsSJedno)) continue;
                RecordSet& s = niv.rsSJedno;
                s.MoveFirst();
                niv.Vidi(ceoPolja(s, "Zniv_Id"));
                const bool rucna =
                    imaRedova(niv.rsZJedno) &&
                    (niv.rsZJedno.MoveFirst(), ceoPolja(niv.rsZJedno, "Zniv_Ident") == 0);
                if (prc != cena &&
                    !niv.IzmeniStavku(
                        ceoPolja(s, "Sniv_Id"), ceoPolja(s, "Rob_Id"), ceoPolja(s, "Sniv_Red_Br"),
                        brojPolja(s, "Sniv_Kolicina"), cena, brojPolja(s, "Sniv_Nova_Cena_Bez_PDV"),
                        brojPolja(s, "Sniv_Nova_Cena"), brojPolja(s, "Sniv_Nab_Cena"), true))
                    throw Greska(QStringLiteral("Kartica"), QStringLiteral("Nivelacija"));
                if (rucna) cena = prc;
            }
        }
        upisiPoziciju(zlgId, robId, [&](clsSLG& slg) { slg.dblProdCen = cena; });
    });
}

}  // namespace zorel
