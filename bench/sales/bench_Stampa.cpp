// "Stampa SVIH racuna" of 1,000 invoices of 10 lines through the register and the TIP 1 print,
// and of 500 invoices of 20 lines through the service-billing register and its TIP 1 print,
// every report written to a PDF: the data reads and line tables of the print against raw
// queries of the same rows, the time per invoice of the first and of the last hundred, and the
// memory high-water mark after the first hundred and at the end; the service-billing register's
// foreign-currency TIP 2 print of one invoice of 2,000 lines: its reads and line table against
// the raw queries of the same rows, and the whole print laid out.
#include "bench/Memorija.h"
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "bench/sales/Odgovori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/F_Ir_Lista.h"
#include "sales/register/F_Ir_Stampa_Lista.h"
#include "sales/register/ListaRacuna.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/StampaIR_Ino.h"
#include "sales/stampa/StampaRacuna.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/Crtac.h"
#include "ui/report/StranicaModel.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace zorel::bench {

int gStampa = velicina(1000, 10);
int gStampaUsluga = velicina(500, 10);
int gStampaIno = velicina(2000, 80);

namespace {

constexpr int kLinijaBenchStampa = 10;

// A buyer, 100 articles and `racuna` invoices of this year with `linija` lines each, written raw.
int podaciBenchStampa(const QSqlDatabase& db, int racuna, int linija) {
    Transakcija t(db);
    const int lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                        "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) "
                                        "RETURNING Zlg_Id"))
                          .toInt();
    const int kupac = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, "
                                        "Pl_Adresa) VALUES ('K', 'Kupac', '101', 'Ulica 1') "
                                        "RETURNING Pl_Id"))
                          .toInt();
    {
        VisestrukiUpis r(db, s("Roba"),
                         {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Rob_Sifra"), s("Rob_NAZIV")});
        for (int i = 0; i < 100; ++i) r.dodaj({1, 13, 4, s("R%1").arg(i), s("Artikal %1").arg(i)});
        r.zavrsi();
    }
    std::vector<int> robe;
    for (RecordSet rs = Sql::upit(db, s("SELECT Rob_Id FROM Roba ORDER BY Rob_Id")); !rs.Eof();
         rs.MoveNext())
        robe.push_back(rs.value(0).toInt());
    const int godina = Sat::danas().year();
    {
        VisestrukiUpis z(
            db, s("Zi_Rac"),
            {s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"), s("Zir_Datum"),
             s("Zir_Valuta"), s("Zir_Vrednost"), s("Zir_Porez"), s("Zir_Proknjizeno")});
        for (int i = 0; i < racuna; ++i) {
            const QDateTime d(QDate(godina, 1, 1).addDays(i % 300), QTime(0, 0));
            z.dodaj({1, lager, kupac, i + 1, s("%1/26").arg(i + 1), d, d.addDays(30), 1200.0, 200.0,
                     -1});
        }
        z.zavrsi();
    }
    const int prvi = Sql::skalar(db, s("SELECT MIN(Zir_Id) FROM Zi_Rac")).toInt();
    VisestrukiUpis l(db, s("Si_Rac"),
                     {s("Zir_Id"), s("Rob_Id"), s("Por_Id"), s("Sir_Red_Br"), s("Sir_Kolicina"),
                      s("Sir_Cena"), s("Sir_Rabat"), s("Sir_Porez"), s("Sir_Vrednost")});
    for (int i = 0; i < racuna; ++i)
        for (int k = 0; k < linija; ++k)
            l.dodaj(
                {prvi + i, robe[size_t((i + k) % 100)], 4, k + 1, 1.0, 100.0, 0.0, 20.0, 120.0});
    l.zavrsi();
    t.Potvrdi();
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a : {"ANALYZE Zi_Rac", "ANALYZE Si_Rac", "ANALYZE Roba"})
            Sql::izvrsi(db, s(a));
    return prvi;
}

// The rows the print reads, raw: the header with its buyer, the lines with their article, unit,
// rate and goods type, the serial numbers of the lines and the advances.
const char* const kSirovZaglavlje =
    "SELECT z.*, pl.Pl_Naziv, pl.Pl_PIB, pl.Pl_Adresa, l.Zlg_Naziv FROM Zi_Rac z LEFT JOIN "
    "Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
    "WHERE z.Zir_Id = :z";
const char* const kSiroveStavke =
    "SELECT s.*, r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Bar_Kod, r.Rob_Broj_Kesa_U_Setu, jm.Jm_Oznaka, "
    "p.Por_Stopa, t.Tr_Oznaka FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p "
    "ON p.Por_Id = s.Por_Id LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id LEFT JOIN "
    "Tipovi_Roba t ON t.Tr_Id = r.Tr_Id WHERE s.Zir_Id = :z ORDER BY s.Sir_Red_Br";
const char* const kSiroviBrojevi =
    "SELECT m.Sbp_Ident, b.Sb_Broj FROM Serijski_Brojevi_Promene m JOIN Serijski_Brojevi b ON "
    "b.Sb_Id = m.Sb_Id WHERE m.Dok_Id = 5 AND m.Sbp_Ident IN (SELECT Sir_Id FROM Si_Rac WHERE "
    "Zir_Id = :z)";
const char* const kSiroviAvansiBenchStampa =
    "SELECT z.Zia_Br_Dok, a.Zira_Iznos, p.Por_Stopa FROM Zir_Avansi a JOIN Zia_Rac z ON "
    "z.Zia_Id = a.Zia_Id JOIN Porezi p ON p.Por_Id = a.Por_Id WHERE a.Zir_Id = :z";

// The print's reads of one invoice: its line table's rows.
using CitanjaStampe = int (*)(int zirId);

bool meriCitanja(const QSqlDatabase& db, int prvi, int racuna, int linija, CitanjaStampe citanja) {
    std::vector<double> nasa, sirova;
    int redova = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        for (int i = 0; i < racuna; ++i) {
            clsZir z;
            if (!z.PostaviSvojstva(prvi + i)) return false;
            redova += citanja(prvi + i);
        }
        nasa.push_back(sekundi(tm));
        tm.restart();
        for (int i = 0; i < racuna; ++i) {
            const Sql::Vezivanja v{{s("z"), prvi + i}};
            sirovUpit(db, s(kSirovZaglavlje), v);
            sirovUpit(db, s(kSiroveStavke), v);
            sirovUpit(db, s(kSiroviBrojevi), v);
            sirovUpit(db, s(kSiroviAvansiBenchStampa), v);
        }
        sirova.push_back(sekundi(tm));
    }
    long naredbi[2] = {};
    {
        const BrojacNaredbi b(db);
        clsZir z;
        z.PostaviSvojstva(prvi);
        citanja(prvi);
        naredbi[0] = b.broj;
    }
    {
        const BrojacNaredbi b(db);
        const Sql::Vezivanja v{{s("z"), prvi}};
        for (const char* sql :
             {kSirovZaglavlje, kSiroveStavke, kSiroviBrojevi, kSiroviAvansiBenchStampa})
            sirovUpit(db, s(sql), v);
        naredbi[1] = b.broj;
    }
    std::printf(
        "  citanja i linije %d racuna: %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 2); naredbi "
        "po racunu %ld, sirovo %ld\n",
        racuna, medijana(nasa), medijana(sirova), medijana(nasa) / medijana(sirova), naredbi[0],
        naredbi[1]);
    return redova == 3 * racuna * linija;
}

bool meriStampuSvih(const QSqlDatabase& db, F_Ir_Lista& f, int racuna) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(s("racun.pdf"));
    std::vector<double> vremena;
    QElapsedTimer tm;
    double vrhPosle100 = 0;
    bool pisano = true;
    okvirStampe::postaviPredaju([&](std::shared_ptr<report::StranicaModel> m, bool pregled) {
        pisano = pisano && !pregled && report::Crtac::izveziPdf(*m, pdf);
        vremena.push_back(sekundi(tm));
        tm.restart();
        if (vremena.size() == 100) vrhPosle100 = statusKb("VmHWM:");
    });
    Modalno::postaviRukovaoca([](QObject* o) {
        if (o->objectName() == QLatin1String("F_IR_Sel")) o->setProperty("blnSelektovati", true);
        if (o->objectName() == QLatin1String("Izb_Opcije")) izbori::opcije().lngOpcija = 1;
        return 1;
    });
    ZadrziVrednost<QString> tip(sesija().strTipIR, s("TIP 1"));
    long naredbiSvih = 0;
    OdgovorDa odgovori(5);
    {
        f.Show();
        if (f.brojRedova() != racuna) {
            std::fprintf(stderr, "lista: %d racuna\n", f.brojRedova());
            return false;
        }
        f.PostaviRed(0);
        resetujVrh();
        const BrojacNaredbi b(db);
        tm.start();
        f.StampaSvihRacuna();
        naredbiSvih = b.broj;
    }
    const double vrh = statusKb("VmHWM:");
    okvirStampe::postaviPredaju({});
    Modalno::postaviRukovaoca({});
    if (int(vremena.size()) != racuna || !pisano) {
        std::fprintf(stderr, "odstampano %zu od %d\n", vremena.size(), racuna);
        return false;
    }
    // The median of a hundred: a busy machine's stray pauses do not count.
    const auto stotina = [&](std::size_t od) {
        return medijana(std::vector<double>(vremena.begin() + std::ptrdiff_t(od),
                                            vremena.begin() + std::ptrdiff_t(od + 100)));
    };
    double ukupno = 0;
    for (double v : vremena) ukupno += v;
    const double prva = stotina(0), zadnja = stotina(vremena.size() - 100);
    std::printf(
        "  stampa SVIH %d racuna u PDF: %.3f s, %.2f ms po racunu; medijana prvih 100 %.2f "
        "ms, zadnjih 100 %.2f ms: odnos %.2f (cilj <= 1.2); naredbi po racunu %.1f\n",
        racuna, ukupno, 1000 * ukupno / racuna, 1000 * prva, 1000 * zadnja, zadnja / prva,
        double(naredbiSvih) / racuna);
    std::printf("  memorija (vrh): posle 100 racuna %.1f MB, na kraju %.1f MB: odnos %.2f\n",
                vrhPosle100 / 1024, vrh / 1024, vrh / vrhPosle100);
    return odgovori.ostalo == 0;
}

// The lines the foreign print draws, raw: the amounts, the description, the article's code,
// name and packages per set, the unit and the rate, by ordinal.
const char* const kSiroveStavkeIno =
    "SELECT s.Sir_Id, s.Sir_Red_Br, s.Rob_Id, s.Por_Id, s.Sir_Kolicina, s.Sir_Cena, s.Sir_Rabat, "
    "s.Sir_Porez, s.Sir_Vrednost, s.Sir_Opis, r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Broj_Kesa_U_Setu, "
    "jm.Jm_Oznaka, p.Por_Stopa FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi "
    "p ON p.Por_Id = s.Por_Id LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id WHERE s.Zir_Id = "
    ":z ORDER BY s.Sir_Red_Br";

// The foreign print of one invoice of `linija` lines at the rate 117: the header and the line
// table in the currency as the print reads them (without the register's grid), and, for
// comparison, over the register's list as the grid reads it; against the raw reads of the
// header and of the lines the print draws, the totals of both checked equal; then the whole
// print laid out.
bool meriInoUsluga(const QSqlDatabase& db, int linija) {
    const int z = podaciBenchStampa(db, 1, linija);
    constexpr double kKursIno = 117;
    Sql::izvrsi(db, s("UPDATE Zi_Rac SET Zir_Kurs = :k, Zir_Ino = -1 WHERE Zir_Id = :z"),
                {{s("k"), kKursIno}, {s("z"), z}});
    int redova = 0;
    double ukupno = 0, sirovoUkupno = 0;
    const auto tabela = [&](const stampaIR::Poziv& p, double kurs) {
        stampaIR::TabelaStampe t =
            stampaIR::LinijeIzStavki(p, kurs, false, false, &stampaIR::OpisIliNaziv);
        RecordSet& rs = t.skup();
        redova = rs.RecordCount();
        ukupno = 0;
        const int k = rs.indeksPolja(s("Vrednost"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ukupno += rs.value(k).toDouble();
    };
    const auto stampa = [&] {
        QElapsedTimer tm;
        tm.start();
        stampaIR::RacunIno ri;
        if (!stampaIR::UcitajIno(ri, z)) redova = -1;
        stampaIR::Poziv p;
        p.zirId = z;
        tabela(p, ri.z.dblKurs);
        return sekundi(tm);
    };
    const auto lista = [&] {
        QElapsedTimer tm;
        tm.start();
        clsZir zir;
        clsSir sir;
        if (!zir.PostaviSvojstva(z) || !sir.NapuniListu(z)) redova = -1;
        stampaIR::Poziv p;
        p.zirId = z;
        p.stavke = &sir.rsLista;
        tabela(p, zir.dblKurs);
        return sekundi(tm);
    };
    const auto sirova = [&] {
        QElapsedTimer tm;
        tm.start();
        const Sql::Vezivanja v{{s("z"), z}};
        sirovUpit(db, s(kSirovZaglavlje), v);
        sirovUpit(db, s(kSiroveStavkeIno), v, 8, &sirovoUkupno);
        sirovoUkupno /= kKursIno;
        return sekundi(tm);
    };
    const int kKrugovaIno = velicina(9, 1);
    const Naizmenicno n = naizmenicno<BrojacNaredbi>(db, kKrugovaIno, stampa, sirova);
    char naslov[96];
    std::snprintf(naslov, sizeof naslov, "devizni TIP 2, %d stavki, citanja i linije", linija);
    n.ispisi(naslov, 2);
    const bool jednako = redova == linija && std::abs(ukupno - sirovoUkupno) < 1e-6 * linija;
    const Naizmenicno l = naizmenicno<BrojacNaredbi>(db, kKrugovaIno, lista, sirova);
    l.ispisi("isto preko liste registra", 2);
    int strana = 0;
    okvirStampe::postaviPredaju(
        [&strana](std::shared_ptr<report::StranicaModel> m, bool) { strana = m->brojStrana(); });
    const stampaIR::Rutina* r = stampaIR::nadjiRutinu(stampaIR::kUsluge + s("StampajIR_Tip2_Ino"));
    QElapsedTimer tm;
    tm.start();
    stampaIR::Poziv p;
    p.zirId = z;
    const bool ok = r && (*r)(p);
    std::printf("  devizni TIP 2 slozen: %.3f s, %d strana\n", sekundi(tm), strana);
    okvirStampe::postaviPredaju({});
    if (!jednako)
        std::fprintf(stderr, "devizni TIP 2: %d stavki, zbir %.6f, sirovo %.6f\n", redova, ukupno,
                     sirovoUkupno);
    return ok && strana > 1 && jednako && redova == linija;
}

}  // namespace

bool meriStampu(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "stampa");
    const int prvi = podaciBenchStampa(db, gStampa, kLinijaBenchStampa);
    bool ok = meriCitanja(db, prvi, gStampa, kLinijaBenchStampa, [](int z) {
        return stampaIR::LinijeTip1(z, QString()).tabela.brojRedova();
    });
    if (ok) {
        F_Ir_Lista f;
        ok = meriStampuSvih(db, f, gStampa);
    }
    zatvoriGlavnu(db);
    return ok;
}

bool meriStampuUsluga(const Motor& m) {
    constexpr int kLinijaUsluga = 20;
    QSqlDatabase db = otvoriGlavnu(m, "stampa_usluga");
    const int prvi = podaciBenchStampa(db, gStampaUsluga, kLinijaUsluga);
    // The service print reads the stored lines and the advances they close.
    bool ok = meriCitanja(db, prvi, gStampaUsluga, kLinijaUsluga, [](int z) {
        stampaIR::LinijeRacuna l = stampaIR::LinijeIzStavki(z);
        stampaIR::DodajAvanse(l, z, QString());
        return l.tabela.brojRedova();
    });
    if (ok) {
        F_Ir_Stampa_Lista f;
        ok = meriStampuSvih(db, f, gStampaUsluga);
    }
    zatvoriGlavnu(db);
    return ok;
}

bool meriStampuUslugaIno(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "stampa_usluga_ino");
    const bool ok = meriInoUsluga(db, gStampaIno);
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace zorel::bench
