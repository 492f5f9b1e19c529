// The register's periphery: the description of the selection, what the three list printouts
// hand over, the one-invoice export's lines, the handover made from an invoice, and the
// commands' conditions and messages on the register offscreen.
#include "tests/sales/register/Periferija.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "sales/register/F_Ir_Lista.h"
#include "sales/register/PredajnicaRacuna.h"
#include "sales/register/StampaListe.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QFileInfo>
#include "data/Tekst.h"

using namespace zorel;

namespace {

using Labele = std::vector<std::tuple<int, QString, QString>>;
// Takes the set by value, so a const set can be walked too. The tuples let a whole description be
// compared with one ==.
Labele labele(RecordSet rs) {
    Labele v;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        v.emplace_back(rs.value(s("Rbr")).toInt(), rs.value(s("Labela")).toString(),
                       rs.value(s("Tekst")).toString());
    return v;
}

// Keeps modal windows from waiting for a user: each one is recorded by object name and answered at
// once.
class PeriferijaIRDb : public test::PeriferijaDb {
  protected:
    void SetUp() override {
        PeriferijaDb::SetUp();
        // The result returned here stands for the window's own. With no odgovor set it is 0, which
        // the tests use as a cancelled dialog.
        Modalno::postaviRukovaoca([this](QObject* o) {
            prikazane << o->objectName();
            return odgovor ? odgovor(o) : 0;
        });
    }
    void TearDown() override {
        // The handler captures this, so it must be gone before the fixture is destroyed.
        Modalno::postaviRukovaoca({});
        // The register's remembered selection lives outside the form; without this reset it would
        // filter the next test's list.
        IrLista::zapamcena() = SelekcijaRacuna();
        PeriferijaDb::TearDown();
    }
    // The invoice id has to be set before Show, so that the register opens on that invoice. The
    // caller owns the form, which goes away with the pointer.
    std::unique_ptr<F_Ir_Lista> otvori(int zirId) {
        auto f = std::make_unique<F_Ir_Lista>();
        f->lngZirId = zirId;
        f->Show();
        return f;
    }
    // Takes day, month, year, the reverse of QDate's own order.
    QDateTime dan(int d, int m, int g) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

    // Object names of the modal windows, in the order in which they were shown.
    QStringList prikazane;
    // May set properties on the window before it returns the result, as a user filling in the
    // dialog would.
    std::function<int(QObject*)> odgovor;
};

TEST_F(PeriferijaIRDb, DescriptionOfTheSelection) {
    struct Slucaj {
        const char* naziv;
        std::function<void(SelekcijaRacuna&)> postavi;
        Labele ocekivano;
    };
    const std::vector<Slucaj> slucajevi{
        {"nothing set", [](SelekcijaRacuna&) {}, {}},
        {"one buyer and a period",
         [&](SelekcijaRacuna& x) {
             // The selection holds just the buyer's id; the expected text is the name stored for
             // it by the fixture.
             x.lngPlId = kupac;
             x.dtOd = dan(1, 2, 2011);
             x.dtDo = dan(28, 2, 2011);
         },
         {{1, s("Kupac:"), s("Kupac")},
          {2, s("Za razdoblje:"), s("Od: 01.02.2011  Do: 28.02.2011")}}},
        {"a from date only",
         [&](SelekcijaRacuna& x) { x.dtOd = dan(1, 2, 2011); },
         {{1, s("Za razdoblje:"), s("Od: 01.02.2011")}}},
        {"a to date only",
         [&](SelekcijaRacuna& x) { x.dtDo = dan(28, 2, 2011); },
         {{1, s("Za razdoblje:"), s("Do: 28.02.2011")}}},
        {"location, tax and posted",
         [&](SelekcijaRacuna& x) {
             // The codes are 1 and 2, with 0 left for "not set": bytPorez 1 is with tax and 2
             // without, bytProknjizeno 1 is posted and 2 not. The tax line has an empty label, as
             // its text says it all.
             x.lngZlgId = lager;
             x.bytPorez = 1;
             x.bytProknjizeno = 2;
         },
         {{1, s("Lager:"), s("Prodavnica")},
          {2, QString(), s("Sa porezom")},
          {3, s("Proknji`eno:"), s("Ne")}}},
        {"without tax, posted",
         [&](SelekcijaRacuna& x) {
             x.bytPorez = 2;
             x.bytProknjizeno = 1;
         },
         {{1, QString(), s("Bez poreza")}, {2, s("Proknji`eno:"), s("Da")}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        SelekcijaRacuna x;
        c.postavi(x);
        // The label columns come from modStampa; OpisFiltera just adds rows to the set it is
        // given.
        RecordSet l = modStampa::NoviRsLabele();
        IrLista::OpisFiltera(x, l);
        EXPECT_EQ(labele(l), c.ocekivano);
    }
}

TEST_F(PeriferijaIRDb, WhatTheListPrintoutsHandOver) {
    SelekcijaRacuna x;
    // One criterion gives one label line, which is what the expected counts of 1 rest on; the
    // service list adds the series and so has 2.
    x.lngPlId = kupac;
    using V = StampaListe::Vrsta;
    // sume and izostavi are the column texts for totals and for columns to leave out; labela is
    // the number of label lines, where 0 also covers a label set that was never opened.
    struct Slucaj {
        V vrsta;
        const char *naslov, *sume, *izostavi;
        int orijentacija, font, labela;
        const char* potpis;
    };
    // Some column names run together, as in "Zir_Vrednost_Zir_Porez" and "Zipor_Red_BrKupac".
    // These texts are compared to the letter, so splitting them into tidy lists would fail here.
    const std::vector<Slucaj> slucajevi{
        {V::ListaRacuna, "Lista izlaznih računa", "Nabavna_Vrednost,Zir_Vrednost_Zir_Porez", "", 2,
         0, 1, "x"},
        {V::Evidencija, "Evidencija izdatih ra~una za promet dobara i usluga",
         "Zir_Vrednost_Zir_Porez",
         "Nabavna_Vrednost,Zlg_Naziv,Zir_Proknjizeno,Otp,Zipor_Red_BrKupac", 1, 0, 1,
         "Odgovorno lice"},
        {V::NalogMagacinu, "Nalog magacinu za isporuku po računu br. R-1", "Sir_Vrednost",
         "Por_Stopa, Sir_Cena_PDV, Sir_Porez, Sir_Poklon, Sir_Rabat", 1, 14, 0, "Robu izdao"},
        // The buyer's line and the series.
        {V::ListaUsluga, "Lista izlaznih računa", "Zir_Vrednost", "", 2, 0, 2, "x"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naslov);
        // All four kinds get the number R-1, but just the warehouse order shows it in its title.
        const modStampa::ParametriListe p = StampaListe::Parametri(c.vrsta, x, s("R-1"));
        EXPECT_EQ(p.naslov, s(c.naslov));
        EXPECT_EQ(p.sume, s(c.sume));
        EXPECT_EQ(p.izostavi, s(c.izostavi));
        EXPECT_EQ(p.orijentacija, c.orijentacija);
        EXPECT_EQ(p.velicinaFonta, c.font);
        EXPECT_EQ(p.potpisDesno1, s(c.potpis));
        EXPECT_EQ(p.labele.IsOpen() ? p.labele.RecordCount() : 0, c.labela);
        EXPECT_FALSE(p.logo);
        EXPECT_TRUE(p.datumStampe);
    }
    // The list print finds the columns inside those texts: the value and the tax are summed,
    // the buyer left out.
    RecordSet rs = RecordSet::napravi({{s("Kupac"), AdoTip::adVarWChar, 50},
                                       {s("Zir_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Zir_Porez"), AdoTip::adDouble, 8}});
    // The totals are 120 + 60 = 180 and 20 + 10 = 30. Neither is an amount of a single row, so
    // finding them on the page proves the summing.
    rs.dodajRed({s("Prvi kupac"), 120.0, 20.0});
    rs.dodajRed({s("Prvi kupac"), 60.0, 10.0});
    rs.zavrsiUcitavanje();
    // Zir_Vrednost and Zir_Porez are both found inside "Zir_Vrednost_Zir_Porez", and Kupac inside
    // "Zipor_Red_BrKupac", so the first two are summed and the third is left out.
    const auto model = modStampa::NapraviListu(rs,
                                               {{s("Kupac"), s("Kupac"), 3000},
                                                {s("Zir_Vrednost"), s("Vrednost"), 1200},
                                                {s("Zir_Porez"), s("PDV"), 1200}},
                                               StampaListe::Parametri(V::Evidencija, x, QString()));
    ASSERT_TRUE(model);
    QStringList tekstovi;
    // Gathers every text of the first page, headings and totals included, so the checks don't
    // depend on positions.
    for (const report::Stavka& st : model->stranica(0)->stavke) tekstovi << st.tekst;
    EXPECT_FALSE(tekstovi.contains(s("Prvi kupac")));
    EXPECT_TRUE(tekstovi.contains(s("PDV")));
    EXPECT_TRUE(tekstovi.contains(s("180,00")));
    EXPECT_TRUE(tekstovi.contains(s("30,00")));
}

// The one-invoice export's lines: the non-blank columns in grid order, never the ordinal, the
// posted flags or the storno flag; the register shows the row as stored afterwards.
TEST_F(PeriferijaIRDb, OneInvoiceExport) {
    const int z = racun();
    stavka(z, roba(s("A"), 3, 10), 2, 10);
    // Posted before the register opens, so the form loads the flag as stored.
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Proknjizeno = -1 WHERE Zir_Id = :z"), {{s("z"), z}});
    auto f = otvori(z);
    RecordSet red = RecordSet::napravi({{s("Zir_Red_Br"), AdoTip::adInteger, 4},
                                        {s("Zir_Br_Dok"), AdoTip::adVarWChar, 20},
                                        {s("Zir_Napomena"), AdoTip::adVarWChar, 50},
                                        {s("Zir_Proknjizeno"), AdoTip::adInteger, 4},
                                        {s("Zir_Vrednost"), AdoTip::adDouble, 8}});
    // Differs from the stored invoice on purpose of the rules: a blank note of two spaces, a
    // posted flag and ordinal 5.
    red.dodajRed({5, s("R-5"), s("  "), -1, 24.0});
    red.zavrsiUcitavanje();
    // Of five columns two remain: the ordinal and the posted flag are dropped by name, the note
    // because it is blank. The lines are then numbered 1 and 2 afresh, and 24.0 is written as
    // "24.00" by its column's format.
    const RecordSet l = StampaListe::LabeleRacuna(
        red, {{s("Zir_Red_Br"), s("Rbr")},
              {s("Zir_Br_Dok"), s("Broj")},
              {s("Zir_Napomena"), s("Napomena")},
              {s("Zir_Proknjizeno"), s("Knj rob")},
              {s("Zir_Vrednost"), s("Vrednost"), 1200, false, 1, s("##,##0.00")}});
    EXPECT_EQ(labele(l), (Labele{{1, s("Broj"), s("R-5")}, {2, s("Vrednost"), s("24.00")}}));
    // The export itself (cancelled at its first question) leaves the row as stored.
    poruke.odgovori = {0};
    f->ExcelJedan();
    // Both values are read from the register after the export: the flag is still set and the
    // ordinal is the 1 that racun gave.
    EXPECT_NE(f->vrednost(s("Zir_Proknjizeno")).toInt(), 0);
    EXPECT_EQ(f->vrednost(s("Zir_Red_Br")).toInt(), 1);
}

TEST_F(PeriferijaIRDb, CommandConditions) {
    const int a = roba(s("A"), 3, 10);
    const int z = racun();
    stavka(z, a, 1, 10);
    {
        // Posted to stock: no delivery notes.
        Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Proknjizeno = -1 WHERE Zir_Id = :z"),
                    {{s("z"), z}});
        // Each block opens a new form after its change in the database, so that the command judges
        // the row as stored then.
        auto f = otvori(z);
        f->Otpremnice();
        EXPECT_EQ(poslednja(), s("Ra~un je proknji`en i ne mo`e se povezivati s otpremnicama!"));
        EXPECT_FALSE(prikazane.contains(s("Izb_IR_Otp")));
        // Back to unposted, which the next two blocks start from.
        Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Proknjizeno = 0 WHERE Zir_Id = :z"),
                    {{s("z"), z}});
    }
    {
        // Neither posted nor tied to a note: no advances.
        auto f = otvori(z);
        f->AvansniRacuni();
        EXPECT_EQ(poslednja(), s("Pre povezivanja je potrebno ra~un proknji`iti u robno!"));
        EXPECT_FALSE(prikazane.contains(s("Izb_IR_Avansi")));
        // The same invoice that may not have advances yet may be tied to notes, which is the other
        // way to meet the condition.
        f->Otpremnice();
        EXPECT_TRUE(prikazane.contains(s("Izb_IR_Otp")));
    }
    {
        // Tied to a note, not posted: the advances open.
        otpremnica(kupac, z);
        auto f = otvori(z);
        f->AvansniRacuni();
        EXPECT_TRUE(prikazane.contains(s("Izb_IR_Avansi")));
    }
    // The buyer's details for a legal person only.
    const int fl =
        id("INSERT INTO Fizicka_Lica (Fl_Ime, Fl_Prezime) VALUES ('Ana', 'A') "
           "RETURNING Fl_Id");
    // Built by hand because racun puts kupac in place of a buyer id of 0. The person goes into
    // lngFlId, and lngPlId must be 0.
    clsZir fizicko;
    fizicko.PostaviInicijalneVrednosti(false);
    fizicko.lngZlgId = lager;
    fizicko.lngFlId = fl;
    fizicko.lngPlId = 0;
    fizicko.lngRedBr = 2;
    fizicko.strBrdok = s("R-2");
    fizicko.datDatum = dan(10, 6, 2026);
    const int zf = fizicko.Dodaj();
    ASSERT_GT(zf, 0);
    // The three commands run on the person's invoice first and then on the firm's, where all three
    // windows must open.
    for (const auto& [zir, otvara] : {std::pair{zf, false}, std::pair{z, true}}) {
        // Names from earlier forms would otherwise count as shown in this pass.
        prikazane.clear();
        auto f = otvori(zir);
        f->KupacDetaljno();
        f->KarticaPartnera();
        f->IOSKupca();
        // The details are a modal window, so the handler saw them; the card and the IOS are
        // ordinary open forms and are looked up by name.
        EXPECT_EQ(prikazane.contains(s("F_PL_Det")), otvara);
        EXPECT_EQ(modMetod::OtvorenaForma(s("F_PL_Kartica")) != nullptr, otvara);
        EXPECT_EQ(modMetod::OtvorenaForma(s("F_PL_IOS")) != nullptr, otvara);
        // Forms left open would be found again by later checks, so they are closed in each pass.
        for (const char* ime : {"F_PL_Kartica", "F_PL_IOS"})
            if (QWidget* w = modMetod::OtvorenaForma(s(ime))) w->close();
    }
    // An invoice without lines: no article card.
    {
        auto f = otvori(zf);
        // The person's invoice got no lines, so there is no article to open a card for.
        f->KarticaRobe();
        EXPECT_EQ(modMetod::OtvorenaForma(s("F_Kartica")), nullptr);
    }
}

// "U Access": "Gotovo." after a file was written, and also after the replacement was declined
// (the earlier file is kept).
TEST_F(PeriferijaIRDb, AccessDoneAlsoWhenDeclined) {
    // The path belongs to the shared session, so the old one is kept and put back at the end.
    const QString staro = sesija().strAccessPath;
    sesija().strAccessPath = folder() + s("/");
    const int z = racun();
    auto f = otvori(z);
    f->IzvozAccess();
    EXPECT_EQ(poslednja(), s("Gotovo."));
    const QString fajl = folder() + s("/Izlazni_Racun_1.mdb");
    ASSERT_TRUE(QFileInfo::exists(fajl));
    // An unchanged modification time afterwards shows that declining did not rewrite the file.
    const QDateTime izmenjen = QFileInfo(fajl).lastModified();
    // Drops the first export's messages, so that the count of two covers the second run alone: the
    // question and "Gotovo.".
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    f->IzvozAccess();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Izlazni ra~un"));
    EXPECT_EQ(poslednja(), s("Gotovo."));
    EXPECT_EQ(QFileInfo(fajl).lastModified(), izmenjen);
    sesija().strAccessPath = staro;
}

class PredajnicaRacunaDb : public PeriferijaIRDb {
  protected:
    void SetUp() override {
        PeriferijaIRDb::SetUp();
        {
            Zamene zamene;
            // A bare QObject takes the dialog's place. Its object name is what the handler tells
            // it by, and data passes both ways through its properties.
            modMetod::registruj(s("F_Predajnica_Det"), {[] {
                                                            auto* o = new QObject;
                                                            o->setObjectName(s("F_Predajnica_Det"));
                                                            return o;
                                                        },
                                                        {}});
        }
        sacuvano = PredajnicaRacuna::usluge();
        PredajnicaRacuna::postaviUsluge(
            {.dodajRadniNalog =
                 [this](int redBr, const QString& brDok, const QDateTime&, const QString&, int,
                        int zirId) {
                     // Records the number and also inserts the row, so tests can check either the
                     // list or the count in Zag_Nal. The term 0 * zirId leaves the id unchanged.
                     nalozi.push_back(brDok);
                     return id(s("INSERT INTO Zag_Nal (Kom_Id, Znl_Red_Br, Znl_Br_Dok, "
                                 "Znl_Datum) VALUES (1, :r, :b, :d) RETURNING Znl_Id"),
                               {{s("r"), redBr}, {s("b"), brDok}, {s("d"), dan(10, 6, 2026)}}) +
                            0 * zirId;
                 },
             .brojRadnogNaloga = [](int) { return s("nalog"); },
             .sastavnica = [this](int robId) { return robId == saSastavnicom ? 7 : 0; },
             .dodajStavku =
                 [this](int zprId, int zsId, int robId, int, double kolicina, double cena) {
                     // Keeps handover, bill, article, quantity and price, in that order, and
                     // reports success without touching the database.
                     linije.push_back({zprId, zsId, robId, kolicina, cena});
                     return true;
                 }});
    }
    void TearDown() override {
        PredajnicaRacuna::postaviUsluge(sacuvano);
        modMetod::odjavi(s("F_Predajnica_Det"));
        PeriferijaIRDb::TearDown();
    }
    using Linija = std::tuple<int, int, int, double, double>;
    PredajnicaRacuna::Usluge sacuvano;
    QStringList nalozi;
    std::vector<Linija> linije;
    // The one article that has a bill of materials, whose id is then 7. At 0 no article has one.
    int saSastavnicom = 0;
};

TEST_F(PredajnicaRacunaDb, NewOrderNumberAndLines) {
    const int a = roba(s("A"), 3, 10), b = roba(s("B"), 3, 20);
    // Makes b the article with a bill, so its line must carry 7 and price 0 in place of its stored
    // 40.
    saSastavnicom = b;
    const int z = racun();
    const int sa = stavka(z, a, 2, 150), sb = stavka(z, b, 3, 40);
    // The latest order is 000123/26; the next one must be 000124/26, with the leading zeros and
    // the year part kept.
    Sql::izvrsi(db(), s("INSERT INTO Zag_Nal (Kom_Id, Znl_Red_Br, Znl_Br_Dok, Znl_Datum) VALUES "
                        "(1, 1, '000123/26', '2026-01-10 00:00:00')"));
    // Plays a user who saves the handover: Zpr_Id is set to 41 and the dialog returns 1. The lines
    // must then carry 41.
    odgovor = [](QObject* o) {
        if (o->objectName() == QLatin1String("F_Predajnica_Det")) o->setProperty("Zpr_Id", 41);
        return 1;
    };
    poruke.odgovori = {modOpsti::IzlazDa};
    PredajnicaRacuna::Racun r{z, kupac, lager, s("Prodavnica"), QString(), dan(10, 6, 2026)};
    // The lines are passed as sb, sa, the reverse of how they were added, so the result shows that
    // the given order counts.
    PredajnicaRacuna::Napravi(r, {sb, sa});
    EXPECT_EQ(nalozi, QStringList{s("000124/26")});
    // The bill's line at 0, the other at its stored price, in the grid's order.
    EXPECT_EQ(linije, (std::vector<Linija>{{41, 7, b, 3, 0}, {41, 0, a, 2, 150}}));
}

TEST_F(PredajnicaRacunaDb, NoOrderChosen) {
    const int z = racun();
    // "Ne" refuses a new order, and since odgovor is not set, any chooser shown returns 0 and no
    // order comes of it.
    poruke.odgovori = {modOpsti::IzlazNe};
    PredajnicaRacuna::Napravi({z, kupac, lager, s("Prodavnica"), QString(), dan(10, 6, 2026)},
                              {stavka(z, roba(s("A"), 3, 10), 1, 1)});
    EXPECT_EQ(poslednja(), s("Niste izabrali radni nalog!"));
    EXPECT_TRUE(nalozi.isEmpty());
    EXPECT_TRUE(linije.empty());
    EXPECT_FALSE(prikazane.contains(s("F_Predajnica_Det")));
}

// A cancelled handover keeps the new work order and adds no lines.
TEST_F(PredajnicaRacunaDb, CancelledHandoverKeepsTheOrder) {
    const int z = racun();
    // The order is accepted, but with no odgovor the handover dialog returns 0.
    poruke.odgovori = {modOpsti::IzlazDa};
    PredajnicaRacuna::Napravi({z, kupac, lager, s("Prodavnica"), QString(), dan(10, 6, 2026)},
                              {stavka(z, roba(s("A"), 3, 10), 1, 1)});
    EXPECT_EQ(nalozi.size(), 1);
    EXPECT_TRUE(linije.empty());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Nal"), 1);
}

// A handover dialog that is named but not built yet: nothing is written, whatever the answer.
TEST_F(PredajnicaRacunaDb, DialogNotBuiltWritesNothing) {
    {
        Zamene zamene;
        modMetod::registruj(s("F_Predajnica_Det"), {[]() -> QObject* { return nullptr; }, {}});
    }
    const int z = racun();
    const int sirId = stavka(z, roba(s("A"), 3, 10), 1, 12.5);
    // The second pass shows that a refused attempt leaves nothing behind that would let the next
    // one through.
    for (int pokusaj = 0; pokusaj < 2; ++pokusaj) {
        poruke.odgovori = {modOpsti::IzlazDa};
        PredajnicaRacuna::Napravi({z, kupac, lager, s("Prodavnica"), QString(), dan(10, 6, 2026)},
                                  {sirId});
        EXPECT_EQ(poslednja(), s("Meni nije definisan"));
    }
    EXPECT_TRUE(nalozi.isEmpty());
    EXPECT_TRUE(linije.empty());
    // In the cancelled case the order stays; here there must be none, so the dialog has to be
    // checked before the order is made.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Nal"), 0);
}

// The service register's handover: the new work order under the invoice's number, "Ne" going
// on without one and without the chooser, unit 28 "Proizvodnja" and every line at price 0.
TEST_F(PredajnicaRacunaDb, ServiceOptions) {
    const int a = roba(s("A"), 3, 10), b = roba(s("B"), 3, 20);
    const int z = racun();
    // The odd quantities must arrive unrounded, while both prices must arrive as 0.
    const int sa = stavka(z, a, 3.333, 99.99), sb = stavka(z, b, 7.5, 12.40);
    QVariantMap det;
    // Answers just the handover dialog; any other window gets 0. The properties are copied before
    // the reply, so det holds what the caller had filled in.
    odgovor = [&det](QObject* o) {
        if (o->objectName() != QLatin1String("F_Predajnica_Det")) return 0;
        for (const char* p : {"txtBrDok", "lblOJ.Tag", "lblOJ.Caption", "lblRN.Tag"})
            det[s(p)] = o->property(p);
        o->setProperty("Zpr_Id", 41);
        return 1;
    };
    // ojId is the unit whose id and name the dialog must receive.
    const PredajnicaRacuna::Opcije usluge{
        .nalogPoBrojuRacuna = true, .bezIzboraNaloga = true, .ojId = 28, .cenaNula = true};
    for (const int odgovorNaloga : {modOpsti::IzlazDa, modOpsti::IzlazNe}) {
        SCOPED_TRACE(odgovorNaloga);
        // Cleared so that each answer is judged by its own results.
        nalozi.clear();
        linije.clear();
        det.clear();
        prikazane.clear();
        poruke.odgovori = {odgovorNaloga};
        PredajnicaRacuna::Racun r{z, kupac, lager, s("Prodavnica"), QString(), dan(10, 6, 2026)};
        r.brDok = s("R-1");
        PredajnicaRacuna::Napravi(r, {sa, sb}, usluge);
        const bool noviNalog = odgovorNaloga == modOpsti::IzlazDa;
        EXPECT_EQ(nalozi, noviNalog ? QStringList{s("R-1")} : QStringList());
        EXPECT_FALSE(prikazane.contains(s("F_Radni_Nalog_Izbor")));
        EXPECT_EQ(det.value(s("txtBrDok")).toString(), s("R-1"));
        EXPECT_EQ(det.value(s("lblOJ.Tag")).toInt(), 28);
        EXPECT_EQ(det.value(s("lblOJ.Caption")).toString(), s("Proizvodnja"));
        // The tag carries the work order's id: positive after "Da", 0 or absent after "Ne", while
        // the handover itself goes on.
        EXPECT_EQ(det.value(s("lblRN.Tag")).toInt() > 0, noviNalog);
        EXPECT_EQ(linije, (std::vector<Linija>{{41, 0, a, 3.333, 0}, {41, 0, b, 7.5, 0}}));
    }
}

}  // namespace
