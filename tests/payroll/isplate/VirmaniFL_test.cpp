// The payment orders of a batch from the register: the payouts (a single unmarked account, two
// unmarked ones told and skipped, a sub-account paid to its bank, the marked one of two), the
// tax and contributions (the five kinds, health per municipality with its own reference, a
// missing template told and left out), the FX sets with the payer, the e-banking file of the
// payouts byte for byte under its proposed name, the printed orders rounded as asked, and the
// batch's MUN-K report asking the employment.
#include "core/Izbori.h"
#include "finance/virmani/Pre_Fx_Virmani.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_List.h"
#include "tests/payroll/isplate/MUNK.h"
#include "tests/support/OdgovoriIzbora.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <QFile>
#include <QTemporaryDir>

using namespace zorel;

namespace {

using test::danIsplate;

// Sets up one batch of four payees whose accounts differ in kind, then drives the register's
// order, file and print methods and checks what comes out: recordsets, the written file, captured
// print models and messages. The data must be stored before registar() opens the form on the
// batch. The fixture is itself the display for the choice dialogs, answering from opcija and
// putanja, while odgovori holds the actions run on forms by their name. Messages and printed
// models pile up during a test, so a second call is checked after clearing them or by the new
// count.
class VirmaniFLDb : public test::MUNKDb, public izbori::Prikaz {
  protected:
    void SetUp() override {
        MUNKDb::SetUp();
        // The display set before is kept so that TearDown can put it back.
        pre_ = izbori::postaviPrikaz(this);
        // Printed models are collected in predato, where the tests read their pages and fields.
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back(std::move(m));
        });
        const int plFirme = broj("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1");
        const int bankaZ = banka("Banka Z", "908-1-1");
        // The firm's own account is marked with -1 in Tr_Za_Platu, which makes 205-1-11 the
        // default payer account when no other is chosen.
        broj(
            "INSERT INTO Tekuci_Racuni (Pl_Id, Bank_Id, Tr_Broj, Tr_Za_Platu) VALUES (:p, :b, "
            "'205-1-11', -1) RETURNING Tr_Id",
            {{s("p"), plFirme}, {s("b"), bankaZ}});
        bankaB = banka("Banka B", "170-2-2");
        // Coefficient 1 and no normed costs leave the taxable amount equal to the payment rounded
        // to whole units, so the expected orders follow directly from 10 % pension, 5 % health and
        // 20 % tax.
        tip = vrsta(1, 0, 10, 5, 20);
        // The batch number 12 comes back in the proposed file name, Alfa_VOI_Neto_12.txt.
        zifl = obracun(tip, danIsplate(2026, 6, 1), danIsplate(2026, 6, 3), 12);
        ana = osoba("Petrovic", "Ana", bg, "0101990710011");
        racun(ana, "160-100-11");
        ivo = osoba("Ivic", "Ivo", ns, "0202990710022");
        // Two accounts with neither marked give no way to pick one, so Ivo is the payee left out
        // of the FX and e-banking orders.
        racun(ivo, "160-200-22");
        racun(ivo, "160-300-33");
        pera = osoba("Peric", "Pera", ni, "0303990710033");
        // A sub-account is paid to the account of its bank, 170-2-2, and its own number 4455 moves
        // to the reference.
        racun(pera, "4455", false, true);
        mira = osoba("Miric", "Mira", bg, "0404990710044");
        racun(mira, "160-400-44");
        // The mark decides between two accounts, so Mira is paid to 160-500-55 although 160-400-44
        // was entered first.
        racun(mira, "160-500-55", true);
        isplata(zifl, tip, ana, 1000.55);
        isplata(zifl, tip, ivo, 500);
        isplata(zifl, tip, pera, 333.27);  // 3.333 x 99.99
        isplata(zifl, tip, mira, 2000, true);
        // Four templates for five kinds of order: "Porez (VOI) - Zaposleni" is absent on purpose,
        // and Mira's employed payment makes that order come up.
        for (const char* kind :
             {"Doprinos za PIO (VOI) - Zaposleni", "Doprinos za PIO (VOI) - Nezaposleni",
              "Doprinos za zdravstvo (VOI) - Nezaposleni", "Porez (VOI) - Nezaposleni"})
            sablon(kind, "840-1-97");
        sesija().strHalkomNalozi = dir.path();
        // The file is written under a name other than the proposed one, so the proposal and the
        // written content are checked separately.
        putanja = dir.filePath(s("nalozi.txt"));
    }
    void TearDown() override {
        // The print handler captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        okvirStampe::postaviPredaju({});
        izbori::postaviPrikaz(pre_);
        MUNKDb::TearDown();
    }
    // A bank is a legal person with an account of its own; the returned Pl_Id is what the accounts
    // of others store as Bank_Id.
    int banka(const char* naziv, const char* tr) {
        const int pl = broj("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id",
                            {{s("n"), s(naziv)}});
        broj("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, :b) RETURNING Tr_Id",
             {{s("p"), pl}, {s("b"), s(tr)}});
        return pl;
    }
    void racun(int fl, const char* broj_, bool zaPlatu = false, bool podracun = false) {
        broj(
            "INSERT INTO Tekuci_Racuni (Fl_Id, Bank_Id, Tr_Broj, Tr_Za_Platu, Tr_PodRacun) "
            "VALUES (:f, :b, :n, :z, :p) RETURNING Tr_Id",
            {{s("f"), fl},
             {s("b"), bankaB},
             {s("n"), s(broj_)},
             {s("z"), zaPlatu ? -1 : 0},
             {s("p"), podracun ? -1 : 0}});
    }
    void sablon(const char* vrstaNaloga, const char* tr) {
        const int t = broj("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES (:b) RETURNING Tr_Id",
                           {{s("b"), s(tr)}});
        // The kind is looked up by name, so a name not found in Vrste_Virmana inserts no template
        // and raises no error here. The template is tied to the type in tip, which must be set
        // before this call.
        Sql::izvrsi(
            db(),
            s("INSERT INTO Virmani (Vv_Id, Tr_Id, Vifl_Id, V_Broj_Modela) SELECT Vv_Id, :t, "
              ":v, '97' FROM Vrste_Virmana WHERE Vv_NAZIV = :n"),
            {{s("t"), t}, {s("v"), tip}, {s("n"), s(vrstaNaloga)}});
    }
    // The register on the batch.
    std::unique_ptr<F_Isplate_Fizickim_Licima_List> registar() {
        odgovori.izbori[s("F_Isplate_Fizickim_Licima_Sel")] = {
            [](QObject* o) { o->setProperty("blnSelektovati", true); }};
        auto f = std::make_unique<F_Isplate_Fizickim_Licima_List>();
        f->Show();
        // An EXPECT is used because gtest's fatal ASSERT macros cannot stand in a function that
        // returns a value.
        EXPECT_EQ(f->tekuciId(), zifl);
        return f;
    }
    // Values are compared as text: 2000 has no decimals, and a null field reads the same as an
    // empty one.
    static QStringList kolona(RecordSet rs, const char* polje) {
        QStringList l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) l << rs.value(s(polje)).toString();
        return l;
    }
    QStringList naslovi() const {
        QStringList l;
        for (const auto& p : poruke.poruke) l << p.naslov + s(": ") + p.tekst;
        return l;
    }

    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    // Records the caption with both option names, then answers with opcija; its initial 0 stands
    // for leaving the dialog without a choice.
    void prikazi(izbori::Opcije& o) override {
        opcije << o.Caption + u'|' + o.strNaziv1 + u'|' + o.strNaziv2;
        o.lngOpcija = opcija;
    }
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog& f) override {
        predlozeno = f.strIniPath + u'|' + f.strIniIme;
        f.Path = putanja;
    }

    test::OdgovoriIzbora odgovori;
    QTemporaryDir dir;
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    QStringList opcije;
    int opcija = 0;
    QString predlozeno, putanja;
    int bankaB = 0, tip = 0, zifl = 0, ana = 0, ivo = 0, pera = 0, mira = 0;
    izbori::Prikaz* pre_ = nullptr;
};

// This account differs from the firm's default 205-1-11, so an order carrying 205-9-99 shows that
// the chosen account was used.
const auto kRacunFirme = [](QObject* o) {
    o->setProperty("Tr_Broj", s("205-9-99"));
    o->setProperty("Banka", s("Banka Y"));
};

// The FX payouts with the payer's default account (the chooser left): one order per item with
// a usable account, the person without one told.
TEST_F(VirmaniFLDb, FxIsplate) {
    auto f = registar();
    RecordSet fx;
    odgovori.izbori[s("F_Tekuci_Racun_Izbor")] = {{}};
    // The rows are cloned while the form is at hand, since the action is the one place that
    // receives it.
    odgovori.izbori[s("Pre_Fx_Virmani")] = {
        [&](QObject* o) { fx = qobject_cast<Pre_Fx_Virmani*>(o)->rs.Clone(); }};
    f->FxVirmaniZaIsplate();
    EXPECT_EQ(naslovi(), QStringList{s("FX virmani: Ivic Ivo nema teku}i ra~un!!!")});
    ASSERT_EQ(fx.FieldCount(), 20);
    EXPECT_EQ(kolona(fx, "Poverilac_Naziv"),
              (QStringList{s("Petrovic Ana"), s("Peric Pera"), s("Miric Mira")}));
    EXPECT_EQ(kolona(fx, "Poverilac_Racun"),
              (QStringList{s("160-100-11"), s("170-2-2"), s("160-500-55")}));
    EXPECT_EQ(kolona(fx, "Poverilac_Poziv_Na_Broj"),
              (QStringList{QString(), s("4455"), QString()}));
    // Payouts keep their cents here; rounding belongs to the printed orders, where it is asked.
    EXPECT_EQ(kolona(fx, "Iznos"), (QStringList{s("1000.55"), s("333.27"), s("2000")}));
    EXPECT_EQ(kolona(fx, "Sifra_Placanja"), (QStringList(3, s("249"))));
    EXPECT_EQ(kolona(fx, "Opis"), (QStringList(3, s("Ugovor 1"))));
    EXPECT_EQ(kolona(fx, "Hitnost"), (QStringList(3, s("RTGS"))));
    // The value date is neither the batch's date, 1 June, nor its payout date, 3 June.
    EXPECT_EQ(kolona(fx, "Datum_Valute"), (QStringList(3, s("2026-6-15"))));
    EXPECT_EQ(kolona(fx, "Duznik_Racun"), (QStringList(3, s("205-1-11"))));
    EXPECT_EQ(kolona(fx, "Banka_Naziv"), (QStringList(3, s("Banka Z"))));
    EXPECT_EQ(kolona(fx, "Duznik_Naziv"), (QStringList(3, s("Alfa d.o.o."))));
    EXPECT_EQ(kolona(fx, "Duznik_Mesto"), (QStringList(3, s("Zemun"))));
    EXPECT_EQ(kolona(fx, "Poverilac_Mesto"), (QStringList(3, s("Zemun"))));
}

// The tax and contributions in their order: health per municipality of the unemployed with its
// own place and reference, the missing employed tax template told once and left out; FX orders
// carry no model, the e-banking ones the template's.
TEST_F(VirmaniFLDb, PoreziIDoprinosi) {
    auto f = registar();
    odgovori.izbori[s("F_Tekuci_Racun_Izbor")] = {kRacunFirme};
    RecordSet fx, halkom;
    f->FormirajFXVirmaneZaDoprinose(fx);
    EXPECT_EQ(
        naslovi(),
        QStringList{s("Virmani: Nemate definisan virman za porez! (Porez (VOI) - Zaposleni)")});
    // Cleared so that the next check counts the messages of the second call alone.
    poruke.poruke.clear();
    f->FormirajHalkomVirmaneZaDoprinose(halkom);
    EXPECT_EQ(naslovi().size(), 1);
    ASSERT_EQ(fx.FieldCount(), 20);
    ASSERT_EQ(halkom.FieldCount(), 17);
    EXPECT_EQ(halkom.indeksPolja(s("Duznik_Naziv")), -1);
    // Employed pension 200; unemployed 100 + 50 + 33; health 50, 17 (16.65), 25; tax 1,834 x 20 %.
    EXPECT_EQ(kolona(fx, "Iznos"),
              (QStringList{s("200"), s("183"), s("50"), s("17"), s("25"), s("367")}));
    // Health follows Beograd, Ni{, Novi Sad, not the order in which the municipalities were
    // inserted.
    EXPECT_EQ(kolona(fx, "Poverilac_Mesto"), (QStringList{s("Beograd"), s("Beograd"), s("Beograd"),
                                                          s("Ni{"), s("Novi Sad"), s("Beograd")}));
    // The reference is two check digits, the municipality code and the firm's PIB. The digits are
    // 98 less the remainder of the rest times 100 by 97: for 016100200300 that remainder is 17, so
    // 81.
    EXPECT_EQ(kolona(fx, "Poverilac_Poziv_Na_Broj"),
              (QStringList{s("81016100200300"), s("81016100200300"), s("81016100200300"),
                           s("97071100200300"), s("16223100200300"), s("81016100200300")}));
    EXPECT_EQ(kolona(fx, "Poverilac_Racun"), (QStringList(6, s("840-1-97"))));
    EXPECT_EQ(kolona(fx, "Poverilac_Naziv"), (QStringList(6, s("Poreska uprava"))));
    EXPECT_EQ(kolona(fx, "Sifra_Placanja"), (QStringList(6, s("253"))));
    EXPECT_EQ(kolona(fx, "Poverilac_Model"), (QStringList(6, QString())));
    EXPECT_EQ(kolona(fx, "Duznik_Racun"), (QStringList(6, s("205-9-99"))));
    EXPECT_EQ(kolona(fx, "Banka_Naziv"), (QStringList(6, s("Banka Y"))));
    EXPECT_EQ(kolona(halkom, "Poverilac_Model"), (QStringList(6, s("97"))));
    EXPECT_EQ(kolona(halkom, "Banka_Naziv"), (QStringList(6, QString())));
    EXPECT_EQ(kolona(halkom, "Iznos"), kolona(fx, "Iznos"));
    EXPECT_EQ(kolona(fx, "Opis").last(), s("Porez na dohodak gra|ana - nezaposleni"));

    // The same amounts reach the printed orders through their procedure, the order without a
    // template there with an empty account.
    clsIsplateFizickimLicima l;
    l.IzlistajVirmaneZaIsplateDoprinosaIPoreza(zifl);
    // The extra last row is the employed tax, 2000 x 20 % = 400, which the FX and e-banking sets
    // leave out for want of a template.
    EXPECT_EQ(kolona(l.rsVirmani, "Iznos"), kolona(fx, "Iznos") << s("400"));
    EXPECT_EQ(kolona(l.rsVirmani, "Ops_Sifra"),
              (QStringList{s("016"), s("016"), s("016"), s("071"), s("223"), s("016"), s("016")}));
    EXPECT_EQ(kolona(l.rsVirmani, "Tr_Broj"), QStringList(6, s("840-1-97")) << QString());
}

// The e-banking file of the payouts under its proposed name, byte for byte.
TEST_F(VirmaniFLDb, HalkomIsplateDatoteka) {
    auto f = registar();
    odgovori.izbori[s("F_Tekuci_Racun_Izbor")] = {kRacunFirme};
    f->HalkomVirmaniZaIsplate();
    EXPECT_EQ(predlozeno, dir.path() + s("|Alfa_VOI_Neto_12.txt"));
    QFile fajl(putanja);
    ASSERT_TRUE(fajl.open(QIODevice::ReadOnly));
    const QByteArray dan = Sat::danas().toString(s("ddMMyy")).toLatin1();
    // Justifying pads but does not cut: a text longer than its column would push the rest of the
    // record to the right.
    const auto l = [](const char* t, int n) { return QByteArray(t).leftJustified(n, ' '); };
    const auto d = [](const char* t, int n, char c = ' ') {
        return QByteArray(t).rightJustified(n, c);
    };
    // The part before the first dash stays in front and the remaining digits are padded with zeros
    // to fifteen: 205-9-99 becomes 205 and 999 after twelve zeros.
    const QByteArray platilac = "205000000000000999" + l("Alfa d.o.o.", 35) + l("Zemun", 10);
    const auto stavka = [&](const char* racun, const char* ime, const char* iznos,
                            const char* poziv) -> QByteArray {
        return QByteArray(racun) + l(ime, 35) + l("Zemun", 10) + "0" + d("", 2) + d("", 23) +
               l("Ugovor 1", 36) + "00000 249" + "  " + d(iznos, 13) + d("", 2) + d(poziv, 23) +
               dan + "01\r\n";
    };
    // Amounts are in cents without a separator. The second record totals the items that follow,
    // 100055 + 33327 + 200000 = 333382, and counts 3, so Ivo's 500 is in neither.
    const QByteArray ocekivano = platilac + dan + QByteArray(98, ' ') + "MULTI E-BANK0\r\n" +
                                 platilac + d("333382", 15, '0') + d("3", 5, '0') +
                                 QByteArray(96, ' ') + "9\r\n" +
                                 stavka("160000000000010011", "Petrovic Ana", "100055", "") +
                                 stavka("170000000000000022", "Peric Pera", "33327", "4455") +
                                 stavka("160000000000050055", "Miric Mira", "200000", "") + "\x1a";
    EXPECT_EQ(fajl.readAll(), ocekivano);
    EXPECT_EQ(naslovi(), QStringList{s("FX virmani: Ivic Ivo nema teku}i ra~un!!!")});
}

// The printed orders: the payer's account chosen, whole amounts on "Da", cents otherwise; an
// empty batch prints nothing.
TEST_F(VirmaniFLDb, StampaniVirmani) {
    auto f = registar();
    // Reads the model printed last, so it must be called after the printing it checks.
    const auto iznosi = [&](int strana) {
        QStringList l;
        for (const report::Stavka* st : predato.back()->stranica(strana)->objekta(s("fldIznos")))
            l << predato.back()->tekst(*st);
        return l;
    };
    // One answer for each of the three printings below.
    odgovori.izbori[s("F_Tekuci_Racun_Izbor")] = {kRacunFirme, kRacunFirme, kRacunFirme};
    poruke.odgovori = {modOpsti::IzlazDa};
    f->StampajVirmaneZaIsplate();
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Virmani"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("Zaokru`iti iznose?"));
    // Four payouts at three to a page: Ivo keeps his printed order, with an empty recipient
    // account, though the FX and e-banking orders skip him.
    ASSERT_EQ(predato[0]->brojStrana(), 2);  // three orders a page
    EXPECT_EQ(iznosi(0), (QStringList{s("1.001,00"), s("500,00"), s("333,00")}));
    EXPECT_EQ(iznosi(1), (QStringList{s("2.000,00")}));
    const report::Stavka* racun = predato[0]->stranica(0)->prva(s("fldRacun_Duznika"));
    ASSERT_NE(racun, nullptr);
    EXPECT_EQ(predato[0]->tekst(*racun), s("205-9-99"));
    QStringList primaoci;
    for (const report::Stavka* st : predato[0]->stranica(0)->objekta(s("fldRacun_Primaoca")))
        primaoci << predato[0]->tekst(*st);
    EXPECT_EQ(primaoci, (QStringList{s("160-100-11"), QString(), s("170-2-2")}));

    poruke.odgovori = {7};
    f->StampajVirmaneZaDoprinose();
    ASSERT_EQ(predato.size(), 2u);
    // These amounts are whole already, so they show ,00 without the rounding being asked for.
    EXPECT_EQ(iznosi(0), (QStringList{s("200,00"), s("183,00"), s("50,00")}));
    // The fourth order opens the second page: health for Ni{, recognised by the code 071 in its
    // reference.
    const report::Stavka* poziv = predato[1]->stranica(1)->prva(s("fldPoziv_Na_Broj_Primaoca"));
    ASSERT_NE(poziv, nullptr);
    EXPECT_EQ(predato[1]->tekst(*poziv), s("97071100200300"));

    // The items go but the batch stays, so the count of printed models must remain 2.
    Sql::izvrsi(db(), s("DELETE FROM Isplate_Fizickim_Licima"));
    poruke.odgovori = {7};
    f->StampajVirmaneZaIsplate();
    EXPECT_EQ(predato.size(), 2u);
}

// Both kinds in the batch: the employment asked ("OPJ"), leaving it prints nothing; the report
// for the firm's municipality.
TEST_F(VirmaniFLDb, MUNKIzRegistra) {
    auto f = registar();
    f->StampajMUNK();
    EXPECT_EQ(opcije, QStringList{s("OPJ|Zaposleni|Nezaposleni")});
    EXPECT_TRUE(predato.empty());
    // The second option, Nezaposleni, leaves Mira out of the report.
    opcija = 2;
    f->StampajMUNK();
    ASSERT_EQ(predato.size(), 1u);
    const report::Stavka* naslov = predato[0]->stranica(0)->prva(s("txtNaslov"));
    ASSERT_NE(naslov, nullptr);
    EXPECT_TRUE(predato[0]->tekst(*naslov).endsWith(s(" ( Opština: Beograd )")))
        << predato[0]->tekst(*naslov).toStdString();
    QStringList imena;
    for (const report::Stavka* st : predato[0]->stranica(0)->objekta(s("fldNaziv")))
        if (!predato[0]->tekst(*st).isEmpty()) imena << predato[0]->tekst(*st);
    // Persons from all three municipalities are listed, although the title names the firm's.
    EXPECT_EQ(imena, (QStringList{s("Petrovic Ana"), s("Ivic Ivo"), s("Peric Pera")}));
}

}  // namespace
