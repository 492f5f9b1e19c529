// The cash discount over 20,000 candidate rows of 2,000 buyers (five paid invoices of two
// revenue lines each, a rule of 2 % within 30 days): the calculation against the same reads
// and inserts written raw in one transaction, and the candidate list against the same query on
// a bare QSqlQuery.
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Transakcija.h"
#include "sales/pisma/KandidatiKasse.h"
#include "sales/pisma/clsPismo.h"

#include <QSqlQuery>
#include <cmath>
#include <cstdio>

namespace zorel::bench {
namespace {

const int kKupacaKasse = velicina(2000, 20);
constexpr int kRacunaPoKupcu = 5;
constexpr int kPrvi = 100000;  // ids above the seeds

// Seeds data in which each invoice line should earn the discount. Buyers, invoices, statement
// items and payments all take explicit ids counted up from kPrvi, so later rows can compute the
// ids they refer to instead of reading them back.
void podaciKasse(const QSqlDatabase& db) {
    Transakcija t(db);
    const int godina = Sat::danas().year();
    const QDateTime datum(QDate(godina, 1, 10), QTime(0, 0));
    const QDateTime valuta(QDate(godina, 1, 25), QTime(0, 0));
    Sql::izvrsi(db,
                s("INSERT INTO Zag_Izv (Ziz_Id, Kom_Id, Ziz_Red_Br, Ziz_Datum) VALUES (:i, 1, 1, "
                  ":d)"),
                {{s("i"), kPrvi}, {s("d"), QDateTime(QDate(godina, 1, 20), QTime(0, 0))}});
    {
        VisestrukiUpis pl(db, s("Pravna_Lica"), {s("Pl_Id"), s("Pl_Naziv")});
        for (int k = 0; k < kKupacaKasse; ++k) pl.dodaj({kPrvi + k, s("Kupac %1").arg(k)});
        pl.zavrsi();
        VisestrukiUpis zir(
            db, s("Zi_Rac"),
            {s("Zir_Id"), s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Datum"), s("Zir_Valuta"),
             s("Zir_Vrednost"), s("Zir_Porez"), s("Zir_Proknjizeno")});
        // Integer division gives each buyer a run of consecutive invoices: r = 0 to 4 belong to
        // buyer 100000, r = 5 to 9 to buyer 100001.
        for (int r = 0; r < kKupacaKasse * kRacunaPoKupcu; ++r)
            zir.dodaj({kPrvi + r, 1, kPrvi + r / kRacunaPoKupcu, r + 1, datum, valuta,
                       1333.27 + r % 13, 222.21, -1});
        zir.zavrsi();
    }
    {
        VisestrukiUpis ip(db, s("Ir_Prihodi"),
                          {s("Zir_Id"), s("Tr_Id"), s("Por_Id"), s("Ip_Iznos"), s("Ip_Porez")});
        VisestrukiUpis ksk(db, s("Kassas_Konto"),
                           {s("Kom_Id"), s("Zir_Id"), s("Ksk_Za_Valutu"), s("Ksk_Rok_Od"),
                            s("Ksk_Rok_Do"), s("Ksk_Procenat")});
        VisestrukiUpis siz(db, s("Stv_Izv"), {s("Siz_Id"), s("Ziz_Id"), s("Siz_Potrazuje")});
        VisestrukiUpis upl(db, s("Uplate"), {s("Siz_Id"), s("Zir_Id"), s("Upl_Potrazuje")});
        for (int r = 0; r < kKupacaKasse * kRacunaPoKupcu; ++r) {
            // Must stay the same formula as the invoice's Zir_Vrednost above, because the payment
            // below settles the invoice in full. The two revenue lines add up to it as well: for r
            // = 0, 1000.00 + 333.27 = 1333.27, and their taxes 166.67 + 55.54 = 222.21.
            const double vrednost = 1333.27 + r % 13;
            ip.dodaj({kPrvi + r, 2, 4, 1000.0 + r % 13, 166.67});
            ip.dodaj({kPrvi + r, 1, 4, 333.27, 55.54});
            // The invoice is dated 10 January and the statement 20 January, so the payment lies 10
            // days out, inside the range 0 to 30.
            ksk.dodaj({1, kPrvi + r, 0, 0, 30, 2.0});
            siz.dodaj({kPrvi + r, kPrvi, vrednost});
            upl.dodaj({kPrvi + r, kPrvi + r, vrednost});
        }
        ip.zavrsi();
        ksk.zavrsi();
        siz.zavrsi();
        upl.zavrsi();
    }
    t.Potvrdi();
}

// The calculation written raw: the candidates read once, a rule query per row, a letter per
// buyer numbered after the year's highest ordinal, a line per row, in one transaction. The
// number of lines.
int sirovaKassa(const QSqlDatabase& db) {
    QSqlQuery k(db), pravila(db), redBr(db), pismo(db), linija(db);
    k.prepare(sales::pisma::UpitKandidataKasse());
    for (const auto& [ime, vrednost] : sales::pisma::VezivanjaKandidataKasse(1, 0))
        k.bindValue(u':' + ime, vrednost);
    k.exec();
    // Filled by position from the query's columns below, so the order of these fields, the braced
    // list and the query's select list must change together.
    struct Red {
        int zir, pl, tr, por;
        QDate datum, zadnja;
        double vrednost, ukupno, stopa, iznos, porez;
    };
    std::vector<Red> redovi;
    while (k.next())
        redovi.push_back({k.value(0).toInt(), k.value(1).toInt(), k.value(11).toInt(),
                          k.value(12).toInt(), k.value(2).toDateTime().date(),
                          k.value(6).toDateTime().date(), k.value(4).toDouble(),
                          k.value(7).toDouble(), k.value(13).toDouble(), k.value(14).toDouble(),
                          k.value(15).toDouble()});
    // The candidates are already in memory here, so the transaction covers just the rule reads and
    // the inserts.
    Transakcija t(db);
    pravila.prepare(
        s("SELECT Ksk_Za_Valutu, Ksk_Rok_Od, Ksk_Rok_Do, Ksk_Procenat FROM "
          "Kassas_Konto WHERE Kom_Id = 1 AND COALESCE(Pl_Id, 0) = 0 AND Zir_Id = :z "
          "ORDER BY Ksk_Id"));
    redBr.prepare(s("SELECT MAX(Pis_Red_Br) FROM Pisma WHERE Kom_Id = 1 AND Pis_Datum >= :od"));
    pismo.prepare(
        s("INSERT INTO Pisma (Kom_Id, Pl_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum) VALUES "
          "(1, :p, :r, :b, :d) RETURNING Pis_Id"));
    linija.prepare(
        s("INSERT INTO Pisma_Ir (Pis_Id, Zir_Id, Tr_Id, Por_Id, Pir_Iznos, Pir_Porez, "
          "Pir_Kassa) VALUES (:p, :z, :t, :o, :i, :r, 0)"));
    const QDate danas = Sat::danas();
    int kupac = 0, pis = 0, linija_ = 0;
    for (const Red& r : redovi) {
        pravila.bindValue(s(":z"), r.zir);
        pravila.exec();
        // -1 marks that no rule matched; a rule of 0 % would still count as a match.
        double p = -1;
        const qint64 d = r.datum.daysTo(r.zadnja);
        // The first rule by Ksk_Id that fits wins. Both ends of the day range are included, and
        // the amounts are compared in whole units: at 2 %, 1333.27 comes down to 1306.60, rounded
        // to 1307, which a total of 1333.27 covers.
        while (pravila.next())
            if (d >= pravila.value(1).toInt() && d <= pravila.value(2).toInt() &&
                std::nearbyint((100 - pravila.value(3).toDouble()) * r.vrednost / 100) <=
                    std::nearbyint(r.ukupno)) {
                p = pravila.value(3).toDouble();
                break;
            }
        if (p < 0) continue;
        // A new letter starts when the buyer changes from the previous accepted row, so a buyer's
        // rows must come one after another; a buyer met again later would get a second letter. A
        // row without a matching rule never opens a letter.
        if (r.pl != kupac) {
            redBr.bindValue(s(":od"), QDate(danas.year(), 1, 1).startOfDay());
            redBr.exec();
            // MAX over no letters returns one NULL row, which toInt turns into 0, so the year's
            // first letter gets 1. Later reads see the letters already inserted in this
            // transaction and go on to 2, 3 and so on.
            const int rb = redBr.next() ? redBr.value(0).toInt() + 1 : 1;
            pismo.bindValue(s(":p"), r.pl);
            pismo.bindValue(s(":r"), rb);
            pismo.bindValue(s(":b"), s("%1/%2").arg(rb).arg(danas.year()));
            pismo.bindValue(s(":d"), danas.startOfDay());
            pismo.exec();
            pismo.next();
            pis = pismo.value(0).toInt();
            kupac = r.pl;
        }
        linija.bindValue(s(":p"), pis);
        linija.bindValue(s(":z"), r.zir);
        linija.bindValue(s(":t"), r.tr);
        linija.bindValue(s(":o"), r.por);
        // Stored as a negative amount and not rounded here: 2 % of 1000.00 gives -20.00.
        linija.bindValue(s(":i"), -p * r.iznos / 100);
        linija.bindValue(s(":r"), -p * r.porez / 100);
        linija.exec();
        ++linija_;
    }
    // The letter insert is read for just its one returned id and may still be open. SQLite refuses
    // to commit while a writing statement is in progress, so the queries are finished first.
    for (QSqlQuery* q : {&k, &pravila, &redBr, &pismo, &linija}) q->finish();
    t.Potvrdi();
    return linija_;
}

// Empties both tables, the lines before the letters they point to, so that the next calculation
// numbers from 1 and its line count starts at zero.
void obrisiPisma(const QSqlDatabase& db) {
    Sql::izvrsi(db, s("DELETE FROM Pisma_Ir"));
    Sql::izvrsi(db, s("DELETE FROM Pisma"));
}

int linijaPisama(const QSqlDatabase& db) {
    return Sql::skalar(db, s("SELECT COUNT(*) FROM Pisma_Ir")).toInt();
}

}  // namespace

// Runs three passes and prints medians. The result depends on the row counts and on no message
// having been counted; a ratio above its printed target does not make it false.
bool meriKassu(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "kassa");
    BrojacPoruka poruke;
    podaciKasse(db);
    // One row per revenue line: 2000 buyers give 2000 * 5 * 2 = 20000.
    const int ocekivano = kKupacaKasse * kRacunaPoKupcu * 2;
    std::vector<double> nasa, sirova, lista, sirovaLista;
    bool uspeh = true;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        const RecordSet rs = clsPismo().IzlistajRacuneZaObracunKasse(0);
        lista.push_back(sekundi(tm));
        uspeh = uspeh && rs.RecordCount() == ocekivano;
        tm.start();
        // The call stands before "&& uspeh" so that it still runs, and is timed, after an earlier
        // check has failed.
        uspeh = sirovUpit(db, sales::pisma::UpitKandidataKasse(),
                          sales::pisma::VezivanjaKandidataKasse(1, 0)) == ocekivano &&
                uspeh;
        sirovaLista.push_back(sekundi(tm));

        tm.start();
        clsPismo().ObracunajKassu();
        nasa.push_back(sekundi(tm));
        // Counted after the time is taken, so the check does not weigh on the class's side.
        uspeh = uspeh && linijaPisama(db) == ocekivano;
        // The raw side must start from the same empty tables as the class did; the deletion falls
        // outside both timings because the timer restarts after it.
        obrisiPisma(db);
        tm.start();
        uspeh = sirovaKassa(db) == ocekivano && uspeh;
        sirova.push_back(sekundi(tm));
        obrisiPisma(db);
    }
    std::printf(
        "%s: kassas konto, %d kupaca, %d redova\n  obracun: %.3f s; sirovo %.3f s: odnos %.2f "
        "(cilj <= 3)\n  lista racuna: %.3f s; sirovo %.3f s: odnos %.2f (cilj <= 2)\n",
        m.ime, kKupacaKasse, ocekivano, medijana(nasa), medijana(sirova),
        medijana(nasa) / medijana(sirova), medijana(lista), medijana(sirovaLista),
        medijana(lista) / medijana(sirovaLista));
    zatvoriGlavnu(db);
    return uspeh && poruke.broj == 0;
}

}  // namespace zorel::bench
