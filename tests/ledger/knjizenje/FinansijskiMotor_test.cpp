// The ledger posting engine on a small fixture document: a header table with its flag, a table
// of booking values read by the registered values function, a map entry and a scheme per case.
#include "ledger/knjizenje/FinansijskiMotor.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "ledger/knjizenje/MapaKnjizenja.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/nalozi/Numeracija.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "stock/dokumenti/clsDokument.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/Registar.h"

#include <cmath>
#include <optional>

using namespace zorel;
using ledger::knjizenje::LinijaSheme;
using ledger::knjizenje::Vrednost;

namespace {

const QString kKod = QStringLiteral("TFD");
const QString kKljuc = QStringLiteral("Tfd_Id");
const QString kZastavica = QStringLiteral("Tfd_Proknjizeno_Fin");

QDateTime dan(int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }

// The fixture document's tables on a connection: the header with its flag and its values.
void napraviTabele(const QSqlDatabase& db) {
    Sql::izvrsi(db, QStringLiteral("CREATE TABLE Test_Fin_Dok (Tfd_Id INTEGER PRIMARY KEY, "
                                   "Tfd_Proknjizeno_Fin INTEGER DEFAULT 0 NOT NULL)"));
    Sql::izvrsi(
        db, QStringLiteral(
                "CREATE TABLE Test_Fin_Vrednosti (Tfv_Id INTEGER PRIMARY KEY, Tfd_Id INTEGER, "
                "Element VARCHAR(100), Vrednost DOUBLE PRECISION, Pl_Id INTEGER, Fl_Id INTEGER, "
                "Oj_Id INTEGER, Tur_Id INTEGER, Tr_Id INTEGER, Por_Id INTEGER, Zlg_Id INTEGER, "
                "Trac_Id INTEGER, Vbp_Id INTEGER, Rob_Id INTEGER)"));
    Sql::zaboraviKatalog();
}

void registrujDokument() {
    const Zamene zamene;  // each test registers the fixture document again
    MapaKnjizenja::registruj(kKod, {QStringLiteral("Test_Fin_Dok"), kKljuc, kZastavica});
    KnjizneVrednosti::registruj(kKod, [](const QSqlDatabase& db, int id) {
        RecordSet rs = KnjizneVrednosti::prazanSkup();
        RecordSet r = Sql::upit(
            db,
            QStringLiteral("SELECT Element, Vrednost, Pl_Id, Fl_Id, Oj_Id, Tur_Id, Tr_Id, Por_Id, "
                           "Zlg_Id, Trac_Id, Vbp_Id, Rob_Id FROM Test_Fin_Vrednosti "
                           "WHERE Tfd_Id = :id ORDER BY Tfv_Id"),
            {{QStringLiteral("id"), id}});
        for (; !r.Eof(); r.MoveNext()) {
            QVector<QVariant> red;
            for (int i = 0; i < r.FieldCount(); ++i) red << r.value(i);
            rs.dodajRed(red);
        }
        return rs;
    });
}

// One voucher line as written.
struct Stavka {
    int konId;
    int plId;
    int flId;
    int ojId;
    double duguje;
    double potrazuje;
    bool operator==(const Stavka& o) const {
        return konId == o.konId && plId == o.plId && flId == o.flId && ojId == o.ojId &&
               std::abs(duguje - o.duguje) < 1e-9 && std::abs(potrazuje - o.potrazuje) < 1e-9;
    }
};
std::ostream& operator<<(std::ostream& os, const Stavka& s) {
    return os << "{kon " << s.konId << ", pl " << s.plId << ", fl " << s.flId << ", oj " << s.ojId
              << ", " << s.duguje << " / " << s.potrazuje << "}";
}

std::vector<Stavka> stavke(const QSqlDatabase& db, int zknId) {
    std::vector<Stavka> r;
    RecordSet rs = Sql::upit(
        db,
        QStringLiteral("SELECT Kon_Id, Pl_Id, Fl_Id, Oj_Id, Skn_Duguje, Skn_Potrazuje FROM Stv_Kn "
                       "WHERE Zkn_Id = :z ORDER BY Skn_Id"),
        {{QStringLiteral("z"), zknId}});
    for (; !rs.Eof(); rs.MoveNext())
        r.push_back({rs.value(0).toInt(), rs.value(1).toInt(), rs.value(2).toInt(),
                     rs.value(3).toInt(), rs.value(4).toDouble(), rs.value(5).toDouble()});
    return r;
}

int broj(const QSqlDatabase& db, const QString& sql) { return Sql::skalar(db, sql).toInt(); }

// Every table of the database but the engine's own counters.
QStringList sveTabele(const QSqlDatabase& db) {
    QStringList t = db.tables();
    t.removeIf([](const QString& ime) { return ime.startsWith(QLatin1String("sqlite_")); });
    return t;
}

// What the user is told after a posting made a voucher that does not balance.
QString neravnoteza(int redBr, double duguje, double potrazuje) {
    return QStringLiteral("Nalog br. %1 nije u ravnote`i: duguje %2, potra`uje %3.")
        .arg(redBr)
        .arg(duguje, 0, 'f', 2)
        .arg(potrazuje, 0, 'f', 2);
}

class FinansijskiMotorDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(10, 30)); });
        napraviTabele(db());
        registrujDokument();
        Sql::izvrsi(
            db(),
            QStringLiteral(
                "INSERT INTO Dokument (Dok_Sifra, Dok_Naziv, Dok_Oznaka, Dok_Tabela, Dok_Sys) "
                "VALUES ('90', 'Test dokument', 'TFD', 'Test_Fin_Dok', 0)"));
        dokId = broj(db(), QStringLiteral("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'TFD'"));
        for (const char* e : {"ROBA", "PARTNER", "VREDNOST - TROSAK"})
            Sql::izvrsi(
                db(),
                QStringLiteral(
                    "INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis) VALUES (:d, :n, :o)"),
                {{QStringLiteral("d"), dokId},
                 {QStringLiteral("n"), QLatin1String(e)},
                 {QStringLiteral("o"), QLatin1String(e)}});
        for (const char* k : {"100", "200", "300", "3001", "500", "600"})
            konto[k] = konta.Dodaj(QLatin1String(k), QLatin1String(k), {}, false, false, false);
        konta.DodajVezaniKonto(konto["200"], konto["500"], true);
        konta.DodajVezaniKonto(konto["200"], konto["600"], false);
        plObican = partner("P1", false);
        plPovezan = partner("P2", true);
        plPrazan = partner("P3", std::nullopt);
        poruke.poruke.clear();
    }
    void TearDown() override {
        Sat::postavi({});
        KnjizneVrednosti::odjavi(kKod);
        MapaKnjizenja::odjavi(kKod);
        BazaTest::TearDown();
    }

    int partner(const char* sifra, std::optional<bool> povezan) {
        return Sql::skalar(
                   db(),
                   QStringLiteral("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_Povezano_PL) "
                                  "VALUES (:s, :n, :p) RETURNING Pl_Id"),
                   {{QStringLiteral("s"), QLatin1String(sifra)},
                    {QStringLiteral("n"), QLatin1String(sifra)},
                    {QStringLiteral("p"), povezan ? QVariant(*povezan ? -1 : 0) : QVariant()}})
            .toInt();
    }
    int element(const char* naziv) {
        return broj(db(),
                    QStringLiteral(
                        "SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = %1 AND Ke_Naziv = '%2'")
                        .arg(dokId)
                        .arg(QLatin1String(naziv)));
    }
    // Replaces the firm's scheme of the fixture type with these lines.
    void sema(const std::vector<std::pair<const char*, clsShemeKnjizenja::Stavka>>& linije) {
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Sh"));
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Sh"));
        clsShemeKnjizenja sh;
        const int zh = sh.Dodaj(dokId);
        ASSERT_GT(zh, 0);
        for (auto [el, s] : linije) {
            s.Ke_Id = element(el);
            ASSERT_GT(sh.DodajStavku(zh, s), 0);
        }
    }
    void dokument(int id, const std::vector<Vrednost>& vrednosti) {
        Sql::izvrsi(db(), QStringLiteral("INSERT INTO Test_Fin_Dok (Tfd_Id) VALUES (:id)"),
                    {{QStringLiteral("id"), id}});
        vrednostiDokumenta(db(), id, vrednosti);
    }
    static void vrednostiDokumenta(const QSqlDatabase& db, int id,
                                   const std::vector<Vrednost>& vrednosti) {
        auto n = [](int v) { return v ? QVariant(v) : QVariant(); };
        for (const Vrednost& v : vrednosti)
            Sql::izvrsi(
                db,
                QStringLiteral(
                    "INSERT INTO Test_Fin_Vrednosti (Tfv_Id, Tfd_Id, Element, Vrednost, Pl_Id, "
                    "Fl_Id, "
                    "Oj_Id, Tur_Id, Tr_Id, Por_Id, Zlg_Id, Trac_Id, Vbp_Id, Rob_Id) VALUES "
                    "((SELECT "
                    "COALESCE(MAX(Tfv_Id), 0) + 1 FROM Test_Fin_Vrednosti), :d, :e, :v, :pl, :fl, "
                    ":oj, :tur, :tr, :por, :zlg, :trac, :vbp, :rob)"),
                {{QStringLiteral("d"), id},
                 {QStringLiteral("e"), v.element},
                 {QStringLiteral("v"), v.iznos},
                 {QStringLiteral("pl"), n(v.plId)},
                 {QStringLiteral("fl"), n(v.flId)},
                 {QStringLiteral("oj"), n(v.ojId)},
                 {QStringLiteral("tur"), n(v.turId)},
                 {QStringLiteral("tr"), n(v.trId)},
                 {QStringLiteral("por"), n(v.porId)},
                 {QStringLiteral("zlg"), n(v.zlgId)},
                 {QStringLiteral("trac"), n(v.tracId)},
                 {QStringLiteral("vbp"), n(v.vbpId)},
                 {QStringLiteral("rob"), n(v.robId)}});
    }
    // As a form posts: the posting, then the caller asks what it leaves to the user.
    int proknjizi(int id, int zknId = 0, bool otvoriti = false, const QString& sufiks = {}) {
        clsDokument d;
        const int zkn = d.Proknjizi_U_Finansijsko(kKod, id, QStringLiteral("BR-%1").arg(id), kKljuc,
                                                  kZastavica, dan(3, 10), zknId, otvoriti, sufiks,
                                                  dan(3, 12), QStringLiteral("Opis"));
        odluci(d.OdlukaKnjizenja);
        return zkn;
    }
    bool rasknjizi(int id) {
        clsDokument d;
        const bool ok = d.Rasknjizi_Iz_Finansijskog(kKod, id, QString(), kKljuc, kZastavica);
        odluci(d.OdlukaKnjizenja);
        return ok;
    }
    void odluci(const FinansijskoKnjizenje::Odluka& o) {
        odluka = o;
        porukeMotora = poruke.poruke.size();
        FinansijskoKnjizenje::Odluci(o);
    }
    // The last posting's decision and the messages the engine itself gave.
    FinansijskoKnjizenje::Odluka odluka;
    size_t porukeMotora = 0;
    int zastavica(const QSqlDatabase& baza, int id) {
        return Sql::skalar(baza,
                           QStringLiteral(
                               "SELECT Tfd_Proknjizeno_Fin FROM Test_Fin_Dok WHERE Tfd_Id = :id"),
                           {{QStringLiteral("id"), id}})
            .toInt();
    }

    int dokId = 0;
    std::map<std::string, int> konto;
    int plObican = 0;
    int plPovezan = 0;
    int plPrazan = 0;  // the related-party flag empty
    clsKonta konta;
    test::TestRukovalac poruke;
};

clsShemeKnjizenja::Stavka linija(int konId, bool dug, bool pot, bool pl = false,
                                 bool povezano = false, const char* predznak = "+") {
    clsShemeKnjizenja::Stavka s;
    s.Kon_Id = konId;
    s.Sh_Dugovna = dug;
    s.Sh_Potrazna = pot;
    s.Sh_Pl = pl;
    s.Sh_Povezano_PL = povezano;
    s.Sh_Predznak = QLatin1String(predznak);
    return s;
}

}  // namespace

// Which values a scheme line takes: the element, the plain filters, and the two conditional ones.
TEST(FinansijskiMotorFilter, Pripada) {
    struct Slucaj {
        const char* opis;
        LinijaSheme l;
        Vrednost v;
        const char* kod;
        bool pripada;
    };
    auto l = [](const char* ke) {
        LinijaSheme x;
        x.keNaziv = QLatin1String(ke);
        return x;
    };
    auto v = [](const char* el) {
        Vrednost x;
        x.element = QLatin1String(el);
        return x;
    };
    auto sa = [](auto x, auto polje, int vr) {
        x.*polje = vr;
        return x;
    };
    const std::vector<Slucaj> slucajevi = {
        {"isti element", l("ROBA"), v("ROBA"), "TFD", true},
        {"drugi element", l("ROBA"), v("PDV"), "TFD", false},
        {"prazan element", l("ROBA"), v(""), "TFD", false},
        {"Tur_Id na trosku", sa(l("VREDNOST - TROSAK"), &LinijaSheme::turId, 4),
         sa(v("VREDNOST - TROSAK"), &Vrednost::turId, 5), "UR", false},
        {"Tur_Id na trosku, isti", sa(l("VREDNOST - TROSAK"), &LinijaSheme::turId, 4),
         sa(v("VREDNOST - TROSAK"), &Vrednost::turId, 4), "UR", true},
        {"Tur_Id na drugom elementu se ne gleda", sa(l("ROBA"), &LinijaSheme::turId, 4),
         sa(v("ROBA"), &Vrednost::turId, 5), "UR", true},
        {"Vbp_Id na promeni blagajne", sa(l("VREDNOST PROMENE"), &LinijaSheme::vbpId, 2),
         sa(v("VREDNOST PROMENE"), &Vrednost::vbpId, 3), "B", false},
        {"Vbp_Id na promeni drugog dokumenta", sa(l("VREDNOST PROMENE"), &LinijaSheme::vbpId, 2),
         sa(v("VREDNOST PROMENE"), &Vrednost::vbpId, 3), "TFD", true},
        {"Vbp_Id na drugom elementu blagajne", sa(l("BLAGAJNA"), &LinijaSheme::vbpId, 2),
         sa(v("BLAGAJNA"), &Vrednost::vbpId, 3), "B", true},
        {"Tr_Id", sa(l("ROBA"), &LinijaSheme::trId, 7), sa(v("ROBA"), &Vrednost::trId, 8), "TFD",
         false},
        {"Por_Id", sa(l("ROBA"), &LinijaSheme::porId, 7), v("ROBA"), "TFD", false},
        {"Zlg_Id", sa(l("ROBA"), &LinijaSheme::zlgId, 7), sa(v("ROBA"), &Vrednost::zlgId, 7), "TFD",
         true},
        {"Trac_Id", sa(l("ROBA"), &LinijaSheme::tracId, 7), sa(v("ROBA"), &Vrednost::tracId, 1),
         "TFD", false},
        {"Rob_Id", sa(l("ROBA"), &LinijaSheme::robId, 7), sa(v("ROBA"), &Vrednost::robId, 1), "TFD",
         false},
        {"filter 0 ne suzava", l("ROBA"), sa(v("ROBA"), &Vrednost::robId, 1), "TFD", true},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(ledger::knjizenje::pripada(s.l, s.v, QLatin1String(s.kod)), s.pripada) << s.opis;
}

// The voucher lines a scheme makes of the values: sums, partner and person lines, signs, linked
// accounts, the suffix account and the related-party match.
TEST_F(FinansijskiMotorDb, LinijeNaloga) {
    const int k100 = konto["100"], k200 = konto["200"], k300 = konto["300"], k3001 = konto["3001"],
              k500 = konto["500"], k600 = konto["600"];
    const auto jedinica = [&](const char* sifra) {
        return broj(db(), QStringLiteral("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, "
                                         "Oj_Naziv) VALUES (1, '%1', '%1') "
                                         "RETURNING Oj_Id")
                              .arg(QLatin1String(sifra)));
    };
    const int oj1 = jedinica("1"), oj2 = jedinica("2"), oj3 = jedinica("3"), oj4 = jedinica("4");
    const int fl = broj(
        db(),
        QStringLiteral("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
                       "RETURNING Fl_Id"));
    auto vr = [](const char* el, double iznos, int pl = 0, int fl = 0, int oj = 0, int tr = 0) {
        Vrednost v;
        v.element = QLatin1String(el);
        v.iznos = iznos;
        v.plId = pl;
        v.flId = fl;
        v.ojId = oj;
        v.trId = tr;
        return v;
    };
    auto saTr = [](clsShemeKnjizenja::Stavka s, int tr) {
        s.Tr_Id = tr;
        return s;
    };
    struct Slucaj {
        const char* opis;
        std::vector<std::pair<const char*, clsShemeKnjizenja::Stavka>> sema;
        std::vector<Vrednost> vrednosti;
        QString sufiks;
        std::vector<Stavka> ocekivano;
    };
    // A partner whose flag is empty is not related; one who does not exist goes nowhere, also
    // among those whose flags come with the scheme; the partners after those are read one by
    // one.
    const int plBezZastavice = broj(
        db(), QStringLiteral("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('PN', 'PN') "
                             "RETURNING Pl_Id"));
    std::vector<Vrednost> mnogoPartnera = {vr("PARTNER", 1, plBezZastavice),
                                           vr("PARTNER", 2, 999999), vr("PARTNER", 3, plPovezan)};
    std::vector<Stavka> mnogoStavki{{k100, plBezZastavice, 0, 0, 1, 0}};
    for (int i = 1; i <= ledger::knjizenje::kPartneraUnapred; ++i) {
        const int pl = partner(QStringLiteral("PM%1").arg(i).toLatin1().constData(), false);
        mnogoPartnera.push_back(vr("PARTNER", 10 + i, pl));
        mnogoStavki.push_back({k100, pl, 0, 0, 10.0 + i, 0});
    }
    const std::vector<Slucaj> slucajevi = {
        {"partneri bez zastavice, nepostojeci i preko broja iz seme",
         {{"PARTNER", linija(k100, true, false, true, false)}},
         mnogoPartnera,
         {},
         mnogoStavki},
        {"zbir se zaokruzuje, ne redovi",
         {{"ROBA", linija(k100, true, false)}},
         {vr("ROBA", 10.004), vr("ROBA", 10.004)},
         {},
         {{k100, 0, 0, 0, 20.01, 0}}},
        {"minus ostaje na svojoj strani",
         {{"ROBA", linija(k100, true, false, false, false, "-")}},
         {vr("ROBA", 100)},
         {},
         {{k100, 0, 0, 0, -100, 0}}},
        {"obe strane i nijedna",
         {{"ROBA", linija(k100, true, true)}, {"ROBA", linija(k300, false, false)}},
         {vr("ROBA", 5)},
         {},
         {{k100, 0, 0, 0, 5, 5}, {k300, 0, 0, 0, 0, 0}}},
        {"zbir koji je 0 ne pise nista",
         {{"ROBA", linija(k200, true, false)}},
         {vr("ROBA", 0.004), vr("PARTNER", 7)},
         {},
         {}},
        {"partner po redu, zaokruzen, i zbir bez partnera",
         {{"PARTNER", linija(k100, false, true, true, false, "-")}},
         {vr("PARTNER", 10.004, plObican, 0, oj3), vr("PARTNER", 10.006, plObican),
          vr("PARTNER", 0, plObican), vr("PARTNER", 1.5, 0, 0, oj4)},
         {},
         {{k100, plObican, 0, 0, 0, -10.0},
          {k100, plObican, 0, 0, 0, -10.01},
          {k100, 0, 0, oj4, 0, -1.5}}},
        {"osoba po redu",
         {{"PARTNER", linija(k100, true, false, true)}},
         {vr("PARTNER", 3, 0, fl), vr("PARTNER", 4, 0, fl)},
         {},
         {{k100, 0, fl, 0, 3, 0}, {k100, 0, fl, 0, 4, 0}}},
        {"bez Sh_Pl se partneri sabiraju uz jedinicu poslednjeg reda",
         {{"PARTNER", linija(k100, true, false)}},
         {vr("PARTNER", 3, plObican, 0, oj1), vr("PARTNER", 4, plPovezan, 0, oj2)},
         {},
         {{k100, 0, 0, oj2, 7, 0}}},
        {"povezano lice samo na povezanoj liniji",
         {{"PARTNER", linija(k100, true, false, true, false)},
          {"PARTNER", linija(k300, true, false, true, true)}},
         {vr("PARTNER", 3, plObican), vr("PARTNER", 4, plPovezan)},
         {},
         {{k100, plObican, 0, 0, 3, 0}, {k300, plPovezan, 0, 0, 4, 0}}},
        {"prazna oznaka povezanog lica je nepovezano lice, sa centima",
         {{"ROBA", linija(k500, false, true)},
          {"PARTNER", linija(k100, true, false, true, false)},
          {"PARTNER", linija(k300, true, false, true, true)}},
         {vr("ROBA", 1950.25), vr("PARTNER", 1950.25, plPrazan)},
         {},
         {{k500, 0, 0, 0, 0, 1950.25}, {k100, plPrazan, 0, 0, 1950.25, 0}}},
        {"vezana konta na istoj i suprotnoj strani",
         {{"ROBA", linija(k200, true, false)}},
         {vr("ROBA", 8)},
         {},
         {{k200, 0, 0, 0, 8, 0}, {k500, 0, 0, 0, 8, 0}, {k600, 0, 0, 0, 0, 8}}},
        {"konto sa vezanim na dve linije, izmedju njih drugi konto",
         {{"ROBA", linija(k200, true, false)},
          {"ROBA", linija(k100, true, false)},
          {"PARTNER", linija(k200, false, true)}},
         {vr("ROBA", 8), vr("PARTNER", 2)},
         {},
         {{k200, 0, 0, 0, 8, 0},
          {k500, 0, 0, 0, 8, 0},
          {k600, 0, 0, 0, 0, 8},
          {k100, 0, 0, 0, 8, 0},
          {k200, 0, 0, 0, 0, 2},
          {k500, 0, 0, 0, 0, 2},
          {k600, 0, 0, 0, 2, 0}}},
        {"vezana konta ne prate partnera",
         {{"PARTNER", linija(k200, false, true, true)}},
         {vr("PARTNER", 8, plObican)},
         {},
         {{k200, plObican, 0, 0, 0, 8}}},
        {"sufiks na liniji tipa robe",
         {{"ROBA", saTr(linija(k300, true, false), 5)}},
         {vr("ROBA", 6, 0, 0, 0, 5)},
         QStringLiteral(" 1 "),
         {{k3001, 0, 0, 0, 6, 0}}},
        {"sufiks bez konta ostaje na kontu seme, vezana prate konto seme",
         {{"ROBA", saTr(linija(k200, true, false), 5)}},
         {vr("ROBA", 6, 0, 0, 0, 5)},
         QStringLiteral("9"),
         {{k200, 0, 0, 0, 6, 0}, {k500, 0, 0, 0, 6, 0}, {k600, 0, 0, 0, 0, 6}}},
        {"linija bez tipa robe ne gleda sufiks",
         {{"ROBA", linija(k300, true, false)}},
         {vr("ROBA", 6)},
         QStringLiteral("1"),
         {{k300, 0, 0, 0, 6, 0}}},
        {"trosak samo svoje vrste",
         {{"VREDNOST - TROSAK",
           [&] {
               auto s = linija(k100, true, false);
               s.Tur_Id = 2;
               return s;
           }()}},
         {[&] {
              auto v = vr("VREDNOST - TROSAK", 5);
              v.turId = 2;
              return v;
          }(),
          [&] {
              auto v = vr("VREDNOST - TROSAK", 7);
              v.turId = 3;
              return v;
          }()},
         {},
         {{k100, 0, 0, 0, 5, 0}}},
    };
    int id = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        sema(s.sema);
        dokument(++id, s.vrednosti);
        poruke.poruke.clear();
        const int zkn = proknjizi(id, 0, false, s.sufiks);
        ASSERT_GT(zkn, 0);
        EXPECT_EQ(stavke(db(), zkn), s.ocekivano);
        EXPECT_EQ(zastavica(db(), id), -1);
        // A voucher that does not balance is told with its ordinal and both totals.
        double d = 0, p = 0;
        for (const Stavka& x : s.ocekivano) d += x.duguje, p += x.potrazuje;
        if (std::abs(d - p) < 0.005) {
            EXPECT_TRUE(poruke.poruke.empty());
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tip, 2);
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Knji`enje"));
            EXPECT_EQ(poruke.poruke[0].tekst, neravnoteza(id, d, p));
        }
    }
    // Each posting made its own voucher with the document's data and the next ordinal.
    RecordSet z = Sql::upit(
        db(), QStringLiteral("SELECT Zkn_Red_Br, Zkn_Br_Dok, Dok_Id, Dok_Ident, Zkn_Opis, Kom_Id "
                             "FROM Zag_Kn ORDER BY Zkn_Id"));
    ASSERT_EQ(z.RecordCount(), int(slucajevi.size()));
    z.MoveLast();
    EXPECT_EQ(z.value(0).toInt(), id);
    EXPECT_EQ(z.value(1).toString(), QStringLiteral("BR-%1").arg(id));
    EXPECT_EQ(z.value(2).toInt(), dokId);
    EXPECT_EQ(z.value(3).toInt(), id);
    EXPECT_EQ(z.value(4).toString(), QStringLiteral("Opis"));
    EXPECT_EQ(z.value(5).toInt(), 1);
}

// Without a scheme: the message, 0, nothing written, the flag unchanged.
TEST_F(FinansijskiMotorDb, BezSeme) {
    dokument(1, {{.element = QStringLiteral("ROBA"), .iznos = 5}});
    EXPECT_EQ(proknjizi(1, 0, true), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tip, 4);
    EXPECT_EQ(poruke.poruke[0].ikona, 4);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Knji`enje"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("[ema knji`enja nije definisana."));
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 0);
    EXPECT_EQ(zastavica(db(), 1), 0);

    // In a caller's transaction, which stays usable and keeps its own work; a document posted
    // already is told only that there is no scheme, and keeps its flag.
    dokument(2, {{.element = QStringLiteral("ROBA"), .iznos = 5}});
    Sql::izvrsi(db(), QStringLiteral("UPDATE Test_Fin_Dok SET Tfd_Proknjizeno_Fin = -1 "
                                     "WHERE Tfd_Id = 2"));
    poruke.poruke.clear();
    {
        Transakcija t(db());
        EXPECT_EQ(proknjizi(1), 0);
        EXPECT_EQ(proknjizi(2), 0);
        dokument(3, {});
        t.Potvrdi();
    }
    ASSERT_EQ(poruke.poruke.size(), 2u);
    for (const auto& p : poruke.poruke)
        EXPECT_EQ(p.tekst, QStringLiteral("[ema knji`enja nije definisana."));
    EXPECT_EQ(zastavica(db(), 1), 0);
    EXPECT_EQ(zastavica(db(), 2), -1);
    EXPECT_EQ(zastavica(db(), 3), 0);
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 0);
}

// A document without an amount of a cent is refused before its scheme is looked at: the message,
// 0, no voucher or line, the flag unset; into a new or a given voucher, inside a caller's
// transaction (which stays usable) and by the simpler posting alike. Any call of the refusal
// made to fail leaves every table as it was.
TEST_F(FinansijskiMotorDb, BezIznosaSeNeKnjizi) {
    sema({{"ROBA", linija(konto["100"], true, false)},
          {"PARTNER", linija(konto["300"], false, true, true)}});
    const double iznos = 3.333 * 99.99;
    dokument(1, {{.element = QStringLiteral("ROBA"), .iznos = iznos},
                 {.element = QStringLiteral("PARTNER"), .iznos = iznos, .plId = plObican}});
    const int dati = proknjizi(1);
    ASSERT_GT(dati, 0);
    const QStringList tabele = sveTabele(db());
    const auto odbijeno = [&](const QString& pre) {
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tip, 2);
        EXPECT_EQ(poruke.poruke[0].ikona, 2);
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Knji`enje"));
        EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Dokument nema iznosa za knji`enje."));
        EXPECT_EQ(test::otisakTabela(db(), tabele), pre);
        poruke.poruke.clear();
    };
    struct Slucaj {
        const char* opis;
        std::vector<Vrednost> vrednosti;
    };
    const std::vector<Slucaj> slucajevi = {
        {"bez vrednosti", {}},
        {"nule",
         {{.element = QStringLiteral("ROBA")},
          {.element = QStringLiteral("PARTNER"), .plId = plObican}}},
        {"ispod centa",
         {{.element = QStringLiteral("ROBA"), .iznos = 0.004},
          {.element = QStringLiteral("PARTNER"), .iznos = -0.004, .plId = plObican}}},
    };
    int id = 1;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        dokument(++id, c.vrednosti);
        const QString pre = test::otisakTabela(db(), tabele);
        poruke.poruke.clear();
        EXPECT_EQ(proknjizi(id), 0);
        odbijeno(pre);
        EXPECT_EQ(proknjizi(id, dati), 0);
        odbijeno(pre);
        {
            Transakcija t(db());
            EXPECT_EQ(proknjizi(id), 0);
            Sql::izvrsi(db(), QStringLiteral("INSERT INTO Test_Fin_Dok (Tfd_Id) VALUES (99)"));
            t.Potvrdi();
        }
        EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Test_Fin_Dok WHERE Tfd_Id = 99")),
                  1);
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Test_Fin_Dok WHERE Tfd_Id = 99"));
        odbijeno(pre);
        clsDokument d;
        EXPECT_FALSE(d.Proknjizi_U_Finansijsko_Stari(kKod, id, QStringLiteral("7"), kKljuc,
                                                     kZastavica, dan(3, 10)));
        odbijeno(pre);
        EXPECT_EQ(zastavica(db(), id), 0);
    }
    EXPECT_EQ(stavke(db(), dati).size(), 2u);

    // Every call of the refusal failing in turn, then the refusal itself; without a scheme the
    // document is told the same.
    const QString pre = test::otisakTabela(db(), tabele);
    int n = 1;
    for (; n < 100; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const int zkn = proknjizi(2);
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        EXPECT_EQ(zkn, 0) << "tacka " << n;
        EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << "tacka " << n;
        if (!palo) break;
        poruke.poruke.clear();
    }
    EXPECT_GT(n, 2);
    odbijeno(pre);
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Sh"));
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Sh"));
    const QString bezSeme = test::otisakTabela(db(), tabele);
    EXPECT_EQ(proknjizi(2), 0);
    odbijeno(bezSeme);
}

// Column names that disagree with the map, or a table the Dokument row does not name, post nothing.
TEST_F(FinansijskiMotorDb, ZaglavljeMoraOdgovaratiMapi) {
    sema({{"ROBA", linija(konto["100"], true, false)}});
    dokument(1, {{.element = QStringLiteral("ROBA"), .iznos = 5}});
    clsDokument d;
    EXPECT_EQ(
        d.Proknjizi_U_Finansijsko(kKod, 1, QStringLiteral("1"), kKljuc, QStringLiteral("Tfd_Id")),
        0);
    Sql::izvrsi(
        db(), QStringLiteral("UPDATE Dokument SET Dok_Tabela = 'Zag_Kn' WHERE Dok_Oznaka = 'TFD'"));
    EXPECT_EQ(proknjizi(1), 0);
    EXPECT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 0);
    EXPECT_EQ(zastavica(db(), 1), 0);
}

// Posting into a given voucher adds lines only, and its unposting takes back exactly those;
// unposting finds the vouchers a document made, of the active firm only, also when it was
// posted twice. A posted document is not posted again, an unposted one not unposted.
TEST_F(FinansijskiMotorDb, ZadatiNalogIRasknjizavanje) {
    sema(
        {{"ROBA", linija(konto["100"], true, false)}, {"ROBA", linija(konto["300"], false, true)}});
    dokument(1, {{.element = QStringLiteral("ROBA"), .iznos = 5}});
    dokument(2, {{.element = QStringLiteral("ROBA"), .iznos = 7}});
    poruke.odgovori = {modOpsti::IzlazDa};
    const int prvi = proknjizi(1, 0, true);
    ASSERT_GT(prvi, 0);
    // The engine asks nothing: the offer goes back to the caller, which asks.
    EXPECT_EQ(porukeMotora, 0u);
    EXPECT_EQ(odluka.zknId, prvi);
    EXPECT_TRUE(odluka.zatvoriOtvoreni);
    // The offer to open the voucher screen, which then lists that voucher alone.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Test dokument"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("@elite li otvoriti novi knji`ni nalog ?"));
    {
        auto* ekran = qobject_cast<Registar*>(modMetod::DajObjekat(QStringLiteral("F_ZKN_Lista")));
        ASSERT_NE(ekran, nullptr);
        EXPECT_TRUE(ekran->isVisible());
        ASSERT_EQ(ekran->brojRedova(), 1);
        EXPECT_EQ(ekran->vrednost(QStringLiteral("Zkn_ID")).toInt(), prvi);
        EXPECT_EQ(ekran->property("lngZknId").toInt(), 0);
        delete ekran;
    }
    poruke.poruke.clear();

    const QStringList sve = sveTabele(db());
    const QString samPrvi = test::otisakTabela(db(), sve);
    const QString zaglavlja = test::otisakTabela(db(), {QStringLiteral("Zag_Kn")});
    for (int krug = 0; krug < 2; ++krug) {
        SCOPED_TRACE(krug);
        EXPECT_EQ(proknjizi(2, prvi), prvi);
        EXPECT_EQ(test::otisakTabela(db(), {QStringLiteral("Zag_Kn")}), zaglavlja);
        EXPECT_EQ(stavke(db(), prvi).size(), 4u);
        EXPECT_EQ(zastavica(db(), 2), -1);
        // The second document's unposting leaves the voucher, without its lines.
        EXPECT_TRUE(rasknjizi(2));
        EXPECT_EQ(zastavica(db(), 2), 0);
        EXPECT_EQ(test::otisakTabela(db(), sve), samPrvi);
    }
    EXPECT_TRUE(poruke.poruke.empty());

    // Refused with nothing written: posting a posted document, unposting one that is not posted.
    EXPECT_EQ(proknjizi(1), 0);
    EXPECT_FALSE(rasknjizi(2));
    EXPECT_EQ(test::otisakTabela(db(), sve), samPrvi);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tip, 2);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Knji`enje"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Dokument je ve} proknji`en"));
    EXPECT_EQ(poruke.poruke[1].tekst, QStringLiteral("Dokument nije proknji`en"));

    // Posted twice (the flag cleared by hand), and a voucher of another firm for the same document.
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Test_Fin_Dok SET Tfd_Proknjizeno_Fin = 0 WHERE Tfd_Id = 1"));
    ASSERT_GT(proknjizi(1), 0);
    test::dodajFirmu(db(), 2);
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Dok_Ident, Zkn_Red_Br) VALUES (2, :d, 1, 1)"),
        {{QStringLiteral("d"), dokId}});
    EXPECT_TRUE(rasknjizi(1));
    EXPECT_EQ(zastavica(db(), 1), 0);
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 1);
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Kn WHERE Kom_Id = 1")), 0);
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Stv_Kn")), 0);
}

// Whole or nothing, with the activity log on: every call of one posting and of one unposting
// made to fail in turn leaves every table exactly as before; then the clean run.
TEST_F(FinansijskiMotorDb, NeuspehUTokuNeOstavljaNista) {
    sema({{"ROBA", linija(konto["200"], true, false)},
          {"PARTNER", linija(konto["100"], false, true, true)}});
    dokument(1, {{.element = QStringLiteral("ROBA"), .iznos = 5},
                 {.element = QStringLiteral("PARTNER"), .iznos = 2, .plId = plObican},
                 {.element = QStringLiteral("PARTNER"), .iznos = 3, .plId = plPovezan}});
    ZadrziVrednost<bool> aktivnosti(sesija().blnKorisnickeAktivnosti, true);
    for (const char* t : {"ZKN", "Stv_KN"}) {
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Tabele WHERE Tab_Naziv = :t"),
                    {{QStringLiteral("t"), QLatin1String(t)}});
        Sql::izvrsi(db(),
                    QStringLiteral("INSERT INTO Tabele (Tab_Naziv, Tab_Dodaj, Tab_Izmeni, "
                                   "Tab_Brisi) VALUES (:t, -1, -1, -1)"),
                    {{QStringLiteral("t"), QLatin1String(t)}});
    }
    const QStringList tabele = sveTabele(db());
    auto probaj = [&](auto&& poziv, auto&& uspeo) {
        const QString pre = test::otisakTabela(db(), tabele);
        for (int n = 1; n < 500; ++n) {
            TestKuka::resetuj();
            TestKuka::postavi(n);
            const auto r = poziv();
            const bool palo = TestKuka::brojTacaka() >= n;
            TestKuka::resetuj();
            if (!palo) {
                EXPECT_TRUE(uspeo(r)) << "bez greske";
                return n;
            }
            EXPECT_FALSE(uspeo(r)) << "tacka " << n;
            EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << "tacka " << n;
        }
        ADD_FAILURE() << "nije zavrseno";
        return 0;
    };
    const int tackeKnjizenja = probaj([&] { return proknjizi(1); }, [](int r) { return r > 0; });
    EXPECT_GT(tackeKnjizenja, 8);
    EXPECT_EQ(stavke(db(), broj(db(), QStringLiteral("SELECT MAX(Zkn_Id) FROM Zag_Kn"))).size(),
              4u);
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Korisnicke_Aktivnosti")), 5);
    // Into that voucher and out again.
    const int prvi = broj(db(), QStringLiteral("SELECT MAX(Zkn_Id) FROM Zag_Kn"));
    dokument(2, {{.element = QStringLiteral("ROBA"), .iznos = 7}});
    EXPECT_GT(probaj([&] { return proknjizi(2, prvi); }, [](int r) { return r > 0; }), 3);
    EXPECT_EQ(stavke(db(), prvi).size(), 7u);  // the scheme account and its two linked ones
    // The added lines follow the voucher's own in its numbering, in the order they were made.
    {
        std::vector<int> redovi;
        for (RecordSet rs = Sql::upit(db(),
                                      QStringLiteral("SELECT Skn_Red_Br FROM Stv_Kn WHERE Zkn_Id = "
                                                     ":z ORDER BY Skn_Id"),
                                      {{QStringLiteral("z"), prvi}});
             !rs.Eof(); rs.MoveNext())
            redovi.push_back(rs.value(0).toInt());
        EXPECT_EQ(redovi, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    }
    EXPECT_GT(probaj([&] { return rasknjizi(2); }, [](bool r) { return r; }), 2);
    EXPECT_EQ(stavke(db(), prvi).size(), 4u);
    EXPECT_EQ(zastavica(db(), 1), -1);
    const int tackeRasknjizavanja = probaj([&] { return rasknjizi(1); }, [](bool r) { return r; });
    EXPECT_GT(tackeRasknjizavanja, 2);
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Stv_Kn")), 0);
    EXPECT_EQ(zastavica(db(), 1), 0);
}

// A new voucher's header and lines go to the server without the posting waiting for them (on
// PostgreSQL): the server refusing either, with or without a partner's flag read between them,
// fails the posting and leaves every table as it was; then a posting with cents balances.
TEST_F(FinansijskiMotorDb, OdbijenUpisBezCekanjaNeOstavljaNista) {
    sema({{"ROBA", linija(konto["200"], true, false)},
          {"PARTNER", linija(konto["100"], false, true, true)}});
    const auto odbij = [&](const char* tabela, const char* uslov) {
        const QString ime = QStringLiteral("Odbij_") + QLatin1String(tabela);
        if (jePostgres())
            Sql::izvrsi(db(), QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 CHECK (%3)")
                                  .arg(QLatin1String(tabela), ime, QLatin1String(uslov)));
        else
            Sql::izvrsi(db(),
                        QStringLiteral("CREATE TRIGGER %2 BEFORE INSERT ON %1 WHEN NOT (NEW.%3) "
                                       "BEGIN SELECT RAISE(ABORT, 'odbijeno'); END")
                            .arg(QLatin1String(tabela), ime, QLatin1String(uslov)));
    };
    odbij("Zag_Kn", "Dok_Ident < 100");
    odbij("Stv_Kn", "Skn_Duguje < 1000");
    struct Slucaj {
        const char* opis;
        int id;
        double roba;
        bool partner;
    };
    const Slucaj slucajevi[] = {
        {"zaglavlje odbijeno, sa partnerom", 101, 5, true},
        {"zaglavlje odbijeno, bez partnera", 102, 5, false},
        {"stavka odbijena, sa partnerom", 3, 1234.56, true},
        {"stavka odbijena, bez partnera", 4, 1234.56, false},
    };
    const QStringList tabele = sveTabele(db());
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        std::vector<Vrednost> v{{.element = QStringLiteral("ROBA"), .iznos = c.roba}};
        if (c.partner)
            v.push_back({.element = QStringLiteral("PARTNER"), .iznos = c.roba, .plId = plObican});
        dokument(c.id, v);
        const QString pre = test::otisakTabela(db(), tabele);
        EXPECT_EQ(proknjizi(c.id), 0);
        EXPECT_FALSE(Transakcija::uToku(db()));
        EXPECT_EQ(test::otisakTabela(db(), tabele), pre);
        EXPECT_EQ(zastavica(db(), c.id), 0);
    }
    // 3.333 at 99.99: each line rounded to the cent, the voucher in balance.
    const double iznos = 3.333 * 99.99;
    dokument(5, {{.element = QStringLiteral("ROBA"), .iznos = iznos},
                 {.element = QStringLiteral("PARTNER"), .iznos = iznos, .plId = plObican}});
    poruke.poruke.clear();
    const int zkn = proknjizi(5);
    ASSERT_GT(zkn, 0);
    EXPECT_EQ(zastavica(db(), 5), -1);
    EXPECT_EQ(porukeMotora, 0u);
    EXPECT_EQ(stavke(db(), zkn), (std::vector<Stavka>{{konto["200"], 0, 0, 0, 333.27, 0},
                                                      {konto["500"], 0, 0, 0, 333.27, 0},
                                                      {konto["600"], 0, 0, 0, 0, 333.27},
                                                      {konto["100"], plObican, 0, 0, 0, 333.27}}));
    EXPECT_EQ(
        broj(db(), QStringLiteral("SELECT Zkn_Red_Br FROM Zag_Kn WHERE Zkn_Id = %1").arg(zkn)), 1);
}

// The seeded document types of the codes that post to the ledger name the map's header tables
// and offer booking elements.
TEST_F(FinansijskiMotorDb, SemeKodova) {
    for (const QString& kod : MapaKnjizenja::fiksniKodovi()) {
        SCOPED_TRACE(kod.toStdString());
        RecordSet rs = Sql::upit(
            db(),
            QStringLiteral("SELECT Dok_Tabela, (SELECT COUNT(*) FROM Knjizni_Elementi k "
                           "WHERE k.Dok_Id = d.Dok_Id) FROM Dokument d WHERE Dok_Oznaka = :k"),
            {{QStringLiteral("k"), kod}});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.value(0).toString(), MapaKnjizenja::nadji(kod)->tabela);
        EXPECT_GT(rs.value(1).toInt(), 0);
    }
    EXPECT_EQ(MapaKnjizenja::fiksniKodovi().size(), 28);
    for (const auto& [kod, el] :
         std::vector<std::pair<const char*, const char*>>{{"UR", "VREDNOST - TROSAK"},
                                                          {"B", "VREDNOST PROMENE"},
                                                          {"I", "TEKUCI RACUN - DUGUJE"},
                                                          {"I", "TEKUCI RACUN - POTRAZUJE"}})
        EXPECT_EQ(
            broj(db(), QStringLiteral(
                           "SELECT COUNT(*) FROM Knjizni_Elementi k JOIN Dokument d ON d.Dok_Id = "
                           "k.Dok_Id WHERE d.Dok_Oznaka = '%1' AND k.Ke_Naziv = '%2'")
                           .arg(QLatin1String(kod), QLatin1String(el))),
            1)
            << kod << " " << el;
    // A fixed code cannot be re-pointed.
    EXPECT_FALSE(MapaKnjizenja::registruj(QStringLiteral("IR"),
                                          {QStringLiteral("Test_Fin_Dok"), kKljuc, kZastavica}));
}

// The voucher goes into the sign-in database, the flag into the database in use; no question;
// the connection is back afterwards. A flag that cannot be set takes the voucher back.
class FinansijskiMotorPrebacivanjeDb : public FinansijskiMotorDb {
  protected:
    bool uFajlu() const override { return true; }
    // The scheme and document 1 on a second database that cnBaza is switched to.
    void naDrugu() {
        sema({{"ROBA", linija(konto["100"], true, false)}});
        pocetna = konString();
        druga =
            QStringLiteral("Provider=SQLite;Data Source=") + folder() + QStringLiteral("/druga.db");
        ASSERT_TRUE(modBaza::PrebaciNa(druga));
        napraviTabele(db());
        dokument(1, {{.element = QStringLiteral("ROBA"), .iznos = 9}});
    }
    QString pocetna, druga;
};

TEST_F(FinansijskiMotorPrebacivanjeDb, NalogUPocetnojBazi) {
    if (jePostgres()) GTEST_SKIP() << "two SQLite file databases";
    ASSERT_NO_FATAL_FAILURE(naDrugu());
    vrednostiDokumenta(db(), 2,
                       {{.element = QStringLiteral("ROBA"), .iznos = 4}});  // no header row

    const int zkn = proknjizi(1, 0, true);
    EXPECT_GT(zkn, 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, neravnoteza(1, 9, 0));
    EXPECT_EQ(sesija().strKonekcija, druga);
    EXPECT_EQ(modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza)), druga);
    EXPECT_EQ(zastavica(db(), 1), -1);
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 0);
    QSqlDatabase kuca = modBaza::otvori(QStringLiteral("pocetna"), pocetna, false);
    EXPECT_EQ(stavke(kuca, zkn), (std::vector<Stavka>{{konto["100"], 0, 0, 0, 9, 0}}));

    // The flag's row is missing: the committed voucher is deleted again.
    EXPECT_EQ(proknjizi(2), 0);
    EXPECT_EQ(broj(kuca, QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 1);
    EXPECT_EQ(broj(kuca, QStringLiteral("SELECT COUNT(*) FROM Stv_Kn")), 1);
    EXPECT_EQ(sesija().strKonekcija, druga);

    // A document without an amount: refused, nothing written in either database.
    dokument(3, {});
    poruke.poruke.clear();
    EXPECT_EQ(proknjizi(3), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Dokument nema iznosa za knji`enje."));
    EXPECT_EQ(zastavica(db(), 3), 0);
    EXPECT_EQ(broj(kuca, QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 1);
    EXPECT_EQ(sesija().strKonekcija, druga);

    EXPECT_TRUE(rasknjizi(1));
    EXPECT_EQ(zastavica(db(), 1), 0);
    EXPECT_EQ(broj(kuca, QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 0);
    EXPECT_EQ(broj(kuca, QStringLiteral("SELECT COUNT(*) FROM Stv_Kn")), 0);
    EXPECT_EQ(sesija().strKonekcija, druga);
    EXPECT_EQ(modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza)), druga);
    kuca = QSqlDatabase();
    modBaza::zatvori(QStringLiteral("pocetna"));
}

// Inside the caller's transaction on the other database, the caller's write, the flag and the
// voucher in the sign-in database are one unit: rolled back by the caller, or failing at any
// point, they leave both databases as they were; committed, all three stand.
TEST_F(FinansijskiMotorPrebacivanjeDb, JednaJedinicaSaPozivaocem) {
    if (jePostgres()) GTEST_SKIP() << "two SQLite file databases";
    ASSERT_NO_FATAL_FAILURE(naDrugu());
    Shema::izvrsiDdl(db(), QStringLiteral("CREATE TABLE Pozivalac (Pz_Broj INTEGER);"));
    QSqlDatabase kuca = modBaza::otvori(QStringLiteral("pocetna"), pocetna, false);
    const QStringList tabeleKuce = sveTabele(kuca), tabeleDruge = sveTabele(db());
    const auto stanje = [&]() -> QString {
        return test::otisakTabela(kuca, tabeleKuce) + test::otisakTabela(db(), tabeleDruge);
    };
    const auto uJedinici = [&](bool potvrdi) {
        Transakcija t;
        Sql::izvrsi(db(), QStringLiteral("INSERT INTO Pozivalac (Pz_Broj) VALUES (1)"));
        const int zkn = proknjizi(1);
        if (potvrdi) t.Potvrdi();
        return zkn;
    };
    const QString pre = stanje();

    EXPECT_GT(uJedinici(false), 0);
    EXPECT_EQ(stanje(), pre);

    int n = 1;
    for (; n < 300; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        int zkn = 0;
        bool potvrdjeno = false;
        try {
            zkn = uJedinici(true);
            potvrdjeno = true;
        } catch (const std::exception&) {
        }
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            EXPECT_TRUE(potvrdjeno);
            EXPECT_GT(zkn, 0);
            break;
        }
        // A failure the engine reported leaves the caller free to commit its own write alone.
        if (potvrdjeno && zkn == 0) {
            EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Pozivalac")), 1) << n;
            Sql::izvrsi(db(), QStringLiteral("DELETE FROM Pozivalac"));
        }
        EXPECT_EQ(stanje(), pre) << "tacka " << n;
    }
    EXPECT_GT(n, 5);
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Pozivalac")), 1);
    EXPECT_EQ(zastavica(db(), 1), -1);
    EXPECT_EQ(broj(kuca, QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 1);
    EXPECT_EQ(broj(kuca, QStringLiteral("SELECT COUNT(*) FROM Stv_Kn")), 1);
    EXPECT_EQ(modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza)), druga);
    EXPECT_EQ(sesija().strKonekcija, druga);
    // The sign-in database's own connection goes whenever cnBaza is reopened (a switch, a
    // restore), so it never writes into a file that was replaced.
    EXPECT_TRUE(QSqlDatabase::contains(QLatin1String(modBaza::kCnPocetna)));
    ASSERT_TRUE(modBaza::PrebaciNa(druga));
    EXPECT_FALSE(QSqlDatabase::contains(QLatin1String(modBaza::kCnPocetna)));
    kuca = QSqlDatabase();
    modBaza::zatvori(QStringLiteral("pocetna"));
}

// The simpler posting: the first positive value of the element on the scheme account with the
// row's partner, its linked accounts on the same sides, a voucher of its own without an ident,
// numbered over all years, and always the offer.
TEST_F(FinansijskiMotorDb, StaroKnjizenje) {
    sema({{"PARTNER", linija(konto["200"], true, false, true)}});
    dokument(1, {{.element = QStringLiteral("PARTNER"), .iznos = 5.004, .plId = plObican},
                 {.element = QStringLiteral("PARTNER"), .iznos = 7, .plId = plPovezan}});
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Dat_Dok) VALUES (1, 1, 4, :d)"),
        {{QStringLiteral("d"), QDateTime(QDate(2020, 1, 1), QTime(0, 0))}});
    clsDokument d;
    EXPECT_TRUE(d.Proknjizi_U_Finansijsko_Stari(kKod, 1, QStringLiteral("7"), kKljuc, kZastavica,
                                                dan(3, 10)));
    const int zkn = broj(db(), QStringLiteral("SELECT MAX(Zkn_Id) FROM Zag_Kn"));
    EXPECT_EQ(poruke.poruke.size(), 1u);  // the offer is the caller's to ask
    EXPECT_EQ(d.OdlukaKnjizenja.zknId, zkn);
    EXPECT_FALSE(d.OdlukaKnjizenja.zatvoriOtvoreni);
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    EXPECT_EQ(stavke(db(), zkn), (std::vector<Stavka>{{konto["200"], plObican, 0, 0, 5, 0},
                                                      {konto["500"], 0, 0, 0, 5, 0},
                                                      {konto["600"], 0, 0, 0, 5, 0}}));
    RecordSet z = Sql::upit(
        db(), QStringLiteral("SELECT Zkn_Red_Br, Dok_Ident FROM Zag_Kn WHERE Zkn_Id = :z"),
        {{QStringLiteral("z"), zkn}});
    EXPECT_EQ(z.value(0).toInt(), 5);
    EXPECT_EQ(z.value(1).toInt(), 0);
    EXPECT_EQ(zastavica(db(), 1), -1);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, neravnoteza(5, 15, 0));
    EXPECT_EQ(poruke.poruke[1].tekst, QStringLiteral("@elite li otvoriti novi knji`ni nalog ?"));
    // Posted already: refused, nothing written.
    poruke.poruke.clear();
    EXPECT_FALSE(d.Proknjizi_U_Finansijsko_Stari(kKod, 1, QStringLiteral("7"), kKljuc, kZastavica,
                                                 dan(3, 10)));
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT MAX(Zkn_Id) FROM Zag_Kn")), zkn);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Dokument je ve} proknji`en"));
    EXPECT_FALSE(
        d.Proknjizi_Vise_U_Finansijsko(kKod, QStringLiteral("1"), {}, kKljuc, kZastavica, {}, zkn));
}

// Two workstations on one database: a second connection stands for the other one (SQLite: both
// on one file). Its work runs just before this workstation's transaction begins, after the
// caller read the document: the posting reads the flag again and is refused.
class FinansijskiMotorDveStaniceDb : public FinansijskiMotorDb {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        FinansijskiMotorDb::SetUp();
        if (HasFatalFailure()) return;
        druga = modBaza::otvori(kDruga, konString());
    }
    void TearDown() override {
        TestKuka::resetuj();
        TestKuka::postaviRadnju("", {});
        druga = QSqlDatabase();
        modBaza::zatvori(kDruga);
        FinansijskiMotorDb::TearDown();
    }
    // The other workstation's voucher for a document of the fixture type, numbered as a posting
    // numbers it: the highest ordinal of the current year plus one, under the scope's lock.
    void nalogDruge(int dokIdent) {
        Sql::izvrsi(druga, QStringLiteral("BEGIN"));
        if (jePostgres())
            Sql::skalar(
                druga,
                QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_advisory_xact_lock(:k)) AS z"),
                {{QStringLiteral("k"), NumeracijaNaloga::kljuc(1, 2026)}});
        Sql::izvrsi(
            druga,
            QStringLiteral(
                "INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Dok_Ident, Zkn_Red_Br, Zkn_Dat_Dok) SELECT 1, "
                ":d, :i, COALESCE(MAX(Zkn_Red_Br), 0) + 1, :dan FROM Zag_Kn WHERE Kom_Id = 1 AND "
                "Zkn_Dat_Dok >= :od AND Zkn_Dat_Dok < :do"),
            {{QStringLiteral("d"), dokId},
             {QStringLiteral("i"), dokIdent},
             {QStringLiteral("dan"), dan(3, 11)},
             {QStringLiteral("od"), QDateTime(QDate(2026, 1, 1), QTime(0, 0))},
             {QStringLiteral("do"), QDateTime(QDate(2027, 1, 1), QTime(0, 0))}});
        Sql::izvrsi(druga, QStringLiteral("COMMIT"));
    }
    void zastavicaDruge(int id, int vrednost) {
        Sql::izvrsi(
            druga,
            QStringLiteral("UPDATE Test_Fin_Dok SET Tfd_Proknjizeno_Fin = :v WHERE Tfd_Id = :id"),
            {{QStringLiteral("v"), vrednost}, {QStringLiteral("id"), id}});
    }

    static inline const QString kDruga = QStringLiteral("druga_stanica");
    QSqlDatabase druga;
};

TEST_F(FinansijskiMotorDveStaniceDb, IstiDokument) {
    sema(
        {{"ROBA", linija(konto["100"], true, false)}, {"ROBA", linija(konto["300"], false, true)}});
    dokument(1, {{.element = QStringLiteral("ROBA"), .iznos = 5}});
    const QStringList sve = sveTabele(db());

    // Both read the document unposted; the other one posts it first.
    ASSERT_EQ(zastavica(db(), 1), 0);
    QString pre;
    TestKuka::postaviRadnju("pocetak transakcije", [&] {
        zastavicaDruge(1, -1);
        nalogDruge(1);
        pre = test::otisakTabela(druga, sve);
    });
    EXPECT_EQ(proknjizi(1), 0);
    EXPECT_EQ(test::otisakTabela(db(), sve), pre);
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 1);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Dokument je ve} proknji`en"));

    // Both read it posted; the other one unposts it first: the second unposting changes nothing.
    poruke.poruke.clear();
    TestKuka::postaviRadnju("pocetak transakcije", [&] {
        zastavicaDruge(1, 0);
        pre = test::otisakTabela(druga, sve);
    });
    EXPECT_FALSE(rasknjizi(1));
    EXPECT_EQ(test::otisakTabela(db(), sve), pre);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Dokument nije proknji`en"));
}

// Postings of this workstation, each after a voucher of the other one, never share an ordinal;
// on PostgreSQL the scope stays locked from the number's read to the end of the posting.
TEST_F(FinansijskiMotorDveStaniceDb, RedniBrojeviNaloga) {
    sema(
        {{"ROBA", linija(konto["100"], true, false)}, {"ROBA", linija(konto["300"], false, true)}});
    const int n = 20;
    for (int i = 1; i <= n; ++i)
        dokument(i, {{.element = QStringLiteral("ROBA"), .iznos = double(i)}});
    const qint64 k = NumeracijaNaloga::kljuc(1, 2026);
    auto zauzet = [&] {
        if (!Sql::skalar(druga, QStringLiteral("SELECT pg_try_advisory_lock(:k)"),
                         {{QStringLiteral("k"), k}})
                 .toBool())
            return true;
        Sql::skalar(druga, QStringLiteral("SELECT pg_advisory_unlock(:k)"),
                    {{QStringLiteral("k"), k}});
        return false;
    };
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        TestKuka::postaviRadnju("pocetak transakcije", [&] { nalogDruge(100 + i); });
        ASSERT_GT(proknjizi(i), 0);
    }
    if (jePostgres()) {
        // The other workstation looks at the scope's lock at every procedure of one posting.
        int zauzetih = 0;
        std::function<void()> provera = [&] {
            if (zauzet()) ++zauzetih;
            TestKuka::postaviRadnju("procedura", provera);
        };
        TestKuka::postaviRadnju("procedura", provera);
        dokument(n + 1, {{.element = QStringLiteral("ROBA"), .iznos = 1}});
        ASSERT_GT(proknjizi(n + 1), 0);
        TestKuka::postaviRadnju("", {});
        EXPECT_GT(zauzetih, 0);
        EXPECT_FALSE(zauzet());
    }
    EXPECT_EQ(broj(db(), QStringLiteral("SELECT COUNT(DISTINCT Zkn_Red_Br) FROM Zag_Kn")),
              broj(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")));
    EXPECT_GE(broj(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")), 2 * n);
}
