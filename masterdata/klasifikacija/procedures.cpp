// The procedures of tax rates and article groups, and the look-ups of types and units beyond
// their code lists' five.
#include "core/Zaokruzi.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/klasifikacija/clsPorez.h"

namespace zorel {
namespace {

// The register is a local static, built at the first call. Code that registers a source during
// static initialization therefore finds it ready, whatever order the translation units start in.
Upisnik<QString, clsPorez::IzvorSpecifikacije, kljuc::Obrezan>& specifikacije() {
    static Upisnik<QString, clsPorez::IzvorSpecifikacije, kljuc::Obrezan> r(
        QStringLiteral("clsPorez::registrujSpecifikaciju"));
    return r;
}

// Kept apart from specifikacije: one document code can have a summary source, a period source,
// both or neither, and removing one leaves the other.
Upisnik<QString, clsPorez::IzvorPDV, kljuc::Obrezan>& izvoriPoPeriodu() {
    static Upisnik<QString, clsPorez::IzvorPDV, kljuc::Obrezan> r(
        QStringLiteral("clsPorez::registrujPDV"));
    return r;
}

}  // namespace

void clsPorez::registrujSpecifikaciju(const QString& dok, IzvorSpecifikacije izvor) {
    specifikacije().registruj(dok, std::move(izvor));
}
void clsPorez::odjaviSpecifikaciju(const QString& dok) { specifikacije().odjavi(dok); }
QStringList clsPorez::kodoviSpecifikacija() {
    QStringList r;
    for (const auto& [dok, izvor] : specifikacije().unosi()) r << dok;
    return r;
}

void clsPorez::registrujPDV(const QString& dok, IzvorPDV izvor) {
    izvoriPoPeriodu().registruj(dok, std::move(izvor));
}
void clsPorez::odjaviPDV(const QString& dok) { izvoriPoPeriodu().odjavi(dok); }
std::vector<std::pair<QString, clsPorez::IzvorPDV>> clsPorez::izvoriPDV() {
    // The entries are copied into the vector, so a later registrujPDV or odjaviPDV does not change
    // the list a caller is going through.
    return {izvoriPoPeriodu().unosi().begin(), izvoriPoPeriodu().unosi().end()};
}

// Builds the result with its three columns before looking at the input, so an unopened input gives
// a set without rows and callers find the same columns.
RecordSet clsPorez::RedoviPDV(RecordSet redovi) {
    RecordSet r = RecordSet::napravi({{QStringLiteral("Por_Id"), AdoTip::adInteger, 4},
                                      {QStringLiteral("Osnovica"), AdoTip::adDouble, 8},
                                      {QStringLiteral("Iznos"), AdoTip::adDouble, 8}});
    if (redovi.IsOpen()) {
        // The positions are looked up once, ahead of the loop, since they hold for every row. The
        // input must have these three columns.
        const int por = redovi.indeksPolja(QStringLiteral("Por_Id"));
        const int iznos = redovi.indeksPolja(QStringLiteral("Iznos"));
        const int porez = redovi.indeksPolja(QStringLiteral("Porez"));
        for (redovi.MoveFirst(); !redovi.Eof(); redovi.MoveNext()) {
            // Gross and tax are rounded first and the base is taken from the rounded values, so
            // base and tax add up to the rounded gross. For 120.006 with a tax of 20.004 this
            // gives 120.01, 20.00 and a base of 100.01; rounding the base on its own could miss by
            // a cent.
            const double i = ZaokruziNaParno(redovi.value(iznos).toDouble(), 2);
            const double p = ZaokruziNaParno(redovi.value(porez).toDouble(), 2);
            // The difference is rounded once more because subtracting two doubles can leave a tiny
            // remainder beyond the cents.
            r.dodajRed({redovi.value(por), ZaokruziNaParno(i - p, 2), p});
        }
    }
    r.zavrsiUcitavanje();
    return r;
}

clsPorez::IzvorPDV clsPorez::IzvorPDVIzUpita(VrstaPDV vrsta, const QString& upit) {
    // The query text is captured by value, because the function is kept and called long after the
    // parameter upit is gone.
    return {vrsta, [upit](const QSqlDatabase& db, int komId, const QDateTime& od,
                          const QDateTime& doDatuma) {
                // The SELECT has to use the names :KomId, :Od and :Do and return Por_Id, Iznos and
                // Porez, which RedoviPDV looks for. The end is the midnight after the last day, so
                // the query should compare with less than.
                return RedoviPDV(Sql::upit(db, upit,
                                           {{QStringLiteral("KomId"), komId},
                                            {QStringLiteral("Od"), od},
                                            {QStringLiteral("Do"), doDatuma}}));
            }};
}

namespace masterdata::klasifikacija {
namespace {

Sql::Vez v(const char* ime, const QVariant& vrednost) { return {QLatin1String(ime), vrednost}; }
// Callers give the name without its sign and the @ is added here; parNull does the same for ids,
// where 0 or less becomes Null.
QVariant par(const PozivProcedure& p, const char* ime) {
    return p.p(QLatin1Char('@') + QLatin1String(ime));
}
QVariant parNull(const PozivProcedure& p, const char* ime) {
    return p.pNull(QLatin1Char('@') + QLatin1String(ime));
}
// A text as given (an empty text stays empty).
QVariant parTekst(const PozivProcedure& p, const char* ime) { return par(p, ime).toString(); }

// Ends in a blank so that a WHERE clause can be appended directly.
const QString kPorezi = QStringLiteral(
    "SELECT Por_Id, Por_Sifra, Por_Stopa, Por_Stopa_O, Por_Stopa_V, Por_Stopa_N, Por_Opis, "
    "Por_Opis_O, "
    "Por_Opis_V, Por_Opis_N, Por_PDV, Por_Pozicija, Por_Fiskalna_Oznaka FROM Porezi ");

// Beyond the five of the declared list.
void porezi() {
    // The rate is compared for equality, and ordering by Por_Id puts the lowest id first, which is
    // the row clsPorez::procitaj takes.
    KatalogProcedura::registruj(QStringLiteral("s_Porezi_Vidi_Po_Stopi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kPorezi + QStringLiteral("WHERE Por_Stopa = :s ORDER BY Por_Id"),
                           {v("s", p.pDouble(QStringLiteral("@Stopa")))}));
    });
    // One row per rate of the document, from the source its subsystem registered; with no
    // source, no rows.
    KatalogProcedura::registruj(
        QStringLiteral("s_Porezi_Specifikacija_Po_Dokumentu"), [](PozivProcedure& p) {
            const auto* izvor = specifikacije().nadji(p.pText(QStringLiteral("@Dok")));
            // Two tests: the pointer is null when the code has no entry, and the function inside
            // an entry may itself be empty. Either case goes on to the query without rows.
            if (izvor && *izvor) {
                // The source works on the connection of this call, so it reads from the same
                // database as the procedure.
                p.vratiSkup((*izvor)(p.db(), p.pInt(QStringLiteral("@Id"))));
                return;
            }
            // The false condition yields no rows but still names the five columns a source gives;
            // Por_Stopa stands in for the two amounts so that they are numeric.
            p.vratiSkup(
                p.upit(QStringLiteral("SELECT Por_Id, Por_Opis, Por_Stopa, Por_Stopa AS Osnovica, "
                                      "Por_Stopa AS Iznos FROM Porezi WHERE 1 = 0")));
        });
}

// The LEFT JOIN keeps groups without a type, with Tr_Naziv as Null. Roditelj shows a missing
// parent as 0 while Grp_Id_Roditelj stays as stored.
const QString kGrupe = QStringLiteral(
    "SELECT g.Grp_Id, g.Kom_Id, g.Grp_Tip, g.Tr_Id, g.Grp_Id_Roditelj, g.Grp_Red_Br, g.Grp_Naziv, "
    "g.Grp_Opis, "
    "g.Grp_Oznaka, g.Grp_Slika, COALESCE(g.Grp_Id_Roditelj, 0) AS Roditelj, t.Tr_Naziv "
    "FROM Grupe_Roba g LEFT JOIN Tipovi_Roba t ON t.Tr_Id = g.Tr_Id ");

Sql::Vezivanja vrednostiGrupe(const PozivProcedure& p) {
    // The names here are the placeholders of both the INSERT and the UPDATE, so a new column has
    // to be added in all three places. Firm, type and parent can be stored as Null; kind and
    // ordinal are whole numbers.
    return {v("KomId", parNull(p, "KomId")),     v("Tip", par(p, "Tip").toInt()),
            v("TrId", parNull(p, "TrId")),       v("Roditelj", parNull(p, "GrpIdRoditelj")),
            v("RedBr", par(p, "RedBr").toInt()), v("Naziv", parTekst(p, "Naziv")),
            v("Opis", parTekst(p, "Opis")),      v("Oznaka", parTekst(p, "Oznaka")),
            v("Slika", parTekst(p, "Slika"))};
}

// The first group found by the condition, -1 when none.
void prvaGrupa(PozivProcedure& p, const QString& uslov, const Sql::Vezivanja& b) {
    // The condition is pasted into the statement, so it carries placeholders and the values travel
    // in b. With two matching groups, 4 and 9, the order by Grp_Id makes the result 4.
    const QVariant id = p.skalar(QStringLiteral("SELECT Grp_Id FROM Grupe_Roba WHERE ") + uslov +
                                     QStringLiteral(" ORDER BY Grp_Id"),
                                 b);
    // A found id is positive for the callers, so -1 cannot be taken for a group; the transfer
    // look-ups test for more than 0.
    p.postaviIzlaz(id.isNull() ? QVariant(-1) : id);
}

void grupe() {
    // @Tip below 0, @TrId and @RedBr of 0: no condition on them; @Listovi: only groups without
    // subgroups.
    KatalogProcedura::registruj(QStringLiteral("s_Grupe_Roba_Lista"), [](PozivProcedure& p) {
        // The list is tied to one firm, and each condition added below brings its own binding, so
        // text and values stay in step.
        QString sql = kGrupe + QStringLiteral("WHERE g.Kom_Id = :kom");
        Sql::Vezivanja b{v("kom", p.pInt(QStringLiteral("@KomId")))};
        // Kind 0 is a real value, the one a new group starts with, so only a negative number means
        // any kind. For type and ordinal 0 has that meaning.
        if (const int tip = p.pInt(QStringLiteral("@Tip")); tip >= 0) {
            sql += QStringLiteral(" AND g.Grp_Tip = :tip");
            b.push_back(v("tip", tip));
        }
        if (const int tr = p.pInt(QStringLiteral("@TrId")); tr > 0) {
            sql += QStringLiteral(" AND g.Tr_Id = :tr");
            b.push_back(v("tr", tr));
        }
        if (const int rb = p.pInt(QStringLiteral("@RedBr")); rb != 0) {
            sql += QStringLiteral(" AND g.Grp_Red_Br = :rb");
            b.push_back(v("rb", rb));
        }
        // A group is a leaf when no row names it as parent: if 8 has parent 3, then 8 is listed
        // and 3 is left out. The subquery looks at all rows, not only those that pass the other
        // conditions.
        if (p.p(QStringLiteral("@Listovi")).toBool())
            sql += QStringLiteral(
                " AND NOT EXISTS (SELECT 1 FROM Grupe_Roba c WHERE c.Grp_Id_Roditelj = g.Grp_Id)");
        // Grp_Id settles the order of groups with the same ordinal, so the list comes out alike on
        // each read.
        p.vratiSkup(p.upit(sql + QStringLiteral(" ORDER BY g.Grp_Red_Br, g.Grp_Id"), b));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Grupe_Roba_Vidi"), [](PozivProcedure& p) {
        // The id alone selects the row; an unknown one gives an empty set, which
        // clsGrp::PostaviSvojstva answers with false.
        p.vratiSkup(p.upit(kGrupe + QStringLiteral("WHERE g.Grp_Id = :id"),
                           {v("id", p.pInt(QStringLiteral("@GrpId")))}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Grupe_Roba_Dodaj"), [](PozivProcedure& p) {
        // RETURNING gives the new key from the INSERT itself, so no second query is needed that
        // might pick up another user's row.
        p.postaviIzlaz(p.skalar(QStringLiteral("INSERT INTO Grupe_Roba (Kom_Id, Grp_Tip, Tr_Id, "
                                               "Grp_Id_Roditelj, Grp_Red_Br, Grp_Naziv, "
                                               "Grp_Opis, Grp_Oznaka, Grp_Slika) VALUES (:KomId, "
                                               ":Tip, :TrId, :Roditelj, :RedBr, :Naziv, "
                                               ":Opis, :Oznaka, :Slika) RETURNING Grp_Id"),
                                vrednostiGrupe(p)));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Grupe_Roba_Izmeni"), [](PozivProcedure& p) {
        Sql::Vezivanja b = vrednostiGrupe(p);
        // The UPDATE takes the values of the INSERT plus the key for its WHERE clause.
        b.push_back(v("id", p.pInt(QStringLiteral("@GrpId"))));
        const int n = p.izvrsi(
            QStringLiteral("UPDATE Grupe_Roba SET Kom_Id = :KomId, Grp_Tip = :Tip, Tr_Id = :TrId, "
                           "Grp_Id_Roditelj = :Roditelj, Grp_Red_Br = :RedBr, Grp_Naziv = :Naziv, "
                           "Grp_Opis = :Opis, Grp_Oznaka = :Oznaka, Grp_Slika = :Slika "
                           "WHERE Grp_Id = :id"),
            b);
        // An UPDATE that matches nothing is no error to the database, so it is raised here;
        // otherwise clsGrp::Izmeni would report success for a group that does not exist.
        if (n == 0)
            throw Greska(QStringLiteral("s_Grupe_Roba_Izmeni"),
                         QStringLiteral("Grupa ne postoji."));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Grupe_Roba_Brisi"), [](PozivProcedure& p) {
        // The number of deleted rows is not looked at, so an id without a row raises no error
        // here, unlike in the change.
        p.izvrsi(QStringLiteral("DELETE FROM Grupe_Roba WHERE Grp_Id = :id"),
                 {v("id", p.pInt(QStringLiteral("@GrpId")))});
    });
    KatalogProcedura::registruj(
        QStringLiteral("s_Grupe_Roba_Nadji_Po_Nazivu"), [](PozivProcedure& p) {
            prvaGrupa(p, QStringLiteral("Grp_Naziv = :n"), {v("n", parTekst(p, "Naziv"))});
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Grupe_Roba_Nadji_Po_Oznaci"), [](PozivProcedure& p) {
            prvaGrupa(p, QStringLiteral("Grp_Oznaka = :o"), {v("o", parTekst(p, "Oznaka"))});
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Grupe_Roba_Nadji_Po_Nazivu_I_Nadgrupi"), [](PozivProcedure& p) {
            // The same name may stand under different parents. A group at the top has a Null
            // parent, which plain equality would not match, so it is read as 0 and the caller
            // passes 0 for the top level.
            prvaGrupa(
                p, QStringLiteral("Grp_Naziv = :n AND COALESCE(Grp_Id_Roditelj, 0) = :r"),
                {v("n", parTekst(p, "Naziv")), v("r", p.pInt(QStringLiteral("@GrpIdRoditelj")))});
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Grupe_Roba_Broj_Podgrupa"), [](PozivProcedure& p) {
            // Counts direct subgroups only. COUNT gives 0 and not Null when there are none, which
            // is what clsGrp::ImaPodgrupa compares with.
            p.postaviIzlaz(p.skalar(
                QStringLiteral("SELECT COUNT(*) FROM Grupe_Roba WHERE Grp_Id_Roditelj = :id"),
                {v("id", p.pInt(QStringLiteral("@GrpId")))}));
        });
}

void tipoviIJedinice() {
    KatalogProcedura::registruj(QStringLiteral("s_Tipovi_Roba_Daj_Id"), [](PozivProcedure& p) {
        // When several types have the same mark, the order makes the lowest Tr_Id the result.
        p.postaviIzlaz(p.skalar(
            QStringLiteral("SELECT Tr_Id FROM Tipovi_Roba WHERE Tr_Oznaka = :o ORDER BY Tr_Id"),
            {v("o", parTekst(p, "Oznaka"))}));
    });
    // The unit of that name: compared exactly, or (@BezVelicine) without letter case, which
    // is compared here so that both engines treat every letter alike.
    KatalogProcedura::registruj(QStringLiteral("s_JM_Nadji_Po_Nazivu"), [](PozivProcedure& p) {
        const QString naziv = parTekst(p, "Naziv").toString();
        // Without the flag the database compares the name itself and returns the lowest matching
        // id. clsJM uses this form on the transfer database.
        if (!p.p(QStringLiteral("@BezVelicine")).toBool()) {
            p.postaviIzlaz(
                p.skalar(QStringLiteral(
                             "SELECT Jm_Id FROM Jedinice_Mere WHERE Jm_Naziv = :n ORDER BY Jm_Id"),
                         {v("n", naziv)}));
            return;
        }
        // Reads the whole table, since the comparison is done in the program; the order by Jm_Id
        // makes the first match the lowest id, as in the exact branch.
        RecordSet rs =
            p.upit(QStringLiteral("SELECT Jm_Id, Jm_Naziv FROM Jedinice_Mere ORDER BY Jm_Id"));
        // Both sides are turned to upper case, so "kom" finds "Kom" or "KOM". Blanks are not
        // trimmed and still make a difference.
        const QString trazi = naziv.toUpper();
        // The first match ends the procedure. If the loop runs out, no output is set, and
        // clsJM::NadjiPoNazivu goes on to create the unit.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.value(1).toString().toUpper() == trazi) return p.postaviIzlaz(rs.value(0));
    });
}

}  // namespace

// Has to run before the classes above call these procedures. The names are the only link between
// the two sides, so a name changed here must change in the calling class too.
void registrujProcedure() {
    porezi();
    grupe();
    tipoviIJedinice();
}

}  // namespace masterdata::klasifikacija
}  // namespace zorel
