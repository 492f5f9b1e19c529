// The service-billing register's prints: its two dispatch tables, the register's print entries
// (the unpaid-invoice question, print all), the members on rptIR_Dorazo point by point over one
// invoice, the euro line, the rent split, TIP 3's serial lines and cash discount, Norvo, and
// TIP 4 under failing reads.
#include "sales/stampa/StampaUsluga.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/TestKuka.h"
#include "data/modFont.h"
#include "sales/register/F_Ir_Stampa_Lista.h"
#include "tests/sales/stampa/StampaIRDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"

#include <QAction>
#include <optional>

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
    EXPECT_EQ(stampaIR::nadjiRutinu(kUsluge + s("StampajIR_Tip5")), nullptr);
    double zbir = 0;
    for (const stampaIR::DeoZakupa& d : stampaIR::kDeloviZakupa) zbir += d.udeo;
    EXPECT_NEAR(zbir, 1, 1e-12);
}

class StampaUslugaDb : public StampaIRDb {
  protected:
    void TearDown() override {
        TestKuka::postavi(0);
        sesija().blnVisejezicnost = false;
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
    int celih = 0;
    for (int n = 1; n < 200 && celih == 0; ++n) {
        SCOPED_TRACE(n);
        poruke.poruke.clear();
        prikazano = 0;
        const std::size_t pre = predato.size();
        const stampaIR::Rutina* r = stampaIR::nadjiRutinu(kUsluge + s("StampajIR_Tip4"));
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
        EXPECT_TRUE(test::StraneIzgleda(*predato.back().model).Ima(v - 120));
        if (!pukao) ++celih;
    }
    EXPECT_EQ(celih, 1);
}

// The register's entries: an empty register prints nothing; the unpaid-invoice question over
// "FAKTURNO OGRANICENJE" (two unpaid: none, three: asked); a value whose routine is not built
// says "Meni nije definisan"; a value that prints nothing says nothing; the foreign print takes
// the language chooser under "VISEJEZICNOST".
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

    const std::pair<const char*, bool> vrednosti[] = {{"PASOR", false}, {"TIP 5", true}};
    for (const auto& [tip, poruka] : vrednosti) {
        poruke.poruke.clear();
        sesija().strTipIR = s(tip);
        f->StampajRacun(true);
        ASSERT_EQ(poruke.poruke.size(), poruka ? 1u : 0u) << tip;
        if (poruka) EXPECT_EQ(poruke.poruke[0].tekst, s("Meni nije definisan"));
    }
    EXPECT_EQ(predato.size(), 1u);

    poruke.poruke.clear();
    sesija().strTipIR = s("TIP 1");
    sesija().blnVisejezicnost = true;
    f->findChild<QAction*>(s("tlbDevizni"))->trigger();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Meni nije definisan"));
    EXPECT_EQ(predato.size(), 1u);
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

}  // namespace
}  // namespace zorel
