// An accounting agency's database: K firms, each with its chart of accounts, partners, one
// stock location and its articles, and per year its vouchers, its levelling documents and
// their journal rows, its outgoing and incoming invoices with their lines; written raw in bulk
// (BrziUpis), inside one transaction.
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

struct Velicina {
    int firme = 200;
    int godine = 5;
    int naloga = 1000;     // per firm and year, of kStavkiNaloga lines each
    int dokumenata = 200;  // levellings per firm and year, of kStavkiDokumenta lines each
    int partnera = 250;    // per firm
    int artikala = 500;    // per firm
    int racuna = 1000;     // outgoing invoices per firm and year, of kStavkiRacuna lines each
    int ulaznih = 300;     // incoming invoices per firm and year, of kStavkiRacuna lines each
};
inline constexpr int kStavkiNaloga = 10;
inline constexpr int kStavkiDokumenta = 5;
inline constexpr int kStavkiRacuna = 4;
inline constexpr int kKonta = 300;
inline constexpr int kPoslednjaGodina = 2025;

// What the measurements look at: the first generated firm's last year, its busiest account
// and partner, and what the generator wrote there.
struct Podaci {
    int komId = 0;
    int godina = kPoslednjaGodina;
    int konKartice = 0;
    int plKartice = 0;
    int nalogaGodine = 0;
    int stavkiKonta = 0;                               // lines of konKartice in that year
    int stavkiPartnera = 0;                            // lines of plKartice in that year
    double duguje = 0;                                 // the debit of the firm's year
    int racunaGodine = 0, ulaznihGodine = 0;           // invoices of that year
    double vrednostRacuna = 0, vrednostUlaznih = 0;    // and their totals
    long long stavkiNaloga = 0, stavkiDokumenata = 0;  // in all
    long long stavkiRacuna = 0;                        // outgoing and incoming, in all
};

Podaci generisi(const QSqlDatabase& db, const Velicina& v);

// The agency of size `v` in the database: read back when an earlier run generated that size
// there (`generisana` false), generated otherwise, its figures kept beside it for later runs.
// A database that holds an agency of another size fails.
Podaci agencija(const QSqlDatabase& db, const Velicina& v, bool& generisana);

}  // namespace zorel::bench
