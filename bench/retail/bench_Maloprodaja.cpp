// Retail invoices on generated data. Lines: 50 lines added and changed one by one through the
// line class (price, tax, value, the invoice's total) in one transaction, against the same
// writes raw with prepared statements in one transaction (goal: within 3 times). Proposal: the
// next number over a year of 50,000 invoices through the header class, against one raw MAX by
// the year as the index holds it (goal: within 2 times). SQLite in a temporary file; the same on
// PostgreSQL when ZOREL_TEST_PG names a server.
//
//   bench_retail [--stavki=N] [--racuna=N] [--motor=SQLite|PostgreSQL]

#include "app/Moduli.h"
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace zorel;
using namespace zorel::bench;

namespace {

int gStavki = 50;
int gRacuna = 50000;

int ceo(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(db, sql, v).toInt();
}

struct Maticni {
    int zlg = 0;
    std::vector<int> roba;
};

// A retail location and the articles, and one invoice.
Maticni maticni(const QSqlDatabase& db, int artikala) {
    Transakcija t(db);
    Maticni m;
    m.zlg = ceo(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                      "Zlg_Maloprodaja) VALUES (1, 1, 'Prodavnica', -1, -1) RETURNING Zlg_Id"));
    for (int i = 0; i < artikala; ++i)
        m.roba.push_back(ceo(db,
                             s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, "
                               "Rob_NAZIV) VALUES (1, 13, 4, 750, :s, :s) RETURNING Rob_Id"),
                             {{s("s"), s("A%1").arg(i)}}));
    t.Potvrdi();
    return m;
}

double cenaStavke(int i) { return 99.99 + i * 0.01; }

constexpr int kKrugova = 7;  // rounds of the lines; the median counts

// One round through the classes: a new invoice and its lines; the seconds.
double stavkeKlasom(const Maticni& m) {
    clsZaglavljeMLPracuna z;
    if (!z.PostaviInicijalneVrednosti()) return -1;
    const int zimId = z.Dodaj();
    QElapsedTimer tm;
    tm.start();
    Transakcija t;
    for (int i = 0; i < gStavki; ++i) {
        clsStavkeMLPracuna st;
        st.PostaviInicijalneVrednosti(zimId);
        st.lngRobId = m.roba[size_t(i)];
        st.lngPorId = 4;
        st.lngZlgId = m.zlg;
        st.dblKolicina = 3.333;
        st.dblProdCen = cenaStavke(i);
        const int simId = st.Dodaj(zimId);
        if (simId <= 0 || !st.PostaviElementarnaSvojstva(simId)) return -1;
        st.dblPopust = 10;
        if (st.Izmeni(simId) != simId) return -1;
    }
    t.Potvrdi();
    return sekundi(tm);
}

// The same writes raw: per line its number, the row, the rate, the row's price, tax and value,
// the invoice's total.
double stavkeSirovo(const QSqlDatabase& db, const Maticni& m, int redBr) {
    const int zim = ceo(db,
                        s("INSERT INTO Zim_Rac (Kom_Id, Zim_Red_Br, Zim_Br_Dok, Zim_Datum) VALUES "
                          "(1, :r, 'X', :d) RETURNING Zim_Id"),
                        {{s("r"), redBr}, {s("d"), QDateTime(QDate::currentDate(), QTime(0, 0))}});
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    QSqlQuery red(db), dod(db), izm(db), stopa(db), uk(db);
    red.prepare(s("SELECT COALESCE(MAX(Sim_Red_Br), 0) + 1 FROM Sim_Rac WHERE Zim_Id = ?"));
    dod.prepare(
        s("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Red_Br, Sim_Kolicina, "
          "Sim_Pros_Cen, Sim_Prod_Cen, Sim_Popust, Sim_Prod_Cen_Bez_Popusta, Sim_Rabat, "
          "Sim_Porez, Sim_Vrednost) VALUES (?, ?, ?, 4, ?, 3.333, 0, ?, 0, ?, 0, 0, ?) "
          "RETURNING Sim_Id"));
    stopa.prepare(s("SELECT Por_Stopa FROM Porezi WHERE Por_Id = 4"));
    izm.prepare(
        s("UPDATE Sim_Rac SET Sim_Prod_Cen = ?, Sim_Popust = 10, Sim_Porez = ?, Sim_Vrednost = ? "
          "WHERE Sim_Id = ?"));
    uk.prepare(
        s("UPDATE Zim_Rac SET Zim_Vrednost = COALESCE((SELECT SUM(Sim_Vrednost) FROM Sim_Rac "
          "WHERE Zim_Id = ?), 0) WHERE Zim_Id = ?"));
    for (int i = 0; i < gStavki; ++i) {
        red.bindValue(0, zim);
        if (!red.exec() || !red.next()) throw Greska(s("Bench"), s("redni broj"));
        const int rb = red.value(0).toInt();
        red.finish();
        const double c = cenaStavke(i);
        const QVariant v[] = {zim, m.zlg, m.roba[size_t(i)], rb, c, c, 3.333 * c};
        for (int k = 0; k < 7; ++k) dod.bindValue(k, v[k]);
        if (!dod.exec() || !dod.next()) throw Greska(s("Bench"), s("INSERT stavke"));
        const int sim = dod.value(0).toInt();
        dod.finish();
        if (!stopa.exec() || !stopa.next()) throw Greska(s("Bench"), s("stopa"));
        const double st = stopa.value(0).toDouble();
        stopa.finish();
        const double cena = std::round((c - 10 * c / 100) * 100) / 100;
        const QVariant w[] = {cena, st * (cena * 3.333) / 100, cena * 3.333, sim};
        for (int k = 0; k < 4; ++k) izm.bindValue(k, w[k]);
        if (!izm.exec()) throw Greska(s("Bench"), s("UPDATE stavke"));
        uk.bindValue(0, zim);
        uk.bindValue(1, zim);
        if (!uk.exec()) throw Greska(s("Bench"), s("UPDATE racuna"));
    }
    t.Potvrdi();
    return sekundi(tm);
}

bool stavke(const Motor& mb) {
    const char* motor = mb.ime;
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), mb.novaBaza("stavke"));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    Maticni m = maticni(modBaza::cnBaza(), gStavki);
    std::vector<double> nase;
    for (int k = 0; k < kKrugova; ++k) {
        nase.push_back(stavkeKlasom(m));
        if (nase.back() < 0) return false;
    }
    const double ukupno =
        Sql::skalar(modBaza::cnBaza(), s("SELECT MAX(Zim_Vrednost) FROM Zim_Rac")).toDouble();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));

    QSqlDatabase db = modBaza::otvori(s("bench_sirovo"), mb.novaBaza("stavke_sirovo"));
    m = maticni(db, gStavki);
    std::vector<double> raw;
    for (int k = 0; k < kKrugova; ++k) raw.push_back(stavkeSirovo(db, m, k + 1));
    const double ukupnoRaw = Sql::skalar(db, s("SELECT MAX(Zim_Vrednost) FROM Zim_Rac")).toDouble();
    db = QSqlDatabase();
    modBaza::zatvori(s("bench_sirovo"));
    if (std::abs(ukupno - ukupnoRaw) > 0.01 * 3.333 * gStavki) {
        std::fprintf(stderr, "%s: ukupno %.4f, sirovo %.4f\n", motor, ukupno, ukupnoRaw);
        return false;
    }
    const double a = medijana(nase), b = medijana(raw);
    std::printf(
        "%s: %d stavki dodato i izmenjeno jedna po jedna: %.4f s, sirov upis %.4f s, odnos %.2f "
        "(cilj <= 3)\n",
        motor, gStavki, a, b, a / b);
    return true;
}

bool predlog(const Motor& mb) {
    const char* motor = mb.ime;
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), mb.novaBaza("predlog"));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    QSqlDatabase db = modBaza::cnBaza();
    const int g = QDate::currentDate().year();
    {
        Transakcija t(db);
        VisestrukiUpis u(
            db, s("Zim_Rac"),
            {s("Kom_Id"), s("Zim_Red_Br"), s("Zim_Br_Dok"), s("Zim_Datum"), s("Zim_Vrednost")});
        const auto motorBaze = Dijalekt::motor(db);
        for (int i = 0; i < gRacuna; ++i)
            u.dodaj(
                {1, i + 1, clsZaglavljeMLPracuna::BrojRacuna(i + 1, g),
                 Dijalekt::zaVezivanje(
                     motorBaze, QDateTime(QDate(g, 1, 1).addDays(i * 364 / gRacuna), QTime(0, 0))),
                 12.34});
        u.zavrsi();
        t.Potvrdi();
    }
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) Sql::izvrsi(db, s("ANALYZE Zim_Rac"));
    std::vector<double> nase, raw;
    int redBr = 0, redBrRaw = 0;
    for (int k = 0; k < 21; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsZaglavljeMLPracuna z;
        if (!z.PostaviInicijalneVrednosti()) return false;
        nase.push_back(sekundi(tm));
        redBr = z.lngRedBr;
        tm.restart();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The year as the index holds it.
        q.prepare(s("SELECT MAX(Zim_Red_Br) FROM Zim_Rac WHERE Kom_Id = ? AND ") +
                  Dijalekt::godina(Dijalekt::motor(db), s("Zim_Datum")) + s(" = ?"));
        q.bindValue(0, 1);
        q.bindValue(1, g);
        if (!q.exec() || !q.next()) return false;
        redBrRaw = q.value(0).toInt() + 1;
        raw.push_back(sekundi(tm));
    }
    db = QSqlDatabase();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    if (redBr != redBrRaw) {
        std::fprintf(stderr, "%s: predlog %d, sirovo %d\n", motor, redBr, redBrRaw);
        return false;
    }
    const double a = medijana(nase), b = medijana(raw);
    std::printf(
        "%s: predlog broja u godini od %d racuna: %.6f s, sirov MAX %.6f s, odnos %.2f "
        "(cilj <= 2)\n",
        motor, gRacuna, a, b, a / b);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QString motor;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--stavki=", 9) == 0)
            gStavki = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--racuna=", 9) == 0)
            gRacuna = std::max(10, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    RegistrujModule();
    return izvrsiNaMotorima(motor, [](const Motor& m) { return stavke(m) && predlog(m); });
}
