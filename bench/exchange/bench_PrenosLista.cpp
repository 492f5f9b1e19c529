// The receiving screen at size: 50,000 headers of one agency and client loaded by F_Prenos_Lista
// (the transfer list fetched, the selection, the rows copied, the grid bound; the id step stands
// in) and then reselected, each against the raw query of those headers read whole (goal: within
// 2 times).
#include "bench/Velicina.h"
#include "bench/exchange/Slanje.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "exchange/prenos/F_Prenos_Lista.h"
#include "exchange/prenos/clsPrenos.h"
#include "tests/support/TihiIzbori.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace zorel::bench {
namespace {

// Also the row count that the screen and the raw query both have to reach.
const int kZaglavlja = velicina(50000, 300);

// The real screen with one step replaced: the agency's key is handed over directly. Set agencija
// before Show(), as prenosLista does; left at 0 it would not name the filled agency.
class EkranPrenosa : public F_Prenos_Lista {
  public:
    int agencija = 0;

  protected:
    bool PostaviIdove() override {
        prenos().srv_lngAgnId = agencija;
        return true;
    }
};

// The period dialog confirmed as it stands; nothing else is asked here.
class Period : public test::TihiIzbori {
  public:
    // Leaves the proposed dates untouched, so the fill has to place its headers inside the period
    // the screen offers.
    void prikazi(izbori::Dana& d) override { d.blnIzbor = true; }
};

double sekundiListe(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// Returns the new Agn_Id, which both the screen and the raw query use to select the headers.
int napuni(const QSqlDatabase& prenos) {
    const int pl = Sql::skalar(prenos, s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES "
                                         "('Partner', '303') RETURNING Pl_Id"))
                       .toInt();
    const int agn = Sql::skalar(prenos,
                                s("INSERT INTO Agencije (Pl_Id, Agn_Naziv) VALUES (:p, 'A') "
                                  "RETURNING Agn_Id"),
                                {{s("p"), pl}})
                        .toInt();
    // min() gives a single key even if several documents carry the mark.
    const int dok = Sql::skalar(prenos, s("SELECT min(Dok_Id) FROM Dokument WHERE Dok_Oznaka = "
                                          "'UR'"))
                        .toInt();
    Transakcija t(prenos);
    QSqlQuery z(prenos);
    z.prepare(
        s("INSERT INTO Zag_Prenos (Agn_Id, Dok_Id, Pl_Id, Zprn_Red_Br, Zprn_Datum_Prenosa, "
          "Zprn_Vreme_Prenosa, Zprn_Dok_Red_Br, Zprn_Dok_Br_Dok, Zprn_Dok_Datum, "
          "Zprn_Dok_Datum_Knjizenja, Zprn_Preneto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // This year's headers: the period the screen proposes.
    const QDate prvi(Sat::danas().year(), 1, 1);
    // The offset stays between 0 and 359, so no header leaves the year: i = 1 falls on 2 January,
    // i = 360 on 1 January again.
    for (int i = 1; i <= kZaglavlja; ++i) {
        const QDateTime dan(prvi.addDays(i % 360), QTime(0, 0));
        // Bound by position, so the order has to follow the column list above: eleven columns,
        // eleven values. Every third header is marked as transferred (-1). The client and unit
        // columns are not given, and the raw query's filter on 0 relies on their defaults.
        for (const QVariant& v : {QVariant(agn), QVariant(dok), QVariant(pl), QVariant(i),
                                  QVariant(dan), QVariant(QDateTime(dan.date(), QTime(9, i % 60))),
                                  QVariant(i), QVariant(s("U-%1").arg(i)), QVariant(dan),
                                  QVariant(dan), QVariant(i % 3 == 0 ? -1 : 0)})
            z.addBindValue(v);
        // exec() reports failure by its result; throwing ends the fill at once and lets
        // prenosLista report it and return false.
        if (!z.exec()) throw std::runtime_error("Zag_Prenos");
    }
    t.Potvrdi();
    return agn;
}

// The headers of the pair as the list procedure reads them, every field of every row taken.
double sirovo(const QSqlDatabase& prenos, int agn, int& redova) {
    // Started before the statement is created, so preparing, running and reading are all timed.
    QElapsedTimer tm;
    tm.start();
    // The outer joins keep a header whose document or partner is not found, so the row count
    // equals the number of headers.
    SirovaNaredba q(prenos,
                    s("SELECT x.Zprn_Id, x.Dok_Id, x.Zprn_Red_Br, d.Dok_Naziv, d.Dok_Oznaka, "
                      "x.Zprn_Datum_Prenosa, x.Zprn_Vreme_Prenosa, x.Zprn_Dok_Red_Br, "
                      "x.Zprn_Dok_Br_Dok, x.Zprn_Dok_Datum, x.Zprn_Dok_Datum_Knjizenja, "
                      "pl.Pl_Naziv, x.Zprn_Preneto, x.Zprn_Proknjizeno FROM Zag_Prenos x "
                      "LEFT JOIN Dokument d ON d.Dok_Id = x.Dok_Id LEFT JOIN Pravna_Lica pl ON "
                      "pl.Pl_Id = x.Pl_Id WHERE x.Agn_Id = ? AND x.Pl_Id_Komitenta = 0 AND "
                      "x.Pj_Id_Komitenta = 0 ORDER BY x.Zprn_Red_Br, x.Zprn_Id"));
    q.izvrsi({agn});
    redova = 0;
    // Adding up the text lengths forces every value to be read and converted, and gives the loop a
    // result that is used below.
    qint64 zbir = 0;
    while (q.sledeci()) {
        ++redova;
        // 14 is the number of selected columns; change the two together.
        for (int i = 0; i < 14; ++i) zbir += q.vrednost(i).toString().size();
    }
    // No text at all, which includes no rows, is reported as -1 and so fails the caller's count
    // check.
    if (zbir == 0) redova = -1;
    return sekundiListe(tm);
}

}  // namespace

// True when all three row counts match; the time ratios are printed and do not affect it.
bool prenosLista(const Motor& m) {
    bool ok = false;
    try {
        const QSqlDatabase prenos = otvoriBazePrijema(m, "prenos_lista");
        const int agn = napuni(prenos);
        BrojacPoruka poruke;  // the question answered "Ne": every header of the year
        // Declared before the screen, and so destroyed after it.
        Period period;
        int sirovih = 0;
        double sir = sirovo(prenos, agn, sirovih);
        // The faster of two runs is the baseline, so a slow first read does not flatter the ratio:
        // of 0.30 s and 0.20 s, 0.20 s counts.
        sir = std::min(sir, sirovo(prenos, agn, sirovih));
        // The transfer list alone, as the screen fetches it at load.
        double dohvatanje = 0;
        {
            QElapsedTimer t0;
            t0.start();
            // Measured on an object of its own for information: it shows how much of the opening
            // time goes to fetching the list.
            clsPrenos p;
            p.Izlistaj(agn, 0, 0);
            dohvatanje = sekundiListe(t0);
        }
        EkranPrenosa e;
        e.agencija = agn;
        QElapsedTimer tm;
        tm.start();
        e.Show();
        const double otvaranje = sekundiListe(tm);
        // Taken before Selekcija() runs, so that the loaded rows and the reselected rows are
        // checked separately.
        const int posle = e.brojRedova();
        tm.restart();
        e.Selekcija();
        const double selekcija = sekundiListe(tm);
        ok = posle == kZaglavlja && e.brojRedova() == kZaglavlja && sirovih == kZaglavlja;
        if (!ok)
            std::fprintf(stderr, "%s: redova %d, posle selekcije %d, sirovo %d\n", m.ime, posle,
                         e.brojRedova(), sirovih);
        else
            std::printf(
                "%s: F_Prenos_Lista nad %d zaglavlja jednog para\n"
                "  otvaranje %8.3f s (odnos %.2f; clsPrenos.Izlistaj sam %.3f s), "
                "ponovna selekcija %8.3f s (odnos %.2f), sirovo %8.3f s; cilj <= 2\n",
                m.ime, kZaglavlja, otvaranje, otvaranje / sir, dohvatanje, selekcija,
                selekcija / sir, sir);
        e.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", m.ime, e.what());
    }
    // The screen and the database handle belonged to the try block, so they are gone before the
    // connections are closed, also after an exception.
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
