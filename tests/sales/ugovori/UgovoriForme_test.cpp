// The contract dialog and register: numbering outside procurements, the checks in order, the
// first save staying open on the lines, annexes and lines written at once, the price typed with
// VAT, and the register's delete.
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/Sesija.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "sales/ugovori/F_Ugovori_Det.h"
#include "sales/ugovori/F_Ugovori_Lista.h"
#include "sales/ugovori/clsUgovori.h"
#include "tests/sales/ugovori/Fakturisanje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;

namespace {

QString tUgovoriForme(const char* s) { return QString::fromUtf8(s); }

class UgovoriFormeDb : public test::FakturisanjeDb {
  protected:
    int ugovor(const char* brDok, int redBr, int jnId = 0, int godina = 2026) {
        PodaciUgovora p;
        p.lngPlId = kupac;
        p.lngJnId = jnId;
        p.lngRedBr = redBr;
        p.strBrDok = tUgovoriForme(brDok);
        p.datDatum = QDateTime(QDate(godina, 6, 1), QTime(0, 0));
        p.strNaziv = tUgovoriForme(brDok);
        return clsUgovori().Dodaj(p);
    }
    int tip() {
        return clsUgovori().DodajTipUgovora(tUgovoriForme("T"), tUgovoriForme("Tip"),
                                            tUgovoriForme("T"));
    }
};

// A new contract outside procurements takes the next ordinal and "nnn/yy" among those
// outside procurements; an annex "nnnn/yy" per contract.
TEST_F(UgovoriFormeDb, Numeracija) {
    ugovor("001/26", 1);
    ugovor("004/25", 4, 0, 2025);  // another year's
    const int jn = celo(
        "INSERT INTO Javne_Nabavke (Kom_Id, Jn_Br_Dok) VALUES (1, 'JN1') "
        "RETURNING Jn_Id");
    ugovor("009/26", 9, jn);
    F_Ugovori_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    EXPECT_EQ(d.txtRedBr->text(), tUgovoriForme("2"));
    EXPECT_EQ(d.txtBrDok->text(), tUgovoriForme("002/26"));
    EXPECT_FALSE(d.SSTab->isTabVisible(3));

    const int ugo = ugovor("002/26", 2);
    F_Ugovori_Det a;
    a.EditMod = 1;
    a.Ugo_Id = ugo;
    a.Ucitaj();
    a.cmdDodajAneks_Click();
    a.cmdDodajAneks_Click();
    EXPECT_EQ(tekst("SELECT MAX(Augo_Br_Dok) FROM Aneksi_Ugovora WHERE Ugo_Id = :u",
                    {{tUgovoriForme("u"), ugo}}),
              tUgovoriForme("0002/26"));
    EXPECT_EQ(celo("SELECT MAX(Augo_Red_Br) FROM Aneksi_Ugovora WHERE Ugo_Id = :u",
                   {{tUgovoriForme("u"), ugo}}),
              2);
    EXPECT_TRUE(a.optPoAneksu->isEnabled());
    EXPECT_EQ(a.optPoAneksu->text(),
              tUgovoriForme("Po aneksu br. 0002/26"));  // the new one is current
}

// The checks in their order, each alone titled "Ugovori"; then the first save stays open in
// change mode on the new contract's lines; a line is "<opis>" and a price with VAT of 120 at
// 20 % is stored as 100.
TEST_F(UgovoriFormeDb, SnimanjeIStavke) {
    const int tipId = tip();
    const int roba = artikal("U1");
    F_Ugovori_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    struct Korak {
        std::function<void()> priprema;
        const char* poruka;
    } koraci[] = {
        {[&] { d.txtRedBr->clear(); }, "Redni broj niste uneli !"},
        {[&] { d.txtRedBr->setText(tUgovoriForme("1a")); }, "Redni broj niste dobro uneli !"},
        {[&] {
             d.txtRedBr->setText(tUgovoriForme("1"));
             d.txtBrDok->clear();
         },
         "Broj dokumenta niste uneli !"},
        {[&] { d.txtBrDok->setText(tUgovoriForme("001/26")); }, "Naziv niste uneli !"},
        {[&] { d.txtNaziv->setText(tUgovoriForme("Odr`avanje")); }, "Tip ugovora niste uneli !"},
        {[&] { d.tugo_->postavi(tipId, tUgovoriForme("Tip")); },
         "Pravno ili fizi~ko lice niste uneli !"},
    };
    for (const Korak& k : koraci) {
        poruke.poruke.clear();
        k.priprema();
        d.findChild<QPushButton*>(tUgovoriForme("cmdSnimi"))->click();
        ASSERT_EQ(poruke.poruke.size(), 1u) << k.poruka;
        EXPECT_EQ(poruke.poruke[0].tekst, tUgovoriForme(k.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, tUgovoriForme("Ugovori"));
        EXPECT_EQ(celo("SELECT COUNT(*) FROM Ugovori"), 0);
    }
    d.pl_->postavi(kupac, tUgovoriForme("Kupac"));
    poruke.poruke.clear();
    d.findChild<QPushButton*>(tUgovoriForme("cmdSnimi"))->click();
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(d.Ugo_Id, 0);
    EXPECT_EQ(d.EditMod, 1);
    EXPECT_EQ(d.SSTab->currentIndex(), 3);
    EXPECT_TRUE(d.SSTab->isTabVisible(3));
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Ugovori"), 1);
    EXPECT_TRUE(Sql::skalar(db(), tUgovoriForme("SELECT Ugo_Datum_Raskida FROM Ugovori")).isNull());

    naDijalogu = [&](QObject* f) {
        if (auto* r = qobject_cast<F_Roba_Izbor*>(f)) r->rez.Rob_Id = roba;
    };
    d.cmdDodajStavku_Click();
    ASSERT_EQ(d.rsStavke().RecordCount(), 1);
    EXPECT_EQ(tekst("SELECT Sugo_Naziv FROM Stavke_Ugovora"), tUgovoriForme("<opis>"));
    auto* model = qobject_cast<RecordSetModel*>(d.grdStavke->model());
    ASSERT_TRUE(model);
    const int kolona = d.rsStavke().indeksPolja(tUgovoriForme("Cena_Sa_PDV"));
    model->setData(model->index(0, kolona), 120.0, Qt::EditRole);
    EXPECT_DOUBLE_EQ(iznos("SELECT Sugo_Cena FROM Stavke_Ugovora"), 100);
}

// Annexes and lines are written at once: from a contract opened for viewing too, and so only
// with the change right of the process; without it each says so and writes nothing.
TEST_F(UgovoriFormeDb, StavkeIAneksiPoPravu) {
    const int roba = artikal("U1");
    const int id = ugovor("001/26", 1);
    PravaSesije::Ponisti();
    PodaciProcesa proces;
    proces.naziv = proces.sistemskoIme = tUgovoriForme("Ugovori");
    proces.metod = tUgovoriForme("Show");
    proces.rbrMeni = 1;
    const int procId = clsProcesi().Dodaj(proces);
    clsPravaPristupa prava;
    const int ppId = prava.Dodaj(procId, 1, 0);  // the role of the signed-in Admin
    sesija().lngProcId = procId;
    naDijalogu = [&](QObject* f) {
        if (auto* r = qobject_cast<F_Roba_Izbor*>(f)) r->rez.Rob_Id = roba;
    };
    for (const bool izmeni : {false, true}) {
        SCOPED_TRACE(izmeni ? "change right" : "view right");
        ASSERT_TRUE(
            prava.Izmeni(ppId, PravaProcesa{.lista = true, .izmeni = izmeni, .vidi = true}));
        PravaSesije::Ponisti();
        F_Ugovori_Det d;
        d.EditMod = 0;
        d.Ugo_Id = id;
        d.Ucitaj();
        poruke.poruke.clear();
        d.cmdDodajStavku_Click();
        d.cmdDodajAneks_Click();
        EXPECT_EQ(celo("SELECT COUNT(*) FROM Stavke_Ugovora"), izmeni ? 1 : 0);
        EXPECT_EQ(celo("SELECT COUNT(*) FROM Aneksi_Ugovora"), izmeni ? 1 : 0);
        ASSERT_EQ(poruke.poruke.size(), izmeni ? 0u : 2u);
        for (const auto& p : poruke.poruke)
            EXPECT_EQ(p.tekst, tUgovoriForme("Nemate pravo na ovu opciju!"));
    }
    sesija().lngProcId = 0;
    PravaSesije::Ponisti();
}

// A refused add reports nothing more than the class did and keeps the dialog in add mode.
TEST_F(UgovoriFormeDb, OdbijenoDodavanje) {
    F_Ugovori_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    d.txtNaziv->setText(tUgovoriForme("Ugovor"));
    d.tugo_->postavi(999999, tUgovoriForme("Nema"));  // no such type: the add fails
    d.pl_->postavi(kupac, tUgovoriForme("Kupac"));
    d.findChild<QPushButton*>(tUgovoriForme("cmdSnimi"))->click();
    EXPECT_EQ(d.EditMod, 2);
    EXPECT_LE(d.Ugo_Id, 0);
    EXPECT_FALSE(d.SSTab->isTabVisible(3));
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Ugovori"), 0);
    EXPECT_FALSE(poruke.poruke.empty());
}

// The register lists the contracts with the partner's name; a delete the database refuses
// says "Neuspe{no brisanje" and keeps the row, an allowed one removes it.
TEST_F(UgovoriFormeDb, Registar) {
    const int a = ugovor("001/26", 1);
    ugovor("002/26", 2);
    Sql::izvrsi(db(),
                tUgovoriForme("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Ugo_Id) VALUES (1, :p, :u)"),
                {{tUgovoriForme("p"), kupac}, {tUgovoriForme("u"), a}});
    F_Ugovori_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.vrednost(tUgovoriForme("PlFl_Naziv")).toString(), tUgovoriForme("Kupac"));
    poruke.odgovori = {6};
    f.Komanda(tUgovoriForme("Brisi"));
    EXPECT_TRUE(ima(tUgovoriForme("Neuspe{no brisanje")));
    EXPECT_EQ(f.brojRedova(), 2);
    f.PostaviRed(1);
    poruke.odgovori = {6};
    f.Komanda(tUgovoriForme("Brisi"));
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(celo("SELECT COUNT(*) FROM Ugovori"), 1);
}

}  // namespace
