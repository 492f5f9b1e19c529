// The fixture of the advance dialogs and the advance book: a domestic legal buyer in an area, a
// foreign legal buyer, a natural person, advances written directly, and the choosers answered
// by name.
#pragma once
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TestRukovalac.h"

#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "ui/RecordSetModel.h"

#include <QDateTime>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <map>
#include <vector>

namespace zorel::test {

constexpr int kPor8 = 2;  // the seeded rates
constexpr int kPor18 = 3;
constexpr int kPor20 = 4;

class KnjigaAvansaDb : public BazaTest {
  protected:
    static QString t(const char* s) { return QString::fromUtf8(s); }
    static QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        const int srbija =
            id("INSERT INTO Drzave (Drz_NAZIV, Drz_Maticna) VALUES ('Srbija', -1) "
               "RETURNING Drz_Id");
        const int italija =
            id("INSERT INTO Drzave (Drz_NAZIV, Drz_Maticna) VALUES ('Italija', 0) "
               "RETURNING Drz_Id");
        podrucje =
            id("INSERT INTO Podrucja (Pod_Naziv, Drz_Id) VALUES ('Sever', :d) "
               "RETURNING Pod_Id",
               {{t("d"), srbija}});
        const int mesto =
            id("INSERT INTO Mesta (MES_NAZIV, Drz_Id, Pod_Id) VALUES ('Novi Sad', "
               ":d, :p) RETURNING Mes_Id",
               {{t("d"), srbija}, {t("p"), podrucje}});
        const int rim =
            id("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Rim', :d) "
               "RETURNING Mes_Id",
               {{t("d"), italija}});
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Mes_Id) VALUES ('K1', 'Kupac', "
               ":m) RETURNING Pl_Id",
               {{t("m"), mesto}});
        drugi =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K2', 'Drugi') "
               "RETURNING Pl_Id");
        stranac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Mes_Id) VALUES ('K3', "
               "'Stranac', :m) RETURNING Pl_Id",
               {{t("m"), rim}});
        osoba =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') "
               "RETURNING Fl_Id");
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        TestKuka::resetuj();
        Sat::postavi({});
        BazaTest::TearDown();
    }

    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), t(sql), v).toInt();
    }
    double broj(const char* sql, int x) {
        return Sql::skalar(db(), t(sql), {{t("x"), x}}).toDouble();
    }
    // An advance written as stored: buyer pl or fl, rate porId (0 none), revenue lines
    // {rate, amount, tax}.
    struct Avans {
        int redBr = 1;
        const char* brDok = "001/26";
        QDateTime datum = dan(2026, 3, 1);
        int pl = 0, fl = 0, porId = 0;
        double vrednost = 0, porez = 0;
        bool imaPorez = true;
        std::vector<std::tuple<int, double, double>> prihodi;
    };
    int avans(const Avans& a) {
        const int ziaId =
            id("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Fl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, "
               "Zia_Datum, Zia_Vrednost, Zia_Porez, Zia_Ima_Porez) VALUES (1, :pl, :fl, :por, :rb, "
               ":bd, :d, :v, :pz, :ip) RETURNING Zia_Id",
               {{t("pl"), a.pl > 0 ? QVariant(a.pl) : QVariant()},
                {t("fl"), a.fl > 0 ? QVariant(a.fl) : QVariant()},
                {t("por"), a.porId > 0 ? QVariant(a.porId) : QVariant()},
                {t("rb"), a.redBr},
                {t("bd"), t(a.brDok)},
                {t("d"), a.datum.isValid() ? QVariant(a.datum) : QVariant()},
                {t("v"), a.vrednost},
                {t("pz"), a.porez},
                {t("ip"), a.imaPorez ? -1 : 0}});
        for (const auto& [porId, iznos, porez] : a.prihodi)
            Sql::izvrsi(db(),
                        t("INSERT INTO Ir_Avansni_Prihodi (Zia_Id, Tr_Id, Por_Id, Iap_Iznos, "
                          "Iap_Porez) VALUES (:z, 1, :p, :i, :pz)"),
                        {{t("z"), ziaId}, {t("p"), porId}, {t("i"), iznos}, {t("pz"), porez}});
        return ziaId;
    }
    // A rate of its own with a VAT-return position.
    int stopa(double s, const char* pozicija = "") {
        return id(
            "INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis, Por_Pozicija) VALUES "
            "(:s, :v, 'P', :poz) RETURNING Por_Id",
            {{t("s"), QString::number(80 + ++stopa_)}, {t("v"), s}, {t("poz"), t(pozicija)}});
    }

    // The answers of the buyer, rate and goods-type choosers of the value dialogs; the buyer
    // chooser is expected with its series `ino`.
    void izaberiKupca(int pl, int fl = 0, int ino = 2) {
        izbori[t("F_PLFL_Izbor")].push_back([=](QObject* f) {
            auto* i = qobject_cast<F_PLFL_Izbor*>(f);
            ASSERT_TRUE(i);
            EXPECT_EQ(f->property("bytIno").toInt(), ino);
            i->rez.Pl_Id = pl;
            i->rez.Fl_Id = fl;
            i->rez.Naziv = t("Kupac");
        });
    }
    void izaberiStopu(int porId, double s) {
        izbori[t("F_Porez_Izbor")].push_back([=](QObject* f) {
            f->setProperty("Por_Id", porId);
            f->setProperty("Por_Stopa", s);
            f->setProperty("Por_Opis", t("Opis"));
        });
    }
    void izaberiTip(int trId) {
        izbori[t("F_Tip_Robe_Izbor")].push_back([=](QObject* f) { f->setProperty("Tr_Id", trId); });
    }
    static void snimi(QWidget& d) { d.findChild<QPushButton*>(t("cmdSnimi"))->click(); }
    // Types an amount into a line's cell as the grid's editor does.
    static void upisi(QTableView* grid, int red, const char* polje, double v) {
        auto* m = qobject_cast<RecordSetModel*>(grid->model());
        int k = 0;
        while (m->imePolja(k) != t(polje)) ++k;
        ASSERT_TRUE(m->setData(m->index(red, k), v, Qt::EditRole));
    }

    // Answers of the choosers by form name, one per showing, in order; an empty one cancels.
    OdgovoriIzbora odgovori_;
    std::map<QString, std::vector<std::function<void(QObject*)>>>& izbori = odgovori_.izbori;
    std::vector<QString>& prikazane = odgovori_.prikazane;
    TestRukovalac poruke;
    int kupac = 0, drugi = 0, stranac = 0, osoba = 0, podrucje = 0;
    int stopa_ = 0;
};

}  // namespace zorel::test
