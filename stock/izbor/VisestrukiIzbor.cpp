/*
 * Turns an article picked in a chooser into a line of an open document. The documents plug in
 * through three registered interfaces held in one shared static, and each add step takes its own
 * side from there and returns 0 when it is missing. A step then checks for a duplicate, works out
 * the price from the positions and locations, and writes through the side. Invoice and retail
 * lines are written in two calls under one transaction, a transfer line in one call.
 */
#include "stock/izbor/VisestrukiIzbor.h"

#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/forma/modRs.h"

namespace zorel::VisestrukiIzbor {
namespace {

struct StraneVisestrukiIzbor {
    std::shared_ptr<IzlazniRacun> racun;
    std::shared_ptr<Prenosnica> prenosnica;
    std::shared_ptr<MaloprodajniRacun> mlp;
};
// A static inside the function is built at its first use, so a side may be registered at any point
// of start-up, whatever the order in which other statics are set up.
StraneVisestrukiIzbor& straneVisestrukiIzbor() {
    static StraneVisestrukiIzbor s;
    return s;
}

// The selling price of the article's position in the location; false when it has no single
// position there.
bool prodajnaCenaPozicije(int zlgId, int robId, double& cena) {
    clsSLG slg;
    const int slgId = slg.DajSlgID(zlgId, robId);
    // On false the caller's cena stays as it was; DodajNaPrenosnicu and DodajNaMaloprodajniRacun
    // choose another price in that case.
    if (slgId <= 0 || !slg.PostaviSvojstva(slgId)) return false;
    cena = slg.dblProdCen;
    return true;
}

// Adds a line and saves it again in one transaction; the line's id, 0 when either step was
// refused (nothing stays). A failure the sides raise is reported once here.
template <class Dodaj, class Izmeni>
int dodajIIzmeni(Dodaj dodaj, Izmeni izmeni) {
    // The transaction lives inside the try block, so it is already destroyed when a handler
    // reports the failure and no message waits on an open transaction.
    try {
        Transakcija t;
        const int id = dodaj();
        // The second step runs only with a valid id; a refused add goes straight to the rollback.
        if (id <= 0 || !izmeni(id)) {
            t.Odbaci();
            return 0;
        }
        t.Potvrdi();
        return id;
    } catch (const Greska& g) {
        modOpsti::PrijaviGresku(g, QStringLiteral("VisestrukiIzbor"), QStringLiteral("Dodaj"));
        return 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("VisestrukiIzbor"), QStringLiteral("Dodaj"));
        return 0;
    }
}

}  // namespace

// Returning the replaced side lets a caller install its own for a while and put the former one
// back.
std::shared_ptr<IzlazniRacun> registrujIzlazniRacun(std::shared_ptr<IzlazniRacun> r) {
    return std::exchange(straneVisestrukiIzbor().racun, std::move(r));
}
std::shared_ptr<Prenosnica> registrujPrenosnicu(std::shared_ptr<Prenosnica> p) {
    return std::exchange(straneVisestrukiIzbor().prenosnica, std::move(p));
}
std::shared_ptr<MaloprodajniRacun> registrujMaloprodajniRacun(
    std::shared_ptr<MaloprodajniRacun> m) {
    return std::exchange(straneVisestrukiIzbor().mlp, std::move(m));
}
std::shared_ptr<IzlazniRacun> izlazniRacun() { return straneVisestrukiIzbor().racun; }
std::shared_ptr<Prenosnica> prenosnica() { return straneVisestrukiIzbor().prenosnica; }
std::shared_ptr<MaloprodajniRacun> maloprodajniRacun() { return straneVisestrukiIzbor().mlp; }

double CenaSaPorezom(double robCena, double porStopa, bool naPola) {
    // With a price of 103.75 and a rate of 20 this gives 124.5; rounding to a whole number, half
    // to even, makes it 124, while the nearest half keeps 124.5.
    const double c = (100 + porStopa) * robCena / 100;
    return naPola ? modLager::ZaokruziNaPola(c) : ZaokruziNaParno(c, 0);
}

int DodajNaRacun(int zirId, int zlgId, const Red& red, double kolicina) {
    const auto r = izlazniRacun();
    if (!r) return 0;
    // The question comes up only for an article already on the invoice, and every answer but yes
    // leaves without a line.
    if (r->RobaVecPostojiNaRacunu(zirId, red.lngRobId) &&
        modOpsti::PrikaziPoruku(
            3, 3, QStringLiteral("IR"),
            QStringLiteral(
                "Roba ve} postoji na ra~unu. @elite li ipak da je ubacite jo{ jednom?")) !=
            modOpsti::IzlazDa)
        return 0;
    clsZLG zlg;
    zlg.PostaviSvojstva(zlgId);
    StavkaRacuna s;
    s.lngZirId = zirId;
    s.lngRobId = red.lngRobId;
    s.lngPorId = red.lngPorId;
    // The position's selling price counts only when the location both keeps selling prices and is
    // wholesale; in every other case the line takes the article's list price.
    s.dblCena = zlg.blnProdCen && zlg.blnVeleprodaja ? red.dblSlgProdCen : red.dblRobCena;
    s.dblKolicina = kolicina;
    s.dblProsCen = red.dblSlgProsCen;
    s.dblRabat = r->DajRabatSaKomisioneOtpremnice(zlgId, red.lngRobId);
    const int id =
        dodajIIzmeni([&] { return r->Dodaj(s); }, [&](int sirId) { return r->Izmeni(sirId, s); });
    // The register is reloaded only after dodajIIzmeni has committed, so a refused line causes no
    // reload.
    if (id > 0) r->JavniPozic();
    return id;
}

int DodajNaPrenosnicu(int zprenId, const ZaglavljePrenosnice& z, const Red& red, double kolicina) {
    const auto p = prenosnica();
    if (!p) return 0;
    if (p->RobaVecPostojiNaPrenosnici(zprenId, red.lngRobId)) {
        modOpsti::PrikaziPoruku(2, 2, QStringLiteral("Prenosnica"),
                                QStringLiteral("Roba ve} postoji na prenosnici!"));
        return 0;
    }
    double cena = 0;
    // The receiving location's own price wins. Without a position there, the price is the list
    // price with tax if the transfer keeps selling prices, otherwise 0.
    if (!prodajnaCenaPozicije(z.lngZlgIdPonor, red.lngRobId, cena))
        cena = z.blnProdCen ? CenaSaPorezom(red.dblRobCena, red.dblPorStopa,
                                            sesija().strTipIR == QLatin1String("KRESIN"))
                            : 0;
    StavkaPrenosnice s;
    s.lngZprenId = zprenId;
    s.lngRobId = red.lngRobId;
    s.lngPorId = red.lngPorId;
    s.lngRedBr = p->SledeciRedniBroj(zprenId);
    s.dblKolicina = kolicina;
    s.dblProsCen = red.dblSlgProsCen;
    s.dblProdCen = cena;
    s.dblProdCenVP = 0;
    const int id = p->DodajStavku(s);
    // A side may refuse with any number of 0 or less; callers get 0 for all of them.
    return id > 0 ? id : 0;
}

int DodajNaMaloprodajniRacun(int zimId, const Red& red, double kolicina) {
    const auto m = maloprodajniRacun();
    if (!m) return 0;
    // Unlike the other two documents, a duplicate is refused here without a message.
    if (m->RobaVecPostojiNaRacunu(zimId, red.lngRobId)) return 0;
    StavkaMLP s;
    s.lngZimId = zimId;
    s.lngRobId = red.lngRobId;
    s.lngPorId = red.lngPorId;
    clsZLG zlg;
    zlg.PostaviSvojstva(red.lngZlgId);
    if (zlg.blnMaloprodaja) {
        s.lngZlgId = red.lngZlgId;
        s.dblProdCen = red.dblSlgProdCen;
    } else {
        // A location that supplies a discount shop: the line is the shop's.
        s.lngZlgId = zlg.lngZlgIdDiskont;
        s.lngZlgIdVele = red.lngZlgId;
        s.lngMagIdVele = 0;
        double cenaUDiskontu = 0;
        const bool imaPoziciju =
            prodajnaCenaPozicije(zlg.lngZlgIdDiskont, red.lngRobId, cenaUDiskontu);
        // The shop's price is used when it has the article and the supplier is wholesale. If just
        // one of the two holds, the price is the list price with tax; if neither, the bare list
        // price. For a list price of 200 and a rate of 20 that is 240 or 200.
        if (imaPoziciju && zlg.blnVeleprodaja)
            s.dblProdCen = cenaUDiskontu;
        else if (imaPoziciju || zlg.blnVeleprodaja)
            s.dblProdCen = CenaSaPorezom(red.dblRobCena, red.dblPorStopa, false);
        else
            s.dblProdCen = red.dblRobCena;
    }
    s.lngSupId = 0;
    s.dblKolicina = kolicina;
    const int id =
        dodajIIzmeni([&] { return m->Dodaj(s); }, [&](int simId) { return m->Izmeni(simId, s); });
    if (id > 0)
        modOpsti::PrikaziPoruku(2, 2, QStringLiteral("Prenosnica"),
                                QStringLiteral("Roba uba~ena! ") +
                                    modRs::Formatiraj(kolicina, QStringLiteral("##,##0.00")) +
                                    QLatin1Char(' ') + red.strJmOznaka);
    return id;
}

}  // namespace zorel::VisestrukiIzbor
