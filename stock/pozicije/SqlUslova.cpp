// The caller's condition of a position list as SQL: each typed part checked against the
// columns the lists allow, its value always bound.
#include "stock/pozicije/SqlUslova.h"

#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Tekst.h"
#include "stock/pozicije/UslovSLG.h"

namespace zorel::stock::pozicije {
namespace {

// Turns the caller's column name into SQL. A column name cannot be bound like a value, so the text
// returned comes from the fixed lists here, or is a listed table with what Sql::proveriKolonu
// gives for the column. Case does not matter: "stanje" and "STANJE" both give the difference of
// the two quantities, and "roba.X" is checked as column X of Roba.
QString izraz(const PozivProcedure& p, const QString& kolona) {
    static const QHash<QString, QString> izvedene{
        {s("stanje"), s("(Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl)")},
        {s("nabvred"), s("(Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl)")},
        {s("prodvred"), s("(Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl)")},
    };
    const auto iz = izvedene.constFind(kolona.toLower());
    if (iz != izvedene.constEnd()) return iz.value();
    // The card rows of the lists computed from the card: only the document they come from.
    for (const char* k : {"Kartica.Dok_Id", "Kartica.Dnev_Dok", "Kartica.Datum"})
        if (kolona.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return QLatin1String(k);
    const int tacka = kolona.indexOf(QLatin1Char('.'));
    static const QStringList tabele{s("Stv_Lag"), s("Roba"), s("Zag_Lag")};
    // A name with no dot, or with the dot in first place, has no table part and falls through to
    // the exception, as does a table outside the list.
    if (tacka > 0) {
        const QString tabela = kolona.left(tacka);
        for (const QString& t : tabele)
            if (t.compare(tabela, Qt::CaseInsensitive) == 0)
                return t + QLatin1Char('.') + Sql::proveriKolonu(p.db(), t, kolona.mid(tacka + 1));
    }
    throw Greska(s("Baza"), s("Nedozvoljena kolona uslova: ") + kolona);
}

// The operator arrives as a number cast to Op, so a value outside the enum can get here; it
// matches no case and ends in the exception after the switch. Only Slicno depends on the
// connection's database engine.
QString operacija(const PozivProcedure& p, UslovSLG::Op op) {
    switch (op) {
        case UslovSLG::Op::Jednako:
            return s(" = ");
        case UslovSLG::Op::Razlicito:
            return s(" <> ");
        case UslovSLG::Op::Vece:
            return s(" > ");
        case UslovSLG::Op::VeceIliJednako:
            return s(" >= ");
        case UslovSLG::Op::Manje:
            return s(" < ");
        case UslovSLG::Op::ManjeIliJednako:
            return s(" <= ");
        case UslovSLG::Op::Slicno:
            return s(" ") + Dijalekt::likeBezVelicine(Dijalekt::motor(p.db())) + s(" ");
    }
    throw Greska(s("Baza"), s("Nepoznat operator uslova"));
}

}  // namespace

// Reads the parts by number from 0 and appends one " AND ..." for each, so the result can follow
// an existing WHERE condition directly. Values go only into `v`, never into the text. With no
// parts the result is empty and `v` stays as it was.
QString uslov(const PozivProcedure& p, Sql::Vezivanja& v, bool saKarticom) {
    QString r;
    for (int i = 0;; ++i) {
        const QString n = QString::number(i);
        const QVariant k = p.p(s("U") + n + s("K"));
        // The first number without a column ends the condition, so parts must be numbered without
        // gaps, as UslovSLG::uParametre does: after U0K and U1K, a U3K would not be reached.
        if (!k.isValid()) break;
        if (!saKarticom && k.toString().startsWith(s("Kartica."), Qt::CaseInsensitive)) continue;
        const QVariant vr = p.p(s("U") + n + s("V"));
        // The two forms that are not one column: a location or the one it supplies, and a
        // barcode of the article or of its extra barcodes.
        if (k.toString().compare(UslovSLG::kLagerIliDiskont, Qt::CaseInsensitive) == 0) {
            // One value, bound under two names (part 2 gives :Uv2a and :Uv2b), so that each
            // placeholder stands once in this text. The parentheses keep the OR from swallowing
            // the neighbouring AND parts.
            r += s(" AND (Zag_Lag.Zlg_Id = :Uv") + n + s("a OR Zag_Lag.Zlg_Id_Diskont = :Uv") + n +
                 s("b)");
            v.push_back({s(":Uv") + n + s("a"), vr.toInt()});
            v.push_back({s(":Uv") + n + s("b"), vr.toInt()});
            continue;
        }
        if (k.toString().compare(UslovSLG::kBarKod, Qt::CaseInsensitive) == 0) {
            // EXISTS rather than a join: an article with several rows in Bar_Kodovi still comes
            // out once.
            r += s(" AND (Roba.Rob_Bar_Kod = :Uv") + n +
                 s("a OR EXISTS (SELECT 1 FROM Bar_Kodovi WHERE Bar_Kodovi.Rob_Id = Roba.Rob_Id "
                   "AND Bar_Kodovi.Bk_Kod = :Uv") +
                 n + s("b))");
            v.push_back({s(":Uv") + n + s("a"), vr.toString()});
            v.push_back({s(":Uv") + n + s("b"), vr.toString()});
            continue;
        }
        const QString lev = izraz(p, k.toString());
        const auto op = UslovSLG::Op(p.pInt(s("U") + n + s("O")));
        const QString mesto = s(":Uv") + n;
        // In SQL "= NULL" and "<> NULL" are never true, so these two become IS NULL tests and bind
        // nothing. With any other operator a Null is bound as it is, and the comparison then
        // matches no row.
        if (!vr.isValid() && (op == UslovSLG::Op::Jednako || op == UslovSLG::Op::Razlicito)) {
            r += s(" AND ") + lev +
                 (op == UslovSLG::Op::Jednako ? s(" IS NULL") : s(" IS NOT NULL"));
            continue;
        }
        const QString o = operacija(p, op);
        r += s(" AND ") + lev + o + mesto;
        v.push_back({mesto, vr});
    }
    return r;
}

// Renames the placeholders so that the same condition can stand twice in one statement: with the
// mark "K", ":Uv0" becomes ":UvK0" in the text and in the new binding alike. Bindings with another
// prefix are not copied. `izvor` and `v` must be different lists, since adding to the list being
// walked could break the loop.
QString kopijaUslova(const QString& w, const Sql::Vezivanja& izvor, const QString& oznaka,
                     Sql::Vezivanja& v) {
    QString r = w;
    r.replace(s(":Uv"), s(":Uv") + oznaka);
    for (const auto& b : izvor)
        if (b.ime.startsWith(s(":Uv"))) v.push_back({s(":Uv") + oznaka + b.ime.mid(3), b.vrednost});
    return r;
}

// Works as uslov does, with the same numbering from 0 and the same Null rule, but the columns are
// those of a finished list, which the surrounding query must name "l".
QString uslovListe(const PozivProcedure& p, Sql::Vezivanja& v,
                   const QHash<QString, QString>& izvedene) {
    static const QStringList kolone{
        s("Rob_Sifra"),  s("Rob_Naziv"),    s("Rob_Stara_Sifra"),  s("Rob_Sifra_Dob"),
        s("Grp_Naziv"),  s("Rob_Cena"),     s("Slg_Kol_Ul"),       s("Slg_Kol_Izl"),
        s("Stanje"),     s("Slg_Pros_Cen"), s("Slg_Nab_Vred_Ul"),  s("Slg_Nab_Vred_Izl"),
        s("NabVred"),    s("Slg_Prod_Cen"), s("Slg_Prod_Vred_Ul"), s("Slg_Prod_Vred_Izl"),
        s("ProdVred"),   s("Donos"),        s("Donos_Nab_Vred"),   s("Poruceno"),
        s("Raspolozivo")};
    QString r;
    for (int i = 0;; ++i) {
        const QString n = QString::number(i);
        const QVariant k = p.p(s("H") + n + s("K"));
        if (!k.isValid()) break;
        QString kolona;
        for (const QString& c : kolone)
            if (c.compare(k.toString(), Qt::CaseInsensitive) == 0) kolona = s("l.") + c;
        // Looked up after the common columns, so an entry of `izvedene` replaces a common column
        // of the same name. Its text is used as it stands, without the "l." prefix.
        const auto iz = izvedene.constFind(k.toString().toLower());
        if (iz != izvedene.constEnd()) kolona = iz.value();
        if (kolona.isEmpty())
            throw Greska(s("Baza"), s("Nedozvoljena kolona uslova: ") + k.toString());
        const QVariant vr = p.p(s("H") + n + s("V"));
        const auto op = UslovSLG::Op(p.pInt(s("H") + n + s("O")));
        if (!vr.isValid() && (op == UslovSLG::Op::Jednako || op == UslovSLG::Op::Razlicito)) {
            r += s(" AND ") + kolona +
                 (op == UslovSLG::Op::Jednako ? s(" IS NULL") : s(" IS NOT NULL"));
            continue;
        }
        // The prefix differs from uslov's, so both conditions can be bound in one statement, and
        // kopijaUslova leaves these placeholders alone.
        const QString mesto = s(":Hv") + n;
        r += s(" AND ") + kolona + operacija(p, op) + mesto;
        v.push_back({mesto, vr});
    }
    return r;
}

}  // namespace zorel::stock::pozicije
