// The goods receipt fixture: the stock fixture's retail location at selling prices and a
// wholesale one, receipts and lines made through clsZak and clsSak.
#pragma once
#include "sales/prijemnice/clsZak.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/report/StranicaModel.h"

#include <memory>
#include <vector>

namespace zorel::test {

class PrijemnicaDb : public LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        veleprodaja =
            id(QStringLiteral("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                              "Zlg_Prod_Cen, Zlg_Aktivan) VALUES (1, 2, 'Veleprodaja', "
                              "0, -1) RETURNING Zlg_Id"));
    }

    static QDateTime dan(int mesec, int d) { return QDateTime(QDate(2026, mesec, d), QTime(0, 0)); }

    // A receipt of the series into the location, received on the day.
    int prijemnica(int zlgId, bool inostrana = false, bool pdv = false,
                   const QDateTime& prijem = dan(6, 10)) {
        clsZak z;
        bool ino = inostrana;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
        z.lngZlgId = zlgId;
        z.strBrdok = QStringLiteral("D-1");
        z.datDatum = prijem;
        z.datDatumPrijema = prijem;
        z.blnPDV = pdv;
        const int zup = z.Dodaj();
        EXPECT_GT(zup, 0);
        return zup;
    }
    // A line added and saved as the creators of receipts do.
    int stavka(int zup, int rob, double kolicina, double nabCen, double rabat = 0,
               double prodCen = 0, int porId = 3, bool odbijaPdv = true) {
        clsSak s;
        EXPECT_TRUE(s.PostaviInicijalneVrednosti(zup));
        s.lngRobId = rob;
        s.lngPorId = porId;
        s.dblKolicina = kolicina;
        s.dblNabCen = nabCen;
        s.dblRabat = rabat;
        s.dblProdCen = prodCen;
        s.blnOdbijaPDV = odbijaPdv;
        const int sup = s.Dodaj(zup);
        EXPECT_GT(sup, 0);
        EXPECT_EQ(s.Izmeni(sup), sup);
        return sup;
    }
    double zaglavlje(int zup, const char* kolona) {
        return broj(QStringLiteral("SELECT ") + QLatin1String(kolona) +
                        QStringLiteral(" FROM Zu_Pri WHERE Zup_Id = :i"),
                    {{QStringLiteral("i"), zup}});
    }
    double linija(int sup, const char* kolona) {
        return broj(QStringLiteral("SELECT ") + QLatin1String(kolona) +
                        QStringLiteral(" FROM Su_Pri WHERE Sup_Id = :i"),
                    {{QStringLiteral("i"), sup}});
    }
    // A legal-person supplier, and a receipt given it.
    int dodajDobavljaca(const char* sifra = "D1") {
        return id(QStringLiteral("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES (:s, "
                                 "'Dobavljac') RETURNING Pl_Id"),
                  {{QStringLiteral("s"), QLatin1String(sifra)}});
    }
    void postaviDobavljaca(int zup, int pl) {
        Sql::izvrsi(db(), QStringLiteral("UPDATE Zu_Pri SET Pl_Id = :p WHERE Zup_Id = :z"),
                    {{QStringLiteral("p"), pl}, {QStringLiteral("z"), zup}});
    }
    QString sve() { return otisak({QStringLiteral("Zu_Pri"), QStringLiteral("Su_Pri")}); }

    int veleprodaja = 0;
};

// The same with the prints handed over kept, the firm's legal person and a place.
class StampaPrijemnicaDb : public PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back(std::move(m));
        });
        firmaPl = id(QStringLiteral("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1"));
        mesto =
            id(QStringLiteral("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES "
                              "('Čačak', '32000') RETURNING Mes_Id"));
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        PrijemnicaDb::TearDown();
    }
    // The first text of the object on the first page of the last print ("" when none).
    QString tekst(const char* ime) {
        EXPECT_FALSE(predato.empty());
        if (predato.empty()) return {};
        const report::Stavka* x = predato.back()->stranica(0)->prva(QString::fromLatin1(ime));
        return x ? x->tekst : QString();
    }

    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    int firmaPl = 0, mesto = 0;
};

}  // namespace zorel::test
