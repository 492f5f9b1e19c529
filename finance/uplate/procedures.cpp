// The procedures of payment links.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/kompenzacije/ZatvaranjaKompenzacije.h"
#include "finance/uplate/OtvorenoDokumenta.h"
#include "finance/uplate/Zatvaranje.h"

namespace zorel::finance::uplate {
namespace {

// The name is the only tie between a procedure and its callers: it has to match, letter for
// letter, the text that clsUplate passes to RunSP and its variants.
void regUplateProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The document columns of a link in the order of the add's parameters.
const char* const kDokumentiUplateProcedures[][2] = {
    {"Zur_Id", "ZurId"},   {"Zir_Id", "ZirId"},   {"Pis_Id", "PisId"}, {"Zupr_Id", "ZuprId"},
    {"Zipr_Id", "ZiprId"}, {"Paz_Id", "PazId"},   {"Zua_Id", "ZuaId"}, {"Zia_Id", "ZiaId"},
    {"Zim_Id", "ZimId"},   {"Rata_Id", "RataId"}, {"Kre_Id", "KreId"}, {"Zok_Id", "ZokId"},
    {"Zatv_Id", "ZatvId"},
};

// The links of the money lines that the condition on u (bound :Id) selects, with the documents
// they close.
void listaVeza(PozivProcedure& p, const QString& uslov, const char* parametar) {
    // uslov is put into the SQL as it stands, so it must be fixed text from the code; the value it
    // compares with comes in through :Id. All kinds are asked for, since a money line may pay any
    // of them.
    const Zatvaranje::Spojevi z = Zatvaranje::spojevi(
        p.db(), Zatvaranje::sveVrste(), Zatvaranje::Datum | Zatvaranje::Kurs | Zatvaranje::BrDok);
    // The document ids come out as 0 rather than NULL, so a reader can test them as plain numbers.
    QString ids;
    for (const auto& d : kDokumentiUplateProcedures)
        ids += s(", COALESCE(u.") + QLatin1String(d[0]) + s(", 0) AS ") + QLatin1String(d[0]);
    // A keyed read over the documents of every kind: planned once on PostgreSQL.
    p.vratiSkup(Sql::upitOpstimPlanom(
        p.db(),
        s("SELECT u.Upl_Id, u.Siz_Id, u.Sblg_Id, u.Upl_Duguje, u.Upl_Potrazuje, "
          "u.Upl_Glavnica AS Glavnica, u.Upl_Kamata AS Kamata") +
            ids + z.kolone + s(" FROM Uplate u") + z.spojevi + s(" WHERE ") + uslov +
            s(" ORDER BY u.Upl_Id"),
        {{s("Id"), p.pInt(QLatin1String(parametar))}}));
}

// The links of one money line.
void listaPoLiniji(PozivProcedure& p, const char* kolona, const char* parametar) {
    // Serves both kinds of money line; only the link's column and the name of the parameter
    // differ.
    listaVeza(p, s("u.") + QLatin1String(kolona) + s(" = :Id"), parametar);
}

// The links that pay one invoice (statement and cash desk), with the statement's rate.
void zaKursneRazlike(PozivProcedure& p, const char* kolona, const char* parametar) {
    // A link from the cash desk has no statement and one from a statement has no cash header, so
    // all the joins are LEFT and the missing half stays NULL. The order takes whichever date
    // exists, then the order in which the links were made.
    p.vratiSkup(
        p.upit(s("SELECT u.Upl_Id, u.Siz_Id, u.Sblg_Id, u.Upl_Duguje, u.Upl_Potrazuje, z.Ziz_Id, "
                 "z.Ziz_Red_Br, z.Ziz_Br_Dok, z.Ziz_Datum, z.Ziz_Kurs, b.Zblg_Datum "
                 "FROM Uplate u LEFT JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id "
                 "LEFT JOIN Zag_Izv z ON z.Ziz_Id = si.Ziz_Id "
                 "LEFT JOIN Stv_Blag sb ON sb.Sblg_Id = u.Sblg_Id "
                 "LEFT JOIN Zag_Blag b ON b.Zblg_Id = sb.Zblg_Id WHERE u.") +
                   QLatin1String(kolona) +
                   s(" = :Id ORDER BY COALESCE(z.Ziz_Datum, b.Zblg_Datum), u.Upl_Id"),
               {{s("Id"), p.pInt(QLatin1String(parametar))}}));
}

}  // namespace

// Registers the procedures behind clsUplate, and one that lists a whole statement. Adding,
// changing and moving a link go through the same steps: find the document, have Proveri compare
// the amounts with what is open, then write. The check stands before the write in each of them,
// because the open item already counts every stored link.
void registrujProcedure() {
    // A link takes no more than its document has open, read under the document's lock.
    regUplateProcedures("s_Uplate_Dodaj", [](PozivProcedure& p) {
        // Columns, placeholders and values are extended together from one table, so the n-th
        // column always meets its own placeholder.
        QStringList kolone{s("Siz_Id"), s("Sblg_Id")};
        QStringList vrednosti{s(":SizId"), s(":SblgId")};
        Sql::Vezivanja v{{s("SizId"), p.pNull(s("@SizId"))}, {s("SblgId"), p.pNull(s("@SblgId"))}};
        OtvorenoDokumenta::Dokument dok;
        for (const auto& d : kDokumentiUplateProcedures) {
            kolone << QLatin1String(d[0]);
            vrednosti << s(":") + QLatin1String(d[1]);
            v.push_back({QLatin1String(d[1]), p.pNull(s("@") + QLatin1String(d[1]))});
            // The first id above 0 in table order is the one checked. When there is none, dok
            // keeps an empty column and Proveri returns at once.
            if (const int id = p.pInt(s("@") + QLatin1String(d[1])); id > 0 && dok.id == 0)
                dok = {QLatin1String(d[0]), id};
        }
        const double duguje = p.pDouble(s("@Duguje")), potrazuje = p.pDouble(s("@Potrazuje"));
        // Checked before the INSERT: with 100 open, a new link of 100 passes here, but once stored
        // it would leave 0 open and be refused for its own amount.
        OtvorenoDokumenta::Proveri(p.db(), dok, duguje, potrazuje, s("s_Uplate_Dodaj"));
        v.push_back({s("Duguje"), duguje});
        v.push_back({s("Potrazuje"), potrazuje});
        // The flags are stored as -1 for true and 0 for false; a condition on these columns should
        // compare with 0, not with 1.
        v.push_back({s("Glavnica"), p.p(s("@Glavnica")).toBool() ? -1 : 0});
        v.push_back({s("Kamata"), p.p(s("@Kamata")).toBool() ? -1 : 0});
        // RETURNING hands back the new Upl_Id in the same statement, and it becomes the output
        // that clsUplate::Dodaj returns.
        p.postaviIzlaz(
            p.skalar(s("INSERT INTO Uplate (") + kolone.join(s(", ")) +
                         s(", Upl_Duguje, Upl_Potrazuje, Upl_Glavnica, Upl_Kamata) "
                           "VALUES (") +
                         vrednosti.join(s(", ")) +
                         s(", :Duguje, :Potrazuje, :Glavnica, :Kamata) RETURNING Upl_Id"),
                     v));
    });
    // A link that grows takes no more than its document has open besides it.
    regUplateProcedures("s_Uplate_Izmeni", [](PozivProcedure& p) {
        const int upl = p.pInt(s("@UplId"));
        const double duguje = p.pDouble(s("@Duguje")), potrazuje = p.pDouble(s("@Potrazuje"));
        QString ids;
        for (const auto& d : kDokumentiUplateProcedures)
            ids += s(", COALESCE(") + QLatin1String(d[0]) + s(", 0)");
        // The two amounts are columns 0 and 1 and the document ids follow from column 2 in table
        // order, so Zir_Id, at index 1 in the table, is read from column 3.
        const RecordSet bila =
            p.upit(s("SELECT COALESCE(Upl_Duguje, 0), COALESCE(Upl_Potrazuje, 0)") + ids +
                       s(" FROM Uplate WHERE Upl_Id = :UplId"),
                   {{s("UplId"), upl}});
        // When the link no longer exists there is nothing to compare, and the UPDATE below then
        // changes no row and raises nothing.
        if (!bila.Eof()) {
            OtvorenoDokumenta::Dokument dok;
            for (int i = 0; i < int(std::size(kDokumentiUplateProcedures)) && dok.id == 0; ++i)
                if (const int id = bila.value(2 + i).toInt(); id > 0)
                    dok = {QLatin1String(kDokumentiUplateProcedures[i][0]), id};
            // Only the difference is checked, as the old amount is already part of the open item.
            // Going from 300 to 450 asks for 150 more and fails with 100 open; going from 300 to
            // 200 gives -100, which Proveri lets pass without taking the lock.
            OtvorenoDokumenta::Proveri(p.db(), dok, duguje - bila.value(0).toDouble(),
                                       potrazuje - bila.value(1).toDouble(), s("s_Uplate_Izmeni"));
        }
        // Writes the amounts only; the document the link pays and its two flags stay as they were.
        p.izvrsi(s("UPDATE Uplate SET Upl_Duguje = :Duguje, Upl_Potrazuje = :Potrazuje "
                   "WHERE Upl_Id = :UplId"),
                 {{s("Duguje"), duguje}, {s("Potrazuje"), potrazuje}, {s("UplId"), upl}});
    });
    // The link now pays the one document the ids name, within what that document has open.
    regUplateProcedures("s_Uplate_Premesti", [](PozivProcedure& p) {
        const int upl = p.pInt(s("@UplId"));
        QStringList dodele;
        Sql::Vezivanja v{{s("UplId"), upl}};
        OtvorenoDokumenta::Dokument dok;
        // Every document column gets an assignment, not just the one named, so the earlier
        // document is dropped in the same UPDATE that sets the new one.
        for (const auto& d : kDokumentiUplateProcedures) {
            dodele << QLatin1String(d[0]) + s(" = :") + QLatin1String(d[1]);
            v.push_back({QLatin1String(d[1]), p.pNull(s("@") + QLatin1String(d[1]))});
            if (const int id = p.pInt(s("@") + QLatin1String(d[1])); id > 0 && dok.id == 0)
                dok = {QLatin1String(d[0]), id};
        }
        // The amounts are read from the stored link, since a move does not change them and the
        // caller does not pass them.
        const RecordSet bila = p.upit(s("SELECT COALESCE(Upl_Duguje, 0), COALESCE(Upl_Potrazuje, "
                                        "0) FROM Uplate WHERE Upl_Id = :UplId"),
                                      {{s("UplId"), upl}});
        // Unlike a change of amounts, moving a link that is gone is an error, so the caller does
        // not take it for done.
        if (bila.Eof()) throw Greska(s("s_Uplate_Premesti"), s("Uplata ne postoji."));
        // The whole amount is checked, not a difference: the document it moves to does not count
        // this link yet. A link of 300 needs 300 open there.
        OtvorenoDokumenta::Proveri(p.db(), dok, bila.value(0).toDouble(), bila.value(1).toDouble(),
                                   s("s_Uplate_Premesti"));
        p.izvrsi(s("UPDATE Uplate SET ") + dodele.join(s(", ")) + s(" WHERE Upl_Id = :UplId"), v);
    });
    regUplateProcedures("s_Uplate_Brisi", [](PozivProcedure& p) {
        // No check against the open amount, since removing a link only frees some of it. An id
        // that matches no link deletes nothing and raises no error.
        p.izvrsi(s("DELETE FROM Uplate WHERE Upl_Id = :UplId"),
                 {{s("UplId"), p.pInt(s("@UplId"))}});
    });
    regUplateProcedures("s_Uplate_Vidi", [](PozivProcedure& p) {
        // The statement's number and the line's note come through LEFT JOINs, so a link made at
        // the cash desk is found as well, with those two columns NULL.
        p.vratiSkup(p.upit(s("SELECT u.*, z.Ziz_Br_Dok, si.Siz_Napomena FROM Uplate u "
                             "LEFT JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id "
                             "LEFT JOIN Zag_Izv z ON z.Ziz_Id = si.Ziz_Id WHERE u.Upl_Id = :UplId"),
                           {{s("UplId"), p.pInt(s("@UplId"))}}));
    });
    regUplateProcedures("s_Uplate_Lista_Po_Izvodu",
                        [](PozivProcedure& p) { listaPoLiniji(p, "Siz_Id", "@SizId"); });
    // The links of every line of one statement in one read, with what their exchange difference
    // needs: the invoice they pay and the rates of the documents of their kinds; by line, each
    // line's in the order they were made.
    regUplateProcedures("s_Uplate_Lista_Po_Zaglavlju_Izvoda", [](PozivProcedure& p) {
        // Only four kinds are joined, which keeps the query narrow. Their columns come in the
        // order of Zatvaranje::vrste, not in the order written here, so a reader should go by
        // name: Zur_Kurs, Zir_Kurs and so on.
        const Zatvaranje::Spojevi z = Zatvaranje::spojevi(
            p.db(), {s("Zur"), s("Zir"), s("Kre"), s("Rata")}, Zatvaranje::Kurs);
        // The lines of the statement are picked by a subquery, so a statement without linked lines
        // gives an empty set. Ordering by line first lets a reader walk the lines and take each
        // one's links as a block.
        p.vratiSkup(Sql::upitOpstimPlanom(
            p.db(),
            s("SELECT u.Upl_Id, u.Siz_Id, COALESCE(u.Zur_Id, 0) AS Zur_Id, COALESCE(u.Zir_Id, 0) "
              "AS Zir_Id, u.Upl_Duguje, u.Upl_Potrazuje") +
                z.kolone + s(" FROM Uplate u") + z.spojevi +
                s(" WHERE u.Siz_Id IN (SELECT si.Siz_Id FROM Stv_Izv si WHERE si.Ziz_Id = :Id) "
                  "ORDER BY u.Siz_Id, u.Upl_Id"),
            {{s("Id"), p.pInt(s("@ZizId"))}}));
    });
    regUplateProcedures("s_Uplate_Lista_Po_Blagajni",
                        [](PozivProcedure& p) { listaPoLiniji(p, "Sblg_Id", "@SblgId"); });
    // Every id that is not 0 names a document whose links are listed (an invoice and one of its
    // instalments together); none lists nothing.
    regUplateProcedures("s_Uplate_Lista_Po_Racunu", [](PozivProcedure& p) {
        // The same kinds as the fields of RacuniUplate. An id added there has no effect until its
        // column stands here too.
        static const char* const kIds[][2] = {
            {"Zur_Id", "ZurId"},   {"Pis_Id", "PisId"},   {"Zir_Id", "ZirId"},
            {"Zupr_Id", "ZuprId"}, {"Zipr_Id", "ZiprId"}, {"Zua_Id", "ZuaId"},
            {"Zia_Id", "ZiaId"},   {"Zim_Id", "ZimId"},   {"Kre_Id", "KreId"},
            {"Rata_Id", "RataId"}, {"Zok_Id", "ZokId"},   {"Zatv_Id", "ZatvId"},
        };
        // The conditions are gathered one per id given and later joined with OR, so each further
        // id widens the list instead of narrowing it.
        QStringList uslovi;
        Sql::Vezivanja v;
        for (const auto& d : kIds) {
            const int id = p.pInt(s("@") + QLatin1String(d[1]));
            if (id == 0) continue;
            uslovi << s("u.") + QLatin1String(d[0]) + s(" = :") + QLatin1String(d[1]);
            v.push_back({QLatin1String(d[1]), id});
        }
        // The lines of posted set-offs that close the invoice stand among its payments, at what
        // they settle: a supplier's document on the debit side, a customer's on the credit side.
        QStringList kompenzacije;
        // Looks whether the table of set-off lines exists before naming it; without it the list
        // holds payments only and the query still runs.
        if (!Sql::kolone(p.db(), s("Stv_Komp")).isEmpty())
            for (const auto& [kolona, par, kupac] :
                 {std::tuple{"Zur_Id", "ZurId", false}, std::tuple{"Pis_Id", "PisId", false},
                  std::tuple{"Zir_Id", "ZirId", true}}) {
                const int id = p.pInt(s("@") + QLatin1String(par));
                if (id == 0) continue;
                // Each arg call fills only its own piece of text, so the set-off query placed
                // between them is not touched by the substitution. The selected values must match
                // the first branch of the union in number and order. The three zeros stand for the
                // link, the statement line and the cash line, so Upl_Id 0 marks a row that is no
                // link. A customer invoice settled by 250 shows debit 0 and credit 250.
                kompenzacije << s("SELECT 0, 0, 0, %1, %2, NULL, NULL, NULL, NULL, NULL, NULL, "
                                  "k.Zkp_Br_Dok, k.Zkp_Datum FROM (")
                                        .arg(kupac ? s("0") : s("sk.Iznos"),
                                             kupac ? s("sk.Iznos") : s("0")) +
                                    ZatvaranjaKompenzacije::sql(s("z.Zkp_Proknjizeno <> 0")) +
                                    s(") sk JOIN Zag_Komp k ON k.Zkp_Id = sk.Zkp_Id WHERE sk.%1 "
                                      "= :k%2")
                                        .arg(QLatin1String(kolona), QLatin1String(par));
                // The "k" keeps this name apart from the one bound for the links: ":ZirId" and
                // ":kZirId" carry the same id in the two branches.
                v.push_back({s("k") + QLatin1String(par), id});
            }
        // Without an id the condition is 1 = 0, which gives an empty set that still has all its
        // columns. The CASTs give the set-off columns a type in the branch that has only NULL for
        // them. The outer SELECT is there to sort links and set-offs together by whichever date a
        // row has; rows of the same day follow by Upl_Id, so set-offs, with their 0, come ahead of
        // links when the dates are equal.
        p.vratiSkup(p.upit(
            s("SELECT * FROM (SELECT u.Upl_Id, COALESCE(u.Siz_Id, 0) AS Siz_Id, "
              "COALESCE(u.Sblg_Id, 0) AS Sblg_Id, u.Upl_Duguje, u.Upl_Potrazuje, z.Ziz_Red_Br, "
              "z.Ziz_Br_Dok, z.Ziz_Datum, b.Zblg_Red_Br, b.Zblg_Br_Dok, b.Zblg_Datum, "
              "CAST(NULL AS VARCHAR(20)) AS Zkp_Br_Dok, CAST(NULL AS TIMESTAMP) AS Zkp_Datum "
              "FROM Uplate u LEFT JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id "
              "LEFT JOIN Zag_Izv z ON z.Ziz_Id = si.Ziz_Id "
              "LEFT JOIN Stv_Blag sb ON sb.Sblg_Id = u.Sblg_Id "
              "LEFT JOIN Zag_Blag b ON b.Zblg_Id = sb.Zblg_Id WHERE ") +
                (uslovi.isEmpty() ? s("1 = 0") : s("(") + uslovi.join(s(" OR ")) + s(")")) +
                (kompenzacije.isEmpty() ? QString()
                                        : s(" UNION ALL ") + kompenzacije.join(s(" UNION ALL "))) +
                s(") x ORDER BY COALESCE(x.Ziz_Datum, x.Zblg_Datum, x.Zkp_Datum), x.Upl_Id"),
            v));
    });
    // The supplier's and the customer's list differ only in the column that names the invoice, so
    // both have the same columns and order.
    regUplateProcedures("s_Uplate_Dobavljaca_Za_Kursne_Razlike",
                        [](PozivProcedure& p) { zaKursneRazlike(p, "Zur_Id", "@ZurId"); });
    regUplateProcedures("s_Uplate_Kupca_Za_Kursne_Razlike",
                        [](PozivProcedure& p) { zaKursneRazlike(p, "Zir_Id", "@ZirId"); });
}

}  // namespace zorel::finance::uplate
