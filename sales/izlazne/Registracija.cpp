// Outgoing invoices: the cash-discount rules.
#include "data/Shema.h"
#include "masterdata/partneri/UslugeKasse.h"
#include "sales/izlazne/clsZir.h"

namespace zorel::sales::izlazne {

void registrujProcedure();
void registrujStavke();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.izlazne"), 60, QStringLiteral(":/sales/izlazne/schema.sql"), {}});
    registrujProcedure();
    registrujStavke();

    // The partner card keeps a buyer's rules through these members.
    UslugeKasse::Usluge u;
    u.izlistajKasse = [](int komId, int plId, int zirId) {
        clsZir z;
        z.IzlistajKasse(komId, plId, zirId);
        return z.rsKasse;
    };
    u.dodajKassu = [](int plId, int zirId, int grpId, int robId, bool zaValutu, int rokOd,
                      int rokDo, double procenat) {
        return clsZir().DodajKassu(plId, zirId, grpId, robId, zaValutu, rokOd, rokDo, procenat);
    };
    u.izmeniKassu = [](int kskId, bool zaValutu, int rokOd, int rokDo, double procenat) {
        return clsZir().IzmeniKassu(kskId, zaValutu, rokOd, rokDo, procenat);
    };
    u.brisiKassu = [](int kskId) { return clsZir().BrisiKassu(kskId); };
    UslugeKasse::postavi(u);
}

}  // namespace zorel::sales::izlazne
