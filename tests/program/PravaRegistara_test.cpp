// The process rights on every register of the assembled program, opened from the seeded menu as
// the main window opens it: a user whose role may only list and view finds every command that
// adds, changes, deletes or prints disabled, and run anyway (a key, a menu entry, a button of the
// lines) it is refused with the rights message and writes nothing, while the reading commands
// keep the state they have for the administrator; the administrator holds every command.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/program/Dokumenti.h"
#include "tests/program/MeniProcesi.h"
#include "ui/forma/Registar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include "data/Tekst.h"

using namespace zorel;

namespace {

const QString kNemaPrava = s("Nemate pravo na ovu opciju!");

bool pise(PravoKomande p) {
    return p == PravoKomande::Dodaj || p == PravoKomande::Izmeni || p == PravoKomande::Brisi;
}

// A command by where it stands: its name and, for names used twice, its place among them.
QHash<QString, QObject*> poImenu(const Registar& r) {
    QHash<QString, QObject*> m;
    QHash<QString, int> broj;
    for (QObject* k : r.komande()) {
        const int n = broj[k->objectName()]++;
        m.insert(k->objectName() + u'#' + QString::number(n), k);
    }
    return m;
}

bool omogucena(const QObject* k) {
    if (const auto* a = qobject_cast<const QAction*>(k)) return a->isEnabled();
    return static_cast<const QWidget*>(k)->isEnabled();
}

class ProgramPravaDb : public test::ProgramDokumentiDb,
                       public ::testing::WithParamInterface<test::Modul> {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        // A document with a line, so that commands on the current row have one.
        const int z = izlazni(250.25);
        Sql::izvrsi(db(),
                    s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                      "Sir_Cena) VALUES (:z, :r, 4, 1, 2.5, 100.1)"),
                    {{s("z"), z}, {s("r"), roba("A")}});
        // A bank statement of today with a line, for the statement registers.
        const int izvod =
            id("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum) "
               "VALUES (1, 1, '1', :d) RETURNING Ziz_Id",
               {{s("d"), QDateTime(Sat::danas(), QTime(0, 0))}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje, Siz_Potrazuje) "
                      "VALUES (:z, :p, 1, 0, 1234.56)"),
                    {{s("z"), izvod}, {s("p"), kupac}});
        // The administrators hold every right on every process, the clerks list and view.
        const int pregled =
            id("INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES ('09', "
               "'Pregled') RETURNING Ulo_Id");
        sluzbenik =
            id("INSERT INTO Korisnici (Kor_Sifra, Kor_Prezime, Kor_Ime, Kor_Korisnicko_Ime, "
               "Kor_Aktivan) VALUES ('PR', 'Pregled', 'P', 'pregled', -1) RETURNING Kor_Id");
        Sql::izvrsi(db(), s("INSERT INTO Korisnici_Uloge (Kor_Id, Ulo_Id) VALUES (:k, :u)"),
                    {{s("k"), sluzbenik}, {s("u"), pregled}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Prava_Pristupa (Proc_Id, Ulo_Id, Oj_Id, Pp_Lista, Pp_Dodaj, "
                      "Pp_Izmeni, Pp_Brisi, Pp_Vidi, Pp_Stampa) SELECT Proc_Id, 1, 0, -1, -1, "
                      "-1, -1, -1, -1 FROM Procesi"));
        Sql::izvrsi(db(),
                    s("INSERT INTO Prava_Pristupa (Proc_Id, Ulo_Id, Oj_Id, Pp_Lista, Pp_Dodaj, "
                      "Pp_Izmeni, Pp_Brisi, Pp_Vidi, Pp_Stampa) SELECT Proc_Id, :u, 0, -1, 0, 0, "
                      "0, -1, 0 FROM Procesi"),
                    {{s("u"), pregled}});
        // Opening: a selection asked first is confirmed as it stands; later every dialog is
        // cancelled.
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (!otvaranje) return 0;
            for (const char* ime : {"cmdSelektuj", "cmdOdaberi"})
                if (auto* b = o->findChild<QAbstractButton*>(s(ime))) {
                    b->click();
                    return 1;
                }
            return 0;
        });
    }
    void TearDown() override {
        zatvoriProzore();
        sesija().lngKorId = 1;
        sesija().lngProcId = 0;
        ProgramDokumentiDb::TearDown();
    }
    static void zatvoriProzore() { test::ZatvoriProzore(); }
    // The registers the process opens for the user.
    QList<Registar*> otvori(const test::Proces& p, int korisnik) {
        QSet<QWidget*> pre;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) pre.insert(w);
        sesija().lngKorId = korisnik;
        sesija().lngProcId = p.id;
        otvaranje = true;
        modMetod::PokreniMetod(p.klasa, p.metod, p.bus, p.baza);
        otvaranje = false;
        QList<Registar*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* reg = qobject_cast<Registar*>(w); reg && reg->isVisible() && !pre.contains(w))
                r << reg;
        return r;
    }
    QString otisak() { return test::otisakTabela(db(), db().tables()); }

    int sluzbenik = 0;
    bool otvaranje = false;
};

TEST_P(ProgramPravaDb, PregledBezPisanja) {
    int registara = 0, pisucih = 0;
    for (const test::Proces& p : test::procesi(db(), GetParam().procId)) {
        SCOPED_TRACE(QStringLiteral("%1: %2 (%3)").arg(p.naziv, p.klasa).arg(p.id).toStdString());
        // The administrator: no command is closed by the rights.
        QHash<QString, bool> kodAdmina;
        const QList<Registar*> admin = otvori(p, 1);
        for (Registar* r : admin) {
            EXPECT_TRUE(r->prava().procitana);
            for (auto [ime, k] : poImenu(*r).asKeyValueRange()) {
                EXPECT_TRUE(r->prava().dozvoljeno(r->pravoKomande(k))) << ime.toStdString();
                EXPECT_FALSE(k->property("zabranjenaKomanda").toBool()) << ime.toStdString();
                kodAdmina.insert(r->objectName() + u'/' + ime, omogucena(k));
            }
        }
        zatvoriProzore();
        if (admin.isEmpty()) continue;

        const QList<Registar*> pregled = otvori(p, sluzbenik);
        ASSERT_EQ(pregled.size(), admin.size());
        for (Registar* r : pregled) {
            ++registara;
            const QString pre = otisak();
            for (auto [ime, k] : poImenu(*r).asKeyValueRange()) {
                SCOPED_TRACE(ime.toStdString());
                const PravoKomande pravo = r->pravoKomande(k);
                const auto admina = kodAdmina.constFind(r->objectName() + u'/' + ime);
                if (pravo == PravoKomande::Slobodno || pravo == PravoKomande::Vidi) {
                    if (admina != kodAdmina.constEnd()) {
                        EXPECT_EQ(omogucena(k), admina.value());
                    }
                    continue;
                }
                pisucih += pise(pravo);
                EXPECT_FALSE(omogucena(k));
                poruke.poruke.clear();
                EXPECT_FALSE(r->Pokreni(k));
                ASSERT_EQ(poruke.poruke.size(), 1u);
                EXPECT_EQ(poruke.poruke.back().tekst, kNemaPrava);
            }
            // The keys of add, change and delete.
            for (const char* kljuc : {"Dodaj", "Izmeni", "Brisi"}) {
                poruke.poruke.clear();
                r->Komanda(s(kljuc));
                ASSERT_EQ(poruke.poruke.size(), 1u) << kljuc;
                EXPECT_EQ(poruke.poruke.back().tekst, kNemaPrava);
            }
            EXPECT_EQ(otisak(), pre) << "a refused command wrote";
        }
        zatvoriProzore();
    }
    if (registara == 0) GTEST_SKIP() << "no register of this module is built yet";
    EXPECT_GT(pisucih, 0);
}

INSTANTIATE_TEST_SUITE_P(Moduli, ProgramPravaDb, ::testing::ValuesIn(test::kModuli),
                         [](const ::testing::TestParamInfo<test::Modul>& i) {
                             return std::string(i.param.ime);
                         });

}  // namespace
