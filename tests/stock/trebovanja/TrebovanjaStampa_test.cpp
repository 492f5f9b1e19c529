// One document of the requisition registers printed and exported: the kind's title, blanked
// columns, signature boxes, note and decimals, the drawn page in the Serbian number form without
// overlapping texts, and the current row as it was afterwards.
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/SistemskiParametri.h"
#include "stock/trebovanja/RegistarTrebovanja.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "tests/ui/izvoz/RadnaSveska.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include "data/Tekst.h"

using namespace zorel;

namespace {

using KT = KodTrebovanja;

class StampaTrebovanjaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        sesija().strVrstaDelatnosti.clear();
        sesija().strTipIR.clear();
        a = roba(s("A1"));
        b = roba(s("B1"));
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        sesija().strVrstaDelatnosti.clear();
        sesija().strTipIR.clear();
        LagerDb::TearDown();
    }
    // A document of the kind, ordinal 12 and number "D-5", with a two-line note and the lines
    // 3.333 @ 99.99 and 7.5 @ 12.40; a further one of the kind is marked as a kept repeat.
    int dokument(KT k) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        const auto z = [&](const char* o) { return kolonaZaglavlja(v, o); };
        const auto st = [&](const char* o) { return kolonaStavke(v, o); };
        const QString tabela = QLatin1String(v.zaglavlje);
        const int ponovljen = id(s("SELECT COUNT(*) FROM ") + tabela);
        const int zId =
            id(s("INSERT INTO ") + tabela + s(" (Kom_Id, Zlg_Id, ") + z("_Red_Br, ") +
                   z("_Br_Dok, ") + z("_Datum, ") + z("_Napomena, ") + z("_Red_Br_Ponovljen, ") +
                   z("_Br_Dok_Ponovljen") +
                   s(") VALUES (1, :l, 12, 'D-5', '2026-06-02', :n, :p, :p) RETURNING ") + z("_Id"),
               {{s("l"), lager}, {s("n"), s("Prvi red\nDrugi red")}, {s("p"), ponovljen}});
        int rbr = 0;
        for (const auto& [rob, kol, cena] :
             {std::tuple{a, 3.333, 99.99}, std::tuple{b, 7.5, 12.40}})
            id(s("INSERT INTO ") + QLatin1String(v.stavke) + s(" (") + z("_Id, Rob_Id, ") +
                   st("_Red_Br, ") + st("_Kolicina, ") + st("_Cena) ") +
                   s("VALUES (:z, :r, :b, :k, :c) RETURNING ") + st("_Id"),
               {{s("z"), zId}, {s("r"), rob}, {s("b"), ++rbr}, {s("k"), kol}, {s("c"), cena}});
        return zId;
    }
    // The texts of the drawn pages.
    static QStringList tekstovi(report::StranicaModel& m) {
        QStringList l;
        for (int i = 0; auto p = m.stranica(i); ++i)
            for (const report::Stavka& x : p->stavke)
                if (x.vrsta == report::Stavka::Tekst && !m.tekst(x).trimmed().isEmpty())
                    l << m.tekst(x).trimmed();
        return l;
    }

    int a = 0, b = 0;
};

// Per kind: the title by number, the requisition alone listing its ordinal and posted flags, the
// note without its line feed where the kind prints one, the signature boxes, the items in the
// Serbian form (four decimals and the value's total for "BREM" internal requisitions), read
// back as typed: each quantity, quantity x price = its value, nothing cut.
TEST_F(StampaTrebovanjaDb, StampaDokumenta) {
    test::SrpskiLokalUTestu lokal;
    struct Slucaj {
        KT kod;
        const char* tipIR;
        const char* delatnost;
        const char* naslov;
        bool redBr, napomena, linijaNapomene;
        QStringList potpisi, nema;
        QStringList brojevi;
    } const slucajevi[] = {
        {KT::TREB,
         "",
         "",
         "Trebovanje br. D-5",
         true,
         true,
         true,
         {s("Potpis")},
         {s("Primio"), s("Predao")},
         {s("333,27"), s("93,00"), s("3,333"), s("12,40")}},
        {KT::TREB,
         "BREM",
         "",
         "Trebovanje br. D-5",
         true,
         false,
         false,
         {s("Primio"), s("Predao"), s("Odobrio")},
         {s("Potpis")},
         {s("333,27")}},
        {KT::PRED,
         "",
         "",
         "Predajnica br. D-5",
         false,
         true,
         true,
         {s("Potpis")},
         {s("Primio")},
         {s("333,27")}},
        {KT::INTR,
         "",
         "",
         "Interno trebovanje br. D-5",
         false,
         true,
         true,
         {},
         {s("Potpis"), s("Primio")},
         {s("333,27")}},
        {KT::INTR,
         "",
         "BREM",
         "Interno trebovanje br. D-5",
         false,
         true,
         true,
         {s("Primio"), s("Predao"), s("Odobrio")},
         {s("Potpis")},
         {s("333,2667"), s("3,333"), s("Ukupno:"), s("426,27")}},
        // The loan's note is a column of its grid, shown as it stands.
        {KT::REV,
         "",
         "",
         "Revers br. D-5",
         false,
         false,
         true,
         {s("Primio:"), s("Predao:")},
         {s("Potpis")},
         {s("333,27")}},
        {KT::RAZD,
         "",
         "",
         "Razduzenje br. D-5",
         false,
         false,
         false,
         {},
         {s("Potpis"), s("Primio")},
         {s("333,27")}},
    };
    for (const Slucaj& c : slucajevi) {
        const VrstaTrebovanja& v = vrstaTrebovanja(c.kod);
        SCOPED_TRACE(v.kod);
        SCOPED_TRACE(c.delatnost);
        SCOPED_TRACE(c.tipIR);
        sesija().strTipIR = QLatin1String(c.tipIR);
        sesija().strVrstaDelatnosti = QLatin1String(c.delatnost);
        const int z = dokument(c.kod);
        RegistarTrebovanja f(c.kod);
        f.postaviJedan(z);
        f.Show();
        ASSERT_EQ(f.tekuciId(), z);
        const QString redBr = kolonaZaglavlja(v, "_Red_Br");
        Izv_Opsti::instanca().rptIzvor.reset();
        test::ModalniOdgovori pregled;
        f.findChild<QAction*>(c.kod == KT::TREB ? s("mnuArhiva") : s("mnuPojedinacno"))->trigger();
        EXPECT_EQ(pregled.prikazane, std::vector<QString>{s("Izv_Opsti")});
        const auto model = Izv_Opsti::instanca().rptIzvor;
        ASSERT_NE(model, nullptr);
        const QStringList t = tekstovi(*model);
        const QString sve = t.join(u'|');
        EXPECT_TRUE(t.contains(QLatin1String(c.naslov))) << sve.toStdString();
        EXPECT_EQ(t.contains(s("Red br:")), c.redBr) << sve.toStdString();
        EXPECT_EQ(t.contains(s("Knj. rob.:")), c.redBr) << sve.toStdString();
        EXPECT_EQ(sve.contains(s("Prvi redDrugi red")), c.napomena) << sve.toStdString();
        EXPECT_EQ(t.contains(s("Napomena:")), c.linijaNapomene) << sve.toStdString();
        for (const QString& p : c.potpisi) EXPECT_TRUE(t.contains(p)) << p.toStdString();
        for (const QString& p : c.nema) EXPECT_FALSE(t.contains(p)) << p.toStdString();
        for (const QString& n : c.brojevi)
            EXPECT_TRUE(t.contains(n)) << n.toStdString() << " " << sve.toStdString();
        test::StraneIzgleda strane(*model);
        strane.KaoOtkucana({{3.333, 0, 0}, {7.5, 0, 0}}, QDate(2026, 6, 2));
        strane.BezPreklapanja();
        // The row shows what it showed before.
        EXPECT_EQ(f.vrednost(redBr).toInt(), 12);
        EXPECT_EQ(f.vrednost(kolonaZaglavlja(v, "_Br_Dok")).toString(), s("D-5"));
        EXPECT_EQ(f.rsStavke().RecordCount(), 2);
    }
}

// The list print on the page: the selection lines in their order (a period with only its end
// begins with "Do: ", the work order after it), the value's total in cents, the Serbian form,
// no text over another.
TEST_F(StampaTrebovanjaDb, StampaListe) {
    test::SrpskiLokalUTestu lokal;
    sesija().strVrstaDelatnosti = s("TALVE");  // opened without the selection
    const int nalog =
        id("INSERT INTO Zag_Nal (Kom_Id, Znl_Br_Dok) VALUES (1, 'RN-3') RETURNING Znl_Id");
    const int z = dokument(KT::TREB);
    Sql::izvrsi(db(), s("UPDATE Zag_Treb SET Znl_Id = :n WHERE Ztr_Id = :z"),
                {{s("n"), nalog}, {s("z"), z}});
    RegistarTrebovanja f(KT::TREB);
    f.sel = {.doDana = QDate(2026, 6, 30), .zlgId = lager, .znlId = nalog};
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    Izv_Opsti::instanca().rptIzvor.reset();
    test::ModalniOdgovori pregled;
    f.findChild<QAction*>(s("mnuLista"))->trigger();
    const auto model = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(model, nullptr);
    const QStringList t = tekstovi(*model);
    const QString sve = t.join(u'|');
    EXPECT_TRUE(t.contains(s("Lista Trebovanja"))) << sve.toStdString();
    const qsizetype lager = t.indexOf(s("Lager:")), period = t.indexOf(s("Za razdoblje:")),
                    rn = t.indexOf(s("Radni nalog br:"));
    EXPECT_TRUE(lager >= 0 && lager < period && period < rn) << sve.toStdString();
    EXPECT_TRUE(t.contains(s("Do: 30.06.2026"))) << sve.toStdString();
    EXPECT_TRUE(t.contains(s("RN-3"))) << sve.toStdString();
    EXPECT_EQ(t.count(s("426,27")), 2) << sve.toStdString();  // the row and the total
    test::StraneIzgleda strane(*model);
    EXPECT_EQ(strane.ZbiroviKolona(), std::vector<double>{426.27});
    strane.BezOdsecanja();
    strane.SamoSrpskiBrojevi();
    strane.BezPreklapanja();
}

// The export: titled by the ordinal, the ordinal and flags left out of its lines, then the items
// with their captions; the row as it was afterwards. An empty register exports and prints
// nothing.
TEST_F(StampaTrebovanjaDb, IzvozDokumenta) {
    QTemporaryDir dir;
    const QString put = dir.filePath(s("dok.xlsx"));
    const modBaza::IzborFajla prethodni = modBaza::izborFajla();
    modBaza::postaviIzborFajla([&](bool, const QString&, const QString&) { return put; });
    test::TestRukovalac poruke;
    for (KT k : {KT::TREB, KT::PRED}) {
        const VrstaTrebovanja& v = vrstaTrebovanja(k);
        SCOPED_TRACE(v.kod);
        QFile::remove(put);
        const int z = dokument(k);
        Sql::izvrsi(db(),
                    s("UPDATE ") + QLatin1String(v.zaglavlje) + s(" SET ") +
                        kolonaZaglavlja(v, "_Proknjizeno_Rob") + s(" = 1 WHERE ") +
                        kolonaZaglavlja(v, "_Id = :z"),
                    {{s("z"), z}});
        RegistarTrebovanja f(k);
        f.postaviJedan(z);
        f.Show();
        test::ModalniOdgovori m({[](QWidget& w) { test::klikni(w, "cmdOdaberi"); }});
        poruke.odgovori = {modOpsti::IzlazNe};
        f.findChild<QAction*>(s("mnuExcelJedno"))->trigger();
        EXPECT_EQ(m.prikazane, std::vector<QString>{s("Izb_Opcije")});
        QStringList celije;
        const QJsonObject c = test::procitajRadnuSvesku(put)[s("celije")].toObject();
        for (auto i = c.begin(); i != c.end(); ++i) celije << i.value().toVariant().toString();
        const QString sve = celije.join(u'|');
        EXPECT_TRUE(
            celije.contains(k == KT::TREB ? s("Trebovanje br. 12") : s("Predajnica br. 12")))
            << sve.toStdString();
        for (const char* ima : {"D-5", "Prodavnica", "A1", "Roba"})
            EXPECT_TRUE(celije.contains(QLatin1String(ima))) << ima << " " << sve.toStdString();
        for (const char* nema : {"Red br", "Knj. rob.", "Knj. fin."})
            EXPECT_FALSE(celije.contains(QLatin1String(nema))) << nema << " " << sve.toStdString();
        EXPECT_NE(f.vrednost(kolonaZaglavlja(v, "_Proknjizeno_Rob")).toInt(), 0);
        EXPECT_EQ(f.vrednost(kolonaZaglavlja(v, "_Red_Br")).toInt(), 12);
    }
    modBaza::postaviIzborFajla(prethodni);

    RegistarTrebovanja prazan(KT::REV);
    prazan.postaviJedan(999);
    prazan.Show();
    ASSERT_EQ(prazan.brojRedova(), 0);
    test::ModalniOdgovori m;
    prazan.StampajDokument();
    prazan.IzveziDokument();
    EXPECT_TRUE(m.prikazane.empty());
}

// The captions of the output entries per kind.
TEST_F(StampaTrebovanjaDb, NatpisiIzlaza) {
    struct Slucaj {
        KT kod;
        const char* lista;
        const char* jedno;
        const char* jedan;
        const char* natpisJednog;
    } const slucajevi[] = {
        {KT::TREB, "Lista trebovanja", "Jedno trebovanje", "tlbArhiva", "2. Pojedinacno za arhivu"},
        {KT::PRED, "Lista predajnica", "Jedna predajnica", "Jedna", "2. Jedna predajnica"},
        {KT::INTR, "Lista trebovanja", "Jedno trebovanje", "Jedna", "2. Jedno trebovanje"},
        {KT::REV, "Lista", "Pojedinacno", "Jedna", "2. Jedan"},
        {KT::RAZD, "Lista", "Pojedinacno", "Jedna", "2. Jedna prijemnica"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.lista);
        RegistarTrebovanja f(c.kod);
        const auto natpis = [&](const char* ime) {
            const QAction* a = f.findChild<QAction*>(QLatin1String(ime));
            return a ? a->text() : s("?");
        };
        EXPECT_EQ(natpis("mnuExcelLista"), QLatin1String(c.lista));
        EXPECT_EQ(natpis("mnuExcelJedno"), QLatin1String(c.jedno));
        EXPECT_EQ(natpis(c.jedan), QLatin1String(c.natpisJednog));
    }
    RegistarTrebovanja t(KT::TREB);
    EXPECT_EQ(t.findChild<QAction*>(s("mnuArhiva"))->text(), s("Pojedinacno za arhivu"));
}

}  // namespace
