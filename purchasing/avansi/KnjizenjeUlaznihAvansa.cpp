/*
 * Turns one stored advance into the amounts its voucher is booked from. The header gives the
 * total, and the cost rows, or the header itself when there are none, give the bases and the VAT.
 * Bases are rounded row by row and VAT once per rate, so their sum can miss the total by cents;
 * that difference is settled on the bases before anything is copied into the result. An advance
 * that is not found gives an empty result.
 */
#include "purchasing/avansi/KnjizenjeUlaznihAvansa.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"

#include <map>
#include "data/Tekst.h"

namespace zorel::knjigaUlaznihAvansa {

dokumenti::VrednostiDokumenta KnjizneVrednostiAvansa(const QSqlDatabase& db, int zuaId) {
    using modStandardneFunkcije::DajBrojPolja;
    KnjizneVrednosti::Vrednosti v;
    RecordSet z = Sql::upit(db,
                            s("SELECT Pl_Id, Por_Id, Tur_Id, Zua_Vrednost, Zua_Porez FROM Zua_Rac "
                              "WHERE Zua_Id = :Id"),
                            {{s("Id"), zuaId}});
    if (z.Eof()) return v;
    RecordSet t =
        Sql::upit(db,
                  s("SELECT Tur_Id, Tr_Id, Por_Id, Uat_Iznos AS Iznos, COALESCE(Uat_Porez, "
                    "0) AS Porez FROM UR_Avansni_Troskovi WHERE Zua_Id = :Id ORDER BY "
                    "Uat_Id"),
                  {{s("Id"), zuaId}});
    // The header is read again under the same column names as a cost row, so the loop below needs
    // no second branch. Its NULL Tr_Id becomes 0 through toInt.
    if (t.Eof())
        t = Sql::upit(db,
                      s("SELECT Tur_Id, NULL AS Tr_Id, Por_Id, Zua_Vrednost AS Iznos, "
                        "COALESCE(Zua_Porez, 0) AS Porez FROM Zua_Rac WHERE Zua_Id = :Id"),
                      {{s("Id"), zuaId}});
    const double ukupno = ZaokruziNaParno(DajBrojPolja(z.value(s("Zua_Vrednost"))), 2);
    std::map<int, double> poStopi;
    KnjizneVrednosti::Vrednosti osnovice;
    for (; !t.Eof(); t.MoveNext()) {
        const double iznos = DajBrojPolja(t.value(s("Iznos")));
        const double porez = DajBrojPolja(t.value(s("Porez")));
        const int porId = t.value(s("Por_Id")).toInt();
        osnovice.push_back({.element = s("OSNOVICA"),
                            .vrednost = ZaokruziNaParno(iznos - porez, 2),
                            .turId = t.value(s("Tur_Id")).toInt(),
                            .trId = t.value(s("Tr_Id")).toInt(),
                            .porId = porId});
        // Added up unrounded and rounded once per rate further down. Rows without a rate gather
        // under 0, and the map hands the rates back in ascending id order.
        poStopi[porId] += porez;
    }
    double zbir = 0;
    for (const auto& o : osnovice) zbir += o.vrednost;
    KnjizneVrednosti::Vrednosti pdv;
    for (const auto& [porId, porez] : poStopi) {
        const double p = ZaokruziNaParno(porez, 2);
        // A rate whose VAT comes to zero gets no row.
        if (p == 0) continue;
        pdv.push_back({.element = s("PDV"), .vrednost = p, .porId = porId});
        zbir += p;
    }
    // Pointers are taken only once osnovice is full, since a later push_back could move its
    // elements. The correction has to reach them before they are copied into v.
    std::vector<KnjizneVrednosti::Vrednost*> redovi;
    for (auto& o : osnovice) redovi.push_back(&o);
    // With a total of 120.01 and rows of 72.00 (VAT 12.00) and 48.00 (VAT 8.00), the bases are
    // 60.00 and 40.00, the VAT 20.00, and 0.01 is left to place. The outer rounding strips the
    // binary noise of the subtraction.
    KnjizneVrednosti::dodajRazlikuNajvecem(redovi, ZaokruziNaParno(ukupno - zbir, 2));
    KnjizneVrednosti::dodaj(
        v, {.element = s("UKUPNO"), .vrednost = ukupno, .plId = z.value(s("Pl_Id")).toInt()});
    for (const auto& o : osnovice) KnjizneVrednosti::dodaj(v, o);
    for (const auto& p : pdv) KnjizneVrednosti::dodaj(v, p);
    return v;
}

}  // namespace zorel::knjigaUlaznihAvansa
