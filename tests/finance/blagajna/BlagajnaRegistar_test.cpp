// The cash-desk register and its dialogs: the linked invoices text, the gates of a posted
// document, the freeze of a linked line, the header checks, copying, the allocation's inputs,
// the cash journal on the page model, the booking values of "B" and a whole-or-nothing posting.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/TestKuka.h"
#include "finance/blagajna/F_Blagajna_Det.h"
#include "finance/blagajna/F_Blagajna_Lista.h"
#include "finance/blagajna/F_Blagajna_Sel.h"
#include "finance/blagajna/RacuniBlagajne.h"
#include "finance/blagajna/clsBlagajna.h"
#include "finance/blagajna/rptDnevnikBlagajne.h"
#include "finance/kartice/F_IOS_Izbor.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "stock/dokumenti/clsDokument.h"
#include "tests/finance/PodaciUplata.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/ZameniKuku.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/ListaProxy.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <cmath>
#include <functional>
#include <map>

using namespace zorel;

namespace {

QString t(const char* x) { return QString::fromUtf8(x); }

class BlagajnaRegistarDb : public test::UplateTest {
  protected:
    void SetUp() override {
        UplateTest::SetUp();
        vbp =
            id("INSERT INTO Vrste_Blagajnickih_Promena (Kom_Id, Vbp_NAZIV, Vbp_Oznaka) "
               "VALUES (1, 'Pazar', 'PZ') RETURNING Vbp_Id");
        vbp2 =
            id("INSERT INTO Vrste_Blagajnickih_Promena (Kom_Id, Vbp_NAZIV, Vbp_Oznaka) "
               "VALUES (1, 'Trosak', 'TR') RETURNING Vbp_Id");
        kupac = partner("Kupac");
        Modalno::postaviRukovaoca([this](QObject* o) {
            prikazane.push_back(o->objectName());
            return odgovor ? odgovor(o) : 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().blnJednosmernoKnjizenje = false;
        sesija().strTipIR.clear();
        UplateTest::TearDown();
    }

    int dok(const QDateTime& d, bool bonova = false, int redBr = 1) {
        clsBlagajna b;
        return b.Dodaj(kupac, 0, redBr, t("B-1"), d, QDateTime(QDate(1899, 12, 30), QTime(10, 0)),
                       t("Opis"), bonova);
    }
    int linija(int zblg, double uplata, double isplata, int rbr = 1, const char* nap = "") {
        clsBlagajna b;
        return b.DodajStavku(zblg, vbp, kupac, 0, rbr, uplata, isplata, t(nap));
    }
    void proknjizeno(int zblg, const QVariant& v = -1) {
        Sql::izvrsi(db(), t("UPDATE Zag_Blag SET Zblg_Proknjizeno_Fin = :v WHERE Zblg_Id = :z"),
                    {{t("v"), v}, {t("z"), zblg}});
    }
    // Types a value into a cell of the current line, as the grid's editor commits it.
    static void kucaj(F_Blagajna_Lista& f, const char* polje, const QVariant& v) {
        QTableView* g = f.gridStavki();
        const int k = f.rsStavke().indeksPolja(QLatin1String(polje));
        g->model()->setData(g->model()->index(g->currentIndex().row(), k), v, Qt::EditRole);
    }
    static QVariant stavka(F_Blagajna_Lista& f, const char* polje) {
        QTableView* g = f.gridStavki();
        const int k = f.rsStavke().indeksPolja(QLatin1String(polje));
        return g->model()->index(g->currentIndex().row(), k).data(Qt::EditRole);
    }
    QStringList poruka() {
        QStringList l;
        for (const auto& p : poruke.poruke) l << p.tekst;
        poruke.poruke.clear();
        return l;
    }

    // The scheme of "B": the cash account 2430 debited with the receipts and credited with the
    // payouts, the receipts' kind credited to 6040 and the payouts' kind debited to 5500.
    void shemaBlagajne() {
        const int dokB = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'B'");
        std::map<QString, int> konta;
        const auto konto = [&](const char* broj) {
            int& k = konta[QLatin1String(broj)];
            if (k == 0)
                k =
                    id("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :b, :b) "
                       "RETURNING Kon_Id",
                       {{t("b"), QLatin1String(broj)}});
            return k;
        };
        const auto element = [&](const char* ime) {
            return id("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n",
                      {{t("d"), dokB}, {t("n"), QLatin1String(ime)}});
        };
        clsShemeKnjizenja shema;
        const int zh = shema.Dodaj(dokB);
        ASSERT_GT(zh, 0);
        const struct {
            const char* konto;
            const char* element;
            int vbp;
            bool duguje;
            const char* predznak;
        } kLinije[] = {{"2430", "BLAGAJNA - UPLATE", 0, true, "+"},
                       {"2430", "BLAGAJNA - ISPLATE", 0, false, "+"},
                       {"6040", "VREDNOST PROMENE", vbp, false, "+"},
                       {"5500", "VREDNOST PROMENE", vbp2, true, "-"}};
        for (const auto& l : kLinije) {
            clsShemeKnjizenja::Stavka s;
            s.Kon_Id = konto(l.konto);
            s.Ke_Id = element(l.element);
            ASSERT_GT(s.Ke_Id, 0) << l.element;
            s.Vbp_Id = l.vbp;
            s.Sh_Dugovna = l.duguje;
            s.Sh_Potrazna = !l.duguje;
            s.Sh_Predznak = QLatin1String(l.predznak);
            ASSERT_GT(shema.DodajStavku(zh, s), 0);
        }
    }

    int vbp = 0, vbp2 = 0, kupac = 0;
    std::function<int(QObject*)> odgovor;
    std::vector<QString> prikazane;
};

// "Broj ra~una" for one and two invoice links (the second appended to the trimmed text), none
// for another kind; the register, the one-line reading and the journal build the same text.
TEST_F(BlagajnaRegistarDb, TekstRacuna) {
    const int z = dok(test::dan(2026, 6, 15));
    const int jedna = linija(z, 100, 0, 1);
    const int dve = linija(z, 0, 50, 2);
    const int druga = linija(z, 30, 0, 3);
    const int bez = linija(z, 10, 0, 4);
    const int ur = dokument("Zur", 12);
    const int ir = racunIzlazni(500, 0, 1, 7);
    veza(0, jedna, "Zur_Id", ur, 0, 100);
    veza(0, dve, "Zur_Id", ur, 25, 0);
    veza(0, dve, "Zir_Id", ir, 25, 0);
    veza(0, druga, "Pis_Id", dokument("Pis", 5), 0, 30);

    const struct {
        int sblg;
        const char* racun;
        int veze;
    } kSlucajevi[] = {
        {jedna, "UR- 12 ", 1}, {dve, "UR- 12IR- 7 ", 2}, {druga, "", 1}, {bez, "", 0}};
    const QHash<int, RacuniBlagajne::Veze> dokument = RacuniBlagajne::ZaDokument(z);
    F_Blagajna_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.tekstStatusa(), t("1-i od 1"));
    ASSERT_EQ(f.rsStavke().RecordCount(), 4);
    const RecordSet dnevnik = rptDnevnikBlagajne::Redovi(QDate(2026, 6, 15), false);
    for (const auto& c : kSlucajevi) {
        SCOPED_TRACE(c.racun);
        EXPECT_EQ(RacuniBlagajne::ZaStavku(c.sblg).racun, t(c.racun));
        EXPECT_EQ(RacuniBlagajne::ZaStavku(c.sblg).broj, c.veze);
        EXPECT_EQ(dokument.value(c.sblg).racun, t(c.racun));
        EXPECT_EQ(dokument.value(c.sblg).broj, c.veze);
    }
    RecordSet l = f.rsStavke().Clone();
    RecordSet d = dnevnik.Clone();
    for (const auto& c : kSlucajevi) {
        EXPECT_EQ(l.value(t("Racun")).toString(), t(c.racun));
        EXPECT_EQ(d.value(t("Racun")).toString(), t(c.racun));
        l.MoveNext();
        d.MoveNext();
    }
    // A negative ordinal has no blank before it.
    QString r;
    RacuniBlagajne::dodaj(r, t("UR-"), -3);
    EXPECT_EQ(r, t("UR--3 "));
}

// Every changing command of a posted document is refused with its message and opens nothing;
// the same commands on an open document reach their dialog or choice. Copy and print work on
// both.
TEST_F(BlagajnaRegistarDb, KomandePoStanju) {
    const int z = dok(test::dan(2026, 6, 15));
    linija(z, 100, 0);
    struct Komanda {
        const char* opis;
        std::function<void(F_Blagajna_Lista&)> pokreni;
        const char* porukaProknjizenog;  // nullptr: works on a posted one too
        const char* forma;               // what the command opens on an open document
    };
    const Komanda kKomande[] = {
        {"izmena", [](auto& f) { f.Komanda(t("Izmeni")); }, "Dokument je proknji`en",
         "F_Blagajna_Det"},
        {"brisanje", [](auto& f) { f.Komanda(t("Brisi")); }, "Dokument je proknji`en", nullptr},
        {"dodavanje stavke", [](auto& f) { f.DodajStavku(); }, "Blagajna je proknji`ena!",
         "F_Blagajna_Vp_Izbor"},
        {"brisanje stavke", [](auto& f) { f.BrisiStavku(); }, "Blagajna je proknji`ena", nullptr},
        {"kucanje", [](auto& f) { kucaj(f, "Sblg_Napomena", t("x")); }, "Blagajna je proknji`ena",
         nullptr},
        {"dugme vrste", [](auto& f) { f.DugmeVrste(); }, "Dokument je proknji`en",
         "F_Blagajna_Vp_Izbor"},
        {"dugme partnera", [](auto& f) { f.DugmePartnera(); }, "Dokument je proknji`en", nullptr},
        {"vidi", [](auto& f) { f.Komanda(t("Vidi")); }, nullptr, "F_Blagajna_Det"},
        {"nalog za uplatu", [](auto& f) { f.NalogZaUplatu(); }, nullptr, "Izv_Opsti"},
    };
    // Posted after the list was read: the state is read afresh before each command.
    for (const bool knjizen : {true, false}) {
        for (const Komanda& k : kKomande) {
            SCOPED_TRACE(std::string(k.opis) + (knjizen ? " proknjizen" : " otvoren"));
            proknjizeno(z, 0);
            F_Blagajna_Lista f;
            f.Show();
            ASSERT_EQ(f.rsStavke().RecordCount(), 1);
            proknjizeno(z, knjizen ? -1 : 0);
            const QString otisak =
                test::otisakTabela(db(), {t("Zag_Blag"), t("Stv_Blag"), t("Uplate")});
            prikazane.clear();
            poruka();
            k.pokreni(f);
            if (knjizen && k.porukaProknjizenog) {
                EXPECT_EQ(poruka(), QStringList{t(k.porukaProknjizenog)});
                EXPECT_TRUE(prikazane.empty());
                EXPECT_EQ(test::otisakTabela(db(), {t("Zag_Blag"), t("Stv_Blag"), t("Uplate")}),
                          otisak);
                EXPECT_EQ(f.rsStavke().RecordCount(), 1);
            } else if (k.forma) {
                ASSERT_FALSE(prikazane.empty());
                EXPECT_EQ(prikazane.front(), t(k.forma));
            }
        }
    }
    // A posted document can be copied: the copy is open and takes the change dialog.
    proknjizeno(z);
    F_Blagajna_Lista f;
    f.Show();
    prikazane.clear();
    f.Kopiraj();
    EXPECT_EQ(prikazane, std::vector<QString>{t("F_Blagajna_Det")});
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.vrednost(t("Zblg_Proknjizeno_Fin")).toInt(), 0);
}

// A line with any payment link keeps its amounts (a typed one is dropped with the message) and
// its partner; its note and ordinal still change.
TEST_F(BlagajnaRegistarDb, PovezanaStavka) {
    const int z = dok(test::dan(2026, 6, 15));
    const struct {
        const char* opis;
        const char* kolona;
        const char* vrsta;
    } kVeze[] = {{"ulazni racun", "Zur_Id", "Zur"}, {"druga vrsta", "Pis_Id", "Pis"}};
    for (const auto& v : kVeze) {
        SCOPED_TRACE(v.opis);
        const int sblg = linija(z, 100, 0);
        veza(0, sblg, v.kolona, dokument(v.vrsta, 12), 0, 100);
        F_Blagajna_Lista f;
        f.Show();
        lista::PostaviRed(f.gridStavki(), f.rsStavke().RecordCount() - 1);
        ASSERT_EQ(stavka(f, "Sblg_ID").toInt(), sblg);
        poruka();
        kucaj(f, "Sblg_Uplata", 70.0);
        EXPECT_EQ(poruka(), QStringList{t("Stavka je povezana s ra~unom!")});
        EXPECT_DOUBLE_EQ(
            broj("SELECT Sblg_Uplata FROM Stv_Blag WHERE Sblg_Id = :s", {{t("s"), sblg}}), 100);
        EXPECT_DOUBLE_EQ(stavka(f, "Sblg_Uplata").toDouble(), 100);
        kucaj(f, "Sblg_Napomena", t("Napomena"));
        EXPECT_TRUE(poruka().isEmpty());
        EXPECT_EQ(Sql::skalar(db(), t("SELECT Sblg_Napomena FROM Stv_Blag WHERE Sblg_Id = :s"),
                              {{t("s"), sblg}})
                      .toString(),
                  t("Napomena"));
        prikazane.clear();
        f.DugmePartnera();
        EXPECT_TRUE(prikazane.empty());
        EXPECT_EQ(id("SELECT Pl_Id FROM Stv_Blag WHERE Sblg_Id = :s", {{t("s"), sblg}}), kupac);
    }
    // An unlinked line takes a typed amount and the document's totals follow.
    const int slobodna = linija(z, 0, 0);
    F_Blagajna_Lista f;
    f.Show();
    lista::PostaviRed(f.gridStavki(), f.rsStavke().RecordCount() - 1);
    ASSERT_EQ(stavka(f, "Sblg_ID").toInt(), slobodna);
    kucaj(f, "Sblg_Isplata", 40.0);
    EXPECT_TRUE(poruka().isEmpty());
    EXPECT_DOUBLE_EQ(f.vrednost(t("Zblg_Isplata")).toDouble(), 40);
    // Its partner button clears the partner without asking.
    f.DugmePartnera();
    EXPECT_TRUE(
        Sql::skalar(db(), t("SELECT Pl_Id FROM Stv_Blag WHERE Sblg_Id = :s"), {{t("s"), slobodna}})
            .isNull());
}

// The header's checks in their order, the partner toggles and the proposed ordinal of the
// dialog's cash desk.
TEST_F(BlagajnaRegistarDb, DijalogZaglavlja) {
    dok(test::dan(2026, 3, 1), false, 4);
    dok(test::dan(2025, 3, 1), true, 9);
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
           "RETURNING Fl_Id");
    odgovor = [&](QObject* o) {
        if (auto* izbor = qobject_cast<F_PL_Izbor*>(o)) {
            izbor->rez.Pl_Id = kupac;
            izbor->rez.Pl_Naziv = t("Kupac");
        } else if (o->objectName() == t("F_FL_Izbor")) {
            o->setProperty("Fl_Id", fl);
            o->setProperty("Fl_Naziv", t("Peric Pera"));
        }
        return 1;
    };
    F_Blagajna_Det d;
    d.EditMod = 2;
    d.blnBlagajnaBonova = false;
    d.Ucitaj();
    auto* rbr = test::deo<QLineEdit>(d, t("txtRbr"));
    auto* datum = test::deo<DatumPolje>(d, t("dtpDatum"));
    auto* pl = test::deo<QLabel>(d, t("lblPL"));
    auto* flL = test::deo<QLabel>(d, t("lblFL"));
    EXPECT_EQ(rbr->text(), t("5"));
    EXPECT_EQ(datum->vrednost().date(), QDate(2026, 6, 15));
    datum->postavi(QDateTime());
    rbr->clear();
    const struct {
        std::function<void()> pre;
        const char* poruka;
    } kKoraci[] = {
        {[] {}, "Obavezan unos datuma"},
        {[&] { datum->postavi(test::dan(2026, 6, 1)); }, "Obavezan redni broj"},
        {[&] { rbr->setText(t("1a")); }, "Neispravan redni broj"},
        {[&] { rbr->setText(t("8")); }, "Pravno ili fizi~ko lice je obavezno za unos"},
    };
    for (const auto& k : kKoraci) {
        k.pre();
        test::klikni(d, "cmdSnimi");
        EXPECT_EQ(poruka(), QStringList{t(k.poruka)});
    }
    test::klikni(d, "cmdPL");
    EXPECT_EQ(pl->text(), t("Kupac"));
    test::klikni(d, "cmdFL");  // the natural person replaces the legal one
    EXPECT_EQ(flL->text(), t("Peric Pera"));
    EXPECT_TRUE(pl->text().isEmpty());
    test::klikni(d, "cmdFL");  // a second click clears it
    EXPECT_TRUE(flL->text().isEmpty());
    prikazane.clear();
    test::klikni(d, "cmdFL");  // and a further one chooses again
    EXPECT_EQ(prikazane, std::vector<QString>{t("F_FL_Izbor")});
    // The description keeps what the header stores.
    auto* opis = test::deo<QPlainTextEdit>(d, t("txtNapomena"));
    opis->setPlainText(QString(250, u'a'));
    EXPECT_EQ(opis->toPlainText().size(), 200);
    test::klikni(d, "cmdSnimi");
    EXPECT_TRUE(poruka().isEmpty());
    ASSERT_GT(d.Zblg_Id, 0);
    clsBlagajna b;
    ASSERT_TRUE(b.Vidi(d.Zblg_Id));
    EXPECT_EQ(b.rsZJedno.value(t("Fl_Id")).toInt(), fl);
    EXPECT_TRUE(b.rsZJedno.value(t("Pl_Id")).isNull());
    EXPECT_EQ(b.rsZJedno.value(t("Zblg_Red_Br")).toInt(), 8);

    // The voucher cash desk counts on its own (last year's 9 does not count).
    F_Blagajna_Det v;
    v.EditMod = 2;
    v.blnBlagajnaBonova = true;
    v.Ucitaj();
    EXPECT_EQ(test::deo<QLineEdit>(v, t("txtRbr"))->text(), t("1"));
}

// The selection carries the period and the movement kind; the register lists the period of
// its own cash desk, each cash desk in its own window.
TEST_F(BlagajnaRegistarDb, SelekcijaIKase) {
    dok(test::dan(2026, 6, 1));
    dok(test::dan(2026, 6, 10));
    dok(test::dan(2026, 6, 5), true);
    odgovor = [&](QObject* o) {
        if (auto* s = qobject_cast<F_Blagajna_Sel*>(o)) {
            s->Ucitaj();
            EXPECT_EQ(s->lngVbpId, 0);
            test::deo<DatumPolje>(*s, t("dtpOd"))->postavi(test::dan(2026, 6, 5));
            s->cmdSelektuj_Click();
        }
        return 1;
    };
    F_Blagajna_Lista f;
    f.Show();
    EXPECT_EQ(f.brojRedova(), 2);
    f.Selekcija();
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.dtOd.date(), QDate(2026, 6, 5));
    EXPECT_FALSE(f.dtDo.isValid());
    F_Blagajna_Lista b;
    b.setBlnBlagajnaBonova(true);
    b.Show();
    EXPECT_EQ(b.brojRedova(), 1);
    EXPECT_EQ(b.objectName(), t("F_Blagajna_Lista_Bonova"));
    EXPECT_EQ(f.objectName(), t("F_Blagajna_Lista"));
}

// Copies number over both cash desks of the year, unposted, without the links; the allocation
// opens with the payout as debit, the receipt as claim, rate 1 and the currency label.
TEST_F(BlagajnaRegistarDb, KopijaIRaspodela) {
    const int z = dok(test::dan(2026, 6, 15), false, 3);
    dok(test::dan(2026, 6, 15), true, 6);
    const int sblg = linija(z, 100, 20);
    veza(0, sblg, "Zur_Id", dokument("Zur", 12), 5, 100);
    proknjizeno(z);
    F_Blagajna_Lista f;
    f.Show();
    f.Kopiraj();
    const RecordSet kopija =
        Sql::upit(db(),
                  t("SELECT Zblg_Id, Zblg_Red_Br, Zblg_Proknjizeno_Fin, Zblg_Br_Dok FROM Zag_Blag "
                    "WHERE Zblg_Id <> :z AND Zblg_Blagajna_Bonova = 0"),
                  {{t("z"), z}});
    ASSERT_EQ(kopija.RecordCount(), 1);
    EXPECT_EQ(kopija.value(1).toInt(), 7);
    EXPECT_EQ(kopija.value(2).toInt(), 0);
    EXPECT_EQ(kopija.value(3).toString(), t("B-1"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Uplate u JOIN Stv_Blag s ON s.Sblg_Id = u.Sblg_Id WHERE "
                 "s.Zblg_Id = :z",
                 {{t("z"), kopija.value(0)}}),
              0);

    // The allocation, by name.
    proknjizeno(z, 0);
    QVariantMap ulaz;
    const test::ZameniKuku izbor{&modMetod::zameni,
                                 t("F_IOS_Izbor"),
                                 {[] {
                                      auto* d = new QDialog;
                                      d->setObjectName(t("F_IOS_Izbor"));
                                      auto* l = new QLabel(d);
                                      l->setObjectName(t("lblValuta"));
                                      return d;
                                  },
                                  {t("Show")}}};
    odgovor = [&](QObject* o) {
        for (const char* p : {"lngSblgId", "lngSizId", "lngPlId", "dblKurs", "dblDuguje",
                              "dblPotrazuje", "dblUplDuguje", "dblUplPotrazuje", "blnDevizni"})
            ulaz.insert(QLatin1String(p), o->property(p));
        ulaz.insert(t("lblValuta"), o->findChild<QLabel*>(t("lblValuta"))->text());
        o->setProperty("blnBiloIzmena", true);
        return 1;
    };
    f.Prvi();
    ASSERT_EQ(f.tekuciId(), z);
    f.DugmeRacuna();
    EXPECT_EQ(ulaz.value(t("lngSblgId")).toInt(), sblg);
    EXPECT_EQ(ulaz.value(t("lngSizId")).toInt(), 0);
    EXPECT_EQ(ulaz.value(t("lngPlId")).toInt(), kupac);
    EXPECT_DOUBLE_EQ(ulaz.value(t("dblKurs")).toDouble(), 1);
    EXPECT_DOUBLE_EQ(ulaz.value(t("dblDuguje")).toDouble(), 20);
    EXPECT_DOUBLE_EQ(ulaz.value(t("dblPotrazuje")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(ulaz.value(t("dblUplDuguje")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(ulaz.value(t("dblUplPotrazuje")).toDouble(), 100);
    EXPECT_FALSE(ulaz.value(t("blnDevizni")).toBool());
    EXPECT_EQ(ulaz.value(t("lblValuta")).toString(), t("Valuta: rsd "));
}

// The journal: an empty day gives one row numbered 1 and the balances; the day's rows with the
// kind and the note, the previous balance at the end of the day before (1 March: 28 February).
TEST_F(BlagajnaRegistarDb, DnevnikBlagajne) {
    const int z1 = dok(test::dan(2026, 2, 28));
    linija(z1, 500, 100);
    const int z2 = dok(test::dan(2026, 3, 1));
    linija(z2, 70, 0, 1, "Dnevni pazar");
    linija(z2, 0, 20, 2);
    const int bon = dok(test::dan(2026, 3, 1), true);
    linija(bon, 1000, 0);

    const auto tekstovi = [](const std::shared_ptr<report::StranicaModel>& m) {
        QStringList l;
        for (int i = 0; auto p = m->stranica(i); ++i)
            for (const report::Stavka& s : p->stavke)
                if (s.vrsta == report::Stavka::Tekst) l << s.objekat + t("=") + m->tekst(s);
        return l;
    };
    const struct {
        QDate dan;
        int redova;
        const char* prethodni;
        const char* prethodniSaldo;
        const char* naplaceno;
        const char* isplaceno;
        const char* saldo;
    } kDani[] = {
        {QDate(2026, 3, 1), 2, "Saldo blagajne od 28.02.2026:", "400,00", "70,00", "20,00",
         "450,00"},
        {QDate(2026, 3, 2), 1, "Saldo blagajne od 01.03.2026:", "450,00", "0,00", "0,00", "450,00"},
    };
    for (const auto& d : kDani) {
        SCOPED_TRACE(d.dan.toString().toStdString());
        const RecordSet redovi = rptDnevnikBlagajne::Redovi(d.dan, false);
        EXPECT_EQ(redovi.RecordCount(), d.redova);
        EXPECT_EQ(redovi.value(t("Red_Br")).toInt(), 1);
        const QStringList l = tekstovi(rptDnevnikBlagajne::Slozi(d.dan, false));
        EXPECT_TRUE(
            l.contains(t("txtDatum=Za dan: ") + d.dan.toString(t("dd.MM.yyyy")) + t(".g.")));
        EXPECT_TRUE(l.contains(t("lblPrethodniSaldo=") + t(d.prethodni)));
        EXPECT_TRUE(l.contains(t("txtPrethodniSaldo=") + t(d.prethodniSaldo)));
        EXPECT_TRUE(l.contains(t("txtUkupnoNaplaceno=") + t(d.naplaceno)));
        EXPECT_TRUE(l.contains(t("txtUkupnoIsplaceno=") + t(d.isplaceno)));
        EXPECT_TRUE(l.contains(t("txtSaldo=") + t(d.saldo)));
        EXPECT_TRUE(l.contains(t("lblPromet=Promet blagajne:")));
        EXPECT_TRUE(l.contains(t("lblUkupnoNaplaceno=Ukupno naplaćeno:")));
    }
    RecordSet mart = rptDnevnikBlagajne::Redovi(QDate(2026, 3, 1), false);
    EXPECT_EQ(mart.value(t("Opis")).toString(), t("Pazar Dnevni pazar"));
    EXPECT_EQ(mart.value(t("Br_Dok")).toString(), t("B-1"));
    const QStringList prazan = tekstovi(rptDnevnikBlagajne::Slozi(QDate(2026, 3, 2), false));
    EXPECT_TRUE(prazan.contains(t("Red_Br=1")));
    EXPECT_TRUE(prazan.contains(t("fldUkupanUlaz=0,00")));

    // From the register: a cancelled chooser prints nothing; a chosen day reaches the viewer.
    F_Blagajna_Lista f;
    f.Show();
    prikazane.clear();
    f.DnevnikBlagajne();
    EXPECT_EQ(prikazane, std::vector<QString>{t("Izb_Dana")});
    odgovor = [&](QObject* o) {
        if (o->objectName() == t("Izb_Dana")) {
            izbori::dana().dtDo = test::dan(2026, 3, 1);
            izbori::dana().blnIzbor = true;
        }
        return 1;
    };
    prikazane.clear();
    f.DnevnikBlagajne();
    ASSERT_EQ(prikazane.size(), 2u);
    EXPECT_TRUE(tekstovi(Izv_Opsti::instanca().rptIzvor)
                    .contains(t("lblPrethodniSaldo=Saldo blagajne od 28.02.2026:")));
}

// The booking values of "B" under the seeded elements: per line its receipt less its payout
// with its kind and partner, the cash desk's receipts and payouts as two positive rows of their
// own elements (and as the net pair of "BLAGAJNA").
TEST_F(BlagajnaRegistarDb, KnjizneVrednosti) {
    const QStringList elementi = [&] {
        QStringList l;
        RecordSet rs = Sql::upit(db(), t("SELECT e.Ke_Naziv FROM Knjizni_Elementi e JOIN Dokument "
                                         "d ON d.Dok_Id = e.Dok_Id WHERE d.Dok_Oznaka = 'B' "
                                         "ORDER BY e.Ke_Naziv"));
        for (; !rs.Eof(); rs.MoveNext()) l << rs.value(0).toString();
        return l;
    }();
    EXPECT_EQ(elementi, (QStringList{t("BLAGAJNA"), t("BLAGAJNA - ISPLATE"), t("BLAGAJNA - UPLATE"),
                                     t("VREDNOST PROMENE")}));
    const int z = dok(test::dan(2026, 6, 15));
    linija(z, 150, 0, 1);
    clsBlagajna b;
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('A', 'B') "
           "RETURNING Fl_Id");
    b.DodajStavku(z, vbp2, 0, fl, 2, 0, 40.5, QString());
    DBAccess dba;
    RecordSet v = dba.RunSPReturnRS(
        t("s_Dokument_B_Knjizni_Elementi_Vrednosti_Lista"),
        {modOpsti::NapraviParametar(t("@DokOznaka"), AdoTip::adVarChar, 10, t("B")),
         modOpsti::NapraviParametar(t("@Id"), AdoTip::adInteger, 4, z)});
    QStringList redovi;
    for (; !v.Eof(); v.MoveNext())
        redovi << t("%1|%2|%3|%4|%5")
                      .arg(v.value(t("Element")).toString())
                      .arg(v.value(t("Vrednost")).toDouble())
                      .arg(v.value(t("Vbp_Id")).toInt())
                      .arg(v.value(t("Pl_Id")).toInt())
                      .arg(v.value(t("Fl_Id")).toInt());
    EXPECT_EQ(redovi,
              (QStringList{t("VREDNOST PROMENE|150|%1|%2|0").arg(vbp).arg(kupac),
                           t("VREDNOST PROMENE|-40.5|%1|0|%2").arg(vbp2).arg(fl),
                           t("BLAGAJNA - UPLATE|150|0|0|0"), t("BLAGAJNA - ISPLATE|40.5|0|0|0"),
                           t("BLAGAJNA|150|0|0|0"), t("BLAGAJNA|-40.5|0|0|0")}));
}

// A "B" posting with a failure at every point leaves the database as it was; the last run
// posts: the cash account its receipts on the debit and its payouts on the credit side, the
// kinds' lines their own values.
TEST_F(BlagajnaRegistarDb, KnjizenjeCeloIliNista) {
    const int z = dok(test::dan(2026, 6, 15));
    linija(z, 150, 0, 1);
    clsBlagajna b;
    b.DodajStavku(z, vbp2, kupac, 0, 2, 0, 40, QString());
    ASSERT_NO_FATAL_FAILURE(shemaBlagajne());
    const QStringList tabele{t("Zag_Kn"), t("Stv_Kn"), t("Zag_Blag"), t("Dnevnik")};
    const QString pre = test::otisakTabela(db(), tabele);
    const auto proknjizi = [&] {
        clsDokument d;
        return d.Proknjizi_U_Finansijsko(t("B"), z, t("B-1"), t("Zblg_Id"),
                                         t("Zblg_Proknjizeno_Fin"), test::dan(2026, 6, 15), 0,
                                         false, QString(), QDateTime(), QString());
    };
    int zkn = 0;
    for (int n = 1; n < 300; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        zkn = proknjizi();
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) break;
        EXPECT_EQ(zkn, 0) << n;
        ASSERT_EQ(test::otisakTabela(db(), tabele), pre) << n;
    }
    ASSERT_GT(zkn, 0);
    RecordSet st = Sql::upit(db(),
                             t("SELECT k.Kon_Konto, s.Skn_Duguje, s.Skn_Potrazuje FROM Stv_Kn s "
                               "JOIN Konta k ON k.Kon_Id = s.Kon_Id WHERE s.Zkn_Id = :z ORDER BY "
                               "k.Kon_Konto"),
                             {{t("z"), zkn}});
    QStringList knjizeno;
    for (; !st.Eof(); st.MoveNext())
        knjizeno << t("%1 %2 %3")
                        .arg(st.value(0).toString())
                        .arg(st.value(1).toDouble())
                        .arg(st.value(2).toDouble());
    knjizeno.sort();
    EXPECT_EQ(knjizeno,
              (QStringList{t("2430 0 40"), t("2430 150 0"), t("5500 40 0"), t("6040 0 150")}));
    EXPECT_NE(id("SELECT Zblg_Proknjizeno_Fin FROM Zag_Blag WHERE Zblg_Id = :z", {{t("z"), z}}), 0);

    // From the register: a second posting and an unposting of an unposted one are refused;
    // posting offers to open the new voucher.
    F_Blagajna_Lista f;
    f.Show();
    poruka();
    f.Proknjizi();
    EXPECT_EQ(poruka(), QStringList{t("Dokument je ve} proknji`en")});
    f.Rasknjizi();
    EXPECT_EQ(f.vrednost(t("Zblg_Proknjizeno_Fin")).toInt(), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 0);
    poruka();
    f.Rasknjizi();
    EXPECT_EQ(poruka(), QStringList{t("Dokument nije proknji`en")});
    f.Proknjizi();
    EXPECT_EQ(poruka(), QStringList{t("@elite li otvoriti novi knji`ni nalog ?")});
    EXPECT_NE(f.vrednost(t("Zblg_Proknjizeno_Fin")).toInt(), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Kn"), 1);
}

// The cash account's turnover is the cash journal's, line by line rounded to the cent: the
// receipts on the debit side, the payouts on the credit side, and the voucher balances.
TEST_F(BlagajnaRegistarDb, KnjizenjeStranaBlagajneSaCentima) {
    ASSERT_NO_FATAL_FAILURE(shemaBlagajne());
    struct Linija {
        double uplata, isplata;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Linija> linije;
        double duguje, potrazuje;  // of the cash account
    };
    const Slucaj slucajevi[] = {
        {"uplate i isplata", {{150, 0}, {0, 40}}, 150, 40},
        {"centi", {{100.005, 0}, {50.004, 0}, {0, 40.006}, {0, 0.333}}, 150.00, 40.34},
        {"samo isplate", {{0, 12.345}, {0, 7.655}}, 0, 20.00},
    };
    int redBr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = dok(test::dan(2026, 6, 15), false, ++redBr);
        int rbr = 0;
        clsBlagajna b;
        for (const Linija& l : c.linije)
            ASSERT_GT(b.DodajStavku(z, l.isplata > 0 ? vbp2 : vbp, kupac, 0, ++rbr, l.uplata,
                                    l.isplata, QString()),
                      0);
        clsDokument d;
        const int zkn = d.Proknjizi_U_Finansijsko(t("B"), z, t("B-1"), t("Zblg_Id"),
                                                  t("Zblg_Proknjizeno_Fin"), test::dan(2026, 6, 15),
                                                  0, false, QString(), QDateTime(), QString());
        ASSERT_GT(zkn, 0);
        const auto zbir = [&](const char* kolona, const char* uslov) {
            return Sql::skalar(db(),
                               t("SELECT COALESCE(SUM(s.") + QLatin1String(kolona) +
                                   t("), 0) FROM Stv_Kn s JOIN Konta k ON k.Kon_Id = s.Kon_Id "
                                     "WHERE s.Zkn_Id = :z") +
                                   QLatin1String(uslov),
                               {{t("z"), zkn}})
                .toDouble();
        };
        EXPECT_NEAR(zbir("Skn_Duguje", " AND k.Kon_Konto = '2430'"), c.duguje, 0.005);
        EXPECT_NEAR(zbir("Skn_Potrazuje", " AND k.Kon_Konto = '2430'"), c.potrazuje, 0.005);
        EXPECT_NEAR(zbir("Skn_Duguje", ""), zbir("Skn_Potrazuje", ""), 1e-9);
        EXPECT_NEAR(zbir("Skn_Duguje", "") * 100, std::round(zbir("Skn_Duguje", "") * 100), 1e-6);
    }
}

}  // namespace

namespace {

QString sviTekstovi(const std::shared_ptr<report::StranicaModel>& m) {
    return test::tekstoviStrana(m).join(u'|');
}

// The vouchers take the lines of their side and their signatures, the list print its period
// line; afterwards the register shows every line again.
TEST_F(BlagajnaRegistarDb, NaloziILista) {
    const int z = dok(test::dan(2026, 6, 15));
    linija(z, 100, 0, 1, "Primljeno");
    linija(z, 0, 30, 2, "Placeno");
    linija(z, -5, 0, 3, "Storno");
    F_Blagajna_Lista f;
    f.Show();
    f.NalogZaUplatu();
    QString t1 = sviTekstovi(Izv_Opsti::instanca().rptIzvor);
    EXPECT_TRUE(t1.contains(t("Nalog za uplatu br. B-1"))) << t1.toStdString();
    EXPECT_TRUE(t1.contains(t("Blagajnik")));
    EXPECT_TRUE(t1.contains(t("Uplatio")));
    EXPECT_TRUE(t1.contains(t("Primljeno")));
    EXPECT_FALSE(t1.contains(t("Placeno")));
    EXPECT_FALSE(t1.contains(t("Storno")));
    EXPECT_EQ(f.gridStavki()->model()->rowCount(), 3);

    f.NalogZaIsplatu();
    const QString t2 = sviTekstovi(Izv_Opsti::instanca().rptIzvor);
    EXPECT_TRUE(t2.contains(t("Nalog za isplatu br. B-1")));
    EXPECT_TRUE(t2.contains(t("Primio")));
    EXPECT_TRUE(t2.contains(t("Placeno")));
    EXPECT_FALSE(t2.contains(t("Primljeno")));
    EXPECT_EQ(f.gridStavki()->model()->rowCount(), 3);

    f.dtOd = test::dan(2026, 6, 1);
    f.StampajListu();
    const QString t3 = sviTekstovi(Izv_Opsti::instanca().rptIzvor);
    EXPECT_TRUE(t3.contains(t("Dnevnik blagajne")));
    EXPECT_TRUE(t3.contains(t("Za razdoblje:")));
    EXPECT_TRUE(t3.contains(t(" Od: 01.06.2026"))) << t3.toStdString();
    EXPECT_FALSE(t3.contains(t("Do:")));
}

// One-way posting keeps a posted document posted; under "NORVO TIM" a document with lines is
// not deleted, without a message, and one without lines is.
TEST_F(BlagajnaRegistarDb, JednosmernoINorvo) {
    const int z = dok(test::dan(2026, 6, 15));
    linija(z, 100, 0);
    proknjizeno(z);
    sesija().blnJednosmernoKnjizenje = true;
    {
        F_Blagajna_Lista f;
        f.Show();
        EXPECT_FALSE(f.findChild<QAction*>(t("mnuRasknjizavanje"))->isEnabled());
        f.Rasknjizi();
        EXPECT_TRUE(poruka().isEmpty());
        EXPECT_NE(id("SELECT Zblg_Proknjizeno_Fin FROM Zag_Blag WHERE Zblg_Id = :z", {{t("z"), z}}),
                  0);
    }
    proknjizeno(z, 0);
    const int prazan = dok(test::dan(2026, 6, 16));
    sesija().strTipIR = t("NORVO TIM");
    F_Blagajna_Lista f;
    f.Show();
    f.Prvi();
    poruke.odgovori = {6, 6};
    f.Komanda(t("Brisi"));
    EXPECT_EQ(poruka(), QStringList{t("Jeste li sigurni?")});
    EXPECT_EQ(f.brojRedova(), 2);
    f.Zadnji();
    ASSERT_EQ(f.tekuciId(), prazan);
    f.Komanda(t("Brisi"));
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Blag"), 1);
}

}  // namespace
