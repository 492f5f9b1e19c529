#include "bench/purchasing/KnjigaUR.h"

#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/knjiga/AlatiKnjigeUR.h"
#include "purchasing/knjiga/KnjigaUlaznih.h"
#include "purchasing/knjiga/StampaKnjigeUR.h"
#include "sales/knjiga/RenumeracijaKnjige.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

const int kRacunaKnjige = velicina(20000, 100);
constexpr int kTroskovaPoRacunu = 6;  // every second invoice is split

void upisiUKnjigu(QSqlQuery& q, std::initializer_list<QVariant> v) {
    const auto m = q.driver()->dbmsType() == QSqlDriver::PostgreSQL ? Dijalekt::Motor::PostgreSQL
                                                                    : Dijalekt::Motor::SQLite;
    int k = 0;
    for (const QVariant& x : v) q.bindValue(k++, Dijalekt::zaVezivanje(m, x));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// A year of invoices of 1,234.56 with VAT 205.76; the split ones in six cost rows of 205.76
// (VAT 34.29, the last 34.31), each invoice paid 617.29 and every second one 0.01 more.
void generisiKnjigu(const QSqlDatabase& db, int godina) {
    Transakcija t(db);
    const int pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES "
                                     "('KUR', 'Dobavljac', '100200300') RETURNING Pl_Id"))
                       .toInt();
    const int tur =
        Sql::skalar(db, s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, "
                          "Tur_Odbija_PDV) VALUES ('Usluge', 'U', -1) RETURNING Tur_Id"))
            .toInt();
    const int por = Sql::skalar(db, s("SELECT MAX(Por_Id) FROM Porezi")).toInt();
    QSqlQuery z(db), tr(db), u(db);
    z.prepare(
        s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Tur_Id, Por_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
          "Zur_Datum_Knjizenja, Zur_Datum_PDV, Zur_Vrednost, Zur_Porez, Zur_PDV) VALUES (1, ?, "
          "?, ?, ?, ?, ?, ?, ?, 1234.56, 205.76, -1) RETURNING Zur_Id"));
    tr.prepare(
        s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Por_Id, Ut_Iznos, Ut_Porez) VALUES (?, ?, "
          "?, 205.76, ?)"));
    u.prepare(s("INSERT INTO Uplate (Zur_Id, Upl_Duguje) VALUES (?, ?)"));
    for (int i = 1; i <= kRacunaKnjige; ++i) {
        const QDateTime dan = QDate(godina, 1, 1).addDays(i % 365).startOfDay();
        upisiUKnjigu(z, {pl, tur, por, i, s("UR-%1").arg(i), dan, dan, dan});
        if (!z.next()) throw Greska(s("Bench"), s("Racun nije upisan"));
        const int id = z.value(0).toInt();
        z.finish();
        if (i % 2 == 1)
            for (int k = 0; k < kTroskovaPoRacunu; ++k)
                upisiUKnjigu(tr, {id, tur, por, k + 1 < kTroskovaPoRacunu ? 34.29 : 34.31});
        upisiUKnjigu(u, {id, 617.29});
        if (i % 2 == 0) upisiUKnjigu(u, {id, 0.01});
    }
    t.Potvrdi();
}

// The raw side: the year's rows, one per invoice without a split and one per cost row, with
// every column the book shows: the supplier and its place, the units, the pre-invoice, what is
// paid (also in currency), approved by letters and closed by advances, the goods mark, the
// user, and the cost row's rate, type and kind. The invoice's sums are read once per invoice
// (grouped joins over the whole tables, or the same reads repeated on each cost row, are
// slower).
const char* const kSirovaKnjigaUR =
    "WITH k AS MATERIALIZED (SELECT z.Zur_Id, z.Zur_Red_Br, z.Zur_Br_Dok, z.Zur_Delovodni_Broj, "
    "(SELECT zp.Zupr_Br_Dok FROM Zu_Pred zp WHERE zp.Zupr_Id = z.Zupr_Id), z.Oj_Id, "
    "oj.Oj_Oznaka, z.Pl_Id, pl.Pl_Naziv, pl.Pl_PIB, m.MES_NAZIV, z.Fl_Id, fl.FL_PREZIME || ' ' || "
    "fl.FL_IME, pjd.Pj_Red_Br AS Pjd, pjk.Pj_Red_Br AS Pjk, z.Zur_Datum, z.Zur_Datum_Prijema, "
    "z.Zur_Valuta, z.Zur_Datum_Knjizenja, z.Zur_Datum_PDV, z.Zur_Proknjizeno_Fin, z.Zur_PDV, "
    "z.Zur_Obracunat_PDV, z.Zur_Reeksport, z.Zur_Ino, v.Val_Oznaka, z.Zur_Kurs, z.Zur_Vrednost, "
    "z.Zur_Porez, (SELECT SUM(u.Upl_Duguje) FROM Uplate u WHERE u.Zur_Id = z.Zur_Id) AS P, "
    "CASE WHEN z.Zur_Ino = 0 THEN 0 ELSE (SELECT SUM(u.Upl_Duguje / zi.Ziz_Kurs) FROM Uplate u "
    "JOIN Stv_Izv st ON st.Siz_Id = u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = st.Ziz_Id WHERE "
    "u.Zur_Id = z.Zur_Id AND zi.Ziz_Kurs > 0) END AS PD, (SELECT SUM(ABS(l.Pur_Iznos)) FROM "
    "Pisma_Ur l JOIN Pisma p ON p.Pis_Id = l.Pis_Id WHERE l.Zur_Id = z.Zur_Id AND "
    "p.Pis_Potrazuje < 0) AS O, (SELECT COUNT(*) FROM UR_Troskovi b WHERE b.Zur_Id = z.Zur_Id) "
    "AS B, (SELECT SUM(a.Zura_Iznos) FROM Zur_Avansi a WHERE a.Zur_Id = z.Zur_Id) AS A, "
    "z.Zur_Ino_Osnovica, CASE WHEN EXISTS (SELECT 1 FROM Su_Rac si WHERE si.Zur_Id = z.Zur_Id) "
    "OR EXISTS (SELECT 1 FROM Zu_Pri zr WHERE zr.Zur_Id = z.Zur_Id) OR z.Zur_Proknjizeno <> 0 "
    "THEN 1 ELSE 0 END AS R, z.Por_Id, por.Por_Stopa, tu.Tur_Oznaka, tu.Tur_Odbija_PDV, z.Znl_Id, "
    "(SELECT MIN(ka.Kor_Id) FROM Korisnicke_Aktivnosti ka WHERE ka.Ka_Tabela = 'Zu_Rac' AND "
    "ka.Tka_Id = 1 AND ka.Ka_Ident = z.Zur_Id) AS Kor, z.Ugo_Id, z.Npl_Id, m.Pod_Id "
    "FROM Zu_Rac z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Fizicka_Lica fl ON "
    "fl.Fl_Id = z.Fl_Id LEFT JOIN Mesta m ON m.Mes_Id = pl.Mes_Id LEFT JOIN "
    "Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = z.Tur_Id LEFT JOIN Porezi por ON por.Por_Id = "
    "z.Por_Id LEFT JOIN Valute v ON v.Val_Id = z.Val_Id LEFT JOIN Organizacione_Jedinice oj ON "
    "oj.Oj_Id = z.Oj_Id LEFT JOIN Poslovne_Jedinice pjd ON pjd.Pj_Id = z.Pj_Id_Dobavljaca LEFT "
    "JOIN Poslovne_Jedinice pjk ON pjk.Pj_Id = z.Pj_Id_Komitenta WHERE z.Kom_Id = :k AND "
    "z.Zur_Datum_Knjizenja >= :od AND z.Zur_Datum_Knjizenja < :do) "
    "SELECT k.*, t.Ut_Id, t.Por_Id, tp.Por_Stopa, ttu.Tur_Odbija_PDV, ttu.Tur_Oznaka, t.Tr_Id, "
    "tr.Tr_Oznaka, t.Ut_Iznos, t.Ut_Porez FROM k LEFT JOIN UR_Troskovi t ON t.Zur_Id = k.Zur_Id "
    "LEFT JOIN Porezi tp ON tp.Por_Id = t.Por_Id LEFT JOIN Tipovi_Ulaznih_Racuna ttu ON "
    "ttu.Tur_Id = t.Tur_Id LEFT JOIN Tipovi_Roba tr ON tr.Tr_Id = t.Tr_Id ORDER BY k.Zur_Red_Br, "
    "k.Zur_Id, t.Ut_Id";

// The raw side of the check: the invoices of the year and their cost rows, in one read.
const char* const kSirovaKontrolaUR =
    "SELECT z.Zur_Id, z.Zur_Red_Br, z.Zur_Vrednost, z.Zur_Porez, t.Ut_Iznos, t.Ut_Porez, "
    "p.Por_Stopa FROM Zu_Rac z LEFT JOIN UR_Troskovi t ON t.Zur_Id = z.Zur_Id LEFT JOIN Porezi p "
    "ON p.Por_Id = t.Por_Id WHERE z.Kom_Id = :k AND z.Zur_Datum_Knjizenja >= :od AND "
    "z.Zur_Datum_Knjizenja < :do ORDER BY z.Zur_Red_Br, z.Zur_Id, t.Ut_Id";

const char* const kSirovaKontaUR =
    "SELECT t.Tur_NAZIV, t.Tur_Oznaka, k.Kon_Konto, u.Ut_Iznos FROM UR_Troskovi u JOIN "
    "Tipovi_Ulaznih_Racuna t ON t.Tur_Id = u.Tur_Id JOIN Stv_Sh sh ON sh.Tur_Id = u.Tur_Id JOIN "
    "Zag_Sh zh ON zh.Zh_Id = sh.Zh_Id AND zh.Kom_Id = :k JOIN Konta k ON k.Kon_Id = sh.Kon_Id "
    "WHERE u.Zur_Id = :z";

const int kKontaRacuna = velicina(1000, 20);

// The check of the tax amounts over the year's list, the accounts by cost type of 1,000
// invoices and the renumbering of the whole year, each against its raw statements.
bool meriAlateKnjigeUR(const QSqlDatabase& db, int godina, const RecordSet& lista) {
    const Sql::Vezivanja godinaV{{s("k"), 1},
                                 {s("od"), QDate(godina, 1, 1).startOfDay()},
                                 {s("do"), QDate(godina + 1, 1, 1).startOfDay()}};
    std::vector<double> kontrola, kontrolaSirovo, konta, kontaSirovo, renum, renumSirovo;
    int razlika = 0;
    QList<int> ids;
    for (RecordSet r = lista.Clone(); !r.Eof(); r.MoveNext()) ids << r.value(s("Zur_ID")).toInt();
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        razlika = alatiKnjigeUR::KontrolaUnosa(lista).RecordCount();
        kontrola.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db, s(kSirovaKontrolaUR), godinaV);
        kontrolaSirovo.push_back(sekundi(tm));

        tm.restart();
        for (int i = 0; i < kKontaRacuna; ++i) alatiKnjigeUR::KontaPoTroskovima(ids[2 * i]);
        konta.push_back(sekundi(tm));
        tm.restart();
        for (int i = 0; i < kKontaRacuna; ++i)
            sirovUpit(db, s(kSirovaKontaUR), {{s("k"), 1}, {s("z"), ids[2 * i]}});
        kontaSirovo.push_back(sekundi(tm));

        tm.restart();
        if (!sales::knjiga::Renumerisi(sales::knjiga::KnjigaRenumeracije::Ulazna, ids))
            return false;
        renum.push_back(sekundi(tm));
        tm.restart();
        {
            Transakcija t(db);
            QSqlQuery q(db);
            q.prepare(s("UPDATE Zu_Rac SET Zur_Red_Br = ? WHERE Zur_Id = ?"));
            int n = 0;
            for (int id : ids) upisiUKnjigu(q, {++n, id});
            t.Potvrdi();
        }
        renumSirovo.push_back(sekundi(tm));
    }
    const auto red = [](const char* naziv, const std::vector<double>& a,
                        const std::vector<double>& b, int cilj) {
        std::printf("  %s: %.3f s, sirovo %.3f s: odnos %.2f (cilj <= %d)\n", naziv, medijana(a),
                    medijana(b), medijana(a) / medijana(b), cilj);
    };
    red("kontrola unosa godine", kontrola, kontrolaSirovo, 2);
    red("konta po tipovima troskova, 1.000 racuna", konta, kontaSirovo, 2);
    red("renumeracija 20.000 racuna", renum, renumSirovo, 3);
    // The fixture's tax is a fifth of the split at the rate of the last Por_Id: the check
    // reports every invoice or cost row whose rate is not 20 %.
    std::printf("  kontrola: %d razlika\n", razlika);
    return true;
}

}  // namespace

bool MeriKnjiguUR(const QSqlDatabase& db) {
    // A year of its own: the invoices of the parts run before are dated this year.
    const int godina = Sat::danas().year() + 11;
    generisiKnjigu(db, godina);
    Sql::izvrsi(db, s("ANALYZE"));
    SelekcijaKnjigeUR sel;
    sel.dtOdKnj = QDate(godina, 1, 1).startOfDay();
    sel.dtDoKnj = QDate(godina, 12, 31).startOfDay();
    std::vector<double> knjiga, sirovo;
    int redova = 0, sirovih = 0;
    double placeno = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        RecordSet z = knjigaUlaznih::Lista(sel);
        knjiga.push_back(sekundi(tm));

        redova = z.RecordCount();
        placeno = 0;
        for (z.MoveFirst(); !z.Eof(); z.MoveNext()) placeno += z.value(s("Zur_Placeno")).toDouble();
        tm.restart();
        sirovih = sirovUpit(db, s(kSirovaKnjigaUR),
                            {{s("k"), 1},
                             {s("od"), QDate(godina, 1, 1).startOfDay()},
                             {s("do"), QDate(godina + 1, 1, 1).startOfDay()}});
        sirovo.push_back(sekundi(tm));
    }
    // The statutory book of the same year: the list, its cost rows read once and the columns,
    // against the same raw rows.
    std::vector<double> kpr;
    int kprRedova = 0;
    double p11a = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        const RecordSet z = knjigaUlaznih::Lista(sel);
        RecordSet p = knjigaUlaznih::ZaKPR(z, false, false, knjigaUlaznih::TroskoviZaKPR(sel));
        kpr.push_back(sekundi(tm));
        kprRedova = p.RecordCount();
        p11a = 0;
        for (p.MoveFirst(); !p.Eof(); p.MoveNext()) p11a += p.value(s("P11a")).toDouble();
    }
    std::printf(
        "  knjiga primljenih racuna, %d redova (osnovica %.2f): %.3f s, sirovo %.3f s: "
        "odnos %.2f (cilj <= 2)\n",
        kprRedova, p11a, medijana(kpr), medijana(sirovo), medijana(kpr) / medijana(sirovo));
    const int ocekivano = kRacunaKnjige / 2 * (1 + kTroskovaPoRacunu);
    std::printf(
        "  knjiga ulaznih racuna, %d racuna iz %d redova (placeno %.2f): %.3f s, sirovo %.3f s: "
        "odnos %.2f (cilj <= 2)\n",
        redova, sirovih, placeno, medijana(knjiga), medijana(sirovo),
        medijana(knjiga) / medijana(sirovo));
    const bool ok = redova == kRacunaKnjige && sirovih == ocekivano && kprRedova == kRacunaKnjige;
    if (!ok) std::printf("  pogresan broj redova: %d i %d\n", redova, sirovih);
    return meriAlateKnjigeUR(db, godina, knjigaUlaznih::Lista(sel)) && ok;
}

}  // namespace zorel::bench
