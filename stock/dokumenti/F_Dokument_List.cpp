#include "stock/dokumenti/F_Dokument_List.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "stock/dokumenti/F_Dokument_Det.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovDokumentList = QStringLiteral("Dokument");

RecordSet noviSkup() {
    return RecordSet::napravi({{QStringLiteral("Dok_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Dok_Sifra"), AdoTip::adVarWChar, 2},
                               {QStringLiteral("Dok_Naziv"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("Dok_Oznaka"), AdoTip::adVarWChar, 5},
                               {QStringLiteral("Dok_ISO_Oznaka"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("Dok_Sys"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Prenos"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Prenos_Stavke"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Kd_Br_Dok_Po_Lageru"), AdoTip::adBoolean, 1}});
}

void prepisi(RecordSet& cilj, RecordSet& izvor) {
    cilj.setValue(QStringLiteral("Dok_Id"), izvor.value(QStringLiteral("Dok_Id")));
    cilj.setValue(QStringLiteral("Dok_Sifra"),
                  DajTekstPolja(izvor.value(QStringLiteral("Dok_Sifra"))).trimmed());
    for (const char* t : {"Dok_Naziv", "Dok_Oznaka", "Dok_ISO_Oznaka"})
        cilj.setValue(QLatin1String(t), DajTekstPolja(izvor.value(QLatin1String(t))));
    for (const char* l : {"Dok_Sys", "Prenos", "Prenos_Stavke", "Kd_Br_Dok_Po_Lageru"})
        cilj.setValue(QLatin1String(l), DajLogickoPolja(izvor.value(QLatin1String(l))));
}

}  // namespace

F_Dokument_List::F_Dokument_List(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Dokument_List"),
           .naslov = QStringLiteral("Dokument"),
           .kolone = {{"Dok_Sifra", "Sifra", 600},
                      {"Dok_Naziv", "Naziv ", 2800},
                      {"Dok_Oznaka", "Oznaka", 800},
                      {"Dok_ISO_Oznaka", "ISO oznaka", 1600},
                      {"Dok_Sys", "Sistemski", 900},
                      {"Prenos", "Prenos", 800},
                      {"Prenos_Stavke", "Prenos stavki", 1200},
                      {"Kd_Br_Dok_Po_Lageru", "Broj po lageru", 1300}},
           .filteri = {QStringLiteral("Dok_Oznaka"), QStringLiteral("Dok_Sifra"),
                       QStringLiteral("Dok_Naziv")},
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Filter"), QStringLiteral("Stampa"),
                      QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
           .izborKolona = false,
           .prekidaci = {QStringLiteral("Prenos"), QStringLiteral("Prenos_Stavke"),
                         QStringLiteral("Kd_Br_Dok_Po_Lageru")}},
          parent) {
    QMenu* meni = meniRegistra("mnuDokumenti", "Dokumenti..");
    krajMenija(meni);
    izlazNaTraci();
}

RecordSet F_Dokument_List::Lista() {
    RecordSet rs = noviSkup();
    cls_.Izlistaj();
    RecordSet& izvor = cls_.rsLista;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            rs.AddNew();
            prepisi(rs, izvor);
            rs.Update();
        }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet F_Dokument_List::procitaj(int dokId) {
    clsDokument d;
    if (!d.Vidi(dokId) || d.rsJedno.RecordCount() == 0) return RecordSet();
    RecordSet red = noviSkup();
    red.AddNew();
    prepisi(red, d.rsJedno);
    red.Update();
    red.MoveFirst();
    return red;
}

int F_Dokument_List::tekuciId() const { return vrednost(QStringLiteral("Dok_Id")).toInt(); }

bool F_Dokument_List::sistemski() const {
    return DajLogickoPolja(vrednost(QStringLiteral("Dok_Sys")));
}

void F_Dokument_List::Dodaj() {
    const int id = F_Dokument_Det::Prikazi(2, 0, this);
    if (id >= 1) DodajRed(procitaj(id));
}

void F_Dokument_List::Izmeni() {
    if (brojRedova() == 0) return;
    if (sistemski())
        modOpsti::PrikaziGresku(
            kNaslovDokumentList,
            QStringLiteral("Ovaj dokument je sistemski i ne bi se trebao menjati!!!"));
    const int id = tekuciId();
    F_Dokument_Det::Prikazi(1, id, this);
    OsveziRed(procitaj(id));
}

void F_Dokument_List::Vidi() {
    if (brojRedova() > 0) F_Dokument_Det::Prikazi(0, tekuciId(), this);
}

void F_Dokument_List::Brisi() {
    if (brojRedova() == 0) return;
    if (sistemski())
        return modOpsti::PrikaziGresku(
            kNaslovDokumentList,
            QStringLiteral("Ovaj dokument je sistemski i ne mo`e se brisati!!!"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovDokumentList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovDokumentList, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Dokument_List::RedIzmenjen(RecordSet& red, const QString&) {
    const int id = red.value(QStringLiteral("Dok_Id")).toInt();
    cls_.PodesiDokumentKomitenta(id, !DajLogickoPolja(red.value(QStringLiteral("Prenos"))),
                                 !DajLogickoPolja(red.value(QStringLiteral("Prenos_Stavke"))),
                                 DajLogickoPolja(red.value(QStringLiteral("Kd_Br_Dok_Po_Lageru"))));
    // The row as stored.
    RecordSet procitan = procitaj(id);
    if (!procitan.IsOpen()) return;
    if (tekuciId() == id) return OsveziRed(procitan);
    prepisi(red, procitan);
    red.Update();
}

void F_Dokument_List::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

void F_Dokument_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

}  // namespace zorel
