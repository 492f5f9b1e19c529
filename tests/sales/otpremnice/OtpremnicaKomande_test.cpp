// The delivery note register's document commands from their menu entries: the checks before
// each command, posting every shown note under a filter, the storno whole or nothing, the copy
// that clears the flags and the invoice link, the single-note export.
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "sales/izlazne/clsZir.h"
#include "sales/otpremnice/F_Otpremnica_Det.h"
#include "sales/otpremnice/F_Otpremnica_Lista.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/support/ZameniKuku.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QLineEdit>

#include "data/Tekst.h"

using namespace zorel;

namespace {

// The invoice dialog's stand-in: shown, it saves an invoice preset from the note.
class RacunKomande : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Zir_Id MEMBER Zir_Id)
  public:
    int Zir_Id = 0;
    static inline QVariantMap unapred;
    Q_INVOKABLE void PostaviUnapred(const QVariantMap& m) { unapred = m; }
};

class OtpremnicaKomandeDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') RETURNING "
               "Pl_Id");
        a = roba(s("A"));
        b = roba(s("B"));
        pozicija(a, 100, 50.5, 0, veleprodaja);
        pozicija(b, 100, 10.25, 0, veleprodaja);
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (auto* d = qobject_cast<F_Otpremnica_Det*>(o))
                dijalozi.push_back({d->EditMod, d->Zo_Id});
            if (auto* r = qobject_cast<RacunKomande*>(o)) {
                const QVariantMap& m = RacunKomande::unapred;
                clsZir z;
                z.PostaviInicijalneVrednosti(false);
                z.lngZlgId = m.value(s("lngZlgId")).toInt();
                z.lngPlId = m.value(s("lngPlId")).toInt();
                z.datDatum = m.value(s("datDatum")).toDateTime();
                z.datValuta = m.value(s("datValuta")).toDateTime();
                z.datDPO = m.value(s("datDPO")).toDateTime();
                z.strOsnov = m.value(s("strOsnov")).toString();
                r->Zir_Id = z.Dodaj();
                return 1;
            }
            return 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().blnServisniRezim = false;
        PrijemnicaDb::TearDown();
    }
    // A note of 3.333 @ 99.99 less 10 % and 7.5 @ 12.40.
    int nota(const char* broj, int redBr) {
        Otpremnica z;
        z.zlgId = veleprodaja;
        z.plId = kupac;
        z.redBr = redBr;
        z.brDok = s(broj);
        z.datum = dan(6, 15);
        const int zo = clsOtpremnica().Dodaj(z);
        EXPECT_GT(zo, 0);
        EXPECT_GT(clsOtpremnica().DodajStavku(zo, a, 1, QString(), 3.333, 0, 99.99, 10, 0), 0);
        EXPECT_GT(clsOtpremnica().DodajStavku(zo, b, 2, QString(), 7.5, 0, 12.40, 0, 0), 0);
        return zo;
    }
    int kolona(int zo, const char* k) {
        return id(s("SELECT COALESCE(") + QLatin1String(k) + s(", 0) FROM Zi_Otp WHERE Zo_Id = :z"),
                  {{s("z"), zo}});
    }
    void postavi(int zo, const char* k, const QVariant& v) {
        Sql::izvrsi(db(), s("UPDATE Zi_Otp SET ") + QLatin1String(k) + s(" = :v WHERE Zo_Id = :z"),
                    {{s("v"), v}, {s("z"), zo}});
    }
    int racun(int redBr) {
        return id(s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum) "
                    "VALUES (1, :l, :p, :r, 'R-1', :d) RETURNING Zir_Id"),
                  {{s("l"), veleprodaja}, {s("p"), kupac}, {s("r"), redBr}, {s("d"), dan(6, 16)}});
    }
    static bool pokreni(F_Otpremnica_Lista& f, const char* ime) {
        QAction* a = f.findChild<QAction*>(QLatin1String(ime));
        EXPECT_NE(a, nullptr) << ime;
        return a && f.Pokreni(a);
    }
    int brojNota() { return id("SELECT COUNT(*) FROM Zi_Otp"); }

    int kupac = 0, a = 0, b = 0;
    std::vector<std::pair<int, int>> dijalozi;  // EditMod, Zo_Id
    // The invoice dialog stands in; the program's is back afterwards.
    test::ZameniKuku<modMetod::Tvorac> racun_{
        &modMetod::zameni, s("F_Ir_Det"), {[] { return new RacunKomande; }, {}}};
};

// Each command's check before it does anything, from its menu entry; the menu as the register
// has it (the single ledger commands, the forced ones only in service mode).
TEST_F(OtpremnicaKomandeDb, ProvereKomandi) {
    struct Slucaj {
        const char* naziv;
        int rob, fin, storno;
        bool racun;
        const char* meni;
        const char* naslov;
        const char* poruka;  // "" none
    } const slucajevi[] = {
        {"vec proknjizena", -1, 0, 0, false, "mnuKnjizenje", "Otpremnica",
         "Otpremnica je ve} proknji`ena"},
        {"nije proknjizena", 0, 0, 0, false, "mnuRasknjizi", "Otpremnica",
         "Otpremnica nije proknji`ena"},
        {"vec u finansijskom", 0, -1, 0, false, "mnuKnjizenjeFin", "Otpremnica",
         "Dokument je ve} proknji`en"},
        {"nije u finansijskom", 0, 0, 0, false, "mnuRasknjizavanjeFin", "Otpremnica",
         "Dokument nije proknji`en"},
        {"fakturisana", 0, 0, 0, true, "mnuPravljenjeRacuna", "Fakturisanje",
         "Ova otpremnica je ve} fakturisana!"},
        {"storno neproknjizene", 0, 0, 0, false, "mnuStorniranje", "", ""},
        {"storno stornirane", -1, 0, -1, false, "mnuStorniranje", "", ""},
    };
    const int zo = nota("0001/26", 1);
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        postavi(zo, "Zo_Proknjizeno_Rob", c.rob);
        postavi(zo, "Zo_Proknjizeno_Fin", c.fin);
        postavi(zo, "Zo_Storno", c.storno);
        postavi(zo, "Zir_Id", c.racun ? QVariant(racun(7)) : QVariant());
        const QString pre = otisak({s("Zi_Otp"), s("Si_Otp"), s("Zag_Kn"), s("Zi_Rac")});
        F_Otpremnica_Lista f;
        f.Show();
        ASSERT_EQ(f.tekuciId(), zo);
        poruke.poruke.clear();
        EXPECT_TRUE(pokreni(f, c.meni));
        if (*c.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, s(c.naslov));
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
        }
        EXPECT_EQ(otisak({s("Zi_Otp"), s("Si_Otp"), s("Zag_Kn"), s("Zi_Rac")}), pre);
        EXPECT_EQ(f.brojRedova(), 1);
    }
    F_Otpremnica_Lista f;
    f.Show();
    for (const char* ime : {"mnuProknjiziSveUFin", "mnuRasknjiziSveIzFin"})
        EXPECT_FALSE(f.findChild<QAction*>(QLatin1String(ime))->isVisible()) << ime;
    EXPECT_EQ(f.findChild<QAction*>(s("mnuKnjizenjeFin"))->text(), s("Knjizenje u finansijsko"));
    EXPECT_FALSE(f.findChild<QAction*>(s("mnuNasilnoKnjizenje"))->isVisible());
}

// Posting every shown note: "Ne" posts none; "Da" posts the unposted ones the filter shows, in
// their order, passing over a posted one silently; the list is built anew.
TEST_F(OtpremnicaKomandeDb, SveOtpremnicePodFilterom) {
    const int prva = nota("0001/26", 1), druga = nota("0002/26", 2), treca = nota("1003/26", 3);
    int d = druga;
    ASSERT_TRUE(clsOtpremnica().Proknjizi(d));
    F_Otpremnica_Lista f;
    f.Show();
    f.PrikaziFilter(true);
    f.txtFilter(0)->setText(s("000"));
    ASSERT_EQ(f.brojRedova(), 2);
    poruke.odgovori = {modOpsti::IzlazNe};
    EXPECT_TRUE(pokreni(f, "mnuProknjiziSveURobno"));
    EXPECT_EQ(kolona(prva, "Zo_Proknjizeno_Rob"), 0);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    EXPECT_TRUE(pokreni(f, "mnuProknjiziSveURobno"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              s("ZOREL }e sada proknji`iti SVE otpremnice. Jeste li sigurni?"));
    EXPECT_NE(kolona(prva, "Zo_Proknjizeno_Rob"), 0);
    EXPECT_EQ(kolona(treca, "Zo_Proknjizeno_Rob"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'OTP'"), 2);
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(s("Zo_Proknjizeno_Rob"))));
}

// A storno: the cancelled note marked, the storno note posted at negated quantities, current,
// its items shown; the stock as before the note.
TEST_F(OtpremnicaKomandeDb, Storniranje) {
    const int zo = nota("0001/26", 1);
    const double pre =
        polje(id(s("SELECT Slg_Id FROM Stv_Lag WHERE Rob_Id = :r"), {{s("r"), a}}), "Slg_Kol_Ul") -
        polje(id(s("SELECT Slg_Id FROM Stv_Lag WHERE Rob_Id = :r"), {{s("r"), a}}), "Slg_Kol_Izl");
    F_Otpremnica_Lista f;
    f.Show();
    EXPECT_TRUE(pokreni(f, "mnuKnjizenje"));
    ASSERT_NE(kolona(zo, "Zo_Proknjizeno_Rob"), 0);
    EXPECT_TRUE(pokreni(f, "mnuStorniranje"));
    ASSERT_EQ(f.brojRedova(), 2);
    const int storno = f.tekuciId();
    EXPECT_NE(storno, zo);
    EXPECT_NE(kolona(zo, "Zo_Storno"), 0);
    EXPECT_NE(kolona(storno, "Zo_Proknjizeno_Rob"), 0);
    EXPECT_EQ(kolona(storno, "Zo_Storno"), 0);
    RecordSet& st = f.rsStavke();
    ASSERT_EQ(st.RecordCount(), 2);
    EXPECT_NEAR(st.value(s("So_Kolicina")).toDouble(), -3.333, 1e-9);
    const int slg = id(s("SELECT Slg_Id FROM Stv_Lag WHERE Rob_Id = :r"), {{s("r"), a}});
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul") - polje(slg, "Slg_Kol_Izl"), pre, 1e-9);
    f.Prvi();
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(s("Zo_Storno"))));
    poruke.poruke.clear();
    EXPECT_TRUE(pokreni(f, "mnuStorniranje"));
    EXPECT_EQ(brojNota(), 2);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Whole or nothing: a failure anywhere in making, posting or marking leaves no storno note, no
// mark and the stock as it was; from the register, with "Storniranje neuspe{no!" where the
// posting or the mark failed.
TEST_F(OtpremnicaKomandeDb, StorniranjeCeloIliNista) {
    int zo = nota("0001/26", 1);
    ASSERT_TRUE(clsOtpremnica().Proknjizi(zo));
    uSvakojTacki([&] { return clsOtpremnica().StornirajIProknjizi(zo) > 0; },
                 {s("Zi_Otp"), s("Si_Otp")});
    EXPECT_NE(kolona(zo, "Zo_Storno"), 0);

    int druga = nota("0003/26", 3);
    ASSERT_TRUE(clsOtpremnica().Proknjizi(druga));
    F_Otpremnica_Lista f;
    f.Show();
    f.Zadnji();
    ASSERT_EQ(f.tekuciId(), druga);
    const QString pre = otisak({s("Zi_Otp"), s("Si_Otp")});
    const int nota = brojNota();
    bool neuspeh = false, gotovo = false;
    for (int n = 1; n < 400 && !gotovo; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        poruke.poruke.clear();
        f.Storniraj();
        TestKuka::resetuj();
        for (const auto& p : poruke.poruke) neuspeh |= p.tekst == s("Storniranje neuspe{no!");
        gotovo = kolona(druga, "Zo_Storno") != 0;
        if (!gotovo) ASSERT_EQ(otisak({s("Zi_Otp"), s("Si_Otp")}), pre) << "tacka " << n;
    }
    EXPECT_TRUE(gotovo);
    EXPECT_TRUE(neuspeh);
    EXPECT_EQ(brojNota(), nota + 1);
}

// A copy of a posted, invoiced, cancelled note: a new note not posted, not cancelled, billed by
// no invoice, with the date and lines of the source renumbered from 1 and the next free ordinal
// and number of its year (the source's number is taken), opened for change.
TEST_F(OtpremnicaKomandeDb, KopijaCistiZastaviceIVeze) {
    const int zo = nota("0001/26", 1);
    Sql::izvrsi(db(), s("UPDATE Si_Otp SET So_Red_Br = So_Red_Br + 4 WHERE Zo_Id = :z"),
                {{s("z"), zo}});
    postavi(zo, "Zo_Proknjizeno_Rob", -1);
    postavi(zo, "Zo_Proknjizeno_Fin", -1);
    postavi(zo, "Zo_Storno", -1);
    postavi(zo, "Zir_Id", racun(3));
    F_Otpremnica_Lista f;
    f.Show();
    EXPECT_TRUE(pokreni(f, "mnuKopiranje"));
    ASSERT_EQ(brojNota(), 2);
    const int kopija = id("SELECT MAX(Zo_Id) FROM Zi_Otp");
    ASSERT_EQ(dijalozi.size(), 1u);
    EXPECT_EQ(dijalozi[0], std::pair(1, kopija));
    EXPECT_EQ(f.tekuciId(), kopija);
    for (const char* k : {"Zo_Proknjizeno_Rob", "Zo_Proknjizeno_Fin", "Zo_Storno", "Zir_Id"})
        EXPECT_EQ(kolona(kopija, k), 0) << k;
    EXPECT_EQ(kolona(kopija, "Zo_Red_Br"), 2);
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Zo_Br_Dok FROM Zi_Otp WHERE Zo_Id = :z"), {{s("z"), kopija}})
            .toString(),
        s("0002/26"));
    RecordSet st = Sql::upit(db(),
                             s("SELECT So_Red_Br, So_Kolicina FROM Si_Otp WHERE Zo_Id = :z "
                               "ORDER BY So_Red_Br"),
                             {{s("z"), kopija}});
    ASSERT_EQ(st.RecordCount(), 2);
    EXPECT_EQ(st.value(0).toInt(), 1);
    EXPECT_NEAR(st.value(1).toDouble(), 3.333, 1e-9);
    st.MoveNext();
    EXPECT_EQ(st.value(0).toInt(), 2);
}

// The forced flag: posted without any stock movement; the item grid then takes no typing.
TEST_F(OtpremnicaKomandeDb, NasilnoKnjizenje) {
    const int zo = nota("0001/26", 1);
    sesija().blnServisniRezim = true;
    F_Otpremnica_Lista f;
    f.Show();
    const QString pre = otisak();
    EXPECT_TRUE(pokreni(f, "mnuNasilnoKnjizenje"));
    EXPECT_NE(kolona(zo, "Zo_Proknjizeno_Rob"), 0);
    EXPECT_EQ(otisak(), pre);
    EXPECT_FALSE(f.NijeProknjizena());
    EXPECT_TRUE(pokreni(f, "mnuNasilnoRasknjizavanje"));
    EXPECT_EQ(kolona(zo, "Zo_Proknjizeno_Rob"), 0);
    EXPECT_TRUE(f.NijeProknjizena());
}

// An invoice from the note: its lines and revenue lines made, the row showing its ordinal, and
// the same command on the same note refused right after.
TEST_F(OtpremnicaKomandeDb, PravljenjeRacuna) {
    const int zo = nota("0001/26", 1);
    F_Otpremnica_Lista f;
    f.Show();
    poruke.odgovori = {modOpsti::IzlazNe};  // the invoice register is not opened
    EXPECT_TRUE(pokreni(f, "mnuPravljenjeRacuna"));
    const int zir = kolona(zo, "Zir_Id");
    ASSERT_GT(zir, 0);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :z"), {{s("z"), zir}}), 2);
    EXPECT_GT(id(s("SELECT COUNT(*) FROM Ir_Prihodi WHERE Zir_Id = :z"), {{s("z"), zir}}), 0);
    EXPECT_EQ(f.vrednost(s("Zir_Red_Br")).toInt(),
              id(s("SELECT Zir_Red_Br FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), zir}}));
    EXPECT_GT(f.vrednost(s("Zir_Red_Br")).toInt(), 0);
    poruke.poruke.clear();
    EXPECT_TRUE(pokreni(f, "mnuPravljenjeRacuna"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Ova otpremnica je ve} fakturisana!"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac"), 1);
}

// Posting to the ledger under "OTP", not posted to stock first: a balanced voucher of the
// rounded values with cents; unposted it leaves nothing.
TEST_F(OtpremnicaKomandeDb, KnjizenjeUFinansijsko) {
    clsKonta konta;
    const int kupci = konta.Dodaj(s("2040"), s("K"), {}, false, false, false);
    const int prihod = konta.Dodaj(s("6040"), s("P"), {}, false, false, false);
    const int dokId = id("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'OTP'");
    clsShemeKnjizenja sh;
    const int zh = sh.Dodaj(dokId);
    ASSERT_GT(zh, 0);
    for (const auto& [kon, dug] : {std::pair{kupci, true}, std::pair{prihod, false}}) {
        clsShemeKnjizenja::Stavka st;
        st.Kon_Id = kon;
        st.Ke_Id = id(s("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = "
                        "'ROBA - PRODAJNA VREDNOST'"),
                      {{s("d"), dokId}});
        st.Sh_Dugovna = dug;
        st.Sh_Potrazna = !dug;
        st.Sh_Predznak = s("+");
        ASSERT_GT(sh.DodajStavku(zh, st), 0);
    }
    const int zo = nota("0001/26", 1);
    F_Otpremnica_Lista f;
    f.Show();
    EXPECT_TRUE(pokreni(f, "mnuKnjizenjeFin"));
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(s("Zo_Proknjizeno_Fin"))));
    EXPECT_EQ(kolona(zo, "Zo_Proknjizeno_Rob"), 0);
    const int zkn = id(s("SELECT Zkn_Id FROM Zag_Kn WHERE Dok_Ident = :z"), {{s("z"), zo}});
    ASSERT_GT(zkn, 0);
    const auto zbir = [&](const char* kolona) {
        return broj(s("SELECT SUM(") + QLatin1String(kolona) + s(") FROM Stv_Kn WHERE Zkn_Id = :z"),
                    {{s("z"), zkn}});
    };
    const double vrednost = ZaokruziNaParno(3.333 * 99.99 * 0.9 + 7.5 * 12.40, 2);
    EXPECT_NEAR(zbir("Skn_Duguje"), vrednost, 1e-9);
    EXPECT_NEAR(zbir("Skn_Potrazuje"), vrednost, 1e-9);
    EXPECT_TRUE(pokreni(f, "mnuRasknjizavanjeFin"));
    EXPECT_EQ(kolona(zo, "Zo_Proknjizeno_Fin"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Kn"), 0);
}

}  // namespace

#include "OtpremnicaKomande_test.moc"
