#include "payroll/plate/Pre_Plate_Po_Periodu.h"

#include "core/Izbori.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/F_Plate_List.h"
#include "payroll/plate/ListaPlata.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace zorel {
namespace {

// The salary register's columns without the points, the hours and the posted flag.
modRs::KoloneGrida kolonePerioda() {
    modRs::KoloneGrida k;
    for (modRs::KolonaGrida c : F_Plate_List::koloneZaglavljaRegistra()) {
        if (c.polje == QLatin1String("Plt_Start") || c.polje == QLatin1String("Broj_Casova") ||
            c.polje == QLatin1String("Plt_Proknjizeno"))
            continue;
        if (c.polje == QLatin1String("Rad_Red_Br")) c.naslov = s("Evi. rbr");
        k.push_back(c);
    }
    return k;
}

int opcijaPerioda(const char* a, const char* b, const char* c) {
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 3;
    o.strNaziv1 = s(a);
    o.strNaziv2 = s(b);
    o.strNaziv3 = s(c);
    o.strNaziv4.clear();
    o.strNaziv5.clear();
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    return o.lngOpcija;
}

}  // namespace

Pre_Plate_Po_Periodu::Pre_Plate_Po_Periodu(QWidget* parent)
    : Registar({.ime = s("Pre_Plate_Po_Periodu"),
                .naslov = s("Plate"),
                .kolone = kolonePerioda(),
                .filteri = {s("Fl_Puno_Ime")},
                .naslovExcela = s("Plate - zbirno po periodu"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"),
                           s("Filter"), s("Stampa"), s("Prvi"), s("Prethodni"), s("Sledeci"),
                           s("Zadnji"), s("Sort"), s("Trazi")}},
               parent),
      dtOd(modStandardneFunkcije::NultiDatum()),
      dtDo(modStandardneFunkcije::NultiDatum()) {
    // The standard buttons that do nothing here; the four of the records keep their rights.
    for (const char* nista : {"Dodaj", "Izmeni", "Brisi", "Vidi", "Sort", "Trazi"})
        if (auto* a = findChild<QAction*>(QLatin1String(nista))) {
            disconnect(a, &QAction::triggered, this, nullptr);
            if (qstrcmp(nista, "Sort") == 0 || qstrcmp(nista, "Trazi") == 0)
                postaviPravo(a, PravoKomande::Slobodno);
        }
    if (auto* a = findChild<QAction*>(s("Selekcija"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, s("Selekcija"), [this] { Selekcija(); });
        });
    }
    krajMenija(meniNaTraci("mnuPlate", "Plate.."), false);
    izlazNaTraci()->setText(s("..Izlaz"));
}

void Pre_Plate_Po_Periodu::Show() {
    if (!ucitan()) {
        komore_ = clsObracunPlata_BUS().UkupanProcenatDoprinosa();
        pitaj();
    }
    Registar::Show();
}

void Pre_Plate_Po_Periodu::pitaj() {
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = dtOd;
    d.dtDo = dtDo;
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (d.blnIzbor) {
        dtOd = d.dtOd;
        dtDo = d.dtDo;
    }
    const int ko = opcijaPerioda("Osniva~i", "Zaposleni", "Svi");
    bytOsnivaci = ko == 1 ? 1 : ko == 2 ? 0 : 2;
    intMesec = opcijaPerioda("Datum plate", "Datum obrade", "Datum isplate");
}

void Pre_Plate_Po_Periodu::Selekcija() {
    pitaj();
    Ucitaj();
}

RecordSet Pre_Plate_Po_Periodu::Lista() {
    plata_.rsLista = RecordSet();
    plata_.IzlistajZbirnoPoPeriodu(dtOd, dtDo, bytOsnivaci, intMesec);
    return listaPlata::Napuni(plata_.rsLista, komore_, nullptr);
}

RecordSet Pre_Plate_Po_Periodu::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    rs.AddNew();
    rs.setValue(s("Rbr"), 1);
    rs.setValue(s("Labela"), s("Obra~unski period:"));
    rs.setValue(s("Tekst"), QString(dtOd.toString(s("dd.MM.yyyy")) + s(" - ") +
                                    dtDo.toString(s("dd.MM.yyyy"))));
    rs.Update();
    rs.MoveFirst();
    return rs;
}

modStampa::ParametriListe Pre_Plate_Po_Periodu::parametriStampe() {
    modStampa::ParametriListe p;
    p.naslov = s("Rekapitulacija obra~una zarada - po zaposlenima");
    p.labele = Labele();
    p.sume = listaPlata::Sume();
    p.orijentacija = 2;
    return p;
}

void Pre_Plate_Po_Periodu::Stampaj() {
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    if (rs.RecordCount() > 0) modStampa::StampajListu(rs, grid(), parametriStampe());
    Prvi();
}

void Pre_Plate_Po_Periodu::UExcel() {
    Registar::UExcel();
    Prvi();
}

void Pre_Plate_Po_Periodu::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F5:
        case Qt::Key_F6:
        case Qt::Key_F7:
        case Qt::Key_F8:
            return e->accept();
        case Qt::Key_F9:
            Komanda(s("Stampa"));
            return e->accept();
        case Qt::Key_F10:
            izvrsi(PravoKomande::Slobodno, s("Selekcija"), [this] { Selekcija(); });
            return e->accept();
        default:
            Registar::keyPressEvent(e);
    }
}

}  // namespace zorel
