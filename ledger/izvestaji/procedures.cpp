// The procedures of the ledger reports: the trial balance, the journal print, the account and
// partner cards, the partner balances and the balances the year-end closing reads. Each one is
// a single aggregate query over the voucher lines with every value bound; a period covers
// whole days (from midnight of the first day to before midnight after the last). Every voucher
// counts, posted or not.
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/SqlObrada.h"

#include <QDateTime>
#include <QHash>

namespace zorel::ledger::izvestaji {
namespace {

void reg(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

QString param(const char* ime) { return QLatin1Char('@') + QLatin1String(ime); }
Sql::Vez ceo(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(param(ime))};
}
QDateTime ponoc(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
// The first day at midnight and midnight after the last day.
QDateTime od(const PozivProcedure& p, const char* ime) {
    return ponoc(p.pDatum(param(ime)).date());
}
QDateTime posle(const PozivProcedure& p, const char* ime) {
    return ponoc(p.pDatum(param(ime)).date().addDays(1));
}
bool jeste(const PozivProcedure& p, const char* ime) { return p.p(param(ime)).toBool(); }

QString kolonaDatuma(const PozivProcedure& p) {
    return jeste(p, "PoDatumuKnjizenja") ? QStringLiteral("z.Zkn_Dat_Knj")
                                         : QStringLiteral("z.Zkn_Dat_Dok");
}

// An optional condition and its value.
struct Uslovi {
    QString sql;
    Sql::Vezivanja vez;
    void dodaj(const QString& deo, const QString& ime, const QVariant& v) {
        sql += QStringLiteral(" AND ") + deo;
        vez.push_back({ime, v});
    }
    void prefiks(const QString& kolona, const QString& tekst) {
        const QString t = tekst.left(8);
        if (t.isEmpty()) return;
        dodaj(QStringLiteral("SUBSTR(") + kolona + QStringLiteral(", 1, :duzina) = :prefiks"),
              QStringLiteral("prefiks"), t);
        vez.push_back({QStringLiteral("duzina"), int(t.size())});
    }
};

// The opening balance (vouchers of document type 1), the turnover and the totals of a group of
// lines; the balances from the totals.
const QString kSumeFinansijskogStanja = QStringLiteral(
    "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Duguje END) AS Duguje_PS, "
    "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Potrazuje END) AS Potrazuje_PS, "
    "SUM(CASE WHEN z.Dok_Id = 1 THEN NULL ELSE s.Skn_Duguje END) AS Duguje_Promet, "
    "SUM(CASE WHEN z.Dok_Id = 1 THEN NULL ELSE s.Skn_Potrazuje END) AS Potrazuje_Promet, "
    "SUM(s.Skn_Duguje) AS Duguje_Ukupno, SUM(s.Skn_Potrazuje) AS Potrazuje_Ukupno, "
    "CASE WHEN COALESCE(SUM(s.Skn_Duguje), 0) > COALESCE(SUM(s.Skn_Potrazuje), 0) "
    "THEN COALESCE(SUM(s.Skn_Duguje), 0) - COALESCE(SUM(s.Skn_Potrazuje), 0) ELSE 0 END AS "
    "Duguje_Saldo, "
    "CASE WHEN COALESCE(SUM(s.Skn_Potrazuje), 0) > COALESCE(SUM(s.Skn_Duguje), 0) "
    "THEN COALESCE(SUM(s.Skn_Potrazuje), 0) - COALESCE(SUM(s.Skn_Duguje), 0) ELSE 0 END AS "
    "Potrazuje_Saldo ");

// A sum of lines as SQL's SUM: Null until a line gives it a value.
struct ZbirStavki {
    double iznos = 0;
    bool ima = false;
    void dodaj(std::optional<double> x) {
        if (!x) return;
        iznos += *x;
        ima = true;
    }
    QVariant vrednost() const { return ima ? QVariant(iznos) : QVariant(); }
};

// The opening-balance (document type 1) and all-voucher sums of the firm's lines of the period
// (`d` the date column, `uslov` further conditions) per account of its chart, in number order:
// the accounts with lines, or with `svaKonta` every account (its sums Null without lines). `v`
// binds KomZ, Od, Do and what `uslov` names. The firm's vouchers of the period are found by
// their firm and date index: other firms' vouchers are never read.
RecordSet sumePoKontu(PozivProcedure& p, const QString& d, const QString& uslov, Sql::Vezivanja v,
                      bool svaKonta) {
    const QString stavke =
        QStringLiteral(
            "FROM Zag_Kn z JOIN Stv_Kn s ON s.Zkn_Id = z.Zkn_Id WHERE z.Kom_Id = :KomZ "
            "AND ") +
        d + QStringLiteral(" >= :Od AND ") + d + QStringLiteral(" < :Do") + uslov;
    const Sql::Vez firma{QStringLiteral("KomK"), p.pInt(QStringLiteral("@KomId"))};
    if (Dijalekt::motor(p.db()) == Dijalekt::Motor::PostgreSQL) {
        // Grouped by hashing: the lines summed per account id (a narrow grouping), then joined
        // to the chart.
        v.push_back(firma);
        return p.upit(
            QStringLiteral("SELECT k.Kon_Konto, k.Kon_Naziv, x.PS_Duguje, x.PS_Potrazuje, "
                           "x.Uku_Duguje, x.Uku_Potrazuje FROM Konta k ") +
                (svaKonta ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN")) +
                QStringLiteral(
                    " (SELECT s.Kon_Id, "
                    "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Duguje END) AS PS_Duguje, "
                    "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Potrazuje END) AS PS_Potrazuje, "
                    "SUM(s.Skn_Duguje) AS Uku_Duguje, SUM(s.Skn_Potrazuje) AS Uku_Potrazuje ") +
                stavke +
                QStringLiteral(" GROUP BY s.Kon_Id) x ON x.Kon_Id = k.Kon_Id "
                               "WHERE k.Kom_Id = :KomK ORDER BY k.Kon_Konto"),
            v);
    }
    // SQLite groups only by sorting every line (a cost that grows faster than the lines): the
    // lines are summed per account as they are read, then the chart is read in number order.
    struct Sume {
        ZbirStavki psD, psP, ukD, ukP;
    };
    QHash<qint64, Sume> poKontu;
    Sql::prodji(
        p.db(),
        QStringLiteral("SELECT s.Kon_Id, z.Dok_Id, s.Skn_Duguje, s.Skn_Potrazuje ") + stavke, v,
        [&](const Sql::RedCitanja& r) {
            Sume& z = poKontu[r.ceo(0).value_or(0)];
            const std::optional<double> duguje = r.broj(2), potrazuje = r.broj(3);
            if (r.ceo(1) == 1) {
                z.psD.dodaj(duguje);
                z.psP.dodaj(potrazuje);
            }
            z.ukD.dodaj(duguje);
            z.ukP.dodaj(potrazuje);
        });
    RecordSet konta = p.upit(QStringLiteral("SELECT Kon_Id, Kon_Konto, Kon_Naziv FROM Konta "
                                            "WHERE Kom_Id = :KomK ORDER BY Kon_Konto"),
                             {firma});
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Kon_Konto"), AdoTip::adVarWChar, 8},
                                       {QStringLiteral("Kon_Naziv"), AdoTip::adVarWChar, 150},
                                       {QStringLiteral("PS_Duguje"), AdoTip::adDouble, 8},
                                       {QStringLiteral("PS_Potrazuje"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Uku_Duguje"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Uku_Potrazuje"), AdoTip::adDouble, 8}});
    const Sume bezStavki;
    for (konta.MoveFirst(); !konta.Eof(); konta.MoveNext()) {
        const auto it = poKontu.constFind(konta.value(0).toLongLong());
        if (it == poKontu.constEnd() && !svaKonta) continue;
        const Sume& z = it == poKontu.constEnd() ? bezStavki : *it;
        rs.dodajRed({konta.value(1), konta.value(2), z.psD.vrednost(), z.psP.vrednost(),
                     z.ukD.vrednost(), z.ukP.vrednost()});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

Sql::Vezivanja periodFirme(const PozivProcedure& p) {
    return {{QStringLiteral("KomZ"), p.pInt(QStringLiteral("@KomId"))},
            {QStringLiteral("Od"), od(p, "Od")},
            {QStringLiteral("Do"), posle(p, "Do")}};
}

void bilans() {
    // The opening-balance and all-voucher sums of the period per account of the firm that has
    // lines in it, in number order.
    reg("s_Fin_Bruto_Bilans", [](PozivProcedure& p) {
        p.vratiSkup(sumePoKontu(p, kolonaDatuma(p), QString(), periodFirme(p), false));
    });
    // The general ledger overview's selection: every account of the firm, with or without lines,
    // and the same four sums over the lines of the period (of one voucher type, the voucher's or
    // with "@TipStavke" the line's, when "@TknId" is above 0), in number order.
    reg("s_Fin_Glavna_Knjiga", [](PozivProcedure& p) {
        Sql::Vezivanja v = periodFirme(p);
        QString tip;
        if (p.pInt(param("TknId")) > 0) {
            tip = jeste(p, "TipStavke") ? QStringLiteral(" AND s.Tkn_Id = :TknId")
                                        : QStringLiteral(" AND z.Tkn_Id = :TknId");
            v.push_back(ceo(p, "TknId"));
        }
        p.vratiSkup(sumePoKontu(p, kolonaDatuma(p), tip, v, true));
    });
    // The journal: the firm's voucher lines, by document type and the two periods where given,
    // voucher by voucher (year, ordinal, id) in line order.
    reg("s_Fin_Dnevnik", [](PozivProcedure& p) {
        Uslovi u;
        if (p.pInt(param("DokId")) > 0)
            u.dodaj(QStringLiteral("z.Dok_Id = :DokId"), QStringLiteral("DokId"),
                    p.pInt(param("DokId")));
        const auto period = [&](const char* kolona, const char* odIme, const char* doIme) {
            if (p.pDatum(param(odIme)).isValid())
                u.dodaj(QLatin1String(kolona) + QStringLiteral(" >= :") + QLatin1String(odIme),
                        QLatin1String(odIme), od(p, odIme));
            if (p.pDatum(param(doIme)).isValid())
                u.dodaj(QLatin1String(kolona) + QStringLiteral(" < :") + QLatin1String(doIme),
                        QLatin1String(doIme), posle(p, doIme));
        };
        period("z.Zkn_Dat_Dok", "DokOd", "DokDo");
        period("z.Zkn_Dat_Knj", "KnjOd", "KnjDo");
        u.vez.push_back(ceo(p, "KomId"));
        const Dijalekt::Motor m = Dijalekt::motor(p.db());
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT z.Zkn_Id, z.Zkn_Red_Br, z.Zkn_Br_Dok, z.Zkn_Dat_Dok, z.Zkn_Opis, "
                       "d.Dok_Naziv, "
                       "k.Kon_Konto, k.Kon_Naziv, s.Skn_Duguje, s.Skn_Potrazuje, s.Skn_Napomena, "
                       "s.Skn_Veza, "
                       "s.Skn_Id FROM Dokument d JOIN Zag_Kn z ON z.Dok_Id = d.Dok_Id "
                       "JOIN Stv_Kn s ON s.Zkn_Id = z.Zkn_Id JOIN Konta k ON k.Kon_Id = s.Kon_Id "
                       "WHERE z.Kom_Id = :KomId") +
                       u.sql + QStringLiteral(" ORDER BY ") +
                       Dijalekt::godina(m, QStringLiteral("z.Zkn_Dat_Dok")) +
                       QStringLiteral(", z.Zkn_Red_Br, z.Zkn_Id, s.Skn_Id"),
                   u.vez));
    });
}

void kartice() {
    // The account card's amount brought forward: the account's lines (of the unit, when set)
    // from @GodOd to before @Od.
    reg("s_Kartica_Konta_Donos", [](PozivProcedure& p) {
        const QString d = kolonaDatuma(p);
        Uslovi u;
        if (p.pInt(param("OjId")) > 0)
            u.dodaj(QStringLiteral("s.Oj_Id = :OjId"), QStringLiteral("OjId"),
                    p.pInt(param("OjId")));
        u.vez += {ceo(p, "KomId"),
                  ceo(p, "KonId"),
                  {QStringLiteral("GodOd"), od(p, "GodOd")},
                  {QStringLiteral("Od"), od(p, "Od")}};
        p.vratiSkup(p.upit(QStringLiteral("SELECT COALESCE(SUM(s.Skn_Duguje), 0) AS Duguje, "
                                          "COALESCE(SUM(s.Skn_Potrazuje), 0) AS Potrazuje "
                                          "FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id "
                                          "WHERE z.Kom_Id = :KomId AND s.Kon_Id = :KonId AND ") +
                               d + QStringLiteral(" >= :GodOd AND ") + d +
                               QStringLiteral(" < :Od") + u.sql,
                           u.vez));
    });
    // The account card's rows of the period in date and line order, as the card shows them:
    // the running balance from the amount brought forward (@DonosDuguje, @DonosPotrazuje),
    // summed as the rows are read, the description (partner-analytic accounts join the voucher
    // description, the note and the partner's name with ", "; the others the description, a space
    // and the note) and the partner's old code, or its code and "*" when it has none.
    reg("s_Kartica_Konta", [](PozivProcedure& p) {
        const QString d = kolonaDatuma(p);
        Uslovi u;
        if (p.pInt(param("OjId")) > 0)
            u.dodaj(QStringLiteral("s.Oj_Id = :OjId"), QStringLiteral("OjId"),
                    p.pInt(param("OjId")));
        u.vez += {ceo(p, "KomId"),
                  ceo(p, "KonId"),
                  {QStringLiteral("Od"), od(p, "Od")},
                  {QStringLiteral("Do"), posle(p, "Do")}};
        double dug = p.pDouble(param("DonosDuguje")), pot = p.pDouble(param("DonosPotrazuje"));
        const auto saldo = [&](QVector<QVariant>& red) {
            enum { kDuguje = 5, kPotrazuje = 6, kSaldo = 7 };
            dug += red[kDuguje].isNull() ? 0.0 : red[kDuguje].toDouble();
            pot += red[kPotrazuje].isNull() ? 0.0 : red[kPotrazuje].toDouble();
            red[kSaldo] = dug - pot;
        };
        p.vratiSkup(Sql::upit(
            p.db(),
            QStringLiteral(
                "SELECT z.Zkn_Red_Br AS ZKN_RED_BR, z.Zkn_Br_Dok AS ZKN_BR_DOK, "
                "d.Dok_Oznaka AS DOK_OZNAKA, z.Zkn_Dat_Dok AS ZKN_DAT_DOK, "
                "z.Zkn_Dat_Knj AS ZKN_DAT_KNJ, s.Skn_Duguje AS SKN_DUGUJE, "
                "s.Skn_Potrazuje AS SKN_POTRAZUJE, CAST(0 AS DOUBLE PRECISION) AS SALDO, "
                "CASE WHEN k.Kon_PLFL_Analitika <> 0 THEN "
                "CASE WHEN TRIM(COALESCE(z.Zkn_Opis, '')) = '' AND "
                "TRIM(COALESCE(s.Skn_Napomena, '')) = '' THEN COALESCE(pl.Pl_Naziv, '') "
                "ELSE COALESCE(z.Zkn_Opis, '') || "
                "CASE WHEN TRIM(COALESCE(z.Zkn_Opis, '')) = '' THEN '' ELSE ', ' END || "
                "COALESCE(s.Skn_Napomena, '') || "
                "CASE WHEN TRIM(COALESCE(s.Skn_Napomena, '')) = '' THEN '' ELSE ', ' END || "
                "COALESCE(pl.Pl_Naziv, '') END "
                "ELSE COALESCE(z.Zkn_Opis, '') || ' ' || COALESCE(s.Skn_Napomena, '') END "
                "AS Skn_Napomena, "
                "pl.Pl_Sifra AS Pl_Sifra, "
                "CASE WHEN TRIM(COALESCE(pl.Pl_Stara_Sifra, '')) = '' "
                "THEN COALESCE(pl.Pl_Sifra, '') || '*' ELSE TRIM(pl.Pl_Stara_Sifra) END "
                "AS Pl_Stara_Sifra, "
                "pl.Pl_Naziv AS Pl_Naziv, oj.Oj_Sifra AS Oj_Sifra "
                "FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id "
                "JOIN Konta k ON k.Kon_Id = s.Kon_Id LEFT JOIN Dokument d ON d.Dok_Id = z.Dok_Id "
                "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = s.Pl_Id "
                "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = s.Oj_Id "
                "WHERE z.Kom_Id = :KomId AND s.Kon_Id = :KonId AND ") +
                d + QStringLiteral(" >= :Od AND ") + d + QStringLiteral(" < :Do") + u.sql +
                QStringLiteral(" ORDER BY ") + d + QStringLiteral(", s.Skn_Id"),
            u.vez, saldo));
    });
    // The units with lines on the account in the year of the last day, up to that day.
    reg("s_Kartica_Konta_OJ", [](PozivProcedure& p) {
        const QString d = kolonaDatuma(p);
        const QDate kraj = p.pDatum(param("Do")).date();
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT oj.Oj_Id, oj.Oj_Sifra, oj.Oj_Naziv FROM Stv_Kn s "
                           "JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id "
                           "JOIN Organizacione_Jedinice oj ON oj.Oj_Id = s.Oj_Id "
                           "WHERE z.Kom_Id = :KomId AND s.Kon_Id = :KonId AND ") +
                d + QStringLiteral(" >= :GodOd AND ") + d +
                QStringLiteral(
                    " < :Do GROUP BY oj.Oj_Id, oj.Oj_Sifra, oj.Oj_Naziv ORDER BY oj.Oj_Sifra"),
            {ceo(p, "KomId"),
             ceo(p, "KonId"),
             {QStringLiteral("GodOd"), ponoc(QDate(kraj.year(), 1, 1))},
             {QStringLiteral("Do"), ponoc(kraj.addDays(1))}}));
    });
    // A card: the firm's lines of the period that meet a condition on :Id, by date and line.
    const auto kartica = [](const char* uslov, const char* ime) {
        return [uslov, ime](PozivProcedure& p) {
            p.vratiSkup(p.upit(
                QStringLiteral(
                    "SELECT z.Zkn_Red_Br, z.Zkn_Br_Dok, d.Dok_Oznaka, z.Zkn_Dat_Dok, "
                    "z.Zkn_Dat_Knj, "
                    "k.Kon_Konto, k.Kon_Naziv, s.Skn_Duguje, s.Skn_Potrazuje, s.Skn_Napomena, "
                    "z.Zkn_Opis "
                    "FROM Zag_Kn z LEFT JOIN Dokument d ON d.Dok_Id = z.Dok_Id "
                    "JOIN Stv_Kn s ON s.Zkn_Id = z.Zkn_Id JOIN Konta k ON k.Kon_Id = s.Kon_Id "
                    "WHERE ") +
                    QLatin1String(uslov) +
                    QStringLiteral(" AND z.Zkn_Dat_Dok >= :Od AND z.Zkn_Dat_Dok < :Do "
                                   "AND z.Kom_Id = :KomId ORDER BY z.Zkn_Dat_Dok, s.Skn_Id"),
                {{QStringLiteral("Id"), p.pInt(param(ime))},
                 ceo(p, "KomId"),
                 {QStringLiteral("Od"), od(p, "Od")},
                 {QStringLiteral("Do"), posle(p, "Do")}}));
        };
    };
    // A partner's card: the lines of a legal person (@PlId) or of a natural person (@FlId).
    reg("s_Kartica_Partnera", kartica("s.Pl_Id = :Id", "PlId"));
    reg("s_Kartica_FL", kartica("s.Fl_Id = :Id", "FlId"));
    // A goods type's card (@TrId): the lines on the accounts that the firm's posting schemes
    // book the goods type to.
    reg("s_Kartica_Tipa_Robe",
        kartica("s.Kon_Id IN (SELECT sh.Kon_Id FROM Stv_Sh sh JOIN Zag_Sh zh ON zh.Zh_Id = "
                "sh.Zh_Id WHERE zh.Kom_Id = :KomId AND sh.Tr_Id = :Id)",
                "TrId"));
}

void stanja() {
    // Per legal person (or natural person) the sums of its lines on the firm's accounts in the
    // period, narrowed to the accounts of a prefix.
    const auto stanje = [](const QString& kolone, const QString& spoj, const QString& grupa) {
        return [=](PozivProcedure& p) {
            Uslovi u;
            u.prefiks(QStringLiteral("k.Kon_Konto"), p.pText(param("Prefiks")));
            u.vez += {ceo(p, "KomId"),
                      {QStringLiteral("Od"), od(p, "Od")},
                      {QStringLiteral("Do"), posle(p, "Do")}};
            p.vratiSkup(
                p.upit(QStringLiteral("SELECT ") + kolone + QStringLiteral(", ") +
                           kSumeFinansijskogStanja +
                           QStringLiteral("FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id "
                                          "JOIN Konta k ON k.Kon_Id = s.Kon_Id ") +
                           spoj +
                           QStringLiteral(" WHERE k.Kom_Id = :KomId AND z.Zkn_Dat_Dok >= :Od AND "
                                          "z.Zkn_Dat_Dok < :Do") +
                           u.sql + QStringLiteral(" GROUP BY ") + grupa,
                       u.vez));
        };
    };
    reg("s_Fin_Partneri", stanje(QStringLiteral("pl.Pl_Id, pl.Pl_Sifra, pl.Pl_Naziv, pl.Pl_PIB"),
                                 QStringLiteral("JOIN Pravna_Lica pl ON pl.Pl_Id = s.Pl_Id"),
                                 QStringLiteral("pl.Pl_Id, pl.Pl_Sifra, pl.Pl_Naziv, pl.Pl_PIB")));
    reg("s_Fin_FL",
        stanje(QStringLiteral(
                   "f.Fl_Id, f.FL_Sifra AS Fl_Sifra, "
                   "COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '') AS Fl_Naziv"),
               QStringLiteral("JOIN Fizicka_Lica f ON f.Fl_Id = s.Fl_Id"),
               QStringLiteral("f.Fl_Id, f.FL_Sifra, f.FL_PREZIME, f.FL_IME")));
    // The short form: per legal person and account, the lines of the year of the first day up
    // to the last day (never past that year).
    reg("s_Fin_Partneri_Kratki", [](PozivProcedure& p) {
        const QDate prvi = p.pDatum(param("Od")).date();
        const QDate kraj =
            std::min(p.pDatum(param("Do")).date().addDays(1), QDate(prvi.year() + 1, 1, 1));
        Uslovi u;
        if (p.pInt(param("KorId")) > 0)
            u.dodaj(QStringLiteral("pl.Kor_Id = :KorId"), QStringLiteral("KorId"),
                    p.pInt(param("KorId")));
        u.vez += {ceo(p, "KomId"),
                  {QStringLiteral("GodOd"), ponoc(QDate(prvi.year(), 1, 1))},
                  {QStringLiteral("Od"), ponoc(prvi)},
                  {QStringLiteral("Do"), ponoc(kraj)}};
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT pl.Pl_Sifra, pl.Pl_Naziv, pl.Pl_Id, k.Kon_Konto, "
                "SUM(CASE WHEN z.Zkn_Dat_Dok < :Od THEN COALESCE(s.Skn_Duguje, 0) - "
                "COALESCE(s.Skn_Potrazuje, 0) ELSE 0 END) AS Donos, "
                "SUM(CASE WHEN z.Zkn_Dat_Dok < :Od THEN 0 ELSE COALESCE(s.Skn_Duguje, 0) END) AS "
                "Duguje, "
                "SUM(CASE WHEN z.Zkn_Dat_Dok < :Od THEN 0 ELSE COALESCE(s.Skn_Potrazuje, 0) END) "
                "AS Potrazuje, "
                "SUM(COALESCE(s.Skn_Duguje, 0) - COALESCE(s.Skn_Potrazuje, 0)) AS Saldo "
                "FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id JOIN Konta k ON k.Kon_Id = "
                "s.Kon_Id "
                "JOIN Pravna_Lica pl ON pl.Pl_Id = s.Pl_Id "
                "WHERE k.Kom_Id = :KomId AND z.Zkn_Dat_Dok >= :GodOd AND z.Zkn_Dat_Dok < :Do") +
                u.sql +
                QStringLiteral(
                    " GROUP BY pl.Pl_Id, pl.Pl_Sifra, pl.Pl_Naziv, k.Kon_Id, k.Kon_Konto"),
            u.vez));
    });
    // What the year-end closing reads: every expense (50 to 58) and revenue (60 to 68) account
    // of the firm in number order with its balance for the year (debit minus credit, 0 without
    // lines), the closing vouchers of the year included.
    reg("s_Konta_Salda_Za_Zatvaranje", [](PozivProcedure& p) {
        const int g = p.pInt(param("Godina"));
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT k.Kon_Id, k.Kon_Konto, COALESCE(x.Saldo, 0) AS Saldo FROM Konta k "
                "LEFT JOIN (SELECT s.Kon_Id, "
                "SUM(COALESCE(s.Skn_Duguje, 0) - COALESCE(s.Skn_Potrazuje, 0)) AS Saldo "
                "FROM Zag_Kn z JOIN Stv_Kn s ON s.Zkn_Id = z.Zkn_Id WHERE z.Kom_Id = :KomId "
                "AND z.Zkn_Dat_Dok >= :GodOd AND z.Zkn_Dat_Dok < :GodDo GROUP BY s.Kon_Id) x "
                "ON x.Kon_Id = k.Kon_Id "
                "WHERE k.Kom_Id = :KomId AND ((SUBSTR(k.Kon_Konto, 1, 2) >= '50' AND "
                "SUBSTR(k.Kon_Konto, 1, 2) <= '58') OR (SUBSTR(k.Kon_Konto, 1, 2) >= '60' AND "
                "SUBSTR(k.Kon_Konto, 1, 2) <= '68')) "
                "ORDER BY k.Kon_Konto"),
            {ceo(p, "KomId"),
             {QStringLiteral("GodOd"), ponoc(QDate(g, 1, 1))},
             {QStringLiteral("GodDo"), ponoc(QDate(g + 1, 1, 1))}}));
    });
}

}  // namespace

void registrujProcedure() {
    bilans();
    kartice();
    stanja();
}

}  // namespace zorel::ledger::izvestaji
