/*
 * Ties delivery notes to an invoice and rebuilds the invoice's lines from them. Lista and
 * PrenesiStavke read the same clsOtpremnica listing, so the transfer works on the ties that
 * Prebaci has stored before it. Nothing is kept here between calls; the business objects live
 * within one call. In the two writing functions a thrown error is reported and becomes false.
 * PrenesiStavke itself asks nothing, and PrenosStavki puts the question in front of it.
 */
#include "sales/register/OtpremniceRacuna.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "sales/izlazne/PaketStavki.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/otpremnice/clsOtpremnica.h"

#include <QHash>
#include <vector>
#include "data/Tekst.h"

namespace zorel::OtpremniceRacuna {
namespace {

using namespace modStandardneFunkcije;

const QString kIzvorOtpremniceRacuna = s("Izb_IR_Otp");

}  // namespace

RecordSet Lista(int zirId, int plId) {
    clsOtpremnica o;
    if (!o.IzlistajPoRacunu(zirId, plId)) return RecordSet();
    return o.rsZlista;
}

bool Prebaci(int zoId, bool pripada, int zirId) {
    try {
        Transakcija t;
        // `pripada` is the state before the call: a note already tied gets invoice 0, which unties
        // it.
        clsOtpremnica().PoveziSaRacunom(zoId, pripada ? 0 : zirId);
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOtpremniceRacuna, s("Prebaci"));
        return false;
    }
    // The transaction's block is closed by now, so the revenue is computed from the committed tie;
    // a failed tie has already returned.
    clsZir().IzracunajPrihode(zirId);
    return true;
}

bool PrenesiStavke(int zirId, int plId) {
    try {
        PaketStavki paket;
        clsSir sir;
        std::vector<int> stare;
        // The ids are gathered whole before the first deletion, so the loop does not walk a list
        // that it is changing.
        if (!sir.ProcitajStavkeRacuna(zirId, &stare))
            throw Greska(kIzvorOtpremniceRacuna, s("Si_Rac"));
        sir.ZaboraviProcitane();
        for (int sirId : stare)
            if (!sir.Brisi(sirId))
                throw Greska(kIzvorOtpremniceRacuna, s("Brisanje stavke nije uspelo."));

        clsOtpremnica o;
        if (!o.IzlistajPoRacunu(zirId, plId)) throw Greska(kIzvorOtpremniceRacuna, s("Zi_Otp"));
        RecordSet notes = o.rsZlista;
        clsRoba roba;
        QHash<int, int> porezi;
        // The lines this transfer made, by article and description.
        QHash<QPair<int, QString>, int> linije;
        for (notes.MoveFirst(); !notes.Eof(); notes.MoveNext()) {
            // The listing also holds the buyer's untied notes; only the tied ones are billed.
            if (!DajLogickoPolja(notes.value(s("Pripada")))) continue;
            if (!o.IzlistajStavke(int(DajBrojPolja(notes.value(s("Zo_Id"))))))
                throw Greska(kIzvorOtpremniceRacuna, s("Si_Otp"));
            RecordSet& st = o.rsSlista;
            for (st.MoveFirst(); !st.Eof(); st.MoveNext()) {
                const int robId = int(DajBrojPolja(st.value(s("Rob_Id"))));
                const QVariant opis = st.value(s("So_Opis"));
                const double kolicina = DajBrojPolja(st.value(s("So_Kolicina")));
                // A null description finds nothing and so makes a new line. Article 7 with "A" in
                // quantities 2 and 3 gives one line of 5, at the price and discount of the first.
                const auto nadjena =
                    opis.isNull() ? linije.cend() : linije.constFind({robId, opis.toString()});
                if (nadjena != linije.cend()) {
                    if (!sir.PostaviSvojstva(*nadjena))
                        throw Greska(kIzvorOtpremniceRacuna, s("Si_Rac"));
                    sir.dblKolicina += kolicina;
                    if (sir.Izmeni(*nadjena) != *nadjena)
                        throw Greska(kIzvorOtpremniceRacuna, s("Izmena stavke nije uspela."));
                    continue;
                }
                // One object serves all the lines, so the start values are set again before the
                // fields of each new line.
                if (!sir.PostaviInicijalneVrednosti(zirId))
                    throw Greska(kIzvorOtpremniceRacuna, s("Si_Rac"));
                auto por = porezi.find(robId);
                if (por == porezi.end()) por = porezi.insert(robId, roba.DajPorId(robId));
                sir.dblCena = DajBrojPolja(st.value(s("So_Prod_Cena")));
                sir.dblKolicina = kolicina;
                sir.dblRabat = DajBrojPolja(st.value(s("So_Rabat")));
                sir.lngRobId = robId;
                sir.lngPorId = *por;
                sir.lngZnlId = int(DajBrojPolja(st.value(s("Znl_Id"))));
                sir.strOpis = DajTekstPolja(opis);
                const int novi = sir.Dodaj(zirId);
                if (novi <= 0)
                    throw Greska(kIzvorOtpremniceRacuna, s("Dodavanje stavke nije uspelo."));
                linije.insert({robId, sir.strOpis}, novi);
            }
        }
        // Reached only when every line has been written; a throw above leaves the package
        // unfinished.
        paket.Zavrsi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOtpremniceRacuna, s("PrenosStavki"));
        return false;
    }
}

bool PrenosStavki(int zirId, int plId) {
    if (modOpsti::PrikaziPoruku(
            3, 3, s("Fakturisanje"),
            s("Program }e pre prenosa obrisati sve stavke sa ra~una!!! Jeste li sigurni ? ")) !=
        modOpsti::IzlazDa)
        return false;
    return PrenesiStavke(zirId, plId);
}

}  // namespace zorel::OtpremniceRacuna
