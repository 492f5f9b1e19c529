// The procedures of the legal persons, their kinds, types, owners and business units, and of the
// organisational units.
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "masterdata/partneri/PravnoLice.h"

namespace zorel::masterdata::partneri {
namespace {

// Registers one procedure body under the name by which callers run it; the name must match theirs
// letter for letter.
void regPartneriProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

using KolonaPartneriProcedures = KolonaPL;
using VrstaZapis = zapis::Vrsta;

// Turns the call's parameter into the value to store, by the kind of the column. The caller's name
// has an @ in front and the SQL placeholder has none: the entry with parametar PovezanoPL reads
// @PovezanoPL and fills :PovezanoPL.
QVariant vrednostPartneriProcedures(const PozivProcedure& p, const KolonaPartneriProcedures& k) {
    const QString ime = QLatin1Char('@') + QLatin1String(k.parametar);
    switch (k.vrsta) {
        case VrstaZapis::Logicki:
            // A null becomes false, so a flag column gets a definite value.
            return p.p(ime).toBool();
        case VrstaZapis::Broj:
            // A missing number is stored as 0, not NULL.
            return p.p(ime).isNull() ? QVariant(0) : p.p(ime);
        case VrstaZapis::Tekst: {
            const QVariant v = p.pNull(ime);
            // The null check comes first because toString would turn a null into empty text. Other
            // text is cut to the column's width, so with a width of 10 a text of 12 characters
            // loses its last two.
            return v.isNull() ? v : QVariant(v.toString().left(k.sirina));
        }
        default:
            // The remaining kinds take what pNull gives, with neither a default nor a cut.
            return p.pNull(ime);
    }
}

// Binds every entry of kPravnoLice, the same table insertPL and updatePL walk, so placeholders and
// values cannot drift apart.
Sql::Vezivanja vezivanja(const PozivProcedure& p) {
    Sql::Vezivanja v;
    for (const KolonaPartneriProcedures& k : kPravnoLice)
        v.push_back({QLatin1String(k.parametar), vrednostPartneriProcedures(p, k)});
    return v;
}

// Columns and placeholders are collected in one pass, which keeps the n-th value under the n-th
// column. The order of kPravnoLice may change freely, as the values are bound by name.
QString insertPL() {
    QStringList kolone, vrednosti;
    for (const KolonaPartneriProcedures& k : kPravnoLice) {
        kolone << QLatin1String(k.kolona);
        vrednosti << QLatin1Char(':') + QLatin1String(k.parametar);
    }
    // RETURNING hands the new key back from the same statement, so no second query for it is
    // needed.
    return QStringLiteral("INSERT INTO Pravna_Lica (%1) VALUES (%2) RETURNING Pl_Id")
        .arg(kolone.join(QStringLiteral(", ")), vrednosti.join(QStringLiteral(", ")));
}

// Assigns every column of kPravnoLice on each update. A caller has to send the full record, since
// a number it leaves out is written as 0 and a flag as false.
QString updatePL() {
    QStringList dodele;
    for (const KolonaPartneriProcedures& k : kPravnoLice)
        dodele
            << QStringLiteral("%1 = :%2").arg(QLatin1String(k.kolona), QLatin1String(k.parametar));
    // :PlId has no entry in kPravnoLice, so the caller must add its binding to the list from
    // vezivanja.
    return QStringLiteral("UPDATE Pravna_Lica SET %1 WHERE Pl_Id = :PlId")
        .arg(dodele.join(QStringLiteral(", ")));
}

// The joins every partner list and view share: place, its country, municipality, kind,
// subkind, type, status and responsible user.
const char* kSpojeviPartneriProcedures =
    " FROM Pravna_Lica p LEFT JOIN Mesta m ON m.Mes_Id = p.Mes_Id "
    "LEFT JOIN Drzave d ON d.Drz_Id = m.Drz_Id "
    "LEFT JOIN Opstine o ON o.Ops_Id = p.Ops_Id "
    "LEFT JOIN Vrste_Pravnih_Lica v ON v.Vpl_Id = p.Vpl_Id "
    "LEFT JOIN Podvrste_Pravnih_Lica pv ON pv.Vpr_Id = p.Vpr_Id "
    "LEFT JOIN Tipovi_Pravnih_Lica t ON t.Tpl_Id = p.Tpl_Id "
    "LEFT JOIN Statusi_Pravnih_Lica st ON st.Spl_Id = p.Spl_Id ";

// Domestic: the country of the partner's place is the home country.
const char* kDomaciPartneriProcedures = "(d.Drz_Maticna = 1)";
// The NULL test takes in partners without a place or whose place has no country: for them the left
// joins give NULL, and NULL <> 1 is not true in SQL. With it, each partner is either domestic or
// foreign.
const char* kInostrani = "(d.Drz_Maticna IS NULL OR d.Drz_Maticna <> 1)";
// The bank flag holds -1 for true, unlike Drz_Maticna, which holds 1; the two tests are not
// interchangeable.
const char* kBankaPartneriProcedures = "(v.Vpl_Banka = -1)";

// Stops before FROM so that listaPLSaTR can append the account columns to the same list.
const char* kKoloneListe =
    "SELECT p.Pl_Id, p.Pl_Sifra, p.Pl_Stara_Sifra, p.Pl_Naziv, p.Pl_Adresa, p.Mes_Id, m.MES_NAZIV, "
    "p.Pl_Maticni_Broj, p.Pl_Registarski_Broj, p.Pl_PIB, p.Pl_PDV, p.Pl_Poslovni_Partner, "
    "p.Vpl_Id, p.Vpr_Id, p.Tpl_Id, t.Tpl_Oznaka, st.Spl_Oznaka";

// uslov goes into the statement as SQL text, so it must be one of the fixed conditions above or a
// combination of them, and values belong in bindings. Empty means no filter.
QString listaPL(const QString& uslov) {
    return QLatin1String(kKoloneListe) + QLatin1String(kSpojeviPartneriProcedures) +
           (uslov.isEmpty() ? QString() : QStringLiteral("WHERE ") + uslov) +
           QStringLiteral(" ORDER BY p.Pl_Naziv");
}

// Each legal person once per bank account (and once without, when it has none).
QString listaPLSaTR(const QString& uslov) {
    // The left join keeps a partner without an account. One with two accounts gives two rows, and
    // one with none gives a single row whose Tr_Id and Tr_Broj are NULL. Sorting by Tr_Id within
    // the name keeps the accounts in a fixed order.
    return QLatin1String(kKoloneListe) + QStringLiteral(", r.Tr_Id, r.Tr_Broj") +
           QLatin1String(kSpojeviPartneriProcedures) +
           QStringLiteral("LEFT JOIN Tekuci_Racuni r ON r.Pl_Id = p.Pl_Id ") +
           (uslov.isEmpty() ? QString() : QStringLiteral("WHERE ") + uslov) +
           QStringLiteral(" ORDER BY p.Pl_Naziv, r.Tr_Id");
}

// Legal and natural persons together; a natural person's row carries its Fl_Id and Pl_Id NULL.
QString listaPLFL(const QString& uslovPL, bool saTR) {
    // Both halves of the union must have the same number of columns, so this piece is added to
    // both: 8 columns without accounts, 10 with them. Each half names its account table r for that
    // reason.
    const QString tr = saTR ? QStringLiteral(", r.Tr_Id, r.Tr_Broj") : QString();
    const QString trPL =
        saTR ? QStringLiteral("LEFT JOIN Tekuci_Racuni r ON r.Pl_Id = p.Pl_Id ") : QString();
    // The account is joined by Fl_Id here and by Pl_Id in the other half, as an account row can
    // point to either sort of person.
    const QString trFL =
        saTR ? QStringLiteral(" LEFT JOIN Tekuci_Racuni r ON r.Fl_Id = f.Fl_Id") : QString();
    // The condition filters the legal persons alone; natural persons are listed whatever it says.
    // Mat_Broj carries the PIB in the first half and the JMBG in the second. The sort uses a
    // position because it applies to the whole union: column 5 is the name, so a column added
    // before it means changing the number.
    return QStringLiteral(
               "SELECT p.Pl_Id, NULL AS Fl_Id, p.Pl_Sifra AS Sifra, p.Pl_Stara_Sifra AS "
               "Stara_Sifra, "
               "p.Pl_Naziv AS Naziv, m.MES_NAZIV AS Mes_Naziv, p.Pl_PIB AS Mat_Broj, "
               "p.Pl_PDV AS PDV") +
           tr + QLatin1String(kSpojeviPartneriProcedures) + trPL +
           (uslovPL.isEmpty() ? QString() : QStringLiteral("WHERE ") + uslovPL) +
           QStringLiteral(
               " UNION ALL SELECT NULL, f.Fl_Id, NULL, NULL, f.FL_PREZIME || ' ' || f.FL_IME, "
               "NULL, "
               "f.Fl_JMBG, 0") +
           tr + QStringLiteral(" FROM Fizicka_Lica f") + trFL + QStringLiteral(" ORDER BY 5");
}

// Covers the common case of a single parameter: "PlId" reads @PlId and fills :PlId, so the two
// must share a name.
Sql::Vezivanja jedan(const PozivProcedure& p, const char* ime) {
    return {{QLatin1String(ime), p.p(QLatin1Char('@') + QLatin1String(ime))}};
}

void registrujPravnaLica() {
    // The one partner query that joins the users, to show the responsible user's name. Domaci
    // comes out as -1 or 0, and a partner without a known country gets 0, which agrees with the
    // foreign filter of the lists.
    regPartneriProcedures("s_PL_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT p.*, m.MES_NAZIV, m.Mes_Postanski_Broj, d.Drz_NAZIV, "
                       "d.Drz_Pozivni_Broj, o.Ops_NAZIV, o.Ops_Sifra, v.Vpl_NAZIV, pv.Vpr_NAZIV, "
                       "pv.Vpr_Oznaka, t.Tpl_NAZIV, t.Tpl_Oznaka, st.Spl_Naziv AS Spl_NAZIV, "
                       "st.Spl_Oznaka, k.Kor_Korisnicko_Ime, "
                       "CASE WHEN d.Drz_Maticna = 1 THEN -1 ELSE 0 END AS Domaci") +
                       QLatin1String(kSpojeviPartneriProcedures) +
                       QStringLiteral(
                           "LEFT JOIN Korisnici k ON k.Kor_Id = p.Kor_Id WHERE p.Pl_Id = :PlId"),
                   jedan(p, "PlId")));
    });
    // A false @Banka leaves the filter empty, so banks stay in the list with all the others.
    regPartneriProcedures("s_PL_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(listaPL(p.p(s("@Banka")).toBool() ? s(kBankaPartneriProcedures) : QString())));
    });
    regPartneriProcedures("s_PL_Lista_Sa_TR", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            listaPLSaTR(p.p(s("@Banka")).toBool() ? s(kBankaPartneriProcedures) : QString())));
    });
    regPartneriProcedures("s_PL_Lista_Domacih", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(listaPL(s(kDomaciPartneriProcedures))));
    });
    regPartneriProcedures("s_PL_Lista_Inostranih",
                          [](PozivProcedure& p) { p.vratiSkup(p.upit(listaPL(s(kInostrani)))); });
    regPartneriProcedures("s_PL_Lista_Inostranih_Banaka", [](PozivProcedure& p) {
        // The parentheses inside the constants matter here: AND binds tighter than the OR in
        // kInostrani, and without them domestic banks would be judged by the wrong half of the
        // test.
        p.vratiSkup(
            p.upit(listaPL(s(kInostrani) + QStringLiteral(" AND ") + s(kBankaPartneriProcedures))));
    });
    // @Ino: 0 domestic, 1 foreign, anything else all.
    regPartneriProcedures("s_PLFL_Lista", [](PozivProcedure& p) {
        // For example, 0 keeps the partners in the home country, 1 the rest, and 2 applies no
        // filter. Natural persons appear in all three cases.
        const int ino = p.pInt(s("@Ino"));
        p.vratiSkup(p.upit(listaPLFL(ino == 0   ? s(kDomaciPartneriProcedures)
                                     : ino == 1 ? s(kInostrani)
                                                : QString(),
                                     false)));
    });
    regPartneriProcedures("s_PLFL_Lista_Sa_TR", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(listaPLFL(QString(), true)));
    });
    // The address book takes a single telephone through a subquery, the lowest Tel_Broj, because a
    // join would repeat a person once per number. A person without one stays in the list with
    // NULL. ORDER BY 3 sorts both halves together by name.
    regPartneriProcedures("s_PLFL_Adresar", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral(
            "SELECT p.Pl_Id, NULL AS Fl_Id, p.Pl_Naziv AS Naziv, m.MES_NAZIV AS Mesto, "
            "p.Pl_Adresa AS Adresa, (SELECT Min(t.Tel_Broj) FROM Telefoni t WHERE t.Pl_Id = "
            "p.Pl_Id) "
            "AS Telefon, p.Vpl_Id, p.Vpr_Id, p.Mes_Id "
            "FROM Pravna_Lica p LEFT JOIN Mesta m ON m.Mes_Id = p.Mes_Id "
            "UNION ALL SELECT NULL, f.Fl_Id, f.FL_PREZIME || ' ' || f.FL_IME, mf.MES_NAZIV, "
            "f.Fl_Adresa, "
            "(SELECT Min(t.Tel_Broj) FROM Telefoni t WHERE t.Fl_Id = f.Fl_Id), NULL, NULL, "
            "f.Mes_Id "
            "FROM Fizicka_Lica f LEFT JOIN Mesta mf ON mf.Mes_Id = f.Mes_Id ORDER BY 3")));
    });
    // s_PL_Lista_Za_IOS reads the partner card's open items (finance/kartice).
    regPartneriProcedures("s_PL_Dodaj", [](PozivProcedure& p) {
        // The key from RETURNING becomes the procedure's output value, which is how the data
        // layer's Dodaj gets the new id.
        p.postaviIzlaz(p.skalar(insertPL(), vezivanja(p)));
    });
    regPartneriProcedures("s_PL_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = vezivanja(p);
        // Adds the key that updatePL expects beyond the columns of the record.
        v.push_back({s("PlId"), p.p(s("@PlId"))});
        p.izvrsi(updatePL(), v);
    });
    regPartneriProcedures("s_PL_Brisi", [](PozivProcedure& p) {
        // Removes the partner's row and nothing else; this statement does not touch accounts,
        // owners or units that refer to it.
        p.izvrsi(QStringLiteral("DELETE FROM Pravna_Lica WHERE Pl_Id = :PlId"), jedan(p, "PlId"));
    });
}

void registrujVrsteITipove() {
    regPartneriProcedures("s_PL_Lista_Vrste", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT Vpl_Id, Vpl_NAZIV FROM Vrste_Pravnih_Lica ORDER BY Vpl_NAZIV")));
    });
    // The filter is an equality, so a subkind without a kind does not show up for any @VplId.
    regPartneriProcedures("s_PL_Lista_PodVrste", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT Vpr_Id, Vpl_Id, Vpr_NAZIV, Vpr_Oznaka FROM Podvrste_Pravnih_Lica "
                       "WHERE Vpl_Id = :VplId ORDER BY Vpr_NAZIV"),
                   jedan(p, "VplId")));
    });
    regPartneriProcedures("s_Vlasnici_Dodaj", [](PozivProcedure& p) {
        // Neither the pair of persons nor the ordinal number is checked here before the insert; a
        // rule against duplicates would have to come from the table itself.
        p.postaviIzlaz(p.skalar(QStringLiteral("INSERT INTO Vlasnici (Pl_Id, Fl_Id, Vl_Red_Br) "
                                               "VALUES (:PlId, :FlId, :RedBr) RETURNING VL_Id"),
                                {{s("PlId"), p.pNull(s("@PlId"))},
                                 {s("FlId"), p.pNull(s("@FlId"))},
                                 {s("RedBr"), p.p(s("@RedBr"))}}));
    });
    // The left join keeps an ownership row even when its Fl_Id matches no person, with the name
    // columns NULL. VL_Id settles the order of owners that share an ordinal number.
    regPartneriProcedures("s_Vlasnici_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT v.VL_Id, v.Pl_Id, v.Fl_Id, v.Vl_Red_Br, f.FL_IME, f.FL_PREZIME, "
                       "f.Fl_JMBG FROM Vlasnici v LEFT JOIN Fizicka_Lica f ON f.Fl_Id = v.Fl_Id "
                       "WHERE v.Pl_Id = :PlId ORDER BY v.Vl_Red_Br, v.VL_Id"),
                   jedan(p, "PlId")));
    });
    regPartneriProcedures("s_Vlasnici_Brisi", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Vlasnici WHERE VL_Id = :VlId"), jedan(p, "VlId"));
    });
}

// The bindings that insert and update have in common. The key is left out because it differs: the
// insert adds PlId and the update PjId.
Sql::Vezivanja jedinica(const PozivProcedure& p) {
    Sql::Vezivanja v;
    // Each name serves twice, with an @ as the call's parameter and without it as the placeholder,
    // so renaming one means changing the SQL of both statements too.
    for (const char* ime : {"MesId", "Naziv", "Adresa", "Telefon", "KontaktOsoba"})
        v.push_back({QLatin1String(ime), p.pNull(QLatin1Char('@') + QLatin1String(ime))});
    v.push_back({s("RedBr"), p.p(s("@RedBr"))});
    return v;
}

void registrujPoslovneJedinice() {
    regPartneriProcedures("s_Poslovne_Jedinice_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = jedinica(p);
        v.push_back({s("PlId"), p.p(s("@PlId"))});
        // The new Pj_Id is the output value; the transfer code treats a result that is not above 0
        // as a failed insert.
        p.postaviIzlaz(p.skalar(
            QStringLiteral("INSERT INTO Poslovne_Jedinice (Pl_Id, Mes_Id, Pj_Red_Br, Pj_Naziv, "
                           "Pj_Adresa, Pj_Telefon, Pj_Kontakt_Osoba) VALUES (:PlId, :MesId, "
                           ":RedBr, :Naziv, :Adresa, :Telefon, :KontaktOsoba) RETURNING Pj_Id"),
            v));
    });
    regPartneriProcedures("s_Poslovne_Jedinice_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = jedinica(p);
        v.push_back({s("PjId"), p.p(s("@PjId"))});
        // Pl_Id is not among the assigned columns, so an update cannot move a unit to another
        // partner.
        p.izvrsi(QStringLiteral(
                     "UPDATE Poslovne_Jedinice SET Mes_Id = :MesId, Pj_Red_Br = :RedBr, Pj_Naziv = "
                     ":Naziv, "
                     "Pj_Adresa = :Adresa, Pj_Telefon = :Telefon, Pj_Kontakt_Osoba = :KontaktOsoba "
                     "WHERE Pj_Id = :PjId"),
                 v);
    });
    // Units sort by their ordinal number, and Pj_Id decides between equal ones so that the order
    // does not vary from call to call.
    regPartneriProcedures("s_Poslovne_Jedinice_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT j.Pj_Id, j.Pj_Red_Br, j.Pj_Naziv, j.Pj_Adresa, j.Pj_Telefon, "
                           "j.Pj_Kontakt_Osoba, j.Mes_Id, m.MES_NAZIV "
                           "FROM Poslovne_Jedinice j LEFT JOIN Mesta m ON m.Mes_Id = j.Mes_Id "
                           "WHERE j.Pl_Id = :PlId ORDER BY j.Pj_Red_Br, j.Pj_Id"),
            jedan(p, "PlId")));
    });
    // Same rows and order as the full list, with just the columns needed for picking a unit.
    regPartneriProcedures("s_Poslovne_Jedinice_Izbor", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT j.Pj_Id, j.Pj_Red_Br, j.Pj_Naziv, m.MES_NAZIV "
                           "FROM Poslovne_Jedinice j LEFT JOIN Mesta m ON m.Mes_Id = j.Mes_Id "
                           "WHERE j.Pl_Id = :PlId ORDER BY j.Pj_Red_Br, j.Pj_Id"),
            jedan(p, "PlId")));
    });
    regPartneriProcedures("s_Poslovne_Jedinice_Brisi", [](PozivProcedure& p) {
        p.izvrsi(QStringLiteral("DELETE FROM Poslovne_Jedinice WHERE Pj_Id = :PjId"),
                 jedan(p, "PjId"));
    });
    // Pl_Id, Pj_Red_Br and Mes_Id have to stay in this list: the mapping between the databases
    // reads them by name, and a missing column would silently read as 0.
    regPartneriProcedures("s_Poslovne_Jedinice_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT j.Pj_Id, j.Pj_Naziv, j.Pj_Adresa, j.Pj_Telefon, j.Pj_Kontakt_Osoba, "
                       "j.Pj_Red_Br, j.Mes_Id, m.MES_NAZIV, j.Pl_Id "
                       "FROM Poslovne_Jedinice j LEFT JOIN Mesta m ON m.Mes_Id = j.Mes_Id "
                       "WHERE j.Pj_Id = :PjId"),
                   jedan(p, "PjId")));
    });
}

void registrujOJ() {
    // The inner join leaves out a user's link to a unit that does not exist. A user without links
    // gets an empty list.
    regPartneriProcedures("s_OJ_Lista_Po_Korisniku", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral("SELECT o.Oj_Id, o.Oj_Naziv FROM Korisnici_OJ k "
                                          "JOIN Organizacione_Jedinice o ON o.Oj_Id = k.Oj_Id "
                                          "WHERE k.Kor_Id = :KorId ORDER BY o.Oj_Id"),
                           jedan(p, "KorId")));
    });
}

}  // namespace

// Nothing is entered in the catalogue until this runs, so it has to come before the first call of
// any procedure above. The order of the four groups does not matter, as they register different
// names.
void registrujProcedure() {
    registrujPravnaLica();
    registrujVrsteITipove();
    registrujPoslovneJedinice();
    registrujOJ();
}

}  // namespace zorel::masterdata::partneri
