// The register's list print description lines, and the label command refusing an invoice not
// posted to stock.
#include "purchasing/ulazne/StampaUR.h"
#include "core/modMetod.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QDateTime dan(int g, int m, int d) { return QDate(g, m, d).startOfDay(); }

QStringList redovi(RecordSet l) {
    QStringList r;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        r << l.value(0).toString() + u'|' + l.value(1).toString() + u'|' + l.value(2).toString();
    return r;
}

TEST(StampaUR, LabeleListe) {
    struct {
        bool ino;
        int plId;
        QDateTime od, doDana;
        QStringList ocekivano;
    } const slucajevi[] = {
        {true,
         5,
         dan(2012, 1, 1),
         dan(2012, 12, 31),
         {s("1|Tip:|Inostrani ra~uni"), s("2|Dobavlja~:|Firma"),
          s("3|Za razdoblje:|Od: 01.01.2012  Do: 31.12.2012")}},
        {false, 0, {}, {}, {s("1|Tip:|Doma}i ra~uni")}},
        {false,
         0,
         {},
         dan(2012, 3, 5),
         {s("1|Tip:|Doma}i ra~uni"), s("2|Za razdoblje:|Do: 05.03.2012")}},
        {false,
         0,
         dan(2012, 3, 5),
         {},
         {s("1|Tip:|Doma}i ra~uni"), s("2|Za razdoblje:|Od: 05.03.2012")}},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(redovi(stampaUR::LabeleListe(c.ino, c.plId, s("Firma"), c.od, c.doDana)),
                  c.ocekivano);
}

class StampaURDb : public test::LagerDb {};

TEST_F(StampaURDb, GestraTraziProknjizen) {
    test::TestRukovalac poruke;
    const int z = id(s("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                       "Zur_Datum_Knjizenja) VALUES (1, :z, 1, 'R', :d, :d) RETURNING Zur_Id"),
                     {{s("z"), lager}, {s("d"), dan(2026, 6, 1)}});
    const int a = roba(s("A1"), 4, 10);
    const int sur = id(s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina) "
                         "VALUES (:z, :a, 4, 1, 1) RETURNING Sur_Id"),
                       {{s("z"), z}, {s("a"), a}});
    test::ModalniOdgovori modalni;
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("UR"), sur));
    auto* f = qobject_cast<F_Ur_Lista*>(modMetod::OtvorenaForma(s("F_Ur_Lista")));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->brojRedova(), 1);
    poruke.poruke.clear();
    f->StampaNaGestra();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Ra~un treba da bude proknji`en!"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("UR"));
    f->close();
}

// "2. Jedan": the header lines are the register's visible columns with values, the note last;
// the hidden ids and the emptied ordinal and flags print nothing, and the row shows its
// ordinal again afterwards.
TEST_F(StampaURDb, JedanRacunVidljiveKoloneINapomena) {
    test::TestRukovalac poruke;
    const int pl =
        id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D', 'Dobavljac') "
             "RETURNING Pl_Id"));
    const int z = id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok, "
                       "Zur_Datum, Zur_Datum_Knjizenja, Zur_Vrednost, Zur_Napomena) VALUES (1, :p, "
                       ":z, 4, 'R-4', :d, :d, 1234.56, 'Hitna isporuka') RETURNING Zur_Id"),
                     {{s("p"), pl}, {s("z"), lager}, {s("d"), dan(2026, 6, 1)}});
    const int a = roba(s("A1"), 4, 10);
    const int sur = id(s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                         "Sur_Nab_Cen) VALUES (:z, :a, 4, 1, 2.5, 3.33) RETURNING Sur_Id"),
                       {{s("z"), z}, {s("a"), a}});
    test::ModalniOdgovori modalni;
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("UR"), sur));
    auto* f = qobject_cast<F_Ur_Lista*>(modMetod::OtvorenaForma(s("F_Ur_Lista")));
    ASSERT_NE(f, nullptr);
    f->StampajJedan();
    QStringList l;
    if (const auto m = Izv_Opsti::instanca().rptIzvor)
        for (int i = 0; auto p = m->stranica(i); ++i)
            for (const report::Stavka& st : p->stavke)
                if (st.vrsta == report::Stavka::Tekst) l << m->tekst(st);
    const QString tekst = l.join(u'|');
    EXPECT_TRUE(tekst.contains(s("Napomena:"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(s("Hitna isporuka")));
    EXPECT_TRUE(tekst.contains(s("R-4")));
    for (const char* skriveno : {"Zur_ID", "Zur_Id", "Pl_Id", "Pl_ID", "Zlg_Id"})
        EXPECT_FALSE(tekst.contains(s(skriveno))) << skriveno;
    EXPECT_EQ(f->vrednost(s("Zur_Red_Br")).toInt(), 4);
    f->close();
}

}  // namespace
