// The procedures of journal vouchers (Zag_Kn), their lines (Stv_Kn), the link records of a
// line (Povezi) and the voucher types.
//
// Header totals are not stored: the list and view procedures sum the voucher's lines on every
// read (Zkn_Duguje, Zkn_Potrazuje, Saldo = debit minus credit), so they always agree with the
// lines and s_Zkn_Saberi_Stavke has nothing to write. Deleting a header deletes its lines (and
// their link records) first, in the same transaction: there are no foreign keys.
#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "ledger/nalozi/Numeracija.h"
#include "masterdata/sifarnici/Sifarnik.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace zorel::ledger::nalozi {
namespace {

const QString kIzvorNaloziProcedures = QStringLiteral("Baza");

void regNaloziProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

QString paramNaloziProcedures(const char* ime) { return QLatin1Char('@') + QLatin1String(ime); }

// A value under its binding name; ids of 0 or less, empty texts and zero dates as Null.
Sql::Vez n(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pNull(paramNaloziProcedures(ime))};
}
Sql::Vez ceoNaloziProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(paramNaloziProcedures(ime))};
}
Sql::Vez brojNaloziProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pDouble(paramNaloziProcedures(ime))};
}
Sql::Vez tekstNaloziProcedures(const PozivProcedure& p, const char* ime, int sirina) {
    const QString t = p.pText(paramNaloziProcedures(ime)).left(sirina);
    return {QLatin1String(ime), t.isEmpty() ? QVariant() : QVariant(t)};
}
Sql::Vez logickiNaloziProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.p(paramNaloziProcedures(ime)).toBool() ? -1 : 0};
}

// The next ordinal within a voucher: the highest from the (Zkn_Id, Skn_Red_Br) index, plus one.
// Read apart from the INSERT: an INSERT that reads its own table makes SQLite build a temporary
// copy for every line. A caller that made the voucher in its own transaction numbers its lines
// itself.
// On PostgreSQL the id goes into the text, so that the server plans the read anew: a kept
// statement's cached plan, made while the table was small, scans the whole table ever after
// (within one long transaction the statistics never catch up).
int sledeciRedBr(const PozivProcedure& p, int zknId) {
    const QString sql = QStringLiteral("SELECT MAX(Skn_Red_Br) FROM Stv_Kn WHERE Zkn_Id = ");
    if (Dijalekt::motor(p.db()) == Dijalekt::Motor::PostgreSQL)
        return p.skalar(sql + QString::number(zknId)).toInt() + 1;
    return p.skalar(sql + QStringLiteral(":ZknId"), {{QStringLiteral("ZknId"), zknId}}).toInt() + 1;
}
const QString kUpisStavke = QStringLiteral(
    "INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Pl_Id, Fl_Id, Oj_Id, Skn_Duguje, "
    "Skn_Potrazuje, Skn_Napomena, Skn_Veza, Skn_Id_Vezan, Tkn_Id) VALUES (:ZknId, :RedBr, :KonId, "
    ":PlId, :FlId, :OjId, :Duguje, :Potrazuje, :Napomena, :Veza, :SknIdVezan, :TknId)");
const QString kDodajStavku = kUpisStavke + QStringLiteral(" RETURNING Skn_Id");
// PostgreSQL: a voucher's lines from side-by-side arrays, ids of 0 as Null, with their ordinals.
const QString kUpisStavkiNaloga = QStringLiteral(
    "WITH v AS (SELECT * FROM unnest(CAST(:KonId AS integer[]), CAST(:PlId AS integer[]), "
    "CAST(:FlId AS integer[]), CAST(:OjId AS integer[]), CAST(:Duguje AS double precision[]), "
    "CAST(:Potrazuje AS double precision[]), CAST(:RedBr AS integer[])) WITH ORDINALITY "
    "AS v(kon, pl, fl, oj, dug, pot, red, br)), "
    "i AS (INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Pl_Id, Fl_Id, Oj_Id, Skn_Duguje, "
    "Skn_Potrazuje) SELECT :ZknId, v.red, "
    "CASE WHEN v.kon > 0 THEN v.kon END, CASE WHEN v.pl > 0 THEN v.pl END, "
    "CASE WHEN v.fl > 0 THEN v.fl END, CASE WHEN v.oj > 0 THEN v.oj END, v.dug, v.pot "
    "FROM v ORDER BY v.br RETURNING Skn_Id, Skn_Red_Br) ");
const QString kDodajStavkeNaloga =
    kUpisStavkiNaloga + QStringLiteral("SELECT Skn_Id FROM i ORDER BY Skn_Red_Br");
// The same lines without their ids: the count written, or (a count other than :Broj) the
// statement fails itself, so that it may go unwaited with the commit.
const QString kUpisiStavkeNaloga =
    kUpisStavkiNaloga + QStringLiteral(
                            "SELECT CASE WHEN COUNT(*) = :Broj THEN COUNT(*) ELSE "
                            "CAST(CAST(COUNT(*) AS text) || ' stavki' AS bigint) END FROM i");

// Whole-day period bounds on a date column: on or after the first day at midnight and before
// midnight after the last day. A start on or before 1 January 1900 and an end on or after
// 31 December 2100 (what the classes pass for a zero date) leave that side open, so rows
// without a date are listed too.
struct UsloviNaloziProcedures {
    QStringList delovi;
    Sql::Vezivanja vez;

    void dodaj(const QString& deo, Sql::Vez v) {
        delovi << deo;
        vez.push_back(std::move(v));
    }
    void period(const PozivProcedure& p, const QString& kolona, const char* od,
                const char* doDana) {
        const QDateTime o = p.pDatum(paramNaloziProcedures(od));
        const QDateTime d = p.pDatum(paramNaloziProcedures(doDana));
        if (o.isValid() && o.date() > QDate(1900, 1, 1))
            dodaj(kolona + QStringLiteral(" >= :") + QLatin1String(od),
                  {QLatin1String(od), QDateTime(o.date(), QTime(0, 0))});
        if (d.isValid() && d.date() < QDate(2100, 12, 31))
            dodaj(kolona + QStringLiteral(" < :") + QLatin1String(doDana),
                  {QLatin1String(doDana), QDateTime(d.date().addDays(1), QTime(0, 0))});
    }
    // An id filter where 0 (or less) means every value.
    void id(const PozivProcedure& p, const QString& kolona, const char* ime) {
        if (p.pInt(paramNaloziProcedures(ime)) > 0)
            dodaj(kolona + QStringLiteral(" = :") + QLatin1String(ime),
                  ceoNaloziProcedures(p, ime));
    }
    QString gde() const {
        return delovi.isEmpty() ? QString()
                                : QStringLiteral(" WHERE ") + delovi.join(QStringLiteral(" AND "));
    }
};

// The voucher filter of the lists: the active firm, document type and voucher type (0 = all),
// document-date and posting-date periods.
UsloviNaloziProcedures usloviNaloga(const PozivProcedure& p) {
    UsloviNaloziProcedures u;
    u.dodaj(QStringLiteral("z.Kom_Id = :KomId"), ceoNaloziProcedures(p, "KomId"));
    u.id(p, QStringLiteral("z.Dok_Id"), "DokId");
    u.id(p, QStringLiteral("z.Tkn_Id"), "TknId");
    u.period(p, QStringLiteral("z.Zkn_Dat_Dok"), "Od", "Do");
    u.period(p, QStringLiteral("z.Zkn_Dat_Knj"), "OdKnj", "DoKnj");
    return u;
}

// ---- headers ----

// The header with its document type's name and its line totals; the outer query adds Saldo.
const QString kZaglavlje = QStringLiteral(
    "SELECT z.Zkn_Id, z.Kom_Id, z.Dok_Id, d.Dok_Naziv, z.Zkn_Red_Br, z.Zkn_Br_Dok, z.Zkn_Dat_Dok, "
    "z.Zkn_Dat_Knj, z.Zkn_Opis, z.Dok_Ident, z.Tkn_Id, z.Zkn_Proknjizeno, "
    "(SELECT COALESCE(SUM(s.Skn_Duguje), 0.0) FROM Stv_Kn s WHERE s.Zkn_Id = z.Zkn_Id) AS "
    "Zkn_Duguje, "
    "(SELECT COALESCE(SUM(s.Skn_Potrazuje), 0.0) FROM Stv_Kn s WHERE s.Zkn_Id = z.Zkn_Id) AS "
    "Zkn_Potrazuje "
    "FROM Zag_Kn z LEFT JOIN Dokument d ON d.Dok_Id = z.Dok_Id");
const QString kSaSaldom = QStringLiteral(
    "SELECT x.Zkn_Id, x.Kom_Id, x.Dok_Id, x.Dok_Naziv, x.Zkn_Red_Br, x.Zkn_Br_Dok, x.Zkn_Dat_Dok, "
    "x.Zkn_Dat_Knj, x.Zkn_Opis, x.Dok_Ident, x.Tkn_Id, x.Zkn_Proknjizeno, x.Zkn_Duguje, "
    "x.Zkn_Potrazuje, "
    "x.Zkn_Duguje - x.Zkn_Potrazuje AS Saldo");
const QString kRedosledNaloziProcedures =
    QStringLiteral(" ORDER BY COALESCE(x.Zkn_Red_Br, 0), x.Zkn_Id");

// The INSERT of a header with its ordinal as `redBr` (a binding or an expression), returning
// its Zkn_Id.
// saId: the id given as :ZknId, nothing returned.
QString dodajZaglavlje(const QString& redBr, bool saId = false) {
    return QStringLiteral("INSERT INTO Zag_Kn (") +
           (saId ? QStringLiteral("Zkn_Id, ") : QString()) +
           QStringLiteral(
               "Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, Zkn_Dat_Dok, "
               "Zkn_Dat_Knj, Zkn_Opis, Dok_Ident, Tkn_Id, Zkn_Proknjizeno) VALUES (") +
           (saId ? QStringLiteral(":ZknId, ") : QString()) + QStringLiteral(":KomId, :DokId, ") +
           redBr + QStringLiteral(", :BrDok, :Datum, :DatumKnjizenja, :Opis, :Ident, :TknId, 0)") +
           (saId ? QString() : QStringLiteral(" RETURNING Zkn_Id"));
}
Sql::Vezivanja vrednostiZaglavlja(const PozivProcedure& p) {
    return {ceoNaloziProcedures(p, "KomId"),
            n(p, "DokId"),
            tekstNaloziProcedures(p, "BrDok", 20),
            n(p, "Datum"),
            n(p, "DatumKnjizenja"),
            tekstNaloziProcedures(p, "Opis", 250),
            n(p, "Ident"),
            n(p, "TknId")};
}

RecordSet listaZaglavlja(const PozivProcedure& p, const UsloviNaloziProcedures& u) {
    return p.upit(kSaSaldom + QStringLiteral(" FROM (") + kZaglavlje + u.gde() +
                      QStringLiteral(") x") + kRedosledNaloziProcedures,
                  u.vez);
}

void registrujZaglavlja() {
    regNaloziProcedures("s_ZKN_Lista", [](PozivProcedure& p) {
        const UsloviNaloziProcedures u = usloviNaloga(p);
        p.vratiSkup(listaZaglavlja(p, u));
    });
    regNaloziProcedures("s_ZKN_Lista_Po_IDu", [](PozivProcedure& p) {
        UsloviNaloziProcedures u;
        u.dodaj(QStringLiteral("z.Zkn_Id = :ZknId"), ceoNaloziProcedures(p, "ZknId"));
        p.vratiSkup(listaZaglavlja(p, u));
    });
    regNaloziProcedures("s_ZKN_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(kSaSaldom + QStringLiteral(", t.Tkn_NAZIV FROM (") + kZaglavlje +
                       QStringLiteral(" WHERE z.Zkn_Id = :ZknId) x "
                                      "LEFT JOIN Tipovi_Knjiznih_Naloga t ON t.Tkn_Id = x.Tkn_Id"),
                   {ceoNaloziProcedures(p, "ZknId")}));
    });
    // The ordinal as given, unless another voucher of its year has it by now (two
    // workstations entering at once): then the year's next one, under the postings' lock.
    regNaloziProcedures("s_ZKN_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednostiZaglavlja(p);
        v.push_back(
            {QStringLiteral("RedBr"), NumeracijaNaloga::UzmiRedniBroj(
                                          p.pInt(paramNaloziProcedures("RedBr")),
                                          p.pNull(paramNaloziProcedures("Datum")).toDateTime())});
        p.postaviIzlaz(p.skalar(dodajZaglavlje(QStringLiteral(":RedBr")), v));
    });
    // A posting's voucher of the current year with the next ordinal of that year, as
    // s_ZKN_Dodaj's fields without @RedBr: the scope's lock first (unless "@Zakljucano": the
    // caller took it already, in an earlier statement of its transaction), then on PostgreSQL
    // one INSERT that reads the ordinal itself; on SQLite the ordinal is read apart. The output
    // is the new Zkn_Id. In a transaction on PostgreSQL the id is drawn from the sequence first
    // (a read a caller may have announced) and the INSERT goes with the next statement waited
    // for.
    regNaloziProcedures("s_ZKN_Dodaj_Sledeci", [](PozivProcedure& p) {
        using NumeracijaNaloga::Opseg;
        if (!p.p(paramNaloziProcedures("Zakljucano")).toBool())
            NumeracijaNaloga::Zakljucaj(Opseg::TekucaGodina);
        Sql::Vezivanja v = vrednostiZaglavlja(p);
        QString redBr = NumeracijaNaloga::SledeciRedniBrojUIzrazu();
        if (redBr.isEmpty()) {
            v.push_back(
                {QStringLiteral("RedBr"), NumeracijaNaloga::SledeciRedniBroj(Opseg::TekucaGodina)});
            redBr = QStringLiteral(":RedBr");
        } else if (const int id = NumeracijaNaloga::SledeciIdNaloga(p.db()); id > 0) {
            v.push_back({QStringLiteral("ZknId"), id});
            Sql::posalji(p.db(), dodajZaglavlje(redBr, true), v);
            p.postaviIzlaz(id);
            return;
        }
        p.postaviIzlaz(p.skalar(dodajZaglavlje(redBr), v));
    });
    regNaloziProcedures("s_ZKN_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral(
                     "UPDATE Zag_Kn SET Dok_Id = :DokId, Zkn_Red_Br = :RedBr, Zkn_Br_Dok = :BrDok, "
                     "Zkn_Dat_Dok = :Datum, Zkn_Dat_Knj = :DatumKnjizenja, Zkn_Opis = :Opis, "
                     "Zkn_Proknjizeno = :Proknjizeno, Tkn_Id = :TknId WHERE Zkn_Id = :ZknId"),
                 {n(p, "DokId"), ceoNaloziProcedures(p, "RedBr"),
                  tekstNaloziProcedures(p, "BrDok", 20), n(p, "Datum"), n(p, "DatumKnjizenja"),
                  tekstNaloziProcedures(p, "Opis", 250), logickiNaloziProcedures(p, "Proknjizeno"),
                  n(p, "TknId"), ceoNaloziProcedures(p, "ZknId")});
    });
    // The link records of the lines, the lines, then the header: one transaction (the
    // catalogue's guard).
    regNaloziProcedures("s_ZKN_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceoNaloziProcedures(p, "ZknId")};
        p.izvrsi(QStringLiteral("DELETE FROM Povezi WHERE Skn_Id IN (SELECT Skn_Id FROM Stv_Kn "
                                "WHERE Zkn_Id = :ZknId)"),
                 v);
        p.izvrsi(QStringLiteral("DELETE FROM Stv_Kn WHERE Zkn_Id = :ZknId"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Zag_Kn WHERE Zkn_Id = :ZknId"), v);
    });
    // The ordinals 1, 2, ... of the firm's vouchers in the order of "@Nalozi" (their ids, comma
    // separated): one UPDATE per few hundred vouchers, every value bound; nothing else changes.
    regNaloziProcedures("s_ZKN_Redni_Brojevi", [](PozivProcedure& p) {
        QList<int> idovi;
        for (const QString& t :
             p.pText(paramNaloziProcedures("Nalozi")).split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            idovi << t.trimmed().toInt(&ok);
            if (!ok)
                throw Greska(kIzvorNaloziProcedures, QStringLiteral("Neispravan Zkn_Id: ") + t);
        }
        constexpr int kDeo = 400;
        for (int od = 0; od < idovi.size(); od += kDeo) {
            QStringList vrednosti;
            Sql::Vezivanja v{ceoNaloziProcedures(p, "KomId")};
            for (int i = od; i < std::min<int>(od + kDeo, idovi.size()); ++i) {
                const QString n = QString::number(i - od);
                vrednosti << QStringLiteral("(CAST(:i") + n +
                                 QStringLiteral(" AS INTEGER), CAST(:r") + n +
                                 QStringLiteral(" AS INTEGER))");
                v.push_back({QStringLiteral("i") + n, idovi[i]});
                v.push_back({QStringLiteral("r") + n, i + 1});
            }
            p.izvrsi(QStringLiteral("WITH v(id, rb) AS (VALUES ") +
                         vrednosti.join(QStringLiteral(", ")) +
                         QStringLiteral(") UPDATE Zag_Kn SET Zkn_Red_Br = v.rb FROM v "
                                        "WHERE Zag_Kn.Zkn_Id = v.id AND Zag_Kn.Kom_Id = :KomId"),
                     v);
        }
    });
    // Not closed: the sums of the line debits and credits, each rounded to 2 decimals, differ.
    // A voucher without lines is closed.
    regNaloziProcedures("s_ZKN_Kontrola_Naloga", [](PozivProcedure& p) {
        const auto m = Dijalekt::motor(p.db());
        const int godina = p.pInt(QStringLiteral("@Godina"));
        const QString d = Dijalekt::zaokruzi(m, QStringLiteral("SUM(s.Skn_Duguje)"), 2);
        const QString c = Dijalekt::zaokruzi(m, QStringLiteral("SUM(s.Skn_Potrazuje)"), 2);
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT z.Zkn_Id, z.Zkn_Red_Br, z.Zkn_Br_Dok, z.Zkn_Dat_Dok, z.Dok_Id, "
                       "SUM(s.Skn_Duguje) AS Zkn_Duguje, SUM(s.Skn_Potrazuje) AS Zkn_Potrazuje "
                       "FROM Zag_Kn z JOIN Stv_Kn s ON s.Zkn_Id = z.Zkn_Id "
                       "WHERE z.Kom_Id = :KomId AND z.Zkn_Dat_Dok >= :Od AND z.Zkn_Dat_Dok < :Do "
                       "GROUP BY z.Zkn_Id, z.Zkn_Red_Br, z.Zkn_Br_Dok, z.Zkn_Dat_Dok, z.Dok_Id "
                       "HAVING COALESCE(") +
                       d + QStringLiteral(", 0) <> COALESCE(") + c +
                       QStringLiteral(", 0) ORDER BY z.Zkn_Red_Br, z.Zkn_Id"),
                   {ceoNaloziProcedures(p, "KomId"),
                    {QStringLiteral("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                    {QStringLiteral("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}}));
    });
}

// ---- lines ----

const QString kStavka = QStringLiteral(
    "SELECT s.Skn_Id, s.Zkn_Id, s.Skn_Red_Br, s.Kon_Id, s.Pl_Id, s.Fl_Id, s.Oj_Id, k.Kon_Konto, "
    "k.Kon_Naziv, "
    "pl.Pl_Naziv, CASE WHEN f.Fl_Id IS NULL THEN NULL ELSE "
    "TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '')) END AS Fl_Naziv, "
    "oj.Oj_Sifra, oj.Oj_Naziv, oj.Oj_Oznaka, s.Skn_Duguje, s.Skn_Potrazuje, s.Skn_Napomena, "
    "s.Skn_Veza, "
    "s.Skn_Id_Vezan, s.Tkn_Id "
    "FROM Stv_Kn s LEFT JOIN Konta k ON k.Kon_Id = s.Kon_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = "
    "s.Pl_Id "
    "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = s.Fl_Id LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id "
    "= s.Oj_Id");

void registrujStavke() {
    regNaloziProcedures("s_Stv_KN_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            kStavka + QStringLiteral(" WHERE s.Zkn_Id = :ZknId ORDER BY s.Skn_Red_Br, s.Skn_Id"),
            {ceoNaloziProcedures(p, "ZknId")}));
    });
    regNaloziProcedures("s_Stv_KN_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kStavka + QStringLiteral(" WHERE s.Skn_Id = :SknId"),
                           {ceoNaloziProcedures(p, "SknId")}));
    });
    // Summed per account; lines of one account with different notes stay apart.
    regNaloziProcedures("s_SKN_Lista_Sinteticka", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT s.Kon_Id, k.Kon_Konto, k.Kon_Naziv, SUM(s.Skn_Duguje) AS Duguje, "
                "SUM(s.Skn_Potrazuje) AS Potrazuje, s.Skn_Napomena "
                "FROM Stv_Kn s LEFT JOIN Konta k ON k.Kon_Id = s.Kon_Id WHERE s.Zkn_Id = :ZknId "
                "GROUP BY s.Kon_Id, k.Kon_Konto, k.Kon_Naziv, s.Skn_Napomena "
                "ORDER BY k.Kon_Konto, s.Kon_Id, s.Skn_Napomena"),
            {ceoNaloziProcedures(p, "ZknId")}));
    });
    regNaloziProcedures("s_SKN_Rekapitulacija_Po_Kontima_I_OJ", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT s.Kon_Id, k.Kon_Konto, k.Kon_Naziv, s.Oj_Id, oj.Oj_Sifra, oj.Oj_Naziv, "
                "SUM(s.Skn_Duguje) AS Duguje, SUM(s.Skn_Potrazuje) AS Potrazuje, "
                "SUM(s.Skn_Duguje) - SUM(s.Skn_Potrazuje) AS Saldo "
                "FROM Stv_Kn s LEFT JOIN Konta k ON k.Kon_Id = s.Kon_Id "
                "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = s.Oj_Id "
                "WHERE s.Zkn_Id = :ZknId "
                "GROUP BY s.Kon_Id, k.Kon_Konto, k.Kon_Naziv, s.Oj_Id, oj.Oj_Sifra, oj.Oj_Naziv "
                "ORDER BY k.Kon_Konto, s.Kon_Id, oj.Oj_Sifra, s.Oj_Id"),
            {ceoNaloziProcedures(p, "ZknId")}));
    });
    // One statement: the line takes the next ordinal within its voucher (the highest from the
    // (Zkn_Id, Skn_Red_Br) index, plus one). The casts type the values for PostgreSQL.
    // The ordinal is read through the (Zkn_Id, Skn_Red_Br) index and the line inserted apart:
    // an INSERT that reads its own table makes SQLite build a temporary copy for every line.
    // A caller that made the voucher in its own transaction numbers its lines itself (@RedBr).
    regNaloziProcedures("s_Stv_KN_Dodaj", [](PozivProcedure& p) {
        const int zadat = p.pInt(paramNaloziProcedures("RedBr"));
        const int redBr =
            zadat > 0 ? zadat : sledeciRedBr(p, p.pInt(paramNaloziProcedures("ZknId")));
        p.postaviIzlaz(p.skalar(kDodajStavku, {ceoNaloziProcedures(p, "ZknId"),
                                               {QStringLiteral("RedBr"), redBr},
                                               n(p, "KonId"),
                                               n(p, "PlId"),
                                               n(p, "FlId"),
                                               n(p, "OjId"),
                                               brojNaloziProcedures(p, "Duguje"),
                                               brojNaloziProcedures(p, "Potrazuje"),
                                               tekstNaloziProcedures(p, "Napomena", 50),
                                               tekstNaloziProcedures(p, "Veza", 50),
                                               n(p, "SknIdVezan"),
                                               n(p, "TknId")}));
    });
    // A posting's lines of one voucher, without notes, links or tax-book references: each
    // parameter but @ZknId a comma list, one entry per line (@RedBr 0: the next ordinal, as
    // s_Stv_KN_Dodaj gives it; the ordinals given rise with the lines). The new Skn_Ids in the
    // lines' order. PostgreSQL writes them in
    // one statement; SQLite, where a statement costs no round trip, one by one. "@BezIdova":
    // nothing is returned, and in a transaction on PostgreSQL the statement goes with the next
    // one waited for, its failure (or fewer lines written) raised there.
    regNaloziProcedures("s_Stv_KN_Dodaj_Sve", [](PozivProcedure& p) {
        const int zkn = p.pInt(paramNaloziProcedures("ZknId"));
        const auto lista = [&](const char* ime) {
            return p.pText(paramNaloziProcedures(ime)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        };
        const QStringList kon = lista("KonId"), pl = lista("PlId"), fl = lista("FlId"),
                          oj = lista("OjId"), dug = lista("Duguje"), pot = lista("Potrazuje"),
                          red = lista("RedBr");
        for (const QStringList* l : {&pl, &fl, &oj, &dug, &pot, &red})
            if (l->size() != kon.size())
                throw Greska(QStringLiteral("Stavke naloga"),
                             QStringLiteral("Liste stavki nisu iste du`ine."));
        if (Dijalekt::motor(p.db()) == Dijalekt::Motor::PostgreSQL) {
            const auto niz = [&](const char* ime) {
                return Sql::Vez{
                    QLatin1String(ime),
                    QLatin1Char('{') + p.pText(paramNaloziProcedures(ime)) + QLatin1Char('}')};
            };
            // The ordinals not given follow the voucher's highest one in the lines' order.
            QStringList redovi = red;
            if (!std::all_of(red.begin(), red.end(),
                             [](const QString& r) { return r.toInt() > 0; })) {
                const int m = sledeciRedBr(p, zkn) - 1;
                for (qsizetype i = 0; i < redovi.size(); ++i)
                    if (redovi[i].toInt() <= 0) redovi[i] = QString::number(m + int(i) + 1);
            }
            Sql::Vezivanja v{{QStringLiteral("ZknId"), zkn},
                             niz("KonId"),
                             niz("PlId"),
                             niz("FlId"),
                             niz("OjId"),
                             niz("Duguje"),
                             niz("Potrazuje"),
                             {QStringLiteral("RedBr"),
                              QLatin1Char('{') + redovi.join(QLatin1Char(',')) + QLatin1Char('}')}};
            if (p.p(paramNaloziProcedures("BezIdova")).toBool()) {
                v.push_back({QStringLiteral("Broj"), int(kon.size())});
                const Cevovod::Ocekivano sve{kon.size(), QStringLiteral("Stavke naloga"),
                                             QStringLiteral("Stavke naloga nisu sve upisane."),
                                             true};
                Sql::posalji(p.db(), kUpisiStavkeNaloga, v, &sve);
                return;
            }
            p.vratiSkup(p.upit(kDodajStavkeNaloga, v));
            return;
        }
        const auto id = [](const QString& t) {
            return t.toInt() > 0 ? QVariant(t.toInt()) : QVariant();
        };
        // Without the ids SQLite writes without RETURNING, which keeps a statement journal.
        const bool bezIdova = p.p(paramNaloziProcedures("BezIdova")).toBool();
        RecordSet ids = RecordSet::napravi({{QStringLiteral("Skn_Id"), AdoTip::adInteger, 4}});
        for (qsizetype i = 0; i < kon.size(); ++i) {
            const int redBr = red[i].toInt() > 0 ? red[i].toInt() : sledeciRedBr(p, zkn);
            const Sql::Vezivanja v{{QStringLiteral("ZknId"), zkn},
                                   {QStringLiteral("RedBr"), redBr},
                                   {QStringLiteral("KonId"), id(kon[i])},
                                   {QStringLiteral("PlId"), id(pl[i])},
                                   {QStringLiteral("FlId"), id(fl[i])},
                                   {QStringLiteral("OjId"), id(oj[i])},
                                   {QStringLiteral("Duguje"), dug[i].toDouble()},
                                   {QStringLiteral("Potrazuje"), pot[i].toDouble()},
                                   {QStringLiteral("Napomena"), QVariant()},
                                   {QStringLiteral("Veza"), QVariant()},
                                   {QStringLiteral("SknIdVezan"), QVariant()},
                                   {QStringLiteral("TknId"), QVariant()}};
            if (bezIdova)
                p.izvrsi(kUpisStavke, v);
            else
                ids.dodajRed({QVariant(p.skalar(kDodajStavku, v).toInt())});
        }
        if (bezIdova) return;
        ids.zavrsiUcitavanje();
        p.vratiSkup(std::move(ids));
    });
    regNaloziProcedures("s_Stv_KN_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(
            QStringLiteral(
                "UPDATE Stv_Kn SET Kon_Id = :KonId, Pl_Id = :PlId, Fl_Id = :FlId, Oj_Id = :OjId, "
                "Skn_Duguje = :Duguje, Skn_Potrazuje = :Potrazuje, Skn_Napomena = :Napomena, "
                "Skn_Veza = :Veza, Tkn_Id = :TknId WHERE Skn_Id = :SknId"),
            {n(p, "KonId"), n(p, "PlId"), n(p, "FlId"), n(p, "OjId"),
             brojNaloziProcedures(p, "Duguje"), brojNaloziProcedures(p, "Potrazuje"),
             tekstNaloziProcedures(p, "Napomena", 50), tekstNaloziProcedures(p, "Veza", 50),
             n(p, "TknId"), ceoNaloziProcedures(p, "SknId")});
    });
    // The line and its link records; its linked lines stay (the screen removes only this row).
    regNaloziProcedures("s_Stv_KN_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceoNaloziProcedures(p, "SknId")};
        p.izvrsi(QStringLiteral("DELETE FROM Povezi WHERE Skn_Id = :SknId"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Stv_Kn WHERE Skn_Id = :SknId"), v);
    });
    // A copied voucher's lines no longer belong to the document that added them.
    regNaloziProcedures("s_Stv_KN_Odvoji_Od_Dokumenta", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("UPDATE Stv_Kn SET Skn_Dok_Id = NULL, Skn_Dok_Ident = NULL "
                                "WHERE Zkn_Id = :ZknId"),
                 {ceoNaloziProcedures(p, "ZknId")});
    });
    // The header totals are summed from the lines on every read: nothing to store.
    regNaloziProcedures("s_Zkn_Saberi_Stavke", [](PozivProcedure&) {});
}

// ---- link records ----

const QString kPovez = QStringLiteral(
    "SELECT p.Pov_Id, p.Kom_Id, p.Skn_Id, s.Zkn_Id, p.Kon_Id, k.Kon_Konto, k.Kon_Naziv, "
    "p.Kon_Id_Veza, "
    "kv.Kon_Konto AS Kon_Konto_Veza, kv.Kon_Naziv AS Kon_Naziv_Veza, p.Oj_Id, oj.Oj_Sifra, "
    "oj.Oj_Naziv, "
    "p.Pl_Id, pl.Pl_Naziv, p.Pov_Dat_Dok, p.Pov_Dat_Knj, p.Pov_Duguje, p.Pov_Potrazuje, "
    "z.Zkn_Red_Br, z.Zkn_Br_Dok, s.Skn_Veza "
    "FROM Povezi p LEFT JOIN Stv_Kn s ON s.Skn_Id = p.Skn_Id LEFT JOIN Zag_Kn z ON z.Zkn_Id = "
    "s.Zkn_Id "
    "LEFT JOIN Konta k ON k.Kon_Id = p.Kon_Id LEFT JOIN Konta kv ON kv.Kon_Id = p.Kon_Id_Veza "
    "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = p.Oj_Id LEFT JOIN Pravna_Lica pl ON "
    "pl.Pl_Id = p.Pl_Id");
const QString kRedPoveza = QStringLiteral(" ORDER BY p.Pov_Dat_Dok, p.Pov_Id");

// Link records of a period grouped by one column (the linked account or the unit), limited to
// an account and a document type when given.
void grupisano(PozivProcedure& p, const QString& kolone, const QString& spoj,
               const QString& grupa) {
    UsloviNaloziProcedures u;
    u.dodaj(QStringLiteral("p.Kom_Id = :KomId"), ceoNaloziProcedures(p, "KomId"));
    u.period(p, QStringLiteral("p.Pov_Dat_Dok"), "Od", "Do");
    u.id(p, QStringLiteral("p.Kon_Id"), "KonId");
    u.id(p, QStringLiteral("z.Dok_Id"), "DokId");
    p.vratiSkup(p.upit(
        QStringLiteral("SELECT ") + kolone +
            QStringLiteral(", SUM(p.Pov_Duguje) AS Duguje, SUM(p.Pov_Potrazuje) AS Potrazuje, "
                           "SUM(p.Pov_Duguje) - SUM(p.Pov_Potrazuje) AS Saldo "
                           "FROM Povezi p LEFT JOIN Stv_Kn s ON s.Skn_Id = p.Skn_Id "
                           "LEFT JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id ") +
            spoj + u.gde() + QStringLiteral(" GROUP BY ") + grupa + QStringLiteral(" ORDER BY ") +
            grupa,
        u.vez));
}

// A target line must belong to the target voucher.
void proveriCilj(const PozivProcedure& p) {
    if (p.skalar(
             QStringLiteral(
                 "SELECT COUNT(*) FROM Stv_Kn WHERE Skn_Id = :SknIdCilj AND Zkn_Id = :ZknIdCilj"),
             {ceoNaloziProcedures(p, "SknIdCilj"), ceoNaloziProcedures(p, "ZknIdCilj")})
            .toLongLong() == 0)
        throw Greska(kIzvorNaloziProcedures, QStringLiteral("Stavka nije na tom nalogu."));
}

bool preGranice(const QVariant& datum) {
    const QDateTime d = datum.toDateTime();
    return !d.isValid() || d.date().year() < 1950;
}

void registrujPoveze() {
    regNaloziProcedures("s_Povezi_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            kPovez + QStringLiteral(" WHERE p.Kom_Id = :KomId AND p.Skn_Id = :SknId") + kRedPoveza,
            {ceoNaloziProcedures(p, "KomId"), ceoNaloziProcedures(p, "SknId")}));
    });
    // One row, 0 without link records.
    regNaloziProcedures("s_Povezi_Sume_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT COALESCE(SUM(Pov_Duguje), 0.0) AS Duguje, "
                "COALESCE(SUM(Pov_Potrazuje), 0.0) AS Potrazuje, "
                "COALESCE(SUM(Pov_Duguje), 0.0) - COALESCE(SUM(Pov_Potrazuje), 0.0) AS Saldo "
                "FROM Povezi WHERE Kom_Id = :KomId AND Skn_Id = :SknId"),
            {ceoNaloziProcedures(p, "KomId"), ceoNaloziProcedures(p, "SknId")}));
    });
    regNaloziProcedures("s_Povezi_Pregled_Po_Stavkama", [](PozivProcedure& p) {
        UsloviNaloziProcedures u;
        u.dodaj(QStringLiteral("p.Kom_Id = :KomId"), ceoNaloziProcedures(p, "KomId"));
        u.period(p, QStringLiteral("p.Pov_Dat_Dok"), "Od", "Do");
        p.vratiSkup(p.upit(kPovez + u.gde() + kRedPoveza, u.vez));
    });
    regNaloziProcedures(
        "s_Povezi_Pregled_Po_Stavkama_Grupisano_Po_Vezanim_Kontima", [](PozivProcedure& p) {
            grupisano(p, QStringLiteral("p.Kon_Id_Veza, kv.Kon_Konto, kv.Kon_Naziv"),
                      QStringLiteral("LEFT JOIN Konta kv ON kv.Kon_Id = p.Kon_Id_Veza"),
                      QStringLiteral("p.Kon_Id_Veza, kv.Kon_Konto, kv.Kon_Naziv"));
        });
    regNaloziProcedures("s_Povezi_Pregled_Po_Stavkama_Grupisano_Po_OJ", [](PozivProcedure& p) {
        grupisano(p, QStringLiteral("p.Oj_Id, oj.Oj_Sifra, oj.Oj_Naziv"),
                  QStringLiteral("LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = p.Oj_Id"),
                  QStringLiteral("p.Oj_Id, oj.Oj_Sifra, oj.Oj_Naziv"));
    });
    regNaloziProcedures("s_Povezi_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kPovez + QStringLiteral(" WHERE p.Pov_Id = :PovId"),
                           {ceoNaloziProcedures(p, "PovId")}));
    });
    // A document date before 1950 (or none) writes nothing and gives 0.
    regNaloziProcedures("s_Povezi_Dodaj", [](PozivProcedure& p) {
        if (preGranice(p.p(QStringLiteral("@DatDok")))) {
            p.postaviIzlaz(0);
            return;
        }
        p.postaviIzlaz(p.skalar(
            QStringLiteral("INSERT INTO Povezi (Kom_Id, Skn_Id, Kon_Id, Kon_Id_Veza, Oj_Id, Pl_Id, "
                           "Pov_Dat_Dok, Pov_Dat_Knj, Pov_Duguje, Pov_Potrazuje) VALUES (:KomId, "
                           ":SknId, :KonId, :KonIdVeza, :OjId, :PlId, :DatDok, :DatKnj, :Duguje, "
                           ":Potrazuje) RETURNING Pov_Id"),
            {ceoNaloziProcedures(p, "KomId"), ceoNaloziProcedures(p, "SknId"), n(p, "KonId"),
             n(p, "KonIdVeza"), n(p, "OjId"), n(p, "PlId"), n(p, "DatDok"), n(p, "DatKnj"),
             brojNaloziProcedures(p, "Duguje"), brojNaloziProcedures(p, "Potrazuje")}));
    });
    regNaloziProcedures("s_Povezi_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(
            QStringLiteral(
                "UPDATE Povezi SET Skn_Id = :SknId, Kon_Id = :KonId, Kon_Id_Veza = :KonIdVeza, "
                "Oj_Id = :OjId, Pl_Id = :PlId, Pov_Dat_Dok = :DatDok, Pov_Dat_Knj = :DatKnj, "
                "Pov_Duguje = :Duguje, Pov_Potrazuje = :Potrazuje WHERE Pov_Id = :PovId"),
            {ceoNaloziProcedures(p, "SknId"), n(p, "KonId"), n(p, "KonIdVeza"), n(p, "OjId"),
             n(p, "PlId"), n(p, "DatDok"), n(p, "DatKnj"), brojNaloziProcedures(p, "Duguje"),
             brojNaloziProcedures(p, "Potrazuje"), ceoNaloziProcedures(p, "PovId")});
    });
    regNaloziProcedures("s_Povezi_Brisi", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Povezi WHERE Pov_Id = :PovId"),
                 {ceoNaloziProcedures(p, "PovId")});
    });
    // The firm's voucher lines that carry link records, with the voucher and the link sums.
    regNaloziProcedures("s_Povezi_Pregled", [](PozivProcedure& p) {
        const UsloviNaloziProcedures u = usloviNaloga(p);
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT z.Zkn_Id, z.Zkn_Red_Br, z.Zkn_Br_Dok, z.Zkn_Dat_Dok, z.Zkn_Dat_Knj, "
                "z.Dok_Id, d.Dok_Naziv, "
                "s.Skn_Id, s.Skn_Veza, s.Kon_Id, k.Kon_Konto, k.Kon_Naziv, s.Pl_Id, pl.Pl_Naziv, "
                "s.Skn_Duguje, s.Skn_Potrazuje, SUM(p.Pov_Duguje) AS Pov_Duguje, "
                "SUM(p.Pov_Potrazuje) AS Pov_Potrazuje "
                "FROM Zag_Kn z JOIN Stv_Kn s ON s.Zkn_Id = z.Zkn_Id JOIN Povezi p ON p.Skn_Id = "
                "s.Skn_Id "
                "LEFT JOIN Dokument d ON d.Dok_Id = z.Dok_Id LEFT JOIN Konta k ON k.Kon_Id = "
                "s.Kon_Id "
                "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = s.Pl_Id") +
                u.gde() +
                QStringLiteral(" GROUP BY z.Zkn_Id, z.Zkn_Red_Br, z.Zkn_Br_Dok, z.Zkn_Dat_Dok, "
                               "z.Zkn_Dat_Knj, z.Dok_Id, "
                               "d.Dok_Naziv, s.Skn_Id, s.Skn_Red_Br, s.Skn_Veza, s.Kon_Id, "
                               "k.Kon_Konto, k.Kon_Naziv, s.Pl_Id, "
                               "pl.Pl_Naziv, s.Skn_Duguje, s.Skn_Potrazuje "
                               "ORDER BY z.Zkn_Red_Br, z.Zkn_Id, s.Skn_Red_Br, s.Skn_Id"),
            u.vez));
    });
    // The link records of the voucher's lines with that link text (and that partner, when given).
    regNaloziProcedures("s_Povezi_Pregled_Stavke", [](PozivProcedure& p) {
        UsloviNaloziProcedures u;
        u.dodaj(QStringLiteral("s.Zkn_Id = :ZknId"), ceoNaloziProcedures(p, "ZknId"));
        u.dodaj(QStringLiteral("COALESCE(s.Skn_Veza, '') = :SknVeza"),
                {QStringLiteral("SknVeza"), p.pText(QStringLiteral("@SknVeza")).left(50)});
        u.id(p, QStringLiteral("s.Pl_Id"), "PlId");
        p.vratiSkup(p.upit(kPovez + u.gde() + kRedPoveza, u.vez));
    });
    regNaloziProcedures("s_Povezi_Izbor", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            kPovez + QStringLiteral(" WHERE p.Kom_Id = :KomId AND p.Pl_Id = :PlId") + kRedPoveza,
            {ceoNaloziProcedures(p, "KomId"), ceoNaloziProcedures(p, "PlId")}));
    });
    regNaloziProcedures("s_Povezi_Prenos", [](PozivProcedure& p) {
        proveriCilj(p);
        p.izvrsi(QStringLiteral("UPDATE Povezi SET Skn_Id = :SknIdCilj WHERE Skn_Id = :SknIdIzvor"),
                 {ceoNaloziProcedures(p, "SknIdCilj"), ceoNaloziProcedures(p, "SknIdIzvor")});
    });
    regNaloziProcedures("s_Povezi_Prenos_Stavke", [](PozivProcedure& p) {
        proveriCilj(p);
        p.izvrsi(QStringLiteral("UPDATE Povezi SET Skn_Id = :SknIdCilj WHERE Pov_Id = :PovId"),
                 {ceoNaloziProcedures(p, "SknIdCilj"), ceoNaloziProcedures(p, "PovId")});
    });
}

// The voucher types: a plain code list shared by all firms.
const sifarnici::Sifarnik kTipovi{
    .tabela = QStringLiteral("Tipovi_Knjiznih_Naloga"),
    .kljuc = QStringLiteral("Tkn_Id"),
    .parametarKljuca = QStringLiteral("@TknId"),
    .prefiks = QStringLiteral("s_Tipovi_Knjiznih_Naloga"),
    .izvor = QStringLiteral("BUS.PK"),
    .polja = {{.kolona = QStringLiteral("Tkn_NAZIV"),
               .parametar = QStringLiteral("@Naziv"),
               .duzina = 150},
              {.kolona = QStringLiteral("Tkn_Oznaka"),
               .parametar = QStringLiteral("@Oznaka"),
               .duzina = 10}},
};

}  // namespace

void registrujProcedure() {
    registrujZaglavlja();
    registrujStavke();
    registrujPoveze();
    sifarnici::registrujProcedure(kTipovi);
}

}  // namespace zorel::ledger::nalozi
