/*
 * Shows the monthly payroll parameters in a grid fed from a set of its own and writes edits back
 * row by row. Lista first tops up the current year's months, then reads the table through cls_ and
 * copies its rows into the screen's set. RedIzmenjen goes the other way, collecting the figures of
 * the edited row for cls_.Izmeni. kPoljaMeseca joins the two sides: it pairs screen fields with
 * table columns for the copying and also names the editable fields.
 */
#include "payroll/zarade/F_Mesecni_Parametri_Obracuna_Zarada.h"

#include "core/Sat.h"
#include "core/modDatumi.h"
#include "core/modStandardneFunkcije.h"

#include <QToolBar>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const char* const kIznosi = "##,##0.00";

// The screen's own set, in the order of the figures' columns.
RecordSet noviSkupMeseci() {
    // Lista appends its rows by position: id, year, month name and ordinal, then the figures in
    // the order of kPoljaMeseca. A column moved or added here needs the same change there, or
    // values land under the wrong names.
    return RecordSet::napravi({{QStringLiteral("Mpoz_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Godina"), AdoTip::adInteger, 4},
                               {QStringLiteral("Mesec"), AdoTip::adVarWChar, 30},
                               {QStringLiteral("Red_Br"), AdoTip::adInteger, 4},
                               {QStringLiteral("Prosecna_Zarada_U_Privredi"), AdoTip::adDouble, 8},
                               {QStringLiteral("Prosecna_Zarada_U_Republici"), AdoTip::adDouble, 8},
                               {QStringLiteral("Broj_Radnih_Dana"), AdoTip::adInteger, 4},
                               {QStringLiteral("Broj_Radnih_Sati"), AdoTip::adInteger, 4},
                               {QStringLiteral("Minimalna_Vrednost_Casa"), AdoTip::adDouble, 8},
                               {QStringLiteral("Minimalna_Osnovica"), AdoTip::adDouble, 8},
                               {QStringLiteral("Neoporezivi_Iznos"), AdoTip::adDouble, 8},
                               {QStringLiteral("Broj_Sati_Praznika"), AdoTip::adInteger, 4},
                               {QStringLiteral("Neoporezivi_PIO"), AdoTip::adDouble, 8}});
}

// Field of the screen's set, column of the table.
struct PoljeMeseca {
    const char* polje;
    const char* kolona;
    // True for the counts of days and hours, which Lista cuts to int to suit their adInteger
    // columns.
    bool ceo;
};
const PoljeMeseca kPoljaMeseca[] = {
    {"Prosecna_Zarada_U_Privredi", "Mpoz_Prosecna_Zarada_U_Privredi", false},
    {"Prosecna_Zarada_U_Republici", "Mpoz_Prosecna_Zarada_U_Republici", false},
    {"Broj_Radnih_Dana", "Mpoz_Broj_Radnih_Dana", true},
    {"Broj_Radnih_Sati", "Mpoz_Broj_Radnih_Sati", true},
    {"Minimalna_Vrednost_Casa", "Mpoz_Minimalna_Vrednost_Casa", false},
    {"Minimalna_Osnovica", "Mpoz_Minimalna_Osnovica", false},
    {"Neoporezivi_Iznos", "Mpoz_Neoporezivi_Iznos", false},
    {"Broj_Sati_Praznika", "Mpoz_Broj_Sati_Praznika", true},
    {"Neoporezivi_PIO", "Mpoz_Neoporezivi_PIO", false}};

// Built from the same table as the copying, so a figure added there becomes editable too, while
// id, year, month and ordinal stay out of the list.
QStringList izmenljivaPolja() {
    QStringList l;
    for (const PoljeMeseca& p : kPoljaMeseca) l << QLatin1String(p.polje);
    return l;
}

double iznosReda(const RecordSet& rs, const char* polje) {
    return DajBrojPolja(rs.value(QLatin1String(polje)));
}

}  // namespace

// The columns name their fields, so the order on screen need not follow the set: the republic's
// average stands before the economy's here and after it in the set.
F_Mesecni_Parametri_Obracuna_Zarada::F_Mesecni_Parametri_Obracuna_Zarada(QWidget* parent)
    : Registar({.ime = QStringLiteral("F_Mesecni_Parametri_Obracuna_Zarada"),
                .naslov = QStringLiteral("Mesecni Parametri Obracuna Zarada"),
                .kolone = {{"Red_Br", "Red.br.", 700},
                           {"Godina", "Godina", 700},
                           {"Mesec", "Mesec", 1100},
                           {"Prosecna_Zarada_U_Republici", "Pros. plata u republici", 1500, true,
                            modRs::Poravnanje::Desno, kIznosi},
                           {"Prosecna_Zarada_U_Privredi", "Pros. plata u privredi", 1500, true,
                            modRs::Poravnanje::Desno, kIznosi},
                           {"Broj_Radnih_Dana", "Broj radnih dana", 1100},
                           {"Broj_Radnih_Sati", "Broj radnih sati", 1100},
                           {"Minimalna_Vrednost_Casa", "Min. vrednost radnog ~asa", 1500, true,
                            modRs::Poravnanje::Desno, kIznosi},
                           {"Minimalna_Osnovica", "Minimalna osnovica", 1500, true,
                            modRs::Poravnanje::Desno, kIznosi},
                           {"Neoporezivi_Iznos", "Neoporezivi iznos", 1500, true,
                            modRs::Poravnanje::Desno, kIznosi},
                           {"Broj_Sati_Praznika", "Broj sati praznika", 1100},
                           {"Neoporezivi_PIO", "Neoporezivi PIO", 1500, true,
                            modRs::Poravnanje::Desno, kIznosi}},
                // No buttons or menus of its own: the toolbar stays empty and hidden.
                .dugmad = {QStringLiteral("Kolone")},
                .stalneKolone = true,
                .izborKolona = false,
                .izmenljiva = izmenljivaPolja()},
               parent) {
    if (auto* t = findChild<QToolBar*>(QStringLiteral("Toolbar1"))) t->hide();
}

void F_Mesecni_Parametri_Obracuna_Zarada::DodajMeseceGodine(int godina) {
    clsMesecniParametriOP c;
    for (int m = 1; m <= 12; ++m) {
        // Months already present are skipped, so a second run adds nothing, and a year that has
        // just March gets the other eleven.
        if (c.PostojiProcenat(godina, m)) continue;
        // The ordinal is asked for again on each pass, after the previous month has been inserted.
        // With 24 as the last ordinal and a whole year missing, the months get 25 to 36.
        c.Dodaj(QDate(godina, m, 1),
                DajSledeciBroj(QStringLiteral("Mesecni_Parametri_Obracuna_Zarada"),
                               QStringLiteral("Mpoz_Red_Br")),
                {});
    }
}

// The months are added once, at the first load.
RecordSet F_Mesecni_Parametri_Obracuna_Zarada::Lista() {
    if (!meseciDodati_) {
        // Raised before the insert, so reloading this form does not try again, even when adding
        // the months ended in an exception.
        meseciDodati_ = true;
        DodajMeseceGodine(Sat::danas().year());
    }
    RecordSet rs = noviSkupMeseci();
    cls_.Izlistaj();
    // A reference, not a copy: the loop below moves the cursor of cls_.rsLista itself.
    RecordSet& izvor = cls_.rsLista;
    // A set that is closed or has no columns gives an empty grid that still has its fields.
    if (izvor.IsOpen() && izvor.FieldCount() > 0)
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            // The table keeps the month as a date, which is split here: 1 March 2024 becomes the
            // year 2024 and the name of month 3.
            const QDate mesec = DajDatumPolja(izvor.value(QStringLiteral("Mpoz_Mesec"))).date();
            QVariantList red{izvor.value(QStringLiteral("Mpoz_Id")), mesec.year(),
                             modDatumi::NazivMeseca(mesec.month()),
                             int(iznosReda(izvor, "Mpoz_Red_Br"))};
            for (const PoljeMeseca& p : kPoljaMeseca) {
                const double v = iznosReda(izvor, p.kolona);
                red << (p.ceo ? QVariant(int(v)) : QVariant(v));
            }
            rs.dodajRed(red);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// The row's nine figures, an emptied one as 0, the counts as whole numbers.
void F_Mesecni_Parametri_Obracuna_Zarada::RedIzmenjen(RecordSet& red, const QString&) {
    // The whole row is sent, whichever field was changed, so the field's name is not used. A new
    // figure has to be added here as well as to kPoljaMeseca, otherwise it can be edited but is
    // not passed on for saving.
    clsMesecniParametriOP::Vrednosti v;
    v.prosecnaZaradaUPrivredi = iznosReda(red, "Prosecna_Zarada_U_Privredi");
    v.prosecnaZaradaURepublici = iznosReda(red, "Prosecna_Zarada_U_Republici");
    v.brojRadnihDana = int(iznosReda(red, "Broj_Radnih_Dana"));
    v.brojRadnihSati = int(iznosReda(red, "Broj_Radnih_Sati"));
    v.minimalnaVrednostCasa = iznosReda(red, "Minimalna_Vrednost_Casa");
    v.minimalnaOsnovica = iznosReda(red, "Minimalna_Osnovica");
    v.neoporeziviIznos = iznosReda(red, "Neoporezivi_Iznos");
    v.brojSatiPraznika = int(iznosReda(red, "Broj_Sati_Praznika"));
    v.neoporeziviPIO = iznosReda(red, "Neoporezivi_PIO");
    // Mpoz_Id has no grid column; it is carried in the set for this call, which needs it to find
    // the row.
    cls_.Izmeni(red.value(QStringLiteral("Mpoz_Id")).toInt(), v);
}

}  // namespace zorel
