#include "finance/virmani/F_Virmani_Lista.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "finance/virmani/F_Virmani_Det.h"

namespace zorel {
namespace {

#define S QStringLiteral

const QString kNaslovVirmaniLista = S("Virman");

Registar::Opis opisRegistra() {
    Registar::Opis o{.ime = S("F_Virmani_Lista"), .naslov = S("Virmani")};
    o.kolone = {{S("Vv_Naziv"), S("Vrsta"), 2500},
                {S("Pl_Naziv"), S("Pravno lice"), 2500},
                {S("Tr_Broj"), S("Teku}i ra~un"), 1800},
                {S("Vifl_Naziv"), S("Vrsta vanobra~unske isplate"), 2500},
                {S("V_Sifra_Placanja"), S("[ifra pla}anja"), 1000},
                {S("V_Broj_Modela"), S("Broj modela"), 900},
                {S("V_Poziv_Na_Broj"), S("Poziv na broj"), 1800}};
    o.filteri = {S("Vv_Naziv"),         S("Pl_Naziv"),      S("Tr_Broj"),        S("Vifl_Naziv"),
                 S("V_Sifra_Placanja"), S("V_Broj_Modela"), S("V_Poziv_Na_Broj")};
    o.bezPraznog = S("Vv_Naziv");
    return o;
}

// The grid's own copy of the list.
RecordSet praznaListaVirmaniLista() {
    return RecordSet::napravi({{S("V_Id"), AdoTip::adInteger, 4},
                               {S("Vv_Naziv"), AdoTip::adVarWChar, 170},
                               {S("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {S("Tr_Broj"), AdoTip::adVarWChar, 70},
                               {S("Vifl_Naziv"), AdoTip::adVarWChar, 170},
                               {S("V_Sifra_Placanja"), AdoTip::adVarWChar, 5},
                               {S("V_Broj_Modela"), AdoTip::adVarWChar, 5},
                               {S("V_Poziv_Na_Broj"), AdoTip::adVarWChar, 50},
                               {S("V_Sistemski"), AdoTip::adBoolean, 1}});
}

// A row of the list or a template read alone, the payment code trimmed.
QVector<QVariant> redListe(const RecordSet& l) {
    return {l.value(S("V_Id")),
            l.value(S("Vv_NAZIV")),
            l.value(S("Pl_Naziv")),
            l.value(S("Tr_Broj")),
            l.value(S("Vifl_NAZIV")),
            modStandardneFunkcije::DajTekstPolja(l.value(S("V_Sifra_Placanja"))),
            l.value(S("V_Broj_Modela")),
            l.value(S("V_Poziv_Na_Broj")),
            modStandardneFunkcije::DajLogickoPolja(l.value(S("V_Sistemski")))};
}

}  // namespace

F_Virmani_Lista::F_Virmani_Lista(QWidget* parent) : Registar(opisRegistra(), parent) {
    krajMenija(meniRegistra("mnuVirman", "Virman.."));
    izlazNaTraci();
}

void F_Virmani_Lista::Show() { Registar::Show(); }

RecordSet F_Virmani_Lista::Lista() {
    c_.Izlistaj();
    RecordSet rs = praznaListaVirmaniLista();
    RecordSet& l = c_.rsLista;
    if (!l.IsOpen()) return rs;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) rs.dodajRed(redListe(l));
    rs.zavrsiUcitavanje();
    return rs;
}

int F_Virmani_Lista::tekuciVId() const { return tekuciRed() < 0 ? 0 : vrednost(S("V_Id")).toInt(); }

void F_Virmani_Lista::Dodaj() {
    const int vId = F_Virmani_Det::Prikazi(2, 0, false, this);
    if (vId <= 0) return;
    Ucitaj();
    for (int r = 0; r < brojRedova(); ++r) {
        PostaviRed(r);
        if (tekuciVId() == vId) return;
    }
}

void F_Virmani_Lista::Izmeni() {
    const int vId = tekuciVId();
    if (vId <= 0) return;
    F_Virmani_Det::Prikazi(1, vId, vrednost(S("V_Sistemski")).toBool(), this);
    // Re-read whatever the dialog did.
    c_.Vidi(vId);
    RecordSet& j = c_.rsJedno;
    if (!j.IsOpen() || j.RecordCount() == 0) return;
    RecordSet red = praznaListaVirmaniLista();
    red.dodajRed(redListe(j));
    red.zavrsiUcitavanje();
    OsveziRed(red);
}

void F_Virmani_Lista::Vidi() {
    const int vId = tekuciVId();
    if (vId > 0) F_Virmani_Det::Prikazi(0, vId, false, this);
}

void F_Virmani_Lista::Brisi() {
    const int vId = tekuciVId();
    if (vId <= 0 || vrednost(S("V_Sistemski")).toBool()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovVirmaniLista, S("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (c_.Brisi(vId) != -1)
        return modOpsti::PrikaziGresku(kNaslovVirmaniLista, S("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Virmani_Lista::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

void F_Virmani_Lista::UExcel() {
    Registar::UExcel();
    Prvi();
}

}  // namespace zorel

#undef S
