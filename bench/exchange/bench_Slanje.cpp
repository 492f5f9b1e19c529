// Sending to the agency at size: one send of 5,000 outgoing invoices (four items and three
// revenue lines each, about ten posting-element values), 5,000 incoming invoices (two cost
// lines each), 1,000 bank statements of 20 lines and 2,000 retail invoices of five lines with
// two payments, through clsPrenos's driver into a transfer database, against the same rows
// written raw (one transaction per document, prepared statements) with the same flag updates
// (goal: within 3 times). Both copies are checked to add up alike.
#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/exchange/Slanje.h"
#include "core/Izbori.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "exchange/prenos/clsPrenos.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>
#include <vector>

namespace zorel::bench {
namespace {

// With these sizes the total is also the number of headers and of flags expected in slanje, so a
// new kind of document has to be added to the sum as well.
const int kRacuna = velicina(5000, 40);
const int kUlaznih = velicina(5000, 40);
const int kIzvoda = velicina(1000, 10);
const int kMaloprodajnih = velicina(2000, 20);
const int kDokumenata = kRacuna + kUlaznih + kIzvoda + kMaloprodajnih;

// The kinds sent and their marks.
struct Vrsta {
    // kod is matched with Dok_Oznaka in Dokument; the rest name the source table, its key, its
    // ordinal column and the column that marks a document as sent. The names are pasted into the
    // SQL text, since identifiers can't be bound as parameters.
    const char *kod, *tabela, *kljuc, *redBr, *oznaka;
};
constexpr Vrsta kVrste[] = {
    {"IR", "Zi_Rac", "Zir_Id", "Zir_Red_Br", "Zir_Proknjizeno_Fin"},
    {"UR", "Zu_Rac", "Zur_Id", "Zur_Red_Br", "Zur_Proknjizeno_Fin"},
    {"I", "Zag_Izv", "Ziz_Id", "Ziz_Red_Br", "Ziz_Proknjizeno"},
    {"MPR", "Zim_Rac", "Zim_Id", "Zim_Red_Br", "Zim_Preneto"},
};

int noviId(QSqlQuery& q, bool pg) {
    // On PostgreSQL the id comes from the RETURNING row of the statement; elsewhere, from the
    // driver's last insert id. The value is read before finish, which gives up the result so that
    // the same prepared statement can run again.
    const int id = pg && q.next() ? q.value(0).toInt() : q.lastInsertId().toInt();
    q.finish();
    return id;
}

// A rate by position: 20, 18 and 8 %.
int stopa(int k) { return 4 - k % 3; }

// The client, its agency and buyer, one location, four articles of three rates, the invoices.
int napuni(const QSqlDatabase& db) {
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    // The whole fill is one transaction, committed at the end; a commit for each row would make
    // the preparation much slower.
    Transakcija t(db);
    const int mes = Sql::skalar(db, s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES "
                                      "('Beograd', '11000') RETURNING Mes_Id"))
                        .toInt();
    // The client is the row with id 1, which must already exist: it is given a tax number and a
    // place here, not inserted.
    Sql::izvrsi(db, s("UPDATE Pravna_Lica SET Pl_PIB = '101', Mes_Id = :m WHERE Pl_Id = 1"),
                {{s("m"), mes}});
    const auto lice = [&](const char* naziv, const char* pib) {
        return Sql::skalar(db,
                           s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, "
                             "Mes_Id) VALUES (:n, :p, -1, 0, :m) RETURNING Pl_Id"),
                           {{s("n"), s(naziv)}, {s("p"), s(pib)}, {s("m"), mes}})
            .toInt();
    };
    const int agencija = lice("Agencija", "202");
    const int kupac = lice("Kupac", "303");
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                        .toInt();
    // Article a gets rate stopa(a), that is 4, 3, 2 and 4 for a = 0 to 3. Invoice items use the
    // same index for article and rate, so the two agree there.
    std::vector<int> robe;
    for (int a = 0; a < 4; ++a)
        robe.push_back(Sql::skalar(db,
                                   s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                     "Rob_NAZIV) VALUES (1, 13, :p, :s, :s) RETURNING Rob_Id"),
                                   {{s("p"), stopa(a)}, {s("s"), s("ART-%1").arg(a)}})
                           .toInt());
    QSqlQuery z(db), st(db), pr(db);
    // The header asks for its id back only on PostgreSQL, in keeping with noviId. The values below
    // are bound by position, so their order must follow the column list.
    z.prepare(s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                "Zir_Valuta, Zir_Vrednost, Zir_Porez, Zir_Proknjizeno) VALUES (1, ?, ?, ?, ?, ?, "
                "?, ?, ?, -1)") +
              (pg ? s(" RETURNING Zir_Id") : QString()));
    st.prepare(
        s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, Sir_Cena, "
          "Sir_Rabat, Sir_Pros_Cen, Sir_Porez) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    pr.prepare(
        s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
          "Ip_Nabavna_Vrednost) VALUES (?, 13, ?, ?, ?, ?)"));
    for (int i = 0; i < kRacuna; ++i) {
        // Spreads the documents over 2026. The day stays within 1 to 28 so that it exists in any
        // month: i = 30 gives 3 July. The send's date range has to cover these dates.
        const QDateTime d(QDate(2026, 1 + i % 12, 1 + i % 28), QTime(0, 0));
        izvrsiPripremljen(z, {
                                 zlg,
                                 kupac,
                                 i + 1,
                                 s("%1/26").arg(i + 1),
                                 d,
                                 d.addDays(15),
                                 1234.56 + i % 100,
                                 222.46,
                             });
        // Read straight after the header insert, because items and revenue lines carry this id.
        const int zir = noviId(z, pg);
        for (int k = 0; k < 4; ++k)
            izvrsiPripremljen(st, {zir, robe[size_t(k)], stopa(k), k + 1, 3.333 + k, 99.99, k * 2.5,
                                   50.01, 10.0 + k});
        // One revenue line for each rate: 4, 3 and 2.
        for (int k = 0; k < 3; ++k)
            izvrsiPripremljen(pr, {zir, stopa(k), 400.12 + k, 66.69, 200.5});
    }
    const int tur = Sql::skalar(db, s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) "
                                      "VALUES ('Materijal', 'MAT') RETURNING Tur_Id"))
                        .toInt();
    QSqlQuery u(db), ut(db);
    u.prepare(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Tur_Id, Por_Id, Zur_Red_Br, "
                "Zur_Br_Dok, Zur_Datum, Zur_Datum_Knjizenja, Zur_Valuta, Zur_Vrednost, Zur_Porez, "
                "Zur_PDV, Zur_Proknjizeno) VALUES (1, ?, ?, ?, 3, ?, ?, ?, ?, ?, ?, ?, -1, -1)") +
              (pg ? s(" RETURNING Zur_Id") : QString()));
    ut.prepare(
        s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Tr_Id, Por_Id, Ut_Iznos, Ut_Porez) "
          "VALUES (?, ?, 13, ?, ?, ?)"));
    for (int i = 0; i < kUlaznih; ++i) {
        const QDateTime d(QDate(2026, 1 + i % 12, 1 + i % 28), QTime(0, 0));
        izvrsiPripremljen(u, {kupac, zlg, tur, i + 1, s("U%1/26").arg(i + 1), d, d, d.addDays(30),
                              666.54 + i % 50, 66.66});
        const int zur = noviId(u, pg);
        // The two cost lines add up to the header. For i = 7 they are 333.27 and 340.27, together
        // 673.54, which is 666.54 + 7; the tax is 2 * 33.33 = 66.66. The second line has no type
        // of its own, so rows with a null Tur_Id are covered too.
        izvrsiPripremljen(ut, {zur, tur, 3, 333.27, 33.33});
        izvrsiPripremljen(ut, {zur, QVariant(), 4, 333.27 + i % 50, 33.33});
    }
    const int racun =
        Sql::skalar(db, s("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (1, 1, "
                          "'160-123-45') RETURNING Tr_Id"))
            .toInt();
    QSqlQuery iz(db), si(db);
    iz.prepare(s("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum) VALUES "
                 "(1, ?, ?, ?, ?)") +
               (pg ? s(" RETURNING Ziz_Id") : QString()));
    si.prepare(
        s("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje, Siz_Potrazuje) "
          "VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < kIzvoda; ++i) {
        const QDateTime d(QDate(2026, 1 + i % 12, 1 + i % 28), QTime(0, 0));
        izvrsiPripremljen(iz, {racun, i + 1, s("I%1").arg(i + 1), d});
        const int ziz = noviId(iz, pg);
        // Each line has an amount on one side only: odd k is a debit of 333.27, even k a credit of
        // 100.05 + k.
        for (int k = 0; k < 20; ++k)
            izvrsiPripremljen(si,
                              {ziz, kupac, k + 1, k % 2 ? 333.27 : 0.0, k % 2 ? 0.0 : 100.05 + k});
    }
    QSqlQuery m(db), sm(db), zp(db);
    m.prepare(s("INSERT INTO Zim_Rac (Kom_Id, Vpk_Id, Smr_Id, Zim_Red_Br, Zim_Br_Dok, Zim_Datum, "
                "Zim_Valuta, Zim_Proknjizeno) VALUES (1, 2, 1, ?, ?, ?, ?, -1)") +
              (pg ? s(" RETURNING Zim_Id") : QString()));
    sm.prepare(
        s("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Red_Br, Sim_Kolicina, "
          "Sim_Pros_Cen, Sim_Prod_Cen) VALUES (?, ?, ?, ?, ?, ?, 50.01, 99.99)"));
    zp.prepare(s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (?, ?, ?)"));
    for (int i = 0; i < kMaloprodajnih; ++i) {
        const QDateTime d(QDate(2026, 1 + i % 12, 1 + i % 28), QTime(0, 0));
        izvrsiPripremljen(m, {i + 1, s("M%1").arg(i + 1), d, d});
        const int zim = noviId(m, pg);
        // Five lines over four articles, so k = 4 comes back to the first article.
        for (int k = 0; k < 5; ++k)
            izvrsiPripremljen(sm, {zim, zlg, robe[size_t(k % 4)], stopa(k), k + 1, 3.333 + k});
        // Two payments of different kinds, so the retail invoice has more than one payment row to
        // send.
        izvrsiPripremljen(zp, {zim, 3, 300.5});
        izvrsiPripremljen(zp, {zim, 4, 1234.05 + i % 10});
    }
    t.Potvrdi();
    return agencija;
}

// The transfer rows of the headers with that mark: counts and sums.
std::vector<double> zbirovi(const QSqlDatabase& db, int oznaka) {
    // The mark tells the two copies apart in one database: 0 for the rows of the send, 1 for those
    // sirovo writes.
    const Sql::Vezivanja v{{s("o"), oznaka}};
    const QString z = s(" IN (SELECT Zprn_Id FROM Zag_Prenos WHERE Zprn_Agn_Ident = :o)");
    std::vector<double> r;
    // Each query adds a count and a sum, so the result has ten values, and the order of the list
    // fixes their places: 0 is the header count, 2 the values, 4 the goods, 6 the revenue and
    // expense rows. slanje reads them by these positions. Dodatni_Podaci holds text, so its
    // lengths are summed.
    for (const char* upit :
         {"SELECT COUNT(*), SUM(Zprn_Dok_Red_Br) FROM Zag_Prenos WHERE Zprn_Agn_Ident = :o",
          "SELECT COUNT(*), SUM(Sprn_Vrednost) FROM Stv_Prenos WHERE Zprn_Id",
          "SELECT COUNT(*), SUM(Stvr_Kol_Izl * Stvr_Prod_Cena) FROM Stv_Roba WHERE Zprn_Id",
          "SELECT COUNT(*), SUM(Pr_Iznos + Pr_Porez + Pr_Duguje_Iznos + Pr_Potrazuje_Iznos + "
          "Pr_Nabavna_Vrednost) FROM Prihodi_Rashodi WHERE Zprn_Id",
          "SELECT COUNT(*), SUM(LENGTH(Dp_Vrednost)) FROM Dodatni_Podaci WHERE Zprn_Id"}) {
        QString sql = s(upit);
        // Only the header query names the mark itself. The child queries stop at "WHERE Zprn_Id"
        // and are completed with the subquery that selects the headers.
        if (!sql.contains(s(":o"))) sql += z;
        const RecordSet rs = Sql::upit(db, sql, v);
        // A sum over no rows is null and becomes 0 here.
        r.push_back(rs.value(0).toDouble());
        r.push_back(rs.value(1).toDouble());
    }
    return r;
}

int mesto(const QStringList& kolone, const char* ime) {
    // Letter case is ignored because PostgreSQL folds unquoted column names to lower case. A
    // missing column throws, since callers use the result directly as an index.
    for (int i = 0; i < kolone.size(); ++i)
        if (kolone[i].compare(s(ime), Qt::CaseInsensitive) == 0) return i;
    throw Greska(s("Bench"), s("nema kolone ") + s(ime));
}

// A table's rows as they stand, and the statement that writes one again (its key left out).
struct Kopija {
    // procitaj fills the rest. kolone, each row in redovi and the placeholders of upis share one
    // order, without the table's own key, so a row can be bound as it is and a position found in
    // kolone is valid in the row.
    explicit Kopija(const char* t) : tabela(s(t)) {}
    QString tabela;
    QStringList kolone;
    QSqlQuery upis;
    QHash<int, std::vector<std::vector<QVariant>>> redovi;  // by Zprn_Id
};

void procitaj(const QSqlDatabase& db, Kopija& k, const QString& kljuc, bool pg) {
    QSqlQuery q(db);
    if (!q.exec(s("SELECT * FROM ") + k.tabela)) throw Greska(s("Bench"), q.lastError().text());
    const QSqlRecord rec = q.record();
    // sve keeps all columns, since the query is read by full position, while k.kolone leaves out
    // the key. For Zag_Prenos the key is Zprn_Id itself, so the grouping column can be found only
    // in sve.
    QStringList sve;
    for (int i = 0; i < rec.count(); ++i) {
        sve << rec.fieldName(i);
        if (rec.fieldName(i).compare(kljuc, Qt::CaseInsensitive) != 0) k.kolone << rec.fieldName(i);
    }
    const int kz = mesto(sve, "Zprn_Id");
    while (q.next()) {
        std::vector<QVariant> red;
        for (int i = 0; i < rec.count(); ++i)
            if (rec.fieldName(i).compare(kljuc, Qt::CaseInsensitive) != 0)
                red.push_back(q.value(i));
        // Groups rows by document. A header is grouped under its own id, so its list has one row.
        k.redovi[q.value(kz).toInt()].push_back(std::move(red));
    }
    QStringList mesta;
    for (int i = 0; i < k.kolone.size(); ++i) mesta << s("?");
    // Only the header has to give back a new id, for its child rows; the other tables need no
    // RETURNING.
    k.upis = QSqlQuery(db);
    k.upis.prepare(s("INSERT INTO ") + k.tabela + s(" (") + k.kolone.join(s(", ")) +
                   s(") VALUES (") + mesta.join(s(", ")) + s(")") +
                   (pg && k.tabela == s("Zag_Prenos") ? s(" RETURNING Zprn_Id") : QString()));
}

// The rows the send wrote, written again raw, each document in its transaction, then its flag.
double sirovo(const QSqlDatabase& prenos, const QSqlDatabase& baza) {
    const bool pg = Dijalekt::motor(prenos) == Dijalekt::Motor::PostgreSQL;
    Kopija z("Zag_Prenos"), v("Stv_Prenos"), r("Stv_Roba"), p("Prihodi_Rashodi"),
        d("Dodatni_Podaci");
    // All rows are held in memory before the first one is written again, so the copy doesn't read
    // its own output.
    procitaj(prenos, z, s("Zprn_Id"), pg);
    // The child tables with their own keys, which are left out so that the database assigns new
    // ones.
    const std::pair<Kopija*, const char*> deca[] = {
        {&v, "Sprn_Id"}, {&r, "Stvr_Id"}, {&p, "Pr_Id"}, {&d, "Dp_Id"}};
    for (const auto& [k, kljuc] : deca) procitaj(prenos, *k, s(kljuc), pg);
    // Positions in the header row without its key, so they have to be looked up in z.kolone and
    // not in the full table.
    const int oznaka = mesto(z.kolone, "Zprn_Agn_Ident");
    const int redBr = mesto(z.kolone, "Zprn_Dok_Red_Br");
    const int dokId = mesto(z.kolone, "Dok_Id");
    // By the document type and ordinal: the kind's mark and the local id.
    struct Oznaka {
        // Not owned: the statement belongs to upisi, which outlives the writing loop.
        QSqlQuery* upis;
        QHash<int, int> idovi;
    };
    QHash<int, Oznaka> oznake;
    // Held through pointers so that the addresses kept in oznake stay valid when the vector grows.
    std::vector<std::unique_ptr<QSqlQuery>> upisi;
    for (const Vrsta& vr : kVrste) {
        const int dok = Sql::skalar(prenos, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = :o"),
                                    {{s("o"), s(vr.kod)}})
                            .toInt();
        Oznaka& o = oznake[dok];
        // Transfer headers carry the document's ordinal, not its local key, so this maps one to
        // the other. Ordinals must be unique within a kind, as napuni makes them, because a
        // repeated one would replace the earlier entry.
        RecordSet rs =
            Sql::upit(baza, s("SELECT %1, %2 FROM %3").arg(s(vr.kljuc), s(vr.redBr), s(vr.tabela)));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            o.idovi.insert(rs.value(1).toInt(), rs.value(0).toInt());
        // Clears the flags the send has set, so the raw updates have the same change to make and
        // the count in slanje afterwards sees the flags set here.
        Sql::izvrsi(baza, s("UPDATE %1 SET %2 = 0").arg(s(vr.tabela), s(vr.oznaka)));
        upisi.push_back(std::make_unique<QSqlQuery>(baza));
        upisi.back()->prepare(
            s("UPDATE %1 SET %2 = -1 WHERE %3 = ?").arg(s(vr.tabela), s(vr.oznaka), s(vr.kljuc)));
        o.upis = upisi.back().get();
    }
    // Reading, preparing and resetting are done by now; only the writes and flag updates are
    // timed.
    QElapsedTimer tm;
    tm.start();
    // A hash has no fixed order, so documents aren't written in the order they were sent. The
    // totals compared later don't depend on it.
    for (auto it = z.redovi.cbegin(); it != z.redovi.cend(); ++it) {
        std::vector<QVariant> zag = it.value().front();
        // Marks the header as belonging to the raw copy; zbirovi reaches the child rows through
        // it.
        zag[size_t(oznaka)] = 1;
        // transaction isn't a const method, so it is called on a copy of the handle, which refers
        // to the same connection.
        QSqlDatabase(prenos).transaction();
        izvrsiPripremljen(z.upis, zag);
        const int novi = noviId(z.upis, pg);
        for (const auto& [k, kljuc] : deca) {
            const int zprn = mesto(k->kolone, "Zprn_Id");
            // A document without rows in this table gives an empty list. Each row is taken by
            // value because its header id is changed before writing.
            for (std::vector<QVariant> red : k->redovi.value(it.key())) {
                // Ties the child row to the new header in place of the one it was read with.
                red[size_t(zprn)] = novi;
                izvrsiPripremljen(k->upis, red);
            }
        }
        // The document is committed before its flag is set, so the source isn't marked ahead of
        // the stored copy.
        QSqlDatabase(prenos).commit();
        // The document type selects the kind's statement and map, and the ordinal then gives the
        // local id: an invoice with ordinal 5 updates the row whose ordinal column holds 5.
        const Oznaka& o = oznake[zag[size_t(dokId)].toInt()];
        izvrsiPripremljen(*o.upis, {o.idovi.value(zag[size_t(redBr)].toInt())});
    }
    return sekundi(tm);
}

}  // namespace

// Fills the client's database, times the send, has sirovo write the same rows again beside them,
// then compares the two sets of totals. An exception is printed and gives false.
bool slanje(const Motor& m) {
    bool ok = false;
    try {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), m.novaBaza("slanje"));
        const QString prenos = m.novaBaza("slanje_prenos");
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        // The session must name the transfer database before clsPrenos runs, since nothing is
        // passed to the send itself.
        sesija().strPrenos = s("KOMITENT");
        sesija().strServerZaPrenos = prenos;
        const int agencija = napuni(modBaza::cnBaza());
        // These answers replace the dialogs: the agency made by napuni, yes to each question, and
        // the selection as offered.
        clsPrenos::postaviRazgovor({.izborAgencije = [agencija] { return agencija; },
                                    .pitanje = [](const QString&, const QString&) { return true; },
                                    .izborDana =
                                        [](izbori::Dana& d) {
                                            // The range covers the whole of 2026. Its end is
                                            // midnight at the start of 31 December, which still
                                            // includes the fill, whose days go no further than the
                                            // 28th.
                                            d.dtOd = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
                                            d.dtDo = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
                                            d.blnIzbor = true;
                                        },
                                    .izborZaPrenos = [](RecordSet&, bool) { return true; }});
        QElapsedTimer tm;
        tm.start();
        clsPrenos().PrenosOdKomitentaNaServer();
        const double nase = sekundi(tm);
        // The transfer database is opened under the bench's own name only after the send has
        // finished with its timing.
        const QSqlDatabase t = modBaza::otvori(s("bench_prenos"), prenos, false);
        // Must come before the totals: it writes the rows with mark 1 that the second zbirovi call
        // adds up.
        const double sir = sirovo(t, modBaza::cnBaza());
        const std::vector<double> a = zbirovi(t, 0), b = zbirovi(t, 1);
        int oznaceni = 0;
        // Counts the marked documents over all four source tables; at full size that is 5000 +
        // 5000 + 1000 + 2000 = 13000.
        for (const Vrsta& vr : kVrste)
            oznaceni +=
                Sql::skalar(
                    modBaza::cnBaza(),
                    s("SELECT COUNT(*) FROM %1 WHERE %2 <> 0").arg(s(vr.tabela), s(vr.oznaka)))
                    .toInt();
        // The header count is held against the expected size and not only against the raw copy,
        // because the raw copy is made from whatever the send wrote and would repeat a shortfall.
        ok = a[0] == kDokumenata && oznaceni == kDokumenata && isti(a, b);
        if (!ok)
            for (size_t k = 0; k < a.size(); ++k)
                std::fprintf(stderr, "%s: %zu: %.6f / %.6f (oznaceno %d)\n", m.ime, k, a[k], b[k],
                             oznaceni);
        else
            std::printf(
                "%s: slanje %d izlaznih i %d ulaznih racuna, %d izvoda, %d maloprodajnih "
                "racuna (%.0f vrednosti, %.0f stavki robe, %.0f prihoda i rashoda)\n"
                "  PrenosOdKomitentaNaServer %8.3f s, sirovo %8.3f s: odnos %.2f; "
                "cilj <= 3\n",
                m.ime, kRacuna, kUlaznih, kIzvoda, kMaloprodajnih, a[2], a[4], a[6], nase, sir,
                nase / sir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", m.ime, e.what());
    }
    // Done on success and failure alike, so a later benchmark finds neither these answers nor open
    // connections under the same names.
    clsPrenos::postaviRazgovor({});
    modBaza::zatvori(s("bench_prenos"));
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
