// The day close at the cash register (the screen's "Zatvaranje dana" on an EPSON device) at the
// end of a day of 2,000 posted receipts, 20 of them not fiscalised, in a year of 30,000 receipts:
// the day's receipts not fiscalised read, the cashier asked (and agreeing), the command file
// handed to the device's folder; against the same read raw (on SQLite on the library's
// interface) and the same file written, copied and removed. The median of seven runs (goal:
// within 2 times).
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "retail/kasa/F_Kasa_Bar_Kod.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace zorel::bench {
namespace {

const int kRacunaDanaKase = velicina(2000, 20), kRacunaGodineKase = velicina(30000, 100),
          kKrugovaKase = velicina(7, 1);
constexpr int kNefiskalizovanih = 20;

// The year's receipts before today and today's, every one posted; of today's every hundredth
// (20 at the full size) not fiscalised.
void racuniDana(const QSqlDatabase& db, const QDate& dan) {
    Transakcija t(db);
    VisestrukiUpis u(db, s("Zim_Rac"),
                     {s("Kom_Id"), s("Smr_Id"), s("Zim_Red_Br"), s("Zim_Datum"), s("Zim_Vrednost"),
                      s("Zim_Proknjizeno"), s("Zim_Odstampan")});
    int redBr = 0;
    for (int i = 0; i < kRacunaGodineKase; ++i)
        u.dodaj({1, 1, ++redBr, QDateTime(dan.addDays(-1 - i % 360), QTime(0, 0)), 333.27, -1, -1});
    const int korak = std::max(1, kRacunaDanaKase / kNefiskalizovanih);
    for (int i = 0; i < kRacunaDanaKase; ++i)
        u.dodaj({1, 1, ++redBr, QDateTime(dan, QTime(0, 0)), 333.27, -1, i % korak ? -1 : 0});
    u.zavrsi();
    t.Potvrdi();
}

// The cashier agrees to go on.
class Saglasan : public BrojacPoruka {
  public:
    int poruka(int, int, const QString&, const QString&) override {
        ++broj;
        return modOpsti::IzlazDa;
    }
};

// The same raw: the day's receipts not fiscalised, the question's text, the command file written
// in the device's temporary folder, copied into its folder "To" and removed. The numbers read.
int sirovoZatvaranje(SirovaNaredba& q, const QDate& dan, const QString& temp, const QString& to,
                     QString& pitanje) {
    const QDateTime od(dan, QTime(0, 0));
    q.izvrsi({1, od, od.addDays(1)});
    QStringList brojevi;
    while (q.sledeci()) brojevi << QString::number(q.vrednost(0).toInt());
    q.zavrsi();
    pitanje = s("Racuni proknjizeni, ali nefiskalizovani (redni broj): ") + brojevi.join(s(", ")) +
              s(".\nNastaviti zatvaranje dana?");
    const QString ime = s("KOM_1.txt"), privremeni = temp + s("/") + ime;
    QFile f(privremeni);
    const QByteArray b("051\r\n");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size() || !f.flush())
        return -1;
    f.close();
    if (!QFile::copy(privremeni, to + s("/") + ime) || !QFile::remove(privremeni)) return -1;
    return int(brojevi.size());
}

}  // namespace

bool meriZatvaranjeDana(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "zatvaranje_dana");
    Saglasan poruke;
    const QDate dan = Sat::danas();
    racuniDana(db, dan);
    analiziraj(db);
    QTemporaryDir temp, to;
    Sesija& ses = sesija();
    ses.strTipKase = s("EPSON");
    ses.strFiskalTemp = temp.path();
    ses.strFiskalTo = to.path();
    ses.lngKasId = 0;
    const auto isprazni = [&] {
        for (const QString& f : QDir(to.path()).entryList(QDir::Files))
            QFile::remove(to.path() + s("/") + f);
    };
    std::vector<double> nase, sirovo;
    bool ok = true;
    int pitanja = 0, nefiskalizovanih = 0;
    {
        SirovaNaredba q(db, s("SELECT Zim_Red_Br FROM Zim_Rac WHERE Kom_Id = ? AND "
                              "Zim_Proknjizeno <> 0 AND COALESCE(Zim_Odstampan, 0) = 0 AND "
                              "COALESCE(Smr_Id, 0) NOT IN (3, 4, 5) AND Zim_Datum >= ? AND "
                              "Zim_Datum < ? ORDER BY Zim_Red_Br"));
        for (int k = 0; k < kKrugovaKase && ok; ++k) {
            F_Kasa_Bar_Kod f;
            const int pre = poruke.broj;
            QElapsedTimer tm;
            tm.start();
            f.ZatvaranjeDana();
            nase.push_back(sekundi(tm));
            pitanja += poruke.broj - pre;
            ok = QDir(to.path()).entryList(QDir::Files).size() == 1;
            isprazni();
            QString pitanje;
            tm.restart();
            nefiskalizovanih = sirovoZatvaranje(q, dan, temp.path(), to.path(), pitanje);
            sirovo.push_back(sekundi(tm));
            ok = ok && QDir(to.path()).entryList(QDir::Files).size() == 1;
            isprazni();
        }
    }
    ses.strTipKase.clear();
    zatvoriGlavnu(db);
    const int ocekivano = std::min(kNefiskalizovanih, kRacunaDanaKase);
    if (!ok || pitanja != kKrugovaKase || nefiskalizovanih != ocekivano) {
        std::fprintf(stderr, "%s: zatvaranje dana: %d pitanja, %d nefiskalizovanih\n", m.ime,
                     pitanja, nefiskalizovanih);
        return false;
    }
    const double a = medijana(nase), b = medijana(sirovo);
    std::printf(
        "%s: zatvaranje dana na kasi (%d racuna dana, %d nefiskalizovanih): %.5f s, sirovo "
        "%.5f s, odnos %.2f (cilj <= 2)\n",
        m.ime, kRacunaDanaKase, nefiskalizovanih, a, b, a / b);
    return true;
}

}  // namespace zorel::bench
