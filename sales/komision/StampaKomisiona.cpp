// One KR1 document printed through rptKomision: its lines, the trade book's ordinal, the
// consignor (a legal person's place; a natural person's identity card, address and place), the
// firm's block and the selling value of the goods paid out.
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/komision/clsKomision.h"
#include "sales/komision/rptKomision.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "ui/report/StranicaModel.h"

namespace zorel::rptKomision {

using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

// Builds the printable model by filling named fields of the layout and then composing the lines;
// null when there is no such document, and Stampaj then prints nothing.
std::shared_ptr<report::StranicaModel> Slozi(int lngZkrId) {
    clsKomision k;
    k.Vidi(lngZkrId);
    // Vidi is silent on failure, so a failed read and an unknown id both end here.
    if (!k.rsZJedno.IsOpen() || k.rsZJedno.RecordCount() == 0) return nullptr;
    k.IzlistajStavke(lngZkrId);
    const RecordSet& z = k.rsZJedno;
    report::Izvestaj r = napravi();
    const auto broj = [&z](const char* p) {
        return modStandardneFunkcije::DajBrojPolja(z.value(QLatin1String(p)));
    };
    // The ordinal is appended to the layout's own title: a title X and ordinal 12 give "X br. 12".
    Postavi(
        r, "txtNaslov",
        r.objekat(s("txtNaslov"))->tekst + s(" br. ") + QString::number(int(broj("Zkr_Red_Br"))));
    Postavi(r, "txtRbrUKepu",
            s("Red. br. iz KEPU ") + QString::number(int(broj("Zkr_Kepo_Red_Br"))));
    const QString dobavljac = UYu(Tekst(z, "Dobavljac"));
    // The legal person wins when both ids are set. With neither, the two consignor fields keep
    // what the layout holds.
    if (broj("Pl_Id") > 0) {
        Postavi(r, "txtNazivKomitenta", s("Komitent: ") + dobavljac);
        clsPravnaLica_BUS pl;
        // The name comes from the document's header, so a partner that cannot be read costs only
        // the seat line.
        if (pl.Vidi(int(broj("Pl_Id"))) && pl.rsJedno.RecordCount() > 0) {
            pl.rsJedno.MoveFirst();
            Postavi(r, "txtSedisteKomitenta", UYu(Tekst(pl.rsJedno, "MES_NAZIV")));
        }
    } else if (broj("Fl_Id") > 0) {
        Postavi(r, "txtNazivKomitenta", s("Komitent: ") + dobavljac);
        clsFizickaLica_BUS fl;
        if (fl.Vidi(int(broj("Fl_Id"))) && fl.rsJedno.RecordCount() > 0) {
            fl.rsJedno.MoveFirst();
            // Identity card, address and place share the one field that holds just the place for a
            // legal person.
            Postavi(r, "txtSedisteKomitenta",
                    s("Br. LK. ") + UYu(Tekst(fl.rsJedno, "Fl_Broj_LK")) + s(", ") +
                        UYu(Tekst(fl.rsJedno, "Fl_Adresa")) + s(", ") +
                        UYu(Tekst(fl.rsJedno, "MES_NAZIV")));
        }
    }
    Postavi(r, "txtDatum",
            s("Datum: ") +
                okvirStampe::Datum(modStandardneFunkcije::DajDatumPolja(z.value(s("Zkr_Datum")))));
    Postavi(r, "txtProdVredIsplaceneRobe",
            report::formatirajBroj(broj("Prodajna_Vrednost_Isplacene_Robe"), s("##,##0.00")));
    const stampaIR::Firma f = stampaIR::UcitajFirmu();
    Postavi(r, "txtNazivFirme", UYu(Tekst(f.pl, "Pl_Naziv")));
    Postavi(r, "txtAdresaFirma", stampaIR::AdresaFirme(f));
    Postavi(r, "txtOpstinaFirme", s("Op{tina: ") + UYu(Tekst(f.pl, "Ops_NAZIV")));
    return r.slozi(Linije(k.rsSlista));
}

// Errors while composing or handing over end here as a report to the user; none reaches the
// caller.
void Stampaj(int lngZkrId) {
    try {
        if (auto m = Slozi(lngZkrId)) okvirStampe::Predaj(std::move(m), true);
    } catch (const std::exception& e) {
        stampaIR::PrijaviNeuspeh(s("KR1"), e);
    }
}

}  // namespace zorel::rptKomision
