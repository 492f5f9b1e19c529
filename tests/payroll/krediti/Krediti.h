// The start of the loan tests: the salary fixture, a creditor and loans written as plain rows.
#pragma once
#include "tests/payroll/plate/Plate.h"

namespace zorel::test {

// Adds loan rows to the salary fixture with direct INSERTs, so tests can set up states without
// going through the classes they check. A creditor comes first, then a group loan or a person's
// loan naming it, then instalments naming the loan and a run. The inserting helpers return the new
// key, which the next helper takes.
class KreditiDb : public PlateDb {
  protected:
    // The code is the highest key plus one as text; COALESCE makes it '1' when the table is empty.
    int kreditor(const char* naziv) {
        return id(
            "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PDV) SELECT CAST(COALESCE(MAX(Pl_Id), "
            "0) + 1 AS VARCHAR(5)), :n, 0 "
            "FROM Pravna_Lica RETURNING Pl_Id",
            {{QStringLiteral("n"), QString::fromUtf8(naziv)}});
    }
    // A firm other than 1 is added before the row that refers to it.
    int grupni(int plId, int redBr, const QDate& datum, const char* naziv, int komId = 1) {
        if (komId != 1) dodajFirmu(db(), komId);
        return id(
            "INSERT INTO Grupni_Krediti (Kom_Id, Pl_Id, Gkr_Red_Br, Gkr_Datum, Gkr_Naziv) "
            "VALUES (:k, :p, :r, :d, :n) RETURNING Gkr_Id",
            {{QStringLiteral("k"), komId},
             {QStringLiteral("p"), plId},
             {QStringLiteral("r"), redBr},
             {QStringLiteral("d"), datum.startOfDay()},
             {QStringLiteral("n"), QString::fromUtf8(naziv)}});
    }
    // Loans name the person (Fl_Id), not the employment (Rad_Id), so the employment's key is
    // translated here.
    int flRadnika(int radId) {
        return id("SELECT Fl_Id FROM Radi WHERE Rad_Id = :r", {{QStringLiteral("r"), radId}});
    }
    // A loan of the person in firm `komId` with its total and remaining debt.
    int kredit(int flId, int plId, double ukupno, double preostalo, int gkrId = 0, int komId = 1) {
        if (komId != 1) dodajFirmu(db(), komId);
        // A gkrId of 0 is stored as NULL, meaning no group loan. Ordinal, date, partija and months
        // are the same for all loans made here.
        return id(
            "INSERT INTO Krediti_Radnika (Kom_Id, Kr_Red_Br, Kr_Datum, Kr_Partija, Pl_Id, "
            "Fl_Id, Gkr_Id, Nik_Id, Kr_Ukupan_Dug, Kr_Preostali_Dug, Kr_Ukupno_Meseci, "
            "Kr_Preostalo_Meseci) VALUES (:k, 1, :d, 'P-1', :p, :f, :g, 1, :u, :o, 3, 3) "
            "RETURNING Kr_Id",
            {{QStringLiteral("k"), komId},
             {QStringLiteral("d"), QDate(2026, 1, 5).startOfDay()},
             {QStringLiteral("p"), plId},
             {QStringLiteral("f"), flId},
             {QStringLiteral("g"), gkrId > 0 ? QVariant(gkrId) : QVariant()},
             {QStringLiteral("u"), ukupno},
             {QStringLiteral("o"), preostalo}});
    }
    // The run and the loan must already exist as keys of the caller.
    int rata(int opId, int krId, double iznos) {
        return id(
            "INSERT INTO Uplate_Rata_Kredita (Op_Id, Kr_Id, Urk_Iznos) VALUES (:o, :k, "
            ":i) RETURNING Urk_Id",
            {{QStringLiteral("o"), opId},
             {QStringLiteral("k"), krId},
             {QStringLiteral("i"), iznos}});
    }
};

}  // namespace zorel::test
