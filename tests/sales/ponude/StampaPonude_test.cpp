// The single offer printed from the register in the firm's layout: the routine by layout value,
// the totals with cents and a fractional quantity, the description and note rules of each
// layout, the number under "ZALMO", the pictures, the buyer on the right, and Cyrillic with the
// e-mail left in Latin. The drawn page shows numbers only in the Serbian form, no text over
// another.
#include "sales/ponude/StampaPonude.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/ponude/F_Ponuda_Lista.h"
#include "sales/ponude/IzgledPonude.h"
#include "sales/ponude/Ponuda.h"
#include "sales/ponude/clsPonuda.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"
#include "ui/klase/clsKlase.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>

using namespace zorel;

namespace {

using stampaPonude::Rutina;

// The spelling pairs pin down the matching: "vzn", "norvo tim" and "tornal" are recognised in
// lower case, but "TIP 1 " with a trailing space gives Nista, so the value is not trimmed. An
// empty value and "TIP 4" also give Nista, which later tests see as no page handed over.
TEST(StampaPonude, RutinaPoVrednosti) {
    const std::pair<const char*, Rutina> slucajevi[] = {
        {"RAMIN", Rutina::Ramin},          {"vzn", Rutina::Ramin},
        {"BRAVEN", Rutina::Norvo},         {"norvo tim", Rutina::Norvo},
        {"TIP 3", Rutina::Norvo},          {"Tip 6", Rutina::Norvo},
        {"KRESIN", Rutina::Kresin},        {"PLEVA", Rutina::DorazoLatinica},
        {"tip 2", Rutina::DorazoLatinica}, {"TAMBERA", Rutina::DorazoLatinica},
        {"KLIV", Rutina::DorazoPismo},     {"tornal", Rutina::DorazoPismo},
        {"TIP 1", Rutina::DorazoPismo},    {"TIP 4", Rutina::Nista},
        {"TIP 1 ", Rutina::Nista},         {"", Rutina::Nista}};
    for (const auto& [tip, rutina] : slucajevi)
        EXPECT_EQ(stampaPonude::RutinaPonude(s(tip)), rutina) << tip;
}

// One handed-over page model with lookups by object name. m stays null when the print produced
// nothing, and the lookups dereference it unchecked, so a test asserts m first wherever a missing
// page is possible.
struct Stampano {
    std::shared_ptr<report::StranicaModel> m;
    // The text of the first object of the name; "-" when it is not drawn.
    QString operator[](const char* ime) const {
        // Pages are asked for by rising index until the model returns none, so an object drawn on
        // a later page is found too and the page count need not be known.
        for (int i = 0; auto st = m->stranica(i); ++i)
            if (const report::Stavka* x = st->prva(s(ime))) return m->tekst(*x);
        // The marker keeps "not drawn" apart from "drawn with empty text"; the tests compare
        // against it to prove that an object is absent.
        return s("-");
    }
    // Collects the repeated objects of the detail lines in page order, so index 0 is the first
    // printed offer line and index 1 the second.
    std::vector<QString> sve(const char* ime) const {
        std::vector<QString> v;
        for (int i = 0; auto st = m->stranica(i); ++i)
            for (const report::Stavka* x : st->objekta(s(ime))) v.push_back(m->tekst(*x));
        return v;
    }
    // Gives the drawn object itself, for checks of its position or picture path; nullptr when no
    // page has it, so test for that before using the result.
    const report::Stavka* stavka(const char* ime) const {
        for (int i = 0; auto st = m->stranica(i); ++i)
            if (const report::Stavka* x = st->prva(s(ime))) return x;
        return nullptr;
    }
};

// Gives each test one offer with two lines, and replaces dialogs and the print hand-over with
// handlers that answer at once and keep the page. The tests vary the session values, the note or
// the dialog answer and then call stampaj.
class StampaPonudeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // A fixed clock keeps the result independent of the day of the run; the offer below is
        // dated 5 June 2026, fifteen days before it.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_Adresa, Pl_PIB) VALUES "
               "('K1', 'Kupac', 'Ulica 1', '101') RETURNING Pl_Id");
        // The firm is the legal entity that row 1 of Komitenti points to. Its e-mail is set here
        // because the Cyrillic test needs an address that must stay in Latin.
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_EMail = 'prodaja@firma.rs' WHERE Pl_Id "
                            "= (SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1)"));
        // MIN settles on one row if several tax rates share the same percentage.
        const int por20 = id("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 20");
        const int por10 = id("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 10");
        const auto artikal = [&](const char* sifra, const char* naziv, int por) {
            return id(
                "INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                "(1, :p, 1, :s, :n) RETURNING Rob_Id",
                {{s("p"), por}, {s("s"), s(sifra)}, {s("n"), s(naziv)}});
        };
        // The number starts with zeros on purpose: the "ZALMO" test tells "007/11" from "7/11" by
        // them.
        zipn = clsPonuda().Dodaj({.plId = kupac,
                                  .redBr = 7,
                                  .brDok = s("007/11"),
                                  .datum = QDateTime(QDate(2026, 6, 5), QTime(0, 0)),
                                  .napomena = s("Rok isporuke 8 dana")});
        EXPECT_GT(zipn, 0);
        // 3.333 × 99.99 less 12.5 % at 20 %; 2.5 × 99.99 at 10 % without a description.
        clsPonuda().DodajStavku({.zipnId = zipn,
                                 .redBr = 1,
                                 .robId = artikal("A1", "Vijak", por20),
                                 .porId = por20,
                                 .opis = s("Vijak M8\r\npocinkovan"),
                                 .kolicina = 3.333,
                                 .cena = 99.99,
                                 .rabat = 12.5});
        // With no description given, the layouts must fall back on the article: "B2:Matica" with
        // the code in some, plain "Matica" in others.
        clsPonuda().DodajStavku({.zipnId = zipn,
                                 .redBr = 2,
                                 .robId = artikal("B2", "Matica", por10),
                                 .porId = por10,
                                 .kolicina = 2.5,
                                 .cena = 99.99});
        // Answers modal windows without showing them. The option is read from the fixture when the
        // choice window opens, so a test can change opcija between two prints. Returning 1 lets
        // the caller go on as after a confirmed dialog.
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (o->objectName() == QLatin1String("Izb_Opcije")) izbori::opcije().lngOpcija = opcija;
            return 1;
        });
        // Takes the finished page instead of a preview or printer. The shared pointer keeps the
        // model alive after stampaj has destroyed its form.
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back({std::move(m)});
        });
    }
    // The handlers capture this fixture, so they must be removed before it is destroyed, or a
    // later print would call into a dead object. The session is shared by the tests as well;
    // values left in it would change the layout, number, language or buyer position of the next
    // one.
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        Sesija& se = sesija();
        se.strTipIR.clear();
        se.strVrstaDelatnosti.clear();
        se.blnVisejezicnost = false;
        se.strSlikePath.clear();
        se.strPozicijaKupca.clear();
        BazaTest::TearDown();
    }
    // Returns the first value of the statement as a number, which also serves INSERT with
    // RETURNING. A null result becomes 0.
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
    // Writes straight to the offer's row; the next stampaj loads a new form and so picks up the
    // changed note.
    void napomena(const char* n) {
        Sql::izvrsi(db(), s("UPDATE Zi_Pon SET Zipn_Napomena = :n WHERE Zipn_Id = :z"),
                    {{s("n"), s(n)}, {s("z"), zipn}});
    }
    // The register's single print under the layout value; the page handed over.
    Stampano stampaj(const char* tip, const std::function<void(F_Ponuda_Lista&)>& pre = {}) {
        // The layout value has to be in the session before the print. Clearing predato keeps the
        // page of an earlier call from being taken for the result when this layout prints nothing.
        sesija().strTipIR = s(tip);
        predato.clear();
        F_Ponuda_Lista f;
        f.Ucitaj();
        // The single print works on the register's current row, so the test first makes sure that
        // this is the fixture's offer.
        EXPECT_EQ(f.tekuciId(), zipn);
        // The hook runs after loading and before printing, the moment at which a user could
        // re-sort the lines.
        if (pre) pre(f);
        f.StampajJednu();
        // Printing walks through the lines; afterwards the line grid must stand on its first row
        // again.
        EXPECT_EQ(f.gridStavki()->currentIndex().row(), 0);
        // No hand-over gives an empty Stampano with a null m, which is how the tests recognise a
        // value without a routine.
        return predato.empty() ? Stampano{} : predato.back();
    }

    int kupac = 0, zipn = 0, opcija = 0;
    std::vector<Stampano> predato;
    test::TestRukovalac poruke;
    test::SrpskiLokalUTestu lokal;
};

// Every routine's page: the totals of the lines (291,61 + 249,98 without VAT), the VAT and the
// total, the description or its fall-back, the number and the buyer.
TEST_F(StampaPonudeDb, SvakiIzgled) {
    // Left unrounded: v1 is 291.60833… and v2 is 249.975. Their sum 541.58333… prints as 541.58,
    // whereas adding the two rounded lines would give 541.59. VAT is 58.32 + 25.00, printed as
    // 83.32, and the total is 624.90.
    const double v1 = 3.333 * 99.99 * 0.875, v2 = 2.5 * 99.99;
    const double pdv = v1 * 0.2 + v2 * 0.1;
    struct Slucaj {
        const char* tip;
        const char* vrednost;  // the totals' objects
        const char* porez;
        const char* ukupno;
        const char* opis2;  // the second line's description
    };
    const Slucaj slucajevi[] = {
        {"TIP 1", "fldVrednostBezPDV", "fldPDV", "txtUkupno", "B2:Matica"},
        {"tip 2", "fldVrednostBezPDV", "fldPDV", "txtUkupno", "B2:Matica"},
        {"KRESIN", "fldVrednostBezPDV", "fldPDV", "txtUkupno", "Matica"},
        {"VZN", "fldVrednostBezPDV", "fldPDV", "txtUkupno", "Matica"},
        {"TIP 3", "fldUkupnaOsnovica", "fldUkupanPDV", "txtUkupno", "Matica"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tip);
        const Stampano p = stampaj(c.tip);
        ASSERT_NE(p.m, nullptr);
        test::StraneIzgleda strane(*p.m);
        EXPECT_EQ(strane.Broj(c.vrednost), std::round((v1 + v2) * 100) / 100);
        EXPECT_EQ(strane.Broj(c.porez), std::round(pdv * 100) / 100);
        EXPECT_EQ(strane.Broj(c.ukupno), std::round((v1 + v2 + pdv) * 100) / 100);
        EXPECT_EQ(p.sve("fldOpis").size(), 2u);
        // EXPECT_EQ does not stop the test, so the size is checked again before the second element
        // is read.
        if (p.sve("fldOpis").size() == 2) {
            EXPECT_EQ(p.sve("fldOpis")[1], s(c.opis2));
        }
        EXPECT_EQ(p.sve("fldKolicina").front(), s("3,333"));
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
        // The TIP 3 layout names its number and buyer objects differently from the other four.
        const char* broj = QLatin1String(c.tip) == QLatin1String("TIP 3") ? "txtBroj" : "txtBrDok";
        EXPECT_EQ(p[broj], s("007/11"));
        EXPECT_EQ(p[QLatin1String(c.tip) == QLatin1String("TIP 3") ? "txtPlNaziv" : "txtNaziv"],
                  s("Kupac"));
    }
    // The price after discount of the common layout.
    const Stampano p = stampaj("TIP 1");
    // 99.99 less 12.5 % is 87.49125, printed as 87,49; the second line has no discount and keeps
    // 99,99.
    EXPECT_EQ(p.sve("txtCenaSaRabatom"), (std::vector<QString>{s("87,49"), s("99,99")}));
    // Any other value prints nothing.
    EXPECT_EQ(stampaj("TIP 4").m, nullptr);
}

// 3.333 @ 99.99 less 7.5 % at 20 % and 2.5 @ 40.01 at 10 %: every routine prints each
// quantity as typed and a line amount a reader recomputes, and base + VAT = total to the cent.
TEST_F(StampaPonudeDb, LinijeSeRacunaju) {
    // The article and tax ids are read before the lines are deleted, because the new lines reuse
    // the same articles with other amounts.
    RecordSet r = Sql::upit(db(),
                            s("SELECT Sipn_Id, Rob_Id, Por_Id FROM Si_Pon WHERE "
                              "Zipn_Id = :z ORDER BY Sipn_Red_Br"),
                            {{s("z"), zipn}});
    std::vector<std::pair<int, int>> artikli;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        ASSERT_TRUE(clsPonuda().BrisiStavku(r.value(0).toInt()));
        artikli.emplace_back(r.value(1).toInt(), r.value(2).toInt());
    }
    // Has to stop the test on failure, since the loop below indexes both entries.
    ASSERT_EQ(artikli.size(), 2u);
    const std::tuple<double, double, double> linije[] = {{3.333, 99.99, 7.5}, {2.5, 40.01, 0}};
    for (int i = 0; i < 2; ++i)
        clsPonuda().DodajStavku({.zipnId = zipn,
                                 .redBr = i + 1,
                                 .robId = artikli[std::size_t(i)].first,
                                 .porId = artikli[std::size_t(i)].second,
                                 .kolicina = std::get<0>(linije[i]),
                                 .cena = std::get<1>(linije[i]),
                                 .rabat = std::get<2>(linije[i])});
    // Rounds line by line, as a reader with a calculator would: 3.333 × 99.99 × 0.925 = 308.27167,
    // so 308.27. The factor 92.5 is 0.925 times 100, for rounding in cents. The second line,
    // 100.025, falls on half a cent.
    const double osnova =
        std::round(3.333 * 99.99 * 92.5) / 100 + std::round(2.5 * 40.01 * 100) / 100;
    struct Slucaj {
        const char* tip;
        const char *vrednost, *porez, *ukupno;
    };
    for (const Slucaj& c : {Slucaj{"TIP 1", "fldVrednostBezPDV", "fldPDV", "txtUkupno"},
                            Slucaj{"TIP 2", "fldVrednostBezPDV", "fldPDV", "txtUkupno"},
                            Slucaj{"KRESIN", "fldVrednostBezPDV", "fldPDV", "txtUkupno"},
                            Slucaj{"RAMIN", "fldVrednostBezPDV", "fldPDV", "txtUkupno"},
                            Slucaj{"TIP 3", "fldUkupnaOsnovica", "fldUkupanPDV", "txtUkupno"}}) {
        SCOPED_TRACE(c.tip);
        const Stampano p = stampaj(c.tip);
        ASSERT_NE(p.m, nullptr);
        test::StraneIzgleda strane(*p.m);
        // Passes quantity, discount and VAT rate per line with the offer's date. Prices are not
        // passed.
        strane.KaoOtkucana({{3.333, 7.5, 20}, {2.5, 0, 10}}, QDate(2026, 6, 5));
        // Just over one cent of tolerance, because the half cent of the second line may round
        // either way and a base summed from unrounded lines may differ too. The next check allows
        // no such cent: base and VAT as printed must add up to the printed total.
        EXPECT_NEAR(strane.Broj(c.vrednost), osnova, 0.0101);
        EXPECT_NEAR(strane.Broj(c.vrednost) + strane.Broj(c.porez), strane.Broj(c.ukupno), 0.0001);
    }
}

// A note of 5 characters prints without its label on the common and KRESIN layouts, with it
// on the TIP 3 one; one of a single character is not printed there at all.
TEST_F(StampaPonudeDb, NapomenaPoIzgledu) {
    struct Slucaj {
        const char* napomena;
        const char* tip;
        bool labela, tekst;
    };
    // Label and text are expected separately, since a short note may appear without its caption.
    // Six characters bring the label on "TIP 2", while five do not on "TIP 1".
    const Slucaj slucajevi[] = {
        {"12345", "TIP 1", false, true}, {"12345", "KRESIN", false, true},
        {"12345", "TIP 3", true, true},  {"123456", "TIP 2", true, true},
        {"x", "TIP 3", false, false},    {"", "TIP 1", false, false},
    };
    for (const Slucaj& c : slucajevi) {
        napomena(c.napomena);
        const Stampano p = stampaj(c.tip);
        ASSERT_NE(p.m, nullptr);
        EXPECT_EQ(p["lblNapomena"] != s("-"), c.labela) << c.tip << " " << c.napomena;
        EXPECT_EQ(p["txtNapomena"] != s("-"), c.tekst) << c.tip << " " << c.napomena;
        if (c.tekst) {
            EXPECT_EQ(p["txtNapomena"], s(c.napomena));
        }
    }
}

// The firm's accounts by routine (TIP 3 only those of an ordinal above 0); the lines in the
// order the line grid shows them.
TEST_F(StampaPonudeDb, RacuniIRedosledStavki) {
    const int banka =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('B', 'Banka A') "
           "RETURNING Pl_Id");
    // The ordinals 0, 1 and 2 show where a layout starts: the common one begins with 160-1, TIP 3
    // skips it and begins with 205-2. The SELECT ties the accounts to the firm's own legal entity.
    for (const auto& [broj, rb] : {std::pair{"160-1", 0}, {"205-2", 1}, {"330-3", 2}})
        Sql::izvrsi(db(),
                    s("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj, Tr_Red_Br) SELECT :b, "
                      "Pl_Id, :n, :r FROM Komitenti WHERE Kom_Id = 1"),
                    {{s("b"), banka}, {s("n"), s(broj)}, {s("r"), rb}});
    struct Slucaj {
        const char* tip;
        const char* objekat;
        const char* tekst;
    };
    // The separator between account and bank belongs to the layout: a colon, a semicolon for
    // KRESIN, a comma for TIP 3.
    const Slucaj slucajevi[] = {
        {"TIP 1", "lblTekRac1", "Tek. rač.:160-1:Banka A"},
        {"TIP 1", "lblTekRac2", "205-2:Banka A"},
        {"PLEVA", "lblTekRac1", "Tek. rač.:160-1:Banka A"},
        {"TIP 2", "lblTekRac", "Tek. rač.:160-1:Banka A"},
        {"KRESIN", "lblTekRac", "Tekući račun:160-1;Banka A"},
        {"TIP 3", "txtTR", "205-2, Banka A"},
        {"TIP 3", "txtTR2", "330-3, Banka A"},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(stampaj(c.tip)[c.objekat].trimmed(), QString::fromUtf8(c.tekst))
            << c.tip << " " << c.objekat;
    // Holds both when the object is missing and when it is drawn with other text.
    EXPECT_FALSE(stampaj("PLEVA")["lblTekRac2"].contains(s("205-2")));

    // The sort is set on the already loaded form, so the reversed 2, 1 on the page proves that
    // printing follows the form's own line set and not the stored order.
    const Stampano p = stampaj("TIP 1", [](F_Ponuda_Lista& f) {
        f.rsStavke().setSort(s("Sipn_Red_Br DESC"));
        modRs::ModelGrida(f.gridStavki())->osvezi();
    });
    EXPECT_EQ(p.sve("fldRbr"), (std::vector<QString>{s("2"), s("1")}));
}

// "ZALMO" drops the number's leading zeros in the Latin-or-Cyrillic routine only; "TIP 2" and
// "TORNAL" are compared exactly (in lower case they take the high letterhead).
TEST_F(StampaPonudeDb, BrojIZaglavlja) {
    sesija().strVrstaDelatnosti = s("ZALMO");
    EXPECT_EQ(stampaj("TIP 1")["txtBrDok"], s("7/11"));
    EXPECT_EQ(stampaj("TIP 2")["txtBrDok"], s("007/11"));
    struct Slucaj {
        const char* tip;
        bool standardno, visoko;
    };
    // txtPoreskiBroj stands for the standard letterhead and txtPoreskiBroj1 for the high one.
    // "TORNAL" shows neither, although it runs the same routine as "tornal": the routine is chosen
    // without regard to case, the letterhead is not.
    for (const Slucaj& c : {Slucaj{"TIP 2", true, false}, Slucaj{"tip 2", false, true},
                            Slucaj{"PLEVA", false, true}, Slucaj{"TORNAL", false, false},
                            Slucaj{"tornal", false, true}, Slucaj{"KLIV", false, true}}) {
        const Stampano p = stampaj(c.tip);
        EXPECT_EQ(p["txtPoreskiBroj"] != s("-"), c.standardno) << c.tip;
        EXPECT_EQ(p["txtPoreskiBroj1"] != s("-"), c.visoko) << c.tip;
    }
}

// The description of activity of the Latin routine (line feeds removed), and none without one
// or in the Latin-or-Cyrillic routine; the legal footer when the firm has one.
TEST_F(StampaPonudeDb, OpisDelatnostiIPodnozje) {
    EXPECT_EQ(stampaj("PLEVA")["txtOpisDelatnosti"], s("-"));
    clsKlase k;
    // The class must exist before its parameter, and the parameter's id is needed to set the
    // value. The line feed is dropped without a space in its place, hence "Prometrobe".
    const int kls = k.Dodaj(0, s("clsZir"), s("clsZir"), QString(), 2);
    k.IzmeniParametar(k.DodajParametar(kls, s("OPIS_DELATNOSTI"), s("Promet\nrobe")),
                      s("Promet\nrobe"), true);
    EXPECT_EQ(stampaj("PLEVA")["txtOpisDelatnosti"], s("Prometrobe"));
    EXPECT_EQ(stampaj("TIP 1")["txtOpisDelatnosti"], s("-"));
    EXPECT_EQ(stampaj("TIP 1")["txtDOO"], s("-"));
    // This global is not reset by TearDown, so the test puts it back itself. The check in between
    // is an EXPECT, which lets the restoring line run even when it fails.
    const QString podnozje = modStampa::strPodnozjeFirme;
    modStampa::strPodnozjeFirme = s("Firma d.o.o.");
    EXPECT_EQ(stampaj("TIP 2")["txtDOO"], s("Firma d.o.o."));
    modStampa::strPodnozjeFirme = podnozje;
}

// Cyrillic under "VISEJEZICNOST": the captions and lines in Cyrillic, the e-mail in Latin.
TEST_F(StampaPonudeDb, CirilicaSaLatinicnomAdresom) {
    sesija().blnVisejezicnost = true;
    // With several languages on, the answer of the choice window decides the script: 2 prints
    // Cyrillic, 1 Latin. Both are printed from the same data, so the difference comes from the
    // answer alone.
    opcija = 2;
    Stampano p = stampaj("TIP 1");
    ASSERT_NE(p.m, nullptr);
    EXPECT_EQ(p["lblKupac"], s("Купац:"));
    // The article code is converted along with the name, so the Latin B of "B2" becomes Б.
    EXPECT_EQ(p.sve("fldOpis")[1], s("Б2:Матица"));
    EXPECT_EQ(p["txtEmail1"], s("E-mail: prodaja@firma.rs"));
    opcija = 1;
    p = stampaj("TIP 1");
    EXPECT_EQ(p["lblKupac"], s("Kupac:"));
    EXPECT_EQ(p["txtEmail1"], s("E-mail: prodaja@firma.rs"));
}

// The logos with both files and with the firm's own logo; the buyer block on the right.
TEST_F(StampaPonudeDb, SlikeIPozicijaKupca) {
    // Real files are needed because the choice of picture depends on which exist. The directory is
    // deleted with this object, so it is declared before everything that uses it.
    QTemporaryDir dir;
    QImage slika(40, 20, QImage::Format_RGB32);
    slika.fill(Qt::blue);
    for (const char* ime : {"Logo.bmp", "Logo.jpg", "kvadrat.jpg", "Futer.jpg"})
        ASSERT_TRUE(slika.save(dir.filePath(s(ime))));
    const RecordSet linije = izgledPonude::Primer();
    rptIR_Dorazo::Okruzenje o;
    o.slike = dir.path();
    // Builds a new report for each call, so a path set by an earlier call cannot show up in the
    // next result.
    const auto logo = [&](const rptIR_Dorazo::Okruzenje& x) {
        report::Izvestaj r = izgledPonude::dorazo::napravi();
        izgledPonude::dorazo::Slozi(r, linije, x);
        return r.objekat(s("Picture1"))->putanja;
    };
    EXPECT_EQ(logo(o), dir.filePath(s("Logo.jpg")));
    o.komLogo = dir.filePath(s("Futer.jpg"));
    EXPECT_EQ(logo(o), dir.filePath(s("Futer.jpg")));
    // A firm logo whose file is missing leaves the picture empty; it does not fall back to
    // Logo.jpg.
    o.komLogo = dir.filePath(s("nema.png"));
    EXPECT_EQ(logo(o), QString());
    // The same environment is passed to the KRESIN layout next, which is checked here without a
    // firm logo.
    o.komLogo.clear();

    report::Izvestaj k = izgledPonude::kresin::napravi();
    izgledPonude::kresin::Slozi(k, linije, o);
    EXPECT_EQ(k.objekat(s("Picture1"))->putanja, dir.filePath(s("Logo.bmp")));
    EXPECT_EQ(k.objekat(s("Picture2"))->putanja, dir.filePath(s("kvadrat.jpg")));

    sesija().strSlikePath = dir.path();
    sesija().strPozicijaKupca = s("desno");
    const Stampano p = stampaj("TIP 1");
    ASSERT_NE(p.m, nullptr);
    const std::pair<const char*, int> mesta[] = {
        {"lblRacun", 380},  {"lblDatum", 380},  {"txtBrDok", 2500}, {"txtDatum", 2500},
        {"pctOkvir", 5500}, {"lblKupac", 5600}, {"txtNaziv", 5600}, {"txtMesto", 5600}};
    // The difference between the drawn and the layout position of lblRacun is taken as the page
    // offset. The other objects are then measured against it, so the lblRacun row of the table
    // matches by construction and the rest carry the check.
    const int levo = p.stavka("lblRacun")->mesto.left() - 380;
    for (const auto& [ime, x] : mesta) {
        ASSERT_NE(p.stavka(ime), nullptr) << ime;
        EXPECT_EQ(p.stavka(ime)->mesto.left() - levo, x) << ime;
    }
    EXPECT_EQ(p.stavka("pctFuter")->putanja, dir.filePath(s("Futer.jpg")));
    // Moving the buyer block must not push it over the number and date now on the left.
    test::StraneIzgleda(*p.m).BezPreklapanja();
}

}  // namespace
