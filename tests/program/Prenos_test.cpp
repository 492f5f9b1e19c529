// Distributed processing as the program registers it at start-up: the class for the menu (a
// new object for each call), the transfer tables and procedures in every database, the
// computer chooser the business unit's opening shows, and the receiving screen opened from both
// receiving entries of the main window under its own process's rights.
#include "core/Modalno.h"
#include "core/firme/UslugeFirme.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "stock/dokumenti/DokumentZaSlanje.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/ZameniKuku.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/Registar.h"
#include "ui/glavni/frmGlavni.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

using namespace zorel;

namespace {

class ProgramPrenosDb : public test::BazaTest {};

class OtvaranjeJedinice : public clsPrenos {
  public:
    using clsPrenos::KonektujRacunarZaPrenos;
};

TEST_F(ProgramPrenosDb, KlasaShemaIIzborRacunara) {
    ASSERT_TRUE(modMetod::jeRegistrovana(s("clsPrenos")));
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("clsPrenos")));
    std::unique_ptr<QObject> a(modMetod::DajObjekat(s("clsPrenos")));
    std::unique_ptr<QObject> b(modMetod::DajObjekat(s("clsPrenos")));
    ASSERT_NE(qobject_cast<clsPrenos*>(a.get()), nullptr);
    EXPECT_NE(a.get(), b.get());
    // The sending, code-list and synchronisation entries are declared; the client's does
    // nothing outside "KOMITENT".
    test::TestRukovalac poruke;
    for (const char* ulaz :
         {"PrenosOdKomitentaNaServer", "PrenosOdPoslovneJediniceNaServerZaPrenos",
          "PrenosSifarnikaNaPoslovnuJedinicu", "PrenosSifarnikaUCentralu",
          "SinhronizacijaAkvizitera"}) {
        EXPECT_TRUE(modMetod::Ulazi(s("clsPrenos")).contains(s(ulaz))) << ulaz;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("clsPrenos.") + s(ulaz))) << ulaz;
    }
    sesija().strPrenos.clear();
    modMetod::PokreniMetod(s("clsPrenos"), s("PrenosOdKomitentaNaServer"), 0, 0);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_FALSE(modBaza::cnPrenos().isOpen());
    // The writers of every kind by code, the stock writer's included, and every kind's listing
    // procedure.
    for (const prenos::VrstaZaPrenos& v : prenos::vrsteZaPrenos())
        EXPECT_NE(prenos::pisac(s(v.oznaka)), nullptr) << v.oznaka;
    EXPECT_TRUE(KatalogProcedura::postoji(s("s_Zim_Rac_Preneto_Postavi")));
    // The owners beside the sender give it their documents and take received ones in.
    for (const char* o : {"PAZ", "I", "MPR"}) {
        EXPECT_NE(dokumenti::citacZaSlanje(s(o)), nullptr) << o;
        EXPECT_NE(dokumenti::pisacPrijema(s(o)), nullptr) << o;
    }
    // The receivers by code, none for a code only posted; both receiving members by name.
    for (const char* o : {"UR", "AUR", "IR", "AIR", "MENJ", "PIS", "PAZ", "I", "MPR", "PS", "TREB",
                          "PRED", "INTR", "PREN", "INOTP", "INPRI", "OTP", "PRI"})
        EXPECT_NE(prenos::prijemnik(s(o)), nullptr) << o;
    for (const char* o : {"RN", "NIV", "RASH", "VIS", "MANJ", "ULPOV", "IPOV"})
        EXPECT_EQ(prenos::prijemnik(s(o)), nullptr) << o;
    // Every stock kind lists its lines for the writer, the levelling's included.
    for (const char* o : {"PS", "PREN", "OTP", "INOTP", "INPRI", "TREB", "PRED", "RN", "NIV",
                          "INTR", "RASH", "VIS", "MANJ", "ULPOV", "IPOV", "PRI"})
        EXPECT_NE(StavkeDokumenta::nadji(s(o)), nullptr) << o;
    for (const char* m :
         {"PrenosDokumentaUAgenciju(int)", "ProknjizavanjeDokumentaUAgenciju(int,int,bool)"})
        EXPECT_GE(clsPrenos::staticMetaObject.indexOfMethod(m), 0) << m;
    for (const prenos::VrstaZaPrenos& v : prenos::vrsteZaPrenos())
        EXPECT_TRUE(KatalogProcedura::postoji(prenos::imeListe(v))) << v.oznaka;

    for (const char* tabela :
         {"Zag_Prenos", "Stv_Prenos", "Stv_Roba", "Prihodi_Rashodi", "Dodatni_Podaci", "Agencije"})
        EXPECT_EQ(Sql::skalar(db(), s("SELECT count(*) FROM ") + s(tabela)).toInt(), 0) << tabela;
    EXPECT_EQ(Sql::skalar(db(), s("SELECT count(*) FROM Komitenti WHERE Agn_Id IS NOT NULL OR "
                                  "Pl_Id_Komitenta IS NOT NULL"))
                  .toInt(),
              0);
    for (const char* p : {"s_Zag_Prenos_Dodaj", "s_Stv_Prenos_Lista", "s_Stv_Roba_Izmeni",
                          "s_Prihodi_Rashodi_Brisi", "s_Dodatni_Podaci_Daj_Vrednost",
                          "s_Agencije_Nadji_Po_Pl_Id", "s_Knjizni_Elementi_Nadji_Id"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;

    // Two computers: the chooser, captioned for the transfer, picks the first.
    const QString prenos = s("Provider=SQLite;Data Source=") + folder() + s("/prenos.db");
    for (const auto& [naziv, k] :
         {std::pair{"A prenos", prenos},
          std::pair{"B drugi", s("Provider=PostgreSQL;Server=/nema;Database=X;User ID=sa")}})
        Sql::izvrsi(db(),
                    s("INSERT INTO Racunari (Pl_Id, Rac_NAZIV, Rac_ConnectionString) "
                      "VALUES (1, :n, :k)"),
                    {{s("n"), s(naziv)}, {s("k"), k}});
    QStringList izbori;
    Modalno::postaviRukovaoca([&](QObject* f) {
        izbori << f->objectName() + u'|' + f->property("windowTitle").toString();
        QMetaObject::invokeMethod(f, "Ucitaj");
        QMetaObject::invokeMethod(f, "cmdOdaberi_Click");
        return 1;
    });
    const QString staro = sesija().strKonekcijaZaPrenos;
    OtvaranjeJedinice o;
    const bool otvoreno = o.KonektujRacunarZaPrenos(QString());
    Modalno::postaviRukovaoca({});
    EXPECT_EQ(izbori,
              QStringList{s("F_Racunari_Izbor|") + modFont::ZaPrikaz(s("Ra~unar - sever."))});
    EXPECT_TRUE(otvoreno);
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    sesija().strKonekcijaZaPrenos = staro;
}

// The code lists through the start-up's dialogs: the computer chooser gives its id and string,
// the choice of kinds shows without its lines column, the legal persons reach the chosen
// database and the transfer connection is as it was.
TEST_F(ProgramPrenosDb, PrenosSifarnikaKrozIzbore) {
    const QString centrala = s("Provider=SQLite;Data Source=") + folder() + s("/centrala.db");
    modBaza::otvori(s("centrala"), centrala, true);
    Sql::izvrsi(db(),
                s("INSERT INTO Racunari (Pl_Id, Rac_NAZIV, Rac_ConnectionString) VALUES (1, "
                  "'Centrala', :k)"),
                {{s("k"), centrala}});
    const int mesto = Sql::skalar(db(), s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) "
                                          "VALUES ('Novi Sad', '21000') RETURNING Mes_Id"))
                          .toInt();
    Sql::izvrsi(db(),
                s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, Mes_Id) "
                  "VALUES ('Alfa', '555', -1, 0, :m)"),
                {{s("m"), mesto}});
    QStringList prikazi;
    Modalno::postaviRukovaoca([&](QObject* f) {
        prikazi << f->objectName();
        QMetaObject::invokeMethod(f, "Ucitaj");
        if (f->objectName() == QLatin1String("Izb_Za_Prenos")) {
            EXPECT_FALSE(f->property("blnStavke").toBool());
            QMetaObject::invokeMethod(f, "cmdPrenos_Click");
        } else {
            QMetaObject::invokeMethod(f, "cmdOdaberi_Click");
        }
        return 1;
    });
    test::TestRukovalac poruke;
    modMetod::PokreniMetod(s("clsPrenos"), s("PrenosSifarnikaUCentralu"), 0, 0);
    Modalno::postaviRukovaoca({});
    EXPECT_EQ(prikazi, (QStringList{s("F_Racunari_Izbor"), s("Izb_Za_Prenos")}));
    QStringList tekstovi;
    for (const auto& p : poruke.poruke) tekstovi << p.tekst;
    EXPECT_EQ(tekstovi, (QStringList{s("Odaberite ra~unar centrale!!!"), s("Prenos izvr{en!!!")}));
    EXPECT_EQ(Sql::skalar(modBaza::otvori(s("centrala"), centrala, false),
                          s("SELECT count(*) FROM Pravna_Lica WHERE Pl_PIB = '555'"))
                  .toInt(),
              1);
    EXPECT_FALSE(modBaza::cnPrenos().isOpen());
    modBaza::zatvori(s("centrala"));
    // The synchronisation's menu process sits with the other transfers.
    EXPECT_EQ(Sql::skalar(db(), s("SELECT count(*) FROM Procesi p JOIN Procesi r ON r.Proc_Id = "
                                  "p.Proc_Id_Roditelj WHERE p.Proc_Naziv = 'Sinhronizacija "
                                  "akvizitera' AND p.Proc_Metod = 'SinhronizacijaAkvizitera' AND "
                                  "r.Proc_Naziv = 'Distribuirana obrada'"))
                  .toInt(),
              1);
}

// The start-up's choice of kinds: Izb_Za_Prenos, shown modally; a click flips "Prenos", "U redu"
// hands the flags back, "Odustani" leaves them; without the Stavke column when asked so.
TEST_F(ProgramPrenosDb, IzborZaPrenos) {
    RecordSet rsZ = RecordSet::napravi({{s("Red_Br"), AdoTip::adInteger, 4},
                                        {s("Dokument"), AdoTip::adVarWChar, 150},
                                        {s("Oznaka"), AdoTip::adVarChar, 10},
                                        {s("Broj"), AdoTip::adInteger, 4},
                                        {s("Prenos"), AdoTip::adBoolean, 1},
                                        {s("Stavke"), AdoTip::adBoolean, 1}});
    rsZ.dodajRed({1, s("Ulazni ra~uni"), s("UR"), 2, true, true});
    rsZ.dodajRed({2, s("Izlazni ra~uni"), s("IR"), 3, true, false});
    rsZ.zavrsiUcitavanje();
    QStringList prikazi;
    QString komanda;
    Modalno::postaviRukovaoca([&](QObject* f) {
        auto* r = qobject_cast<Registar*>(f);
        r->Ucitaj();
        prikazi << f->objectName() + u'|' + r->opis().naslov + u'|' +
                       QString::number(r->opis().kolone.size());
        r->model()->prebaci(r->model()->index(1, rsZ.indeksPolja(s("Prenos"))));
        QMetaObject::invokeMethod(f, komanda.toLatin1().constData());
        return 1;
    });
    const clsPrenos::Razgovor razgovor = clsPrenos::postaviRazgovor({});
    clsPrenos::postaviRazgovor(razgovor);
    ASSERT_TRUE(razgovor.izborZaPrenos);
    komanda = s("cmdIzlaz_Click");
    EXPECT_FALSE(razgovor.izborZaPrenos(rsZ, true));
    rsZ.MoveLast();
    EXPECT_TRUE(rsZ.value(s("Prenos")).toBool());
    komanda = s("cmdPrenos_Click");
    EXPECT_TRUE(razgovor.izborZaPrenos(rsZ, false));
    Modalno::postaviRukovaoca({});
    rsZ.MoveLast();
    EXPECT_FALSE(rsZ.value(s("Prenos")).toBool());
    rsZ.MoveFirst();
    EXPECT_TRUE(rsZ.value(s("Prenos")).toBool());
    EXPECT_EQ(prikazi, (QStringList{s("Izb_Za_Prenos| Izbor dokumenata za prenos|4"),
                                    s("Izb_Za_Prenos| Izbor dokumenata za prenos|3")}));
}

// The receiving screen: registered with a process of its own; both entries of the main window
// open it under that process's rights (a clerk without the delete right deletes nothing), the
// agency's for no unit, the unit's for the unit chosen; a cancelled unit chooser opens nothing.
// Without a transfer server the id step fails and the screen shows an empty list.
TEST_F(ProgramPrenosDb, PrijemIzGlavnogProzora) {
    ASSERT_TRUE(modMetod::jeRegistrovana(s("F_Prenos_Lista")));
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Prenos_Lista")));
    const int proces = Sql::skalar(db(), s("SELECT Proc_Id FROM Procesi WHERE Proc_Sistemsko_Ime "
                                           "= 'F_Prenos_Lista' AND Proc_Id_Roditelj = 0"))
                           .toInt();
    ASSERT_GT(proces, 0);
    const auto id = [&](const char* sql) { return Sql::skalar(db(), s(sql)).toInt(); };
    const int uloga =
        id("INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES ('09', 'Prijem') RETURNING Ulo_Id");
    const int sluzbenik =
        id("INSERT INTO Korisnici (Kor_Sifra, Kor_Prezime, Kor_Ime, Kor_Korisnicko_Ime, "
           "Kor_Aktivan) VALUES ('PR', 'Prijem', 'P', 'prijem', -1) RETURNING Kor_Id");
    Sql::izvrsi(db(), s("INSERT INTO Korisnici_Uloge (Kor_Id, Ulo_Id) VALUES (:k, :u)"),
                {{s("k"), sluzbenik}, {s("u"), uloga}});
    Sql::izvrsi(db(),
                s("INSERT INTO Prava_Pristupa (Proc_Id, Ulo_Id, Oj_Id, Pp_Lista, Pp_Dodaj, "
                  "Pp_Izmeni, Pp_Brisi, Pp_Vidi, Pp_Stampa) VALUES (:p, :u, 0, -1, -1, -1, 0, "
                  "-1, -1)"),
                {{s("p"), proces}, {s("u"), uloga}});
    int dijaloga = 0;
    test::OdbijajDijaloge(dijaloga);
    test::TestRukovalac poruke;
    sesija().strPrenos = s("AGENCIJA");
    const int korisnik = sesija().lngKorId;
    frmGlavni g;
    g.Ucitaj();
    g.show();
    const auto ekran = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Prenos_Lista") && w->isVisible())
                return qobject_cast<Registar*>(w);
        return static_cast<Registar*>(nullptr);
    };
    for (const int k : {korisnik, sluzbenik}) {
        SCOPED_TRACE(k);
        sesija().lngKorId = k;
        poruke.poruke.clear();
        g.findChild<QAction*>(s("mnuPrijemOdKomitenta"))->trigger();
        Registar* r = ekran();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->property("lngPjId").toInt(), 0);
        EXPECT_EQ(r->brojRedova(), 0);
        EXPECT_FALSE(poruke.poruke.empty());  // the id step's connection message
        EXPECT_EQ(r->prava().brisi, k == korisnik);
        EXPECT_EQ(r->findChild<QAction*>(s("Brisi"))->isEnabled(), k == korisnik);
        poruke.poruke.clear();
        QTest::keyClick(r, Qt::Key_F7);  // an empty list: nothing to ask or delete either way
        if (k == sluzbenik) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, s("Nemate pravo na ovu opciju!"));
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
        }
        r->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    sesija().lngKorId = korisnik;
    UslugeFirme::Usluge u = UslugeFirme::trenutne();
    int jedinica = 0;
    u.izaberiPoslovnuJedinicu = [&](int) { return UslugeFirme::Izbor{jedinica, s("Prodavnica")}; };
    const test::ZameniKuku usluge{&UslugeFirme::zameni, u};
    g.findChild<QAction*>(s("mnuPrijemIzPJ"))->trigger();
    EXPECT_EQ(ekran(), nullptr);
    jedinica = 7;
    g.findChild<QAction*>(s("mnuPrijemIzPJ"))->trigger();
    Registar* r = ekran();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->property("lngPjId").toInt(), 7);
    test::ZatvoriProzore();
    Modalno::postaviRukovaoca({});
    sesija().strPrenos.clear();
}

}  // namespace
