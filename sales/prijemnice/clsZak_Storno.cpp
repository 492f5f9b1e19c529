// The storno of a goods receipt: the procedure that makes the storno receipt, the receipt
// class's call of it, and the storno posted with the cancelled receipt's mark in one
// transaction; a renumbering of receipts in one transaction.
#include "core/Parametri.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/prijemnice/clsZak.h"

#include <set>

namespace zorel {
namespace {

const QString kIzvorStornaPri = QStringLiteral("Prijemnica");

// The storno receipt of a receipt: its header with the date @Datum, the trade-book line
// @RedBrKepo, the next ordinal of the firm's series in that year (taken under the numbering
// lock), unposted; its lines at the negated quantity and the same prices. Nothing for a
// receipt that is not there.
void stornoPrijemnice(PozivProcedure& p) {
    const QDateTime dan = p.pDatum(s("Datum")).date().startOfDay();
    const QVariant ino =
        Sql::skalar(modBaza::cnBaza(), s("SELECT Zup_Inostrana FROM Zu_Pri WHERE Zup_Id = :ZupId"),
                    {ParametriProcedure::ceo(p, "ZupId")});
    if (ino.isNull()) return p.postaviIzlaz(QVariant());
    const RedniBroj::Opseg o =
        clsZak::OpsegRednogBroja(modStandardneFunkcije::DajLogickoPolja(ino), dan);
    RedniBroj::Zakljucaj(o);
    const QVariant novi = p.skalar(
        s("INSERT INTO Zu_Pri (Kom_Id, Zur_Id, Pl_Id, Fl_Id, Pl_Id_Proizvodjac, Zlg_Id, Mag_Id, "
          "Zup_Red_Br, Zup_Br_Dok, Zup_Datum, Zup_Datum_Prijema, Zup_Vrednost, Zup_Napomena, "
          "Zup_PDV, Zup_Inostrana, Zup_Proknjizeno, Zup_Rbr_Kalk, Fl_Id_Komercijalista, Ugo_Id, "
          "Vn_Id, Zup_Rabat, Zup_Zav_Tr, Zup_Kepo_Red_Br, Zup_Storno, Zup_Proknjizeno_Fin) "
          "SELECT z.Kom_Id, z.Zur_Id, z.Pl_Id, z.Fl_Id, z.Pl_Id_Proizvodjac, z.Zlg_Id, z.Mag_Id, "
          ":RedBr, z.Zup_Br_Dok, :Datum, :DatumPrijema, 0, z.Zup_Napomena, z.Zup_PDV, "
          "z.Zup_Inostrana, 0, 0, z.Fl_Id_Komercijalista, z.Ugo_Id, z.Vn_Id, z.Zup_Rabat, "
          "z.Zup_Zav_Tr, :RedBrKepo, 0, 0 FROM Zu_Pri z WHERE z.Zup_Id = :ZupId RETURNING "
          "Zup_Id"),
        {{s("RedBr"), RedniBroj::Sledeci(o)},
         {s("Datum"), dan},
         {s("DatumPrijema"), dan},
         ParametriProcedure::ceo(p, "RedBrKepo"),
         ParametriProcedure::ceo(p, "ZupId")});
    if (novi.isNull()) return p.postaviIzlaz(QVariant());
    p.izvrsi(s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Red_Br, Sup_Kolicina, "
               "Sup_Nab_Cen, Sup_Rabat, Sup_Zav_Tr, Sup_Neto_Cen, Sup_Vrednost, Sup_Prod_Cen, "
               "Sup_Odbija_PDV) SELECT :Novi, Rob_Id, Por_Id, Sup_Red_Br, -Sup_Kolicina, "
               "Sup_Nab_Cen, Sup_Rabat, Sup_Zav_Tr, Sup_Neto_Cen, -Sup_Vrednost, Sup_Prod_Cen, "
               "Sup_Odbija_PDV FROM Su_Pri WHERE Zup_Id = :ZupId ORDER BY Sup_Red_Br, Sup_Id"),
             {{s("Novi"), novi}, ParametriProcedure::ceo(p, "ZupId")});
    clsZak::ObnoviVrednost(novi.toInt());
    p.postaviIzlaz(novi);
}

}  // namespace

namespace sales::prijemnice {
void registrujStornoPrijemnice() {
    KatalogProcedura::registruj(s("s_Zu_Pri_Storniranje"), stornoPrijemnice);
}
}  // namespace sales::prijemnice

int clsZak::Storniraj(int lngZupId, int lngRedBrKepo) {
    using namespace parametri;
    try {
        Transakcija t;
        const int id = DBAccess().RunSPReturnInteger(
            s("s_Zu_Pri_Storniranje"), {ceo("@ZupId", lngZupId), ceo("@RedBrKepo", lngRedBrKepo),
                                        datum("@Datum", Sat::danas().startOfDay())});
        t.Potvrdi();
        // Nothing returned: no storno receipt.
        return id > 0 ? id : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorStornaPri, s("Storniraj"));
        return 0;
    }
}

int clsZak::StornirajIProknjizi(int lngZupId, int lngRedBrKepo) {
    bool napravljena = false;
    try {
        Transakcija t;
        int novi = Storniraj(lngZupId, lngRedBrKepo);
        if (novi <= 0) return 0;
        napravljena = true;
        if (!Proknjizi(novi)) throw Greska(kIzvorStornaPri, s("Proknjizi"));
        if (Sql::izvrsi(
                modBaza::cnBaza(),
                s("UPDATE Zu_Pri SET Zup_Storno = 1 WHERE Zup_Id = :Zup AND Zup_Storno = 0"),
                {{s("Zup"), lngZupId}}) != 1)
            throw Greska(kIzvorStornaPri, s("Zup_Storno"));
        t.Potvrdi();
        return novi;
    } catch (const std::exception&) {
        // Each step reported its own failure; the storno receipt went with the rollback.
        return napravljena ? -1 : 0;
    }
}

bool clsZak::Renumerisi(const QList<int>& zupIds) {
    try {
        Transakcija t;
        const QSqlDatabase db = modBaza::cnBaza();
        // The locks of every scope the receipts are in, each once and in one order; then every
        // ordinal set aside (below 1, outside the unique index) before the new ones are given,
        // so that two listed receipts may swap theirs.
        std::set<std::pair<bool, int>> opsezi;
        for (int id : zupIds) {
            const RecordSet z =
                Sql::upit(db, s("SELECT Zup_Inostrana, Zup_Datum FROM Zu_Pri WHERE Zup_Id = :Id"),
                          {{s("Id"), id}});
            if (z.Eof()) continue;
            const QDateTime d = modStandardneFunkcije::DajDatumPolja(z.value(1));
            opsezi.insert({modStandardneFunkcije::DajLogickoPolja(z.value(0)),
                           d.isValid() ? d.date().year() : 0});
        }
        for (const auto& [ino, godina] : opsezi)
            RedniBroj::Zakljucaj(OpsegRednogBroja(ino, QDate(godina, 1, 1).startOfDay()));
        for (int id : zupIds)
            Sql::izvrsi(db, s("UPDATE Zu_Pri SET Zup_Red_Br = -Zup_Id WHERE Zup_Id = :Zup"),
                        {{s("Zup"), id}});
        int n = 0;
        for (int id : zupIds)
            Sql::izvrsi(db, s("UPDATE Zu_Pri SET Zup_Red_Br = :Rbr WHERE Zup_Id = :Zup"),
                        {{s("Rbr"), ++n}, {s("Zup"), id}});
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e))
            modOpsti::PrikaziGresku(kIzvorStornaPri, RedniBroj::PorukaDuplikata());
        else
            modOpsti::PrijaviGresku(e, kIzvorStornaPri, s("Renumeracija"));
        return false;
    }
}

}  // namespace zorel
