/*
 * Shows the stock of one location beside its minimum, maximum and optimal quantities, which can be
 * edited in the grid together with the position mark. Show asks for the location first, Selekcija
 * stores it and UcitajListu fills lista_, from which the frame gets its rows through Lista. An
 * edited cell comes to RedIzmenjen, which saves it through slg_ and then brings both the grid row
 * and lista_ into line. The card, printout and export use the rows of the grid.
 */
#include "stock/lager/F_SLG_MinMaxKol.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "stock/lager/F_SLG.h"
#include "stock/lager/MinMaxKolicine.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/Aplikacija.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kNaslovSLGMinMaxKol = QStringLiteral("Roba na lageru - optimalne kolicine");
const char* const kSumeSLGMinMaxKol = "Slg_Kol_Ul,Slg_Kol_Izl,Stanje,Realno_Stanje,Visak,Manjak";

modRs::KoloneGrida koloneSLGMinMaxKol() {
    // Gives the number columns a common width, right alignment and three decimals, so only the
    // field and the heading differ.
    const auto broj = [](const char* polje, const char* naslov) {
        return modRs::KolonaGrida{QLatin1String(polje),     QLatin1String(naslov), 1000, true,
                                  modRs::Poravnanje::Desno, s("##,##0.000")};
    };
    return {{s("ROB_SIFRA"), s("[ifra"), 900},
            {s("ROB_STARA_SIFRA"), s("Stara {ifra"), 900},
            {s("ROB_SIFRA_DOB"), s("[ifra dob."), 900},
            {s("ROB_NAZIV"), s("Naziv"), 2800},
            {s("Slg_Oznaka"), s("Oznaka"), 1000},
            {s("Jm_Oznaka"), s("Jm"), 450},
            broj("Stanje", "Knjigov. stanje"),
            broj("Realno_Stanje", "Realno stanje "),
            broj("Slg_Minimalna_Kolicina", "Min,"),
            broj("Slg_Maksimalna_Kolicina", "Max."),
            broj("Slg_Optimalna_Kolicina", "Opt,"),
            broj("Visak", "Vi{ak"),
            broj("Manjak", "Manjak")};
}

}  // namespace

F_SLG_MinMaxKol::F_SLG_MinMaxKol(QWidget* parent)
    : Registar({.ime = s("F_SLG_MinMaxKol"),
                .naslov = kNaslovSLGMinMaxKol,
                .kolone = koloneSLGMinMaxKol(),
                .filteri = {s("Rob_Sifra"), s("Rob_Stara_Sifra"), s("Rob_Sifra_Dob"),
                            s("Rob_Naziv"), s("Slg_Oznaka")},
                .sume = QLatin1String(kSumeSLGMinMaxKol),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Kartica")},
                .izborKolona = false,
                .izmenljiva = {s("Slg_Oznaka"), s("Slg_Minimalna_Kolicina"),
                               s("Slg_Maksimalna_Kolicina"), s("Slg_Optimalna_Kolicina")}},
               parent) {
    // Gives Lista a set to clone before any location is chosen, as Lista itself does not test
    // whether one is open.
    lista_ = MinMaxKolicine::Redovi(RecordSet());
    panel2_ = findChild<QLabel*>(s("Panel2"));
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this,
                [this] { RadnjaKorisnika(opis().ime, s("Selekcija"), [this] { Selekcija(); }); });
    if (QAction* a = findChild<QAction*>(s("Kartica")))
        connect(a, &QAction::triggered, this,
                [this] { RadnjaKorisnika(opis().ime, s("Kartica"), [this] { Kartica(); }); });
    napraviMenije();
}

F_SLG_MinMaxKol::~F_SLG_MinMaxKol() = default;

void F_SLG_MinMaxKol::napraviMenije() {
    QMenu* roba = meniNaTraci("mnuRoba", "Roba..");
    stavkaMenija(roba, "mnuDodaj", "Dodaj");
    stavkaMenija(roba, "mnuIzmeni", "Izmena ");
    stavkaMenija(roba, "mnuBrisi", "Brisanje");
    stavkaMenija(
        roba, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    QMenu* izvoz = roba->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(
        roba, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati..");
    stavkaMenija(alati, "mnuPorudzbenica", "Napravi porudzbenicu");
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarticaRobe", "Kartica robe", [this] { KarticaRobe(); });
    izlazNaTraci();
}

void F_SLG_MinMaxKol::Show() {
    // The selection runs before the frame is shown, so the window appears with its rows loaded. On
    // false the screen has been closed, and going on to Registar::Show would bring it up again.
    if (!PrvaSelekcija(this, ucitan_, [this] { return Selekcija(); })) return;
    Registar::Show();
    setWindowTitle(kNaslovSLGMinMaxKol);
}

// True only when a location was confirmed and its list loaded; Show passes this result to
// PrvaSelekcija. On every false path the earlier location and list stay as they were.
bool F_SLG_MinMaxKol::Selekcija() {
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Zlg_Izbor")));
    auto* izbor = qobject_cast<F_Zlg_Izbor*>(o.get());
    if (!izbor) {
        modMetod::MeniNijeDefinisan();
        return false;
    }
    Modalno::PrikaziModalno(izbor);
    // Both tests are needed: the picker must have been confirmed and must hold a real id.
    if (!izbor->blnIzbor || izbor->Zlg_Id <= 0) return false;
    lngZlgId = izbor->Zlg_Id;
    strZlg = izbor->Zlg_Naziv;
    UcitajListu();
    return true;
}

void F_SLG_MinMaxKol::UcitajListu() {
    clsZLG zlg;
    // When the lookup fails, the name taken from the picker stays in use.
    if (zlg.PostaviSvojstva(lngZlgId)) strZlg = zlg.strNaziv;
    slg_.NapuniListuZaMinMaxKolicine(lngZlgId);
    lista_ = MinMaxKolicine::Redovi(slg_.rsLista);
    // Clears the five filters named in the constructor before the reload, so that text typed for
    // the previous location does not hide rows of the new one. The bound must follow the number of
    // filters.
    for (int i = 0; i < 5; ++i)
        if (QLineEdit* t = txtFilter(i)) t->clear();
    Ucitaj();
    if (panel2_) panel2_->setText(s("LAGER: ") + strZlg);
}

RecordSet F_SLG_MinMaxKol::Lista() { return lista_.Clone(); }

void F_SLG_MinMaxKol::RedIzmenjen(RecordSet& red, const QString& polje) {
    // Edits of other fields end here without a save.
    if (!MinMaxKolicine::JePlanskoPolje(polje)) return;
    // On failure the position is read again into slg_ and copied over the edited row, so a
    // rejected quantity disappears from the grid before the message comes up. If that read fails
    // too, the row keeps what was typed.
    if (!MinMaxKolicine::Snimi(slg_, red, polje)) {
        // The row shows what is stored, not what failed to be saved.
        if (slg_.PostaviSvojstva(red.value(s("Slg_ID")).toInt()))
            MinMaxKolicine::IzPozicije(red, slg_);
        OsveziRed(red);
        modOpsti::PrikaziGresku(kNaslovSLGMinMaxKol, s("Promena nije snimljena."));
        return;
    }
    // The list kept for a reload carries the saved row too.
    const QVariant id = red.value(s("Slg_ID"));
    // Finds the same position by id, since the edited row may stand at another place in lista_.
    // Surplus and shortage are copied along with the limits; otherwise the next reload from lista_
    // would bring back their old values.
    for (lista_.MoveFirst(); !lista_.Eof(); lista_.MoveNext()) {
        if (lista_.value(s("Slg_ID")) != id) continue;
        for (const char* p : {"Slg_Minimalna_Kolicina", "Slg_Maksimalna_Kolicina",
                              "Slg_Optimalna_Kolicina", "Slg_Oznaka", "Manjak", "Visak"})
            lista_.setValue(QLatin1String(p), red.value(QLatin1String(p)));
        lista_.Update();
        break;
    }
    OsveziRed(red);
}

// Makes the row with this position id current. When no row has it, the search ends with the last
// row current.
void F_SLG_MinMaxKol::nadji(const QVariant& slgId) {
    for (int r = 0; r < brojRedova(); ++r) {
        PostaviRed(r);
        if (vrednost(s("Slg_ID")) == slgId) return;
    }
}

void F_SLG_MinMaxKol::Sume() {
    if (brojRedova() == 0) return;
    // Read before the totals are made, so that nadji can return to the same position afterwards.
    const QVariant id = tekuciRed() >= 0 ? vrednost(s("Slg_ID")) : QVariant();
    modRs::PrikaziSume(modRs::PrikazaniRedovi(grid()), grid(), QLatin1String(kSumeSLGMinMaxKol),
                       false);
    nadji(id);
}

void F_SLG_MinMaxKol::Kartica() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    // A card that is already open is closed, and a new one is created below with all its
    // properties set for this row.
    if (QWidget* stara = modMetod::OtvorenaForma(s("F_Kartica"))) {
        stara->close();
        stara->deleteLater();
    }
    // The location comes from the row; a row with 0 makes the user pick one, and leaving the
    // picker without a choice opens no card. The id is copied out because the picker is destroyed
    // at the end of the block.
    int zlg = vrednost(s("Zlg_ID")).toInt();
    if (zlg == 0) {
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Zlg_Izbor")));
        auto* izbor = qobject_cast<F_Zlg_Izbor*>(o.get());
        if (!izbor) return;
        Modalno::PrikaziModalno(izbor);
        if (izbor->Zlg_Id < 1) return;
        zlg = izbor->Zlg_Id;
    }
    std::unique_ptr<QObject> k(modMetod::NapraviFormu(s("F_Kartica")));
    if (!k) return;
    k->setProperty("blnProdCena", blnProdCena);
    k->setProperty("lngRobId", vrednost(s("Rob_ID")).toInt());
    k->setProperty("lngZlgId", zlg);
    k->setProperty("lngGodina", Sat::danas().year());
    k->setProperty("blnZaMagacionera", false);
    Modalno::PrikaziModalno(k.get());
}

// Unlike Kartica, this takes the location of the screen and not of the row, and sets only the
// article and the location on the card.
void F_SLG_MinMaxKol::KarticaRobe() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    std::unique_ptr<QObject> k(modMetod::NapraviFormu(s("F_Kartica")));
    if (!k) return modMetod::MeniNijeDefinisan();
    k->setProperty("lngRobId", vrednost(s("Rob_ID")).toInt());
    k->setProperty("lngZlgId", lngZlgId);
    Modalno::PrikaziModalno(k.get());
}

RecordSet F_SLG_MinMaxKol::Labele() {
    RecordSet l = modStampa::NoviRsLabele();
    int rbr = 0;
    const auto red = [&](const QString& labela, const QString& tekst) {
        l.AddNew();
        // Numbered from 1 by the increment before use: the location is row 1, and the article type
        // becomes row 2 only when strTr is filled.
        l.setValue(s("Rbr"), ++rbr);
        l.setValue(s("Labela"), labela);
        l.setValue(s("Tekst"), tekst);
        l.Update();
    };
    red(s("Lager:"), strZlg);
    if (!strTr.isEmpty()) red(s("Tip robe:"), strTr);
    return l;
}

void F_SLG_MinMaxKol::Stampaj() {
    if (brojRedova() == 0) return;
    RecordSet redovi = modRs::PrikazaniRedovi(grid());
    modStampa::ParametriListe p;
    p.naslov = s("Lager ") + strZlg + s(" min, max, opt koli~ine");
    p.labele = Labele();
    // Names only totals that have a column in this grid; kSumeSLGMinMaxKol also lists Slg_Kol_Ul
    // and Slg_Kol_Izl, which have none.
    p.sume = s("Stanje,Realno_Stanje,Visak,Manjak");
    modStampa::StampajListu(redovi, modRs::Kolone(grid()), p);
    Prvi();
}

void F_SLG_MinMaxKol::UExcel() {
    if (brojRedova() == 0) return;
    // The export gets a new, empty label set, so the location heading from Labele appears only on
    // the printout.
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          modFont::ZaPrikaz(s("Lager")), modStampa::NoviRsLabele());
    Prvi();
}

void F_SLG_MinMaxKol::keyPressEvent(QKeyEvent* e) {
    // F8 is accepted without doing anything, and before the other handlers, so it reaches neither
    // the shared stock keys nor the frame.
    if (e->key() == Qt::Key_F8) return e->accept();
    if (!KljucEkranaLagera(opis().ime, e, [this] { Selekcija(); })) Registar::keyPressEvent(e);
}

}  // namespace zorel
