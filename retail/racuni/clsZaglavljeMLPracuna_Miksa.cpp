// The catering bill of a retail invoice.
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Tekst.h"
#include "retail/kasa/rptPorudzbaZaUgostitelje.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"

namespace zorel {

// Loads the header into this same object, so the texts below come from its own fields and whatever
// it held before is overwritten. An id under 1 or a header that does not load returns false before
// anything is printed; otherwise the result is that of the hand-off to the printer.
bool clsZaglavljeMLPracuna::OdstampajRacunZaMiksa(int zimId) {
    if (zimId < 1 || !PostaviSvojstva(zimId)) return false;
    clsStavkeMLPracuna stavke;
    stavke.NapuniListu(zimId);
    if (!stavke.rsLista.IsOpen()) okvirStampe::Neuspeh("Stavke ra~una");
    using okvirStampe::Broj;
    using okvirStampe::Tekst;
    RecordSet redovi = RecordSet::napravi(rptPorudzbaZaUgostitelje::Polja());
    double popust = 0, procenat = 0;
    for (RecordSet l = stavke.rsLista.Clone(); !l.Eof(); l.MoveNext()) {
        // The values go in by position, so their order has to match the columns of
        // rptPorudzbaZaUgostitelje::Polja().
        redovi.dodajRed({int(Broj(l, "Sim_Red_Br")), okvirStampe::UYu(Tekst(l, "Rob_Naziv")),
                         Broj(l, "Sim_Kolicina"), okvirStampe::UYu(Tekst(l, "Jm_Oznaka")),
                         Broj(l, "Sim_Prod_Cen"), Broj(l, "Sim_Vrednost")});
        // The discount is summed from unit prices: 100 before and 90 after, with quantity 3, adds
        // 30.
        popust += (Broj(l, "Sim_Prod_Cen_Bez_Popusta") - Broj(l, "Sim_Prod_Cen")) *
                  Broj(l, "Sim_Kolicina");
        procenat = Broj(l, "Sim_Popust");  // the last line's percent stays
    }
    redovi.zavrsiUcitavanje();

    report::Izvestaj r = rptPorudzbaZaUgostitelje::Napravi();
    // The label's border 0 and white background are what the engine's texts always have.
    okvirStampe::Postavi(r, "lblRacun", s("Ra~un br. "));
    okvirStampe::Postavi(r, "txtBrDok", strBrdok);
    // The date is the invoice's but the time is read from the clock now, so a reprint carries a
    // new time.
    okvirStampe::Postavi(
        r, "txtDatumVreme",
        datDatum.toString(s("dd.MM.yyyy")) + s(", ") + Sat::sada().toString(s("HH:mm:ss")));
    okvirStampe::Postavi(r, "txtKonobar", strKorisnik);
    okvirStampe::Postavi(r, "txtStol", strStolOznaka);
    // With both names present they are joined by a colon; with one, it stands alone; with none,
    // the field is blank.
    QString gost = strPL;
    if (!strFl.isEmpty()) gost = strPL.isEmpty() ? strFl : gost + s(":") + strFl;
    okvirStampe::Postavi(r, "txtGost", gost);
    // A negative sum also shows both sections; only a sum of exactly 0 hides them.
    const bool saPopustom = popust != 0;
    okvirStampe::Prikazi(r, "secPopust", saPopustom);
    okvirStampe::Prikazi(r, "secUkupnoBezPopusta", saPopustom);
    if (saPopustom) {
        okvirStampe::Postavi(r, "txtPopust", formatiranje::Formatiraj(popust, s("##,##0.00")));
        // The header's value is already net of the discount, so adding it back gives the full
        // price: 270 + 30 = 300.
        okvirStampe::Postavi(r, "txtUkupnoBezPopusta",
                             formatiranje::Formatiraj(popust + dblVrednost, s("##,##0.00")));
        okvirStampe::Postavi(
            r, "lblPopust",
            s("Popust ") + formatiranje::Formatiraj(procenat, s("##,##0.00")) + s(" %"));
    }
    return okvirStampe::PredajStampacu(rptPorudzbaZaUgostitelje::Slozi(r, redovi));
}

}  // namespace zorel
