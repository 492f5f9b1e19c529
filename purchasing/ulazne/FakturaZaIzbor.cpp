// The incoming invoice's side of the book chooser's scanning: its lines through clsSur.
#include "purchasing/ulazne/clsSur.h"
#include "stock/izbor/DokumentiIzbora.h"

#include <memory>

namespace zorel::purchasing::ulazne {
namespace {

class FakturaZaIzbor : public DokumentiIzbora::UlaznaFaktura {
  public:
    int RobaVecPostojiNaRacunu(int zurId, int robId) override {
        return clsSur().RobaVecPostojiNaRacunu(zurId, robId);
    }
    bool PovecajKolicinu(int surId, double za) override {
        clsSur s;
        if (!s.PostaviSvojstva(surId)) return false;
        s.dblKolicina += za;
        return s.Izmeni(surId, true) > 0;
    }
    double DajPoslednjuCenuDobavljaca(int zurId, int plId, int robId) override {
        return clsSur().DajPoslednjuCenuDobavljaca(zurId, plId, robId);
    }
    int Dodaj(const DokumentiIzbora::StavkaUlazneFakture& st) override {
        clsSur s;
        int zurId = st.lngZurId;
        if (!s.PostaviInicijalneVrednosti(zurId)) return 0;
        s.lngRobId = st.lngRobId;
        s.lngPorId = st.lngPorId;
        s.dblKolicina = st.dblKolicina;
        s.dblProdCen = st.dblProdCen;
        s.dblNabCen = st.dblNabCen;
        s.dblRabat = st.dblRabat;
        return s.Dodaj(zurId, true);
    }
};

}  // namespace

void registrujFakturuZaIzbor() {
    DokumentiIzbora::registrujUlaznuFakturu(std::make_shared<FakturaZaIzbor>());
}

}  // namespace zorel::purchasing::ulazne
