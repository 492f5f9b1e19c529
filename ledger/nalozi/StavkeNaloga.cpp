/*
 * Adds a voucher line together with lines on its linked accounts, and later carries the main
 * line's amounts over to them. The two functions meet in Skn_Id_Vezan: DodajSaVezanim stores the
 * main line's id with each linked line, and PrenesiIznose finds the lines by it.
 */
#include "ledger/nalozi/StavkeNaloga.h"

#include "data/Transakcija.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/nalozi/Clanovi.h"
#include "ledger/nalozi/clsSKN.h"

#include <QHash>

namespace zorel::StavkeNaloga {
namespace {
using klasifikacija::ceoPolja;
using nalozi::brojPolja;

QString tekstPolja(const RecordSet& rs, const char* kolona) {
    return rs.value(QLatin1String(kolona)).toString();
}
}  // namespace

std::vector<int> DodajSaVezanim(int zknId, int konId, int plId, int flId) {
    clsKonta konta;
    if (!konta.IzlistajVezanaKonta(konId)) return {};
    struct Vezano {
        int konId;
        bool partner;
    };
    // The linked accounts are copied out before the transaction opens, so the inserts below work
    // from plain values.
    std::vector<Vezano> vezana;
    for (RecordSet& rs = konta.rsLista; !rs.Eof(); rs.MoveNext())
        vezana.push_back({ceoPolja(rs, "Kon_Id_Vezan"),
                          rs.value(QStringLiteral("Kon_PLFL_Analitika")).toBool()});

    Transakcija t;
    clsSKN skn;
    std::vector<int> idovi;
    const int glavna = skn.Dodaj(zknId, konId, plId, flId, 0, 0, 0, QString(), QString(), 0, 0);
    if (glavna <= 0) {
        t.Odbaci();
        return {};
    }
    idovi.push_back(glavna);
    for (const Vezano& v : vezana) {
        // Amounts start at 0 and are filled by PrenesiIznose; glavna is the link it searches for.
        const int id = skn.Dodaj(zknId, v.konId, v.partner ? plId : 0, v.partner ? flId : 0, 0, 0,
                                 0, QString(), QString(), glavna, 0);
        if (id <= 0) {
            t.Odbaci();
            return {};
        }
        idovi.push_back(id);
    }
    t.Potvrdi();
    return idovi;
}

// With a main line of 100 debit and 0 credit, a same-side linked line gets 100 and 0, an
// opposite-side one 0 and 100.
int PrenesiIznose(int zknId, int sknId) {
    clsSKN skn;
    if (!skn.Vidi(sknId) || skn.rsJedan.Eof()) return -1;
    const double duguje = brojPolja(skn.rsJedan, "Skn_Duguje");
    const double potrazuje = brojPolja(skn.rsJedan, "Skn_Potrazuje");
    clsKonta konta;
    if (!konta.IzlistajVezanaKonta(ceoPolja(skn.rsJedan, "Kon_Id"))) return -1;
    QHash<int, bool> istaStrana;  // linked account: same side
    for (RecordSet& rs = konta.rsLista; !rs.Eof(); rs.MoveNext()) {
        const int k = ceoPolja(rs, "Kon_Id_Vezan");
        // When an account is listed twice, its first row decides the side.
        if (!istaStrana.contains(k))
            istaStrana.insert(k, rs.value(QStringLiteral("Vk_Ista_Strana")).toBool());
    }
    // Having no linked accounts is a success with nothing to write, hence 0 and not -1.
    if (istaStrana.isEmpty()) return 0;
    if (!skn.Izlistaj(zknId)) return -1;

    Transakcija t;
    int upisano = 0;
    // The loop holds a reference to skn.rsLista, so nothing called on skn inside it may refill
    // that list.
    for (RecordSet& s = skn.rsLista; !s.Eof(); s.MoveNext()) {
        const int kon = ceoPolja(s, "Kon_Id");
        if (ceoPolja(s, "Skn_Id_Vezan") != sknId || !istaStrana.contains(kon)) continue;
        const bool ista = istaStrana.value(kon);
        // Only the two amounts are new; the other arguments hand the line's own values back so
        // that the update keeps them.
        if (!skn.Izmeni(ceoPolja(s, "Skn_Id"), kon, ceoPolja(s, "Pl_Id"), ceoPolja(s, "Fl_Id"),
                        ceoPolja(s, "Oj_Id"), ista ? duguje : potrazuje, ista ? potrazuje : duguje,
                        tekstPolja(s, "Skn_Napomena"), tekstPolja(s, "Skn_Veza"),
                        ceoPolja(s, "Tkn_Id"))) {
            t.Odbaci();
            return -1;
        }
        ++upisano;
    }
    t.Potvrdi();
    return upisano;
}

}  // namespace zorel::StavkeNaloga
