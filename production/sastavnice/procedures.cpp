// The procedures of the bills of materials. A product's bills come lowest ordinal first, so
// that the first row is the bill a caller takes.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "production/sastavnice/Sastavnice.h"

namespace zorel::production::sastavnice {
namespace {

using namespace ParametriProcedure;

void regSastavniceProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(s(ime), std::move(p));
}

// Callers append their WHERE straight to this text, so it must end with a space. The left joins
// keep a bill whose article or unit is missing, with those columns empty.
const char* kZaglavlje =
    "SELECT z.Zs_Id, z.Rob_Id, z.Zs_Red_Br, r.Rob_Sifra, r.Rob_NAZIV, j.Jm_Oznaka, "
    "z.Zs_Kolicina, z.Zs_Naziv, r.Tr_Id, z.Zs_Napomena, z.Zs_Poslovna_Tajna FROM Zag_Sast z "
    "LEFT JOIN Roba r ON r.Rob_Id = z.Rob_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id ";

// An operation line shows its operation's unit.
const char* kStavkeSastavniceProcedures =
    "SELECT s.Ss_Id, s.Zs_Id, s.Rob_Id, s.Op_Id, s.Ss_Red_Br, r.Rob_Sifra, r.Rob_NAZIV, "
    "o.Op_Naziv AS Op_NAZIV, COALESCE(jr.Jm_Oznaka, jo.Jm_Oznaka) AS Jm_Oznaka, s.Ss_Kolicina, "
    "s.Ss_Skart_Procenat FROM Stv_Sast s LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Operacije o ON o.Op_Id = s.Op_Id "
    "LEFT JOIN Jedinice_Mere jr ON jr.Jm_Id = r.Jm_Id "
    "LEFT JOIN Jedinice_Mere jo ON jo.Jm_Id = o.Jm_Id ";

// The bills of the firm, of one product when @RobId is above 0; secret ones only when asked.
RecordSet lista(const PozivProcedure& p, bool iTajne) {
    // This one flag decides both the bound value and the condition in the text, so the :RobId
    // placeholder and its value come and go together.
    const bool jedan = p.pInt(s("RobId")) > 0;
    Sql::Vezivanja v{ceo(p, "KomId")};
    if (jedan) v.push_back(ceo(p, "RobId"));
    // Zs_Id settles equal ordinals. The order must stay the same as in prvaSastavnica, or the
    // first row of a list and the costed bill could differ.
    return p.upit(s(kZaglavlje) + s("WHERE z.Kom_Id = :KomId") +
                      (jedan ? s(" AND z.Rob_Id = :RobId") : QString()) +
                      (iTajne ? QString() : s(" AND z.Zs_Poslovna_Tajna = 0")) +
                      s(" ORDER BY z.Zs_Red_Br, z.Zs_Id"),
                  v);
}

// A statement that returned no id gives -1, which callers can tell from a real one.
void izlazIliMinus(PozivProcedure& p, const QVariant& v) {
    p.postaviIzlaz(v.isNull() ? QVariant(-1) : v);
}

}  // namespace

// For bills with id 4 at ordinal 2, and ids 9 and 7 both at ordinal 1, the result is 7; if 7 is
// secret and iTajne is false, it is 9. No match gives a null value, which toInt turns into 0.
int prvaSastavnica(const QSqlDatabase& db, int komId, int robId, bool iTajne) {
    return Sql::skalar(db,
                       s("SELECT Zs_Id FROM Zag_Sast WHERE Kom_Id = :k AND Rob_Id = :r") +
                           (iTajne ? QString() : s(" AND Zs_Poslovna_Tajna = 0")) +
                           s(" ORDER BY Zs_Red_Br, Zs_Id LIMIT 1"),
                       {{s("k"), komId}, {s("r"), robId}})
        .toInt();
}

void registrujProcedure() {
    regSastavniceProcedures("s_Zag_Sast_Lista", [](PozivProcedure& p) {
        p.vratiSkup(lista(p, p.p(s("VidetiITajnovite")).toBool()));
    });
    // Passes true whatever the sign-in may see, so a check also meets the secret bills.
    regSastavniceProcedures("s_Zag_Sast_Lista_Za_Proveru",
                            [](PozivProcedure& p) { p.vratiSkup(lista(p, true)); });
    regSastavniceProcedures("s_Zag_Sast_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kZaglavlje) + s("WHERE z.Zs_Id = :ZsId"), {ceo(p, "ZsId")}));
    });
    regSastavniceProcedures("s_Zag_Sast_Dodaj", [](PozivProcedure& p) {
        // RETURNING hands back the new id from the insert itself, so no second query has to look
        // for it.
        izlazIliMinus(p, p.skalar(s("INSERT INTO Zag_Sast (Kom_Id, Rob_Id, Zs_Red_Br, Zs_Kolicina, "
                                    "Zs_Naziv, Zs_Napomena, Zs_Poslovna_Tajna) VALUES (:KomId, "
                                    ":RobId, :RedBr, :Kolicina, :Naziv, :Napomena, "
                                    ":PoslovnaTajna) RETURNING Zs_Id"),
                                  {ceo(p, "KomId"), id(p, "RobId"), ceo(p, "RedBr"),
                                   broj(p, "Kolicina"), tekst(p, "Naziv", 100),
                                   tekst(p, "Napomena", 250), logicki(p, "PoslovnaTajna")}));
    });
    regSastavniceProcedures("s_Zag_Sast_Izmeni", [](PozivProcedure& p) {
        // Kom_Id is not among the columns set, so a bill stays with the firm it was added for.
        p.izvrsi(s("UPDATE Zag_Sast SET Rob_Id = :RobId, Zs_Red_Br = :RedBr, Zs_Kolicina = "
                   ":Kolicina, Zs_Naziv = :Naziv, Zs_Napomena = :Napomena, Zs_Poslovna_Tajna = "
                   ":PoslovnaTajna WHERE Zs_Id = :ZsId"),
                 {id(p, "RobId"), ceo(p, "RedBr"), broj(p, "Kolicina"), tekst(p, "Naziv", 100),
                  tekst(p, "Napomena", 250), logicki(p, "PoslovnaTajna"), ceo(p, "ZsId")});
    });
    // The bill goes with its lines.
    regSastavniceProcedures("s_Zag_Sast_Brisi", [](PozivProcedure& p) {
        // Lines go first, so there is no point at which lines exist whose bill is already gone.
        p.izvrsi(s("DELETE FROM Stv_Sast WHERE Zs_Id = :ZsId"), {ceo(p, "ZsId")});
        p.izvrsi(s("DELETE FROM Zag_Sast WHERE Zs_Id = :ZsId"), {ceo(p, "ZsId")});
    });
    regSastavniceProcedures("s_Stv_Sast_Lista", [](PozivProcedure& p) {
        // Ss_Id keeps lines with equal ordinals in a steady order from one reading to the next.
        p.vratiSkup(p.upit(s(kStavkeSastavniceProcedures) +
                               s("WHERE s.Zs_Id = :ZsId ORDER BY s.Ss_Red_Br, s.Ss_Id"),
                           {ceo(p, "ZsId")}));
    });
    regSastavniceProcedures("s_Stv_Sast_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s(kStavkeSastavniceProcedures) + s("WHERE s.Ss_Id = :SsId"), {ceo(p, "SsId")}));
    });
    // The id a line does not carry is stored empty.
    regSastavniceProcedures("s_Stv_Sast_Dodaj", [](PozivProcedure& p) {
        // The article and the operation go through id because either may be empty; the bill goes
        // through ceo because a line belongs to one.
        izlazIliMinus(p, p.skalar(s("INSERT INTO Stv_Sast (Zs_Id, Rob_Id, Op_Id, Ss_Red_Br, "
                                    "Ss_Kolicina, Ss_Skart_Procenat) VALUES (:ZsId, :RobId, :OpId, "
                                    ":RedBr, :Kolicina, :SkartProcenat) RETURNING Ss_Id"),
                                  {ceo(p, "ZsId"), id(p, "RobId"), id(p, "OpId"), ceo(p, "RedBr"),
                                   broj(p, "Kolicina"), broj(p, "SkartProcenat")}));
    });
    regSastavniceProcedures("s_Stv_Sast_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Stv_Sast SET Rob_Id = :RobId, Op_Id = :OpId, Ss_Red_Br = :RedBr, "
                   "Ss_Kolicina = :Kolicina, Ss_Skart_Procenat = :SkartProcenat "
                   "WHERE Ss_Id = :SsId"),
                 {id(p, "RobId"), id(p, "OpId"), ceo(p, "RedBr"), broj(p, "Kolicina"),
                  broj(p, "SkartProcenat"), ceo(p, "SsId")});
    });
    regSastavniceProcedures("s_Stv_Sast_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stv_Sast WHERE Ss_Id = :SsId"), {ceo(p, "SsId")});
    });
    // The cost of @Kolicina of the product by its first bill, secret or not: each material at
    // its gross quantity times its average purchase price over the firm's positions, weighted
    // by the quantity each holds (the plain average of the positions that carry a price when
    // none holds any), each operation at its price times its quantity, per the bill's yield.
    // 0 without a bill.
    regSastavniceProcedures("s_Stv_Sast_Daj_Cenu_Kostanja", [](PozivProcedure& p) {
        const int komId = p.pInt(s("KomId"));
        // Secret bills are included here, so the cost price does not depend on who is signed in.
        const int zsId = prvaSastavnica(p.db(), komId, p.pInt(s("RobId")), true);
        // The output is set before leaving, so the caller gets a definite 0 and not an unset
        // value.
        if (zsId <= 0) {
            p.postaviIzlaz(0.0);
            return;
        }
        // The quantity of product the lines are given for; the total below is divided by it.
        const double prinos =
            p.skalar(s("SELECT Zs_Kolicina FROM Zag_Sast WHERE Zs_Id = :z"), {{s("z"), zsId}})
                .toDouble();
        // Positions holding 10 at 5 and 30 at 7 give (50 + 210) / 40 = 6.5. Only positions with
        // stock above 0 enter the first average, so its divisor cannot be 0; with none, its sums
        // are null and COALESCE takes the plain average. A weighted average of 0 is not null and
        // stays. The firm is bound as k and k2, one name for each place in the statement.
        RecordSet rs = p.upit(
            s("SELECT s.Rob_Id, s.Ss_Kolicina, s.Ss_Skart_Procenat, o.Op_Cena, "
              "COALESCE((SELECT SUM((l.Slg_Kol_Ul - l.Slg_Kol_Izl) * l.Slg_Pros_Cen) / "
              "SUM(l.Slg_Kol_Ul - l.Slg_Kol_Izl) FROM Stv_Lag l JOIN Zag_Lag g ON g.Zlg_Id = "
              "l.Zlg_Id WHERE g.Kom_Id = :k AND l.Rob_Id = s.Rob_Id AND l.Slg_Kol_Ul - "
              "l.Slg_Kol_Izl > 0), (SELECT AVG(l.Slg_Pros_Cen) FROM Stv_Lag l JOIN Zag_Lag g ON "
              "g.Zlg_Id = l.Zlg_Id WHERE g.Kom_Id = :k2 AND l.Rob_Id = s.Rob_Id AND "
              "l.Slg_Pros_Cen <> 0)) AS Pros_Cen FROM Stv_Sast s "
              "LEFT JOIN Operacije o ON o.Op_Id = s.Op_Id WHERE s.Zs_Id = :z"),
            {{s("k"), komId}, {s("k2"), komId}, {s("z"), zsId}});
        double cena = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            const double kolicina = rs.value(s("Ss_Kolicina")).toDouble();
            // An empty Rob_Id reads as 0 and marks an operation line. Scrap is added to materials
            // only; an operation's scrap has no effect on the cost. A missing price reads as 0, so
            // such a line adds nothing.
            if (rs.value(s("Rob_Id")).toInt() > 0)
                cena += bruto(kolicina, rs.value(s("Ss_Skart_Procenat")).toDouble()) *
                        rs.value(s("Pros_Cen")).toDouble();
            else
                cena += kolicina * rs.value(s("Op_Cena")).toDouble();
        }
        // With a yield of 10, a material line of 2 with 10 % scrap at 5 costs 11 and an operation
        // of 3 at 4 costs 12; for 20 pieces the result is 23 / 10 * 20 = 46. A yield of 0 or less
        // gives 0 instead of a division by it.
        p.postaviIzlaz(prinos > 0 ? cena / prinos * p.pDouble(s("Kolicina")) : 0.0);
    });
}

}  // namespace zorel::production::sastavnice
