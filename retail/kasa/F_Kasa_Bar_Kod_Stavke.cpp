// The cash-register screen's line rules: finding an article, turning it into a line of the
// current invoice (the stock location, the price, duplicates, serial numbers) by the three ways
// in, and the stock messages that follow a change.
#include "core/Zaokruzi.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/IzborRobeZaKasu.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/knjige/clsKnjige.h"
#include "retail/kasa/F_Kasa_Bar_Kod.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "stock/izbor/F_Slg_Izbor_Za_Knjizaru.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP_Po_Robi.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"

#include <QLineEdit>
#include <QTableView>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;

const QString kFormatStavkeKaseBarKod = QStringLiteral("##,##0.00");

bool jeDelatnostStavkeKase(const char* vrsta) {
    return sesija().strVrstaDelatnosti == QLatin1String(vrsta);
}
bool marvokStavkeKase() { return sesija().strTipIR == QLatin1String("MARVOK"); }

// A piece article starts with quantity 1; the found-article way counts "PAR" as a piece, the
// choosers do not.
bool komadStavkeKase(const QString& jmOznaka, bool iPar) {
    // The unit is compared trimmed and in upper case, so " kom " counts as KOM. With the layout
    // value MARVOK the unit does not matter and the answer is true.
    const QString jm = jmOznaka.trimmed().toUpper();
    return marvokStavkeKase() || jm == u"KOM" || jm == u"PAK" || (iPar && jm == u"PAR");
}

// The rate in percent; an article without a rate (-1) adds no tax.
double stopaStavkeKase(double stopa) { return stopa > 0 ? stopa : 0; }

double saPorezomStavkeKase(double osnova, double stopa) {
    // A base of 250 at 20 gives 300.00; with the rate -1 the factor is 100 / 100 and the base
    // stays, rounded to 2 decimals.
    return ZaokruziNaParno(osnova * (100 + stopaStavkeKase(stopa)) / 100, 2);
}

void bezDiskontaStavkeKase() {
    modOpsti::PrikaziPoruku(2, 2, s("Kasa"), s("Diskontni maloprodajni lager nije definisan!"));
}

}  // namespace

// What a new line is made of.
struct F_Kasa_Bar_Kod::NovaStavka {
    // zlgId is the location the line is sold from. zlgIdVele is set beside it when the goods come
    // from another location through its discount store, and stays 0 for a retail location; a
    // service has 0 in both.
    int robId = 0, porId = 0, zlgId = 0, zlgIdVele = 0, magIdVele = 0, supId = 0;
    double kolicina = 0, cena = 0;
};

// ---- Finding an article

int F_Kasa_Bar_Kod::NadjiRobu(const QString& strSifra, const QString& strStaraSifra,
                              const QString& strBarKod, int lngZlgId) {
    // Callers get an id above 0, or 0 with the message already shown. A posted invoice is refused
    // before the search.
    if (!RacunOtvoren()) {
        modOpsti::PrikaziGresku(s("Ra~un"), s("Ra~un je proknji`en"));
        return 0;
    }
    clsRoba roba;
    // If more than one code is given, the later search replaces the earlier result: the bar code
    // wins over the old code, and that over the code, even when it finds nothing.
    int robId = -1;
    if (!strSifra.isEmpty()) robId = roba.DajRobId(strSifra, {}, {});
    if (!strStaraSifra.isEmpty()) robId = roba.DajRobId({}, strStaraSifra, {});
    if (!strBarKod.isEmpty()) {
        // A known location limits the search to its stock. Without one the cash register's chooser
        // is used, and for HCP a second try drops the last character: 12345678 becomes 1234567.
        if (lngZlgId < 1) {
            robId = IzaberiRobuZaKasu({}, {}, strBarKod);
            // The HCP scanner sends a check character after the code.
            if (robId <= 0 && sesija().strTipKase.toUpper() == u"HCP")
                robId = IzaberiRobuZaKasu({}, {}, strBarKod.chopped(1));
        } else {
            robId = clsSLG().DajRobId({}, {}, strBarKod, lngZlgId);
        }
    }
    if (robId > 0) return robId;
    modOpsti::PrikaziPoruku(2, 2, s("Roba"), s("Roba nije prona|ena"));
    return 0;
}

// ---- Stock messages

void F_Kasa_Bar_Kod::ProveriLager() {
    if (tekuciRed() < 0) return;
    const int robId = int(DajBrojPolja(polje("Rob_ID")));
    const int zlgVele = int(DajBrojPolja(polje("Zlg_ID_Vele")));
    const int zlg = int(DajBrojPolja(polje("Zlg_ID")));
    // A service line has no location, so there is no stock to compare.
    if (zlg <= 0) return;
    // A line that came through a discount store is measured against the stock of its wholesale
    // location, another against its own.
    const double stanje = clsSLG().DajStanje(zlgVele > 0 ? zlgVele : zlg, 0, robId);
    // Both sides are rounded to 3 decimals, so a binary remainder such as 0.30000000000000004
    // against 0.3 raises no message.
    if (ZaokruziNaParno(stanje, 3) >= ZaokruziNaParno(DajBrojPolja(polje("Sim_Kolicina")), 3))
        return;
    // The article is loaded only when the stock falls short. The message just informs: the line
    // stays as it is, and nothing is said for services or when quantities are not to be shown.
    clsRoba roba;
    roba.PostaviSvojstvaZaMaloprodaju(robId);
    if (roba.strOznakaTipaRobe == u"USL" || !sesija().blnPrikazatiKolicineNaKasi) return;
    modOpsti::PrikaziPoruku(4, 4, s("Kasa"),
                            s("Na lageru imate ") +
                                formatiranje::Formatiraj(stanje, kFormatStavkeKaseBarKod) + u' ' +
                                polje("Rob_Jm").toString());
}

void F_Kasa_Bar_Kod::ProveriLagerPreIzmene(double q) {
    clsStavkeMLPracuna st;
    // The article and the wholesale location come from the stored line, not from the grid. The
    // method returns nothing, so it informs about q but can't hold a change back.
    if (!st.PostaviSvojstva(int(DajBrojPolja(polje("Sim_ID"))))) return;
    const int zlg = st.lngZlgIdVele >= 1 ? st.lngZlgIdVele : int(DajBrojPolja(polje("Zlg_ID")));
    clsSLG slg;
    const double stanje = slg.DajStanje(zlg, 0, st.lngRobId);
    const double rezervisano =
        sesija().blnPredracunskeKolicine ? slg.DajKolicinuPoPredracunima(zlg, st.lngRobId) : 0;
    const auto iznos = [](double v) {
        return formatiranje::Formatiraj(v, kFormatStavkeKaseBarKod);
    };
    // With a stock of 10 and 4 reserved, q = 5 passes silently, q = 8 gives the two messages
    // (reserved 4, available 6), and q = 12 goes to the stock message below if the setting allows
    // it. A stock of -1 is let through without a message.
    if (stanje >= q || stanje == -1) {
        if (q > stanje - rezervisano && stanje > 0) {
            modOpsti::PrikaziPoruku(2, 2, s("Ra~un"),
                                    s("Robe ima, ali je rezervisana(") + iznos(rezervisano) + u')');
            modOpsti::PrikaziPoruku(2, 2, s("Ra~un"),
                                    s("Raspolo`iva koli~ina: ") + iznos(stanje - rezervisano));
        }
    } else if (sesija().blnPrikazatiKolicineNaKasi) {
        modOpsti::PrikaziPoruku(4, 4, s("Kasa"),
                                s("Na lageru imate ") +
                                    modStandardneFunkcije::DajBrojKaoTekstPolja(stanje) + u' ' +
                                    polje("Rob_Jm").toString());
    }
}

// ---- Lines

bool F_Kasa_Bar_Kod::upisiNovuStavku(NovaStavka& n, bool serijski) {
    clsStavkeMLPracuna st;
    // The initial values are set first, so that what n brings is written over them.
    if (!st.PostaviInicijalneVrednosti(Zim_Id)) return false;
    st.lngZlgId = n.zlgId;
    st.lngZlgIdVele = n.zlgIdVele;
    st.lngMagIdVele = n.magIdVele;
    st.lngRobId = n.robId;
    st.lngPorId = n.porId;
    st.dblKolicina = n.kolicina;
    st.dblProdCen = n.cena;
    st.dblPopust = 0;
    st.dblProdCenBezPopusta = n.cena;
    st.lngSupId = n.supId;
    int simId = 0;
    {
        // The line and what the change works out of it (the price, the tax and the value; the
        // properties are the stored line's, the add writes its discount, rebate and tax as 0, as
        // set here) in one commit: a line is added whole or not at all.
        Transakcija t;
        simId = st.Dodaj(Zim_Id);
        // A return here leaves t without Potvrdi, so an added line is undone with it.
        if (simId <= 0 || st.Izmeni(simId) != simId) return false;
        t.Potvrdi();
    }
    // The row is shown and the serial numbers are asked for after the commit, when the line has
    // its stored id and values; no transaction of this method stays open while the chooser waits
    // for the user.
    DodajRedStavke(simId);
    if (serijski) serijskiBrojevi(simId, n.robId);
    return true;
}

void F_Kasa_Bar_Kod::serijskiBrojevi(int simId, int robId) {
    if (!sesija().blnSerijskiBrojevi && !jeDelatnostStavkeKase("FARM")) return;
    modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"),
                           {{"strDok", s("MPR")}, {"lngIdent", simId}, {"lngRobId", robId}});
}

bool F_Kasa_Bar_Kod::podigniKolicinu(int robId) {
    const int n = model_->rowCount();
    // Searches the grid, not the stored lines, and stops at the first match. If the grid doesn't
    // show the article, nothing is raised and false goes back.
    const int kolonaRobe = rsStavke.indeksPolja(s("Rob_ID"));
    int red = -1;
    for (int i = 0; i < n && red < 0; ++i)
        if (int(DajBrojPolja(model_->data(model_->index(i, kolonaRobe), Qt::EditRole))) == robId)
            red = i;
    if (red < 0) return false;
    // polje and upisiURed work on the current row, so the match has to become current first.
    postaviTekuciRed(red);
    const int simId = int(DajBrojPolja(polje("Sim_ID")));
    clsStavkeMLPracuna& st = *st_;
    if (!st.PostaviSvojstva(simId)) return false;
    st.dblKolicina += 1;
    st.Izmeni(simId);
    // The change works out the value, so the line is read back before the value goes to the grid:
    // a quantity of 2 at 50 without discount becomes 3, and the value 150.
    st.PostaviSvojstva(simId);
    upisiURed({{"Sim_Kolicina", DajBrojPolja(polje("Sim_Kolicina")) + 1},
               {"Sim_Vrednost", st.dblVrednost}});
    PrikaziZaglavlje();
    return true;
}

// Settles repeats first, then the location, then the price by the kind of location. False means
// that no line was added or raised. A lngZlgId of 0 leaves the location to the chooser.
bool F_Kasa_Bar_Kod::DodajRobuNaRacun(int lngRobId, int lngZlgId, double dblCena) {
    clsRoba roba;
    if (!roba.PostaviSvojstvaZaMaloprodaju(lngRobId)) return false;
    const bool knjizara = jeDelatnostStavkeKase("KNJIZARA");
    double k = 0;
    // k is the book's own discount in percent; it stays 0 for other trades and for a book without
    // a record.
    if (knjizara) {
        clsKnjige knjige;
        knjige.Vidi(lngRobId);
        if (knjige.rsJedno.IsOpen() && !knjige.rsJedno.Eof())
            k = DajBrojPolja(knjige.rsJedno.value(s("Knj_Popust")));
    }
    const bool komad = komadStavkeKase(roba.strJmOznaka, true);
    // A repeated piece article raises its line by 1, another needs the user's consent to a second
    // line, and under FARM repeats are added without asking.
    if (!jeDelatnostStavkeKase("FARM") && st_->RobaVecPostojiNaRacunu(Zim_Id, lngRobId)) {
        if (komad) return podigniKolicinu(lngRobId);
        if (modOpsti::PrikaziPoruku(
                3, 3, s("IR"),
                s("Roba ve} postoji na ra~unu. @elite li ipak da je ubacite jo{ jednom?")) !=
            modOpsti::IzlazDa)
            return false;
    }
    const bool usluga = roba.strOznakaTipaRobe == u"USL";
    // A service needs no location and drops the one given. For goods 0 calls the chooser, and a
    // result of 0 or less adds nothing.
    int lager = lngZlgId;
    if (usluga)
        lager = 0;
    else if (lager == 0)
        lager = F_Slg_Izbor_Za_MLP_Po_Robi::IzaberiLagerZaKasu(lngRobId);
    if (lager <= 0 && !usluga) return false;

    NovaStavka n;
    n.robId = lngRobId;
    n.porId = roba.lngPorId;
    n.kolicina = komad ? 1 : 0;
    if (usluga) {
        // A service takes the article's price as it is: no tax is added here and both locations
        // stay 0.
        n.cena = roba.dblCena;
        return upisiNovuStavku(n, false);
    }
    clsZLG zlg;
    if (!zlg.PostaviSvojstva(lager)) return false;
    clsSLG slg;
    if (zlg.blnMaloprodaja) {
        // The price of the article's position at this location goes first: 250 there beats a
        // dblCena of 300. With no position, or a price of 0 in it, the 300 is used; without a
        // dblCena the line gets 0.
        const double cena = slg.PostaviSvojstvaPozicije(lager, lngRobId) > 0 ? slg.dblProdCen : 0;
        n.zlgId = lager;
        n.cena = cena == 0 && dblCena > 0 ? dblCena : cena;
        return upisiNovuStavku(n, true);
    }
    if (!zlg.blnVeleprodaja) return false;
    const int diskont = zlg.lngZlgIdDiskont;
    if (diskont < 1) {
        bezDiskontaStavkeKase();
        return false;
    }
    const double t = roba.dblStopa;
    const double cenaVele = slg.PostaviSvojstvaPozicije(lager, lngRobId) > 0 ? slg.dblProdCen : 0.0;
    // A result below 1 means that the discount store has no position for the article, so the price
    // has to be worked out; otherwise that position takes part in the choice.
    const int dp = slg.DajSlgID(diskont, lngRobId);
    if (dp < 1) {
        // With roba.dblCena 1000, k 10 and a rate of 20, the first case gives 900 and with tax
        // 1080.00. The second, with blnProdCen set outside the bookshop, starts from the
        // position's price at the wholesale location: 950 gives 1140.00.
        n.cena = !zlg.blnProdCen || knjizara
                     ? saPorezomStavkeKase(roba.dblCena * (100 - k) * 0.01, t)
                     : saPorezomStavkeKase(cenaVele, t);
    } else {
        clsSLG pozicija;
        pozicija.PostaviSvojstva(dp);
        clsZLG z;
        z.PostaviSvojstva(pozicija.lngZlgId);
        // If the position's location is not marked blnDiskont, its price is taken as it stands.
        // Otherwise the price is worked out again: from cenaVele when blnProdCen is set outside
        // the bookshop, with tax only if AktivnaFirmaUPDV says so, else from the article's price
        // with tax.
        if (!z.blnDiskont)
            n.cena = pozicija.dblProdCen;
        else if (zlg.blnProdCen && !knjizara)
            n.cena = AktivnaFirmaUPDV() ? saPorezomStavkeKase(cenaVele, t) : cenaVele;
        else
            n.cena = saPorezomStavkeKase(roba.dblCena, t);
    }
    n.zlgIdVele = lager;
    n.zlgId = diskont;
    return upisiNovuStavku(n, false);
}

// ---- The choosers

bool F_Kasa_Bar_Kod::pripremiIzListe() {
    // Tested before the chooser opens, so that no goods are picked for a posted invoice.
    if (RacunOtvoren()) return true;
    modOpsti::PrikaziGresku(s("Ra~un"), s("Dokument je proknji`en"));
    return false;
}

bool F_Kasa_Bar_Kod::upisiIzListe(NovaStavka& n, bool komad) {
    if (!upisiNovuStavku(n, false)) return false;
    PrikaziZaglavlje();
    if (komad)
        PostaviFokus();
    else
        kutija(2)->setFocus(Qt::OtherFocusReason);
    return true;
}

void F_Kasa_Bar_Kod::DodajStavku() {
    if (jeDelatnostStavkeKase("KNJIZARA"))
        DodajKnjiguIzListe();
    else
        DodajStavkuIzListe();
}

void F_Kasa_Bar_Kod::DodajStavkuIzListe() {
    if (!pripremiIzListe()) return;
    const F_Slg_Izbor_Za_MLP::Rezultat r = F_Slg_Izbor_Za_MLP::Izaberi({});
    if (r.Rob_Id <= 0) return;
    if (Zim_Id < 1) NoviRacun();
    if (Zim_Id < 1) return;
    // Unlike DodajRobuNaRacun, this way asks about a repeat for piece articles too, and adds a
    // second line instead of raising the first.
    if (st_->RobaVecPostojiNaRacunu(Zim_Id, r.Rob_Id) &&
        modOpsti::PrikaziPoruku(
            3, 3, s("IR"),
            s("Roba ve} postoji na ra~unu. @elite li ipak da je ubacite jo{ jednom?")) !=
            modOpsti::IzlazDa)
        return;
    const bool komad = komadStavkeKase(r.Jm_Oznaka, false);
    NovaStavka n;
    n.robId = r.Rob_Id;
    n.porId = r.Por_Id;
    n.supId = r.Sup_Id;
    n.kolicina = komad ? 1 : 0;
    clsZLG zlg;
    if (!zlg.PostaviSvojstva(r.lngZlgId)) return;
    const double t = r.Por_Stopa;
    if (zlg.blnMaloprodaja) {
        n.zlgId = r.lngZlgId;
        n.cena = r.Prod_Cen;
    } else {
        const int diskont = zlg.lngZlgIdDiskont;
        // Without a discount store the line would have no location to sell from.
        if (diskont < 1) return bezDiskontaStavkeKase();
        clsSLG slg;
        const int dp = slg.DajSlgID(diskont, r.Rob_Id);
        if (dp < 1 && zlg.blnVeleprodaja) {
            // If blnProdCen is set but the location has no position for the article, the price
            // stays 0, and ImaNula refuses the posting until one is entered.
            if (!zlg.blnProdCen) {
                n.cena = modLager::ZaokruziNaPola(saPorezomStavkeKase(r.Rob_Cena, t));
            } else if (slg.PostaviSvojstvaPozicije(r.lngZlgId, r.Rob_Id) > 0) {
                n.cena = modLager::ZaokruziNaPola(saPorezomStavkeKase(slg.dblProdCen, t));
            }
        } else if (dp < 1) {
            n.cena = r.Rob_Cena;
        } else if (zlg.blnVeleprodaja) {
            clsSLG pozicija;
            pozicija.PostaviSvojstva(dp);
            clsZLG z;
            z.PostaviSvojstva(pozicija.lngZlgId);
            // At a rate of 20, a Prod_Cen of 150 gives 180.00 when blnProdCen is set, and a
            // Rob_Cena of 140 gives 168.00 when it is not. A position outside a discount location
            // keeps its own price.
            n.cena = z.blnDiskont ? saPorezomStavkeKase(zlg.blnProdCen ? r.Prod_Cen : r.Rob_Cena, t)
                                  : pozicija.dblProdCen;
        } else {
            n.cena = saPorezomStavkeKase(r.Rob_Cena, t);
        }
        n.zlgIdVele = r.lngZlgId;
        n.magIdVele = 0;  // the chooser names no warehouse
        n.zlgId = diskont;
    }
    // Sim_ID is read from the current row, so this relies on the new line having become current.
    if (upisiIzListe(n, komad)) serijskiBrojevi(int(DajBrojPolja(polje("Sim_ID"))), r.Rob_Id);
}

void F_Kasa_Bar_Kod::DodajKnjiguIzListe() {
    NapuniStavke();
    if (!pripremiIzListe()) return;
    F_Slg_Izbor_Za_Knjizaru::Ulaz u;
    // Local locations only.
    u.strWhere.i(s("Zag_Lag.Zlg_Lokalni"), UslovSLG::Op::Razlicito, 0);
    const F_Slg_Izbor_Za_Knjizaru::Rezultat r = F_Slg_Izbor_Za_Knjizaru::Izaberi(u);
    if (r.Rob_Id <= 0) return;
    if (Zim_Id < 1) NoviRacun();
    if (Zim_Id < 1) return;
    // A repeat is refused here without a question, even for a piece article.
    if (st_->RobaVecPostojiNaRacunu(Zim_Id, r.Rob_Id)) {
        modOpsti::PrikaziGresku(s("Ra~un"), s("Roba ve} postoji na ra~unu!!!"));
        return;
    }
    const bool komad = komadStavkeKase(r.Jm_Oznaka, false);
    NovaStavka n;
    n.robId = r.Rob_Id;
    n.porId = r.Por_Id;
    n.supId = r.Sup_Id;
    clsZLG zlg;
    if (!zlg.PostaviSvojstva(r.lngZlgId)) return;
    // The bookshop's prices with tax are whole (halves to even).
    const auto celo = [&](double osnova) {
        // A base of 115 at 10 percent gives 126.5 and so 126; a base of 125 gives 137.5 and so
        // 138.
        return ZaokruziNaParno(osnova * (100 + stopaStavkeKase(r.Por_Stopa)) / 100, 0);
    };
    if (zlg.blnMaloprodaja) {
        n.zlgId = r.lngZlgId;
        n.cena = r.Prod_Cen;
        n.kolicina = komad ? 1 : 0;
    } else {
        const int diskont = zlg.lngZlgIdDiskont;
        if (diskont < 1) return bezDiskontaStavkeKase();
        clsSLG slg;
        const int dp = slg.DajSlgID(diskont, r.Rob_Id);
        // Without a position in the discount store the article's price is used, with tax from a
        // wholesale location and unchanged from another. With one, a wholesale location takes the
        // position's price as it is; blnDiskont plays no part, unlike in DodajStavkuIzListe.
        if (dp < 1) {
            n.cena = zlg.blnVeleprodaja ? celo(r.Rob_Cena) : r.Rob_Cena;
        } else if (zlg.blnVeleprodaja) {
            clsSLG pozicija;
            pozicija.PostaviSvojstva(dp);
            n.cena = pozicija.dblProdCen;
        } else {
            n.cena = celo(r.Rob_Cena);
        }
        n.zlgIdVele = r.lngZlgId;
        n.zlgId = diskont;
    }
    upisiIzListe(n, komad);
}

}  // namespace zorel
