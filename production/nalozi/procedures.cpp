// The procedures of the short work orders (Znl_Vrsta 1): headers, lines and the lines made
// from a bill of materials.
#include "core/Zaokruzi.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "production/nalozi/Nalozi.h"
#include "production/sastavnice/Sastavnice.h"

namespace zorel::production::nalozi {
namespace {

using namespace ParametriProcedure;

// The name is the only link with the callers: the posting asks the catalogue for
// "s_Zag_Nal_Kratki_Vidi_Elementarno" and "s_Stv_Nal_Kratki_Lista" by this exact text, so a name
// changed here must change there too.
void reg(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }

// The ordinal of the retail invoice that made an order, once the retail tables exist.
QString redBrRacuna(const QSqlDatabase& db) {
    // The columns are looked up at each call, and without Zim_Red_Br a typed Null takes its place,
    // so the header set keeps the same columns either way. The subquery leans on the alias n of
    // zaglavlja.
    return Sql::kolone(db, s("Zim_Rac")).contains(s("Zim_Red_Br"), Qt::CaseInsensitive)
               ? s("(SELECT m.Zim_Red_Br FROM Zim_Rac m WHERE m.Zim_Id = n.Zim_Id)")
               : s("CAST(NULL AS INTEGER)");
}

// The text ends after the joins with a space, for the caller to add its WHERE. The left joins keep
// an order whose location or article is not found; its names are then Null. Znl_Vrednost is worked
// out on reading: a quantity of 10 at 2.5 gives 25.
QString zaglavlja(const QSqlDatabase& db) {
    return s("SELECT n.Znl_Id, n.Zlg_Id, n.Rob_Id, n.Znl_Red_Br, n.Znl_Br_Dok, l.Zlg_Naziv, "
             "r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_NAZIV, n.Znl_Datum, n.Znl_Kolicina, "
             "n.Znl_Cena, n.Znl_Kolicina * n.Znl_Cena AS Znl_Vrednost, n.Znl_Proknjizeno_Rob, "
             "n.Znl_Proknjizeno_Fin, n.Znl_Storno, ") +
           redBrRacuna(db) +
           s(" AS Zim_Red_Br, n.Znl_Prod_Cena, n.Znl_Napomena, n.Zim_Id FROM Zag_Nal n "
             "LEFT JOIN Zag_Lag l ON l.Zlg_Id = n.Zlg_Id LEFT JOIN Roba r ON r.Rob_Id = n.Rob_Id ");
}

// The stored fields alone, without joins or an alias. The posting reads its header from this set
// by column name, so a column dropped here would be missing from its checks and prices.
const char* kElementarno =
    "SELECT Znl_Id, Zlg_Id, Rob_Id, Znl_Red_Br, Znl_Br_Dok, Znl_Datum, Znl_Kolicina, Znl_Cena, "
    "Znl_Prod_Cena, Znl_Proknjizeno_Rob, Zim_Id, Znl_Napomena FROM Zag_Nal ";

// Tr_Naziv and Tr_Oznaka are here for unposting too, which tells a service line by them and passes
// it over. The scrap quantity is a share of the line's stored quantity: 5 percent of 12 gives 0.6.
const char* kStavke =
    "SELECT s.Snl_Id, s.Znl_Id, s.Zlg_Id, s.Rob_Id, s.Snl_Red_Br, r.Rob_Sifra, r.Rob_NAZIV, "
    "r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, l.Zlg_Naziv, j.Jm_Oznaka, s.Snl_Kolicina, s.Snl_Cena, "
    "s.Snl_Prod_Cena, s.Snl_Kolicina * s.Snl_Cena AS Snl_Vrednost, s.Snl_Skart_Procenat, "
    "s.Snl_Skart_Procenat * s.Snl_Kolicina / 100 AS Snl_Skart_Kolicina, t.Tr_Naziv, t.Tr_Oznaka "
    "FROM Stv_Nal s LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = s.Zlg_Id "
    "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id ";

// No note is stored empty.
Sql::Vez napomena(const PozivProcedure& p) {
    // The cut to 250 characters comes first, then an empty text becomes Null.
    const QString t = p.pText(s("Napomena")).left(250);
    return {s("Napomena"), t.isEmpty() ? QVariant() : QVariant(t)};
}

// The fields that adding and changing an order have in common. A field added here needs its
// placeholder in both statements; the firm is added by the one and the order's id by the other.
Sql::Vezivanja zaglavljeNaloziProcedures(const PozivProcedure& p) {
    return {id(p, "ZlgId"),        id(p, "RobId"),      ceo(p, "RedBr"),
            tekst(p, "BrDok", 15), datum(p, "Datum"),   broj(p, "Kolicina"),
            broj(p, "Cena"),       broj(p, "ProdCena"), napomena(p)};
}

// The material lines of the product's bill for the order's quantity (see NapraviStavkeNaloga);
// the unit cost goes out and into the header.
void napraviStavke(PozivProcedure& p, bool iTajne) {
    const int znlId = p.pInt(s("ZnlId"));
    const double kolicina = p.pDouble(s("Kolicina"));
    const int zsId =
        sastavnice::prvaSastavnica(p.db(), p.pInt(s("KomId")), p.pInt(s("RobId")), iTajne);
    // With no bill the procedure ends before its first write: the order's lines and its cost price
    // stay as they were and the output is 0.
    if (zsId <= 0) {
        p.postaviIzlaz(0.0);
        return;
    }
    // A location above 0 from the caller wins over the order's own. When the order has none
    // either, the value is 0 and the lines get a Null location.
    int zlgId = p.pInt(s("ZlgIdZaStavke"));
    if (zlgId <= 0)
        zlgId =
            p.skalar(s("SELECT Zlg_Id FROM Zag_Nal WHERE Znl_Id = :z"), {{s("z"), znlId}}).toInt();
    // The bill's material quantities are for its whole yield, so each is divided by it. A missing,
    // zero or negative yield counts as 1, which also keeps the division below defined.
    double prinos =
        p.skalar(s("SELECT Zs_Kolicina FROM Zag_Sast WHERE Zs_Id = :z"), {{s("z"), zsId}})
            .toDouble();
    if (prinos <= 0) prinos = 1;
    // Lines already on the order stay, and the new ones are numbered on from the highest ordinal:
    // after 1 to 4 the first new line gets 5.
    int redBr = p.skalar(s("SELECT COALESCE(MAX(Snl_Red_Br), 0) FROM Stv_Nal WHERE Znl_Id = :z"),
                         {{s("z"), znlId}})
                    .toInt();
    // MAX gives one price per bill line, however many positions match, and Null when there is
    // none. The condition on Rob_Id leaves out the operation lines.
    RecordSet rs =
        p.upit(s("SELECT s.Rob_Id, s.Ss_Kolicina, s.Ss_Skart_Procenat, (SELECT MAX(l.Slg_Pros_Cen) "
                 "FROM Stv_Lag l WHERE l.Zlg_Id = :l AND l.Rob_Id = s.Rob_Id) AS Pros_Cen "
                 "FROM Stv_Sast s WHERE s.Zs_Id = :z AND s.Rob_Id IS NOT NULL "
                 "ORDER BY s.Ss_Red_Br, s.Ss_Id"),
               {{s("l"), zlgId}, {s("z"), zsId}});
    double materijal = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double skart = rs.value(s("Ss_Skart_Procenat")).toDouble();
        // A gross quantity of 2 in a bill yielding 10 becomes 2 * 25 / 10 = 5 for an order of 25.
        // The rounded figure goes both into the line and into the sum below, so the cost agrees
        // with the lines as written.
        const double q = ZaokruziNaParno(
            sastavnice::bruto(rs.value(s("Ss_Kolicina")).toDouble(), skart) * kolicina / prinos, 6);
        // An article without a position in the location reads as 0: its line is still written but
        // adds nothing to the cost.
        const double cena = rs.value(s("Pros_Cen")).toDouble();
        // Nothing of the writes is read back here: on PostgreSQL they go with the next statement
        // waited for (a failure fails the procedure's transaction there).
        Sql::posalji(p.db(),
                     s("INSERT INTO Stv_Nal (Znl_Id, Snl_Red_Br, Zlg_Id, Rob_Id, Snl_Kolicina, "
                       "Snl_Cena, Snl_Prod_Cena, Snl_Skart_Procenat) VALUES (:z, :rb, :l, :r, :q, "
                       ":c, 0, :sk)"),
                     {{s("z"), znlId},
                      {s("rb"), ++redBr},
                      {s("l"), zlgId > 0 ? QVariant(zlgId) : QVariant()},
                      {s("r"), rs.value(s("Rob_Id"))},
                      {s("q"), q},
                      {s("c"), cena},
                      {s("sk"), skart}});
        materijal += q * cena;
    }
    // Materials worth 500 for a quantity of 25 give 20 per unit; a zero quantity gives 0 instead
    // of a division by zero.
    const double jedinicna = kolicina != 0 ? materijal / kolicina : 0;
    // Posting keeps this price only when it is not 0 and the product's position has no selling
    // price; otherwise it works the cost out again from what was issued.
    Sql::posalji(p.db(), s("UPDATE Zag_Nal SET Znl_Cena = :c WHERE Znl_Id = :z"),
                 {{s("c"), jedinicna}, {s("z"), znlId}});
    p.postaviIzlaz(jedinicna);
}

}  // namespace

// An insert's RETURNING that brings no row leaves a Null, which callers get as -1. Both families
// of orders use it, so it stands outside the unnamed namespace.
void izlazIliMinus(PozivProcedure& p, const QVariant& v) {
    p.postaviIzlaz(v.isNull() ? QVariant(-1) : v);
}

// Removes the lines, the header and the journal rows by the order's id alone, for both families.
// It does not look at the posted flag: clsRadniNalogKratki::Brisi is where a posted order is
// turned away. The three deletes belong together, so the caller's transaction has to span them.
void brisiNalog(PozivProcedure& p) {
    const Sql::Vezivanja v{ParametriProcedure::ceo(p, "ZnlId")};
    p.izvrsi(s("DELETE FROM Stv_Nal WHERE Znl_Id = :ZnlId"), v);
    p.izvrsi(s("DELETE FROM Zag_Nal WHERE Znl_Id = :ZnlId"), v);
    p.izvrsi(s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'RN' AND Dnev_Ident = :ZnlId"), v);
}

void registrujProcedure() {
    // The period narrows the list when its ends are given (the register's selection).
    reg("s_Zag_Nal_Kratki_Lista", [](PozivProcedure& p) {
        // The conditions and their bindings grow side by side, so a placeholder is in the text
        // only when its value is bound.
        Sql::Vezivanja v{ceo(p, "KomId")};
        QString uslov;
        if (!p.pNull(s("Od")).isNull()) {
            uslov += s(" AND n.Znl_Datum >= :Od");
            v.push_back(datum(p, "Od"));
        }
        // Both ends are included in the period; a Null end leaves that side open.
        if (!p.pNull(s("Do")).isNull()) {
            uslov += s(" AND n.Znl_Datum <= :Do");
            v.push_back(datum(p, "Do"));
        }
        // Kind 1 keeps the orders with operations, which share the table, out of the list. The id
        // settles the order of rows with equal dates and ordinals.
        p.vratiSkup(p.upit(zaglavlja(p.db()) + s("WHERE n.Kom_Id = :KomId AND n.Znl_Vrsta = 1") +
                               uslov + s(" ORDER BY n.Znl_Datum, n.Znl_Red_Br, n.Znl_Id"),
                           v));
    });
    reg("s_Zag_Nal_Kratki_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavlja(p.db()) + s("WHERE n.Znl_Id = :ZnlId"), {ceo(p, "ZnlId")}));
    });
    reg("s_Zag_Nal_Kratki_Vidi_Elementarno", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kElementarno) + s("WHERE Znl_Id = :ZnlId"), {ceo(p, "ZnlId")}));
    });
    // The posted flag comes out under two names, for readers of either. An invoice may have
    // several orders, hence a list.
    reg("s_Zag_Nal_Kratki_Lista_Po_MLP_Racunu", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Znl_Id, Znl_Proknjizeno_Rob, Znl_Proknjizeno_Rob AS "
                             "Proknjizeno FROM Zag_Nal WHERE Zim_Id = :ZimId ORDER BY Znl_Id"),
                           {ceo(p, "ZimId")}));
    });
    reg("s_Zag_Nal_Kratki_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = zaglavljeNaloziProcedures(p);
        // The kind and the three cleared flags are fixed in the statement, so a new order starts
        // unposted. The link to a retail invoice is not set here but by s_Zag_Nal_Kratki_Povezi.
        v.prepend(ceo(p, "KomId"));
        izlazIliMinus(
            p, p.skalar(s("INSERT INTO Zag_Nal (Kom_Id, Znl_Vrsta, Zlg_Id, Rob_Id, Znl_Red_Br, "
                          "Znl_Br_Dok, Znl_Datum, Znl_Kolicina, Znl_Cena, Znl_Prod_Cena, "
                          "Znl_Napomena, Znl_Proknjizeno_Rob, Znl_Proknjizeno_Fin, Znl_Storno) "
                          "VALUES (:KomId, 1, :ZlgId, :RobId, :RedBr, :BrDok, :Datum, "
                          ":Kolicina, :Cena, :ProdCena, :Napomena, 0, 0, 0) RETURNING Znl_Id"),
                        v));
    });
    // With @Proknjizeno (a posting's own write) the posted-to-stock flag is set in the same
    // statement.
    reg("s_Zag_Nal_Kratki_Izmeni", [](PozivProcedure& p) {
        // The firm and the kind are not among the written columns, so a change cannot move an
        // order to another firm or family.
        Sql::Vezivanja v = zaglavljeNaloziProcedures(p);
        v.push_back(ceo(p, "ZnlId"));
        static const QString izmeni =
            s("UPDATE Zag_Nal SET Zlg_Id = :ZlgId, Rob_Id = :RobId, Znl_Red_Br = :RedBr, "
              "Znl_Br_Dok = :BrDok, Znl_Datum = :Datum, Znl_Kolicina = :Kolicina, "
              "Znl_Cena = :Cena, Znl_Prod_Cena = :ProdCena, Znl_Napomena = :Napomena WHERE "
              "Znl_Id = :ZnlId");
        p.izvrsi(izmeni, v);
    });
    // A posting's prices of the header (@Cena, @ProdCena), and its posted flag with
    // @Proknjizeno set; the other fields stay as stored.
    reg("s_Zag_Nal_Kratki_Cene", [](PozivProcedure& p) {
        static const QString cene =
            s("UPDATE Zag_Nal SET Znl_Cena = :Cena, Znl_Prod_Cena = :ProdCena");
        // Without the flag asked for, the stored one is left as it is, not cleared. Prices and
        // flag in one statement save the SQLite posting a second write of the header.
        static const QString izmeni = cene + s(" WHERE Znl_Id = :ZnlId");
        static const QString proknjizi =
            cene + s(", Znl_Proknjizeno_Rob = -1 WHERE Znl_Id = :ZnlId");
        p.izvrsi(p.p(s("@Proknjizeno")).toBool() ? proknjizi : izmeni,
                 {broj(p, "Cena"), broj(p, "ProdCena"), ceo(p, "ZnlId")});
    });
    reg("s_Zag_Nal_Kratki_Brisi", brisiNalog);
    // The link has an effect on posting: with Zim_Id above 0 both posting and unposting skip the
    // journal checks.
    reg("s_Zag_Nal_Kratki_Povezi", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Zag_Nal SET Zim_Id = :ZimId WHERE Znl_Id = :ZnlId"),
                 {id(p, "ZimId"), ceo(p, "ZnlId")});
    });
    // The same order as the posting's own read of the lines: by ordinal, then by id where ordinals
    // repeat.
    reg("s_Stv_Nal_Kratki_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kStavke) + s("WHERE s.Znl_Id = :ZnlId ORDER BY s.Snl_Red_Br, "
                                          "s.Snl_Id"),
                           {ceo(p, "ZnlId")}));
    });
    reg("s_Stv_Nal_Kratki_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kStavke) + s("WHERE s.Snl_Id = :SnlId"), {ceo(p, "SnlId")}));
    });
    // The scrap percent and the selling price are not given here, so they take the columns'
    // defaults until the line is changed or posted.
    reg("s_Stv_Nal_Kratki_Dodaj", [](PozivProcedure& p) {
        izlazIliMinus(p, p.skalar(s("INSERT INTO Stv_Nal (Znl_Id, Zlg_Id, Rob_Id, Snl_Red_Br, "
                                    "Snl_Kolicina, Snl_Cena) VALUES (:ZnlId, :ZlgId, :RobId, "
                                    ":RedBr, :Kolicina, :Cena) RETURNING Snl_Id"),
                                  {ceo(p, "ZnlId"), id(p, "ZlgId"), id(p, "RobId"), ceo(p, "RedBr"),
                                   broj(p, "Kolicina"), broj(p, "Cena")}));
    });
    // Every listed column is overwritten, so the caller passes the values it wants kept as well.
    // The line stays with its order, as Znl_Id is not written.
    reg("s_Stv_Nal_Kratki_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Stv_Nal SET Zlg_Id = :ZlgId, Rob_Id = :RobId, Snl_Red_Br = :RedBr, "
                   "Snl_Kolicina = :Kolicina, Snl_Cena = :Cena, Snl_Skart_Procenat = "
                   ":SkartProcenat, Snl_Prod_Cena = :ProdCena WHERE Snl_Id = :SnlId"),
                 {id(p, "ZlgId"), id(p, "RobId"), ceo(p, "RedBr"), broj(p, "Kolicina"),
                  broj(p, "Cena"), broj(p, "SkartProcenat"), broj(p, "ProdCena"), ceo(p, "SnlId")});
    });
    // The ordinals of the remaining lines are not closed up: deleting 2 of 1, 2, 3 leaves 1 and 3.
    reg("s_Stv_Nal_Kratki_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stv_Nal WHERE Snl_Id = :SnlId"), {ceo(p, "SnlId")});
    });
    // The caller's right to see secret bills decides which bill comes first; the catering
    // procedure below passes true and so chooses among all of them.
    reg("s_Stv_Nal_Napravi_Stavke_Naloga",
        [](PozivProcedure& p) { napraviStavke(p, p.p(s("VidetiITajnovite")).toBool()); });
    reg("s_Stv_Nal_Napravi_Stavke_Naloga_Za_Kafic",
        [](PozivProcedure& p) { napraviStavke(p, true); });
}

}  // namespace zorel::production::nalozi
