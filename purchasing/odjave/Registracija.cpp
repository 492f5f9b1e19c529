// Consignment sign-offs: the tables, the header's procedures, the screens, the printouts, the side
// the sign-off chooser adds items through, the quantities signed off that it no longer offers,
// and the repeated numbers an upgrade kept.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "purchasing/odjave/clsSukOdjava.h"
#include "purchasing/odjave/clsZukOdjava.h"
#include "stock/izbor/DokumentiIzbora.h"
#include "stock/pozicije/OdjavaKomisiona.h"

#include <memory>

namespace zorel::purchasing::odjave {

// Connects sign-offs to the rest of the program: Registruj hands over the schema, the procedures,
// the screens, an object through which the chooser saves items, and a query of quantities already
// signed off. The chooser's object uses a new clsSukOdjava in each call, so nothing is carried
// from one item to the next.
void registrujEkrane();

namespace {

class StranaOdjave : public DokumentiIzbora::Odjava {
  public:
    int Dodaj(const DokumentiIzbora::StavkaOdjave& l) override {
        clsSukOdjava st;
        // Defaults come first and the chooser's values go over them; a sign-off whose defaults
        // can't be set gives -1.
        if (!st.PostaviInicijalneVrednosti(l.lngZuoId)) return -1;
        prepisi(st, l);
        return st.Dodaj(l.lngZuoId);
    }
    bool Izmeni(int suoId, const DokumentiIzbora::StavkaOdjave& l) override {
        clsSukOdjava st;
        // Loading the stored item keeps the fields the chooser doesn't supply, such as the
        // ordinal.
        if (!st.PostaviSvojstva(suoId)) return false;
        prepisi(st, l);
        return st.Izmeni(suoId) > 0;
    }

  private:
    static void prepisi(clsSukOdjava& st, const DokumentiIzbora::StavkaOdjave& l) {
        st.lngZuoID = l.lngZuoId;
        st.lngRobId = l.lngRobId;
        st.dblKolicina = l.dblKolicina;
        st.dblRabat = l.dblRabat;
        st.dblProdCen = l.dblProdCen;
        st.dblProsCen = l.dblProsCen;
        st.lngSupId = l.lngSupId;
    }
};

}  // namespace

void Registruj() {
    Shema::registruj({s("purchasing.odjave"), 68, s(":/purchasing/odjave/schema.sql"), {}});
    PonovljeniBrojevi::registruj(s("ODJ"), s("Zuk_Odjava"), s("Zuo_Br_Dok"),
                                 s("Zuo_Br_Dok_Ponovljen"));
    registrujProcedureOdjave();
    DokumentiIzbora::registrujOdjavu(std::make_shared<StranaOdjave>());
    // The query turns Zuo_Rate into exactly 1 or 0, so -1 becomes 1 and NULL becomes 0. The inner
    // join leaves out items without a header.
    OdjavaKomisiona::registruj(
        {.vrsta = OdjavaKomisiona::Vrsta::Odjave,
         .naziv = s("ODJ"),
         .upit = s("SELECT z.Zlg_Id, s.Rob_Id, s.Suo_Kolicina AS Kolicina, CASE WHEN "
                   "z.Zuo_Rate <> 0 THEN 1 ELSE 0 END AS Rate, z.Zuo_Dat_Dok AS Datum FROM "
                   "Suk_Odjava s JOIN Zuk_Odjava z ON z.Zuo_Id = s.Zuo_Id")});
    registrujEkrane();
}

}  // namespace zorel::purchasing::odjave
