// A bank statement received from a client firm: a domestic, non-construction header of the
// firm's account and its lines numbered 1, 2, 3, through the statement's classes, in the
// receiver's transaction.
#include "data/Greska.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "stock/dokumenti/DokumentZaSlanje.h"

namespace zorel::finance::izvodi {

// Registers the writer for code "I". It throws at the first refused step instead of returning 0,
// so the receiver's transaction can take back the header together with the lines already added.
void registrujPrijem() {
    dokumenti::postaviPisacaPrijema(QStringLiteral("I"), [](const dokumenti::DokumentZaSlanje& d) {
        const auto greska = [](const char* clan) {
            return Greska(QStringLiteral("BUS.Izvod"), QLatin1String(clan));
        };
        clsZaglavljeIzvoda z;
        if (!z.PostaviInicijalneVrednosti(false, false)) throw greska("PostaviInicijalneVrednosti");
        z.blnDevizni = z.blnGradjevinski = false;
        z.lngTrId = d.trId;
        z.lngRedBr = d.redBr;
        z.strBrdok = d.brDok;
        z.datDatum = d.datum;
        z.strNapomena = d.napomena;
        // Amounts of a domestic statement are in the home currency, hence rate 1.
        z.dblKurs = 1;
        int zizId = z.Dodaj();
        if (zizId < 1) throw greska("clsZaglavljeIzvoda.Dodaj");
        int redBr = 0;
        for (const dokumenti::RedZaSlanje& r : d.redovi) {
            // A fresh object per line keeps values of the previous line out of the next.
            clsStavkeIzvoda st;
            if (!st.PostaviInicijalneVrednosti(zizId))
                throw greska("clsStavkeIzvoda.PostaviInicijalneVrednosti");
            st.lngPlId = r.plId;
            // A received line is tied to the legal person alone; the sent flId is not read.
            st.lngFlId = 0;
            st.lngZizId = zizId;
            st.lngRedBr = ++redBr;
            st.strNapomena.clear();
            st.dblDuguje = r.duguje;
            st.dblPotrazuje = r.potrazuje;
            if (st.Dodaj(zizId) < 1) throw greska("clsStavkeIzvoda.Dodaj");
        }
        return zizId;
    });
}

}  // namespace zorel::finance::izvodi
