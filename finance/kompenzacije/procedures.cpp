// The procedures of set-offs (Zag_Komp, Stv_Komp, the two offer lists) and of special closings
// (Zatvaranja).
//
// Open amounts as the offer lists give them: an incoming invoice's credit is its value plus the
// credits of its payment links, its debit the debits of its links plus what the other set-offs
// that are posted (Zkp_Proknjizeno) settle of it (ZatvaranjaKompenzacije.h); an outgoing invoice
// the other way round. The current set-off's own line is left out of both, so the open amount is
// what it may take.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/kompenzacije/ZatvaranjaKompenzacije.h"

namespace zorel::finance::kompenzacije {
namespace {

// Bind names are written without the colon they have in the SQL text: v("k", ...) fills :k.
Sql::Vez v(const char* ime, const QVariant& x) { return {QLatin1String(ime), x}; }
// Takes the parameter's name without its "@", which is added here.
int ceoKompenzacijeProcedures(const PozivProcedure& p, const char* ime) {
    return p.pInt(s("@") + QLatin1String(ime));
}
// An id of 0 or less becomes NULL, so a partner or invoice that was not chosen is stored as no
// reference instead of a key 0 that matches no record.
QVariant idKompenzacijeProcedures(const PozivProcedure& p, const char* ime) {
    const int x = ceoKompenzacijeProcedures(p, ime);
    return x > 0 ? QVariant(x) : QVariant();
}
// True is stored as -1 and false as 0. Conditions on such a flag therefore have to test <> 0, as
// the offer lists do, and not = 1.
QVariant logickiKompenzacijeProcedures(const PozivProcedure& p, const char* ime) {
    return p.p(s("@") + QLatin1String(ime)).toBool() ? -1 : 0;
}

void regKompenzacijeProcedures(const char* ime, Procedura f) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(f));
}

// n is the number of rows a statement touched. An UPDATE or DELETE on an unknown id is no error in
// SQL, so without this check the caller would be told of success although nothing changed.
void nePostoji(const char* procedura, int n) {
    if (n == 0) throw Greska(QLatin1String(procedura), s("Zapis ne postoji."));
}

// ---- set-offs

// A line is on the buyer's side when it names an outgoing invoice, else on the supplier's.
const char* const kIzlazna = "COALESCE(s.Zir_Id, 0) > 0";

// The query the list and the single view share; the note is added for the view. A line with 100
// and no Zir_Id plus one with 60 and Zir_Id 7 give Vrednost_Ur 100 and Vrednost_Ir 60. The
// COALESCE in the condition matters: NOT of a bare NULL comparison would drop the first line from
// both sums. A side without lines gives NULL, not 0. The text ends in a space because callers
// append their WHERE to it.
QString zaglavlja(bool saNapomenom) {
    return s("SELECT z.Zkp_Id, z.Pl_Id_Dobavljac, z.Pl_Id_Kupac, z.Zkp_Red_Br, z.Zkp_Br_Dok, "
             "z.Zkp_Datum, d.Pl_Naziv AS Dobavljac, k.Pl_Naziv AS Kupac, (SELECT "
             "SUM(s.Skp_Iznos) FROM Stv_Komp s WHERE s.Zkp_Id = z.Zkp_Id AND NOT (") +
           QLatin1String(kIzlazna) +
           s(")) AS Vrednost_Ur, (SELECT SUM(s.Skp_Iznos) FROM Stv_Komp s WHERE s.Zkp_Id = "
             "z.Zkp_Id AND ") +
           QLatin1String(kIzlazna) +
           s(") AS Vrednost_Ir, z.Zkp_Proknjizeno, z.Zkp_Proknjizeno_Fin") +
           (saNapomenom ? s(", z.Zkp_Napomena") : QString()) +
           s(" FROM Zag_Komp z LEFT JOIN Pravna_Lica d ON d.Pl_Id = z.Pl_Id_Dobavljac LEFT JOIN "
             "Pravna_Lica k ON k.Pl_Id = z.Pl_Id_Kupac ");
}

// The binds insert and update have in common. The caller must still add the one that differs, :k
// for the firm or :id for the set-off. Texts are cut here to 20 and 250 characters.
Sql::Vezivanja zaglavljeKompenzacijeProcedures(const PozivProcedure& p) {
    return {v("Dob", idKompenzacijeProcedures(p, "PlIdDobavljac")),
            v("Kup", idKompenzacijeProcedures(p, "PlIdKupac")),
            v("RedBr", ceoKompenzacijeProcedures(p, "RedBr")),
            v("BrDok", p.pText(s("@BrDok")).left(20)),
            v("Datum", p.pNull(s("@Datum"))),
            v("Napomena", p.pText(s("@Napomena")).left(250))};
}

// The names that turn the one offer query into its incoming or outgoing form. They are pasted into
// the SQL text rather than bound, so they must be fixed names from the code, as in the two
// registrations below.
struct Strana {
    const char* tabela;   // Zu_Rac
    const char* kljuc;    // Zur_Id
    const char* prefiks;  // Zur
    const char* dok;      // UR
    // Decides on which side the invoice's own value stands, and so which way round the open amount
    // is subtracted.
    bool izlazna;
};

// One side's offer: the partner's invoices not settled to the cent, and every invoice already
// on the set-off (binds :k, :p, :z).
QString ponudaKompenzacijeProcedures(const Strana& st) {
    // The local idKompenzacijeProcedures is the name of the key column and hides the function of
    // the same name within this body.
    const QString t = QLatin1String(st.tabela), idKompenzacijeProcedures = QLatin1String(st.kljuc),
                  x = QLatin1String(st.prefiks);
    // Picks the settlements of this side from those of the other set-offs; their rows go under the
    // alias s, which the condition expects.
    const QString strana = st.izlazna ? QString(QLatin1String(kIzlazna))
                                      : QString(s("NOT (") + QLatin1String(kIzlazna) + s(")"));
    // Value and links on the invoice's own side, the other set-offs on the opposite one.
    const QString duguje = st.izlazna ? s("COALESCE(r.%1_Vrednost, 0) + COALESCE(u.D, 0)").arg(x)
                                      : s("COALESCE(u.D, 0) + COALESCE(o.I, 0)");
    const QString potrazuje = st.izlazna
                                  ? s("COALESCE(u.P, 0) + COALESCE(o.I, 0)")
                                  : s("COALESCE(r.%1_Vrednost, 0) + COALESCE(u.P, 0)").arg(x);
    // Links (u) and other set-offs (o) are summed per invoice before they are joined, so several
    // payments do not multiply the invoice's row. Incoming invoice of 1000, links with debit 300,
    // other posted set-offs 200: Duguje 500, Potrazuje 1000, open 500. Less than half a cent
    // counts as settled: 0.004 drops out, 0.005 stays. Each piece of text has its own arg call, so
    // %1 and %2 mean different names from piece to piece.
    return s("SELECT * FROM (SELECT k.Skp_Id, r.%1, k.Pis_Id, '%3' AS Dok, r.%2_Red_Br AS "
             "Red_Br, r.%2_Br_Dok AS Br_Dok, r.%2_Datum AS Datum, r.%2_Valuta AS Valuta, ")
               .arg(idKompenzacijeProcedures, x, QLatin1String(st.dok)) +
           duguje + s(" AS Duguje, ") + potrazuje +
           s(" AS Potrazuje, COALESCE(k.Skp_Iznos, 0) AS Skp_Iznos FROM %1 r LEFT JOIN (SELECT "
             "x.%2, SUM(COALESCE(x.Upl_Duguje, 0)) AS D, SUM(COALESCE(x.Upl_Potrazuje, 0)) AS "
             "P FROM Uplate x JOIN %1 y ON y.%2 = x.%2 WHERE y.Kom_Id = :k AND y.Pl_Id = :p "
             "GROUP BY x.%2) u ON u.%2 = r.%2 LEFT JOIN (SELECT s.%2, SUM(s.Iznos) AS I FROM (")
               .arg(t, idKompenzacijeProcedures) +
           ZatvaranjaKompenzacije::sql(
               s("z.Kom_Id = :k AND z.Zkp_Proknjizeno <> 0 AND z.Zkp_Id <> :z")) +
           s(") s WHERE ") + strana +
           s(" GROUP BY s.%1) o ON o.%1 = r.%1 LEFT JOIN Stv_Komp k ON k.Zkp_Id = :z AND k.%1 = "
             "r.%1 WHERE r.Kom_Id = :k AND r.Pl_Id = :p) i WHERE i.Skp_Id IS NOT NULL OR "
             "ABS(i.%2) >= 0.005 ORDER BY i.Datum, i.Red_Br, i.%1")
               .arg(idKompenzacijeProcedures,
                    st.izlazna ? s("Duguje - i.Potrazuje") : s("Potrazuje - i.Duguje"));
}

// For a set-off id of 0 no line joins and no other set-off is left out, so the list holds just the
// partner's open invoices.
void ponude(PozivProcedure& p, const Strana& st) {
    p.vratiSkup(
        p.upit(ponudaKompenzacijeProcedures(st), {v("k", ceoKompenzacijeProcedures(p, "KomId")),
                                                  v("p", ceoKompenzacijeProcedures(p, "PlId")),
                                                  v("z", ceoKompenzacijeProcedures(p, "ZkpId"))}));
}

void kompenzacije() {
    // The id breaks ties between equal ordinals, which keeps the order stable from one call to the
    // next.
    regKompenzacijeProcedures("s_Zag_Komp_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavlja(false) + s("WHERE z.Kom_Id = :k ORDER BY z.Zkp_Red_Br, "
                                                "z.Zkp_Id"),
                           {v("k", ceoKompenzacijeProcedures(p, "KomId"))}));
    });
    regKompenzacijeProcedures("s_Zag_Komp_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavlja(true) + s("WHERE z.Zkp_Id = :id"),
                           {v("id", ceoKompenzacijeProcedures(p, "ZkpId"))}));
    });
    // A new set-off starts with both posted flags at 0, whatever the caller passes. The id from
    // RETURNING becomes the procedure's output.
    regKompenzacijeProcedures("s_Zag_Komp_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja b = zaglavljeKompenzacijeProcedures(p);
        b.push_back(v("k", ceoKompenzacijeProcedures(p, "KomId")));
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Zag_Komp (Kom_Id, Pl_Id_Dobavljac, Pl_Id_Kupac, Zkp_Red_Br, "
              "Zkp_Br_Dok, Zkp_Datum, Zkp_Napomena, Zkp_Proknjizeno, Zkp_Proknjizeno_Fin) VALUES "
              "(:k, :Dob, :Kup, :RedBr, :BrDok, :Datum, :Napomena, 0, 0) RETURNING Zkp_Id"),
            b));
    });
    // The firm and the two posted flags are not among the columns written, so changing a header
    // cannot move it to another firm or post it.
    regKompenzacijeProcedures("s_Zag_Komp_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja b = zaglavljeKompenzacijeProcedures(p);
        b.push_back(v("id", ceoKompenzacijeProcedures(p, "ZkpId")));
        nePostoji("s_Zag_Komp_Izmeni",
                  p.izvrsi(s("UPDATE Zag_Komp SET Pl_Id_Dobavljac = :Dob, Pl_Id_Kupac = :Kup, "
                             "Zkp_Red_Br = :RedBr, Zkp_Br_Dok = :BrDok, Zkp_Datum = :Datum, "
                             "Zkp_Napomena = :Napomena WHERE Zkp_Id = :id"),
                           b));
    });
    // The lines go with their set-off.
    regKompenzacijeProcedures("s_Zag_Komp_Brisi", [](PozivProcedure& p) {
        // Lines are removed before the header, so none is left pointing at a set-off that is gone.
        // Their count is not checked, since a set-off without lines is a normal case; an unknown
        // id shows at the second statement.
        const int zkp = ceoKompenzacijeProcedures(p, "ZkpId");
        p.izvrsi(s("DELETE FROM Stv_Komp WHERE Zkp_Id = :id"), {v("id", zkp)});
        nePostoji("s_Zag_Komp_Brisi",
                  p.izvrsi(s("DELETE FROM Zag_Komp WHERE Zkp_Id = :id"), {v("id", zkp)}));
    });
    // The set-off's own posted flag. Posting closes its documents: no more than is open of them.
    regKompenzacijeProcedures("s_Zag_Komp_Proknjizi", [](PozivProcedure& p) {
        // Has to come before the UPDATE: no result is read from Proveri, so a refusal can reach
        // the caller only as an exception, which keeps the flag from being written. Taking the
        // posting back skips the check, because it closes nothing further.
        if (p.p(s("@Proknjizeno")).toBool())
            ZatvaranjaKompenzacije::Proveri(p.db(), ceoKompenzacijeProcedures(p, "ZkpId"),
                                            s("s_Zag_Komp_Proknjizi"));
        // Zkp_Proknjizeno decides whether the set-off's lines count in the offer lists of other
        // set-offs; the ledger flag Zkp_Proknjizeno_Fin stays as it is.
        nePostoji("s_Zag_Komp_Proknjizi",
                  p.izvrsi(s("UPDATE Zag_Komp SET Zkp_Proknjizeno = :f WHERE Zkp_Id = :id"),
                           {v("f", logickiKompenzacijeProcedures(p, "Proknjizeno")),
                            v("id", ceoKompenzacijeProcedures(p, "ZkpId"))}));
    });

    // The header's ledger flag comes along with the line, so one read also tells whether its
    // set-off is posted to the ledger.
    regKompenzacijeProcedures("s_Stv_Komp_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT s.*, z.Zkp_Proknjizeno_Fin FROM Stv_Komp s JOIN Zag_Komp z "
                             "ON z.Zkp_Id = s.Zkp_Id WHERE s.Skp_Id = :id"),
                           {v("id", ceoKompenzacijeProcedures(p, "SkpId"))}));
    });
    // Ids that were not given are stored as NULL. Zir_Id alone then decides the side: with it the
    // line counts as outgoing, without it as incoming, even if Zur_Id is empty too.
    regKompenzacijeProcedures("s_Stv_Komp_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Stv_Komp (Zkp_Id, Zur_Id, Zir_Id, Pis_Id, "
              "Skp_Iznos) VALUES (:z, :ur, :ir, :pis, :i) RETURNING Skp_Id"),
            {v("z", ceoKompenzacijeProcedures(p, "ZkpId")),
             v("ur", idKompenzacijeProcedures(p, "ZurId")),
             v("ir", idKompenzacijeProcedures(p, "ZirId")),
             v("pis", idKompenzacijeProcedures(p, "PisId")), v("i", p.pDouble(s("@Iznos")))}));
    });
    // Invoice and payment ids passed along are not read; to settle another invoice the line has to
    // be deleted and added anew.
    regKompenzacijeProcedures("s_Stv_Komp_Izmeni", [](PozivProcedure& p) {
        nePostoji("s_Stv_Komp_Izmeni",
                  p.izvrsi(s("UPDATE Stv_Komp SET Skp_Iznos = :i WHERE Skp_Id = :id"),
                           {v("i", p.pDouble(s("@Iznos"))),
                            v("id", ceoKompenzacijeProcedures(p, "SkpId"))}));
    });
    regKompenzacijeProcedures("s_Stv_Komp_Brisi", [](PozivProcedure& p) {
        nePostoji("s_Stv_Komp_Brisi", p.izvrsi(s("DELETE FROM Stv_Komp WHERE Skp_Id = :id"),
                                               {v("id", ceoKompenzacijeProcedures(p, "SkpId"))}));
    });
    regKompenzacijeProcedures("s_Stv_Komp_UR_Za_Obracun_Lista", [](PozivProcedure& p) {
        ponude(p, {"Zu_Rac", "Zur_Id", "Zur", "UR", false});
    });
    // The mirror of the list above: an outgoing invoice of 800 with link credits of 250 and 150
    // from other posted set-offs gives Duguje 800, Potrazuje 400, open 400.
    regKompenzacijeProcedures("s_Stv_Komp_IR_Za_Obracun_Lista", [](PozivProcedure& p) {
        ponude(p, {"Zi_Rac", "Zir_Id", "Zir", "IR", true});
    });
}

// ---- special closings

QString zatvaranja(bool vidi) {
    // Left joins keep a closing that names no partner or invoice, and one without payment links
    // shows 0 for both link sums. The closing's own amounts and the sums of its links stay in
    // separate columns; the balance is not worked out here. The single view adds the invoice ids
    // and numbers and the note. The text ends in a space for the WHERE that follows.
    return s("SELECT z.Zatv_Id, z.Pl_Id, z.Zatv_Red_Br, z.Zatv_Br_Dok, p.Pl_Naziv, z.Zatv_Datum, "
             "z.Zatv_Valuta, z.Zatv_Duguje, z.Zatv_Potrazuje, ur.Zur_Red_Br, ir.Zir_Red_Br, "
             "COALESCE(u.D, 0) AS Duguje_Uplata, COALESCE(u.P, 0) AS Potrazuje_Uplata, "
             "z.Zatv_Dobavljac, z.Zatv_Kupac") +
           (vidi ? s(", z.Zur_Id, ur.Zur_Br_Dok, z.Zir_Id, ir.Zir_Br_Dok, z.Zatv_Napomena")
                 : QString()) +
           s(" FROM Zatvaranja z LEFT JOIN Pravna_Lica p ON p.Pl_Id = z.Pl_Id LEFT JOIN Zu_Rac ur "
             "ON ur.Zur_Id = z.Zur_Id LEFT JOIN Zi_Rac ir ON ir.Zir_Id = z.Zir_Id LEFT JOIN "
             "(SELECT x.Zatv_Id, SUM(COALESCE(x.Upl_Duguje, 0)) AS D, "
             "SUM(COALESCE(x.Upl_Potrazuje, 0)) AS P FROM Uplate x WHERE x.Zatv_Id IS NOT NULL "
             "GROUP BY x.Zatv_Id) u ON u.Zatv_Id = z.Zatv_Id ");
}

// Binds for insert and update alike; the caller adds :k or :id. A partner or invoice that was not
// chosen becomes NULL, which the left joins of the list allow for.
Sql::Vezivanja zatvaranje(const PozivProcedure& p) {
    return {v("Pl", idKompenzacijeProcedures(p, "PlId")),
            v("Ur", idKompenzacijeProcedures(p, "ZurId")),
            v("Ir", idKompenzacijeProcedures(p, "ZirId")),
            v("RedBr", ceoKompenzacijeProcedures(p, "RedBr")),
            v("BrDok", p.pText(s("@BrDok")).left(15)),
            v("Datum", p.pNull(s("@Datum"))),
            v("Valuta", p.pNull(s("@Valuta"))),
            v("Duguje", p.pDouble(s("@Duguje"))),
            v("Potrazuje", p.pDouble(s("@Potrazuje"))),
            v("Dob", logickiKompenzacijeProcedures(p, "Dobavljac")),
            v("Kup", logickiKompenzacijeProcedures(p, "Kupac")),
            v("Napomena", p.pText(s("@Napomena")).left(250))};
}

void posebnaZatvaranjaKompenzacijeProcedures() {
    // Invoice ids other than 0 narrow the list to the closings that name that invoice.
    regKompenzacijeProcedures("s_Zatvaranja_Lista", [](PozivProcedure& p) {
        // The condition and its binds grow together, so no name stands in the text without a
        // value. When both invoice ids are given, a closing must name both to be listed.
        QString w = s("WHERE z.Kom_Id = :k");
        Sql::Vezivanja b{v("k", ceoKompenzacijeProcedures(p, "KomId"))};
        if (const int ur = ceoKompenzacijeProcedures(p, "ZurId"); ur > 0) {
            w += s(" AND z.Zur_Id = :ur");
            b.push_back(v("ur", ur));
        }
        if (const int ir = ceoKompenzacijeProcedures(p, "ZirId"); ir > 0) {
            w += s(" AND z.Zir_Id = :ir");
            b.push_back(v("ir", ir));
        }
        p.vratiSkup(p.upit(zatvaranja(false) + w +
                               s(" ORDER BY z.Zatv_Datum, z.Zatv_Red_Br, "
                                 "z.Zatv_Id"),
                           b));
    });
    regKompenzacijeProcedures("s_Zatvaranja_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zatvaranja(true) + s("WHERE z.Zatv_Id = :id"),
                           {v("id", ceoKompenzacijeProcedures(p, "ZatvId"))}));
    });
    regKompenzacijeProcedures("s_Zatvaranja_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja b = zatvaranje(p);
        b.push_back(v("k", ceoKompenzacijeProcedures(p, "KomId")));
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Zatvaranja (Kom_Id, Pl_Id, Zur_Id, Zir_Id, Zatv_Red_Br, Zatv_Br_Dok, "
              "Zatv_Datum, Zatv_Valuta, Zatv_Duguje, Zatv_Potrazuje, Zatv_Dobavljac, Zatv_Kupac, "
              "Zatv_Napomena) VALUES (:k, :Pl, :Ur, :Ir, :RedBr, :BrDok, :Datum, :Valuta, "
              ":Duguje, :Potrazuje, :Dob, :Kup, :Napomena) RETURNING Zatv_Id"),
            b));
    });
    // Kom_Id is not written, so a closing stays with the firm it was added to.
    regKompenzacijeProcedures("s_Zatvaranja_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja b = zatvaranje(p);
        b.push_back(v("id", ceoKompenzacijeProcedures(p, "ZatvId")));
        nePostoji("s_Zatvaranja_Izmeni",
                  p.izvrsi(s("UPDATE Zatvaranja SET Pl_Id = :Pl, Zur_Id = :Ur, Zir_Id = :Ir, "
                             "Zatv_Red_Br = :RedBr, Zatv_Br_Dok = :BrDok, Zatv_Datum = :Datum, "
                             "Zatv_Valuta = :Valuta, Zatv_Duguje = :Duguje, Zatv_Potrazuje = "
                             ":Potrazuje, Zatv_Dobavljac = :Dob, Zatv_Kupac = :Kup, "
                             "Zatv_Napomena = :Napomena WHERE Zatv_Id = :id"),
                           b));
    });
    // The payment links that close it go with it.
    regKompenzacijeProcedures("s_Zatvaranja_Brisi", [](PozivProcedure& p) {
        // Links go before the closing they refer to. Finding none is normal for a closing nobody
        // has paid yet, so only the second count is checked.
        const int zatv = ceoKompenzacijeProcedures(p, "ZatvId");
        p.izvrsi(s("DELETE FROM Uplate WHERE Zatv_Id = :id"), {v("id", zatv)});
        nePostoji("s_Zatvaranja_Brisi",
                  p.izvrsi(s("DELETE FROM Zatvaranja WHERE Zatv_Id = :id"), {v("id", zatv)}));
    });
}

// ---- exchange differences of a partner's invoices

// A bound that is set (not invalid, not the zero date).
bool granica(const QDateTime& d) { return d.isValid() && d.date() > QDate(1899, 12, 30); }

// The lines of the firm's calculations on the partner's invoices of one side, dated within the
// period and due within the due range (an unset bound does not narrow), as open-item rows.
void kursneRazlike(PozivProcedure& p, bool kupac) {
    // Here too a local name hides the function idKompenzacijeProcedures; it holds the column that
    // ties a line to its invoice.
    const QString idKompenzacijeProcedures = kupac ? s("Zir_Id") : s("Zur_Id");
    const QString x = kupac ? s("Zir") : s("Zur");
    // The partner is matched on the line, not on the invoice. COALESCE makes a line without an
    // invoice of this side count as 0 and fall out.
    QString w =
        s("z.Kom_Id = :k AND s.Pl_Id = :p AND COALESCE(s.%1, 0) > 0").arg(idKompenzacijeProcedures);
    Sql::Vezivanja b{v("k", ceoKompenzacijeProcedures(p, "KomId")),
                     v("p", ceoKompenzacijeProcedures(p, "PlId"))};
    // Each entry gives the parameter, the column to compare, the operator and the bind name; %1
    // stands for Zir or Zur. With @Od and @DoValute set for a buyer, the condition gains " AND
    // z.Zokr_Datum >= :od AND r.Zir_Valuta <= :dv". Both ends of a range are included. A due bound
    // also drops rows whose invoice has no due date, as a comparison with NULL is not true.
    const struct {
        const char *par, *izraz, *op, *ime;
    } kGranice[] = {{"@Od", "z.Zokr_Datum", " >= ", "od"},
                    {"@Do", "z.Zokr_Datum", " <= ", "do"},
                    {"@OdValute", "r.%1_Valuta", " >= ", "ov"},
                    {"@DoValute", "r.%1_Valuta", " <= ", "dv"}};
    for (const auto& g : kGranice) {
        const QDateTime d = p.pDatum(QLatin1String(g.par));
        // An unset bound adds neither text nor bind; compared as the zero date, an unset upper
        // bound would empty the list.
        if (!granica(d)) continue;
        w += s(" AND ") + QLatin1String(g.izraz).arg(x) + QLatin1String(g.op) + s(":") +
             QLatin1String(g.ime);
        b.push_back({QLatin1String(g.ime), d});
    }
    // Both sides return the same columns, the id of the other side as NULL, so a reader can treat
    // supplier and buyer rows alike. The left join keeps a line whose invoice record is not found,
    // with an empty due date, as long as no due bound is set.
    p.vratiSkup(p.upit(
        s("SELECT z.Zokr_Datum AS Datum, r.%1_Valuta AS Valuta, 'OKR' AS Dok, z.Zokr_Red_Br AS "
          "Red_Br, z.Zokr_Br_Dok AS Br_Dok, COALESCE(s.Sokr_Duguje, 0) AS Duguje, "
          "COALESCE(s.Sokr_Potrazuje, 0) AS Potrazuje, %2 AS Zur_Id, NULL AS Pis_Id, %3 AS "
          "Zir_Id FROM Stv_Obracuni_Kursnih_Razlika s JOIN Zag_Obracuni_Kursnih_Razlika z ON "
          "z.Zokr_Id = s.Zokr_Id LEFT JOIN %4 r ON r.%1_Id = s.%1_Id WHERE ")
                .arg(x, kupac ? s("NULL") : s("s.Zur_Id"), kupac ? s("s.Zir_Id") : s("NULL"),
                     kupac ? s("Zi_Rac") : s("Zu_Rac")) +
            w + s(" ORDER BY z.Zokr_Datum, z.Zokr_Red_Br, s.Sokr_Id"),
        b));
}

}  // namespace

// Enters the procedures in the catalogue under the names that callers such as clsZatvaranje pass
// to DBAccess. It has to run before the first of those calls, and a renamed procedure must be
// renamed at its callers too.
void registrujProcedure() {
    kompenzacije();
    posebnaZatvaranjaKompenzacijeProcedures();
    // Supplier and buyer differ just in the flag: false reads lines with Zur_Id against Zu_Rac,
    // true those with Zir_Id against Zi_Rac.
    regKompenzacijeProcedures("s_Uplate_Kursne_Razlike_Dobavljaca",
                              [](PozivProcedure& p) { kursneRazlike(p, false); });
    regKompenzacijeProcedures("s_Uplate_Kursne_Razlike_Kupca",
                              [](PozivProcedure& p) { kursneRazlike(p, true); });
}

}  // namespace zorel::finance::kompenzacije
