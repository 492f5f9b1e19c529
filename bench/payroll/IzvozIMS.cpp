// The IMS turnover file (clsStampa.NapraviIzvestajZaIMS_Promet) of a year of 200,000 invoice
// lines, 10 a invoice over 200 buyers and 500 articles with quantities and prices with cents,
// against the raw read of those lines (every value of every row). The median of three runs
// (goal: within 2 times). The file is a line per day, buyer and article.
#include "bench/payroll/IzvozIMS.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "core/Izbori.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "payroll/clsStampa.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zorel::bench {
namespace {

// Fills a database with invoices, times the program's turnover export and the plain read of the
// same lines in turn, and prints the two medians with their ratio. The export takes its period and
// file path from Odgovori, which answers the dialogs while the rounds run. The fill and the final
// check both read the line count, so opcijaIzvozIMS must be called before meriIzvozIMS to have an
// effect.
int gStavkiIMS = velicina(200000, 2000);
constexpr int kKrugovaIMS = 3, kKupacaIMS = 200, kRobaIMS = 500, kStavkiRacuna = 10;

// The period is half open, so the whole of 31 December counts whatever the hour. The outer joins
// matter: napuni names no place for its buyers, and an inner join to Mesta could drop their lines
// and fail the count check.
const char* const kSirovoIMS =
    "SELECT z.Zir_Datum, pl.Pl_Sifra, m.Mes_Postanski_Broj, r.Rob_Sifra, s.Sir_Kolicina, "
    "s.Sir_Cena, s.Sir_Rabat FROM Zi_Rac z JOIN Si_Rac s ON s.Zir_Id = z.Zir_Id JOIN Roba r ON "
    "r.Rob_Id = s.Rob_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Mesta m ON "
    "m.Mes_Id = pl.Mes_Id WHERE z.Kom_Id = :KomId AND z.Zir_Datum >= :Od AND z.Zir_Datum < "
    ":Posle AND z.Zir_Storno = 0";

void napuni(const QSqlDatabase& db, int godina) {
    Transakcija t(db);
    const int lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                        "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) RETURNING "
                                        "Zlg_Id"))
                          .toInt();
    std::vector<qint64> kupci, robe;
    for (int i = 0; i < kKupacaIMS; ++i)
        kupci.push_back(Sql::skalar(db,
                                    s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES (:s, "
                                      ":s) RETURNING Pl_Id"),
                                    {{s("s"), s("K%1").arg(i)}})
                            .toLongLong());
    for (int i = 0; i < kRobaIMS; ++i)
        robe.push_back(Sql::skalar(db,
                                   s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                     "Rob_NAZIV, Rob_Cena) VALUES (1, 1, 4, :s, :s, 100) "
                                     "RETURNING Rob_Id"),
                                   {{s("s"), s("R%1").arg(i)}})
                           .toLongLong());
    SirovUpis z(db, s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Npl_Id, Zir_Red_Br, Zir_Br_Dok, "
                      "Zir_Datum, Zir_Valuta, Zir_DPO, Zir_Ino, Zir_Ima_Porez, Zir_Storno) "
                      "VALUES (1, ?, ?, 1, ?, ?, ?, ?, ?, 0, -1, 0) RETURNING Zir_Id"));
    SirovUpis st(db, s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                       "Sir_Cena, Sir_Rabat, Sir_Porez, Sir_Vrednost) VALUES (?, ?, 4, ?, ?, ?, "
                       "?, 0, 0)"));
    const QDate pocetak(godina, 1, 1);
    // Rounded up so that a last, shorter invoice takes the remainder: 25 lines give (25 + 9) / 10
    // = 3 invoices, of 10, 10 and 5 lines.
    const int racuna = (gStavkiIMS + kStavkiRacuna - 1) / kStavkiRacuna;
    for (int i = 0, n = 0; i < racuna; ++i) {
        // The offsets run from 0 to 359, so the latest invoice falls on 26 December and none
        // leaves the measured year.
        const QDateTime dan = pocetak.addDays(i % 360).startOfDay();
        const qint64 zir = z.izvrsi({lager, kupci[size_t(i % kKupacaIMS)], i + 1,
                                     s("%1/%2").arg(i + 1).arg(godina % 100), dan, dan, dan});
        // n runs on across the invoices and ends the last one early. The articles of one invoice
        // differ, but day, buyer and articles together repeat after 9,000 invoices (9000 divides
        // by 360 and 200, and 7 * 9000 by 500), so at full size the file has fewer lines than were
        // inserted.
        for (int k = 1; k <= kStavkiRacuna && n < gStavkiIMS; ++k, ++n)
            st.izvrsi(
                {zir, robe[size_t((i * 7 + k) % kRobaIMS)], k, 3.333 + k, 99.99, k % 3 * 2.5});
    }
    t.Potvrdi();
}

// The period of the year and the file, as the user would choose them.
class Odgovori : public izbori::Prikaz {
  public:
    Odgovori(int godina, QString putanja) : godina_(godina), putanja_(std::move(putanja)) {}
    // The last day is given by its own midnight, while the raw query is bound by the first
    // midnight after the year.
    void prikazi(izbori::Dana& d) override {
        d.dtOd = QDate(godina_, 1, 1).startOfDay();
        d.dtDo = QDate(godina_, 12, 31).startOfDay();
        d.blnIzbor = true;
    }
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog& f) override { f.Path = putanja_; }

  private:
    int godina_;
    QString putanja_;
};

// Counts line ends, so text after the last CRLF is not counted. A file that can't be opened gives
// -1, which the caller refuses just as it does an empty one.
int redovaFajla(const QString& putanja) {
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return int(f.readAll().count("\r\n"));
}

}  // namespace

bool meriIzvozIMS(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "izvoz_ims");
    sesija().lngKomId = 1;
    const int godina = 2026;
    napuni(db, godina);
    analiziraj(db);
    QTemporaryDir dir;
    const QString putanja = dir.filePath(s("TSRBKVR31122026.txt"));
    Odgovori odgovori(godina, putanja);
    // The previous answerer is kept and put back after the rounds, because odgovori is local and
    // its pointer must not outlive this method.
    izbori::Prikaz* pre = izbori::postaviPrikaz(&odgovori);
    const Sql::Vezivanja v{{s("KomId"), 1},
                           {s("Od"), QDate(godina, 1, 1).startOfDay()},
                           {s("Posle"), QDate(godina + 1, 1, 1).startOfDay()}};
    std::vector<double> program, sirovo;
    int redova = 0, stavki = 0;
    for (int k = 0; k < kKrugovaIMS; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsStampa().NapraviIzvestajZaIMS_Promet();
        program.push_back(sekundi(tm));
        // Counted after the export's time is taken and before the restart, so reading the file
        // back burdens neither figure.
        redova = redovaFajla(putanja);
        tm.restart();
        stavki = sirovUpit(db, QLatin1String(kSirovoIMS), v);
        sirovo.push_back(sekundi(tm));
    }
    izbori::postaviPrikaz(pre);
    zatvoriGlavnu(db);
    // The raw count must match exactly, but the file's need only be positive, since lines of the
    // same day, buyer and article are merged. A single message shown also fails the run.
    if (redova <= 0 || stavki != gStavkiIMS || poruke.broj) {
        std::fprintf(stderr, "%s: IMS promet: %d redova fajla, %d / %d stavki, %d poruka\n", m.ime,
                     redova, stavki, gStavkiIMS, poruke.broj);
        return false;
    }
    const double a = medijana(program), b = medijana(sirovo);
    std::printf(
        "%s: IMS promet (%d stavki, %d redova fajla): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, gStavkiIMS, redova, a, b, a / b);
    return true;
}

bool opcijaIzvozIMS(const char* arg) {
    if (std::strncmp(arg, "--ims=", 6) != 0) return false;
    // Text that is not a number reads as 0 and a negative one stays below 1; both become one line,
    // so the fill is never empty.
    gStavkiIMS = std::max(1, std::atoi(arg + 6));
    return true;
}

}  // namespace zorel::bench
