// The service-billing register's prints: its two dispatch tables, the register's print entries
// (the unpaid-invoice question, print all), the members on rptIR_Dorazo point by point over one
// invoice, the euro line, the rent split, TIP 3's serial lines and cash discount, Norvo, TIP 4
// and TIP 6 under failing reads; the VAT and client layouts' line sets and pages, the e-mail in
// three parts, KOLMAR's period and due date, the payment schedule, and the foreign prints under
// "Devize" and "Dinari", at rate 0, for a natural-person buyer and over their own read of the
// lines.
#include "sales/stampa/StampaUsluga.h"
#include "core/firme/clsKomitent.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/TestKuka.h"
#include "data/modFont.h"
#include "sales/register/F_Ir_Stampa_Lista.h"
#include "sales/stampa/StampaIR_Ino.h"
#include "sales/stampa/rptIR_Ino.h"
#include "tests/sales/stampa/StampaIRDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"

#include <QAction>
#include <QRadioButton>
#include <optional>
#include <tuple>

namespace zorel {
namespace {

using stampaIR::JezikRutine;
using stampaIR::kUsluge;

QString prikazUsluga(const char* t) { return modFont::ZaPrikaz(s(t)); }

TEST(StampaUsluga, TabeleRutina) {
    struct Domaci {
        const char* tip;
        const char* rutina;  // nullptr: prints nothing
        bool zastavica = true;
    };
    const Domaci domaci[] = {
        {"BRODAN", "StampajIR_Norvo"},
        {"NORVO TIM", "StampajIR_Norvo"},
        {"tip 1", "StampajIR_Tip1"},
        {"KLIV", "StampajIR_Tip1"},
        {"ORBETA", "StampajIR_Tip1"},
        {"Tornal", "StampajIR_Tip1"},
        {"PALMET", "StampajIR_Tip2"},
        {"TIP 2", "StampajIR_Tip2"},
        {"QZ", "StampajIR_QZ"},
        {"SELVAR", "StampajIR_QZ"},
        {"MORIK", "StampajIR_Morik"},
        {"DORAZO", "StampajIR_Dorazo"},
        {"ZEMBA", "StampajIR_Zemba", false},
        {"BREM", "StampajIR_Brem"},
        {"BRAVEN", "StampajIR_Tip3"},
        {"TIP 3", "StampajIR_Tip3"},
        {"BRENVIK", "StampajIR_Tip4"},
        {"DERNA", "StampajIR_Tip4"},
        {"TIP 4", "StampajIR_Tip4"},
        {"PELIKA", "StampajIR_Pelika"},
        {"FISKAL", "StampajIR_Fiskal"},
        {"SALTENA", "StampajIR_Saltena"},
        {"TIP 5", "StampajIR_Tip5"},
        {"TIP 6", "StampajIR_Tip6"},
        {"PASOR", nullptr},
        {"RUDALOV", nullptr},
        {"RAMIN", nullptr},
        {"STOLAN", nullptr},
        {"DUV", nullptr},
        {"KAMBOR", nullptr},
        {" TIP 1", nullptr},
        {"", nullptr},
    };
    for (const Domaci& c : domaci) {
        const auto r = stampaIR::RutinaUsluga(s(c.tip));
        if (!c.rutina) {
            EXPECT_FALSE(r) << c.tip;
            continue;
        }
        ASSERT_TRUE(r) << c.tip;
        EXPECT_EQ(r->rutina, kUsluge + s(c.rutina)) << c.tip;
        EXPECT_EQ(r->zastavicaKomande, c.zastavica) << c.tip;
    }
    struct Strani {
        const char* tip;
        const char* rutina;
        JezikRutine jezik = JezikRutine::Nema;
    };
    const Strani strani[] = {
        {"KRESIN", "StampajIR_KreSin_Ino"},
        {"BRAVEN", "StampajIR_Tip3_Ino", JezikRutine::Interfejs},
        {"ORBETA", "StampajIR_Tip1_Ino"},
        {"QZ", "StampajIR_Tip2_Ino", JezikRutine::Interfejs},
        {"DORAZO", "StampajIR_Tip2_Ino", JezikRutine::Interfejs},
        {"MORIK", "StampajIR_Tip2_Ino", JezikRutine::Interfejs},
        {"SELVAR", "StampajIR_Tip2_Ino", JezikRutine::Interfejs},
        {"KLIV", "StampajIR_Tip1_Ino"},
        {"ramin", "StampajIR_Tip2_Ino", JezikRutine::Interfejs},
        {"PALMET", "StampajIR_Palmet_Ino", JezikRutine::Izabrani},
        {"PELIKA", "StampajIR_Pelika_Ino"},
        {"KOLMAR", "StampajIR_Kolmar_Ino"},
        {"TORNAL", "StampajIR_Tip1_Ino"},
        {"TIP 1", "StampajIR_Tip1_Ino"},
        {"TIP 2", "StampajIR_Tip2_Ino", JezikRutine::Izabrani},
        {"TIP 3", "StampajIR_Tip3_Ino", JezikRutine::Izabrani},
        {"TIP 4", "StampajIR_Tip4_Ino"},
        {"BREM", nullptr},
        {"ZEMBA", nullptr},
    };
    for (const Strani& c : strani) {
        const auto r = stampaIR::RutinaUslugaIno(s(c.tip));
        if (!c.rutina) {
            EXPECT_FALSE(r) << c.tip;
            continue;
        }
        ASSERT_TRUE(r) << c.tip;
        EXPECT_EQ(r->rutina, kUsluge + s(c.rutina)) << c.tip;
        EXPECT_EQ(r->jezik, c.jezik) << c.tip;
    }
    // The routines built here stand under this register's keys, apart from the invoice
    // register's of the same names.
    const QStringList sve = stampaIR::RutineUsluga();
    for (const char* ime :
         {"StampajIR_Dorazo", "StampajIR_Tip1", "StampajIR_Tip2", "StampajIR_QZ", "StampajIR_Morik",
          "StampajIR_Zemba", "StampajIR_Brem", "StampajIR_Tip3", "StampajIR_Norvo",
          "StampajIR_Tip4", "StampajIR_Pelika"}) {
        EXPECT_TRUE(sve.contains(kUsluge + s(ime))) << ime;
        EXPECT_NE(stampaIR::nadjiRutinu(kUsluge + s(ime)), nullptr) << ime;
    }
    // Every routine the two tables name is built.
    for (const QString& ime : sve)
        EXPECT_NE(stampaIR::nadjiRutinu(ime), nullptr) << ime.toStdString();
    double zbir = 0;
    for (const stampaIR::DeoZakupa& d : stampaIR::kDeloviZakupa) zbir += d.udeo;
    EXPECT_NEAR(zbir, 1, 1e-12);
}

class StampaUslugaDb : public StampaIRDb {
  protected:
    void TearDown() override {
        TestKuka::postavi(0);
        sesija().blnVisejezicnost = false;
        modMultiKulti::PonistiPrevode();  // the foreign prints' translations of this database
        StampaIRDb::TearDown();
    }
    // The fixture invoice: "Usluga" 7.5 @ 12.40 at 20 % without a text of its own (93,00 +
    // 18,60 = 111,60) and "Vijak" 3.333 @ 99.99 with "Opis dva".
    int racunUsluge(int plId, int flId = 0) {
        if (usluga == 0) {
            usluga = artikal("U1", "Usluga");
            vijak = artikal("R1", "Vijak");
        }
        const int z = racun(plId, flId);
        stavka(z, usluga, 7.5, 12.40);
        const int sir = stavka(z, vijak, 3.333, 99.99);
        Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Opis = 'Opis dva' WHERE Sir_Id = :s"),
                    {{s("s"), sir}});
        return z;
    }
    QString brDok(int z) {
        return Sql::skalar(db(), s("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Zir_Id = :z"),
                           {{s("z"), z}})
            .toString();
    }
    double vrednostRacuna(int z) {
        return Sql::skalar(db(), s("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"),
                           {{s("z"), z}})
            .toDouble();
    }
    // The routine of this register by name; the page it handed over, or none.
    std::optional<Predato> stampaj(const char* rutina, int zirId, int otp = 0) {
        const stampaIR::Rutina* r = stampaIR::nadjiRutinu(kUsluge + s(rutina));
        EXPECT_NE(r, nullptr) << rutina;
        if (!r) return std::nullopt;
        const std::size_t pre = predato.size();
        stampaIR::Poziv p = poziv(zirId);
        p.otp = otp;
        p.pregled = false;
        p.prikaziStavke = [this] { ++prikazano; };
        EXPECT_TRUE((*r)(p)) << rutina;
        if (predato.size() == pre) return std::nullopt;
        return predato.back();
    }
    void kurs(double k) {
        const int eur = id("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'");
        Sql::izvrsi(db(),
                    s("INSERT INTO Kursna_Lista (Val_Id, Kurs_Datum, Kurs_Srednji) VALUES (:v, "
                      ":d, :k)"),
                    {{s("v"), eur}, {s("d"), dan(2026, 6, 10)}, {s("k"), k}});
    }
    std::unique_ptr<F_Ir_Stampa_Lista> otvoriUsluge(int zirId = 0) {
        auto f = std::make_unique<F_Ir_Stampa_Lista>();
        f->lngZirId = zirId;
        f->Show();
        return f;
    }
    // "Usluga" 7.5 @ 12.40 less 10 % at 20 %: base 83,70, tax 16,74.
    void stavkaSaRabatom(int z) {
        if (usluga == 0) usluga = artikal("U1", "Usluga");
        clsSir st;
        ASSERT_TRUE(st.PostaviInicijalneVrednosti(z));
        st.lngRobId = usluga;
        st.lngPorId = 4;
        st.dblKolicina = 7.5;
        st.dblCena = 12.40;
        st.dblRabat = 10;
        ASSERT_GT(st.Dodaj(z), 0);
    }
    int usluga = 0, vijak = 0, prikazano = 0;
};

// Each member over one invoice: which buyers it takes, the empty description, the advance
// heading (after the last line, a line of its own, or none without advances), the "." behind
// the dates, the bank line, the court clause; and on every page the stored total in the
// Serbian form with no text over another.
TEST_F(StampaUslugaDb, ClanoviDorazo) {
    const int z = racunUsluge(kupac);
    const int fl = racunUsluge(0, fizicko);
    const double v = vrednostRacuna(z);
    EXPECT_NEAR(v, 111.60 + 399.92, 0.005);
    enum Naslov { Nema, Dopisan, Red };
    struct Clan {
        const char* ime;
        bool fizicko;
        const char* prviOpis;  // the line without a text of its own
        Naslov naslov;
        bool tacka;
        const char* racun;  // the bank line's object, nullptr: no letterhead
        const char* prefiks;
        const char* sud;
    };
    const Clan clanovi[] = {
        {"StampajIR_Dorazo", false, "Usluga", Dopisan, false, "lblTekRac",
         "Teku}i ra~un br: ", "U slu~aju spora nadle`an je Trgovinski sud "},
        {"StampajIR_Tip2", false, "", Nema, true, "lblTekRac",
         "Tek. ra~. br: ", "U slu~aju spora nadle`an je Trgovinski sud u "},
        {"StampajIR_QZ", true, "Usluga", Dopisan, false, "lblTekRac",
         "Tek.ra~. br: ", "U slu~aju spora nadle`an je Trgovinski sud u "},
        {"StampajIR_Morik", true, "Usluga", Dopisan, false, "lblTekRac",
         "Tek.ra~. br: ", "U slu~aju spora nadle`an je Trgovinski sud u "},
        {"StampajIR_Zemba", true, "Usluga", Red, false, nullptr, nullptr,
         "U slu~aju spora nadle`an je Trgovinski sud u "},
        {"StampajIR_Tip1", true, "Usluga", Nema, true, "lblTekRac1",
         "Tek.ra~.: ", "U slu~aju spora nadle`an je Trgovinski sud "},
        {"StampajIR_Brem", true, "Usluga", Red, false, "lblTekRac1",
         "Tek.ra~. br: ", "U slu~aju spora nadle`an je Trgovinski sud "},
    };
    const QString naslov = prikazUsluga("Avansno pla}eno:");
    for (const Clan& c : clanovi) {
        SCOPED_TRACE(c.ime);
        EXPECT_EQ(stampaj(c.ime, fl).has_value(), c.fizicko);
        const auto p = stampaj(c.ime, z);
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->pregled);
        bool naziv = false, dopisan = false, red = false;
        for (const QString& o : p->sve("fldOpis")) {
            naziv = naziv || o == s("Usluga");
            dopisan = dopisan || (o.startsWith(s("Opis dva")) && o.contains(naslov));
            red = red || o.trimmed() == naslov;
        }
        EXPECT_EQ(naziv, *c.prviOpis != 0);
        EXPECT_EQ(dopisan, c.naslov == Dopisan);
        EXPECT_EQ(red, c.naslov == Red);
        EXPECT_EQ((*p)["txtDatum"], c.tacka ? s("10.06.2026.") : s("10.06.2026"));
        EXPECT_EQ((*p)["txtValuta"], c.tacka ? s("10.07.2026.") : s("10.07.2026"));
        if (c.racun) EXPECT_TRUE((*p)[c.racun].startsWith(prikazUsluga(c.prefiks)));
        EXPECT_TRUE((*p)["txtNadlezniSud"].startsWith(prikazUsluga(c.sud)));
        test::StraneIzgleda strane(*p->model);
        EXPECT_TRUE(strane.Ima(v)) << test::StraneIzgleda::Iznos(v).toStdString();
        EXPECT_TRUE(strane.Ima(111.60));
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
    }
}

// The euro line: the value less the advances at the day's rate (12000 less 2400 at 117.5 is
// 81.70), with DORAZO's payment sentences; no line at a rate of 1. MORIK titles an invoice
// that closes an advance "KONA^AN-RA^UN br. ".
TEST_F(StampaUslugaDb, EvroLinijaIKonacanRacun) {
    const int z = racunUsluge(kupac);
    vrednost(z, 12000);
    avans(z, "7/26", 2400, true);
    const QString iznos = prikazUsluga(
        "VREDNOST FAKTURE: 81,70 EUR prera~unato po srednjem kursu NBS 1 EUR = 117,5000 RSD.");
    for (const char* ime : {"StampajIR_Dorazo", "StampajIR_Tip1"}) {
        const auto p = stampaj(ime, z);
        ASSERT_TRUE(p);
        EXPECT_FALSE((*p)["txtIznosUEvrima"].contains(s("EUR"))) << ime;
    }
    kurs(117.5);
    const auto d = stampaj("StampajIR_Dorazo", z);
    ASSERT_TRUE(d);
    EXPECT_TRUE((*d)["txtIznosUEvrima"].startsWith(iznos + u'\r'));
    EXPECT_TRUE((*d)["txtIznosUEvrima"].endsWith(
        prikazUsluga("Kursne razlike (zaduzenje/odobrenje) obra~una}e se po kona~noj isplati "
                     "fakture.")));
    const auto t = stampaj("StampajIR_Tip1", z);
    ASSERT_TRUE(t);
    EXPECT_EQ((*t)["txtIznosUEvrima"], iznos);
    const auto m = stampaj("StampajIR_Morik", z);
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)["lblRacun"], QString(prikazUsluga("KONA^AN-RA^UN br. ") + brDok(z)));
    // The advance line: quantity 0, its value, tax and base negative.
    const std::vector<QString> vrednosti = t->sve("fldIznosSaPDV");
    ASSERT_FALSE(vrednosti.empty());
    EXPECT_EQ(vrednosti.back(), s("-2.400,00"));
    EXPECT_EQ(t->sve("fldIznosPDV").back(), s("-400,00"));
}

// The three title rules: by delivery notes (DORAZO), by goods lines (QZ; SELVAR's control and
// invoicing signatures on a services-only invoice) and by asking (TIP 1).
TEST_F(StampaUslugaDb, NasloviPoPravilima) {
    const int z = racunUsluge(kupac);
    const auto vrsta = [&](const char* trId) {
        Sql::izvrsi(db(), s("UPDATE Roba SET Tr_Id = ") + s(trId));
    };
    struct Slucaj {
        const char* ime;
        const char* tip;
        const char* trId;  // 1: services, 13: goods
        int otp, opcija;
        bool otpremnica;
        const char* brojLK;  // nullptr: not checked
    };
    const Slucaj slucajevi[] = {
        {"StampajIR_Dorazo", "DORAZO", "1", 0, 0, true, nullptr},
        {"StampajIR_Dorazo", "DORAZO", "1", 1, 0, false, nullptr},
        {"StampajIR_QZ", "QZ", "13", 0, 0, true, nullptr},
        {"StampajIR_QZ", "QZ", "13", 1, 0, false, nullptr},
        {"StampajIR_QZ", "QZ", "1", 0, 0, false, nullptr},
        {"StampajIR_QZ", "SELVAR", "1", 0, 0, false, "Kontrolisao:"},
        {"StampajIR_Tip1", "TIP 1", "13", 0, 2, true, nullptr},
        {"StampajIR_Tip1", "TIP 1", "13", 0, 0, false, nullptr},
        {"StampajIR_Tip1", "TIP 1", "13", 2, 2, false, nullptr},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.tip) + " " + c.trId + " " + std::to_string(c.otp));
        sesija().strTipIR = s(c.tip);
        vrsta(c.trId);
        opcija = c.opcija;
        const auto p = stampaj(c.ime, z, c.otp);
        ASSERT_TRUE(p);
        EXPECT_EQ((*p)["lblRacun"],
                  QString(prikazUsluga(c.otpremnica ? "RA^UN-OTPREMNICA br. " : "RA^UN br. ") +
                          brDok(z)));
        EXPECT_EQ((*p)["txtRobuPrimio"] != s("-"), c.otpremnica);
        if (c.brojLK) {
            EXPECT_EQ((*p)["txtBrojLK"], s(c.brojLK));
            EXPECT_EQ((*p)["lblRobuIzdao"], s("Fakturisao:"));
        }
    }
}

// BREM splits a rent item ("zakup" in any letter case) into its four cost lines that carry the
// item's whole base, tax and value; "Zakup kancelarije" is an ordinary line; "]irilica" prints
// the lines in Cyrillic, the heading line in Latin.
TEST_F(StampaUslugaDb, ZakupBrem) {
    const int zakup = artikal("ZK", "zakup"), kancelarija = artikal("ZK2", "Zakup kancelarije");
    const int z = racun(kupac);
    stavka(z, zakup, 2, 1000);
    stavka(z, kancelarija, 3.333, 99.99);
    sesija().strTipIR = s("BREM");
    const auto p = stampaj("StampajIR_Brem", z);
    ASSERT_TRUE(p);
    const std::vector<QString> opisi = p->sve("fldOpis");
    ASSERT_EQ(opisi.size(), 6u);
    const char* delovi[] = {"Tro{kovi obezbe}enja poslovnog prostora (18,15 %)",
                            "Tro{kovi osiguranja (2,41 %)",
                            "Tro{kovi ~i{}enja i odr`avanja objekta (18,36 %)", "Zakup (61,08 %)"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(opisi[i], prikazUsluga(delovi[i]));
    EXPECT_EQ(opisi[4], s("Zakup kancelarije"));
    const std::vector<QString> cene = p->sve("fldCena");
    ASSERT_GE(cene.size(), 5u);
    EXPECT_EQ(std::vector<QString>(cene.begin(), cene.begin() + 4),
              (std::vector<QString>{s("181,50"), s("24,10"), s("183,60"), s("610,80")}));
    EXPECT_EQ(cene[4], s("99,99"));
    const auto zbir = [&](const char* polje) {
        double x = 0;
        const std::vector<QString> v = p->sve(polje);
        for (int i = 0; i < 4; ++i) x += QString(v[i]).remove(u'.').replace(u',', u'.').toDouble();
        return x;
    };
    EXPECT_NEAR(zbir("fldIznosBezPDV"), 2000, 0.005);
    EXPECT_NEAR(zbir("fldIznosPDV"), 400, 0.005);
    EXPECT_NEAR(zbir("fldIznosSaPDV"), 2400, 0.005);
    const std::vector<QString> rbr = p->sve("fldRbr");
    ASSERT_GE(rbr.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rbr[i], s("1"));
    EXPECT_EQ(rbr[4], s("2"));
    test::StraneIzgleda strane(*p->model);
    strane.SamoSrpskiBrojevi();
    strane.BezPreklapanja();
    EXPECT_TRUE(strane.Ima(vrednostRacuna(z)));

    opcija = 2;
    const auto c = stampaj("StampajIR_Brem", z);
    ASSERT_TRUE(c);
    const std::vector<QString> cirilicom = c->sve("fldOpis");
    ASSERT_EQ(cirilicom.size(), 6u);
    EXPECT_TRUE(cirilicom[3].startsWith(QString::fromUtf8("Закуп"))) << cirilicom[3].toStdString();
}

// Members' own points: QZ and MORIK print the prices with their most decimals (12.5 and 3.125:
// three), DORAZO with the layout's two; TIP 1 labels the supply by what the lines are; TIP 2
// asks whether the invoice is valid without stamp and signature.
TEST_F(StampaUslugaDb, DodaciClanova) {
    const int a = artikal("A1", "Prevoz"), b = artikal("B1", "Vijak");
    const int z = racun(kupac);
    stavka(z, a, 3.333, 12.5);
    stavka(z, b, 7.5, 3.125);
    const std::pair<const char*, std::vector<QString>> cene[] = {
        {"StampajIR_QZ", {s("12,500"), s("3,125")}},
        {"StampajIR_Morik", {s("12,500"), s("3,125")}},
        {"StampajIR_Dorazo", {s("12,50"), s("3,12")}}};  // half to even
    for (const auto& [ime, ocekivano] : cene) {
        const auto p = stampaj(ime, z);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->sve("fldCena"), ocekivano) << ime;
    }

    struct Promet {
        const char *trA, *trB;
        const char *lblDPO, *lblMesto;
        bool reklamacije;
    };
    const Promet prometi[] = {
        {"1", "1", "Datum prometa usluga:", "Mesto prometa usluga:", false},
        {"13", "13", "Datum prometa dobara:", "Mesto prometa dobara:", true},
        {"1", "13", "Dat.prom. dobara i usluga:", "Mesto prom. dobara i usluga:", true},
    };
    for (const Promet& c : prometi) {
        SCOPED_TRACE(c.lblDPO);
        for (const auto& [rob, tr] : {std::pair{a, c.trA}, std::pair{b, c.trB}})
            Sql::izvrsi(db(), s("UPDATE Roba SET Tr_Id = ") + s(tr) + s(" WHERE Rob_Id = :r"),
                        {{s("r"), rob}});
        const auto p = stampaj("StampajIR_Tip1", z);
        ASSERT_TRUE(p);
        EXPECT_EQ((*p)["lblDPO"], s(c.lblDPO));
        EXPECT_EQ((*p)["lblMestoPrometaDobara"], s(c.lblMesto));
        EXPECT_EQ((*p)["lblReklamacije"] != s("-"), c.reklamacije);
    }

    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Odgovorno_Lice = 'Ana' WHERE Zir_Id = :z"),
                {{s("z"), z}});
    for (const int odgovor : {modOpsti::IzlazDa, modOpsti::IzlazNe}) {
        poruke.poruke.clear();
        poruke.odgovori = {odgovor};
        const auto p = stampaj("StampajIR_Tip2", z);
        ASSERT_TRUE(p);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Ra~un je punova`an bez pe~ata i potpisa ?"));
        EXPECT_EQ((*p)["txtOdgovornoLice"],
                  odgovor == modOpsti::IzlazDa ? s("ODGOVORNO LICE ZA FAKTURISANJE: Ana") : s("-"));
    }
}

// TIP 1 under the value exactly "TORNAL": no letterhead, the payment kind as stored; under the
// business kind "ZALMO": no court clause, and the script question ("]irilica" prints the lines in
// Cyrillic, the e-mail line stays Latin).
TEST_F(StampaUslugaDb, Tip1TornalIZalmo) {
    const int z = racunUsluge(kupac);
    Sql::izvrsi(db(),
                s("UPDATE Zi_Rac SET Zir_Br_Dok = '00123/11', Npl_Id = (SELECT Npl_Id FROM "
                  "Nacin_Placanja WHERE Npl_Oznaka = 'V') WHERE Zir_Id = :z"),
                {{s("z"), z}});
    sesija().strTipIR = s("TORNAL");
    const auto t = stampaj("StampajIR_Tip1", z);
    ASSERT_TRUE(t);
    EXPECT_EQ((*t)["txtNacinPlacanja"], prikazUsluga("Na~in pla}anja: Virmanski"));
    EXPECT_EQ((*t)["txtEmail1"], s("-"));

    sesija().strTipIR = s("TIP 1");
    sesija().strVrstaDelatnosti = s("ZALMO");
    opcija = 2;
    const auto c = stampaj("StampajIR_Tip1", z);
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)["txtNadlezniSud"].trimmed(), QString());
    EXPECT_EQ(c->sve("fldOpis").front(), QString::fromUtf8("Услуга"));
    EXPECT_TRUE((*c)["txtEmail1"].startsWith(s("E-mail: ")));
}

// TIP 3: serial numbers under their line, the amount due in words and the cash discount taken
// off the value less the advances; Norvo prints only legal persons, without discount.
TEST_F(StampaUslugaDb, Tip3INorvo) {
    const int z = racunUsluge(kupac);
    const double v = vrednostRacuna(z);
    const int sir = id(s("SELECT MIN(Sir_Id) FROM Si_Rac WHERE Zir_Id = :z"), {{s("z"), z}});
    for (const char* broj : {"S1", "S2"}) serijskiBroj(usluga, broj, sir);
    avans(z, "7/26", 120, true);
    Sql::izvrsi(db(),
                s("INSERT INTO Kassas_Konto (Kom_Id, Zir_Id, Ksk_Za_Valutu, Ksk_Rok_Do, "
                  "Ksk_Procenat) VALUES (1, :z, -1, 10, 2)"),
                {{s("z"), z}});
    const auto p = stampaj("StampajIR_Tip3", z);
    ASSERT_TRUE(p);
    const std::vector<QString> opisi = p->sve("fldOpis");
    ASSERT_GE(opisi.size(), 3u);
    EXPECT_EQ(opisi[0], s("Usluga\r\nSer.br. S1, S2"));
    EXPECT_TRUE(opisi[1].contains(prikazUsluga("Avansno pla}eno:")));
    EXPECT_EQ((*p)["txtUValuti"], test::StraneIzgleda::Iznos((v - 120) * 0.98));
    EXPECT_EQ((*p)["txtSlovima"], modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(
                                      v - 120, s("dinara"), s("para"))));
    test::StraneIzgleda strane(*p->model);
    strane.SamoSrpskiBrojevi();
    strane.BezPreklapanja();

    const auto n = stampaj("StampajIR_Norvo", z);
    ASSERT_TRUE(n);
    for (const QString& o : n->sve("fldOpis"))  // its own text only, no serial numbers
        EXPECT_FALSE(o.contains(s("Usluga")) || o.contains(s("Ser.br."))) << o.toStdString();
    EXPECT_EQ((*n)["txtPIBKupca"], s("PIB: 101"));
    EXPECT_EQ((*n)["txtDatum"], s("10.06.2026"));
    EXPECT_TRUE(test::StraneIzgleda(*n->model).Ima(v));
    EXPECT_FALSE(stampaj("StampajIR_Norvo", racunUsluge(0, fizicko)));
}

// TIP 4 under a failing read at every data call in turn: the print ends with the frame's
// message and hands nothing over, or hands the whole invoice over without one; the items are
// reloaded either way.
TEST_F(StampaUslugaDb, Tip4NeuspeliCitanje) {
    const int z = racunUsluge(kupac);
    avans(z, "7/26", 120, true);
    const double v = vrednostRacuna(z);
    for (const char* rutina : {"StampajIR_Tip4", "StampajIR_Tip6"}) {
        SCOPED_TRACE(rutina);
        // TIP 6 prints the stored total (no advance rows).
        const double zaUplatu = s(rutina) == s("StampajIR_Tip6") ? v + 120 : v;
        int celih = 0;
        for (int n = 1; n < 200 && celih == 0; ++n) {
            SCOPED_TRACE(n);
            poruke.poruke.clear();
            prikazano = 0;
            const std::size_t pre = predato.size();
            const stampaIR::Rutina* r = stampaIR::nadjiRutinu(kUsluge + s(rutina));
            ASSERT_NE(r, nullptr);
            stampaIR::Poziv p = poziv(z);
            p.pregled = false;
            p.prikaziStavke = [this] { ++prikazano; };
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const bool ok = (*r)(p);
            const bool pukao = TestKuka::brojTacaka() >= n;
            TestKuka::postavi(0);
            EXPECT_EQ(prikazano, 1);
            bool poruka = false;
            for (const auto& m : poruke.poruke)
                if (m.tekst.contains(s("nije od{tampan"))) poruka = true;
            if (predato.size() == pre) {
                EXPECT_TRUE(poruka);
                EXPECT_FALSE(ok);
                continue;
            }
            EXPECT_FALSE(poruka);
            EXPECT_TRUE(ok);
            EXPECT_TRUE(test::StraneIzgleda(*predato.back().model).Ima(zaUplatu - 120));
            if (!pukao) ++celih;
        }
        EXPECT_EQ(celih, 1);
    }
}

// The register's entries: an empty register prints nothing; the unpaid-invoice question over
// "FAKTURNO OGRANICENJE" (two unpaid: none, three: asked); a value that prints nothing says
// nothing; the foreign print takes the language chooser under "VISEJEZICNOST".
TEST_F(StampaUslugaDb, UlaziRegistra) {
    const int z = racunUsluge(kupac);
    sesija().strTipIR = s("dorazo");
    auto f = otvoriUsluge(z);
    ASSERT_EQ(f->tekuciId(), z);
    sesija().lngFakturnoOgranicenje = 2;
    vrednost(racun(kupac), 50);  // a second unpaid invoice
    f->findChild<QAction*>(s("tlbPDV"))->trigger();
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_TRUE(predato[0].pregled);

    vrednost(racun(kupac), 50);  // a third
    poruke.odgovori = {modOpsti::IzlazNe};
    f->StampajRacun(true);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              s("Kupac ima nepla}enih ra~una: 3. Jeste li sigurni da `elite od{tampati ra~un?"));
    EXPECT_EQ(predato.size(), 1u);
    sesija().lngFakturnoOgranicenje = 0;

    // PASOR prints nothing and says nothing; TIP 5 asks its preview question and prints.
    const std::pair<const char*, const char*> vrednosti[] = {
        {"PASOR", nullptr}, {"TIP 5", "@elite li da vidite kako izgleda {tampa pre {tampanja ?"}};
    for (const auto& [tip, poruka] : vrednosti) {
        poruke.poruke.clear();
        sesija().strTipIR = s(tip);
        f->StampajRacun(true);
        ASSERT_EQ(poruke.poruke.size(), poruka ? 1u : 0u) << tip;
        if (poruka) EXPECT_EQ(poruke.poruke[0].tekst, s(poruka));
    }
    EXPECT_EQ(predato.size(), 2u);

    // The foreign print of a home-currency invoice (rate 0) stops on the rate's warning.
    poruke.poruke.clear();
    sesija().strTipIR = s("TIP 1");
    sesija().blnVisejezicnost = true;
    f->findChild<QAction*>(s("tlbDevizni"))->trigger();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Kurs za ra~un niste uneli!"));
    EXPECT_EQ(predato.size(), 2u);
}

// Print all from the current invoice: "Da" prints straight to the printer (ZEMBA still in the
// viewer), "Ne" goes on, "Odustajem" stops.
TEST_F(StampaUslugaDb, StampaSvih) {
    for (int i = 0; i < 3; ++i) racunUsluge(kupac);
    auto f = otvoriUsluge();
    ASSERT_EQ(f->brojRedova(), 3);
    sesija().strTipIR = s("QZ");
    f->PostaviRed(0);
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe, modOpsti::IzlazDa};
    f->findChild<QAction*>(s("mnuStampaSvih"))->trigger();
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_TRUE(poruke.poruke[0].tekst.startsWith(s("@elite li od{tampati ra~un br. ")));
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_FALSE(predato[0].pregled);
    EXPECT_FALSE(predato[1].pregled);

    sesija().strTipIR = s("ZEMBA");
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazOdustajem};
    f->PostaviRed(1);
    f->StampaSvihRacuna();
    EXPECT_EQ(poruke.poruke.size(), 2u);
    ASSERT_EQ(predato.size(), 3u);
    EXPECT_TRUE(predato[2].pregled);
    EXPECT_EQ(f->tekuciRed(), 2);
}

// The VAT and client layouts' line sets over one invoice: "Usluga" 7.5 @ 12.40 less 10 % at 20 %
// without a text of its own (base 83,70, tax 16,74), "Vijak" 3.333 @ 99.99 with "Opis dva", a line
// of quantity 0, and an advance of 120 at 20 %; the heading and the advance rows by layout.
TEST_F(StampaUslugaDb, LinijeUsluga) {
    using stampaIR::IzgledUsluge;
    const int bez = racunUsluge(kupac);
    const int z = racun(kupac);
    stavkaSaRabatom(z);
    const int opis = stavka(z, vijak, 3.333, 99.99);
    Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Opis = 'Opis dva' WHERE Sir_Id = :s"),
                {{s("s"), opis}});
    const int nula = stavka(z, vijak, 1, 5.55);
    Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Kolicina = 0 WHERE Sir_Id = :s"), {{s("s"), nula}});
    clsSir().SumirajVrednosti(z);
    avans(z, "7/26", 120, true);

    struct Slucaj {
        IzgledUsluge v;
        bool opisIliNaziv;  // the article's name for a line without a text of its own
        bool bezRabata;     // discount 0, base price × quantity
        int redovaSaAvansom, redovaBez;
        bool naslovDopisan;  // the heading ends the last item's text
    };
    const Slucaj slucajevi[] = {
        {IzgledUsluge::PDV, true, false, 4, 2, true},
        {IzgledUsluge::Fiskal, false, true, 5, 3, false},
        {IzgledUsluge::Velmarta, false, true, 3, 2, false},
        {IzgledUsluge::Tip6, true, false, 3, 2, false},
        {IzgledUsluge::Kolmar, false, false, 4, 2, true},
        {IzgledUsluge::Sevra, false, false, 4, 2, true},
        {IzgledUsluge::Saltena, true, false, 3, 2, false},
        {IzgledUsluge::Tip5, false, false, 3, 2, false},
    };
    const QString naslov = s("Avansno pla}eno:");
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(int(c.v));
        stampaIR::LinijeRacuna l = stampaIR::LinijeUsluga(poziv(z), c.v);
        RecordSet& r = l.tabela.skup();
        ASSERT_EQ(r.RecordCount(), c.redovaSaAvansom);
        r.MoveFirst();
        EXPECT_EQ(r.value(s("Opis")).toString(), c.opisIliNaziv ? s("Usluga") : QString());
        EXPECT_NEAR(r.value(s("Rabat")).toDouble(), c.bezRabata ? 0 : 10, 1e-9);
        EXPECT_NEAR(r.value(s("Osnovica")).toDouble(), c.bezRabata ? 93.00 : 83.70, 0.005);
        EXPECT_NEAR(r.value(s("Porez")).toDouble(), 16.74, 0.005);
        EXPECT_NEAR(r.value(s("Stopa")).toDouble(), 20, 1e-9);
        r.MoveNext();
        EXPECT_EQ(r.value(s("Opis")).toString().startsWith(s("Opis dva")), true);
        r.MoveNext();
        EXPECT_NEAR(r.value(s("Kolicina")).toDouble(), 0, 1e-9);
        EXPECT_EQ(r.value(s("Opis")).toString().contains(naslov), c.naslovDopisan);
        if (c.redovaSaAvansom > 3) {
            r.MoveLast();
            EXPECT_EQ(r.value(s("Opis")).toString(), s("Avansni ra~un br. 7/26"));
            EXPECT_NEAR(r.value(s("Vrednost")).toDouble(), -120, 0.005);
            EXPECT_NEAR(r.value(s("Porez")).toDouble(), -20, 0.005);
            EXPECT_NEAR(r.value(s("Osnovica")).toDouble(), -100, 0.005);
            EXPECT_TRUE(r.value(s("Jm")).toString().isEmpty());
            const bool nule = c.v == IzgledUsluge::Kolmar || c.v == IzgledUsluge::Sevra;
            EXPECT_EQ(r.value(s("Cena")).isNull(), !nule);
            if (c.v == IzgledUsluge::Fiskal) {
                r.MovePrevious();  // the heading's row of its own, every other field empty
                EXPECT_EQ(r.value(s("Opis")).toString(), okvirStampe::kCrLf + okvirStampe::kCrLf +
                                                             naslov + okvirStampe::kCrLf +
                                                             okvirStampe::kCrLf);
                EXPECT_TRUE(r.value(s("Kolicina")).isNull());
                EXPECT_TRUE(r.value(s("Vrednost")).isNull());
            }
        }
        // Without advances: PDV's heading still, Fiskal's row of its own still, KOLMAR's none.
        stampaIR::LinijeRacuna b = stampaIR::LinijeUsluga(poziv(bez), c.v);
        RecordSet& rb = b.tabela.skup();
        EXPECT_EQ(rb.RecordCount(), c.redovaBez);
        rb.MoveLast();
        EXPECT_EQ(rb.value(s("Opis")).toString().contains(naslov),
                  c.v == IzgledUsluge::PDV || c.v == IzgledUsluge::Fiskal);
    }
}

// Each VAT and client print over an invoice with an advance: the amount due on the page in the
// Serbian form, no text over another, and each layout's own texts.
TEST_F(StampaUslugaDb, StraneUsluga) {
    const int z = racunUsluge(kupac);
    avans(z, "7/26", 120, true);
    const double v = vrednostRacuna(z);
    struct Slucaj {
        const char* rutina;
        double zaUplatu;
        std::vector<std::pair<const char*, const char*>> tekstovi;
    };
    const Slucaj slucajevi[] = {
        {"StampajIR_PDV",
         v - 120,
         {{"lblRacun", "RA^UN OTPREMNICA BR:"},
          {"lblUkupnoSaPDV", "Ukupan iznos sa PDV-om"},
          {"txtRobuPrimio", "Robu primio"},
          {"txtPIB", "PIB:101"}}},
        {"StampajIR_Fiskal", v - 120, {{"txtPIB", "PIB:101"}}},
        {"StampajIR_Velmarta", v, {{"lblPorezNaUsluge", "Iznos PDV-a po posebnoj stopi 8%"}}},
        {"StampajIR_Tip6", v, {{"txtPIB", "PIB: 101"}, {"txtRacunJePunovazan", "-"}}},
        {"StampajIR_Kolmar", v - 120, {{"txtNijeBiloAvansa", "-"}, {"txtPIBKupca", "PIB: 101"}}},
        {"StampajIR_Sevra", v - 120, {{"txtNijeBiloAvansa", "-"}}},
        {"StampajIR_Saltena", v, {{"txtNapomenaOPO", "nema"}}},
        {"StampajIR_Tip5", v, {{"lblRacun", "RA^UN OTPREMNICA BR:"}, {"txtPIB", "PIB: 101"}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.rutina);
        const auto p = stampaj(c.rutina, z);
        ASSERT_TRUE(p);
        test::StraneIzgleda strane(*p->model);
        EXPECT_TRUE(strane.Ima(c.zaUplatu));
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
        EXPECT_FALSE((*p)["txtSlovima"].trimmed().isEmpty());
        EXPECT_NE((*p)["txtSlovima"], s("-"));
        for (const auto& [ime, tekst] : c.tekstovi)
            EXPECT_EQ((*p)[ime], QString::fromUtf8(tekst) == s("-") ? s("-") : prikazUsluga(tekst))
                << ime;
    }
    // With delivery notes and without an advance: "RA^UN BR:", no delivery lines, no total with
    // tax apart; KOLMAR's note of no advances.
    const int bez = racunUsluge(kupac);
    const auto pdv = stampaj("StampajIR_PDV", bez, 1);
    ASSERT_TRUE(pdv);
    EXPECT_EQ((*pdv)["lblRacun"], prikazUsluga("RA^UN BR:"));
    EXPECT_EQ((*pdv)["txtMajmun"], s("@"));  // the character 170 of the layouts' fonts
    EXPECT_EQ((*pdv)["txtRobuPrimio"], s("-"));
    EXPECT_EQ((*pdv)["lblUkupnoSaPDV"], s("-"));
    EXPECT_NE(stampaj("StampajIR_Kolmar", bez)->operator[]("txtNijeBiloAvansa"), s("-"));
    // A natural-person buyer: nothing on KOLMAR, the person with "JMBG: " on the VAT layouts.
    const int fl = racunUsluge(0, fizicko);
    EXPECT_FALSE(stampaj("StampajIR_Kolmar", fl));
    for (const char* rutina : {"StampajIR_PDV", "StampajIR_Tip6"}) {
        const auto f = stampaj(rutina, fl);
        ASSERT_TRUE(f) << rutina;
        EXPECT_EQ((*f)["txtPIB"], s("JMBG: 0101")) << rutina;
        EXPECT_EQ((*f)["txtNaziv"], prikazUsluga("Petrovi} Ana")) << rutina;
    }
    // A firm outside the VAT system: VELMARTA hides the tax labels and sums and says so; PDV's
    // exemption note names the firm.
    const int firma = stampaIR::UcitajFirmu().plId;
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PDV = 0 WHERE Pl_Id = :p"), {{s("p"), firma}});
    clsKomitent::deljeni().Vidi(1);
    ASSERT_FALSE(stampaIR::FirmaUPDV());
    const auto vel = stampaj("StampajIR_Velmarta", z);
    ASSERT_TRUE(vel);
    EXPECT_TRUE((*vel)["lblPorezNaUsluge"].endsWith(s(" nije obveznik PDV-a.")));
    EXPECT_EQ((*vel)["fldSumPorez18"], s("-"));
    EXPECT_TRUE(stampaj("StampajIR_PDV", z)
                    ->
                    operator[]("txtNapomenaOPO")
                    .endsWith(s(" NIJE OBVEZNIK PDV-a. ")));
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PDV = -1 WHERE Pl_Id = :p"), {{s("p"), firma}});
    clsKomitent::deljeni().Vidi(1);

    // TIP 6's validity question: "Da" shows the text and the responsible person.
    poruke.odgovori = {modOpsti::IzlazDa};
    const auto t6 = stampaj("StampajIR_Tip6", z);
    ASSERT_TRUE(t6);
    EXPECT_NE((*t6)["txtRacunJePunovazan"], s("-"));
    EXPECT_TRUE((*t6)["txtOdgovornoLice"].startsWith(s("ODGOVORNO LICE ZA FAKTURISANJE: ")));
}

// The firm's e-mail in three objects, as rptIR_PDV and rptIRIno show it.
TEST(StampaUsluga, EmailUTriDela) {
    struct Slucaj {
        const char* email;
        bool pelika;
        const char* natpis;
        const char* domen;
        bool majmun;
        bool pomeren;
    };
    const Slucaj slucajevi[] = {
        {"ana@firma.rs", false, "E-mail:ana", "firma.rs", true, false},
        {"bez.znaka", false, "E-mail: - ", "bez.znaka", true, false},
        {"ana@firma.rs", true, "E-mail:ana", "firma.rs", true, true},
        {"prodaja.1@firma.rs", true, "E-mail:prodaja.1", "firma.rs", true, false},
        {"bez.znaka", true, "", "bez.znaka", false, true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.email);
        report::Izvestaj r = rptIR_Ino::napravi(rptIR_Ino::Vrsta::Ino);
        const int levo = r.objekat(s("txtKomitentEmail"))->levo;
        stampaIR::EmailUTriDela(r, s(c.email), c.pelika);
        EXPECT_EQ(r.objekat(s("lblKomitentEmail"))->tekst, s(c.natpis));
        EXPECT_EQ(r.objekat(s("txtKomitentEmail"))->tekst, s(c.domen));
        EXPECT_EQ(r.objekat(s("txtMajmun"))->tekst, QString(QChar(170)));
        EXPECT_EQ(r.objekat(s("txtMajmun"))->vidljiv, c.majmun);
        EXPECT_EQ(r.objekat(s("txtKomitentEmail"))->levo, c.pomeren ? levo - 350 : levo);
    }
}

// KOLMAR's period and due date: " dan" after a number ending in 1, nothing on the invoice day;
// "Uplatom dnevnog pazara" only for the firm's own PIB (trimmed) due on the invoice day.
TEST(StampaUsluga, RokIValutaKolmara) {
    const QDateTime d = dan(2026, 6, 10);
    const std::pair<int, const char*> rokovi[] = {{0, ""},        {1, "1 dan"},   {2, "2 dana"},
                                                  {11, "11 dan"}, {21, "21 dan"}, {30, "30 dana"}};
    for (const auto& [dani, tekst] : rokovi)
        EXPECT_EQ(stampaIR::RokPlacanjaUsluge(d, d.addDays(dani)), s(tekst)) << dani;
    struct Slucaj {
        const char* pibKupca;
        int dani;
        const char* tekst;
    };
    const Slucaj slucajevi[] = {
        {" 100 ", 0, "Uplatom dnevnog pazara"}, {"100", 3, "13.06.2026"}, {"101", 0, "10.06.2026"}};
    for (const Slucaj& c : slucajevi) {
        clsZir z;
        z.datDatum = d;
        z.datValuta = d.addDays(c.dani);
        EXPECT_EQ(stampaIR::ValutaKolmarUsluge(z, s(c.pibKupca), s("100")), s(c.tekst))
            << c.pibKupca;
    }
}

// The payment schedule: each line's share of the invoice's value at its rate, after 3 or 15
// blanks, each line ending in CR LF.
TEST(StampaUsluga, RasporedPlacanja) {
    using namespace AdoTip;
    RecordSet v =
        RecordSet::napravi({{s("Vop_Opis"), adVarChar, 50}, {s("Vop_Procenat"), adDouble, 8}});
    v.dodajRed({s("Avans"), 50.0});
    v.dodajRed({s("Ostatak"), 50.0});
    v.zavrsiUcitavanje();
    clsZir z;
    z.dblVrednost = 234.02;
    z.dblKurs = 117.01;
    EXPECT_EQ(stampaIR::RasporedPlacanja(z, v, 3), s("Avans   1,00\r\nOstatak   1,00\r\n"));
    EXPECT_EQ(stampaIR::RasporedPlacanja(z, v, 15).count(u' '), 30);
    EXPECT_TRUE(stampaIR::RasporedPlacanja(z, RecordSet(), 3).isEmpty());
}

// The foreign prints of an invoice at the rate 117: the same pages under "Devize" and "Dinari";
// the total in the currency; rate 0 stops with each member's warning; a natural-person buyer
// prints only on PELIKA.
TEST_F(StampaUslugaDb, InoUsluga) {
    if (usluga == 0) {
        usluga = artikal("U1", "Usluga");
        vijak = artikal("R1", "Vijak");
    }
    const int z = racun(kupac, 0, 117, true);
    stavka(z, usluga, 7.5, 12.40);
    stavka(z, vijak, 3.333, 99.99);
    const double v = vrednostRacuna(z);
    auto f = otvoriUsluge(z);
    const char* tipovi[] = {"KRESIN", "TIP 3",  "TIP 1",  "TIP 2",
                            "PALMET", "PELIKA", "KOLMAR", "TIP 4"};
    std::vector<std::vector<QString>> strane[2];
    for (int o = 0; o < 2; ++o) {
        f->findChild<QRadioButton*>(s(o == 0 ? "optDevize" : "optDinari"))->click();
        for (const char* tip : tipovi) {
            SCOPED_TRACE(tip);
            sesija().strTipIR = s(tip);
            const std::size_t pre = predato.size();
            f->StampajRacunIno();
            ASSERT_EQ(predato.size(), pre + 1);
            test::StraneIzgleda str(*predato.back().model);
            EXPECT_TRUE(str.Ima(v / 117));
            str.SamoSrpskiBrojevi();
            str.BezPreklapanja();
            strane[o].push_back(predato.back().sve("fldVrednost"));
        }
    }
    EXPECT_EQ(strane[0], strane[1]);

    struct Kurs {
        const char* rutina;
        const char* poruka;
    };
    const Kurs kursevi[] = {{"StampajIR_Tip2_Ino", "Kurs za ra~un niste uneli!"},
                            {"StampajIR_Palmet_Ino", "Kurs za ra~un niste uneli!"},
                            {"StampajIR_KreSin_Ino", "Kurs za ra~una niste uneli!"},
                            {"StampajIR_Pelika_Ino", "Kurs je nula"}};
    const int nula = racunUsluge(kupac);
    for (const Kurs& c : kursevi) {
        poruke.poruke.clear();
        EXPECT_FALSE(stampaj(c.rutina, nula)) << c.rutina;
        ASSERT_EQ(poruke.poruke.size(), 1u) << c.rutina;
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
    }
    const int fl = racun(0, fizicko, 117, true);
    stavka(fl, usluga, 7.5, 12.40);
    for (const char* rutina : {"StampajIR_Tip2_Ino", "StampajIR_Palmet_Ino", "StampajIR_Tip4_Ino"})
        EXPECT_FALSE(stampaj(rutina, fl)) << rutina;
    const auto pelika = stampaj("StampajIR_Pelika_Ino", fl);
    ASSERT_TRUE(pelika);
    EXPECT_EQ((*pelika)["txtNaziv"], prikazUsluga("Petrovi} Ana"));
}

// The foreign members' line values at the rate 2 for 7.5 @ 12.40 less 10 % at 20 % (dinars):
// the gross price 6,20 or the net 5,58, the base after the discount 41,85 either way, the tax as
// stored (8,37, never reduced by the discount again), and each member's description.
TEST_F(StampaUslugaDb, LinijeInoUsluga) {
    const int z = racun(kupac, 0, 2, true);
    stavkaSaRabatom(z);
    clsSir().SumirajVrednosti(z);
    struct Slucaj {
        bool neto;
        stampaIR::OpisIno opis;
        const char* tekst;
        double cena;
    };
    const Slucaj slucajevi[] = {{false, &stampaIR::OpisIliNaziv, "Usluga", 6.20},
                                {true, &stampaIR::SamoOpis, "", 5.58},
                                {true, {}, "Usluga", 5.58}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tekst);
        stampaIR::TabelaStampe t = stampaIR::LinijeIzStavki(poziv(z), 2, c.neto, false, c.opis);
        RecordSet& r = t.skup();
        ASSERT_EQ(r.RecordCount(), 1);
        EXPECT_EQ(r.value(s("Opis")).toString(), s(c.tekst));
        EXPECT_NEAR(r.value(s("Cena")).toDouble(), c.cena, 1e-9);
        EXPECT_NEAR(r.value(s("Rabat")).toDouble(), 10, 1e-9);
        EXPECT_NEAR(r.value(s("Osnovica")).toDouble(), 41.85, 1e-9);
        EXPECT_NEAR(r.value(s("Porez")).toDouble(), 8.37, 0.005);
        EXPECT_NEAR(r.value(s("Vrednost")).toDouble(), 50.22, 0.005);
    }
    // PALMET's table carries the article's code.
    stampaIR::TabelaStampe palmet = stampaIR::LinijeIzStavki(
        poziv(z), 2, false, false,
        [](stampaIR::Red& red, const RecordSet& st) {
            red.sifra = okvirStampe::Tekst(st, "Rob_Sifra");
        },
        true);
    EXPECT_EQ(palmet.skup().value(s("Sifra")).toString(), s("U1"));
}

// Every drawn item of every page: its object, place and text.
std::vector<std::tuple<int, QString, QRect, QString>> crtezUsluga(report::StranicaModel& m) {
    std::vector<std::tuple<int, QString, QRect, QString>> v;
    for (int i = 0; auto st = m.stranica(i); ++i)
        for (const report::Stavka& x : st->stavke)
            v.emplace_back(i, x.objekat, x.vrsta == report::Stavka::Linija ? QRect() : x.mesto,
                           x.vrsta == report::Stavka::Tekst ? m.tekst(x) : QString());
    return v;
}

// The foreign prints read only what they draw of the lines when no grid hands them over: the
// line tables and TIP 2's and PALMET's drawn pages are those over the register's list, at the
// rate 117.25 for lines with cents, 3.333 and 0.125 @ 99.99, a discount and a text of a line's
// own; the amounts in the currency and its total, in the Serbian form.
TEST_F(StampaUslugaDb, InoCitaSamoStampu) {
    if (usluga == 0) {
        usluga = artikal("U1", "Usluga");
        vijak = artikal("R1", "Vijak");
    }
    constexpr double kKurs = 117.25;
    const int z = racun(kupac, 0, kKurs, true);
    stavkaSaRabatom(z);
    const int opis = stavka(z, vijak, 3.333, 99.99);
    stavka(z, vijak, 0.125, 99.99);
    Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Opis = 'Opis dva' WHERE Sir_Id = :s"),
                {{s("s"), opis}});
    clsSir().SumirajVrednosti(z);
    clsSir lista;
    ASSERT_TRUE(lista.NapuniListu(z));
    const auto prekoListe = [&](stampaIR::Poziv p) {
        p.stavke = &lista.rsLista;
        return p;
    };

    // The line tables of every member's reading, column by column.
    struct Slucaj {
        const char* ime;
        bool neto;
        stampaIR::OpisIno opis;
        bool sifra;
    };
    const stampaIR::OpisIno sifra = [](stampaIR::Red& red, const RecordSet& st) {
        stampaIR::OpisIliNaziv(red, st);
        red.sifra = okvirStampe::Tekst(st, "Rob_Sifra");
    };
    const Slucaj slucajevi[] = {{"bruto", false, &stampaIR::OpisIliNaziv, false},
                                {"neto", true, &stampaIR::SamoOpis, false},
                                {"naziv", true, {}, false},
                                {"sifra", false, sifra, true}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        stampaIR::TabelaStampe sama =
            stampaIR::LinijeIzStavki(poziv(z), kKurs, c.neto, false, c.opis, c.sifra);
        stampaIR::TabelaStampe preko =
            stampaIR::LinijeIzStavki(prekoListe(poziv(z)), kKurs, c.neto, false, c.opis, c.sifra);
        RecordSet& a = sama.skup();
        RecordSet& b = preko.skup();
        ASSERT_EQ(a.RecordCount(), 3);
        ASSERT_EQ(b.RecordCount(), 3);
        for (a.MoveFirst(), b.MoveFirst(); !a.Eof(); a.MoveNext(), b.MoveNext())
            for (int k = 0; k < a.FieldCount(); ++k)
                EXPECT_EQ(a.value(k), b.value(k)) << a.value(k).toString().toStdString();
    }
    // In the currency: 0.125 @ 99.99 at 20 % is 15,00 dinars; the lines come back to the stored
    // dinar total at the rate.
    const double v = vrednostRacuna(z);
    stampaIR::TabelaStampe t = stampaIR::LinijeIzStavki(poziv(z), kKurs, false);
    RecordSet& r = t.skup();
    double dinara = 0;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) dinara += r.value(s("Vrednost")).toDouble() * kKurs;
    EXPECT_NEAR(dinara, v, 0.005);
    r.MoveLast();
    EXPECT_DOUBLE_EQ(r.value(s("Kolicina")).toDouble(), 0.125);
    EXPECT_NEAR(r.value(s("Cena")).toDouble(), 99.99 / kKurs, 1e-12);
    EXPECT_NEAR(r.value(s("Vrednost")).toDouble() * kKurs, 15.00, 0.005);

    // The drawn pages: the amounts of the lines (TIP 2 the base after the discount, PALMET with
    // the tax) and the total in the currency with its code.
    const int eur = id("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'");
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Val_Id = :v WHERE Zir_Id = :z"),
                {{s("v"), eur}, {s("z"), z}});
    const auto iznos = [](double x) { return test::StraneIzgleda::Iznos(x / kKurs); };
    struct Strana {
        const char* rutina;
        const char* linije;
        const char* ukupno;
        std::vector<QString> iznosi;
    };
    const Strana strane[] = {{"StampajIR_Tip2_Ino",
                              "fldSirovaVrednost",
                              "fldZaUplatu",
                              {iznos(83.70), iznos(3.333 * 99.99), iznos(0.125 * 99.99)}},
                             {"StampajIR_Palmet_Ino",
                              "fldVrednost",
                              "txtUkupanIznos",
                              {iznos(100.44), iznos(3.333 * 99.99 * 1.2), iznos(15.00)}}};
    for (const Strana& c : strane) {
        SCOPED_TRACE(c.rutina);
        const auto sama = stampaj(c.rutina, z);
        ASSERT_TRUE(sama);
        const stampaIR::Rutina* f = stampaIR::nadjiRutinu(kUsluge + s(c.rutina));
        stampaIR::Poziv p = prekoListe(poziv(z));
        p.pregled = false;
        ASSERT_TRUE((*f)(p));
        EXPECT_EQ(crtezUsluga(*sama->model), crtezUsluga(*predato.back().model));
        EXPECT_EQ(sama->sve(c.linije), c.iznosi);
        EXPECT_EQ((*sama)[c.ukupno], iznos(v));
        EXPECT_EQ((*sama)["txtDeviza"], s("EUR"));
        test::StraneIzgleda(*sama->model).SamoSrpskiBrojevi();
    }
}

}  // namespace
}  // namespace zorel
