/*
 * Decides from three flags whether a posted voucher may still be changed, and builds and asks the
 * questions before a deletion. The two rule functions look only at the Stanje they are given;
 * Tekuce is the one place that fills it from the session.
 */
#include "ledger/nalozi/PravilaNaloga.h"

#include "core/modOpsti.h"
#include "data/Sesija.h"

namespace zorel::PravilaNaloga {

Stanje Tekuce(bool proknjizen) {
    return {proknjizen, sesija().blnPrisutan, sesija().blnPotpunoZakljucavanje};
}

// With proknjizen and potpunoZakljucavanje true but prisutan false, the header is refused while
// IzmenaStavki still allows line changes.
bool IzmenaZaglavlja(const Stanje& s) {
    return !(s.proknjizen && (s.prisutan || s.potpunoZakljucavanje));
}

bool IzmenaStavki(const Stanje& s) { return !(s.proknjizen && s.prisutan); }

std::vector<Pitanje> PitanjaBrisanja(int dokIdent, int dokId, bool imaStavki) {
    const QString naslov = QStringLiteral("Knjizni nalog ");
    std::vector<Pitanje> p;
    // For dokIdent 7, dokId 1 and lines present, all three questions result; for dokIdent 0 and
    // dokId 2, just the middle one.
    if (dokIdent > 0)
        p.push_back({4, QStringLiteral("Knji`ni nalog"),
                     QStringLiteral("Nalog je nastao na osnovu {eme knji`enja. Jeste li sigurni "
                                    "da `elite da ga obri{ete?")});
    p.push_back({3, naslov, QStringLiteral("CEO nalog }e biti obrisan!!! Jeste li sigurni!?")});
    if (imaStavki && dokId == 1)
        p.push_back(
            {4, naslov, QStringLiteral("Sve stavke }e biti obrisane!!! Jeste li sigurni!?")});
    return p;
}

bool PotvrdiBrisanje(int dokIdent, int dokId, bool imaStavki) {
    // The first answer other than yes ends the loop, so later questions are not shown.
    for (const Pitanje& p : PitanjaBrisanja(dokIdent, dokId, imaStavki))
        if (modOpsti::PrikaziPoruku(3, p.ikona, p.naslov, p.tekst) != modOpsti::IzlazDa)
            return false;
    return true;
}

}  // namespace zorel::PravilaNaloga
