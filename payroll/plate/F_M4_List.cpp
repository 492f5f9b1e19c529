/*
 * Shows the yearly rows in a grid and prints or exports them. A load goes from PromeniSelekciju,
 * which sets the year and the founders' flag, to UcitajM4, which keeps the query's rows in ulaz_,
 * and then to Lista, which turns them into the grid's rows. ucitanaGodina_ is the year of ulaz_,
 * with 0 before the first load; the list and the status panels go by it, not by lngGodina.
 */
#include "payroll/plate/F_M4_List.h"

#include "core/Cp1250.h"
#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/M4Lista.h"
#include "payroll/zarade/clsMesecniParametriOP.h"
#include "ui/forma/SelekcijaOtvaranja.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace zorel {
namespace {

const QString kNaslovM4 = QStringLiteral("M4");

// The entries from BF_Staz_Meseci on have width 0 and false: they take no room in the grid but
// stay among its fields, as the constructor needs for Fl_Prezime, which it names in the filters
// and in bezPraznog.
modRs::KoloneGrida koloneM4() {
    using modRs::Poravnanje::Desno;
    const QString novac = s("#,##0.00");
    return {{s("Red_Br"), s("Rbr"), 500, true, Desno},
            {s("JMBG"), s("JMBG"), 1500},
            {s("Fl_Naziv"), s("Prezime i ime"), 3000},
            {s("Staz_Meseci"), s("Meseci"), 700, true, Desno},
            {s("Staz_Dani"), s("Dana"), 700, true, Desno},
            {s("Zarada"), s("Zarada"), 1400, true, Desno, novac},
            {s("Doprinos"), s("Doprinos"), 1400, true, Desno, novac},
            {s("Zarada_Bolovanje"), s("Zarada bolovanje"), 1400, true, Desno, novac},
            {s("Doprinos_Bolovanje"), s("Doprinos bolovanje"), 1400, true, Desno, novac},
            {s("BF_Staz_Meseci"), s("BF meseci"), 0, false},
            {s("BF_Staz_Dani"), s("BF dana"), 0, false},
            {s("BF_Radno_Mesto"), s("BF radno mesto"), 0, false},
            {s("BF_Sifra"), s("BF sifra"), 0, false},
            {s("BF_Doprinos"), s("BF doprinos"), 0, false},
            {s("Fl_Prezime"), s("Prezime"), 0, false},
            {s("Fl_Ime"), s("Ime"), 0, false},
            {s("Rad_Osnivac"), s("Osnivac"), 0, false}};
}

}  // namespace

F_M4_List::F_M4_List(QWidget* parent)
    : Registar({.ime = s("F_M4_List"),
                .naslov = kNaslovM4,
                .kolone = koloneM4(),
                .filteri = {s("Fl_Prezime"), s("Fl_Naziv")},
                .bezPraznog = s("Fl_Prezime"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"),
                           s("Filter"), s("Stampa"), s("Prvi"), s("Prethodni"), s("Sledeci"),
                           s("Zadnji"), s("Sort")}},
               parent) {
    // The record buttons and "Sort" do nothing here; the four of the records keep their rights.
    for (const char* nista : {"Dodaj", "Izmeni", "Brisi", "Vidi", "Sort"})
        if (auto* a = findChild<QAction*>(QLatin1String(nista))) {
            // Cuts the button's ties to this form, so that a click runs nothing although the
            // button stays on the toolbar.
            disconnect(a, &QAction::triggered, this, nullptr);
            if (qstrcmp(nista, "Sort") == 0) postaviPravo(a, PravoKomande::Slobodno);
        }
    if (auto* a = findChild<QAction*>(s("Selekcija"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        connect(a, &QAction::triggered, this, [this] {
            // Uses the same right and command name as F10 in keyPressEvent, so both ways in behave
            // alike.
            izvrsi(PravoKomande::Slobodno, s("Selekcija"), [this] { PromeniSelekciju(); });
        });
    }
    if (QAction* a = findChild<QAction*>(s("Stampa"))) {
        auto* meni = new QMenu(this);
        postaviPravo(meni, PravoKomande::Stampa);
        stavkaMenija(meni, "tlbLista", "Lista ( M-4K )", [this] { StampajM4K(); });
        stavkaMenija(meni, "tlbJedan", "Pojedinacno ( M-4 )", [this] { StampajM4(); });
        a->setMenu(meni);
    }
    QMenu* m = meniNaTraci("mnuiPlate", "M4..");
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(izvoz, "mnuTxt", "U tekst fajl", [this] { mnuTxt_Click(); });
    QMenu* st = m->addMenu(s("Stampa"));
    st->menuAction()->setObjectName(s("mnuStampa"));
    postaviPravo(st, PravoKomande::Stampa);
    stavkaMenija(st, "mnuStampaListe", "Lista ( M-4K )", [this] { StampajM4K(); });
    stavkaMenija(st, "mnuPojedinacnaStampa", "Pojedinacno ( M-4 )", [this] { StampajM4(); });
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci()->setText(s("..Izlaz.."));
    panel2_ = findChild<QLabel*>(s("Panel2"));
    panel3_ = panelStatusa("Panel3");
}

void F_M4_List::Show() {
    setWindowTitle(kNaslovM4);
    // The lambda is the chooser to run at opening; the panels are written when the helper answers
    // true.
    if (OtvoriPoSelekciji(*this, izabrano_, [this] { PromeniSelekciju(); })) postaviPanele();
}

void F_M4_List::postaviPanele() {
    if (ucitanaGodina_ == 0) return;
    // A year of 0 or more gets a blank in the place of a sign, so 2023 shows as "Godina:  2023",
    // with two blanks.
    panel2_->setText(s("Godina: ") + (ucitanaGodina_ >= 0 ? s(" ") : QString()) +
                     QString::number(ucitanaGodina_));
    panel3_->setText(blnOsnivaci ? s("Osniva~i") : s("Zaposleni"));
}

bool F_M4_List::PromeniSelekciju() {
    izbori::Godine& g = izbori::godine();
    g.lngGodina = Sat::danas().year();
    // The chooser's object is shared, so the flag is cleared first; left over from an earlier
    // choice, it would make a cancelled chooser look confirmed.
    g.Izbor = false;
    izbori::Prikazi(g);
    if (!g.Izbor) {
        // The cancel is noted in the session as well, where code outside this form can read it.
        sesija().blnOdustao = true;
        return false;
    }
    const int godina = g.lngGodina;
    clsMesecniParametriOP mp;
    // When the parameters cannot be read, the check is skipped and the choice goes on.
    if (mp.Izlistaj() && mp.rsLista.IsOpen()) {
        RecordSet& l = mp.rsLista;
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            const QVariant mesec = l.value(s("Mpoz_Mesec"));
            const QVariant dana = l.value(s("Mpoz_Broj_Radnih_Dana"));
            if (!mesec.isNull() &&
                modStandardneFunkcije::DajDatumPolja(mesec).date().year() == godina &&
                !dana.isNull() && dana.toString().trimmed() != QString() && dana.toDouble() == 0) {
                modOpsti::PrikaziPoruku(
                    2, 2, kNaslovM4,
                    s("Broj radnih dana mora biti popunjen za svaki mesec u mese~nim "
                      "parametrima!!!"));
                // True although nothing was loaded, because false is kept for the cancelled
                // chooser. The members are still untouched here, so the earlier year and rows stay
                // in place.
                return true;
            }
        }
    }
    blnOsnivaci = modOpsti::PrikaziPoruku(3, 3, kNaslovM4, s("Osniva~i?")) == modOpsti::IzlazDa;
    lngGodina = godina;
    UcitajM4();
    return true;
}

void F_M4_List::UcitajM4() {
    clsObracunPlata_BUS op;
    op.IzlistajM4(lngGodina, blnOsnivaci);
    // The rows and their year are set together and before Ucitaj, because Lista builds the grid's
    // rows from both.
    ulaz_ = op.rsLista;
    ucitanaGodina_ = lngGodina;
    if (ucitan()) Ucitaj();  // the first load is the frame's own, at its first Show
    postaviPanele();
}

RecordSet F_M4_List::Lista() { return payroll::NapraviListuM4(ulaz_, ucitanaGodina_); }

RecordSet F_M4_List::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    rs.AddNew();
    rs.setValue(s("Rbr"), 1);
    rs.setValue(s("Labela"), s("Godina:"));
    rs.setValue(s("Tekst"), QString::number(lngGodina));
    rs.Update();
    rs.MoveFirst();
    return rs;
}

void F_M4_List::mnuTxt_Click() {
    if (!ucitan()) return;
    izbori::FajlaNovog& f = izbori::fajlaNovog();
    f.strIniPath.clear();
    f.strIniIme = s("M4");
    f.strNastavak = s("txt");
    // The path doubles as the answer: it is cleared before the chooser opens, and an empty one
    // afterwards means that no file is wanted.
    f.Path.clear();
    izbori::Prikazi(f);
    const QString put = f.Path;
    if (put.isEmpty()) return;
    RecordSet redovi = modRs::PrikazaniRedovi(grid());
    const QString broj =
        clsKomitent::deljeni().rsJedno.value(s("Pl_Registarski_Broj")).toString().trimmed();
    // Checked before the file is opened, so rows that do not fit leave an existing file of that
    // name untouched.
    const QStringList greske = payroll::ProveriZapiseM4(redovi, broj);
    if (!greske.isEmpty()) {
        modOpsti::PrikaziPoruku(
            2, 2, kNaslovM4,
            s("Fajl nije napravljen, podaci ne staju u polja zapisa:\n") + greske.join(u'\n'));
        return;
    }
    // Encoded first, so that the size compared after the write is a number of bytes, as
    // QFile::write returns it, and not of characters.
    const QByteArray tekst = Cp1250::kodiraj(payroll::TekstM4(redovi, lngGodina, broj));
    QFile fajl(put);
    // Truncate empties an older file, so that no tail of a longer one remains after the new text.
    // A short write is reported like a failed open.
    if (!fajl.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fajl.write(tekst) != tekst.size()) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovM4, s("Fajl nije upisan: ") + put);
        return;
    }
    fajl.close();
    modOpsti::PrikaziPoruku(1, 1, kNaslovM4, s("Gotovo!"));
    Prvi();
}

void F_M4_List::Stampaj() { StampajM4K(); }

void F_M4_List::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F5:
        case Qt::Key_F6:
        case Qt::Key_F7:
        case Qt::Key_F8:
            // F5 to F8 are accepted without doing anything, which keeps them from the base class's
            // key handling.
            return e->accept();
        case Qt::Key_F9:
            izvrsi(PravoKomande::Stampa, s("Stampa"), [this] { StampajM4K(); });
            return e->accept();
        case Qt::Key_F10:
            izvrsi(PravoKomande::Slobodno, s("Selekcija"), [this] { PromeniSelekciju(); });
            return e->accept();
        default:
            Registar::keyPressEvent(e);
    }
}

}  // namespace zorel
