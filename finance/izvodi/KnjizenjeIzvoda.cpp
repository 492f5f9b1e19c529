/*
 * Turns a bank statement into a ledger voucher and back. registrujKnjizenje must run first: it
 * puts formirajNalog into the procedure catalogue and knjizneVrednosti under document code "I".
 * Proknjizi then forms the voucher with the partners' lines, hands it to the document engine for
 * the bank-account side and commits both together; Rasknjizi leaves the removal to the same
 * engine.
 */
#include "finance/izvodi/KnjizenjeIzvoda.h"

#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "ledger/nalozi/Numeracija.h"
#include "stock/dokumenti/clsDokument.h"

#include <algorithm>
#include <exception>
#include "data/Tekst.h"

namespace zorel::izvodi {
namespace {

const QString kNaslovKnjizenjeIzvoda = QStringLiteral("Izvod");

// Turns an id of 0 into null, so the voucher line holds no reference to a partner or person that
// does not exist.
QVariant idIliNull(const QVariant& v) { return v.toInt() > 0 ? v : QVariant(); }

void formirajNalog(PozivProcedure& p) {
    const int zizId = p.pInt(s("@ZizId"));
    // Set before the checks, so that each early return reports 0, no voucher.
    p.postaviIzlaz(0);
    const RecordSet z =
        p.upit(s("SELECT Kom_Id, Ziz_Br_Dok, Ziz_Datum FROM Zag_Izv WHERE Ziz_Id = :Id"),
               {{s("Id"), zizId}});
    if (z.Eof()) return;
    const Sql::Vezivanja id{{s("Id"), zizId}};
    // One line without an account refuses the whole statement; a statement without lines passes
    // this check.
    if (p.skalar(s("SELECT COUNT(*) FROM Stv_Izv WHERE Ziz_Id = :Id AND Kon_Id IS NULL"), id)
            .toInt() > 0)
        return;
    // MIN gives one row in every case: the lowest id if the code repeats, null and so 0 if it is
    // missing.
    const int dokId =
        p.skalar(s("SELECT MIN(Dok_Id) FROM Dokument WHERE Dok_Oznaka = 'I'")).toInt();
    if (dokId <= 0) return;
    const QVariant datum = z.value(s("Ziz_Datum"));
    const int zknId =
        p.skalar(
             s("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, Zkn_Dat_Dok, "
               "Zkn_Dat_Knj, Dok_Ident, Zkn_Proknjizeno) VALUES (:Kom, :Dok, :Rb, :Br, :Dat, "
               ":Dat, :Ident, 0) RETURNING Zkn_Id"),
             {{s("Kom"), z.value(s("Kom_Id"))},
              {s("Dok"), dokId},
              {s("Rb"), NumeracijaNaloga::SledeciRedniBroj(NumeracijaNaloga::Opseg::TekucaGodina)},
              {s("Br"), z.value(s("Ziz_Br_Dok")).toString().left(20)},
              {s("Dat"), datum},
              {s("Ident"), zizId}})
            .toInt();
    RecordSet l = p.upit(s("SELECT Kon_Id, Pl_Id, Fl_Id, Siz_Duguje, Siz_Potrazuje, Siz_Napomena "
                           "FROM Stv_Izv WHERE Ziz_Id = :Id ORDER BY Siz_Red_Br, Siz_Id"),
                         id);
    // Voucher lines are numbered afresh: statement ordinals 2, 5 and 9 become 1, 2 and 3.
    int rb = 0;
    for (; !l.Eof(); l.MoveNext())
        p.izvrsi(s("INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Pl_Id, Fl_Id, Skn_Duguje, "
                   "Skn_Potrazuje, Skn_Napomena) VALUES (:Zkn, :Rb, :Kon, :Pl, :Fl, :Dug, :Pot, "
                   ":Nap)"),
                 {{s("Zkn"), zknId},
                  {s("Rb"), ++rb},
                  {s("Kon"), l.value(s("Kon_Id"))},
                  {s("Pl"), idIliNull(l.value(s("Pl_Id")))},
                  {s("Fl"), idIliNull(l.value(s("Fl_Id")))},
                  {s("Dug"), ZaokruziNaParno(l.value(s("Siz_Duguje")).toDouble(), 2)},
                  {s("Pot"), ZaokruziNaParno(l.value(s("Siz_Potrazuje")).toDouble(), 2)},
                  {s("Nap"), l.value(s("Siz_Napomena")).toString().left(50)}});
    p.postaviIzlaz(zknId);
}

// The sides are crossed, since money received raises the bank account: lines paying out 300 and
// receiving 1000 give DUGUJE 1000 and POTRAZUJE 300. With the partners' lines, 300 debit and 1000
// credit, the voucher then has 1300 on each side. A statement without lines gives two zeros.
KnjizneVrednosti::Vrednosti knjizneVrednosti(const QSqlDatabase& db, int zizId) {
    KnjizneVrednosti::Vrednosti v;
    const RecordSet z = Sql::upit(
        db,
        s("SELECT z.Tr_Id, (SELECT SUM(si.Siz_Duguje) FROM Stv_Izv si WHERE si.Ziz_Id = "
          "z.Ziz_Id) AS Duguje, (SELECT SUM(si.Siz_Potrazuje) FROM Stv_Izv si WHERE si.Ziz_Id = "
          "z.Ziz_Id) AS Potrazuje FROM Zag_Izv z WHERE z.Ziz_Id = :Id"),
        {{s("Id"), zizId}});
    if (z.Eof()) return v;
    const int trId = z.value(s("Tr_Id")).toInt();
    KnjizneVrednosti::dodaj(v, {.element = s("TEKUCI RACUN - DUGUJE"),
                                .vrednost = ZaokruziNaParno(z.value(s("Potrazuje")).toDouble(), 2),
                                .tracId = trId});
    KnjizneVrednosti::dodaj(v, {.element = s("TEKUCI RACUN - POTRAZUJE"),
                                .vrednost = ZaokruziNaParno(z.value(s("Duguje")).toDouble(), 2),
                                .tracId = trId});
    return v;
}

}  // namespace

void registrujKnjizenje() {
    KatalogProcedura::registruj(s("s_Zag_Izv_Formiraj_KN"), formirajNalog);
    dokumenti::registruj({.kod = s("I"), .knjizneVrednosti = knjizneVrednosti});
}

int Proknjizi(int zizId, bool devizni) {
    clsZaglavljeIzvoda z;
    if (!z.PostaviSvojstva(zizId) || z.blnProknjizeno) return 0;
    // Both live outside the try because the message and the result below depend on how far the run
    // came.
    int nalog = 0, zkn = 0;
    try {
        Transakcija t;
        nalog = z.FormirajKnjizniNalog(zizId);
        if (nalog > 0)
            zkn = clsDokument().Proknjizi_U_Finansijsko(s("I"), zizId, z.strBrdok, s("Ziz_Id"),
                                                        s("Ziz_Proknjizeno"), z.datDatum, nalog);
        // An engine that posted nothing said why; the formed voucher goes with the rollback.
        if (zkn > 0)
            t.Potvrdi();
        else
            t.Odbaci();
    } catch (const std::exception&) {
        zkn = 0;
    }
    // Only a voucher that was not formed is reported here; with nalog above 0 a posting that
    // failed returns 0 and this function shows nothing.
    if (nalog <= 0)
        modOpsti::PrikaziGresku(
            kNaslovKnjizenjeIzvoda,
            devizni ? s("Gre{ka pri knjizenju")
                    : s("Gre{ka pri knjizenju. Verovatno imate neiskontiranih stavki."));
    return std::max(zkn, 0);
}

bool Rasknjizi(int zizId) {
    clsZaglavljeIzvoda z;
    // An unknown statement gives false without a message.
    if (!z.PostaviSvojstva(zizId)) return false;
    if (!z.blnProknjizeno) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovKnjizenjeIzvoda, s("Dokument nije proknji`en"));
        return false;
    }
    return clsDokument().Rasknjizi_Iz_Finansijskog(s("I"), zizId, z.strBrdok, s("Ziz_Id"),
                                                   s("Ziz_Proknjizeno"));
}

}  // namespace zorel::izvodi
