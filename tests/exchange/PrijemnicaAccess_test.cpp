// Goods receipts through exchange files and to a business unit: a receipt written and read
// into a second database as a new unposted one with the same header and lines; a file without
// the receipt's columns or with a refused number writes nothing; the register's import takes
// only an .mdb file; the receipt moved to the database of the unit its location's ordinal names
// and posted there, the firm's connection back on every path and no password in the log.
#include "core/Modalno.h"
#include "core/NaBazi.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "exchange/AccessFajl.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/KopijePrijemnice.h"
#include "sales/prijemnice/clsZak.h"
#include "tests/exchange/AccessDb.h"
#include "ui/dijalozi/Izbori.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QStringList& zapisnikPrijemnice() {
    static QStringList l;
    return l;
}

void beleziPrijemnice(QtMsgType, const QMessageLogContext&, const QString& poruka) {
    zapisnikPrijemnice() << poruka;
}

class PrijemnicaAccessDb : public test::AccessDb {
  protected:
    void SetUp() override {
        AccessDb::SetUp();
        dobavljac =
            id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('D1', "
                 "'Dobavljac', '202') RETURNING Pl_Id"));
        artikal = roba(s("A1"), 4, 100);
        clsZak z;
        bool ino = false;
        z.PostaviInicijalneVrednosti(ino);
        z.lngZlgId = lager;
        z.lngPlId = dobavljac;
        z.strBrdok = s("D-12");
        z.datDatum = QDate(2026, 5, 4).startOfDay();
        z.datDatumPrijema = QDate(2026, 5, 6).startOfDay();
        z.blnPDV = true;
        z.strNapomena = s("iz fajla");
        zup = z.Dodaj();
        EXPECT_GT(zup, 0);
        Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Red_Br = 12 WHERE Zup_Id = :z"),
                    {{s("z"), zup}});
        for (const auto& [kol, cena, rabat, prod] :
             {std::tuple{3.333, 99.99, 10.0, 149.99}, std::tuple{2.5, 12.34, 0.0, 15.0}}) {
            clsSak sak;
            int zz = zup;
            sak.PostaviInicijalneVrednosti(zz);
            sak.lngRobId = artikal;
            sak.lngPorId = 4;
            sak.dblKolicina = kol;
            sak.dblNabCen = cena;
            sak.dblRabat = rabat;
            sak.dblProdCen = prod;
            const int sup = sak.Dodaj(zz);
            EXPECT_EQ(sak.Izmeni(sup), sup);
        }
        jedinica = s("Provider=SQLite;Data Source=") + dir.filePath(s("jedinica.db"));
        modBaza::otvori(s("pripremaPrijemnice"), jedinica, true);
        {
            const NaBazi tamo(s("pripremaPrijemnice"), jedinica, s("Test"), s("Test"), true);
            Sql::izvrsi(modBaza::cnBaza(),
                        s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                          "Zlg_Aktivan) VALUES (1, 1, 'Radnja', 0, -1)"));
        }
        modBaza::zatvori(s("pripremaPrijemnice"));
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        AccessDb::TearDown();
    }
    // The receipt's header and lines as they travel (ids and ordinals within it left out).
    static QStringList prijemnicaUBazi(int zupId) {
        QStringList v;
        RecordSet z = Sql::upit(modBaza::cnBaza(),
                                s("SELECT z.Zup_Red_Br, z.Zup_Br_Dok, z.Zup_Datum, "
                                  "z.Zup_Datum_Prijema, z.Zup_PDV, z.Zup_Napomena, z.Zup_Vrednost, "
                                  "p.Pl_PIB, z.Zup_Proknjizeno FROM Zu_Pri z JOIN Pravna_Lica p ON "
                                  "p.Pl_Id = z.Pl_Id WHERE z.Zup_Id = :z"),
                                {{s("z"), zupId}});
        if (z.Eof()) return v;
        for (int i = 0; i < 9; ++i)
            v << (i == 6 ? QString::number(z.value(i).toDouble(), 'f', 6) : z.value(i).toString());
        for (RecordSet l =
                 Sql::upit(modBaza::cnBaza(),
                           s("SELECT s.Sup_Red_Br, r.Rob_Sifra, s.Por_Id, s.Sup_Kolicina, "
                             "s.Sup_Nab_Cen, s.Sup_Rabat, s.Sup_Neto_Cen, s.Sup_Prod_Cen, "
                             "s.Sup_Vrednost FROM Su_Pri s JOIN Roba r ON r.Rob_Id = "
                             "s.Rob_Id WHERE s.Zup_Id = :z ORDER BY s.Sup_Red_Br"),
                           {{s("z"), zupId}});
             !l.Eof(); l.MoveNext())
            for (int i = 0; i < 9; ++i)
                v << (i < 3 ? l.value(i).toString()
                            : QString::number(l.value(i).toDouble(), 'f', 6));
        return v;
    }
    QString stanje() {
        QStringList l;
        for (const char* t : {"Zu_Pri", "Su_Pri", "Pravna_Lica", "Roba"})
            l << Sql::skalar(db(), s("SELECT COUNT(*) FROM ") + s(t)).toString();
        return l.join(u'/');
    }
    static void uFajlu(const QString& fajl, const QString& sql) {
        access::Veza veza;
        veza.Otvori(fajl);
        Sql::izvrsi(veza.db(), sql);
    }

    QTemporaryDir dir;
    QString jedinica;
    int dobavljac = 0, artikal = 0, zup = 0;
};

// Written to "Prijemnica_12.mdb" and read into the second database: the same header (ordinal,
// number, dates, VAT flag, note, value, supplier by tax number) and lines, unposted.
TEST_F(PrijemnicaAccessDb, IzvozIUvozUDruguBazu) {
    // The article is a book: its record comes along with its script, language, equipment and
    // publisher, found there by name or made.
    const int izdavac =
        id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('I1', "
             "'Izdavac', '303') RETURNING Pl_Id"));
    const int jezik =
        id(s("INSERT INTO Jezici (Jz_Naziv, Jz_Oznaka) VALUES ('Srpski', 'sr') "
             "RETURNING Jz_Id"));
    const int pismo =
        id(s("INSERT INTO Knjizevna_Pisma (Kpis_Naziv, Kpis_Oznaka) VALUES "
             "('Cirilica', 'C') RETURNING Kpis_Id"));
    const int oprema =
        id(s("INSERT INTO Oprema (Opr_Naziv, Opr_Oznaka) VALUES ('Tvrdi povez', "
             "'T') RETURNING Opr_Id"));
    Sql::izvrsi(
        db(),
        s("INSERT INTO Knjige (Knj_Id, Kpis_Id, Jz_Id, Opr_Id, Pl_Id_Izdavac, Knj_Naziv, "
          "Knj_Autor, Knj_Godina, Knj_Popust) VALUES (:r, :k, :j, :o, :i, 'Na Drini "
          "cuprija', 'Andric', 1945, 12.5)"),
        {{s("r"), artikal}, {s("k"), pismo}, {s("j"), jezik}, {s("o"), oprema}, {s("i"), izdavac}});
    const QString fajl = clsIzvoz().Access_IzveziPrijemnicu(zup);
    EXPECT_EQ(QFileInfo(fajl).fileName(), s("Prijemnica_12.mdb"));
    const QStringList ovde = prijemnicaUBazi(zup);
    ASSERT_EQ(ovde.size(), 9 + 2 * 9);
    const NaBazi tamo(s("drugaPrijemnice"), jedinica, s("Test"), s("Test"), true);
    const int novi = clsUvoz().Access_UveziPrijemnicu(fajl, 1);
    ASSERT_GT(novi, 0);
    EXPECT_EQ(prijemnicaUBazi(novi), ovde);
    const RecordSet k = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT k.Knj_Naziv, k.Knj_Autor, k.Knj_Godina, k.Knj_Popust, j.Jz_Naziv, p.Kpis_Naziv, "
          "o.Opr_Naziv, i.Pl_PIB FROM Knjige k JOIN Roba r ON r.Rob_Id = k.Knj_Id JOIN Jezici j "
          "ON j.Jz_Id = k.Jz_Id JOIN Knjizevna_Pisma p ON p.Kpis_Id = k.Kpis_Id JOIN Oprema o ON "
          "o.Opr_Id = k.Opr_Id JOIN Pravna_Lica i ON i.Pl_Id = k.Pl_Id_Izdavac WHERE r.Rob_Sifra "
          "= 'A1'"));
    ASSERT_EQ(k.RecordCount(), 1);
    EXPECT_EQ(k.value(0).toString(), s("Na Drini cuprija"));
    EXPECT_EQ(k.value(1).toString(), s("Andric"));
    EXPECT_EQ(k.value(2).toInt(), 1945);
    EXPECT_NEAR(k.value(3).toDouble(), 12.5, 1e-12);
    EXPECT_EQ(k.value(4).toString(), s("Srpski"));
    EXPECT_EQ(k.value(5).toString(), s("Cirilica"));
    EXPECT_EQ(k.value(6).toString(), s("Tvrdi povez"));
    EXPECT_EQ(k.value(7).toString(), s("303"));
    // Read again: the article is there, so no second book record.
    const int drugi = clsUvoz().Access_UveziPrijemnicu(fajl, 1);
    EXPECT_GT(drugi, novi);
    EXPECT_EQ(Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Knjige")).toInt(), 1);
    EXPECT_EQ(clsUvoz().Access_UveziPrijemnicu(QString(), 1), 0);
}

// A file without a column the import reads, or with a refused number in a line, writes nothing.
TEST_F(PrijemnicaAccessDb, LosFajlNistaNeUpisuje) {
    const struct {
        const char* sql;
        const char* poruka;
    } slucajevi[] = {{"ALTER TABLE Su_Pri DROP COLUMN Sup_Rabat", "nema Su_Pri.Sup_Rabat"},
                     {"UPDATE Su_Pri SET Sup_Nab_Cen = -1 WHERE Sup_Red_Br = 2", "Red 2"},
                     {"UPDATE Su_Pri SET Sup_Rabat = 120 WHERE Sup_Red_Br = 2", "Red 2"},
                     {"UPDATE Su_Pri SET Sup_Kolicina = 9e999 WHERE Sup_Red_Br = 1", "Red 1"},
                     {"DELETE FROM Roba", "Artikal stavke nije u fajlu."}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sql);
        QFile::remove(folder() + s("/Prijemnica_12.mdb"));
        const QString fajl = clsIzvoz().Access_IzveziPrijemnicu(zup);
        uFajlu(fajl, s(c.sql));
        Sql::izvrsi(db(), s("DELETE FROM Roba WHERE Rob_Sifra = 'A1' AND Rob_Id <> :r"),
                    {{s("r"), artikal}});
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Sifra = 'B1' WHERE Rob_Id = :r"),
                    {{s("r"), artikal}});  // the article is made anew
        const QString pre = stanje();
        try {
            clsUvoz().Access_UveziPrijemnicu(fajl, 1);
            ADD_FAILURE() << "primljen";
        } catch (const Greska& e) {
            EXPECT_TRUE(e.opis().contains(s(c.poruka))) << e.opis().toStdString();
        }
        EXPECT_EQ(stanje(), pre);
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Sifra = 'A1' WHERE Rob_Id = :r"),
                    {{s("r"), artikal}});
    }
}

// The register's import takes only a chosen path ending in "MDB" (any case), with location 0,
// and reloads; the export refreshes the row.
TEST_F(PrijemnicaAccessDb, RegistarSamoMdb) {
    QStringList uvozi;
    const kopijePrijemnice::Usluge stare = kopijePrijemnice::usluge();
    kopijePrijemnice::postaviRazmenu(stare.izvezi, [&](const QString& f, int rbr) {
        uvozi << f + u'#' + QString::number(rbr);
        return 0;
    });
    QString izabran;
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (f->objectName() == s("Izb_Fajla")) {
            izbori::fajla().Path = izabran;
            izbori::fajla().blnIzbor = true;
        }
        if (auto* sel = qobject_cast<F_Zak_Sel*>(f)) {
            sel->blnSelektovati = true;
            return 1;
        }
        return 0;
    });
    F_Zak_Lista f;
    f.postaviZupId(zup);
    f.Show();
    for (const char* ime : {"x.txt", "", "prijemnica.mdbx"}) {
        izabran = s(ime);
        f.UvozIzAccessa();
    }
    EXPECT_TRUE(uvozi.isEmpty());
    izabran = s("p.MdB");
    f.UvozIzAccessa();
    EXPECT_EQ(uvozi, QStringList{s("p.MdB#0")});
    f.IzvozUAccess();
    EXPECT_TRUE(QFileInfo::exists(folder() + s("/Prijemnica_12.mdb")));
    kopijePrijemnice::postaviRazmenu(stare.izvezi, stare.uvezi);
}

// The move to the business unit: without a computer of the location's ordinal nothing moves;
// a unit database that does not open says so; a sound one gets the receipt, posted there on
// "Da". Each time cnBaza and strKonekcija are the firm's again and the log holds no password.
TEST_F(PrijemnicaAccessDb, PrenosNaPoslovnuJedinicu) {
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES ((SELECT Pl_Id FROM "
           "Komitenti WHERE Kom_Id = 1), 1, 'Radnja') RETURNING Pj_Id");
    const auto racunar = [&](const QString& kon) {
        Sql::izvrsi(db(), s("DELETE FROM Racunari"));
        Sql::izvrsi(db(),
                    s("INSERT INTO Racunari (Rac_NAZIV, Rac_ConnectionString, Pl_Id, Pj_Id) VALUES "
                      "('R', :k, (SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1), :pj)"),
                    {{s("k"), kon}, {s("pj"), pj}});
    };
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (auto* sel = qobject_cast<F_Zak_Sel*>(f)) {
            sel->blnSelektovati = true;
            return 1;
        }
        return 0;
    });
    const QString pre = sesija().strKonekcija;
    const QString bazaPre = modBaza::cnBaza().databaseName();
    const auto vraceno = [&] {
        EXPECT_EQ(sesija().strKonekcija, pre);
        EXPECT_EQ(modBaza::cnBaza().databaseName(), bazaPre);
        EXPECT_EQ(Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Zu_Pri")).toInt(), 1);
    };
    const auto uJedinici = [&] {
        const NaBazi tamo(s("proveraPrijemnice"), jedinica, s("Test"), s("Test"), true);
        return Sql::upit(modBaza::cnBaza(),
                         s("SELECT COUNT(*), MAX(Zup_Proknjizeno), MAX(Zup_Red_Br) FROM Zu_Pri"));
    };
    F_Zak_Lista f;
    f.postaviZupId(zup);
    f.Show();
    zapisnikPrijemnice().clear();
    const QtMessageHandler stari = qInstallMessageHandler(beleziPrijemnice);

    poruke.poruke.clear();
    f.PrenosNaPoslovnuJedinicu();
    EXPECT_TRUE(poruke.poruke.empty());
    vraceno();
    EXPECT_EQ(uJedinici().value(0).toInt(), 0);

    racunar(
        s("Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=nema;User ID=u;"
          "Password=tajna123"));
    poruke.odgovori = {modOpsti::IzlazDa};
    f.PrenosNaPoslovnuJedinicu();
    vraceno();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(
        s("Veza sa bazom poslovne jedinice nije uspostavljena.")));
    EXPECT_FALSE(poruke.poruke.back().tekst.contains(s("tajna123")));

    racunar(jedinica);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa};  // the file replaced, posted
    f.PrenosNaPoslovnuJedinicu();
    vraceno();
    ASSERT_GE(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[poruke.poruke.size() - 2].tekst,
              s("Gotovo. @elite li odmah i proknji`iti prijemnicu?"));
    EXPECT_EQ(poruke.poruke.back().tekst, s("Prijemnica je proknji`ena!"));
    EXPECT_EQ(poruke.poruke.back().naslov, s("Prenos"));
    const RecordSet tamo = uJedinici();
    EXPECT_EQ(tamo.value(0).toInt(), 1);
    EXPECT_NE(tamo.value(1).toInt(), 0);
    EXPECT_EQ(tamo.value(2).toInt(), 12);

    qInstallMessageHandler(stari);
    for (const QString& z : zapisnikPrijemnice())
        EXPECT_FALSE(z.contains(s("tajna123"))) << z.toStdString();
}

}  // namespace
