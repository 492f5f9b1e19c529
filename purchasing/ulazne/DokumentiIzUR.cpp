/*
 * Makes follow-up documents from an incoming invoice: receipts, a price levelling for books, items
 * of an outgoing invoice, a transfer note, and a copy for a business unit. The functions share no
 * state; each loads what it needs by id and, where items are involved, walks a clone of the
 * invoice's item list. Those that return a number give a count or a new id, with 0 when nothing
 * was made. NivelacijaKnjizare and Prenosnica also catch exceptions, display a message and return
 * -1.
 */
#include "purchasing/ulazne/DokumentiIzUR.h"

#include "core/Modalno.h"
#include "core/Pitanja.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/racunari/PrenosNaPoslovnuJedinicu.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/knjige/clsKnjige.h"
#include "purchasing/RazmenaUR.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsZur.h"
#include "sales/izlazne/clsSir.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/prenosnice/clsPrenosnica.h"

#include <cmath>
#include <memory>
#include "data/Tekst.h"

namespace zorel::dokumentiIzUR {
namespace {

namespace msf = modStandardneFunkcije;

// Any row in Zu_Pri naming the invoice counts, however many there are.
bool imaPrijemnice(int zurId) {
    return Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Zu_Pri WHERE Zur_Id = :Id"),
                       {{s("Id"), zurId}})
               .toInt() > 0;
}

}  // namespace

int NapraviPrijemnice(const std::vector<int>& zurIds) {
    int napravljeno = 0;
    clsZur zur;
    for (const int zurId : zurIds) {
        // The cheap test comes first, so an id below 1 costs no query, and an invoice that already
        // has a receipt is not even loaded. A skipped invoice doesn't stop the rest of the list.
        if (zurId < 1 || imaPrijemnice(zurId) || !zur.PostaviSvojstva(zurId)) continue;
        // The question is put only for an invoice already posted to stock, and any answer but yes
        // skips that invoice alone.
        if (zur.blnKnj &&
            modOpsti::PrikaziPoruku(
                3, 3, s("Prijemnica"),
                s("Ra~un br. ") + QString::number(zur.lngRedBr) +
                    s(" je proknji`en u robno, pa bi roba iz prijemnice u{la u lager dva puta. "
                      "@elite li IPAK da napravite prijemnicu?")) != modOpsti::IzlazDa)
            continue;
        if (zur.IskopirajRacunUPrijemnicu(zurId) > 0) ++napravljeno;
    }
    return napravljeno;
}

// The discount comes off first and the tax is added to what remains: a price of 1000 with 10 % off
// and a rate of 10 gives 900 * 1.1 = 990, which then goes through ZaokruziNaPola. Both percentages
// are whole numbers such as 10, not 0.10.
double NovaCenaKnjige(double cena, double popust, double stopa) {
    return modLager::ZaokruziNaPola((cena - popust / 100 * cena) * (1 + stopa / 100));
}

int NivelacijaKnjizare(int zurId) {
    clsZur zur;
    // Only a posted invoice is levelled; an unposted one returns 0 before anything is written.
    if (zurId < 1 || !zur.PostaviSvojstva(zurId) || !zur.blnKnj) return 0;
    try {
        clsSur sur;
        int id = zurId;
        sur.NapuniListu(id);
        const int rb = msf::DajSledeciBroj(s("Zag_Niv"), s("Zniv_Red_Br"));
        const QString br = msf::DajSledecuSifru(s("Zag_Niv"), s("Zniv_Br_Dok"), {}, 7, QString(),
                                                msf::SufiksGodine());
        // Midnight of the current day, so the document's dates carry no time of day.
        const QDateTime danas(Sat::sada().date(), QTime(0, 0));
        clsNivelacija niv;
        const int znivId = niv.Dodaj(zur.lngZlgId, rb, br, danas, danas, QString(), 0);
        // The items hang on this id, so a header that was not added ends the work through the
        // catch below.
        if (znivId <= 0) throw Greska(s("Nivelacija"), s("Nivelacija nije dodata."));
        clsKnjige knjige;
        clsRoba roba;
        clsSLG slg;
        int redBr = 1;
        for (RecordSet st = sur.rsLista.Clone(); st.IsOpen() && !st.Eof(); st.MoveNext()) {
            const int robId = st.value(s("Rob_Id")).toInt();
            knjige.Vidi(robId);
            // Articles without a book record, or without a position in the invoice's store, are
            // passed over and take no ordinal.
            if (!knjige.rsJedno.IsOpen() || knjige.rsJedno.RecordCount() == 0) continue;
            if (slg.PostaviSvojstvaPozicije(zur.lngZlgId, robId) <= 0) continue;
            knjige.rsJedno.MoveFirst();
            roba.PostaviSvojstva(robId, false);
            // The new price starts from the article's own price, not the invoice's. A negative tax
            // rate counts as 0, which leaves the discounted price untaxed.
            const double nova = NovaCenaKnjige(
                roba.dblCena, msf::DajBrojPolja(knjige.rsJedno.value(s("Knj_Popust"))),
                roba.dblStopa < 0 ? 0 : roba.dblStopa);
            // The && decides whether an item is written at all: DodajStavku runs only when the
            // prices differ by at least 0.005. From 980 to 990 an item is added, from 990.004 to
            // 990 none is. Its quantity is the stock on hand, so 12 in and 5 out gives 7.
            if (std::fabs(slg.dblProdCen - nova) >= 0.005 &&
                niv.DodajStavku(znivId, robId, redBr,
                                ZaokruziNaParno(slg.dblKolUl - slg.dblKolIzl, 4), slg.dblProdCen,
                                nova, slg.dblProsCen, false) <= 0)
                throw Greska(s("Nivelacija"), s("Stavka nije dodata."));
            ++redBr;
        }
        return znivId;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Nivelacija"), s("Gre{ka"));
        return -1;
    }
}

int StavkeIzlaznogRacuna(int zurId, int zirId) {
    if (zurId < 1 || zirId < 1) return 0;
    clsSur sur;
    int id = zurId;
    sur.NapuniListu(id);
    clsRoba roba;
    int dodato = 0;
    for (RecordSet st = sur.rsLista.Clone(); st.IsOpen() && !st.Eof(); st.MoveNext()) {
        const int robId = st.value(s("Rob_Id")).toInt();
        roba.PostaviSvojstva(robId, false);
        // A fresh object for each item keeps values of the previous one out. The defaults are set
        // first because the assignments below must override them.
        clsSir sir;
        sir.PostaviInicijalneVrednosti(zirId);
        const double kolicina = msf::DajBrojPolja(st.value(s("Sur_Kolicina")));
        const double prod = msf::DajBrojPolja(st.value(s("Sur_Prod_Cen")));
        // The selling price entered on the incoming item wins; the article's price is used when
        // that is 0 or less.
        const double cena = prod > 0 ? prod : roba.dblCena;
        const double stopa = roba.dblStopa < 0 ? 0 : roba.dblStopa;
        sir.lngRobId = robId;
        sir.lngPorId = roba.lngPorId;
        sir.lngRedBr = st.value(s("Sur_Red_Br")).toInt();
        sir.dblKolicina = kolicina;
        sir.dblCena = cena;
        // The price is taken as without tax: 3 pieces at 100 with a rate of 20 give a tax of 60
        // and a value of 360.
        sir.dblPorez = kolicina * cena * stopa / 100;
        sir.dblVrednost = kolicina * cena + sir.dblPorez;
        // An item that could not be added is left out of the count and the loop goes on, so the
        // result can be lower than the number of items.
        if (sir.Dodaj(zirId) > 0) ++dodato;
    }
    return dodato;
}

int Prenosnica(int zurId, int zlgId, const QString& zlgNaziv) {
    if (zurId < 1) return 0;
    int zprenId = 0;
    {
        QObject* forma = modMetod::NapraviFormu(s("F_Prenosnica_Det"));
        if (!forma) {
            modMetod::MeniNijeDefinisan();
            return 0;
        }
        // Owns the dialog until the end of this block, so Zpren_Id has to be read before the block
        // closes.
        std::unique_ptr<QObject> vlasnik(forma);
        forma->setProperty("EditMod", 2);
        if (QObject* lbl = forma->findChild<QObject*>(s("lblLagIzl"))) {
            lbl->setProperty("Tag", zlgId);
            lbl->setProperty("text", zlgNaziv);
        }
        if (QObject* lbl = forma->findChild<QObject*>(s("lblMagacinIzl"))) {
            lbl->setProperty("Tag", QVariant());
            lbl->setProperty("text", QString());
        }
        if (QObject* cmd = forma->findChild<QObject*>(s("cmdMagacinIzl")))
            cmd->setProperty("visible", false);
        Modalno::PrikaziModalno(forma);
        zprenId = forma->property("Zpren_Id").toInt();
    }
    // No positive id after the dialog means there is no transfer note to fill, and nothing is
    // written.
    if (zprenId <= 0) return 0;
    int dodato = 0;
    try {
        clsPrenosnica pren;
        pren.Vidi(zprenId);
        if (!pren.rsZJedno.IsOpen() || pren.rsZJedno.RecordCount() == 0)
            throw Greska(s("Prenos"), s("Prenosnica nije na|ena."));
        pren.rsZJedno.MoveFirst();
        const int ponor = pren.rsZJedno.value(s("Zlg_Id_Ponor")).toInt();
        clsSur sur;
        int id = zurId;
        sur.NapuniListu(id);
        // Opened only after the dialog is closed and the note and items are read, so no
        // transaction waits for the user. It covers all items together, and a throw leaves before
        // Potvrdi is reached.
        Transakcija t;
        clsSLG slg;
        for (RecordSet st = sur.rsLista.Clone(); st.IsOpen() && !st.Eof(); st.MoveNext()) {
            const int robId = st.value(s("Rob_Id")).toInt();
            // The selling price is that of the receiving store, or 0 when the article has no
            // position there.
            const double prodCena =
                slg.PostaviSvojstvaPozicije(ponor, robId) > 0 ? slg.dblProdCen : 0;
            // Read anew for each item, so numbering continues after items the note already has: a
            // highest ordinal of 3 gives 4, then 5, and an empty note starts at 1.
            const int redBr = Sql::skalar(modBaza::cnBaza(),
                                          s("SELECT COALESCE(MAX(Spren_Red_Br), 0) + 1 FROM "
                                            "Stv_Pren WHERE Zpren_Id = :Id"),
                                          {{s("Id"), zprenId}})
                                  .toInt();
            if (pren.DodajStavku(zprenId, robId, st.value(s("Por_Id")).toInt(), redBr,
                                 msf::DajBrojPolja(st.value(s("Sur_Kolicina"))),
                                 msf::DajBrojPolja(st.value(s("Sur_Neto_Cen"))), prodCena, 0) <= 0)
                throw Greska(s("Prenos"), s("Stavka nije dodata."));
            ++dodato;
        }
        t.Potvrdi();
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Prenos"), s("Gre{ka"));
        return -1;
    }
    // Asked after the transaction is confirmed and outside the try, so the answer has no effect on
    // the items or on the returned count.
    if (modOpsti::PrikaziPoruku(3, 3, s("Prijemnica!"),
                                s("@elite li otvoriti novu prenosnicu ?")) == modOpsti::IzlazDa)
        modMetod::OtvoriFormu(s("F_Prenosnica_Lista"), false);
    return dodato;
}

bool PrenosNaPoslovnuJedinicu(int zurId) {
    clsZur zur;
    if (zurId < 1 || !zur.PostaviSvojstva(zurId)) return false;
    clsZLG zlg;
    // The store of the invoice supplies the ordinal passed as rbrLagera, so without it the
    // transfer is not started.
    if (!zlg.PostaviSvojstva(zur.lngZlgId)) return false;
    // The shared routine receives the invoice-specific steps as callables: export bound to this
    // id, import, and posting for clsZur. The designated initializers must keep the order in which
    // the structure declares its members.
    return racunari::PrenesiNaPoslovnuJedinicu(
        {.rbrLagera = zlg.lngRbr,
         .izvezi = [zurId] { return RazmenaUR::IzveziUlazniRacun(zurId); },
         .uvezi = RazmenaUR::UveziUlazniRacun,
         .proknjizi = PotvrdiIProknjizi<clsZur>,
         .opis = s("ulaznog racuna"),
         .pitanje = s("Gotovo. @elite li odmah i proknji`iti ra~un?"),
         .proknjizen = s("Ra~un proknji`en!"),
         .nijePrenet = s("Ra~un nije prenet.")});
}

}  // namespace zorel::dokumentiIzUR
