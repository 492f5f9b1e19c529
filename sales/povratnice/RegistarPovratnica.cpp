/*
 * Runs the opening, the selection and the reloading that both return registers share. Show asks
 * for the selection before the window appears, unless lngId already names one return; Selekcija
 * copies the kept values into the dialog and, once confirmed, back again. Later selections and
 * column changes reload with the same sequence: Ucitaj, Zadnji, ucitajStavke.
 */
#include "sales/povratnice/RegistarPovratnica.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Sel.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QMenu>

namespace zorel {

RegistarPovratnica::RegistarPovratnica(Registar::Opis opis, Dokument dokument, Partner partner,
                                       QWidget* parent)
    : RegistarDokumenta(std::move(opis), std::move(dokument), parent),
      partner_(std::move(partner)) {}

void RegistarPovratnica::Show() {
    // A register already on screen is passed straight to the frame, so showing it again neither
    // asks for the selection nor moves the current row.
    if (isVisible()) return RegistarDokumenta::Show();
    primeniRezim();
    if (lngId <= 0 && !Selekcija()) return void(close());
    RegistarDokumenta::Show();
    setWindowTitle(dokument().naslov);
    Zadnji();
    ucitajStavke();
}

// At the first opening an unset period is the current calendar year.
bool RegistarPovratnica::Selekcija() {
    const bool otvaranje = !isVisible();
    // Applies when both ends are unset; a single given bound is kept with the other end open.
    // Opened in 2024, the period becomes 2024-01-01 to 2024-12-31.
    if (otvaranje && !selekcija.od.isValid() && !selekcija.doDana.isValid()) {
        const int god = Sat::danas().year();
        selekcija.od = QDate(god, 1, 1);
        selekcija.doDana = QDate(god, 12, 31);
    }
    F_Povratnica_Kupcu_Sel d(this);
    if (!partner_.natpisSelekcije.isEmpty()) d.PostaviNatpisPartnera(partner_.natpisSelekcije);
    d.lngPlId = lngPlId;
    d.lngZlgId = selekcija.zlgIdIzvor;
    d.lngMagId = selekcija.magIdIzvor;
    const auto dan = [](const QDate& x) { return x.isValid() ? x.startOfDay() : QDateTime(); };
    d.dtOd = dan(selekcija.od);
    d.dtDo = dan(selekcija.doDana);
    Modalno::PrikaziModalno(&d);
    // Cancelling returns before anything is copied back, so the previous partner, location,
    // warehouse and period stay in force.
    if (!d.blnSelektovati) return false;
    lngPlId = d.lngPlId;
    selekcija.zlgIdIzvor = d.lngZlgId;
    selekcija.magIdIzvor = d.lngMagId;
    selekcija.od = d.dtOd.isValid() ? d.dtOd.date() : QDate();
    selekcija.doDana = d.dtDo.isValid() ? d.dtDo.date() : QDate();
    // Drops the single return the register may have been opened on, so that the list follows the
    // new selection.
    lngId = 0;
    // While opening, Show carries on with the display and the move to the last row, so loading
    // here would be done too early.
    if (otvaranje) return true;
    Ucitaj();
    Zadnji();
    ucitajStavke();
    return true;
}

RecordSet RegistarPovratnica::LinijeSelekcije() const {
    const RecordSet osnovne = RegistarDokumenta::LinijeSelekcije();
    if (lngPlId <= 0) return osnovne;
    clsPravnaLica_BUS pl;
    const QString naziv =
        pl.Vidi(lngPlId) && pl.rsJedno.IsOpen() && !pl.rsJedno.Eof()
            ? modStandardneFunkcije::DajTekstPolja(pl.rsJedno.value(s("Pl_Naziv")))
            : QString();
    // A partner that can't be read still gets its line, with an empty name.
    return modStampa::SaPrvomLinijom(osnovne, partner_.oznakaLinije, naziv);
}

// Hands out the grid model's own set by reference, so changes made through it reach the grid's
// data.
RecordSet& RegistarPovratnica::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

RecordSet RegistarPovratnica::bezPolja(const QStringList& polja) {
    RecordSet z = ProcitajJedan(tekuciId());
    if (!z.IsOpen()) return z;
    for (const QString& p : polja) z.setValue(p, QVariant());
    z.Update();
    return z;
}

void RegistarPovratnica::krajMenijaPovratnice(std::function<void()> serijskiBrojevi,
                                              bool postavka) {
    QMenu* veza = meniNaTraci("mnuPovezaniDokumenti", "Povezani dokumenti", PravoKomande::Vidi);
    stavkaMenija(veza, "mnuSerijskiBrojevi", "Serijski brojevi", std::move(serijskiBrojevi));
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    if (postavka) {
        QMenu* p = meniNaTraci("mnuPostavka", "Postavka", PravoKomande::Slobodno);
        // Builds the handler for a column command. It keeps the bare pointer, which is why komanda
        // must be a string literal: the handler runs long after this method has returned.
        const auto kolone = [this](const char* komanda) {
            return [this, komanda] {
                Komanda(QLatin1String(komanda));
                Ucitaj();
                Zadnji();
                ucitajStavke();
            };
        };
        stavkaMenija(p, "mnuKoloneZaglavlja", "Kolone zaglavlja", kolone("KoloneZaglavlja"));
        stavkaMenija(p, "mnuKoloneStavki", "Kolone stavki", kolone("KoloneStavki"));
    }
    // Called last so that the exit follows the menus added above.
    izlazNaTraci();
}

}  // namespace zorel
