// The procedures of the employments (s_Radi_*).
//
// Ids of 0 or less, empty texts and empty or zero dates are stored as Null, truth values as -1
// and 0 (never Null). An employment is current while its end date is Null or not before today.
// Its salary account is its account (Tekuci_Racuni by Rad_Id) marked for the salary, else its
// first one: the list gives that account's id as Tekuci_Racun (0 for none), its passbook flag
// as KNJIZICA, and BLAGAJNA -1 when there is no account (paid at the cash desk).
//
// Seniority (s_Radi_Daj_Staz) in whole months: from the start to the earlier of the date asked
// and the end of the employment, a month counting once its day is reached (the last day of a
// shorter month reaches it), plus the initial seniority (its months, and its days as whole
// months of 30 days) times the recognised percentage / 100, cut to whole months.
//
// A delete refuses an employment that has salaries and unties its accounts, which stay the
// person's.
#include "core/Sat.h"
#include "core/ZapisProcedure.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "payroll/zaposleni/Radi.h"
#include "payroll/zaposleni/clsRadi.h"

#include <algorithm>
#include <cmath>

namespace zorel::payroll {
namespace {

QString kolonaRadi(const KolonaRadi& k) { return QStringLiteral("r.") + QLatin1String(k.kolona); }

// Every column of the employment, then the names of what it refers to; the rows `uslov` keeps.
QString vidiRadi(const QString& uslov) {
    QStringList kolone{QStringLiteral("r.Rad_Id"), QStringLiteral("r.Kom_Id")};
    for (const KolonaRadi& k : kRadi) kolone << kolonaRadi(k);
    return QStringLiteral(
               "SELECT %1, f.FL_PREZIME, f.Fl_Ime_Oca, f.FL_IME, f.Fl_Adresa, f.Fl_JMBG, "
               "f.FL_Zaposlen, f.Mes_Id, m.MES_NAZIV, f.Ops_Id, o.Ops_NAZIV, f.Mz_Id, "
               "rm.Rm_Naziv AS Rm_NAZIV, rm.Rm_Koeficijent_Slozenosti, b.Bs_Procenat, "
               "sr.Sr_Naziv AS Sr_NAZIV, ss.Ss_Naziv AS Ss_NAZIV, sss.Sss_Naziv AS Sss_NAZIV, "
               "oj.Oj_Naziv, oj.Oj_Oznaka, pj.Pj_Naziv, pf.Pl_Naziv AS PrethodnaFirma "
               "FROM Radi r LEFT JOIN Fizicka_Lica f ON f.Fl_Id = r.Fl_Id "
               "LEFT JOIN Mesta m ON m.Mes_Id = f.Mes_Id "
               "LEFT JOIN Opstine o ON o.Ops_Id = f.Ops_Id "
               "LEFT JOIN Radna_Mesta rm ON rm.Rm_Id = r.Rm_Id "
               "LEFT JOIN Beneficirani_Radni_Staz b ON b.Bs_Id = rm.Bs_Id "
               "LEFT JOIN Status_Radnika sr ON sr.Sr_Id = r.Sr_Id "
               "LEFT JOIN Skolske_Spreme ss ON ss.Ss_Id = r.Ss_Id "
               "LEFT JOIN Stepen_Skolske_Spreme sss ON sss.Sss_Id = r.Sss_Id "
               "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = r.Oj_Id "
               "LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = r.Pj_Id "
               "LEFT JOIN Pravna_Lica pf ON pf.Pl_Id = r.Pl_Id_Prethodna_Firma "
               "WHERE %2")
        .arg(kolone.join(QStringLiteral(", ")), uslov);
}

const char* const kListaRadi =
    "SELECT r.Fl_Id, r.Rad_Id, f.Mes_Id, f.Ops_Id, f.Mz_Id, r.Rm_Id, r.Ss_Id, r.Sss_Id, r.Oj_Id, "
    "r.Rad_Red_Br, f.FL_PREZIME, f.Fl_Ime_Oca, f.FL_IME, m.MES_NAZIV, f.Fl_Adresa, o.Ops_NAZIV, "
    "f.Fl_JMBG, rm.Rm_Naziv AS Rm_NAZIV, oj.Oj_Oznaka, f.FL_Zaposlen, r.Rad_Od, r.Rad_Do, "
    "r.Rad_Startni_Osnov, r.Rad_Dodatak_Na_Zvanje, r.Rad_Dodatak_Za_Uslove, r.Rad_Radni_Staz, "
    "r.Rad_Radni_Staz_Dani, r.Rad_Procenat_Staza, "
    "COALESCE(tr.Tr_Id, 0) AS Tekuci_Racun, "
    "CASE WHEN COALESCE(tr.Tr_Knjizica, 0) <> 0 THEN -1 ELSE 0 END AS KNJIZICA, "
    "CASE WHEN tr.Tr_Id IS NULL THEN -1 ELSE 0 END AS BLAGAJNA "
    "FROM Radi r LEFT JOIN Fizicka_Lica f ON f.Fl_Id = r.Fl_Id "
    "LEFT JOIN Mesta m ON m.Mes_Id = f.Mes_Id "
    "LEFT JOIN Opstine o ON o.Ops_Id = f.Ops_Id "
    "LEFT JOIN Radna_Mesta rm ON rm.Rm_Id = r.Rm_Id "
    "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = r.Oj_Id "
    "LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = (SELECT t.Tr_Id FROM Tekuci_Racuni t "
    "WHERE t.Rad_Id = r.Rad_Id ORDER BY CASE WHEN COALESCE(t.Tr_Za_Platu, 0) <> 0 THEN 0 "
    "ELSE 1 END, t.Tr_Id LIMIT 1) "
    "WHERE r.Kom_Id = :KomId";

bool imaTabelu(const QSqlDatabase& db, const QString& tabela, const QString& kolona) {
    for (const QString& k : Sql::kolone(db, tabela))
        if (k.compare(kolona, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QDate danRadi(const QVariant& v) {
    const QDate d = v.isNull() ? QDate() : modStandardneFunkcije::DajDatumPolja(v).date();
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

// The whole months from `od` to `doDana`; none before the start.
int CeliMeseci(const QDate& od, const QDate& doDana) {
    if (!od.isValid() || !doDana.isValid() || doDana < od) return 0;
    int m = (doDana.year() - od.year()) * 12 + doDana.month() - od.month();
    if (doDana.day() < std::min(od.day(), doDana.daysInMonth())) --m;
    return std::max(0, m);
}

}  // namespace

int StazNaDan(const RecordSet& red, const QVariant& datum) { return StazReda(red, danRadi(datum)); }

int StazReda(const RecordSet& r, const QDate& datum) {
    using modStandardneFunkcije::DajBrojPolja;
    QDate kraj = datum;
    const QDate doDana = danRadi(r.value(QStringLiteral("Rad_Do")));
    if (doDana.isValid() && (!kraj.isValid() || doDana < kraj)) kraj = doDana;
    const int radio = CeliMeseci(danRadi(r.value(QStringLiteral("Rad_Od"))), kraj);
    const double pocetni =
        DajBrojPolja(r.value(QStringLiteral("Rad_Radni_Staz"))) +
        std::floor(DajBrojPolja(r.value(QStringLiteral("Rad_Radni_Staz_Dani"))) / 30);
    const double priznato =
        std::floor(pocetni * DajBrojPolja(r.value(QStringLiteral("Rad_Procenat_Staza"))) / 100);
    return radio + int(std::max(0.0, priznato));
}

void registrujProcedureRadi() {
    const QString tabela = QStringLiteral("Radi");
    const QString kljuc = QStringLiteral("Rad_Id");
    KatalogProcedura::registruj(QStringLiteral("s_Radi_Lista"), [](PozivProcedure& p) {
        QString sql = QLatin1String(kListaRadi);
        Sql::Vezivanja v{{QStringLiteral("KomId"), p.pInt(QStringLiteral("@KomId"))}};
        if (!p.p(QStringLiteral("@Istorija")).toBool()) {
            sql += QStringLiteral(" AND (r.Rad_Do IS NULL OR r.Rad_Do >= :Danas)");
            v.push_back({QStringLiteral("Danas"), QDateTime(Sat::danas(), QTime(0, 0))});
        }
        p.vratiSkup(p.upit(sql + QStringLiteral(" ORDER BY r.Rad_Red_Br, r.Rad_Id"), v));
    });
    KatalogProcedura::registruj(
        QStringLiteral("s_Radi_Vidi"),
        [sql = vidiRadi(QStringLiteral("r.Rad_Id = :RadId"))](PozivProcedure& p) {
            p.vratiSkup(p.upit(sql, {{QStringLiteral("RadId"), p.pInt(QStringLiteral("@RadId"))}}));
        });
    // The rows of Vidi of every employment with a salary in the run.
    KatalogProcedura::registruj(
        QStringLiteral("s_Radi_Vidi_Obracuna"),
        [sql = vidiRadi(QStringLiteral("r.Rad_Id IN (SELECT Rad_Id FROM Plate WHERE Op_Id = "
                                       ":OpId) ORDER BY r.Rad_Id"))](PozivProcedure& p) {
            p.vratiSkup(p.upit(sql, {{QStringLiteral("OpId"), p.pInt(QStringLiteral("@OpId"))}}));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Radi_Dodaj"),
        [sql = zapis::upis(tabela, kRadi, kljuc,
                           {{QStringLiteral("Kom_Id"), QStringLiteral("KomId")}})](
            PozivProcedure& p) {
            Sql::Vezivanja v = zapis::vezivanja(p, kRadi);
            v.push_back({QStringLiteral("KomId"), p.pNull(QStringLiteral("@KomId"))});
            p.postaviIzlaz(p.skalar(sql, v));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Radi_Izmeni"),
        [sql = zapis::izmena(tabela, kRadi, kljuc, QStringLiteral("RadId"))](PozivProcedure& p) {
            Sql::Vezivanja v = zapis::vezivanja(p, kRadi);
            v.push_back({QStringLiteral("RadId"), p.pInt(QStringLiteral("@RadId"))});
            p.izvrsi(sql, v);
        });
    KatalogProcedura::registruj(QStringLiteral("s_Radi_Brisi"), [](PozivProcedure& p) {
        const Sql::Vezivanja id{{QStringLiteral("RadId"), p.pInt(QStringLiteral("@RadId"))}};
        if (imaTabelu(p.db(), QStringLiteral("Plate"), QStringLiteral("Rad_Id")) &&
            p.skalar(QStringLiteral("SELECT COUNT(*) FROM Plate WHERE Rad_Id = :RadId"), id)
                    .toLongLong() > 0)
            throw Greska(QStringLiteral("s_Radi_Brisi"),
                         QStringLiteral("Zaposleni ima obra~unate plate, ne moze se obrisati."));
        p.izvrsi(QStringLiteral("UPDATE Tekuci_Racuni SET Rad_Id = NULL WHERE Rad_Id = :RadId"),
                 id);
        p.izvrsi(QStringLiteral("DELETE FROM Radi WHERE Rad_Id = :RadId"), id);
    });
    KatalogProcedura::registruj(QStringLiteral("s_Radi_Daj_Staz"), [](PozivProcedure& p) {
        RecordSet r =
            p.upit(QStringLiteral("SELECT Rad_Od, Rad_Do, Rad_Radni_Staz, Rad_Radni_Staz_Dani, "
                                  "Rad_Procenat_Staza FROM Radi WHERE Rad_Id = :RadId"),
                   {{QStringLiteral("RadId"), p.pInt(QStringLiteral("@RadId"))}});
        if (r.Eof()) return;
        p.postaviIzlaz(StazNaDan(r, p.p(QStringLiteral("@Datum"))));
    });
}

}  // namespace zorel::payroll
