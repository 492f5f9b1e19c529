/*
 * Prepares the rows of the planning quantities screen and saves its edits one cell at a time.
 * Redovi copies the position list into rows of its own, with Izracunaj filling in shortage and
 * surplus. An edit goes through Snimi, which loads the position, changes the one typed field,
 * writes it and loads it again. IzPozicije then carries the stored values back into the row and
 * runs Izracunaj once more, so a saved row follows the same rules as a freshly listed one.
 */
#include "stock/lager/MinMaxKolicine.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "stock/pozicije/clsSLG.h"

namespace zorel::MinMaxKolicine {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

// These names serve as input fields, as result columns and as the test of what may be edited, so
// the list, the grid and Snimi have to agree on them.
const char* const kMin = "Slg_Minimalna_Kolicina";
const char* const kMaks = "Slg_Maksimalna_Kolicina";
const char* const kOpt = "Slg_Optimalna_Kolicina";
const char* const kOznaka = "Slg_Oznaka";

// A field the list does not carry reads as Null.
QVariant polje(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return i < 0 ? QVariant() : rs.value(i);
}
// Rounding before Redovi subtracts removes the binary residue of long sums: 0.30000000000000004
// received and 0.3 issued give a balance of 0, not a tiny remainder.
double brojMinMaxKolicine(const RecordSet& rs, const char* ime) {
    return ZaokruziNaParno(DajBrojPolja(polje(rs, ime)), 11);
}
QVariant praznoZaNulu(double v) { return v == 0 ? QVariant() : QVariant(v); }

}  // namespace

RecordSet Redovi(const RecordSet& ulaz) {
    using namespace AdoTip;
    RecordSet rs = RecordSet::napravi({{s("Slg_ID"), adInteger, 4},
                                       {s("Zlg_ID"), adInteger, 4},
                                       {s("Rob_ID"), adInteger, 4},
                                       {s("Rob_Sifra"), adVarWChar, 30},
                                       {s("Rob_Stara_Sifra"), adVarWChar, 30},
                                       {s("Rob_Sifra_Dob"), adVarWChar, 30},
                                       {s("Rob_Naziv"), adVarWChar, 255},
                                       {s("Jm_Oznaka"), adVarWChar, 15},
                                       {s("Stanje"), adDouble, 8},
                                       {s("Realno_Stanje"), adDouble, 8},
                                       {s(kMin), adDouble, 8},
                                       {s(kMaks), adDouble, 8},
                                       {s(kOpt), adDouble, 8},
                                       {s("Manjak"), adDouble, 8},
                                       {s("Visak"), adDouble, 8},
                                       {s(kOznaka), adVarWChar, 30}});
    RecordSet u = ulaz.IsOpen() ? ulaz.Clone() : RecordSet();
    if (u.IsOpen()) {
        for (u.MoveFirst(); !u.Eof(); u.MoveNext()) {
            rs.AddNew();
            // The columns are declared as Slg_ID, Zlg_ID and Rob_ID but filled under these
            // spellings, so this relies on field names matching regardless of case. An id the list
            // lacks becomes 0, which Snimi later refuses.
            for (const char* p : {"Slg_Id", "Zlg_Id", "Rob_Id"})
                rs.setValue(QLatin1String(p), polje(u, p).toInt());
            for (const char* p :
                 {"Rob_Sifra", "Rob_Stara_Sifra", "Rob_Sifra_Dob", "Rob_Naziv", "Jm_Oznaka"})
                rs.setValue(QLatin1String(p), DajTekstPolja(polje(u, p)));
            rs.setValue(s("Stanje"),
                        brojMinMaxKolicine(u, "Slg_Kol_Ul") - brojMinMaxKolicine(u, "Slg_Kol_Izl"));
            rs.setValue(s("Realno_Stanje"), DajBrojPolja(polje(u, "Realno_Stanje")));
            for (const char* p : {kMin, kMaks, kOpt})
                rs.setValue(QLatin1String(p), DajBrojPolja(polje(u, p)));
            rs.setValue(s(kOznaka), DajTekstPolja(polje(u, kOznaka)).trimmed());
            // Must come after the real balance and the planning quantities are set, as it reads
            // them from the row, and before Update, as it writes to the same row.
            Izracunaj(rs);
            rs.Update();
        }
    }
    rs.setSort(s("Rob_Sifra"));
    rs.MoveFirst();
    return rs;
}

// The caller has to call Update afterwards. A limit of 0 means none is set: with a real balance of
// -2 and a minimum of 0 there is no shortage. With a minimum of 10 and a balance of 7 Manjak is 3;
// with a maximum of 50 and a balance of 60 Visak is 10. A balance equal to a limit leaves the cell
// empty, and the optimal quantity takes no part.
void Izracunaj(RecordSet& red) {
    const double realno = DajBrojPolja(red.value(s("Realno_Stanje")));
    const double min = DajBrojPolja(red.value(s(kMin)));
    const double maks = DajBrojPolja(red.value(s(kMaks)));
    const double opt = DajBrojPolja(red.value(s(kOpt)));
    red.setValue(s("Manjak"), min > 0 && realno < min ? QVariant(min - realno) : QVariant());
    red.setValue(s("Visak"), maks > 0 && realno > maks ? QVariant(realno - maks) : QVariant());
    red.setValue(s(kMin), praznoZaNulu(min));
    red.setValue(s(kMaks), praznoZaNulu(maks));
    red.setValue(s(kOpt), praznoZaNulu(opt));
}

bool JePlanskoPolje(const QString& polje) {
    for (const char* p : {kMin, kMaks, kOpt, kOznaka})
        if (polje.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool Snimi(clsSLG& slg, RecordSet& red, const QString& polje) {
    const int slgId = red.value(s("Slg_ID")).toInt();
    // Loading the position first gives slg the stored values of the planning fields that were not
    // typed, so the write below changes just one of them.
    if (slgId <= 0 || !JePlanskoPolje(polje) || !slg.PostaviSvojstva(slgId)) return false;
    const QVariant v = red.value(polje);
    const bool oznaka = polje.compare(s(kOznaka), Qt::CaseInsensitive) == 0;
    // A cleared cell is saved as 0, and Izracunaj turns that 0 back into an empty cell. For the
    // label the number is not used.
    const double kolicina = oznaka || v.isNull() || v.toString().trimmed().isEmpty()
                                ? 0
                                : ZaokruziNaParno(DajBrojPolja(v), 11);
    if (polje.compare(s(kMin), Qt::CaseInsensitive) == 0)
        slg.dblMinimalnaKolicina = kolicina;
    else if (polje.compare(s(kMaks), Qt::CaseInsensitive) == 0)
        slg.dblMaksimalnaKolicina = kolicina;
    else if (polje.compare(s(kOpt), Qt::CaseInsensitive) == 0)
        slg.dblOptimalnaKolicina = kolicina;
    else
        slg.strOznaka = DajTekstPolja(v).trimmed();
    // Success is the position's own id coming back; another result counts as a failure and leaves
    // the row untouched.
    if (slg.IzmeniMinMaxKolicine(slgId) != slgId || !slg.PostaviSvojstva(slgId)) return false;
    IzPozicije(red, slg);
    return true;
}

// Expects slg to hold the position of this very row, since the ids are not compared. Zeros are
// written as they are and emptied by Izracunaj, which must therefore run before Update.
void IzPozicije(RecordSet& red, const clsSLG& slg) {
    red.setValue(s(kMin), slg.dblMinimalnaKolicina);
    red.setValue(s(kMaks), slg.dblMaksimalnaKolicina);
    red.setValue(s(kOpt), slg.dblOptimalnaKolicina);
    red.setValue(s(kOznaka), slg.strOznaka.trimmed());
    Izracunaj(red);
    red.Update();
}

}  // namespace zorel::MinMaxKolicine
