/*
 * Lists the program's tables with a description and four flags for each, and stores a change as
 * soon as a row is edited. Lista builds the rows from clsKorisnik_BUS, with empty values already
 * replaced. RedIzmenjen then sends the description and all four flags of the changed row back
 * through the same object. The flag names sit in one array, which sets the fields, the copying and
 * the order of the arguments on saving.
 */
#include "ui/admin/korisnici/F_Tabele_Lista.h"

#include "core/modStandardneFunkcije.h"
#include "ui/admin/korisnici/Meni.h"
#include "ui/report/modStampa.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// The order is part of the saving: RedIzmenjen passes entries 0 to 3 by position to IzmeniTabelu.
// Swapping two names here would store one flag as the other.
const char* const kZastavice[] = {"Tab_Dodaj", "Tab_Izmeni", "Tab_Brisi", "Tab_Proknjizi"};

RecordSet noviSkupTabeleLista() {
    QVector<PoljeDefinicija> polja = {{QStringLiteral("Tab_Id"), AdoTip::adInteger, 4},
                                      {QStringLiteral("Tab_Naziv"), AdoTip::adVarWChar, 150},
                                      {QStringLiteral("Tab_Opis"), AdoTip::adVarWChar, 150}};
    // The flags follow the three fixed fields, giving seven fields in all.
    for (const char* z : kZastavice) polja.push_back({QLatin1String(z), AdoTip::adBoolean, 1});
    return RecordSet::napravi(polja);
}

}  // namespace

// Only Tab_Opis is listed as editable and the four flags as switches; Tab_Naziv is in neither
// list. The names in prekidaci must match those in kZastavice.
F_Tabele_Lista::F_Tabele_Lista(QWidget* parent)
    : Registar({.ime = QStringLiteral("F_Tabele_Lista"),
                .naslov = QStringLiteral("Tabele"),
                .kolone = {{"Tab_Naziv", "Tabela", 2700},
                           {"Tab_Opis", "Opis", 3900},
                           {"Tab_Dodaj", "Dodaj", 900},
                           {"Tab_Izmeni", "Izmeni", 900},
                           {"Tab_Brisi", "Bri{i", 900},
                           {"Tab_Proknjizi", "Proknji`i", 1000}},
                .filteri = {QStringLiteral("Tab_Naziv"), QStringLiteral("Tab_Opis")},
                .dugmad = {QStringLiteral("Filter"), QStringLiteral("Stampa"),
                           QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                           QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
                .izmenljiva = {QStringLiteral("Tab_Opis")},
                .prekidaci = {QStringLiteral("Tab_Dodaj"), QStringLiteral("Tab_Izmeni"),
                              QStringLiteral("Tab_Brisi"), QStringLiteral("Tab_Proknjizi")}},
               parent) {
    ui::admin::korisnici::DodajMeni(
        this, "Tabele..", {{"mnuStampa", "Stampa", "Stampa"}, {"mnuKraj", "Izlaz", "Izlaz"}});
}

// Empty descriptions and flags come in as an empty text and off.
RecordSet F_Tabele_Lista::Lista() {
    RecordSet rs = noviSkupTabeleLista();
    korisnik_.IzlistajTabele();
    RecordSet izvor = korisnik_.rsLista;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            rs.AddNew();
            // Not shown as a column, but RedIzmenjen needs it to tell which table to update.
            rs.setValue(QStringLiteral("Tab_Id"), izvor.value(QStringLiteral("Tab_Id")));
            rs.setValue(QStringLiteral("Tab_Naziv"),
                        DajTekstPolja(izvor.value(QStringLiteral("Tab_Naziv"))));
            rs.setValue(QStringLiteral("Tab_Opis"),
                        DajTekstPolja(izvor.value(QStringLiteral("Tab_Opis"))));
            for (const char* z : kZastavice)
                rs.setValue(QLatin1String(z), DajLogickoPolja(izvor.value(QLatin1String(z))));
            rs.Update();
        }
    // The position is at the last row added, so it goes back to the first when there is one.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// The whole row is written whichever field changed, so the field's name is not used. A click on
// Tab_Brisi sends the description, the other three flags as they stand and the new value as
// zastavica(2).
void F_Tabele_Lista::RedIzmenjen(RecordSet& red, const QString&) {
    const auto zastavica = [&](int i) {
        return DajLogickoPolja(red.value(QLatin1String(kZastavice[i])));
    };
    korisnik_.IzmeniTabelu(red.value(QStringLiteral("Tab_Id")).toInt(),
                           DajTekstPolja(red.value(QStringLiteral("Tab_Opis"))), zastavica(0),
                           zastavica(1), zastavica(2), zastavica(3));
}

RecordSet F_Tabele_Lista::Labele() { return modStampa::NoviRsLabele(); }

// After the base class has printed, the register goes to its first row, so the row selected before
// printing is not kept.
void F_Tabele_Lista::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

}  // namespace zorel
