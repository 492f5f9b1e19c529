#include "core/Modalno.h"
#include "core/prava/PrimeniPravaPristupa.h"
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/artikli/Etikete.h"
#include "masterdata/artikli/F_Rob_List.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/report/StranicaModel.h"

#include <QHeaderView>
#include <QTableView>

using namespace zorel;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

class RobListDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        PravaSesije::Ponisti();
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovor ? odgovor(f) : 0; });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        PravaSesije::Ponisti();
        BazaTest::TearDown();
    }
    int artikal(const char* sifra, const QVariant& trId = 13) {
        return Sql::skalar(
                   db(),
                   t("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, "
                     "Rob_Cena) VALUES (1, :tr, 4, 750, :s, :n, 10) RETURNING Rob_Id"),
                   {{t("tr"), trId},
                    {t("s"), t(sifra)},
                    {t("n"), QString(t("Artikal ") + t(sifra))}})
            .toInt();
    }
    // The shown column of a field.
    static int kolona(const F_Rob_List& f, const char* polje) {
        const QAbstractItemModel* m = f.grid()->model();
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() == t(polje))
                return k;
        return -1;
    }
    QStringList sifre(const F_Rob_List& f) {
        QStringList l;
        const int k = kolona(f, "Rob_Sifra");
        for (int r = 0; r < f.brojRedova(); ++r)
            l << f.grid()->model()->index(r, k).data(Qt::EditRole).toString();
        return l;
    }
    std::function<int(QObject*)> odgovor;
    test::TestRukovalac poruke;
};

TEST_F(RobListDb, CenaZakljucanaBezPravaIzmene) {
    artikal("00001");
    PodaciProcesa proces;
    proces.naziv = proces.sistemskoIme = t("Roba");
    proces.metod = t("Show");
    proces.rbrMeni = 1;
    const int procId = clsProcesi().Dodaj(proces);
    clsPravaPristupa prava;
    const int ppId = prava.Dodaj(procId, 1, 0);
    sesija().lngProcId = procId;
    for (bool izmena : {true, false}) {
        SCOPED_TRACE(izmena);
        PravaProcesa p;
        p.lista = p.vidi = p.dodaj = true;
        p.izmeni = izmena;
        ASSERT_TRUE(prava.Izmeni(ppId, p));
        PravaSesije::Ponisti();
        F_Rob_List f;
        f.Show();
        const int cena = kolona(f, "Rob_Cena");
        ASSERT_GE(cena, 0);
        // The sixth column shown is the price.
        EXPECT_EQ(f.grid()->horizontalHeader()->visualIndex(cena), 5);
        EXPECT_EQ(modOpsti::KolonaZakljucana(f.grid(), cena), !izmena);
        EXPECT_FALSE(modOpsti::KolonaZakljucana(f.grid(), kolona(f, "Rob_Sifra")));
        f.close();
    }
    sesija().lngProcId = 0;
}

// An article added here is changed in place and priced before any reload (its id in Temp_Id);
// the price write keeps the other values as stored.
TEST_F(RobListDb, NoviRedIzmenaICena) {
    artikal("00001");
    artikal("00009", QVariant());  // without a type: never listed
    F_Rob_List f;
    f.Show();
    ASSERT_EQ(sifre(f), QStringList{t("00001")});
    int novi = 0;
    odgovor = [&](QObject* o) {
        if (o->objectName() == t("F_Rob_Det")) {
            if (o->property("EditMod").toInt() == 2) novi = artikal("00002");
            o->setProperty("Rob_Id", novi);
        }
        return 1;
    };
    f.Komanda(t("Dodaj"));
    ASSERT_GT(novi, 0);
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.vrednost(t("Temp_Id")).toInt(), novi);
    EXPECT_EQ(f.vrednost(t("Rob_Id")).toInt(), 0);
    EXPECT_EQ(f.tekuciRobId(), novi);

    // Changed elsewhere; the change dialog (cancelled) brings the stored row.
    Sql::izvrsi(db(), t("UPDATE Roba SET Rob_NAZIV = 'Novo ime' WHERE Rob_Id = :i"),
                {{t("i"), novi}});
    f.Komanda(t("Izmeni"));
    EXPECT_EQ(f.vrednost(t("Rob_NAZIV")).toString(), t("Novo ime"));

    Sql::izvrsi(db(), t("UPDATE Roba SET Rob_Bar_Kod = '123' WHERE Rob_Id = :i"), {{t("i"), novi}});
    const QModelIndex i = f.grid()->model()->index(f.tekuciRed(), kolona(f, "Rob_Cena"));
    ASSERT_TRUE(f.grid()->model()->setData(i, 33.5, Qt::EditRole));
    RecordSet r = Sql::upit(db(),
                            t("SELECT Rob_Cena, Rob_Bar_Kod, Rob_NAZIV FROM Roba WHERE "
                              "Rob_Id = :i"),
                            {{t("i"), novi}});
    EXPECT_DOUBLE_EQ(r.value(0).toDouble(), 33.5);
    EXPECT_EQ(r.value(1).toString(), t("123"));
    EXPECT_EQ(r.value(2).toString(), t("Novo ime"));

    poruke.odgovori = {6};
    f.Komanda(t("Brisi"));
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(Sql::skalar(db(), t("SELECT COUNT(*) FROM Roba WHERE Rob_Id = :i"), {{t("i"), novi}})
                  .toInt(),
              0);
}

// With the filter frame shown and every box empty, an article without a code is hidden; a typed
// box or a hidden frame lists it.
TEST_F(RobListDb, BezSifreSkrivenPraznimFilterom) {
    artikal("00001");
    artikal("");
    F_Rob_List f;
    f.Show();
    f.PrikaziFilter(true);
    EXPECT_EQ(sifre(f), QStringList{t("00001")});
    f.txtFilter(3)->setText(t("Artikal"));
    EXPECT_EQ(f.brojRedova(), 2);
    f.txtFilter(3)->clear();
    EXPECT_EQ(sifre(f), QStringList{t("00001")});
    f.PrikaziFilter(false);
    EXPECT_EQ(f.brojRedova(), 2);
}

TEST_F(RobListDb, SelekcijaPoPlanuTroskova) {
    const int a = artikal("00001");
    artikal("00002");
    const int zpt = Sql::skalar(db(), t("INSERT INTO Zag_Plan_Troskova (Kom_Id, Zpt_Godina) "
                                        "VALUES (1, 2026) RETURNING Zpt_Id"))
                        .toInt();
    Sql::izvrsi(db(), t("INSERT INTO Stv_Plan_Troskova (Zpt_Id, Rob_Id) VALUES (:z, :r)"),
                {{t("z"), zpt}, {t("r"), a}});
    struct Slucaj {
        int ugovori;
        QStringList sifre;
    };
    for (const Slucaj& s :
         {Slucaj{0, {t("00001")}}, Slucaj{1, {t("00002")}}, Slucaj{2, {t("00001"), t("00002")}}}) {
        F_Rob_List f;
        f.bytUgovori = s.ugovori;
        f.Show();
        EXPECT_EQ(sifre(f), s.sifre) << s.ugovori;
        f.close();
    }
}

TEST(EtiketeList, TriURedu) {
    RecordSet izvor = RecordSet::napravi({{t("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                          {t("Rob_Sifra_Dob"), AdoTip::adVarWChar, 30},
                                          {t("Rob_NAZIV"), AdoTip::adVarWChar, 150},
                                          {t("Rob_Bar_Kod"), AdoTip::adVarWChar, 20},
                                          {t("Cena"), AdoTip::adDouble, 8},
                                          {t("Kolicina"), AdoTip::adDouble, 8}});
    auto dodaj = [&](int i, double kolicina) {
        izvor.AddNew();
        izvor.setValue(t("Rob_Sifra"), QString::number(i));
        izvor.setValue(t("Rob_NAZIV"), QString(t(" Artikal ") + QString::number(i)));
        izvor.setValue(t("Cena"), 10.0 * i);
        izvor.setValue(t("Kolicina"), kolicina);
        izvor.Update();
    };
    for (int i = 1; i <= 7; ++i) dodaj(i, 1);
    RecordSet list = Etikete::ListEtiketa(izvor, false);
    ASSERT_EQ(list.RecordCount(), 3);
    list.MoveLast();
    EXPECT_EQ(list.value(t("Rob_Sifra_1")).toString(), t("7"));
    EXPECT_EQ(list.value(t("Rob_Naziv_1")).toString(), t("Artikal 7"));
    EXPECT_TRUE(list.value(t("Rob_Naziv_2")).isNull());
    // The captions of the empty places are hidden.
    auto model = Etikete::Slozi(list, t("MPC:"));
    auto strana = model->stranica(0);
    ASSERT_TRUE(strana);
    EXPECT_EQ(strana->objekta(t("lblVPC1")).size(), 3u);
    EXPECT_EQ(strana->objekta(t("lblVPC2")).size(), 2u);
    EXPECT_EQ(strana->objekta(t("lblVPC3")).size(), 2u);
    EXPECT_EQ(model->tekst(*strana->prva(t("lblVPC1"))), t("MPC:"));

    // Per piece: a quantity of 4 gives four labels, one that rounds below one none.
    RecordSet komadi = RecordSet::napravi({{t("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                           {t("Rob_NAZIV"), AdoTip::adVarWChar, 150},
                                           {t("Cena"), AdoTip::adDouble, 8},
                                           {t("Kolicina"), AdoTip::adDouble, 8}});
    for (auto [sifra, kolicina] : {std::pair{"A", 4.0}, std::pair{"B", 0.4}, std::pair{"C", 1.0}}) {
        komadi.AddNew();
        komadi.setValue(t("Rob_Sifra"), t(sifra));
        komadi.setValue(t("Rob_NAZIV"), t("Naziv"));
        komadi.setValue(t("Kolicina"), kolicina);
        komadi.Update();
    }
    RecordSet k = Etikete::ListEtiketa(komadi, true);
    ASSERT_EQ(k.RecordCount(), 2);
    k.MoveFirst();
    EXPECT_EQ(k.value(t("Rob_Sifra_3")).toString(), t("A"));
    k.MoveNext();
    EXPECT_EQ(k.value(t("Rob_Sifra_1")).toString(), t("A"));
    EXPECT_EQ(k.value(t("Rob_Sifra_2")).toString(), t("C"));
}

}  // namespace
