// Posting to the ledger: a fixture document type with a 10-line posting scheme and N fixture
// documents of 15 booking values each (one partner value), posted through
// clsDokument::Proknjizi_U_Finansijsko, every document making one voucher of 10 lines; once with
// a commit per document as the program posts them and once all inside one outer transaction.
// Beside each posting the rows it leaves (the voucher header, its lines and the document's flag)
// written raw with prepared statements into a database of their own, with the same commits (one
// per document, and all in one); the ratios of the two. Then the last 1,000 documents
// unposted, each in its own transaction as the program unposts them, against their posting one
// by one. On PostgreSQL also the same rows inserted through libpq's pipeline, a document's
// statements sent together and waited for once: the anchor of what its writes cost unwaited.

#include "bench/CevovodLibpq.h"
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "core/modBaza.h"
#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "ledger/knjizenje/MapaKnjizenja.h"
#include "stock/dokumenti/clsDokument.h"

#include <QDateTime>
#include <QSqlError>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <random>

namespace zorel::bench {
namespace {

const char* const kKod = "BNCH";
// The raw side's own connection, open beside the main one.
const char* const kSirovaVeza = "bench_sirovo";
// The pipelined anchor's connection (PostgreSQL).
const char* const kVezaCevovoda = "bench_cevovod";
constexpr int kKontaBenchKnjizenje = 300;
constexpr int kPartneraBenchKnjizenje = 200;

// The fixture document: a header with its posted-to-ledger flag and its booking values.
const char* kDdl =
    "CREATE TABLE Bench_Dokumenti (Bd_Id @ID@, Bd_Broj INTEGER, Bd_Datum DATETIME, "
    "Bd_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL);\n"
    "CREATE TABLE Bench_Vrednosti (Bv_Id @ID@, Bd_Id INTEGER NOT NULL, Bv_Element VARCHAR(100), "
    "Bv_Vrednost DOUBLE PRECISION, Pl_Id INTEGER);\n"
    "CREATE INDEX IX_Bench_Vrednosti_Bd ON Bench_Vrednosti (Bd_Id);\n";

// The scheme: per line the booking element, how many values of it a document has, the side
// and whether it is a partner line.
struct LinijaSheme {
    const char* element;
    int vrednosti;
    bool duguje;
    bool partner;
};
const LinijaSheme kShema[] = {
    {"NABAVNA VREDNOST", 3, true, false},
    {"ZAVISNI TROSKOVI", 2, true, false},
    {"PDV 20", 1, true, false},
    {"PDV 10", 1, true, false},
    {"CARINA", 1, true, false},
    {"DOBAVLJAC", 1, false, true},
    {"RAZLIKA U CENI", 2, false, false},
    {"OBRACUNATI PDV", 1, false, false},
    {"PRODAJNA VREDNOST", 1, false, false},
    {"AVANS", 2, false, false},
};
constexpr int kLinija = int(std::size(kShema));

struct Vrednost {
    int linija;
    double iznos;
    int partner;  // index into the generated partners; -1: none
};
struct Dok {
    int broj;
    QDateTime datum;
    std::vector<Vrednost> vrednosti;
};

// Each document balances, as a real one does (the posting tells of a voucher that does not):
// the debit values are random amounts in cents and the credit values split their total (the
// scheme lists its debit lines first).
std::vector<Dok> generisiDokumente(int n, int partnera) {
    std::mt19937 g(20261216u);
    std::vector<Dok> r;
    const int godina = QDate::currentDate().year();
    int potraznih = 0;
    for (const LinijaSheme& l : kShema)
        if (!l.duguje) potraznih += l.vrednosti;
    for (int i = 0; i < n; ++i) {
        Dok d{i + 1, QDateTime(QDate(godina, 1, 1).addDays(i * 364 / n), QTime(0, 0)), {}};
        long long ukupno = 0;
        std::vector<long long> udeli;
        long long zbirUdela = 0;
        for (int k = 0; k < potraznih; ++k) zbirUdela += udeli.emplace_back(100 + g() % 900);
        long long raspodeljeno = 0;
        int potrazna = 0;
        for (int l = 0; l < kLinija; ++l)
            for (int k = 0; k < kShema[l].vrednosti; ++k) {
                long long centi;
                if (kShema[l].duguje) {
                    centi = 100 + g() % 500000;
                    ukupno += centi;
                } else if (++potrazna < potraznih) {
                    centi = ukupno * udeli[size_t(potrazna - 1)] / zbirUdela;
                    raspodeljeno += centi;
                } else {
                    centi = ukupno - raspodeljeno;
                }
                d.vrednosti.push_back({l, double(centi) / 100.0,
                                       kShema[l].partner ? int(g() % unsigned(partnera)) : -1});
            }
        r.push_back(std::move(d));
    }
    return r;
}

// The ids the documents refer to: the chart (the scheme posts to the first ten accounts) and
// the partners, by their index in the generated values.
struct Sifre {
    std::vector<int> konta;
    std::vector<int> partneri;
};

// One voucher line as the engine writes it.
struct Linija {
    int konto;
    int plId;
    double duguje;
    double potrazuje;
};

// The ten lines of a document: partner lines one per value, summed lines one per scheme line,
// rounded to 2 (the generated amounts have two decimals).
std::vector<Linija> linijeDokumenta(const Dok& d, const Sifre& sf) {
    std::vector<Linija> r;
    for (int l = 0; l < kLinija; ++l) {
        double zbir = 0;
        for (const Vrednost& v : d.vrednosti) {
            if (v.linija != l) continue;
            if (kShema[l].partner) {
                const double a = std::nearbyint(v.iznos * 100.0) / 100.0;
                r.push_back({sf.konta[size_t(l)], sf.partneri[size_t(v.partner)],
                             kShema[l].duguje ? a : 0.0, kShema[l].duguje ? 0.0 : a});
            } else {
                zbir += v.iznos;
            }
        }
        if (!kShema[l].partner) {
            const double a = std::nearbyint(zbir * 100.0) / 100.0;
            r.push_back(
                {sf.konta[size_t(l)], 0, kShema[l].duguje ? a : 0.0, kShema[l].duguje ? 0.0 : a});
        }
    }
    return r;
}

// The firm's chart, partners, the fixture type with its booking elements and scheme, the
// documents and their values.
Sifre pripremi(const QSqlDatabase& db, const std::vector<Dok>& docs) {
    Shema::izvrsiDdl(db, s(kDdl));
    Sifre r;
    r.konta = kontniPlan(db, 1, kKontaBenchKnjizenje);
    Transakcija t(db);
    for (int i = 0; i < kPartneraBenchKnjizenje; ++i)
        r.partneri.push_back(
            Sql::skalar(db,
                        s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_Povezano_PL) "
                          "VALUES (:s, :n, 0) RETURNING Pl_Id"),
                        {{s("s"), s("P%1").arg(i + 1)}, {s("n"), s("Partner %1").arg(i + 1)}})
                .toInt());
    const int dokId =
        Sql::skalar(db,
                    s("INSERT INTO Dokument (Dok_Sifra, Dok_Naziv, Dok_Opis, Dok_Oznaka, "
                      "Dok_ISO_Oznaka, Dok_Tabela, Dok_Sys) VALUES ('99', 'Bench', 'Bench', :k, "
                      "'', 'Bench_Dokumenti', 0) RETURNING Dok_Id"),
                    {{s("k"), s(kKod)}})
            .toInt();
    const int zhId =
        Sql::skalar(db, s("INSERT INTO Zag_Sh (Kom_Id, Dok_Id) VALUES (1, :d) RETURNING Zh_Id"),
                    {{s("d"), dokId}})
            .toInt();
    for (int l = 0; l < kLinija; ++l) {
        const int keId = Sql::skalar(db,
                                     s("INSERT INTO Knjizni_Elementi (Dok_Id, Ke_Naziv, Ke_Opis) "
                                       "VALUES (:d, :n, :n) RETURNING Ke_Id"),
                                     {{s("d"), dokId}, {s("n"), s(kShema[l].element)}})
                             .toInt();
        Sql::izvrsi(db,
                    s("INSERT INTO Stv_Sh (Zh_Id, Kon_Id, Ke_Id, Sh_Dugovna, Sh_Potrazna, Sh_Pl, "
                      "Sh_Povezano_PL, Sh_Predznak) VALUES (:z, :k, :e, :d, :p, :pl, 0, '+')"),
                    {{s("z"), zhId},
                     {s("k"), r.konta[size_t(l)]},
                     {s("e"), keId},
                     {s("d"), kShema[l].duguje ? -1 : 0},
                     {s("p"), kShema[l].duguje ? 0 : -1},
                     {s("pl"), kShema[l].partner ? -1 : 0}});
    }
    {
        VisestrukiUpis z(db, s("Bench_Dokumenti"),
                         {s("Bd_Id"), s("Bd_Broj"), s("Bd_Datum"), s("Bd_Proknjizeno_Fin")});
        VisestrukiUpis v(db, s("Bench_Vrednosti"),
                         {s("Bd_Id"), s("Bv_Element"), s("Bv_Vrednost"), s("Pl_Id")});
        for (const Dok& d : docs) {
            z.dodaj({d.broj, d.broj, d.datum, 0});
            for (const Vrednost& x : d.vrednosti)
                v.dodaj({d.broj, s(kShema[x.linija].element), x.iznos,
                         x.partner >= 0 ? QVariant(r.partneri[size_t(x.partner)]) : QVariant()});
        }
        z.zavrsi();
        v.zavrsi();
    }
    Dijalekt::uskladiIdentitet(db, s("Bench_Dokumenti"), s("Bd_Id"));
    t.Potvrdi();
    bench::analiziraj(db);
    return r;
}

// The values procedure of the fixture type: one indexed read of the document's values.
// Once per run: the registries refuse a second entry, and both engines post the same type.
void registrujVrednosti() {
    static bool upisano = false;
    if (upisano) return;
    upisano = true;
    MapaKnjizenja::registruj(s(kKod), {s("Bench_Dokumenti"), s("Bd_Id"), s("Bd_Proknjizeno_Fin")});
    KnjizneVrednosti::registruj(s(kKod), [](const QSqlDatabase& db, int id) {
        RecordSet rs = KnjizneVrednosti::prazanSkup();
        RecordSet v = Sql::upit(
            db,
            s("SELECT Bv_Element, Bv_Vrednost, Pl_Id FROM Bench_Vrednosti WHERE Bd_Id = :id "
              "ORDER BY Bv_Id"),
            {{s("id"), id}});
        for (; !v.Eof(); v.MoveNext())
            KnjizneVrednosti::dodaj(rs, {.element = v.value(0).toString(),
                                         .vrednost = v.value(1).toDouble(),
                                         .plId = v.value(2).toInt()});
        rs.MoveFirst();
        return rs;
    });
}

bool proknjizi(const Dok& d) {
    clsDokument dok;
    return dok.Proknjizi_U_Finansijsko(s(kKod), d.broj, QString::number(d.broj), s("Bd_Id"),
                                       s("Bd_Proknjizeno_Fin"), d.datum) > 0;
}

// The rows a posting leaves, written raw, with the reads the posting needs: per document its
// values and the year's last voucher number read, a header, its ten lines (from the values
// read) and its flag, each statement prepared once (bench/ledger/Priprema.h); a commit per
// document as the posting makes them, or one for all.
class Sirovo {
  public:
    Sirovo(const QSqlDatabase& db, const Sifre& sf, bool poDokumentu)
        : db_(db),
          sf_(sf),
          poDokumentu_(poDokumentu),
          // The new header's id as each engine gives it fastest: SQLite keeps a statement
          // journal for an INSERT with RETURNING, so there the connection's last rowid is read.
          z_(db, s("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, Zkn_Dat_Dok, "
                   "Zkn_Dat_Knj, Zkn_Opis, Dok_Ident, Tkn_Id, Zkn_Proknjizeno) VALUES (1, ?, ?, "
                   "?, ?, ?, NULL, ?, NULL, 0)") +
                     (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL ? s(" RETURNING Zkn_Id")
                                                                         : QString())),
          st_(db, s("INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Pl_Id, Fl_Id, Oj_Id, "
                    "Skn_Duguje, Skn_Potrazuje, Skn_Napomena, Skn_Veza, Skn_Id_Vezan, Tkn_Id) "
                    "VALUES (?, ?, ?, ?, NULL, NULL, ?, ?, NULL, NULL, NULL, NULL)")),
          f_(db, s("UPDATE Bench_Dokumenti SET Bd_Proknjizeno_Fin = 1 WHERE Bd_Id = ?")),
          v_(db, s("SELECT Bv_Element, Bv_Vrednost, Pl_Id FROM Bench_Vrednosti WHERE Bd_Id = ? "
                   "ORDER BY Bv_Id")),
          r_(db, s("SELECT MAX(Zkn_Red_Br) FROM Zag_Kn WHERE Kom_Id = 1 AND ") +
                     Dijalekt::godina(Dijalekt::motor(db), s("Zkn_Dat_Dok")) + s(" = ?")) {
        dokId_ = Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = :k"),
                             {{s("k"), s(kKod)}})
                     .toInt();
    }

    // The pass's transaction when all documents go in one.
    void pocni() {
        if (!poDokumentu_) sve_.emplace(db_);
    }
    void zavrsi() {
        if (sve_) sve_->Potvrdi();
        sve_.reset();
    }

    void dokument(const Dok& d) {
        std::optional<Transakcija> t;
        if (poDokumentu_) t.emplace(db_);
        // The values read back into the document's form: the scheme's line by its element,
        // the partner by its id.
        Dok procitan{d.broj, d.datum, {}};
        for (const QVector<QVariant>& red : v_.redovi({d.broj})) {
            int linija = 0;
            while (red[0].toString() != QLatin1String(kShema[linija].element)) ++linija;
            const auto p = std::find(sf_.partneri.begin(), sf_.partneri.end(), red[2].toInt());
            procitan.vrednosti.push_back(
                {linija, red[1].toDouble(),
                 red[2].isNull() ? -1 : int(std::distance(sf_.partneri.begin(), p))});
        }
        const auto poslednji = r_.redovi({d.datum.date().year()});
        const int redBr = (poslednji.empty() ? 0 : poslednji[0][0].toInt()) + 1;
        const qint64 zknId =
            z_.izvrsi({dokId_, redBr, QString::number(d.broj), d.datum, d.datum, d.broj});
        int rb = 0;
        for (const Linija& l : linijeDokumenta(procitan, sf_))
            st_.izvrsi({zknId, ++rb, l.konto, l.plId > 0 ? QVariant(l.plId) : QVariant(), l.duguje,
                        l.potrazuje});
        f_.izvrsi({d.broj});
        if (t) t->Potvrdi();
    }

  private:
    QSqlDatabase db_;
    const Sifre& sf_;
    bool poDokumentu_;
    int dokId_ = 0;
    SirovUpis z_, st_, f_, v_, r_;
    std::optional<Transakcija> sve_;
};

// PostgreSQL: the rows a posting leaves (header, lines, flag) inserted through libpq's pipeline
// on statements prepared once, ids given by the client, a document's statements sent together
// and their results read once at its end: no read, no wait between them. A commit per
// document or one for all, as the other sides.
class UCevovodu {
  public:
    UCevovodu(const QSqlDatabase& db, Sifre sf, bool poDokumentu)
        : db_(db), c_(Cevovod::veza(db.driver())), sf_(std::move(sf)), poDokumentu_(poDokumentu) {
        dokId_ = Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = :k"),
                             {{s("k"), s(kKod)}})
                     .toInt();
        c_.pripremi(
            "bench_z",
            "INSERT INTO Zag_Kn (Zkn_Id, Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, Zkn_Dat_Dok, "
            "Zkn_Dat_Knj, Zkn_Opis, Dok_Ident, Tkn_Id, Zkn_Proknjizeno) VALUES ($1, 1, $2, $3, "
            "$4, $5, $5, NULL, $6, NULL, 0)");
        c_.pripremi("bench_s",
                    "INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Pl_Id, Fl_Id, Oj_Id, "
                    "Skn_Duguje, Skn_Potrazuje, Skn_Napomena, Skn_Veza, Skn_Id_Vezan, Tkn_Id) "
                    "VALUES ($1, $2, $3, $4, NULL, NULL, $5, $6, NULL, NULL, NULL, NULL)");
        c_.pripremi("bench_f",
                    "UPDATE Bench_Dokumenti SET Bd_Proknjizeno_Fin = 1 WHERE Bd_Id = $1");
    }

    void pocni() {
        if (!poDokumentu_) c_.izvrsi("BEGIN");
    }
    void zavrsi() {
        if (!poDokumentu_) c_.izvrsi("COMMIT");
    }

    void dokument(const Dok& d) {
        c_.pocni();
        if (poDokumentu_) c_.posalji(nullptr, {}, "BEGIN");
        const QByteArray id = QByteArray::number(d.broj);
        const QByteArray datum = d.datum.toString(s("yyyy-MM-dd HH:mm:ss")).toLatin1();
        c_.posalji("bench_z", {id, QByteArray::number(dokId_), id, id, datum, id});
        int rb = 0;
        for (const Linija& l : linijeDokumenta(d, sf_)) {
            const QByteArray pl = QByteArray::number(l.plId);
            c_.posalji("bench_s",
                       {id, QByteArray::number(++rb), QByteArray::number(l.konto),
                        l.plId > 0 ? pl : QByteArray(), QByteArray::number(l.duguje, 'g', 17),
                        QByteArray::number(l.potrazuje, 'g', 17)});
        }
        c_.posalji("bench_f", {id});
        if (poDokumentu_) c_.posalji(nullptr, {}, "COMMIT");
        c_.cekaj();
    }

  private:
    QSqlDatabase db_;
    CevovodLibpq c_;
    Sifre sf_;
    bool poDokumentu_;
    int dokId_ = 0;
};

bool rasknjizi(const Dok& d) {
    clsDokument dok;
    return dok.Rasknjizi_Iz_Finansijskog(s(kKod), d.broj, QString::number(d.broj), s("Bd_Id"),
                                         s("Bd_Proknjizeno_Fin"));
}

bool blizu(double x, double y) { return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(y)); }

// What a run left: vouchers, lines, their totals and the documents flagged posted.
struct Stanje {
    int naloga = 0, stavki = 0, proknjizenih = 0;
    double duguje = 0, potrazuje = 0;
    bool operator==(const Stanje& o) const {
        return naloga == o.naloga && stavki == o.stavki && proknjizenih == o.proknjizenih &&
               blizu(duguje, o.duguje) && blizu(potrazuje, o.potrazuje);
    }
};
Stanje stanje(const QSqlDatabase& db) {
    Stanje r;
    r.naloga = Sql::skalar(db, s("SELECT COUNT(*) FROM Zag_Kn")).toInt();
    const RecordSet rs =
        Sql::upit(db, s("SELECT COUNT(*), SUM(Skn_Duguje), SUM(Skn_Potrazuje) FROM Stv_Kn"));
    r.stavki = rs.value(0).toInt();
    r.duguje = rs.value(1).toDouble();
    r.potrazuje = rs.value(2).toDouble();
    r.proknjizenih =
        Sql::skalar(db, s("SELECT COUNT(*) FROM Bench_Dokumenti WHERE Bd_Proknjizeno_Fin <> 0"))
            .toInt();
    return r;
}

}  // namespace

bool MeriKnjizenje(const Motor& m, int dokumenata) {
    const std::vector<Dok> docs = generisiDokumente(dokumenata, kPartneraBenchKnjizenje);
    registrujVrednosti();
    BrojacPoruka poruke;
    double poDokumentu = 0, jedna = 0, rawPoDokumentu = 0, raw = 0, rasknjizeno = 0;
    bench::Desetine desetine(docs.size());
    bench::Krugovi krugovi(docs.size());
    const int vracenih = std::min<int>(1000, int(docs.size()));
    Stanje posle[2], sirovoStanje[2];
    long naredbi[2][2] = {};  // per pass, ours and raw
    // PostgreSQL: the pipelined anchor, per pass, and its rounds against ours.
    double cevovodom[2] = {};
    bench::Krugovi krugoviCevovoda(docs.size());
    std::optional<Stanje> stanjeCevovoda[2];
    long naredbiCevovoda[2] = {};
    for (int prolaz = 0; prolaz < 2; ++prolaz) {
        // Ours and raw in turn, a document each: a change in the machine's load (a commit's
        // sync above all) moves both sides of a ratio alike. The raw database opens first: an
        // open forgets the catalogue the posting keeps for the main connection.
        QSqlDatabase sdb = modBaza::otvori(
            s(kSirovaVeza), m.novaBaza(prolaz == 0 ? "sirovo_po_dokumentu" : "sirovo"));
        const Sifre sf = pripremi(sdb, docs);
        const bool sidro = Dijalekt::motor(sdb) == Dijalekt::Motor::PostgreSQL;
        QSqlDatabase cdb;
        std::optional<UCevovodu> cevovod;
        if (sidro) {
            cdb = modBaza::otvori(s(kVezaCevovoda),
                                  m.novaBaza(prolaz == 0 ? "cevovod_po_dokumentu" : "cevovod"));
            cevovod.emplace(cdb, pripremi(cdb, docs), prolaz == 0);
        }
        QSqlDatabase db = otvoriGlavnu(m, prolaz == 0 ? "knjizenje" : "jedna");
        pripremi(db, docs);
        const auto zatvoriCevovod = [&] {
            cevovod.reset();
            cdb = QSqlDatabase();
            if (sidro) modBaza::zatvori(s(kVezaCevovoda));
        };
        const auto zatvori = [&] {
            zatvoriCevovod();
            sdb = QSqlDatabase();
            modBaza::zatvori(s(kSirovaVeza));
            zatvoriGlavnu(db);
        };
        std::optional<Sirovo> sirovo;
        sirovo.emplace(sdb, sf, prolaz == 0);
        brojiNaredbe(db);
        brojiNaredbe(sdb);
        if (sidro) brojiNaredbe(cdb);  // the trace costs the anchor what it costs the others
        qint64 nase = 0, sirove = 0;
        QElapsedTimer tm;
        {
            std::optional<Transakcija> t;
            tm.start();
            if (prolaz == 1) t.emplace();
            nase += tm.nsecsElapsed();
            tm.start();
            sirovo->pocni();
            sirove += tm.nsecsElapsed();
            qint64 cev = 0;
            tm.start();
            if (cevovod) cevovod->pocni();
            cev += tm.nsecsElapsed();
            for (size_t i = 0; i < docs.size(); ++i) {
                const Dok& d = docs[i];
                const long pre = gNaredbi;
                tm.start();
                const bool ok = proknjizi(d);
                const qint64 n = tm.nsecsElapsed();
                naredbi[prolaz][0] += gNaredbi - pre;
                nase += n;
                if (!ok) {
                    std::fprintf(stderr, "%s: dokument %d nije proknjizen\n", m.ime, d.broj);
                    sirovo.reset();
                    t.reset();
                    zatvori();
                    return false;
                }
                const long izmedju = gNaredbi;
                tm.start();
                sirovo->dokument(d);
                const qint64 r = tm.nsecsElapsed();
                naredbi[prolaz][1] += gNaredbi - izmedju;
                sirove += r;
                if (cevovod) {
                    const long predCevovodom = gNaredbi;
                    tm.start();
                    cevovod->dokument(d);
                    const qint64 c = tm.nsecsElapsed();
                    naredbiCevovoda[prolaz] += gNaredbi - predCevovodom;
                    cev += c;
                    krugoviCevovoda.dodaj(prolaz, i, n, c);
                    if (i + 1 >= 64 && ((i + 1) & i) == 0) bench::analiziraj(cdb);
                }
                bench::osveziStatistiku(i + 1, db, sdb);
                desetine.dodaj(prolaz, i, n, r);
                krugovi.dodaj(prolaz, i, n, r);
            }
            tm.start();
            if (t) t->Potvrdi();
            nase += tm.nsecsElapsed();
            tm.start();
            sirovo->zavrsi();
            sirove += tm.nsecsElapsed();
            tm.start();
            if (cevovod) cevovod->zavrsi();
            cev += tm.nsecsElapsed();
            cevovodom[prolaz] = double(cev) / 1e9;
        }
        if (sidro) stanjeCevovoda[prolaz] = stanje(cdb);
        zatvoriCevovod();
        sirovo.reset();
        (prolaz == 0 ? poDokumentu : jedna) = double(nase) / 1e9;
        (prolaz == 0 ? rawPoDokumentu : raw) = double(sirove) / 1e9;
        posle[prolaz] = stanje(db);
        sirovoStanje[prolaz] = stanje(sdb);
        sdb = QSqlDatabase();
        modBaza::zatvori(s(kSirovaVeza));
        if (prolaz == 0) {
            // The last documents unposted, the newest first; the timer holds nothing else.
            tm.restart();
            for (int i = int(docs.size()) - 1; i >= int(docs.size()) - vracenih; --i)
                if (!rasknjizi(docs[size_t(i)])) {
                    std::fprintf(stderr, "%s: dokument %d nije rasknjizen\n", m.ime, i + 1);
                    zatvoriGlavnu(db);
                    return false;
                }
            rasknjizeno = sekundi(tm);
            const Stanje ostalo = stanje(db);
            if (ostalo.naloga != posle[0].naloga - vracenih ||
                ostalo.stavki != posle[0].stavki - vracenih * kLinija ||
                ostalo.proknjizenih != posle[0].proknjizenih - vracenih) {
                std::fprintf(stderr,
                             "%s: posle rasknjizavanja %d naloga, %d stavki, %d "
                             "proknjizenih\n",
                             m.ime, ostalo.naloga, ostalo.stavki, ostalo.proknjizenih);
                zatvoriGlavnu(db);
                return false;
            }
        }
        zatvoriGlavnu(db);
    }
    const double linija = double(docs.size()) * kLinija;
    std::printf(
        "%s: knjizenje u finansijsko, %zu dokumenata x %d stavki sheme = %.0f stavki naloga\n",
        m.ime, docs.size(), kLinija, linija);
    const double dok = double(docs.size());
    bench::ispisi({poDokumentu, rawPoDokumentu, jedna, raw}, dok, linija);
    desetine.ispisi(kLinija);
    krugovi.ispisi(kLinija);
    ispisiNaredbe(naredbi, linija);
    if (stanjeCevovoda[0]) {
        const double nase[2] = {poDokumentu, jedna};
        ispisiCevovod(nase, cevovodom, naredbiCevovoda, linija);
        krugoviCevovoda.ispisi(kLinija);
    }
    std::printf(
        "  rasknjizavanje poslednjih %d:     %8.3f s  (%6.1f us/stavci, %.2f x knjizenja po "
        "dokumentu); cilj <= 1.5\n",
        vracenih, rasknjizeno, rasknjizeno / (vracenih * kLinija) * 1e6,
        (rasknjizeno / vracenih) / (poDokumentu / dok));
    bool ok = true;
    for (int p = 0; p < 4; ++p)
        if (!(posle[p % 2] == sirovoStanje[p / 2])) {
            std::fprintf(stderr,
                         "%s: prolaz %d ostavio %d naloga, %d stavki (%.2f / %.2f), %d "
                         "proknjizenih; sirovo %d, %d "
                         "(%.2f / %.2f), %d\n",
                         m.ime, p % 2 + 1, posle[p % 2].naloga, posle[p % 2].stavki,
                         posle[p % 2].duguje, posle[p % 2].potrazuje, posle[p % 2].proknjizenih,
                         sirovoStanje[p / 2].naloga, sirovoStanje[p / 2].stavki,
                         sirovoStanje[p / 2].duguje, sirovoStanje[p / 2].potrazuje,
                         sirovoStanje[p / 2].proknjizenih);
            ok = false;
        }
    for (int p = 0; p < 2; ++p)
        if (stanjeCevovoda[p] && !(*stanjeCevovoda[p] == posle[p])) {
            std::fprintf(stderr, "%s: cevovod, prolaz %d ostavio %d naloga, %d stavki\n", m.ime,
                         p + 1, stanjeCevovoda[p]->naloga, stanjeCevovoda[p]->stavki);
            ok = false;
        }
    if (poruke.broj > 0) {
        std::fprintf(stderr, "%s: %d poruka tokom knjizenja\n", m.ime, poruke.broj);
        ok = false;
    }
    return ok;
}

}  // namespace zorel::bench
