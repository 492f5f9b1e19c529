// Delivery notes as the program registers them at start-up: their procedures and the code list
// of note types in the catalogue, the vehicle chooser by name, and the invoice made from a note
// through the invoice dialog reached by name, preset from the note.
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "sales/otpremnice/F_Otpremnica_Det.h"
#include "sales/otpremnice/F_Otpremnica_Komision_Lista.h"
#include "sales/otpremnice/F_Otpremnica_Lista.h"
#include "sales/otpremnice/RacunIzOtpremnice.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/program/Dokumenti.h"
#include "ui/metapodaci/F__Izbor.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

using namespace zorel;

namespace {

// Checks delivery notes end to end: a note's header and line are stored through clsOtpremnica, a
// command or dialog acts on it, and the outcome is read back from the tables. Two hooks take the
// place of the user and the printer. The handler given to Modalno answers a dialog with 0 to
// cancel or another result to accept, and the one given to okvirStampe collects the printed pages.
// Both have to be installed before the call that triggers them. The last two tests share
// jedinicaKupca, which prepares the buyer's unit and payment term.
class ProgramOtpremniceDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramOtpremniceDb, ProcedureIRacunIzOtpremnice) {
    for (const char* ime :
         {"s_Zi_Otp_Dodaj", "s_Zi_Otp_Izmeni", "s_Zi_Otp_Brisi", "s_Zi_Otp_Lista", "s_Zi_Otp_Vidi",
          "s_Zi_Otp_Morik_Otpreme", "s_Zi_Otp_Storniranje", "s_Zi_Otp_Lista_Za_Fakturisanje",
          "s_Si_Otp_Dodaj", "s_Si_Otp_Izmeni", "s_Si_Otp_Brisi", "s_Si_Otp_Lista", "s_Si_Otp_Vidi",
          "s_Tipovi_Otpremnica_Lista", "s_Tipovi_Otpremnica_Vidi", "s_Tipovi_Otpremnica_Dodaj",
          "s_Tipovi_Otpremnica_Izmeni", "s_Tipovi_Otpremnica_Brisi"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;
    std::unique_ptr<QObject> vozila(modMetod::NapraviFormu(s("Izb_Vozila")));
    ASSERT_NE(vozila, nullptr);
    // A QObject returns an invalid QVariant for a property it does not have, so this proves that
    // the chooser exposes strNaziv without needing its class here.
    EXPECT_TRUE(vozila->property("strNaziv").isValid());
    EXPECT_NE(std::unique_ptr<QObject>(modMetod::NapraviFormu(s("F_Otpremnica_Sel"))), nullptr);

    Otpremnica z;
    z.zlgId = lager;
    z.plId = kupac;
    z.brDok = s("0003/26");
    z.datum = QDateTime(QDate(2026, 1, 28), QTime(0, 0));
    const int zo = clsOtpremnica().Dodaj(z);
    ASSERT_GT(zo, 0);
    ASSERT_GT(clsOtpremnica().DodajStavku(zo, roba("A"), 1, QString(), 3.333, 0, 99.99, 10, 0), 0);

    // The dialog shown preset, then cancelled: no invoice, the note untied.
    QString pl, osnov;
    Modalno::postaviRukovaoca([&](QObject* f) {
        // The dialog keeps the buyer's id in the label's Tag property, which is why it is compared
        // below as text with QString::number(kupac).
        if (auto* l = f->findChild<QLabel*>(s("lblPL"))) pl = l->property("Tag").toString();
        if (auto* t = f->findChild<QPlainTextEdit*>(s("txtOsnov"))) osnov = t->toPlainText();
        return 0;
    });
    EXPECT_EQ(racunIzOtpremnice::NapraviRacun(zo), 0);
    EXPECT_EQ(pl, QString::number(kupac));
    EXPECT_EQ(osnov, s("Otpremnica br. 0003/26"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Otp WHERE Zir_Id IS NOT NULL"), 0);
}

// The header dialogs and the register by name; the note type through the generic chooser of
// the seeded class; the customer-order chooser for the buyer; the stock card opening a note's
// register on it alone, modally.
TEST_F(ProgramOtpremniceDb, DijaloziIRegistarPoImenu) {
    for (const char* ime : {"F_Otpremnica_Det", "F_Otpremnica_Komision_Det"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        // qobject_cast gives null for a null pointer as well as for a foreign class, so this one
        // assertion covers both. Both names yield an F_Otpremnica_Det, so objectName is what tells
        // them apart.
        ASSERT_NE(qobject_cast<F_Otpremnica_Det*>(f.get()), nullptr) << ime;
        EXPECT_EQ(f->objectName(), s(ime));
    }
    const int tot =
        id("INSERT INTO Tipovi_Otpremnica (Tot_Naziv) VALUES ('Kamionom') RETURNING "
           "Tot_Id");
    QStringList nazivi;
    QStringList drugi;
    int kupacIzbora = 0;
    // Two kinds of dialog arrive here. The generic chooser is filled, read and accepted with the
    // id of the new type; another dialog has its name and buyer recorded and is cancelled.
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* izbor = qobject_cast<F__Izbor*>(o);
        if (!izbor) {
            drugi << o->objectName();
            kupacIzbora = o->property("lngPlId").toInt();
            return 0;
        }
        EXPECT_EQ(izbor->strImeKlase, s("clsTipoviOtpremnica"));
        izbor->Ucitaj();
        for (int r = 0; r < izbor->brojRedova(); ++r)
            for (int k = 0; k < 2; ++k) nazivi << izbor->tekst(r, k);
        // The chosen id has to be in place before 1 is returned, since the caller takes the choice
        // after the dialog has ended.
        izbor->lngId = tot;
        return 1;
    });
    test::TestRukovalac poruke;
    F_Otpremnica_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    d.findChild<QAbstractButton*>(s("cmdTip"))->click();
    EXPECT_TRUE(nazivi.contains(s("Kamionom"))) << nazivi.join(s("|")).toStdString();
    // The handler set just lngId, so the name in the label must have been found from that id.
    EXPECT_EQ(d.findChild<QLabel*>(s("lblTip"))->text(), s("Kamionom"));
    // The buyer is set through Tag before the click, because the order chooser gets its lngPlId
    // from there; kupacIzbora proves that it arrived.
    d.findChild<QLabel*>(s("lblPL"))->setProperty("Tag", QString::number(kupac));
    d.findChild<QAbstractButton*>(s("cmdPorudzbenica"))->click();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(drugi, QStringList{s("F_Porudzba_Kupca_Izbor")});
    EXPECT_EQ(kupacIzbora, kupac);

    Otpremnica z;
    z.zlgId = lager;
    z.plId = kupac;
    z.datum = QDateTime(QDate(2019, 1, 28), QTime(0, 0));
    const int zo = clsOtpremnica().Dodaj(z);
    const int so = clsOtpremnica().DodajStavku(zo, roba("A"), 1, QString(), 1, 0, 5, 0, 0);
    ASSERT_GT(so, 0);
    // The start value -1 cannot be mistaken for an empty register, which would report 0 rows.
    int lista = 0, brojRedova = -1;
    // This handler replaces the first one. It calls Show itself before counting the rows, since it
    // stands in for the modal display.
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* f = qobject_cast<F_Otpremnica_Lista*>(o)) {
            lista = f->zoId();
            f->Show();
            brojRedova = f->brojRedova();
        }
        return 0;
    });
    // Otvori is given the id of the line, while the register must report the id of the header: so
    // has to lead to zo.
    EXPECT_TRUE(OtvaranjeDokumenta::Otvori(s("OTP"), so));
    EXPECT_EQ(lista, zo);
    EXPECT_EQ(brojRedova, 1);
    std::unique_ptr<QObject> r(modMetod::NapraviFormu(s("F_Otpremnica_Lista")));
    EXPECT_NE(qobject_cast<F_Otpremnica_Lista*>(r.get()), nullptr);
}

// The register's document commands in the assembled program: the layouts in the registry, the
// print of a note in the firm's layout, the invoice through the program's invoice dialog, the
// storno posted at the program's stock; none of them answers "Meni nije definisan".
TEST_F(ProgramOtpremniceDb, KomandeIStampa) {
    for (const char* ime :
         {"rptOtpremnica_Dorazo", "rpt_TIP_4_OTP", "rpt_OTP_Brodan", "rptOtpremnica_Pekari",
          "rptOtpremnica_Komision", "rptOtpremnica_Kolmar"}) {
        EXPECT_NE(report::nadjiIzvestaj(QLatin1String(ime)), nullptr) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    }
    const int rob = roba("A");
    // Stock to cover the note: 10 pieces in and 0 out at a price of 50 give the incoming value 10
    // x 50 = 500, and the note below takes 3.333 of them.
    id("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
       "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) "
       "VALUES (:z, :r, 10, 0, 50, 0, 500, 0, 0, 0) RETURNING Slg_Id",
       {{s("z"), lager}, {s("r"), rob}});
    Otpremnica z;
    z.zlgId = lager;
    z.plId = kupac;
    z.brDok = s("0004/26");
    z.datum = QDateTime(QDate(2026, 1, 28), QTime(0, 0));
    const int zo = clsOtpremnica().Dodaj(z);
    ASSERT_GT(clsOtpremnica().DodajStavku(zo, rob, 1, QString(), 3.333, 0, 99.99, 10, 0), 0);

    std::vector<std::shared_ptr<report::StranicaModel>> stampe;
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { stampe.push_back(std::move(m)); });
    QStringList dijalozi;
    Modalno::postaviRukovaoca([&](QObject* o) {
        dijalozi << o->objectName();
        return 0;
    });
    sesija().strTipIR = s("TIP 4");
    test::TestRukovalac poruke;
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Otpremnica_Lista")));
    auto* f = qobject_cast<F_Otpremnica_Lista*>(o.get());
    ASSERT_NE(f, nullptr);
    // The id is set before Show, and the current row is verified to be the note, because the
    // commands below act on the current row.
    f->postaviZoId(zo);
    f->Show();
    ASSERT_EQ(f->tekuciId(), zo);
    // The order matters: the prints and the cancelled invoice come while the note is still
    // unposted, then it is posted, and the storno comes last, once there is a posting to reverse.
    for (const char* ime : {"mnuPojedinacno", "Jedna", "tlbNalIsp", "mnuPravljenjeRacuna",
                            "mnuKnjizenje", "mnuStorniranje"}) {
        SCOPED_TRACE(ime);
        EXPECT_TRUE(f->Pokreni(f->findChild<QAction*>(QLatin1String(ime))));
    }
    // The six commands leave three prints and a single dialog; that invoice dialog was answered
    // with 0, hence no row in Zi_Rac further down.
    EXPECT_EQ(stampe.size(), 3u);
    EXPECT_EQ(dijalozi, QStringList{s("F_Ir_Det")});
    // Other messages are allowed here; just this text would show that a command has no action
    // behind it.
    for (const auto& p : poruke.poruke) EXPECT_NE(p.tekst, s("Meni nije definisan"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 0);
    // The two rows are the note and its storno, and the original itself must carry a non-zero
    // Zo_Storno.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Otp"), 2);
    EXPECT_NE(id(s("SELECT Zo_Storno FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), zo}}), 0);
    okvirStampe::postaviPredaju({});
    sesija().strTipIR.clear();
}

// The consignment register in the assembled program: opened by name, it lists the consignment
// note, prints it, makes the storno copy unposted and opens the goods-receipt register on the
// storno receipt; nothing answers "Meni nije definisan".
TEST_F(ProgramOtpremniceDb, KomisioneOtpremnice) {
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Otpremnica_Komision_Lista")));
    const int rob = roba("A");
    id("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
       "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) "
       "VALUES (:z, :r, 10, 0, 50, 0, 500, 0, 0, 0) RETURNING Slg_Id",
       {{s("z"), lager}, {s("r"), rob}});
    Otpremnica z;
    z.zlgId = lager;
    z.zlgIdKomision =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
           "VALUES (1, 9, 'Komision K', -1) RETURNING Zlg_Id");
    z.plId = kupac;
    z.brDok = s("0005/26");
    z.datum = QDateTime(QDate(2026, 1, 28), QTime(0, 0));
    int zo = clsOtpremnica().Dodaj(z);
    ASSERT_GT(clsOtpremnica().DodajStavku(zo, rob, 1, QString(), 3.333, 0, 99.99, 10, 0), 0);
    // The same values are stored again without the consignment stock. This ordinary note must stay
    // out of the register, which is why one row is expected below and not two.
    z.zlgIdKomision = 0;
    ASSERT_GT(clsOtpremnica().Dodaj(z), 0);

    std::vector<std::shared_ptr<report::StranicaModel>> stampe;
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { stampe.push_back(std::move(m)); });
    sesija().strTipIR = s("TIP 3");
    test::TestRukovalac poruke;
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa};
    // Unlike the results of NapraviFormu, which the tests hold in a unique_ptr, this pointer is
    // not owned here; the form is closed at the end and not deleted.
    auto* f = qobject_cast<F_Otpremnica_Komision_Lista*>(
        modMetod::DajObjekat(s("F_Otpremnica_Komision_Lista")));
    ASSERT_NE(f, nullptr);
    modMetod::Prikazi(f);
    ASSERT_EQ(f->brojRedova(), 1);
    ASSERT_EQ(f->tekuciId(), zo);
    EXPECT_TRUE(f->Pokreni(f->findChild<QAction*>(s("Jedna"))));
    EXPECT_EQ(stampe.size(), 1u);
    // Posting the source first gives the check on the copy its meaning: Zo_Proknjizeno_Rob must be
    // 0 there although the note it came from was posted.
    EXPECT_TRUE(clsOtpremnica().Proknjizi(zo));
    EXPECT_TRUE(f->Pokreni(f->findChild<QAction*>(s("mnuStorniranje"))));
    EXPECT_EQ(f->brojRedova(), 2);
    EXPECT_NE(f->tekuciId(), zo);
    EXPECT_EQ(
        id(s("SELECT Zo_Proknjizeno_Rob FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), f->tekuciId()}}),
        0);
    // The storno left the copy selected, so the selection is moved to the first row before the
    // next command uses it.
    f->Prvi();
    EXPECT_TRUE(f->Pokreni(f->findChild<QAction*>(s("mnuPravljenjeStornoPrijemnice"))));
    auto* zak = modMetod::OtvorenaForma(s("F_Zak_Lista"));
    ASSERT_NE(zak, nullptr);
    // The receipt has just been created, so the highest Zup_Id belongs to it.
    EXPECT_EQ(zak->property("lngZupId").toInt(), id("SELECT MAX(Zup_Id) FROM Zu_Pri"));
    zak->close();
    for (const auto& p : poruke.poruke) EXPECT_NE(p.tekst, s("Meni nije definisan"));
    f->close();
    okvirStampe::postaviPredaju({});
    sesija().strTipIR.clear();
}

}  // namespace

namespace {

// A domestic buyer with a payment term of 30 days and its business unit; the firm's account
// for print.
struct KupacSaJedinicom {
    // Id of the inserted Poslovne_Jedinice row; 0 until then.
    int pj = 0;
};

// A free function, so it takes its connection from modBaza and not from the fixture. The place is
// inserted first, since the buyer's row refers to it, and takes its country from the Drzave row
// with Drz_Maticna = 1, which makes the buyer domestic. Without such a row the INSERT with SELECT
// would add no place.
KupacSaJedinicom jedinicaKupca(int kupac) {
    const QSqlDatabase db = modBaza::cnBaza();
    const int mesto =
        Sql::skalar(db,
                    s("INSERT INTO Mesta (MES_NAZIV, Drz_Id) SELECT 'Beograd', Drz_Id FROM Drzave "
                      "WHERE Drz_Maticna = 1 RETURNING Mes_Id"))
            .toInt();
    Sql::izvrsi(db, s("UPDATE Pravna_Lica SET Pl_Rok_Placanja = 30, Mes_Id = :m WHERE Pl_Id = :p"),
                {{s("m"), mesto}, {s("p"), kupac}});
    KupacSaJedinicom k;
    k.pj = Sql::skalar(db,
                       s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv, Pj_Adresa) "
                         "VALUES (:p, 1, 'PJ Centar', 'Knez Mihailova 5') RETURNING Pj_Id"),
                       {{s("p"), kupac}})
               .toInt();
    Sql::izvrsi(db,
                s("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br, Tr_Za_Stampu) VALUES (1, "
                  "'160-1', 1, -1)"));
    return k;
}

}  // namespace

// The invoice made from a note to the buyer's unit, through the program's invoice dialog: the
// unit, the buyer's 30 days and its due date as a new invoice for the buyer has them, the note's
// delivery place; saved, the invoice keeps them and prints the unit's address.
TEST_F(ProgramOtpremniceDb, RacunIzOtpremniceZaJedinicu) {
    const KupacSaJedinicom k = jedinicaKupca(kupac);
    Otpremnica z;
    z.zlgId = lager;
    z.plId = kupac;
    z.pjIdKupca = k.pj;
    z.brDok = s("0005/26");
    // 30 days from 30 December 2026 cross the year: 2 days reach 1 January and 28 more reach 29
    // January 2027, the due date expected below.
    z.datum = QDateTime(QDate(2026, 12, 30), QTime(0, 0));
    z.mestoIsporuke = s("Rampa 2");
    const int zo = clsOtpremnica().Dodaj(z);
    ASSERT_GT(zo, 0);
    ASSERT_GT(clsOtpremnica().DodajStavku(zo, roba("A"), 1, QString(), 3.333, 0, 99.99, 10, 0), 0);

    test::TestRukovalac poruke;
    QString jedinica, natpis, dana;
    QDate valuta;
    // The fields are read before cmdSnimi is clicked, so they show what the dialog was preset
    // with. A dialog other than F_Ir_Det is answered with 0, and a missing field leaves its
    // variable empty, which fails a check below instead of crashing.
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* d = qobject_cast<QDialog*>(o);
        if (!d || o->objectName() != s("F_Ir_Det")) return 0;
        const auto* pj = d->findChild<QLabel*>(s("lblPjKupca"));
        jedinica = pj ? pj->property("Tag").toString() : QString();
        natpis = pj ? pj->text() : QString();
        if (auto* t = d->findChild<QLineEdit*>(s("txtDana"))) dana = t->text();
        if (auto* v = d->findChild<QDateEdit*>(s("dtpValuta"))) valuta = v->date();
        if (auto* b = d->findChild<QAbstractButton*>(s("cmdSnimi"))) b->click();
        // The dialog's own result code is passed on, so a save that did not accept the dialog is
        // reported as a cancelled one.
        return d->result();
    });
    const int zir = racunIzOtpremnice::NapraviRacun(zo);
    ASSERT_GT(zir, 0);
    EXPECT_EQ(jedinica, QString::number(k.pj));
    EXPECT_EQ(natpis, s("PJ Centar"));
    EXPECT_EQ(dana, s("30"));
    EXPECT_EQ(valuta, QDate(2027, 1, 29));
    const Sql::Vezivanja v{{s("z"), zir}};
    EXPECT_EQ(id("SELECT Pj_Id_Kupca FROM Zi_Rac WHERE Zir_Id = :z", v), k.pj);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zir_Valuta FROM Zi_Rac WHERE Zir_Id = :z"), v)
                  .toDateTime()
                  .date(),
              QDate(2027, 1, 29));
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Zir_Mesto_Isp FROM Zi_Rac WHERE Zir_Id = :z"), v).toString(),
        s("Rampa 2"));

    std::vector<std::shared_ptr<report::StranicaModel>> stampe;
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { stampe.push_back(std::move(m)); });
    stampaIR::Poziv p;
    p.zirId = zir;
    p.zlgId = lager;
    p.plId = kupac;
    EXPECT_TRUE(stampaIR::StampajIR_Tip4(p));
    okvirStampe::postaviPredaju({});
    ASSERT_EQ(stampe.size(), 1u);
    QStringList tekstovi;
    // The condition itself fetches the page: the loop ends at the first index for which stranica
    // returns null, so no page count is needed.
    for (int i = 0; const auto str = stampe[0]->stranica(i); ++i)
        for (const report::Stavka& e : str->stavke) tekstovi << e.tekst;
    EXPECT_TRUE(tekstovi.join(u'\n').contains(s("Knez Mihailova 5")))
        << tekstovi.join(u'\n').toStdString();
}

// An invoice made from a customer order and one from a pre-invoice take the buyer's unit and
// term as a new invoice does; a due date of the source still ahead stays.
TEST_F(ProgramOtpremniceDb, RacunIzPorudzbeIPredracuna) {
    const KupacSaJedinicom k = jedinicaKupca(kupac);
    const QDate danas = Sat::danas();
    // The source dated 5 days ago, due on its date (passed) or 7 days from today (ahead).
    struct Slucaj {
        const char* opis;
        int dana;  // the source's due date after its date
        // Due date expected on the invoice. A source due 0 days after its date fell due 5 days
        // ago, so the buyer's 30 days from today apply; with 12 days it is due at -5 + 12 = 7 days
        // from today, still ahead, and is kept.
        QDate valuta;
    } slucajevi[] = {{"rok kupca", 0, danas.addDays(30)}, {"rok izvora", 12, danas.addDays(7)}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const QDateTime d(danas.addDays(-5), QTime(0, 0));
        // With c.dana + 1 the ordinals are 1 and 13, and the document numbers are P-0 and P-12, so
        // the two passes do not collide.
        const int zipor =
            id("INSERT INTO Zi_Por (Kom_Id, Pl_Id, Pj_Id, Zipor_Red_Br, Zipor_Br_Dok, Zipor_Datum, "
               "Zipor_Valuta) VALUES (1, :p, :j, :r, :b, :d, :v) RETURNING Zipor_Id",
               {{s("p"), kupac},
                {s("j"), k.pj},
                {s("r"), c.dana + 1},
                {s("b"), s("P-%1").arg(c.dana)},
                {s("d"), d},
                {s("v"), d.addDays(c.dana)}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Si_Por (Zipor_Id, Rob_Id, Sipor_Red_Br, Sipor_Kolicina, "
                      "Sipor_Cena, Sipor_Rabat) VALUES (:z, :r, 1, 3.333, 99.99, 0)"),
                    {{s("z"), zipor}, {s("r"), roba(c.dana ? "P2" : "P1")}});
        const int zir = clsPorudzbaKupca().NapraviVeleprodajniRacun(zipor, {}, {}, 0);
        ASSERT_GT(zir, 0);
        const Sql::Vezivanja v{{s("z"), zir}};
        EXPECT_EQ(id("SELECT Pj_Id_Kupca FROM Zi_Rac WHERE Zir_Id = :z", v), k.pj);
        EXPECT_EQ(Sql::skalar(db(), s("SELECT Zir_Valuta FROM Zi_Rac WHERE Zir_Id = :z"), v)
                      .toDateTime()
                      .date(),
                  c.valuta);

        // The pre-invoice gets the same two dates as the order but no unit, so below it is checked
        // for the due date alone.
        const int zipr = id(
            "INSERT INTO Zi_Pred (Kom_Id, Zlg_Id, Pl_Id, Zipr_Red_Br, Zipr_Br_Dok, Zipr_Datum, "
            "Zipr_Valuta, Zipr_Ima_Porez, Zipr_Ino, Zipr_Kurs) VALUES (1, :l, :p, :r, :b, :d, :v, "
            "-1, 0, 1) RETURNING Zipr_Id",
            {{s("l"), lager},
             {s("p"), kupac},
             {s("r"), c.dana + 1},
             {s("b"), s("PR-%1").arg(c.dana)},
             {s("d"), d},
             {s("v"), d.addDays(c.dana)}});
        const int izPredracuna = clsIzlazniPredracun().NapraviRacun(zipr);
        ASSERT_GT(izPredracuna, 0);
        EXPECT_EQ(Sql::skalar(db(), s("SELECT Zir_Valuta FROM Zi_Rac WHERE Zir_Id = :z"),
                              {{s("z"), izPredracuna}})
                      .toDateTime()
                      .date(),
                  c.valuta);
    }
}
