// Retail invoices at start-up: the schema, the procedures, and the sides other folders declare
// for the retail invoice (the advances' closing, the stock choosers' retail line).
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "retail/racuni/Racuni.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "sales/avansi/MaloprodajniRacuni.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/izbor/VisestrukiIzbor.h"

#include <memory>

namespace zorel::retail::racuni {
namespace {

// The stock choosers add a retail line and save it with its price worked out.
class StraneMaloprodajnogRacuna : public VisestrukiIzbor::MaloprodajniRacun {
  public:
    bool RobaVecPostojiNaRacunu(int zimId, int robId) override {
        return clsStavkeMLPracuna().RobaVecPostojiNaRacunu(zimId, robId);
    }
    int Dodaj(const VisestrukiIzbor::StavkaMLP& s) override {
        clsStavkeMLPracuna st;
        if (!st.PostaviInicijalneVrednosti(s.lngZimId)) return -1;
        prepisi(st, s);
        return st.Dodaj(s.lngZimId);
    }
    bool Izmeni(int simId, const VisestrukiIzbor::StavkaMLP& s) override {
        clsStavkeMLPracuna st;
        if (!st.PostaviElementarnaSvojstva(simId)) return false;
        prepisi(st, s);
        return st.Izmeni(simId) > 0;
    }

  private:
    static void prepisi(clsStavkeMLPracuna& st, const VisestrukiIzbor::StavkaMLP& s) {
        st.lngZimId = s.lngZimId;
        st.lngRobId = s.lngRobId;
        st.lngPorId = s.lngPorId;
        st.lngZlgId = s.lngZlgId;
        st.lngZlgIdVele = s.lngZlgIdVele;
        st.lngMagIdVele = s.lngMagIdVele;
        st.lngSupId = s.lngSupId;
        st.dblKolicina = s.dblKolicina;
        st.dblProdCen = s.dblProdCen;
    }
};

// The invoice's lines as the type-level lists of documents read them: all go out of stock.
RecordSet stavkeRacuna(const QSqlDatabase& db, int komId, int zimId) {
    Sql::Vezivanja v{{s("ZimId"), zimId}};
    QString sql =
        s("SELECT r.Rob_Sifra AS Sifra, 0.0 AS Kol_Ul, s.Sim_Kolicina AS Kol_Izl, "
          "s.Sim_Pros_Cen AS Pros_Cena, s.Sim_Prod_Cen AS Prod_Cena FROM Sim_Rac s "
          "JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
          "WHERE s.Zim_Id = :ZimId");
    if (komId > 0) {
        sql += s(" AND z.Kom_Id = :KomId");
        v.push_back({s("KomId"), komId});
    }
    return Sql::upit(db, sql + s(" ORDER BY s.Sim_Red_Br, s.Sim_Id"), v);
}

// A retail invoice made or filled from a pre-invoice.
void registrujPredracune() {
    using namespace MaloprodajniRacuni;
    postaviPredracune(
        {.zaglavlje =
             [](int zimId, const ZaglavljeIzPredracuna& p) {
                 clsZaglavljeMLPracuna z;
                 if (!(zimId > 0 ? z.PostaviSvojstva(zimId) : z.PostaviInicijalneVrednosti()))
                     return -1;
                 z.lngPlId = p.plId;
                 z.lngFlId = p.flId;
                 z.lngZiprId = p.ziprId;
                 z.datDatum = p.datum;
                 z.datValuta = p.valuta;
                 z.dblVrednost = 0;
                 z.strNapomena = p.napomena;
                 const int id = zimId > 0 ? z.Izmeni(zimId) : z.Dodaj();
                 return id > 0 ? id : -1;
             },
         .stavka =
             [](int zimId, const StavkaIzPredracuna& p) {
                 clsStavkeMLPracuna st;
                 if (!st.PostaviInicijalneVrednosti(zimId)) return -1;
                 st.lngZimId = zimId;
                 st.lngZlgId = p.zlgId;
                 st.lngRobId = p.robId;
                 st.lngPorId = p.porId;
                 st.lngRedBr = p.redBr;
                 st.dblKolicina = p.kolicina;
                 st.dblProdCen = p.prodCen;
                 st.dblPorez = p.porez;
                 const int id = st.Dodaj(zimId);
                 if (id <= 0 || !st.PostaviSvojstva(id)) return -1;
                 st.dblPopust = p.popust;
                 return st.Izmeni(id) == id ? id : -1;
             },
         .naplataVirmanom =
             [](int zimId) {
                 clsZaglavljeMLPracuna z;
                 if (!z.PostaviElementarnaSvojstva(zimId)) return false;
                 clsZimPlacanja pl;
                 pl.Izlistaj(zimId);
                 for (RecordSet& rs = pl.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
                     if (rs.value(s("Npl_Id")).toInt() == 1)
                         return pl.Izmeni(rs.value(s("Zrp_Id")).toInt(), z.dblVrednost);
                 return false;
             }});
}

}  // namespace

void Registruj() {
    Shema::registruj({s("retail.racuni"), 90, s(":/retail/racuni/schema.sql"), {}});
    registrujProcedure();
    dokumenti::registruj(
        {.kod = s("MPR"), .stavke = StavkeDokumenta::Izvor{.stavke = stavkeRacuna}});
    MaloprodajniRacuni::postavi({.vrednost = [](int zimId) -> std::optional<double> {
                                     clsZaglavljeMLPracuna z;
                                     if (!z.PostaviSvojstva(zimId)) return std::nullopt;
                                     return z.dblVrednost;
                                 },
                                 .grupnoPoPorezima =
                                     [](int zimId) {
                                         clsZaglavljeMLPracuna z;
                                         z.NapuniListuGrupnoPoPorezima(zimId);
                                         return z.rsLista;
                                     }});
    VisestrukiIzbor::registrujMaloprodajniRacun(std::make_shared<StraneMaloprodajnogRacuna>());
    registrujPredracune();
}

}  // namespace zorel::retail::racuni
