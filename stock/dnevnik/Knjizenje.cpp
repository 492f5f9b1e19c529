#include "stock/dnevnik/Knjizenje.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/GeneracijaKataloga.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "stock/dnevnik/clsDnevnik.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

namespace zorel::Knjizenje {
namespace {

Upisnik<QString, Klasa>& klase() {
    static Upisnik<QString, Klasa> r(QStringLiteral("Knjizenje"));
    return r;
}

const QString kDnevnikKnjizenje = QStringLiteral("Dnevnik knji`enja");
const QString kDnevnik7 = QStringLiteral("Dnevnik knjizenja");

// Advisory-lock keys of the journal: a fixed class in the high bits, then firm and year; year 0
// is the firm's stock positions.
qint64 kljuc(int komId, int godina) {
    return (qint64(0x5A4E) << 48) | (qint64(quint32(komId)) << 16) | qint64(quint16(godina));
}

// The header's checked table, key and flag column; false when the code has none. The names
// checked last are kept while the schema the catalogue knows and the registered names stay.
bool zastavica(const QSqlDatabase& db, const QString& kod, QString& tabela, QString& kljucK,
               QString& kolona) {
    const Klasa* k = nadji(kod);
    if (!k || k->zaglavlje.tabela.isEmpty() || k->zaglavlje.kljuc.isEmpty() ||
        k->zaglavlje.proknjizenoRob.isEmpty())
        return false;
    const Zaglavlje& z = k->zaglavlje;
    struct Provereno {
        quint64 generacija = 0;
        QString veza, tabela, kljuc, kolona;
        QString navedenaTabela, navedenKljuc, navedenaKolona;
    };
    thread_local Provereno p;
    const quint64 g = Sql::generacijaKataloga();
    if (p.generacija != g || p.veza != db.connectionName() || p.tabela != z.tabela ||
        p.kljuc != z.kljuc || p.kolona != z.proknjizenoRob) {
        Provereno n{g, db.connectionName(), z.tabela, z.kljuc, z.proknjizenoRob};
        n.navedenaTabela = Dijalekt::navedi(Sql::proveriTabelu(db, z.tabela));
        n.navedenKljuc = Dijalekt::navedi(Sql::proveriKolonu(db, z.tabela, z.kljuc));
        n.navedenaKolona = Dijalekt::navedi(Sql::proveriKolonu(db, z.tabela, z.proknjizenoRob));
        p = std::move(n);
    }
    tabela = p.navedenaTabela;
    kljucK = p.navedenKljuc;
    kolona = p.navedenaKolona;
    return true;
}

// The read of the header's flag by its bound :id; empty when the code has none.
QString citanjeZastavice(const QSqlDatabase& db, const QString& kod) {
    QString t, k, kol;
    if (!zastavica(db, kod, t, k, kol)) return {};
    return QStringLiteral("SELECT ") + kol + QStringLiteral(" FROM ") + t +
           QStringLiteral(" WHERE ") + k + QStringLiteral(" = :id");
}

// Swallows the messages of a check made under the lock, noting whether it had any: the user
// hears them from the check made outside the transaction.
class Tiho : public modOpsti::RukovalacPorukama {
  public:
    Tiho() : stari_(&modOpsti::rukovalacPorukama()) { modOpsti::postaviRukovaocaPorukama(this); }
    ~Tiho() override { modOpsti::postaviRukovaocaPorukama(stari_); }
    int poruka(int, int, const QString&, const QString&) override {
        reklo = true;
        return modOpsti::IzlazKlikni;
    }
    void obavestenje(const QString&, const QString&) override { reklo = true; }
    bool reklo = false;

  private:
    modOpsti::RukovalacPorukama* stari_;
};

// How a posting's or an unposting's transaction ended.
enum class Ishod {
    Uspeh,
    Neuspeh,  // a step failed or raised (reported by the step or here)
    Stanje,   // already posted (unposted), read under the lock
    Odbijen,  // the journal check refused
    Reklo     // the unheard check passed with something to say: to be heard first
};

std::vector<const Dokument*>& okviri() {
    static std::vector<const Dokument*> v;
    return v;
}

// The document of a frame for as long as its transaction runs.
class UOkviru {
  public:
    explicit UOkviru(const Dokument& d) { okviri().push_back(&d); }
    ~UOkviru() { okviri().pop_back(); }
    UOkviru(const UOkviru&) = delete;
    UOkviru& operator=(const UOkviru&) = delete;
};

QDateTime datumKnjizenja(const QDateTime& d) {
    if (d.isValid() && d.date() > modStandardneFunkcije::NultiDan()) return d;
    return QDateTime(Sat::danas(), QTime(0, 0));
}

// The journal check is skipped by a document made for another one, and by one without a row.
bool bezProvere(const Dokument& d) { return d.bezProvere || d.bezDnevnika; }

bool naPostgresu() { return Dijalekt::motor(modBaza::cnBaza()) == Dijalekt::Motor::PostgreSQL; }

// The header whose posted flag the frame's transaction read under the lock: its flag may go
// to the server with the commit.
struct ProcitanoZaglavlje {
    quint64 transakcija = 0;
    QString kod;
    int id = 0;
};
ProcitanoZaglavlje& procitanoZaglavlje() {
    static ProcitanoZaglavlje z;
    return z;
}

void zapamtiZaglavlje(const QSqlDatabase& db, const Dokument& d, const QVariant& stanje) {
    if (stanje.isValid() && !stanje.isNull())
        procitanoZaglavlje() = {Transakcija::oznaka(db), d.kod, d.id};
}

// The posting whose check found, under the lock, that its code has a type and the document no
// journal row yet: its new row may go to the server without waiting for it.
ProcitanoZaglavlje& bezRedaUDnevniku() {
    static ProcitanoZaglavlje z;
    return z;
}

// The document's posted state as stored now: its header flag when the code has one registered,
// otherwise its posted journal row. Read under the journal lock of the year, it sees what
// another workstation committed after the caller loaded the document. With `neproknjizenih`
// the same statement counts the firm's unposted rows of the year, for the check that follows.
bool proknjizenSada(const Dokument& d, int godina, std::optional<int>* neproknjizenih = nullptr) {
    const QSqlDatabase db = modBaza::cnBaza();
    ZakljucajGodinu(db, sesija().lngKomId, godina);
    const Klasa* k = nadji(d.kod);
    const bool uZaglavlju = k && !k->zaglavlje.proknjizenoRob.isEmpty();
    if (uZaglavlju && !neproknjizenih) {
        const QString sql = citanjeZastavice(db, d.kod);
        if (sql.isEmpty()) return false;
        const QVariant stanje = Sql::skalar(db, sql, {{QStringLiteral("id"), d.id}});
        zapamtiZaglavlje(db, d, stanje);
        return stanje.toInt() != 0;
    }
    Sql::Vezivanja v{{QStringLiteral("id"), d.id}};
    QString stanje;
    if (!uZaglavlju) {
        stanje = QStringLiteral(
            "SELECT COUNT(*) FROM Dnevnik WHERE Kom_Id = :k AND Dnev_Dok = :dok AND "
            "Dnev_Ident = :id AND Dnev_Knj <> 0");
        v.push_back({QStringLiteral("k"), sesija().lngKomId});
        v.push_back({QStringLiteral("dok"), d.kod});
    } else {
        stanje = citanjeZastavice(db, d.kod);
        if (stanje.isEmpty()) stanje = QStringLiteral("SELECT 0");
    }
    if (!neproknjizenih) return Sql::skalar(db, stanje, v).toInt() > 0;
    v.push_back({QStringLiteral("KomId"), sesija().lngKomId});
    v.push_back({QStringLiteral("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))});
    v.push_back({QStringLiteral("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))});
    // PostgreSQL: whether the journal's new row of the document is sure to be written (its
    // code's first type, as the row takes it, and no row of the document of that type).
    const bool pg = naPostgresu();
    if (pg) v.push_back({QStringLiteral("Oznaka"), d.kod.left(5)});
    RecordSet rs = Sql::upit(
        db,
        QStringLiteral("SELECT (") + stanje +
            QStringLiteral(") AS Stanje, (SELECT COUNT(Dnev_Id) FROM Dnevnik WHERE ") +
            neproknjizeniUDanima(db) + QStringLiteral(") AS Broj") +
            (pg ? QStringLiteral(
                      ", t.Dok_Id AS Tip, (SELECT COUNT(*) FROM Dnevnik WHERE Kom_Id = :KomId AND "
                      "Dok_Id = t.Dok_Id AND Dnev_Ident = :id) AS Redova FROM (SELECT MIN(Dok_Id) "
                      "AS Dok_Id FROM Dokument WHERE Dok_Oznaka = :Oznaka AND Dok_Oznaka <> '') "
                      "AS t")
                : QString()),
        v);
    rs.MoveFirst();
    *neproknjizenih = rs.value(QStringLiteral("Broj")).toInt();
    if (uZaglavlju) zapamtiZaglavlje(db, d, rs.value(QStringLiteral("Stanje")));
    if (pg && !rs.value(QStringLiteral("Tip")).isNull() &&
        rs.value(QStringLiteral("Redova")).toInt() == 0)
        bezRedaUDnevniku() = {Transakcija::oznaka(db), d.kod, d.id};
    return rs.value(QStringLiteral("Stanje")).toInt() != 0;
}

}  // namespace

QString neproknjizeniUDanima(const QSqlDatabase& db) {
    return Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL
               ? QStringLiteral(
                     "Kom_Id = :KomId AND Dnev_Knj = 0 AND (Dnev_Knj, Dnev_Datum) >= "
                     "(0, :Od) AND (Dnev_Knj, Dnev_Datum) < (0, :Do)")
               : QStringLiteral(
                     "Kom_Id = :KomId AND Dnev_Knj = 0 AND Dnev_Datum >= :Od AND Dnev_Datum < :Do");
}

const Dokument* tekuciDokument() { return okviri().empty() ? nullptr : okviri().back(); }

void registruj(const QString& kod, Klasa klasa) { klase().registruj(kod, std::move(klasa)); }
void odjavi(const QString& kod) { klase().odjavi(kod); }
const Klasa* nadji(const QString& kod) { return klase().nadji(kod); }

std::vector<Pitanje> PitanjaPreKnjizenja(const QString& kod, int id) {
    const Klasa* k = nadji(kod);
    return k && k->PitanjaPreKnjizenja ? k->PitanjaPreKnjizenja(id) : std::vector<Pitanje>{};
}
QStringList kodovi() {
    QStringList l;
    for (const auto& [kod, k] : klase().unosi()) l << kod;
    return l;
}

bool PostaviProknjizeno(const QString& kod, int id, bool vrednost) {
    const QSqlDatabase db = modBaza::cnBaza();
    QString t, k, kol;
    if (!zastavica(db, kod, t, k, kol)) return false;
    return Sql::izvrsi(db,
                       QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + kol +
                           QStringLiteral(" = :v WHERE ") + k + QStringLiteral(" = :id"),
                       {{QStringLiteral("v"), vrednost ? -1 : 0}, {QStringLiteral("id"), id}}) > 0;
}

bool Proknjizeno(const QString& kod, int id) {
    const QSqlDatabase db = modBaza::cnBaza();
    const QString sql = citanjeZastavice(db, kod);
    if (sql.isEmpty()) return false;
    return Sql::skalar(db, sql, {{QStringLiteral("id"), id}}).toInt() != 0;
}

bool ZakljucajGodinu(const QSqlDatabase& db, int komId, int godina, bool samoPokusaj) {
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) return true;
    // A lock taken in the transaction in progress is held to its end: it is not asked again.
    struct Drzani {
        quint64 transakcija = 0;
        QSet<qint64> kljucevi;
    };
    static QHash<QString, Drzani> drzani;
    const quint64 t = Transakcija::oznaka(db);
    const qint64 k = kljuc(komId, godina);
    if (t != 0) {
        Drzani& d = drzani[db.connectionName()];
        if (d.transakcija != t) d = {t, {}};
        if (d.kljucevi.contains(k)) return true;
    }
    // The firm's positions come first, in the same statement: they are not the year's, and a
    // posting of another year reads and writes them too. Held already, it is granted at once.
    const qint64 f = kljuc(komId, 0);
    const Sql::Vezivanja v{{QStringLiteral("f"), f}, {QStringLiteral("k"), k}};
    const bool dobijen =
        samoPokusaj
            ? Sql::skalar(db,
                          QStringLiteral("SELECT CASE WHEN pg_try_advisory_xact_lock(:f) THEN "
                                         "pg_try_advisory_xact_lock(:k) ELSE FALSE END"),
                          v)
                  .toBool()
            : (Sql::posalji(
                   db,
                   QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_advisory_xact_lock(:f), "
                                  "pg_advisory_xact_lock(:k)) AS z"),
                   v),
               true);
    if (dobijen && t != 0) drzani[db.connectionName()].kljucevi.insert(k);
    return dobijen;
}

namespace {

// On PostgreSQL the check of a document's own posting is made once, unheard, under the lock
// in the posting's transaction. Only when that check refuses, has something to say or finds
// the document's state changed, it is made again outside the transaction so that the user
// hears it with nothing held, as the check made before the transaction says it.
bool proveraJednom(const Dokument& d, bool ugnjezdeno) {
    return !ugnjezdeno && !bezProvere(d) && naPostgresu();
}

// The journal's check of a posting (napred) or an unposting.
bool proveri(clsDnevnik& dnevnik, const Dokument& d, bool napred, const QDateTime& datum,
             std::optional<int> neproknjizenih = std::nullopt) {
    return napred ? dnevnik.ProveraZaKnjizenje(d.kod, d.id, datum, neproknjizenih)
                  : dnevnik.ProveraZaRasknjizavanje(d.kod, d.id, datum);
}

// The header's posted flag, unless the document's own save has written it. On PostgreSQL a
// header read under the lock in this transaction gets it with the commit, in one exchange: the
// statement itself fails (and the commit with it) when the row is no longer there.
bool oznaci(const Dokument& d, bool proknjizeno) {
    const Klasa* k = nadji(d.kod);
    if (d.zastavicaUStavkama || !k || k->zaglavlje.proknjizenoRob.isEmpty()) return true;
    const QSqlDatabase db = modBaza::cnBaza();
    const ProcitanoZaglavlje& z = procitanoZaglavlje();
    QString t, kljucK, kolona;
    if (!naPostgresu() || !Cevovod::uToku(db.driver()) || z.transakcija == 0 ||
        z.transakcija != Transakcija::oznaka(db) || z.kod != d.kod || z.id != d.id ||
        !zastavica(db, d.kod, t, kljucK, kolona))
        return PostaviProknjizeno(d.kod, d.id, proknjizeno);
    static const Cevovod::Ocekivano jedan{
        1, QStringLiteral("Knjizenje"), QStringLiteral("Zaglavlje dokumenta nije upisano."), true};
    Sql::posalji(db,
                 QStringLiteral("WITH u AS (UPDATE ") + t + QStringLiteral(" SET ") + kolona +
                     QStringLiteral(" = :v WHERE ") + kljucK +
                     QStringLiteral(" = :id RETURNING 1) SELECT CASE WHEN z.n > 0 THEN 1 ELSE "
                                    "CAST(CAST(z.n AS text) || ' zaglavlja' AS bigint) END "
                                    "FROM (SELECT COUNT(*) AS n FROM u) AS z"),
                 {{QStringLiteral("v"), proknjizeno ? -1 : 0}, {QStringLiteral("id"), d.id}},
                 &jedan);
    return true;
}

// The transaction of a posting (napred) or an unposting: the posted state and the check under
// the journal lock, then `rad`.
Ishod uTransakciji(const Dokument& d, bool napred, const QDateTime& datum, bool ugnjezdeno,
                   bool jednom, clsDnevnik& dnevnik, const std::function<bool()>& rad,
                   const char* clan) {
    try {
        const UOkviru okvir(d);
        Transakcija t(Transakcija::SaPrvomNaredbom{});
        // Under the journal lock of the year the posted state and the check are read again
        // (another workstation may have posted meanwhile); its number is then drawn under the
        // same lock.
        Ishod i = Ishod::Uspeh;
        // A posting's check in this transaction takes the year's unposted rows counted with
        // the posted state.
        std::optional<int> neproknjizenih;
        const bool proverava = !bezProvere(d) && (ugnjezdeno || naPostgresu());
        // Reads that do not wait for the check go to the server with it: a posting's first
        // reads, the row an unposting's check reads first.
        if (napred && d.unapred) Sql::unapred(modBaza::cnBaza(), d.unapred);
        if (!napred && proverava)
            Sql::unapred(modBaza::cnBaza(), [&] { dnevnik.citajZaRasknjizavanje(d.kod, d.id); });
        if (proknjizenSada(d, datum.date().year(),
                           napred && proverava ? &neproknjizenih : nullptr) == napred) {
            i = Ishod::Stanje;
        } else if (bezProvere(d)) {
        } else if (ugnjezdeno) {
            if (!proveri(dnevnik, d, napred, datum, neproknjizenih)) i = Ishod::Odbijen;
        } else if (naPostgresu()) {
            Tiho tiho;
            if (!proveri(dnevnik, d, napred, datum, neproknjizenih))
                i = Ishod::Odbijen;
            else if (jednom && tiho.reklo)
                i = Ishod::Reklo;
        }
        if (i != Ishod::Uspeh) {
            t.Odbaci();
            return i;
        }
        if (!rad()) return Ishod::Neuspeh;
        t.Potvrdi();
        return Ishod::Uspeh;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("Knjizenje"), QLatin1String(clan));
        return Ishod::Neuspeh;
    }
}

// A document's call whole: the check before the transaction (on PostgreSQL once, inside it),
// the transaction, and the check made again outside when the one inside was not heard. A
// refusal heard here is reported and gives Neuspeh; `stani`: stop after the check before.
Ishod izvedi(const Dokument& d, bool napred, bool stani,
             const std::function<bool(clsDnevnik&)>& rad, const char* clan,
             const QString& odbijanje) {
    const QDateTime datum = datumKnjizenja(d.datum);
    const bool ugnjezdeno = Transakcija::uToku(modBaza::cnBaza());
    clsDnevnik dnevnik;
    const bool jednom = proveraJednom(d, ugnjezdeno) && !stani;
    // A document's own check runs before its transaction, so the user reads its message with
    // nothing held; a check inside another posting runs in that posting's transaction.
    if (!ugnjezdeno && !bezProvere(d) && !jednom && !proveri(dnevnik, d, napred, datum)) {
        modOpsti::PrikaziGresku(kDnevnikKnjizenje, odbijanje);
        return Ishod::Neuspeh;
    }
    if (stani) return Ishod::Neuspeh;
    const auto pokusaj = [&](bool j) {
        return uTransakciji(
            d, napred, datum, ugnjezdeno, j, dnevnik, [&] { return rad(dnevnik); }, clan);
    };
    Ishod i = pokusaj(jednom);
    if (jednom && (i == Ishod::Stanje || i == Ishod::Odbijen || i == Ishod::Reklo)) {
        if (!proveri(dnevnik, d, napred, datum)) {
            modOpsti::PrikaziGresku(kDnevnikKnjizenje, odbijanje);
            return Ishod::Neuspeh;
        }
        if (i == Ishod::Reklo) i = pokusaj(false);
    }
    if (i == Ishod::Odbijen || i == Ishod::Reklo) {
        modOpsti::PrikaziGresku(kDnevnikKnjizenje, odbijanje);
        return Ishod::Neuspeh;
    }
    return i;
}

QString odbijanje(const Dokument& d, const char* svoje) {
    return d.odbijanje.isEmpty() ? QLatin1String(svoje) : d.odbijanje;
}

}  // namespace

bool ProknjiziUOkviru(const Dokument& d, const std::function<bool()>& stavke, RedDnevnika red,
                      const std::function<void()>& posle) {
    const auto rad = [&](clsDnevnik& dnevnik) {
        const QDateTime datum = datumKnjizenja(d.datum);
        const QDateTime datumReda =
            d.datumDnevnika.isValid() ? datumKnjizenja(d.datumDnevnika) : datum;
        // The row's own year is numbered under its own lock.
        if (datumReda.date().year() != datum.date().year())
            ZakljucajGodinu(modBaza::cnBaza(), sesija().lngKomId, datumReda.date().year());
        const auto upisi = [&] {
            if (d.bezDnevnika) return true;
            // Checked under the lock in this transaction to be written (and with no activity
            // row, which takes its id): sent without waiting for it.
            const ProcitanoZaglavlje& z = bezRedaUDnevniku();
            const QSqlDatabase db = modBaza::cnBaza();
            if (d.id > 0 && naPostgresu() && Cevovod::uToku(db.driver()) &&
                !sesija().blnKorisnickeAktivnosti && z.transakcija != 0 &&
                z.transakcija == Transakcija::oznaka(db) && z.kod == d.kod && z.id == d.id)
                return dnevnik.ProknjiziUDnevnikBezCekanja(d.kod, d.id, d.redBr, datumReda,
                                                           d.dnevRedBr);
            return dnevnik.ProknjiziUDnevnik(d.kod, d.id, d.redBr, datumReda, d.dnevRedBr);
        };
        if (red == RedDnevnika::PreStavki && !upisi()) return false;
        if (!stavke()) return false;
        if (red == RedDnevnika::PosleStavki && !upisi()) return false;
        return oznaci(d, true);
    };
    switch (izvedi(d, true, d.proknjizeno, rad, "ProknjiziUOkviru",
                   odbijanje(d, "Knji`enje nije dozvoljeno. Otvorite dnevnik."))) {
        case Ishod::Uspeh:
            if (posle) posle();
            return true;
        case Ishod::Stanje:
            modOpsti::PrikaziGresku(kDnevnik7, QStringLiteral("Dokument je ve} proknji`en."));
            return false;
        default:
            return false;
    }
}

bool RasknjiziUOkviru(const Dokument& d, const std::function<bool()>& stavke) {
    const auto rad = [&](clsDnevnik& dnevnik) {
        // The check's reads are done: the lines' reads go with the journal row's change.
        if (d.unapred) Sql::unapred(modBaza::cnBaza(), d.unapred);
        // Without its journal row cleared the document stays posted.
        if (!d.bezDnevnika && !dnevnik.RasknjiziIzDnevnika(d.kod, d.id)) return false;
        if (!stavke()) return false;
        return oznaci(d, false);
    };
    switch (izvedi(d, false, false, rad, "RasknjiziUOkviru",
                   odbijanje(d, "Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."))) {
        case Ishod::Uspeh:
            return true;
        case Ishod::Stanje:
            modOpsti::PrikaziGresku(kDnevnikKnjizenje, QStringLiteral("Dokument je rasknji`en"));
            return false;
        default:
            return false;
    }
}

}  // namespace zorel::Knjizenje
